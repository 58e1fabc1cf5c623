/*
 * Replays fixed call sequences on the two progress interfaces and checks what they show and what
 * they remember. The dialog tests read text and progress back from the widgets, which belong to
 * the main thread. The console test hands in two string streams and compares their whole content.
 * Errors and position are also read from the interface itself, apart from the display.
 */
#include "updatertestsupport.h"

#include "progressdialog.h"
#include "updateuiconsole.h"
#include "updateuidialog.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>

#include <sstream>
#include <thread>

// The two progress interfaces: the dialog driven from a worker thread while
// the main thread sits in its loop, and the console lines.
class TestUpdateUI : public QObject
{
    Q_OBJECT

private slots:
    void dialogFromWorker()
    {
        UpdateUIDialog ui("Skerrow");
        QVERIFY(ui.init());
        ProgressDialog *dialog = ui.dialog();
        QVERIFY(!dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QCOMPARE(dialog->windowTitle(), QString("Updater"));
        int shownMaximum = -1;
        int shownValue = -1;
        QString shownText;
        // everything, finish included, may come before the loop runs
        std::thread worker([&] {
            ui.setPhase("Extracting patch archive");
            ui.setTotal(4);
            ui.addLine("Start extracting patch archive...");
            ui.replaceLastLine("Downloading 1 KB");
            ui.replaceLastLine("Downloading 2 KB");
            ui.addLine("");
            ui.error("broken entry");
            ui.step(1);
            ui.step(2);
            // The widgets may be read only on their own thread, so this read is queued to the
            // dialog's. It is posted before finish, so it runs while the loop still turns, and the
            // captured locals are still alive because run is called from this same function.
            QMetaObject::invokeMethod(
                    dialog,
                    [&] {
                        auto *bar = dialog->findChild<QProgressBar *>("progressBar");
                        shownMaximum = bar->maximum();
                        shownValue = bar->value();
                        shownText = dialog->logText();
                    },
                    Qt::QueuedConnection);
            ui.finish();
        });
        // Joining before run means that none of the worker's calls may wait for the main thread,
        // or the test would hang here.
        worker.join();
        ui.run(); // returns once the queued finish is handled
        QCOMPARE(shownMaximum, 4);
        QCOMPARE(shownValue, 3);
        // The first added line ends with a newline, so the first replacement fills an empty last
        // line, the second overwrites it, and the empty added line closes it before the error.
        QCOMPARE(shownText, QString("Start extracting patch archive...\n"
                                    "Downloading 2 KB\n"
                                    "[Error] broken entry\n"));
        QCOMPARE(dialog->phaseText(), QString("Extracting patch archive"));
        QCOMPARE(ui.errors(), std::vector<std::string>({"broken entry"}));
        QCOMPARE(ui.position(), 3);
    }

    void dialogReplaceOnEmptyBox()
    {
        ProgressDialog dialog;
        dialog.replaceLastLine("first");
        dialog.replaceLastLine("second");
        QCOMPARE(dialog.logText(), QString("second"));
        dialog.setTotal(10);
        dialog.setPosition(4);
        // A new total starts the count again: the bar must show 0, not the old 4 or the new
        // maximum 2.
        dialog.setTotal(2);
        QCOMPARE(dialog.findChild<QProgressBar *>("progressBar")->value(), 0);
    }

    void dialogCannotBeClosedByTheUser()
    {
        ProgressDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Escape closes an ordinary QDialog.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        const QPixmap icon = dialog.windowIcon().pixmap(64, 64);
        QVERIFY(!icon.isNull());
        dialog.setPhase(QString(200, 'x'));
        QVERIFY(dialog.findChild<QLabel *>("phaseLabel")->text().endsWith(QChar(0x2026)));
    }

    void console()
    {
        std::ostringstream out;
        std::ostringstream err;
        UpdateUIConsole ui(out, err);
        QVERIFY(ui.init());
        ui.run();
        ui.setPhase("not shown");
        ui.addLine("line");
        ui.replaceLastLine("status 1");
        ui.replaceLastLine("status 2");
        ui.addLine("");
        ui.error("failed");
        ui.message("note");
        ui.setTotal(5);
        ui.step(2);
        ui.setTotal(3);
        ui.finish();
        // A replaceable line ends in a carriage return, so on a terminal the next text overwrites
        // it; the empty added line supplies the newline that keeps status 2. The phase appears in
        // neither stream.
        QCOMPARE(out.str(), std::string("line\nstatus 1\rstatus 2\r\n"));
        QCOMPARE(err.str(), std::string("failed\nnote\n"));
        QCOMPARE(ui.errors(), std::vector<std::string>({"failed"}));
        QCOMPARE(ui.position(), 0);
        QCOMPARE(ui.maximum(), 3);
    }
};

VELMORA_TEST_MAIN(TestUpdateUI)
#include "tst_updateui.moc"
