#pragma once

#include <QDate>
#include <QString>
#include <QWidget>

class DateComboWidget;
class QPlotWidget;

// The three biorhythm cycles of a person (physical 23 days, emotional 28,
// intellectual 33) from the birthday, over whole months of one year. Every
// change of the birthday or the months redraws the chart at once.
class BiorhythmsForm : public QWidget
{
    Q_OBJECT

public:
    // A standalone form is a small window of its own with a close button.
    explicit BiorhythmsForm(bool standalone = false, QWidget *parent = nullptr);
    ~BiorhythmsForm() override;

    void setBirthday(const QDate &birthday);
    // The months shown, from the earlier to the later, and their year.
    void monthRange(int &from, int &to, int &year) const;
    QString periodText() const;

    QPlotWidget *plot() const { return m_plot; }

public slots:
    void refreshPlot();

private:
    QPlotWidget *m_plot;
    DateComboWidget *m_birthdayEdit;
    DateComboWidget *m_fromEdit;
    DateComboWidget *m_toEdit;
};
