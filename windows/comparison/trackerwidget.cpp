/*
 * Draws the scans of one card over a span of days together with three sine curves counted from the
 * birthday, above coloured bands for the chosen parameter. A new card first passes through a
 * lookup of its earliest and latest scan; the dates found become the model's range, and then the
 * model gets the card id and loads the values. Once the range has been changed from outside that
 * lookup, a card goes to the model directly. When loading ends, or the birthday, parameter or
 * autoscale box changes, the whole plot is rebuilt from the model. The lookup state lives in a few
 * fields where -1 stands for no card, and a flag separates range changes made here from those of
 * the user.
 */
#include "windows/comparison/trackerwidget.h"

#include "app/appconfig.h"
#include "app/bidihelpers.h"
#include "app/iconsource.h"
#include "app/texthelpers.h"
#include "cards/datecombowidget.h"
#include "cards/datefilterpopup.h"
#include "cloud/contentsource.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/experimentproperty.h"
#include "cloud/experimentpropertyitem.h"
#include "cloud/experimentpropertymodel.h"
#include "cloud/items/carditem.h"
#include "cloud/items/exptypesmodel.h"
#include "display/qplotwidget.h"
#include "document/experimenttypes.h"
#include "interpretation/analysiszone.h"
#include "interpretation/analysiszones.h"
#include "interpretation/analysiszoneslist.h"
#include "plot/qplotmultipointsarray.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotpointsarray.h"
#include "plot/qplotsymbolicaxis.h"
#include "plot/qplotzone.h"
#include "plot/qplotzonestyle.h"
#include "widgets/informationlabel.h"
#include "widgets/overlaywidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QJsonArray>
#include <QLabel>
#include <QLocale>
#include <QToolButton>
#include <QToolTip>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

const QString trackerAutoscaleKey = QStringLiteral("tracker/autoscale");
const QString trackerEnergyPath = QStringLiteral("//*/params/common/Energy");
const QString trackerStressPath = QStringLiteral("//*/params/common/Stress");
const double trackerTwoPi = 6.283185307179586;
// The experiment types the tracker shows, as its model asks for them.
const int trackerTypeFilter = 2402;

QPlotPointsArray *makeTrackerCycle(const QString &name, const QColor &color)
{
    QPen marker(QBrush(Qt::black), 1.0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
    return new QPlotPointsArray(name, QPen(color), marker);
}

// The experiment type may arrive as the registered enum or as a plain number, so the enum is tried
// first and then an integer conversion. A value that is neither, a missing one included, gives
// type 0.
ExperimentTypes::Type trackerExpType(const QVariant &value)
{
    if (value.userType() == qMetaTypeId<ExperimentTypes::Type>())
        return value.value<ExperimentTypes::Type>();
    bool ok = false;
    const int code = value.toInt(&ok);
    return ok ? static_cast<ExperimentTypes::Type>(code) : static_cast<ExperimentTypes::Type>(0);
}

} // namespace

// Widens low and high in place, so one pair can be carried through many columns. An empty list
// leaves both as they were, which is how refreshPlot later recognises that no value was found.
void extendValueRange(const QVector<double> &values, double &low, double &high)
{
    for (double value : values) {
        low = qMin(low, value);
        high = qMax(high, value);
    }
}

TrackerWidget::TrackerWidget(QWidget *parent, const Clock &today)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    errorLabel = new InformationLabel(this);
    errorLabel->setType(2);
    // Links of the error text open in the system's browser, web addresses only.
    errorLabel->setOpenExternalLinks(false);
    // QLabel emits linkActivated only while it does not open links itself, so this handler depends
    // on the setting above. A link with another scheme, or an invalid one, is ignored.
    connect(errorLabel, &QLabel::linkActivated, this, [](const QString &link) {
        const QUrl url(link);
        const QString scheme = url.scheme().toLower();
        if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
            QDesktopServices::openUrl(url);
    });
    errorLabel->hide();
    layout->addWidget(errorLabel);

    auto *controls = new QHBoxLayout;
    layout->addLayout(controls);
    controls->addWidget(new QLabel(tr("Birthday"), this));
    controls->addSpacing(8);
    birthdayCombo = new DateComboWidget(0, this);
    birthdayCombo->setBirthdayYears();
    controls->addWidget(birthdayCombo);
    controls->addSpacing(8);
    controls->addWidget(new QLabel(tr("Date range:"), this));
    controls->addSpacing(8);
    auto *dates = new QHBoxLayout;
    dates->setSpacing(0);
    beginButton = new QToolButton(this);
    beginButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    beginButton->setProperty("class", QStringLiteral("noright_radius"));
    endButton = new QToolButton(this);
    endButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    endButton->setProperty("class", QStringLiteral("noleft_border"));
    dates->addWidget(beginButton);
    dates->addWidget(endButton);
    controls->addLayout(dates);
    controls->addSpacing(8);
    controls->addWidget(new QLabel(tr("Parameter"), this));
    controls->addSpacing(8);
    parameterCombo = new QComboBox(this);
    parameterCombo->addItem(tr("Energy"));
    parameterCombo->addItem(tr("Stress"));
    parameterCombo->setCurrentIndex(0);
    parameterCombo->setMinimumWidth(
            QFontMetrics(parameterCombo->font()).horizontalAdvance(QStringLiteral("0000000")) + 50);
    controls->addWidget(parameterCombo);
    controls->addSpacing(8);
    autoscaleCheck = new QCheckBox(tr("Autoscale"), this);
    // The saved state is restored before the box is connected to refreshPlot, which needs the plot
    // and the model that do not exist yet at this point.
    autoscaleCheck->setChecked(AppConfig::instance()->value(trackerAutoscaleKey, false).toBool());
    controls->addWidget(autoscaleCheck);
    controls->addStretch();

    beginPopup = new DatefilterPopup(this);
    endPopup = new DatefilterPopup(this);
    for (DatefilterPopup *popup : {beginPopup, endPopup}) {
        popup->setShowEmpty(false);
        popup->setClearVisible(false);
    }

    // Created without a parent; adding it to the layout below makes it a child of this widget.
    plot = new QPlotWidget(tr("Biorhythms"));
    plot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    plot->setShowTitle(false);
    plot->setShowLegend(true);
    plot->setHoverEnabled(true);

    yAxis = new QPlotNumericAxis(QString(), -100, 100, 21, 0, 0, false);
    yAxis->setPrecision(2);
    yAxis->setGridVisible(true);
    yAxis->setLabelsVisible(true);
    plot->setYAxis(yAxis);

    xAxis = new QPlotSymbolicAxis(QString(), QStringList());
    xAxis->setGridVisible(true);
    xAxis->setLabelsVisible(true);
    xAxis->setLabelsOverlapAllowed(true);
    plot->setXAxis(xAxis);

    physicalCurve = makeTrackerCycle(tr("Physical cycle"), QColor(0xe8, 0x7d, 0x1d));
    emotionalCurve = makeTrackerCycle(tr("Emotional cycle"), QColor(0x6c, 0xb3, 0x3e));
    intellectualCurve = makeTrackerCycle(tr("Intellectual cycle"), QColor(0x00, 0x96, 0xd6));

    // The name and the pen hold until refreshPlot sets those of the chosen parameter. The three
    // cycle curves keep the name and colour given at creation.
    valuesSeries = new QPlotMultiPointsArray(QString(), QPen(QColor(0xd3, 0x11, 0x45)));
    valuesSeries->setMarkersVisible(true);
    valuesSeries->setMarkerSize(6);
    valuesSeries->setHoverable(true);

    plot->addPlot(physicalCurve);
    plot->addPlot(emotionalCurve);
    plot->addPlot(intellectualCurve);
    plot->addPlot(valuesSeries);
    layout->addWidget(plot, 1);

    overlay = new OverlayWidget(this);
    overlay->setBgColor(QColor(0xff, 0xff, 0xff));
    overlay->setAlpha(128);
    overlay->setIcon(QIcon(QStringLiteral(":/images/icons/cloud-download.svg")));
    overlay->setText(QString());
    overlay->hide();

    model = new ExperimentPropertyModel(this);
    // The order must match the entries of parameterCombo, Energy at 0 and Stress at 1, because
    // refreshPlot uses the combo index to look up the property.
    model->appendProperty(tr("Energy"), trackerEnergyPath);
    model->appendProperty(tr("Stress"), trackerStressPath);

    connect(model, &ExperimentPropertyModel::loadingChanged, this, &TrackerWidget::loadingChanged);
    connect(model, &ExperimentPropertyModel::isErrorChanged, this, &TrackerWidget::errorChanged);
    // Each date signal feeds two slots: dateChanged renews the button texts, and rangeChanged
    // records whether the user made the change. Neither redraws the plot; that happens when the
    // model reports the end of loading.
    connect(model, &ExperimentPropertyModel::dateBeginChanged, this, &TrackerWidget::dateChanged);
    connect(model, &ExperimentPropertyModel::dateEndChanged, this, &TrackerWidget::dateChanged);
    connect(model, &ExperimentPropertyModel::dateBeginChanged, this, &TrackerWidget::rangeChanged);
    connect(model, &ExperimentPropertyModel::dateEndChanged, this, &TrackerWidget::rangeChanged);

    spanSource = ContentSourceManager::instance()->createSource(this);
    connect(spanSource, &ContentSource::ready, this, &TrackerWidget::readScanSpan);

    // Connected after the objects refreshPlot reads have been created, so filling the controls
    // above could not start a redraw too early.
    connect(birthdayCombo, &DateComboWidget::dateChanged, this, &TrackerWidget::refreshPlot);
    connect(parameterCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TrackerWidget::refreshPlot);
    connect(autoscaleCheck, &QCheckBox::stateChanged, this, &TrackerWidget::refreshPlot);
    connect(plot, &QPlotWidget::hoverPoint, this, &TrackerWidget::hoverPoint);
    // The popup gets the model's current date each time it opens, so a date picked earlier but not
    // applied does not linger. The position is the button's lower left corner in screen
    // coordinates.
    connect(beginButton, &QToolButton::clicked, this, [this]() {
        beginPopup->setDate(model->dateBegin());
        beginPopup->move(beginButton->mapToGlobal(QPoint(0, beginButton->height())));
        beginPopup->show();
    });
    connect(endButton, &QToolButton::clicked, this, [this]() {
        endPopup->setDate(model->dateEnd());
        endPopup->move(endButton->mapToGlobal(QPoint(0, endButton->height())));
        endPopup->show();
    });
    connect(beginPopup, &DatefilterPopup::applyFilter, this,
            [this](int Y, int M, int D) { model->setDateBegin(QDate(Y, M, D)); });
    connect(endPopup, &DatefilterPopup::applyFilter, this,
            [this](int Y, int M, int D) { model->setDateEnd(QDate(Y, M, D)); });

    // A clock passed by the caller replaces the system date, which makes the starting range
    // predictable. Without one the current date is used.
    const QDate day = today ? today() : QDate::currentDate();
    // The flag must surround the call, or rangeChanged would take this starting range for the
    // user's choice and the lookup of a card's scan span would be skipped from then on.
    settingRange = true;
    model->setDateRange(day, day);
    settingRange = false;
    // Called directly so that the buttons have their texts even if setting the range signalled no
    // change.
    dateChanged();
}

// The child widgets still exist here, since QWidget deletes them after this body has run, so the
// check box can be read.
TrackerWidget::~TrackerWidget()
{
    AppConfig::instance()->setValue(trackerAutoscaleKey, autoscaleCheck->isChecked());
}

// Gives the curves by position: 0 physical, 1 emotional, 2 intellectual. Any other index gives a
// null pointer, which the caller has to check.
QPlotPointsArray *TrackerWidget::cycleCurve(int index) const
{
    switch (index) {
    case 0:
        return physicalCurve;
    case 1:
        return emotionalCurve;
    case 2:
        return intellectualCurve;
    default:
        return nullptr;
    }
}

// Takes one of three ways: no card clears the model, a user-chosen range passes the card on at
// once, and otherwise the lookup of the scan span starts. The birthday is set before any of the
// early returns, so it is renewed even when the same card is set again.
void TrackerWidget::setCard(const QSharedPointer<CardItem> &card)
{
    // Without a card the page shows no birthday and fetches nothing.
    birthdayCombo->setDate(card ? card->birthday() : QDate());
    const int id = card ? card->id() : -1;
    if (id == -1 || rangeChosen) {
        // Dropping the pending card makes readScanSpan discard an answer still on its way, which
        // would otherwise set its own card on the model.
        spanCard = -1;
        model->setCardId(id);
        return;
    }
    // The card is already loaded or its lookup is pending; a second request would bring nothing
    // new.
    if (id == model->cardId() || id == spanCard)
        return;
    // The card's values are fetched once the range holds its scans.
    spanCard = id;
    // The previous card is taken off the model while the lookup runs, so its values are not loaded
    // for the new card's range.
    model->setCardId(-1);
    // One request runs at a time. If an answer is still awaited, readScanSpan notices that the
    // card has changed and asks for the new one itself.
    if (askedCard == -1)
        askScanSpan(false);
}

// Remembers that the range was changed by something other than this class. No method here resets
// the mark, so the chosen range also stays for the cards that follow.
void TrackerWidget::rangeChanged()
{
    if (!settingRange)
        rangeChosen = true;
}

// Finds one end of the card's scan span by asking for a single entry ordered by date: the earliest
// for false, the latest for true. The card and the end asked for are kept, because readScanSpan
// needs them to interpret the answer.
void TrackerWidget::askScanSpan(bool last)
{
    askedCard = spanCard;
    askedLast = last;
    spanSource->sendRequest(QStringLiteral("exp_getExpList"),
                            QJsonObject{
                                    {QStringLiteral("frompos"), 0},
                                    {QStringLiteral("limit"), 1},
                                    {QStringLiteral("typefilter"), trackerTypeFilter},
                                    {QStringLiteral("ymdfilter"), QString()},
                                    {QStringLiteral("orderfield"),
                                     last ? QStringLiteral("dt|1") : QStringLiteral("dt|0")},
                                    {QStringLiteral("labelfilter"), QString()},
                                    {QStringLiteral("cardid"), askedCard},
                            });
}

// Handles both answers of the lookup. The first stores its date and asks for the other end; the
// second sets the range and hands the card to the model. A failed or empty answer at either step
// ends the lookup and still hands over the card.
void TrackerWidget::readScanSpan(const QJsonRpcMessage &response)
{
    // The field is cleared at once because -1 means that no request is running, while the local
    // copy keeps the card this answer belongs to.
    const int card = askedCard;
    askedCard = -1;
    if (card != spanCard) {
        // another card was chosen meanwhile
        if (spanCard != -1)
            askScanSpan(false);
        return;
    }
    const QJsonObject result = response.type() == QJsonRpcMessage::Response
                                       ? response.result().toObject()
                                       : QJsonObject();
    // A missing errorcode reads as 0 and so counts as success; an answer of another message type
    // does not.
    const bool answered = response.type() == QJsonRpcMessage::Response
                          && result.value(QLatin1String("errorcode")).toInt() == 0;
    // the earliest and the latest of what came, whatever the order the service kept
    QDate first;
    QDate last;
    for (const QJsonValue &entry : result.value(QLatin1String("explist")).toArray()) {
        const qint64 dt = entry.toObject().value(QLatin1String("dt")).toVariant().toLongLong();
        const QDate day = QDateTime::fromSecsSinceEpoch(dt).date();
        if (!day.isValid())
            continue;
        if (!first.isValid() || day < first)
            first = day;
        if (!last.isValid() || day > last)
            last = day;
    }
    // If the user picked a range while the request was running, the dates found are dropped and
    // the card is loaded for the user's range.
    if (answered && first.isValid() && !rangeChosen) {
        if (!askedLast) {
            spanFirst = first;
            askScanSpan(true);
            return;
        }
        settingRange = true;
        // Combining both answers gives an ordered range even if the service ignored the sorting.
        // With 20 June in the first answer and 3 March in the second, the minimum is 3 March and
        // the maximum 20 June.
        model->setDateRange(qMin(spanFirst, first), qMax(spanFirst, last));
        settingRange = false;
    }
    // without scans, or without an answer, the range stays; the fetch tells
    // of a failing service
    spanCard = -1;
    // The card goes to the model after the range, so the values are fetched for the final dates.
    model->setCardId(card);
}

// Appends to both lists in step, so values[i] and datas[i] belong to the same scan. Scans that
// lack the parameter are left out of both.
void TrackerWidget::collectValues(const QDateTime &from, const QDateTime &to, const QString &path,
                                  QVector<double> &values, QVector<QVariantMap> &datas) const
{
    for (int i = 0; i < model->count(); ++i) {
        const ExperimentPropertyItem *item = model->get(i);
        if (!item)
            continue;
        const QDateTime created = item->created();
        // The start belongs to the interval and the end does not. A scan made exactly at midnight
        // therefore falls into the new day's column and is not counted twice.
        if (created < from || !(created < to))
            continue;
        const QVariantMap expValues = item->expValues();
        const auto found = expValues.constFind(path);
        if (found == expValues.constEnd())
            continue;
        values.append(found.value().toDouble());
        datas.append(item->values());
    }
}

// Adds a column even when the interval holds no scan. The number of columns then equals the number
// of axis labels, and later days do not slide to the left.
void TrackerWidget::addColumn(const QDateTime &from, const QDateTime &to, const QString &path,
                              double &dataMin, double &dataMax)
{
    QVector<double> values;
    QVector<QVariantMap> datas;
    collectValues(from, to, path, values, datas);
    extendValueRange(values, dataMin, dataMax);
    valuesSeries->addColumn(values, datas);
}

// Each curve is a sine of the days since birth with a period of 23, 28 or 33 days, raised by 1 so
// that it runs from 0 to twice amp. With amp 50 the 28-day curve stands at 50 on the birthday, 100
// on day 7, 50 on day 14 and 0 on day 21.
void TrackerWidget::addCyclePoints(const QDate &birthday, const QDate &day, double amp)
{
    const double x = double(birthday.daysTo(day)) * trackerTwoPi;
    physicalCurve->addPoint((std::sin(x / 23.0) + 1.0) * amp, 0.0, -1.0, -1.0);
    emotionalCurve->addPoint((std::sin(x / 28.0) + 1.0) * amp, 0.0, -1.0, -1.0);
    intellectualCurve->addPoint((std::sin(x / 33.0) + 1.0) * amp, 0.0, -1.0, -1.0);
}

// Rebuilds bands, curves, values, labels and the vertical range from the current controls and
// model, keeping nothing of the previous drawing. The bands come first because their limits set
// the height of the cycles and bound the autoscaled range.
void TrackerWidget::refreshPlot()
{
    const int p = parameterCombo->currentIndex();
    const QString path = model->propertyAt(p)->path();

    const QColor valueColor = p == 0 ? QColor(0xd3, 0x11, 0x45) : QColor(0x00, 0x46, 0x93);
    valuesSeries->setPen(
            QPen(QBrush(valueColor), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    valuesSeries->setName(parameterCombo->currentText());

    // The extremes start reversed so that the first value replaces both. A dataMin still equal to
    // this number afterwards means that no value was found.
    const double largest = std::numeric_limits<double>::max();
    double dataMin = largest;
    double dataMax = -largest;

    yAxis->clearZones();
    AnalysisZones *zones = p == 0 ? AnalysisZonesList::instance()->energy()
                                  : AnalysisZonesList::instance()->stress();
    double zoneMin = largest;
    double zoneMax = -largest;
    const QColor white(0xff, 0xff, 0xff);
    for (const AnalysisZone *zone : zones->zones()) {
        zoneMin = qMin(zoneMin, zone->min());
        zoneMax = qMax(zoneMax, zone->max());
        QColor band = zone->zoneColor();
        band.setAlpha(128);
        const QPlotZoneStyle style(zone->name(), band, white);
        // A zone whose sub-zone has practically no width is drawn as one band; the tolerance
        // avoids an exact comparison of floating-point numbers.
        if (std::fabs(zone->subZoneWidth()) <= 1e-12) {
            yAxis->addZone(QPlotZone(zone->min(), zone->max(), style));
        } else {
            // The sub-zone position is a fraction of the zone's height. For a zone from 40 to 60
            // with position 0.25 the split lies at 45, and the part above it gets the sub-zone
            // colour.
            const double split = zone->min() + (zone->max() - zone->min()) * zone->subZonePos();
            QColor sub = zone->subZoneColor();
            sub.setAlpha(128);
            yAxis->addZone(QPlotZone(zone->min(), split, style));
            yAxis->addZone(QPlotZone(split, zone->max(), QPlotZoneStyle(zone->name(), sub, white)));
        }
    }

    physicalCurve->clear();
    emotionalCurve->clear();
    intellectualCurve->clear();
    valuesSeries->clear();

    const QDate birthday = birthdayCombo->date();
    const QDate begin = model->dateBegin();
    const QDate end = model->dateEnd();
    QStringList labels;

    // A range of days gets one column per day and the cycle curves. The single-day view below gets
    // one column per hour and leaves the curves empty.
    if (!model->isDay()) {
        // Half the height of all zones together, since addCyclePoints swings over twice this
        // amount.
        const double amp = (zoneMax - zoneMin) * 0.5;
        const qint64 n = begin.daysTo(end);
        int lastMonth = -1;
        for (QDate d = begin; d.isValid() && d <= end; d = d.addDays(1)) {
            // Without a birthday the curves stay empty, but the value columns are still added.
            if (birthday.isValid())
                addCyclePoints(birthday, d, amp);
            // The column ends at the next local midnight instead of 24 hours later, so days of 23
            // or 25 hours at a clock change are covered in full.
            addColumn(QDateTime(d, QTime(0, 0), Qt::LocalTime),
                      QDateTime(d.addDays(1), QTime(0, 0), Qt::LocalTime), path, dataMin, dataMax);
            // The count is the distance between the dates, so 1 January to 1 February gives 31 and
            // its 32 columns still show day numbers. In longer ranges the month's name stands at
            // the 15th, near the middle of the month, and the other columns get an empty label to
            // keep labels and columns aligned.
            if (n <= 31) {
                labels << d.toString(QStringLiteral("dd"));
            } else if (d.month() != lastMonth && d.day() == 15) {
                lastMonth = d.month();
                labels << monthName(d.month() - 1);
            } else {
                labels << QString();
            }
        }
        xAxis->setGridVisible(n <= 31);
    } else {
        QDateTime start(begin, QTime(0, 0, 0, 0), Qt::LocalTime);
        QTime time(0, 0);
        // Counted by hour because QTime wraps: an hour after 23:00 it is 00:00 again, so a
        // comparison of times could not end the loop.
        for (int hour = 0; hour < 24; ++hour) {
            start.setTime(time);
            labels << time.toString(QStringLiteral("hh:mm"));
            addColumn(start, start.addSecs(3600), path, dataMin, dataMax);
            time = time.addSecs(3600);
        }
        xAxis->setGridVisible(true);
    }

    xAxis->setLabels(labels);

    // Without autoscale, or without any value to scale to, the axis covers all the zones.
    if (!autoscaleCheck->isChecked() || dataMin == largest) {
        yAxis->setRange(zoneMin, zoneMax);
    } else {
        double lo;
        double hi;
        // Energy is rounded outward to tens and stress to whole numbers. Energy values from 42 to
        // 57 give 40 to 60; stress values from 2.3 to 3.7 give 2 to 4.
        if (p == 0) {
            lo = std::floor(dataMin / 10.0) * 10.0;
            hi = std::ceil(dataMax / 10.0) * 10.0;
        } else {
            lo = std::floor(dataMin);
            hi = std::ceil(dataMax);
        }
        // The rounded limits may not reach beyond the zones. If these began at 45, a lower limit
        // of 40 would be raised to 45.
        lo = qMax(lo, zoneMin);
        hi = qMin(hi, zoneMax);
        // An empty or inverted range (equal whole values, or values wholly outside
        // the zones) would leave the axis without height: show the zones instead.
        if (lo >= hi)
            yAxis->setRange(zoneMin, zoneMax);
        else
            yAxis->setRange(lo, hi);
    }

    // The points have been replaced, so a hover kept from before would refer to one that is gone.
    plot->resetHover();
}

// The plot is redrawn once when loading ends, not for each item that arrives. Until then the
// overlay covers the old drawing.
void TrackerWidget::loadingChanged()
{
    if (model->loading()) {
        overlay->show();
        return;
    }
    overlay->hide();
    refreshPlot();
}

void TrackerWidget::errorChanged()
{
    if (model->isError()) {
        errorLabel->setText(model->errorString());
        errorLabel->show();
    } else {
        errorLabel->hide();
    }
}

// Builds the tooltip from the map that collectValues stored beside each value. A null plot means
// that the pointer has left the points; showing an empty text is how QToolTip hides the current
// tip.
void TrackerWidget::hoverPoint(PlotValue v, const QPlotBase *hovered)
{
    if (!hovered) {
        QToolTip::showText(QPoint(0, 0), QString(), nullptr);
        return;
    }
    const QVariantMap &m = v.data;
    const ExperimentTypes::Type type = trackerExpType(m.value(QStringLiteral("exptype")));
    QString comments = htmlBodyContent(m.value(QStringLiteral("comments")).toString(), 200);
    if (!comments.isEmpty())
        comments = QStringLiteral("<br><br>") + comments;
    // All the texts go into one arg call, which replaces the markers in a single pass. With
    // chained calls, a "%1" inside a scan's comments would be taken for a marker.
    const QString text
            = QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"3\" "
                             "width=\"100\"><tr><td><img src=\"%1\" width=\"16\" height=\"16\" "
                             "border=\"0\" /></td><td style=\"white-space: nowrap\"><b "
                             "style=\"font-size: 12px\">%2</b><br>%3<br><br>%4: %5%6</td></tr>"
                             "</table>")
                      .arg(IconSource::instance()->path(type),
                           ExpTypesModel::instance()->getExpName(type),
                           formatDateTimeWithDuration(m.value(QStringLiteral("dt")).toUInt(),
                                                      m.value(QStringLiteral("length")).toUInt(),
                                                      false),
                           parameterCombo->currentText(), numberValueText(v.value, 2), comments);
    QToolTip::showText(QCursor::pos(), numbersInText(text, true), this);
}

// Reads both dates from the model, so the buttons show the range in force whether it came from a
// popup, the lookup or the constructor.
void TrackerWidget::dateChanged()
{
    // The default locale is that of the program's language.
    const QLocale locale;
    beginButton->setText(locale.toString(model->dateBegin(), QLocale::ShortFormat));
    endButton->setText(locale.toString(model->dateEnd(), QLocale::ShortFormat));
}
