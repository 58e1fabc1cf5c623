/*
 * Ties a cover widget to whatever parent it has, with no help from the parent's layout or code.
 * The overridden event handlers follow the parent, while the stored appearance is read again at
 * each paint. The five properties can be driven from outside and signal only real changes; the
 * icon is not a property and has no signal.
 */
#pragma once

#include <QColor>
#include <QIcon>
#include <QSize>
#include <QString>
#include <QWidget>

// A translucent cover over its parent with an optional centred icon and text.
// It always covers the whole parent, stays above the parent's other children
// and lets mouse events through.
class OverlayWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QSize iconSize READ iconSize WRITE setIconSize NOTIFY iconSizeChanged)
    Q_PROPERTY(QColor bgColor READ bgColor WRITE setBgColor NOTIFY bgColorChanged)
    Q_PROPERTY(int alpha READ alpha WRITE setAlpha NOTIFY alphaChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChanged)

public:
    explicit OverlayWidget(QWidget *parent = nullptr);

    QSize iconSize() const { return m_iconSize; }
    void setIconSize(const QSize &size);
    QColor bgColor() const { return m_bgColor; }
    void setBgColor(const QColor &color);
    int alpha() const { return m_alpha; }
    void setAlpha(int alpha);
    QString text() const { return m_text; }
    void setText(const QString &text);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    QIcon icon() const { return m_icon; }
    void setIcon(const QIcon &icon);

    // show() and hide() end up here as well, so the cover takes the parent's size on every way of
    // showing it.
    void setVisible(bool visible) override;

signals:
    void iconSizeChanged();
    void bgColorChanged();
    void alphaChanged();
    void textChanged();
    void textColorChanged();

protected:
    bool event(QEvent *event) override;
    // Receives the parent's events, not the overlay's own; those go to event.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Called from the constructor and after each change of parent; without a parent it does
    // nothing.
    void attachToParent();

    QSize m_iconSize = QSize(64, 64);
    QColor m_bgColor = Qt::black;
    // Expected in 0 to 255, the range of a QColor channel; the setter does not clamp it.
    int m_alpha = 96;
    QString m_text;
    QColor m_textColor = Qt::white;
    QIcon m_icon;
};
