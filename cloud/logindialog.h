#pragma once

#include <QDialog>
#include <QString>

class LoginManager;
class QAction;

namespace Ui {
class LoginDialog;
}

// The first window of the program: asks for login and password, offers the
// logins remembered on this computer, chooses the language (and with it the
// service region) and shows the progress and outcome of the login. Accepted
// exactly when a login succeeded. A remembered account signs in by itself.
class LoginDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LoginDialog(QWidget *parent = nullptr);
    ~LoginDialog() override;

    LoginManager *loginManager() const { return m_manager; }
    QAction *showPasswordAction() const { return m_showPasswordAction; }

    // Whether an answer to the service password box opens the device
    // configuration: trimmed, not empty and equal to "service/password".
    static bool isServicePassword(const QString &answer);

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Escape or closing the window while a login waits for the service
    // abandons that login and keeps the dialog open; otherwise it closes.
    void reject() override;

    // The sign-in after a log-out: Escape keeps the dialog, and closing it
    // asks first whether to leave the program (as a dialog before the first
    // sign-in, it closes at once).
    void setAsksBeforeLeaving(bool asks) { m_asksBeforeLeaving = asks; }
    bool asksBeforeLeaving() const { return m_asksBeforeLeaving; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

public slots:
    void loginPassTextChanged(const QString &text);
    void on_LoginButton_clicked();
    void on_WorkOfflineButton_clicked();
    void on_PasswordEdit_returnPressed();
    void onLangCurrentIndexChanged();
    void beginlogin();
    void endlogin(const QString &error);
    void showDeviceConfig();
    void on_DeleteAccountButton_clicked();

private:
    // Abandons a login that waits for the service and makes the dialog
    // ready for another; false when none waited.
    bool abandonLogin();
    void updateTexts();
    void fitHeight();
    // Once, when "Remember me" is ticked on a desktop that cannot keep the
    // password: says so in the status line.
    void tellWhenPasswordsCannotBeKept();
    void fillLanguageBox();
    QString accountPageUrl(const QString &page) const;

    Ui::LoginDialog *ui = nullptr;
    LoginManager *m_manager = nullptr;
    QAction *m_showPasswordAction = nullptr;
    bool m_asksBeforeLeaving = false;
    bool m_toldAboutStore = false;
};
