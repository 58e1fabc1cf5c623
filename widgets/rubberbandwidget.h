#pragma once

#include <QRubberBand>

// The frame shown over an image in the rich-text editor: a rubber band with
// four square corner handles and its window title as a caption in the middle.
class RubberBandWidget : public QRubberBand
{
    Q_OBJECT

public:
    explicit RubberBandWidget(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
