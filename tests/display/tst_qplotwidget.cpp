/*
 * Drives a plot canvas from outside: defaults, the scale dialog opened by a mouse press left of
 * the plot, tick selection, adding and removing plots, picture export and hovering. Most tests
 * start from one three-bar canvas that is painted once, so that plotRect() can supply the
 * coordinates for the mouse. The dialog tests register their handler before the press, because the
 * press returns only after the modal dialog has been closed.
 */
#include "tests/support/testmain.h"

#include "display/loneplotscaledialog.h"
#include "display/qplotwidget.h"
#include "plot/qplothistogram.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotsymbolicaxis.h"
#include "plot/qplotwidget_p.h"
#include "tests/app/modaldialog.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>

namespace {

QPlotHistogram *canvasWidgetBars(const QString &name, const QColor &color,
                                 const QVector<double> &values)
{
    auto *bars = new QPlotHistogram(name, QPen(color), QBrush(color), 1);
    for (double v : values)
        bars->addValue(v);
    bars->setHoverable(true);
    return bars;
}

// The labels count from zero: n = 3 gives C0, C1 and C2.
QPlotSymbolicAxis *canvasWidgetTextAxis(int n)
{
    QStringList labels;
    for (int i = 0; i < n; ++i)
        labels << QStringLiteral("C%1").arg(i);
    return new QPlotSymbolicAxis(QString(), labels);
}

// A canvas with a numeric y axis 0 .. 10 over three bars, laid out once.
void canvasWidgetSetUp(QPlotWidget &widget)
{
    widget.resize(400, 300);
    widget.setXAxis(canvasWidgetTextAxis(3));
    widget.setYAxis(new QPlotNumericAxis(QStringLiteral("Y"), 0, 10, 5, 0, 1, false));
    widget.addPlot(canvasWidgetBars(QStringLiteral("a"), Qt::red, {2, 5, 8}));
    // Painting is what makes the layout, and grab() paints without showing the widget. The tests
    // read plotRect() straight after this call.
    widget.grab();
}

} // namespace

// Each slot builds its own canvas, so the tests share no state and can run alone or in any order.
class TestQPlotWidget : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void scaleDialogOnYLabels();
    void scaleDialogCancelled();
    void noDialogElsewhere_data();
    void noDialogElsewhere();
    void ticksAndItems();
    void pictures();
    void renderIntoPainter();
    void hoverOffEmitsNothing();
};

void TestQPlotWidget::defaults()
{
    QPlotWidget widget(QStringLiteral("Title"));
    QCOMPARE(widget.title(), QStringLiteral("Title"));
    QCOMPARE(widget.frameShape(), QFrame::NoFrame);
    QVERIFY(widget.hasMouseTracking());
    QVERIFY(widget.legendShown());
    QVERIFY(!widget.barsOverlaid());
    QVERIFY(!widget.hoverEnabled());
    QCOMPARE(widget.selectedXTick(), 0);
    QCOMPARE(widget.plotCount(), 0);
    // Without plots there is no data to measure, so these are fallback limits. ticksAndItems()
    // expects the same 1.0 again after clear().
    QCOMPARE(widget.dataMinX(), 0.0);
    QCOMPARE(widget.dataMaxY(), 1.0);
    // The cast gives null for a missing axis as well as for one of another type, so this checks
    // both.
    QVERIFY(dynamic_cast<QPlotNumericAxis *>(widget.yAxis()));
    widget.setShowLegend(false);
    QVERIFY(!widget.legendShown());
    widget.setBarsOverlaid(true);
    QVERIFY(widget.barsOverlaid());
    widget.setFontPointSize(12);
    QCOMPARE(widget.plotPrivate()->fontPointSize(), 12);
}

void TestQPlotWidget::scaleDialogOnYLabels()
{
    QPlotWidget widget;
    canvasWidgetSetUp(widget);
    const QRect area = widget.plotPrivate()->plotRect();
    // The press below lands 3 pixels left of the plot area. The margin has to be wider than that,
    // or the point would fall outside the widget.
    QVERIFY(area.left() > 5);
    // The starting values are ones the later checks reject, so the test can't pass if the dialog
    // never opens.
    bool manualShown = true;
    double shownMin = -1, shownMax = -1;
    whenModalShown<LonePlotScaleDialog>([&](LonePlotScaleDialog *dialog) {
        // Visibility has to be read while the dialog is up. After closing, the check box would
        // count as invisible in either case.
        manualShown = dialog->manualScaleCheck()->isVisible();
        shownMin = dialog->yMinEdit()->value();
        shownMax = dialog->yMaxEdit()->value();
        dialog->yMinEdit()->setValue(-4);
        dialog->yMaxEdit()->setValue(20);
        dialog->accept();
    });
    // The handler above runs inside this call, so its results and the new axis limits can be
    // checked on the next lines.
    QTest::mousePress(&widget, Qt::LeftButton, {}, QPoint(area.left() - 3, area.center().y()));
    QVERIFY(!manualShown);
    QCOMPARE(shownMin, 0.0);
    QCOMPARE(shownMax, 10.0);
    auto *axis = dynamic_cast<QPlotNumericAxis *>(widget.yAxis());
    QCOMPARE(axis->minimum(), -4.0);
    QCOMPARE(axis->maximum(), 20.0);
    // The layout was dropped and is made again by the next painting.
    QVERIFY(widget.plotPrivate()->layoutRect().isNull());
    widget.grab();
    QVERIFY(!widget.plotPrivate()->layoutRect().isNull());
}

void TestQPlotWidget::scaleDialogCancelled()
{
    QPlotWidget widget;
    canvasWidgetSetUp(widget);
    const QRect area = widget.plotPrivate()->plotRect();
    whenModalShown<LonePlotScaleDialog>([&](LonePlotScaleDialog *dialog) {
        // The edited 50 must be lost on reject(), leaving the axis maximum at 10.
        dialog->yMaxEdit()->setValue(50);
        dialog->reject();
    });
    QTest::mousePress(&widget, Qt::LeftButton, {}, QPoint(area.left() - 3, area.center().y()));
    QCOMPARE(dynamic_cast<QPlotNumericAxis *>(widget.yAxis())->maximum(), 10.0);
    // A closed dialog that stayed alive as a child of the canvas would still be found here.
    QVERIFY(!widget.findChild<LonePlotScaleDialog *>());
}

void TestQPlotWidget::noDialogElsewhere_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<bool>("symbolic");
    // Each row breaks one condition of the press that opens the dialog in scaleDialogOnYLabels():
    // the button, the place or the kind of y axis.
    QTest::newRow("right button on labels") << int(Qt::RightButton) << false << false;
    QTest::newRow("left button in the plot") << int(Qt::LeftButton) << true << false;
    QTest::newRow("symbolic y axis") << int(Qt::LeftButton) << false << true;
}

void TestQPlotWidget::noDialogElsewhere()
{
    QFETCH(int, button);
    QFETCH(bool, inside);
    QFETCH(bool, symbolic);
    QPlotWidget widget;
    canvasWidgetSetUp(widget);
    if (symbolic) {
        widget.setYAxis(canvasWidgetTextAxis(4));
        // The new axis needs a new layout before plotRect() is read for the press position.
        widget.grab();
    }
    const QRect area = widget.plotPrivate()->plotRect();
    bool opened = false;
    // A dialog that did open would be answered here; none may open.
    whenModalShown<LonePlotScaleDialog>([&](LonePlotScaleDialog *dialog) {
        opened = true;
        dialog->reject();
    });
    const QPoint at = inside ? area.center() : QPoint(area.left() - 3, area.center().y());
    // The event is built by hand because its accepted flag is checked after delivery, and
    // QTest::mousePress() doesn't hand its event back.
    QMouseEvent press(QEvent::MouseButtonPress, at, Qt::MouseButton(button),
                      Qt::MouseButton(button), Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QVERIFY(press.isAccepted());
    QVERIFY(!opened);
    // The watcher is still waiting: a dialog of our own ends it.
    LonePlotScaleDialog stop;
    // The handler sets opened only now. That proves it was waiting during the press, so the
    // earlier !opened was a real result.
    stop.exec();
    QVERIFY(opened);
}

void TestQPlotWidget::ticksAndItems()
{
    QPlotWidget widget;
    canvasWidgetSetUp(widget);
    widget.setSelectedXTick(2);
    QCOMPARE(widget.selectedXTick(), 2);
    // Both -1 and a value beyond the tick count are ignored, so the selection stays at 2.
    widget.setSelectedXTick(-1);
    widget.setSelectedXTick(widget.xAxis()->tickCount() + 1);
    QCOMPARE(widget.selectedXTick(), 2);
    widget.setSelectedYTick(5);
    QCOMPARE(widget.selectedYTick(), 5);
    // 5 was accepted, but 6 is out of range for this axis and leaves the selection at 5.
    widget.setSelectedYTick(6);
    QCOMPARE(widget.selectedYTick(), 5);

    QPlotBase *first = widget.plot(0);
    QVERIFY(first);
    // Adding a plot the canvas already holds must not list it twice.
    widget.addPlot(first);
    QCOMPARE(widget.plotCount(), 1);
    QCOMPARE(widget.plot(1), nullptr);
    QCOMPARE(widget.plot(-1), nullptr);
    QPlotHistogram *second = canvasWidgetBars(QStringLiteral("b"), Qt::blue, {1, 12, 3});
    widget.addPlot(second);
    QCOMPARE(widget.plotCount(), 2);
    QCOMPARE(widget.visiblePlotCount(), 2);
    // 12 is the peak of the second plot, above the 8 of the first. After the removal the limit has
    // to fall back to 8, so it can't just keep the highest value seen.
    QCOMPARE(widget.dataMaxY(), 12.0);
    widget.removePlot(second);
    QCOMPARE(widget.plotCount(), 1);
    QCOMPARE(widget.dataMaxY(), 8.0);
    widget.clear();
    QCOMPARE(widget.plotCount(), 0);
    QCOMPARE(widget.dataMaxY(), 1.0);
    // A null axis is ignored.
    QPlotAxis *before = widget.yAxis();
    widget.setYAxis(nullptr);
    QCOMPARE(widget.yAxis(), before);
    int count = 0;
    QPlotWidget::niceTickCount(0, 10, &count);
    QCOMPARE(count, 10);
}

void TestQPlotWidget::pictures()
{
    QPlotWidget widget;
    canvasWidgetSetUp(widget);
    // A width of -1 selects the default size, and the 300 is then not used: 900 x 650 at a ratio
    // of 2 gives 1800 x 1300 pixels.
    const QPixmap doubled = widget.renderPixmap(-1, 300, 2.0);
    QCOMPARE(doubled.size(), QSize(1800, 1300));
    QCOMPARE(doubled.devicePixelRatio(), 2.0);
    const QPixmap small = widget.renderPixmap(200, 150, 1.0);
    QCOMPARE(small.size(), QSize(200, 150));
    QCOMPARE(small.toImage().pixelColor(0, 0), QColor(Qt::white));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plot.png"));
    QVERIFY(widget.saveImage(path, 320, 240));
    QImage read;
    QVERIFY(read.load(path, "PNG"));
    QCOMPARE(read.size(), QSize(320, 240));
    // The folders no/such don't exist, and saving has to report failure.
    QVERIFY(!widget.saveImage(dir.filePath(QStringLiteral("no/such/plot.png")), 320, 240));
}

void TestQPlotWidget::renderIntoPainter()
{
    QPlotWidget widget;
    canvasWidgetSetUp(widget);
    QImage light(400, 300, QImage::Format_ARGB32);
    light.fill(Qt::white);
    {
        // The inner block ends the painter before the image's pixels are read.
        QPainter painter(&light);
        widget.render(&painter, QRect(0, 0, 400, 300), false);
    }
    // The red bars are drawn.
    int red = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            if (light.pixelColor(x, y) == QColor(Qt::red))
                ++red;
    // Only pure red counts, not blended edge pixels. The low threshold keeps the test independent
    // of the exact bar sizes.
    QVERIFY(red > 100);
    // A null painter must simply be tolerated; the test passes if the call returns.
    widget.render(nullptr, QRect(0, 0, 10, 10), false);
}

void TestQPlotWidget::hoverOffEmitsNothing()
{
    QPlotWidget widget;
    canvasWidgetSetUp(widget);
    QSignalSpy spy(&widget, &QPlotWidget::hoverPoint);
    const QRect area = widget.plotPrivate()->plotRect();
    // The bars themselves are hoverable, so the silence has to come from the canvas, where
    // hovering is off by default.
    QMouseEvent move(QEvent::MouseMove, area.center(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&widget, &leave);
    QCOMPARE(spy.count(), 0);
}

VELMORA_TEST_MAIN(TestQPlotWidget)
#include "tst_qplotwidget.moc"
