#pragma once

#include <QPixmap>
#include <QWidget>

class YinYangWidgetPrivate;

// The yin-yang circle with the percentages of its two parts.
class YinYangWidget : public QWidget
{
    Q_OBJECT

public:
    explicit YinYangWidget(QWidget *parent = nullptr);
    ~YinYangWidget() override;

    void setValues(double first, double second);
    QPixmap toPixmap(int width, int height, double pixelRatio);
    YinYangWidgetPrivate *painterHalf() const { return d; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    YinYangWidgetPrivate *d;
};
