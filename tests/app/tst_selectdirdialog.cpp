/*
 * Drives the folder chooser as a user would and checks the folder it returns, the path it
 * remembers and the layout of its tree and new-folder button. Layout and start-folder tests build
 * the dialog directly and set a name filter before reading the tree. The others call the blocking
 * getDirectory, so they first register a whenModalShown callback that selects, clicks and closes
 * the dialog from inside. All tests share one temporary folder tree and the AppConfig singleton,
 * whose stored path is reset before each test.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/filehelpers.h"
#include "app/selectdirdialog.h"
#include "tests/app/modaldialog.h"

#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>

namespace {

// The settings entry under test: the tests write it to choose where the dialog opens and read it
// back to see what the dialog stored.
const char key[] = "selectdirdialog/currentpath";

// Finds the tree by object name and gives null when no child has that name. Only form() checks for
// null; the other helpers and tests use the pointer at once.
QTreeView *treeOf(QDialog *dialog)
{
    return dialog->findChild<QTreeView *>(QStringLiteral("DirTreeView"));
}

// The model gives an index for an existing path directly, so no parent folder has to be expanded
// first. The path may name a file as well as a folder.
void selectPath(QDialog *dialog, const QString &path)
{
    QTreeView *tree = treeOf(dialog);
    auto *model = qobject_cast<QFileSystemModel *>(tree->model());
    tree->setCurrentIndex(model->index(path));
}

// Sends a real mouse click. It returns only after the slots of the button have run, including any
// modal dialog they open, so callers can inspect the result on the next line.
void clickButton(QDialog *dialog, QDialogButtonBox::StandardButton which)
{
    auto *box = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QTest::mouseClick(box->button(which), Qt::LeftButton);
}

// An empty name matches any tool button. The search stops at direct children so that tool buttons
// deeper inside other widgets are not picked up.
QToolButton *newFolderButton(QDialog *dialog)
{
    return dialog->findChild<QToolButton *>(QString(), Qt::FindDirectChildrenOnly);
}

// Every file gets the same two bytes, so only the file names can decide whether a name filter
// matches. QVERIFY here leaves just this helper, not the calling test.
void writeFile(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("BM");
}

} // namespace

// Qt Test runs the slots in the order declared here. Folders made below m_dir by one test stay for
// the later ones, so a test that counts entries needs a folder of its own.
class TestSelectDirDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void form();
    void newFolderButtonRightToLeft();
    void filterIgnoresLetterCase();
    void folderWithoutMatchWarns();
    void fileGivesItsFolder();
    void newFolder_data();
    void newFolder();
    void newFolderBesideFile();
    void cancelKeepsStoredPath();
    void firstUseOpensDocuments();
    void opensAtTheRememberedFolder();
    void startsWhereTheUserSavedLast_data();
    void startsWhereTheUserSavedLast();

private:
    QTemporaryDir m_dir;
};

void TestSelectDirDialog::initTestCase()
{
    QVERIFY(m_dir.isValid());
    AppConfig::instance()->load(configFilePath());
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("images/inner")));
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("empty")));
    writeFile(m_dir.filePath(QStringLiteral("images/FINGER1.BMP")));
    writeFile(m_dir.filePath(QStringLiteral("images/notes.txt")));
    writeFile(m_dir.filePath(QStringLiteral("empty/readme.txt")));
}

void TestSelectDirDialog::cleanupTestCase()
{
    AppConfig::release();
}

// Runs before every test and every data row, so tests may change this entry without restoring it.
// The "fnamedialog/currentpath" entry is not reset here; tests that set it remove it themselves.
void TestSelectDirDialog::init()
{
    AppConfig::instance()->setValue(QLatin1String(key), m_dir.path());
}

void TestSelectDirDialog::form()
{
    SelectDirDialog dialog;
    dialog.setNameFilter(QString());
    QTreeView *tree = treeOf(&dialog);
    QVERIFY(tree);
    QVERIFY(tree->isHeaderHidden());
    QCOMPARE(tree->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(tree->verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
    // Column 0, the name, stays visible; the file system model's size, type and date columns are
    // hidden.
    for (int column = 1; column <= 3; ++column)
        QVERIFY(tree->isColumnHidden(column));
    QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    auto *model = qobject_cast<QFileSystemModel *>(tree->model());
    QCOMPARE(model->filePath(tree->currentIndex()), m_dir.path());
    QToolButton *button = newFolderButton(&dialog);
    QVERIFY(button);
    QCOMPARE(button->size(), QSize(28, 28));
    QCOMPARE(button->toolTip(), QStringLiteral("New folder"));
    dialog.resize(500, 400);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The button keeps 2 pixels from the tree's right edge, or from the scroll bar when one shows.
    // With the tree's right() at 489 and no bar, x is 489 - 28 - 2 = 459; a bar 16 wide makes the
    // offset 18 and x 443. Positions are read only after the window is exposed, when the layout
    // has been applied.
    const int offset
            = tree->verticalScrollBar()->isVisible() ? tree->verticalScrollBar()->width() + 2 : 2;
    QCOMPARE(button->pos(),
             QPoint(tree->geometry().right() - 28 - offset, tree->geometry().top() + 2));
}

void TestSelectDirDialog::newFolderButtonRightToLeft()
{
    // The rows start at the right: the button keeps to the free left end,
    // clear of the scroll bar there, and off the row of the current folder.
    SelectDirDialog dialog;
    dialog.setLayoutDirection(Qt::RightToLeft);
    dialog.setNameFilter(QString());
    dialog.resize(500, 400);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTreeView *tree = treeOf(&dialog);
    QScrollBar *bar = tree->verticalScrollBar();
    // Mirrored case: the offset now counts from the left edge, so a tree starting at 10 with a bar
    // 16 wide puts the button at 28.
    const int offset = bar->isVisible() ? bar->width() + 2 : 2;
    QToolButton *button = newFolderButton(&dialog);
    QCOMPARE(button->pos(), QPoint(tree->geometry().left() + offset, tree->geometry().top() + 2));
    // The bar is nested inside the tree while the button is a child of the dialog, so the bar is
    // mapped to dialog coordinates before the two are compared.
    if (bar->isVisible())
        QVERIFY(!QRect(bar->mapTo(&dialog, QPoint(0, 0)), bar->size())
                         .intersects(button->geometry()));
    // visualRect() counts from the viewport, so it needs the same mapping. A row ending at 480
    // requires the button to end left of 380, which leaves room for the row's text.
    const QRect row = tree->visualRect(tree->currentIndex());
    const QRect rowOnDialog(tree->viewport()->mapTo(&dialog, row.topLeft()), row.size());
    QVERIFY(button->geometry().right() < rowOnDialog.right() - 100);
}

void TestSelectDirDialog::filterIgnoresLetterCase()
{
    const QString images = m_dir.filePath(QStringLiteral("images"));
    // Must be registered before getDirectory, which does not return until the dialog closes.
    whenModalShown<SelectDirDialog>([images](SelectDirDialog *dialog) {
        selectPath(dialog, images);
        clickButton(dialog, QDialogButtonBox::Ok);
    });
    QCOMPARE(SelectDirDialog::getDirectory(QStringLiteral("Finger images"), QStringLiteral("*.bmp"),
                                           nullptr),
             images);
    // Accepting with OK also stores the chosen folder for the next opening.
    QCOMPARE(AppConfig::instance()->stringValue(QLatin1String(key)), images);
}

void TestSelectDirDialog::folderWithoutMatchWarns()
{
    const QString empty = m_dir.filePath(QStringLiteral("empty"));
    QString message;
    QString caption;
    bool focusOnTree = false;
    whenModalShown<SelectDirDialog>([&](SelectDirDialog *dialog) {
        // The message box opens inside the click on OK below and blocks it, so its callback has to
        // be in place before that click.
        whenModalShown<QMessageBox>([&](QMessageBox *box) {
            message = box->text();
            caption = box->windowTitle();
            box->button(QMessageBox::Ok)->click();
        });
        selectPath(dialog, empty);
        clickButton(dialog, QDialogButtonBox::Ok);
        // Still open, with the focus on the tree.
        QVERIFY(dialog->isVisible());
        // QDialog::focusWidget() gives the child that holds the focus within this window, even if
        // the window itself is not the active one.
        focusOnTree = dialog->focusWidget() == treeOf(dialog);
        clickButton(dialog, QDialogButtonBox::Cancel);
    });
    QCOMPARE(SelectDirDialog::getDirectory(QStringLiteral("Finger images"), QStringLiteral("*.bmp"),
                                           nullptr),
             QString());
    QCOMPARE(message, QStringLiteral("Please select valid directory"));
    QCOMPARE(caption, QStringLiteral("Finger images"));
    QVERIFY(focusOnTree);
    // Neither the refused OK nor the Cancel may touch the stored path, which is still the one set
    // by init().
    QCOMPARE(AppConfig::instance()->stringValue(QLatin1String(key)), m_dir.path());
}

// Accepting while a file is current returns the folder that contains it: images/notes.txt gives
// images. The empty filter keeps the match check for *.bmp out of this test.
void TestSelectDirDialog::fileGivesItsFolder()
{
    const QString file = m_dir.filePath(QStringLiteral("images/notes.txt"));
    whenModalShown<SelectDirDialog>([file](SelectDirDialog *dialog) {
        selectPath(dialog, file);
        clickButton(dialog, QDialogButtonBox::Ok);
    });
    QCOMPARE(SelectDirDialog::getDirectory(QStringLiteral("Save pictures"), QString(), nullptr),
             m_dir.filePath(QStringLiteral("images")));
}

// An empty "created" means that no folder may appear. Three spaces trim to nothing, while "
// results 1  " loses its outer spaces but keeps the inner one.
void TestSelectDirDialog::newFolder_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("created");
    QTest::newRow("spaces only") << QStringLiteral("   ") << QString();
    QTest::newRow("trimmed") << QStringLiteral("  results 1  ") << QStringLiteral("results 1");
}

void TestSelectDirDialog::newFolder()
{
    QFETCH(QString, typed);
    QFETCH(QString, created);
    // A separate folder, so that the entry list below holds nothing but what this row created.
    QTemporaryDir base;
    AppConfig::instance()->setValue(QLatin1String(key), base.path());
    QString inputTitle;
    QString current;
    whenModalShown<SelectDirDialog>([&](SelectDirDialog *dialog) {
        whenModalShown<QInputDialog>([&](QInputDialog *input) {
            inputTitle = input->windowTitle();
            input->setTextValue(typed);
            input->accept();
        });
        QTest::mouseClick(newFolderButton(dialog), Qt::LeftButton);
        QTreeView *tree = treeOf(dialog);
        // Read before Cancel, while the dialog and its model still exist. The new folder must
        // already be the current one here.
        current = qobject_cast<QFileSystemModel *>(tree->model())->filePath(tree->currentIndex());
        clickButton(dialog, QDialogButtonBox::Cancel);
    });
    SelectDirDialog::getDirectory(QStringLiteral("Save video"), QString(), nullptr);
    QCOMPARE(inputTitle, QStringLiteral("Enter folder name"));
    // The dialog was cancelled, yet a folder created through the button stays on disk.
    const QStringList entries = QDir(base.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (created.isEmpty()) {
        QVERIFY(entries.isEmpty());
        QCOMPARE(current, base.path());
    } else {
        QCOMPARE(entries, QStringList{created});
        QCOMPARE(current, base.path() + QLatin1Char('/') + created);
    }
}

// With a file current, the new folder goes into that file's folder and becomes the current one, so
// OK returns images/beside rather than images.
void TestSelectDirDialog::newFolderBesideFile()
{
    const QString file = m_dir.filePath(QStringLiteral("images/notes.txt"));
    whenModalShown<SelectDirDialog>([file](SelectDirDialog *dialog) {
        whenModalShown<QInputDialog>([](QInputDialog *input) {
            input->setTextValue(QStringLiteral("beside"));
            input->accept();
        });
        selectPath(dialog, file);
        QTest::mouseClick(newFolderButton(dialog), Qt::LeftButton);
        clickButton(dialog, QDialogButtonBox::Ok);
    });
    QCOMPARE(SelectDirDialog::getDirectory(QStringLiteral("Save"), QString(), nullptr),
             m_dir.filePath(QStringLiteral("images/beside")));
    QVERIFY(QFileInfo(m_dir.filePath(QStringLiteral("images/beside"))).isDir());
}

void TestSelectDirDialog::cancelKeepsStoredPath()
{
    whenModalShown<SelectDirDialog>([this](SelectDirDialog *dialog) {
        selectPath(dialog, m_dir.filePath(QStringLiteral("empty")));
        clickButton(dialog, QDialogButtonBox::Cancel);
    });
    QCOMPARE(SelectDirDialog::getDirectory(QStringLiteral("Save"), QString(), nullptr), QString());
    QCOMPARE(AppConfig::instance()->stringValue(QLatin1String(key)), m_dir.path());
}

void TestSelectDirDialog::firstUseOpensDocuments()
{
    // The documents folder, or the home folder where there is none (never the
    // root of the file system).
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString expected = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    AppConfig::instance()->setValue(QLatin1String(key), QString());
    // Both remembered paths must be absent; a last-saved folder would otherwise be used before the
    // documents folder.
    AppConfig::instance()->remove(QStringLiteral("fnamedialog/currentpath"));
    {
        SelectDirDialog dialog;
        dialog.setNameFilter(QString());
        QTreeView *tree = treeOf(&dialog);
        QCOMPARE(qobject_cast<QFileSystemModel *>(tree->model())->filePath(tree->currentIndex()),
                 expected);
    }
    // Nothing was accepted, but the start folder has been stored all the same.
    QCOMPARE(AppConfig::instance()->stringValue(QLatin1String(key)), expected);
}

// Names are relative to m_dir, and an empty one means nothing stored. The first row shows that
// this dialog's own path wins over the last save; in the third, two missing levels are climbed,
// from pictures/gone/deeper to pictures.
void TestSelectDirDialog::startsWhereTheUserSavedLast_data()
{
    QTest::addColumn<QString>("chosenHere");
    QTest::addColumn<QString>("savedLast");
    QTest::addColumn<QString>("opened");
    QTest::newRow("chosen here before") << "pictures"
                                        << "reports"
                                        << "pictures";
    QTest::newRow("a file saved last") << ""
                                       << "reports"
                                       << "reports";
    QTest::newRow("a folder since removed") << "pictures/gone/deeper"
                                            << ""
                                            << "pictures";
}

// Without a folder chosen in this dialog it starts where the user last saved
// a file; a folder since removed gives the nearest one that is still there.
void TestSelectDirDialog::startsWhereTheUserSavedLast()
{
    QFETCH(QString, chosenHere);
    QFETCH(QString, savedLast);
    QFETCH(QString, opened);
    // mkpath also succeeds for a folder that exists, so each data row can repeat it.
    for (const char *name : {"pictures", "reports"})
        QVERIFY(QDir().mkpath(m_dir.filePath(QLatin1String(name))));
    // An empty name stays empty; joined to the temporary folder it would name that folder instead
    // of standing for no stored path.
    const auto inTemp = [this](const QString &name) {
        return name.isEmpty() ? QString() : m_dir.filePath(name);
    };
    AppConfig::instance()->setValue(QLatin1String(key), inTemp(chosenHere));
    AppConfig::instance()->setValue(QStringLiteral("fnamedialog/currentpath"), inTemp(savedLast));
    SelectDirDialog dialog;
    dialog.setNameFilter(QString());
    QTreeView *tree = treeOf(&dialog);
    QCOMPARE(qobject_cast<QFileSystemModel *>(tree->model())->filePath(tree->currentIndex()),
             m_dir.filePath(opened));
    AppConfig::instance()->remove(QStringLiteral("fnamedialog/currentpath"));
}

// The folder chosen last is the current one when the dialog opens, with the
// folders above it opened in the tree: not the root with the tree closed.
void TestSelectDirDialog::opensAtTheRememberedFolder()
{
    const QString remembered = m_dir.filePath(QStringLiteral("pictures/january"));
    QVERIFY(QDir().mkpath(remembered));
    AppConfig::instance()->setValue(QLatin1String(key), remembered);
    SelectDirDialog dialog;
    dialog.setNameFilter(QString());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTreeView *tree = treeOf(&dialog);
    auto *model = qobject_cast<QFileSystemModel *>(tree->model());
    QCOMPARE(model->filePath(tree->currentIndex()), remembered);
    // Counting the parents keeps the loop from passing without checking anything when the current
    // index is invalid or top-level. For /tmp/x/pictures/january the folders pictures, x and tmp
    // already give three.
    int opened = 0;
    for (QModelIndex above = tree->currentIndex().parent(); above.isValid();
         above = above.parent()) {
        QVERIFY2(tree->isExpanded(above), qPrintable(model->filePath(above)));
        ++opened;
    }
    QVERIFY(opened >= 3);
    // Shown in the view, once the folders are read.
    QTRY_VERIFY(tree->viewport()->rect().intersects(tree->visualRect(tree->currentIndex())));
}

VELMORA_TEST_MAIN(TestSelectDirDialog)
#include "tst_selectdirdialog.moc"
