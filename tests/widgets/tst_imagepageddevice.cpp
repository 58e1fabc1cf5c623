/*
 * Checks a paged paint device that turns what a QPainter draws into one QImage per page. Tests
 * that open a painter set the resolution, paint, end the painter and only then read toImages.
 * inkBox reduces an image to the rectangle of its darker or coloured pixels, so positions can be
 * compared. Other tests cover the metrics and page layout, and the last one prints a text document
 * through ReportPrinter at two resolutions.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/filehelpers.h"
#include "widgets/imagepageddevice.h"
#include "widgets/reportprinter.h"

#include <QPainter>
#include <QTextDocument>

namespace {

// The bounding box of the pixels that differ from white.
QRect inkBox(const QImage &image)
{
    // A default QRect is null, and uniting it with the first pixel gives just that pixel. An image
    // without ink therefore returns QRect().
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        // Reading the line as QRgb needs 32 bits per pixel, such as the ARGB32 that
        // pagesBecomeImages checks for.
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // One channel under 200 is enough: pure red counts through its green and blue of 0,
            // while a faint edge such as (220, 220, 220) is ignored.
            if (qRed(line[x]) < 200 || qGreen(line[x]) < 200 || qBlue(line[x]) < 200)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

} // namespace

class TestImagePagedDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void nothingPaintedGivesNoImages();
    void pagesBecomeImages();
    void secondPainterStartsAgain();
    void backgroundAndBlankAreas();
    void metrics_data();
    void metrics();
    void invalidMetricIsLogged();
    void pageLayoutSetters();
    void resolutionScalesTheReport();
};

void TestImagePagedDevice::initTestCase()
{
    AppConfig::instance()->load(configFilePath());
    DebugLogger::instance()->init(QStringLiteral("logs"));
}

void TestImagePagedDevice::cleanupTestCase()
{
    AppConfig::release();
}

void TestImagePagedDevice::nothingPaintedGivesNoImages()
{
    ImagePagedDevice device;
    QVERIFY(device.toImages().isEmpty());
    QCOMPARE(device.resolution(), 300);
    QCOMPARE(device.background(), QColor(Qt::white));
    QCOMPARE(device.devType(), int(QInternal::UnknownDevice));
    QCOMPARE(device.paintEngine()->type(), QPaintEngine::Picture);
    QVERIFY(!device.paintEngine()->hasFeature(QPaintEngine::ObjectBoundingModeGradients));
    QVERIFY(device.paintEngine()->hasFeature(QPaintEngine::PainterPaths));
}

void TestImagePagedDevice::pagesBecomeImages()
{
    ImagePagedDevice device;
    device.setResolution(50);
    QPainter painter(&device);
    QVERIFY(painter.isActive());
    painter.fillRect(QRect(10, 10, 20, 20), Qt::red);
    // The painter stays active across newPage; what it draws next belongs to the next page.
    QVERIFY(device.newPage());
    // A 4 pixel pen centred on y = 100 covers about rows 98 to 101, which includes the pixel (50,
    // 100) tested below.
    painter.setPen(QPen(Qt::blue, 4));
    painter.drawLine(0, 100, 100, 100);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 20));
    painter.drawText(QPointF(20, 200), QStringLiteral("Text"));
    QVERIFY(device.newPage());
    // The 4 x 4 image is stretched to 40 x 40. It is a temporary that is gone before toImages
    // runs, so the device must not depend on it staying alive.
    painter.drawImage(QRect(0, 0, 40, 40), [] {
        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(Qt::green);
        return image;
    }());
    painter.end();

    const QList<QImage> images = device.toImages();
    QCOMPARE(images.size(), 3);
    // A4 at 50 dpi.
    const QSize size = QPageSize(QPageSize::A4).sizePixels(50);
    for (const QImage &image : images) {
        QCOMPARE(image.size(), size);
        QCOMPARE(image.format(), QImage::Format_ARGB32);
    }
    QCOMPARE(images[0].pixelColor(20, 20), QColor(Qt::red));
    QCOMPARE(inkBox(images[0]), QRect(10, 10, 20, 20));
    QCOMPARE(images[1].pixelColor(50, 100), QColor(Qt::blue));
    // The cut starts at row 150, below the blue line and above the text baseline at 200, so only
    // the text adds ink.
    const QRect text = inkBox(images[1].copy(0, 150, size.width(), 100));
    // 20 points at 50 dpi: about 14 pixels high.
    QVERIFY2(text.width() > 20 && text.height() > 7 && text.height() < 20,
             qPrintable(QStringLiteral("%1 x %2").arg(text.width()).arg(text.height())));
    QCOMPARE(images[2].pixelColor(20, 20), QColor(Qt::green));
    QCOMPARE(inkBox(images[2]), QRect(0, 0, 40, 40));
}

// Opening a painter again discards the earlier pages: the first leaves two, yet only the single
// page of the second remains, without the red squares at the origin.
void TestImagePagedDevice::secondPainterStartsAgain()
{
    ImagePagedDevice device;
    device.setResolution(40);
    {
        QPainter painter(&device);
        painter.fillRect(QRect(0, 0, 10, 10), Qt::red);
        device.newPage();
        painter.fillRect(QRect(0, 0, 10, 10), Qt::red);
    }
    {
        QPainter painter(&device);
        painter.fillRect(QRect(50, 50, 5, 5), Qt::blue);
    }
    const QList<QImage> images = device.toImages();
    QCOMPARE(images.size(), 1);
    QCOMPARE(inkBox(images.first()), QRect(50, 50, 5, 5));
}

void TestImagePagedDevice::backgroundAndBlankAreas()
{
    ImagePagedDevice device;
    device.setResolution(30);
    {
        QPainter painter(&device);
        // Alpha 128 of 255 lets 127/255 of the white through: green and blue become about 127 and
        // red stays 255.
        painter.fillRect(QRect(0, 0, 10, 10), QColor(255, 0, 0, 128)); // translucent red
        painter.fillRect(QRect(20, 0, 10, 10), QColor(0, 0, 255, 0));  // fully transparent
        QVERIFY(device.newPage());
        // A page on which nothing is painted.
    }
    const QList<QImage> images = device.toImages();
    QCOMPARE(images.size(), 2);
    const QImage first = images.first();
    // Translucent paint is laid over the opaque white background.
    const QColor blended = first.pixelColor(5, 5);
    QCOMPARE(blended.alpha(), 255);
    QCOMPARE(blended.red(), 255);
    QVERIFY2(qAbs(blended.green() - 127) <= 2 && qAbs(blended.blue() - 127) <= 2,
             qPrintable(blended.name()));
    QCOMPARE(first.pixelColor(25, 5), QColor(Qt::white));
    // Blank areas and blank pages are opaque white.
    for (const QImage &image : images) {
        // At 30 dpi A4 is about 248 x 351 pixels, so (50, 50) lies inside the page and clear of
        // both rectangles. The other two points are the bottom corners.
        for (const QPoint &point : {QPoint(50, 50), QPoint(image.width() - 1, image.height() - 1),
                                    QPoint(0, image.height() - 1)})
            QCOMPARE(image.pixelColor(point), QColor(Qt::white));
    }
    QCOMPARE(inkBox(images.last()), QRect());
}

void TestImagePagedDevice::metrics_data()
{
    QTest::addColumn<int>("resolution");
    QTest::newRow("300") << 300;
    QTest::newRow("150") << 150;
}

void TestImagePagedDevice::metrics()
{
    QFETCH(int, resolution);
    ImagePagedDevice device;
    device.setResolution(resolution);
    QCOMPARE(device.width(), QPageSize(QPageSize::A4).sizePixels(resolution).width());
    QCOMPARE(device.height(), QPageSize(QPageSize::A4).sizePixels(resolution).height());
    QCOMPARE(device.widthMM(), 210);
    QCOMPARE(device.heightMM(), 297);
    QCOMPARE(device.logicalDpiX(), resolution);
    QCOMPARE(device.logicalDpiY(), resolution);
    // Unlike the logical values, the physical dpi stays 1200 whatever resolution is set.
    QCOMPARE(device.physicalDpiX(), 1200);
    QCOMPARE(device.physicalDpiY(), 1200);
    QCOMPARE(device.depth(), 32);
    QCOMPARE(device.colorCount(), INT_MAX);
    QCOMPARE(device.devicePixelRatio(), 1);
    QCOMPARE(device.devicePixelRatioF(), 1.0);

    // The paint rectangle lies inside the margins.
    device.setPageMargins(QMarginsF(10, 20, 10, 20), QPageLayout::Millimeter);
    // Each size shrinks by both margins of its axis: 210 - 10 - 10 = 190 and 297 - 20 - 20 = 257.
    QCOMPARE(device.widthMM(), 190);
    QCOMPARE(device.heightMM(), 257);
    QCOMPARE(device.width(), device.pageLayout().paintRectPixels(resolution).width());
}

void TestImagePagedDevice::invalidMetricIsLogged()
{
    class Probe : public ImagePagedDevice
    {
    public:
        // The subclass gives the test access to metric, and the cast lets it pass a number that
        // matches no enum value.
        int ask(int metric) const { return ImagePagedDevice::metric(PaintDeviceMetric(metric)); }
    };
    Probe probe;
    QCOMPARE(probe.ask(999), 0);
    QFile log(DebugLogger::instance()->logFilePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains("Qt Warning: ImagePagedDevice::metric: Invalid metric command"));
}

void TestImagePagedDevice::pageLayoutSetters()
{
    ImagePagedDevice device;
    QCOMPARE(device.pageLayout().pageSize().id(), QPageSize::A4);
    QCOMPARE(device.pageLayout().orientation(), QPageLayout::Portrait);
    QCOMPARE(device.pageLayout().units(), QPageLayout::Point);
    QCOMPARE(device.pageLayout().margins(), QMarginsF(0, 0, 0, 0));

    QVERIFY(device.setPageSize(QPageSize(QPageSize::A5)));
    QCOMPARE(device.pageLayout().pageSize().id(), QPageSize::A5);
    QVERIFY(device.setPageOrientation(QPageLayout::Landscape));
    // A5 measures 148 x 210 mm, so in landscape the long side becomes the width. The margins are
    // still zero here.
    QCOMPARE(device.widthMM(), 210);
    QVERIFY(device.setPageMargins(QMarginsF(1, 2, 3, 4), QPageLayout::Millimeter));
    // Setting margins with a unit also switches the unit of the layout, which was Point before.
    QCOMPARE(device.pageLayout().units(), QPageLayout::Millimeter);
    QCOMPARE(device.pageLayout().margins(), QMarginsF(1, 2, 3, 4));
    // Margins the page cannot hold are not taken unchanged.
    QVERIFY(!device.setPageMargins(QMarginsF(500, 0, 0, 0), QPageLayout::Millimeter));

    const QPageLayout layout(QPageSize(QPageSize::A3), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5),
                             QPageLayout::Millimeter);
    QVERIFY(device.setPageLayout(layout));
    QVERIFY(device.pageLayout().isEquivalentTo(layout));
}

// One document, laid out once, is printed at 300 and 150 dpi. Positions at 300 must be twice those
// at 150, so the resolution scales the content along with the page.
void TestImagePagedDevice::resolutionScalesTheReport()
{
    ReportPrinter printer(QStringLiteral("imagedevice"));
    QTextDocument document;
    document.setHtml(QStringLiteral("<p style=\"font-size:30pt\">WWWWWWWWWWWWWWWWWW</p>"));
    printer.prepareDocument(&document, printer.pageSizePixels());

    QList<QRect> boxes;
    QList<QSize> sizes;
    for (int resolution : {300, 150}) {
        ImagePagedDevice device;
        device.setResolution(resolution);
        printer.print(&device, &document);
        const QList<QImage> images = device.toImages();
        QCOMPARE(images.size(), 1);
        sizes.append(images.first().size());
        boxes.append(inkBox(images.first()));
    }
    QVERIFY(qAbs(sizes[0].width() - 2 * sizes[1].width()) <= 1);
    QVERIFY(qAbs(sizes[0].height() - 2 * sizes[1].height()) <= 1);
    // The content sits at the same place relative to the page in both.
    const double pageWidth = sizes[0].width();
    QVERIFY(boxes[0].width() > pageWidth / 4);
    QVERIFY(qAbs(boxes[0].left() - 2 * boxes[1].left()) <= 4);
    QVERIFY(qAbs(boxes[0].top() - 2 * boxes[1].top()) <= 4);
    // right() and bottom() give the last pixel inside the box, which adds one to the difference:
    // pixels 100 to 199 shrink to 50 to 99, and 199 - 2 * 99 = 1.
    QVERIFY(qAbs(boxes[0].right() - 2 * boxes[1].right()) <= 6);
    QVERIFY(qAbs(boxes[0].bottom() - 2 * boxes[1].bottom()) <= 6);
    // The body starts at the left page margin: 10 mm at 300 dpi.
    QVERIFY(qAbs(boxes[0].left() - 10 / 25.4 * 300) < 12);
}

VELMORA_TEST_MAIN(TestImagePagedDevice)
#include "tst_imagepageddevice.moc"
