#pragma once

#include <QDate>
#include <QWidget>

class MultiColumnPopupButton;

// Date entry from three value buttons (day, month, year), each of which may
// be left empty; the date is complete only when all three hold a value.
class DateComboWidget : public QWidget
{
    Q_OBJECT

public:
    // firstYear 0 means 1922; the years run from two after the current one
    // down to firstYear.
    explicit DateComboWidget(int firstYear = 0, QWidget *parent = nullptr);

    // The years of a birthday: from the current one down to the first year.
    void setBirthdayYears();
    void setDate(const QDate &date);
    QDate date() const;
    // 0 for an empty part.
    void getYMD(int &Y, int &M, int &D) const;
    // 1 year and month, 2 month, 3 year, anything else day, month and year.
    void setMode(int mode);
    int mode() const { return m_mode; }
    void setShowEmpty(bool show);
    void setExpanding();

    MultiColumnPopupButton *dayButton() const { return m_day; }
    MultiColumnPopupButton *monthButton() const { return m_month; }
    MultiColumnPopupButton *yearButton() const { return m_year; }

signals:
    void dateChanged();

public slots:
    void indexChanged(int index);

private:
    MultiColumnPopupButton *m_day = nullptr;
    MultiColumnPopupButton *m_month = nullptr;
    MultiColumnPopupButton *m_year = nullptr;
    int m_mode = 0;
    int m_firstYear = 1922;

    void setYears(int lastYear);
};
