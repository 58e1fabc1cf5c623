#pragma once

#include <QListView>
#include <QPixmap>
#include <QStyledItemDelegate>

#include <QStandardItem>
#include <QStandardItemModel>

// Paints the legend rows: colour square, elided title and the rich-text
// description under it.
class LegendDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

// The list beside a result picture: one row per entry with its colour, title
// and an optional rich-text description. The current row selects the
// picture's current entry (currentRowChanged).
class LegendWidget : public QListView
{
    Q_OBJECT

public:
    static constexpr int ColorRole = Qt::UserRole + 1;
    static constexpr int DescriptionRole = Qt::UserRole + 2;

    explicit LegendWidget(QWidget *parent = nullptr);

    // A new panel captioned "Legend" that holds a new legend, returned
    // through legend.
    static QWidget *createPanel(LegendWidget **legend, QWidget *parent = nullptr);

    void clear();
    int currentRow() const;
    // Makes an existing row current; nothing for another row.
    void setCurrentRow(int row);
    void addRow(const QColor &color, const QString &title, const QString &description);
    // The title of a row whose experiment has no value in the picture: the
    // row keeps its place and colour and says so with a dash.
    static QString titleWithoutValue(const QString &title);
    void copyFrom(const LegendWidget *other);

    int count() const;
    // The row's item; null outside the rows.
    QStandardItem *item(int row) const;
    QColor rowColor(int row) const;
    QStandardItemModel *legendModel() const { return m_model; }

    // The rows' height at that width (-1: the list's viewport width).
    int rowsHeight(int width, bool wrap) const;
    // The rows on white at the scale; a null pixmap without rows.
    static QPixmap paintLegend(const LegendWidget *legend, double scale, bool wrap);

    // Height of a row's description at the text width (at most 200).
    static int descriptionHeight(const QStandardItem *item, int width);
    static void drawRow(QPainter *painter, const QStandardItem *item, QRect rect,
                        const QColor &textColor, bool withDescription, bool darkPage = false);

signals:
    void currentRowChanged(int currentrow);

public slots:
    void emitCurrentItemChanged(const QModelIndex &current, const QModelIndex &previous);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QStandardItemModel *m_model;
    LegendDelegate *m_delegate;
};
