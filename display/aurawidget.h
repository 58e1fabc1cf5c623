#pragma once

#include "scan/fingertype.h"

#include <QWidget>

class AuraWidgetPrivate;

// The energy-field picture widget: paints its painter half in the current
// theme, turns the pointer over the ring of a projection into the selected
// finger sector and reports it.
class AuraWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AuraWidget(QWidget *parent = nullptr);
    ~AuraWidget() override;

    AuraWidgetPrivate *aura() const { return m_d; }

    // Which picture variant is shown (0 plain, 1 palette, 2 new palette).
    void setDisplayMode(int mode);
    int displayMode() const;

signals:
    void currentSelectionChanged(FingerType::Type finger, int sector);
    void clickedOnSector(FingerType::Type finger, int sector);

public slots:
    void currentLegendRowChanged(int currentrow);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    AuraWidgetPrivate *m_d;
};
