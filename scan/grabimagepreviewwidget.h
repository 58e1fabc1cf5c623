#pragma once

#include <QColor>
#include <QWidget>

class FingerPanel;

// A floating panel over the scanning page that shows the newest raw frame of
// the preview stage. It is in none of its parent's layouts: it centres itself
// over the parent when shown and when updatePosition is called.
class GrabImagePreviewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit GrabImagePreviewWidget(QWidget *parent = nullptr);

    // The frame and its 256 brightness counts.
    void setImage(const QImage &image, const int *histogram);
    // Drops the frame; the panel shows "No image".
    void clear();
    // Sizes the widget to fit its parent (370 x 285 scaled, at most 500 wide)
    // and centres it; nothing for a parent of 40 pixels or less.
    void updatePosition();

    void setVisible(bool visible) override;

    FingerPanel *fingerPanel() const { return m_fingerPanel; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_backgroundColor;
    FingerPanel *m_fingerPanel = nullptr;
};
