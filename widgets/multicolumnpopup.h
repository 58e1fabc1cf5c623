#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

// One cell of a MultiColumnPopup; index -1 is the empty entry.
struct PopupCell
{
    QRect rect;
    QString text;
    int index = -1;
};

// A popup window that offers text values, and optionally an empty entry, in a
// grid of equal cells; a click chooses one and closes the popup.
class MultiColumnPopup : public QWidget
{
    Q_OBJECT

public:
    explicit MultiColumnPopup(QWidget *parent = nullptr);

    QStringList values() const { return m_values; }
    void setValues(const QStringList &values);
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);
    void setCurrentValue(const QString &text);
    int columnCount() const { return m_columnCount; }
    void setColumnCount(int count);
    QString emptyText() const { return m_emptyText; }
    void setEmptyText(const QString &text);
    bool showEmpty() const { return m_showEmpty; }
    void setShowEmpty(bool show);
    const QVector<PopupCell> &cells() const { return m_cells; }

signals:
    void selected(const QString &value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void rebuildCells();
    void drawCell(QPainter *painter, const PopupCell &cell, const QPoint &mouse);

    QStringList m_values;
    int m_currentIndex = -1;
    int m_columnCount = 1;
    QString m_emptyText;
    bool m_showEmpty = true;
    QVector<PopupCell> m_cells;
    int m_verticalPadding = 2;
    int m_horizontalPadding = 4;
};
