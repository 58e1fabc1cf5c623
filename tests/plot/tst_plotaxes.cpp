/*
 * Checks numeric axes, symbolic axes and the two range helpers as plain objects and functions,
 * without a widget or any painting. Qt Test runs the private slots; a slot whose name ends in
 * _data fills a table, and its partner runs once per row, fetching the cells by column name. The
 * axis tests set an axis up through its constructor and setters, then read back labels, pixel
 * positions, values and zone indexes. The helper tests pass pointers to local variables and
 * compare what was written there. No state is shared between slots, so they don't depend on their
 * order.
 */
#include "tests/support/testmain.h"

#include "plot/plotrange.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotsymbolicaxis.h"

#include <memory>

class TestPlotAxes : public QObject
{
    Q_OBJECT

private slots:
    // Stored counts below two, negative ones included, must be reported as two, so that an axis
    // keeps a label at both ends.
    void numericTickCountIsAtLeastTwo_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("reported");
        QTest::newRow("zero") << 0 << 2;
        QTest::newRow("one") << 1 << 2;
        QTest::newRow("negative") << -4 << 2;
        QTest::newRow("five") << 5 << 5;
    }
    void numericTickCountIsAtLeastTwo()
    {
        QFETCH(int, stored);
        QFETCH(int, reported);
        QPlotNumericAxis axis("A", 2.0, 8.0, stored, 0, 1, false);
        QCOMPARE(axis.tickCount(), reported);
        // Labels must follow the reported count, not the stored one: for 2..8 with two ticks,
        // index 1 is the maximum, 8.0. With five ticks index 1 would be 3.5, so that row skips
        // this check.
        if (reported == 2) {
            QCOMPARE(axis.label(0), QString("2.0"));
            QCOMPARE(axis.label(1), QString("8.0"));
        }
    }

    void numericLabels_data()
    {
        // Cells are streamed in column order and must have exactly the column's type, which is why
        // whole numbers in double columns are written as 5.0. A literal string is accepted for a
        // QString column.
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("precision");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("label");
        QTest::newRow("plain") << 12.34 << 20.0 << 5 << 1 << false << 0 << "12.3";
        // The label's value is minimum + index * span / (ticks - 1), here 0 + 2 * 1 / 4 = 0.50.
        QTest::newRow("middle") << 0.0 << 1.0 << 5 << 2 << false << 2 << "0.50";
        QTest::newRow("plus sign") << -1.0 << 1.0 << 3 << 1 << true << 2 << "+1.0";
        QTest::newRow("negative keeps minus") << -1.0 << 1.0 << 3 << 1 << true << 0 << "-1.0";
        // Index 1 of three ticks over -1..1 is exactly zero, and zero gets the plus sign too.
        QTest::newRow("zero with plus") << -1.0 << 1.0 << 3 << 0 << true << 1 << "+0";
        // Written with one decimal this would be 1234567.0, nine characters; such a label switches
        // to exponent form with five significant digits.
        QTest::newRow("too long") << 1234567.0 << 2000000.0 << 2 << 1 << false << 0 << "1.2346e+06";
        QTest::newRow("seven chars stay")
                << 123456.0 << 200000.0 << 2 << 0 << false << 0 << "123456";
        // With minimum equal to maximum, any index gives that one value.
        QTest::newRow("zero span") << 5.0 << 5.0 << 3 << 1 << false << 2 << "5.0";
    }
    void numericLabels()
    {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(int, ticks);
        QFETCH(int, precision);
        QFETCH(bool, plus);
        QFETCH(int, index);
        QFETCH(QString, label);
        QPlotNumericAxis axis("A", minimum, maximum, ticks, 0, precision, plus);
        QCOMPARE(axis.label(index), label);
    }

    void positionAndValueAt()
    {
        // Pixel offsets are length * (value - minimum) / span: 15 on 10..20 over 200 pixels is
        // 100. A value below the minimum isn't clamped, so 5 gives -100.
        QPlotNumericAxis axis("A", 10.0, 20.0, 3, 0, 1, false);
        int out = 123;
        axis.position(200, 15.0, &out);
        QCOMPARE(out, 100);
        axis.position(200, 5.0, &out);
        QCOMPARE(out, -100);
        axis.position(3, 11.0, &out); // 0.3 rounds to 0
        QCOMPARE(out, 0);
        // A null output pointer must be accepted and the call do nothing.
        axis.position(200, 15.0, nullptr);

        double value = 0;
        // The reverse mapping: 10 + 50 / 200 * 10 = 12.5.
        axis.valueAt(200, 50, &value);
        QCOMPARE(value, 12.5);
        axis.valueAt(200, 50, nullptr);
    }

    void zeroSpanMapsToTheStart()
    {
        QPlotNumericAxis axis("A", 4.0, 4.0, 3, 0, 1, false);
        QVERIFY(axis.isEmptySpan());
        // Starts at a value that isn't expected, so a call that leaves the output untouched fails
        // the comparison.
        int out = 77;
        axis.position(300, 4.0, &out);
        QCOMPARE(out, 0);
        // Even a value away from the single point maps to 0, as there is no span to divide by.
        axis.position(300, 9.0, &out);
        QCOMPARE(out, 0);
        double value = 0;
        // Here the length is zero as well; the result falls back to the minimum.
        axis.valueAt(0, 12, &value);
        QCOMPARE(value, 4.0);

        QPlotNumericAxis wide("B", 0.0, 1.0, 3, 0, 1, false);
        QVERIFY(!wide.isEmptySpan());
    }

    void numericDefaultsAndClone()
    {
        QPlotNumericAxis axis("Energy", -1.0, 3.0, 5, 2, 3, true);
        QCOMPARE(axis.type(), int(QPlotAxis::Numeric));
        // Until it is set on its own, the precision for values equals the one given for tick
        // labels.
        QCOMPARE(axis.valuePrecision(), 3);
        QCOMPARE(axis.step(), 0.1);
        QVERIFY(!axis.isGridVisible());
        QVERIFY(!axis.labelsVisible());
        QVERIFY(!axis.labelsOverlapAllowed());
        QVERIFY(axis.zones().isEmpty());

        // Moves the settings away from their defaults, so that a clone which forgets one of them
        // shows up below.
        axis.setValuePrecision(1);
        axis.setGridVisible(true);
        axis.setLabelsVisible(true);
        axis.setStep(0.5);
        axis.addZone(QPlotZone(0.0, 1.0, QPlotZoneStyle("low", Qt::red, Qt::black)));
        // The caller owns the clone. The smart pointer frees it even when a failing QCOMPARE
        // returns early from the slot.
        std::unique_ptr<QPlotAxis> copy(axis.clone());
        QCOMPARE(copy->type(), int(QPlotAxis::Numeric));
        auto *numeric = static_cast<QPlotNumericAxis *>(copy.get());
        QCOMPARE(numeric->title(), QString("Energy"));
        QCOMPARE(numeric->minimum(), -1.0);
        QCOMPARE(numeric->maximum(), 3.0);
        QCOMPARE(numeric->tickCount(), 5);
        QCOMPARE(numeric->minorTickCount(), 2);
        QCOMPARE(numeric->precision(), 3);
        QCOMPARE(numeric->valuePrecision(), 1);
        QVERIFY(numeric->showsPlusSign());
        QCOMPARE(numeric->step(), 0.5);
        QVERIFY(numeric->isGridVisible());
        QVERIFY(numeric->labelsVisible());
        // Zone equality leaves the style's text out, so this comparison wouldn't notice a text
        // lost in cloning.
        QCOMPARE(numeric->zones(), axis.zones());
    }

    void zones()
    {
        const QPlotZoneStyle low("low", QColor(Qt::red), QColor(Qt::black));
        QPlotZoneStyle lowWithText = low;
        lowWithText.setText("second text");
        // Styles are equal when only their text differs, while a different text colour makes them
        // unequal.
        QCOMPARE(low, lowWithText);
        QPlotZoneStyle other = low;
        other.setTextColor(Qt::white);
        QVERIFY(low != other);

        // Bounds compare with a tolerance: a difference of 1e-13 is ignored, one of 1e-9 is not.
        QCOMPARE(QPlotZone(1.0, 2.0, low), QPlotZone(1.0 + 1e-13, 2.0 - 1e-13, low));
        QVERIFY(QPlotZone(1.0, 2.0, low) != QPlotZone(1.0 + 1e-9, 2.0, low));
        QVERIFY(QPlotZone(1.0, 2.0, low) != QPlotZone(1.0, 2.0, other));

        QPlotNumericAxis axis("A", 0.0, 10.0, 3, 0, 1, false);
        axis.addZone(QPlotZone(0.0, 4.0, low));
        axis.addZone(QPlotZone(4.0, 6.0, other));
        axis.addZone(QPlotZone(8.0, 7.0, other)); // reversed bounds match nothing
        QCOMPARE(axis.zoneIndex(-0.1), -1);
        QCOMPARE(axis.zoneIndex(0.0), 0);
        // Both bounds belong to a zone. 4.0 lies in 0..4 and in 4..6, and the zone added first
        // wins.
        QCOMPARE(axis.zoneIndex(4.0), 0);
        QCOMPARE(axis.zoneIndex(5.0), 1);
        QCOMPARE(axis.zoneIndex(7.5), -1);
        // zones() hands out the axis' own list for editing: once zone 1 reaches from 4 to 8, the
        // next lookup of 7.5 finds it.
        axis.zones()[1].setTo(8.0);
        QCOMPARE(axis.zoneIndex(7.5), 1);
        axis.clearZones();
        QCOMPARE(axis.zoneIndex(1.0), -1);
    }

    void symbolicAxis()
    {
        QPlotSymbolicAxis axis("Organs", QStringList{"a", "b", "c"});
        QCOMPARE(axis.type(), int(QPlotAxis::Symbolic));
        QCOMPARE(axis.tickCount(), 3);
        QCOMPARE(axis.label(2), QString("c"));
        // An index outside the list gives an empty string, and removing one changes nothing.
        QCOMPARE(axis.label(3), QString());
        QCOMPARE(axis.label(-1), QString());
        axis.removeLabel(5);
        axis.removeLabel(-1);
        QCOMPARE(axis.tickCount(), 3);
        axis.removeLabel(0);
        QCOMPARE(axis.labels(), QStringList({"b", "c"}));
        axis.appendLabel("d");
        // One colour for three labels: the colour list may be shorter than the labels, and the
        // clone keeps it that way.
        axis.setLabelColors({QColor(Qt::red)});
        std::unique_ptr<QPlotAxis> copy(axis.clone());
        auto *symbolic = static_cast<QPlotSymbolicAxis *>(copy.get());
        QCOMPARE(symbolic->labels(), QStringList({"b", "c", "d"}));
        QCOMPARE(symbolic->labelColors(), QVector<QColor>{QColor(Qt::red)});
        QCOMPARE(symbolic->title(), QString("Organs"));

        const char *names[] = {"Heart", "Lungs", "Liver"};
        // The count decides how many entries of the C array are read, here two of three.
        QPlotSymbolicAxis fromC("X", names, 2);
        QCOMPARE(fromC.labels(), QStringList({"Heart", "Lungs"}));
        // setLabels replaces the list instead of appending, so a count of zero empties it.
        fromC.setLabels(names, 0);
        QCOMPARE(fromC.tickCount(), 0);
        fromC.setLabels(names, 3);
        QCOMPARE(fromC.tickCount(), 3);
    }

    void niceTickCount_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<int>("ticks");
        // Read as intervals, 0..7 gets 7 of width 1 and 0..40 gets 10 of width 4, while 0..11
        // falls back to 1.
        QTest::newRow("0..7") << 0.0 << 7.0 << 7;
        QTest::newRow("0..11") << 0.0 << 11.0 << 1;
        QTest::newRow("5..5") << 5.0 << 5.0 << 1;
        QTest::newRow("0..40") << 0.0 << 40.0 << 10;
        // The order of the bounds doesn't matter.
        QTest::newRow("reversed 9..0") << 9.0 << 0.0 << 9;
        QTest::newRow("0..1") << 0.0 << 1.0 << 1;
    }
    void niceTickCount()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(int, ticks);
        // No row expects -5, so an unwritten result can't pass.
        int result = -5;
        qplotNiceTickCount(a, b, &result);
        QCOMPARE(result, ticks);
        qplotNiceTickCount(a, b, nullptr);
    }

    void niceRange_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<bool>("keepMin");
        QTest::addColumn<bool>("keepMax");
        QTest::addColumn<bool>("clampLow");
        QTest::addColumn<double>("low");
        QTest::addColumn<bool>("clampHigh");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("newMinimum");
        QTest::addColumn<double>("newMaximum");
        QTest::addColumn<int>("ticks");
        // The limits low and high count only when their flags are true: with high at 0.0 and its
        // flag false, the maximum still grows to 40.
        QTest::newRow("3..38") << 3.0 << 38.0 << false << false << false << 0.0 << false << 0.0
                               << 0.0 << 40.0 << 10;
        QTest::newRow("0.2..0.7") << 0.2 << 0.7 << false << false << false << 0.0 << false << 0.0
                                  << 0.0 << 1.0 << 1;
        QTest::newRow("single 25") << 25.0 << 25.0 << false << false << false << 0.0 << false << 0.0
                                   << 24.0 << 30.0 << 1;
        QTest::newRow("single 0") << 0.0 << 0.0 << false << false << false << 0.0 << false << 0.0
                                  << -1.0 << 1.0 << 1;
        // Without limits 25 widens to 24..30; the limits 25 and 28 then cut both ends back.
        QTest::newRow("single 25 clamped") << 25.0 << 25.0 << false << false << true << 25.0 << true
                                           << 28.0 << 25.0 << 28.0 << 1;
        QTest::newRow("keep both")
                << 3.0 << 38.0 << true << true << false << 0.0 << false << 0.0 << 3.0 << 38.0 << 7;
        // A kept bound stays exact while the other one moves: 3..39 spans 36, which makes 9 ticks
        // of 4. Keeping the maximum mirrors this with 2..38.
        QTest::newRow("keep minimum")
                << 3.0 << 38.0 << true << false << false << 0.0 << false << 0.0 << 3.0 << 39.0 << 9;
        QTest::newRow("keep maximum")
                << 3.0 << 38.0 << false << true << false << 0.0 << false << 0.0 << 2.0 << 38.0 << 9;
        QTest::newRow("clamped both") << -3.0 << 38.0 << false << false << true << 0.0 << true
                                      << 35.0 << 0.0 << 35.0 << 7;
        QTest::newRow("negative") << -38.0 << -3.0 << false << false << false << 0.0 << false << 0.0
                                  << -40.0 << 0.0 << 10;
    }
    void niceRange()
    {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(bool, keepMin);
        QFETCH(bool, keepMax);
        QFETCH(bool, clampLow);
        QFETCH(double, low);
        QFETCH(bool, clampHigh);
        QFETCH(double, high);
        QFETCH(double, newMinimum);
        QFETCH(double, newMaximum);
        QFETCH(int, ticks);
        int count = -1;
        // Minimum and maximum are both input and output. QFETCH made local copies, so the row's
        // data stays as it was.
        qplotNiceRange(&minimum, keepMin, &maximum, keepMax, &count, clampLow, low, clampHigh,
                       high);
        QCOMPARE(minimum, newMinimum);
        QCOMPARE(maximum, newMaximum);
        QCOMPARE(count, ticks);
    }

    void niceRangeIgnoresNullPointers()
    {
        double minimum = 3.0;
        double maximum = 38.0;
        int ticks = -1;
        // One null pointer among the three makes the whole call do nothing, even for the valid
        // ones. The calls share their variables, so a change made by any of them is caught at the
        // end.
        qplotNiceRange(&minimum, false, &maximum, false, nullptr, false, 0, false, 0);
        qplotNiceRange(nullptr, false, &maximum, false, &ticks, false, 0, false, 0);
        qplotNiceRange(&minimum, false, nullptr, false, &ticks, false, 0, false, 0);
        QCOMPARE(minimum, 3.0);
        QCOMPARE(maximum, 38.0);
        QCOMPARE(ticks, -1);
    }
};

// As the Q_OBJECT class is defined in a .cpp file, its moc output has to be included after it;
// that include must follow the file's name if it is renamed.
VELMORA_TEST_MAIN(TestPlotAxes)
#include "tst_plotaxes.moc"
