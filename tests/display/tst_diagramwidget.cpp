/*
 * Checks the diagram widget from its value ranges and data sets to its clicks, legend and rendered
 * pictures. Data sets come from generated scan files, and the one added last is selected until the
 * legend or a call changes that. Clicks are tested by painting the widget, moving the mouse onto a
 * diagram half and then pressing, in that order. The legend drives the selection in the widget but
 * does not follow it. Pictures are compared by size, and the one rendered concurrently also pixel
 * by pixel with the direct rendering.
 */
#include "tests/support/testmain.h"

#include "display/diagramwidget.h"
#include "display/legendwidget.h"
#include "pictures/diagramwidget_p.h"
#include "tests/pictures/energyscanfixture.h"

#include <QAction>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

std::unique_ptr<DataFile> diagramWidgetFile(const QTemporaryDir &dir, const QString &name,
                                            const QString &comments = QString())
{
    EnergyScanFixture::Options options;
    // Empty comments leave the fixture's own default in place instead of overwriting it with an
    // empty text.
    if (!comments.isEmpty())
        options.comments = comments;
    return EnergyScanFixture::load(dir, name, options);
}

// Sends a hover move without a pressed button straight to the widget. The click tests call it
// first so that the widget knows what lies under the mouse before the press.
void diagramWidgetMove(QWidget *widget, const QPoint &at)
{
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

} // namespace

class TestDiagramWidget : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void dataSets();
    void actionsFollowPainter();
    void clicks_data();
    void clicks();
    void noSelectionNoClick();
    void legendAndPictures();
    void concurrentPicture();
    void createWithLegendIndex();

private:
    // Shared by the tests, so each scan file has its own name, d1 to d7.
    QTemporaryDir m_dir;
};

void TestDiagramWidget::construction()
{
    DiagramWidget balance(false);
    // The constructor flag picks the scale: false gives a balance around zero, -3 to 3, and true
    // an energy scale from 0 to 10.
    QCOMPARE(balance.diagram()->minValue(), -3);
    QCOMPARE(balance.diagram()->maxValue(), 3);
    DiagramWidget energy(true);
    QCOMPARE(energy.diagram()->minValue(), 0);
    QCOMPARE(energy.diagram()->maxValue(), 10);
    QVERIFY(energy.hasMouseTracking());
    QVERIFY(!energy.autoFillBackground());
    // With this policy Qt builds the context menu from the widget's own actions, here the two
    // label and title switches.
    QCOMPARE(energy.contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(energy.actions().size(), 2);
    QCOMPARE(energy.actions().at(0)->text(), QStringLiteral("Show labels"));
    QVERIFY(energy.showLabelsAction()->isChecked());
    QVERIFY(!energy.showTitleAction()->isChecked());
    QVERIFY(energy.showLabels());
    QVERIFY(!energy.showTitle());
    QCOMPARE(energy.selectedDiagram(), -1);
}

void TestDiagramWidget::dataSets()
{
    DiagramWidget widget(false);
    DataFile empty;
    // An empty file and a null pointer are both refused; the return value is the caller's only
    // sign of it here.
    QVERIFY(!widget.setDiagramData(&empty, QStringLiteral("none"), false, false));
    QVERIFY(!widget.setDiagramData(nullptr, QStringLiteral("none"), false, false));
    auto first = diagramWidgetFile(m_dir, QStringLiteral("d1.vdf"));
    QVERIFY(first);
    QVERIFY(widget.setDiagramData(first.get(), QStringLiteral("one"), false, false));
    QVERIFY(widget.setDiagramData(first.get(), QStringLiteral("two"), false, false));
    QCOMPARE(widget.dataSets().size(), 2);
    QCOMPARE(widget.selectedDiagram(), 1);
    QCOMPARE(widget.dataSets().at(1).name, QStringLiteral("two"));

    // Index 5 does not exist with two data sets, so the selection stays at 1.
    widget.setSelectedDiagram(5);
    QCOMPARE(widget.selectedDiagram(), 1);
    widget.setSelectedDiagram(0);
    QCOMPARE(widget.selectedDiagram(), 0);
    widget.setDataSetVisible(1, false);
    widget.setDataSetColor(0, Qt::red);
    widget.setDataSetPenWidth(0, 3);
    // There is no data set 9; the call must pass without effect.
    widget.setDataSetPenWidth(9, 3);
    QVERIFY(!widget.dataSets().at(1).visible);
    QCOMPARE(widget.dataSets().at(0).color, QColor(Qt::red));
    QCOMPARE(widget.dataSets().at(0).penWidth, 3);

    // Values outside the range are limited to it.
    widget.rescaleDataSet(0, 1.0, 10.0);
    for (const DiagramSector &sector : widget.dataSets().at(0).leftSectors)
        QVERIFY(sector.value >= -3.0 && sector.value <= 3.0);
    // Landing exactly on the upper limit shows that the limiting took place and that the loop
    // above did not just see small values.
    QCOMPARE(widget.dataSets().at(0).leftSectors.first().value, 3.0);

    widget.clear();
    QCOMPARE(widget.dataSets().size(), 0);
    QCOMPARE(widget.selectedDiagram(), -1);
}

void TestDiagramWidget::actionsFollowPainter()
{
    DiagramWidget widget(true);
    // Actions and widget are tied in both directions: toggling an action changes the option, and
    // the setter further down updates the action's check mark.
    widget.showLabelsAction()->setChecked(false);
    QVERIFY(!widget.showLabels());
    widget.showTitleAction()->setChecked(true);
    QVERIFY(widget.showTitle());
    widget.setShowLabels(true);
    QVERIFY(widget.showLabelsAction()->isChecked());
    widget.setShowLabels(false);
    // Unlike the chakra widget's options, these return to their defaults on clear(). Labels are
    // off and the title is on at this point, so both have to change back, along with their
    // actions.
    widget.clear();
    QVERIFY(widget.showLabels());
    QVERIFY(widget.showLabelsAction()->isChecked());
    QVERIFY(!widget.showTitle());
    QVERIFY(!widget.showTitleAction()->isChecked());

    widget.setShowParams(false);
    QVERIFY(!widget.showParams());
    widget.setShowParams(true);
    QVERIFY(widget.showParams());
}

void TestDiagramWidget::clicks_data()
{
    QTest::addColumn<int>("button");
    // The number of click signals wanted for the button: the left one reports, the others do not.
    QTest::addColumn<int>("expected");
    QTest::newRow("left") << int(Qt::LeftButton) << 1;
    QTest::newRow("right") << int(Qt::RightButton) << 0;
    QTest::newRow("middle") << int(Qt::MiddleButton) << 0;
}

void TestDiagramWidget::clicks()
{
    QFETCH(int, button);
    QFETCH(int, expected);
    auto file = diagramWidgetFile(m_dir, QStringLiteral("d2.vdf"));
    QVERIFY(file);
    DiagramWidget widget(true);
    QVERIFY(widget.setDiagramData(file.get(), QStringLiteral("A"), true, false));
    widget.resize(800, 400);
    widget.grab();
    QSignalSpy clicks(&widget, &DiagramWidget::clickOnDiagram);
    // Twenty pixels above the centre of the right half, which lies inside the diagram at this
    // size.
    const QPoint target = widget.diagram()->rightCenter() - QPoint(0, 20);
    diagramWidgetMove(&widget, target);
    QTest::mouseClick(&widget, Qt::MouseButton(button), {}, target);
    QCOMPARE(clicks.count(), expected);
    // Far from both halves nothing is hovered.
    diagramWidgetMove(&widget, QPoint(399, 2));
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(399, 2));
    // The count must not grow: it stays at 1 for the left button's row and at 0 for the other two.
    QCOMPARE(clicks.count(), expected);
}

void TestDiagramWidget::noSelectionNoClick()
{
    auto file = diagramWidgetFile(m_dir, QStringLiteral("d3.vdf"));
    DiagramWidget widget(true);
    QVERIFY(widget.setDiagramData(file.get(), QStringLiteral("A"), true, false));
    widget.resize(800, 400);
    widget.grab();
    // Taken while the diagram is still there, so the click below hits the very spot where it used
    // to be.
    const QPoint target = widget.diagram()->rightCenter() - QPoint(0, 20);
    widget.clear();
    // Repaints without data, so nothing from the earlier painting can still answer the click.
    widget.grab();
    QSignalSpy clicks(&widget, &DiagramWidget::clickOnDiagram);
    diagramWidgetMove(&widget, target);
    QTest::mouseClick(&widget, Qt::LeftButton, {}, target);
    QCOMPARE(clicks.count(), 0);
}

void TestDiagramWidget::legendAndPictures()
{
    auto first = diagramWidgetFile(m_dir, QStringLiteral("d4.vdf"), QStringLiteral("note one"));
    auto second = diagramWidgetFile(m_dir, QStringLiteral("d5.vdf"), QStringLiteral("note two"));
    DiagramWidget widget(false);
    // The legend is asked for, but none is set yet, so the picture keeps the bare default size of
    // 1400 by 600. The height of 100 is ignored because the width is -1.
    QCOMPARE(widget.renderPixmap(-1, 100, 1.0, true, false).size(), QSize(1400, 600));
    QCOMPARE(widget.renderPixmap(300, 200, 2.0, false, false).size(), QSize(600, 400));
    // A side of zero gives a null pixmap.
    QVERIFY(widget.renderPixmap(300, 0, 1.0, false, false).isNull());

    LegendWidget legend;
    widget.setLegendWidget(&legend);
    QVERIFY(widget.setDiagramData(first.get(), QStringLiteral("one"), false, false));
    QVERIFY(widget.setDiagramData(second.get(), QStringLiteral("two"), false, false));
    widget.refreshLegend();
    QCOMPARE(legend.count(), 2);
    // Refreshing selects the first row and with it data set 0, although the set added last was the
    // selected one.
    QCOMPARE(legend.currentRow(), 0);
    QCOMPARE(widget.selectedDiagram(), 0);
    // The legend's description is the comment stored in the scan file.
    QCOMPARE(legend.item(1)->data(LegendWidget::DescriptionRole).toString(),
             QStringLiteral("note two"));
    legend.setCurrentRow(1);
    QCOMPARE(widget.selectedDiagram(), 1);
    // Selecting in the picture leaves the legend alone.
    widget.setSelectedDiagram(0);
    QCOMPARE(legend.currentRow(), 1);

    const QPixmap rows = LegendWidget::paintLegend(&legend, 1.0, false);
    const QPixmap joined = widget.renderPixmap(-1, -1, 1.0, true, false);
    // Same joining as in the chakra widget: the picture, a gap of 10 pixels, then the legend's
    // rows.
    QCOMPARE(joined.width(), 1400 + 10 + rows.width());
    QCOMPARE(joined.height(), 600);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("diagram.png"));
    QVERIFY(widget.saveImage(file, 700, 300, false));
    // The requested 700 pixels are for the picture alone; the gap and the legend are added to the
    // width, while the height stays at 300.
    QCOMPARE(QImage(file).size(), QSize(700 + 10 + rows.width(), 300));
    QVERIFY(!widget.saveImage(dir.filePath(QStringLiteral("no/diagram.png")), 700, 300, false));

    // Clearing the widget empties the attached legend too.
    widget.clear();
    QCOMPARE(legend.count(), 0);
}

void TestDiagramWidget::createWithLegendIndex()
{
    QWidget parent;
    auto *layout = new QVBoxLayout(&parent);
    // Two placeholders, so that inserting at index 1 can be told apart from both prepending and
    // appending.
    layout->addWidget(new QWidget);
    layout->addWidget(new QWidget);
    DiagramWidget *energy = DiagramWidget::createWithLegend(true, &parent, true, 1);
    QVERIFY(energy->legendWidget());
    QVERIFY(!energy->showParams());
    // With a legend, the layout holds a container around the diagram, hence the comparison with
    // its parent widget.
    QCOMPARE(layout->itemAt(1)->widget(), energy->parentWidget());
    // Without a legend the diagram goes into the layout directly, and -1 appends it at the end. It
    // then shows the parameters itself, which the variant with a legend leaves off.
    DiagramWidget *balance = DiagramWidget::createWithLegend(false, &parent, false, -1);
    QVERIFY(!balance->legendWidget());
    QVERIFY(balance->showParams());
    QCOMPARE(layout->itemAt(layout->count() - 1)->widget(), balance);
    QCOMPARE(balance->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
}

// The picture painted from a copy (on a worker thread where the platform
// allows) is the widget's own picture without its legend, and the widget
// keeps its state: no layer painted for the picture's size.
void TestDiagramWidget::concurrentPicture()
{
    auto first = diagramWidgetFile(m_dir, QStringLiteral("d6.vdf"));
    auto second = diagramWidgetFile(m_dir, QStringLiteral("d7.vdf"));
    DiagramWidget widget(true);
    LegendWidget legend;
    widget.setLegendWidget(&legend);
    QVERIFY(widget.setDiagramData(first.get(), QStringLiteral("one"), true, false));
    QVERIFY(widget.setDiagramData(second.get(), QStringLiteral("two"), true, false));
    widget.refreshLegend();

    // result() blocks until the picture is finished, so the checks below need no further waiting.
    const QPixmap concurrent = widget.renderPixmapConcurrently(540, 240, 2.0).result();
    // Has to come before the direct rendering below, which could itself leave a painted layer
    // behind.
    QVERIFY(!widget.diagram()->hasCache());
    QCOMPARE(concurrent.size(), QSize(1080, 480));
    // Compared without the legend, as the concurrent picture leaves it out even though one is
    // attached.
    QCOMPARE(concurrent.toImage(), widget.renderPixmap(540, 240, 2.0, false, false).toImage());
    // An unusable size still gives a future that finishes, holding a null pixmap.
    QVERIFY(widget.renderPixmapConcurrently(540, 0, 2.0).result().isNull());
}

VELMORA_TEST_MAIN(TestDiagramWidget)
#include "tst_diagramwidget.moc"
