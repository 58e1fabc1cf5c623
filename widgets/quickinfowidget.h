#pragma once

#include <QWidget>

class ClickEventTextEdit;

// A description panel: an HTML text shown as a popup over its parent or as
// a tool window. A click into the text, or the text losing the focus, closes
// it; it deletes itself on closing.
class QuickInfoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QuickInfoWidget(QWidget *parent = nullptr);

    // Fills the panel; the caller shows it afterwards.
    void showInfo(const QString &html, bool asTool);

    ClickEventTextEdit *textEdit() const { return m_textEdit; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ClickEventTextEdit *m_textEdit = nullptr;
};
