#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QVector>
#include <QWidget>

class ImageNoteItem;

// One named call-out of an ImageNotesWidget: a label box in the column at the
// right edge, joined by a leader line to an anchor on the picture.
struct NoteArea
{
    QString text;
    QColor fillColor;
    QColor lineColor;
    QPointF anchor; // fractions of the picture's size; (0, 0) draws no leader line
    bool selected = false;
    QRect rect; // label box in widget pixels, null until laid out
};

// A background picture (an SVG scaled to fit) with labelled areas and
// selectable notes on it; paints on screen and into pixmaps or PNG files.
class ImageNotesWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int margin READ margin WRITE setMargin NOTIFY marginChanged)
    Q_PROPERTY(QColor bgColor READ bgColor NOTIFY bgColorChanged)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY textColorChanged)
    Q_PROPERTY(QColor selectColor READ selectColor NOTIFY selectColorChanged)
    Q_PROPERTY(QColor selectTextColor READ selectTextColor NOTIFY selectTextColorChanged)

public:
    explicit ImageNotesWidget(QWidget *parent = nullptr);
    ~ImageNotesWidget() override;

    int margin() const { return m_margin; }
    void setMargin(int margin);
    QColor bgColor() const { return m_bgColor; }
    QColor textColor() const { return m_textColor; }
    QColor selectColor() const { return m_selectColor; }
    QColor selectTextColor() const { return m_selectTextColor; }

    void setImage(const QString &path);
    void addArea(const QString &text, const QColor &fillColor, const QColor &lineColor,
                 const QPointF &anchor);
    void clearAreas();
    void setSelectedArea(int index);
    int selectedAreaIndex() const;
    const QVector<NoteArea> &areas() const { return m_areas; }
    // The note must have this widget as its parent.
    void addNote(ImageNoteItem *note);
    void setNoteColors(int uid, bool pen, bool selected, const QColor &color);
    void selectNote(int uid);
    int selectedNoteUid() const;
    const QList<ImageNoteItem *> &notes() const { return m_notes; }

    QPixmap renderPixmap(int width, int height, double dpr);
    bool saveImage(const QString &fileName, int width, int height);

signals:
    void marginChanged();
    void bgColorChanged();
    void textColorChanged();
    void selectColorChanged();
    void selectTextColorChanged();
    void clickedOnNote(int index);
    void itemSelected(int uid);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void updateColors();
    void paintContent(QPainter *p, const QRect &r);

    int m_margin = 6;
    QColor m_bgColor;
    QColor m_textColor;
    QColor m_selectColor;
    QColor m_selectTextColor;
    QString m_imagePath;
    QPixmap m_scaledPicture;
    QRect m_layoutRect;
    QVector<NoteArea> m_areas;
    QList<ImageNoteItem *> m_notes;
};
