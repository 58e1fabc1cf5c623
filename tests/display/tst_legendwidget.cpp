/*
 * Checks a colour legend against fixed pixel sizes, stored item data, signals and painted colours.
 * Stored rows and programmatic selection are checked without a window, while the tests of the
 * list's geometry and clicks show the widget first and wait until it is exposed. Pictures from
 * paintLegend() are examined pixel by pixel, at places computed from a row height of 16 and a gap
 * of 4. Those sums hold only with a font whose lines fit 16 pixels, so the small helper font is
 * set before anything is measured.
 */
#include "tests/support/testmain.h"

#include "display/legendwidget.h"
#include "tests/support/cataloguelanguage.h"
#include "tests/support/textrecorder.h"
#include "widgets/readablecolors.h"

#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <algorithm>

#include <cmath>
#include <memory>

namespace {

QString legendTallDescription()
{
    // Forty paragraphs need far more than 200 pixels at any readable size, so rowHeights() sees
    // the limit on a description and not its natural height.
    QString text;
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("<p>line %1</p>").arg(i);
    return text;
}

// A font whose lines fit the 16-pixel title line.
QFont legendSmallFont()
{
    // Starts from the application font, so only the size differs. With lines higher than 16
    // pixels, sums such as 16 + 4 + 16 would no longer hold.
    QFont font = QApplication::font();
    font.setPixelSize(11);
    return font;
}

} // namespace

// Qt Test runs the private slots in the order of declaration, apart from the _data function, which
// only supplies rows. No widget is shared between tests, so none depends on what another leaves
// behind.
class TestLegendWidget : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void createPanel();
    void rows();
    void setCurrentRowOutside();
    void clearThenSelect();
    void copyFrom();
    void rowHeights();
    void paintLegendSizes();
    void rowsFromTheRight_data();
    void rowsFromTheRight();
    void elidedTitleInList();
    void selectedRowColours();
};

void TestLegendWidget::construction()
{
    LegendWidget legend;
    QCOMPARE(legend.selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(legend.verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
    QCOMPARE(legend.resizeMode(), QListView::Adjust);
    // Style 0 means neither a frame shape nor a shadow.
    QCOMPARE(legend.frameStyle(), 0);
    QCOMPARE(legend.editTriggers(), QAbstractItemView::NoEditTriggers);
    // The cast gives null for a delegate of another class, so this fails if the view keeps its
    // default one.
    QVERIFY(qobject_cast<LegendDelegate *>(legend.itemDelegate()));
    QCOMPARE(legend.currentRow(), -1);
}

void TestLegendWidget::createPanel()
{
    LegendWidget *legend = nullptr;
    // The container is the return value and the list comes back through the pointer. The panel has
    // no parent, so the caller owns it; the list is its child and is deleted with it, and must not
    // be deleted separately.
    QScopedPointer<QWidget> panel(LegendWidget::createPanel(&legend));
    QVERIFY(legend);
    QCOMPARE(panel->parent(), nullptr);
    QCOMPARE(legend->parentWidget(), panel.data());
    auto *layout = qobject_cast<QVBoxLayout *>(panel->layout());
    QVERIFY(layout);
    QCOMPARE(layout->spacing(), 0);
    QCOMPARE(layout->contentsMargins(), QMargins());
    // The caption has to be item 0 and the list item 1, since a vertical layout stacks its items
    // in that order.
    auto *caption = qobject_cast<QLabel *>(layout->itemAt(0)->widget());
    QVERIFY(caption);
    QCOMPARE(caption->text(), QStringLiteral("Legend"));
    QCOMPARE(caption->property("class").toString(), QStringLiteral("panellabel"));
    QCOMPARE(layout->itemAt(1)->widget(), legend);
    QCOMPARE(legend->property("class").toString(), QStringLiteral("panelwidget"));
    QCOMPARE(legend->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
}

void TestLegendWidget::rows()
{
    LegendWidget legend;
    // The blanks and the line break around the description are there to be trimmed; the markup
    // inside must survive.
    legend.addRow(Qt::red, QStringLiteral("First"), QStringLiteral("  <b>note</b>\n "));
    legend.addRow(QColor(0x123456), QStringLiteral("Second"), QString());
    QCOMPARE(legend.count(), 2);
    QStandardItem *first = legend.item(0);
    QCOMPARE(first->text(), QStringLiteral("First"));
    // The roles are written as plain numbers here, so a change of their values shows up: + 1 holds
    // the colour, + 2 the description.
    QCOMPARE(first->data(Qt::UserRole + 1).value<QColor>(), QColor(Qt::red));
    QCOMPARE(first->data(Qt::UserRole + 2).toString(), QStringLiteral("<b>note</b>"));
    QVERIFY(!first->icon().isNull());
    QCOMPARE(first->icon().availableSizes().value(0), QSize(16, 16));
    QCOMPARE(legend.rowColor(1), QColor(0x123456));
    // With two rows, 2 is the first index past the end. It gives an invalid colour and a null
    // item, so callers have to check the item.
    QCOMPARE(legend.rowColor(2), QColor());
    QCOMPARE(legend.item(2), nullptr);
}

void TestLegendWidget::setCurrentRowOutside()
{
    LegendWidget legend;
    legend.addRow(Qt::red, QStringLiteral("a"), QString());
    legend.addRow(Qt::blue, QStringLiteral("b"), QString());
    // Created after the rows are added, so that only the selection calls below are counted.
    QSignalSpy spy(&legend, &LegendWidget::currentRowChanged);
    // One past the end and one before the start: both are ignored, so -1 does not serve to
    // deselect.
    legend.setCurrentRow(2);
    legend.setCurrentRow(-1);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(legend.currentRow(), -1);
    legend.setCurrentRow(1);
    QCOMPARE(TestSupport::firstArgumentInts(spy), QList<int>{1});
    QCOMPARE(legend.currentRow(), 1);
    QVERIFY(legend.selectionModel()->isRowSelected(1, QModelIndex()));
    // Single selection: choosing row 0 must also take the selection away from row 1. The spy keeps
    // its earlier entry, so the list grows from {1} to {1, 0}.
    legend.setCurrentRow(0);
    QVERIFY(!legend.selectionModel()->isRowSelected(1, QModelIndex()));
    QCOMPARE(TestSupport::firstArgumentInts(spy), (QList<int>{1, 0}));
}

void TestLegendWidget::clearThenSelect()
{
    LegendWidget legend;
    legend.addRow(Qt::red, QStringLiteral("a"), QString());
    legend.setCurrentRow(0);
    // The signal for the first selection has passed by now, so the count starts at zero before
    // clear().
    QSignalSpy spy(&legend, &LegendWidget::currentRowChanged);
    legend.clear();
    QCOMPARE(spy.count(), 0);
    QCOMPARE(legend.count(), 0);
    QCOMPARE(legend.currentRow(), -1);
    legend.addRow(Qt::red, QStringLiteral("a"), QString());
    // Row 0 was current before clear() as well. It is reported again only because clear() put the
    // current row back to -1; with a stale 0 the call would look like no change.
    legend.setCurrentRow(0);
    QCOMPARE(TestSupport::firstArgumentInts(spy), QList<int>{0});

    // The user's click reports the row too.
    legend.addRow(Qt::blue, QStringLiteral("b"), QString());
    legend.resize(200, 100);
    legend.show();
    QVERIFY(QTest::qWaitForWindowExposed(&legend));
    // visualRect() is in viewport coordinates, so the click has to go to the viewport and not to
    // the list itself.
    const QRect second = legend.visualRect(legend.legendModel()->index(1, 0));
    QTest::mouseClick(legend.viewport(), Qt::LeftButton, {}, second.center());
    QCOMPARE(TestSupport::firstArgumentInts(spy), (QList<int>{0, 1}));
    // A resize keeps the current row.
    legend.resize(150, 80);
    QCOMPARE(legend.currentRow(), 1);
}

void TestLegendWidget::copyFrom()
{
    LegendWidget source;
    source.addRow(Qt::green, QStringLiteral("g"), QStringLiteral("desc"));
    source.addRow(Qt::blue, QStringLiteral("b"), QString());
    LegendWidget copy;
    // This row must be gone afterwards: copying replaces the rows and does not append to them, so
    // the count is 2 and not 3.
    copy.addRow(Qt::black, QStringLiteral("old"), QString());
    copy.copyFrom(&source);
    QCOMPARE(copy.count(), 2);
    QCOMPARE(copy.item(0)->text(), QStringLiteral("g"));
    QCOMPARE(copy.item(0)->data(Qt::UserRole + 2).toString(), QStringLiteral("desc"));
    QCOMPARE(copy.rowColor(1), QColor(Qt::blue));
    // A model owns its items and deletes them, so the copy needs items of its own.
    QVERIFY(copy.item(0) != source.item(0));
}

void TestLegendWidget::rowHeights()
{
    LegendWidget legend;
    legend.setFont(legendSmallFont());
    legend.resize(300, 400);
    legend.addRow(Qt::red, QStringLiteral("plain"), QString());
    legend.addRow(Qt::red, QStringLiteral("tall"), legendTallDescription());
    // The argument 200 is a width, whereas the 200 expected for the second row is the limit on the
    // height.
    QCOMPARE(LegendWidget::descriptionHeight(legend.item(0), 200), 0);
    QCOMPARE(LegendWidget::descriptionHeight(legend.item(1), 200), 200);
    QCOMPARE(legend.rowsHeight(280, false), 32);
    // Two title lines of 16 and one description of 200 make 232. The flag adds the descriptions;
    // the gaps between rows are not part of this sum, paintLegend() adds them.
    QCOMPARE(legend.rowsHeight(280, true), 16 + 16 + 200);

    // In the list: 16 + 4 without description; the description adds its height.
    legend.show();
    QVERIFY(QTest::qWaitForWindowExposed(&legend));
    QCOMPARE(legend.visualRect(legend.legendModel()->index(0, 0)).height(), 20);
    QCOMPARE(legend.visualRect(legend.legendModel()->index(1, 0)).height(), 220);

    // A font taller than 16 px gets its own height, so the title is not cut.
    QFont large = legend.font();
    large.setPixelSize(30);
    legend.setFont(large);
    const int line = QFontMetrics(large).height();
    QVERIFY(line > 16);
    QCOMPARE(legend.rowsHeight(280, false), 2 * line);
    // Lays the rows out again at once, so that the next rectangle is measured with the large font.
    legend.doItemsLayout();
    QCOMPARE(legend.visualRect(legend.legendModel()->index(0, 0)).height(), line + 4);
}

void TestLegendWidget::paintLegendSizes()
{
    LegendWidget legend;
    legend.setFont(legendSmallFont());
    // A legend without rows and a null legend both give a null pixmap, not an error.
    QVERIFY(LegendWidget::paintLegend(&legend, 1.0, false).isNull());
    QVERIFY(LegendWidget::paintLegend(nullptr, 1.0, false).isNull());
    const QString title = QStringLiteral("A rather long entry title that would be elided");
    legend.addRow(QColor(0x00ff00), title, QString());
    legend.addRow(QColor(0x0000ff), QStringLiteral("x"), QStringLiteral("short note"));
    // The expected widths are measured for a pixmap, because the picture is one; the metrics of a
    // screen may differ a little.
    QPixmap probe(1, 1);
    const QFontMetricsF metrics(legend.font(), &probe);
    // Rounded up, so that a fraction of a pixel does not cut the title: a width of 240.3 counts as
    // 241, and the picture is then 261 wide with the 20 columns for the swatch and its gap.
    const int titleWidth = int(std::ceil(metrics.horizontalAdvance(title)));
    const QPixmap plain = LegendWidget::paintLegend(&legend, 1.0, false);
    // Rows 16 px high, 4 px apart; wide enough for the whole title.
    QCOMPARE(plain.size(), QSize(titleWidth + 20, 16 + 4 + 16));
    const QImage image = plain.toImage();
    // The pale green is drawn darker, so that it stands out from the paper.
    QCOMPARE(image.pixelColor(8, 8).rgb(), graphicColorOn(QColor(0x00ff00), false).rgb());
    QVERIFY(contrastRatio(image.pixelColor(8, 8), Qt::white) >= graphicContrastMinimum);
    QCOMPARE(image.pixelColor(8, 8).hue(), QColor(0x00ff00).hue());
    // The second row starts at 16 + 4 = 20, and 8 further down is the middle of its swatch. This
    // blue is drawn unchanged.
    QCOMPARE(image.pixelColor(8, 20 + 8), QColor(0x0000ff));
    QCOMPARE(image.pixelColor(8, 17), QColor(Qt::white));
    // Dark grey text.
    bool grey = false;
    // The text starts right of the swatch column. Its edges are smoothed, so one pixel that is
    // dark and nearly colourless is enough; both loops stop there, before a later pixel could
    // overwrite the result.
    for (int x = 20; x < titleWidth + 20 && !grey; ++x)
        for (int y = 0; y < 16 && !grey; ++y) {
            const QColor c = image.pixelColor(x, y);
            grey = c.red() < 120 && qAbs(c.red() - c.blue()) < 10;
        }
    QVERIFY(grey);

    // Wrap: three times the title's width, the description below the title line.
    const QPixmap wrapped = LegendWidget::paintLegend(&legend, 1.0, true);
    QCOMPARE(wrapped.width(), 3 * titleWidth + 20);
    // A description wraps at three times the width of its own title, not of the longest one. Under
    // the title "x" that is a very narrow column, so the note takes several lines.
    const int noteHeight = LegendWidget::descriptionHeight(
            legend.item(1), 3 * int(std::ceil(metrics.horizontalAdvance(QStringLiteral("x")))));
    // A height of 0 would make the next comparison hold even if no description was drawn.
    QVERIFY(noteHeight > 0);
    QCOMPARE(wrapped.height(), 16 + 4 + 16 + noteHeight);

    // At scale 2 the rows are twice as large and the picture has ratio 1.
    const QPixmap doubled = LegendWidget::paintLegend(&legend, 2.0, false);
    QCOMPARE(doubled.devicePixelRatio(), 1.0);
    // The gap stays at 4 while the rows double, so the height is 32 + 4 + 32 = 68 and not 72. The
    // width doubles as a whole, swatch column included.
    QCOMPARE(doubled.size(), QSize(2 * (titleWidth + 20), 32 + 4 + 32));
}

void TestLegendWidget::elidedTitleInList()
{
    LegendWidget legend;
    legend.resize(120, 100);
    legend.addRow(Qt::red, QStringLiteral("An entry title far too long for the list"), QString());
    legend.show();
    QVERIFY(QTest::qWaitForWindowExposed(&legend));
    // The row is as wide as the viewport: the text stops before its right edge.
    const QRect rect = legend.visualRect(legend.legendModel()->index(0, 0));
    QCOMPARE(rect.width(), legend.viewport()->width());
    const QImage image = legend.viewport()->grab().toImage();
    // QRect::right() is the last column inside the row. Its colour stands for the empty
    // background, and the column next to it must match over the full height; a title running to
    // the edge would leave text pixels there.
    const QColor base = image.pixelColor(rect.right(), rect.center().y());
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        QCOMPARE(image.pixelColor(rect.right() - 1, y), base);
}

void TestLegendWidget::selectedRowColours()
{
    LegendWidget legend;
    legend.resize(200, 100);
    legend.addRow(QColor(0x00ff00), QStringLiteral("one"), QString());
    legend.addRow(QColor(0x0000ff), QStringLiteral("two"), QString());
    legend.show();
    QVERIFY(QTest::qWaitForWindowExposed(&legend));
    legend.setCurrentRow(1);
    const QImage image = legend.viewport()->grab().toImage();
    const QRect second = legend.visualRect(legend.legendModel()->index(1, 0));
    const QColor highlight = legend.palette().color(QPalette::Active, QPalette::Highlight);
    // The corner lies outside the colour square, so it shows the row's background.
    QCOMPARE(image.pixelColor(second.left(), second.top()), highlight);
    // The colour square 2 px inside the row.
    QCOMPARE(image.pixelColor(second.left() + 2 + 8, second.top() + 2 + 8), QColor(0x0000ff));
    const QRect first = legend.visualRect(legend.legendModel()->index(0, 0));
    QCOMPARE(image.pixelColor(first.left() + 10, first.top() + 10).rgb(),
             graphicColorOn(QColor(0x00ff00), false).rgb());
    // The darker green exists only in the painting; the stored colour stays as it was given.
    QCOMPARE(legend.rowColor(0), QColor(0x00ff00));
    QVERIFY(image.pixelColor(first.left(), first.top()) != highlight);
}

void TestLegendWidget::rowsFromTheRight_data()
{
    // The column name has to match the one QFETCH asks for. Qt Test then runs rowsFromTheRight()
    // once for each row.
    QTest::addColumn<bool>("arabic");
    QTest::newRow("Arabic") << true;
    QTest::newRow("English") << false;
}

// In a right-to-left language the legend reads from the right, as the bars
// and pictures above it: each swatch at its row's right edge, the title on
// its left, and a shorter row's swatch in line with the others; in the list
// the same.
void TestLegendWidget::rowsFromTheRight()
{
    QFETCH(bool, arabic);
    // Kept alive through the whole test. paintLegend() takes no direction, and the legend's own is
    // set only further down, so the picture's direction has to come from the language.
    const TestSupport::CatalogueLanguage catalogue(arabic ? QStringLiteral("ar") : QString());
    QVERIFY(catalogue.isInstalled());
    LegendWidget legend;
    legend.setFont(legendSmallFont());
    legend.addRow(QColor(0xff0000), QStringLiteral("2021-03-03 09_05 - Anna Berg"), QString());
    legend.addRow(QColor(0x0000ff), QStringLiteral("Bert"), QString());
    const QImage image = LegendWidget::paintLegend(&legend, 1.0, false).toImage();
    QVERIFY(!image.isNull());
    // The columns that hold a swatch's colour, row by row.
    const auto swatchColumns = [&image](int top, const QColor &colour) {
        int first = -1;
        int last = -1;
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, top + 8) == colour) {
                if (first < 0)
                    first = x;
                last = x;
            }
        return qMakePair(first, last);
    };
    const auto red = swatchColumns(0, graphicColorOn(QColor(0xff0000), false));
    const auto blue = swatchColumns(20, QColor(0x0000ff));
    // Two swatches that were not found would both be (-1, -1) and pass the comparison below.
    QVERIFY(red.first >= 0 && blue.first >= 0);
    QCOMPARE(red, blue);
    if (arabic)
        QCOMPARE(red.second, image.width() - 1);
    else
        QCOMPARE(red.first, 0);

    // A title without Arabic letters reads in its own order: the pieces
    // the row draws, taken from the left, spell the title.
    {
        // Records the pieces of text with their positions instead of pixels. The inner block ends
        // the painter before the record is read.
        TextRecorder recorder(QSize(400, 40));
        {
            QPainter painter(&recorder);
            painter.setLayoutDirection(arabic ? Qt::RightToLeft : Qt::LeftToRight);
            painter.setFont(legend.font());
            LegendWidget::drawRow(&painter, legend.item(0), QRect(0, 0, 400, 20), Qt::black, false,
                                  false);
        }
        QVector<TextRecorder::Text> pieces = recorder.texts();
        // The pieces may be drawn in any order, so they are put in the order the eye meets them.
        std::sort(pieces.begin(), pieces.end(),
                  [](const TextRecorder::Text &a, const TextRecorder::Text &b) {
                      return a.position.x() < b.position.x();
                  });
        QString read;
        for (const TextRecorder::Text &piece : qAsConst(pieces))
            read += piece.text;
        // Blanks and the invisible Unicode direction isolates, U+2066 to U+2069, are dropped,
        // since they do not affect the reading order.
        read.remove(QRegularExpression(QStringLiteral("[\\s\\x{2066}-\\x{2069}]")));
        QCOMPARE(read, legend.item(0)->text().remove(QLatin1Char(' ')));
    }

    // The list in a right-to-left window.
    legend.setLayoutDirection(arabic ? Qt::RightToLeft : Qt::LeftToRight);
    legend.resize(300, 80);
    legend.show();
    QVERIFY(QTest::qWaitForWindowExposed(&legend));
    const QImage shown = legend.viewport()->grab().toImage();
    const QRect row = legend.visualRect(legend.model()->index(1, 0));
    int left = -1;
    // Finds the leftmost blue pixel of the second row. It must lie in the right half of the list
    // for Arabic and within the first 20 columns for English.
    for (int x = 0; x < shown.width() && left < 0; ++x)
        if (shown.pixelColor(x, row.center().y()) == QColor(0x0000ff))
            left = x;
    QVERIFY(left >= 0);
    if (arabic)
        QVERIFY2(left > shown.width() / 2, qPrintable(QString::number(left)));
    else
        QVERIFY2(left < 20, qPrintable(QString::number(left)));
}

VELMORA_TEST_MAIN(TestLegendWidget)
#include "tst_legendwidget.moc"
