/*
 * Checks how an ImageNotesWidget lays out and paints a picture with its label boxes and notes, and
 * how presses select them. Plain square SVG pictures and a fixed palette let the tests find
 * positions by reading single pixels of a rendered image. The geometry of areas and notes comes
 * from painting, so a test that clicks or reads a rectangle has to render, grab or repaint first.
 * Most positions follow from the margin of 6 pixels and the square shape of the picture.
 */
#include "tests/support/testmain.h"

#include "widgets/imagenoteitempath.h"
#include "widgets/imagenoteitemtext.h"
#include "widgets/imagenoteswidget.h"

#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// The rectangle fills the square view box, so wherever the scaled picture is painted it has one
// solid colour. An empty path is returned if the file cannot be written.
QString writeSvg(const QTemporaryDir &dir, const QString &name, const QString &color)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" "
                              "height=\"100\" viewBox=\"0 0 100 100\"><rect x=\"0\" y=\"0\" "
                              "width=\"100\" height=\"100\" fill=\"%1\"/></svg>")
                       .arg(color)
                       .toUtf8());
    return path;
}

// A square path over the given fractions.
ImageNoteItemPath *squareNote(ImageNotesWidget *widget, int uid, double x0, double y0, double x1,
                              double y1)
{
    // The points go round the corners and end at the starting point, so the outline is closed.
    // Fractions refer to the picture, and values outside 0 to 1 reach beyond it.
    const QVector<PathStep> steps{{0, {x0, y0}}, {1, {x1, y0}},   {1, {x1, y1}}, {1, {x0, y1}},
                                  {1, {x0, y0}}, {7, {0.5, 0.5}}, {2, {0.1}}};
    auto *note = new ImageNoteItemPath(steps, uid, widget);
    note->setSelectable(true);
    return note;
}

// The colours are fixed and differ from each other, so the checks do not depend on the desktop
// theme and a mixed-up role is noticed.
QPalette fixedPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(250, 250, 250));
    palette.setColor(QPalette::WindowText, QColor(10, 10, 10));
    palette.setColor(QPalette::Highlight, QColor(0, 0, 200));
    palette.setColor(QPalette::HighlightedText, QColor(255, 255, 0));
    return palette;
}

// The limits leave room for small colour differences from scaling. The window colour (250, 250,
// 250) is also high in red, but fails on green and blue.
bool isRed(const QColor &c)
{
    return c.red() > 200 && c.green() < 50 && c.blue() < 50;
}

} // namespace

class TestImageNotesWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void coloursFollowPalette();
    void renderPixmapSize_data();
    void renderPixmapSize();
    void pictureWithoutAreas();
    void areasTakeTheRightColumn();
    void anchorAtOriginDrawsNoLine();
    void samePlaceOnRepaint();
    void newImageAtNextPaint();
    void areaSelection();
    void pressOnLabelBoxBeatsNote();
    void pressSelectsFirstNote();
    void selectNoteUnknownUid();
    void noteColors();
    void textNoteLayout();
    void saveImage();

private:
    // Holds the pictures that initTestCase writes and the image that saveImage() stores; it is
    // deleted with the test object.
    QTemporaryDir m_dir;
    QString m_red;
    QString m_green;
};

void TestImageNotesWidget::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_red = writeSvg(m_dir, QStringLiteral("red.svg"), QStringLiteral("#ff0000"));
    m_green = writeSvg(m_dir, QStringLiteral("green.svg"), QStringLiteral("#00ff00"));
}

void TestImageNotesWidget::coloursFollowPalette()
{
    ImageNotesWidget widget;
    QCOMPARE(widget.margin(), 6);
    // The spies are connected before the palette changes, and one palette change must lead to
    // exactly one signal per colour.
    QSignalSpy bg(&widget, &ImageNotesWidget::bgColorChanged);
    QSignalSpy select(&widget, &ImageNotesWidget::selectColorChanged);
    widget.setPalette(fixedPalette());
    QCOMPARE(widget.bgColor(), QColor(250, 250, 250));
    QCOMPARE(widget.textColor(), QColor(10, 10, 10));
    QCOMPARE(widget.selectColor(), QColor(0, 0, 200));
    QCOMPARE(widget.selectTextColor(), QColor(255, 255, 0));
    QCOMPARE(bg.count(), 1);
    QCOMPARE(select.count(), 1);
    QSignalSpy margin(&widget, &ImageNotesWidget::marginChanged);
    // 6 is already the margin, so this call must stay silent; only the change to 4 is counted.
    widget.setMargin(6);
    widget.setMargin(4);
    QCOMPARE(margin.count(), 1);
}

void TestImageNotesWidget::renderPixmapSize_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("dpr");
    QTest::addColumn<QSize>("pixels");
    // A width of -1 selects the default for both dimensions: the given height of 500 is ignored
    // and the result is 650 x 900.
    QTest::newRow("default size") << -1 << 500 << 1.0 << QSize(650, 900);
    QTest::newRow("given size") << 300 << 200 << 1.0 << QSize(300, 200);
    // The size is given in logical pixels, so a ratio of 2 doubles the pixmap to 600 x 400.
    QTest::newRow("ratio 2") << 300 << 200 << 2.0 << QSize(600, 400);
}

void TestImageNotesWidget::renderPixmapSize()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, dpr);
    QFETCH(QSize, pixels);
    ImageNotesWidget widget;
    widget.setImage(m_red);
    const QPixmap pixmap = widget.renderPixmap(width, height, dpr);
    QCOMPARE(pixmap.size(), pixels);
    QCOMPARE(pixmap.devicePixelRatio(), dpr);
    // The picture starts at the margin.
    const QImage image = pixmap.toImage();
    // The margin of 6 scales with the ratio. At ratio 2 the picture starts at pixel 12, so pixel
    // 16 is inside it and pixel 6, tested next, is still margin.
    QVERIFY(isRed(image.pixelColor(qRound(8 * dpr), qRound(8 * dpr))));
    QVERIFY(!isRed(image.pixelColor(qRound(3 * dpr), qRound(3 * dpr))));
}

void TestImageNotesWidget::pictureWithoutAreas()
{
    ImageNotesWidget widget;
    widget.setPalette(fixedPalette());
    widget.setImage(m_red);
    // A wide picture area: the square takes the full height, 188 x 188.
    QImage image = widget.renderPixmap(300, 200, 1.0).toImage();
    QVERIFY(isRed(image.pixelColor(6, 6)));
    // The region is 288 x 188 after the margins. The picture starts at its left edge and is not
    // centred, so its last column is 6 + 188 - 1 = 193.
    QVERIFY(isRed(image.pixelColor(193, 193)));
    QVERIFY(!isRed(image.pixelColor(195, 100)));
    // A tall area: the full width (no label column) bounds the picture.
    image = widget.renderPixmap(120, 400, 1.0).toImage();
    // 120 - 2 * 6 = 108 pixels of width give the columns 6 to 113, so 115 is already background.
    QVERIFY(isRed(image.pixelColor(113, 10)));
    QVERIFY(!isRed(image.pixelColor(115, 10)));
}

void TestImageNotesWidget::areasTakeTheRightColumn()
{
    ImageNotesWidget widget;
    widget.setPalette(fixedPalette());
    widget.setImage(m_red);
    widget.addArea(QStringLiteral("C1"), Qt::white, Qt::black, QPointF(0.5, 0.2));
    widget.addArea(QStringLiteral("Th12"), Qt::white, Qt::black, QPointF(0.5, 0.8));
    // Adding an area only stores it; its rectangle is worked out when the widget is painted.
    QVERIFY(widget.areas().at(0).rect.isNull());
    widget.renderPixmap(400, 200, 1.0);
    const QVector<NoteArea> &areas = widget.areas();
    // Region (6, 6) - (393, 193): boxes end at the right edge, all as wide as the widest text + 10.
    QCOMPARE(areas.at(0).rect.right(), 393);
    QCOMPARE(areas.at(0).rect.width(), areas.at(1).rect.width());
    // The region of 188 pixels is shared equally, 94 for each of the two labels. The first box is
    // therefore centred near 6 + 47 = 53, with one pixel allowed for rounding.
    const int rowHeight = 188 / 2;
    QVERIFY(areas.at(0).rect.center().y() >= 6 + rowHeight / 2 - 1);
    QVERIFY(areas.at(0).rect.center().y() <= 6 + rowHeight / 2 + 1);
    QVERIFY(areas.at(1).rect.top() > areas.at(0).rect.bottom());
}

void TestImageNotesWidget::anchorAtOriginDrawsNoLine()
{
    ImageNotesWidget widget;
    widget.setPalette(fixedPalette());
    widget.setImage(m_green);
    // Blue is the colour of the connecting line, so counting blue pixels tells whether it was
    // drawn. The green picture and the almost black text do not match the test for blue.
    widget.addArea(QStringLiteral("A"), Qt::white, QColor(0, 0, 255), QPointF(0, 0));
    const QImage without = widget.renderPixmap(400, 200, 1.0).toImage();
    ImageNotesWidget other;
    other.setPalette(fixedPalette());
    other.setImage(m_green);
    other.addArea(QStringLiteral("A"), Qt::white, QColor(0, 0, 255), QPointF(0.5, 0.5));
    const QImage with = other.renderPixmap(400, 200, 1.0).toImage();
    auto bluePixels = [](const QImage &image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // The palette's highlight (0, 0, 200) would be counted too, so no area may be
                // selected in this test.
                count += (c.blue() > 150 && c.red() < 100 && c.green() < 100) ? 1 : 0;
            }
        return count;
    };
    QCOMPARE(bluePixels(without), 0);
    // Only a lower bound, because the length of the line depends on the width of the label, and so
    // on the font.
    QVERIFY(bluePixels(with) > 20);
}

void TestImageNotesWidget::samePlaceOnRepaint()
{
    ImageNotesWidget widget;
    widget.setPalette(fixedPalette());
    widget.setImage(m_red);
    widget.addArea(QStringLiteral("Label"), Qt::white, Qt::black, QPointF(0.5, 0.5));
    widget.resize(400, 200);
    const QImage first = widget.grab().toImage();
    const QImage second = widget.grab().toImage();
    // Painting must not shift anything for the next time, for instance by placing the picture
    // relative to label boxes left from the previous paint.
    QCOMPARE(first, second);
    // Left of the label column.
    QVERIFY(isRed(first.pixelColor(10, 100)));
    QVERIFY(widget.areas().first().rect.left() > 190);
}

void TestImageNotesWidget::newImageAtNextPaint()
{
    ImageNotesWidget widget;
    widget.resize(300, 200);
    widget.setImage(m_red);
    // This first grab makes the widget really paint the red picture, so a rendering kept from it
    // would show up after the change to green.
    QVERIFY(isRed(widget.grab().toImage().pixelColor(50, 50)));
    widget.setImage(m_green);
    const QColor c = widget.grab().toImage().pixelColor(50, 50);
    QVERIFY2(c.green() > 200 && c.red() < 50, qPrintable(c.name()));
}

void TestImageNotesWidget::areaSelection()
{
    ImageNotesWidget widget;
    widget.setPalette(fixedPalette());
    widget.setImage(m_green);
    for (const char *text : {"A", "B", "C"})
        widget.addArea(QString::fromLatin1(text), Qt::white, Qt::black, QPointF(0.2, 0.2));
    QCOMPARE(widget.selectedAreaIndex(), -1);
    widget.setSelectedArea(1);
    QCOMPARE(widget.selectedAreaIndex(), 1);
    const QImage image = widget.renderPixmap(400, 300, 1.0).toImage();
    const QRect box = widget.areas().at(1).rect;
    // The point lies 3 pixels inside the box. Boxes are 10 pixels wider than the widest text, so
    // the fill is seen there and not a letter.
    QCOMPARE(image.pixelColor(box.left() + 3, box.center().y() - 3), QColor(0, 0, 200));
    // With three areas the valid indexes are 0 to 2. An index beyond them clears the selection and
    // is not stored.
    widget.setSelectedArea(7);
    QCOMPARE(widget.selectedAreaIndex(), -1);
    widget.setSelectedArea(2);
    widget.setSelectedArea(-1);
    QCOMPARE(widget.selectedAreaIndex(), -1);
    widget.clearAreas();
    QVERIFY(widget.areas().isEmpty());
}

void TestImageNotesWidget::pressOnLabelBoxBeatsNote()
{
    ImageNotesWidget widget;
    widget.setImage(m_red);
    widget.addArea(QStringLiteral("Box"), Qt::white, Qt::black, QPointF(0.5, 0.5));
    // A note over the whole picture and far beyond: its path covers the label column too.
    auto *note = squareNote(&widget, 7, -5.0, -5.0, 5.0, 5.0);
    widget.addNote(note);
    widget.resize(400, 200);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // Paints at once, so the label rectangle and the path of the note are known before they are
    // used below.
    widget.repaint();
    QSignalSpy clicked(&widget, &ImageNotesWidget::clickedOnNote);
    QSignalSpy selected(&widget, &ImageNotesWidget::itemSelected);
    const QRect box = widget.areas().first().rect;
    // Makes sure that the note also lies under the click; otherwise the test would pass without
    // any choice between the two.
    QVERIFY(note->contains(box.center()));
    QTest::mouseClick(&widget, Qt::LeftButton, {}, box.center());
    QCOMPARE(clicked.count(), 1);
    // The argument is 0, the index of the only area, and not 7, the uid of the note below it.
    QCOMPARE(clicked.at(0).at(0).toInt(), 0);
    QCOMPARE(selected.count(), 0);
    QVERIFY(!note->selected());
}

void TestImageNotesWidget::pressSelectsFirstNote()
{
    ImageNotesWidget widget;
    widget.setPalette(fixedPalette());
    widget.setImage(m_red);
    auto *first = squareNote(&widget, 1, 0.1, 0.1, 0.6, 0.6);
    auto *second = squareNote(&widget, 2, 0.4, 0.4, 0.9, 0.9);
    auto *fixed = squareNote(&widget, 3, 0.0, 0.0, 1.0, 1.0);
    // Covers the whole picture but cannot be selected by a press, so it must neither take the
    // click nor lose the selection set here by code. Its selected colours are transparent to keep
    // it out of the pixel check below.
    fixed->setSelectable(false);
    fixed->setSelected(true);
    fixed->setSelectedBrushColor(Qt::transparent);
    fixed->setSelectedPenColor(Qt::transparent);
    widget.addNote(first);
    widget.addNote(second);
    widget.addNote(fixed);
    // The two flags choose pen or fill and selected or normal, so this sets the fill used while
    // note 2 is selected.
    widget.setNoteColors(2, false, true, QColor(0, 255, 0));
    widget.resize(206, 206);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.repaint();
    // The picture is 194 x 194 at (6, 6); 0.5 of it lies in both squares.
    QSignalSpy selected(&widget, &ImageNotesWidget::itemSelected);
    // Position 0.5 lies in both squares, 0.1 to 0.6 and 0.4 to 0.9. The note that was added first
    // wins.
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(6 + 97, 6 + 97));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), 1);
    QVERIFY(first->selected());
    QVERIFY(!second->selected());
    QVERIFY(fixed->selected());
    QCOMPARE(widget.selectedNoteUid(), 1);

    // 170 / 194 is about 0.88, which only the second selectable square covers. The right button
    // selects just as the left one does.
    QTest::mouseClick(&widget, Qt::RightButton, {}, QPoint(6 + 170, 6 + 170));
    QVERIFY(second->selected());
    QVERIFY(!first->selected());
    // The selected second square is drawn with its selected fill.
    const QImage image = widget.grab().toImage();
    QCOMPARE(image.pixelColor(6 + 160, 6 + 160), QColor(0, 255, 0));

    // A press that hits nothing changes nothing.
    widget.selectNote(1);
    // selectNote() emits itemSelected itself, so the spy is emptied before the press in the margin
    // at (2, 2).
    selected.clear();
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(selected.count(), 0);
    QVERIFY(first->selected());
}

void TestImageNotesWidget::selectNoteUnknownUid()
{
    ImageNotesWidget widget;
    auto *a = squareNote(&widget, 1, 0, 0, 1, 1);
    auto *b = squareNote(&widget, 2, 0, 0, 1, 1);
    widget.addNote(a);
    widget.addNote(b);
    widget.selectNote(2);
    QSignalSpy selected(&widget, &ImageNotesWidget::itemSelected);
    // Created after note 2 was selected, so the single change it counts is the loss of that
    // selection.
    QSignalSpy changed(b, &ImageNoteItem::selectedChanged);
    // An unknown uid is still reported through itemSelected, with the value as given, but it
    // leaves no note selected and selectedNoteUid() is -1.
    widget.selectNote(42);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), 42);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!a->selected() && !b->selected());
    QCOMPARE(widget.selectedNoteUid(), -1);
}

void TestImageNotesWidget::noteColors()
{
    ImageNotesWidget widget;
    auto *note = squareNote(&widget, 5, 0, 0, 1, 1);
    widget.addNote(note);
    QSignalSpy pen(note, &ImageNoteItem::penColorChanged);
    QSignalSpy brush(note, &ImageNoteItem::brushColorChanged);
    QSignalSpy selectedPen(note, &ImageNoteItem::selectedPenColorChanged);
    QSignalSpy selectedBrush(note, &ImageNoteItem::selectedBrushColorChanged);
    // No note has the uid 99, so nothing may change and no signal may be sent.
    widget.setNoteColors(99, true, false, Qt::red);
    QCOMPARE(pen.count() + brush.count() + selectedPen.count() + selectedBrush.count(), 0);
    widget.setNoteColors(5, true, false, Qt::red);
    widget.setNoteColors(5, false, false, Qt::green);
    widget.setNoteColors(5, true, true, Qt::blue);
    widget.setNoteColors(5, false, true, Qt::yellow);
    // The same colour a second time must not send the signal again, hence the count of 1 below.
    widget.setNoteColors(5, false, true, Qt::yellow);
    QCOMPARE(note->penColor(), QColor(Qt::red));
    QCOMPARE(note->brushColor(), QColor(Qt::green));
    QCOMPARE(note->selectedPenColor(), QColor(Qt::blue));
    QCOMPARE(note->selectedBrushColor(), QColor(Qt::yellow));
    QCOMPARE(selectedBrush.count(), 1);
    QCOMPARE(note->property("uid").toInt(), 5);
    // The uid identifies the note in the widget's calls and signals, so it can be read as a
    // property but not written.
    QVERIFY(!note->setProperty("uid", 6));
}

void TestImageNotesWidget::textNoteLayout()
{
    ImageNotesWidget widget;
    widget.setPalette(fixedPalette());
    widget.setImage(m_green);
    auto *label = new ImageNoteItemText(QStringLiteral("18"), 18, QPointF(0.5, 0.5), &widget);
    widget.addNote(label);
    const QImage image = widget.renderPixmap(206, 206, 1.0).toImage();
    // The centre of the 194 x 194 picture: 6 + qRound(trunc(194 * 0.5)) = 103.
    const QRect r = label->rect();
    // The label is centred on its point with integer division. A rectangle 15 wide starts at 103 -
    // 7 = 96 and ends at 110, with 103 in the middle.
    QCOMPARE(r.left(), 103 - (r.width() - 1) / 2);
    QCOMPARE(r.top(), 103 - (r.height() - 1) / 2);
    bool dark = false;
    // The picture has full green everywhere, so a pixel with little green inside the rectangle
    // must come from the text.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            dark = dark || image.pixelColor(x, y).green() < 100;
    QVERIFY(dark);
    QVERIFY(label->contains(r.topLeft()));
    QVERIFY(label->contains(r.bottomRight()));
    // The hit area includes both corner pixels, and one step further out is already a miss.
    QVERIFY(!label->contains(r.bottomRight() + QPoint(1, 1)));
}

void TestImageNotesWidget::saveImage()
{
    ImageNotesWidget widget;
    widget.setImage(m_red);
    const QString path = m_dir.filePath(QStringLiteral("map.png"));
    QVERIFY(widget.saveImage(path, 320, 240));
    QImage saved(path);
    QCOMPARE(saved.size(), QSize(320, 240));
    // The region of the 320 x 240 image is 308 x 228, so the picture covers 6 to 233 in both
    // directions and contains this point.
    QVERIFY(isRed(saved.pixelColor(20, 20)));
    // The directory does not exist and is not created, so saving has to report failure through its
    // return value.
    QVERIFY(!widget.saveImage(m_dir.filePath(QStringLiteral("missing/map.png")), 10, 10));
}

VELMORA_TEST_MAIN(TestImageNotesWidget)
#include "tst_imagenoteswidget.moc"
