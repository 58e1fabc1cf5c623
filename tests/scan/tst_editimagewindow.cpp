/*
 * Drives an image editing window from outside: each test builds its own window, looks up buttons
 * and widgets by name or type, sends clicks and strokes, then reads the picture or the ellipse
 * back. Pictures are synthetic and uniformly grey, so one painted pixel is enough to judge a
 * stroke. The one state that outlives a window is the brush size in the AppConfig singleton, which
 * is removed before each test.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/windowhelpers.h"
#include "calibration/ellipsepositionwidget.h"
#include "cloud/userdata.h"
#include "document/ellipse.h"
#include "scan/editimagewindow.h"
#include "scan/imageareawidget.h"
#include "widgets/rcolorpicker.h"
#include "widgets/rcolorpickerpopup.h"

#include <QHBoxLayout>
#include <QImage>
#include <QSpinBox>
#include <QToolButton>
#include <QUndoStack>

namespace {

// Index i is given grey level i, so pixelIndex() in the tests reads the grey value directly: 200
// is untouched background and 0 is a black stroke.
QImage editImageFinger(int width, int height)
{
    QImage image(width, height, QImage::Format_Indexed8);
    image.setColorCount(256);
    for (int i = 0; i < 256; ++i)
        image.setColor(i, qRgb(i, i, i));
    image.fill(200);
    return image;
}

// Lets a test make a filled-in ellipse in one declaration; the values go in through set().
struct EditImageEllipse
{
    Ellipse ellipse;
    EditImageEllipse(double cx, double cy, double a, double b, double theta)
    {
        ellipse.set(cx, cy, a, b, theta);
    }
};

// A missing button gives null after a warning with its name, which tells a mistyped name from a
// failed check.
QToolButton *editImageButton(EditImageWindow &window, const char *name)
{
    QToolButton *button = window.findChild<QToolButton *>(QLatin1String(name));
    if (!button)
        qWarning("no button %s", name);
    return button;
}

// Strokes are given in widget pixels, so the zoom has to be divided out before looking at the
// unzoomed picture.
void editImageStroke(ImageAreaWidget *area, QPoint from, QPoint to)
{
    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, from);
    // A move has no button of its own, hence NoButton, but it must report the left button as held.
    // The event is built by hand to state both. sendEvent() delivers it at once, before the
    // release.
    QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(area->mapToGlobal(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &move);
    QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, to);
}

} // namespace

class TestEditImageWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void saveFollowsTheEdits();
    void brushSizeIsKept();
    void storedBrushSizeIsClamped();
    // QtTest calls this for the rows of the test with the same name; it is not run as a test
    // itself.
    void zoomFitsTheScreenHeight_data();
    void zoomFitsTheScreenHeight();
    void ellipseMode();
    void noEllipseHidesItsButtons();
    void greyColours();
};

void TestEditImageWindow::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + QStringLiteral("editimage.ini"));
}

// Tests leave values such as 7 or 60 in the settings. Without the removal, the default of 24 would
// depend on the order of the tests.
void TestEditImageWindow::init()
{
    AppConfig::instance()->remove(QStringLiteral("editimage/brushsize"));
}

void TestEditImageWindow::saveFollowsTheEdits()
{
    EditImageWindow window;
    EditImageEllipse fitted(30, 20, 10, 8, 0.3);
    window.setImage(editImageFinger(60, 40), fitted.ellipse);
    window.show();
    // The title follows the account's "one finger, not finger" permission.
    QCOMPARE(window.windowTitle(),
             UserData::instance()->checkPermission(QStringLiteral("scan"),
                                                   QStringLiteral("one_finger_not_finger"))
                     ? QStringLiteral("Edit image")
                     : QStringLiteral("Edit finger image"));
    QVERIFY(!(window.windowFlags() & Qt::WindowContextHelpButtonHint));

    QToolButton *save = editImageButton(window, "SaveAndCloseButton");
    QToolButton *undo = editImageButton(window, "UndoButton");
    QToolButton *redo = editImageButton(window, "RedoButton");
    QVERIFY(!save->isEnabled());
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());

    ImageAreaWidget *area = window.imageArea();
    area->setBrushSize(3);
    editImageStroke(area, QPoint(10, 10), QPoint(40, 10));
    QVERIFY(save->isEnabled());
    QVERIFY(undo->isEnabled());

    // QImage shares its data until one side is written to, so this copy keeps the stroked state
    // while undo and redo change the area.
    const QImage stroked = area->image();
    undo->click();
    QVERIFY(area->image() != stroked);
    // Undoing the only stroke does not disable Save again.
    QVERIFY(save->isEnabled());
    QVERIFY(redo->isEnabled());
    redo->click();
    QCOMPARE(area->image(), stroked);

    save->click();
    QCOMPARE(window.result(), int(QDialog::Accepted));
    const QImage gray = area->grayImage();
    QCOMPARE(gray.format(), QImage::Format_Indexed8);
    // The stroke ran in widget pixels and the grey image is unzoomed. At zoom 3, 10 becomes
    // qRound(3.33) = 3, and the pixel tested, (5, 3), lies near widget x 15, inside the stroke
    // from 10 to 40.
    const int zoomed = qRound(10 / area->zoom());
    QCOMPARE(gray.pixelIndex(zoomed + 2, zoomed), 0);
    QCOMPARE(gray.pixelIndex(1, gray.height() - 1), 200);
}

void TestEditImageWindow::brushSizeIsKept()
{
    {
        EditImageWindow window;
        QCOMPARE(window.imageArea()->brushSize(), 24);
        QSpinBox *spin = window.findChild<QSpinBox *>(QStringLiteral("BrushSizeSpinBox"));
        QCOMPARE(spin->value(), 24);
        spin->setValue(7);
        QCOMPARE(window.imageArea()->brushSize(), 7);
    }
    // Read after the inner scope has destroyed the first window, so it does not matter whether the
    // value is stored on the change or on closing.
    QCOMPARE(AppConfig::instance()->value(QStringLiteral("editimage/brushsize")).toInt(), 7);
    EditImageWindow again;
    QCOMPARE(again.imageArea()->brushSize(), 7);
}

void TestEditImageWindow::storedBrushSizeIsClamped()
{
    // 60 lies above the limit of 40; the spin box and the paint area must both end up at the
    // limit.
    AppConfig::instance()->setValue(QStringLiteral("editimage/brushsize"), 60);
    EditImageWindow window;
    QCOMPARE(window.findChild<QSpinBox *>(QStringLiteral("BrushSizeSpinBox"))->value(), 40);
    QCOMPARE(window.imageArea()->brushSize(), 40);
}

void TestEditImageWindow::zoomFitsTheScreenHeight_data()
{
    // The rows give heights only, because the zoom to expect depends on the screen. With a limit
    // of 1000, 285 gets 3.0 (855), 400 gets 2.5 (exactly 1000) and 5000 stays at 1.0.
    QTest::addColumn<int>("height");
    QTest::newRow("small") << 40;
    QTest::newRow("finger") << 285;
    QTest::newRow("tall") << 400;
    QTest::newRow("taller than the screen") << 5000;
}

void TestEditImageWindow::zoomFitsTheScreenHeight()
{
    QFETCH(int, height);
    EditImageWindow window;
    const int limit = screenSizeLessMargin(&window, 20).height() - 45;
    window.setImage(editImageFinger(50, height), Ellipse());

    // The largest of 1.0 .. 3.0 (steps 0.5) whose zoomed height fits; 1.0 at least.
    double expected = 1.0;
    // Steps of 0.5 are exact in binary, so the loop does reach 3.0 and the zoom can be compared
    // exactly. Adding 0.5 before qFloor() rounds to nearest: 285 at 1.5 is 427.5, counted as 428.
    for (double zoom = 1.5; zoom <= 3.0; zoom += 0.5) {
        if (qFloor(height * zoom + 0.5) > limit)
            break;
        expected = zoom;
    }
    QCOMPARE(window.imageArea()->zoom(), expected);
    // Painting and ellipse editing must share one scale, or the ellipse would sit elsewhere on the
    // picture after switching.
    QCOMPARE(window.findChild<EllipsePositionWidget *>()->scale(), expected);
    QCOMPARE(window.imageArea()->size().height(), qFloor(height * expected + 0.5));
}

void TestEditImageWindow::ellipseMode()
{
    EditImageWindow window;
    EditImageEllipse fitted(30, 20, 10, 8, 0.3);
    window.setImage(editImageFinger(60, 40), fitted.ellipse);
    window.show();
    QToolButton *edit = editImageButton(window, "EditEllipseButton");
    QToolButton *reset = editImageButton(window, "ResetEllipseButton");
    QToolButton *save = editImageButton(window, "SaveAndCloseButton");
    auto *ellipseWidget = window.findChild<EllipsePositionWidget *>();
    QVERIFY(edit->isVisible() && reset->isVisible());
    QVERIFY(!edit->isChecked());
    QVERIFY(!reset->isEnabled());
    QVERIFY(!ellipseWidget->isVisible());
    QVERIFY(!ellipseWidget->showEraseRadius());
    QCOMPARE(window.ellipse()->cx(), 30.0);
    QCOMPARE(window.ellipse()->theta(), 0.3);

    edit->click();
    QVERIFY(edit->isChecked());
    QVERIFY(!window.imageArea()->isVisible());
    QVERIFY(ellipseWidget->isVisible());
    QVERIFY(reset->isEnabled());
    QVERIFY(!window.isEllipseChanged());

    // The user drags the ellipse.
    window.ellipse()->setCx(34);
    // Moving the ellipse and marking it as changed are separate steps; the flag is what enables
    // Save here.
    ellipseWidget->setChanged(true);
    QVERIFY(window.isEllipseChanged());
    QVERIFY(save->isEnabled());

    // Back to painting and into the ellipse again: the new place stays, the
    // changed flag goes.
    edit->click();
    QVERIFY(window.imageArea()->isVisible());
    QVERIFY(!ellipseWidget->isVisible());
    QVERIFY(!reset->isEnabled());
    edit->click();
    QVERIFY(!window.isEllipseChanged());
    QCOMPARE(window.ellipse()->cx(), 34.0);
    QVERIFY(!save->isEnabled());

    // The ellipse still stands at 34 from the earlier move, so Reset has to bring back the values
    // given to setImage(), not those from entering the mode.
    ellipseWidget->setChanged(true);
    reset->click();
    QVERIFY(!window.isEllipseChanged());
    QCOMPARE(window.ellipse()->cx(), 30.0);
    QCOMPARE(window.ellipse()->axisA(), 10.0);
    QVERIFY(!save->isEnabled());
}

void TestEditImageWindow::noEllipseHidesItsButtons()
{
    EditImageWindow window;
    window.setImage(editImageFinger(60, 40), Ellipse());
    // Children of a window that is not shown are never visible. Showing it first, and finding Save
    // visible, gives the two negative checks their meaning.
    window.show();
    QVERIFY(!editImageButton(window, "EditEllipseButton")->isVisible());
    QVERIFY(!editImageButton(window, "ResetEllipseButton")->isVisible());
    QVERIFY(editImageButton(window, "SaveAndCloseButton")->isVisible());
}

void TestEditImageWindow::greyColours()
{
    EditImageWindow window;
    window.setImage(editImageFinger(60, 40), Ellipse());
    window.show();
    auto *picker = window.findChild<RColorPicker *>();
    QVERIFY(picker);
    QCOMPARE(picker->text(), QStringLiteral("Fill color"));
    QCOMPARE(picker->property("class").toString(), QStringLiteral("defbutton"));
    auto *row = window.findChild<QHBoxLayout *>(QStringLiteral("TopHorizontalLayout"));
    QCOMPARE(row->indexOf(picker), 3);
    const QVector<QColor> colours = picker->popup()->colors();
    QCOMPARE(colours.size(), 256);
    for (int i = 0; i < 256; ++i)
        QCOMPARE(colours.at(i), QColor(i, i, i));

    ImageAreaWidget *area = window.imageArea();
    area->setBrushSize(6);
    // Equal start and end points paint a single dot, in the initial black.
    editImageStroke(area, QPoint(5, 5), QPoint(5, 5));
    const QImage before = area->grayImage();
    // Calls the handler of a popup choice directly, without opening the popup. A new colour
    // applies to later strokes only, so the picture must stay as it was.
    picker->onPopupSelected(QColor(90, 90, 90));
    QCOMPARE(area->paintColor(), QColor(90, 90, 90));
    QCOMPARE(area->grayImage(), before);
    editImageStroke(area, QPoint(40, 30), QPoint(40, 30));
    // At zoom 3 the second dot is read at (13, 10) and the first at (2, 2); the first must still
    // be 0.
    const int x = qRound(40 / area->zoom()), y = qRound(30 / area->zoom());
    QCOMPARE(area->grayImage().pixelIndex(x, y), 90);
    QCOMPARE(area->grayImage().pixelIndex(qRound(5 / area->zoom()), qRound(5 / area->zoom())), 0);
}

VELMORA_TEST_MAIN(TestEditImageWindow)
#include "tst_editimagewindow.moc"
