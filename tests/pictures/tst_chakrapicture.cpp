/*
 * Qt Test cases that check the chakra picture by rendering it off screen and reading back pixels,
 * disc geometry and hit-test results. Most cases load a small document through EnergyScanFixture
 * into the temporary directory, add it to a ChakraWidgetPrivate, set options and draw with
 * toPixmap or paint. Positions and radii are asked for after drawing, at the size just drawn, so
 * samples and hit tests fall where the discs are. Two cases go through a real ChakraWidget for
 * layout direction and mouse signals. The cases share the temporary directory and the AppConfig
 * singleton, which is pointed at a settings file in that directory before they run.
 */
#include "tests/support/contrastprobe.h"
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/svgcache.h"
#include "display/chakrawidget.h"
#include "display/colorbyindex.h"
#include "interpretation/chakrainfo.h"
#include "interpretation/chakrainformation.h"
#include "pictures/chakrawidget_p.h"
#include "tests/pictures/energyscanfixture.h"

#include <QPainter>
#include <QTemporaryDir>

namespace {

using EnergyScanFixture::Options;

// Takes the expected colour from the shared ChakraInformation object, so the pixel checks follow a
// change of palette. The pointer is used unchecked, so k must be an index that object knows.
QColor chakraTestColour(int k)
{
    return ChakraInformation::instance()->chakra(k)->color();
}

} // namespace

class tst_ChakraPicture : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before the other slots. Loading settings.ini from the temporary directory
    // keeps the settings written by the tests apart from those of the person running them.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        AppConfig::instance()->load(m_dir.filePath(QStringLiteral("settings.ini")));
    }

    // Qt Test pairs this with resourcesLoad by the _data suffix and runs that slot once per row.
    // Image names count chakras from 1 to 7, while the picture's own indexes run from 0 to 6.
    void resourcesLoad_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("tall");
        for (int k = 1; k <= 7; ++k)
            QTest::newRow(qPrintable(QStringLiteral("chakra %1").arg(k)))
                    << QStringLiteral(":/images/chakra_%1_white.svg").arg(k) << false;
        for (const char *name :
             {"man-chakra", "man-chakra-black", "woman-chakra", "woman-chakra-black",
              "vertebras-front", "man-front", "woman-front"})
            QTest::newRow(name) << QStringLiteral(":/images/%1.svg").arg(QLatin1String(name))
                                << true;
    }
    void resourcesLoad()
    {
        QFETCH(QString, path);
        QFETCH(bool, tall);
        // Keeping the aspect ratio inside a 200 by 400 box preserves the proportions of the
        // drawing, which the height check on tall rows relies on.
        const QPixmap pixmap = SVGCache::pixmap(path, QSize(200, 400), Qt::KeepAspectRatio);
        QVERIFY(!pixmap.isNull());
        if (tall)
            QVERIFY(pixmap.height() > pixmap.width());
        const QImage image = pixmap.toImage();
        // A pixmap can be valid and still fully transparent, so every fourth pixel in both
        // directions is tested for some opacity. A full 200 by 400 image gives 50 * 100 = 5000
        // samples, of which more than 10 must be drawn.
        int drawn = 0;
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4)
                drawn += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        QVERIFY(drawn > 10);
    }

    void backgroundPhotoLoads()
    {
        const QPixmap background(QStringLiteral(":/images/chakrasbg.jpg"));
        QVERIFY(!background.isNull());
        QVERIFY(background.height() > background.width());
    }

    void emptyPicture()
    {
        ChakraWidgetPrivate chakras;
        // A width and height of -1 select the default size, 900 by 650. With no entries the
        // silhouette is still drawn and cached, but there is no disc to hit, so chakraAt gives -1.
        const QImage image = chakras.toPixmap(-1, -1, 1.0).toImage();
        QCOMPARE(image.size(), QSize(900, 650));
        QCOMPARE(chakras.chakraAt(450, 300), -1);
        // Still the male silhouette in the middle, on white at the top corner.
        QCOMPARE(image.pixel(0, 0), qRgb(255, 255, 255));
        const QRgb body = image.pixel(450, 300);
        QVERIFY(body != qRgb(255, 255, 255));
        QVERIFY(chakras.hasBodyCache());

        // The scale multiplies the requested size: 450 * 2 by 325 * 2 gives 900 by 650 pixels.
        QCOMPARE(chakras.toPixmap(450, 325, 2.0).size(), QSize(900, 650));
    }

    // A document without chakra data is rejected as a whole: addExperiment returns false, no entry
    // is left behind and the current entry stays -1.
    void refusesDocumentWithoutChakras()
    {
        Options options;
        options.chakras = false;
        auto file = EnergyScanFixture::load(m_dir, QStringLiteral("none.vdf"), options);
        QVERIFY(file);
        ChakraWidgetPrivate chakras;
        QVERIFY(!chakras.addExperiment(file.get(), QStringLiteral("A"), false));
        QVERIFY(chakras.entries().isEmpty());
        QCOMPARE(chakras.currentEntry(), -1);
    }

    void addingFillsEntries()
    {
        Options options;
        options.sex = 1;
        auto first = EnergyScanFixture::load(m_dir, QStringLiteral("a.vdf"), options);
        auto second = EnergyScanFixture::load(m_dir, QStringLiteral("b.vdf"), Options());
        QVERIFY(first && second);
        ChakraWidgetPrivate chakras;
        QVERIFY(chakras.addExperiment(first.get(), QStringLiteral("First"), false));
        QVERIFY(chakras.addExperiment(second.get(), QStringLiteral("Second"), false));
        // The entry added last becomes the current one. Entry colours follow the position in the
        // list, so the first takes index 0 and the second index 1.
        QCOMPARE(chakras.currentEntry(), 1);
        QCOMPARE(chakras.entries().at(0).sex, 1);
        QCOMPARE(chakras.entries().at(0).colour, colorByIndex(0));
        QCOMPARE(chakras.entries().at(1).colour, colorByIndex(1));
        QCOMPARE(chakras.entries().at(1).values[6], 7.0);
        QCOMPARE(chakras.entries().at(1).alignments[2], 62.0);
        QCOMPARE(chakras.entries().at(1).midValue, 4.0);
        ChakraEntry entry;
        QVERIFY(chakras.currentEntryData(entry));
        QCOMPARE(entry.name, QStringLiteral("Second"));
        // With two entries the valid indexes are 0 and 1, so index 2 leaves no current entry and
        // currentEntryData reports that by returning false.
        chakras.setCurrentEntry(2);
        QVERIFY(!chakras.currentEntryData(entry));
        QCOMPARE(chakras.chakraAt(0, 0), -1);
    }

    // The expected radii grow linearly from 5 at value 0 to 43 at value 8, cut to whole pixels:
    // value 4 gives 5 + 4 * 38 / 8 = 24, and value 2 gives 14.5, cut to 14. Values outside 0 to 8
    // are held at the ends, as asymmetry is outside -3 to 3.
    void discGeometry_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("asymmetry");
        QTest::addColumn<int>("radius");
        QTest::addColumn<QString>("place");
        // 900 x 650: step 86, radii 5 .. 43.
        QTest::newRow("value 0, centred") << 0.0 << 0.0 << 5 << "centre";
        QTest::newRow("negative value") << -2.0 << 0.0 << 5 << "centre";
        QTest::newRow("value 4") << 4.0 << 0.0 << 24 << "centre";
        QTest::newRow("value 8, asymmetry 3") << 8.0 << 3.0 << 43 << "left";
        QTest::newRow("value 12, asymmetry 7") << 12.0 << 7.0 << 43 << "left";
        QTest::newRow("asymmetry -3") << 2.0 << -3.0 << 14 << "right";
        QTest::newRow("asymmetry -9") << 2.0 << -9.0 << 14 << "right";
    }
    void discGeometry()
    {
        QFETCH(double, value);
        QFETCH(double, asymmetry);
        QFETCH(int, radius);
        QFETCH(QString, place);
        auto file = EnergyScanFixture::load(m_dir, QStringLiteral("g.vdf"), Options());
        QVERIFY(file);
        ChakraWidgetPrivate chakras;
        QVERIFY(chakras.addExperiment(file.get(), QStringLiteral("A"), false));
        chakras.setChakraValues(3, value, asymmetry, 50.0);
        // Chakra indexes end at 6. This call must neither fail nor disturb chakra 3, whose values
        // were set just before.
        chakras.setChakraValues(7, 1.0, 1.0, 1.0); // ignored
        chakras.toPixmap(900, 650, 1.0);
        QCOMPARE(chakras.step(), 86);
        QCOMPARE(chakras.maxRadius(), 43);
        QCOMPARE(chakras.chakraRadius(0, 3), radius);
        const QPoint centre = chakras.chakraCentre(0, 3);
        // Centres are counted upwards from the bottom pixel row, one step more than the index:
        // chakra 3 lies at 649 - 344 = 305.
        QCOMPARE(centre.y(), 649 - 4 * 86);
        // Positive asymmetry moves a disc left and negative moves it right, with the full span
        // covering the 6 units from -3 to 3. Asymmetry 0 lies 3 units from the right edge; the
        // offset is cut to an integer before the subtraction, so an odd span must be rounded the
        // same way here.
        const int expectedX = place == QLatin1String("left") ? chakras.leftX()
                              : place == QLatin1String("right")
                                      ? chakras.rightX()
                                      : chakras.rightX() - int(3.0 * chakras.span() / 6.0);
        QCOMPARE(centre.x(), expectedX);
        QCOMPARE(chakras.chakraAt(centre.x(), centre.y()), 3);
        // The rim belongs to the disc: a point exactly one radius away still hits, and one pixel
        // further misses.
        QCOMPARE(chakras.chakraAt(centre.x() + radius, centre.y()), 3);
        QCOMPARE(chakras.chakraAt(centre.x() + radius + 1, centre.y()), -1);
    }

    // The mean alignment written over the simple view's top left stands out
    // 4.5 : 1 from the picture there, on paper and on the dark page.
    void alignmentTextReadableOnBothPages()
    {
        using namespace TestSupport::Contrast;
        auto file = EnergyScanFixture::load(m_dir, QStringLiteral("al.vdf"), Options());
        QVERIFY(file);
        ChakraWidgetPrivate chakras;
        QVERIFY(chakras.addExperiment(file.get(), QStringLiteral("A"), false));
        chakras.setSimpleView(true);
        chakras.setAlignmentVisible(true);
        for (const bool dark : {false, true}) {
            QImage image(900, 650, QImage::Format_RGB32);
            // The image is filled with the page colour first, so the text is measured against what
            // a reader would see behind it on each page.
            image.fill(dark ? QColor(0x1E1E1E) : QColor(Qt::white));
            {
                // The inner scope destroys the painter, which ends painting before the image is
                // read.
                QPainter painter(&image);
                chakras.paint(&painter, QRect(0, 0, 899, 649), dark);
            }
            // The probe covers just the top left strip where the text is written. Requiring more
            // than 20 ink pixels keeps the contrast check from passing when hardly anything was
            // drawn.
            const Reading alignment = inkIn(image, QRect(8, 0, 140, 18));
            QVERIFY2(alignment.pixels > 20 && alignment.ratio >= text,
                     qPrintable(alignment.describe()));
        }
    }

    void overlappingDiscsGiveTheLowerChakra()
    {
        Options options;
        // Value 8 gives every disc the largest radius, 43, which is half the step of 86, so
        // neighbouring discs meet halfway between their centres.
        options.chakraValues = {{8, 8, 8, 8, 8, 8, 8}};
        auto file = EnergyScanFixture::load(m_dir, QStringLiteral("o.vdf"), options);
        QVERIFY(file);
        ChakraWidgetPrivate chakras;
        QVERIFY(chakras.addExperiment(file.get(), QStringLiteral("A"), false));
        chakras.toPixmap(900, 650, 1.0);
        const QPoint lower = chakras.chakraCentre(0, 0);
        const QPoint upper = chakras.chakraCentre(0, 1);
        // The centres lie at y 563 and 477, so the midpoint 520 is 43 rows from both and the tie
        // goes to the lower chakra. One row up, at 519, the lower disc is 44 rows away and out of
        // reach, so the upper one answers.
        QCOMPARE(chakras.chakraAt(lower.x(), (lower.y() + upper.y()) / 2), 0);
        QCOMPARE(chakras.chakraAt(lower.x(), (lower.y() + upper.y()) / 2 - 1), 1);
    }

    void silhouetteCacheAndSettings()
    {
        ChakraWidgetPrivate chakras;
        chakras.toPixmap(300, 300, 1.0);
        QVERIFY(chakras.hasBodyCache());
        // Setting an option to the value it already has must not discard the silhouette. These two
        // calls therefore also depend on the starting options: simple view on, centres only off.
        chakras.setSimpleView(true);
        chakras.setOnlyCenters(false);
        QVERIFY(chakras.hasBodyCache());

        // Settings equal to the options keep the silhouette.
        AppConfig::instance()->beginGroup(QStringLiteral("chakrawidget"));
        AppConfig::instance()->setValue(QStringLiteral("simpleview"), true);
        AppConfig::instance()->setValue(QStringLiteral("onlyCenters"), false);
        AppConfig::instance()->endGroup();
        chakras.readSettings(QStringLiteral("chakrawidget"));
        QVERIFY(chakras.hasBodyCache());

        chakras.setOnlyCenters(true);
        QVERIFY(!chakras.hasBodyCache());
        // The previous setter emptied the cache, so it is filled again; otherwise the next check
        // would pass whatever setSimpleView did.
        chakras.toPixmap(300, 300, 1.0);
        chakras.setSimpleView(false);
        QVERIFY(!chakras.hasBodyCache());
        chakras.writeSettings(QStringLiteral("chakrawidget"));

        ChakraWidgetPrivate other;
        // Drawing first gives this second object a cached silhouette, so the checks below show
        // that reading different settings both changes the options and drops the cache.
        other.toPixmap(300, 300, 1.0);
        other.readSettings(QStringLiteral("chakrawidget"));
        QVERIFY(!other.isSimpleView());
        QVERIFY(other.isOnlyCenters());
        QVERIFY(!other.hasBodyCache());

        other.setCirclesVisible(true);
        // Clearing resets the visibility of the circles as well.
        other.clear();
        QVERIFY(!other.circlesVisible());
    }

    void hoverRingOnlyInSimpleView()
    {
        auto file = EnergyScanFixture::load(m_dir, QStringLiteral("r.vdf"), Options());
        QVERIFY(file);
        for (bool simple : {true, false}) {
            ChakraWidgetPrivate chakras;
            chakras.setSimpleView(simple);
            QVERIFY(chakras.addExperiment(file.get(), QStringLiteral("A"), false));
            chakras.setHoveredChakra(4);
            const QImage image = chakras.toPixmap(900, 650, 1.0).toImage();
            const QPoint centre = chakras.chakraCentre(0, 4);
            const int r = chakras.chakraRadius(0, 4);
            // Samples three pixels above the top of the disc, where the hover ring runs. The
            // expected colour is the chakra colour at half brightness, since darker(200) halves
            // the value component. Comparing the match with simple also proves that the ring is
            // absent in the full view.
            const QRgb ring = image.pixel(centre.x(), centre.y() - r - 3);
            const QRgb expected = chakraTestColour(4).darker(200).rgb();
            QCOMPARE(EnergyScanFixture::near(ring, expected, 30), simple);
        }
    }

    void viewsPaintTheirLook()
    {
        auto file = EnergyScanFixture::load(m_dir, QStringLiteral("v.vdf"), Options());
        QVERIFY(file);
        // Full view: the dark photograph behind everything.
        ChakraWidgetPrivate full;
        full.setSimpleView(false);
        QVERIFY(full.addExperiment(file.get(), QStringLiteral("A"), false));
        QImage image = full.toPixmap(900, 650, 1.0).toImage();
        QVERIFY(qGray(image.pixel(3, 3)) < 60);
        // Its bands are opaque and 20 pixels high at the bottom.
        QCOMPARE(image.pixel(full.centreX() + 3, 645), qRgb(179, 215, 156));

        // Centres only: flat discs in the chakra colour.
        ChakraWidgetPrivate centres;
        centres.setOnlyCenters(true);
        QVERIFY(centres.addExperiment(file.get(), QStringLiteral("A"), false));
        image = centres.toPixmap(900, 650, 1.0).toImage();
        const QPoint centre = centres.chakraCentre(0, 6);
        // Samples halfway between centre and rim, away from both. The tolerance of 70 applies to
        // red and blue; green is not compared.
        const QRgb disc = image.pixel(centre + QPoint(centres.chakraRadius(0, 6) / 2, 0));
        const QColor colour = chakraTestColour(6);
        QVERIFY(qAbs(qRed(disc) - colour.red()) < 70 && qAbs(qBlue(disc) - colour.blue()) < 70);
    }

    // The sides of the picture mean something (the left one is social life),
    // so a program in a right-to-left language draws the same picture.
    void sidesStayInRightToLeftLayouts()
    {
        auto file = EnergyScanFixture::load(m_dir, QStringLiteral("r.vdf"), Options());
        QVERIFY(file);
        QImage leftToRight;
        {
            ChakraWidget widget;
            QVERIFY(widget.chakras()->addExperiment(file.get(), QStringLiteral("A"), false));
            widget.resize(900, 650);
            leftToRight = widget.grab().toImage();
        }
        // The direction is set for the whole application, so the widget created next starts out
        // right-to-left. The first widget is already destroyed and its picture kept as an image.
        QApplication::setLayoutDirection(Qt::RightToLeft);
        ChakraWidget widget;
        QVERIFY(widget.chakras()->addExperiment(file.get(), QStringLiteral("A"), false));
        widget.resize(900, 650);
        const QImage rightToLeft = widget.grab().toImage();
        // Restored before the comparison, because a failing QVERIFY returns at once and would
        // leave later tests running right-to-left.
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QVERIFY(rightToLeft == leftToRight);
    }

    void widgetReportsChakras()
    {
        auto file = EnergyScanFixture::load(m_dir, QStringLiteral("w.vdf"), Options());
        QVERIFY(file);
        ChakraWidget widget;
        QVERIFY(widget.chakras()->addExperiment(file.get(), QStringLiteral("A"), false));
        widget.resize(600, 450);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        // Grabbing paints the widget synchronously at its current size, so the centre read below
        // belongs to the layout the mouse events will meet.
        widget.grab();
        QSignalSpy over(&widget, &ChakraWidget::mouseOverChakra);
        QSignalSpy clicks(&widget, &ChakraWidget::clickOnChakra);
        const QPoint centre = widget.chakras()->chakraCentre(0, 5);
        QTest::mouseMove(&widget, centre);
        QCOMPARE(over.count(), 1);
        QCOMPARE(over.at(0).at(1).toInt(), 5);
        // Moving off the discs is reported too, as a second signal carrying -1. The chakra index
        // is the second argument of mouseOverChakra but the first of clickOnChakra.
        QTest::mouseMove(&widget, QPoint(2, 2));
        QCOMPARE(over.count(), 2);
        QCOMPARE(over.at(1).at(1).toInt(), -1);
        QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, centre);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.at(0).at(0).toInt(), 5);
    }

private:
    // Removes the directory with the settings file when the test object is destroyed.
    QTemporaryDir m_dir;
};

// The class carries Q_OBJECT and is defined in a source file, so the generated moc code has to be
// included after it.
VELMORA_TEST_MAIN(tst_ChakraPicture)
#include "tst_chakrapicture.moc"
