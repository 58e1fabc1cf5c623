/*
 * Holds the category texts of a text axis; their number is the tick count, and indexes outside the
 * list are tolerated.
 */
#include "plot/qplotsymbolicaxis.h"

QPlotSymbolicAxis::QPlotSymbolicAxis(const QString &title, const QStringList &labels)
    : QPlotAxis(title, Symbolic)
    , m_labels(labels)
{}

QPlotSymbolicAxis::QPlotSymbolicAxis(const QString &title, const char *const *labels, int count)
    : QPlotAxis(title, Symbolic)
{
    setLabels(labels, count);
}

QPlotAxis *QPlotSymbolicAxis::clone() const
{
    // Copies labels and colours; the new axis belongs to the caller.
    return new QPlotSymbolicAxis(*this);
}

QString QPlotSymbolicAxis::label(int i) const
{
    return i >= 0 && i < m_labels.size() ? m_labels.at(i) : QString();
}

void QPlotSymbolicAxis::setLabels(const char *const *labels, int count)
{
    m_labels.clear();
    // The old labels are already gone here, so a null array leaves the axis empty.
    if (!labels)
        return;
    for (int i = 0; i < count; ++i)
        m_labels.append(QString(labels[i]));
}

void QPlotSymbolicAxis::removeLabel(int index)
{
    if (index >= 0 && index < m_labels.size())
        m_labels.removeAt(index);
}
