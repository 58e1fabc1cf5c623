#pragma once

#include <QFrame>
#include <QRect>
#include <QVector>

class QPainter;

// The vertical strip of card initials beside the card table: the letters of
// the last card list from top to bottom, the one under the mouse highlighted.
// When the strip is too short it first shrinks the letters, then leaves some
// out, spread evenly.
class AlphabetWidget : public QFrame
{
    Q_OBJECT

public:
    struct Letter
    {
        QChar ch;
        QRect rect;
        bool visible = true;
    };

    explicit AlphabetWidget(QWidget *parent = nullptr);

    void setAlphabet(const QString &alphabet);
    const QVector<Letter> &letters() const { return m_letters; }
    int baseFontSize() const { return m_baseFontSize; }
    int fontSize() const { return m_fontSize; }
    int hoverIndex() const { return m_hoverIndex; }
    // The visible letter whose cell holds the point, -1 for none.
    int letterAt(const QPointF &pos) const;

signals:
    void letterClicked(QChar letter);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void layoutLetters(QPainter *painter);

    QVector<Letter> m_letters;
    QRect m_layoutRect;
    int m_baseFontSize = 8;
    int m_fontSize = 8;
    int m_hoverIndex = -1;
};
