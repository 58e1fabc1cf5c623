/*
 * Drives an ExtTextEdit through synthetic events, the clipboard and faked dialogs, then checks
 * what a user would notice: scroll ranges, page margins, inserted images and the frame that
 * resizes an image. The image tests build an ImageEditor, which places one picture at document
 * position 0 and works out where it lies on screen, so that hover, press and drag points can be
 * derived from it instead of fixed. Mouse events are delivered synchronously, so their effect is
 * checked at once, while results that depend on layout are polled with QTRY macros. The
 * application configuration is loaded before the first test and released after the last one.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/filehelpers.h"
#include "tests/app/modaldialog.h"
#include "widgets/exttextedit.h"
#include "widgets/reportprinter.h"
#include "widgets/resizeimagedialog.h"
#include "widgets/rubberbandwidget.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocumentFragment>

namespace {

// The QImage constructor leaves the pixels uninitialised, so the fill is needed to get defined
// content.
QImage solidImage(const QSize &size, const QColor &color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// sendEvent runs the handlers before it returns, so callers can check the result on the next line.
// The real pointer does not move. A move event has no button of its own, so a drag is expressed
// only through the held buttons.
void sendMove(QWidget *viewport, const QPoint &pos, Qt::MouseButtons buttons = Qt::NoButton)
{
    QMouseEvent move(QEvent::MouseMove, pos, viewport->mapToGlobal(pos), Qt::NoButton, buttons,
                     Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
}

// An editor with one image of the given size at the start of the document.
struct ImageEditor
{
    ImageEditor(const QSize &size = QSize(200, 100))
        : editor(QStringLiteral("testeditor"))
    {
        editor.resize(700, 500);
        // The resource is registered under the same name the image format uses below, so the
        // document finds the pixels when it lays out the image.
        editor.document()->addResource(QTextDocument::ImageResource,
                                       QUrl(QStringLiteral("picture.png")),
                                       solidImage(size, Qt::red));
        QTextCursor cursor(editor.document());
        QTextImageFormat format;
        format.setName(QStringLiteral("picture.png"));
        // The size is written into the format explicitly, because format() and imageHeight() read
        // it back from there and a resize is checked against these values.
        format.setWidth(size.width());
        format.setHeight(size.height());
        cursor.insertImage(format);
        cursor.insertText(QStringLiteral(" text after the picture"));
        editor.show();
        if (!QTest::qWaitForWindowExposed(&editor))
            qWarning("The editor window was not exposed");
        // Lets pending layout and scroll bar updates run, so that the cursor rectangles used by
        // imageArea() are settled.
        QCoreApplication::processEvents();
    }

    // Where the image lies in viewport coordinates.
    QRect imageArea()
    {
        // The image is one character, so the cursor positions 0 and 1 enclose it horizontally, and
        // vertically it stands on the baseline of the first line. For a 200 x 100 image with its
        // left side at x = 4 the second cursor is at 204, which gives the columns 4 to 203, and
        // the rows run from baseline - 100 to baseline - 1.
        QTextCursor cursor(editor.document());
        cursor.setPosition(0);
        const QRect before = editor.cursorRect(cursor);
        cursor.setPosition(1);
        const QRect after = editor.cursorRect(cursor);
        const QTextLine line = editor.document()->begin().layout()->lineAt(0);
        const int baseline = int(before.top() + line.ascent());
        return QRect(QPoint(before.left(), baseline - imageHeight()),
                     QPoint(after.left() - 1, baseline - 1));
    }

    int imageHeight() { return int(format().height()); }

    // Finds the first image fragment of the first block. Without an image the result is an empty
    // format, whose width and height read as 0, so a size comparison fails instead of crashing.
    QTextImageFormat format()
    {
        QTextBlock block = editor.document()->begin();
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                return it.fragment().charFormat().toImageFormat();
        return QTextImageFormat();
    }

    void hover(const QPoint &pos) { sendMove(editor.viewport(), pos); }

    ExtTextEdit editor;
};

// Walks the blocks and their fragments in document order, so the order of the names is also the
// order of the images in the text.
QStringList imageNames(QTextDocument *document)
{
    QStringList names;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                names << it.fragment().charFormat().toImageFormat().name();
    return names;
}

// Opens the context menu at pos, records the texts of its actions (separators
// as "-") and triggers the action with the given text (or just closes it).
QStringList contextMenu(QWidget *viewport, const QPoint &pos, const QString &trigger = QString())
{
    QStringList texts;
    // The timer must be running before the event is sent: a menu opened with exec() blocks inside
    // sendEvent, and then only a timer can reach it. With interval 0 it looks for a popup at each
    // pass of the event loop.
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&]() {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Stopped before anything is triggered, because an action that runs its own event loop
        // would let the timer fire again and record the entries twice.
        timer.stop();
        QAction *chosen = nullptr;
        for (QAction *action : menu->actions()) {
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
            if (!trigger.isEmpty() && action->text() == trigger)
                chosen = action;
        }
        // Triggered only after the loop has recorded all entries, so the list is complete whatever
        // the action does to the menu.
        if (chosen)
            chosen->trigger();
        menu->close();
    });
    timer.start();
    // Both positions are needed: the local one decides what lies under the pointer, the global one
    // where a menu opens.
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, viewport->mapToGlobal(pos));
    QApplication::sendEvent(viewport, &event);
    // The standard menu opens without blocking.
    if (!QTest::qWaitFor([&]() { return !texts.isEmpty(); }, 5000))
        qWarning("The context menu did not open");
    return texts;
}

// Shows the viewport margins that the editor sets.
class MarginEditor : public ExtTextEdit
{
public:
    MarginEditor()
        : ExtTextEdit(QStringLiteral("testeditor"))
    {}
    // viewportMargins() is protected in QAbstractScrollArea, so a subclass is needed to make it
    // readable from the tests.
    QMargins margins() const { return viewportMargins(); }
};

} // namespace

// Qt Test runs the private slots in the order of their declaration, with initTestCase first and
// cleanupTestCase last. A slot ending in _data fills the table for the test of the same name,
// which then runs once per row.
class TestExtTextEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pastedImageDataIsNamedInOrder();
    void construction();
    void normalModeScrollRange();
    void pageModeScrollRange();
    void pageModeMargins();
    void setHtmlLeavesMarginsOfTheFittedDocument_data();
    void setHtmlLeavesMarginsOfTheFittedDocument();
    void pageModeSwitch();
    void wheelOverTheMarginsScrolls();
    void pageFramesArePainted();
    void setHtmlWithTitle();
    void hoverShowsFrame();
    void handles_data();
    void handles();
    void drag_data();
    void drag();
    void frameHiddenByKeyAndLeave();
    void doubleClickOpensDialog_data();
    void doubleClickOpensDialog();
    void contextMenuOverImage();
    void imageInLinkShowsNoFrame();
    void droppedFiles();
    void insertImageFromFile();

private:
    // Shared by the tests that need files on disk. Each of them uses its own file names, and the
    // directory is removed together with the test object.
    QTemporaryDir m_dir;
};

void TestExtTextEdit::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Has to happen before the first editor is built, so that all tests start from the same loaded
    // configuration.
    AppConfig::instance()->load(configFilePath());
}

void TestExtTextEdit::cleanupTestCase()
{
    AppConfig::release();
}

void TestExtTextEdit::pastedImageDataIsNamedInOrder()
{
    ExtTextEdit editor(QStringLiteral("testeditor"));
    editor.show();
    QGuiApplication::clipboard()->setImage(solidImage(QSize(30, 20), Qt::blue));
    editor.paste();
    QGuiApplication::clipboard()->setImage(solidImage(QSize(10, 10), Qt::green));
    editor.paste();
    QCOMPARE(imageNames(editor.document()),
             (QStringList{QStringLiteral("dropped_image_1"), QStringLiteral("dropped_image_2")}));
    // The generated name is also the URL of the resource, so the pixels must be found under it.
    // The size 30 x 20 shows that the second paste did not replace the first image.
    const QVariant first = editor.document()->resource(QTextDocument::ImageResource,
                                                       QUrl(QStringLiteral("dropped_image_1")));
    QCOMPARE(first.value<QImage>().size(), QSize(30, 20));

    // Data that is no image inserts nothing, yet uses up a name.
    auto *broken = new QMimeData;
    // setImageData takes any variant, so this data claims to hold an image although its string
    // cannot be converted to one.
    broken->setImageData(QVariant(QStringLiteral("not an image")));
    // The clipboard takes ownership of the mime data, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(broken);
    editor.paste();
    QGuiApplication::clipboard()->setImage(solidImage(QSize(10, 10), Qt::green));
    editor.paste();
    // The number counts attempts, not images in the document: the failed paste used up 3, so the
    // third image is called dropped_image_4.
    QCOMPARE(imageNames(editor.document()).last(), QStringLiteral("dropped_image_4"));
}

void TestExtTextEdit::construction()
{
    ExtTextEdit editor(QStringLiteral("testeditor"));
    // Mouse tracking delivers moves while no button is held, which showing a frame on hover
    // depends on.
    QVERIFY(editor.testAttribute(Qt::WA_MouseTracking));
    QCOMPARE(editor.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(editor.reportPrinter());
    // As a child of the editor the printer is deleted with it.
    QCOMPARE(editor.reportPrinter()->parent(), &editor);
    QVERIFY(editor.resizeFrame()->isHidden());
    QCOMPARE(editor.resizeFrame()->parentWidget(), editor.viewport());
    QVERIFY(!editor.usePageMode());
    QVERIFY(editor.addSpaceToBottom());
    // Before anything is set, the page size of the editor is the one of its printer.
    QCOMPARE(editor.pageSizeMM(), editor.reportPrinter()->pageSize());
}

void TestExtTextEdit::normalModeScrollRange()
{
    ExtTextEdit editor(QStringLiteral("testeditor"));
    editor.resize(500, 400);
    editor.setPlainText(QStringLiteral("line\n").repeated(200));
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // A lambda, because QTRY_COMPARE evaluates it again at each attempt and the document height
    // may still change while the layout settles. With a document of 3400, a viewport of 400 and
    // 800 extra the range ends at 3400 - 400 + 800 = 3800.
    auto expected = [&](double extra) {
        return qRound(editor.document()->size().height() - editor.viewport()->height() + extra);
    };
    QTRY_COMPARE(editor.verticalScrollBar()->maximum(), expected(800));
    editor.setAddSpaceToBottom(false);
    QTRY_COMPARE(editor.verticalScrollBar()->maximum(), expected(0));
    // The document is as wide as the editor less its scroll bar.
    QTRY_COMPARE(editor.document()->pageSize().width(),
                 double(editor.width() - editor.verticalScrollBar()->width()));
}

void TestExtTextEdit::pageModeScrollRange()
{
    ExtTextEdit editor(QStringLiteral("testeditor"));
    editor.resize(900, 600);
    editor.setUsePageMode(true);
    editor.setPlainText(QStringLiteral("paragraph\n").repeated(150));
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    const QSizeF page = editor.reportPrinter()->pageSizePixels();
    QTRY_COMPARE(editor.document()->pageSize(), page);
    QVERIFY(editor.pageCount() >= 2);
    // In page mode the range covers whole pages, not just the text on the last one, and has no
    // extra space below. Three pages of 1000 pixels in a viewport of 600 give a maximum of 2400.
    QTRY_COMPARE(editor.verticalScrollBar()->maximum(),
                 qRound(editor.pageCount() * page.height()) - editor.viewport()->height());
}

void TestExtTextEdit::pageModeMargins()
{
    MarginEditor editor;
    editor.setUsePageMode(true);
    editor.setPlainText(QStringLiteral("one page"));
    const QSizeF page = editor.reportPrinter()->pageSizePixels();
    const int pageW = int(page.width());
    const int pageH = int(page.height());
    // Two widths that differ by one pixel make the free space even in one round and odd in the
    // other, which tests how the odd pixel is shared out.
    for (int extra : {400, 401}) {
        editor.resize(pageW + extra, pageH + 300);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        const int vsb = editor.verticalScrollBar()->width();
        // Three pixels are kept back beside the page and the scroll bar. With a scroll bar of 15,
        // the extra 400 leaves 382, split into 191 and 191, and 401 leaves 383, split into 191 on
        // the left and 192 on the right.
        const int free = editor.width() - pageW - vsb - 3;
        const int left = free / 2;
        const int right = free - left;
        // The horizontal scroll bar takes height from the page area only while it is shown, so it
        // must not be subtracted otherwise.
        const int hsb = editor.horizontalScrollBar()->isVisible()
                                ? editor.horizontalScrollBar()->height()
                                : 0;
        // The top margin is fixed at 10. The editor is 300 higher than the page, so without a
        // horizontal scroll bar the bottom margin is 300 - 12 = 288.
        QTRY_COMPARE(editor.margins(),
                     QMargins(left, 10, right, editor.height() - pageH - hsb - 12));
    }
    // No room left and right, and less than 20 pixels below the page.
    editor.resize(pageW, pageH + 15);
    // The formulas above would give a negative side margin and a bottom margin of at most 15 - 12
    // = 3. The expected values are the lower limits instead: 0 at the sides and 10 at the bottom.
    QTRY_COMPARE(editor.margins(), QMargins(0, 10, 0, 10));
}

void TestExtTextEdit::setHtmlLeavesMarginsOfTheFittedDocument_data()
{
    QTest::addColumn<int>("paragraphs");
    QTest::addColumn<int>("pages");
    QTest::newRow("one page") << 1 << 1;
    // For more than one page the number is a lower bound, since the exact count depends on the
    // font in use.
    QTest::newRow("three pages") << 120 << 3;
}

// The margins wait for the document fitted to the screen and are then set
// once, as a later update sets them: room below the last page only when the
// pages end above the editor's bottom.
void TestExtTextEdit::setHtmlLeavesMarginsOfTheFittedDocument()
{
    QFETCH(int, paragraphs);
    QFETCH(int, pages);
    MarginEditor editor;
    editor.setUsePageMode(true);
    const QSizeF page = editor.reportPrinter()->pageSizePixels();
    // Two page heights: a single page ends well above the editor's bottom, while three pages reach
    // past it.
    editor.resize(int(page.width()) + 200, int(page.height()) * 2);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QString html;
    for (int i = 0; i < paragraphs; ++i)
        html += QStringLiteral("<p style=\"font-size:24pt\">Paragraph %1 of the report</p>").arg(i);
    editor.setHtml(html, QStringLiteral("Title"));
    QVERIFY(pages == 1 ? editor.pageCount() == 1 : editor.pageCount() >= pages);
    // Read straight after setHtml, with no event loop in between, so margins that were corrected
    // later would be caught by the comparison after updateDocument().
    const QMargins set = editor.margins();
    editor.updateDocument();
    QCOMPARE(editor.margins(), set);
    // One page leaves about a page height of free room below it, whereas longer documents fall
    // back to the minimum of 10.
    QCOMPARE(set.bottom() > 10, pages == 1);
}

void TestExtTextEdit::pageModeSwitch()
{
    ExtTextEdit editor(QStringLiteral("testeditor"));
    editor.setShowPageNumbers(false);
    // Entering page mode switches the page numbers on, even though they were turned off just
    // before.
    editor.setUsePageMode(true);
    QCOMPARE(editor.property("class").toString(), QStringLiteral("pagestexteditor"));
    QCOMPARE(editor.viewport()->styleSheet(), QStringLiteral("background: white"));
    QVERIFY(editor.showPageNumbers());
    editor.setShowPageNumbers(false);
    // Setting the mode that is already active must do nothing. If it ran the switch again, the
    // page numbers turned off on the previous line would come back.
    editor.setUsePageMode(true);
    QVERIFY(!editor.showPageNumbers());
    // Leaving page mode clears the class property and the style sheet but does not touch the page
    // number setting.
    editor.setUsePageMode(false);
    QVERIFY(!editor.showPageNumbers());
    QVERIFY(editor.property("class").toString().isEmpty());
    QVERIFY(editor.viewport()->styleSheet().isEmpty());
    editor.setPageNumbersAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QCOMPARE(editor.pageNumbersAlignment(), Qt::AlignHCenter | Qt::AlignTop);
    editor.setPageNumbersFontSize(12);
    QCOMPARE(editor.pageNumbersFontSize(), 12);
}

void TestExtTextEdit::wheelOverTheMarginsScrolls()
{
    MarginEditor editor;
    editor.setUsePageMode(true);
    editor.setPlainText(QStringLiteral("paragraph\n").repeated(200));
    const QSizeF page = editor.reportPrinter()->pageSizePixels();
    editor.resize(int(page.width()) + 400, 600);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // The wheel event below is placed at x = 20, so the left margin has to be wide enough to
    // contain that point.
    QTRY_VERIFY(editor.margins().left() > 50);
    QCOMPARE(editor.verticalScrollBar()->value(), 0);
    // This point lies beside the page, outside the viewport, so the event goes to the editor
    // itself and not to the viewport, which handles the wheel elsewhere.
    const QPoint grey(20, 300);
    // An angle delta of -120 is one notch of a common wheel, turned towards the user, which
    // scrolls down. The pixel delta is left empty.
    QWheelEvent wheel(grey, editor.mapToGlobal(grey), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&editor, &wheel);
    QVERIFY(wheel.isAccepted());
    QTRY_VERIFY(editor.verticalScrollBar()->value() > 0);
}

void TestExtTextEdit::pageFramesArePainted()
{
    MarginEditor editor;
    editor.setUsePageMode(true);
    editor.setPlainText(QStringLiteral("paragraph\n").repeated(10));
    const QSizeF page = editor.reportPrinter()->pageSizePixels();
    editor.resize(int(page.width()) + 100, 700);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QTRY_VERIFY(editor.margins().left() > 0);
    // Grabbing the viewport runs its paint code and leaves out the margins, so x = 0 is the
    // viewport's left edge.
    const QImage image = editor.viewport()->grab().toImage();
    // The page outline (grey 196 in the light theme) runs down the page's right edge.
    const int xr = int(page.width()) + 3 - 2;
    bool outline = false;
    // Four columns are searched so that a small shift of the line does not fail the test. For a
    // page 794 wide xr is 795 and the columns are 793 to 796.
    for (int x = xr - 2; x <= xr + 1; ++x) {
        const QColor c = image.pixelColor(x, 300);
        // Darker than the white paper and with red and blue nearly equal means a grey line, which
        // excludes coloured pixels.
        outline = outline || (c.red() < 240 && qAbs(c.red() - c.blue()) < 6);
    }
    QVERIFY(outline);
    // The same row halfway across the page must be pure white, so the dark pixel found above is a
    // line and not a grey background.
    QCOMPARE(image.pixelColor(xr / 2, 300).lightness(), 255);
}

void TestExtTextEdit::setHtmlWithTitle()
{
    ExtTextEdit editor(QStringLiteral("testeditor"));
    editor.setHtml(QStringLiteral("<p>Report body</p>"), QStringLiteral("Report title"));
    QCOMPARE(editor.document()->metaInformation(QTextDocument::DocumentTitle),
             QStringLiteral("Report title"));
    QVERIFY(editor.toPlainText().contains(QStringLiteral("Report body")));
    QMap<QUrl, QVariant> images;
    images.insert(QUrl(QStringLiteral("b.png")), solidImage(QSize(3, 3), Qt::red));
    images.insert(QUrl(QStringLiteral("a.png")), solidImage(QSize(4, 4), Qt::red));
    editor.addImageResources(images);
    editor.addImageResource(QStringLiteral("c.png"), QPixmap(5, 5));
    QCOMPARE(editor.document()
                     ->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("a.png")))
                     .value<QImage>()
                     .size(),
             QSize(4, 4));
    // QPixmap(5, 5) has undefined content, so only the presence of the resource is checked.
    QVERIFY(editor.document()
                    ->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("c.png")))
                    .isValid());
}

void TestExtTextEdit::hoverShowsFrame()
{
    ImageEditor fixture;
    const QRect area = fixture.imageArea();
    fixture.hover(area.center());
    RubberBandWidget *frame = fixture.editor.resizeFrame();
    QVERIFY(frame->isVisible());
    QCOMPARE(frame->geometry().size(), QSize(200, 100));
    QCOMPARE(frame->geometry().left(), area.left());
    // One pixel of difference is allowed, because imageArea() derives the top from the line's
    // ascent, which is cut to an integer.
    QVERIFY(qAbs(frame->geometry().top() - area.top()) <= 1);
    // In the middle of the image the text cursor stays; the resize cursors belong to the border,
    // as the rows of handles_data show.
    QCOMPARE(fixture.editor.viewport()->cursor().shape(), Qt::IBeamCursor);

    // Away from the image the frame goes.
    fixture.hover(QPoint(area.right() + 150, area.bottom() + 150));
    QVERIFY(frame->isHidden());
}

void TestExtTextEdit::handles_data()
{
    QTest::addColumn<QPoint>("offset"); // from the frame's top-left corner
    QTest::addColumn<int>("shape");
    // The offsets refer to a frame of 200 x 100, so its last column is 199 and its last row is 99.
    QTest::newRow("top-left square") << QPoint(3, 3) << int(Qt::SizeFDiagCursor);
    QTest::newRow("top-left corner point") << QPoint(6, 6) << int(Qt::SizeFDiagCursor);
    QTest::newRow("left edge") << QPoint(2, 50) << int(Qt::SizeHorCursor);
    // Marks the inner limit of the border: an offset of 6 still counts in the corner row above,
    // while 7 is already plain image with the text cursor.
    QTest::newRow("7 px inside the left edge") << QPoint(7, 50) << int(Qt::IBeamCursor);
    QTest::newRow("top edge") << QPoint(100, 2) << int(Qt::SizeVerCursor);
    QTest::newRow("top-right") << QPoint(196, 3) << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom-right") << QPoint(197, 97) << int(Qt::SizeFDiagCursor);
    QTest::newRow("bottom-left") << QPoint(2, 96) << int(Qt::SizeBDiagCursor);
    QTest::newRow("right edge") << QPoint(195, 40) << int(Qt::SizeHorCursor);
    QTest::newRow("bottom edge") << QPoint(90, 95) << int(Qt::SizeVerCursor);
}

void TestExtTextEdit::handles()
{
    QFETCH(QPoint, offset);
    QFETCH(int, shape);
    ImageEditor fixture;
    // The frame appears only after a hover over the image, and its geometry is needed to turn the
    // offset into a viewport position.
    fixture.hover(fixture.imageArea().center());
    const QRect frame = fixture.editor.resizeFrame()->geometry();
    fixture.hover(frame.topLeft() + offset);
    QVERIFY(fixture.editor.resizeFrame()->isVisible());
    QCOMPARE(int(fixture.editor.viewport()->cursor().shape()), shape);
}

void TestExtTextEdit::drag_data()
{
    QTest::addColumn<QPoint>("grab"); // from the frame's top-left corner
    QTest::addColumn<QPoint>("move");
    QTest::addColumn<QSize>("size");
    // A corner keeps the ratio and follows the horizontal distance: 200 + 50 = 250 wide, and 250 *
    // 100 / 200 = 125 high.
    QTest::newRow("bottom-right 50 right") << QPoint(197, 97) << QPoint(50, 0) << QSize(250, 125);
    // At the left side a move to the right makes the image smaller: 200 - 50 = 150 wide, so 75
    // high.
    QTest::newRow("top-left 50 right") << QPoint(2, 2) << QPoint(50, 0) << QSize(150, 75);
    // An edge changes one dimension only, so the ratio is given up: 100 - 30 = 70 high with the
    // width still 200.
    QTest::newRow("bottom edge 30 up") << QPoint(100, 97) << QPoint(0, -30) << QSize(200, 70);
    QTest::newRow("corner ignores vertical") << QPoint(197, 97) << QPoint(0, 40) << QSize(200, 100);
    // The dragged left edge passes the fixed right edge and the frame turns over: it then covers
    // the columns 199 to 260, both included, which makes 62.
    QTest::newRow("left edge past the right") << QPoint(2, 50) << QPoint(260, 0) << QSize(62, 100);
}

void TestExtTextEdit::drag()
{
    QFETCH(QPoint, grab);
    QFETCH(QPoint, move);
    QFETCH(QSize, size);
    ImageEditor fixture;
    QWidget *viewport = fixture.editor.viewport();
    fixture.hover(fixture.imageArea().center());
    RubberBandWidget *frame = fixture.editor.resizeFrame();
    const QPoint start = frame->geometry().topLeft() + grab;
    fixture.hover(start);
    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    // The halfway move checks that the size follows the total distance from the press. In the
    // first row adding up the moves would give 200 + 25 + 50 = 275 instead of 250.
    sendMove(viewport, start + move / 2, Qt::LeftButton);
    sendMove(viewport, start + move, Qt::LeftButton);
    QVERIFY(frame->isVisible());
    QCOMPARE(frame->size(), size);
    QCOMPARE(frame->windowTitle(), QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
    // The release ends the drag: the frame disappears and the size it showed is written into the
    // image format of the document.
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, start + move);
    QVERIFY(frame->isHidden());
    QCOMPARE(QSize(int(fixture.format().width()), int(fixture.format().height())), size);
    // The resize is one step on the undo stack.
    fixture.editor.undo();
    // A width and a height recorded as separate steps would leave one of them changed after a
    // single undo.
    QCOMPARE(QSize(int(fixture.format().width()), int(fixture.format().height())), QSize(200, 100));
}

void TestExtTextEdit::frameHiddenByKeyAndLeave()
{
    ImageEditor fixture;
    fixture.hover(fixture.imageArea().center());
    QVERIFY(fixture.editor.resizeFrame()->isVisible());
    QTest::keyClick(&fixture.editor, Qt::Key_End);
    QVERIFY(fixture.editor.resizeFrame()->isHidden());
    fixture.hover(fixture.imageArea().center());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&fixture.editor, &leave);
    QVERIFY(fixture.editor.resizeFrame()->isHidden());
    // Without a scroll range setValue() below would change nothing and send no signal. Even this
    // short text becomes scrollable, because the editor adds space at the bottom by default.
    QTRY_VERIFY(fixture.editor.verticalScrollBar()->maximum() > 0);
    fixture.hover(fixture.imageArea().center());
    QVERIFY(fixture.editor.resizeFrame()->isVisible());
    // One pixel is enough: the frame has a fixed place in the viewport and would no longer match
    // the image once the text moves.
    fixture.editor.verticalScrollBar()->setValue(fixture.editor.verticalScrollBar()->value() + 1);
    QVERIFY(fixture.editor.resizeFrame()->isHidden());
}

void TestExtTextEdit::doubleClickOpensDialog_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("rejected") << false;
    QTest::newRow("accepted") << true;
}

void TestExtTextEdit::doubleClickOpensDialog()
{
    QFETCH(bool, accept);
    ImageEditor fixture;
    QSize shown;
    // Must be set up before the double click, because a modal dialog blocks the code that opens it
    // and the handler has to run inside that time.
    whenModalShown<ResizeImageDialog>([&](ResizeImageDialog *dialog) {
        // Read before the width is changed, to record what the dialog offers at first. If no
        // dialog appeared, shown would stay an invalid size and fail the comparison below.
        shown = QSize(dialog->widthBox()->value(), dialog->heightBox()->value());
        dialog->widthBox()->setValue(100);
        auto *box = dialog->findChild<QDialogButtonBox *>();
        QTest::mouseClick(box->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
                          Qt::LeftButton);
    });
    QTest::mouseDClick(fixture.editor.viewport(), Qt::LeftButton, {}, fixture.imageArea().center());
    QCOMPARE(shown, QSize(200, 100));
    const QSize now(int(fixture.format().width()), int(fixture.format().height()));
    // Only the width was set to 100, so the height of 50 shows that the dialog keeps the ratio of
    // 200 to 100. Cancel leaves the document as it was.
    QCOMPARE(now, accept ? QSize(100, 50) : QSize(200, 100));
}

void TestExtTextEdit::contextMenuOverImage()
{
    ImageEditor fixture;
    QWidget *viewport = fixture.editor.viewport();
    // Emptied first, so an image found there later can come only from the menu action.
    QGuiApplication::clipboard()->clear();
    const QStringList overImage = contextMenu(viewport, fixture.imageArea().center(),
                                              QStringLiteral("Copy image to clipboard"));
    QVERIFY(overImage.size() > 3);
    // Only the last three entries are compared, since the entries before them belong to the
    // standard menu and vary with the state of the editor.
    QCOMPARE(overImage.mid(overImage.size() - 3),
             (QStringList{QStringLiteral("-"), QStringLiteral("Copy image to clipboard"),
                          QStringLiteral("Resize image...")}));
    QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(200, 100));

    const QRect area = fixture.imageArea();
    const QStringList elsewhere
            = contextMenu(viewport, QPoint(area.right() + 200, area.bottom() + 200));
    // Needed for the next check to mean something: an empty list, from a menu that never opened,
    // would not contain the action either.
    QVERIFY(!elsewhere.isEmpty());
    QVERIFY(!elsewhere.contains(QStringLiteral("Copy image to clipboard")));
}

void TestExtTextEdit::imageInLinkShowsNoFrame()
{
    ExtTextEdit editor(QStringLiteral("testeditor"));
    editor.resize(700, 500);
    editor.document()->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("logo.png")),
                                   solidImage(QSize(120, 60), Qt::red));
    editor.setHtml(
            QStringLiteral("<a href=\"http://127.0.0.1/\"><img src=\"logo.png\" width=\"120\" "
                           "height=\"60\"></a> after"));
    // Registered again after setHtml, so the image is available whether or not replacing the
    // content dropped the earlier resource.
    editor.document()->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("logo.png")),
                                   solidImage(QSize(120, 60), Qt::red));
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QTextCursor cursor(editor.document());
    const QRect before = editor.cursorRect(cursor);
    // The centre of the 120 x 60 image, a place where an image outside a link would show its
    // frame.
    sendMove(editor.viewport(), QPoint(before.left() + 60, before.top() + 30));
    QVERIFY(editor.resizeFrame()->isHidden());
}

void TestExtTextEdit::droppedFiles()
{
    // The upper-case suffix checks that images are recognised regardless of case. The format is
    // passed to save() explicitly.
    const QString photo = m_dir.filePath(QStringLiteral("photo.PNG"));
    QVERIFY(solidImage(QSize(16, 12), Qt::green).save(photo, "PNG"));
    const QString notes = m_dir.filePath(QStringLiteral("notes.txt"));
    QFile file(notes);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A zero byte in the middle: the text before it must be inserted and the text after it left
    // out.
    file.write(QByteArray("Finger notes ") + QByteArray(1, '\0') + QByteArray("hidden"));
    file.close();

    ExtTextEdit editor(QStringLiteral("testeditor"));
    auto *data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(photo), QUrl::fromLocalFile(notes),
                   QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("missing.txt")))});
    QVERIFY(data->hasUrls());
    QGuiApplication::clipboard()->setMimeData(data);
    // QTextEdit sends pasted and dropped data through the same insertFromMimeData(), so pasting
    // also covers the drop. The missing file adds no image.
    editor.paste();
    QCOMPARE(imageNames(editor.document()), QStringList{QUrl::fromLocalFile(photo).toString()});
    QVERIFY(editor.toPlainText().contains(QStringLiteral("Finger notes ")));
    QVERIFY(!editor.toPlainText().contains(QStringLiteral("hidden")));
}

void TestExtTextEdit::insertImageFromFile()
{
    const QString path = m_dir.filePath(QStringLiteral("inserted.png"));
    QVERIFY(solidImage(QSize(40, 30), Qt::blue).save(path, "PNG"));
    ExtTextEdit editor(QStringLiteral("testeditor"));
    FileDialogSeen seen;
    // The answer has to be prepared first, because insertImage() does not return until the file
    // dialog is closed.
    answerFileDialog(path, &seen);
    editor.insertImage();
    QCOMPARE(seen.title, QStringLiteral("Select an image"));
    const QString name = QUrl::fromLocalFile(path).toString();
    QVERIFY(name.startsWith(QLatin1String("file:///")));
    QVERIFY(!name.startsWith(QLatin1String("file:////")));
    QCOMPARE(imageNames(editor.document()), QStringList{name});
    QCOMPARE(editor.document()
                     ->resource(QTextDocument::ImageResource, QUrl(name))
                     .value<QImage>()
                     .size(),
             QSize(40, 30));

    // Cancelled: nothing is inserted.
    answerFileDialog(QString());
    editor.insertImage();
    QCOMPARE(imageNames(editor.document()).size(), 1);
}

// The class with Q_OBJECT is defined in this .cpp file and not in a header, so the generated moc
// code has to be included below it.
VELMORA_TEST_MAIN(TestExtTextEdit)
#include "tst_exttextedit.moc"
