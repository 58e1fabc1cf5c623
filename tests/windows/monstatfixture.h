#pragma once

// Recordings for the statistics window tests: a stacked plot widget fed
// point by point the way the scanning page feeds one (area, intensity, time),
// with labels on its points and, on request, several curves; and the PDF
// printer that the report is painted on.

#include "display/multiplotwidget.h"
#include "plot/lineplotseries.h"
#include "tests/support/toolrun.h"
#include "windows/detail/monstatwindow.h"

#include <QMap>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

namespace MonStatFixture {

inline int startTime()
{
    return 1614762300;
}

// Values that vary enough for every area to have a spread.
inline double area(int i)
{
    return 1000 + (i * 37) % 200 + (i / 100) * 15;
}

inline double intensity(int i)
{
    return 90.5 + (i * 13) % 20 * 0.25;
}

// A recording of `points` points one second apart with the labels at their
// point indexes, one curve per name; curve c's values are raised by 50 c.
inline void fill(MultiPlotWidget &plots, int points, const QMap<int, QString> &labels = {},
                 const QStringList &curves = {QStringLiteral("recording")})
{
    for (const QString &name : curves)
        plots.addSeries(name);
    for (int i = 0; i < points; ++i)
        plots.addEnvironmentValue(area(i), intensity(i), startTime() + i, false);
    for (const MultiPlotWidget::PlotEntry *entry : plots.entries())
        for (int c = 1; c < entry->plot->seriesCount(); ++c)
            for (LinePlotPoint &point : *entry->plot->seriesPoints(c))
                point.value += 50 * c;
    for (auto label = labels.cbegin(); label != labels.cend(); ++label)
        plots.addLabel(label.value(), label.key());
}

// Labels every `step` points from `step` on, named L1, L2, ...
inline QMap<int, QString> everyPoints(int step, int points)
{
    QMap<int, QString> labels;
    for (int i = step, n = 1; i < points; i += step, ++n)
        labels.insert(i, QStringLiteral("L%1").arg(n));
    return labels;
}

inline QStringList labelsOf(const MultiPlotWidget *plots, int entry, int curve = -1)
{
    const LinePlotWidget *plot = plots->entries().at(entry)->plot;
    const LinePlotPoints *points
            = curve < 0 ? plot->currentPoints() : &plot->series(curve)->points();
    QStringList labels;
    if (points)
        for (int i = 0; i < points->size(); ++i)
            if (!points->at(i).label.isEmpty())
                labels.append(QStringLiteral("%1:%2").arg(i).arg(points->at(i).label));
    return labels;
}

inline void pdfPrinter(QPrinter &printer, const QString &path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageOrientation(QPageLayout::Landscape);
}

inline int pdfPages(const QString &path)
{
    const QRegularExpressionMatch match
            = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                      .match(TestSupport::toolOutput("pdfinfo", {path}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The text of one page (from 1).
inline QString pdfPageText(const QString &path, int page)
{
    return TestSupport::toolOutput("pdftotext", {"-f", QString::number(page), "-l",
                                                 QString::number(page), "-layout", path, "-"});
}

// The window's paint slot on a printer, as the preview calls it.
inline bool paint(MonStatwindow &window, QPrinter *printer)
{
    return QMetaObject::invokeMethod(&window, "paintRequested", Qt::DirectConnection,
                                     Q_ARG(QPrinter *, printer));
}

} // namespace MonStatFixture
