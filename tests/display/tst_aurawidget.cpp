/*
 * Drives the aura widget and its details panel the way a user or caller would: data sets are
 * loaded from generated scan files, mouse events are sent straight to the widget, and the outcome
 * is read from signals, getters and rendered pictures. The helpers at the top turn a projection
 * and an angle into a widget position and deliver moves and leaves synchronously, so a check can
 * follow on the next line. The signal checks compare running totals, so an event added in the
 * middle of a test shifts the counts and indices after it.
 */
#include "tests/support/testmain.h"

#include "display/aurawidget.h"
#include "display/fingerpanel.h"
#include "display/legendwidget.h"
#include "display/lenswidget.h"
#include "document/fingerparams.h"
#include "pictures/aurawidget_p.h"
#include "tests/pictures/energyscanfixture.h"

#include <QLabel>
#include <QMouseEvent>
#include <QSplitter>
#include <QVBoxLayout>

#include <cmath>

namespace {

QPoint auraWidgetRingPoint(AuraWidgetPrivate *aura, int index, double t)
{
    const AuraProjection *projection = aura->projection(0, index);
    return projection->transform
            .map(QPointF(projection->halfAxisA * 1.15 * std::cos(t),
                         projection->halfAxisB * 1.15 * std::sin(t)))
            .toPoint();
}

// The buttons argument is the state held during the move, as in a drag. The event's own button
// stays NoButton, because a move is not caused by a press or release.
void auraWidgetMove(QWidget *widget, const QPoint &at, Qt::MouseButtons buttons = Qt::NoButton)
{
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, buttons,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

void auraWidgetLeave(QWidget *widget)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget, &leave);
}

} // namespace

// QtTest calls the private slots in the order of their declaration, and they share nothing but the
// directory. Since the class has Q_OBJECT in a .cpp file, the moc output has to be included after
// it.
class TestAuraWidget : public QObject
{
    Q_OBJECT

private slots:
    void entries();
    void selectionAndClicks();
    void rightButton();
    void lens();
    void sectorValues();
    void legendAndPictures();
    void details();
    void sectorLines();

private:
    // Shared by the tests, so each loads its scan under a file name of its own. The directory is
    // removed with the test object.
    QTemporaryDir m_dir;
};

void TestAuraWidget::entries()
{
    AuraWidget widget;
    QVERIFY(widget.hasMouseTracking());
    QCOMPARE(widget.viewCount(), 0);
    QCOMPARE(widget.selectedIndex(), -1);
    QCOMPARE(widget.auraPalette(), 1);
    QVERIFY(widget.showFieldImages());
    QVERIFY(!widget.lens()->parent());
    QCOMPARE(widget.lens()->zoom(), 3);
    QCOMPARE(widget.lens()->sourceWidget(), &widget);
    DataFile empty;
    // A file without a scan is refused and adds no view, which the count of 2 further down
    // confirms.
    QVERIFY(!widget.setAuraData(&empty, QStringLiteral("none"), false));
    auto file = EnergyScanFixture::load(m_dir, QStringLiteral("a1.vdf"), {});
    QVERIFY(widget.setAuraData(file.get(), QStringLiteral("one"), false));
    QVERIFY(widget.setAuraData(file.get(), QStringLiteral("two"), false));
    QCOMPARE(widget.viewCount(), 2);
    // The data set added last becomes the selected one.
    QCOMPARE(widget.selectedIndex(), 1);
    // Valid indices here are data sets 0 and 1 and projections 0 to 2; one past either end gives
    // null instead of failing.
    QVERIFY(widget.projectionData(0, 2));
    QVERIFY(!widget.projectionData(0, 3));
    QVERIFY(!widget.projectionData(2, 0));
    widget.setAuraPalette(2);
    QCOMPARE(widget.auraPalette(), 2);
    widget.setDataSetVisible(0, false);
    QVERIFY(!widget.aura()->entries().at(0).visible);
    widget.showAllDataSets();
    QVERIFY(widget.aura()->entries().at(0).visible);
    widget.hideAllDataSets();
    QVERIFY(!widget.aura()->entries().at(1).visible);
    widget.clear();
    QCOMPARE(widget.viewCount(), 0);
    QCOMPARE(widget.selectedIndex(), -1);
}

void TestAuraWidget::selectionAndClicks()
{
    auto file = EnergyScanFixture::load(m_dir, QStringLiteral("a2.vdf"), {});
    AuraWidget widget;
    QVERIFY(widget.setAuraData(file.get(), QStringLiteral("A"), false));
    widget.resize(920, 400);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // grab() paints at once, without waiting for the window system, so painting has happened
    // before the projection transforms are read for the ring point.
    widget.grab();
    QSignalSpy selection(&widget, &AuraWidget::currentSelectionChanged);
    QSignalSpy clicks(&widget, &AuraWidget::clickedOnSector);

    // Leaving with nothing selected still reports sector -1.
    auraWidgetLeave(&widget);
    QCOMPARE(selection.count(), 1);
    QCOMPARE(selection.at(0).at(1).toInt(), -1);

    // Entering a projection picks it; the next move there picks the sector.
    const QPoint ring = auraWidgetRingPoint(widget.aura(), 1, 2.4);
    auraWidgetMove(&widget, ring);
    auraWidgetMove(&widget, ring + QPoint(1, 0));
    // Two moves add only one emission to the one from the leave: the move that enters the
    // projection is silent, the second reports sector 1.
    QCOMPARE(selection.count(), 2);
    QCOMPARE(selection.at(1).at(1).toInt(), 1);
    QTest::mouseClick(&widget, Qt::LeftButton, {}, ring);
    QCOMPARE(clicks.count(), 1);
    auraWidgetLeave(&widget);
    QCOMPARE(selection.count(), 3);
    QCOMPARE(selection.at(2).at(1).toInt(), -1);
    // The corner lies off the projections and the leave has cleared the sector, so this click must
    // not be reported.
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(clicks.count(), 1);

    // Hover selection off: moves are left to the parent.
    widget.setHoverSelection(false);
    // Built here instead of through the helper because its accepted flag is read afterwards. Qt
    // creates events accepted, so a cleared flag shows that the widget ignored the move.
    QMouseEvent move(QEvent::MouseMove, ring, widget.mapToGlobal(ring), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
    QVERIFY(!move.isAccepted());
    QCOMPARE(selection.count(), 3);
}

void TestAuraWidget::rightButton()
{
    auto file = EnergyScanFixture::load(m_dir, QStringLiteral("a3.vdf"), {});
    AuraWidget widget;
    QVERIFY(widget.setAuraData(file.get(), QStringLiteral("A"), false));
    widget.resize(920, 400);
    // A single entry: nothing switches.
    QTest::mouseClick(&widget, Qt::RightButton, {}, QPoint(100, 100));
    QVERIFY(widget.showFieldImages());
    QVERIFY(widget.setAuraData(file.get(), QStringLiteral("B"), false));
    // The same click as before, but with two entries it now switches the field images off.
    QTest::mouseClick(&widget, Qt::RightButton, {}, QPoint(100, 100));
    QVERIFY(!widget.showFieldImages());
    // Releasing without an active lens changes nothing.
    QTest::mouseRelease(&widget, Qt::RightButton, {}, QPoint(100, 100));
    QVERIFY(!widget.isLensActive());
    QVERIFY(!widget.showFieldImages());
}

void TestAuraWidget::lens()
{
    auto file = EnergyScanFixture::load(m_dir, QStringLiteral("a4.vdf"), {});
    AuraWidget widget;
    QVERIFY(widget.setAuraData(file.get(), QStringLiteral("A"), false));
    QVERIFY(widget.setAuraData(file.get(), QStringLiteral("B"), false));
    widget.resize(920, 400);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.setLensEnabled(true);
    QSignalSpy selection(&widget, &AuraWidget::currentSelectionChanged);
    QTest::mousePress(&widget, Qt::RightButton, {}, QPoint(300, 200));
    QVERIFY(widget.isLensActive());
    QVERIFY(widget.lens()->isVisible());
    // The lens takes over the right button: two entries are loaded, yet the press leaves the field
    // images on.
    QVERIFY(widget.showFieldImages());
    QCOMPARE(selection.count(), 1);
    QCOMPARE(widget.lens()->size(), QSize(199, 199));
    // The lens holds the whole widget magnified by its zoom of 3: 920 x 400 becomes 2760 x 1200,
    // times the device pixel ratio.
    QCOMPARE(widget.lens()->pixmap().size(), QSize(920, 400) * 3 * widget.devicePixelRatioF());
    // The offset is the mouse position times the zoom, so (300, 200) gives (900, 600), and the
    // move to (310, 210) gives (930, 630).
    QCOMPARE(widget.lens()->offset(), QPoint(900, 600));
    auraWidgetMove(&widget, QPoint(310, 210), Qt::RightButton);
    QCOMPARE(widget.lens()->offset(), QPoint(930, 630));
    QTest::mouseRelease(&widget, Qt::RightButton, {}, QPoint(310, 210));
    QVERIFY(!widget.isLensActive());
    QVERIFY(!widget.lens()->isVisible());
    // The magnified picture is dropped on release, so a later press has to take a new one.
    QVERIFY(widget.lens()->pixmap().isNull());
}

void TestAuraWidget::sectorValues()
{
    EnergyScanFixture::Options options;
    options.fingerCount = 10;
    auto file = EnergyScanFixture::load(m_dir, QStringLiteral("a5.vdf"), options);
    QVERIFY(file);
    AuraWidget widget;
    widget.setSectorValues(file->fingerParams(), 5.0); // no entries: nothing
    QVERIFY(widget.setAuraData(file.get(), QStringLiteral("A"), false));
    // With -1 the values come from the finger parameters; with 42 below, that number goes to
    // projection 1 and the other two are set to -1.
    widget.setSectorValues(file->fingerParams(), -1.0);
    const double left = widget.projectionData(0, 0)->value;
    const double front = widget.projectionData(0, 1)->value;
    QVERIFY(left > 0.0);
    QVERIFY(front > 0.0);
    widget.setSectorValues(file->fingerParams(), 42.0);
    QCOMPARE(widget.projectionData(0, 1)->value, 42.0);
    QCOMPARE(widget.projectionData(0, 0)->value, -1.0);
    QCOMPARE(widget.projectionData(0, 2)->value, -1.0);
}

void TestAuraWidget::legendAndPictures()
{
    QWidget parent;
    new QVBoxLayout(&parent);
    // A non-null dummy that must never be dereferenced. It shows that the call writes the pointer
    // itself, also when it has to store null, as in the second call below.
    AuraDetailsWidget *details = reinterpret_cast<AuraDetailsWidget *>(1);
    AuraWidget *widget = AuraWidget::createWithLegend(&parent, true, true, &details);
    QVERIFY(details);
    QVERIFY(widget->legendWidget());
    QWidget *container = parent.layout()->itemAt(0)->widget();
    // The widget sits in a splitter inside the container, while the details panel is a direct
    // child of the container.
    QVERIFY(qobject_cast<QSplitter *>(widget->parentWidget()));
    QCOMPARE(widget->parentWidget()->parentWidget(), container);
    QCOMPARE(details->parentWidget(), container);

    AuraDetailsWidget *none = reinterpret_cast<AuraDetailsWidget *>(1);
    AuraWidget *plain = AuraWidget::createWithLegend(&parent, false, false, &none);
    QVERIFY(!none);
    QVERIFY(!plain->legendWidget());

    auto file = EnergyScanFixture::load(m_dir, QStringLiteral("a6.vdf"), {});
    QVERIFY(widget->setAuraData(file.get(), QStringLiteral("one"), false));
    QVERIFY(widget->setAuraData(file.get(), QStringLiteral("two"), false));
    widget->refreshLegend();
    QCOMPARE(widget->legendWidget()->count(), 2);
    // Refreshing the legend moves the selection to the first row; choosing a row then selects the
    // data set of the same index.
    QCOMPARE(widget->selectedIndex(), 0);
    widget->legendWidget()->setCurrentRow(1);
    QCOMPARE(widget->selectedIndex(), 1);

    // A width of -1 selects the default 1800 x 900 and the given height of 5 is ignored, whereas a
    // height of 0 yields a null pixmap.
    QCOMPARE(widget->renderPixmap(-1, 5, true, 1.0, false, false, 1).size(), QSize(1800, 900));
    QVERIFY(widget->renderPixmap(300, 0, true, 1.0, false, false, 1).isNull());
    // The legend is painted separately because its width depends on the font; pictures with a
    // legend are wider by this width and a gap of 10.
    const QPixmap rows = LegendWidget::paintLegend(widget->legendWidget(), 1.0, false);
    QCOMPARE(widget->renderPixmap(-1, -1, true, 1.0, true, false, 1).width(),
             1800 + 10 + rows.width());
    QTemporaryDir dir;
    QVERIFY(widget->saveImage(dir.filePath(QStringLiteral("a.png")), 600, 300, true, false, 1));
    QCOMPARE(QImage(dir.filePath(QStringLiteral("a.png"))).width(), 600 + 10 + rows.width());
    // The directory x does not exist, so writing fails and the result must be false.
    QVERIFY(!widget->saveImage(dir.filePath(QStringLiteral("x/a.png")), 600, 300, true, false, 1));
    const QPixmap projection = widget->renderImage(0, 1, true, true, false, 2.0, 1);
    QCOMPARE(projection.size(), widget->aura()->referenceSize() * 2);
}

void TestAuraWidget::details()
{
    EnergyScanFixture::Options options;
    options.fingerCount = 10;
    auto file = EnergyScanFixture::load(m_dir, QStringLiteral("a7.vdf"), options);
    AuraDetailsWidget details;
    QVERIFY(details.findChild<QWidget *>(QStringLiteral("AuraFingerParamsWidget")));
    details.clear();
    QVERIFY(!details.fingerPanel()->showFingerName());

    const FingerParam *finger = file->fingerParams()->get(FingerType::Type(2));
    // Ends the test on a null finger, before it is dereferenced below.
    QVERIFY(finger);
    details.showSector(finger, 1);
    QVERIFY(details.fingerPanel()->showFingerName());
    QCOMPARE(details.headlineLabel()->text(), finger->name());
    const QString title = details.titleLabel()->text();
    const QString area = details.areaLabel()->text();
    QVERIFY(!title.isEmpty());
    // The area is shown in the default number format, the energy with two decimals.
    QCOMPARE(area, QString::number(finger->sectorList().at(1)->area()));
    QCOMPARE(details.energyLabel()->text(),
             QString::number(finger->sectorList().at(1)->energyI(), 'f', 2));

    // Sector -1 keeps the texts; only the panel and the headline change.
    const FingerParam *other = file->fingerParams()->get(FingerType::Type(3));
    details.showSector(other, -1);
    QCOMPARE(details.titleLabel()->text(), title);
    QCOMPARE(details.areaLabel()->text(), area);
    QCOMPARE(details.headlineLabel()->text(), other->name());

    details.clear();
    QVERIFY(details.areaLabel()->text().isEmpty());
    QVERIFY(details.headlineLabel()->text().isEmpty());
}

void TestAuraWidget::sectorLines()
{
    auto file = EnergyScanFixture::load(m_dir, QStringLiteral("a9.vdf"), {});
    AuraWidget widget;
    QVERIFY(widget.setAuraData(file.get(), QStringLiteral("A"), false));
    QVERIFY(!widget.projectionFlag());
    // Pixels of the sector-line red in the picture.
    const auto redPixels = [&widget] {
        const QImage image = widget.renderPixmap(900, 400, true, 1.0, false, false, 1).toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // A pixel of (200, 40, 60) counts, one of (200, 100, 60) does not, because its
                // green is too strong.
                count += c.red() > 150 && c.green() < 90 && c.blue() < 120 ? 1 : 0;
            }
        return count;
    };
    // The picture may hold such reds without any lines, so the later counts are compared with this
    // one and not with zero.
    const int without = redPixels();
    widget.setProjectionFlag(true);
    QVERIFY(widget.projectionFlag());
    const int with = redPixels();
    // One line per sector in each of the three projections.
    QVERIFY2(with > without + 3 * 4 * 5,
             qPrintable(QStringLiteral("%1 %2").arg(without).arg(with)));
    // Switching the lines off has to restore the exact first count, so no line may remain from the
    // earlier rendering.
    widget.setProjectionFlag(false);
    QCOMPARE(redPixels(), without);
}

VELMORA_TEST_MAIN(TestAuraWidget)
#include "tst_aurawidget.moc"
