#pragma once

#include <QWidget>

class ChakraWidgetPrivate;

// The chakra picture widget: paints its painter half in the current theme
// and reports the chakra under the pointer.
class ChakraWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ChakraWidget(QWidget *parent = nullptr);
    ~ChakraWidget() override;

    ChakraWidgetPrivate *chakras() const { return m_d; }
    void readSettings(const QString &group);
    void writeSettings(const QString &group) const;

signals:
    void clickOnChakra(int index);
    void mouseOverChakra(ChakraWidget *sender, int index);

public slots:
    void currentLegendRowChanged(int currentrow);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    ChakraWidgetPrivate *m_d;
};
