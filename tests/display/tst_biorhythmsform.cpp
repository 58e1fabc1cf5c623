/*
 * Drives the biorhythm form through its month editors and birthday, then reads the results back
 * from the plot, its x axis and the period text. Each test builds its own form, so no state passes
 * between them. The two editors choose the months shown, and the birthday sets the phase of the
 * curves drawn over those days. The last test covers the form's life as a window that deletes
 * itself on closing.
 */
#include "tests/support/cataloguelanguage.h"
#include "tests/support/testmain.h"

#include "app/texthelpers.h"
#include "cards/datecombowidget.h"
#include "display/biorhythmsform.h"
#include "display/qplotwidget.h"
#include "plot/qplotpointsarray.h"
#include "plot/qplotsymbolicaxis.h"

#include <QScopeGuard>
#include <QToolButton>
#include <QTranslator>

namespace {

// Editors are picked by their place in findChildren(): 1 and 2 are the two ends of the month
// period. Another DateComboWidget placed before them in the form would shift these indexes. An
// index past the end yields a null pointer, so callers must pass one that exists.
DateComboWidget *biorhythmsEdits(BiorhythmsForm &form, int index)
{
    return form.findChildren<DateComboWidget *>().value(index);
}

// The value of curve c on day i of the span.
double biorhythmsValue(const BiorhythmsForm &form, int c, int i)
{
    auto *curve = dynamic_cast<QPlotPointsArray *>(form.plot()->plot(c));
    // NaN makes every comparison in the tests false, so a missing curve fails the check instead of
    // passing as zero.
    return curve ? curve->points().value(i).value.value : qQNaN();
}

} // namespace

class TestBiorhythmsForm : public QObject
{
    Q_OBJECT

private slots:
    void curvesFromTheBirthday();
    void dayLabelsEveryNthDay();
    void reversedMonths();
    void periodInTheLanguagesOrder_data();
    void periodInTheLanguagesOrder();
    void invalidBirthdayLeavesTheChartEmpty();
    void standaloneForm();
};

void TestBiorhythmsForm::curvesFromTheBirthday()
{
    BiorhythmsForm form;
    biorhythmsEdits(form, 1)->setDate(QDate(2024, 3, 1));
    // With both editors on March 2024 the span starts on 1 March, so point 0 is that day.
    biorhythmsEdits(form, 2)->setDate(QDate(2024, 3, 1));
    form.setBirthday(QDate(2024, 3, 1));
    QCOMPARE(form.plot()->plotCount(), 3);
    // On the day of birth the age is 0 days and each sine starts from zero.
    for (int c = 0; c < 3; ++c)
        QVERIFY(qAbs(biorhythmsValue(form, c, 0)) < 1e-9);
    QVERIFY(qAbs(biorhythmsValue(form, 0, 23)) < 1e-9);        // one physical cycle later
    QVERIFY(qAbs(biorhythmsValue(form, 1, 7) - 100.0) < 1e-9); // a quarter of 28 days
    QCOMPARE(form.plot()->plot(0)->name(), QStringLiteral("Physical cycle"));
    QCOMPARE(form.plot()->plot(2)->pen().color(), QColor(0x00, 0x96, 0xd6));

    // Days before the birthday have values too.
    form.setBirthday(QDate(2024, 3, 10));
    // 1 March lies nine days before the birthday, hence -9; the expected value is about -63.1.
    QVERIFY(qAbs(biorhythmsValue(form, 0, 0) - 100.0 * std::sin(2 * M_PI * -9 / 23.0)) < 1e-9);
}

void TestBiorhythmsForm::dayLabelsEveryNthDay()
{
    BiorhythmsForm form;
    biorhythmsEdits(form, 1)->setDate(QDate(2024, 3, 1));
    biorhythmsEdits(form, 2)->setDate(QDate(2024, 5, 1));
    form.setBirthday(QDate(1980, 1, 1));
    const QStringList labels = static_cast<QPlotSymbolicAxis *>(form.plot()->xAxis())->labels();
    QCOMPARE(labels.size(), 31 + 30 + 31);
    // Three months label every third day; the days between keep an empty string, so there is still
    // one label per day.
    QCOMPARE(labels.mid(0, 7), (QStringList{"01", "", "", "04", "", "", "07"}));
    // monthName() counts from zero here: 2 is March and 4 is May.
    QCOMPARE(form.periodText(), monthName(2) + " - " + monthName(4) + " 2024");

    // Changing an editor alone rebuilds the axis; the birthday is not set again.
    biorhythmsEdits(form, 2)->setDate(QDate(2024, 3, 1));
    const QStringList single = static_cast<QPlotSymbolicAxis *>(form.plot()->xAxis())->labels();
    QCOMPARE(single.size(), 31);
    QCOMPARE(single.mid(0, 3), (QStringList{"01", "02", "03"}));
    QCOMPARE(form.periodText(), monthName(2) + " 2024");
}

// The period above the chart puts month and year in the language's order.
void TestBiorhythmsForm::periodInTheLanguagesOrder_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("period");
    QTest::newRow("Korean") << "ko" << QString::fromUtf8("2026년 12월");
    QTest::newRow("Japanese") << "jp" << QString::fromUtf8("2026年12月");
    QTest::newRow("German") << "de" << QStringLiteral("Dez 2026");
}

void TestBiorhythmsForm::periodInTheLanguagesOrder()
{
    QFETCH(QString, code);
    QFETCH(QString, period);
    // Created before the form, so the language is in place when the form builds its texts and
    // stays until the form is gone.
    const TestSupport::CatalogueLanguage translator(code);
    QVERIFY(translator.isInstalled());
    BiorhythmsForm form;
    biorhythmsEdits(form, 1)->setDate(QDate(2026, 12, 1));
    biorhythmsEdits(form, 2)->setDate(QDate(2026, 12, 1));
    QCOMPARE(form.periodText(), period);
}

void TestBiorhythmsForm::reversedMonths()
{
    BiorhythmsForm form;
    biorhythmsEdits(form, 1)->setDate(QDate(2024, 5, 1));
    biorhythmsEdits(form, 2)->setDate(QDate(2024, 3, 1));
    int from = 0, to = 0, year = 0;
    // The editors hold May and then March; the range comes back in ascending order, with months
    // counted from one.
    form.monthRange(from, to, year);
    QCOMPARE(from, 3);
    QCOMPARE(to, 5);
    QCOMPARE(year, 2024);
}

void TestBiorhythmsForm::invalidBirthdayLeavesTheChartEmpty()
{
    BiorhythmsForm form;
    form.setBirthday(QDate());
    QCOMPARE(form.plot()->plotCount(), 0);
}

void TestBiorhythmsForm::standaloneForm()
{
    // Allocated on the heap because closing the window deletes it; the QPointer turns null when
    // that happens.
    auto *form = new BiorhythmsForm(true);
    QPointer<BiorhythmsForm> guard(form);
    QCOMPARE(form->windowTitle(), QStringLiteral("Biorhythms"));
    auto *close = form->findChild<QToolButton *>(QStringLiteral("CloseButton"));
    QVERIFY(close);
    QCOMPARE(close->property("class").toString(), QStringLiteral("btn-danger"));
    form->show();
    close->click();
    // Keeps processing events while it waits, as the deletion need not be finished when click()
    // returns.
    QTRY_VERIFY(!guard);
    BiorhythmsForm embedded;
    QVERIFY(!embedded.findChild<QToolButton *>(QStringLiteral("CloseButton")));
}

VELMORA_TEST_MAIN(TestBiorhythmsForm)
#include "tst_biorhythmsform.moc"
