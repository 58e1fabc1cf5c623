#pragma once

#include "plot/qplotaxis.h"

#include <QColor>
#include <QStringList>
#include <QVector>

// A text axis: one category per label, category i at tick i.
class QPlotSymbolicAxis : public QPlotAxis
{
public:
    QPlotSymbolicAxis(const QString &title, const QStringList &labels);
    QPlotSymbolicAxis(const QString &title, const char *const *labels, int count);

    QPlotAxis *clone() const override;
    int tickCount() const override { return m_labels.size(); }
    // The label, or an empty text outside the list.
    QString label(int i) const override;

    QStringList labels() const { return m_labels; }
    void setLabels(const QStringList &labels) { m_labels = labels; }
    void setLabels(const char *const *labels, int count);
    void appendLabel(const QString &label) { m_labels.append(label); }
    void removeLabel(int index);
    QVector<QColor> labelColors() const { return m_labelColors; }
    void setLabelColors(const QVector<QColor> &colors) { m_labelColors = colors; }

private:
    QStringList m_labels;
    QVector<QColor> m_labelColors;
};
