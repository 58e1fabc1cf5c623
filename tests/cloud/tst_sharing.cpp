/*
 * Drives the share button, the share helper and the link dialog against a CloudStandIn that runs
 * in the test process. A triggered menu action or a direct call to share() uploads to the
 * "share_put" handler that init() registers, and that handler answers with whatever m_shareAnswer
 * holds at that moment. The result then shows up either in m_opened, filled by the URL handler, or
 * in a modal dialog that a ModalAnswerer must close. Tests adjust the answer, the hook
 * m_duringCall or the handler itself before they start the share, because the share has finished
 * by the time the triggering call returns.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/filehelpers.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/networkmanager.h"
#include "cloud/qrcodegenerator.h"
#include "cloud/sharebutton.h"
#include "cloud/sharehelper.h"
#include "cloud/sharelinkdialog.h"
#include "tests/support/cloudstandin.h"
#include "widgets/overlaywidget.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

#include <functional>

using Answer = CloudStandIn::Answer;
using RpcCall = CloudStandIn::RpcCall;

namespace {

// The characters ?, =, & and # all have a meaning in a query string, so a link passed on without
// encoding would be cut or split and fail the comparisons.
const QString sharedLink = QStringLiteral("https://share.example/s/?id=4f2a&k=v#top");

// Answers the modal dialogs that a share opens, one after another: each one that
// becomes the active modal widget goes to the handler, which must close it.
class ModalAnswerer : public QObject
{
public:
    using Handler = std::function<void(QWidget *)>;

    // A modal dialog blocks its opener in a nested event loop, so the answer has to come from a
    // timer that fires inside that loop. Create the answerer before the call that opens the
    // dialog; made afterwards, it would never run and the test would hang.
    explicit ModalAnswerer(const Handler &handler)
        : m_handler(handler)
    {
        // A lambda connection needs no slot of its own, which is why this class does without
        // Q_OBJECT. With this as the context object, the connection ends with the answerer.
        connect(&m_timer, &QTimer::timeout, this, [this]() {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && modal != m_last && modal->isVisible()) {
                // Remembered before the handler runs, because the handler closes the dialog and
                // the raw pointer need not be valid afterwards. A later tick that still finds the
                // same dialog active then skips it.
                m_last = modal;
                ++m_seen;
                m_handler(modal);
            }
        });
        m_timer.start(10);
    }

    int seen() const { return m_seen; }

private:
    Handler m_handler;
    QTimer m_timer;
    // A QPointer turns null when its dialog is deleted, so a second dialog that happens to get the
    // same address still counts as a new one.
    QPointer<QWidget> m_last;
    int m_seen = 0;
};

struct SeenBox
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
};

// Records a message box and closes it.
bool takeMessageBox(QWidget *modal, QList<SeenBox> &boxes)
{
    // Any other kind of dialog is left open and reported with false, so a handler can try this
    // first and then deal with the dialog itself.
    auto *box = qobject_cast<QMessageBox *>(modal);
    if (!box)
        return false;
    // Icon and text are copied out before the box closes, so they can be compared after the share
    // has returned.
    boxes.append({box->icon(), box->text()});
    box->accept();
    return true;
}

} // namespace

class TestSharing : public QObject
{
    Q_OBJECT

public slots:
    // Called by name through QDesktopServices, so it must stay a slot. Under "private slots" Qt
    // Test would treat it as one of the test functions.
    void openUrl(const QUrl &url) { m_opened << url; }

private slots:
    // Qt Test runs initTestCase() once, and init() and cleanup() around every test function and
    // every data row. A function whose name ends in _data supplies the rows for its namesake.
    void initTestCase();
    void init();
    void cleanup();

    void buttonOffersItsTargets();
    void sharePagesGetTheEncodedLink_data();
    void sharePagesGetTheEncodedLink();
    void windowIsCoveredDuringTheUpload();
    void buttonWithoutParentSharesWithoutCover();
    void linkDialogFollowsTheUpload();
    void failedUploadShowsOnlyAnError_data();
    void failedUploadShowsOnlyAnError();
    void emailRecipientIsAskedAndChecked_data();
    void emailRecipientIsAskedAndChecked();
    void replyWithoutUrlGivesAnEmptyLink();
    void shareWithoutMenuActionDoesNothing();
    void linkDialogShowsTheLinkAndItsCode_data();
    void linkDialogShowsTheLinkAndItsCode();
    void linkDialogCopiesLinkAndCode();
    void linkTooLongForACodeIsShownAlone();
    void unsafeAddressIsNotALink();
    void sharedFileNameStaysInTheCache_data();
    void sharedFileNameStaysInTheCache();

private:
    CloudStandIn *m_service = nullptr;
    QList<QUrl> m_opened;
    // Read when the upload arrives, not when the handler is registered, so a test can replace it
    // at any time before it shares.
    QJsonObject m_shareAnswer;
    // Runs inside the service's handler while the client still waits for its reply, which lets a
    // test look at the window in the middle of an upload. Empty means that nothing extra happens.
    std::function<void()> m_duringCall;
};

void TestSharing::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + QStringLiteral("config.ini"));
    DebugLogger::instance()->init(QStringLiteral("logs"));
    // Addresses with these schemes land in m_opened instead of starting a browser. With
    // "javascript" included, an attempt to open such an address would be recorded as well.
    for (const char *scheme : {"http", "https", "javascript"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "openUrl");
}

void TestSharing::init()
{
    m_opened.clear();
    m_duringCall = nullptr;
    // The default is a successful upload: error code 0 together with a link. Tests of other
    // outcomes overwrite it.
    m_shareAnswer = QJsonObject{{"errorcode", 0}, {"url", sharedLink}};
    m_service = new CloudStandIn(this);
    QVERIFY(m_service->start());
    m_service->applyToSettings();
    NetworkManager::instance()->setRegion(QStringLiteral("en"));
    m_service->addAccount(QStringLiteral("anna"), QStringLiteral("open sesame"));
    ContentSourceManager::instance()->setLoginPassword(
            QStringLiteral("anna"), CloudStandIn::passwordDigest(QStringLiteral("open sesame")));
    m_service->addMethod(QStringLiteral("share_put"), [this](const RpcCall &) {
        if (m_duringCall)
            m_duringCall();
        return Answer(m_shareAnswer);
    });
}

void TestSharing::cleanup()
{
    delete m_service;
    m_service = nullptr;
    ContentSourceManager::destroyInstance();
    // Override cursors form a stack and each restore removes one. Emptying it keeps a test that
    // stopped halfway from upsetting the cursor checks of the next one.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void TestSharing::buttonOffersItsTargets()
{
    QWidget window;
    // Counts calls to the content provider. It must still be 0 at the end, since building the
    // button and its menu should not produce any content yet.
    int provided = 0;
    ShareButton button(&window, [&provided](QString &, QString &, QString &) { ++provided; });
    QCOMPARE(button.popupMode(), QToolButton::InstantPopup);
    QCOMPARE(button.iconSize(), QSize(24, 24));
    QCOMPARE(button.toolButtonStyle(), Qt::ToolButtonIconOnly);
    QCOMPARE(button.toolTip(), QStringLiteral("Share picture"));
    QVERIFY(!button.icon().isNull());
    QVERIFY(button.menu());
    QCOMPARE(button.menu()->parent(), &button);

    const QList<QAction *> actions = button.menu()->actions();
    QStringList texts;
    QList<int> targets;
    for (QAction *action : actions) {
        texts << action->text();
        targets << action->data().toInt();
        QVERIFY(!action->icon().isNull());
        QVERIFY(action->shortcut().isEmpty());
    }
    QCOMPARE(texts, QStringList({"Facebook", "Twitter", "Telegram", "Link"}));
    // The action data holds the target number, which is not the menu position: the fourth entry,
    // at index 3, carries target 4. Target 3, the e-mail, is missing from the menu and is reached
    // through ShareHelper::share() directly.
    QCOMPARE(targets, QList<int>({0, 1, 2, 4}));
    QCOMPARE(provided, 0);
}

void TestSharing::sharePagesGetTheEncodedLink_data()
{
    // A position in the menu. For these three entries it equals the target number.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("expected");

    // The encoded form of sharedLink, written out by hand so the expectation does not depend on an
    // encoder: ":" is %3A, "/" is %2F, "?" is %3F, "=" is %3D, "&" is %26 and "#" is %23.
    const QString link
            = QStringLiteral("https%3A%2F%2Fshare.example%2Fs%2F%3Fid%3D4f2a%26k%3Dv%23top");
    QTest::newRow("Facebook") << 0
                              << QStringLiteral("https://www.facebook.com/sharer/sharer.php?u=")
                                         + link;
    QTest::newRow("Twitter") << 1 << QStringLiteral("https://twitter.com/intent/tweet?url=") + link;
    // Of the three pages, this one also receives the title. In "Anna & Börje (15%)" the ö becomes
    // its two UTF-8 bytes, %C3%B6, and the percent sign itself becomes %25.
    QTest::newRow("Telegram") << 2
                              << QStringLiteral("https://t.me/share/url?url=") + link
                                         + QStringLiteral(
                                                 "&text=Anna%20%26%20B%C3%B6rje%20%2815%25%29");
}

void TestSharing::sharePagesGetTheEncodedLink()
{
    QFETCH(int, row);
    QFETCH(QString, expected);

    QWidget window;
    // The provider hands over its data through the three references, and the button passes them on
    // to the upload.
    ShareButton button(&window, [](QString &title, QString &content, QString &type) {
        title = QStringLiteral("Anna & Börje (15%)");
        content = QStringLiteral("iVBORw0KGgo=");
        type = QString();
    });
    button.menu()->actions().at(row)->trigger();

    QCOMPARE(m_opened.size(), 1);
    // FullyEncoded keeps the percent escapes. A more readable form could decode some of them and
    // hide a difference.
    QCOMPARE(m_opened.at(0).toString(QUrl::FullyEncoded), expected);

    const QList<RpcCall> calls = m_service->calls();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.at(0).method, QStringLiteral("share_put"));
    QVERIFY(calls.at(0).loginValid);
    // Comparing whole objects also catches a surplus field. The content travels as "image"
    // whatever its type, and the address and type are sent even when empty.
    QCOMPARE(calls.at(0).params, QJsonObject({{"title", "Anna & Börje (15%)"},
                                              {"image", "iVBORw0KGgo="},
                                              {"emailaddress", ""},
                                              {"type", ""}}));
}

void TestSharing::windowIsCoveredDuringTheUpload()
{
    QWidget window;
    window.resize(300, 200);
    // The button sits one level below the window, so the test can tell a cover over the whole
    // window from one over the button's direct parent.
    auto *inner = new QWidget(&window);
    ShareButton *button
            = new ShareButton(inner, [](QString &title, QString &content, QString &type) {
                  title = QStringLiteral("Report");
                  content = QStringLiteral("JVBERi0=");
                  type = QStringLiteral("pdf");
              });
    // A child widget counts as visible only while its window is shown, so without this the
    // overlay's isVisible() check could not pass.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // A failing check inside the lambda leaves just the lambda. The flag is set as its last step,
    // so testing it later proves that the hook ran and got through to the end.
    bool checked = false;
    m_duringCall = [&]() {
        const QList<OverlayWidget *> overlays = window.findChildren<OverlayWidget *>();
        QCOMPARE(overlays.size(), 1);
        OverlayWidget *overlay = overlays.at(0);
        QCOMPARE(overlay->parentWidget(), &window);
        QVERIFY(overlay->isVisible());
        QCOMPARE(overlay->geometry(), window.rect());
        QCOMPARE(overlay->alpha(), 196);
        QCOMPARE(overlay->bgColor(), QColor(Qt::white));
        QVERIFY(!overlay->icon().isNull());
        // The cover must take mouse events itself, otherwise clicks would reach the widgets
        // beneath it during the upload.
        QVERIFY(!overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(!button->isEnabled());
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        checked = true;
    };
    button->menu()->actions().at(0)->trigger();
    QVERIFY(checked);
    QCOMPARE(m_service->calls().at(0).params.value("type").toString(), QStringLiteral("pdf"));
    // findChildren() also finds hidden widgets, so the overlay must be deleted by now, not merely
    // hidden. The same holds for the helper below.
    QVERIFY(window.findChildren<OverlayWidget *>().isEmpty());
    QVERIFY(button->isEnabled());
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(button->findChildren<ShareHelper *>().isEmpty());
}

void TestSharing::buttonWithoutParentSharesWithoutCover()
{
    ShareButton button(nullptr, [](QString &title, QString &, QString &) { title = "Alone"; });
    // Stays at -1 if the hook never runs, which keeps "no upload" apart from "no overlay during
    // the upload".
    int overlaysDuringCall = -1;
    m_duringCall = [&]() {
        overlaysDuringCall = 0;
        // There is no window to search here, so the whole application is checked for a stray
        // overlay.
        for (QWidget *widget : QApplication::allWidgets())
            overlaysDuringCall += qobject_cast<OverlayWidget *>(widget) ? 1 : 0;
    };
    button.menu()->actions().at(1)->trigger();
    QCOMPARE(overlaysDuringCall, 0);
    QCOMPARE(m_opened.size(), 1);
}

void TestSharing::linkDialogFollowsTheUpload()
{
    QWidget window;
    ShareButton button(&window, [](QString &title, QString &content, QString &) {
        title = QStringLiteral("Energy field (front)");
        content = QStringLiteral("iVBORw0KGgo=");
    });
    int callsWhenShown = -1;
    QString shownTitle;
    QString shownLink;
    ModalAnswerer answerer([&](QWidget *modal) {
        auto *dialog = qobject_cast<ShareLinkDialog *>(modal);
        QVERIFY(dialog);
        // One recorded call at this point shows that the upload came before the dialog; a dialog
        // opened first would give 0.
        callsWhenShown = m_service->calls().size();
        shownTitle = dialog->windowTitle();
        shownLink = dialog->findChild<QLabel *>("URLLabel")->text();
        QVERIFY(!dialog->parentWidget());
        dialog->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    });
    // Index 3 is the "Link" entry, which carries target 4.
    button.menu()->actions().at(3)->trigger();
    QCOMPARE(answerer.seen(), 1);
    QCOMPARE(callsWhenShown, 1);
    QCOMPARE(shownTitle, QStringLiteral("Energy field (front)"));
    // Both places get the escaped link, in which "&k=v" reads "&amp;k=v".
    QCOMPARE(shownLink, QStringLiteral("<a href=\"%1\">%1</a>").arg(sharedLink.toHtmlEscaped()));
    QVERIFY(m_opened.isEmpty());
    QVERIFY(QApplication::topLevelWidgets().count() > 0);
    // The dialog has no parent, so searching the children of the window would miss one that was
    // left behind. The top-level widgets do include it.
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<ShareLinkDialog *>(widget));
}

void TestSharing::failedUploadShowsOnlyAnError_data()
{
    // 0: refused, 1: no answer, 2: the service busy (503).
    QTest::addColumn<int>("failure");
    // A target number as ShareHelper::share() takes it, not a menu position: 4 shows the link and
    // 2 is Telegram.
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("text");
    const QString failed = QStringLiteral("Error sharing.");
    QTest::newRow("refused, link") << 0 << 4 << failed;
    QTest::newRow("refused, Telegram") << 0 << 2 << failed;
    QTest::newRow("no answer, link") << 1 << 4 << failed;
    QTest::newRow("busy, link") << 2 << 4
                                << QStringLiteral("The service is busy, try again in a moment.");
}

void TestSharing::failedUploadShowsOnlyAnError()
{
    QFETCH(int, failure);
    QFETCH(int, target);
    QFETCH(QString, text);
    // Cases 1 and 2 register another answer under the same method name in place of the one from
    // init(). Case 1 is an error reply to the call, not silence.
    if (failure == 2)
        m_service->addMethod(QStringLiteral("share_put"), Answer::busy());
    else if (failure == 1)
        m_service->addMethod(QStringLiteral("share_put"), Answer::error(-32000, "store failed"));
    else
        m_shareAnswer = QJsonObject{{"errorcode", 6}, {"url", sharedLink}};

    QWidget parent;
    auto *helper = new ShareHelper(&parent);
    QList<SeenBox> boxes;
    bool cursorRestoredEarly = false;
    ModalAnswerer answerer([&](QWidget *modal) {
        // Sampled while the message is open. An empty cursor stack here would mean that the wait
        // cursor had gone before the user saw the error.
        cursorRestoredEarly = !QApplication::overrideCursor();
        QVERIFY(takeMessageBox(modal, boxes));
    });
    helper->share(QStringLiteral("T"), QStringLiteral("C"), QString(), target);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.at(0).icon, QMessageBox::Critical);
    QCOMPARE(boxes.at(0).text, text);
    QVERIFY(!cursorRestoredEarly); // restored only after the message
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(parent.isEnabled());
    QVERIFY(m_opened.isEmpty());
    delete helper;
}

void TestSharing::emailRecipientIsAskedAndChecked_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("cancel");
    // An empty value means that no upload may happen, and an empty message below means that no box
    // may appear.
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("message");

    QTest::newRow("trimmed address") << "  anna@example.org " << false << "anna@example.org"
                                     << "Message sent.";
    QTest::newRow("cancelled") << "anna@example.org" << true << QString() << QString();
    // Blanks are trimmed away first, so this counts as no answer: nothing is sent and, unlike with
    // an invalid address, no error is shown.
    QTest::newRow("empty") << "   " << false << QString() << QString();
    QTest::newRow("invalid") << "anna at example" << false << QString() << "Invalid email address.";
}

void TestSharing::emailRecipientIsAskedAndChecked()
{
    QFETCH(QString, answer);
    QFETCH(bool, cancel);
    QFETCH(QString, sent);
    QFETCH(QString, message);

    ShareHelper helper;
    QList<SeenBox> boxes;
    QString promptTitle;
    QString promptLabel;
    // Runs once for the prompt and, in the rows that expect a message, a second time for the box
    // that follows. The box is tried first because the cast to QInputDialog would fail on it.
    ModalAnswerer answerer([&](QWidget *modal) {
        if (takeMessageBox(modal, boxes))
            return;
        auto *prompt = qobject_cast<QInputDialog *>(modal);
        QVERIFY(prompt);
        promptTitle = prompt->windowTitle();
        promptLabel = prompt->labelText();
        prompt->setTextValue(answer);
        if (cancel)
            prompt->reject();
        else
            prompt->accept();
    });
    // Target 3 is the e-mail, the one target in these tests that asks for input before it uploads.
    helper.share(QStringLiteral("Report"), QStringLiteral("JVBERi0="), QStringLiteral("pdf"), 3);

    QCOMPARE(promptTitle, QStringLiteral("Please enter email address"));
    QCOMPARE(promptLabel, QStringLiteral("Please enter recipient email address."));
    const QList<RpcCall> calls = m_service->calls();
    QCOMPARE(calls.size(), sent.isEmpty() ? 0 : 1);
    if (!sent.isEmpty())
        QCOMPARE(calls.at(0).params.value("emailaddress").toString(), sent);
    QCOMPARE(boxes.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(boxes.at(0).text, message);
        // A message with an address sent is the confirmation; a message with nothing sent is the
        // complaint about the address.
        QCOMPARE(boxes.at(0).icon,
                 sent.isEmpty() ? QMessageBox::Critical : QMessageBox::Information);
    }
    QVERIFY(m_opened.isEmpty());
}

void TestSharing::replyWithoutUrlGivesAnEmptyLink()
{
    // Error code 0 counts as success even without a link, so both targets below carry on with an
    // empty one instead of showing an error.
    m_shareAnswer = QJsonObject{{"errorcode", 0}};
    ShareHelper helper;
    helper.share(QStringLiteral("T"), QStringLiteral("C"), QString(), 0);
    QCOMPARE(m_opened.size(), 1);
    QCOMPARE(m_opened.at(0).toString(QUrl::FullyEncoded),
             QStringLiteral("https://www.facebook.com/sharer/sharer.php?u="));

    QSize codeSize;
    // Starts with a text that no dialog should show, so an empty result really comes from the
    // label.
    QString linkText = QStringLiteral("unset");
    ModalAnswerer answerer([&](QWidget *modal) {
        auto *dialog = qobject_cast<ShareLinkDialog *>(modal);
        QVERIFY(dialog);
        linkText = dialog->findChild<QLabel *>("URLLabel")->text();
        codeSize = dialog->findChild<QLabel *>("QRLabel")->pixmap(Qt::ReturnByValue).size();
        dialog->accept();
    });
    helper.share(QStringLiteral("T"), QStringLiteral("C"), QString(), 4);
    QCOMPARE(linkText, QString());
    // The smallest symbol has 21 modules a side. In the 200 pixels asked for, 200 / 21 leaves 9
    // whole pixels a module, and 21 * 9 = 189.
    QCOMPARE(codeSize, QSize(189, 189)); // the smallest symbol, 9 pixels a module
}

void TestSharing::shareWithoutMenuActionDoesNothing()
{
    QWidget window;
    int provided = 0;
    ShareButton button(&window, [&provided](QString &, QString &, QString &) { ++provided; });
    // Called directly and then by name, both times with no menu action behind it. Neither way may
    // ask the provider, upload anything or leave an overlay.
    button.share();
    QMetaObject::invokeMethod(&button, "share");
    QCOMPARE(provided, 0);
    QVERIFY(m_service->calls().isEmpty());
    QVERIFY(window.findChildren<OverlayWidget *>().isEmpty());
}

void TestSharing::linkDialogShowsTheLinkAndItsCode_data()
{
    QTest::addColumn<QString>("link");
    // The picture's side follows from whole pixels a module within 200: 200 / 25 = 8 gives 25 * 8
    // = 200, while 200 / 29 = 6 gives 29 * 6 = 174.
    QTest::addColumn<int>("width");
    // Lower-case links stay in byte mode: 20 bytes need version 2 (25 modules), 30
    // bytes version 3 (29 modules) at the medium level.
    QTest::newRow("25 modules") << QStringLiteral("https://s.example/ab") << 200;
    QTest::newRow("29 modules") << QStringLiteral("https://s.example/abcdefghijkl") << 174;
}

void TestSharing::linkDialogShowsTheLinkAndItsCode()
{
    QFETCH(QString, link);
    QFETCH(int, width);

    ShareLinkDialog dialog(link);
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(dialog.objectName(), QStringLiteral("ShareLinkDialog"));
    // With this constraint the dialog keeps the size its layout asks for and the user cannot
    // resize it.
    QCOMPARE(dialog.layout()->sizeConstraint(), QLayout::SetFixedSize);
    auto *url = dialog.findChild<QLabel *>("URLLabel");
    QCOMPARE(url->text(), QStringLiteral("<a href=\"%1\">%1</a>").arg(link));
    QCOMPARE(url->textFormat(), Qt::RichText);
    QVERIFY(url->openExternalLinks());

    const QPixmap code = dialog.findChild<QLabel *>("QRLabel")->pixmap(Qt::ReturnByValue);
    QCOMPARE(code.size(), QSize(width, width));
    QrCodeGenerator generator(nullptr);
    // QImage comparison includes the format, so the pixmap is converted to the RGB32 that the
    // generator's picture is expected to have. After that every pixel must match.
    QCOMPARE(code.toImage().convertToFormat(QImage::Format_RGB32),
             generator.textToImage(link, 200, 0, QrCodeGenerator::Ecc::MEDIUM));
    QCOMPARE(dialog.findChild<QDialogButtonBox *>("buttonBox")->standardButtons(),
             QDialogButtonBox::StandardButtons(QDialogButtonBox::Ok));
}

void TestSharing::linkDialogCopiesLinkAndCode()
{
    ShareLinkDialog dialog(sharedLink);
    QClipboard *clipboard = QApplication::clipboard();
    // Emptied first, so that the text compared below can only come from the click.
    clipboard->clear();
    QTest::mouseClick(dialog.findChild<QToolButton *>("CopyUrlButton"), Qt::LeftButton);
    // The clipboard gets the plain link, not the escaped text or the anchor that the label holds.
    QCOMPARE(clipboard->text(), sharedLink);
    QTest::mouseClick(dialog.findChild<QToolButton *>("CopyQrButton"), Qt::LeftButton);
    QCOMPARE(clipboard->image().convertToFormat(QImage::Format_RGB32),
             dialog.findChild<QLabel *>("QRLabel")
                     ->pixmap(Qt::ReturnByValue)
                     .toImage()
                     .convertToFormat(QImage::Format_RGB32));
}

void TestSharing::linkTooLongForACodeIsShownAlone()
{
    // The link is 22 + 2400 = 2422 bytes long. The largest symbol holds 2331 bytes at the medium
    // level, so no code can be made.
    const QString link = QStringLiteral("https://share.example/") + QString(2400, QLatin1Char('x'));
    ShareLinkDialog dialog(link);
    QCOMPARE(dialog.findChild<QLabel *>("URLLabel")->text(),
             QStringLiteral("<a href=\"%1\">%1</a>").arg(link));
    auto *code = dialog.findChild<QLabel *>("QRLabel");
    // The dialog is never shown, so isVisible() would be false for all its children. isHidden()
    // tells the ones that were hidden on purpose from the rest.
    QVERIFY(code->isHidden());
    QVERIFY(code->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(dialog.findChild<QToolButton *>("CopyQrButton")->isHidden());
    QVERIFY(!dialog.findChild<QToolButton *>("CopyUrlButton")->isHidden());
}

void TestSharing::unsafeAddressIsNotALink()
{
    // An address with this scheme appears as escaped plain text, without an anchor that could be
    // clicked.
    ShareLinkDialog script(QStringLiteral("javascript:alert(\"x\")"));
    auto *label = script.findChild<QLabel *>("URLLabel");
    QCOMPARE(label->text(), QStringLiteral("javascript:alert(&quot;x&quot;)"));
    QVERIFY(!label->text().contains(QLatin1String("<a")));

    // An https address stays a link, but its markup is escaped in both the target and the visible
    // text. A raw quote would otherwise end the href attribute early.
    ShareLinkDialog markup(QStringLiteral("https://share.example/s?<b>x</b>&\"q\""));
    QCOMPARE(markup.findChild<QLabel *>("URLLabel")->text(),
             QStringLiteral("<a href=\"%1\">%1</a>")
                     .arg(QStringLiteral(
                             "https://share.example/s?&lt;b&gt;x&lt;/b&gt;&amp;&quot;q&quot;")));
}

void TestSharing::sharedFileNameStaysInTheCache_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Report of Anna"
                           << "Report of Anna.pdf";
    QTest::newRow("separators") << "a/b\\c"
                                << "a_b_c.pdf";
    // Each ".." and each "/" becomes one underscore, so "../../" turns into four of them and the
    // rest into "etc_passwd".
    QTest::newRow("climbing") << "../../etc/passwd"
                              << "____etc_passwd.pdf";
    // Two pairs of dots give two underscores. A lone dot, as in the last row, is no pair and falls
    // back to the default name, like a blank title.
    QTest::newRow("dots only") << "...."
                               << "__.pdf";
    QTest::newRow("empty") << "  "
                           << "document.pdf";
    QTest::newRow("a dot") << "."
                           << "document.pdf";
}

void TestSharing::sharedFileNameStaysInTheCache()
{
    QFETCH(QString, title);
    QFETCH(QString, name);
    const QString cache = dataSubDirPath(QStringLiteral("cache"));
    const QString path = ShareHelper::sharedFilePath(title, QStringLiteral(".pdf"));
    // The name is appended directly, so the cache path must already end with a separator.
    QCOMPARE(path, cache + name);
    // Checks the resulting folder apart from the name: the file must lie directly in the cache,
    // neither above it nor in a folder below.
    QCOMPARE(QFileInfo(path).absolutePath(), QDir(cache).absolutePath());
}

// The moc include after this line is needed because the Q_OBJECT class is defined in a source
// file, not in a header.
VELMORA_TEST_MAIN(TestSharing)
#include "tst_sharing.moc"
