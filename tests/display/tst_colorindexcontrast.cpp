#include "tests/support/contrastprobe.h"
#include "tests/support/testmain.h"

#include "app/thememanager.h"
#include "display/colorbyindex.h"
#include "display/legendwidget.h"

namespace {

// The table once through and once lightened (the 80th to the 158th
// experiment of a comparison).
constexpr quint32 colorIndexChecked = 158;

// The entries of the table whose own colour stands out less than 3 : 1 from
// white (light yellows, greens, pinks and greys, and the first entry's
// orange): the light page draws them darkened.
const QList<quint32> colorIndexPaleOnWhite{0,  6,  8,  10, 13, 15, 20, 25, 29, 31,
                                           32, 33, 35, 36, 47, 49, 50, 52, 53, 54,
                                           58, 61, 65, 66, 72, 73, 74, 75, 76};

// The legend's swatch of one entry, measured against the row around it as
// the legend draws it in the current theme.
TestSupport::Contrast::Reading colorIndexSwatch(LegendWidget &legend, quint32 index)
{
    legend.clear();
    legend.addRow(colorByIndex(index), QStringLiteral("entry %1").arg(index), QString());
    QCoreApplication::processEvents();
    const QImage image = legend.viewport()->grab().toImage();
    const QRect row = legend.visualRect(legend.legendModel()->index(0, 0));
    // The swatch is 16 pixels square, 2 inside the row.
    const QColor swatch = image.pixelColor(row.left() + 10, row.top() + 10);
    const QColor around = image.pixelColor(row.left(), row.top());
    TestSupport::Contrast::Reading reading;
    reading.ink = swatch;
    reading.background = around;
    reading.ratio = TestSupport::Contrast::ratio(swatch, around);
    reading.pixels = 1;
    return reading;
}

} // namespace

// The colour index table as the pictures draw it: every entry stands out
// 3 : 1 from the dark page, lightened where its own colour does not, and
// from the light page, darkened where it does not; the stored colours keep
// the table as it is.
class TestColorIndexContrast : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyEntryStandsOutOnTheDarkPage();
    void everyEntryStandsOutOnTheLightPage();
};

void TestColorIndexContrast::initTestCase()
{
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    ThemeManager::instance()->setAuto(false);
}

void TestColorIndexContrast::cleanupTestCase()
{
    ThemeManager::instance()->setDark(false);
}

void TestColorIndexContrast::everyEntryStandsOutOnTheDarkPage()
{
    using namespace TestSupport::Contrast;
    ThemeManager::instance()->setDark(true);
    LegendWidget legend;
    legend.resize(220, 60);
    legend.show();
    QVERIFY(QTest::qWaitForWindowExposed(&legend));
    QStringList faint;
    for (quint32 index = 0; index < colorIndexChecked; ++index) {
        const Reading swatch = colorIndexSwatch(legend, index);
        if (swatch.ratio < graphic)
            faint << QStringLiteral("%1: %2").arg(index).arg(swatch.describe());
        // The hue stays: a lightened entry is the same colour made lighter.
        const QColor drawn = colorByIndex(index, true);
        if (drawn != colorByIndex(index) && colorByIndex(index).hslSaturation() > 20)
            QVERIFY2(qAbs(drawn.hslHue() - colorByIndex(index).hslHue()) <= 3,
                     qPrintable(QStringLiteral("%1: %2 for %3")
                                        .arg(index)
                                        .arg(drawn.name(), colorByIndex(index).name())));
        QCOMPARE(legend.rowColor(0), colorByIndex(index));
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
    // Entry 1, the second compared experiment, was about 1.25 : 1.
    QVERIFY(ratio(colorByIndex(1, true), QColor(0x1E1E1E)) >= graphic);
    QCOMPARE(colorByIndex(1), QColor(0x46166B));
}

void TestColorIndexContrast::everyEntryStandsOutOnTheLightPage()
{
    using namespace TestSupport::Contrast;
    ThemeManager::instance()->setDark(false);
    LegendWidget legend;
    legend.resize(220, 60);
    legend.show();
    QVERIFY(QTest::qWaitForWindowExposed(&legend));
    QStringList faint;
    QList<quint32> darkened;
    for (quint32 index = 0; index < colorIndexChecked; ++index) {
        const Reading swatch = colorIndexSwatch(legend, index);
        if (swatch.ratio < graphic)
            faint << QStringLiteral("%1: %2").arg(index).arg(swatch.describe());
        const QColor stored = colorByIndex(index);
        const QColor drawn = colorByIndex(index, false);
        QCOMPARE(swatch.ink.rgb(), drawn.rgb());
        // Only the pale entries change, to a darker colour of their hue.
        if (drawn != stored) {
            if (index < 79)
                darkened << index;
            QVERIFY(drawn.lightness() < stored.lightness());
            if (stored.hslSaturation() > 20)
                QVERIFY2(qAbs(drawn.hslHue() - stored.hslHue()) <= 3,
                         qPrintable(QStringLiteral("%1: %2 for %3")
                                            .arg(index)
                                            .arg(drawn.name(), stored.name())));
        }
        QCOMPARE(legend.rowColor(0), stored);
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
    QCOMPARE(darkened, colorIndexPaleOnWhite);
    // Entry 0, the first compared experiment, keeps its stored orange.
    QCOMPARE(colorByIndex(0), QColor(0xEA7F1E));
    QVERIFY(ratio(colorByIndex(0, false), Qt::white) >= graphic);
}

VELMORA_TEST_MAIN(TestColorIndexContrast)
#include "tst_colorindexcontrast.moc"
