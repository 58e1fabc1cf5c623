#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

// Stands in for the sign-in dialog until the cloud client brings the real
// one: it offers the language chooser of the engine and lets the user go on
// to the main window (accept) or end the program (close).
class PlaceholderSignInDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PlaceholderSignInDialog(QWidget *parent = nullptr);
    ~PlaceholderSignInDialog() override;

private:
    void retranslate();

    QLabel *m_text = nullptr;
    QLabel *m_languageLabel = nullptr;
    QComboBox *m_languages = nullptr;
    QPushButton *m_continue = nullptr;
    QPushButton *m_close = nullptr;
};
