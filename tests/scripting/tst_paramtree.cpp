/*
 * Tests the parameter tree of the script window: its set-up, the search field that filters it, and
 * the ways a row's dotted path gets into the script. init() writes two scan files before each test
 * function and data row, and the cases open a window on one or both, or on a path with no file.
 * They drive it through the widgets the fixture hands out and compare the model's rows as lists of
 * dotted paths. Where order does not matter, both sides go through paramTreeSorted() first.
 */
#include "tests/scripting/scriptwindowfixture.h"

#include "document/vdfdocumentmodel.h"

#include <QMimeData>
#include <QSet>

using namespace ScriptWindowFixture;

namespace {

// The dotted paths of every row the tree's model shows, depth first.
QStringList paramTreeRows(QAbstractItemModel *model, const QModelIndex &parent = QModelIndex())
{
    // Goes by column 0 only, so a row counts once however many columns it has. A path is listed
    // before those below it, and rows that share a path are all kept.
    QStringList rows;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        rows << VDFDocumentModel::dottedPath(index);
        rows << paramTreeRows(model, index);
    }
    return rows;
}

QStringList paramTreeSorted(QStringList rows)
{
    // Sorts its own copy. Unlike a set, the sorted list still shows a row that appears once too
    // often or too rarely.
    rows.sort();
    return rows;
}

QModelIndex paramTreeFind(QAbstractItemModel *model, const QString &path,
                          const QModelIndex &parent = QModelIndex())
{
    // Returns the first match, depth first, so where two rows share a path the upper one is found.
    // The index is in column 0, and callers use sibling() to reach the value cell. An invalid
    // index means no such row.
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (VDFDocumentModel::dottedPath(index) == path)
            return index;
        const QModelIndex below = paramTreeFind(model, path, index);
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

} // namespace

class TestParamTree : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void treeSetUp();
    void search_data();
    void search();
    void clearingShowsAll();
    void doubleClickInsertsThePath_data();
    void doubleClickInsertsThePath();
    void dragCarriesThePath();
    void switchingKeepsTheSearch();
    void oddNamesInsertedUnchanged();
    void noExperimentEmptyTree();

private:
    // The directory is removed together with the test object, so the files stay in place while the
    // cases run.
    QTemporaryDir m_dir;
    QString m_first;
    QString m_second;
};

void TestParamTree::init()
{
    freshSettings();
    m_first = writeFile(m_dir, QStringLiteral("first.vdf"), fullScan("Anna"));
    // The extra node ends up under "velmora.energy". Its name contains "user", so the same search
    // finds more rows in this file than in the first.
    m_second = writeFile(m_dir, QStringLiteral("second.vdf"),
                         fullScan("Bert", "<usersecond>" + item("x", "1") + "</usersecond>"));
    // An empty path means the file was not written. Stopping here keeps the cases from failing
    // later for a reason harder to see.
    QVERIFY(!m_first.isEmpty() && !m_second.isEmpty());
}

void TestParamTree::treeSetUp()
{
    OpenWindow window({m_first});
    QTreeView *tree = treeOf(window.get());
    QCOMPARE(tree->columnWidth(0), 200);
    QVERIFY(tree->dragEnabled());
    QCOMPARE(tree->dragDropMode(), QAbstractItemView::DragOnly);
    QCOMPARE(tree->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(tree->alternatingRowColors());
    QLineEdit *search = searchOf(window.get());
    QVERIFY(search->isClearButtonEnabled());
    QCOMPARE(search->placeholderText(), QStringLiteral("Type to search parameter..."));
    QAbstractItemModel *model = tree->model();
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("velmora"));
    QVERIFY(paramTreeRows(model).contains(QStringLiteral("velmora.userinfo.name")));
}

void TestParamTree::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");

    // A match brings its ancestors along, but not its children: "velmora.userinfo.name" is absent
    // although its parent matches. The text is thus compared with a row's own name and not with
    // its path.
    const QStringList userRows{"velmora", "velmora.userinfo", "velmora.userinfo.username"};
    QTest::newRow("user") << "user" << userRows;
    QTest::newRow("any case") << "USER" << userRows;
    QTest::newRow("name") << "name"
                          << QStringList{"velmora", "velmora.userinfo", "velmora.userinfo.name",
                                         "velmora.userinfo.username"};
    // The question mark stands for one character, here the "t" of "stress".
    QTest::newRow("question mark")
            << "s?ress"
            << QStringList{"velmora", "velmora.energy", "velmora.energy.params",
                           "velmora.energy.params.stress"};
    // A match may cover just part of a name: "lis" is enough for "list". Both rows called "dup"
    // have to appear, hence the repeated path.
    QTest::newRow("bracket set") << "[dl][iu][ps]"
                                 << QStringList{"velmora", "velmora.energy",
                                                // the node and the item "dup"
                                                "velmora.energy.dup", "velmora.energy.dup",
                                                "velmora.energy.list"};
    // When nothing matches, even the root row goes.
    QTest::newRow("nothing") << "zzz" << QStringList();
}

void TestParamTree::search()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    OpenWindow window({m_first});
    // Typed key by key, so the filter also runs on every unfinished text on the way, such as "[d"
    // before the set is closed. Those steps must not affect the final rows.
    QTest::keyClicks(searchOf(window.get()), text);
    QCOMPARE(paramTreeSorted(paramTreeRows(treeOf(window.get())->model())),
             paramTreeSorted(expected));
}

void TestParamTree::clearingShowsAll()
{
    OpenWindow window({m_first});
    // Fetched once and used throughout, so this also relies on the tree keeping one model object
    // while the filter changes.
    QAbstractItemModel *model = treeOf(window.get())->model();
    const QStringList all = paramTreeRows(model);
    QCOMPARE(all.size(), 24);
    QLineEdit *search = searchOf(window.get());
    search->setText(QStringLiteral("user"));
    QCOMPARE(paramTreeRows(model).size(), 3);
    search->clear(); // what the clear button does
    // Compared unsorted: clearing the search has to restore the order as well as the rows.
    QCOMPARE(paramTreeRows(model), all);
    QTest::keyClicks(search, QStringLiteral("us"));
    QTest::keyClick(search, Qt::Key_Backspace);
    QTest::keyClick(search, Qt::Key_Backspace);
    QCOMPARE(paramTreeRows(model), all);
}

void TestParamTree::doubleClickInsertsThePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("column");

    // Column 1 holds the value, yet a double click there inserts the path, just as one on the name
    // does.
    QTest::newRow("value cell of an item") << "velmora.userinfo.name" << 1;
    QTest::newRow("name cell of an item") << "velmora.userinfo.name" << 0;
    QTest::newRow("node") << "velmora.energy.params" << 0;
}

void TestParamTree::doubleClickInsertsThePath()
{
    QFETCH(QString, path);
    QFETCH(int, column);
    OpenWindow window({m_first});
    window->show();
    // The click position comes from the tree's laid-out rows, so the window has to be on screen
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTreeView *tree = treeOf(window.get());
    // A row under a collapsed parent has no visual rectangle, and the click would miss it.
    tree->expandAll();
    const QModelIndex name = paramTreeFind(tree->model(), path);
    QVERIFY(name.isValid());
    const QModelIndex cell = name.sibling(name.row(), column);
    tree->scrollTo(cell);
    JSEdit *editor = editorOf(window.get());
    editor->setPlainText(QStringLiteral("console.log(X);"));
    QTextCursor cursor = editor->textCursor();
    // In "console.log(X);" the X lies between positions 12 and 13. Selecting it shows that the
    // path replaces the selection instead of being added beside it.
    cursor.setPosition(12);
    cursor.setPosition(13, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
    const QPoint at = tree->visualRect(cell).center();
    // The view reports a double click only on the item that was pressed last, so a plain click
    // goes first.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // Also fails if the path was inserted twice, for instance by both the click and the double
    // click.
    QCOMPARE(editor->toPlainText(), QStringLiteral("console.log(%1);").arg(path));
    // The inserted path reads the chosen experiment's value.
    if (path == QLatin1String("velmora.userinfo.name")) {
        actionOf(window.get(), "actionRun")->trigger();
        // Read directly after the trigger, so the run has to be finished when trigger() returns.
        QCOMPARE(outputOf(window.get())->toPlainText(), QStringLiteral("Anna"));
    }
}

void TestParamTree::dragCarriesThePath()
{
    OpenWindow window({m_first});
    QAbstractItemModel *model = treeOf(window.get())->model();
    const QModelIndex name = paramTreeFind(model, QStringLiteral("velmora.userinfo.name"));
    QVERIFY(name.isValid());
    QVERIFY(model->flags(name) & Qt::ItemIsDragEnabled);
    QVERIFY(!(model->flags(name) & Qt::ItemIsEditable));
    // Dragging a row passes both its cells, and the path must still appear once. The caller owns
    // the returned object, hence the unique_ptr.
    std::unique_ptr<QMimeData> data(model->mimeData({name, name.sibling(name.row(), 1)}));
    QVERIFY(data);
    QCOMPARE(data->text(), QStringLiteral("velmora.userinfo.name"));
    // Dropped into the editor it is ordinary text.
    JSEdit *editor = editorOf(window.get());
    editor->setPlainText(QString());
    editor->insertPlainText(data->text());
    QCOMPARE(editor->toPlainText(), QStringLiteral("velmora.userinfo.name"));
}

void TestParamTree::switchingKeepsTheSearch()
{
    OpenWindow window({m_first, m_second});
    QCOMPARE(chooserOf(window.get())->count(), 2);
    QTreeView *tree = treeOf(window.get());
    // Opens the tree first, so that the check for a collapsed root further down can tell a reset
    // from a tree that was closed all along.
    tree->expandAll();
    searchOf(window.get())->setText(QStringLiteral("user"));
    QCOMPARE(paramTreeRows(tree->model()).size(), 3);
    chooserOf(window.get())->setCurrentIndex(1);
    // The filter is applied to the second file without typing it again. "usersecond" matches and
    // brings in "velmora.energy", while its item "x" stays hidden.
    QCOMPARE(paramTreeSorted(paramTreeRows(tree->model())),
             paramTreeSorted({"velmora", "velmora.energy", "velmora.energy.usersecond",
                              "velmora.userinfo", "velmora.userinfo.username"}));
    QCOMPARE(searchOf(window.get())->text(), QStringLiteral("user"));
    QVERIFY(!tree->isExpanded(tree->model()->index(0, 0)));
    // The chooser also decides the script's "velmora".
    QCOMPARE(runScript(window.get(), QStringLiteral("console.log(velmora.userinfo.name);")),
             QStringLiteral("Bert"));
}

void TestParamTree::oddNamesInsertedUnchanged()
{
    const QString path = writeFile(m_dir, QStringLiteral("odd.vdf"),
                                   fullScan("Anna", "<my-node>" + item("a.b", "1") + "</my-node>"));
    // Both names are awkward in a script: "my-node" would read as a subtraction, and the point in
    // "a.b" looks like one more level although it is a single row.
    OpenWindow window({path});
    QTreeView *tree = treeOf(window.get());
    const QModelIndex odd
            = paramTreeFind(tree->model(), QStringLiteral("velmora.energy.my-node.a.b"));
    QVERIFY(odd.isValid());
    JSEdit *editor = editorOf(window.get());
    editor->clear();
    // Calls the slot directly with the value cell, so the window need not be shown. The path goes
    // in as it is, with no quoting or brackets added.
    window->on_ParamsTree_doubleClicked(odd.sibling(odd.row(), 1));
    QCOMPARE(editor->toPlainText(), QStringLiteral("velmora.energy.my-node.a.b"));
    // Brackets reach it from a script.
    QCOMPARE(runScript(window.get(),
                       QStringLiteral("console.log(velmora.energy['my-node']['a.b']);")),
             QStringLiteral("1"));
}

void TestParamTree::noExperimentEmptyTree()
{
    // init() writes no file of this name, so the window opens without an experiment. The tree must
    // then be empty, without even a root row, and a search must not change that.
    OpenWindow window({m_dir.filePath(QStringLiteral("missing.vdf"))});
    QTreeView *tree = treeOf(window.get());
    QCOMPARE(tree->model()->rowCount(), 0);
    searchOf(window.get())->setText(QStringLiteral("user"));
    QCOMPARE(tree->model()->rowCount(), 0);
}

VELMORA_TEST_MAIN(TestParamTree)
#include "tst_paramtree.moc"
