/*
 * Paints table cells into images and compares the pictures pixel by pixel to check what
 * NoFocusDelegate draws. paintCell renders one index through a given delegate, so two delegates
 * can be compared under the same option, while one test grabs the viewport of a shown view
 * instead. The last test draws a progress circle into a 200 x 20 cell and looks for it at a
 * position worked out by hand. initTestCase fixes the style before the tests run, and the
 * comparisons rely on both pictures of a pair being painted with it.
 */
#include "tests/support/testmain.h"

#include "app/iconbadges.h"
#include "widgets/nofocusdelegate.h"

#include <QPainter>
#include <QPixmapCache>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTableView>

namespace {

// Builds the option by hand instead of letting the view do it. initFrom copies the widget's own
// rectangle and state, so rect and state have to be assigned after it; otherwise the view's
// geometry would replace the 120 x 24 cell.
QImage paintCell(QAbstractItemDelegate *delegate, QWidget *view, const QModelIndex &index,
                 QStyle::State state)
{
    QImage image(120, 24, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.rect = QRect(0, 0, 120, 24);
    option.state = state;
    option.widget = view;
    option.showDecorationSelected = true;
    delegate->paint(&painter, option, index);
    // Painting has to be finished before the image is handed on.
    painter.end();
    return image;
}

} // namespace

class TestNoFocusDelegate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void noFocusFrame();
    void currentCellInAView();
    void plainRowsWithProgressOn();
    void circlePosition_data();
    void circlePosition();
};

void TestNoFocusDelegate::initTestCase()
{
    // The application takes ownership of the created style.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void TestNoFocusDelegate::noFocusFrame()
{
    QStandardItemModel model(1, 1);
    model.setItem(0, 0, new QStandardItem(QStringLiteral("Experiment")));
    QTableView view;
    view.setModel(&model);
    NoFocusDelegate delegate(&view, false);
    QStyledItemDelegate standard;
    const QModelIndex index = model.index(0, 0);
    const QStyle::State focused = QStyle::State_Enabled | QStyle::State_Active
                                  | QStyle::State_HasFocus | QStyle::State_Selected;
    // Both pictures have the selected state and differ in the focus flag alone, so they match only
    // if the delegate leaves the focus frame out.
    const QImage withFocusFlag = paintCell(&delegate, &view, index, focused);
    const QImage plain = paintCell(&standard, &view, index, focused & ~QStyle::State_HasFocus);
    QCOMPARE(withFocusFlag, plain);
}

void TestNoFocusDelegate::currentCellInAView()
{
    QStandardItemModel model(3, 2);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column)
            model.setItem(row, column, new QStandardItem(QStringLiteral("cell %1").arg(row)));
    QTableView view;
    view.setModel(&model);
    // A view does not own its delegate; the parent given here deletes it.
    view.setItemDelegate(new NoFocusDelegate(&view, false));
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Down);
    QTest::keyClick(&view, Qt::Key_Right);
    QVERIFY(view.currentIndex().isValid());
    // Which cell the two keys reach does not matter: it is read back, and the same cell is
    // selected again below.
    const QModelIndex current = view.currentIndex();
    const QImage withCurrent = view.viewport()->grab().toImage();
    // NoUpdate clears the current cell and leaves the selection alone. Selecting that cell again
    // gives a second picture with the same highlight but no current cell.
    view.selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    view.selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
    const QImage withoutCurrent = view.viewport()->grab().toImage();
    QCOMPARE(withCurrent, withoutCurrent);
}

void TestNoFocusDelegate::plainRowsWithProgressOn()
{
    // Rows of a model that is not the experiments list are painted plainly.
    QStandardItemModel model(1, 1);
    model.setItem(0, 0, new QStandardItem(QStringLiteral("Card")));
    QTableView view;
    view.setModel(&model);
    NoFocusDelegate withProgress(&view, true);
    NoFocusDelegate without(&view, false);
    // Without this the comparison could pass for two delegates that both have progress off.
    QVERIFY(withProgress.showProgress());
    const QStyle::State state = QStyle::State_Enabled | QStyle::State_Active;
    QCOMPARE(paintCell(&withProgress, &view, model.index(0, 0), state),
             paintCell(&without, &view, model.index(0, 0), state));
}

void TestNoFocusDelegate::circlePosition_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("left");
    // Left to right: 199 - 16 - 2 = 181; right to left: the left edge + 2.
    QTest::newRow("ltr") << Qt::LeftToRight << false << 181;
    QTest::newRow("rtl selected") << Qt::RightToLeft << true << 2;
}

void TestNoFocusDelegate::circlePosition()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(bool, selected);
    QFETCH(int, left);
    // Drops pixmaps left by the previous row, so that each row starts with an empty cache.
    QPixmapCache::clear();
    QWidget widget;
    QImage image(200, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The direction is given to the painter alone; the option and the widget keep theirs.
    painter.setLayoutDirection(direction);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 200, 20);
    option.state = selected ? QStyle::State_Selected : QStyle::State_None;
    drawProgressCircleInCell(&painter, &widget, option, 50);
    painter.end();

    const QImage expected = progressCirclePixmap(&widget, 16, 50, selected).toImage();
    // y = centre (9) - 7 = 2.
    QCOMPARE(image.copy(left, 2, 16, 16), expected.convertToFormat(QImage::Format_ARGB32));
    // The pixel left of the circle (x = 180 or x = 1) is still transparent, so the circle starts
    // exactly at left.
    QCOMPARE(qAlpha(image.pixel(left - 1, 10)), 0);
}

VELMORA_TEST_MAIN(TestNoFocusDelegate)
#include "tst_nofocusdelegate.moc"
