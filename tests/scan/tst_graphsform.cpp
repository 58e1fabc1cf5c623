/*
 * Checks the form that shows a recording's graphs in a window of its own. A form is built from a
 * source MultiPlotWidget, copies its points and visible plots, and from then on takes new values
 * through environmentValuesReceived() without touching the source. As the recording grows, the
 * horizontal zoom steps down at fixed lengths. The Back button lies over the plots in the top
 * right corner and closes the form, which deletes itself.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/thememanager.h"
#include "display/multiplotwidget.h"
#include "scan/graphsform.h"

#include <QMenu>
#include <QPointer>
#include <QToolButton>

namespace {

// Start of the recordings of these tests (seconds since 1970).
constexpr uint graphsStart = 1765958400;

// A source of the page's kind: area and intensity shown, values at 1 s.
void graphsFillSource(MultiPlotWidget &plots, int seconds)
{
    // Everything off first, then plots 0 and 1 on, so the view menu has a known pattern that the
    // copy can be compared with.
    plots.setAllPlotsVisible(false, true);
    plots.setPlotVisible(0, true, true);
    plots.setPlotVisible(1, true, true);
    plots.addSeries(QStringLiteral("New"));
    // Both ends count: 10 seconds give 11 points, and 0 seconds still give one, the start from
    // which the length is measured.
    for (int s = 0; s <= seconds; ++s)
        plots.addEnvironmentValue(9000 + s, 90.0, int(graphsStart) + s, false);
}

void graphsSaveShot(QWidget *widget, const QString &name)
{
    // Pictures are written only when this variable names a folder; a normal run leaves no files.
    const QString dir = qEnvironmentVariable("VELMORA_SHOT_DIR");
    if (dir.isEmpty())
        return;
    const QString theme
            = ThemeManager::isDarkApplied() ? QStringLiteral("dark") : QStringLiteral("light");
    // The theme is part of the file name, or the second pass would overwrite the first picture.
    widget->grab().save(QStringLiteral("%1/graphsform_%2_%3.png").arg(dir, name, theme));
}

} // namespace

class TestGraphsForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void copiesTheSource();
    void zoomFollowsTheLength_data();
    void zoomFollowsTheLength();
    void zoomNeverGoesBack();
    void backButtonInTheCorner();
    void backClosesAndDeletes();
    void rendersInBothThemes();
};

// Qt Test runs this slot once before the other tests, so configuration and log are ready before
// the first plot is built.
void TestGraphsForm::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + "config.ini");
    DebugLogger::instance()->init("logs");
}

void TestGraphsForm::copiesTheSource()
{
    MultiPlotWidget source;
    graphsFillSource(source, 10);
    GraphsForm form(&source);
    // A form on the stack must not be closed, because closing would delete it.
    // backClosesAndDeletes() therefore makes its form with new.
    QVERIFY(form.testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(form.windowFlags() & Qt::WindowStaysOnTopHint, Qt::WindowStaysOnTopHint);
    QCOMPARE(form.plots()->pointCount(), 11);
    const QList<QAction *> views = form.plots()->viewMenu()->actions();
    QVERIFY(views.at(0)->isChecked());
    QVERIFY(views.at(1)->isChecked());
    QVERIFY(!views.at(2)->isChecked());
    QCOMPARE(form.backButton()->text(), QStringLiteral("Back"));
    QCOMPARE(form.backButton()->focusPolicy(), Qt::NoFocus);
    QCOMPARE(form.backButton()->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QVERIFY(!form.backButton()->icon().isNull());
    // Further points reach the copy only.
    form.environmentValuesReceived(9500, 91.5, graphsStart + 11, true);
    QCOMPARE(form.plots()->pointCount(), 12);
    QCOMPARE(source.pointCount(), 11);
}

void TestGraphsForm::zoomFollowsTheLength_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("zoom");
    // Each limit is tried at the second before it and at the limit itself: 240 s gives zoom 5, 600
    // s gives 2 and 1200 s gives 1. The value -1 is no zoom but stands for "unchanged".
    QTest::newRow("239 s keeps the copied zoom") << 239 << -1;
    QTest::newRow("240 s") << 240 << 5;
    QTest::newRow("599 s") << 599 << 5;
    QTest::newRow("600 s") << 600 << 2;
    QTest::newRow("1199 s") << 1199 << 2;
    QTest::newRow("1200 s") << 1200 << 1;
}

void TestGraphsForm::zoomFollowsTheLength()
{
    QFETCH(int, seconds);
    QFETCH(int, zoom);
    MultiPlotWidget source;
    graphsFillSource(source, 0);
    // 3 is none of the zooms the form sets by itself, so a step cannot be mistaken for the copied
    // value.
    source.setHorizontalZoom(3);
    GraphsForm form(&source);
    const int copied = form.plots()->horizontalZoom();
    // One late point is enough: the length runs from the source's single point at the start to
    // this one.
    form.environmentValuesReceived(9100, 90.0, graphsStart + uint(seconds), true);
    QCOMPARE(form.plots()->durationSeconds(0), seconds);
    QCOMPARE(form.plots()->horizontalZoom(), zoom < 0 ? copied : zoom);
}

void TestGraphsForm::zoomNeverGoesBack()
{
    MultiPlotWidget source;
    graphsFillSource(source, 0);
    GraphsForm form(&source);
    int previous = -1;
    for (const int seconds : {240, 600, 1200, 4000}) {
        form.environmentValuesReceived(9100, 90.0, graphsStart + uint(seconds), false);
        const int zoom = form.plots()->horizontalZoom();
        // The first pass has nothing to compare with. The zooms run 5, 2, 1 and stay at 1 for 4000
        // s.
        if (previous > 0)
            QVERIFY(zoom <= previous);
        previous = zoom;
    }
    QCOMPARE(previous, 1);
}

void TestGraphsForm::backButtonInTheCorner()
{
    MultiPlotWidget source;
    graphsFillSource(source, 3);
    GraphsForm form(&source);
    form.show();
    for (const QSize &size : {QSize(800, 600), QSize(1280, 1024), QSize(640, 480)}) {
        form.resize(size);
        // The window system may apply the new size later, so the button is looked at only after
        // the width has arrived.
        QTRY_COMPARE(form.width(), size.width());
        const QRect back = form.backButton()->geometry();
        QCOMPARE(back.top(), 0);
        // QRect::right() is x + width - 1, so one column stays free: in a form 800 wide the button
        // ends at 798.
        QCOMPARE(back.right(), form.width() - 2);
        QCOMPARE(back.x(), form.width() - back.width() - 1);
    }
}

void TestGraphsForm::backClosesAndDeletes()
{
    MultiPlotWidget source;
    graphsFillSource(source, 3);
    // The QPointer turns null when the form is deleted. That happens from the event loop after the
    // close, hence the QTRY_VERIFY.
    QPointer<GraphsForm> form = new GraphsForm(&source);
    form->show();
    QTest::mouseClick(form->backButton(), Qt::LeftButton);
    QTRY_VERIFY(!form);
    // The page's plots are untouched.
    QCOMPARE(source.pointCount(), 4);
}

void TestGraphsForm::rendersInBothThemes()
{
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    for (const bool dark : {false, true}) {
        // The theme is set before the widgets of this pass are built, and they are built anew for
        // the other theme.
        ThemeManager::instance()->setDark(dark);
        MultiPlotWidget source;
        graphsFillSource(source, 300);
        GraphsForm form(&source);
        form.resize(1024, 600);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.environmentValuesReceived(9400, 92.0, graphsStart + 301, true);
        // The button lies over the plots, not beside them.
        QVERIFY(form.plots()->geometry().intersects(form.backButton()->geometry()));
        QVERIFY(form.backButton()->isVisible());
        // 301 s lies between the limits 240 and 600.
        QCOMPARE(form.plots()->horizontalZoom(), 5);
        // The plots take the scroll range of a new zoom at their next paint.
        form.repaint();
        graphsSaveShot(&form, QStringLiteral("recording"));
    }
    ThemeManager::release();
}

VELMORA_TEST_MAIN(TestGraphsForm)
#include "tst_graphsform.moc"
