#pragma once

#include <QTextEdit>

// A text edit that reports a mouse release in it, and the loss of its focus,
// as a click.
class ClickEventTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit ClickEventTextEdit(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};
