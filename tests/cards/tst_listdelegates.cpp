#include "tests/cloud/listmodelfixture.h"

#include "app/thememanager.h"
#include "cards/cardlistjsontable.h"
#include "cards/colorcelldelegate.h"
#include "cards/explastjsontable.h"
#include "cards/exprecvjsontable.h"
#include "cards/jsontablewidget.h"
#include "cards/labeledcelldelegate.h"
#include "cloud/items/cardsjsonmodel.h"
#include "cloud/items/explastmodel.h"
#include "cloud/items/exprecvmodel.h"
#include "cloud/items/labelitem.h"

#include <QPainter>
#include <QStandardItemModel>
#include <QToolBar>

using namespace ListModelFixture;

namespace {

// The id ties a label to the rows whose label field holds the same number: 4 in delegateCards(), 5
// in experimentRows().
QSharedPointer<LabelItem> delegateLabel(int id, const QColor &color)
{
    auto label = QSharedPointer<LabelItem>::create();
    label->setId(id);
    label->setName(QStringLiteral("L%1").arg(id));
    label->setColor(color);
    return label;
}

void saveDelegateShot(const QImage &shot, const QString &name)
{
    const QString dir = qEnvironmentVariable("VELMORA_SHOT_DIR");
    if (!dir.isEmpty())
        shot.save(QStringLiteral("%1/%2.png").arg(dir, name));
}

// Two experiment rows, the second labelled, as the service sends them.
CloudStandIn::Answer experimentRows(bool received)
{
    // Given in UTC, so the seconds are the same in any time zone: 1772619600, which fits an int.
    const int dt = int(QDateTime(QDate(2026, 3, 4), QTime(10, 20), Qt::UTC).toSecsSinceEpoch());
    QJsonObject first{{"id", 1},      {"name", "Anna Berg"}, {"dt", dt},
                      {"length", 75}, {"label", 0},          {"exptype", 2}};
    // One day later (86400 seconds), with length 0 and label 5, whereas the first row has a length
    // and label 0, which means no label.
    QJsonObject second{{"id", 2},     {"name", "Bert Lund"}, {"dt", dt + 86400},
                       {"length", 0}, {"label", 5},          {"exptype", 1}};
    if (received) {
        first.insert("fromlogin", "carla");
        second.insert("fromlogin", "dirk");
    }
    return CloudStandIn::Answer(
            QJsonObject{{"errorcode", 0}, {"total", 2}, {"explist", QJsonArray{first, second}}});
}

// Two cards, the first labelled with label 4.
CloudStandIn::Answer delegateCards()
{
    const QJsonArray cards{QJsonObject{{"id", 1}, {"name", "Anna Berg"}, {"sex", 1}, {"label", 4}},
                           QJsonObject{{"id", 2}, {"name", "Bert Lund"}, {"sex", 0}, {"label", 0}}};
    return CloudStandIn::Answer(
            QJsonObject{{"errorcode", 0}, {"total", 2}, {"cardslist", cards}, {"alphabet", "AB"}});
}

} // namespace

class TestListDelegates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void cellSplit_data();
    void cellSplit();
    void labelStripOnSelectedLabelledRows_data();
    void labelStripOnSelectedLabelledRows();
    void colourCellIsFilled();
    void tablesRenderInBothThemes();

private:
    // Shared by the tests; an answer set with addMethod() stays until a later test sets it again.
    CloudStandIn *m_service = nullptr;
};

void TestListDelegates::initTestCase()
{
    initProcess();
    m_service = startService(this);
    QVERIFY(m_service);
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    ThemeManager::instance()->setAuto(false);
}

void TestListDelegates::cleanupTestCase()
{
    // Needed even though the theme test resets this itself, because a failed check there returns
    // before its reset.
    ThemeManager::instance()->setDark(false);
    delete m_service;
    m_service = nullptr;
    ContentSourceManager::destroyInstance();
}

void TestListDelegates::cellSplit_data()
{
    QTest::addColumn<QRect>("cell");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QRect>("first");
    QTest::addColumn<QRect>("second");
    // The parts share one pixel column: the first covers x 0 to 99, the second 99 to 199, so its
    // 101 pixels reach the right edge.
    QTest::newRow("narrow") << QRect(0, 0, 200, 20) << false << QRect(0, 0, 100, 20)
                            << QRect(99, 0, 101, 20);
    // Half of 500 would be more than the second part's 170, so it keeps 170 and starts at 500 -
    // 170 = 330; the first again ends on that column, with width 331.
    QTest::newRow("wide: second part 170 pixels")
            << QRect(0, 0, 500, 20) << false << QRect(0, 0, 331, 20) << QRect(330, 0, 170, 20);
    // Mirrored: the second part moves to the left edge and covers 0 to 169, and the first starts
    // on 169.
    QTest::newRow("wide, right to left")
            << QRect(0, 0, 500, 20) << true << QRect(169, 0, 331, 20) << QRect(0, 0, 170, 20);
    QTest::newRow("offset") << QRect(10, 5, 200, 30) << false << QRect(10, 5, 100, 30)
                            << QRect(109, 5, 101, 30);
}

void TestListDelegates::cellSplit()
{
    QFETCH(QRect, cell);
    QFETCH(bool, rightToLeft);
    QFETCH(QRect, first);
    QFETCH(QRect, second);
    const QPair<QRect, QRect> parts
            = splitListCell(cell, rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    QCOMPARE(parts.first, first);
    QCOMPARE(parts.second, second);
    // A longer creation text widens the second part, never beyond half.
    const QPair<QRect, QRect> wide = splitListCell(cell, Qt::LeftToRight, 230);
    // Only widths are compared, so left to right serves for all rows. A width of 170 marks the 500
    // pixel cells, where 230 fits in half; in the 200 pixel cells the second part already has its
    // half, and 101 stays.
    QCOMPARE(wide.second.width(), qMin(230, second.width() == 170 ? 230 : second.width()));
}

void TestListDelegates::labelStripOnSelectedLabelledRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("strip");
    QTest::newRow("labelled") << 0 << false << true;
    QTest::newRow("labelled, right to left") << 0 << true << true;
    QTest::newRow("without label") << 1 << false << false;
    QTest::newRow("without label, right to left") << 1 << true << false;
}

void TestListDelegates::labelStripOnSelectedLabelledRows()
{
    QFETCH(int, row);
    QFETCH(bool, rightToLeft);
    QFETCH(bool, strip);
    const QColor tint(200, 30, 30);
    m_service->addMethod(QStringLiteral("cards_getCards"), delegateCards());
    m_service->addMethod(QStringLiteral("cards_findCard"),
                         CloudStandIn::Answer(QJsonObject{{"errorcode", 0}, {"pagenum", 0}}));
    CardsJSONModel model;
    model.setLabelsById({delegateLabel(4, tint)});
    CardListJSONTable view(&model, QStringLiteral("none"));
    view.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    view.resize(240, 120);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Rows are awaited first: waitIdle() returns true at once for a model that has not started to
    // load yet.
    QTRY_COMPARE(model.rowCount(), 2);
    QVERIFY(waitIdle(model));
    // The loaded page selects its first row in either layout direction.
    QCOMPARE(view.currentRow(), 0);
    QVERIFY(view.selectionModel()->isRowSelected(0, QModelIndex()));
    view.selectWholeRow(row);
    QVERIFY2(view.selectionModel()->isRowSelected(row, QModelIndex()),
             qPrintable(QStringLiteral("rows %1 current %2 lines %3")
                                .arg(model.rowCount())
                                .arg(view.currentRow())
                                .arg(model.numLines())));
    const QRect cell = view.visualRect(model.index(row, 1));
    const QImage shot = view.viewport()->grab().toImage();
    saveDelegateShot(shot, QStringLiteral("strip_%1_%2").arg(row).arg(rightToLeft));
    const int y = cell.center().y();
    // The one shown column fills the viewport.
    const int edge = rightToLeft ? shot.width() - 1 : 0;
    const int inside = rightToLeft ? shot.width() - 6 : 5;
    const QColor highlight = view.palette().color(QPalette::Highlight);
    if (strip) {
        // Together the three samples bound the strip: at least two pixels wide, at most five.
        QCOMPARE(shot.pixelColor(edge, y), tint);
        QCOMPARE(shot.pixelColor(rightToLeft ? edge - 1 : edge + 1, y), tint);
        QVERIFY(shot.pixelColor(inside, y) != tint);
    } else {
        QVERIFY(shot.pixelColor(edge, y) != tint);
        // The selection background must run unbroken to the edge when there is no label.
        QCOMPARE(shot.pixelColor(edge, y).rgb(), shot.pixelColor(inside, y).rgb());
    }
    Q_UNUSED(highlight)
}

void TestListDelegates::colourCellIsFilled()
{
    QStandardItemModel model(2, 1);
    // One row holds a colour name and the other a QColor, since the delegate has to take both.
    model.setData(model.index(0, 0), QStringLiteral("#20a040"));
    model.setData(model.index(1, 0), QColor(10, 20, 200));
    ColorCellDelegate delegate;
    QImage image(40, 20, QImage::Format_RGB32);
    for (int row = 0; row < 2; ++row) {
        // Wipes the previous row's colour, so that a pixel the delegate leaves out shows up white.
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 40, 20);
        // Selection and focus usually add a highlight or a frame; here the cell must stay the
        // plain colour up to its corners.
        option.state = QStyle::State_Selected | QStyle::State_HasFocus;
        delegate.paint(&painter, option, model.index(row, 0));
        painter.end();
        const QColor expected = row == 0 ? QColor(0x20, 0xa0, 0x40) : QColor(10, 20, 200);
        QCOMPARE(image.pixelColor(0, 0), expected);
        QCOMPARE(image.pixelColor(39, 19), expected);
        QCOMPARE(image.pixelColor(20, 10), expected);
    }
}

void TestListDelegates::tablesRenderInBothThemes()
{
    for (const bool dark : {false, true}) {
        ThemeManager::instance()->setDark(dark);
        const QString theme = dark ? QStringLiteral("dark") : QStringLiteral("light");

        m_service->addMethod(QStringLiteral("exp_getLastExpList"), experimentRows(false));
        m_service->addMethod(QStringLiteral("exp_getReceivedExpList"), experimentRows(true));
        m_service->addMethod(QStringLiteral("cards_getCards"), delegateCards());
        m_service->addMethod(QStringLiteral("cards_findCard"),
                             CloudStandIn::Answer(QJsonObject{{"errorcode", 0}, {"pagenum", 0}}));
        ExpLastModel lastModel;
        lastModel.setLabelsById({delegateLabel(5, QColor(255, 220, 0))});
        auto *lastTable = new ExpLastJSONTable(&lastModel);
        JSONTableWidget lastWidget(&lastModel, lastTable);
        lastWidget.resize(420, 140);
        lastWidget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lastWidget));
        QTRY_COMPARE(lastModel.rowCount(), 2);
        QVERIFY(waitIdle(lastModel));
        lastTable->selectWholeRow(1);
        const QImage lastShot = lastWidget.grab().toImage();
        saveDelegateShot(lastShot, QStringLiteral("explast_%1").arg(theme));
        // The tool bar lies inside the widget, below the table.
        QVERIFY(lastWidget.rect().contains(lastWidget.toolBar()->geometry()));
        // bottom() is the last pixel row inside the table, top + height - 1, so a bar directly
        // below passes with one pixel to spare.
        QVERIFY(lastWidget.toolBar()->geometry().top() >= lastTable->geometry().bottom());

        ExpRecvModel recvModel;
        recvModel.setLabelsById({delegateLabel(5, QColor(255, 220, 0))});
        auto *recvTable = new ExpRecvJSONTable(&recvModel);
        // Room for two lines of text plus 8 pixels: a font 16 pixels high gives 40.
        recvTable->setRowHeight(2 * recvTable->fontMetrics().height() + 8);
        JSONTableWidget recvWidget(&recvModel, recvTable);
        recvWidget.resize(420, 160);
        recvWidget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&recvWidget));
        QTRY_COMPARE(recvModel.rowCount(), 2);
        QVERIFY(waitIdle(recvModel));
        // Here the row without a label is selected, in the other two tables a labelled one.
        recvTable->selectWholeRow(0);
        saveDelegateShot(recvWidget.grab().toImage(), QStringLiteral("exprecv_%1").arg(theme));

        CardsJSONModel cardModel;
        cardModel.setLabelsById({delegateLabel(4, QColor(120, 200, 255))});
        auto *cardTable = new CardListJSONTable(&cardModel, QStringLiteral("none"));
        JSONTableWidget cardWidget(&cardModel, cardTable);
        cardWidget.resize(260, 140);
        cardWidget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cardWidget));
        QTRY_COMPARE(cardModel.rowCount(), 2);
        QVERIFY(waitIdle(cardModel));
        cardTable->selectWholeRow(0);
        saveDelegateShot(cardWidget.grab().toImage(), QStringLiteral("cards_%1").arg(theme));

        // The table's background follows the theme.
        const QColor base = lastTable->palette().color(QPalette::Base);
        // One comparison checks both ways: lightness runs from 0 to 255 and must be below 128
        // exactly when dark is set.
        QCOMPARE(base.lightness() < 128, dark);
    }
    ThemeManager::instance()->setDark(false);
}

VELMORA_TEST_MAIN(TestListDelegates)
#include "tst_listdelegates.moc"
