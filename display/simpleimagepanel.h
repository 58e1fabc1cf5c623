#pragma once

#include <QFrame>
#include <QPixmap>

// A frameless panel that shows one picture at its natural size (times a
// whole size factor) and reports clicks.
class SimpleImagePanel : public QFrame
{
    Q_OBJECT

public:
    explicit SimpleImagePanel(QWidget *parent = nullptr);

    // Keeps a deep copy and fixes the panel to its size hint.
    void setPixmap(const QPixmap &pixmap);
    QPixmap pixmap() const { return m_pixmap; }
    // Factors below 1 and the current factor change nothing.
    void setScaleFactor(int factor);
    int scaleFactor() const { return m_scaleFactor; }
    // The picture's size in pixels times the size factor.
    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QPixmap m_pixmap;
    int m_scaleFactor = 1;
};
