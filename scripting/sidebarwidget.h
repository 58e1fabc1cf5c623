#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QVector>
#include <QWidget>

// One line of the script editor's sidebar as it stands on screen.
struct SidebarLine
{
    int top = 0;    // the line's top edge in viewport pixels
    int number = 0; // counted from 1
    bool foldable = false;
    bool folded = false;
};

// The script editor's sidebar over its left viewport margin: line numbers and
// the fold column with its arrows. A click on an arrow folds or unfolds.
class SidebarWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SidebarWidget(QWidget *editor);

    QVector<SidebarLine> lineEntries;
    QColor backgroundColor = QColor(192, 192, 192);
    QColor lineNumberColor = Qt::black;
    QColor foldAreaColor = Qt::white;
    QColor foldArrowColor = QColor(192, 192, 192);
    QFont font;
    int foldColumnWidth = 0;
    QPixmap collapsedArrow;
    QPixmap expandedArrow;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void updateArrows();

    // What the arrows were last drawn with.
    int m_arrowWidth = -1;
    qreal m_arrowRatio = 0;
    QColor m_arrowColor;
};
