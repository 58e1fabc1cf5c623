#pragma once

#include <QWidget>

// A spinner of twelve rounded spokes that turns while an operation runs.
// Showing it starts the spinning, hiding it stops it.
class ProgressIndicator : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int delay READ animationDelay WRITE setAnimationDelay NOTIFY animationDelayChanged)

public:
    explicit ProgressIndicator(QWidget *parent = nullptr);

    int animationDelay() const { return m_delay; }
    bool isAnimated() const { return m_timerId != -1; }
    int angle() const { return m_angle; }

    void setVisible(bool visible) override;
    QSize sizeHint() const override;
    int heightForWidth(int w) const override;

signals:
    void animationDelayChanged();

public slots:
    void startAnimation();
    void stopAnimation();
    void setAnimationDelay(int delay);

protected:
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_angle = 0;
    int m_timerId = -1;
    int m_delay = 70;
};
