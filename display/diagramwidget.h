#pragma once

#include "scan/fingertype.h"

#include <QWidget>

class DiagramWidgetPrivate;

// The organ diagram widget of one kind (energy or deviation): paints its
// painter half in the current theme, shows the hovered organ as a tooltip and
// reports a click on it.
class DiagramWidget : public QWidget
{
    Q_OBJECT

public:
    enum Kind { Deviation, Energy };

    explicit DiagramWidget(Kind kind, QWidget *parent = nullptr);
    ~DiagramWidget() override;

    DiagramWidgetPrivate *diagram() const { return m_d; }

signals:
    void clickOnDiagram(QString name, double value, FingerType::Type finger, int sector);

public slots:
    void setSelectedDiagram(int index);
    void setShowLabels(bool val);
    void setShowTitle(bool val);
    void setShowParams(bool val);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    DiagramWidgetPrivate *m_d;
};
