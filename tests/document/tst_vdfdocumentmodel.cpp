/*
 * Tests the Qt item model that shows a VDFNode tree in two columns, a name and a value. Test
 * functions build a fresh sample tree, construct the model from its root and then look rows up by
 * name through rowOf(), so they share no state and can run in any order. The checks cover the tree
 * shape, the cell texts and flags, the dotted path of an index, the text put on a drag, and the
 * model's independence from the source tree.
 */
#include "tests/support/testmain.h"

#include "document/vdfdocumentmodel.h"
#include "document/vdfnode.h"

#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QSortFilterProxyModel>

#include <memory>

namespace {

// root (above the root tag) -> velmora -> {expinfo -> {created}, energy (empty), version, ratio}
std::unique_ptr<VDFNode> sampleTree()
{
    auto root = std::make_unique<VDFNode>();
    VDFNode *velmora = root->addChild(QStringLiteral("velmora"));
    VDFNode *info = velmora->addChild(QStringLiteral("expinfo"));
    // The one entry of expinfo, so dottedPaths() can take it as row 0 without a search.
    info->setString(QStringLiteral("created"), QStringLiteral("2021-03-03"));
    // Left without children or items to give the tests a node with zero rows.
    velmora->addChild(QStringLiteral("energy"));
    velmora->setInt(QStringLiteral("version"), 3);
    velmora->setDouble(QStringLiteral("ratio"), 0.5);
    return root;
}

// The row of the child named name below parent, -1 when there is none.
int rowOf(const QAbstractItemModel &model, const QModelIndex &parent, const QString &name)
{
    // Matches the display text of column 0. Taking the abstract model type lets the same search
    // run on the filter proxy in dottedPaths().
    for (int row = 0; row < model.rowCount(parent); ++row) {
        if (model.index(row, 0, parent).data().toString() == name)
            return row;
    }
    return -1;
}

} // namespace

class TestVdfDocumentModel : public QObject
{
    Q_OBJECT

private slots:
    void structure();
    void valuesAndHeaders();
    void dottedPaths();
    void dragText();
    void snapshot();
};

void TestVdfDocumentModel::structure()
{
    auto root = sampleTree();
    VDFDocumentModel model(root.get());
    // Checks the general item model rules, such as index and parent agreeing, and reports a breach
    // as a QtTest failure. Declared after the model, it is destroyed first.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    QCOMPARE(model.rowCount(), 1);
    const QModelIndex velmora = model.index(0, 0);
    QCOMPARE(velmora.data().toString(), QStringLiteral("velmora"));
    QVERIFY(!model.parent(velmora).isValid());
    // Child nodes first, then items.
    QCOMPARE(model.rowCount(velmora), 4);
    // Rows 0 and 1 must be the nodes and rows 2 and 3 the items. Sorting each pair leaves the
    // order inside a group open.
    QStringList nodes{model.index(0, 0, velmora).data().toString(),
                      model.index(1, 0, velmora).data().toString()};
    nodes.sort();
    QCOMPARE(nodes, (QStringList{"energy", "expinfo"}));
    QStringList items{model.index(2, 0, velmora).data().toString(),
                      model.index(3, 0, velmora).data().toString()};
    items.sort();
    QCOMPARE(items, (QStringList{"ratio", "version"}));

    const QModelIndex energy = model.index(rowOf(model, velmora, "energy"), 0, velmora);
    QCOMPARE(model.rowCount(energy), 0);
    QVERIFY(model.index(energy.row(), 1, velmora).data().toString().isEmpty());
    QCOMPARE(model.parent(energy), velmora);

    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(model.columnCount(energy), 2);
    // Only column 0 carries children: the value cell of velmora has none, though its name cell has
    // four.
    QCOMPARE(model.rowCount(model.index(0, 1)), 0);
    // Valid rows here are 0 to 3 and valid columns 0 and 1, so both lookups fall outside.
    QVERIFY(!model.index(5, 0, velmora).isValid());
    QVERIFY(!model.index(0, 2).isValid());
}

void TestVdfDocumentModel::valuesAndHeaders()
{
    auto root = sampleTree();
    VDFDocumentModel model(root.get());
    const QModelIndex velmora = model.index(0, 0);
    const int ratio = rowOf(model, velmora, "ratio");
    // Doubles are shown with ten decimals, so 0.5 becomes 0.5000000000, while the integer below
    // stays a bare 3.
    QCOMPARE(model.index(ratio, 1, velmora).data().toString(), QStringLiteral("0.5000000000"));
    QCOMPARE(model.index(rowOf(model, velmora, "version"), 1, velmora).data().toString(),
             QStringLiteral("3"));
    QVERIFY(!model.index(ratio, 1, velmora).data(Qt::EditRole).isValid());
    QVERIFY(!model.data(QModelIndex()).isValid());

    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Parameter"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Value"));
    QVERIFY(!model.headerData(2, Qt::Horizontal).isValid());
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());

    const Qt::ItemFlags flags = model.flags(velmora);
    // An exact comparison, so an extra flag such as Qt::ItemIsEditable also fails the test.
    QCOMPARE(flags, Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled);
    QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
    QCOMPARE(model.mimeTypes(), QStringList{"text/plain"});
}

void TestVdfDocumentModel::dottedPaths()
{
    auto root = sampleTree();
    VDFDocumentModel model(root.get());
    const QModelIndex velmora = model.index(0, 0);
    const QModelIndex info = model.index(rowOf(model, velmora, "expinfo"), 0, velmora);
    const QModelIndex created = model.index(0, 0, info);
    QCOMPARE(VDFDocumentModel::dottedPath(created), QStringLiteral("velmora.expinfo.created"));
    // The value cell gives the same path as the name cell of its row.
    QCOMPARE(VDFDocumentModel::dottedPath(created.sibling(0, 1)),
             QStringLiteral("velmora.expinfo.created"));
    QCOMPARE(VDFDocumentModel::dottedPath(velmora), QStringLiteral("velmora"));
    QVERIFY(VDFDocumentModel::dottedPath(QModelIndex()).isEmpty());

    // Through a filter proxy in front of the model.
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    const QModelIndex proxyVelmora = proxy.index(0, 0);
    // Taken in column 1 on purpose; sibling() below goes back to column 0, where the children
    // hang. The static dottedPath() then gets an index that belongs to the proxy, not to a
    // VDFDocumentModel.
    const QModelIndex proxyInfo
            = proxy.index(rowOf(proxy, proxyVelmora, "expinfo"), 1, proxyVelmora);
    QCOMPARE(VDFDocumentModel::dottedPath(proxy.index(0, 0, proxyInfo.sibling(proxyInfo.row(), 0))),
             QStringLiteral("velmora.expinfo.created"));
}

void TestVdfDocumentModel::dragText()
{
    auto root = sampleTree();
    VDFDocumentModel model(root.get());
    const QModelIndex velmora = model.index(0, 0);
    const int version = rowOf(model, velmora, "version");
    const int ratio = rowOf(model, velmora, "ratio");
    // The caller owns the returned object. Both cells of two rows go in, yet each row gives one
    // line: four indexes become two paths, in the order passed.
    std::unique_ptr<QMimeData> rows(
            model.mimeData({model.index(version, 0, velmora), model.index(version, 1, velmora),
                            model.index(ratio, 0, velmora), model.index(ratio, 1, velmora)}));
    QCOMPARE(QString::fromUtf8(rows->data("text/plain")),
             QStringLiteral("velmora.version\nvelmora.ratio"));
    // A value cell alone still offers the text format, but with empty text.
    std::unique_ptr<QMimeData> valueCell(model.mimeData({model.index(ratio, 1, velmora)}));
    QVERIFY(valueCell->hasFormat("text/plain"));
    QVERIFY(valueCell->data("text/plain").isEmpty());
}

void TestVdfDocumentModel::snapshot()
{
    auto root = sampleTree();
    VDFDocumentModel model(root.get());
    // The tree is gone before the model is read, so the four rows must come from data the model
    // took while being constructed.
    root.reset();
    QCOMPARE(model.rowCount(model.index(0, 0)), 4);
    // A null root is accepted and gives a model without rows.
    VDFDocumentModel empty(nullptr);
    QCOMPARE(empty.rowCount(), 0);
}

VELMORA_TEST_MAIN(TestVdfDocumentModel)
#include "tst_vdfdocumentmodel.moc"
