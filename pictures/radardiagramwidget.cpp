/*
 * Draws one polygon per experiment over a circular grid and lets the axis circles be hovered and
 * clicked. addExperiment collects the axes and series, fillLegend copies the series into the
 * legend, and a row picked there comes back through currentLegendRowChanged as the current index,
 * the series painted filled and on top. Adding does not touch the legend, so fillLegend belongs
 * after the last experiment. paint serves both the screen and toPixmap, and also sets the axis
 * rectangles that the mouse handlers test.
 */
#include "pictures/radardiagramwidget.h"

#include "app/bidihelpers.h"
#include "app/drawhelpers.h"
#include "app/imagehelpers.h"
#include "app/sharedcolors.h"
#include "app/texthelpers.h"
#include "app/thememanager.h"
#include "app/windowhelpers.h"
#include "display/colorbyindex.h"
#include "display/legendwidget.h"
#include "display/picturelegend.h"
#include "document/datafile.h"
#include "interpretation/enneagramparams.h"
#include "widgets/readablecolors.h"

#include <QConicalGradient>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QSplitter>
#include <QtMath>

#include <cmath>

namespace {

// Angle in radians of axis k of n, starting straight up and, as y runs downwards, going clockwise.
// With n = 7, axis 0 is at -90 degrees, axis 1 at about -38.6 and axis 6 at about 218.6; results
// stay from -90 up to 270, the range that drawTextAtAngle sorts into sides.
double radarAxisAngle(int k, int n)
{
    return 2.0 * M_PI * k / n - M_PI / 2.0;
}

QPointF radarPoint(const QPointF &center, double radius, double angle)
{
    return center + QPointF(radius * std::cos(angle), radius * std::sin(angle));
}

// Rounds halves upwards, also below zero: 62.5 gives 63 and -0.5 gives 0.
qint64 radarRounded(double value)
{
    return qint64(std::floor(value + 0.5));
}

} // namespace

RadarDiagramWidget::RadarDiagramWidget(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(false);
    // Without tracking, moves arrive only while a button is held, and hovering would not show.
    setMouseTracking(true);
}

// Returns the diagram in both cases, also when it sits in a splitter beside the legend panel. A
// parent without a layout still becomes the owner, but then nothing places the widgets in it.
RadarDiagramWidget *RadarDiagramWidget::createWithLegend(QWidget *parent, bool withLegend)
{
    auto *diagram = new RadarDiagramWidget(parent);
    diagram->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QLayout *layout = parent ? parent->layout() : nullptr;
    if (!withLegend) {
        if (layout)
            layout->addWidget(diagram);
        return diagram;
    }
    auto *splitter = new QSplitter(parent);
    splitter->addWidget(diagram);
    LegendWidget *legend = nullptr;
    splitter->addWidget(LegendWidget::createPanel(&legend));
    diagram->setLegend(legend);
    styleSplitter(splitter);
    if (layout)
        layout->addWidget(splitter);
    // The splitter shares out its real width in about this proportion, five parts diagram to one
    // part legend.
    splitter->setSizes({1000, 200});
    return diagram;
}

void RadarDiagramWidget::setLegend(LegendWidget *legend)
{
    // Dropping the old connections first keeps a replaced legend from moving the highlight, and a
    // legend set twice from being connected twice.
    if (m_legend)
        disconnect(m_legend, nullptr, this, nullptr);
    m_legend = legend;
    if (m_legend)
        connect(m_legend, &LegendWidget::currentRowChanged, this,
                &RadarDiagramWidget::currentLegendRowChanged);
}

// Returns false both for a null file, which adds nothing, and for a file without loaded values,
// which still adds a series. The axes come from the first experiment with loaded values and are
// kept for the later ones. The newest series becomes the current one.
bool RadarDiagramWidget::addExperiment(const DataFile *file, const QString &name)
{
    if (!file)
        return false;
    const EnneagramParams *params = file->enneagramParams();
    const bool loaded = params && params->loaded();
    if (loaded && m_axes.isEmpty()) {
        for (int k = 0; k < EnneagramParams::TypeCount; ++k) {
            RadarDiagramAxis axis;
            axis.title = params->title(k);
            axis.color = params->color(k);
            m_axes.append(axis);
        }
    }
    // Series i and colour i name the i-th experiment in every picture of a
    // comparison: an experiment without the set keeps its place, undrawn.
    RadarDiagramSeries series;
    // Read before the append, the size is this series' own index.
    series.color = colorByIndex(quint32(m_series.size()));
    series.name = name;
    series.tooltip = file->comments();
    series.hasValues = loaded;
    if (loaded) {
        for (int k = 0; k < EnneagramParams::TypeCount; ++k)
            series.values.append(params->value(k));
    }
    m_series.append(series);
    m_currentIndex = m_series.size() - 1;
    update();
    return loaded;
}

bool RadarDiagramWidget::isEmpty() const
{
    for (const RadarDiagramSeries &series : m_series) {
        if (series.hasValues)
            return false;
    }
    return true;
}

// The axes stay, so a cleared diagram still paints its grid and titles, and later experiments
// reuse them.
void RadarDiagramWidget::clear()
{
    m_series.clear();
    m_currentIndex = -1;
    if (m_legend)
        m_legend->clear();
    update();
}

void RadarDiagramWidget::fillLegend()
{
    if (!m_legend)
        return;
    m_legend->clear();
    for (const RadarDiagramSeries &series : qAsConst(m_series))
        m_legend->addRow(series.color,
                         series.hasValues ? series.name
                                          : LegendWidget::titleWithoutValue(series.name),
                         series.tooltip);
    m_legend->setCurrentRow(0);
}

void RadarDiagramWidget::currentLegendRowChanged(int currentrow)
{
    setCurrentIndex(currentrow);
}

// An index outside the series, such as -1, is allowed: paint then highlights nothing and the axis
// circles show their titles alone.
void RadarDiagramWidget::setCurrentIndex(int index)
{
    m_currentIndex = index;
    update();
}

void RadarDiagramWidget::setCircleLabels(bool on)
{
    m_circleLabels = on;
    update();
}

void RadarDiagramWidget::paint(QPainter *painter, const QRect &rect, bool dark)
{
    const int n = m_axes.size();
    if (n < 2)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setFont(painterFontForPixels(painter, 14));
    // Measured on the device drawn on: a picture for paper has other metrics
    // than the screen.
    const QFontMetricsF metrics(painter->font(), painter->device());
    double widestTitle = 0.0;
    for (const RadarDiagramAxis &axis : qAsConst(m_axes))
        widestTitle = qMax(widestTitle, metrics.horizontalAdvance(axis.title));
    // The title stands half a line above the circle's middle (its value
    // below it): the circle is wide enough that the title's line, a margin
    // of a digit at each end, lies within it there.
    const double margin = metrics.horizontalAdvance(QStringLiteral("0"));
    const double titleHalf = widestTitle / 2.0 + margin;
    const double W = 2.0 * std::sqrt(titleHalf * titleHalf + metrics.height() * metrics.height());
    const double H = metrics.height();

    const double width = rect.width();
    const double height = rect.height();
    // Axis circles lie wholly outside the rim, one W above and one below, with 6 pixels to spare;
    // bare titles need a line and a gap of 16 pixels at each end. With W = 80 and circles in a 650
    // x 650 rectangle, D is min(490, 484) = 484 and R is 242.
    const double labelRoom = m_circleLabels ? 2.0 * W + 6.0 : 2.0 * H + 32.0;
    const double D = qMin(width - 2.0 * W, height - labelRoom);
    const double R = D / 2.0;
    const QPointF C(width / 2.0, height / 2.0);

    const QColor chartColor = dark ? colorWhite : colorDarkGray;
    // drawAxisCircle draws with this pen too, so it has to be set before the loop over the axes.
    m_chartPen = QPen(QBrush(chartColor, Qt::SolidPattern), 2.0, Qt::SolidLine, Qt::SquareCap,
                      Qt::BevelJoin);
    painter->setBrush(Qt::NoBrush);
    // In a small rectangle R falls to zero or below: the grid is left out and the axes shrink to
    // the centre, while their labels are still drawn.
    if (R > 0.0) {
        painter->setPen(QPen(chartColor, 1));
        // Thin rings at each tenth of the radius; the heavier rim drawn after them stands for 100
        // percent.
        for (int i = 1; i <= 9; ++i)
            painter->drawEllipse(C, R * i / 10.0, R * i / 10.0);
        painter->setPen(m_chartPen);
        painter->drawEllipse(C, R, R);
    }

    for (int k = 0; k < n; ++k) {
        const double a = radarAxisAngle(k, n);
        const QPointF P = radarPoint(C, qMax(0.0, R), a);
        painter->setPen(m_chartPen);
        painter->setBrush(Qt::NoBrush);
        painter->drawLine(C, P);
        if (m_circleLabels) {
            const QPointF centre = radarPoint(C, qMax(0.0, R) + W / 2.0, a);
            // The square around the circle is kept for hover and click, which therefore find
            // nothing before a first painting with circle labels.
            m_axes[k].rect = QRectF(centre.x() - W / 2.0, centre.y() - W / 2.0, W, W);
            drawAxisCircle(painter, k, H);
        } else {
            painter->setPen(m_chartPen);
            painter->setBrush(m_axes.at(k).color);
            painter->drawEllipse(P, 8.0, 8.0);
            drawTextAtAngle(painter, a, radarPoint(C, qMax(0.0, R) + 16.0, a), m_axes.at(k).title,
                            W, H);
        }
    }

    // The current series comes last, so that its filling lies over the outlines of the others.
    for (int i = 0; i < m_series.size(); ++i) {
        if (i != m_currentIndex)
            drawSeries(painter, C, qMax(0.0, R), i, false, dark, W, H);
    }
    if (m_currentIndex >= 0 && m_currentIndex < m_series.size())
        drawSeries(painter, C, qMax(0.0, R), m_currentIndex, true, dark, W, H);
    painter->restore();
}

// Puts the current series' value under the title. A series without values gets a dash, so that a
// missing set is not read as 0 percent.
void RadarDiagramWidget::drawAxisCircle(QPainter *painter, int index, double lineHeight)
{
    const RadarDiagramAxis &axis = m_axes.at(index);
    const QColor fill = axis.hovered ? axis.color.lighter(120) : axis.color;
    if (axis.hovered) {
        QPen pen = m_chartPen;
        pen.setColor(colorMediumBlue);
        painter->setPen(pen);
    } else {
        painter->setPen(m_chartPen);
    }
    painter->setBrush(QBrush(fill, Qt::SolidPattern));
    painter->drawEllipse(axis.rect);

    QString text = axis.title;
    QRectF textRect = axis.rect;
    if (m_currentIndex >= 0 && m_currentIndex < m_series.size()) {
        const RadarDiagramSeries &series = m_series.at(m_currentIndex);
        const double value = index < series.values.size() ? series.values.at(index) : 0.0;
        text += QLatin1Char('\n')
                + (series.hasValues ? percentValueText(radarRounded(value))
                                    : QString(QChar(0x2013)));
        // Lowering only the top edge by half a line moves the centre of the two text lines down by
        // a quarter: 4 pixels for a line of 16.
        textRect.setTop(textRect.top() + lineHeight / 2.0);
    }
    // White where it reads on the circle's colour, else black.
    painter->setPen(textColorOn(fill, colorWhite));
    painter->drawText(textRect, Qt::AlignCenter, numbersInText(text));
}

void RadarDiagramWidget::drawSeries(QPainter *painter, const QPointF &center, double radius,
                                    int index, bool highlighted, bool dark, double width,
                                    double height)
{
    const RadarDiagramSeries &series = m_series.at(index);
    if (!series.hasValues)
        return;
    const int n = m_axes.size();
    QVector<QPointF> points;
    QVector<double> values;
    for (int k = 0; k < n; ++k) {
        const double v = k < series.values.size() ? series.values.at(k) : 0.0;
        values.append(v);
        // 0 percent lies at the centre and 100 on the rim: 50 percent of a radius of 242 is 121.
        // Values are not clamped, so one above 100 reaches past the rim.
        points.append(radarPoint(center, v * radius / 100.0, radarAxisAngle(k, n)));
    }
    if (!highlighted) {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(QBrush(graphicColorOn(series.color, dark), Qt::SolidPattern), 2.0,
                             Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->drawPolygon(points.constData(), points.size(), Qt::OddEvenFill);
        return;
    }
    painter->setPen(Qt::NoPen);
    // The filling is made of one triangle per pair of neighbouring axes, the last pair closing
    // back to axis 0, so that each can blend between its own two axis colours.
    for (int k = 0; k < n; ++k) {
        const int next = (k + 1) % n;
        // Conical gradients run counter-clockwise from their start angle, hence from the next axis
        // back to axis k. For k = 0 and n = 7 the next axis is at 38.57 degrees and the start at
        // 38.07. The half degree keeps the seam, where the colour jumps from the last stop to the
        // first, off the triangle's edge; otherwise edge pixels could take the colour of axis k.
        QConicalGradient gradient(center, 90.0 - (k + 1) * 360.0 / n - 0.5);
        QColor to = m_axes.at(next).color;
        to.setAlpha(200);
        QColor from = m_axes.at(k).color;
        from.setAlpha(200);
        gradient.setColorAt(0.0, to);
        gradient.setColorAt(1.0 / n, from);
        painter->setBrush(gradient);
        const QPointF triangle[3] = {points.at(k), points.at(next), center};
        painter->drawPolygon(triangle, 3);
    }
    // With circle labels the values already stand in the circles.
    if (!m_circleLabels) {
        painter->setPen(dark ? colorWhite : QColor(Qt::black));
        for (int k = 0; k < n; ++k)
            drawTextAtAngle(painter, radarAxisAngle(k, n), points.at(k),
                            numbersInText(percentValueText(radarRounded(values.at(k)))), width,
                            height);
    }
}

// Places the text outwards from the point: above it at the top, below it at the bottom, else to
// its right or left. The last branch takes the angles between 90 and 270 degrees. The two vertical
// directions are compared with a tolerance because the angles are computed. With n = 4, axes 0 to
// 3 go above, right, below and left.
void RadarDiagramWidget::drawTextAtAngle(QPainter *painter, double angle, const QPointF &point,
                                         const QString &text, double width, double height)
{
    const double x = point.x();
    const double y = point.y();
    if (qFuzzyCompare(angle, -M_PI / 2.0)) {
        painter->drawText(QRectF(x - width / 2.0, y - height, width, height),
                          Qt::AlignHCenter | Qt::AlignBottom, text);
    } else if (qFuzzyCompare(angle, M_PI / 2.0)) {
        painter->drawText(QRectF(x - width / 2.0, y, width, height),
                          Qt::AlignHCenter | Qt::AlignTop, text);
    } else if (angle > -M_PI / 2.0 && angle < M_PI / 2.0) {
        painter->drawText(QRectF(x, y - height / 2.0, width, height),
                          Qt::AlignLeft | Qt::AlignVCenter, text);
    } else {
        painter->drawText(QRectF(x - width, y - height / 2.0, width, height),
                          Qt::AlignRight | Qt::AlignVCenter, text);
    }
}

// A negative width or height selects 650 x 650, a zero one gives a null pixmap. The picture uses
// the light colours on white, whatever the theme of the screen.
QPixmap RadarDiagramWidget::toPixmap(int width, int height, double pixelRatio, bool wrapLegend,
                                     bool withLegend)
{
    if (width < 0 || height < 0) {
        width = 650;
        height = 650;
    }
    if (width == 0 || height == 0)
        return QPixmap();
    QPixmap pixmap(qRound(width * pixelRatio), qRound(height * pixelRatio));
    pixmap.fill(Qt::white);
    // Set before painting, the ratio lets paint work in logical units: at ratio 2, a width of 650
    // covers 1300 pixels.
    pixmap.setDevicePixelRatio(pixelRatio);
    {
        // The block ends the painter before the pixmap is returned or joined with the legend.
        QPainter painter(&pixmap);
        paint(&painter, QRect(0, 0, width, height), false);
    }
    if (!withLegend || !m_legend)
        return pixmap;
    return PictureLegend::join(pixmap, m_legend, pixelRatio, wrapLegend);
}

bool RadarDiagramWidget::saveImage(const QString &file, int width, int height, bool wrapLegend,
                                   bool withLegend)
{
    return savePictureFile(file, toPixmap(width, height, 1.0, wrapLegend, withLegend));
}

// The 2 pixel pen reaches 1 pixel outside the square, and the margin covers that and its smoothed
// edge. The second corner belongs to the QRect: a square from 100 to 180 repaints pixels 98 to
// 181.
void RadarDiagramWidget::repaintAxis(const RadarDiagramAxis &axis)
{
    const QRectF &r = axis.rect;
    update(QRect(QPoint(qRound(r.left()) - 2, qRound(r.top()) - 2),
                 QPoint(qRound(r.left() + r.width()) + 1, qRound(r.top() + r.height()) + 1)));
}

void RadarDiagramWidget::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    const QPointF p = QPointF(event->localPos().toPoint());
    // All axes are checked, not just the one under the pointer, so that the one just left loses
    // its highlight; those unchanged are not repainted.
    for (RadarDiagramAxis &axis : m_axes) {
        const bool inside = axis.rect.contains(p);
        if (inside != axis.hovered) {
            axis.hovered = inside;
            repaintAxis(axis);
        }
    }
}

// No move event follows once the pointer is outside, so a remaining highlight has to be dropped
// here.
void RadarDiagramWidget::leaveEvent(QEvent *event)
{
    event->accept();
    for (RadarDiagramAxis &axis : m_axes) {
        if (axis.hovered) {
            axis.hovered = false;
            repaintAxis(axis);
        }
    }
}

void RadarDiagramWidget::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF p = QPointF(event->localPos().toPoint());
    for (int k = 0; k < m_axes.size(); ++k) {
        if (m_axes.at(k).rect.contains(p)) {
            emit clicked(k);
            return;
        }
    }
}

void RadarDiagramWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    paintStyleBackground(this, &painter);
    paint(&painter, contentsRect(), ThemeManager::instance()->isDark());
}
