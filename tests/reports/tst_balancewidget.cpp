/*
 * Checks that the system box, the numbered legend and the organ axis of BalanceWidget stay in step
 * when the document or the chosen system changes, and that rendering pictures leaves the choice
 * alone. The tests splice their own organs and systems into the fixture's text, load it from a
 * temporary folder and drive the widget through setDataFile() and setCurrentSystem(). The second
 * argument of setDataFile() matters throughout: true goes back to all systems, false keeps the
 * current choice.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/thememanager.h"
#include "plot/energybalanceplot.h"
#include "plot/qplotsymbolicaxis.h"
#include "reports/balancewidget.h"
#include "tests/reports/energyreportfixture.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include <memory>

namespace {

using VdfTestFiles::item;

// A document with four organs (the third unpaired, the fourth not shown
// for all systems) and three systems.
QByteArray balanceWidgetDocument()
{
    using EnergyReportFixture::entry;
    using EnergyReportFixture::group;
    // The fixture's own organs and systems are cut out and replaced, while the meridians and what
    // follows stay. The cut starts at the outer organs tag, so that tag has to be put back in
    // front of the new groups.
    QByteArray text = EnergyReportFixture::documentText(EnergyReportFixture::Options());
    const int start = text.indexOf("<organs><organs>");
    const int end = text.indexOf("<meridians>");
    const QByteArray organs
            = group("organs", entry(0, "Heart", 5, 5, item("ShowInOrgans0", 1))
                                      + entry(1, "Liver", 6, 4, item("ShowInOrgans1", 1))
                                      + entry(2, "Bladder", 3, -1000000.0, item("ShowInOrgans2", 1))
                                      + entry(3, "Kidney", 7, 2, item("ShowInOrgans3", 1)))
              + group("systems",
                      entry(0, "Cardiovascular system", 5, 5, item("Organs0", "0|1"))
                              + entry(1, "Digestive system", 6, 4, item("Organs1", "1"))
                              + entry(2, "Urinary system", 5, 5, item("Organs2", "2|3")));
    text.replace(start, end - start, "<organs>" + organs);
    return text;
}

// Takes finished text instead of Options, so a test can alter the document before it is loaded.
// The result may be null and has to be checked before use.
std::unique_ptr<DataFile> balanceWidgetLoad(const QTemporaryDir &dir, const QByteArray &text)
{
    auto file = std::make_unique<DataFile>();
    if (!file->load(VdfTestFiles::write(dir, QStringLiteral("balance.vdf"), text)))
        return nullptr;
    return file;
}

// The cast is not checked at run time, so it relies on the plot using a QPlotSymbolicAxis for its
// organs.
QStringList balanceWidgetLabels(BalanceWidget &widget)
{
    return static_cast<QPlotSymbolicAxis *>(widget.plot()->organAxis())->labels();
}

} // namespace

// Qt Test calls initTestCase() first and then the other slots in the order declared, on one
// object. The files in m_dir therefore last for the whole run and are removed with the object.
class TestBalanceWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void systemsAndNumbers();
    void resetAndKeptChoice();
    void allSystemsLegendKeepsChoice();
    void pictures();
    void documentWithoutOrgans();

private:
    QTemporaryDir m_dir;
};

void TestBalanceWidget::initTestCase()
{
    // The configuration path lies in the temporary folder, which keeps the test apart from a
    // user's own settings.
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
    DebugLogger::instance()->init(QStringLiteral("logs"));
}

void TestBalanceWidget::systemsAndNumbers()
{
    auto file = balanceWidgetLoad(m_dir, balanceWidgetDocument());
    QVERIFY(file);
    BalanceWidget widget;
    widget.setDataFile(file.get(), true);
    QComboBox *box = widget.systemBox();
    // Three systems plus the entry for all of them at index 0, so system n of the document sits at
    // index n + 1.
    QCOMPARE(box->count(), 4);
    QCOMPARE(box->itemText(0), QStringLiteral("All systems"));
    QCOMPARE(box->itemText(3), QStringLiteral("Urinary system"));
    QCOMPARE(box->minimumWidth(), 200);
    QCOMPARE(box->focusPolicy(), Qt::NoFocus);
    // The unpaired organ takes no number.
    QCOMPARE(widget.legendLabel()->text(), QStringLiteral("1. Heart  2. Liver  3. Kidney"));
    QCOMPARE(balanceWidgetLabels(widget), (QStringList{"1", "2", "3"}));
    // Index 3 is the system with organs 2|3, Bladder and Kidney. Bladder is unpaired and drops
    // out, and numbering starts again within the system: Kidney is 3 among all systems but 1 here.
    widget.setCurrentSystem(3);
    QCOMPARE(widget.currentSystemName(), QStringLiteral("Urinary system"));
    QCOMPARE(widget.legendLabel()->text(), QStringLiteral("1. Kidney"));
    QCOMPARE(balanceWidgetLabels(widget), QStringList{"1"});
    // A system without paired organs: no legend, no bars.
    QByteArray text = balanceWidgetDocument();
    // Both sides are built with item(), so the search text matches the document exactly. The
    // system keeps Bladder alone, which has no right value.
    text.replace(item("Organs2", "2|3"), item("Organs2", "2"));
    auto other = balanceWidgetLoad(m_dir, text);
    QVERIFY(other);
    widget.setDataFile(other.get(), false);
    QCOMPARE(widget.currentSystemName(), QStringLiteral("Urinary system"));
    QCOMPARE(widget.legendLabel()->text(), QString());
    QVERIFY(balanceWidgetLabels(widget).isEmpty());
}

void TestBalanceWidget::resetAndKeptChoice()
{
    auto file = balanceWidgetLoad(m_dir, balanceWidgetDocument());
    QVERIFY(file);
    BalanceWidget widget;
    widget.setDataFile(file.get(), true);
    widget.setCurrentSystem(2);
    widget.setDataFile(file.get(), false);
    QCOMPARE(widget.currentSystemName(), QStringLiteral("Digestive system"));
    QCOMPARE(widget.legendLabel()->text(), QStringLiteral("1. Liver"));
    // The same document again, but with true: the choice falls back from index 2 to 0.
    widget.setDataFile(file.get(), true);
    QCOMPARE(widget.systemBox()->currentIndex(), 0);
    // A kept choice beyond the new document's systems shows all systems and
    // says so.
    widget.setCurrentSystem(3);
    // The default fixture has two systems, so the box ends at index 2 and the kept index 3 no
    // longer exists.
    auto fewer = EnergyReportFixture::load(m_dir, QStringLiteral("fewer.vdf"),
                                           EnergyReportFixture::Options());
    QVERIFY(fewer);
    widget.setDataFile(fewer.get(), false);
    QCOMPARE(widget.systemBox()->count(), 3);
    QCOMPARE(widget.currentSystemName(), QStringLiteral("All systems"));
    widget.clear();
    QCOMPARE(widget.systemBox()->count(), 1);
    QCOMPARE(widget.legendLabel()->text(), QString());
}

void TestBalanceWidget::allSystemsLegendKeepsChoice()
{
    auto file = balanceWidgetLoad(m_dir, balanceWidgetDocument());
    QVERIFY(file);
    BalanceWidget widget;
    widget.setDataFile(file.get(), true);
    widget.setCurrentSystem(1);
    // The text for all systems is asked for while system 1 is chosen. It must include Kidney, yet
    // the box and the visible legend must still show system 1 afterwards.
    QCOMPARE(widget.allSystemsLegendText(), QStringLiteral("1. Heart  2. Liver  3. Kidney"));
    QCOMPARE(widget.systemBox()->currentIndex(), 1);
    QCOMPARE(widget.legendLabel()->text(), QStringLiteral("1. Heart  2. Liver"));
}

void TestBalanceWidget::pictures()
{
    auto file = balanceWidgetLoad(m_dir, balanceWidgetDocument());
    QVERIFY(file);
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    ThemeManager::instance()->setAuto(false);
    for (const bool dark : {false, true}) {
        // Set before the widget is created, so each pass builds it under the theme being tested.
        ThemeManager::instance()->setDark(dark);
        BalanceWidget widget;
        widget.resize(700, 500);
        widget.setDataFile(file.get(), true);
        widget.setCurrentSystem(3);
        // With -1 for both sides the picture is 900 by 650, not the widget's own 700 by 500.
        const QPixmap chart = widget.renderPixmap(-1, -1, 1.0, false, false);
        QCOMPARE(chart.size(), QSize(900, 650));
        // Sizes are multiplied by the ratio: 540 * 3 = 1620 pixels wide, and the chart takes 260 *
        // 3 = 780 pixels of height. Whatever exceeds 780 is the legend's space.
        const QPixmap large = widget.renderPixmap(540, 260, 3.0, true, true);
        QCOMPARE(large.devicePixelRatio(), 3.0);
        QCOMPARE(large.width(), 1620);
        QVERIFY(large.height() > 780);
        const QImage image = large.toImage();
        // White under the chart, the legend text somewhere in it.
        QCOMPARE(image.pixelColor(2, image.height() - 2), QColor(Qt::white));
        // The search starts below the chart's 780 rows, so dark pixels of the chart itself cannot
        // count. It looks at every second column and stops at the first dark pixel.
        bool ink = false;
        for (int y = 781; y < image.height() && !ink; ++y)
            for (int x = 0; x < image.width() && !ink; x += 2)
                ink = image.pixelColor(x, y).lightness() < 128;
        QVERIFY(ink);
        QCOMPARE(widget.currentSystemName(), QStringLiteral("Urinary system"));
        QCOMPARE(widget.legendLabel()->text(), QStringLiteral("1. Kidney"));

        const QString path = m_dir.filePath(QStringLiteral("balance.jpg"));
        widget.savePicture(path, false);
        QImage saved;
        // Naming the format makes Qt read the file as PNG, so this passes only if savePicture()
        // wrote PNG data despite the .jpg ending.
        QVERIFY(saved.load(path, "PNG"));
        QCOMPARE(saved.width(), 900);
        QVERIFY(saved.height() > 650);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        // Screenshots are written only when this variable is set. The folder must already exist,
        // since save() does not create it and its result is ignored. balance_report.png has one
        // name for both passes, so the dark pass overwrites the light one.
        const QString dir = qEnvironmentVariable("VELMORA_SHOT_DIR");
        if (!dir.isEmpty()) {
            widget.grab().save(
                    QStringLiteral("%1/balance_%2.png").arg(dir, dark ? "dark" : "light"));
            large.save(QStringLiteral("%1/balance_report.png").arg(dir));
        }
    }
}

void TestBalanceWidget::documentWithoutOrgans()
{
    auto file = balanceWidgetLoad(m_dir, balanceWidgetDocument());
    QVERIFY(file);
    BalanceWidget widget;
    widget.setDataFile(file.get(), true);
    DataFile empty;
    // A DataFile that was never loaded leaves the four box entries of the previous document in
    // place. Choosing system 1, which had Heart and Liver before, must then give an empty legend.
    widget.setDataFile(&empty, false);
    QCOMPARE(widget.systemBox()->count(), 4);
    // The empty set is the one shown from now on.
    widget.setCurrentSystem(1);
    QCOMPARE(widget.legendLabel()->text(), QString());
}

// The moc file is included at the end because the Q_OBJECT class is defined in this source file,
// and the generated code needs the full class before it.
VELMORA_TEST_MAIN(TestBalanceWidget)
#include "tst_balancewidget.moc"
