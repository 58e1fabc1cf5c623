#pragma once

#include <QDate>
#include <QWidget>

class DateComboWidget;
namespace Ui {
class DatefilterPopup;
}

// The "Date filter" pop-up: a year, a month, a day or any combination of them
// to restrict a list to; 0 stands for a part that does not restrict.
class DatefilterPopup : public QWidget
{
    Q_OBJECT

public:
    explicit DatefilterPopup(QWidget *parent = nullptr);
    ~DatefilterPopup() override;

    void setDate(const QDate &date);
    void setShowEmpty(bool show);
    void setClearVisible(bool visible);
    DateComboWidget *dateWidget() const { return m_dateWidget; }

signals:
    void applyFilter(int Y, int M, int D);
    void onHide();

public slots:
    void on_ApplyButton_clicked();
    void on_ResetButton_clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    Ui::DatefilterPopup *ui = nullptr;
    DateComboWidget *m_dateWidget = nullptr;
};
