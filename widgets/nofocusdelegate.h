#pragma once

#include <QStyledItemDelegate>

class QPainter;
class QWidget;

// The item delegate of the program's lists and tables: the standard painting
// without the focus frame of the current cell, optionally with the download
// progress of experiments at the trailing edge of the cell.
class NoFocusDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit NoFocusDelegate(QObject *parent = nullptr, bool showProgress = false);

    bool showProgress() const { return m_showProgress; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    // Gives the derived delegates the protected initStyleOption.
    void initOption(QStyleOptionViewItem *option, const QModelIndex &index) const
    {
        initStyleOption(option, index);
    }

private:
    bool m_showProgress = false;
};

// Paints a cell like the standard delegate without its focus frame, and the
// download progress when the delegate shows it.
void paintCellWithProgress(const NoFocusDelegate *delegate, QPainter *painter,
                           QStyleOptionViewItem option, const QModelIndex &index);
// The progress circle of an experiment that is being downloaded.
void drawDownloadProgress(QPainter *painter, QWidget *widget, const QStyleOptionViewItem &option,
                          const QModelIndex &index);
// The circle of the percentage at the trailing edge of the cell; selected rows
// and the dark theme get the light variant.
void drawProgressCircleInCell(QPainter *painter, QWidget *widget,
                              const QStyleOptionViewItem &option, int percent);
