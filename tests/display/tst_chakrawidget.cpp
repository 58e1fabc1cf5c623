/*
 * Exercises the chakra widget with generated scan files: entries are added, the mouse is simulated
 * over the discs, and signals, message boxes and rendered pictures are checked. Adding an entry
 * makes it current, while a legend, if there is one, can move the selection back. Disc positions
 * come from the widget's own painter object, so the tests hold no fixed coordinates for them.
 * Message boxes block their caller, so the closing timer has to be queued before the call that
 * opens one.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "display/chakrawidget.h"
#include "display/legendwidget.h"
#include "pictures/chakrawidget_p.h"
#include "tests/pictures/energyscanfixture.h"

#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {

void chakraWidgetMove(QWidget *widget, const QPoint &at)
{
    // No button is held, so this is a plain hover move. It is delivered directly to the widget,
    // which need not be shown or lie under the real cursor.
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Closes the modal box that is about to run and remembers its title.
void chakraWidgetCloseNextBox(QString *title)
{
    // The zero timer fires in the event loop that the box itself runs, so this must be called
    // before the box opens. If no box opens, the timer stays queued until events are next
    // processed and then leaves the title untouched. The string must outlive the timer.
    QTimer::singleShot(0, [title]() {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            *title = box->windowTitle();
            // Ends the box's modal loop, which lets the blocked call in the test return.
            box->done(0);
        }
    });
}

} // namespace

class TestChakraWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void entries();
    void options();
    void settings();
    void hoverAndClicks();
    void chakraInfo();
    void legendAndPictures();

private:
    // Shared by the tests of this class, which therefore give their scan files different names, c1
    // to c4.
    QTemporaryDir m_dir;
};

void TestChakraWidget::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The settings singleton reads from the temporary directory, so settings() finds nothing
    // stored beforehand.
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("settings.ini")));
}

void TestChakraWidget::entries()
{
    ChakraWidget widget;
    // Without mouse tracking Qt sends moves only while a button is held, and hovering would go
    // unnoticed.
    QVERIFY(widget.hasMouseTracking());
    QCOMPARE(widget.currentEntry(), -1);
    DataFile empty;
    // A file without scan data is refused and adds no entry.
    QVERIFY(!widget.setChakraData(&empty, QStringLiteral("none"), false));
    auto file = EnergyScanFixture::load(m_dir, QStringLiteral("c1.vdf"), {});
    QVERIFY(file);
    QVERIFY(widget.setChakraData(file.get(), QStringLiteral("one"), false));
    QVERIFY(widget.setChakraData(file.get(), QStringLiteral("two"), false));
    // The entry added last becomes current: two entries, so index 1.
    QCOMPARE(widget.currentEntry(), 1);
    widget.currentLegendRowChanged(0);
    QCOMPARE(widget.currentEntry(), 0);
    widget.setShowBalanced(true);
    widget.clear();
    QCOMPARE(widget.currentEntry(), -1);
    QVERIFY(widget.chakras()->entries().isEmpty());
    // Options outlive the entries.
    QVERIFY(widget.chakras()->circlesVisible());
}

void TestChakraWidget::options()
{
    ChakraWidget widget;
    QVERIFY(widget.simpleView());
    QVERIFY(!widget.onlyCenters());
    widget.setSimpleView(false);
    widget.setOnlyCenters(true);
    QVERIFY(!widget.simpleView());
    QVERIFY(widget.onlyCenters());
}

void TestChakraWidget::settings()
{
    ChakraWidget widget;
    // Moved off its default first, so the check after loading an empty group shows that the
    // default is put back and not merely left alone.
    widget.setSimpleView(false);
    widget.loadSettings(QStringLiteral("chakraWidgetEmpty"));
    QVERIFY(widget.simpleView());
    QVERIFY(!widget.onlyCenters());

    widget.setSimpleView(false);
    widget.setOnlyCenters(true);
    // Both stored values differ from the defaults, so the second widget can have got them only
    // from the settings.
    widget.saveSettings(QStringLiteral("chakrawidget"));
    ChakraWidget other;
    other.loadSettings(QStringLiteral("chakrawidget"));
    QVERIFY(!other.simpleView());
    QVERIFY(other.onlyCenters());
}

void TestChakraWidget::hoverAndClicks()
{
    auto file = EnergyScanFixture::load(m_dir, QStringLiteral("c2.vdf"), {});
    ChakraWidget widget;
    QVERIFY(widget.setChakraData(file.get(), QStringLiteral("A"), false));
    widget.resize(600, 450);
    // Paints once at the final size before the disc centres are asked for.
    widget.grab();
    QSignalSpy over(&widget, &ChakraWidget::mouseOverChakra);
    QSignalSpy clicks(&widget, &ChakraWidget::clickOnChakra);
    chakraWidgetMove(&widget, widget.chakras()->chakraCentre(0, 2));
    chakraWidgetMove(&widget, widget.chakras()->chakraCentre(0, 2) + QPoint(1, 0));
    // Straight from one disc to another: once with the new index.
    chakraWidgetMove(&widget, widget.chakras()->chakraCentre(0, 4));
    chakraWidgetMove(&widget, QPoint(2, 2));
    chakraWidgetMove(&widget, QPoint(3, 2));
    // Five moves give three signals: onto disc 2, onto disc 4 and off the discs. The one-pixel
    // step within disc 2 and the second move outside change nothing and stay silent.
    QCOMPARE(over.count(), 3);
    QCOMPARE(over.at(0).at(1).toInt(), 2);
    QCOMPARE(over.at(1).at(1).toInt(), 4);
    QCOMPARE(over.at(2).at(1).toInt(), -1);
    QCOMPARE(over.at(0).at(0).value<ChakraWidget *>(), &widget);

    QTest::mouseClick(&widget, Qt::RightButton, {}, widget.chakras()->chakraCentre(0, 4));
    // A right click on a disc and a left click beside the discs both stay silent.
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(clicks.count(), 0);
    QTest::mouseClick(&widget, Qt::LeftButton, {}, widget.chakras()->chakraCentre(0, 4));
    QCOMPARE(TestSupport::firstArgumentInts(clicks), (QList<int>{4}));
}

void TestChakraWidget::chakraInfo()
{
    auto file = EnergyScanFixture::load(m_dir, QStringLiteral("c3.vdf"), {});
    ChakraWidget widget;
    QString title;
    // No entry, or an index outside the seven: nothing opens.
    chakraWidgetCloseNextBox(&title);
    widget.showChakraInfo(1);
    // Lets the queued timer run out now; left pending, it could close a box meant for a later
    // check.
    QCoreApplication::processEvents();
    QVERIFY(title.isEmpty());
    QVERIFY(widget.setChakraData(file.get(), QStringLiteral("A"), false));
    // The indexes just outside the valid range 0 to 6.
    for (int index : {7, -1}) {
        chakraWidgetCloseNextBox(&title);
        widget.showChakraInfo(index);
        QCoreApplication::processEvents();
        QVERIFY(title.isEmpty());
    }
    chakraWidgetCloseNextBox(&title);
    // Returns only after the timer has closed the box, so the title can be compared at once
    // without processing events.
    widget.showChakraInfo(3);
    QCOMPARE(title, QStringLiteral("Chakra info"));
    widget.setOnlyCenters(true);
    chakraWidgetCloseNextBox(&title);
    widget.showChakraInfo(0);
    // The title still held the previous text, so this also proves that a second box opened.
    QCOMPARE(title, QStringLiteral("Nervous center info"));
}

void TestChakraWidget::legendAndPictures()
{
    QWidget parent;
    // The parent owns this layout, into which createWithLegend() can place its widgets.
    new QVBoxLayout(&parent);
    ChakraWidget *widget = ChakraWidget::createWithLegend(&parent, true, false);
    QVERIFY(widget->legendWidget());
    auto first = EnergyScanFixture::load(m_dir, QStringLiteral("c4.vdf"), {});
    QVERIFY(widget->setChakraData(first.get(), QStringLiteral("one"), false));
    QVERIFY(widget->setChakraData(first.get(), QStringLiteral("two"), false));
    widget->refreshLegend();
    LegendWidget *legend = widget->legendWidget();
    QCOMPARE(legend->count(), 2);
    // Refreshing the legend selects its first row, and the widget follows from entry 1 to entry 0.
    QCOMPARE(widget->currentEntry(), 0);
    legend->setCurrentRow(1);
    QCOMPARE(widget->currentEntry(), 1);

    // A width of -1 asks for the default size of 900 by 650, and the given height of 10 is
    // ignored.
    QCOMPARE(widget->renderPixmap(-1, 10, 1.0, false, false).size(), QSize(900, 650));
    // The scale multiplies both sides: 300 by 200 at 2.0 gives 600 by 400 pixels.
    QCOMPARE(widget->renderPixmap(300, 200, 2.0, false, false).size(), QSize(600, 400));
    QVERIFY(widget->renderPixmap(0, 200, 1.0, false, false).isNull());
    const QPixmap rows = LegendWidget::paintLegend(legend, 1.0, false);
    // The legend is joined to the picture after a gap of 10 pixels.
    QCOMPARE(widget->renderPixmap(-1, -1, 1.0, true, false).width(), 900 + 10 + rows.width());

    QTemporaryDir dir;
    QVERIFY(widget->saveImage(dir.filePath(QStringLiteral("c.png")), 450, 325, false, false));
    QCOMPARE(QImage(dir.filePath(QStringLiteral("c.png"))).size(), QSize(450, 325));
    // The subdirectory does not exist, so saving must report failure.
    QVERIFY(!widget->saveImage(dir.filePath(QStringLiteral("x/c.png")), 450, 325, false, false));

    // Painting into a foreign painter draws the light picture.
    QImage target(300, 220, QImage::Format_RGB32);
    target.fill(Qt::white);
    QPainter painter(&target);
    widget->paintTo(&painter, target.rect());
    // The painter must be finished before the image's pixels are read.
    painter.end();
    int coloured = 0;
    for (int y = 0; y < target.height(); y += 3)
        for (int x = 0; x < target.width(); x += 3)
            coloured += target.pixelColor(x, y) != QColor(Qt::white);
    // Every third pixel in both directions gives 100 by 74 samples, 7400 in all; more than 100
    // must differ from white.
    QVERIFY(coloured > 100);

    // Clicks open the description only when asked.
    ChakraWidget *informing = ChakraWidget::createWithLegend(&parent, false, true);
    QVERIFY(informing->setChakraData(first.get(), QStringLiteral("one"), false));
    informing->resize(600, 450);
    informing->grab();
    QString title;
    chakraWidgetCloseNextBox(&title);
    // The click opens the box and blocks until the timer queued above closes it.
    QTest::mouseClick(informing, Qt::LeftButton, {}, informing->chakras()->chakraCentre(0, 1));
    QCOMPARE(title, QStringLiteral("Chakra info"));
}

VELMORA_TEST_MAIN(TestChakraWidget)
#include "tst_chakrawidget.moc"
