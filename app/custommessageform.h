#pragma once

#include <QColor>
#include <QWidget>

class QToolButton;

namespace Ui {
class CustomMessageForm;
}

// A coloured message panel that a window lays over its own centre: progress,
// errors, warnings, a missing device or a tip. A child of the window it
// covers, 500 pixels wide and as high as its contents.
class CustomMessageForm : public QWidget
{
    Q_OBJECT

public:
    // Information: a note that says all is well (blue, not the alarm of Error).
    enum MessageType {
        DeviceMissing = 0,
        Progress = 1,
        Tip = 2,
        Error = 3,
        Warning = 4,
        Information = 5
    };

    CustomMessageForm(int type, const QString &topText, const QString &bottomText, QWidget *parent);
    ~CustomMessageForm() override;

    void setText(const QString &text);
    void showText(const QString &text);
    void setBottomButtonVisible(bool visible);
    void setBottomButtonText(const QString &text);
    // Centres a shown form over its parent again; windows call it on resize.
    void updatePosition();

    void setVisible(bool visible) override;

signals:
    void closedTip(bool dontshow);
    void bottomToolButtonClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void applyType();
    void relayout();
    void place();

    QColor m_background;
    QToolButton *m_closeButton = nullptr;
    int m_type = 0;
    Ui::CustomMessageForm *ui = nullptr;
};
