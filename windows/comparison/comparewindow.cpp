/*
 * Builds the window that compares several recorded experiments side by side. The constructor
 * creates the pages for the four experiment types and takes away the views the user has no right
 * to. loadExperiments() then frees the previous documents, loads new ones from the rows of
 * Compare's proxy model and hands them to the loader of the experiment type, which feeds the
 * widgets and shows its page. dataFiles owns the documents, and a document's index there also
 * picks its colour. m_auraDocuments, m_diagramSDocuments and m_diagramJDocuments point to the
 * documents a view accepted, so an entry of such a view has to be mapped back through its list.
 * The picture, table, report and statistics slots work on what the last load left behind, and the
 * picture and table slots choose by expType.
 */
#include "windows/comparison/comparewindow.h"

#include "ui_comparewindow.h"

#include "app/appconfig.h"
#include "app/appenginewidgets.h"
#include "app/bidihelpers.h"
#include "app/drawhelpers.h"
#include "app/imagehelpers.h"
#include "app/sharedcolors.h"
#include "app/texthelpers.h"
#include "app/thememanager.h"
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
#include "display/picturelegend.h"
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
#include "glow/glowmath.h"
#include "interpretation/analysisparams.h"
#include "interpretation/chakraparams.h"
#include "interpretation/enneagramparams.h"
#include "interpretation/organ.h"
#include "interpretation/organsparams.h"
#include "mainwindow/compare.h"
#include "pictures/aurawidget_p.h"
#include "pictures/ballchart.h"
#include "pictures/diagramwidget_p.h"
#include "pictures/doshaswidget.h"
#include "pictures/lifestylewidget.h"
#include "pictures/radardiagramwidget.h"
#include "plot/environmentcloudwidget.h"
#include "plot/lineplotseries.h"
#include "plot/onefingerstatplot.h"
#include "plot/qplotboxwhiskers.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotpointsarray.h"
#include "plot/qplotsymbolicaxis.h"
#include "reports/balancewidget.h"
#include "reports/energycomparereport.h"
#include "reports/fullreportoptionsdialog.h"
#include "reports/neuroreport.h"
#include "reports/paramsreport.h"
#include "widgets/baseoutfile.h"
#include "widgets/menubuttonaction.h"
#include "widgets/overlaywidget.h"
#include "widgets/reportprogress.h"
#include "windows/comparison/comparefieldswidget.h"
#include "windows/comparison/ofwindow.h"
#include "windows/detail/editdocumentwindow.h"
#include "windows/detail/monstatwindow.h"
#include "windows/detail/paramsexportdialog.h"
#include "windows/detail/viewfingerwindow.h"
#include "windows/viewer/energywindow.h"
#include "windows/viewer/monwindow.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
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

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {

bool compareLargeIcons()
{
    // Without an engine instance the short-circuit gives false, so the window falls back to the
    // small icons.
    AppEngineWidgets *engine = AppEngineWidgets::instance();
    return engine && engine->largeIcons();
}

bool compareRight(const QString &option)
{
    return UserData::instance()->checkPermission(QStringLiteral("view"), option);
}

bool compareStatSectors()
{
    // loadOneFinger() and the one-finger table export ask for the same right directly, so a change
    // of these two keys has to be made there as well.
    return UserData::instance()->checkPermission(QStringLiteral("scan"),
                                                 QStringLiteral("one_finger_not_finger"));
}

QString compareLabel(const DataFile *document)
{
    // The finger window gets this label unchanged; legends and picture titles go through
    // compareShownLabel().
    return document->defaultSaveFileName(QString(), QString());
}

// The name of a document in legends and picture titles: the name in the
// file-name form, with its time ("09_38") kept in one piece in a
// right-to-left language.
QString compareShownLabel(const DataFile *document)
{
    const QString label = compareLabel(document);
    return rightToLeftLanguage() ? isolateLeftToRightPieces(label, false) : label;
}

// The list of "viewCompare/tabs": (key, visible) pairs. Anything that does
// not decode as a whole gives no pairs; the pairs are read one by one, so a
// damaged count allocates nothing.
QList<QPair<QString, bool>> compareSavedTabs()
{
    return AppConfig::decodePairList(
            AppConfig::instance()->stringValue(QStringLiteral("viewCompare/tabs")));
}

void compareShowUnlessHidden(QAction *action, bool offered)
{
    // The "hidden" property holds the user's saved choice from restoreTabs(), so a view that has
    // data still stays away if the user switched it off. An action without the property counts as
    // not hidden, because an invalid QVariant converts to false.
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
    // At most one view is checked at a time. saveFullScanPicture() relies on that when it tests
    // the actions one after another.
    viewGroup->setExclusive(true);
    for (QAction *action :
         {ui->actionLifestyle, ui->actionCompare, ui->actionEnergy_field, ui->actionChakras,
          ui->actionAnalysis, ui->actionDiagram_S, ui->actionDiagram_J, ui->actionBalance,
          ui->actionFingers, ui->actionGraphs, ui->actionNeurodynamic, ui->actionDoshas,
          ui->actionEnneagram})
        viewGroup->addAction(action);

    // Removes an action from the bar and from the group. The group's list is what
    // ensureCheckedAction() is given, so an action left there would remain a candidate for the
    // checked view although its button is gone.
    const auto takeAway = [this](QAction *action) {
        ui->EnFieldToolBar->removeAction(action);
        viewGroup->removeAction(action);
    };
    const bool efield = compareRight(QStringLiteral("efield"));
    const bool chakras = compareRight(QStringLiteral("chakras"));
    // One right covers two views: the compare page is filled from the aura widget's fields and has
    // no data of its own.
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
    // The graphs page holds three energy charts and one chakra chart, so it goes away only when
    // both rights are missing. With one of them the page stays and the charts of the other are
    // hidden further down.
    if (!efield && !chakras)
        takeAway(ui->actionGraphs);

    // The name comes from the translated permission option, so the tool bar shows the same wording
    // as the rights do. The report header later reads it back from this action.
    const QString analysisName = UserData::instance()->getTranslated(
            QStringLiteral("view"), QStringLiteral("analysis_name"));
    ui->actionAnalysis->setText(analysisName);
    ui->actionAnalysis->setToolTip(analysisName);

    ui->SaveAsCSVButton->setDefaultAction(ui->actionParametersExport_to_CSV);
    const bool exportRight = compareRight(QStringLiteral("export_to_csv"));
    // The action and the button are hidden separately: the action also stands in the parameters
    // menu, while the button has a place of its own on the page.
    ui->actionParametersExport_to_CSV->setVisible(exportRight);
    ui->SaveAsCSVButton->setVisible(exportRight);

    auto *menu = new QMenu(this);
    menu->addAction(ui->actionPrintParameters);
    // Reads back the visibility set just above, so the separator and the export entry appear
    // together or not at all.
    if (ui->actionParametersExport_to_CSV->isVisible()) {
        menu->addSeparator();
        menu->addAction(ui->actionParametersExport_to_CSV);
    }
    // Kept as a member because setCommandsEnabled() has to switch it off while documents are
    // loading.
    parametersMenuAction = new MenuButtonAction(
            this, menu, QIcon(QStringLiteral(":/images/icons/printer.svg")), tr("Parameters"));
    ui->EnFieldToolBar->addAction(parametersMenuAction);
    ui->EnFieldToolBar->setIconSize(large ? QSize(24, 24) : QSize(16, 16));
    updateToolbarBorders(ui->EnFieldToolBar, true);

    // Environment curves: the monitoring view with the part of its tool bar
    // that works on compared curves (cut, analysis, print and the view
    // commands from zoom-in on).
    monWindow = new MonWindow(nullptr, this, {0, 1});
    // The plot widget belongs to monWindow and is only borrowed here. Loading, picture saving,
    // table export and the statistics window all work on this one pointer.
    envPlots = monWindow->plotWidget();
    {
        // Looks an action up by its object name. The names have to match those in MonWindow, since
        // the results are used below without a null test.
        const auto monAction = [this](const char *name) {
            return monWindow->findChild<QAction *>(QLatin1String(name));
        };
        QAction *zoomIn = monAction("actionZoomIn");
        QAction *print = monAction("actionPrint");
        QAction *analysis = monAction("actionAnalysis");
        QAction *cut = monAction("actionCut");
        QToolBar *bar = monWindow->toolBar();
        // Hides what stands in front of zoom-in first; print, analysis and cut are shown again
        // afterwards. The other way round, the loop would hide those of them that stand in front
        // of zoom-in.
        const QList<QAction *> actions = bar->actions();
        for (QAction *action : actions) {
            if (action == zoomIn)
                break;
            action->setVisible(false);
        }
        print->setEnabled(true);
        analysis->setEnabled(true);
        // Places print directly in front of zoom-in. The tool button is looked up after the
        // insertion because a tool bar makes a new button for an inserted action, and the text
        // style has to reach that one.
        bar->insertAction(zoomIn, print);
        if (QToolButton *button = toolButtonOfAction(print))
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        print->setVisible(true);
        analysis->setVisible(true);
        // insertSeparator() puts the line in front of the given action. As print was inserted
        // right before zoom-in, the second separator falls between these two.
        bar->insertSeparator(analysis);
        bar->insertSeparator(zoomIn);
        cut->setVisible(true);
        bar->setIconSize(large ? QSize(24, 24) : QSize(16, 16));
        updateToolbarBorders(bar, true);
    }
    {
        auto *splitter = new QSplitter(Qt::Horizontal, ui->EnPlotsPage);
        splitter->addWidget(monWindow);
        splitter->addWidget(LegendWidget::createPanel(&plotsLegend));
        // QSplitter treats the sizes as weights: 1000 to 200 gives the legend about a sixth of the
        // width, whatever the page measures. The other pages use the same pair so that their
        // legends line up.
        splitter->setSizes({1000, 200});
        styleSplitter(splitter);
        ui->EnPlotsLayout->addWidget(splitter);
        // createPanel() hands the legend out through its pointer argument, so this call has to
        // come after it.
        envPlots->setLegend(plotsLegend);
    }

    // Environment charts, one group per curve.
    {
        // The panel is created before the charts although it enters the splitter after them,
        // because addEnvironmentCharts() passes chartsLegend on to the charts it makes.
        QWidget *legendPanel = LegendWidget::createPanel(&chartsLegend);
        chartsWidget = new QWidget;
        auto *grid = new QGridLayout(chartsWidget);
        grid->setContentsMargins(4, 4, 4, 4);
        grid->setSpacing(4);
        // One chart group for each plot, in the order of the plots. loadEnvironment() pairs group
        // g with plot g by index alone, so the two lists must keep the same order.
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
    // auraDetails is filled through the last argument and can stay null, which is why its users
    // test it before touching it.
    auraWidget = AuraWidget::createWithLegend(ui->AuraPage, true, sectors, &auraDetails);
    auraWidget->setHoverSelection(sectors);
    auraWidget->setProjectionFlag(false);
    auraWidget->setAuraPalette(2);
    // A changed selection updates the details beside the picture, while a click on a sector opens
    // the finger window; hence two signals with two slots.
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
    // The two option buttons are children of the chakra widget itself and lie on top of its
    // picture without a layout. Their size and place therefore have to be set by hand.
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
    // right() minus left() is the width of the first button less one, 79 for a button 80 wide, so
    // the place of the second follows the length of the translated text. The first button must
    // have had its adjustSize() before this.
    nervousCentersButton->move(
            coloredViewButton->geometry().right() - coloredViewButton->geometry().left(), 17);
    // The button means the opposite of the widget's flag: checked is coloured, which is not the
    // simple view. Connecting clicked rather than toggled keeps setChecked() in
    // applyChakraWidgetSettings() from coming back here.
    connect(coloredViewButton, &QToolButton::clicked, this, [this] {
        chakraWidget->setSimpleView(!coloredViewButton->isChecked());
        chakraWidget->update();
    });
    // This option also renames the view, so the texts are updated along with the picture.
    connect(nervousCentersButton, &QToolButton::clicked, this, [this] {
        chakraWidget->setOnlyCenters(nervousCentersButton->isChecked());
        chakraWidget->update();
        updateChakraTexts();
    });

    // Diagrams, each with its zone legend (and the reserve line) under it.
    const auto placeDiagram = [this](DiagramWidget *diagram, QWidget *page,
                                     const QList<QWidget *> &below) {
        // The parent has to be read now: adding the diagram to the container's layout further down
        // makes the container its new parent, and the splitter could no longer be found this way.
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
            // The diagram has already left the splitter, so index 0 puts the container in front of
            // what remains there, and the sizes have to be set anew for the changed set of
            // children.
            splitter->insertWidget(0, container);
            splitter->setSizes({1000, 200});
        } else {
            // Without a splitter the container goes straight into the page's own layout, so the
            // page must already have one.
            page->layout()->addWidget(container);
        }
        connect(diagram, &DiagramWidget::clickOnDiagram, this, &CompareWindow::onClickOnDiagram);
    };
    // The two diagrams differ by the first argument, false for S and true for J. Both send their
    // clicks to onClickOnDiagram(), which tells them apart by the sender.
    diagramS = DiagramWidget::createWithLegend(false, ui->DiagramPage, true, 0);
    placeDiagram(diagramS, ui->DiagramPage, {ui->DiagramLegendLabel});
    diagramJ = DiagramWidget::createWithLegend(true, ui->DiagramIPage, true, 0);
    // The label has no parent yet; the layout in placeDiagram() gives it one. It stays hidden
    // until currentDiagramILegendRowChanged() finds a reserve to show.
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
        // This widget shows one document at a time. The legend beside it serves as the chooser,
        // through currentBalanceLegendRowChanged().
        balanceWidget = new BalanceWidget;
        balanceWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        ui->BalanceSplitter->addWidget(balanceWidget);
        ui->BalanceSplitter->addWidget(LegendWidget::createPanel(&balanceLegend));
        ui->BalanceSplitter->setSizes({1000, 200});
        styleSplitter(ui->BalanceSplitter);
        connect(balanceLegend, &LegendWidget::currentRowChanged, this,
                &CompareWindow::currentBalanceLegendRowChanged);
    }

    // Fingers.
    for (int finger = FingerType::FINGER_1R; finger <= FingerType::FINGER_5L; ++finger) {
        // The pages are added in the order of the finger types. currentFingersLegendRowChanged()
        // casts a page index straight to FingerType::Type, so the two numberings have to stay
        // equal.
        const QString name = FingerType::name(finger);
        auto *tab = new QWidget;
        auto *layout = new QVBoxLayout(tab);
        layout->setContentsMargins(9, 9, 9, 9);
        fingerWindows.addPage(tab, name);
        // Ten finger names in one row: a narrow page shortens them, the tool
        // tip keeps the whole name.
        ui->FingersTab->setTabToolTip(ui->FingersTab->addTab(tab, name), name);
    }
    ui->FingersPageSplitter->addWidget(LegendWidget::createPanel(&fingersLegend));
    ui->FingersPageSplitter->setSizes({1000, 200});
    styleSplitter(ui->FingersPageSplitter);
    connect(fingersLegend, &LegendWidget::currentRowChanged, this,
            &CompareWindow::currentFingersLegendRowChanged);

    // Graphs.
    {
        // The array of addresses lets one loop create the charts and still store each in its own
        // member. The order left, front, right is also the order of the projections in
        // loadFullScan().
        QWidget *legendPanel = LegendWidget::createPanel(&graphsLegend);
        BarChartWidget **charts[4]
                = {&leftEnergyChart, &frontEnergyChart, &rightEnergyChart, &chakraAlignmentChart};
        const QString titles[4] = {tr("Left energy"), tr("Front energy"), tr("Right energy"),
                                   tr("Chakras alignment")};
        for (int i = 0; i < 4; ++i) {
            auto *chart = new BarChartWidget;
            chart->setTitle(titles[i]);
            chart->setPrecision(2);
            // Read on the grid: the bars of several experiments leave no
            // room for value texts.
            chart->setShowValues(false);
            chart->setShowGrid(true);
            // A bar's length is its value: a scale from 90 to 100 makes a
            // few per cent look like a fall to nothing.
            chart->setIncludeZero(true);
            chart->setFrameShape(QFrame::StyledPanel);
            chart->setFrameShadow(QFrame::Plain);
            chart->setLegendWidget(graphsLegend);
            ui->GraphsGridLayout->addWidget(chart, 0, i);
            *charts[i] = chart;
        }
        ui->GraphsPageSplitter->addWidget(legendPanel);
        ui->GraphsPageSplitter->setSizes({1000, 200});
        styleSplitter(ui->GraphsPageSplitter);
        // The charts are hidden rather than left out, because loadFullScan() adds bars to all four
        // without asking for the rights again.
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
    // Bars 2 to 5 of the stress-test values start collapsed. The container for full scans, created
    // next, gets its say on the same bars in loadFullScan() instead, where the right to them is
    // tested.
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
        // ofStatComboSelected() casts both axes back with static_cast, so the axis classes set
        // here must not change without that method. The range 0 to 10 is also what it returns to
        // when there is no value to plot.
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
    // The combo is filled before its signal is connected, so filling it triggers no evaluation.
    ui->OfStatParamCombo->clear();
    // The row in this combo is later used as an index into FingerPropertyList's properties(), so
    // the names must come in the same order as that list.
    ui->OfStatParamCombo->addItems(FingerPropertyList::instance()->propertyNames());
    connect(ui->OfStatSectorCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CompareWindow::ofStatComboSelected);
    connect(ui->OfStatParamCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CompareWindow::ofStatComboSelected);

    doshasWidget = DoshasWidget::createWithLegend(ui->DoshasPage, true);

    ballChart = BallChart::createWithLegend(ui->LifestylePage, true);
    ballChart->setRowCount(6);
    ballChart->setValueSuffix(QStringLiteral("%"));
    // Never below 1, so the icons get at least their logical size in pixels.
    const double ratio = std::max(1.0, devicePixelRatioF());
    for (int i = 1; i <= 6; ++i) {
        // Icons are numbered from 1 to 6, balls from 0 to 5. Every ball gets two pictures, and the
        // flag that selects the icon variant equals the one that says which picture of the ball it
        // is.
        ballChart->setBallPixmap(
                i - 1, LifeStyleWidget::sphereIcon(i, QSize(128, 128), ratio, false, false), false);
        ballChart->setBallPixmap(
                i - 1, LifeStyleWidget::sphereIcon(i, QSize(128, 128), ratio, true, false), true);
    }

    radarWidget = RadarDiagramWidget::createWithLegend(ui->EnneagramPage, true);
    connect(radarWidget, &RadarDiagramWidget::clicked, this, &CompareWindow::clickedOnEnneagram);

    // Created after the pages, so it is stacked above them as a later child. loadExperiments()
    // shows it for the time of loading.
    overlay = new OverlayWidget(this);
    overlay->setAlpha(255);
    overlay->setBgColor(colorWhite);
    overlay->setTextColor(colorDarkGray);
    overlay->setIcon(QIcon(QStringLiteral(":/images/icons/scale-balance.svg")));
    overlay->setIconSize(QSize(128, 128));
    overlay->hide();

    neuroReport = new NeuroReport(this);

    // These two calls come last because they need finished widgets: the first sets both chakra
    // buttons and the title of the alignment chart, the second reorders the complete tool bar.
    applyChakraWidgetSettings();
    restoreTabs();
}

CompareWindow::~CompareWindow()
{
    // Only dataFiles is emptied with deletion. The lists kept for the single views hold the same
    // pointers, so deleting through them as well would free a document twice.
    qDeleteAll(dataFiles);
    dataFiles.clear();
    // The ui object merely holds pointers; the widgets it created are children of this window and
    // are destroyed with it.
    delete ui;
}

void CompareWindow::addEnvironmentCharts(const QString &title, LegendWidget *legend,
                                         QGridLayout *grid, int index)
{
    // Builds one block, a title above three bar charts, and places it in the grid three to a row:
    // index 4 lands in row 1, column 1. The group is appended to envCharts, so calls have to come
    // with rising index for list position and index to agree.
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
        // Rounded as the plots' Min, Max and Mid and the statistics show the
        // same values.
        chart->setPrecision(2);
        // Levels of one room against another: the bars start at zero.
        chart->setIncludeZero(true);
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
    // Stretch 1 against 100 leaves the title about its minimum height and gives the charts the
    // rest.
    column->addWidget(label, 1);
    column->addLayout(row, 100);
    grid->addLayout(column, index / 3, index % 3);
    envCharts.append(group);
}

QList<TabActionInfo> CompareWindow::tabActions() const
{
    // Lists the actions in the present order of the bar, so an order set by restoreTabs() shows up
    // here. Hidden actions are included, while actions removed for want of a right are no longer
    // on the bar and so are missing. Without a key an action could not be named in the saved list
    // and is left out.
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
    // Applies the saved order and visibility: entry i is moved to position i. With A, B, C on the
    // bar and C, A, B saved, the first round puts C in front of A, and the other two are then
    // already in place. Actions the list does not name are left visible as they are.
    const QList<QPair<QString, bool>> entries = compareSavedTabs();
    QToolBar *bar = ui->EnFieldToolBar;
    for (int i = 0; i < entries.size(); ++i) {
        // Fetched again in every round, because an earlier round may have moved an action and
        // shifted the positions.
        const QList<QAction *> actions = bar->actions();
        int position = -1;
        for (int k = 0; k < actions.size(); ++k) {
            if (actions.at(k)->property("key").toString() == entries.at(i).first) {
                position = k;
                break;
            }
        }
        // A saved key can belong to an action that was removed for want of a right. The test for
        // an empty key matters too: it would equal the missing key of an action without that
        // property and move the wrong one.
        if (position < 0 || entries.at(i).first.isEmpty())
            continue;
        QAction *action = actions.at(position);
        action->setVisible(entries.at(i).second);
        // The user's choice is stored apart from the visibility, because loadFullScan() shows and
        // hides some actions depending on their data and must not lose the choice.
        action->setProperty("hidden", !entries.at(i).second);
        if (position != i && i < actions.size()) {
            QAction *before = actions.at(i);
            bar->removeAction(action);
            bar->insertAction(before, action);
        }
    }
    // The view that was checked may just have been hidden, so the group has to be looked at again
    // after the loop.
    ensureCheckedAction(viewGroup->actions(), true);
    updateToolbarBorders(bar, true);
}

void CompareWindow::applyChakraWidgetSettings()
{
    // Loads the saved options into the widget and then copies them to the buttons. setChecked()
    // emits no clicked signal, so the handlers in the constructor do not write them back. The
    // texts follow last because they depend on the loaded mode.
    chakraWidget->loadSettings(QStringLiteral("chakrawidget"));
    chakraWidget->update();
    coloredViewButton->setChecked(!chakraWidget->simpleView());
    nervousCentersButton->setChecked(chakraWidget->onlyCenters());
    updateChakraTexts();
}

void CompareWindow::updateChakraTexts()
{
    // The mode renames both the tool bar action and the chart. The action's text is the single
    // source of the name: picture titles, the table export and the reports read it from there, so
    // it must be up to date whenever the mode changes.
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
    // The page numbers passed by the slots below are positions in the stacked widget of the form.
    // Reordering the pages there means changing the numbers here. A null focus widget leaves the
    // keyboard focus where it is.
    ui->EnFieldStackedWidget->setCurrentIndex(page);
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
}

void CompareWindow::on_actionCompare_triggered()
{
    // This slot and the other on_ slots have no connect call here: setupUi() connects them by
    // name, so renaming the object or the slot silently breaks the link.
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
    // The container may have no first bar; showView() accepts the null pointer and then sets no
    // focus.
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
    // Asks for the first picture only when there is one, as the widget is empty if no document
    // delivered doshas.
    showView(11, doshasWidget->isEmpty() ? nullptr : doshasWidget->picture(0));
}

void CompareWindow::on_actionEnneagram_triggered()
{
    showView(12, radarWidget->legend());
}

void CompareWindow::showEnvironmentPage(int page, QToolButton *button, QWidget *focus)
{
    // The three buttons behave like a radio group, and on_SaveAsPictureButton_clicked() reads from
    // them which page is shown.
    ui->EnStackedWidget->setCurrentIndex(page);
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
    // Sets the state of all three explicitly: a click on a checkable button that is already on
    // would otherwise switch it off and leave none checked.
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

// Selection and finger details.

void CompareWindow::currentAuraSelectionChanged(FingerType::Type finger, int sector)
{
    if (!auraDetails)
        return;
    // Cleared before the tests, so leaving a sector or choosing an entry without data does not
    // keep the details of the previous one.
    auraDetails->clear();
    // The widget's entry number is an index into m_auraDocuments, because loadFullScan() appends a
    // document to that list exactly when the widget accepted it. The range test covers a selection
    // made while the list is empty.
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
    // Translates the entry back to a position in dataFiles. If the second of three documents has
    // no field, entry 1 is the third document and the index becomes 2.
    showFingerDetails(dataFiles.indexOf(m_auraDocuments.at(entry)), finger, sector);
}

void CompareWindow::onClickOnDiagram(QString, double, FingerType::Type finger, int sector)
{
    // Both diagrams end up here, and sender() tells which one. Called directly instead of by a
    // signal, the slot finds no sender and does nothing.
    auto *diagram = qobject_cast<DiagramWidget *>(sender());
    if (!diagram)
        return;
    // Each diagram has its own list of accepted documents, so the same entry number can mean
    // different documents in the two.
    const QList<DataFile *> &documents
            = diagram == diagramS ? m_diagramSDocuments : m_diagramJDocuments;
    const int entry = diagram->selectedDiagram();
    if (entry < 0 || entry >= documents.size())
        return;
    showFingerDetails(dataFiles.indexOf(documents.at(entry)), finger, sector);
}

void CompareWindow::showFingerDetails(int index, FingerType::Type finger, int sector)
{
    // The callers pass the result of indexOf(), which is -1 for a document that is not in the
    // list.
    if (index < 0 || index >= dataFiles.size())
        return;
    DataFile *document = dataFiles.at(index);
    const bool statSectors = compareStatSectors();
    FingerParams *fingers = document->fingerParams();
    const FingerParam *param = fingers ? fingers->get(finger) : nullptr;
    if (!param)
        return;
    // showFinger() takes a non-const pointer, whereas the lookup is kept const here; the cast
    // bridges the two.
    ViewFingerWindow::showFinger(const_cast<FingerParam *>(param), sector, compareLabel(document),
                                 statSectors, 2);
}

void CompareWindow::currentBalanceLegendRowChanged(int currentrow)
{
    // Here the legend row is directly an index into dataFiles: balanceLegend is a copy of
    // fingersLegend, which gets a row for each loaded document.
    if (currentrow < 0 || currentrow >= dataFiles.size())
        return;
    balanceWidget->setDataFile(dataFiles.at(currentrow), false);
}

void CompareWindow::currentFingersLegendRowChanged(int currentrow)
{
    if (currentrow < 0 || currentrow >= dataFiles.size())
        return;
    const bool statSectors = compareStatSectors();
    FingerParams *fingers = dataFiles.at(currentrow)->fingerParams();
    // Every page is set, also those whose finger is missing in this experiment. They receive null,
    // so that no picture of the previously selected experiment remains.
    for (int i = 0; i < fingerWindows.size(); ++i) {
        const FingerParam *param = fingers ? fingers->get(FingerType::Type(i)) : nullptr;
        fingerWindows.setFingerParam(i, const_cast<FingerParam *>(param), statSectors);
    }
}

void CompareWindow::currentDiagramILegendRowChanged(int currentrow)
{
    // The row counts the documents the diagram accepted, not those in dataFiles. Row -1, no
    // selection, hides the label as well.
    if (currentrow < 0 || currentrow >= m_diagramJDocuments.size()) {
        reserveLabel->hide();
        return;
    }
    DiagramParams *diagram = m_diagramJDocuments.at(currentrow)->diagramParams();
    if (!diagram) {
        reserveLabel->hide();
        return;
    }
    // Rounds halves upwards, so 41.5 becomes 42. The sign is tested after rounding: -0.4 still
    // counts as 0 and is shown, -0.6 becomes -1 and hides the label.
    const double value = std::floor(diagram->hs() + 0.5);
    if (value < 0) {
        reserveLabel->hide();
        return;
    }
    const QString reserve = percentValueText(value);
    // Right-to-left text would put the percent sign in front.
    reserveLabel->setText(tr("Energy reserve") + QStringLiteral("* ")
                          + (rightToLeftLanguage() ? leftToRightIsolate(reserve) : reserve));
    reserveLabel->show();
}

void CompareWindow::clickedOnEnneagram(int index)
{
    if (dataFiles.isEmpty())
        return;
    // The texts come from the first document's enneagram, whichever experiment is selected. If
    // that document has none, no box opens.
    EnneagramParams *enneagram = dataFiles.first()->enneagramParams();
    if (!enneagram)
        return;
    QMessageBox::information(this, enneagram->title(index), enneagram->fullDescription(index),
                             QMessageBox::Ok);
}

// Loading.

void CompareWindow::setCommandsEnabled(bool enabled)
{
    // Loading lets the event loop run, so a click could otherwise start an export or a report on a
    // half-filled dataFiles. The parameters menu sits in another tool bar and is switched on its
    // own.
    ui->TopViewWidget->setEnabled(enabled);
    parametersMenuAction->setEnabled(enabled);
}

void CompareWindow::runLoadProgress(int row, int rows)
{
    // The row is counted from 1 for the text. Processing events repaints the overlay, but it also
    // delivers clicks and key presses, which is why loadExperiments() disables the commands and
    // guards itself with m_loading.
    overlay->setText(tr("Loading... (%1/%2)").arg(row).arg(rows));
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

DataFile *CompareWindow::loadEntry(int proxyRow)
{
    // Loads the experiment behind one row of the proxy model, so the documents come in the sorted
    // and filtered order of that model. Null means the row is left out: it has no source, is no
    // CompareItem, has no file on disk or could not be read. The loaders then go on with the next
    // row.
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
    // A document that failed is not yet in dataFiles, so it has to be deleted here.
    if (!document->load(fileName)) {
        delete document;
        return nullptr;
    }
    document->setComments(item->comments());
    // Appended as the last step, so a caller finds the index of the returned document as
    // dataFiles.size() - 1.
    dataFiles.append(document);
    return document;
}

// Replaces the whole comparison. With a type the switch does not know, the old documents are still
// dropped and expType is set, but the page shown does not change.
void CompareWindow::loadExperiments(int exptype)
{
    // The event loop runs between documents: a second comparison started
    // meanwhile would delete the documents this one works on.
    if (m_loading)
        return;
    m_loading = true;
    // The overlay is shown and painted before the first document, as reading a file blocks the
    // event loop.
    setCommandsEnabled(false);
    overlay->show();
    QCoreApplication::processEvents();

    // What keeps pointers into the old documents lets go of them first.
    m_auraDocuments.clear();
    // Emptied together with the aura list before the deletion; the click slots index these lists
    // and would otherwise reach freed documents.
    m_diagramSDocuments.clear();
    m_diagramJDocuments.clear();
    // A null parameter makes a finger page give up its picture while the document that owns it
    // still exists.
    for (int i = 0; i < fingerWindows.size(); ++i)
        fingerWindows.setFingerParam(i, nullptr, false);
    if (auraDetails)
        auraDetails->clear();
    qDeleteAll(dataFiles);
    dataFiles.clear();
    // Stored in the same step that empties dataFiles, with no event processing in between, so an
    // export slot does not see the new type together with old documents.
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
    // Plots, cloud and charts are emptied first because the loop below only appends.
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
        const QString label = compareShownLabel(document);
        // A document that delivers no plot data stays in dataFiles but gets neither a curve nor
        // bars, so in this comparison curve numbers and document indices can differ.
        if (!envPlots->setDataFile(document, QStringLiteral("plotdata"), label))
            continue;
        const QList<MultiPlotWidget::PlotEntry *> &plots = envPlots->entries();
        // Group g belongs to plot g. The loop stops at the shorter of the two lists, so a missing
        // plot or group is no error.
        for (int g = 0; g < envCharts.size() && g < plots.size(); ++g) {
            // The last series is the one setDataFile() has just added for this document.
            const LinePlotSeries *series = plots.at(g)->plot->lastSeries();
            if (!series)
                continue;
            const EnvironmentChartGroup &group = envCharts.at(g);
            const QString comments = document->comments();
            // A computed plot has no value where its window is not yet
            // full (the entropy of a recording shorter than its window has
            // none at all); the mean is taken over the values there are, and
            // a plot without values keeps its legend row but draws no bar
            // rather than a 0 that was never measured.
            int valued = 0;
            for (const LinePlotPoint &point : series->points())
                if (point.hasValue())
                    ++valued;
            // Besides requiring a value, this rejects a series whose minimum still lies above its
            // maximum. The mean divides by the number of points with a value: if 4 of 10 points
            // have none, the sum is divided by 6.
            if (valued > 0 && series->minValue() <= series->maxValue()) {
                group.max->addBar(label, series->maxValue(), comments);
                group.min->addBar(label, series->minValue(), comments);
                group.mid->addBar(label, series->sum() / valued, comments);
            } else {
                // Not-a-number stands for a bar without a value. Adding it keeps the bars and
                // legend rows of the three charts in step with one another.
                const double none = std::numeric_limits<double>::quiet_NaN();
                group.max->addBar(label, none, comments);
                group.min->addBar(label, none, comments);
                group.mid->addBar(label, none, comments);
            }
        }
    }
    // The legends are rebuilt once after the loop, when the series and bars are complete.
    envPlots->updateLegend();
    for (const EnvironmentChartGroup &group : qAsConst(envCharts)) {
        group.min->refreshLegend();
        group.max->refreshLegend();
        group.mid->refreshLegend();
    }
    MultiPlotWidget::PlotEntry *intensity = envPlots->findPlot(QStringLiteral("plote"));
    MultiPlotWidget::PlotEntry *area = envPlots->findPlot(QStringLiteral("plots"));
    // The cloud sets one quantity against the other, so it needs both plots and stays empty if
    // either is missing.
    if (intensity && area)
        cloudWidget->setExperiments(area->plot, intensity->plot, true);
    cloudWidget->fillLegend();
    plotsLegend->setCurrentRow(0);
    chartsLegend->setCurrentRow(0);
    cloudLegend->setCurrentRow(0);
    // Called like a click, so that page, focus and button states go back to the plots together.
    on_EnPlotsButton_clicked();
    // Statistics are offered for environment comparisons and the report for full scans; each
    // loader sets both buttons, because the previous load may have been of another type.
    ui->StatisticsButton->show();
    ui->ReportButton->hide();
    ui->VEexpTypesViewWidget->setCurrentWidget(ui->EnvPage);
}

void CompareWindow::loadFullScan()
{
    // Every view is emptied before the loop, which only appends. A view left out here would mix
    // the old experiments with the new ones.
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
        // Progress is reported before the document is read, so the number shown is that of the row
        // being worked on.
        runLoadProgress(row + 1, rows);
        DataFile *document = loadEntry(row);
        if (!document)
            continue;
        // loadEntry() has just appended the document, so this is its index in dataFiles. Rows that
        // failed to load leave no gap in the numbering.
        const int i = dataFiles.size() - 1;
        const QString label = compareShownLabel(document);
        const QString comments = document->comments();
        fingersLegend->addRow(colorByIndex(quint32(i)), label, comments);
        // The views that leave out a document without their data still
        // show every other one in the colour of its index.
        const QColor colour = colorByIndex(quint32(i));
        const bool hasField = auraWidget->setAuraData(document, label, false);
        if (hasField) {
            m_auraDocuments.append(document);
            // The last entry of the widget is the one just added, and it gets the colour of the
            // document's index. If document 1 of three has no field, entries 0 and 1 show colours
            // 0 and 2.
            auraWidget->setDataSetColor(auraWidget->viewCount() - 1, colour);
        }
        chakraWidget->setChakraData(document, label, false);
        if (diagramS->setDiagramData(document, label, false, false)) {
            m_diagramSDocuments.append(document);
            // The same rule as for the energy field: the size of the list less one is the
            // diagram's own entry, while the colour comes from the document's index.
            diagramS->diagram()->setDiagramColor(m_diagramSDocuments.size() - 1, colour);
        }
        if (diagramJ->setDiagramData(document, label, true, false)) {
            m_diagramJDocuments.append(document);
            diagramJ->diagram()->setDiagramColor(m_diagramJDocuments.size() - 1, colour);
        }
        // Every document has its bar in every graph, so that bar i, legend
        // row i and colour i name the same experiment; a document without
        // an energy field has a bar without a value.
        const int entry = hasField ? auraWidget->selectedIndex() : -1;
        BarChartWidget *energyCharts[3] = {leftEnergyChart, frontEnergyChart, rightEnergyChart};
        for (int p = 0; p < 3; ++p) {
            const AuraProjection *projection
                    = entry >= 0 ? auraWidget->projectionData(entry, p) : nullptr;
            energyCharts[p]->addBar(label,
                                    projection ? projection->value
                                               : std::numeric_limits<double>::quiet_NaN(),
                                    comments);
        }
        // Unlike the energy charts, this one gets a 0 when the parameters are missing. The bar is
        // added in either case, which keeps bar i with document i.
        ChakraParams *chakraParams = document->chakraParams();
        chakraAlignmentChart->addBar(label, chakraParams ? chakraParams->midAlign() : 0.0,
                                     comments);
        // Takes the same documents as the aura widget, so entry i here and in m_auraDocuments is
        // the same experiment. addReportPictures() builds on that.
        if (hasField)
            compareFields->addExperiment(document, auraWidget);
        doshasWidget->addExperiment(document, label);
        ballChart->addExperiment(document, label);
        radarWidget->addExperiment(document, label);
        if (enAnalysisContainer->setBarData(document, label, false)) {
            // Touches only bars that are expanded at the moment: with the right they stay open,
            // without it they are closed. A bar already collapsed is not opened again.
            for (int bar = 2; bar <= 5; ++bar) {
                if (enAnalysisContainer->isBarExpanded(bar))
                    enAnalysisContainer->setBarExpanded(bar, balanceRight);
            }
            // The sector values need both an energy field and the analysis energy. They are set
            // after the experiment was added to compareFields, so the value text written there has
            // to be refreshed.
            AnalysisParams *analysis = document->analysisParams();
            if (hasField && analysis) {
                auraWidget->setSectorValues(document->fingerParams(), analysis->energy());
                compareFields->refreshLastValueText(auraWidget);
            }
        }
        // Reads the front value again, because setSectorValues() above ran after the bar was
        // added. Index -1 addresses the last bar, the one of this document, so this must happen
        // before the next document adds its own.
        if (hasField && entry >= 0) {
            const AuraProjection *front = auraWidget->projectionData(entry, 1);
            frontEnergyChart->setBarValue(front ? front->value : 0.0, -1);
        }
    }

    // From here on the steps need the complete set of documents: the legends are rebuilt once, and
    // the image sizes can be matched only when the last image is there.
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
    // Copying the finger rows gives the balance legend one row for each document as well.
    // Selecting row 0 in both then brings the first document into the balance view and the finger
    // pages through the connected slots.
    balanceLegend->copyFrom(fingersLegend);
    balanceLegend->setCurrentRow(0);
    fingersLegend->setCurrentRow(0);
    // Called directly instead of waiting for the signal: the row number can be the same as before
    // the load while the document behind it is a new one.
    if (diagramJ->legendWidget() && diagramJ->legendWidget()->count() > 0)
        currentDiagramILegendRowChanged(diagramJ->legendWidget()->currentRow());
    else
        reserveLabel->hide();

    ui->StatisticsButton->hide();
    // Views without data are taken off the bar for this comparison, and the neurodynamic view
    // needs at least three documents. A view the user switched off stays hidden even when it has
    // data.
    compareShowUnlessHidden(ui->actionDoshas, !doshasWidget->isEmpty());
    compareShowUnlessHidden(ui->actionLifestyle, !ballChart->isEmpty());
    compareShowUnlessHidden(ui->actionEnneagram, !radarWidget->isEmpty());
    compareShowUnlessHidden(ui->actionNeurodynamic, dataFiles.size() > 2);
    ui->VEexpTypesViewWidget->setCurrentWidget(ui->EnFieldPage);
    // Has to follow the visibility changes above, since the checked view may have been hidden by
    // them. If no view is left, the page stack, its tool bar and the report button disappear
    // together.
    const bool anyView = ensureCheckedAction(viewGroup->actions(), false);
    ui->EnFieldStackedWidget->setVisible(anyView);
    ui->EnFieldToolBar->setVisible(anyView);
    ui->ReportButton->setVisible(anyView && compareRight(QStringLiteral("report")));
    // The borders depend on which buttons are visible, so they are worked out again here.
    updateToolbarBorders(ui->EnFieldToolBar, true);
    updateNeurodynamicText();
}

// The neurodynamic report of the page's documents; empty for fewer than
// three.
void CompareWindow::updateNeurodynamicText()
{
    // The report must not keep the deleted documents of the last load as
    // its current one: an empty list would leave it there.
    neuroReport->reset();
    neuroReport->setDataFile(nullptr);
    // The list is set even when it is empty, so the report object, which is reused from load to
    // load, lets go of the earlier documents.
    neuroReport->setDataFileList(DataFileList(dataFiles.begin(), dataFiles.end()));
    ui->NeurodynamicsContent->setHtml(dataFiles.isEmpty() ? QString() : neuroReport->content());
}

void CompareWindow::loadStressTest()
{
    // All documents go into one container, the single page of this type. A row that cannot be
    // loaded is skipped, and the page is shown even if nothing could be loaded.
    analysisContainer->clear();
    const int rows = Compare::instance()->proxyModel()->rowCount();
    for (int row = 0; row < rows; ++row) {
        runLoadProgress(row + 1, rows);
        DataFile *document = loadEntry(row);
        if (!document)
            continue;
        analysisContainer->setBarData(document, compareShownLabel(document), false);
    }
    analysisContainer->refreshLegend();
    // The container can be empty after the loop, so the first bar is tested before it gets the
    // focus.
    if (QWidget *first = analysisContainer->bar(0))
        first->setFocus(Qt::OtherFocusReason);
    ui->ReportButton->hide();
    ui->StatisticsButton->hide();
    ui->VEexpTypesViewWidget->setCurrentWidget(ui->AnalysisPage);
}

void CompareWindow::loadOneFinger()
{
    // Fills the legend with one row for each document and the sector combo with names that fit the
    // whole set. The plot itself is drawn by ofStatComboSelected(), which the combo signals call.
    statLegend->clear();
    const bool statSectors = UserData::instance()->checkPermission(
            QStringLiteral("scan"), QStringLiteral("one_finger_not_finger"));
    // The first finger of a document stands for the whole series when sector names are wanted. A
    // document without pictures gives null, which namesOf() turns into an empty list.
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
    // Finds the document with the fewest sector names, so that the combo offers no sector that
    // another document with pictures lacks. For 9, 8 and 8 names the second one becomes the
    // reference, since a tie keeps the earlier. The test for a negative reference lets the first
    // candidate through whatever its count.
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
        // A document without pictures gets its row too, so that row and colour stay equal to its
        // index in dataFiles.
        statLegend->addRow(colorByIndex(quint32(i)), compareShownLabel(document),
                           document->comments());
    }
    statLegend->setCurrentRow(0);
    statLegend->setFocus(Qt::OtherFocusReason);

    QStringList names;
    // Without a reference no document has a picture, and the combo then offers just the whole
    // image.
    if (reference >= 0) {
        const DataFile *referenceFile = dataFiles.at(reference);
        names = namesOf(firstFinger(referenceFile));
        // Sector names can differ with the sex of the person. The first document of another sex
        // than the reference supplies its names, and where two differ both are shown: A and B
        // become A / B.
        for (int i = 0; i < dataFiles.size(); ++i) {
            if (i == reference || dataFiles.at(i)->userSex() == referenceFile->userSex())
                continue;
            // Cut to the length of the reference, since names beyond it have no partner. value()
            // gives an empty string past the end, so a shorter list is harmless in the loop.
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
    // The whole image takes row 0, so the first sector name stands in row 1. ofStatComboSelected()
    // passes the row on as the sector number and depends on this offset. Refilling the combo
    // changes its current row and thereby redraws the plot, so the documents have to be loaded by
    // now.
    ui->OfStatSectorCombo->addItem(tr("Whole image"));
    ui->OfStatSectorCombo->addItems(names);
    ui->OfStatSectorCombo->setCurrentIndex(0);
    ui->OfStatParamCombo->setCurrentIndex(0);
    ui->ReportButton->hide();
    ui->StatisticsButton->hide();
    ui->VEexpTypesViewWidget->setCurrentWidget(ui->OfPage);
}

// Pictures, tables, reports and statistics of the comparison.

namespace {

QColor compareOutputInk(bool dark)
{
    // The light ink is for the dark canvas on screen. Pictures are saved on white and ask for the
    // black one.
    return dark ? QColor(0xc8, 0xc8, 0xc8) : QColor(Qt::black);
}

QString compareOutputTime()
{
    // Hours and minutes are joined by an underscore because the text becomes part of file names,
    // where Windows does not allow a colon.
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh_mm"));
}

QString compareOutputOption(const char *function, const char *option)
{
    return UserData::instance()->getTranslated(QString::fromLatin1(function),
                                               QString::fromLatin1(option));
}

// Asks for a picture file; empty when cancelled.
QString compareOutputPictureFile(QWidget *parent, const QString &suggested)
{
    return getSaveFileNameRemembered(parent, CompareWindow::tr("Save as picture"), suggested,
                                     CompareWindow::tr("PNG files (*.png)"));
}

// The size that keeps the ratio of 540 x height inside 540 x 680.
QSize compareOutputFitted(int height)
{
    // A content height of 300 gives 540 x 300. A height of 1360 is limited by the 680 and gives
    // 270 x 680. The lower bound of 1 keeps a ratio to work with when the content is empty.
    return QSize(540, qMax(1, height)).scaled(540, 680, Qt::KeepAspectRatio);
}

// Three device pixels per logical pixel, carried as plain pixels.
QPixmap compareOutputFlat(QPixmap pixmap)
{
    // The pixmap comes by value, so the caller's copy keeps its ratio. A picture 540 wide rendered
    // at scale 3 then counts as 1620 pixels wide.
    pixmap.setDevicePixelRatio(1.0);
    return pixmap;
}

} // namespace

// Puts together the title, a space, the time, the suffix, a dot and the extension. Passing the
// four texts in one arg() call matters: a title that contains a place marker such as %2 is not
// filled in a second time.
QString CompareWindow::exportFileName(const QString &title, const QString &extension,
                                      const QString &suffix) const
{
    // A translated title may hold a colon ("Vergleich: %1").
    return QStringLiteral("%1 %2%3.%4")
            .arg(DataFile::fileNameSafe(title).simplified(), compareOutputTime(),
                 DataFile::fileNameSafe(suffix), extension);
}

bool CompareWindow::hasFingerPictures() const
{
    // One document with a finger is enough. The one-finger table export asks this before it opens
    // a dialog for a table that would have no rows.
    for (const DataFile *document : dataFiles) {
        const FingerParams *fingers = document->fingerParams();
        if (fingers && !fingers->fingerList().isEmpty())
            return true;
    }
    return false;
}

void CompareWindow::on_SaveAsPictureButton_clicked()
{
    // Asks for the target before anything is rendered, so a cancelled dialog, which gives an empty
    // name, costs no work.
    const auto ask = [this](const QString &title, const QString &suffix) {
        return compareOutputPictureFile(this, exportFileName(title, QStringLiteral("png"), suffix));
    };
    switch (expType) {
    case ExperimentTypes::ENVIRONMENT_SCAN: {
        const QString environment = compareOutputOption("scan", "environment_name");
        // The environment pages have no view actions; the checked button tells which of the three
        // pages is shown.
        if (ui->EnPlotsButton->isChecked()) {
            const QString file = ask(tr("Compare %1 - plots").arg(environment), QString());
            if (!file.isEmpty())
                savePicture(file, [this](const QString &path) {
                    return envPlots->saveImage(path, true);
                });
        } else if (ui->EnChartsButton->isChecked()) {
            const QString file = ask(tr("Compare %1 - charts").arg(environment), QString());
            if (file.isEmpty())
                return;
            // grab() renders at the pixel ratio of the screen, so the legend is painted at its own
            // device ratio to match the charts in size.
            const QPixmap picture = PictureLegend::join(chartsWidget->grab(), chartsLegend,
                                                        chartsLegend->devicePixelRatioF(), true);
            // The picture is captured by reference, so the function has to run before this block
            // ends. It must not be stored for later.
            savePicture(file,
                        [&picture](const QString &path) { return savePictureFile(path, picture); });
        } else if (ui->EnCloudButton->isChecked()) {
            const QString file = ask(tr("Compare %1 - cloud").arg(environment), QString());
            if (!file.isEmpty())
                savePicture(file,
                            [this](const QString &path) { return cloudWidget->saveImage(path); });
        }
        break;
    }
    case ExperimentTypes::FULL_SCAN:
        saveFullScanPicture();
        break;
    case ExperimentTypes::STRESSTEST_SCAN: {
        const QString file = ask(
                tr("Compare %1").arg(compareOutputOption("scan", "stress_test_name")), QString());
        if (!file.isEmpty())
            savePicture(file, [this](const QString &path) {
                return analysisContainer->saveImage(path, -1, -1, true);
            });
        break;
    }
    case ExperimentTypes::ONEFINGER_SCAN: {
        const QString file = ask(
                tr("Compare %1 Statistics").arg(compareOutputOption("scan", "one_finger_name")),
                QString());
        if (file.isEmpty())
            return;
        // The box plot exists only while the analysis button is on. In the other mode the search
        // ends with null and the colours are left alone.
        QPlotBoxWhiskers *boxes = nullptr;
        for (int i = 0; i < statPlot->plotCount() && !boxes; ++i)
            boxes = dynamic_cast<QPlotBoxWhiskers *>(statPlot->plot(i));
        const QColor ink = boxes ? boxes->whiskerColor() : QColor();
        // The picture has a white ground, on which the light ink of the dark theme would hardly
        // show. The boxes are black just for the rendering and get their old colour back below;
        // pen and whiskers share one colour, so remembering one is enough.
        if (boxes) {
            boxes->setPen(QPen(compareOutputInk(false)));
            boxes->setWhiskerColor(compareOutputInk(false));
        }
        const QList<QPixmap> pieces{statPlot->renderPixmap(-1, -1, 1.0),
                                    LegendWidget::paintLegend(statLegend, 1.0, true)};
        if (boxes) {
            boxes->setPen(QPen(ink));
            boxes->setWhiskerColor(ink);
        }
        const QPixmap picture
                = joinPixmaps(pieces, true, 0, Qt::white, Qt::AlignLeft | Qt::AlignTop);
        savePicture(file,
                    [&picture](const QString &path) { return savePictureFile(path, picture); });
        break;
    }
    default:
        break;
    }
}

void CompareWindow::savePicture(const QString &file,
                                const std::function<bool(const QString &)> &save)
{
    // Pictures go through one helper, so a failed write gives the same warning whichever view was
    // saved.
    saveFileOrWarn(this, tr("Save as picture"), file, save);
}

// The checked view of a full-scan comparison; the fingers and the
// neurodynamic text have no picture.
void CompareWindow::saveFullScanPicture()
{
    // The branches only choose a title, a suffix and a save function; the file dialog follows once
    // at the end. The functions run after the dialog, so they render the view as it is then. A
    // view without a branch leaves silently.
    QString title;
    QString suffix;
    std::function<bool(const QString &)> save;
    if (ui->actionEnergy_field->isChecked()) {
        title = tr("Compare energy field");
        save = [this](const QString &file) {
            return auraWidget->saveImage(file, -1, -1, true, true, auraWidget->auraPalette());
        };
    } else if (ui->actionChakras->isChecked()) {
        title = tr("Compare %1").arg(ui->actionChakras->text());
        save = [this](const QString &file) {
            return chakraWidget->saveImage(file, -1, -1, true, true);
        };
    } else if (ui->actionAnalysis->isChecked()) {
        title = tr("Compare %1").arg(compareOutputOption("view", "analysis_header"));
        save = [this](const QString &file) {
            return enAnalysisContainer->saveImage(file, -1, -1, true);
        };
    } else if (ui->actionDiagram_S->isChecked()) {
        title = tr("Compare diagram");
        // Both diagrams share one title, so the suffix keeps the proposed file names apart.
        suffix = QStringLiteral(" S");
        save = [this](const QString &file) { return diagramS->saveImage(file, -1, -1, true); };
    } else if (ui->actionDiagram_J->isChecked()) {
        title = tr("Compare diagram");
        suffix = QStringLiteral(" J");
        save = [this](const QString &file) { return diagramJ->saveImage(file, -1, -1, true); };
    } else if (ui->actionBalance->isChecked()) {
        title = tr("Balance %1").arg(balanceWidget->currentSystemName());
        save = [this](const QString &file) { return balanceWidget->savePicture(file, false); };
    } else if (ui->actionGraphs->isChecked()) {
        title = tr("Graphs");
        save = [this](const QString &file) {
            // The charts are rendered one by one and joined in a row without their legends, as the
            // shared legend is added once for the whole picture.
            const QList<QPixmap> charts{leftEnergyChart->renderPixmap(-1, -1),
                                        frontEnergyChart->renderPixmap(-1, -1),
                                        rightEnergyChart->renderPixmap(-1, -1),
                                        chakraAlignmentChart->renderPixmap(-1, -1)};
            return savePictureFile(file,
                                   PictureLegend::join(joinPixmaps(charts, false, 0, Qt::white,
                                                                   Qt::AlignLeft | Qt::AlignTop),
                                                       graphsLegend, 1.0, true));
        };
    } else if (ui->actionCompare->isChecked() && !compareFields->isEmpty()) {
        // Without a single energy field the condition fails, no later branch matches, and no file
        // dialog is opened.
        title = tr("Compare fields");
        save = [this](const QString &file) { return compareFields->saveImage(file); };
    } else if (ui->actionDoshas->isChecked()) {
        title = tr("Compare %1").arg(ui->actionDoshas->text());
        save = [this](const QString &file) { return doshasWidget->saveToFile(file, -1, -1, true); };
    } else if (ui->actionLifestyle->isChecked()) {
        title = tr("Compare %1").arg(ui->actionLifestyle->text());
        save = [this](const QString &file) {
            return ballChart->saveToFile(file, -1, -1, true, true);
        };
    } else if (ui->actionEnneagram->isChecked()) {
        title = tr("Compare %1").arg(ui->actionEnneagram->text());
        save = [this](const QString &file) {
            return radarWidget->saveImage(file, -1, -1, true, true);
        };
    } else {
        return;
    }
    const QString file
            = compareOutputPictureFile(this, exportFileName(title, QStringLiteral("png"), suffix));
    if (!file.isEmpty())
        savePicture(file, save);
}

void CompareWindow::on_actionParametersExport_to_CSV_triggered()
{
    if (dataFiles.isEmpty())
        return;
    // The exporters take their own list type. It holds the same pointers, so the documents remain
    // the property of dataFiles.
    const DataFileList documents(dataFiles.begin(), dataFiles.end());
    switch (expType) {
    case ExperimentTypes::FULL_SCAN:
        EnergyWindow::exportParameters(
                this, ui->actionChakras->text(), chakraWidget->onlyCenters(),
                exportFileName(tr("Compare parameters"), QStringLiteral("csv"), QString()),
                documents);
        break;
    case ExperimentTypes::STRESSTEST_SCAN: {
        QSharedPointer<BaseOutFile> out;
        const QString title = tr("Compare %1").arg(compareOutputOption("scan", "stress_test_name"));
        // The file object is filled in only when a file was chosen and could be opened; otherwise
        // there is nothing to write or finish.
        if (chooseExportFileOrWarn(out, this,
                                   exportFileName(title, QStringLiteral("csv"), QString()))) {
            // The first document serves as the writer, and the list it is given decides which
            // experiments appear in the table.
            documents.first()->exportStressTest(out, documents);
            finishExportFile(out, this);
        }
        break;
    }
    case ExperimentTypes::ONEFINGER_SCAN: {
        // Series without pictures have no table rows.
        if (!hasFingerPictures())
            return;
        // The regions offered are the statistic sectors of the first
        // document's first picture; without the right to them, none (and the
        // region choice is left out).
        QStringList sectors;
        if (UserData::instance()->checkPermission(QStringLiteral("scan"),
                                                  QStringLiteral("one_finger_not_finger"))) {
            const FingerParams *fingers = documents.first()->fingerParams(false);
            if (fingers && !fingers->fingerList().isEmpty())
                sectors = fingers->fingerList().first()->statSectorNames();
        }
        OfWindow::exportParameters(
                this, exportFileName(tr("Compare parameters"), QStringLiteral("csv"), QString()),
                documents, sectors);
        break;
    }
    case ExperimentTypes::ENVIRONMENT_SCAN: {
        const QString title = tr("Compare %1").arg(compareOutputOption("scan", "environment_name"));
        if (!envPlots->exportToCsv(this, exportFileName(title, QStringLiteral("csv"), QString())))
            warnTableNotWritten(this);
        break;
    }
    default:
        break;
    }
}

void CompareWindow::on_ReportButton_clicked()
{
    if (dataFiles.isEmpty())
        return;
    // The report gets from the views what it can offer: the naming mode of the chakras, and
    // whether there is lifestyle and doshas data. It is created before the options dialog because
    // the dialog is built on it.
    auto *report = new EnergyCompareReport(chakraWidget->onlyCenters(), !ballChart->isEmpty(),
                                           !doshasWidget->isEmpty(), false, false, this);
    report->setDataFileList(DataFileList(dataFiles.begin(), dataFiles.end()));
    auto *dialog = new FullReportOptionsDialog(report, nullptr, QStringLiteral("fullreport/"));
    // The dialog has no parent and would not be freed by anyone else. It was given the report, so
    // it is deleted first.
    if (dialog->exec() != QDialog::Accepted) {
        delete dialog;
        delete report;
        return;
    }
    report->setModules(dialog->selectedModules());
    delete dialog;
    // The texts are put into HTML, so characters such as an ampersand have to be escaped. They are
    // read from the actions and so carry the names shown in the tool bar.
    report->setReportValue(QStringLiteral("CHAKRASHEADER"),
                           ui->actionChakras->text().toHtmlEscaped());
    report->setReportValue(QStringLiteral("ANALYSISHEADER"),
                           ui->actionAnalysis->text().toHtmlEscaped());
    report->addPixmap(QStringLiteral("logo.png"), QPixmap(QStringLiteral(":/images/logo@2x.png")));

    // Rendering the pictures and laying out the pages takes a while: each
    // step shows, and Cancel drops the report before the editor opens.
    ReportProgress progress(tr("Building the report..."), tr("Cancel"), ui->ReportButton->text(),
                            11, this);
    // The 11 steps given to the progress are nine calls in addReportPictures(), one after
    // content() and the closing finish(). Another module with a call of its own needs a higher
    // total.
    const auto stepDone = [&progress] { return progress.stepDone(); };
    // From here on the report is freed on every way out, including a cancel. Up to this point it
    // had to be deleted by hand.
    const std::unique_ptr<EnergyCompareReport> owned(report);
    // False means the user cancelled. No editor exists yet, so nothing else has to be undone.
    if (!addReportPictures(report, stepDone))
        return;
    const QString content = report->content();
    if (!stepDone())
        return;

    auto *editor = new EditDocumentWindow(QStringLiteral("energycomparereport"), this);
    // The pictures go in before the HTML that refers to them by name.
    editor->addResources(report->imageResources());
    // Not the parameters report's title: the proposed file names would be
    // the same, and one file would replace the other.
    editor->setHtml(content, QStringLiteral("%1 %2").arg(tr("Compare %1").arg(tr("Report")),
                                                         compareOutputTime()));
    progress.finish();
    editor->show();
    // A module that fills its page leaves its disclaimer alone on the next
    // one: the next module starts there instead. The pages are those of the
    // shown editor.
    editor->joinLonePages();
}

// The pictures of the chosen modules, rendered at three times their size
// from the views; every view gets its selection back.
bool CompareWindow::addReportPictures(EnergyCompareReport *report,
                                      const std::function<bool()> &stepDone)
{
    const double scale = 3.0;
    if (report->hasModule(QStringLiteral("efield"))) {
        LegendWidget *legend = auraWidget->legendWidget();
        // The row is remembered here and set again after the pictures; -1 stands for no legend or
        // no selection.
        const int row = legend ? legend->currentRow() : -1;
        // The views on screen are used for rendering, so each setting changed here is saved first
        // and restored below. Step checks stand after the restoring, so a cancel does not leave a
        // view altered.
        const bool sectorLines = auraWidget->projectionFlag();
        auraWidget->setProjectionFlag(true);
        auraWidget->hideAllDataSets();
        // One picture per energy field there is, named after its document.
        const int count = std::min(compareFields->count(), int(m_auraDocuments.size()));
        for (int i = 0; i < count; ++i) {
            // One field is visible at a time: the previous one is hidden before the next is shown.
            // The first round has no predecessor.
            if (i > 0)
                auraWidget->setDataSetVisible(i - 1, false);
            auraWidget->setDataSetVisible(i, true);
            // With a legend the selection goes through it, so that legend and picture agree;
            // without one the widget is told directly.
            if (legend)
                legend->setCurrentRow(i);
            else
                auraWidget->currentLegendRowChanged(i);
            // The name carries the index in dataFiles, not the entry. If document 1 of three has
            // no field, the files are aura0.png and aura2.png.
            const int document = dataFiles.indexOf(m_auraDocuments.at(i));
            report->addPixmap(QStringLiteral("aura%1.png").arg(document),
                              compareOutputFlat(auraWidget->renderPixmap(540, 220, true, scale,
                                                                         false, false, 2)));
        }
        auraWidget->setProjectionFlag(sectorLines);
        auraWidget->showAllDataSets();
        if (legend)
            legend->setCurrentRow(row);
    }
    if (!stepDone())
        return false;
    if (report->hasModule(QStringLiteral("chakras"))) {
        LegendWidget *legend = chakraWidget->legendWidget();
        const int row = legend ? legend->currentRow() : -1;
        // The chakra picture shows the first experiment as selected, whatever the user had chosen.
        if (legend)
            legend->setCurrentRow(0);
        report->addPixmap(
                QStringLiteral("chakras.png"),
                compareOutputFlat(chakraWidget->renderPixmap(540, 360, scale, false, false)));
        if (legend)
            legend->setCurrentRow(row);
    }
    if (!stepDone())
        return false;
    // The diagrams are laid out at 2.25 times the size they are shown at
    // (540 x 360): the 25 organ names around each ring keep apart and whole
    // there, and the picture carries as many pixels as the others.
    const double diagramLayout = 2.25;
    // This gives 1215 x 810 for the layout. The scale is divided by the same factor, 3 / 2.25, so
    // the result has 1620 x 1080 pixels, as many as a 540 x 360 picture at scale 3.
    const int diagramWidth = qRound(540 * diagramLayout);
    const int diagramHeight = qRound(360 * diagramLayout);
    if (report->hasModule(QStringLiteral("areadiagram"))) {
        // The parameters are switched off just for this rendering and come back right after it.
        diagramS->setShowParams(false);
        report->addPixmap(
                QStringLiteral("diagram.png"),
                compareOutputFlat(diagramS->renderPixmap(diagramWidth, diagramHeight,
                                                         scale / diagramLayout, false, false)));
        diagramS->setShowParams(true);
    }
    if (!stepDone())
        return false;
    if (report->hasModule(QStringLiteral("energydiagram"))) {
        diagramJ->setShowTitle(false);
        report->addPixmap(
                QStringLiteral("diagrami.png"),
                compareOutputFlat(diagramJ->renderPixmap(diagramWidth, diagramHeight,
                                                         scale / diagramLayout, false, false)));
        diagramJ->setShowTitle(true);
    }
    if (!stepDone())
        return false;
    if (report->hasModule(QStringLiteral("analysis"))) {
        const int height = enAnalysisContainer->contentHeight();
        report->addPixmap(
                QStringLiteral("params.png"),
                compareOutputFlat(enAnalysisContainer->renderPixmap(540, height, scale, false)));
        // The picture has the full content height, while the report is told a size that fits its
        // page. Content 1360 high is placed as 270 x 680, with the ratio kept.
        const QSize shown = compareOutputFitted(enAnalysisContainer->contentHeight());
        report->setReportValue(QStringLiteral("PARAMSWIDTH"), shown.width());
        report->setReportValue(QStringLiteral("PARAMSHEIGHT"), shown.height());
    }
    if (!stepDone())
        return false;
    if (report->hasModule(QStringLiteral("doshas"))) {
        const int height = doshasWidget->contentHeight();
        report->addPixmap(QStringLiteral("doshas.png"),
                          compareOutputFlat(doshasWidget->toPixmap(540, height, scale, false)));
        const QSize shown = compareOutputFitted(height);
        report->setReportValue(QStringLiteral("DOSHASWIDTH"), shown.width());
        report->setReportValue(QStringLiteral("DOSHASHEIGHT"), shown.height());
    }
    if (!stepDone())
        return false;
    if (report->hasModule(QStringLiteral("enneagram"))) {
        // Index -1 takes the selection away, so the picture for the report favours no experiment.
        // The user's selection is set again afterwards.
        const int current = radarWidget->currentIndex();
        radarWidget->setCurrentIndex(-1);
        report->addPixmap(QStringLiteral("enneagram.png"),
                          compareOutputFlat(radarWidget->toPixmap(500, 500, scale, false, false)));
        radarWidget->setCurrentIndex(current);
    }
    if (!stepDone())
        return false;
    if (report->hasModule(QStringLiteral("lifestyle"))) {
        const int current = ballChart->currentIndex();
        // The selection is cleared and restored by the slot that the legend uses.
        ballChart->currentLegendRowChanged(-1);
        report->addPixmap(QStringLiteral("lifestyle.png"),
                          compareOutputFlat(ballChart->toPixmap(540, 360, scale, false, false)));
        ballChart->currentLegendRowChanged(current);
        // The six sphere icons go along as separate files, numbered from 1 like the icons
        // themselves.
        for (int sphere = 1; sphere <= 6; ++sphere)
            report->addPixmap(
                    QStringLiteral("lifestyle_%1.png").arg(sphere),
                    LifeStyleWidget::sphereIcon(sphere, QSize(160, 160), 1.0, false, false));
    }
    if (!stepDone())
        return false;
    if (report->hasModule(QStringLiteral("energybalance"))) {
        const int row = balanceLegend->currentRow();
        // Selecting a row is what loads the document into the balance widget, through
        // currentBalanceLegendRowChanged(), so it has to come before the rendering. Row and
        // document index are the same here.
        for (int i = 0; i < balanceLegend->count() && i < dataFiles.size(); ++i) {
            balanceLegend->setCurrentRow(i);
            report->addPixmap(
                    QStringLiteral("balance%1.png").arg(i),
                    compareOutputFlat(balanceWidget->renderPixmap(540, 260, scale, true, false)));
        }
        report->setReportValue(QStringLiteral("BALANCELEGEND"),
                               balanceWidget->allSystemsLegendText().toHtmlEscaped());
        // Going back to the old row also brings the user's document back into the widget.
        balanceLegend->setCurrentRow(row);
    }
    if (!stepDone())
        return false;
    return true;
}

void CompareWindow::on_actionPrintParameters_triggered()
{
    // The parameters report is made for full scans; for the other types the command does nothing.
    if (dataFiles.isEmpty() || expType != ExperimentTypes::FULL_SCAN)
        return;
    auto *report = new ParamsReport(chakraWidget->onlyCenters(), this);
    report->setDataFileList(DataFileList(dataFiles.begin(), dataFiles.end()));
    report->setReportValue(QStringLiteral("CHAKRASHEADER"), ui->actionChakras->text());
    auto *editor = new EditDocumentWindow(QStringLiteral("paramsreport"), this);
    // As in the comparison report, the pictures are handed over before the text that uses them.
    editor->addResources(report->imageResources());
    editor->setHtml(report->content(),
                    QStringLiteral("%1 %2").arg(tr("Compare parameters"), compareOutputTime()));
    editor->show();
    // The editor has received the finished text and pictures. Deleted here, the report does not
    // stay with its parent, this window, until that closes.
    delete report;
}

void CompareWindow::on_StatisticsButton_clicked()
{
    auto *window = new MonStatwindow(this);
    window->setSubject(tr("Compare %1").arg(compareOutputOption("scan", "environment_name")));
    // The statistics work on the live plot widget and not on a copy. exec() blocks this slot, and
    // the window is deleted before it returns.
    window->setSourcePlot(envPlots);
    // The user starts without labels.
    window->addIndexLabels();
    window->exec();
    delete window;
}

// One-finger statistics.

void CompareWindow::on_OfStatAnalysisButton_toggled(bool)
{
    // The argument is a dummy: ofStatComboSelected() reads the state of the button and of both
    // combos itself.
    ofStatComboSelected(0);
}

void CompareWindow::ofStatComboSelected(int)
{
    // Redraws the plot from the two combos and the analysis button, so one slot serves all three.
    // clear() removes the plots while the axes stay, as they are used again below.
    statPlot->clear();
    statPlot->setTitle(ui->OfStatSectorCombo->currentText());
    auto *values = static_cast<QPlotNumericAxis *>(statPlot->yAxis());
    auto *labels = static_cast<QPlotSymbolicAxis *>(statPlot->xAxis());
    const QVector<FingerProperty *> properties = FingerPropertyList::instance()->properties();
    const int k = ui->OfStatParamCombo->currentIndex();
    // The index is -1 while the combo is empty, for instance in the middle of a refill. The plot
    // then stays cleared.
    if (k < 0 || k >= properties.size()) {
        statPlot->update();
        return;
    }
    const QString key = properties.at(k)->propertyName();
    // Row 0 is the whole image and the sectors follow from 1, as loadOneFinger() filled the combo.
    const int sector = ui->OfStatSectorCombo->currentIndex();
    const bool analysis = ui->OfStatAnalysisButton->isChecked();

    // The limits start the wrong way round, so the first value replaces both. If they are still
    // inverted at the end, no value was found.
    double lowest = std::numeric_limits<double>::max();
    double highest = -std::numeric_limits<double>::max();
    int decimals = 0;
    QStringList xLabels;
    if (!analysis) {
        int longest = 0;
        // A document without values is skipped, but the colour is taken from its index in
        // dataFiles, so the lines match the legend also when some are missing.
        for (int i = 0; i < dataFiles.size(); ++i) {
            const QVariantList list = dataFiles.at(i)->getFingerStatValues(sector, key);
            if (list.isEmpty())
                continue;
            auto *line = new QPlotPointsArray(
                    compareShownLabel(dataFiles.at(i)), QPen(colorByIndex(quint32(i))),
                    QPen(QBrush(Qt::black), 1.0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
            line->setMarkersVisible(true);
            line->setValuesShown(true);
            for (const QVariant &item : list) {
                const double v = item.toDouble();
                lowest = std::min(lowest, v);
                highest = std::max(highest, v);
                line->addPoint(v, 0, -1, -1);
                // The document that needs the most decimals decides for the whole plot, up to
                // four.
                decimals = std::max(decimals, decimalsNeeded(v, 4));
            }
            statPlot->addPlot(line);
            longest = std::max(longest, int(list.size()));
        }
        // The series may differ in length, so the axis is numbered up to the longest: 3 and 5
        // values give the labels 1 to 5.
        for (int n = 1; n <= longest; ++n)
            xLabels << QString::number(n);
    } else {
        // Black whiskers and texts as on paper; on the dark canvas they take
        // the light text colour (the saved picture is white: black again).
        const QColor ink = compareOutputInk(ThemeManager::isDarkApplied());
        auto *boxes = new QPlotBoxWhiskers(QString(), QPen(ink));
        boxes->setWhiskerColor(ink);
        for (int i = 0; i < dataFiles.size(); ++i) {
            const QVariantList list = dataFiles.at(i)->getFingerStatValues(sector, key);
            if (list.isEmpty())
                continue;
            // The medians below need ascending values, while the document delivers them in its own
            // order; hence a sorted copy.
            QVector<double> sorted;
            for (const QVariant &item : list)
                sorted.append(item.toDouble());
            std::sort(sorted.begin(), sorted.end());
            const int n = sorted.size();
            const double median = sortedMedian(sorted.constData(), 0, n);
            // A single value has no halves and no spread: its box is the
            // value itself.
            const double q3 = n > 1 ? sortedMedian(sorted.constData(), n / 2 + n % 2, n) : median;
            // An odd count leaves the middle value out of both halves. For 1, 2, 3, 4, 10 the
            // median is 3, the lower half 1, 2 gives 1.5 and the upper half 4, 10 gives 7. With
            // four values the halves are two and two.
            const double q1 = n > 1 ? sortedMedian(sorted.constData(), 0, n / 2) : median;
            const double sd = n > 1 ? standardDeviation(sorted.constData(), n) : 0.0;
            // The whiskers reach one standard deviation beyond the quartiles, not to the smallest
            // and largest value, and the axis range has to include their ends.
            lowest = std::min(lowest, q1 - sd);
            highest = std::max(highest, q3 + sd);
            // The box takes distances from the median, not positions. With median 3, quartiles 1.5
            // and 7 and a deviation of 3 these are 4 and 1.5 for the box, 7 and 4.5 for the
            // whiskers.
            boxes->addBox(median, q3 - median, median - q1, (q3 + sd) - median, median - (q1 - sd),
                          colorByIndex(quint32(i)));
            decimals = std::max(decimals, decimalsNeeded(median, 4));
            // Added together with its box, so labels and boxes stay in step when a document
            // without values is skipped.
            xLabels << compareShownLabel(dataFiles.at(i));
        }
        statPlot->addPlot(boxes);
    }
    labels->setLabels(xLabels);
    // The zones of the property shown before must go, since just two properties set new ones
    // below.
    values->clearZones();
    // Without any value the axis shows the range it was made with.
    if (lowest <= highest) {
        // A tenth of the span is left free on both sides: values from 2 to 12 give an axis from 1
        // to 13.
        const double margin = (highest - lowest) / 10.0;
        values->setRange(lowest - margin, highest + margin);
    } else {
        values->setRange(0.0, 10.0);
    }
    // The tick labels take as many decimals as tell neighbouring ticks
    // apart; the values keep the decimals they need.
    values->setPrecision(values->distinctLabelPrecision(decimals, 4));
    // Set after the tick labels: their precision may rise above the decimals of the values in
    // order to tell ticks apart.
    values->setValuePrecision(decimals);
    // Level zones belong to two properties and to the view of single values; the box view gets
    // none. They are applied once the range of the axis is final.
    if (!analysis && key == QLatin1String("areaC"))
        OneFingerStatPlot::applyLevelZones(statPlot, false);
    else if (!analysis && key == QLatin1String("energyI"))
        OneFingerStatPlot::applyLevelZones(statPlot, true);
    // The hover state may still refer to a plot that was removed at the start of this method.
    statPlot->resetHover();
    statPlot->update();
}
