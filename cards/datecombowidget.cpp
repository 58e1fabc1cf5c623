/*
 * Holds a date as the indexes of three pop-up buttons, with -1 for an empty part. Days and months
 * are fixed lists, so index plus one is the number; the years run downwards from the latest, so a
 * year is read from the button's text. A change reported by a button passes through indexChanged,
 * which pulls the day back into the month before dateChanged goes out.
 */
#include "cards/datecombowidget.h"

#include "app/texthelpers.h"
#include "widgets/multicolumnpopupbutton.h"

#include <QHBoxLayout>

DateComboWidget::DateComboWidget(int firstYear, QWidget *parent)
    : QWidget(parent)
{
    if (firstYear == 0)
        firstYear = 1922;
    m_day = new MultiColumnPopupButton(this);
    m_month = new MultiColumnPopupButton(this);
    m_year = new MultiColumnPopupButton(this);

    QStringList days;
    // Two digits with a leading zero: 1 is shown as 01.
    for (int day = 1; day <= 31; ++day)
        days.append(QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')));
    m_day->setValues(days);
    m_day->setColumnCount(7);

    QStringList months;
    for (int month = 0; month < 12; ++month)
        months.append(monthName(month));
    m_month->setValues(months);
    m_month->setColumnCount(1);

    // Has to be set before setYears, which counts down to it.
    m_firstYear = firstYear;
    setYears(QDate::currentDate().year() + 2);

    for (MultiColumnPopupButton *button : {m_day, m_month, m_year})
        connect(button, &MultiColumnPopupButton::indexChanged, this,
                &DateComboWidget::indexChanged);
    m_day->setEmptyText(tr("DD"));
    m_month->setEmptyText(tr("MM"));
    m_year->setEmptyText(tr("YYYY"));

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(4);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_day);
    layout->addWidget(m_month);
    layout->addWidget(m_year);

    setDate(QDate());
}

void DateComboWidget::setYears(int lastYear)
{
    QStringList years;
    for (int year = lastYear; year >= m_firstYear; --year)
        years.append(QString::number(year));
    m_year->setValues(years);
    // Thirty years or more take 10 columns, 15 to 29 take 5, fewer take 1. From 2026 down to 2012
    // there are 15 years, hence 5 columns.
    m_year->setColumnCount(years.size() >= 30 ? 10 : (years.size() >= 15 ? 5 : 1));
}

void DateComboWidget::setBirthdayYears()
{
    // Nobody is born after this year; a chosen later year becomes empty.
    const QString chosen = m_year->currentIndex() >= 0 ? m_year->text() : QString();
    // The choice was saved as text because indexes shift with the top year: 2020 is at index 7
    // below 2027 but at 5 below 2025.
    setYears(QDate::currentDate().year());
    if (!chosen.isEmpty() && chosen.toInt() <= QDate::currentDate().year())
        m_year->setCurrentValue(chosen);
    else
        m_year->setCurrentIndex(-1);
}

void DateComboWidget::setDate(const QDate &date)
{
    if (!date.isValid()) {
        m_year->setCurrentIndex(-1);
        m_month->setCurrentIndex(-1);
        m_day->setCurrentIndex(-1);
        return;
    }
    m_year->setCurrentValue(QString::number(date.year()));
    m_month->setCurrentIndex(date.month() - 1);
    // The day goes last, when year and month are already the new ones, so a check of the day
    // against the month length uses the right month.
    m_day->setCurrentIndex(date.day() - 1);
}

QDate DateComboWidget::date() const
{
    if (m_day->currentIndex() < 0 || m_month->currentIndex() < 0 || m_year->currentIndex() < 0)
        return QDate();
    return QDate(m_year->text().toInt(), m_month->currentIndex() + 1, m_day->currentIndex() + 1);
}

// Unlike date(), this also reports an incomplete choice: March alone gives 0, 3, 0, as an index of
// -1 plus one is 0.
void DateComboWidget::getYMD(int &Y, int &M, int &D) const
{
    Y = m_year->currentIndex() >= 0 ? m_year->text().toInt() : 0;
    M = m_month->currentIndex() + 1;
    D = m_day->currentIndex() + 1;
}

// Only the visibility changes. A hidden button keeps its value, and date() and getYMD() still read
// it.
void DateComboWidget::setMode(int mode)
{
    m_mode = mode;
    const bool day = mode < 1 || mode > 3;
    const bool month = day || mode == 1 || mode == 2;
    const bool year = day || mode == 1 || mode == 3;
    m_day->setVisible(day);
    m_month->setVisible(month);
    m_year->setVisible(year);
}

void DateComboWidget::setShowEmpty(bool show)
{
    for (MultiColumnPopupButton *button : {m_day, m_month, m_year})
        button->setShowEmpty(show);
}

void DateComboWidget::setExpanding()
{
    for (MultiColumnPopupButton *button : {m_day, m_month, m_year}) {
        QSizePolicy policy = button->sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Expanding);
        button->setSizePolicy(policy);
    }
}

void DateComboWidget::indexChanged(int index)
{
    Q_UNUSED(index)
    if (m_day->currentIndex() >= 0 && m_month->currentIndex() >= 0 && m_year->currentIndex() >= 0) {
        // The length of February depends on the year, so the check waits until all three parts are
        // set. Day 31 (index 30) with February 2023 meets 28 days and moves to index 27, the 28th.
        const int days
                = QDate(m_year->text().toInt(), m_month->currentIndex() + 1, 1).daysInMonth();
        if (m_day->currentIndex() >= days)
            m_day->setCurrentIndex(days - 1);
    }
    emit dateChanged();
}
