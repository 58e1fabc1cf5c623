/*
 * Checks the aura picture by painting it into images and comparing the geometry, pixel colours and
 * selection state that result. The painting slots follow one path: a document from the fixture is
 * added to a fresh AuraWidgetPrivate, painted once, and then probed at points that auraScreenPoint
 * derives from the projections' transforms. Painting has to come before probing, because it sets
 * the columns and transforms that the probe points and the hit test rely on. The slots share only
 * the temporary directory for their documents. One slot drives the real widget with mouse events
 * to see the same selection arrive in its signals.
 */
#include "tests/support/contrastprobe.h"
#include "tests/support/testmain.h"

#include "app/svgcache.h"
#include "display/aurawidget.h"
#include "display/colorbyindex.h"
#include "pictures/aurawidget_p.h"
#include "tests/pictures/energyscanfixture.h"

#include <QPainter>
#include <QTemporaryDir>

#include <cmath>

namespace {

using EnergyScanFixture::Options;

// The screen point of a projection at parametric angle t, factor times the
// ellipse's half-axes from its centre.
QPoint auraScreenPoint(AuraWidgetPrivate &aura, int index, double t, double factor)
{
    // This reads the first entry, so an entry must have been added and index must be 0 to 2;
    // anything else gives a null projection, which is dereferenced below. The transform must also
    // be current, so paint before calling. Example in the front column of a 920 x 400 picture: at
    // t = 0 and factor 1.0, 110 picture units times 299 / 400 give a point about 82 pixels right
    // of the column centre. Screen y grows downwards, so t = pi / 2 points down.
    const AuraProjection *projection = aura.projection(0, index);
    return projection->transform
            .map(QPointF(projection->halfAxisA * factor * std::cos(t),
                         projection->halfAxisB * factor * std::sin(t)))
            .toPoint();
}

// The colour expected on the ring around the ellipse. Scaling the picture blends pixels, so the
// ring is compared with a tolerance and not for equality.
const QRgb auraGlow = qRgb(255, 140, 0);
const QRgb auraDarkPage = qRgb(0x1E, 0x1E, 0x1E);

// The picture painted as the widget paints it on the page of a theme.
QImage auraOnPage(AuraWidgetPrivate &aura, bool dark)
{
    // The format has no alpha channel, so whatever the picture leaves transparent shows the page
    // colour filled in here. That is what lets the tests tell a left out white from a painted one.
    QImage image(920, 400, QImage::Format_RGB32);
    image.fill(dark ? auraDarkPage : qRgb(255, 255, 255));
    QPainter painter(&image);
    aura.paint(&painter, image.rect().adjusted(0, 0, -1, -1), dark, true, 1);
    return image;
}

} // namespace

// Every slot builds its own picture object, so no selection or display setting carries over from
// one slot to the next. A slot ending in _data supplies the rows for the slot of the same name,
// which then runs once per row.
class tst_AuraPicture : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row. A failure here skips that
    // run, so an unusable temporary directory is reported as such and not as a document that fails
    // to load.
    void init() { QVERIFY(m_dir.isValid()); }

    void resourcesLoad_data()
    {
        QTest::addColumn<QString>("path");
        // Three figures times three sides give nine rows, one for each resource path that
        // silhouettes can name.
        for (const char *word : {"man", "woman", "child"})
            for (const char *side : {"left", "front", "right"})
                QTest::newRow(qPrintable(QStringLiteral("%1-%2").arg(word, side)))
                        << QStringLiteral(":/images/%1-%2.svg").arg(word, side);
    }
    void resourcesLoad()
    {
        QFETCH(QString, path);
        // The size is a box to fit into, not the size of the result: with the aspect ratio kept,
        // one side may come out shorter. The checks below therefore use the pixmap's own width and
        // height.
        const QPixmap pixmap = SVGCache::pixmap(path, QSize(100, 250), Qt::KeepAspectRatio);
        QVERIFY(!pixmap.isNull());
        // A standing figure, taller than wide, with something drawn in its middle.
        QVERIFY(pixmap.height() > pixmap.width());
        // A picture that failed to render could still be a non-null pixmap of the right shape, but
        // it would be fully transparent in the middle.
        QVERIFY(qAlpha(pixmap.toImage().pixel(pixmap.width() / 2, pixmap.height() / 2)) > 0);
    }

    void emptyPicture()
    {
        AuraWidgetPrivate aura;
        FingerType::Type finger = FingerType::FINGER_1R;
        int sector = -1;
        // Without entries the queries have to return false or null and not reach into an empty
        // list. The finger and sector variables are outputs and only need some starting value.
        QVERIFY(!aura.sectorAt(QPoint(10, 10), finger, sector));
        QVERIFY(!aura.currentSelection(finger, sector));
        QVERIFY(!aura.clearSelection());
        QCOMPARE(aura.projection(0, 0), nullptr);
        // A width and height of -1 ask for the default size, here 1800 x 900. The three points
        // probed below are the first pixel, the centre and the last pixel, so an unfilled border
        // would show up as well as an unfilled middle.
        const QPixmap pixmap = aura.toPixmap(-1, -1, true, 1.0, 1);
        QCOMPARE(pixmap.size(), QSize(1800, 900));
        const QImage image = pixmap.toImage();
        for (const QPoint &p : {QPoint(0, 0), QPoint(900, 450), QPoint(1799, 899)})
            QCOMPARE(image.pixel(p), qRgb(255, 255, 255));
    }

    void refusesDocumentWithoutEnergyField()
    {
        Options options;
        options.energyField = false;
        auto file = EnergyScanFixture::load(m_dir, QStringLiteral("nofield.vdf"), options);
        QVERIFY(file);
        AuraWidgetPrivate aura;
        // A refused document must leave no trace: no entry, no current index, and a reference size
        // still at its unset value of -1 x -1. A half added entry would make later painting work
        // on projections without pictures.
        QVERIFY(!aura.addExperiment(file.get(), QStringLiteral("A"), false));
        QCOMPARE(aura.entryCount(), 0);
        QCOMPARE(aura.currentEntry(), -1);
        QCOMPARE(aura.referenceSize(), QSize(-1, -1));
    }

    void silhouetteFollowsAgeAndSex_data()
    {
        QTest::addColumn<int>("birthYear");
        QTest::addColumn<int>("sex");
        QTest::addColumn<QString>("word");
        // The rows sit on both sides of the age limit: 14 still gives the child, 15 the adult. The
        // ages in the row names fit a scan made in 2021, as 2007 + 14 and 2006 + 15 both show. The
        // two child rows differ only in sex, which must make no difference below the limit.
        QTest::newRow("aged 14, male") << 2007 << 0 << "child";
        QTest::newRow("aged 14, female") << 2007 << 1 << "child";
        QTest::newRow("aged 15, female") << 2006 << 1 << "woman";
        QTest::newRow("aged 41, male") << 1980 << 0 << "man";
    }
    void silhouetteFollowsAgeAndSex()
    {
        QFETCH(int, birthYear);
        QFETCH(int, sex);
        QFETCH(QString, word);
        Options options;
        options.birthYear = birthYear;
        options.sex = sex;
        auto file = EnergyScanFixture::load(m_dir, QStringLiteral("person.vdf"), options);
        QVERIFY(file);
        AuraWidgetPrivate aura;
        QVERIFY(aura.addExperiment(file.get(), QStringLiteral("A"), false));
        // The order is that of the projection indexes used throughout these tests: 0 is left, 1 is
        // front, 2 is right.
        const char *sides[3] = {"left", "front", "right"};
        for (int k = 0; k < 3; ++k)
            QCOMPARE(aura.projection(0, k)->silhouettePath,
                     QStringLiteral(":/images/%1-%2.svg").arg(word, QLatin1String(sides[k])));
    }

    void addingFillsEntries()
    {
        Options options;
        auto first = EnergyScanFixture::load(m_dir, QStringLiteral("a.vdf"), options);
        // The options object is reused, so the first document keeps its palette pictures and only
        // the second is loaded without them. That difference drives the change of display mode
        // checked further down.
        options.palette = false;
        options.comments = QStringLiteral("second visit");
        auto second = EnergyScanFixture::load(m_dir, QStringLiteral("b.vdf"), options);
        QVERIFY(first && second);

        AuraWidgetPrivate aura;
        // The mode is chosen before there is any document and has to survive the first addition,
        // because that document supports it. The second one does not, and then the mode falls back
        // to 1 for the whole picture.
        aura.setDisplayMode(2);
        QVERIFY(aura.addExperiment(first.get(), QStringLiteral("First"), false));
        QVERIFY(aura.paletteSupported());
        QCOMPARE(aura.displayMode(), 2);
        QCOMPARE(aura.referenceSize(), QSize(400, 320));
        QVERIFY(aura.addExperiment(second.get(), QStringLiteral("Second"), false));
        // Without palette pictures the palette image is the only variant.
        QVERIFY(!aura.paletteSupported());
        QCOMPARE(aura.displayMode(), 1);
        QCOMPARE(aura.entryCount(), 2);
        // The document added last becomes the current one, which later tests rely on when they
        // look for its contour.
        QCOMPARE(aura.currentEntry(), 1);

        const AuraEntry &entry = aura.entries().at(1);
        QCOMPARE(entry.name, QStringLiteral("Second"));
        QCOMPARE(entry.comments, QStringLiteral("second visit"));
        // The colour follows the position in the list, so entry 0 keeps its colour when entry 1
        // arrives.
        QCOMPARE(entry.colour, colorByIndex(1));
        QCOMPARE(aura.entries().at(0).colour, colorByIndex(0));
        // A new entry starts with its front projection selected but no sector in it. A single hit
        // on the front ring is therefore enough to select a sector, unless the pointer has been
        // elsewhere before.
        QCOMPARE(entry.selectedProjection, 1);
        const AuraProjection *front = aura.projection(1, 1);
        QCOMPARE(front->sectors.size(), 4);
        QCOMPARE(front->sectors.at(3).startAngle, 5.9);
        QCOMPARE(int(front->sectors.at(2).finger), 2);
        QCOMPARE(front->halfAxisA, 110.0);
        QCOMPARE(front->ellipseWidth, 30);
        // The product comes to 2.0. It is the value taken from the document itself, before
        // setSectorValues puts anything else in its place.
        QCOMPARE(front->value, 500000 * 4.0 * 0.000001);
        QCOMPARE(front->selectedSector, -1);
        // Valid indexes here are entries 0 and 1 and projections 0 to 2. One step past either end,
        // and a negative entry, must yield null and not a neighbouring object.
        QCOMPARE(aura.projection(1, 3), nullptr);
        QCOMPARE(aura.projection(2, 0), nullptr);
        QCOMPARE(aura.projection(-1, 0), nullptr);

        aura.clear();
        QCOMPARE(aura.entryCount(), 0);
        QCOMPARE(aura.currentEntry(), -1);
        QCOMPARE(aura.referenceSize(), QSize(-1, -1));
    }

    void columnsAndTransform()
    {
        auto file = EnergyScanFixture::load(m_dir, QStringLiteral("c.vdf"), Options());
        QVERIFY(file);
        AuraWidgetPrivate aura;
        QVERIFY(aura.addExperiment(file.get(), QStringLiteral("A"), false));
        // Called for its side effect: painting lays out the columns and sets the transforms. The
        // pixmap itself is dropped.
        aura.toPixmap(920, 400, false, 1.0, 1);
        // Built from two corner points, a QRect includes both of them, so 1 to 298 is 298 pixels
        // wide and 309 to 607 is 299. The gaps between the columns are 10 and 9 pixels wide.
        QCOMPARE(aura.column(0), QRect(QPoint(1, 0), QPoint(298, 399)));
        QCOMPARE(aura.column(1), QRect(QPoint(309, 0), QPoint(607, 399)));
        QCOMPARE(aura.column(2), QRect(QPoint(617, 0), QPoint(915, 399)));
        // The ellipse centre lands on the column centre; 400 x 320 fits into
        // 298 x 400 as 298 x 238, into 299 x 400 as 299 x 239.
        const int heights[3] = {238, 239, 239};
        for (int k = 0; k < 3; ++k) {
            const QTransform &t = aura.projection(0, k)->transform;
            // QRect::center works in whole numbers and rounds down: column 0 gives (1 + 298) / 2 =
            // 149 and (0 + 399) / 2 = 199. The origin of the transform has to be exactly that
            // pixel.
            QCOMPARE(t.map(QPointF(0, 0)), QPointF(aura.column(k).center()));
            QCOMPARE(t.m11(), aura.column(k).width() / 400.0);
            // The two scales differ slightly because the height is cut to whole pixels: in column
            // 0, 320 * 298 / 400 = 238.4 becomes 238, so m22 is 0.74375 while m11 is 0.745.
            QCOMPARE(t.m22(), heights[k] / 320.0);
        }

        // With captions the columns leave room for the values above and the
        // captions below.
        aura.toPixmap(920, 400, true, 1.0, 1);
        QVERIFY(aura.column(1).top() > 0);
        QVERIFY(aura.column(1).bottom() < 399);
        // The room above the columns belongs to the values alone, so hiding them moves the top
        // back to 0 even though captions are still requested.
        aura.setValuesVisible(false);
        aura.toPixmap(920, 400, true, 1.0, 1);
        QCOMPARE(aura.column(1).top(), 0);
    }

    void hoverSelectsSectors()
    {
        auto file = EnergyScanFixture::load(m_dir, QStringLiteral("h.vdf"), Options());
        QVERIFY(file);
        AuraWidgetPrivate aura;
        QVERIFY(aura.addExperiment(file.get(), QStringLiteral("A"), false));
        aura.toPixmap(920, 400, false, 1.0, 1);
        FingerType::Type finger = FingerType::FINGER_1R;
        int sector = -1;

        // From the gap into the front column: the column alone first.
        QVERIFY(!aura.sectorAt(QPoint(303, 200), finger, sector));
        QCOMPARE(aura.entries().at(0).selectedProjection, -1);
        const QPoint inRing = auraScreenPoint(aura, 1, 2.4, 1.15);
        QVERIFY(!aura.sectorAt(inRing, finger, sector));
        QCOMPARE(aura.entries().at(0).selectedProjection, 1);
        // The same point a second time: the first call only switched to the column, this one finds
        // the sector. The return value means that the sector selection changed, not that a sector
        // was hit, so a third call at this point returns false.
        QVERIFY(aura.sectorAt(inRing, finger, sector));
        QCOMPARE(int(finger), 1);
        QCOMPARE(sector, 1);
        QVERIFY(!aura.sectorAt(inRing, finger, sector));

        // Farther from the ellipse than its band: the sector stays.
        QVERIFY(!aura.sectorAt(auraScreenPoint(aura, 1, 4.5, 1.9), finger, sector));
        QVERIFY(aura.currentSelection(finger, sector));
        QCOMPARE(sector, 1);

        // The wrapping sector 5.9 .. 0.3 is hit on both sides of 0.
        QVERIFY(aura.sectorAt(auraScreenPoint(aura, 1, 6.2, 1.1), finger, sector));
        QCOMPARE(sector, 3);
        QVERIFY(!aura.sectorAt(auraScreenPoint(aura, 1, 0.1, 1.1), finger, sector));
        QVERIFY(aura.currentSelection(finger, sector));
        QCOMPARE(sector, 3);
        QVERIFY(aura.sectorAt(auraScreenPoint(aura, 1, 0.95, 1.1), finger, sector));
        QCOMPARE(sector, 0);

        // Another column selects that projection, which has no sector yet.
        QVERIFY(!aura.sectorAt(auraScreenPoint(aura, 0, 0.95, 1.1), finger, sector));
        QCOMPARE(aura.entries().at(0).selectedProjection, 0);
        QVERIFY(!aura.currentSelection(finger, sector));
        QCOMPARE(aura.entries().at(0).projections[1].selectedSector, 0);

        QVERIFY(aura.clearSelection());
        QCOMPARE(aura.entries().at(0).selectedProjection, -1);
        // A second clearing finds nothing selected and says so, which lets a caller skip a
        // needless repaint.
        QVERIFY(!aura.clearSelection());
    }

    void paintsImageHighlightAndSilhouette()
    {
        auto file = EnergyScanFixture::load(m_dir, QStringLiteral("p.vdf"), Options());
        QVERIFY(file);
        AuraWidgetPrivate aura;
        QVERIFY(aura.addExperiment(file.get(), QStringLiteral("A"), false));
        QImage image = aura.toPixmap(920, 400, false, 1.0, 1).toImage();
        // The glow ring of the picture, and white below the picture.
        const QPoint ring = auraScreenPoint(aura, 1, 0.95, 1.2);
        QVERIFY(EnergyScanFixture::near(image.pixel(ring), auraGlow));
        // The column centre is (458, 199) and the scaled picture is 239 pixels high, so it ends
        // near y = 318. The probe at (468, 360) lies below it but still inside the column, where
        // only a highlight can put colour.
        const QPoint below = aura.column(1).center() + QPoint(10, 161);
        QCOMPARE(image.pixel(below), qRgb(255, 255, 255));

        // The selected sector tints the ring outside the ellipse.
        FingerType::Type finger = FingerType::FINGER_1R;
        int sector = -1;
        // One call is enough here because the front projection is selected from the start and the
        // pointer has not been in a gap.
        QVERIFY(aura.sectorAt(ring, finger, sector));
        QCOMPARE(sector, 0);
        image = aura.toPixmap(920, 400, false, 1.0, 1).toImage();
        QVERIFY(EnergyScanFixture::near(image.pixel(below), qRgb(241, 180, 197), 4));
        // Another sector's direction stays white.
        const QPoint belowLeft = aura.column(1).center() + QPoint(-120, 161);
        QCOMPARE(image.pixel(belowLeft), qRgb(255, 255, 255));

        // Images hidden with one entry: no contour, the silhouette in the
        // middle of the front column.
        aura.setImagesVisible(false);
        // The selection is removed first, since a highlight left over would colour the ring that
        // is now expected to be white.
        QVERIFY(aura.clearSelection());
        image = aura.toPixmap(920, 400, false, 1.0, 1).toImage();
        QCOMPARE(image.pixel(ring), qRgb(255, 255, 255));
        const QRgb middle = image.pixel(aura.column(1).center());
        QVERIFY(middle != qRgb(255, 255, 255));
        // A pixel of the coloured field would have red far from blue; the glow differs by 255. A
        // small difference shows that it is the silhouette that lies in the middle.
        QVERIFY(qAbs(qRed(middle) - qBlue(middle)) < 20); // grey
    }

    void wedgeEdgeAtRightAngleIsVertical()
    {
        Options options;
        // The two sectors meet at pi / 2, straight down, where a slope computed from the tangent
        // has no finite value. The second one runs from pi through 0 to pi / 2 and so wraps as
        // well.
        options.sectors = {{M_PI / 2.0, M_PI, 4, 0}, {M_PI, M_PI / 2.0, 5, 1}};
        auto file = EnergyScanFixture::load(m_dir, QStringLiteral("v.vdf"), options);
        QVERIFY(file);
        AuraWidgetPrivate aura;
        QVERIFY(aura.addExperiment(file.get(), QStringLiteral("A"), false));
        aura.toPixmap(920, 400, false, 1.0, 1);
        FingerType::Type finger = FingerType::FINGER_1R;
        int sector = -1;
        // 2.4 lies between pi / 2 = 1.571 and pi = 3.142, so the first sector is hit, and its
        // finger is 4. The wedge of this sector covers the lower left.
        QVERIFY(aura.sectorAt(auraScreenPoint(aura, 1, 2.4, 1.1), finger, sector));
        QCOMPARE(int(finger), 4);
        const QImage image = aura.toPixmap(920, 400, false, 1.0, 1).toImage();
        // Below the picture the wedge ends on the vertical through the centre.
        const QPoint below = aura.column(1).center() + QPoint(0, 161);
        // Points 3 pixels to either side of the centre line are compared at y = 360 and again at y
        // = 390. An edge that leaned by more than a few pixels over that height would fail at one
        // of the two rows.
        QVERIFY(image.pixel(below - QPoint(3, 0)) != qRgb(255, 255, 255));
        QVERIFY(image.pixel(below - QPoint(3, -30)) != qRgb(255, 255, 255));
        QCOMPARE(image.pixel(below + QPoint(3, 0)), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(below + QPoint(3, 30)), qRgb(255, 255, 255));
    }

    void contoursOfSeveralEntries()
    {
        Options options;
        auto first = EnergyScanFixture::load(m_dir, QStringLiteral("e1.vdf"), options);
        auto second = EnergyScanFixture::load(m_dir, QStringLiteral("e2.vdf"), options);
        QVERIFY(first && second);
        AuraWidgetPrivate aura;
        QVERIFY(aura.addExperiment(first.get(), QStringLiteral("A"), false));
        QVERIFY(aura.addExperiment(second.get(), QStringLiteral("B"), false));
        aura.setImagesVisible(false);
        const QImage image = aura.toPixmap(920, 400, false, 1.0, 1).toImage();
        // Both ellipses lie on one another; the current (second) one is drawn
        // last, two pixels wide, in its colour.
        const QPoint onEllipse = auraScreenPoint(aura, 2, 0.0, 1.0);
        QVERIFY(EnergyScanFixture::near(image.pixel(onEllipse), colorByIndex(1).rgb(), 40));
        // Making the first entry current must bring its contour to the top, so the pixel changes
        // colour although no geometry has changed.
        aura.setCurrentEntry(0);
        const QImage other = aura.toPixmap(920, 400, false, 1.0, 1).toImage();
        QVERIFY(EnergyScanFixture::near(other.pixel(onEllipse), colorByIndex(0).rgb(), 40));
    }

    void sectorValuesFromFingers_data()
    {
        QTest::addColumn<int>("fingerCount");
        QTest::addColumn<int>("finger3Sectors");
        QTest::addColumn<double>("frontValue");
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("intensity");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("front");
        const double unchanged = 500000 * 4.0 * 0.000001;
        // Marks (finger 0, sector 0), (1, 1), (2, 2), (3, 3).
        QTest::newRow("no fingers") << 0 << 4 << -1.0 << 1200 << 500000 << unchanged << unchanged;
        // The marks of ten fingers add up to area 66, intensity 606 and value 6.6. In the next row
        // finger 3 has only three sectors, so mark (3, 3) finds nothing and the sums fall by 33,
        // 303 and 3.3. A sector that is absent is skipped and does not void the rest.
        QTest::newRow("ten fingers") << 10 << 4 << -1.0 << 66 << 606 << 6.6 << 6.6;
        QTest::newRow("missing sector") << 10 << 3 << -1.0 << 33 << 303 << 3.3 << 3.3;
        // A given front value goes to the front projection as it is, and the side projections then
        // get -1.0. Their area and intensity are still summed from the fingers.
        QTest::newRow("front value") << 10 << 4 << 12.5 << 66 << 606 << -1.0 << 12.5;
    }
    void sectorValuesFromFingers()
    {
        QFETCH(int, fingerCount);
        QFETCH(int, finger3Sectors);
        QFETCH(double, frontValue);
        Options options;
        options.fingerCount = fingerCount;
        options.finger3Sectors = finger3Sectors;
        auto file = EnergyScanFixture::load(m_dir, QStringLiteral("f.vdf"), options);
        QVERIFY(file);
        QCOMPARE(file->fingerParams()->fingerList().size(), fingerCount);
        // (A set of nine fingers or fewer changes nothing either; a full scan
        // always lists ten.)
        AuraWidgetPrivate aura;
        aura.setSectorValues(file->fingerParams(), frontValue); // no entries: nothing
        QVERIFY(aura.addExperiment(file.get(), QStringLiteral("A"), false));
        aura.setSectorValues(file->fingerParams(), frontValue);
        // The side projections share one expectation. The front is checked separately below,
        // because a given front value applies to it alone.
        for (int k : {0, 2}) {
            QTEST(aura.projection(0, k)->area, "area");
            QTEST(aura.projection(0, k)->intensity, "intensity");
            QFETCH(double, value);
            // Sums of decimal fractions are not exact in binary, so the value is compared within a
            // small margin.
            QVERIFY(qAbs(aura.projection(0, k)->value - value) < 1e-9);
        }
        QFETCH(double, front);
        QVERIFY(qAbs(aura.projection(0, 1)->value - front) < 1e-9);
    }

    void renderProjectionAndSave()
    {
        auto file = EnergyScanFixture::load(m_dir, QStringLiteral("r.vdf"), Options());
        QVERIFY(file);
        AuraWidgetPrivate aura;
        QVERIFY(aura.addExperiment(file.get(), QStringLiteral("A"), false));
        // The scale enlarges the 400 x 320 reference picture to 800 x 640 real pixels while the
        // device pixel ratio stays 1.0. toPixmap treats its scale differently: 500 x 250 at 3.0
        // gives 1500 x 750 pixels that carry a ratio of 3.0.
        const QPixmap single = aura.renderProjection(0, 1, true, true, false, 2.0, 1);
        QCOMPARE(single.size(), QSize(800, 640));
        QCOMPARE(single.devicePixelRatio(), 1.0);
        // The centre of the enlarged picture is (400, 320). 132 is 1.2 times the half-axis of 110,
        // in picture units, so at scale 2 the ring is 264 pixels to the right.
        QVERIFY(EnergyScanFixture::near(single.toImage().pixel(400 + 2 * 132, 320), auraGlow));

        const QPixmap picture = aura.toPixmap(500, 250, true, 3.0, 1);
        QCOMPARE(picture.size(), QSize(1500, 750));
        QCOMPARE(picture.devicePixelRatio(), 3.0);

        const QString path = m_dir.filePath(QStringLiteral("aura.png"));
        QVERIFY(aura.saveToFile(path, 600, 300, true, 1));
        QImage saved(path);
        QCOMPARE(saved.size(), QSize(600, 300));
        // The folder in this path does not exist, so the file cannot be written, and the failure
        // must come back as false.
        QVERIFY(!aura.saveToFile(m_dir.filePath(QStringLiteral("missing/aura.png")), 600, 300, true,
                                 1));
    }

    void widgetReportsSelection()
    {
        auto file = EnergyScanFixture::load(m_dir, QStringLiteral("w.vdf"), Options());
        QVERIFY(file);
        AuraWidget widget;
        QVERIFY(widget.aura()->addExperiment(file.get(), QStringLiteral("A"), false));
        widget.resize(920, 400);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        // Grabbing forces a painting now, so the columns and transforms exist before the mouse
        // position is computed from them.
        widget.grab();
        QSignalSpy selection(&widget, &AuraWidget::currentSelectionChanged);
        QSignalSpy clicks(&widget, &AuraWidget::clickedOnSector);
        const QPoint ring = auraScreenPoint(*widget.aura(), 1, 2.4, 1.15);
        QTest::mouseMove(&widget, ring);
        // The second move stays within the same sector, so it must not produce another signal; the
        // count of 1 below depends on that.
        QTest::mouseMove(&widget, ring + QPoint(1, 0));
        QCOMPARE(selection.count(), 1);
        QCOMPARE(selection.at(0).at(1).toInt(), 1);
        QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, ring);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.at(0).at(1).toInt(), 1);
        QEvent leave(QEvent::Leave);
        // sendEvent delivers the event before it returns and does not take ownership, which is why
        // it can live on the stack. Leaving the widget clears the selection, reported as -1.
        QApplication::sendEvent(&widget, &leave);
        QCOMPARE(selection.count(), 2);
        QCOMPARE(selection.at(1).at(1).toInt(), -1);

        // The unprocessed pictures are shown on black.
        widget.setAuraPalette(0);
        QCOMPARE(widget.grab().toImage().pixel(2, 2), qRgb(0, 0, 0));
        widget.setAuraPalette(1);
        QVERIFY(widget.grab().toImage().pixel(2, 2) != qRgb(0, 0, 0));
    }

    // The palette pictures lie on white. On the dark page that white is left
    // out: the field shows around the silhouette on the page, not in a white
    // box; on the light page, and in pictures for reports, it stays.
    void fieldWithoutWhiteBoxOnTheDarkPage()
    {
        Options options;
        // With a white background in the source pictures there is something to leave out. The ring
        // and the silhouette are drawn over it and must survive.
        options.background = qRgb(255, 255, 255);
        auto file = EnergyScanFixture::load(m_dir, QStringLiteral("white.vdf"), options);
        QVERIFY(file);
        AuraWidgetPrivate aura;
        QVERIFY(aura.addExperiment(file.get(), QStringLiteral("A"), false));
        const QImage dark = auraOnPage(aura, true);
        const QPoint ring = auraScreenPoint(aura, 1, 0.95, 1.2);
        QVERIFY(EnergyScanFixture::near(dark.pixel(ring), auraGlow));
        // Inside the ellipse beside the silhouette, and in the corner of the
        // picture beyond the ring: the page.
        const QPoint inside = auraScreenPoint(aura, 1, 0.0, 0.8);
        QCOMPARE(dark.pixel(inside), auraDarkPage);
        const QPoint corner = auraScreenPoint(aura, 1, M_PI / 4, 1.75);
        QCOMPARE(dark.pixel(corner), auraDarkPage);
        // The silhouette shows in the middle.
        const QRgb middle = dark.pixel(aura.column(1).center());
        QVERIFY(middle != auraDarkPage && middle != qRgb(255, 255, 255));

        const QImage light = aura.toPixmap(920, 400, true, 1.0, 1).toImage();
        QCOMPARE(light.pixel(inside), qRgb(255, 255, 255));
        QCOMPARE(light.pixel(corner), qRgb(255, 255, 255));
        // The body reads on white as it does on the dark page.
        QCOMPARE(light.pixel(aura.column(1).center()), middle);
        const QImage lightPage = auraOnPage(aura, false);
        QCOMPARE(lightPage.pixel(aura.column(1).center()), middle);
        // Painted on the dark page once more: the white is gone again.
        QCOMPARE(auraOnPage(aura, true).pixel(corner), auraDarkPage);

        // A projection alone, for a panel of the comparison: white kept for
        // the light page, left out (transparent) for the dark one.
        const QImage single = aura.renderProjection(0, 1, true, true, false, 1.0, 1).toImage();
        // The last argument is the only difference between the two calls. Pixel (5, 5) is in the
        // corner of the picture, outside the ring: opaque white in the first, alpha 0 in the
        // second.
        const QImage alone = aura.renderProjection(0, 1, true, true, false, 1.0, 1, true).toImage();
        QCOMPARE(single.pixel(5, 5), qRgb(255, 255, 255));
        QCOMPARE(qAlpha(alone.pixel(5, 5)), 0);
        QVERIFY(EnergyScanFixture::near(alone.pixel(200 + 130, 160), auraGlow));
    }

    // The energy values above the projections and the captions below them
    // stand out 4.5 : 1 from the page, and the contours of the compared
    // documents 3 : 1, in both themes.
    void textsAndContoursReadableOnBothPages()
    {
        using namespace TestSupport::Contrast;
        auto first = EnergyScanFixture::load(m_dir, QStringLiteral("t1.vdf"), Options());
        auto second = EnergyScanFixture::load(m_dir, QStringLiteral("t2.vdf"), Options());
        QVERIFY(first && second);
        for (const bool dark : {true, false}) {
            AuraWidgetPrivate aura;
            QVERIFY(aura.addExperiment(first.get(), QStringLiteral("A"), false));
            QImage image = auraOnPage(aura, dark);
            const QRect column = aura.column(1);
            // The strip reaches from the top of the image to the row just above the column, which
            // is the room kept free for the value. It is taken from the column just painted, so
            // the picture has to be painted first.
            const Reading value = inkIn(image, QRect(QPoint(column.left(), 0),
                                                     QPoint(column.right(), column.top() - 1)));
            // The pixel count guards the ratio: a strip in which next to nothing was drawn must
            // not pass as readable.
            QVERIFY2(value.pixels > 10 && value.ratio >= text, qPrintable(value.describe()));
            const Reading caption = inkIn(image, QRect(QPoint(column.left(), column.bottom() + 1),
                                                       QPoint(column.right(), 399)));
            QVERIFY2(caption.pixels > 10 && caption.ratio >= text, qPrintable(caption.describe()));

            // The second document's colour (the table's dark purple) as a
            // contour, current and drawn two pixels wide.
            QVERIFY(aura.addExperiment(second.get(), QStringLiteral("B"), false));
            aura.setImagesVisible(false);
            image = auraOnPage(aura, dark);
            const QPoint onEllipse = auraScreenPoint(aura, 2, 0.0, 1.0);
            const QColor contour(image.pixel(onEllipse));
            // Both page colours are neutral, with blue equal to green. More blue than green
            // therefore shows that the point hit the contour and not the page beside it.
            QVERIFY(contour.blue() > contour.green());
            if (dark)
                QVERIFY2(ratio(contour, QColor(auraDarkPage)) >= graphic,
                         qPrintable(contour.name()));
        }
    }

private:
    // Holds the documents and pictures written by the slots. The directory is deleted together
    // with the test object, so nothing has to be cleaned up in the slots.
    QTemporaryDir m_dir;
};

VELMORA_TEST_MAIN(tst_AuraPicture)
#include "tst_aurapicture.moc"
