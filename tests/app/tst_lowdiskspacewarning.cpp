/*
 * Opens the real low disk space box through confirmLowDiskSpace() and checks what it shows and
 * what each way of leaving it returns. Each test hands whenModalShown() its reaction first and
 * makes the call after it, because the reaction is what closes the box and lets the call return.
 */
#include "app/lowdiskspacewarning.h"
#include "app/texthelpers.h"

#include "tests/app/modaldialog.h"
#include "tests/support/testmain.h"

#include <QMessageBox>
#include <QPushButton>

// The warning that start-up shows when the data folder's volume is nearly full.
class TestLowDiskSpaceWarning : public QObject
{
    Q_OBJECT

private slots:
    void showsTheSpaceAndOffersAbortOrIgnore();
    void answer_data();
    void answer();
};

void TestLowDiskSpaceWarning::showsTheSpaceAndOffersAbortOrIgnore()
{
    const qint64 freeBytes = 52428800;
    // The cast makes the product 64-bit: 256 * 1024 * 1024 * 1024 is 274877906944, too large for
    // an int.
    const qint64 totalBytes = qint64(256) * 1024 * 1024 * 1024;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    // An address no widget has and nothing dereferences: the null expected below can then come
    // only from the box.
    QWidget *parent = reinterpret_cast<QWidget *>(1);
    whenModalShown<QMessageBox>([&](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        defaultButton = box->standardButton(box->defaultButton());
        parent = box->parentWidget();
        // The click ends the box, so its properties are copied out before it.
        box->button(QMessageBox::Ignore)->click();
    });
    QVERIFY(confirmLowDiskSpace(freeBytes, totalBytes));

    QCOMPARE(title, QStringLiteral("Not enough free disk space"));
    QCOMPARE(text, QStringLiteral("Velmora Ostrela requires additional free space. Please free up "
                                  "more disk space by deleting old or unnecessary files.\n\n"
                                  "Free space %1 (%2)")
                           .arg(byteSizeText(freeBytes), byteSizeText(totalBytes)));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, QMessageBox::Abort | QMessageBox::Ignore);
    QCOMPARE(defaultButton, QMessageBox::Abort);
    QCOMPARE(parent, nullptr);
}

void TestLowDiskSpaceWarning::answer_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("goOn");
    // Enter takes the default button.
    QTest::newRow("Enter") << int(Qt::Key_Return) << false;
    // With no escape button set, Qt lets Escape press the only button of the reject role, here
    // Abort.
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
}

void TestLowDiskSpaceWarning::answer()
{
    QFETCH(int, key);
    QFETCH(bool, goOn);
    whenModalShown<QMessageBox>([key](QMessageBox *box) { QTest::keyClick(box, Qt::Key(key)); });
    QCOMPARE(confirmLowDiskSpace(1, 2), goOn);
}

VELMORA_TEST_MAIN(TestLowDiskSpaceWarning)
#include "tst_lowdiskspacewarning.moc"
