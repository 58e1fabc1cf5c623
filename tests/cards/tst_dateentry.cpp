/*
 * Checks the date entry, made of a day, a month and a year button with pop-up lists, and the
 * filter pop-up that contains it. The tests set values on the buttons and read the result in two
 * ways: as a date, which is valid once all three parts are chosen, and through getYMD(), which
 * gives 0 for a part that is missing. A change on a button is reported at once, whereas the filter
 * pop-up hands over its date when Apply or Clear is clicked.
 */
#include "app/thememanager.h"
#include "cards/datecombowidget.h"
#include "cards/datefilterpopup.h"
#include "tests/support/testmain.h"
#include "widgets/multicolumnpopup.h"
#include "widgets/multicolumnpopupbutton.h"

#include <QToolButton>

namespace {

// Chooses the value at index on a date button as a click in its pop-up does.
void chooseIndex(MultiColumnPopupButton *button, int index)
{
    button->setCurrentIndex(index);
}

void saveDateShot(const QImage &shot, const QString &name)
{
    // Pictures are written when the environment variable names a folder; without it the tests run
    // the same and save nothing. QImage::save() does not create the folder.
    const QString dir = qEnvironmentVariable("VELMORA_SHOT_DIR");
    if (!dir.isEmpty())
        shot.save(QStringLiteral("%1/%2.png").arg(dir, name));
}

} // namespace

class TestDateEntry : public QObject
{
    Q_OBJECT

private slots:
    void startsEmptyWithTheOfferedValues();
    void dayFollowsTheMonthLength_data();
    void dayFollowsTheMonthLength();
    void incompleteDates();
    void dateBeforeTheFirstYearKeepsTheYear();
    void modesHideButtonsButKeepValues_data();
    void modesHideButtonsButKeepValues();
    void filterAppliesAndClears();
    void rendersInBothThemes();
};

void TestDateEntry::startsEmptyWithTheOfferedValues()
{
    // The year list runs from two years ahead down to the first year, both included, hence the + 1
    // below. In 2024 that is 2026 to 1922, or 105 entries, and 15 for the filter that begins at
    // 2012.
    const int now = QDate::currentDate().year();
    DateComboWidget widget;
    QVERIFY(!widget.date().isValid());
    QCOMPARE(widget.dayButton()->text(), DateComboWidget::tr("DD"));
    QCOMPARE(widget.monthButton()->text(), DateComboWidget::tr("MM"));
    QCOMPARE(widget.yearButton()->text(), DateComboWidget::tr("YYYY"));
    const QStringList days = widget.dayButton()->popup()->values();
    QCOMPARE(days.size(), 31);
    QCOMPARE(days.first(), QStringLiteral("01"));
    QCOMPARE(days.last(), QStringLiteral("31"));
    QCOMPARE(widget.dayButton()->popup()->columnCount(), 7);
    QCOMPARE(widget.monthButton()->popup()->values().size(), 12);
    const QStringList years = widget.yearButton()->popup()->values();
    QCOMPARE(years.first(), QString::number(now + 2));
    QCOMPARE(years.last(), QStringLiteral("1922"));
    QCOMPARE(years.size(), now + 2 - 1922 + 1);
    QCOMPARE(widget.yearButton()->popup()->columnCount(), 10);

    DatefilterPopup popup;
    const QStringList filterYears = popup.dateWidget()->yearButton()->popup()->values();
    QCOMPARE(filterYears.last(), QStringLiteral("2012"));
    QCOMPARE(filterYears.size(), now + 2 - 2012 + 1);
    // The column count is not fixed, because the list grows each year: 15 to 29 years stand in 5
    // columns, and 30 or more in 10.
    QCOMPARE(popup.dateWidget()->yearButton()->popup()->columnCount(),
             filterYears.size() >= 30 ? 10 : (filterYears.size() >= 15 ? 5 : 1));
    // Qt::Popup consists of several bits, so the masked flags are compared with the whole value.
    QCOMPARE(popup.windowFlags() & Qt::Popup, Qt::Popup);
    QCOMPARE(popup.windowTitle(), DatefilterPopup::tr("Date filter"));
}

void TestDateEntry::dayFollowsTheMonthLength_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<QDate>("expected");
    QTest::newRow("February") << "2023" << 2 << QDate(2023, 2, 28);
    QTest::newRow("February of a leap year") << "2024" << 2 << QDate(2024, 2, 29);
    QTest::newRow("April") << "2023" << 4 << QDate(2023, 4, 30);
    QTest::newRow("May") << "2023" << 5 << QDate(2023, 5, 31);
}

// Day 31 is chosen before the month, so the month is what cuts it: with April the day drops to 30,
// and with February to 28 or 29 depending on the year already set.
void TestDateEntry::dayFollowsTheMonthLength()
{
    QFETCH(QString, year);
    QFETCH(int, month);
    QFETCH(QDate, expected);
    DateComboWidget widget;
    QSignalSpy changed(&widget, &DateComboWidget::dateChanged);
    widget.yearButton()->setCurrentValue(year);
    chooseIndex(widget.dayButton(), 30);
    QCOMPARE(changed.count(), 2); // also while incomplete
    chooseIndex(widget.monthButton(), month - 1);
    // At least three, because cutting the day may send a signal besides the one for the month.
    QVERIFY(changed.count() >= 3);
    QCOMPARE(widget.date(), expected);
    QCOMPARE(widget.dayButton()->text(), QString::number(expected.day()));
}

void TestDateEntry::incompleteDates()
{
    DateComboWidget widget;
    chooseIndex(widget.dayButton(), 4);
    chooseIndex(widget.monthButton(), 6);
    QVERIFY(!widget.date().isValid());
    // Starting from -1 shows that the 0 for the missing year was written by the call. Indexes
    // count from 0, so 4 and 6 are day 5 and July.
    int y = -1, m = -1, d = -1;
    widget.getYMD(y, m, d);
    QCOMPARE(QVector<int>({y, m, d}), QVector<int>({0, 7, 5}));

    widget.setDate(QDate(1980, 2, 3));
    QCOMPARE(widget.date(), QDate(1980, 2, 3));
    widget.setDate(QDate());
    QVERIFY(!widget.date().isValid());
    widget.getYMD(y, m, d);
    QCOMPARE(QVector<int>({y, m, d}), QVector<int>({0, 0, 0}));
}

void TestDateEntry::dateBeforeTheFirstYearKeepsTheYear()
{
    // The year list ends at 2000, so 1990 cannot be chosen and setDate() leaves the year button as
    // it was. With no year set before, the date stays invalid; after 2005 the same call gives 15
    // June 2005.
    DateComboWidget widget(2000);
    widget.setDate(QDate(1990, 6, 15));
    QCOMPARE(widget.monthButton()->currentIndex(), 5);
    QCOMPARE(widget.dayButton()->currentIndex(), 14);
    QCOMPARE(widget.yearButton()->currentIndex(), -1);
    QVERIFY(!widget.date().isValid());

    widget.setDate(QDate(2005, 1, 1));
    widget.setDate(QDate(1990, 6, 15));
    QCOMPARE(widget.date(), QDate(2005, 6, 15));
}

void TestDateEntry::modesHideButtonsButKeepValues_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("day");
    QTest::addColumn<bool>("month");
    QTest::addColumn<bool>("year");
    QTest::newRow("0") << 0 << true << true << true;
    QTest::newRow("1") << 1 << false << true << true;
    QTest::newRow("2") << 2 << false << true << false;
    QTest::newRow("3") << 3 << false << false << true;
    QTest::newRow("7") << 7 << true << true << true;
}

void TestDateEntry::modesHideButtonsButKeepValues()
{
    QFETCH(int, mode);
    QFETCH(bool, day);
    QFETCH(bool, month);
    QFETCH(bool, year);
    DateComboWidget widget;
    // The date is set before the mode, so a value lost by hiding its button would be noticed.
    // getYMD() still returns all three parts, also in mode 2, where just the month is on show.
    widget.setDate(QDate(2020, 8, 9));
    widget.setMode(mode);
    widget.show();
    QCOMPARE(widget.mode(), mode);
    QCOMPARE(widget.dayButton()->isVisible(), day);
    QCOMPARE(widget.monthButton()->isVisible(), month);
    QCOMPARE(widget.yearButton()->isVisible(), year);
    int y = 0, m = 0, d = 0;
    widget.getYMD(y, m, d);
    QCOMPARE(QVector<int>({y, m, d}), QVector<int>({2020, 8, 9}));
}

// The pop-up hides before it hands over the filter, so a receiver finds it gone already. Clear
// goes the same way as Apply, with 0 for all three parts.
void TestDateEntry::filterAppliesAndClears()
{
    DatefilterPopup popup;
    QStringList order;
    QList<QVector<int>> filters;
    connect(&popup, &DatefilterPopup::onHide, this, [&order]() { order << "hide"; });
    connect(&popup, &DatefilterPopup::applyFilter, this, [&](int y, int m, int d) {
        order << "apply";
        filters << QVector<int>{y, m, d};
    });
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    popup.dateWidget()->yearButton()->setCurrentValue(QStringLiteral("2021"));
    auto *apply = popup.findChild<QToolButton *>(QStringLiteral("ApplyButton"));
    auto *clear = popup.findChild<QToolButton *>(QStringLiteral("ResetButton"));
    QVERIFY(apply && clear);
    QTest::mouseClick(apply, Qt::LeftButton);
    QCOMPARE(order, QStringList({"hide", "apply"}));
    QCOMPARE(filters.last(), QVector<int>({2021, 0, 0}));
    QVERIFY(popup.isHidden());

    // Kept between showings; Clear empties it.
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    QCOMPARE(popup.dateWidget()->yearButton()->text(), QStringLiteral("2021"));
    order.clear();
    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(order, QStringList({"hide", "apply"}));
    QCOMPARE(filters.last(), QVector<int>({0, 0, 0}));
    QCOMPARE(popup.dateWidget()->yearButton()->currentIndex(), -1);

    popup.setClearVisible(false);
    popup.show();
    QVERIFY(!clear->isVisible());
}

void TestDateEntry::rendersInBothThemes()
{
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    ThemeManager::instance()->setAuto(false);
    for (const bool dark : {false, true}) {
        ThemeManager::instance()->setDark(dark);
        const QString theme = dark ? QStringLiteral("dark") : QStringLiteral("light");
        DateComboWidget widget;
        widget.setDate(QDate(1987, 12, 24));
        // Sized to its own hint, so the width check below tests whether the hint leaves room for
        // the texts.
        widget.resize(widget.sizeHint());
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        saveDateShot(widget.grab().toImage(), QStringLiteral("datecombo_%1").arg(theme));
        // Every button shows its whole text.
        for (MultiColumnPopupButton *button :
             {widget.dayButton(), widget.monthButton(), widget.yearButton()})
            QVERIFY2(button->width() >= button->fontMetrics().horizontalAdvance(button->text()),
                     qPrintable(button->text()));

        DatefilterPopup popup;
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        saveDateShot(popup.grab().toImage(), QStringLiteral("datefilter_%1").arg(theme));
        auto *apply = popup.findChild<QToolButton *>(QStringLiteral("ApplyButton"));
        auto *clear = popup.findChild<QToolButton *>(QStringLiteral("ResetButton"));
        QVERIFY(!apply->geometry().intersects(clear->geometry()));
        // The last pixel inside the button is at width - 1 and height - 1; mapped to the pop-up it
        // must still lie within its rect.
        QVERIFY(popup.rect().contains(
                clear->mapTo(&popup, QPoint(clear->width() - 1, clear->height() - 1))));
    }
    ThemeManager::instance()->setDark(false);
}

VELMORA_TEST_MAIN(TestDateEntry)
#include "tst_dateentry.moc"
