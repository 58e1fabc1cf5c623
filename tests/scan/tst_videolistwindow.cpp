/*
 * Drives the page that lists recorded videos: its form, summary and sorting, and the saving,
 * exporting and deleting of selected files. init() removes the video folder, a test fills it with
 * files of chosen size and age, and makePage() shows a page and waits until its model has listed
 * them. The answers to modal dialogs are set up before a button is clicked, because the click does
 * not return while its dialog is open. Afterwards the folders, the texts of the boxes and the
 * state of the page are compared.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/custommessageform.h"
#include "app/debuglogger.h"
#include "app/filehelpers.h"
#include "app/selectdirdialog.h"
#include "app/texthelpers.h"
#include "app/thememanager.h"
#include "scan/videoencoder.h"
#include "scan/videolistwindow.h"
#include "tests/app/modaldialog.h"
#include "tests/support/failedwrite.h"
#include "ui_videolistwindow.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTableView>
#include <QTemporaryDir>

#include <memory>

namespace {

// Only the path: init() removes the folder, so a test has to create it before writing files into
// it.
QString listVideoFolder()
{
    return dataSubDirPath(QStringLiteral("video"));
}

// A recorded video of `frames` grey frames.
bool listWriteVideo(const QString &path, int frames)
{
    // Three frames get the grey levels 40, 70 and 100. The result of stop() is passed on, because
    // a file that was not finished properly is no use as a video.
    VideoEncoder encoder;
    if (!encoder.start(path, 1, 5, 64, 48))
        return false;
    for (int i = 0; i < frames; ++i) {
        const QByteArray frame(64 * 48, char(40 + 30 * i));
        if (!encoder.addFrame(reinterpret_cast<const unsigned char *>(frame.constData())))
            return false;
    }
    return encoder.stop();
}

// A file in the video folder, last modified `age` minutes ago.
QString listWriteFile(const QString &name, const QByteArray &bytes, int age)
{
    const QString path = QDir(listVideoFolder()).filePath(name);
    TestSupport::writeFile(path, bytes);
    QFile file(path);
    // ReadWrite, because WriteOnly would empty the file. The time is set after the content, as
    // writing would renew it. An age of 30 gives the current time minus 1800 s, and the list is
    // sorted by this time.
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * age),
                         QFileDevice::FileModificationTime);
    return path;
}

// Chooses `folder` in the next folder dialog (empty: cancels it).
void listChooseFolder(const QString &folder, QString *title = nullptr)
{
    AppConfig::instance()->setValue(QStringLiteral("selectdirdialog/currentpath"), folder);
    // This only prepares the answer; the click that opens the dialog comes later, in the test. The
    // lambda copies its captures because this function has returned by then, and title has to
    // point to a string that still exists when the dialog is shown.
    whenModalShown<SelectDirDialog>([folder, title](SelectDirDialog *dialog) {
        if (title)
            *title = dialog->windowTitle();
        if (folder.isEmpty())
            dialog->reject();
        else
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
}

// Selects the rows of the listed file names.
void listSelect(VideoListWindow *page, const QStringList &names)
{
    QTableView *table = page->form()->FileListTableView;
    // Earlier picks are cleared once, then Select adds each name to the selection, and Rows
    // extends it from the name's cell to the whole row.
    table->clearSelection();
    for (const QString &name : names) {
        const QModelIndex index = page->fileModel()->index(QDir(page->folder()).filePath(name));
        table->selectionModel()->select(index,
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

// Without VELMORA_SHOT_DIR nothing is written, so ordinary runs leave no pictures. In the dark
// theme the name "list" becomes videolistwindow_list_dark.png.
void listSaveShot(QWidget *widget, const QString &name)
{
    const QString dir = qEnvironmentVariable("VELMORA_SHOT_DIR");
    if (dir.isEmpty())
        return;
    const QString theme
            = ThemeManager::isDarkApplied() ? QStringLiteral("dark") : QStringLiteral("light");
    widget->grab().save(QStringLiteral("%1/videolistwindow_%2_%3.png").arg(dir, name, theme));
}

} // namespace

class TestVideoListWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void formAsBuilt();
    void emptyFolder();
    void summaryAndOrder();
    void savingCopies();
    void copyOnAFullDiskLeavesNothing();
    void exportingFrames();
    void cancelledFolderChangesNothing();
    void deleting();
    void rendersInBothThemes();

private:
    // A page whose model has listed the folder's n files.
    std::unique_ptr<VideoListWindow> makePage(int files);
};

void TestVideoListWindow::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + "config.ini");
    DebugLogger::instance()->init("logs");
}

// The folder itself goes, not just its content, which lets emptyFolder() show that the page
// creates it when it is missing.
void TestVideoListWindow::init()
{
    QDir(listVideoFolder()).removeRecursively();
}

// QFileSystemModel reads a folder in the background and adds the rows while events are handled, so
// the page is usable only after a wait of up to 10 s for the exact number. On a timeout the page
// is destroyed and null is returned, which the tests check before going on.
std::unique_ptr<VideoListWindow> TestVideoListWindow::makePage(int files)
{
    auto page = std::make_unique<VideoListWindow>();
    page->resize(700, 300);
    page->show();
    QFileSystemModel *model = page->fileModel();
    const QModelIndex root = page->form()->FileListTableView->rootIndex();
    if (!QTest::qWaitFor([model, root, files] { return model->rowCount(root) == files; }, 10000))
        return nullptr;
    return page;
}

void TestVideoListWindow::formAsBuilt()
{
    VideoListWindow page;
    Ui::VideoListWindow *ui = page.form();
    QCOMPARE(page.windowTitle(), QStringLiteral("Videos"));
    QCOMPARE(ui->InfoLabel->property("class").toString(), QStringLiteral("headline"));
    QCOMPARE(ui->ExportButton->text(), QStringLiteral("Save"));
    QCOMPARE(ui->ExportFramesButton->property("class").toString(),
             QStringLiteral("btn-info btn_big"));
    QCOMPARE(ui->DeleteButton->property("class").toString(), QStringLiteral("btn-danger btn_big"));
    QTableView *table = ui->FileListTableView;
    QCOMPARE(table->focusPolicy(), Qt::NoFocus);
    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(table->selectionMode(), QAbstractItemView::ExtendedSelection);
    QVERIFY(table->alternatingRowColors());
    QVERIFY(table->verticalHeader()->isHidden());
    QVERIFY(table->horizontalHeader()->stretchLastSection());
    // The file type column is hidden; the newest comes first.
    QVERIFY(table->isColumnHidden(2));
    // Directories are filtered out, so that the number of rows is a number of files.
    QCOMPARE(page.fileModel()->filter() & QDir::Dirs, QDir::Filters());
    QVERIFY(page.folder().endsWith(QLatin1Char('/')));
    QVERIFY(!page.waitMessage()->isVisible());
    QCOMPARE(page.waitMessage()->parentWidget(), table);
    // The selection keeps its colour without the focus.
    QCOMPARE(table->palette().color(QPalette::Inactive, QPalette::Highlight),
             table->palette().color(QPalette::Active, QPalette::Highlight));
}

// The page opens on a missing folder and has to create it. Without files the summary stays empty
// and nothing can be selected, so all three buttons are disabled.
void TestVideoListWindow::emptyFolder()
{
    auto page = makePage(0);
    QVERIFY(page);
    QVERIFY(QDir(listVideoFolder()).exists());
    Ui::VideoListWindow *ui = page->form();
    QVERIFY(ui->InfoLabel->text().isEmpty());
    QVERIFY(!ui->ExportButton->isEnabled());
    QVERIFY(!ui->ExportFramesButton->isEnabled());
    QVERIFY(!ui->DeleteButton->isEnabled());
}

void TestVideoListWindow::summaryAndOrder()
{
    QVERIFY(QDir().mkpath(listVideoFolder()));
    // Names, sizes and ages disagree on purpose. By name, or by size from the largest, middle.wmv
    // would be first; only sorting by date with the newest first gives new, middle, old.
    listWriteFile("old.wmv", QByteArray(1000, 'a'), 30);
    listWriteFile("new.wmv", QByteArray(2000, 'b'), 1);
    listWriteFile("middle.wmv", QByteArray(3000, 'c'), 10);
    auto page = makePage(3);
    QVERIFY(page);
    Ui::VideoListWindow *ui = page->form();
    const QStorageInfo storage(listVideoFolder());
    const QString expected
            = QStringLiteral("Total number of files: <b>3</b> (<b>%1</b>) / Free "
                             "space: <b>%2</b>")
                      .arg(byteSizeText(6000), byteSizeText(storage.bytesAvailable()));
    // Compared up to "Free" only: 3 files with 1000 + 2000 + 3000 = 6000 bytes. The free space can
    // change between the page's reading and this one, so just its label is checked.
    QCOMPARE(ui->InfoLabel->text().left(expected.indexOf("Free")),
             expected.left(expected.indexOf("Free")));
    QVERIFY(ui->InfoLabel->text().contains(QStringLiteral("Free space: <b>")));
    QFileSystemModel *model = page->fileModel();
    const QModelIndex root = ui->FileListTableView->rootIndex();
    QTRY_COMPARE(model->index(0, 0, root).data().toString(), QStringLiteral("new.wmv"));
    QCOMPARE(model->index(1, 0, root).data().toString(), QStringLiteral("middle.wmv"));
    QCOMPARE(model->index(2, 0, root).data().toString(), QStringLiteral("old.wmv"));

    // The buttons follow the selection.
    QVERIFY(!ui->DeleteButton->isEnabled());
    listSelect(page.get(), {"middle.wmv"});
    QVERIFY(ui->ExportButton->isEnabled());
    QVERIFY(ui->ExportFramesButton->isEnabled());
    QVERIFY(ui->DeleteButton->isEnabled());
    ui->FileListTableView->clearSelection();
    QVERIFY(!ui->ExportButton->isEnabled());

    // A file added on disk shows up in the summary.
    listWriteFile("newest.wmv", QByteArray(500, 'd'), 0);
    QTRY_VERIFY_WITH_TIMEOUT(
            ui->InfoLabel->text().startsWith(QStringLiteral("Total number of files: <b>4</b>")),
            10000);
}

// One of the two names is already taken in the target. The other file is still copied, the
// existing one is not overwritten, and a single box names just the file that failed.
void TestVideoListWindow::savingCopies()
{
    QVERIFY(QDir().mkpath(listVideoFolder()));
    listWriteFile("first.wmv", "first video", 2);
    listWriteFile("second.wmv", "second video", 1);
    auto page = makePage(2);
    QVERIFY(page);
    QTemporaryDir target;
    QVERIFY(target.isValid());
    // One of them is there already and stays as it is.
    TestSupport::writeFile(target.filePath("second.wmv"), "kept");

    listSelect(page.get(), {"first.wmv", "second.wmv"});
    QString title;
    listChooseFolder(target.path(), &title);
    QString warning;
    int boxes = 0;
    // The timer runs with the next turn of an event loop, so the answer to the folder dialog is in
    // place first and the message box is watched for after it. The references stay valid because
    // the test waits for the box before it ends.
    QTimer::singleShot(0, [&] {
        whenModalShown<QMessageBox>([&](QMessageBox *box) {
            ++boxes;
            warning = box->text();
            box->button(QMessageBox::Ok)->click();
        });
    });
    QTest::mouseClick(page->form()->ExportButton, Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("Select a directory to save the video"));
    QCOMPARE(TestSupport::fileBytes(target.filePath("first.wmv")), QByteArray("first video"));
    QCOMPARE(TestSupport::fileBytes(target.filePath("second.wmv")), QByteArray("kept"));
    // The failure is named, once.
    QTRY_COMPARE(boxes, 1);
    QVERIFY(warning.contains(QStringLiteral("second.wmv")));
    QVERIFY(!warning.contains(QStringLiteral("first.wmv")));
}

// A copy that the disk cannot take whole is named in the warning and leaves
// nothing in the folder, neither a cut copy nor a hidden part.
void TestVideoListWindow::copyOnAFullDiskLeavesNothing()
{
    QVERIFY(QDir().mkpath(listVideoFolder()));
    // 16384 bytes, more than the limit below lets through. The file is written and listed before
    // the limit applies, since it could not be created under it.
    listWriteFile("long.wmv", QByteArray(16 * 1024, 'v'), 1);
    auto page = makePage(1);
    QVERIFY(page);
    QTemporaryDir target;
    QVERIFY(target.isValid());
    listSelect(page.get(), {"long.wmv"});
    listChooseFolder(target.path());
    QString warning;
    int boxes = 0;
    QTimer::singleShot(0, [&] {
        whenModalShown<QMessageBox>([&](QMessageBox *box) {
            ++boxes;
            warning = box->text();
            box->button(QMessageBox::Ok)->click();
        });
    });
    {
        FileSizeLimit full;
        QVERIFY(full.refusesWritesIn(target.path()));
        QTest::mouseClick(page->form()->ExportButton, Qt::LeftButton);
        // Waited for inside the block, so that the limit stays in force until the copy has been
        // tried and reported.
        QTRY_COMPARE(boxes, 1);
    }
    QVERIFY(warning.contains(QStringLiteral("long.wmv")));
    QCOMPARE(QDir(target.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList());
    QCOMPARE(TestSupport::fileBytes(QDir(listVideoFolder()).filePath("long.wmv")),
             QByteArray(16 * 1024, 'v'));
}

// A good and an unreadable video are exported together: the bad one is reported, and the good one
// still yields a picture for each of its 3 frames.
void TestVideoListWindow::exportingFrames()
{
    QVERIFY(QDir().mkpath(listVideoFolder()));
    const QString video = QDir(listVideoFolder()).filePath("room.wmv");
    QVERIFY(listWriteVideo(video, 3));
    const QString broken = listWriteFile("broken.wmv", "not a video", 1);
    auto page = makePage(2);
    QVERIFY(page);
    QTemporaryDir target;
    QVERIFY(target.isValid());
    listSelect(page.get(), {"room.wmv", "broken.wmv"});
    // A folder that already ends in a separator keeps a single one.
    listChooseFolder(target.path() + QLatin1Char('/'));
    QStringList errors;
    bool overlayShown = false;
    QTimer::singleShot(0, [&] {
        whenModalShown<QMessageBox>([&](QMessageBox *box) {
            // The open error box is the moment at which the test can look at the page during the
            // export; after the click the overlay has to be hidden again.
            overlayShown = page->waitMessage()->isVisible();
            errors << box->windowTitle() + QLatin1Char('|') + box->text();
            box->button(QMessageBox::Ok)->click();
        });
    });
    QTest::mouseClick(page->form()->ExportFramesButton, Qt::LeftButton);
    // Compared without waiting, as the export and its error box are over when the click returns.
    QCOMPARE(errors, QStringList{QStringLiteral("Error|Error exporting frames for file \"%1\"")
                                         .arg(QFileInfo(broken).absoluteFilePath())});
    QVERIFY(overlayShown);
    QVERIFY(!page->waitMessage()->isVisible());
    // An override cursor applies to the whole application, so one left behind would outlast the
    // export.
    QVERIFY(!QApplication::overrideCursor());
    const QStringList frames = QDir(target.path()).entryList({"room_*.jpg"}, QDir::Files);
    QCOMPARE(frames.size(), 3);
}

// Cancelling the folder dialog ends both actions before they start: no overlay, no further dialog,
// and the video stays. A prepared answer serves one dialog, so it is set up again before the
// second click.
void TestVideoListWindow::cancelledFolderChangesNothing()
{
    QVERIFY(QDir().mkpath(listVideoFolder()));
    listWriteFile("first.wmv", "first video", 2);
    auto page = makePage(1);
    QVERIFY(page);
    listSelect(page.get(), {"first.wmv"});
    bool overlayShown = false;
    listChooseFolder(QString());
    QTest::mouseClick(page->form()->ExportFramesButton, Qt::LeftButton);
    overlayShown = page->waitMessage()->isVisible();
    QVERIFY(!overlayShown);
    listChooseFolder(QString());
    QTest::mouseClick(page->form()->ExportButton, Qt::LeftButton);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(QFile::exists(QDir(listVideoFolder()).filePath("first.wmv")));
}

// The same selection is first refused and then confirmed, so it has to survive the "No".
void TestVideoListWindow::deleting()
{
    QVERIFY(QDir().mkpath(listVideoFolder()));
    listWriteFile("a.wmv", "a", 3);
    listWriteFile("b.wmv", "b", 2);
    listWriteFile("c.wmv", "c", 1);
    auto page = makePage(3);
    QVERIFY(page);
    QSignalSpy removed(page.get(), &VideoListWindow::videoRemoved);
    listSelect(page.get(), {"a.wmv", "c.wmv"});
    int questions = 0;
    whenModalShown<QMessageBox>([&questions](QMessageBox *box) {
        ++questions;
        box->button(QMessageBox::No)->click();
    });
    QTest::mouseClick(page->form()->DeleteButton, Qt::LeftButton);
    QCOMPARE(questions, 1);
    QVERIFY(removed.isEmpty());
    QVERIFY(QFile::exists(QDir(listVideoFolder()).filePath("a.wmv")));

    // Asked once for the whole selection.
    QString text;
    whenModalShown<QMessageBox>([&](QMessageBox *box) {
        ++questions;
        text = box->windowTitle() + QLatin1Char('|') + box->text();
        box->button(QMessageBox::Yes)->click();
    });
    QTest::mouseClick(page->form()->DeleteButton, Qt::LeftButton);
    QCOMPARE(questions, 2);
    QCOMPARE(text, QStringLiteral("Question|Delete file?"));
    // One signal for the two deleted files: it tells that something was removed, not how many.
    QCOMPARE(removed.count(), 1);
    QVERIFY(!QFile::exists(QDir(listVideoFolder()).filePath("a.wmv")));
    QVERIFY(QFile::exists(QDir(listVideoFolder()).filePath("b.wmv")));
    QVERIFY(!QFile::exists(QDir(listVideoFolder()).filePath("c.wmv")));
    // The model learns of the deletion from the file system with a delay, so the summary and the
    // button are both waited for. With the selected rows gone nothing is selected, which disables
    // the button.
    QTRY_VERIFY(page->form()->InfoLabel->text().startsWith(
            QStringLiteral("Total number of files: <b>1</b>")));
    QTRY_VERIFY(!page->form()->DeleteButton->isEnabled());
}

void TestVideoListWindow::rendersInBothThemes()
{
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    QVERIFY(QDir().mkpath(listVideoFolder()));
    listWriteFile("2026-12-17_0930.wmv", QByteArray(120000, 'a'), 60);
    listWriteFile("2026-12-17_1015.wmv", QByteArray(2400000, 'b'), 20);
    for (const bool dark : {false, true}) {
        ThemeManager::instance()->setDark(dark);
        auto page = makePage(2);
        QVERIFY(page);
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        listSelect(page.get(), {"2026-12-17_1015.wmv"});
        // The summary and the three buttons share the row without cutting.
        Ui::VideoListWindow *ui = page->form();
        // sizeHint() is the width that the whole text needs, so a narrower label would cut it.
        // right() is left + width - 1, so on a page 700 wide the last button may end at 699 at
        // most.
        QVERIFY(ui->InfoLabel->width() >= ui->InfoLabel->sizeHint().width());
        QVERIFY(ui->DeleteButton->geometry().right() < page->width());
        listSaveShot(page.get(), QStringLiteral("list"));
        // Shown by hand for the second picture, as no export is running here.
        page->waitMessage()->show();
        listSaveShot(page.get(), QStringLiteral("exporting"));
        page->waitMessage()->hide();
    }
    ThemeManager::release();
}

VELMORA_TEST_MAIN(TestVideoListWindow)
#include "tst_videolistwindow.moc"
