#include "tests/support/cataloguelanguage.h"
#include "tests/support/contrastprobe.h"
#include "tests/support/testmain.h"

#include "app/drawhelpers.h"
#include "display/colorbyindex.h"
#include "display/diagramwidget.h"
#include "pictures/diagramwidget_p.h"
#include "tests/pictures/energyscanfixture.h"

#include <QAction>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using EnergyScanFixture::Options;

QMouseEvent organMouse(const QPoint &pos, Qt::MouseButton button = Qt::NoButton)
{
    return QMouseEvent(button == Qt::NoButton ? QEvent::MouseMove : QEvent::MouseButtonPress,
                       QPointF(pos), button, button, Qt::NoModifier);
}

// The point r pixels from the centre at the screen angle a (degrees,
// clockwise from the positive x axis).
QPoint organPointAt(const QPoint &centre, double a, double r)
{
    const double rad = a * M_PI / 180.0;
    return QPoint(qRound(centre.x() + r * std::cos(rad)), qRound(centre.y() + r * std::sin(rad)));
}

// How many device pixels of the box (in the pictures' layout coordinates)
// differ between two pictures of the same size and pixel ratio.
int organChangedPixels(const QImage &a, const QImage &b, const QRect &box)
{
    const double ratio = a.devicePixelRatio();
    const QRect pixels
            = QRectF(box.x() * ratio, box.y() * ratio, box.width() * ratio, box.height() * ratio)
                      .toAlignedRect()
                      .intersected(a.rect());
    int changed = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                ++changed;
    return changed;
}

// Scan i of a comparison: 25 places a hand, the energies waving around
// the middle of the scale as a real scan's do (or low, near the centres),
// each scan a little turned against the one before.
Options organComparedScan(int i, bool low)
{
    Options options;
    options.leftValues.clear();
    options.rightValues.clear();
    for (int k = 0; k < 25; ++k) {
        // The energy is 5 more than the value.
        const double base = low ? -3.0 : 0.0;
        const double swing = low ? 1.5 : 2.0;
        options.leftValues.append(base + swing * std::sin(k * 0.7 + i));
        options.rightValues.append(base + swing * std::sin(k * 0.7 + i + 1.3));
    }
    return options;
}

// Rows of "energy", "size" and "ratio": the area and the energy diagram as
// the view, the full report and the comparison report draw them, and at
// the window heights given (three to two, one pixel to a pixel).
void organDiagramSizes(const QVector<int> &heights)
{
    QTest::addColumn<bool>("energy");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("ratio");
    for (const bool energy : {false, true}) {
        const char *kind = energy ? "energy" : "area";
        QTest::newRow(qPrintable(QStringLiteral("%1, view").arg(kind)))
                << energy << QSize(1400, 600) << 1.0;
        QTest::newRow(qPrintable(QStringLiteral("%1, full report").arg(kind)))
                << energy << QSize(1080, 480) << 2.0;
        QTest::newRow(qPrintable(QStringLiteral("%1, comparison report").arg(kind)))
                << energy << QSize(1215, 810) << 3.0 / 2.25;
        for (const int height : heights)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2 high").arg(kind).arg(height)))
                    << energy << QSize(height * 3 / 2, height) << 1.0;
    }
}

// How many device pixels wholly within the box of a ring's value show
// something else than the value on its zone: a pixel counts when it differs
// from the zone's colour (the box's first pixel, above the figures) and lies
// more than a pixel from the figures of the value, drawn alone on that
// colour in the diagram's label font.
int organForeignPixels(const QImage &picture, const QRect &box, const QString &text)
{
    const double ratio = picture.devicePixelRatio();
    const QRect inner(QPoint(int(std::ceil(box.x() * ratio)), int(std::ceil(box.y() * ratio))),
                      QPoint(int(std::floor((box.x() + box.width()) * ratio)) - 1,
                             int(std::floor((box.y() + box.height()) * ratio)) - 1));
    const QRgb zone = picture.pixel(inner.topLeft());
    QImage alone(picture.size(), QImage::Format_ARGB32_Premultiplied);
    alone.setDevicePixelRatio(ratio);
    alone.fill(zone);
    {
        QPainter painter(&alone);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        const QFont font = painterFontForPixels(&painter, 10);
        painter.setFont(font);
        painter.setPen(QColor(0x55, 0x55, 0x55));
        painter.drawText(QPoint(box.x(), box.y() + QFontMetrics(font, &alone).ascent()), text);
    }
    const auto nearFigures = [&alone, zone](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (alone.valid(x + dx, y + dy) && alone.pixel(x + dx, y + dy) != zone)
                    return true;
        return false;
    };
    int foreign = 0;
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x)
            if (picture.valid(x, y) && picture.pixel(x, y) != zone && !nearFigures(x, y))
                ++foreign;
    return foreign;
}

int organRedPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) > 180 && qGreen(p) < 90 && qBlue(p) < 110)
                ++count;
        }
    return count;
}

} // namespace

class tst_OrganDiagram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void valueRange_data()
    {
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::newRow("ordered") << 0 << 10 << 0 << 10;
        QTest::newRow("swapped") << 3 << -3 << -3 << 3;
        QTest::newRow("equal") << 5 << 5 << 5 << 6;
    }
    void valueRange()
    {
        QFETCH(int, low);
        QFETCH(int, high);
        DiagramWidgetPrivate diagram;
        QCOMPARE(diagram.minValue(), -3);
        QCOMPARE(diagram.maxValue(), 3);
        diagram.setValueRange(low, high);
        QTEST(diagram.minValue(), "min");
        QTEST(diagram.maxValue(), "max");
    }

    void addingAndSelecting()
    {
        Options options;
        options.comments = QStringLiteral("  morning  ");
        auto first = EnergyScanFixture::load(m_dir, QStringLiteral("a.vdf"), options);
        auto second = EnergyScanFixture::load(m_dir, QStringLiteral("b.vdf"), Options());
        options.diagram = false;
        auto none = EnergyScanFixture::load(m_dir, QStringLiteral("n.vdf"), options);
        QVERIFY(first && second && none);

        DiagramWidgetPrivate diagram;
        diagram.buildColorScale(false);
        QVERIFY(!diagram.addExperiment(none.get(), QStringLiteral("None"), false, false));
        QVERIFY(diagram.diagrams().isEmpty());
        QVERIFY(diagram.addExperiment(first.get(), QStringLiteral("First"), false, false));
        QVERIFY(diagram.addExperiment(second.get(), QStringLiteral("Second"), true, false));
        QCOMPARE(diagram.selectedDiagram(), 1);
        const DiagramRecord &a = diagram.diagrams().at(0);
        const DiagramRecord &b = diagram.diagrams().at(1);
        QCOMPARE(a.color, colorByIndex(0));
        QCOMPARE(b.color, colorByIndex(1));
        QCOMPARE(a.age, 41);
        QCOMPARE(a.hs, 0.25);
        QCOMPARE(a.leftSectors.size(), 6);
        QCOMPARE(a.leftSectors.at(2).name, QStringLiteral("Liver"));
        QCOMPARE(a.leftSectors.at(2).value, 2.0);
        QCOMPARE(b.leftSectors.at(2).value, 7.0); // the energy value
        QCOMPARE(a.rightSectors.at(3).sector, 3);
        QCOMPARE(int(a.rightSectors.at(3).finger), 3);
        QCOMPARE(a.leftValue, (0.5 - 1.0 + 2.0 + 1.0 - 0.5 + 0.0) / 6.0);
        QCOMPARE(a.penWidth, 1);
        QVERIFY(a.visible);

        diagram.setSelectedDiagram(2);
        QCOMPARE(diagram.selectedDiagram(), 1);
        diagram.setSelectedDiagram(0);
        QCOMPARE(diagram.selectedDiagram(), 0);
        diagram.setDiagramColor(5, Qt::red);
        diagram.setDiagramPenWidth(1, 4);
        QCOMPARE(diagram.diagrams().at(1).penWidth, 4);

        diagram.clear();
        QVERIFY(diagram.diagrams().isEmpty());
        QCOMPARE(diagram.selectedDiagram(), -1);
    }

    void rescaleBoundsToRange()
    {
        Options options;
        options.leftValues = {0.0, 2.0, -3.0};
        auto file = EnergyScanFixture::load(m_dir, QStringLiteral("s.vdf"), options);
        QVERIFY(file);
        DiagramWidgetPrivate diagram;
        QVERIFY(diagram.addExperiment(file.get(), QStringLiteral("A"), false, false));
        diagram.rescaleDiagram(0, 2.0, 1.5);
        diagram.rescaleDiagram(3, 100.0, 1.0); // ignored
        const QVector<DiagramSector> &left = diagram.diagrams().at(0).leftSectors;
        QCOMPARE(left.at(0).value, 2.0);
        QCOMPARE(left.at(1).value, 3.0);
        QCOMPARE(left.at(2).value, -2.5);
    }

    void zonesFollowAge_data()
    {
        QTest::addColumn<bool>("energy");
        QTest::addColumn<int>("birthYear");
        QTest::addColumn<double>("value");
        QTest::addColumn<QRgb>("colour");
        const QRgb green = 0xFFB3D79C;
        const QRgb pale = 0xFFFBF9D2;
        QTest::newRow("aged 30, 0.8") << false << 1991 << 0.8 << green;
        QTest::newRow("aged 30, 1.2") << false << 1991 << 1.2 << pale;
        QTest::newRow("aged 65, 0.8") << false << 1956 << 0.8 << pale;
        QTest::newRow("aged 65, 0.4") << false << 1956 << 0.4 << green;
        QTest::newRow("aged 18, 1.2") << false << 2003 << 1.2 << green;
        QTest::newRow("aged 18, -0.8") << false << 2003 << -0.8 << 0xFFF0BA8A;
        QTest::newRow("energy, aged 18") << true << 2003 << 5.5 << green;
        QTest::newRow("energy, aged 65") << true << 1956 << 5.5 << green;
        QTest::newRow("energy, aged 65, 9") << true << 1956 << 9.0 << 0xFFFCF5A5;
    }
    void zonesFollowAge()
    {
        QFETCH(bool, energy);
        QFETCH(int, birthYear);
        QFETCH(double, value);
        QFETCH(QRgb, colour);
        Options options;
        options.birthYear = birthYear;
        // The value lines collapse into the centres.
        options.leftValues = QVector<double>(6, energy ? 0.0 : -3.0);
        options.rightValues = options.leftValues;
        auto file = EnergyScanFixture::load(m_dir, QStringLiteral("z.vdf"), options);
        QVERIFY(file);
        DiagramWidget widget(energy);
        DiagramWidgetPrivate &diagram = *widget.diagram();
        QVERIFY(diagram.addExperiment(file.get(), QStringLiteral("A"), energy, false));
        const QImage image = diagram.toPixmap(-1, -1, 1.0).toImage();
        const int r = qRound(diagram.radius() * (value - diagram.minValue())
                             / double(diagram.maxValue() - diagram.minValue()));
        // Between two spokes, away from the scale circles.
        for (const QPoint &centre : {diagram.leftCenter(), diagram.rightCenter()})
            QCOMPARE(QColor(image.pixel(organPointAt(centre, -60.0, r))), QColor(colour));
    }

    void ringValuesStandApart_data()
    {
        QTest::addColumn<bool>("energy");
        QTest::addColumn<QSize>("size");
        QTest::newRow("area, view") << false << QSize(1200, 560);
        QTest::newRow("energy, view") << true << QSize(1200, 560);
        QTest::newRow("energy, report") << true << QSize(700, 330);
    }
    // The rings' values left of each centre stand apart: near the centre the
    // rings of the energy scale lie closer than "3.0" is wide.
    void ringValuesStandApart()
    {
        QFETCH(bool, energy);
        QFETCH(QSize, size);
        auto file = EnergyScanFixture::load(m_dir, QStringLiteral("v.vdf"), Options());
        QVERIFY(file);
        DiagramWidget widget(energy);
        DiagramWidgetPrivate &diagram = *widget.diagram();
        QVERIFY(diagram.addExperiment(file.get(), QStringLiteral("A"), energy, false));
        diagram.toPixmap(size.width(), size.height(), 1.0);
        const QVector<QRect> values = diagram.ringValueRects();
        // Every ring's value on the outer rings, on both sides.
        QVERIFY2(values.size() >= 6, qPrintable(QString::number(values.size())));
        for (int i = 0; i < values.size(); ++i)
            for (int k = i + 1; k < values.size(); ++k)
                // A blank of a few pixels at least between two values.
                QVERIFY2(!values.at(i).adjusted(-3, 0, 3, 0).intersects(values.at(k)),
                         qPrintable(QStringLiteral("%1 and %2").arg(i).arg(k)));
    }

    // However large the diagram is drawn against its text, the rings' values
    // on one side keep a value's width of room between each other: two
    // values closer than that, with only a ring between them, read as one
    // row of numbers, so every other one is left out instead.
    void ringValuesKeepAValuesRoom_data() { organDiagramSizes({700, 900, 1100, 1300, 1600}); }
    void ringValuesKeepAValuesRoom()
    {
        QFETCH(bool, energy);
        QFETCH(QSize, size);
        QFETCH(double, ratio);
        auto file = EnergyScanFixture::load(m_dir, QStringLiteral("room.vdf"), Options());
        QVERIFY(file);
        DiagramWidget widget(energy);
        widget.setShowParams(false);
        DiagramWidgetPrivate &diagram = *widget.diagram();
        QVERIFY(diagram.addExperiment(file.get(), QStringLiteral("A"), energy, false));
        diagram.toPixmap(size.width(), size.height(), ratio);
        QVector<QRect> values = diagram.ringValueRects();
        QVERIFY2(values.size() >= 4, qPrintable(QString::number(values.size())));
        std::sort(values.begin(), values.end(),
                  [](const QRect &a, const QRect &b) { return a.x() < b.x(); });
        // The narrowest value's width stands for the room one takes.
        int width = INT_MAX;
        for (const QRect &value : qAsConst(values))
            width = std::min(width, value.width());
        QStringList crowded;
        for (int i = 1; i < values.size(); ++i) {
            const QRect &before = values.at(i - 1);
            const QRect &value = values.at(i);
            // The left ring's values end before the right ring's begin.
            if (value.x() - before.right() > size.width() / 4)
                continue;
            if (value.x() - before.right() - 1 < width)
                crowded << QStringLiteral("%1 px between values at x %2 and %3 (a value is %4)")
                                   .arg(value.x() - before.right() - 1)
                                   .arg(before.x())
                                   .arg(value.x())
                                   .arg(width);
        }
        QVERIFY2(crowded.isEmpty(), qPrintable(crowded.join(QStringLiteral("; "))));
    }

    // The two rings' names keep apart where they meet between the rings:
    // below them, the left ring's last name on its right and the right
    // ring's first on its left end and begin at the middle, and closer than
    // a few blanks they read as one line (the spine's lumbar zone at the
    // foot of both hands, in Russian, in the full report).
    void namesOfTheTwoRingsKeepApart_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("ratio");
        for (const QString &language :
             {QStringLiteral("ru"), QStringLiteral("de"), QStringLiteral("en")}) {
            QTest::newRow(qPrintable(language + QStringLiteral(", full report")))
                    << language << QSize(1080, 480) << 2.0;
            QTest::newRow(qPrintable(language + QStringLiteral(", comparison report")))
                    << language << QSize(1215, 810) << 3.0 / 2.25;
            QTest::newRow(qPrintable(language + QStringLiteral(", view")))
                    << language << QSize(1400, 600) << 1.0;
        }
    }
    void namesOfTheTwoRingsKeepApart()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        QFETCH(double, ratio);
        const TestSupport::CatalogueLanguage catalogue(language);
        QVERIFY(catalogue.isInstalled());
        // A hand's 25 sectors, the lumbar zone at the foot on the inner side
        // of each ring.
        const QStringList names = {"Cerebral zone (vessels)",
                                   "Pituitary gland",
                                   "Epiphysis",
                                   "Hypothalamus",
                                   "Spine - cervical zone",
                                   "Jaw, Teeth left side",
                                   "Thyroid gland",
                                   "Mammary glands, Respiratory system",
                                   "Respiratory system",
                                   "Coronary vessels",
                                   "Cardiovascular system",
                                   "Spine - thorax zone",
                                   "Liver",
                                   "Spine - lumbar zone",
                                   "Sacrum, Prostate",
                                   "Rectum",
                                   "Sigmoid colon",
                                   "Descending colon",
                                   "Transverse colon",
                                   "Left kidney",
                                   "Urogenital system",
                                   "Spleen",
                                   "Immune system",
                                   "Nervous system",
                                   "Duodenum"};
        Options options = organComparedScan(0, false);
        options.diagramNames = names;
        auto file = EnergyScanFixture::load(m_dir, QStringLiteral("names.vdf"), options);
        QVERIFY(file);
        DiagramWidget widget(true);
        widget.setShowParams(false);
        DiagramWidgetPrivate &diagram = *widget.diagram();
        QVERIFY(diagram.addExperiment(file.get(), QStringLiteral("A"), true, false));
        const QImage picture = diagram.toPixmap(size.width(), size.height(), ratio).toImage();
        if (!qEnvironmentVariableIsEmpty("VELMORA_SHOT_DIR"))
            picture.save(qEnvironmentVariable("VELMORA_SHOT_DIR") + QStringLiteral("/names ")
                         + QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".png"));
        const QVector<QRect> labels = diagram.labelRects();
        QVERIFY(labels.size() > 30);
        const int middle = size.width() / 2;
        // Two ems of the label face at the least (a pixel less for rounding).
        const int least
                = 2 * QFontMetrics(diagram.labelFont()).horizontalAdvance(QLatin1Char('M')) - 1;
        QStringList close;
        for (const QRect &left : labels) {
            if (left.right() >= middle)
                continue;
            for (const QRect &right : labels) {
                if (right.left() <= middle || right.top() > left.bottom()
                    || right.bottom() < left.top())
                    continue;
                const int gap = right.left() - left.right() - 1;
                if (gap < least)
                    close << QStringLiteral("%1 px between the names at %2,%3 and %4,%5")
                                     .arg(gap)
                                     .arg(left.x())
                                     .arg(left.y())
                                     .arg(right.x())
                                     .arg(right.y());
            }
        }
        QVERIFY2(close.isEmpty(), qPrintable(close.join(QStringLiteral("; "))));
        QCOMPARE(diagram.elidedLabelCount(), 0);
    }

    // At the sizes the view and the two reports draw the diagram, with the
    // 25 sectors of a hand: a ring's value never stands under a sector's
    // value (the sector nearest the left of the centre ends where the
    // outer rings' values stand).
    void ringValuesClearOfSectorValues_data() { organDiagramSizes({}); }
    void ringValuesClearOfSectorValues()
    {
        QFETCH(bool, energy);
        QFETCH(QSize, size);
        QFETCH(double, ratio);
        Options options;
        options.leftValues.clear();
        options.rightValues.clear();
        for (int i = 0; i < 25; ++i) {
            options.leftValues.append(std::sin(i * 0.7) * 2.0);
            options.rightValues.append(std::cos(i * 0.9) * 2.0);
        }
        auto file = EnergyScanFixture::load(m_dir, QStringLiteral("s25.vdf"), options);
        QVERIFY(file);
        DiagramWidget widget(energy);
        DiagramWidgetPrivate &diagram = *widget.diagram();
        QVERIFY(diagram.addExperiment(file.get(), QStringLiteral("A"), energy, false));
        diagram.toPixmap(size.width(), size.height(), ratio);
        const QVector<QRect> rings = diagram.ringValueRects();
        const QVector<QRect> sectors = diagram.sectorValueRects();
        QCOMPARE(sectors.size(), 50);
        QVERIFY2(rings.size() >= 4, qPrintable(QString::number(rings.size())));
        QStringList under;
        for (int i = 0; i < rings.size(); ++i)
            for (int k = 0; k < sectors.size(); ++k)
                if (rings.at(i).intersects(sectors.at(k)))
                    under << QStringLiteral("ring value %1 and sector value %2").arg(i).arg(k);
        QVERIFY2(under.isEmpty(), qPrintable(under.join(QLatin1Char(','))));
    }

    // No ring runs through a sector's value: "3.30" with an arc over its
    // point read "3 30" (the area and energy diagrams in the window and in
    // both reports, in every language). Within each value's text, turned
    // along its spoke, no pixel has the grey of the rings and spokes.
    void sectorValuesClearOfTheRings_data() { organDiagramSizes({700, 1100}); }
    void sectorValuesClearOfTheRings()
    {
        QFETCH(bool, energy);
        QFETCH(QSize, size);
        QFETCH(double, ratio);
        Options options;
        options.leftValues.clear();
        options.rightValues.clear();
        for (int i = 0; i < 25; ++i) {
            options.leftValues.append(3.3 + std::sin(i * 0.7));
            options.rightValues.append(3.3 + std::cos(i * 0.9));
        }
        auto file = EnergyScanFixture::load(m_dir, QStringLiteral("arcs.vdf"), options);
        QVERIFY(file);
        DiagramWidget widget(energy);
        DiagramWidgetPrivate &diagram = *widget.diagram();
        diagram.setShowZones(false);
        QVERIFY(diagram.addExperiment(file.get(), QStringLiteral("A"), energy, false));
        const QImage picture = diagram.toPixmap(size.width(), size.height(), ratio).toImage();
        const QVector<QPolygon> shapes = diagram.sectorValueShapes();
        QCOMPARE(shapes.size(), 50);
        const auto grey = [](QRgb p) {
            const int high = std::max({qRed(p), qGreen(p), qBlue(p)});
            const int low = std::min({qRed(p), qGreen(p), qBlue(p)});
            return high - low < 30 && high < 200;
        };
        QStringList crossed;
        for (int k = 0; k < shapes.size(); ++k) {
            const QPolygonF shape
                    = QTransform::fromScale(ratio, ratio).map(QPolygonF(shapes.at(k)));
            const QRect bounds = shape.boundingRect().toAlignedRect();
            int pixels = 0;
            for (int y = bounds.top(); y <= bounds.bottom(); ++y)
                for (int x = bounds.left(); x <= bounds.right(); ++x) {
                    // Two device pixels inside the text's edges.
                    bool inside = picture.valid(x, y);
                    for (const QPointF &step :
                         {QPointF(-2, 0), QPointF(2, 0), QPointF(0, -2), QPointF(0, 2)})
                        inside = inside
                                 && shape.containsPoint(QPointF(x + 0.5, y + 0.5) + step * ratio,
                                                        Qt::OddEvenFill);
                    pixels += inside && grey(picture.pixel(x, y)) ? 1 : 0;
                }
            if (pixels > 0)
                crossed << QStringLiteral("value %1: %2 px").arg(k).arg(pixels);
        }
        const QString shots = qEnvironmentVariable("VELMORA_SHOT_DIR");
        if (!shots.isEmpty())
            picture.save(shots
                         + QStringLiteral("/diagram_%1.png")
                                   .arg(QString::fromLatin1(QTest::currentDataTag())
                                                .replace(QRegularExpression("\\W+"),
                                                         QStringLiteral("_"))));
        QVERIFY2(crossed.isEmpty(), qPrintable(crossed.join(QStringLiteral(", "))));
    }

    // The energy diagram as the reports draw it: the comparison report of
    // two or three scans (laid out at 1215 x 810, three pixels to each of
    // the 540 x 360 it is shown at) and the full report of one (1080 x 480,
    // shown at half), in English and in German. Each ring's value that is
    // drawn stands where the picture without the scans' lines looks the
    // same: no line runs over or under it. And it keeps clear of every
    // other text: the organs' names, the sectors' values and the other
    // rings' values.
    void ringValuesClearOfTheLines_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("energy");
        QTest::addColumn<int>("scans");
        QTest::addColumn<bool>("low");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("ratio");
        for (const QString &language : {QStringLiteral("en"), QStringLiteral("de")}) {
            for (const int scans : {2, 3})
                for (const bool low : {false, true})
                    QTest::newRow(qPrintable(QStringLiteral("%1, comparison report, %2 scans%3")
                                                     .arg(language)
                                                     .arg(scans)
                                                     .arg(low ? ", low" : "")))
                            << language << true << scans << low << QSize(1215, 810) << 3.0 / 2.25;
            QTest::newRow(qPrintable(QStringLiteral("%1, full report").arg(language)))
                    << language << true << 1 << false << QSize(1080, 480) << 2.0;
            QTest::newRow(qPrintable(QStringLiteral("%1, view, 3 scans").arg(language)))
                    << language << true << 3 << false << QSize(1400, 600) << 1.0;
            // The area diagram beside it, drawn the same way.
            QTest::newRow(qPrintable(QStringLiteral("%1, area, comparison report").arg(language)))
                    << language << false << 3 << false << QSize(1215, 810) << 3.0 / 2.25;
        }
    }
    void ringValuesClearOfTheLines()
    {
        QFETCH(QString, language);
        QFETCH(bool, energy);
        QFETCH(int, scans);
        QFETCH(bool, low);
        QFETCH(QSize, size);
        QFETCH(double, ratio);
        const TestSupport::CatalogueLanguage catalogue(language);
        QVERIFY(catalogue.isInstalled());
        std::vector<std::unique_ptr<DataFile>> files;
        DiagramWidget widget(energy);
        widget.setShowParams(false);
        DiagramWidgetPrivate &diagram = *widget.diagram();
        for (int i = 0; i < scans; ++i) {
            files.push_back(EnergyScanFixture::load(m_dir, QStringLiteral("w%1.vdf").arg(i),
                                                    organComparedScan(i, low)));
            QVERIFY(files.back());
            QVERIFY(diagram.addExperiment(files.back().get(), QString::number(i), energy, false));
        }
        // The first scan current, its lines drawn widest and last.
        diagram.setSelectedDiagram(0);
        const QImage lines = diagram.toPixmap(size.width(), size.height(), ratio).toImage();
        if (!qEnvironmentVariableIsEmpty("VELMORA_SHOT_DIR"))
            lines.save(qEnvironmentVariable("VELMORA_SHOT_DIR") + QLatin1Char('/')
                       + QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".png"));
        const QVector<QRect> rings = diagram.ringValueRects();
        QVERIFY2(rings.size() >= 4, qPrintable(QString::number(rings.size())));
        const QVector<QRect> others = diagram.labelRects() + diagram.sectorValueRects();
        for (int i = 0; i < scans; ++i)
            diagram.setDiagramVisible(i, false);
        const QImage bare = diagram.toPixmap(size.width(), size.height(), ratio).toImage();
        QCOMPARE(diagram.ringValueRects(), rings);
        diagram.setShowValues(false);
        const QImage valueless = diagram.toPixmap(size.width(), size.height(), ratio).toImage();
        diagram.setShowValues(true);
        QVERIFY(!lines.isNull() && lines.size() == bare.size());

        QStringList faults;
        for (int i = 0; i < rings.size(); ++i) {
            const QRect &ring = rings.at(i);
            const QString name
                    = QStringLiteral("ring value %1 at %2,%3").arg(i).arg(ring.x()).arg(ring.y());
            // The box holds the drawn value.
            if (organChangedPixels(bare, valueless, ring) == 0)
                faults << name + QStringLiteral(" not drawn");
            // Nothing else in it: no ring or spoke through it either. The
            // value stands 3 pixels inside its ring, left of the centre.
            const QPoint centre = ring.x() <= diagram.leftCenter().x() ? diagram.leftCenter()
                                                                       : diagram.rightCenter();
            const int range = diagram.maxValue() - diagram.minValue();
            const int v = diagram.minValue()
                          + qRound((centre.x() - ring.x() + 3) * double(range) / diagram.radius());
            const QString text = QString::number(double(v), 'f', 1);
            const int foreign = organForeignPixels(bare, ring, text);
            if (foreign > 0)
                faults << name + QStringLiteral(" (%1) crossed (%2 pixels)").arg(text).arg(foreign);
            const int covered = organChangedPixels(lines, bare, ring);
            if (covered > 0)
                faults << name + QStringLiteral(" under a line (%1 pixels)").arg(covered);
            for (const QRect &other : qAsConst(others))
                if (other.intersects(ring))
                    faults << name
                                      + QStringLiteral(" on a text at %1,%2")
                                                .arg(other.x())
                                                .arg(other.y());
            for (int k = i + 1; k < rings.size(); ++k)
                if (rings.at(k).adjusted(-3, 0, 3, 0).intersects(ring))
                    faults << name + QStringLiteral(" on ring value %1").arg(k);
        }
        if (!faults.isEmpty() && !qEnvironmentVariableIsEmpty("VELMORA_SHOT_DIR"))
            lines.save(qEnvironmentVariable("VELMORA_SHOT_DIR")
                       + QStringLiteral("/organ_ring_values_%1.png")
                                 .arg(QString::fromLatin1(QTest::currentDataTag())
                                              .replace(QRegularExpression(QStringLiteral("\\W+")),
                                                       QStringLiteral("_"))));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // A picture at another pixel ratio than the last paint of the same
    // size (the view's size, then a report's picture of that size at twice
    // the pixels) lays the rings out anew at its own pixels.
    void pictureAtAnotherRatio()
    {
        auto file = EnergyScanFixture::load(m_dir, QStringLiteral("r.vdf"),
                                            organComparedScan(0, false));
        QVERIFY(file);
        DiagramWidget shown(true);
        QVERIFY(shown.diagram()->addExperiment(file.get(), QStringLiteral("A"), true, false));
        shown.diagram()->toPixmap(1080, 480, 1.0);
        const QImage after = shown.diagram()->toPixmap(1080, 480, 2.0).toImage();
        DiagramWidget fresh(true);
        QVERIFY(fresh.diagram()->addExperiment(file.get(), QStringLiteral("A"), true, false));
        const QImage alone = fresh.diagram()->toPixmap(1080, 480, 2.0).toImage();
        QCOMPARE(after.size(), QSize(2160, 960));
        QVERIFY(after == alone);
    }

    void sideLabelsNeedRoom()
    {
        auto file = EnergyScanFixture::load(m_dir, QStringLiteral("l.vdf"), Options());
        QVERIFY(file);
        DiagramWidgetPrivate diagram;
        QVERIFY(diagram.addExperiment(file.get(), QStringLiteral("A"), false, false));
        QImage image = diagram.toPixmap(500, 400, 1.0).toImage();
        QCOMPARE(diagram.leftCenter().x(), 124);
        QCOMPARE(diagram.rightCenter().x(), 374);
        QCOMPARE(organRedPixels(image), 0);

        // 540 x 270: the margin trunc(270 / 7.5) = 36 moves each ring by 18.
        image = diagram.toPixmap(540, 270, 1.0).toImage();
        QCOMPARE(diagram.leftCenter().x(), 134 + 18);
        QCOMPARE(diagram.rightCenter().x(), 404 - 18);
        QVERIFY(organRedPixels(image) > 20);

        diagram.setShowLabels(false);
        image = diagram.toPixmap(540, 270, 1.0).toImage();
        QCOMPARE(diagram.leftCenter().x(), 134);
        QCOMPARE(organRedPixels(image), 0);
    }

    // The rings' captions above them stand out 4.5 : 1 from the page, on
    // paper and on the dark page.
    void captionsReadableOnBothPages()
    {
        using namespace TestSupport::Contrast;
        auto file = EnergyScanFixture::load(m_dir, QStringLiteral("c.vdf"), Options());
        QVERIFY(file);
        DiagramWidgetPrivate diagram;
        QVERIFY(diagram.addExperiment(file.get(), QStringLiteral("A"), false, false));
        for (const bool dark : {false, true}) {
            // Twice the pixels, as on a high-density screen, so that the
            // small caption's stems cover whole pixels.
            QImage image(1000, 800, QImage::Format_RGB32);
            image.setDevicePixelRatio(2.0);
            image.fill(dark ? QColor(0x1E1E1E) : QColor(Qt::white));
            {
                QPainter painter(&image);
                diagram.paint(&painter, QRect(0, 0, 500, 400), dark);
            }
            for (const QPoint &centre : {diagram.leftCenter(), diagram.rightCenter()}) {
                const QRect above(2 * (centre.x() - 60), 0, 240,
                                  2 * (centre.y() - diagram.radius() - 8));
                const Reading caption = inkIn(image, above);
                QVERIFY2(caption.pixels > 10 && caption.ratio >= text,
                         qPrintable(caption.describe()));
            }
        }
    }

    void paramsLeaveRoomForSummaryBoxes()
    {
        auto file = EnergyScanFixture::load(m_dir, QStringLiteral("p.vdf"), Options());
        QVERIFY(file);
        DiagramWidgetPrivate diagram;
        QVERIFY(diagram.addExperiment(file.get(), QStringLiteral("A"), false, false));
        // 1400 x 450: the rings are as large as the height allows.
        QImage image = diagram.toPixmap(1400, 450, 1.0).toImage();
        const int withBoxes = diagram.radius();
        const int centreWithBoxes = diagram.leftCenter().y();
        // The box under the left ring, in the colour of its value.
        const double leftValue = diagram.diagrams().at(0).leftValue;
        QCOMPARE(QColor(image.pixel(diagram.leftCenter().x() - 30, 440)),
                 deviationLevelColor(leftValue));
        diagram.setShowParams(false);
        image = diagram.toPixmap(1400, 450, 1.0).toImage();
        QVERIFY(diagram.radius() > withBoxes);
        QVERIFY(diagram.leftCenter().y() > centreWithBoxes);
        QCOMPARE(image.pixel(diagram.leftCenter().x() - 30, 440), qRgb(255, 255, 255));
    }

    void hoverFindsSectors()
    {
        auto file = EnergyScanFixture::load(m_dir, QStringLiteral("h.vdf"), Options());
        QVERIFY(file);
        DiagramWidgetPrivate diagram;
        QString toolTip;
        QMouseEvent none = organMouse(QPoint(10, 10));
        QVERIFY(!diagram.itemAt(&none, &toolTip));
        QVERIFY(diagram.addExperiment(file.get(), QStringLiteral("A"), false, false));
        diagram.toPixmap(1400, 600, 1.0);
        const QStringList names{"Heart", "Lungs", "Liver", "Kidney", "Stomach", "Spleen"};
        for (bool left : {true, false}) {
            const QPoint centre = left ? diagram.leftCenter() : diagram.rightCenter();
            for (int k = 0; k < 6; ++k) {
                // Sector k lies on its spoke; the left ring runs counter-clockwise.
                const double a = left ? -90.0 - k * 60.0 : -90.0 + k * 60.0;
                QMouseEvent move = organMouse(organPointAt(centre, a + 10.0, diagram.radius() / 2));
                QVERIFY(diagram.itemAt(&move, &toolTip));
                QCOMPARE(diagram.hoverSector(), k);
                QCOMPARE(diagram.hoverLeft(), left);
                QCOMPARE(diagram.hoverRight(), !left);
                QCOMPARE(toolTip, names.at(k));
                QVERIFY(!diagram.itemAt(&move, &toolTip));
            }
        }
        // The reach is the radius plus 15 pixels.
        const QPoint centre = diagram.leftCenter();
        QMouseEvent near = organMouse(centre - QPoint(0, diagram.radius() + 10));
        diagram.itemAt(&near, &toolTip);
        QCOMPARE(diagram.hoverSector(), 0);
        QVERIFY(diagram.hoverLeft());
        QMouseEvent far = organMouse(centre - QPoint(0, diagram.radius() + 16));
        QVERIFY(diagram.itemAt(&far, &toolTip));
        QCOMPARE(diagram.hoverSector(), -1);
        QVERIFY(toolTip.isEmpty());
        QMouseEvent atCentre = organMouse(centre);
        QVERIFY(!diagram.itemAt(&atCentre, &toolTip));

        // A left click on a hovered sector reports it.
        diagram.itemAt(&near, &toolTip);
        QString name;
        double value = 0.0;
        FingerType::Type finger = FingerType::FINGER_5L;
        int sector = -1;
        QMouseEvent right = organMouse(near.pos(), Qt::RightButton);
        QVERIFY(!diagram.hoveredItem(&right, name, value, finger, sector));
        QMouseEvent click = organMouse(near.pos(), Qt::LeftButton);
        QVERIFY(diagram.hoveredItem(&click, name, value, finger, sector));
        QCOMPARE(name, QStringLiteral("Heart"));
        QCOMPARE(value, 0.5);
        QCOMPARE(int(finger), 0);
        QCOMPARE(sector, 0);
        diagram.clearHover();
        QVERIFY(!diagram.hoveredItem(&click, name, value, finger, sector));
    }

    void addingRedrawsTheStaticLayer()
    {
        auto first = EnergyScanFixture::load(m_dir, QStringLiteral("c1.vdf"), Options());
        Options options;
        options.leftValues = {1.0, 1.0};
        auto second = EnergyScanFixture::load(m_dir, QStringLiteral("c2.vdf"), options);
        QVERIFY(first && second);
        DiagramWidgetPrivate diagram;
        QVERIFY(diagram.addExperiment(first.get(), QStringLiteral("A"), false, false));
        diagram.toPixmap(1400, 600, 1.0);
        QVERIFY(diagram.hasCache());
        diagram.setDiagramColor(0, Qt::blue);
        diagram.setDiagramVisible(0, false);
        QVERIFY(diagram.hasCache());
        QVERIFY(diagram.addExperiment(second.get(), QStringLiteral("B"), false, false));
        QVERIFY(!diagram.hasCache());
        // The new current diagram's two sectors: spokes up and down only.
        const QImage image = diagram.toPixmap(1400, 600, 1.0).toImage();
        const QPoint centre = diagram.leftCenter();
        const int r = diagram.radius() / 2 + 7;
        QVERIFY(qGray(image.pixel(centre - QPoint(0, r))) < 200);
        QVERIFY(qGray(image.pixel(organPointAt(centre, -30.0, r))) > 150);
    }

    void currentDiagramOnTop()
    {
        Options options;
        options.leftValues = QVector<double>(6, 3.0);
        options.rightValues = options.leftValues;
        auto first = EnergyScanFixture::load(m_dir, QStringLiteral("t1.vdf"), options);
        auto second = EnergyScanFixture::load(m_dir, QStringLiteral("t2.vdf"), options);
        QVERIFY(first && second);
        DiagramWidgetPrivate diagram;
        QVERIFY(diagram.addExperiment(first.get(), QStringLiteral("A"), false, false));
        QVERIFY(diagram.addExperiment(second.get(), QStringLiteral("B"), false, false));
        diagram.setDiagramColor(0, Qt::blue);
        diagram.setDiagramColor(1, Qt::red);
        // Both lines run along the outer circle; the current one lies on top
        // and, highlighted, three pixels wide.
        QImage image = diagram.toPixmap(1400, 600, 1.0).toImage();
        const QPoint centre = diagram.leftCenter();
        const int r = diagram.radius();
        // Halfway between the vertices of sectors 0 and 1.
        const QPoint onLine = (centre - QPoint(0, r)
                               + QPoint(centre.x() + int(r * std::cos(-150.0 * M_PI / 180.0)),
                                        centre.y() + int(r * std::sin(-150.0 * M_PI / 180.0))))
                              / 2;
        QCOMPARE(QColor(image.pixel(onLine)), QColor(Qt::red));
        QCOMPARE(QColor(image.pixel(onLine + QPoint(0, 1))), QColor(Qt::red));
        diagram.setSelectedDiagram(0);
        image = diagram.toPixmap(1400, 600, 1.0).toImage();
        QCOMPARE(QColor(image.pixel(onLine)), QColor(Qt::blue));
        // An invisible current diagram is not drawn.
        diagram.setDiagramVisible(0, false);
        image = diagram.toPixmap(1400, 600, 1.0).toImage();
        QCOMPARE(QColor(image.pixel(onLine)), QColor(Qt::red));
    }

    void pixmapSizes()
    {
        auto file = EnergyScanFixture::load(m_dir, QStringLiteral("x.vdf"), Options());
        QVERIFY(file);
        DiagramWidgetPrivate diagram;
        QCOMPARE(diagram.toPixmap(-1, -1, 2.0).size(), QSize(2800, 1200));
        QVERIFY(diagram.addExperiment(file.get(), QStringLiteral("A"), false, false));
        const QPixmap pixmap = diagram.toPixmap(-1, -1, 2.0);
        QCOMPARE(pixmap.size(), QSize(2800, 1200));
        QCOMPARE(pixmap.devicePixelRatio(), 2.0);
        QCOMPARE(diagram.toPixmap(700, 300, 1.5).size(), QSize(1050, 450));
    }

    void widgetReportsClicks()
    {
        auto file = EnergyScanFixture::load(m_dir, QStringLiteral("w.vdf"), Options());
        QVERIFY(file);
        DiagramWidget widget(true);
        QCOMPARE(widget.diagram()->minValue(), 0);
        QCOMPARE(widget.diagram()->maxValue(), 10);
        QCOMPARE(widget.actions().size(), 2);
        QVERIFY(widget.diagram()->addExperiment(file.get(), QStringLiteral("A"), true, false));
        widget.resize(800, 400);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        widget.grab();
        QSignalSpy clicks(&widget, &DiagramWidget::clickOnDiagram);
        const QPoint target = widget.diagram()->rightCenter() - QPoint(0, 20);
        QTest::mouseMove(&widget, target);
        QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, target);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.at(0).at(0).toString(), QStringLiteral("Heart"));
        QCOMPARE(clicks.at(0).at(1).toDouble(), 6.5);
        widget.actions().at(1)->setChecked(true);
        QVERIFY(widget.diagram()->titleVisible());
    }

private:
    QTemporaryDir m_dir;
};

VELMORA_TEST_MAIN(tst_OrganDiagram)
#include "tst_organdiagram.moc"
