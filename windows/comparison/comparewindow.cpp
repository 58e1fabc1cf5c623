#include "windows/comparison/comparewindow.h"

#include "ui_comparewindow.h"

#include "app/appconfig.h"
#include "app/appenginewidgets.h"
#include "app/sharedcolors.h"
#include "app/windowhelpers.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/items/compareitem.h"
#include "cloud/items/comparemodel.h"
#include "cloud/userdata.h"
#include "display/aurawidget.h"
#include "display/barchartwidget.h"
#include "display/chakrawidget.h"
#include "display/colorbyindex.h"
#include "display/diagramwidget.h"
#include "display/hzonesbarwidget.h"
#include "display/legendwidget.h"
#include "display/lineplotwidget.h"
#include "display/multiplotwidget.h"
#include "display/qplotwidget.h"
#include "display/sebcontainerwidget.h"
#include "display/simpleimagepanel.h"
#include "display/simplelabel.h"
#include "document/datafile.h"
#include "document/diagramparams.h"
#include "document/experimenttypes.h"
#include "document/fingerparam.h"
#include "document/fingerparams.h"
#include "document/fingerpropertylist.h"
#include "interpretation/analysisparams.h"
#include "interpretation/chakraparams.h"
#include "interpretation/enneagramparams.h"
#include "interpretation/organ.h"
#include "interpretation/organsparams.h"
#include "mainwindow/compare.h"
#include "pictures/aurawidget_p.h"
#include "pictures/ballchart.h"
#include "pictures/doshaswidget.h"
#include "pictures/lifestylewidget.h"
#include "pictures/radardiagramwidget.h"
#include "plot/energybalanceplot.h"
#include "plot/environmentcloudwidget.h"
#include "plot/lineplotseries.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotsymbolicaxis.h"
#include "widgets/menubuttonaction.h"
#include "widgets/overlaywidget.h"
#include "windows/comparison/comparefieldswidget.h"
#include "windows/detail/viewfingerwindow.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QDataStream>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

bool compareLargeIcons()
{
    AppEngineWidgets *engine = AppEngineWidgets::instance();
    return engine && engine->largeIcons();
}

bool compareRight(const QString &option)
{
    return UserData::instance()->checkPermission(QStringLiteral("view"), option);
}

bool compareStatSectors()
{
    return UserData::instance()->checkPermission(QStringLiteral("scan"),
                                                 QStringLiteral("one_finger_not_finger"));
}

QString compareLabel(const DataFile *document)
{
    return document->defaultSaveFileName(QString(), QString());
}

// The list of "viewCompare/tabs": (key, visible) pairs. Anything that does
// not decode as a whole gives no pairs; the pairs are read one by one, so a
// damaged count allocates nothing.
QList<QPair<QString, bool>> compareSavedTabs()
{
    const QByteArray text
            = AppConfig::instance()->stringValue(QStringLiteral("viewCompare/tabs")).toLatin1();
    if (text.isEmpty())
        return {};
    const QByteArray::FromBase64Result decoded
            = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return {};
    QDataStream stream(*decoded);
    stream.setVersion(QDataStream::Qt_5_6); // version 17
    stream.setByteOrder(QDataStream::BigEndian);
    qint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok || count < 0)
        return {};
    QList<QPair<QString, bool>> entries;
    for (qint32 i = 0; i < count; ++i) {
        QString key;
        bool visible = false;
        stream >> key >> visible;
        if (stream.status() != QDataStream::Ok)
            return {};
        entries.append({key, visible});
    }
    return entries;
}

void compareShowUnlessHidden(QAction *action, bool offered)
{
    action->setVisible(offered && !action->property("hidden").toBool());
}

} // namespace

CompareWindow::CompareWindow(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::CompareWindow)
    , expType(ExperimentTypes::UNKNOWN_SCAN)
{
    ui->setupUi(this);
    const bool large = compareLargeIcons();
    setToolButtonsIconSize(ui->TopViewWidget, large);
    setToolButtonsIconSize(ui->EnTopWidget, large);

    viewGroup = new QActionGroup(this);
    viewGroup->setExclusive(true);
    for (QAction *action :
         {ui->actionLifestyle, ui->actionCompare, ui->actionEnergy_field, ui->actionChakras,
          ui->actionAnalysis, ui->actionDiagram_S, ui->actionDiagram_J, ui->actionBalance,
          ui->actionFingers, ui->actionGraphs, ui->actionNeurodynamic, ui->actionDoshas,
          ui->actionEnneagram})
        viewGroup->addAction(action);

    const auto takeAway = [this](QAction *action) {
        ui->EnFieldToolBar->removeAction(action);
        viewGroup->removeAction(action);
    };
    const bool efield = compareRight(QStringLiteral("efield"));
    const bool chakras = compareRight(QStringLiteral("chakras"));
    if (!efield) {
        takeAway(ui->actionEnergy_field);
        takeAway(ui->actionCompare);
    }
    if (!compareRight(QStringLiteral("fingers")))
        takeAway(ui->actionFingers);
    if (!compareRight(QStringLiteral("analysis")))
        takeAway(ui->actionAnalysis);
    if (!compareRight(QStringLiteral("organs_balance")))
        takeAway(ui->actionBalance);
    if (!chakras)
        takeAway(ui->actionChakras);
    if (!compareRight(QStringLiteral("doshas")))
        takeAway(ui->actionDoshas);
    if (!compareRight(QStringLiteral("lifestyle")))
        takeAway(ui->actionLifestyle);
    if (!compareRight(QStringLiteral("enneagram")))
        takeAway(ui->actionEnneagram);
    if (!compareRight(QStringLiteral("diagram"))) {
        takeAway(ui->actionDiagram_J);
        takeAway(ui->actionDiagram_S);
    }
    if (!compareRight(QStringLiteral("neurodynamic")))
        takeAway(ui->actionNeurodynamic);
    if (!efield && !chakras)
        takeAway(ui->actionGraphs);

    const QString analysisName = UserData::instance()->getTranslated(
            QStringLiteral("view"), QStringLiteral("analysis_name"));
    ui->actionAnalysis->setText(analysisName);
    ui->actionAnalysis->setToolTip(analysisName);

    ui->SaveAsCSVButton->setDefaultAction(ui->actionParametersExport_to_CSV);
    const bool exportRight = compareRight(QStringLiteral("export_to_csv"));
    ui->actionParametersExport_to_CSV->setVisible(exportRight);
    ui->SaveAsCSVButton->setVisible(exportRight);

    auto *menu = new QMenu(this);
    menu->addAction(ui->actionPrintParameters);
    if (ui->actionParametersExport_to_CSV->isVisible()) {
        menu->addSeparator();
        menu->addAction(ui->actionParametersExport_to_CSV);
    }
    parametersMenuAction = new MenuButtonAction(
            this, menu, QIcon(QStringLiteral(":/images/icons/printer.svg")), tr("Parameters"));
    ui->EnFieldToolBar->addAction(parametersMenuAction);
    ui->EnFieldToolBar->setIconSize(large ? QSize(24, 24) : QSize(16, 16));
    updateToolbarBorders(ui->EnFieldToolBar, true);

    // Environment curves.
    envPlots = new MultiPlotWidget;
    {
        auto *splitter = new QSplitter(Qt::Horizontal, ui->EnPlotsPage);
        splitter->addWidget(envPlots);
        splitter->addWidget(LegendWidget::createPanel(&plotsLegend));
        splitter->setSizes({1000, 200});
        styleSplitter(splitter);
        ui->EnPlotsLayout->addWidget(splitter);
        envPlots->setLegend(plotsLegend);
    }

    // Environment charts, one group per curve.
    {
        QWidget *legendPanel = LegendWidget::createPanel(&chartsLegend);
        chartsWidget = new QWidget;
        auto *grid = new QGridLayout(chartsWidget);
        grid->setContentsMargins(4, 4, 4, 4);
        grid->setSpacing(4);
        for (int i = 0; i < envPlots->entries().size(); ++i)
            addEnvironmentCharts(envPlots->entries().at(i)->title, chartsLegend, grid, i);
        auto *splitter = new QSplitter(Qt::Horizontal, ui->EnChartsPage);
        splitter->addWidget(chartsWidget);
        splitter->addWidget(legendPanel);
        splitter->setSizes({1000, 200});
        styleSplitter(splitter);
        ui->EnChartsLayout->addWidget(splitter);
    }

    // Environment cloud.
    {
        cloudWidget = new EnvironmentCloudWidget;
        auto *splitter = new QSplitter(Qt::Horizontal, ui->EnCloudPage);
        splitter->addWidget(cloudWidget);
        splitter->addWidget(LegendWidget::createPanel(&cloudLegend));
        splitter->setSizes({1000, 200});
        styleSplitter(splitter);
        ui->EnCloudLayout->addWidget(splitter);
        cloudWidget->setLegend(cloudLegend);
    }

    // Energy fields.
    const bool sectors = compareRight(QStringLiteral("efield_sectors"));
    auraWidget = AuraWidget::createWithLegend(ui->AuraPage, true, sectors, &auraDetails);
    auraWidget->setHoverSelection(sectors);
    auraWidget->setAuraPalette(2);
    connect(auraWidget, &AuraWidget::currentSelectionChanged, this,
            &CompareWindow::currentAuraSelectionChanged);
    connect(auraWidget, &AuraWidget::clickedOnSector, this, &CompareWindow::clickedOnAuraSector);
    if (auraDetails)
        auraDetails->clear();

    compareFields = new CompareFieldsWidget(ui->ComparePage);
    ui->ComparePageLayout->addWidget(compareFields);

    // Chakras with their two view options.
    chakraWidget = ChakraWidget::createWithLegend(
            ui->ChakraPage, true, compareRight(QStringLiteral("chakras_description")));
    coloredViewButton = new QToolButton(chakraWidget);
    coloredViewButton->setCheckable(true);
    coloredViewButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    coloredViewButton->setText(tr("Colored view"));
    coloredViewButton->adjustSize();
    coloredViewButton->move(2, 17);
    nervousCentersButton = new QToolButton(chakraWidget);
    nervousCentersButton->setCheckable(true);
    nervousCentersButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    nervousCentersButton->setText(tr("Nervous centers"));
    nervousCentersButton->adjustSize();
    nervousCentersButton->move(
            coloredViewButton->geometry().right() - coloredViewButton->geometry().left(), 17);
    connect(coloredViewButton, &QToolButton::clicked, this, [this] {
        chakraWidget->setSimpleView(!coloredViewButton->isChecked());
        chakraWidget->update();
    });
    connect(nervousCentersButton, &QToolButton::clicked, this, [this] {
        chakraWidget->setOnlyCenters(nervousCentersButton->isChecked());
        chakraWidget->update();
        updateChakraTexts();
    });

    // Diagrams, each with its zone legend (and the reserve line) under it.
    const auto placeDiagram = [this](DiagramWidget *diagram, QWidget *page,
                                     const QList<QWidget *> &below) {
        auto *splitter = qobject_cast<QSplitter *>(diagram->parentWidget());
        auto *container = new QWidget;
        container->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        auto *layout = new QVBoxLayout(container);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(diagram, 1);
        for (QWidget *widget : below)
            layout->addWidget(widget);
        if (splitter) {
            splitter->insertWidget(0, container);
            splitter->setSizes({1000, 200});
        } else {
            page->layout()->addWidget(container);
        }
        connect(diagram, &DiagramWidget::clickOnDiagram, this, &CompareWindow::onClickOnDiagram);
    };
    diagramS = DiagramWidget::createWithLegend(true, ui->DiagramPage, true, 0);
    placeDiagram(diagramS, ui->DiagramPage, {ui->DiagramLegendLabel});
    diagramJ = DiagramWidget::createWithLegend(true, ui->DiagramIPage, true, 0);
    reserveLabel = new QLabel;
    reserveLabel->setAlignment(Qt::AlignCenter);
    reserveLabel->setProperty("class", QStringLiteral("subtitle"));
    reserveLabel->hide();
    placeDiagram(diagramJ, ui->DiagramIPage, {reserveLabel, ui->DiagramILegendLabel});
    if (diagramJ->legendWidget())
        connect(diagramJ->legendWidget(), &LegendWidget::currentRowChanged, this,
                &CompareWindow::currentDiagramILegendRowChanged);

    // Balance of the organs of one experiment.
    {
        auto *panel = new QWidget;
        auto *layout = new QVBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(4);
        balanceWidget = new EnergyBalancePlot(panel);
        balanceWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        balanceLegendLabel = new QLabel(panel);
        balanceLegendLabel->setAlignment(Qt::AlignCenter);
        balanceLegendLabel->setWordWrap(true);
        layout->addWidget(balanceWidget, 1);
        layout->addWidget(balanceLegendLabel);
        ui->BalanceSplitter->addWidget(panel);
        ui->BalanceSplitter->addWidget(LegendWidget::createPanel(&balanceLegend));
        ui->BalanceSplitter->setSizes({1000, 200});
        styleSplitter(ui->BalanceSplitter);
        connect(balanceLegend, &LegendWidget::currentRowChanged, this,
                &CompareWindow::currentBalanceLegendRowChanged);
    }

    // Fingers.
    for (int finger = FingerType::FINGER_1R; finger <= FingerType::FINGER_5L; ++finger) {
        const QString name = FingerType::name(finger);
        auto *window = new ViewFingerWindow(this);
        window->setWindowTitle(name);
        fingerWindows.append(window);
        auto *tab = new QWidget;
        auto *layout = new QVBoxLayout(tab);
        layout->setContentsMargins(9, 9, 9, 9);
        layout->addWidget(window);
        ui->FingersTab->addTab(tab, name);
    }
    ui->FingersPageSplitter->addWidget(LegendWidget::createPanel(&fingersLegend));
    ui->FingersPageSplitter->setSizes({1000, 200});
    styleSplitter(ui->FingersPageSplitter);
    connect(fingersLegend, &LegendWidget::currentRowChanged, this,
            &CompareWindow::currentFingersLegendRowChanged);

    // Graphs.
    {
        QWidget *legendPanel = LegendWidget::createPanel(&graphsLegend);
        BarChartWidget **charts[4]
                = {&leftEnergyChart, &frontEnergyChart, &rightEnergyChart, &chakraAlignmentChart};
        const QString titles[4] = {tr("Left energy"), tr("Front energy"), tr("Right energy"),
                                   tr("Chakras alignment")};
        for (int i = 0; i < 4; ++i) {
            auto *chart = new BarChartWidget;
            chart->setTitle(titles[i]);
            chart->setPrecision(2);
            chart->setFrameShape(QFrame::StyledPanel);
            chart->setFrameShadow(QFrame::Plain);
            chart->setLegendWidget(graphsLegend);
            ui->GraphsGridLayout->addWidget(chart, 0, i);
            *charts[i] = chart;
        }
        ui->GraphsPageSplitter->addWidget(legendPanel);
        ui->GraphsPageSplitter->setSizes({1000, 200});
        styleSplitter(ui->GraphsPageSplitter);
        if (!efield) {
            leftEnergyChart->hide();
            frontEnergyChart->hide();
            rightEnergyChart->hide();
        }
        if (!chakras)
            chakraAlignmentChart->hide();
    }

    // Analysis values.
    analysisContainer = SEBContainerWidget::createWithLegend(ui->AnalysisPage, true);
    for (int bar = 2; bar <= 5; ++bar)
        analysisContainer->setBarExpanded(bar, false);
    enAnalysisContainer = SEBContainerWidget::createWithLegend(ui->EnAnalysisPage, true);

    // One-finger statistics.
    statPlot = new QPlotWidget;
    statPlot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    statPlot->setTitle(tr("Statistics"));
    statPlot->setShowLegend(false);
    statPlot->setShowTitle(true);
    {
        auto *values = new QPlotNumericAxis(QString(), 0.0, 10.0, 11, 0, 2, false);
        values->setGridVisible(true);
        values->setLabelsVisible(true);
        statPlot->setYAxis(values);
        auto *series = new QPlotSymbolicAxis(QString(), QStringList());
        series->setGridVisible(true);
        series->setLabelsVisible(false);
        statPlot->setXAxis(series);
    }
    ui->ofSplitter->addWidget(statPlot);
    ui->ofSplitter->addWidget(LegendWidget::createPanel(&statLegend));
    ui->ofSplitter->setSizes({1000, 200});
    styleSplitter(ui->ofSplitter);
    ui->OfStatParamCombo->clear();
    ui->OfStatParamCombo->addItems(FingerPropertyList::instance()->propertyNames());
    connect(ui->OfStatSectorCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CompareWindow::ofStatComboSelected);
    connect(ui->OfStatParamCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CompareWindow::ofStatComboSelected);

    doshasWidget = DoshasWidget::createWithLegend(ui->DoshasPage, true);

    ballChart = BallChart::createWithLegend(ui->LifestylePage, true);
    ballChart->setValueSuffix(QStringLiteral("%"));
    const double ratio = std::max(1.0, devicePixelRatioF());
    for (int i = 1; i <= 6; ++i) {
        ballChart->setBallPixmap(
                i - 1, LifeStyleWidget::sphereIcon(i, QSize(128, 128), ratio, false, false), false);
        ballChart->setBallPixmap(
                i - 1, LifeStyleWidget::sphereIcon(i, QSize(128, 128), ratio, true, false), true);
    }

    radarWidget = RadarDiagramWidget::createWithLegend(ui->EnneagramPage, true);
    connect(radarWidget, &RadarDiagramWidget::clicked, this, &CompareWindow::clickedOnEnneagram);

    overlay = new OverlayWidget(this);
    overlay->setAlpha(255);
    overlay->setBgColor(colorWhite);
    overlay->setTextColor(colorDarkGray);
    overlay->setIcon(QIcon(QStringLiteral(":/images/icons/scale-balance.svg")));
    overlay->setIconSize(QSize(128, 128));
    overlay->hide();

    // Not built yet: the comparison's pictures, tables, reports, statistics
    // and the one-finger statistics plot.
    for (QWidget *command :
         {static_cast<QWidget *>(ui->SaveAsPictureButton), static_cast<QWidget *>(ui->ReportButton),
          static_cast<QWidget *>(ui->StatisticsButton),
          static_cast<QWidget *>(ui->OfStatAnalysisButton)})
        command->setEnabled(false);
    ui->actionPrintParameters->setEnabled(false);
    ui->actionParametersExport_to_CSV->setEnabled(false);

    applyChakraWidgetSettings();
    restoreTabs();
}

CompareWindow::~CompareWindow()
{
    qDeleteAll(dataFiles);
    dataFiles.clear();
    delete ui;
}

void CompareWindow::addEnvironmentCharts(const QString &title, LegendWidget *legend,
                                         QGridLayout *grid, int index)
{
    EnvironmentChartGroup group;
    BarChartWidget **charts[3] = {&group.min, &group.max, &group.mid};
    const QString titles[3] = {tr("Min"), tr("Max"), tr("Mid")};
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    for (int i = 0; i < 3; ++i) {
        auto *chart = new BarChartWidget;
        chart->setTitle(titles[i]);
        chart->setLegendWidget(legend);
        chart->setPrecision(1);
        chart->setFrameShape(QFrame::StyledPanel);
        chart->setFrameShadow(QFrame::Plain);
        row->addWidget(chart);
        *charts[i] = chart;
    }
    auto *label = new SimpleLabel;
    label->setText(title);
    label->setFont(widgetFontForPixels(label, 10));
    label->setMinimumHeight(QFontMetrics(label->font()).height());
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(label, 1);
    column->addLayout(row, 100);
    grid->addLayout(column, index / 3, index % 3);
    envCharts.append(group);
}

QList<TabActionInfo> CompareWindow::tabActions() const
{
    QList<TabActionInfo> list;
    const QList<QAction *> actions = ui->EnFieldToolBar->actions();
    for (QAction *action : actions) {
        const QString key = action->property("key").toString();
        if (key.isEmpty())
            continue;
        list.append({key, action->icon(), action->text()});
    }
    return list;
}

void CompareWindow::restoreTabs()
{
    const QList<QPair<QString, bool>> entries = compareSavedTabs();
    QToolBar *bar = ui->EnFieldToolBar;
    for (int i = 0; i < entries.size(); ++i) {
        const QList<QAction *> actions = bar->actions();
        int position = -1;
        for (int k = 0; k < actions.size(); ++k) {
            if (actions.at(k)->property("key").toString() == entries.at(i).first) {
                position = k;
                break;
            }
        }
        if (position < 0 || entries.at(i).first.isEmpty())
            continue;
        QAction *action = actions.at(position);
        action->setVisible(entries.at(i).second);
        action->setProperty("hidden", !entries.at(i).second);
        if (position != i && i < actions.size()) {
            QAction *before = actions.at(i);
            bar->removeAction(action);
            bar->insertAction(before, action);
        }
    }
    ensureCheckedAction(viewGroup->actions(), true);
    updateToolbarBorders(bar, true);
}

void CompareWindow::applyChakraWidgetSettings()
{
    chakraWidget->loadSettings(QStringLiteral("chakrawidget"));
    chakraWidget->update();
    coloredViewButton->setChecked(!chakraWidget->simpleView());
    nervousCentersButton->setChecked(chakraWidget->onlyCenters());
    updateChakraTexts();
}

void CompareWindow::updateChakraTexts()
{
    if (chakraWidget->onlyCenters()) {
        ui->actionChakras->setText(tr("Nervous centers"));
        chakraAlignmentChart->setTitle(tr("Nervous centers alignment"));
    } else {
        ui->actionChakras->setText(tr("Chakras"));
        chakraAlignmentChart->setTitle(tr("Chakras alignment"));
    }
    ui->actionChakras->setToolTip(ui->actionChakras->text());
    chakraAlignmentChart->update();
}

// Views.

void CompareWindow::showView(int page, QWidget *focus)
{
    ui->EnFieldStackedWidget->setCurrentIndex(page);
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
}

void CompareWindow::on_actionCompare_triggered()
{
    showView(0, nullptr);
}

void CompareWindow::on_actionLifestyle_triggered()
{
    showView(1, ballChart->legend());
}

void CompareWindow::on_actionEnergy_field_triggered()
{
    showView(2, auraWidget->legendWidget());
}

void CompareWindow::on_actionChakras_triggered()
{
    showView(3, chakraWidget->legendWidget());
}

void CompareWindow::on_actionAnalysis_triggered()
{
    QWidget *first = enAnalysisContainer->bar(0);
    showView(4, first);
}

void CompareWindow::on_actionDiagram_S_triggered()
{
    showView(5, diagramS->legendWidget());
}

void CompareWindow::on_actionDiagram_J_triggered()
{
    showView(6, diagramJ->legendWidget());
}

void CompareWindow::on_actionBalance_triggered()
{
    showView(7, balanceLegend);
}

void CompareWindow::on_actionFingers_triggered()
{
    showView(8, fingersLegend);
}

void CompareWindow::on_actionGraphs_triggered()
{
    showView(9, graphsLegend);
}

void CompareWindow::on_actionNeurodynamic_triggered()
{
    showView(10, nullptr);
}

void CompareWindow::on_actionDoshas_triggered()
{
    showView(11, doshasWidget->isEmpty() ? nullptr : doshasWidget->picture(0));
}

void CompareWindow::on_actionEnneagram_triggered()
{
    showView(12, radarWidget->legend());
}

void CompareWindow::showEnvironmentPage(int page, QToolButton *button, QWidget *focus)
{
    ui->EnStackedWidget->setCurrentIndex(page);
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
    for (QToolButton *other : {ui->EnPlotsButton, ui->EnChartsButton, ui->EnCloudButton})
        other->setChecked(other == button);
}

void CompareWindow::on_EnPlotsButton_clicked()
{
    showEnvironmentPage(0, ui->EnPlotsButton, plotsLegend);
}

void CompareWindow::on_EnChartsButton_clicked()
{
    showEnvironmentPage(1, ui->EnChartsButton, chartsLegend);
}

void CompareWindow::on_EnCloudButton_clicked()
{
    showEnvironmentPage(2, ui->EnCloudButton, cloudLegend);
}

void CompareWindow::on_ReturnButton_clicked()
{
    emit backClicked();
}

// The pictures, tables, reports and statistics of the comparison and the
// one-finger statistics plot are not built yet: their commands stay disabled
// (see the constructor) and these slots do nothing.
void CompareWindow::on_SaveAsPictureButton_clicked() {}

void CompareWindow::on_ReportButton_clicked() {}

void CompareWindow::on_actionPrintParameters_triggered() {}

void CompareWindow::on_actionParametersExport_to_CSV_triggered() {}

void CompareWindow::on_StatisticsButton_clicked() {}

void CompareWindow::ofStatComboSelected(int) {}

void CompareWindow::on_OfStatAnalysisButton_toggled(bool) {}

// Selection and finger details.

void CompareWindow::currentAuraSelectionChanged(FingerType::Type finger, int sector)
{
    if (!auraDetails)
        return;
    auraDetails->clear();
    const int entry = auraWidget->selectedIndex();
    if (sector == -1 || entry < 0 || entry >= m_auraDocuments.size())
        return;
    FingerParams *fingers = m_auraDocuments.at(entry)->fingerParams();
    const FingerParam *param = fingers ? fingers->get(finger) : nullptr;
    if (!param)
        return;
    auraDetails->showSector(param, sector);
}

void CompareWindow::clickedOnAuraSector(FingerType::Type finger, int sector)
{
    if (sector == -1)
        return;
    const int entry = auraWidget->selectedIndex();
    if (entry < 0 || entry >= m_auraDocuments.size())
        return;
    showFingerDetails(dataFiles.indexOf(m_auraDocuments.at(entry)), finger, sector);
}

void CompareWindow::onClickOnDiagram(QString, double, FingerType::Type finger, int sector)
{
    auto *diagram = qobject_cast<DiagramWidget *>(sender());
    if (!diagram)
        return;
    const QList<DataFile *> &documents
            = diagram == diagramS ? m_diagramSDocuments : m_diagramJDocuments;
    const int entry = diagram->selectedDiagram();
    if (entry < 0 || entry >= documents.size())
        return;
    showFingerDetails(dataFiles.indexOf(documents.at(entry)), finger, sector);
}

void CompareWindow::showFingerDetails(int index, FingerType::Type finger, int sector)
{
    if (index < 0 || index >= dataFiles.size())
        return;
    DataFile *document = dataFiles.at(index);
    const bool statSectors = compareStatSectors();
    FingerParams *fingers = document->fingerParams();
    const FingerParam *param = fingers ? fingers->get(finger) : nullptr;
    if (!param)
        return;
    ViewFingerWindow::showFinger(const_cast<FingerParam *>(param), sector, compareLabel(document),
                                 statSectors, 2);
}

void CompareWindow::currentBalanceLegendRowChanged(int currentrow)
{
    if (currentrow < 0 || currentrow >= dataFiles.size())
        return;
    fillBalance(dataFiles.at(currentrow));
}

// The paired organs of every organ system, numbered, as left and right bars.
void CompareWindow::fillBalance(DataFile *document)
{
    OrgansParams *organs = document->organsParams();
    if (!organs || !organs->loaded())
        return;
    QStringList labels;
    QStringList lines;
    QVector<OrganBalanceValue> values;
    int n = 1;
    const QList<Organ *> list = organs->organsOfSystem(-1);
    for (const Organ *organ : list) {
        if (!organ->isPair())
            continue;
        labels << QString::number(n);
        lines << QStringLiteral("%1. %2").arg(n).arg(organ->name());
        values.append({organ->leftValue(), organ->rightValue(), organ->balance()});
        ++n;
    }
    balanceLegendLabel->setText(lines.join(QStringLiteral("  ")));
    balanceWidget->setBalanceValues(labels, values);
}

void CompareWindow::currentFingersLegendRowChanged(int currentrow)
{
    if (currentrow < 0 || currentrow >= dataFiles.size())
        return;
    const bool statSectors = compareStatSectors();
    FingerParams *fingers = dataFiles.at(currentrow)->fingerParams();
    for (int i = 0; i < fingerWindows.size(); ++i) {
        const FingerParam *param = fingers ? fingers->get(FingerType::Type(i)) : nullptr;
        fingerWindows.at(i)->setFingerParam(const_cast<FingerParam *>(param), statSectors);
    }
}

void CompareWindow::currentDiagramILegendRowChanged(int currentrow)
{
    if (currentrow < 0 || currentrow >= m_diagramJDocuments.size()) {
        reserveLabel->hide();
        return;
    }
    DiagramParams *diagram = m_diagramJDocuments.at(currentrow)->diagramParams();
    if (!diagram) {
        reserveLabel->hide();
        return;
    }
    const double value = std::floor(diagram->hs() + 0.5);
    if (value < 0) {
        reserveLabel->hide();
        return;
    }
    reserveLabel->setText(tr("Energy reserve") + QStringLiteral("* ")
                          + QString::number(qint64(value)) + QStringLiteral("%"));
    reserveLabel->show();
}

void CompareWindow::clickedOnEnneagram(int index)
{
    if (dataFiles.isEmpty())
        return;
    EnneagramParams *enneagram = dataFiles.first()->enneagramParams();
    if (!enneagram)
        return;
    QMessageBox::information(this, enneagram->title(index), enneagram->fullDescription(index),
                             QMessageBox::Ok);
}

// Loading.

void CompareWindow::setCommandsEnabled(bool enabled)
{
    ui->TopViewWidget->setEnabled(enabled);
    parametersMenuAction->setEnabled(enabled);
}

void CompareWindow::runLoadProgress(int row, int rows)
{
    overlay->setText(tr("Loading... (%1/%2)").arg(row).arg(rows));
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

DataFile *CompareWindow::loadEntry(int proxyRow)
{
    Compare *compare = Compare::instance();
    const QModelIndex source
            = compare->proxyModel()->mapToSource(compare->proxyModel()->index(proxyRow, 0));
    if (!source.isValid())
        return nullptr;
    const auto item = compare->model()->getItemByRow(source.row()).objectCast<CompareItem>();
    if (!item)
        return nullptr;
    const QString fileName = ContentSourceManager::instance()->getExpFileName(item->id());
    if (fileName.isEmpty() || !QFileInfo::exists(fileName))
        return nullptr;
    auto *document = new DataFile(this);
    document->setUserName(item->name());
    document->setUserSex(item->sex());
    document->setUserBirthday(item->birthday());
    if (!document->load(fileName)) {
        delete document;
        return nullptr;
    }
    document->setComments(item->comments());
    dataFiles.append(document);
    return document;
}

void CompareWindow::loadExperiments(int exptype)
{
    // The event loop runs between documents: a second comparison started
    // meanwhile would delete the documents this one works on.
    if (m_loading)
        return;
    m_loading = true;
    setCommandsEnabled(false);
    overlay->show();
    QCoreApplication::processEvents();

    // What keeps pointers into the old documents lets go of them first.
    m_auraDocuments.clear();
    m_diagramSDocuments.clear();
    m_diagramJDocuments.clear();
    for (ViewFingerWindow *window : qAsConst(fingerWindows))
        window->setFingerParam(nullptr, false);
    if (auraDetails)
        auraDetails->clear();
    qDeleteAll(dataFiles);
    dataFiles.clear();
    expType = exptype;

    switch (exptype) {
    case ExperimentTypes::ENVIRONMENT_SCAN:
        loadEnvironment();
        break;
    case ExperimentTypes::FULL_SCAN:
        loadFullScan();
        break;
    case ExperimentTypes::STRESSTEST_SCAN:
        loadStressTest();
        break;
    case ExperimentTypes::ONEFINGER_SCAN:
        loadOneFinger();
        break;
    default:
        break;
    }

    overlay->hide();
    setCommandsEnabled(true);
    m_loading = false;
}

void CompareWindow::loadEnvironment()
{
    envPlots->clear();
    cloudWidget->clear();
    for (const EnvironmentChartGroup &group : qAsConst(envCharts)) {
        group.min->clear();
        group.max->clear();
        group.mid->clear();
    }
    const int rows = Compare::instance()->proxyModel()->rowCount();
    for (int row = 0; row < rows; ++row) {
        DataFile *document = loadEntry(row);
        if (!document)
            continue;
        const QString label = compareLabel(document);
        if (!envPlots->setDataFile(document, QStringLiteral("plotdata"), label))
            continue;
        const QList<MultiPlotWidget::PlotEntry *> &plots = envPlots->entries();
        for (int g = 0; g < envCharts.size() && g < plots.size(); ++g) {
            const LinePlotSeries *series = plots.at(g)->plot->lastSeries();
            if (!series)
                continue;
            const EnvironmentChartGroup &group = envCharts.at(g);
            const QString comments = document->comments();
            if (series->minValue() <= series->maxValue()) {
                const int count = series->count();
                const double mid = count > 0 ? series->sum() / count : 0.0;
                group.max->addBar(label, series->maxValue(), comments);
                group.min->addBar(label, series->minValue(), comments);
                group.mid->addBar(label, mid, comments);
            } else {
                group.max->addBar(label, 0.0, comments);
                group.min->addBar(label, 0.0, comments);
                group.mid->addBar(label, 0.0, comments);
            }
        }
    }
    envPlots->updateLegend();
    for (const EnvironmentChartGroup &group : qAsConst(envCharts)) {
        group.min->refreshLegend();
        group.max->refreshLegend();
        group.mid->refreshLegend();
    }
    MultiPlotWidget::PlotEntry *intensity = envPlots->findPlot(QStringLiteral("plote"));
    MultiPlotWidget::PlotEntry *area = envPlots->findPlot(QStringLiteral("plots"));
    if (intensity && area)
        cloudWidget->setExperiments(area->plot, intensity->plot, true);
    cloudWidget->fillLegend();
    plotsLegend->setCurrentRow(0);
    chartsLegend->setCurrentRow(0);
    cloudLegend->setCurrentRow(0);
    on_EnPlotsButton_clicked();
    ui->StatisticsButton->show();
    ui->ReportButton->hide();
    ui->VEexpTypesViewWidget->setCurrentWidget(ui->EnvPage);
}

void CompareWindow::loadFullScan()
{
    auraWidget->clear();
    chakraWidget->clear();
    enAnalysisContainer->clear();
    doshasWidget->clear();
    ballChart->clear();
    radarWidget->clear();
    diagramS->clear();
    diagramJ->clear();
    leftEnergyChart->clear();
    frontEnergyChart->clear();
    rightEnergyChart->clear();
    chakraAlignmentChart->clear();
    compareFields->clear();
    fingersLegend->clear();
    balanceLegend->clear();
    ui->FingersTab->setCurrentIndex(0);

    const bool balanceRight = compareRight(QStringLiteral("analysis_balance"));
    const int rows = Compare::instance()->proxyModel()->rowCount();
    for (int row = 0; row < rows; ++row) {
        runLoadProgress(row + 1, rows);
        DataFile *document = loadEntry(row);
        if (!document)
            continue;
        const int i = dataFiles.size() - 1;
        const QString label = compareLabel(document);
        const QString comments = document->comments();
        fingersLegend->addRow(colorByIndex(quint32(i)), label, comments);
        const bool hasField = auraWidget->setAuraData(document, label, false);
        if (hasField)
            m_auraDocuments.append(document);
        chakraWidget->setChakraData(document, label, false);
        if (diagramS->setDiagramData(document, label, false, false))
            m_diagramSDocuments.append(document);
        if (diagramJ->setDiagramData(document, label, true, false))
            m_diagramJDocuments.append(document);
        const int entry = auraWidget->selectedIndex();
        if (hasField && entry >= 0) {
            BarChartWidget *charts[3] = {leftEnergyChart, frontEnergyChart, rightEnergyChart};
            for (int p = 0; p < 3; ++p) {
                const AuraProjection *projection = auraWidget->projectionData(entry, p);
                charts[p]->addBar(label, projection ? projection->value : 0.0, comments);
            }
        }
        ChakraParams *chakraParams = document->chakraParams();
        chakraAlignmentChart->addBar(label, chakraParams ? chakraParams->midAlign() : 0.0,
                                     comments);
        if (hasField)
            compareFields->addExperiment(document, auraWidget);
        doshasWidget->addExperiment(document, label);
        ballChart->addExperiment(document, label);
        radarWidget->addExperiment(document, label);
        if (enAnalysisContainer->setBarData(document, label, false)) {
            for (int bar = 2; bar <= 5; ++bar) {
                if (enAnalysisContainer->isBarExpanded(bar))
                    enAnalysisContainer->setBarExpanded(bar, balanceRight);
            }
            AnalysisParams *analysis = document->analysisParams();
            if (hasField && analysis) {
                auraWidget->setSectorValues(document->fingerParams(), analysis->energy());
                compareFields->refreshLastValueText(auraWidget);
            }
        }
        if (hasField && entry >= 0) {
            const AuraProjection *front = auraWidget->projectionData(entry, 1);
            frontEnergyChart->setBarValue(front ? front->value : 0.0, -1);
        }
    }

    auraWidget->refreshLegend();
    chakraWidget->refreshLegend();
    enAnalysisContainer->refreshLegend();
    diagramS->refreshLegend();
    diagramJ->refreshLegend();
    doshasWidget->fillLegend();
    ballChart->fillLegend();
    radarWidget->fillLegend();
    leftEnergyChart->refreshLegend();
    frontEnergyChart->refreshLegend();
    rightEnergyChart->refreshLegend();
    chakraAlignmentChart->refreshLegend();
    compareFields->alignImageSizes();

    graphsLegend->setCurrentRow(0);
    balanceLegend->copyFrom(fingersLegend);
    balanceLegend->setCurrentRow(0);
    fingersLegend->setCurrentRow(0);
    if (diagramJ->legendWidget() && diagramJ->legendWidget()->count() > 0)
        currentDiagramILegendRowChanged(diagramJ->legendWidget()->currentRow());
    else
        reserveLabel->hide();

    ui->StatisticsButton->hide();
    compareShowUnlessHidden(ui->actionDoshas, !doshasWidget->isEmpty());
    compareShowUnlessHidden(ui->actionLifestyle, !ballChart->isEmpty());
    compareShowUnlessHidden(ui->actionEnneagram, !radarWidget->isEmpty());
    compareShowUnlessHidden(ui->actionNeurodynamic, dataFiles.size() > 2);
    ui->VEexpTypesViewWidget->setCurrentWidget(ui->EnFieldPage);
    const bool anyView = ensureCheckedAction(viewGroup->actions(), false);
    ui->EnFieldStackedWidget->setVisible(anyView);
    ui->EnFieldToolBar->setVisible(anyView);
    ui->ReportButton->setVisible(anyView && compareRight(QStringLiteral("report")));
    updateToolbarBorders(ui->EnFieldToolBar, true);
    updateNeurodynamicText();
}

// The neurodynamic text comes from the neurodynamic report of the page's
// documents; until the page has one, the view stays empty.
void CompareWindow::updateNeurodynamicText()
{
    ui->NeurodynamicsContent->clear();
}

void CompareWindow::loadStressTest()
{
    analysisContainer->clear();
    const int rows = Compare::instance()->proxyModel()->rowCount();
    for (int row = 0; row < rows; ++row) {
        runLoadProgress(row + 1, rows);
        DataFile *document = loadEntry(row);
        if (!document)
            continue;
        analysisContainer->setBarData(document, compareLabel(document), false);
    }
    analysisContainer->refreshLegend();
    if (QWidget *first = analysisContainer->bar(0))
        first->setFocus(Qt::OtherFocusReason);
    ui->ReportButton->hide();
    ui->StatisticsButton->hide();
    ui->VEexpTypesViewWidget->setCurrentWidget(ui->AnalysisPage);
}

void CompareWindow::loadOneFinger()
{
    statLegend->clear();
    const bool statSectors = UserData::instance()->checkPermission(
            QStringLiteral("scan"), QStringLiteral("one_finger_not_finger"));
    const auto firstFinger = [](const DataFile *document) -> const FingerParam * {
        FingerParams *fingers = document->fingerParams();
        if (!fingers || fingers->fingerList().isEmpty())
            return nullptr;
        return fingers->fingerList().first();
    };
    const auto namesOf = [statSectors](const FingerParam *finger) {
        return finger ? (statSectors ? finger->statSectorNames() : finger->sectorNames())
                      : QStringList();
    };
    int smallest = 1000;
    int reference = -1;
    const int rows = Compare::instance()->proxyModel()->rowCount();
    for (int row = 0; row < rows; ++row) {
        runLoadProgress(row + 1, rows);
        DataFile *document = loadEntry(row);
        if (!document)
            continue;
        const int i = dataFiles.size() - 1;
        const FingerParam *finger = firstFinger(document);
        if (finger) {
            const int n = namesOf(finger).size();
            if (reference < 0 || n < smallest) {
                reference = i;
                smallest = n;
            }
        }
        statLegend->addRow(colorByIndex(quint32(i)), compareLabel(document), document->comments());
    }
    statLegend->setCurrentRow(0);
    statLegend->setFocus(Qt::OtherFocusReason);

    QStringList names;
    if (reference >= 0) {
        const DataFile *referenceFile = dataFiles.at(reference);
        names = namesOf(firstFinger(referenceFile));
        for (int i = 0; i < dataFiles.size(); ++i) {
            if (i == reference || dataFiles.at(i)->userSex() == referenceFile->userSex())
                continue;
            const QStringList other = namesOf(firstFinger(dataFiles.at(i))).mid(0, smallest);
            for (int k = 0; k < names.size(); ++k) {
                const QString name = other.value(k);
                if (!name.isEmpty() && name != names.at(k))
                    names[k] = names.at(k) + QStringLiteral(" / ") + name;
            }
            break;
        }
    }
    ui->OfStatSectorCombo->clear();
    ui->OfStatSectorCombo->addItem(tr("Whole image"));
    ui->OfStatSectorCombo->addItems(names);
    ui->OfStatSectorCombo->setCurrentIndex(0);
    ui->OfStatParamCombo->setCurrentIndex(0);
    ui->ReportButton->hide();
    ui->StatisticsButton->hide();
    ui->VEexpTypesViewWidget->setCurrentWidget(ui->OfPage);
}
