#pragma once

#include "plot/plotvalue.h"

#include <QDate>
#include <QDateTime>
#include <QSharedPointer>
#include <QVariantMap>
#include <QVector>
#include <QWidget>

#include <functional>

class CardItem;
class ContentSource;
class QJsonRpcMessage;
class DateComboWidget;
class DatefilterPopup;
class ExperimentPropertyModel;
class InformationLabel;
class OverlayWidget;
class QCheckBox;
class QComboBox;
class QPlotBase;
class QPlotMultiPointsArray;
class QPlotNumericAxis;
class QPlotPointsArray;
class QPlotSymbolicAxis;
class QPlotWidget;
class QToolButton;

// Widens low and high by the values; an empty vector changes nothing.
void extendValueRange(const QVector<double> &values, double &low, double &high);

// The tracker page: the values of one tracked parameter of the current card's
// experiments over a range of days, over the parameter's zones and beside the
// client's three biorhythm cycles.
class TrackerWidget : public QWidget
{
    Q_OBJECT
public:
    using Clock = std::function<QDate()>;

    // The clock gives today's date, the first range; empty: QDate::currentDate.
    explicit TrackerWidget(QWidget *parent = nullptr, const Clock &today = Clock());
    ~TrackerWidget() override;

    // The card's birthday and experiments; an empty pointer means no card.
    // Until a day is picked on the page, the range opens on the card's scans:
    // from the day of its first to the day of its last (the range stays as it
    // is for a card without scans); a day picked on the page is kept for
    // every card.
    void setCard(const QSharedPointer<CardItem> &card);

    // Appends the values of path of the model's experiments made in [from, to).
    void collectValues(const QDateTime &from, const QDateTime &to, const QString &path,
                       QVector<double> &values, QVector<QVariantMap> &datas) const;

    QPlotWidget *plotWidget() const { return plot; }
    DateComboWidget *birthdayWidget() const { return birthdayCombo; }
    QPlotNumericAxis *valueAxis() const { return yAxis; }
    QPlotSymbolicAxis *labelAxis() const { return xAxis; }
    QPlotPointsArray *cycleCurve(int index) const;
    QPlotMultiPointsArray *valuesItem() const { return valuesSeries; }
    QToolButton *beginDateButton() const { return beginButton; }
    QToolButton *endDateButton() const { return endButton; }
    DatefilterPopup *beginDatePopup() const { return beginPopup; }
    DatefilterPopup *endDatePopup() const { return endPopup; }
    QComboBox *parameterBox() const { return parameterCombo; }
    QCheckBox *autoscaleBox() const { return autoscaleCheck; }
    ExperimentPropertyModel *propertyModel() const { return model; }
    InformationLabel *errorText() const { return errorLabel; }
    OverlayWidget *loadingOverlay() const { return overlay; }

public slots:
    void refreshPlot();
    void loadingChanged();
    void errorChanged();
    void hoverPoint(PlotValue v, const QPlotBase *plot);
    void dateChanged();

private:
    void addColumn(const QDateTime &from, const QDateTime &to, const QString &path, double &dataMin,
                   double &dataMax);
    // Asks for the first (or, with last, the latest) scan of spanCard.
    void askScanSpan(bool last);
    void readScanSpan(const QJsonRpcMessage &response);
    void rangeChanged();
    void addCyclePoints(const QDate &birthday, const QDate &day, double amp);

    QPlotWidget *plot = nullptr;
    DateComboWidget *birthdayCombo = nullptr;
    QPlotNumericAxis *yAxis = nullptr;
    QPlotSymbolicAxis *xAxis = nullptr;
    QPlotPointsArray *physicalCurve = nullptr;
    QPlotPointsArray *emotionalCurve = nullptr;
    QPlotPointsArray *intellectualCurve = nullptr;
    QPlotMultiPointsArray *valuesSeries = nullptr;
    QToolButton *beginButton = nullptr;
    QToolButton *endButton = nullptr;
    DatefilterPopup *beginPopup = nullptr;
    DatefilterPopup *endPopup = nullptr;
    QComboBox *parameterCombo = nullptr;
    QCheckBox *autoscaleCheck = nullptr;
    ExperimentPropertyModel *model = nullptr;
    InformationLabel *errorLabel = nullptr;
    OverlayWidget *overlay = nullptr;

    // The first range: opened on the card's scans until a day is picked.
    ContentSource *spanSource = nullptr;
    bool rangeChosen = false;  // a range not set by the page itself
    bool settingRange = false; // the page sets the range
    int spanCard = -1;         // the card whose scans the range waits for; -1: none
    int askedCard = -1;        // the card of the query under way; -1: none
    bool askedLast = false;    // that query asks for the latest scan
    QDate spanFirst;           // the day of the card's first scan
};
