#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QList>
#include <QMargins>
#include <QPixmap>
#include <QStringList>

class LensWidget;

// A frame that holds several pictures, each with an optional caption above
// and below it, and shows the current one scaled to fit on a background
// colour inside margins.
class MultiImagePanel : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QColor bgColor READ bgColor WRITE setBgColor NOTIFY bgColorChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChanged)
    Q_PROPERTY(Qt::TransformationMode transformMode READ transformMode WRITE setTransformMode NOTIFY
                       transformModeChanged)
    Q_PROPERTY(QMargins margins READ margins WRITE setMargins NOTIFY marginsChanged)

public:
    explicit MultiImagePanel(QWidget *parent = nullptr);
    ~MultiImagePanel() override;

    QColor bgColor() const { return m_bgColor; }
    void setBgColor(const QColor &color);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    Qt::TransformationMode transformMode() const { return m_transformMode; }
    void setTransformMode(Qt::TransformationMode mode);
    QMargins margins() const { return m_margins; }
    void setMargins(const QMargins &margins);

    // Appends a picture and makes it the current one.
    void addImage(const QPixmap &picture, const QString &topCaption = QString(),
                  const QString &bottomCaption = QString());
    // Replaces the picture at a valid index and makes it current; appends
    // it otherwise.
    void setImage(int index, const QPixmap &picture, const QString &topCaption = QString(),
                  const QString &bottomCaption = QString());
    void clear();

    void setCurrentImage(int index);
    int currentIndex() const { return m_current; }
    QPixmap currentPixmap() const { return pixmap(m_current); }
    int count() const { return m_pictures.size(); }
    // A null pixmap, or an empty text, out of range.
    QPixmap pixmap(int index) const;
    QString topCaption(int index) const;
    QString bottomCaption(int index) const;
    void setBottomCaption(int index, const QString &caption);

    // Drawn centred while there is no current picture.
    void setNoImageText(const QString &text);
    QString noImageText() const { return m_noImageText; }
    void setWordWrap(bool wrap);
    // The caption font: the widget's font at that many device pixels.
    void setFontSize(int pixels);

    // While enabled, a pressed mouse button shows the lens over the panel.
    void setLensEnabled(bool enabled);
    bool isLensEnabled() const { return m_lensEnabled; }
    bool isLensActive() const { return m_lensActive; }
    LensWidget *lens() const { return m_lens; }

    // Takes over another panel's pictures, captions and look.
    void copyFrom(const MultiImagePanel *other);

    // The current picture drawn into width x height at the scale, on white.
    QPixmap renderPixmap(int width, int height, double scale);

signals:
    void bgColorChanged();
    void textColorChanged();
    void transformModeChanged();
    void marginsChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void drawCurrent(QPainter *painter, QRect area);

    QColor m_bgColor = QColor(0xff, 0xff, 0xff);
    QColor m_textColor = QColor(0x00, 0x96, 0xd6);
    Qt::TransformationMode m_transformMode = Qt::FastTransformation;
    QMargins m_margins;
    QStringList m_topCaptions;
    QStringList m_bottomCaptions;
    bool m_wordWrap = false;
    QList<QPixmap> m_pictures;
    QList<QPixmap> m_scaled;
    int m_current = -1;
    QFont m_captionFont;
    QString m_noImageText;
    bool m_lensEnabled = false;
    bool m_lensActive = false;
    int m_lensZoom = 3;
    LensWidget *m_lens;
};
