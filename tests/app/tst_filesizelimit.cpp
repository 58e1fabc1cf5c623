#include "tests/support/testmain.h"

#include "app/appenginewidgets.h"
#include "app/filehelpers.h"
#include "document/datafile.h"
#include "reports/report.h"
#include "tests/app/modaldialog.h"
#include "tests/support/failedwrite.h"
#include "widgets/customprintpreviewdialog.h"

#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextDocument>

#include <csignal>

namespace {

// A report of a few pages with a picture: a PDF of some tens of kilobytes.
class SizeLimitReport : public Report
{
public:
    SizeLimitReport()
    {
        setReportId(QStringLiteral("sizelimitreport"));
        QString text = QStringLiteral("<h1>Report of [%NAME%]</h1><img src=\"dot.png\"/>");
        for (int i = 0; i < 60; ++i)
            text += QStringLiteral("<p>Line %1 of the report, long enough to fill pages.</p>")
                            .arg(i);
        setTemplateText(text);
        QImage dot(300, 300, QImage::Format_RGB32);
        for (int y = 0; y < dot.height(); ++y)
            for (int x = 0; x < dot.width(); ++x)
                dot.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) % 256));
        addImage(QStringLiteral("dot.png"), dot);
    }
};

const QByteArray sizeLimitOldFile("the old file of this name");

} // namespace

class TestFileSizeLimit : public QObject
{
    Q_OBJECT

private slots:
    void savesFailCleanly();
    void savesFailCleanlyChild();
};

// Under a file-size limit (a disk quota, "ulimit -f") a write past it raises
// SIGXFSZ, which ends a process that does not ignore it. The program saves a
// report and a print preview as PDF in a process of its own under such a
// limit: it goes on, says that the files could not be written, keeps the old
// files of those names, and leaves no part file behind.
void TestFileSizeLimit::savesFailCleanly()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const char *name : {"report.pdf", "preview.pdf"})
        QVERIFY(writeFileBytes(folder.filePath(QString::fromLatin1(name)), sizeLimitOldFile));

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VELMORA_SIZE_LIMIT_CHILD"), folder.path());
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("tst_filesizelimit"), QStringLiteral("savesFailCleanlyChild")});
    QVERIFY(child.waitForFinished(120000));
    const QByteArray output = child.readAll();
    // Not ended by the signal (exit status 153 from a shell).
    QVERIFY2(child.exitStatus() == QProcess::NormalExit, output.constData());
    QVERIFY2(child.exitCode() == 0, output.constData());

    QDir dir(folder.path());
    QCOMPARE(dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name),
             (QStringList{"preview.pdf", "report.pdf"}));
    QCOMPARE(TestSupport::fileBytes(folder.filePath(QStringLiteral("report.pdf"))),
             sizeLimitOldFile);
    QCOMPARE(TestSupport::fileBytes(folder.filePath(QStringLiteral("preview.pdf"))),
             sizeLimitOldFile);
}

// The child of savesFailCleanly: the program's start, then the two saves
// under the limit, with SIGXFSZ as the program leaves it.
void TestFileSizeLimit::savesFailCleanlyChild()
{
    const QString folder = qEnvironmentVariable("VELMORA_SIZE_LIMIT_CHILD");
    if (folder.isEmpty())
        QSKIP("run by savesFailCleanly in a process of its own");
    ::signal(SIGXFSZ, SIG_DFL);
    AppEngineWidgets::instance();

    DataFile document;
    document.setUserName(QStringLiteral("Anna Berg"));
    SizeLimitReport report;
    report.setDataFile(&document);
    QPrinter printer;
    CustomPrintPreviewDialog preview(&printer);
    preview.setWindowTitle(QStringLiteral("Chart"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, [](QPrinter *target) {
        QTextDocument text;
        text.setHtml(QStringLiteral("<h1>Preview</h1><p>%1</p>")
                             .arg(QStringLiteral("A page of the preview. ").repeated(200)));
        text.print(target);
    });
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    // Both files are larger than this; the old files are smaller.
    const QByteArray whole = report.saveToPDF(96);
    QVERIFY(whole.size() > 8192);

    const FileSizeLimit limit(4096, FileSizeLimit::SignalLeftAlone);
    QVERIFY(limit.refusesWritesIn(folder));
    QVERIFY(!report.saveToPDF(QDir(folder).filePath(QStringLiteral("report.pdf")), 96));

    QString message;
    QTimer *watch = whenModalShown<QMessageBox>([&message](QMessageBox *box) {
        message = box->windowTitle() + QLatin1Char('/') + box->text();
        box->accept();
    });
    answerFileDialog(QDir(folder).filePath(QStringLiteral("preview.pdf")));
    preview.exportToPDF();
    QVERIFY2(message.startsWith(QStringLiteral("Save as PDF/The file ")), qPrintable(message));
    QVERIFY2(message.endsWith(QStringLiteral("preview.pdf could not be written.")),
             qPrintable(message));
    Q_UNUSED(watch);
    preview.close();
    AppEngineWidgets::release();
}

VELMORA_TEST_MAIN(TestFileSizeLimit)
#include "tst_filesizelimit.moc"
