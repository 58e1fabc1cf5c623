#pragma once

#include <QFrame>
#include <QString>

// A frameless label that draws its text centred with the style's item text.
class SimpleLabel : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    explicit SimpleLabel(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    // Room for the text in the widget's font inside the frame.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void textChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};
