/*
 * Holds the state common to both kinds of axis and lets drawing code ask either for its ticks and
 * labels. Plot items check type() and then static_cast to the numeric class, so the type given to
 * the constructor must match the real subclass.
 */
#pragma once

#include <QString>

// An axis of a plot canvas: numeric (QPlotNumericAxis) or text
// (QPlotSymbolicAxis). Setters only store; the canvas owner repaints.
class QPlotAxis
{
public:
    enum Type { Numeric = 0, Symbolic = 1 };

    QPlotAxis(const QString &title, int type);
    virtual ~QPlotAxis();

    virtual QPlotAxis *clone() const = 0;
    virtual int tickCount() const = 0;
    virtual QString label(int i) const = 0;

    QString title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    int type() const { return m_type; }
    bool isGridVisible() const { return m_gridVisible; }
    void setGridVisible(bool visible) { m_gridVisible = visible; }
    bool labelsVisible() const { return m_labelsVisible; }
    void setLabelsVisible(bool visible) { m_labelsVisible = visible; }
    bool labelsOverlapAllowed() const { return m_labelsOverlapAllowed; }
    void setLabelsOverlapAllowed(bool allowed) { m_labelsOverlapAllowed = allowed; }

protected:
    // Protected, so that code outside cannot assign through base references and copy just this
    // part of an axis; subclasses can still copy themselves.
    QPlotAxis(const QPlotAxis &) = default;
    QPlotAxis &operator=(const QPlotAxis &) = default;

private:
    QString m_title;
    int m_type;
    bool m_gridVisible = false;
    bool m_labelsVisible = false;
    bool m_labelsOverlapAllowed = false;
};
