/*
 * Runs the sign-in window as a layer over a LoginManager that it creates: the constructor restores
 * the remembered account, fills the form and may start a sign-in by itself. A click passes the
 * typed values to doLogin; the manager answers with beginlogin, which locks the fields, and
 * endlogin, which unlocks them and either shows the error or accepts the dialog. A language choice
 * goes to the AppEngine and comes back as onLangCurrentIndexChanged, which retranslates the form
 * and passes the locale on to the manager and to NetworkManager. The window has a fixed size,
 * which fitHeight recomputes when a message or a language changes what the form needs.
 */
#include "cloud/logindialog.h"
#include "ui_logindialog.h"

#include "app/appconfig.h"
#include "app/appenginewidgets.h"
#include "app/imagehelpers.h"
#include "app/languageitem.h"
#include "app/productinfo.h"
#include "app/windowhelpers.h"
#include "calibration/deviceconfigform.h"
#include "cloud/loginmanager.h"
#include "cloud/networkmanager.h"
#include "cloud/userdata.h"
#include "scan/newexperimentwindow.h"
#include "widgets/informationlabel.h"
#include "widgets/themedlogo.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QIcon>
#include <QInputDialog>
#include <QKeyEvent>
#include <QShortcut>
#include <QTimer>
#include <QUrl>

namespace {

const QString eyeIcon = QStringLiteral(":/images/icons/eye.svg");
const QString eyeHoverIcon = QStringLiteral(":/images/icons/eye_hover.svg");
const QString servicePasswordKey = QStringLiteral("service/password");
// The shipped value of "service/password".
const QString defaultServicePassword = QStringLiteral("kq4827");

} // namespace

LoginDialog::LoginDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::LoginDialog)
{
    // Also connects the slots named on_<widget>_<signal> by their names, so renaming a widget or
    // such a slot breaks the link without a compile error.
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("%1 %2").arg(ProductInfo::name(), ProductInfo::version()));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ThemedLogo::follow(ui->TopLogoLabel, QStringLiteral(":/images/logo.png"));

    // The manager must exist before fillLanguageBox, which ends by passing it the language. As a
    // child of the dialog it is deleted with it.
    m_manager = new LoginManager(this);
    connect(m_manager, &LoginManager::beginlogin, this, &LoginDialog::beginlogin);
    connect(m_manager, &LoginManager::endlogin, this, &LoginDialog::endlogin);

    fillLanguageBox();
    updateTexts();

    ui->LoginCombo->setFocus();
    ui->LoadingIndicator->hide();
    ui->StatusLabel->setType(InformationLabel::Error);
    ui->StatusLabel->hide();
    ui->LoginButton->setEnabled(false);

    connect(ui->LoginCombo, &QComboBox::editTextChanged, this, &LoginDialog::loginPassTextChanged);
    // textEdited reports typing only, so the setText below does not run this check; the automatic
    // sign-in calls its slot directly and does not need an enabled button.
    connect(ui->PasswordEdit, &QLineEdit::textEdited, this, &LoginDialog::loginPassTextChanged);

    m_showPasswordAction = ui->PasswordEdit->addAction(QIcon(eyeIcon), QLineEdit::TrailingPosition);
    m_showPasswordAction->setCheckable(true);
    connect(m_showPasswordAction, &QAction::triggered, this, [this](bool checked) {
        ui->PasswordEdit->setEchoMode(checked ? QLineEdit::Normal : QLineEdit::Password);
    });
    ui->PasswordEdit->installEventFilter(this);

    // Fills the manager's logins, remember choice, login and password, which the lines below copy
    // into the form.
    m_manager->readConfig();
    ui->LoginCombo->addItems(m_manager->logins());
    ui->RememberCheckBox->setChecked(m_manager->remember());
    // The box got its restored state before this connection existed, so the call below examines
    // that state once by hand.
    connect(ui->RememberCheckBox, &QCheckBox::toggled, this,
            &LoginDialog::tellWhenPasswordsCannotBeKept);
    tellWhenPasswordsCannotBeKept();

    if (ui->RememberCheckBox->isChecked()) {
        const QString login = m_manager->login();
        // MatchFixedString ignores case: a stored "Anna" selects a listed "anna". A login that is
        // not in the list is put into the edit field as text.
        const int index = ui->LoginCombo->findText(login, Qt::MatchFixedString);
        if (index >= 0)
            ui->LoginCombo->setCurrentIndex(index);
        else
            ui->LoginCombo->setEditText(login);
        ui->PasswordEdit->setText(m_manager->password());
        // Both parts are needed. Where the password could not be read back, the form just waits
        // with the login filled in.
        if (!ui->LoginCombo->currentText().trimmed().isEmpty()
            && !ui->PasswordEdit->text().trimmed().isEmpty()) {
            repaint();
            QCoreApplication::processEvents();
            // Set after processEvents, so that call cannot fire it: the sign-in starts from a
            // later event loop, when the constructor has returned and the caller has had its
            // chance to show the dialog.
            QTimer::singleShot(100, this, &LoginDialog::on_LoginButton_clicked);
        }
    }

    auto *shortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+J")), this);
    // The shortcut works from whichever window of the program is active, not just from this
    // dialog.
    shortcut->setContext(Qt::ApplicationShortcut);
    connect(shortcut, &QShortcut::activated, this, &LoginDialog::showDeviceConfig);

    // fitHeight takes the present width as its starting point, so a sensible one is set first;
    // centring comes last because it needs the final size.
    setFixedSize(layout()->sizeHint());
    fitHeight();
    centerWindow(this);
}

void LoginDialog::tellWhenPasswordsCannotBeKept()
{
    // The store is asked last, so an unticked box causes no query. The flag below is set only when
    // the message is really shown, which leaves a later tick able to show it.
    if (m_toldAboutStore || !ui->RememberCheckBox->isChecked() || m_manager->canRememberPassword())
        return;
    m_toldAboutStore = true;
    ui->StatusLabel->setType(InformationLabel::Information);
    ui->StatusLabel->setText(tr("This desktop has no secret store, so the password cannot be "
                                "remembered here: only the login is."));
    ui->StatusLabel->show();
    if (layout() && width() > 0)
        fitHeight();
}

void LoginDialog::fitHeight()
{
    // The width stays unless a language chosen in the open dialog needs more
    // for a row that does not wrap ("Don't need to connect?" beside its
    // button); the height follows what the form shows now (a message of
    // several lines, a language with longer texts), so that nothing is
    // squeezed or cut. The nested panels' layouts pick up their new texts
    // when their layout requests are handled: that is done first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    layout()->activate();
    // The width can grow but not shrink: at 400 with a layout that needs 430 it becomes 430, and
    // it stays there when a shorter language follows.
    const int width = qMax(this->width(), layout()->totalMinimumSize().width());
    // Wrapping labels need more lines in a narrower window, so the height is asked for the width
    // just chosen.
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                     : layout()->totalSizeHint().height();
    setFixedSize(width, qMax(height, layout()->totalMinimumSize().height()));
}

LoginDialog::~LoginDialog()
{
    delete ui;
}

bool LoginDialog::isServicePassword(const QString &answer)
{
    const QString trimmed = answer.trimmed();
    // Blanks around the answer do not count, and an empty answer fails before the setting is read.
    return !trimmed.isEmpty()
           && trimmed
                      == AppConfig::instance()->stringValue(servicePasswordKey,
                                                            defaultServicePassword);
}

bool LoginDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->PasswordEdit && m_showPasswordAction) {
        if (event->type() == QEvent::FocusIn)
            m_showPasswordAction->setIcon(QIcon(eyeHoverIcon));
        else if (event->type() == QEvent::FocusOut)
            m_showPasswordAction->setIcon(QIcon(eyeIcon));
    }
    // The event is passed on, so the password field still handles its focus changes itself.
    return QDialog::eventFilter(watched, event);
}

void LoginDialog::keyPressEvent(QKeyEvent *event)
{
    // After a log-out, Escape is no way out of the program: it only abandons
    // a login that waits for the service.
    if (m_asksBeforeLeaving && event->key() == Qt::Key_Escape && event->modifiers() == 0) {
        // The result does not matter here: the key is consumed whether or not a login was waiting.
        abandonLogin();
        event->accept();
        return;
    }
    // Without the flag, QDialog turns Escape into reject(), which tries abandonLogin too.
    QDialog::keyPressEvent(event);
}

void LoginDialog::reject()
{
    // A first close during a sign-in ends here. cancelLogin then finds nothing running, so a
    // second close goes on to the question or closes the dialog.
    if (abandonLogin())
        return;
    if (m_asksBeforeLeaving
        && !askQuestion(this, windowTitle(),
                        tr("Do you want to quit %1?").arg(ProductInfo::name())))
        return;
    QDialog::reject();
}

bool LoginDialog::abandonLogin()
{
    // A cancelled login sends no endlogin, so what beginlogin locked has to be unlocked here.
    if (!m_manager->cancelLogin())
        return false;
    ui->LoadingIndicator->hide();
    ui->LoginCombo->setEnabled(true);
    ui->PasswordEdit->setEnabled(true);
    ui->RememberCheckBox->setEnabled(true);
    loginPassTextChanged(QString());
    return true;
}

void LoginDialog::loginPassTextChanged(const QString &text)
{
    // Two fields share this slot, so the text of the sender is ignored and both are read afresh;
    // abandonLogin can therefore pass an empty string.
    Q_UNUSED(text)
    const bool hasLogin = !ui->LoginCombo->currentText().trimmed().isEmpty();
    const bool hasPassword = !ui->PasswordEdit->text().trimmed().isEmpty();
    ui->LoginButton->setEnabled(hasLogin && hasPassword);
    // Offline work needs a login name but no password.
    ui->WorkOfflineButton->setEnabled(hasLogin);
}

void LoginDialog::on_LoginButton_clicked()
{
    // The remember choice travels with the attempt, because the manager writes it to the settings
    // only once the service has accepted the login.
    m_manager->doLogin(ui->LoginCombo->currentText(), ui->PasswordEdit->text(),
                       ui->RememberCheckBox->isChecked());
}

void LoginDialog::on_WorkOfflineButton_clicked()
{
    // An error of the last sign-in belongs to that attempt: back from the
    // offline scans, the dialog no longer shows it.
    if (!ui->StatusLabel->isHidden()) {
        ui->StatusLabel->hide();
        fitHeight();
    }
    // The window deletes itself when closed; this dialog stays as it is.
    auto *window = new NewExperimentWindow(this);
    window->exec();
}

void LoginDialog::on_PasswordEdit_returnPressed()
{
    // A direct call bypasses the button, so its enabled state is tested here.
    if (ui->LoginButton->isEnabled())
        on_LoginButton_clicked();
}

void LoginDialog::onLangCurrentIndexChanged()
{
    AppEngine *engine = AppEngineWidgets::instance();
    applyLayoutDirection(this);
    updateTexts();
    const QString locale = engine->currentLanguageLocale();
    m_manager->setLanguage(locale);
    // Rebuilds the service addresses for this locale.
    NetworkManager::instance()->setRegion(locale);
    if (layout() && width() > 0)
        fitHeight();
    // Before it is shown the dialog is centred; an open dialog stays where
    // the user sees it (only kept on the screen when its new size would
    // reach past it).
    if (!isVisible()) {
        centerWindow(this);
        return;
    }
    const QPoint inside = positionInsideScreen(this);
    if (inside != pos())
        move(inside);
}

void LoginDialog::beginlogin()
{
    ui->LoadingIndicator->show();
    // Hidden before fitHeight, so that the window shrinks by the room the old message took.
    ui->StatusLabel->hide();
    fitHeight();
    ui->LoginCombo->setEnabled(false);
    ui->PasswordEdit->setEnabled(false);
    ui->RememberCheckBox->setEnabled(false);
    ui->LoginButton->setEnabled(false);
}

void LoginDialog::endlogin(const QString &error)
{
    ui->LoadingIndicator->hide();
    ui->LoginCombo->setEnabled(true);
    ui->PasswordEdit->setEnabled(true);
    ui->RememberCheckBox->setEnabled(true);
    ui->LoginButton->setEnabled(true);
    if (!error.isEmpty()) {
        // The label may still be of the Information type from the note about the secret store.
        ui->StatusLabel->setType(InformationLabel::Error);
        ui->StatusLabel->setText(error);
        ui->StatusLabel->show();
        fitHeight();
        return;
    }
    accept();
}

void LoginDialog::showDeviceConfig()
{
    const QString answer = QInputDialog::getText(this, windowTitle(), tr("Please enter password"),
                                                 QLineEdit::Password, QString(), nullptr,
                                                 windowFlags() | Qt::MSWindowsFixedSizeDialogHint);
    // A cancelled box returns an empty string, which is refused like a wrong password, so no
    // separate flag is needed.
    if (!isServicePassword(answer))
        return;
    // A window of its own that deletes itself when closed.
    auto *form = new DeviceConfigForm;
    form->show();
}

void LoginDialog::on_DeleteAccountButton_clicked()
{
    QDesktopServices::openUrl(QUrl(accountPageUrl(QStringLiteral("delete.html"))));
}

QString LoginDialog::accountPageUrl(const QString &page) const
{
    // The page name is appended as it stands; a slash between the two has to come from the option
    // itself.
    return UserData::instance()->getFunctionOptionString(QStringLiteral("urls"),
                                                         QStringLiteral("account"))
           + page;
}

void LoginDialog::updateTexts()
{
    ui->retranslateUi(this);
    // retranslateUi sets the form's own texts again, so those made in code have to follow it.
    setWindowTitle(QStringLiteral("%1 %2").arg(ProductInfo::name(), ProductInfo::version()));
    // This empties the password field, hence the constructor fills in the remembered password
    // after its calls of this method.
    ui->PasswordEdit->clear();
    // The label shows HTML, so both parts are escaped: an "&" in the address or a "<" in a
    // translation would otherwise be read as markup.
    ui->ForgotPasswordLabel->setText(
            QStringLiteral("<a href=\"%1\">%2</a>")
                    .arg(accountPageUrl(QStringLiteral("forgotpassword.html")).toHtmlEscaped(),
                         tr("Forgot password?").toHtmlEscaped()));
}

void LoginDialog::fillLanguageBox()
{
    AppEngine *engine = AppEngineWidgets::instance();
    ui->LangBox->clear();
    // The first item added to an empty box becomes current and would report a change; with the
    // signals blocked it cannot switch a connected engine to the first language.
    ui->LangBox->blockSignals(true);
    const QList<LanguageItem *> languages = engine->languageItems();
    for (const LanguageItem *language : languages) {
        ui->LangBox->addItem(QIcon(QStringLiteral(":/lang/images/%1.svg").arg(language->locale())),
                             language->name(), language->locale());
    }
    ui->LangBox->blockSignals(false);
    connect(ui->LangBox, QOverload<int>::of(&QComboBox::currentIndexChanged), engine,
            &AppEngine::setCurrentLangIndex, Qt::UniqueConnection);
    connect(engine, &AppEngine::currentLangIndexChanged, this,
            &LoginDialog::onLangCurrentIndexChanged, Qt::UniqueConnection);
    ui->LangBox->setCurrentIndex(engine->currentLanguageIndex());
    // Called by hand because setCurrentIndex is silent when nothing changes: with engine index 0
    // the box already stands at 0, and no signal would set the texts and the region.
    onLangCurrentIndexChanged();
}
