#include "tests/support/cataloguelanguage.h"
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/appenginewidgets.h"
#include "app/thememanager.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/items/exptypesmodel.h"
#include "cloud/logindialog.h"
#include "cloud/loginmanager.h"
#include "cloud/networkmanager.h"
#include "cloud/userdata.h"
#include "scan/newexperimentwindow.h"
#include "tests/app/modaldialog.h"
#include "tests/cloud/cloudtestdata.h"
#include "tests/support/cloudstandin.h"
#include "tests/support/contrastprobe.h"
#include "tests/support/fakepasswordstore.h"
#include "tests/support/fakesystemtheme.h"
#include "widgets/informationlabel.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QTranslator>

using Answer = CloudStandIn::Answer;

namespace {

// Receives the addresses that the dialog opens in the browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Emptied by init(), because the catcher itself lives as long as the test object.
    QList<QUrl> urls;
public slots:
    // Has to be a slot taking one QUrl: QDesktopServices calls its handler by name.
    void open(const QUrl &url) { urls.append(url); }
};

// Ends the whole test program when nothing matches, so callers use the result without a null
// check. The type counts as well as the name: a widget of an unrelated class under the right name
// is treated as missing.
template <typename T>
T *child(const QWidget &dialog, const char *name)
{
    T *widget = dialog.findChild<T *>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}

} // namespace

class TestLoginDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void formCarriesItsObjectNames();
    void nameLabelAndSignInButtonTranslateApart();
    void userSignsInThroughTheWidgets();
    void refusedLoginShowsTheMessage();
    void messagesShowWholeInBothThemes_data();
    void messagesShowWholeInBothThemes();
    void readableAndDisabledLookInBothThemes_data();
    void readableAndDisabledLookInBothThemes();
    void desktopWithoutSecretStoreIsToldOnce();
    void cancelAbandonsAStalledLogin_data();
    void cancelAbandonsAStalledLogin();
    void rememberedAccountSignsInByItself();
    void rememberedLoginWithoutPasswordWaits();
    void rememberedLoginSelectsTheListedItemIgnoringCase();
    void buttonsFollowTheTypedTexts();
    void languageChooserSwitchesLanguageAndRegion();
    void switchedLanguageKeepsEveryTextWhole();
    void switchedLanguageKeepsThePlace();
    void showPasswordActionUnmasks();
    void accountLinks_data();
    void accountLinks();
    void servicePassword_data();
    void servicePassword();
    void afterLogOutEscapeStaysAndLeavingAsks();

private:
    // A new service for each test function, so its recorded calls and injected faults do not carry
    // over.
    CloudStandIn *m_service = nullptr;
    UrlCatcher m_urls;
};

void TestLoginDialog::initTestCase()
{
    FakeSystemTheme::install(false, false);
    // Index 0 is English, so the literal texts in these tests hold whatever the locale of the
    // machine is.
    AppEngineWidgets::instance()->setCurrentLangIndex(0);
    // Both schemes go to the catcher, so a clicked link opens no browser. The handler refers to
    // m_urls, which is why cleanupTestCase() unregisters it.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_urls, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_urls, "open");
}

void TestLoginDialog::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    // The engine serves all test functions and is released once, after the last one.
    AppEngineWidgets::release();
}

void TestLoginDialog::init()
{
    // Comes before any dialog exists, so that the passwords of a test stay in the fake store and
    // out of the one on the desktop.
    FakePasswordStore::install();
    m_urls.urls.clear();
    m_service = new CloudStandIn(this);
    QVERIFY(m_service->start());
    m_service->applyToSettings();
    // The network manager is not among the singletons that cleanup() destroys, so its region is
    // set anew for each test.
    NetworkManager::instance()->setRegion(QStringLiteral("en"));
    m_service->addAccount(QStringLiteral("anna"), annaPassword);
    // A wrong login or password gets error code 1, which the dialog turns into the text checked in
    // refusedLoginShowsTheMessage().
    m_service->setInvalidLoginAnswer(Answer(QJsonObject{{"errorcode", 1}}));
    // This answer fills UserData after a successful sign-in; the first name in it is what
    // userSignsInThroughTheWidgets() looks for.
    m_service->addMethod(QStringLiteral("user_getInfo"),
                         Answer(QJsonObject{{"errorcode", 0},
                                            {"fname", "Anna"},
                                            {"functions", QJsonObject{{"scan", QJsonObject{}}}}}));
}

void TestLoginDialog::cleanup()
{
    delete m_service;
    m_service = nullptr;
    // These singletons hold the state of the signed-in account. Kept alive, they would let the
    // next test begin with user data already loaded.
    ContentSourceManager::destroyInstance();
    ExpTypesModel::destroyInstance();
    UserData::destroyInstance();
    FakePasswordStore::uninstall();
    // A dialog reads the remembered login while it is being built, so a leftover entry could fill
    // its fields in the next test or even start a login there.
    AppConfig *config = AppConfig::instance();
    for (const char *key : {"logins", "defl", "data_res_versions", "service/password"})
        config->remove(QLatin1String(key));
}

void TestLoginDialog::formCarriesItsObjectNames()
{
    LoginDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("LoginDialog"));
    // Looked up as plain QWidget, so this loop checks that the names are there and leaves the
    // classes to the tests that use them.
    for (const char *name :
         {"TopLogoLabel", "LangBox", "label", "LoginCombo", "label_3", "PasswordEdit",
          "RememberCheckBox", "ForgotPasswordLabel", "LoadingIndicator", "StatusLabel",
          "LoginButton", "WorkOfflinePanelWidget", "OfflineTextLabel", "WorkOfflineButton",
          "DeleteAccountPanelWidget", "DeleteAccountLabel", "DeleteAccountButton"})
        QVERIFY2(dialog.findChild<QWidget *>(QString::fromLatin1(name)), name);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Velmora Ostrela 6.1.2.80"));
    QCOMPARE(child<QPushButton>(dialog, "LoginButton")->property("class").toString(),
             QStringLiteral("btn-info btn_big"));
    QCOMPARE(child<QLabel>(dialog, "label")->text(), QStringLiteral("Login"));
    QVERIFY(child<QComboBox>(dialog, "LoginCombo")->isEditable());
    QCOMPARE(child<QLineEdit>(dialog, "PasswordEdit")->echoMode(), QLineEdit::Password);
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    // Equal minimum and maximum sizes mean that the user cannot resize the window. Later tests
    // repeat this check after the dialog has changed its own size.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
}

// The label over the user-name field and the sign-in button say different
// things in Greek.
void TestLoginDialog::nameLabelAndSignInButtonTranslateApart()
{
    // Declared before the dialog, so the translation is in place when the form sets its texts and
    // is destroyed only after the dialog.
    const TestSupport::CatalogueLanguage greek(QStringLiteral("el"));
    QVERIFY(greek.isInstalled());
    LoginDialog dialog;
    QCOMPARE(child<QLabel>(dialog, "label")->text(), QString::fromUtf8("Όνομα σύνδεσης"));
    QCOMPARE(child<QPushButton>(dialog, "LoginButton")->text(), QString::fromUtf8("Σύνδεση"));
}

void TestLoginDialog::userSignsInThroughTheWidgets()
{
    LoginDialog dialog;
    dialog.show();
    auto *login = child<QComboBox>(dialog, "LoginCombo");
    auto *password = child<QLineEdit>(dialog, "PasswordEdit");
    auto *button = child<QPushButton>(dialog, "LoginButton");
    QVERIFY(!button->isEnabled());

    // A login alone does not enable the button; the password typed next does.
    QTest::keyClicks(login->lineEdit(), QStringLiteral("anna"));
    QVERIFY(!button->isEnabled());
    QTest::keyClicks(password, annaPassword);
    QVERIFY(button->isEnabled());
    // Ticked before the click, so that the accepted password ends up in the fake store, where it
    // is looked for below.
    child<QCheckBox>(dialog, "RememberCheckBox")->setChecked(true);

    // No event loop runs between the click and the next checks, so the dialog must lock its fields
    // within the click itself. The language box is the one control checked here that stays
    // enabled.
    QSignalSpy begun(dialog.loginManager(), &LoginManager::beginlogin);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(begun.count(), 1);
    QVERIFY(!login->isEnabled());
    QVERIFY(!password->isEnabled());
    QVERIFY(!button->isEnabled());
    QVERIFY(child<QComboBox>(dialog, "LangBox")->isEnabled());
    QVERIFY(!child<QWidget>(dialog, "LoadingIndicator")->isHidden());

    // The answer comes in through the event loop, so the test waits here. A dialog's result is
    // Rejected until it is accepted, so it cannot match too early.
    QTRY_COMPARE_WITH_TIMEOUT(dialog.result(), int(QDialog::Accepted), 15000);
    QVERIFY(UserData::instance()->loaded());
    QCOMPARE(UserData::instance()->fname(), QStringLiteral("Anna"));
    QCOMPARE(ContentSourceManager::instance()->login(), QStringLiteral("anna"));
    QCOMPARE(FakePasswordStore::entries().value("anna"), annaPassword);
    QCOMPARE(m_service->calls().constLast().login, QStringLiteral("anna"));
}

void TestLoginDialog::refusedLoginShowsTheMessage()
{
    LoginDialog dialog;
    dialog.show();
    auto *login = child<QComboBox>(dialog, "LoginCombo");
    auto *password = child<QLineEdit>(dialog, "PasswordEdit");
    auto *status = child<QLabel>(dialog, "StatusLabel");
    QVERIFY(status->isHidden());
    QTest::keyClicks(login->lineEdit(), QStringLiteral("anna"));
    QTest::keyClicks(password, QStringLiteral("wrong"));
    // Return in the password field starts the login just as the button does.
    QTest::keyClick(password, Qt::Key_Return);

    QTRY_VERIFY_WITH_TIMEOUT(!status->isHidden(), 15000);
    QCOMPARE(status->text(), QStringLiteral("Invalid login or password. Please try again."));
    // The message has the error look.
    QCOMPARE(qobject_cast<InformationLabel *>(status)->type(), int(InformationLabel::Error));
    // Rejected is also the value before any result is set, so only the visibility check on the
    // next line shows that the dialog stayed open.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(dialog.isVisible());
    QVERIFY(login->isEnabled());
    QVERIFY(password->isEnabled());
    QVERIFY(child<QPushButton>(dialog, "LoginButton")->isEnabled());
    QVERIFY(child<QWidget>(dialog, "LoadingIndicator")->isHidden());
    // A login that was refused must not join the list of known accounts.
    QVERIFY(!AppConfig::instance()->contains("logins/anna"));
}

// Four rows, each theme with a shorter and a longer message. The longer one needs more height,
// which is where a label is most easily cut.
void TestLoginDialog::messagesShowWholeInBothThemes_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("message");
    const QString oldVersion = QStringLiteral(
            "You are using old version of Velmora Ostrela software. Please update your "
            "Velmora Ostrela.");
    for (bool dark : {false, true}) {
        const char *theme = dark ? "dark" : "light";
        QTest::addRow("%s, two lines", theme)
                << dark << QStringLiteral("Invalid login or password. Please try again.");
        QTest::addRow("%s, three lines", theme) << dark << oldVersion;
    }
}

void TestLoginDialog::messagesShowWholeInBothThemes()
{
    QFETCH(bool, dark);
    QFETCH(QString, message);
    // The automatic choice is switched off first, so that the theme of the data row stays in force
    // for the whole test.
    ThemeManager::instance()->setAuto(false);
    ThemeManager::instance()->setDark(dark);
    LoginDialog dialog;
    dialog.show();
    // Sizes are read only after the window is exposed, when the layout has been applied.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *logo = child<QLabel>(dialog, "TopLogoLabel");
    auto *languages = child<QComboBox>(dialog, "LangBox");
    auto *status = child<QLabel>(dialog, "StatusLabel");
    // Taken while no message is shown, to compare with the size once the label has claimed its
    // room.
    const QSize logoSize = logo->size();

    // Both signals are emitted by hand in the order of a real login, so the message appears
    // without any request to the service.
    emit dialog.loginManager()->beginlogin();
    emit dialog.loginManager()->endlogin(message);
    // Lets the pending layout work run, otherwise the heights below would still be those from
    // before the message.
    QCoreApplication::processEvents();
    QVERIFY(!status->isHidden());
    // The whole message has room, and nothing else gave way for it.
    QVERIFY2(status->height() >= status->heightForWidth(status->width()),
             qPrintable(QStringLiteral("%1 < %2")
                                .arg(status->height())
                                .arg(status->heightForWidth(status->width()))));
    QCOMPARE(logo->size(), logoSize);
    // The positions are mapped to the dialog because pos() is relative to each widget's own
    // parent, and the two rectangles must share one coordinate system to be compared.
    const QRect logoArea(logo->mapTo(&dialog, QPoint(0, 0)), logo->size());
    const QRect languageArea(languages->mapTo(&dialog, QPoint(0, 0)), languages->size());
    QVERIFY(!logoArea.intersects(languageArea));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    // The message is readable on its light background in either theme.
    QCOMPARE(status->palette().color(QPalette::WindowText), QColor(146, 62, 60));
    // The palette only tells which colour is asked for; the grabbed picture shows whether text is
    // really painted with it.
    const QImage drawn = status->grab().toImage();
    bool hasText = false;
    // One pixel close to the text colour is enough. Red 120 and green 80 pass, being 26 and 18
    // away, so softened letter edges count too. The first 24 columns are left out, and both loops
    // end at the first hit.
    for (int y = 0; y < drawn.height() && !hasText; ++y) {
        for (int x = 24; x < drawn.width() && !hasText; ++x)
            hasText = qAbs(drawn.pixelColor(x, y).red() - 146) < 30
                      && qAbs(drawn.pixelColor(x, y).green() - 62) < 30;
    }
    QVERIFY(hasText);

    // The account's Delete button looks like a button: a border around its face.
    const QImage button = child<QToolButton>(dialog, "DeleteAccountButton")->grab().toImage();
    // At half height, column 0 lies on the border and column 4 on the face. Equal colours would
    // mean that no border is drawn.
    QVERIFY(button.pixelColor(0, button.height() / 2) != button.pixelColor(4, button.height() / 2));
    // The window has the program's icon.
    QVERIFY(!dialog.windowIcon().isNull());

    // The theme manager is shared by all test functions, so the light theme is set again for those
    // that follow.
    ThemeManager::instance()->setDark(false);
}

void TestLoginDialog::readableAndDisabledLookInBothThemes_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// The form as drawn: its texts stand out from what they are drawn on (the
// light theme keeps its coloured buttons' white text and its link blue), the
// logo stands out from the form, and the Login button, disabled until a login and a password
// are typed, looks disabled: its text stands out clearly less than when it is
// enabled.
void TestLoginDialog::readableAndDisabledLookInBothThemes()
{
    QFETCH(bool, dark);
    using namespace TestSupport::Contrast;
    ThemeManager::instance()->setAuto(false);
    ThemeManager::instance()->setDark(dark);
    // A guard rather than a last line: a failed check returns from the function at once, and the
    // next tests would then run in the dark theme.
    const auto lightAgain = qScopeGuard([] { ThemeManager::instance()->setDark(false); });
    LoginDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *login = child<QPushButton>(dialog, "LoginButton");
    // Nothing has been typed yet, so the form is pictured and measured with its button disabled.
    QVERIFY(!login->isEnabled());
    // Optional pictures for looking at by eye. With the variable set to "out", the dark row writes
    // out/login_dark_disabled.png; without it nothing is saved.
    const QString shots = qEnvironmentVariable("VELMORA_SHOT_DIR");
    if (!shots.isEmpty())
        dialog.grab().save(
                QStringLiteral("%1/login_%2_disabled.png")
                        .arg(shots, dark ? QStringLiteral("dark") : QStringLiteral("light")));

    // The list holds a description of each text that stands out too little, so the failure message
    // names them all at once.
    const QStringList unreadable = unreadableTexts(&dialog);
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));

    // The first reading is of the enabled button, the second of the disabled one.
    const QPair<Reading, Reading> button = enabledAndDisabled(login);
    // More than 20 pixels of lettering in each picture, so that neither ratio rests on a few stray
    // dots.
    QVERIFY(button.first.pixels > 20 && button.second.pixels > 20);
    if (dark)
        QVERIFY2(button.first.ratio >= text, qPrintable(button.first.describe()));
    // The disabled text may reach at most three quarters of the enabled contrast: with 6.0
    // enabled, 4.5 disabled still passes and 4.6 does not.
    QVERIFY2(button.second.ratio <= 0.75 * button.first.ratio,
             qPrintable(button.first.describe() + QStringLiteral(" enabled, ")
                        + button.second.describe() + QStringLiteral(" disabled")));

    // The logo's lettering against the form, right of the emblem: the name
    // above as text, the lighter product line below as a logo's graphic.
    auto *logo = child<QLabel>(dialog, "TopLogoLabel");
    // The part right of the emblem is split into an upper and a lower half in whole pixels. A
    // picture 200 wide and 51 high gives left 60 and half 25, so the name gets 25 rows and the
    // product line the other 26, with no row lost.
    const QImage drawn = logo->grab().toImage();
    const int left = drawn.width() * 3 / 10;
    const int half = drawn.height() / 2;
    const Reading name = inkIn(drawn, QRect(left, 0, drawn.width() - left, half));
    QVERIFY2(name.pixels > 50 && name.ratio >= text, qPrintable(name.describe()));
    // Lightness runs from 0 to 255. The logo's background must lie in the lower half exactly when
    // the theme is dark.
    QCOMPARE(name.background.lightness() < 128, dark);
    const Reading product
            = inkIn(drawn, QRect(left, half, drawn.width() - left, drawn.height() - half));
    QVERIFY2(product.pixels > 50 && product.ratio >= graphic, qPrintable(product.describe()));
}

void TestLoginDialog::desktopWithoutSecretStoreIsToldOnce()
{
    const QString note = QStringLiteral("the password cannot be remembered here");
    // Looks the label up in the dialog it is given, since this test works with three of them.
    const auto status
            = [](LoginDialog &dialog) { return child<InformationLabel>(dialog, "StatusLabel"); };

    // With a secret store nothing is said.
    {
        // The inner scope destroys this dialog before the store is made unavailable.
        LoginDialog dialog;
        dialog.show();
        child<QCheckBox>(dialog, "RememberCheckBox")->setChecked(true);
        QVERIFY(status(dialog)->isHidden());
    }

    // available() gives a reference, so this assignment is what makes the store count as missing
    // for the dialogs that follow.
    FakePasswordStore::available() = false;
    LoginDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *remember = child<QCheckBox>(dialog, "RememberCheckBox");
    QVERIFY(status(dialog)->isHidden());
    // A real click, 6 pixels from the left edge at half height, where the box is drawn. The middle
    // of the widget may lie beyond its text and miss the part that reacts.
    QTest::mouseClick(remember, Qt::LeftButton, {}, QPoint(6, remember->height() / 2));
    QVERIFY(remember->isChecked());
    QVERIFY(!status(dialog)->isHidden());
    QVERIFY2(status(dialog)->text().contains(note), qPrintable(status(dialog)->text()));
    QCOMPARE(status(dialog)->type(), int(InformationLabel::Information));
    // The label must be high enough for the note wrapped at its present width, or the last line
    // would be cut.
    QVERIFY(status(dialog)->height() >= status(dialog)->heightForWidth(status(dialog)->width()));

    // Once: a sign-in hides it, ticking again does not bring it back.
    emit dialog.loginManager()->beginlogin();
    emit dialog.loginManager()->endlogin(
            QStringLiteral("Invalid login or password. Please try again."));
    // The error takes over the same label, so the note is gone from here on.
    QCOMPARE(status(dialog)->type(), int(InformationLabel::Error));
    // Unticked first, because setChecked(true) on a ticked box changes nothing and emits no
    // signal, and the check below would then prove nothing.
    remember->setChecked(false);
    remember->setChecked(true);
    QVERIFY(!status(dialog)->text().contains(note));

    // A start with "Remember me" kept says it at once.
    AppConfig::instance()->setValue(QStringLiteral("defl/rm"), true);
    AppConfig::instance()->setValue(QStringLiteral("defl/lg"), QStringLiteral("anna"));
    LoginDialog next;
    // This dialog is never shown, so the note must already be set when it is built. isHidden() can
    // tell here, whereas isVisible() is false for the children of a window that is not shown.
    QVERIFY(!status(next)->isHidden());
    QVERIFY(status(next)->text().contains(note));
}

void TestLoginDialog::cancelAbandonsAStalledLogin_data()
{
    QTest::addColumn<bool>("byClosing");
    QTest::newRow("Escape") << false;
    QTest::newRow("closing the window") << true;
}

void TestLoginDialog::cancelAbandonsAStalledLogin()
{
    QFETCH(bool, byClosing);
    // Only one request is stalled, so the first login gets no answer and the second try is served
    // as usual.
    m_service->injectFault(CloudStandIn::Fault::Stall, 1);
    LoginDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *login = child<QComboBox>(dialog, "LoginCombo");
    auto *password = child<QLineEdit>(dialog, "PasswordEdit");
    auto *button = child<QPushButton>(dialog, "LoginButton");
    QTest::keyClicks(login->lineEdit(), QStringLiteral("anna"));
    QTest::keyClicks(password, annaPassword);
    // Made before the first click, so it covers both tries: it must be empty after the cancelled
    // one and hold one entry after the second.
    QSignalSpy ended(dialog.loginManager(), &LoginManager::endlogin);
    QTest::mouseClick(button, Qt::LeftButton);
    // Waits until the request has reached the service. Cancelling earlier would test a login that
    // was not under way yet.
    QTRY_COMPARE_WITH_TIMEOUT(m_service->requests().size(), 1, 15000);
    QVERIFY(!child<QWidget>(dialog, "LoadingIndicator")->isHidden());

    if (byClosing)
        dialog.close();
    else
        QTest::keyClick(&dialog, Qt::Key_Escape);
    // The call is abandoned and the dialog is ready for another try.
    QVERIFY(dialog.isVisible());
    // The result is the same as before any login, so the check on isVisible() above is the one
    // that rules out a closed dialog.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(child<QWidget>(dialog, "LoadingIndicator")->isHidden());
    QVERIFY(login->isEnabled());
    QVERIFY(password->isEnabled());
    // The typed texts are still there, which keeps the button enabled and lets the second try
    // begin with a click alone.
    QVERIFY(button->isEnabled());
    QVERIFY(!dialog.loginManager()->isLoginRunning());
    // An abandoned login ends without endlogin(), so no message or result from it can reach the
    // dialog later.
    QVERIFY(ended.isEmpty());

    // A second try reaches the service again and signs in.
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(dialog.result(), int(QDialog::Accepted), 15000);
    QCOMPARE(ended.count(), 1);

    // Without a login waiting, Escape closes the dialog.
    LoginDialog idle;
    idle.show();
    QVERIFY(QTest::qWaitForWindowExposed(&idle));
    QTest::keyClick(&idle, Qt::Key_Escape);
    QVERIFY(!idle.isVisible());
}

void TestLoginDialog::rememberedAccountSignsInByItself()
{
    // The settings and the stored password have to be in place before the dialog is built, as it
    // fills its fields from them.
    AppConfig *config = AppConfig::instance();
    config->setValue("logins/anna", true);
    config->setValue("defl/rm", true);
    config->setValue("defl/lg", "anna");
    FakePasswordStore::entries().insert("anna", annaPassword);

    LoginDialog dialog;
    dialog.show();
    QCOMPARE(child<QComboBox>(dialog, "LoginCombo")->currentText(), QStringLiteral("anna"));
    QCOMPARE(child<QLineEdit>(dialog, "PasswordEdit")->text(), annaPassword);
    QVERIFY(child<QCheckBox>(dialog, "RememberCheckBox")->isChecked());
    // No key or click comes before this wait; the dialog starts the login itself.
    QTRY_COMPARE_WITH_TIMEOUT(dialog.result(), int(QDialog::Accepted), 15000);
    // A single call shows that the login was not started twice, for instance once when the fields
    // are filled and once more when the window appears.
    QCOMPARE(m_service->calls().size(), 1);
}

// With no password in the store, the dialog fills in the name and waits for the user. It starts no
// login and shows no message, since nothing has failed yet.
void TestLoginDialog::rememberedLoginWithoutPasswordWaits()
{
    AppConfig *config = AppConfig::instance();
    config->setValue("defl/rm", true);
    config->setValue("defl/lg", "anna");

    LoginDialog dialog;
    dialog.show();
    QCOMPARE(child<QComboBox>(dialog, "LoginCombo")->currentText(), QStringLiteral("anna"));
    QCOMPARE(child<QLineEdit>(dialog, "PasswordEdit")->text(), QString());
    QVERIFY(!child<QPushButton>(dialog, "LoginButton")->isEnabled());
    QVERIFY(child<QLabel>(dialog, "StatusLabel")->isHidden());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestLoginDialog::rememberedLoginSelectsTheListedItemIgnoringCase()
{
    AppConfig *config = AppConfig::instance();
    // A second account makes the dialog pick the right item, where a list of one would match by
    // accident.
    config->setValue("logins/bob", true);
    config->setValue("logins/Anna", true);
    config->setValue("defl/rm", true);
    config->setValue("defl/lg", "anna");

    LoginDialog dialog;
    auto *login = child<QComboBox>(dialog, "LoginCombo");
    // Still two items: "anna" from the settings is matched to the listed "Anna" and not added as a
    // third entry, and the spelling of the list is the one displayed.
    QCOMPARE(login->count(), 2);
    QCOMPARE(login->currentText(), QStringLiteral("Anna"));
    // An editable combo box can show a text without its item being selected, so the index is
    // compared as well.
    QCOMPARE(login->currentIndex(), login->findText(QStringLiteral("Anna")));
}

void TestLoginDialog::buttonsFollowTheTypedTexts()
{
    LoginDialog dialog;
    dialog.show();
    auto *login = child<QComboBox>(dialog, "LoginCombo");
    auto *password = child<QLineEdit>(dialog, "PasswordEdit");
    auto *button = child<QPushButton>(dialog, "LoginButton");
    auto *offline = child<QToolButton>(dialog, "WorkOfflineButton");
    // Before the first change.
    QVERIFY(offline->isEnabled());
    // With both fields empty, working offline is possible and signing in is not.
    QVERIFY(!button->isEnabled());

    // Three blanks without a login turn working offline off. They do not count as a password
    // either, so Login stays disabled.
    QTest::keyClicks(password, QStringLiteral("   "));
    QVERIFY(!offline->isEnabled());
    QVERIFY(!button->isEnabled());
    // A login text brings working offline back, but the password is still nothing but blanks.
    QTest::keyClicks(login->lineEdit(), QStringLiteral(" a"));
    QVERIFY(offline->isEnabled());
    QVERIFY(!button->isEnabled());
    // The field now holds three blanks and an x. One character that is not a blank is enough.
    QTest::keyClicks(password, QStringLiteral("x"));
    QVERIFY(button->isEnabled());

    // Return does nothing while the button is disabled.
    password->clear();
    // A login is present, so the single blank in the password field is the only reason for the
    // button to be disabled here.
    QTest::keyClicks(password, QStringLiteral(" "));
    QVERIFY(!button->isEnabled());
    QSignalSpy begun(dialog.loginManager(), &LoginManager::beginlogin);
    QTest::keyClick(password, Qt::Key_Return);
    QCOMPARE(begun.count(), 0);
    // Work offline runs the offline scan window over the dialog; the error
    // of a failed sign-in before it is gone when the dialog comes back.
    emit dialog.loginManager()->endlogin(QStringLiteral("Wrong login or password"));
    auto *status = child<QLabel>(dialog, "StatusLabel");
    QVERIFY(!status->isHidden());
    // Has to be arranged before the click: the click runs the modal window and returns only after
    // it has closed, so nothing placed after it could close that window.
    whenModalShown<NewExperimentWindow>([](NewExperimentWindow *window) { window->close(); });
    QTest::mouseClick(offline, Qt::LeftButton);
    // Coming back from offline work leaves the dialog open and without a result, ready for a
    // sign-in.
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(status->isHidden());
}

void TestLoginDialog::languageChooserSwitchesLanguageAndRegion()
{
    AppEngineWidgets *engine = AppEngineWidgets::instance();
    LoginDialog dialog;
    dialog.show();
    auto *chooser = child<QComboBox>(dialog, "LangBox");
    // The chooser lists exactly the languages of the engine and starts on the current one.
    QCOMPARE(chooser->count(), engine->languageItems().size());
    QCOMPARE(chooser->currentIndex(), engine->currentLanguageIndex());
    // findData() gives -1 for a missing entry and index 0 is English, so anything above 0 is a
    // real switch.
    const int german = chooser->findData(QStringLiteral("de"));
    QVERIFY(german > 0);
    QVERIFY(!chooser->itemIcon(german).isNull());
    QCOMPARE(dialog.loginManager()->language(), QStringLiteral("en"));

    auto *password = child<QLineEdit>(dialog, "PasswordEdit");
    auto *button = child<QPushButton>(dialog, "LoginButton");
    QTest::keyClicks(child<QComboBox>(dialog, "LoginCombo")->lineEdit(), QStringLiteral("anna"));
    QTest::keyClicks(password, annaPassword);
    QVERIFY(button->isEnabled());

    chooser->setCurrentIndex(german);
    QCOMPARE(engine->currentLanguageLocale(), QStringLiteral("de"));
    QCOMPARE(dialog.loginManager()->language(), QStringLiteral("de"));
    // The change of language empties the password field, so the password is typed again before the
    // login.
    QCOMPARE(password->text(), QString());
    QVERIFY(button->isEnabled());

    // The login goes out in the chosen language, to the region's host.
    QTest::keyClicks(password, annaPassword);
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(dialog.result(), int(QDialog::Accepted), 15000);
    // The language travels with the request as the parameter "lang", so the service can see the
    // choice as well.
    QCOMPARE(m_service->calls().constLast().params.value("lang").toString(), QStringLiteral("de"));

    // The engine keeps its language from test to test, so English is chosen again for those that
    // follow.
    chooser->setCurrentIndex(0);
    QCOMPARE(engine->currentLanguageLocale(), QStringLiteral("en"));
}

void TestLoginDialog::switchedLanguageKeepsEveryTextWhole()
{
    // The dialog opens in English and is sized for it; a language with
    // longer texts chosen in the open dialog widens it where a row does not
    // wrap, instead of cutting the text.
    AppEngineWidgets *engine = AppEngineWidgets::instance();
    LoginDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *chooser = child<QComboBox>(dialog, "LangBox");
    // Declared after the dialog, so it runs first when the function ends, and it runs after a
    // failed check too.
    const auto backToEnglish = qScopeGuard([engine] { engine->setCurrentLangIndex(0); });
    // English comes last, so the dialog is also checked on the way back from the longer texts.
    for (const char *code : {"de", "ru", "el", "en"}) {
        chooser->setCurrentIndex(chooser->findData(QString::fromLatin1(code)));
        QCOMPARE(engine->currentLanguageLocale(), QString::fromLatin1(code));
        // Lets the layout settle with the new texts before any width is compared.
        QCoreApplication::processEvents();
        const QList<QWidget *> widgets = dialog.findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            auto *label = qobject_cast<QLabel *>(widget);
            // Only texts confined to one line can be cut by a narrow widget: buttons, and labels
            // that neither wrap nor show a picture. A label that wraps can grow in height instead.
            const bool singleLine
                    = (label && !label->wordWrap() && label->pixmap(Qt::ReturnByValue).isNull())
                      || qobject_cast<QAbstractButton *>(widget);
            // The form's own widgets (not the parts inside a combo box or a field).
            if (!singleLine || !widget->isVisible() || widget->objectName().isEmpty())
                continue;
            // minimumSizeHint() follows the current text, so this asks whether the widget is wide
            // enough for the language just chosen. A failure names the widget, the language and
            // both widths.
            QVERIFY2(widget->width() >= widget->minimumSizeHint().width(),
                     qPrintable(QStringLiteral("%1 in %2: %3 < %4")
                                        .arg(widget->objectName(), QLatin1String(code))
                                        .arg(widget->width())
                                        .arg(widget->minimumSizeHint().width())));
        }
        // Widening must end in a fixed size again and not leave the window resizable.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    }
}

void TestLoginDialog::switchedLanguageKeepsThePlace()
{
    // The open dialog stays where the user put it at every language change.
    AppEngineWidgets *engine = AppEngineWidgets::instance();
    LoginDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const auto backToEnglish = qScopeGuard([engine] { engine->setCurrentLangIndex(0); });
    const QPoint place(37, 23);
    dialog.move(place);
    QCoreApplication::processEvents();
    // Checked once before any language change, so that a window placed elsewhere by the desktop is
    // not blamed on the dialog.
    QCOMPARE(dialog.pos(), place);
    auto *chooser = child<QComboBox>(dialog, "LangBox");
    // Arabic is written from right to left, so this round covers a change of text direction as
    // well as of text length.
    for (const char *code : {"de", "ar", "ru", "en"}) {
        chooser->setCurrentIndex(chooser->findData(QString::fromLatin1(code)));
        QCOMPARE(engine->currentLanguageLocale(), QString::fromLatin1(code));
        QCoreApplication::processEvents();
        QCOMPARE(dialog.pos(), place);
    }
}

void TestLoginDialog::showPasswordActionUnmasks()
{
    // The dialog is not shown; the action works on the field alone.
    LoginDialog dialog;
    auto *password = child<QLineEdit>(dialog, "PasswordEdit");
    QAction *action = dialog.showPasswordAction();
    QVERIFY(action->isCheckable());
    QVERIFY(password->actions().contains(action));
    // Triggering a checkable action flips its state, so the first call shows the password and the
    // second hides it again.
    action->trigger();
    QCOMPARE(password->echoMode(), QLineEdit::Normal);
    action->trigger();
    QCOMPARE(password->echoMode(), QLineEdit::Password);
}

void TestLoginDialog::accountLinks_data()
{
    QTest::addColumn<bool>("withAccountPage");
    QTest::newRow("edition defaults") << true;
    QTest::newRow("no account page") << false;
}

void TestLoginDialog::accountLinks()
{
    QFETCH(bool, withAccountPage);
    // A reply without any functions takes the account page away. It is loaded before the dialog is
    // built, because the link text is read from a new dialog below.
    if (!withAccountPage)
        UserData::instance()->loadFromReply(QJsonObject{{"functions", QJsonObject{}}});
    // The base address ends with a slash, so page names are appended to it directly.
    const QString base = UserData::instance()->getFunctionOptionString("urls", "account");
    QCOMPARE(base.isEmpty(), !withAccountPage);
    if (withAccountPage)
        QVERIFY(base.endsWith(QLatin1String("/accounts/ostrela/")));

    LoginDialog dialog;
    const QString link = child<QLabel>(dialog, "ForgotPasswordLabel")->text();
    // With an empty base the link is just "forgotpassword.html"; otherwise the page name follows
    // the base address.
    QVERIFY2(link.contains(QStringLiteral("href=\"%1forgotpassword.html\"").arg(base)),
             qPrintable(link));
    QVERIFY(link.contains(QLatin1String("Forgot password?")));

    if (withAccountPage) {
        // The address arrives through the registered handler while the click is processed, so it
        // can be compared at once. Equal lists also mean that it was opened only once.
        QTest::mouseClick(child<QToolButton>(dialog, "DeleteAccountButton"), Qt::LeftButton);
        QCOMPARE(m_urls.urls, QList<QUrl>{QUrl(base + QStringLiteral("delete.html"))});
    }
}

// An empty setting means that the row configures nothing. The answer is what the user typed, and a
// null string stands for a cancelled question.
void TestLoginDialog::servicePassword_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("opens");
    QTest::newRow("shipped value") << QString() << "kq4827" << true;
    QTest::newRow("surrounded by blanks") << QString() << "  kq4827 " << true;
    QTest::newRow("cancelled") << QString() << QString() << false;
    // Letter case counts, while blanks around the answer, as in the row further up, do not.
    QTest::newRow("letter case") << QString() << "KQ4827" << false;
    QTest::newRow("configured") << "s3rvice"
                                << "s3rvice" << true;
    // A configured password takes the place of the built-in one and is not accepted in addition to
    // it.
    QTest::newRow("shipped value replaced") << "s3rvice"
                                            << "kq4827" << false;
}

void TestLoginDialog::servicePassword()
{
    QFETCH(QString, setting);
    QFETCH(QString, answer);
    QFETCH(bool, opens);
    // Written only when the row has a value, since an empty entry is not the same as no entry.
    // cleanup() removes the key again.
    if (!setting.isEmpty())
        AppConfig::instance()->setValue("service/password", setting);
    QCOMPARE(LoginDialog::isServicePassword(answer), opens);
}

// The sign-in after a log-out: Escape is no way out of the program, and
// closing the dialog asks first; "No" keeps it, "Yes" leaves.
void TestLoginDialog::afterLogOutEscapeStaysAndLeavingAsks()
{
    LoginDialog dialog;
    // This switch alone separates the dialog after a log-out from the one at the start of the
    // program, which is tested at the end.
    dialog.setAsksBeforeLeaving(true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Counts how often the dialog really finishes: not for Escape, not for "No", and once for
    // "Yes".
    QSignalSpy finished(&dialog, &QDialog::finished);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    QVERIFY(finished.isEmpty());

    QStringList asked;
    // "No" comes first, because it has to leave the dialog open for the second round.
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        // Arranged before close(), which asks its question in a modal box. The answer is captured
        // by value and the list by reference, as the texts are needed after the loop.
        whenModalShown<QMessageBox>([&asked, answer](QMessageBox *box) {
            asked << box->text();
            box->button(answer)->click();
        });
        dialog.close();
        // One question for each attempt: one text collected after "No", two after "Yes".
        QTRY_COMPARE(asked.size(), answer == QMessageBox::No ? 1 : 2);
        QCOMPARE(dialog.isVisible(), answer == QMessageBox::No);
    }
    // Leaving by "Yes" ends the dialog as Rejected, the same result as any other way out without a
    // sign-in.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toInt(), int(QDialog::Rejected));
    QVERIFY2(asked.first().startsWith(QStringLiteral("Do you want to quit ")),
             qPrintable(asked.first()));

    // Before the first sign-in, Escape still closes the dialog at once.
    LoginDialog first;
    // setAsksBeforeLeaving() is not called for this dialog, and no box is expected, so a question
    // here would go unanswered.
    first.show();
    QVERIFY(QTest::qWaitForWindowExposed(&first));
    QTest::keyClick(&first, Qt::Key_Escape);
    QVERIFY(!first.isVisible());
}

// UrlCatcher and the test class both have Q_OBJECT in this .cpp file, so the generated .moc file
// is included after them.
VELMORA_TEST_MAIN(TestLoginDialog)
#include "tst_logindialog.moc"
