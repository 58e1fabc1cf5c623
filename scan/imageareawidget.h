#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

class QUndoStack;
class ImageAreaWidgetPrivate;

// The paint canvas of the finger image editors: shows one image enlarged by a
// zoom factor and lets the user paint over it with a round brush. Every stroke
// is one command on the widget's undo stack.
class ImageAreaWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ImageAreaWidget(QWidget *parent = nullptr);
    ~ImageAreaWidget() override;

    // Stores the image (as 32-bit premultiplied ARGB), fixes the widget size to
    // the size hint and repaints; leaves the undo stack and the modified flag.
    void setImage(const QImage &image);
    QImage image() const;
    // The edited picture as an 8-bit grey image: each index is the low byte
    // (blue component) of the edited pixel. Null for a null image.
    QImage grayImage() const;

    double zoom() const;
    void setZoom(double zoom);

    QSize sizeHint() const override;

    // Whether a stroke was drawn since the widget was created (undo keeps it).
    bool isModified() const;
    QColor paintColor() const;
    int brushSize() const;
    QUndoStack *undoStack() const;

public slots:
    void setBrushSize(int size);
    void setPaintColor(QColor clr);

signals:
    void changed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    ImageAreaWidgetPrivate *d;
    QUndoStack *m_undoStack;
};
