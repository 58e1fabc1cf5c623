#pragma once

#include <QFrame>
#include <QPixmap>

// A frameless panel that shows one pixmap scaled into it and reports clicks.
class SimpleImagePanel : public QFrame
{
    Q_OBJECT

public:
    explicit SimpleImagePanel(QWidget *parent = nullptr);

    void setPixmap(const QPixmap &pixmap);
    QPixmap pixmap() const { return m_pixmap; }
    // The fixed size when the panel has one, else the pixmap's own size.
    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QPixmap m_pixmap;
};
