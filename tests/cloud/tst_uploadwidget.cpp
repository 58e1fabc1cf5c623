/*
 * Drives UploadWidget, which sends offline scans one after another, against a CloudStandIn service
 * that records the calls and gives the answers a test chooses. Most tests write their files, build
 * the page, which lists them at once, click the upload button and wait for the run to end.
 * Accepted files are deleted, a file with wrong data is marked and passed over, and other refusals
 * end the run with a message box. Boxes are modal, so their answer is arranged before the step
 * that opens them. Further tests cover the edit and delete buttons in the table cells.
 */
#include "tests/app/modaldialog.h"
#include "tests/cloud/listmodelfixture.h"
#include "tests/cloud/offlinefiles.h"

#include "cloud/items/uploadmodel.h"
#include "cloud/uploadcelldelegate.h"
#include "cloud/uploadwidget.h"
#include "document/datafile.h"
#include "document/ellipse.h"
#include "document/scanimageset.h"
#include "scan/editofflineexpdialog.h"
#include "tests/support/cataloguelanguage.h"
#include "tests/support/failedwrite.h"
#include "tests/support/unwritablefolder.h"
#include <memory>

#include <QHeaderView>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

using Answer = CloudStandIn::Answer;
using RpcCall = CloudStandIn::RpcCall;
using namespace ListModelFixture;

namespace {

// Answers the next message box with button and records its text.
void answerMessageBox(QMessageBox::StandardButton button, QString *text = nullptr)
{
    // The box runs its own event loop and blocks the code that opened it, so this has to be called
    // before that code. One call answers one box, and text has to outlive it.
    whenModalShown<QMessageBox>([button, text](QMessageBox *box) {
        if (text)
            *text = box->text();
        // A box without this button is closed with the button's value as its result, so a wrong
        // choice cannot leave the test hanging.
        if (QAbstractButton *choice = box->button(button))
            choice->click();
        else
            box->done(button);
    });
}

// An offline one-finger scan "off_1.vdf" that holds the pictures of the
// offline data string; its path, or empty when it could not be written.
QString uploadOneFingerFile(const QString &data)
{
    // The file is written, loaded, given the data string and saved over itself. If the load or the
    // save fails, the caller gets an empty path and has to check for it.
    const QString path = OfflineFiles::write("off_1.vdf", ExperimentTypes::ONEFINGER_SCAN, "A", 30);
    DataFile document;
    if (!document.load(path))
        return QString();
    document.setOfflineDataString(data);
    return document.saveFile() ? path : QString();
}

} // namespace

// QtTest runs init() and cleanup() around each test function, and again for each row of its _data
// table, so each run has a new service and only the files it writes itself.
class TestUploadWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initProcess(); }
    void init();
    void cleanup();

    void formAndInitialState();
    void withoutWaitingFilesARunEndsAtOnce();
    void acceptedUploadsDeleteTheirFiles();
    void multiLineCommentsAreUploadedAsWritten();
    void wrongDataMarksTheRowAndGoesOn();
    void refusalEndsTheRun_data();
    void refusalEndsTheRun();
    void transportErrorEndsTheRunAndIsLogged();
    void busyServiceIsNoLostConnection();
    void failedUploadIsNotShownDone_data();
    void failedUploadIsNotShownDone();
    void unreadableFileIsMarkedAndSkipped();
    void unreadableFileNamedInArabic();
    void failedSaveNamedInArabic();
    void picturesThatCannotBeStoredAreNotEdited();
    void buttonsFollowTheRowState();
    void buttonPressesAndToolTips();
    void buttonsAtTheLeftEndRightToLeft();
    void deletingTheLastWaitingDocument();
    void editAndDeleteAreRefusedDuringARun();

private:
    // The lookup goes by object name, so renaming the button in the page has to be matched here.
    QPushButton *uploadButton(UploadWidget &page) const
    {
        return page.findChild<QPushButton *>(QStringLiteral("UploadButton"));
    }
    QProgressBar *progressBar(UploadWidget &page) const
    {
        return page.findChild<QProgressBar *>(QStringLiteral("progressBarTotal"));
    }
    // Made in init() and deleted in cleanup(); null between tests.
    CloudStandIn *m_service = nullptr;
};

void TestUploadWidget::init()
{
    m_service = startService(this);
    QVERIFY(m_service);
    OfflineFiles::cacheDir();
    // By default an upload is accepted with 0. A test that needs another answer adds the method
    // again, which replaces this one.
    m_service->addMethod(QStringLiteral("exp_uploadExperiment"), Answer(0));
}

void TestUploadWidget::cleanup()
{
    OfflineFiles::removeAll();
    // Deleted after each test and not left to the test object, which lives for the whole run.
    delete m_service;
    m_service = nullptr;
    ContentSourceManager::destroyInstance();
}

void TestUploadWidget::formAndInitialState()
{
    OfflineFiles::write("off_1.vdf", ExperimentTypes::FULL_SCAN, "Anna", 30);
    UploadWidget page;
    QCOMPARE(page.objectName(), QStringLiteral("UploadWidget"));
    QCOMPARE(page.windowTitle(), QStringLiteral("Offline experiments"));
    QCOMPARE(uploadButton(page)->property("class").toString(),
             QStringLiteral("btn-success btn_big"));
    QVERIFY(uploadButton(page)->isEnabled());
    // The page is not shown here. isHidden() tells whether the bar itself is hidden, while
    // isVisible() would be false for all children of an unshown page.
    QVERIFY(progressBar(page)->isHidden());
    QCOMPARE(progressBar(page)->maximum(), 1);
    QVERIFY(!progressBar(page)->isTextVisible());
    QCOMPARE(page.uploadableCount(), 1);
    QVERIFY(page.isAnyUploadsCanBe());
    QVERIFY(!page.isUploading());
    QCOMPARE(page.table()->columnWidth(0), 350);
    QCOMPARE(page.table()->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(page.table()->verticalHeader()->isHidden());
}

void TestUploadWidget::withoutWaitingFilesARunEndsAtOnce()
{
    UploadWidget page;
    page.show();
    // The button starts enabled even with no files. A click starts a run that shows the bar, ends
    // from the event loop without a call to the service, and leaves the button disabled.
    QVERIFY(uploadButton(page)->isEnabled());
    QSignalSpy ended(&page, &UploadWidget::endUploading);
    uploadButton(page)->click();
    QVERIFY(progressBar(page)->isVisible());
    QVERIFY(ended.wait(5000));
    QVERIFY(progressBar(page)->isHidden());
    QVERIFY(!uploadButton(page)->isEnabled());
    QVERIFY(m_service->calls().isEmpty());
}

void TestUploadWidget::acceptedUploadsDeleteTheirFiles()
{
    const QStringList paths{
            OfflineFiles::write("off_1.vdf", ExperimentTypes::FULL_SCAN, "Anna", 30, "c1"),
            OfflineFiles::write("off_2.vdf", ExperimentTypes::ENVIRONMENT_SCAN, "Bert", 20, "c2"),
            OfflineFiles::write("off_3.vdf", ExperimentTypes::STRESSTEST_SCAN, "Cleo", 10, "c3")};
    UploadWidget page;
    QSignalSpy ended(&page, &UploadWidget::endUploading);
    uploadButton(page)->click();
    // wait() sees only signals sent after it begins, which works because the run goes on from the
    // event loop and does not finish inside click().
    QVERIFY(ended.wait(15000));
    QCOMPARE(ended.count(), 1);
    const QList<RpcCall> calls = callsOf(*m_service, QStringLiteral("exp_uploadExperiment"));
    QCOMPARE(calls.size(), 3);
    // The files go out oldest first, so call i carries the chip id of row i, "c1" for i = 0. The
    // rows stay in the table as Uploaded after their files are gone.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(calls.at(i).params.value("chipid").toString(), QStringLiteral("c%1").arg(i + 1));
        QCOMPARE(calls.at(i).params.value("cardid").toInt(), -1);
        QCOMPARE(calls.at(i).params.value("expdata").toString(),
                 QStringLiteral("data of off_%1.vdf").arg(i + 1));
        QVERIFY(calls.at(i).loginValid);
        QVERIFY(!QFile::exists(paths.at(i)));
        QCOMPARE(page.table()->model()->index(i, 1).data().toString(), QStringLiteral("Uploaded"));
    }
    QCOMPARE(progressBar(page)->maximum(), 3);
    QCOMPARE(progressBar(page)->value(), 3);
    QVERIFY(!page.isUploading());
    QVERIFY(!uploadButton(page)->isEnabled());
}

void TestUploadWidget::multiLineCommentsAreUploadedAsWritten()
{
    // As the comment boxes of the scan page and the properties dialog give
    // them, and a text pasted from elsewhere.
    const QString comments
            = QStringLiteral("Slept 4 hours.\n\nCoffee:\t3 cups\r\nBefore the shift");
    // The text has a blank line, a tab and a CR LF line end. It passes through the file and the
    // request, and the comparison is exact, so a step that trims it or normalises line ends fails
    // here.
    OfflineFiles::write("off_1.vdf", ExperimentTypes::FULL_SCAN, "Anna", 30, "c1", comments);
    UploadWidget page;
    QSignalSpy ended(&page, &UploadWidget::endUploading);
    uploadButton(page)->click();
    QVERIFY(ended.wait(15000));
    const QList<RpcCall> calls = callsOf(*m_service, QStringLiteral("exp_uploadExperiment"));
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.at(0).params.value("comments").toString(), comments);
}

void TestUploadWidget::wrongDataMarksTheRowAndGoesOn()
{
    const QString first
            = OfflineFiles::write("off_1.vdf", ExperimentTypes::FULL_SCAN, "A", 30, "c1");
    const QString second
            = OfflineFiles::write("off_2.vdf", ExperimentTypes::FULL_SCAN, "B", 20, "c2");
    // Code 5 for chip c1 means that its data was refused: the row gets the error text, the file
    // stays, and the run goes on with c2.
    m_service->addMethod(QStringLiteral("exp_uploadExperiment"), [](const RpcCall &call) {
        return Answer(call.params.value("chipid").toString() == QLatin1String("c1") ? 5 : 0);
    });
    UploadWidget page;
    QSignalSpy ended(&page, &UploadWidget::endUploading);
    uploadButton(page)->click();
    QVERIFY(ended.wait(15000));
    QCOMPARE(m_service->calls().size(), 2);
    QVERIFY(QFile::exists(first));
    QVERIFY(!QFile::exists(second));
    QCOMPARE(page.table()->model()->index(0, 1).data().toString(),
             QStringLiteral("Experiment data was wrong and can not be calculated."));
    QVERIFY(uploadButton(page)->isEnabled());

    // Clearing the records makes the count below that of the second run alone: 1 call, since row 1
    // is already uploaded and only c1 is sent again.
    m_service->clearRecords();
    m_service->addMethod(QStringLiteral("exp_uploadExperiment"), Answer(0));
    uploadButton(page)->click();
    QVERIFY(ended.wait(15000));
    QCOMPARE(m_service->calls().size(), 1);
    QCOMPARE(m_service->calls().at(0).params.value("chipid").toString(), QStringLiteral("c1"));
    QVERIFY(!QFile::exists(first));
}

void TestUploadWidget::refusalEndsTheRun_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("login") << 1 << "Invalid login or password. Please try again.";
    QTest::newRow("password") << 2 << "Incorrect password, please try again.";
    QTest::newRow("access") << 6 << "Access denied.";
    QTest::newRow("other") << -4 << "Please check internet connection.";
}

void TestUploadWidget::refusalEndsTheRun()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    const QString first = OfflineFiles::write("off_1.vdf", ExperimentTypes::FULL_SCAN, "A", 30);
    OfflineFiles::write("off_2.vdf", ExperimentTypes::FULL_SCAN, "B", 20);
    m_service->addMethod(QStringLiteral("exp_uploadExperiment"), Answer(code));
    UploadWidget page;
    QSignalSpy ended(&page, &UploadWidget::endUploading);
    QString shown;
    answerMessageBox(QMessageBox::Ok, &shown);
    uploadButton(page)->click();
    // The text is taken while the box is still open, before Ok is clicked, so the run may not have
    // finished yet; the next line waits for that.
    QTRY_COMPARE_WITH_TIMEOUT(shown, message, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!page.isRunning(), 15000);
    QCOMPARE(m_service->calls().size(), 1);
    QVERIFY(QFile::exists(first));
    QVERIFY(uploadButton(page)->isEnabled());
    QVERIFY(progressBar(page)->isHidden());
    // A refused run ends without endUploading, so a test that expects a refusal must not wait for
    // that signal. The second file was not sent, which leaves both rows uploadable.
    QCOMPARE(ended.count(), 0);
    // The row is waiting again, not left uploading.
    QCOMPARE(page.table()->uploadModel()->status(0), UploadItem::NOT_UPLOADED);
    QCOMPARE(page.uploadableCount(), 2);
}

// A service that answers 503 busy is told apart from a lost connection;
// the recording stays on this computer for the next run.
void TestUploadWidget::busyServiceIsNoLostConnection()
{
    const QString first = OfflineFiles::write("off_1.vdf", ExperimentTypes::FULL_SCAN, "A", 30);
    m_service->addMethod(QStringLiteral("exp_uploadExperiment"), Answer::busy());
    UploadWidget page;
    QString shown;
    answerMessageBox(QMessageBox::Ok, &shown);
    uploadButton(page)->click();
    QTRY_COMPARE_WITH_TIMEOUT(shown, QStringLiteral("The service is busy, try again in a moment."),
                              15000);
    QTRY_VERIFY_WITH_TIMEOUT(!page.isRunning(), 15000);
    QVERIFY(QFile::exists(first));
    QCOMPARE(page.table()->uploadModel()->status(0), UploadItem::NOT_UPLOADED);
    QCOMPARE(page.uploadableCount(), 1);
}

void TestUploadWidget::failedUploadIsNotShownDone_data()
{
    QTest::addColumn<bool>("busy");
    QTest::newRow("refused busy") << true;
    QTest::newRow("connection failed") << false;
}

// Beside the error of a run that ended, the bar counts only what was
// uploaded, never the refused file.
void TestUploadWidget::failedUploadIsNotShownDone()
{
    QFETCH(bool, busy);
    OfflineFiles::write("off_1.vdf", ExperimentTypes::FULL_SCAN, "A", 30);
    OfflineFiles::write("off_2.vdf", ExperimentTypes::FULL_SCAN, "B", 20);
    // The first file goes through, the second fails.
    int sent = 0;
    // sent is captured by reference and counts the calls, so the first upload gets 0 and a later
    // one the failure. It is a local and has to outlive the last call.
    m_service->addMethod(QStringLiteral("exp_uploadExperiment"),
                         [&sent, busy](const CloudStandIn::RpcCall &) {
                             if (++sent == 1)
                                 return Answer(0);
                             return busy ? Answer::busy() : Answer::error(-32000, "down");
                         });
    UploadWidget page;
    QString shown;
    int barValue = -1;
    int barMaximum = -1;
    bool barShown = false;
    // The bar is read inside the callback because it is hidden once the run is over. With one of
    // two files accepted it must stand at 1 of 2. The page is shown below, as isVisible() needs
    // it.
    whenModalShown<QMessageBox>([&](QMessageBox *box) {
        shown = box->text();
        barShown = progressBar(page)->isVisible();
        barValue = progressBar(page)->value();
        barMaximum = progressBar(page)->maximum();
        box->button(QMessageBox::Ok)->click();
    });
    page.show();
    uploadButton(page)->click();
    QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!page.isRunning(), 15000);
    QCOMPARE(sent, 2);
    QVERIFY(barShown);
    QCOMPARE(barMaximum, 2);
    QCOMPARE(barValue, 1);
    QVERIFY(progressBar(page)->isHidden());
}

void TestUploadWidget::transportErrorEndsTheRunAndIsLogged()
{
    OfflineFiles::write("off_1.vdf", ExperimentTypes::FULL_SCAN, "A", 30);
    m_service->addMethod(QStringLiteral("exp_uploadExperiment"), Answer::error(-32000, "down"));
    UploadWidget page;
    QString shown;
    answerMessageBox(QMessageBox::Ok, &shown);
    uploadButton(page)->click();
    QTRY_COMPARE_WITH_TIMEOUT(shown,
                              QStringLiteral("Error connect to server. Please check internet "
                                             "connection."),
                              15000);
    QTRY_VERIFY_WITH_TIMEOUT(!page.isRunning(), 15000);
    QFile log(DebugLogger::instance()->logFilePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    // The box gives a general text; the service's own message and code, down and -32000, go to the
    // log. The log may hold other lines as well, hence contains().
    QVERIFY(log.readAll().contains("Err: down (-32000)"));
}

// An edited recording that cannot be saved (its folder takes no file) is
// named in Arabic as one left-to-right piece, and keeps its file.
void TestUploadWidget::failedSaveNamedInArabic()
{
    const TestSupport::CatalogueLanguage catalogue(QStringLiteral("ar"));
    QVERIFY(catalogue.isInstalled());
    QString data;
    {
        QImage picture(120, 90, QImage::Format_Grayscale8);
        picture.fill(90);
        ScanImageSet set;
        Ellipse ellipse;
        ellipse.setCx(60);
        ellipse.setCy(45);
        QVERIFY(set.addImage(0, 1, &ellipse, picture, QStringLiteral("a")));
        bool read = false;
        data = set.toOfflineDataString(&read);
        QVERIFY(read);
    }
    const QString path = uploadOneFingerFile(data);
    QVERIFY(!path.isEmpty());
    const QByteArray before = TestSupport::fileBytes(path);
    UploadWidget page;
    QString shown;
    // Held outside the callback, so that the folder still refuses files if the save comes after
    // accept() has returned.
    std::unique_ptr<UnwritableFolder> locked;
    bool refused = false;
    whenModalShown<EditOfflineExpDialog>([&](EditOfflineExpDialog *dialog) {
        // Locked only now, since opening the editor comes first and is not what should fail here.
        // The answer is arranged before accept(), which leads to the failing save.
        locked = std::make_unique<UnwritableFolder>(QFileInfo(path).absolutePath());
        refused = locked->refusesWrites();
        answerMessageBox(QMessageBox::Ok, &shown);
        dialog->accept();
    });
    page.clickOnCell(UploadTableWidget::EditButton, 0);
    QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), 15000);
    // Gives up the lock before the file is read back and before cleanup() removes the files.
    locked.reset();
    QVERIFY(refused);
    // U+2066 opens a left-to-right isolate and U+2069 closes it, so the path keeps its order
    // inside the right-to-left sentence.
    QVERIFY2(shown.contains(QChar(0x2066) + path + QChar(0x2069)), qPrintable(shown));
    QCOMPARE(TestSupport::fileBytes(path), before);
}

// In Arabic the file's path in the message and in its row is one
// left-to-right piece: its slashes and Latin names keep their order.
void TestUploadWidget::unreadableFileNamedInArabic()
{
    const TestSupport::CatalogueLanguage catalogue(QStringLiteral("ar"));
    QVERIFY(catalogue.isInstalled());
    const QString broken = OfflineFiles::write("off_1.vdf", ExperimentTypes::FULL_SCAN, "A", 30);
    UploadWidget page;
    // The file was readable when the page listed it and is damaged only now, so it has a row and
    // fails when the run loads it. A file broken from the start would not be listed.
    TestSupport::writeFile(broken, "<velmora><broken");
    QSignalSpy ended(&page, &UploadWidget::endUploading);
    QString shown;
    answerMessageBox(QMessageBox::Ok, &shown);
    uploadButton(page)->click();
    QVERIFY(ended.wait(15000));
    const QString isolated = QChar(0x2066) + broken + QChar(0x2069);
    QVERIFY2(shown.contains(isolated), qPrintable(shown));
    QCOMPARE(page.table()->uploadModel()->status(0), UploadItem::ERROR_UPLOAD);
}

void TestUploadWidget::unreadableFileIsMarkedAndSkipped()
{
    const QString broken = OfflineFiles::write("off_1.vdf", ExperimentTypes::FULL_SCAN, "A", 30);
    const QString good = OfflineFiles::write("off_2.vdf", ExperimentTypes::FULL_SCAN, "B", 20);
    UploadWidget page;
    TestSupport::writeFile(broken, "<velmora><broken");
    QSignalSpy ended(&page, &UploadWidget::endUploading);
    QString shown;
    answerMessageBox(QMessageBox::Ok, &shown);
    uploadButton(page)->click();
    QVERIFY(ended.wait(15000));
    QCOMPARE(shown, QStringLiteral("Error loading file %1").arg(broken));
    QCOMPARE(m_service->calls().size(), 1);
    QVERIFY(!QFile::exists(good));
    QVERIFY(QFile::exists(broken));
    QCOMPARE(page.table()->uploadModel()->status(0), UploadItem::ERROR_UPLOAD);
    // A skipped file counts on the bar as handled, so the bar ends at 2, unlike in a run that a
    // refusal cuts short.
    QCOMPARE(progressBar(page)->value(), 2);
}

// An offline scan whose pictures do not fit on the disk: it is not opened
// for editing (which would save it, and send it, without them), the user is
// told why, and the waiting file stays as it was.
void TestUploadWidget::picturesThatCannotBeStoredAreNotEdited()
{
    QImage noise(200, 150, QImage::Format_Grayscale8);
    quint32 seed = 5;
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x) {
            // A fixed seed gives the same noise each time. The product wraps modulo 2^32 and the
            // top byte is used, as the low bits of such a generator repeat quickly. The first
            // pixel is (5 * 1103515245 + 12345) mod 2^32 = 1222621274, shifted right by 24 = 72.
            // Noise hardly compresses, so the stored pictures stay large.
            seed = seed * 1103515245u + 12345u;
            noise.scanLine(y)[x] = uchar(seed >> 24);
        }
    }
    QString data;
    {
        ScanImageSet set;
        Ellipse ellipse;
        ellipse.setCx(100);
        ellipse.setCy(75);
        QVERIFY(set.addImage(0, 1, &ellipse, noise, QStringLiteral("a")));
        QVERIFY(set.addImage(1, 2, &ellipse, noise.mirrored(), QStringLiteral("b")));
        bool read = false;
        data = set.toOfflineDataString(&read);
        QVERIFY(read);
    }
    const QString path = uploadOneFingerFile(data);
    QVERIFY(!path.isEmpty());
    const QByteArray before = TestSupport::fileBytes(path);
    UploadWidget page;
    QString shown;
    answerMessageBox(QMessageBox::Ok, &shown);
    {
        // The limit is held only in this block, so the checks and cleanup() after it run without
        // it. The check below makes sure that it really takes effect; otherwise the test would
        // prove nothing.
        const FileSizeLimit limit;
        QVERIFY(limit.refusesWritesIn(dataSubDirPath(QStringLiteral("cache"))));
        page.clickOnCell(UploadTableWidget::EditButton, 0);
    }
    // clickOnCell() returns after the box is closed, so the text can be compared at once.
    QCOMPARE(shown, QStringLiteral("The pictures of %1 could not be stored on this computer. "
                                   "Please free some disk space and try again.")
                            .arg(QDir::toNativeSeparators(path)));
    QCOMPARE(TestSupport::fileBytes(path), before);
    QCOMPARE(page.table()->uploadModel()->status(0), UploadItem::NOT_UPLOADED);
}

void TestUploadWidget::buttonsFollowTheRowState()
{
    OfflineFiles::write("off_1.vdf", ExperimentTypes::FULL_SCAN, "A", 40);
    OfflineFiles::write("off_2.vdf", ExperimentTypes::ENVIRONMENT_SCAN, "B", 30);
    OfflineFiles::write("off_3.vdf", ExperimentTypes::FULL_SCAN, "C", 20);
    OfflineFiles::write("off_4.vdf", ExperimentTypes::FULL_SCAN, "D", 10);
    UploadWidget page;
    page.resize(700, 400);
    page.show();
    // The cell rectangles used below come from the laid-out table, so the page has to be exposed
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    UploadModel *model = page.table()->uploadModel();
    model->setStatus(2, UploadItem::UPLOADED, QString());
    model->setStatus(3, UploadItem::UPLOADING, QString());

    QTableView *view = page.table();
    // A hit must report the cell's rectangle and row as well as true. The delete button is probed
    // because a row with buttons has it, while the edit button also depends on the scan type.
    auto hit = [&](int row) {
        const QRect cell = view->visualRect(view->model()->index(row, 1));
        QRect found;
        int foundRow = -1;
        const bool ok = page.table()->buttonsHit(UploadCellDelegate::deleteHitRect(cell).center(),
                                                 found, foundRow);
        return ok && found == cell && foundRow == row;
    };
    QVERIFY(hit(0));
    QVERIFY(hit(1));
    // Uploaded and uploading rows have no buttons, though both are of an editable type.
    QVERIFY(!hit(2));
    QVERIFY(!hit(3));
    QRect cell;
    int row = -1;
    // The name column has no buttons, and a miss leaves the rectangle empty.
    QVERIFY(!page.table()->buttonsHit(view->visualRect(view->model()->index(0, 0)).center(), cell,
                                      row));
    QVERIFY(cell.isEmpty());

    auto *first = qobject_cast<UploadItem *>(model->getItemByRow(0).data());
    auto *second = qobject_cast<UploadItem *>(model->getItemByRow(1).data());
    // Row 0 is a full scan and has both buttons; row 1 is an environment scan, which cannot be
    // edited and has the delete button alone.
    QVERIFY(UploadCellDelegate::showsEditButton(first));
    QVERIFY(!UploadCellDelegate::showsEditButton(second));
    QVERIFY(UploadCellDelegate::showsButtons(second));

    // The zones of a cell from x 0 to 199, y 10 to 31.
    const QRect zone(QPoint(0, 10), QPoint(199, 31));
    QCOMPARE(UploadCellDelegate::textRect(zone), QRect(QPoint(0, 10), QPoint(151, 31)));
    QCOMPARE(UploadCellDelegate::editIconRect(zone), QRect(QPoint(155, 12), QPoint(170, 27)));
    QCOMPARE(UploadCellDelegate::deleteIconRect(zone), QRect(QPoint(179, 12), QPoint(194, 27)));
    QCOMPARE(UploadCellDelegate::editHitRect(zone), QRect(QPoint(155, 10), QPoint(171, 31)));
    QCOMPARE(UploadCellDelegate::deleteHitRect(zone), QRect(QPoint(179, 10), QPoint(195, 31)));

    // Painting the rows draws without complaint in every state.
    QImage canvas(view->viewport()->size(), QImage::Format_ARGB32);
    view->viewport()->render(&canvas);
}

void TestUploadWidget::buttonPressesAndToolTips()
{
    OfflineFiles::write("off_1.vdf", ExperimentTypes::ONEFINGER_SCAN, "A", 30);
    OfflineFiles::write("off_2.vdf", ExperimentTypes::ENVIRONMENT_SCAN, "B", 20);
    UploadWidget page;
    page.resize(700, 400);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    UploadTableWidget *view = page.table();
    // Connected to a spy only: the page's own handling is checked elsewhere.
    view->disconnect(&page);
    // With the page disconnected, a press on Edit or Delete opens no dialog that would block the
    // test.
    QSignalSpy pressed(view, &UploadTableWidget::clickOnCellButton);
    const QRect first = view->visualRect(view->model()->index(0, 1));
    const QRect second = view->visualRect(view->model()->index(1, 1));

    QTest::mouseMove(view->viewport(), UploadCellDelegate::deleteHitRect(first).center());
    QCOMPARE(view->toolTip(), QStringLiteral("Delete"));
    QTest::mouseMove(view->viewport(), UploadCellDelegate::editHitRect(first).center());
    QCOMPARE(view->toolTip(), QStringLiteral("Edit"));
    // An environment scan has no edit button, so the same spot in row 1 gives no tool tip.
    QTest::mouseMove(view->viewport(), UploadCellDelegate::editHitRect(second).center());
    QCOMPARE(view->toolTip(), QString());
    QTest::mouseMove(view->viewport(), UploadCellDelegate::deleteHitRect(first).center());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view, &leave);
    QCOMPARE(view->toolTip(), QString());

    // Four clicks, two signals: edit in row 0 and delete in row 1 count, while the missing edit
    // button in row 1 and the text left of the buttons in row 0 stay silent.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      UploadCellDelegate::editHitRect(first).center());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      UploadCellDelegate::editHitRect(second).center());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      UploadCellDelegate::deleteHitRect(second).center());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, first.center() - QPoint(60, 0));
    QCOMPARE(pressed.count(), 2);
    QCOMPARE(pressed.at(0).at(0).value<UploadTableWidget::EditButtonKind>(),
             UploadTableWidget::EditButton);
    QCOMPARE(pressed.at(0).at(1).toInt(), 0);
    QCOMPARE(pressed.at(1).at(0).value<UploadTableWidget::EditButtonKind>(),
             UploadTableWidget::DeleteButton);
    QCOMPARE(pressed.at(1).at(1).toInt(), 1);
}

void TestUploadWidget::buttonsAtTheLeftEndRightToLeft()
{
    // Right to left the cell is mirrored: the buttons sit at its left end,
    // where they are painted and where they are pressed.
    const QRect zone(QPoint(0, 10), QPoint(199, 31));
    const Qt::LayoutDirection rtl = Qt::RightToLeft;
    // Each zone is the left-to-right one mirrored within the cell: x becomes left + right - x,
    // here 199 - x. The delete hit zone from 179 to 195 turns into 4 to 20.
    QCOMPARE(UploadCellDelegate::textRect(zone, rtl), QRect(QPoint(48, 10), QPoint(199, 31)));
    QCOMPARE(UploadCellDelegate::editIconRect(zone, rtl), QRect(QPoint(29, 12), QPoint(44, 27)));
    QCOMPARE(UploadCellDelegate::deleteIconRect(zone, rtl), QRect(QPoint(5, 12), QPoint(20, 27)));
    QCOMPARE(UploadCellDelegate::editHitRect(zone, rtl), QRect(QPoint(28, 10), QPoint(44, 31)));
    QCOMPARE(UploadCellDelegate::deleteHitRect(zone, rtl), QRect(QPoint(4, 10), QPoint(20, 31)));

    OfflineFiles::write("off_1.vdf", ExperimentTypes::ONEFINGER_SCAN, "A", 30);
    UploadWidget page;
    page.setLayoutDirection(Qt::RightToLeft);
    page.resize(700, 400);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    UploadTableWidget *view = page.table();
    view->disconnect(&page);
    QSignalSpy pressed(view, &UploadTableWidget::clickOnCellButton);
    const QRect cell = view->visualRect(view->model()->index(0, 1));
    // The left end of the cell, where the delete button is drawn.
    const QPoint left = UploadCellDelegate::deleteHitRect(cell, rtl).center();
    QVERIFY(left.x() < cell.center().x());
    QTest::mouseMove(view->viewport(), left);
    QCOMPARE(view->toolTip(), QStringLiteral("Delete"));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, left);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      UploadCellDelegate::editHitRect(cell, rtl).center());
    // The right end holds the status text now: no button there.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      UploadCellDelegate::deleteHitRect(cell).center());
    // The third click used the rectangle of the default left-to-right direction, so it landed on
    // the text at the right end and adds nothing. The order is that of the clicks: delete, then
    // edit.
    QCOMPARE(pressed.count(), 2);
    QCOMPARE(pressed.at(0).at(0).value<UploadTableWidget::EditButtonKind>(),
             UploadTableWidget::DeleteButton);
    QCOMPARE(pressed.at(1).at(0).value<UploadTableWidget::EditButtonKind>(),
             UploadTableWidget::EditButton);
}

void TestUploadWidget::deletingTheLastWaitingDocument()
{
    const QString path = OfflineFiles::write("off_1.vdf", ExperimentTypes::FULL_SCAN, "A", 30);
    UploadWidget page;
    QSignalSpy removed(&page, &UploadWidget::uploadRemoved);
    QString asked;
    answerMessageBox(QMessageBox::No, &asked);
    page.clickOnCell(UploadTableWidget::DeleteButton, 0);
    QCOMPARE(asked, QStringLiteral("Delete experiment?"));
    QVERIFY(QFile::exists(path));
    QCOMPARE(removed.count(), 0);

    // The first answer is used up, so the second question needs its own. Yes removes the file and
    // the row, and with no row left the button is disabled.
    answerMessageBox(QMessageBox::Yes);
    page.clickOnCell(UploadTableWidget::DeleteButton, 0);
    QVERIFY(!QFile::exists(path));
    QCOMPARE(page.table()->model()->rowCount(), 0);
    QVERIFY(!uploadButton(page)->isEnabled());
    QCOMPARE(removed.count(), 1);
}

void TestUploadWidget::editAndDeleteAreRefusedDuringARun()
{
    const QString first = OfflineFiles::write("off_1.vdf", ExperimentTypes::FULL_SCAN, "A", 30);
    const QString second = OfflineFiles::write("off_2.vdf", ExperimentTypes::FULL_SCAN, "B", 20);
    // The slow answer keeps the first upload going long enough for the press below to fall into
    // the run.
    m_service->injectFault(CloudStandIn::Fault::Slow, 1, QStringLiteral("/svc/rpc.php"));
    m_service->setSlowPace(8, 20);
    UploadWidget page;
    QSignalSpy removed(&page, &UploadWidget::uploadRemoved);
    QSignalSpy ended(&page, &UploadWidget::endUploading);
    uploadButton(page)->click();
    QTRY_VERIFY_WITH_TIMEOUT(page.isUploading(), 5000);
    page.clickOnCell(UploadTableWidget::DeleteButton, 1); // no question is asked
    QCOMPARE(removed.count(), 0);
    QVERIFY(QFile::exists(second));
    // The refused press has not disturbed the run: both files go out and are deleted.
    QVERIFY(ended.wait(15000));
    QVERIFY(!QFile::exists(first));
    QVERIFY(!QFile::exists(second));
}

VELMORA_TEST_MAIN(TestUploadWidget)
#include "tst_uploadwidget.moc"
