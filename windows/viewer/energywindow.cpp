/*
 * Shows one measured document as a set of switchable pages and turns these pages into pictures, a
 * parameter export and a report. The constructor first strips the tool bar of actions the account
 * has no right to, then applies the stored order and builds the pages; the yin yang and biorhythms
 * pages get their main widget when first shown or needed. setDataFile fills the views, and whether
 * a view found data helps decide if its action is offered. Saving, sharing and the report draw on
 * the widgets filled this way, so setDataFile has to run after buildPages and before them. Code
 * that borrows a live widget for a picture puts its state back afterwards.
 */
#include "windows/viewer/energywindow.h"

#include "app/appconfig.h"
#include "app/bidihelpers.h"
#include "app/custommessageform.h"
#include "app/filehelpers.h"
#include "app/imagehelpers.h"
#include "app/selectdirdialog.h"
#include "app/sharedcolors.h"
#include "app/texthelpers.h"
#include "app/windowhelpers.h"
#include "cloud/userdata.h"
#include "display/aurawidget.h"
#include "display/biorhythmsform.h"
#include "display/chakrawidget.h"
#include "display/colorbyindex.h"
#include "display/diagramwidget.h"
#include "display/fingerpanel.h"
#include "display/fingersgridwidget.h"
#include "display/multiimagepanel.h"
#include "display/picturelegend.h"
#include "display/sebcontainerwidget.h"
#include "document/datafile.h"
#include "document/diagramparams.h"
#include "interpretation/analysisparams.h"
#include "interpretation/chakraparams.h"
#include "interpretation/enneagramparams.h"
#include "interpretation/lifestyleparams.h"
#include "interpretation/organsparams.h"
#include "pictures/aurawidget_p.h"
#include "pictures/diagramwidget_p.h"
#include "pictures/doshaswidget.h"
#include "pictures/lifestylewidget.h"
#include "pictures/radardiagramwidget.h"
#include "pictures/teethwidget.h"
#include "pictures/vertebraswidget.h"
#include "plot/energybalanceplot.h"
#include "reports/balancewidget.h"
#include "reports/energyfullreport.h"
#include "reports/fullreportoptionsdialog.h"
#include "ui_energywindow.h"
#include "widgets/baseoutfile.h"
#include "widgets/exttextbrowser.h"
#include "widgets/imagenoteitem.h"
#include "widgets/reportprogress.h"
#include "windows/detail/editdocumentwindow.h"
#include "windows/detail/paramsexportdialog.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QMessageBox>
#include <QScopeGuard>

#include <memory>

namespace {

// The teeth map colours only the teeth a document lists: the colours of the
// previous document go first.
void energyWindowClearTeeth(TeethWidget *teeth)
{
    for (const ImageNoteItem *note : teeth->notes()) {
        // Notes with a uid below 1000 keep their colours; transparent takes the colour off the
        // others.
        if (note->uid() >= 1000)
            teeth->setNoteColors(note->uid(), false, false, Qt::transparent);
    }
}

} // namespace

EnergyWindow::EnergyWindow(QWidget *parent, QWidget *host)
    : ExpWindow(parent, host)
    , ui(new Ui::EnergyWindow)
{
    ui->setupUi(this);
    updateToolbarBorders(ui->mainToolBar, true);

    UserData *user = UserData::instance();
    // Both account strings go into a single arg call, which fills the two places at once. With two
    // calls in a row, a sequence such as %20 in the first string could be taken for a place to
    // fill.
    ui->CreateMusicButton->setToolTip(
            tr("To use individual music you need to have Sonquil (<a href=\"%1\">%2</a>)")
                    .arg(user->getFunctionOptionString(QStringLiteral("urls"),
                                                       QStringLiteral("site"), QString()),
                         user->getFunctionOptionString(QStringLiteral("urls"),
                                                       QStringLiteral("site_name"), QString())));

    // The exclusive group keeps one view checked at a time. Its action list is also what
    // ensureCheckedAction gets in restoreTabs and setDataFile, so a new view has to be added here
    // to take part in that choice.
    m_viewGroup = new QActionGroup(this);
    m_viewGroup->setExclusive(true);
    for (QAction *action :
         {ui->actionLifestyle, ui->actionEnergy_field, ui->actionChakras, ui->actionYinYang,
          ui->actionVertebras, ui->actionDoshas, ui->actionTeeth, ui->actionEnneagram,
          ui->actionDiagram, ui->actionDiagramI, ui->actionBalance, ui->actionAnalysis,
          ui->actionFingers, ui->actionScreening, ui->actionBiorhythms, ui->actionProducts,
          ui->actionProducts2})
        m_viewGroup->addAction(action);

    // The two products views are told apart in the tool bar and the views
    // list.
    ui->actionProducts2->setText(ui->actionProducts->text() + QStringLiteral(" 2"));
    ui->actionProducts2->setToolTip(ui->actionProducts2->text());

    // The account supplies these names. The texts set here are read again later for picture names,
    // the export dialog and the report headings, so those follow the account without a lookup of
    // their own.
    const QString analysisName
            = user->getTranslated(QStringLiteral("view"), QStringLiteral("analysis_name"));
    ui->actionAnalysis->setText(analysisName);
    ui->actionAnalysis->setToolTip(analysisName);
    ui->AnalysisHeaderLabel->setText(
            user->getTranslated(QStringLiteral("view"), QStringLiteral("analysis_header")));
    const QString vertebrasName
            = user->getTranslated(QStringLiteral("view"), QStringLiteral("vertebras_name"));
    ui->actionVertebras->setText(vertebrasName);
    ui->actionVertebras->setToolTip(vertebrasName);
    ui->VertebrasHeaderLabel->setText(ui->actionVertebras->text());

    // Pairs a right of the "view" section with the actions it governs. One right can cover several
    // actions: "diagram" decides on both diagrams. A view missing from this table would be offered
    // without a check of rights.
    const QList<QPair<const char *, QList<QAction *>>> rights{
            {"fingers", {ui->actionFingers}},
            {"chakras", {ui->actionChakras}},
            {"export_to_csv", {ui->actionExportParameters}},
            {"analysis", {ui->actionAnalysis}},
            {"efield", {ui->actionEnergy_field}},
            {"organs_balance", {ui->actionBalance}},
            {"organs_energy", {ui->actionScreening}},
            {"yin_yang", {ui->actionYinYang}},
            {"vertebras", {ui->actionVertebras}},
            {"teeth", {ui->actionTeeth}},
            {"doshas", {ui->actionDoshas}},
            {"lifestyle", {ui->actionLifestyle}},
            {"enneagram", {ui->actionEnneagram}},
            {"biorthytms", {ui->actionBiorhythms}},
            {"products", {ui->actionProducts}},
            {"products2", {ui->actionProducts2}},
            {"report", {ui->actionConclusions}},
            {"diagram", {ui->actionDiagram, ui->actionDiagramI}}};
    for (const auto &right : rights) {
        // A granted right changes nothing here; what follows deals with the actions that lack
        // theirs.
        if (user->checkPermission(QStringLiteral("view"), QLatin1String(right.first)))
            continue;
        for (QAction *action : right.second) {
            // Taking the action out of the tool bar also keeps it out of tabActions and of the
            // pictures saved together. The list m_withoutRight is what hasRight looks at later, so
            // that filling a document does not bring the action back.
            ui->mainToolBar->removeAction(action);
            m_withoutRight.append(action);
            // The export and the conclusions are not views and stand outside the group. A view has
            // to leave it as well, or ensureCheckedAction would still be given an action the
            // account may not use.
            if (action->actionGroup() == m_viewGroup) {
                m_viewGroup->removeAction(action);
                action->setVisible(false);
            }
        }
    }

    // The order is applied after the loop above, so it works on a tool bar that no longer holds
    // the forbidden actions. The pages come last because buildShownPage needs to know which page
    // is current.
    restoreTabs();
    buildPages();
}

// The settings are read from the widgets in this body, while they still exist: child widgets are
// destroyed by the base class after it. Deleting ui frees the structure of pointers, not the
// widgets. The tests for null cover a view or panel that was not made.
EnergyWindow::~EnergyWindow()
{
    if (m_chakras)
        m_chakras->saveSettings(QStringLiteral("chakrawidget"));
    AppConfig *config = AppConfig::instance();
    // The palette of the first finger panel stands for the whole grid.
    if (m_fingers && m_fingers->panel(0))
        config->setValue(QStringLiteral("viewFullScan/palette"),
                         m_fingers->panel(0)->showImagePalette());
    if (m_aura)
        config->setValue(QStringLiteral("viewFullScan/paletteAura"), m_aura->auraPalette());
    delete ui;
}

QToolBar *EnergyWindow::toolBar()
{
    return ui->mainToolBar;
}

void EnergyWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_message)
        m_message->updatePosition();
}

void EnergyWindow::buildPages()
{
    buildChakrasPage();
    buildOrganPages();
    buildVertebrasPage();
    buildDiagramPages();
    buildFingersPage();
    buildEnergyFieldPage();
    buildBalancePage();
    buildAnalysisPage();
    buildDoshasPage();
    buildTeethPage();
    buildLifestylePage();
    buildEnneagramPage();
    buildProductsPage();

    // Connected after the pages are built, so that a page change during the building does not
    // reach buildShownPage. The page that is current at this point sends no signal for itself,
    // hence the direct call.
    connect(ui->stackedWidget, &QStackedWidget::currentChanged, this,
            &EnergyWindow::buildShownPage);
    buildShownPage();
}

// The energy plot beside the vertebrae and the teeth: its title names the
// unit, its axes are not named.
EnergyBalancePlot *EnergyWindow::createEnergyPlot()
{
    auto *plot = new EnergyBalancePlot(this);
    plot->setShowLegend(false);
    plot->setOrganLabelsOverlapAllowed(true);
    plot->setTitle(QCoreApplication::translate("common", "Energy") + QStringLiteral(", ")
                   + energyUnitText(false));
    plot->setOrganAxisTitle(QString());
    plot->setEnergyAxisTitle(QString());
    plot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return plot;
}

// Puts the meridian panel or the biorhythms into their page the first time that page is shown. The
// tests of the two members make later visits do nothing, and a page built by buildPages passes
// straight through. Other methods can ask for the same widgets earlier, and the page then finds
// them made.
void EnergyWindow::buildShownPage()
{
    QWidget *page = ui->stackedWidget->currentWidget();
    QWidget *built = nullptr;
    if (page == ui->YinYangTab && !m_meridians)
        built = meridianPanel();
    else if (page == ui->BiorhytmsTab && !m_biorhythms)
        built = biorhythms();
    if (!built)
        return;
    // The page is on screen already: what it gained is laid out and shown
    // before it is painted.
    built->show();
    if (page->layout())
        page->layout()->activate();
}

// Makes the form on first use and hands the same one out afterwards. It is given m_chakras, so the
// chakras page must have been built before the first call. It starts hidden, and showing it is up
// to the caller.
CustomMessageForm *EnergyWindow::messageForm()
{
    if (!m_message) {
        m_message = new CustomMessageForm(CustomMessageForm::Progress, QString(), QString(),
                                          m_chakras);
        m_message->hide();
    }
    return m_message;
}

// View order ------------------------------------------------------------

QList<QPair<QString, bool>> EnergyWindow::readTabOrder(const QString &text)
{
    QList<QPair<QString, bool>> order = AppConfig::decodePairList(text);
    // Older lists name both products views "products".
    bool productsSeen = false;
    // The second entry named "products" gets the new name: products, chakras, products becomes
    // products, chakras, products2. A list that has both names already holds "products" once and
    // passes unchanged. The entry is changed in place, so its position and its flag stay.
    for (auto &entry : order) {
        if (entry.first == QLatin1String("products")) {
            if (productsSeen)
                entry.first = QStringLiteral("products2");
            productsSeen = true;
        }
    }
    return order;
}

QByteArray EnergyWindow::writeTabOrder(const QList<QPair<QString, bool>> &order)
{
    // toLatin1 can keep Latin-1 characters and no others, so the encoded list has to be limited to
    // them.
    return AppConfig::encodePairList(order).toLatin1();
}

QList<IconTextItem> EnergyWindow::tabActions() const
{
    QList<IconTextItem> items;
    for (QAction *action : ui->mainToolBar->actions()) {
        // The "key" property marks the actions that can be ordered; separators and other entries
        // without it are passed over. Hidden actions are still part of the tool bar's list, so a
        // view without data in the current document is listed too.
        const QString key = action->property("key").toString();
        if (!key.isEmpty())
            items.append({key, action->icon(), action->text()});
    }
    return items;
}

// Applies the stored order and then decides anew what is shown. It is first called from the
// constructor, before the pages exist, when no document is set yet.
void EnergyWindow::restoreTabs()
{
    const QList<QPair<QString, bool>> order = readTabOrder(
            AppConfig::instance()->stringValue(QStringLiteral("viewFullScan/tabs"), QString()));
    applyActionOrder(ui->mainToolBar, order);
    // Setting the same document again runs offer for the views, which reads the "hidden" property
    // afresh. This touches the view widgets, so it must not happen before buildPages.
    if (m_dataFile)
        setDataFile(m_dataFile);
    // setDataFile ends with these steps as well; here they serve a window without a document.
    ensureCheckedAction(m_viewGroup->actions(), true);
    updateToolbarBorders(ui->mainToolBar, true);
}

bool EnergyWindow::hasRight(QAction *action) const
{
    return !m_withoutRight.contains(action);
}

// Three conditions have to hold together: the document has data for the view, the account has the
// right and the user has not switched the view off. An action without a "hidden" property counts
// as not hidden, since an unset property converts to false. With data and right but "hidden" set,
// the action stays away.
void EnergyWindow::offer(QAction *action, bool hasData)
{
    action->setVisible(hasData && hasRight(action) && !action->property("hidden").toBool());
}

// The views ---------------------------------------------------------------

void EnergyWindow::on_actionFingers_triggered()
{
    ui->stackedWidget->setCurrentWidget(ui->FingersTab);
}

void EnergyWindow::on_actionEnergy_field_triggered()
{
    ui->stackedWidget->setCurrentWidget(ui->EnergyFieldTab);
}

void EnergyWindow::on_actionChakras_triggered()
{
    ui->stackedWidget->setCurrentWidget(ui->ChakrasFieldTab);
}

void EnergyWindow::on_actionYinYang_triggered()
{
    // The page change makes the stack emit currentChanged, which runs buildShownPage; the first
    // time, that puts the meridian panel in place before the page is painted.
    ui->stackedWidget->setCurrentWidget(ui->YinYangTab);
}

void EnergyWindow::on_actionDoshas_triggered()
{
    ui->stackedWidget->setCurrentWidget(ui->DoshasTab);
}

void EnergyWindow::on_actionTeeth_triggered()
{
    ui->stackedWidget->setCurrentWidget(ui->TeethTab);
}

void EnergyWindow::on_actionDiagram_triggered()
{
    ui->stackedWidget->setCurrentWidget(ui->DiagramTab);
}

void EnergyWindow::on_actionDiagramI_triggered()
{
    ui->stackedWidget->setCurrentWidget(ui->DiagramTabI);
}

void EnergyWindow::on_actionBalance_triggered()
{
    ui->stackedWidget->setCurrentWidget(ui->BalanceTab);
}

void EnergyWindow::on_actionAnalysis_triggered()
{
    ui->stackedWidget->setCurrentWidget(ui->AnalysisTab);
}

void EnergyWindow::on_actionVertebras_triggered()
{
    ui->stackedWidget->setCurrentWidget(ui->VertebrasTab);
}

void EnergyWindow::on_actionLifestyle_triggered()
{
    ui->stackedWidget->setCurrentWidget(ui->LifestyleTab);
}

void EnergyWindow::on_actionEnneagram_triggered()
{
    ui->stackedWidget->setCurrentWidget(ui->EnneagramTab);
}

void EnergyWindow::on_actionScreening_triggered()
{
    ui->stackedWidget->setCurrentWidget(ui->ScreenTab);
}

void EnergyWindow::on_actionBiorhythms_triggered()
{
    // As with yin yang, the first switch to this page makes buildShownPage add its content.
    ui->stackedWidget->setCurrentWidget(ui->BiorhytmsTab);
}

void EnergyWindow::on_actionProducts_triggered()
{
    ui->stackedWidget->setCurrentWidget(ui->ProductsTab);
}

void EnergyWindow::on_actionProducts2_triggered()
{
    ui->stackedWidget->setCurrentWidget(ui->Products2Tab);
}

// Filling from a document -------------------------------------------------

void EnergyWindow::clearViews()
{
    // The views of a document that lacks their data must not keep what the
    // previous document showed in them.
    m_chakras->clear();
    m_diagram->clear();
    m_diagramI->clear();
    m_fingers->clearImages();
    m_analysis->clear();
    m_aura->clear();
    // The details and the biorhythms may not have been made yet and are tested. The other views
    // come from buildPages and are used without a test, so this method needs the pages built.
    if (m_auraDetails)
        m_auraDetails->clear();
    ui->ScreenOrgNameLabel->clear();
    ui->ScreenTreeWidget->clear();
    clearScreenPanels();
    m_balance->clear();
    ui->YinYangOrgNameLabel->clear();
    ui->YinYangListWidget->clear();
    ui->YinYangDescriptionText->clear();
    clearYinYangPanels();
    // The maps and plots are emptied by giving them empty values, the same way setDataFile empties
    // them for a document without organs.
    m_vertebras->setValues({}, 0.0, false);
    m_vertebrasPlot->setEnergyValues({}, {});
    m_vertebrasBars->clear();
    ui->VertebrasOrgansLabel->clear();
    energyWindowClearTeeth(m_teeth);
    m_teethPlot->setEnergyValues({}, {});
    ui->TeethLabel->clear();
    m_doshas->clear();
    m_lifestyle->clear();
    m_enneagram->clear();
    // An invalid date stands for no birthday. It is stored even while the biorhythms widget does
    // not exist, so the member does not keep the previous document's date.
    m_biorhythmsBirthday = QDate();
    if (m_biorhythms)
        m_biorhythms->setBirthday(m_biorhythmsBirthday);
    m_products->clear();
    m_products2->clear();
    m_productsReportShown = false;
    m_chakraSummary.clear();
    // Runs after the summary is cleared, so that the texts do not show the old one.
    updateChakraTexts();
}

// Fills the views from the document and settles which actions are visible. It returns false when
// the base class refuses the document; a null document is accepted and returns before the views
// are touched. A document goes one of two ways: an offline one brings finger images, any other is
// asked for the data of the views in turn. Both ways meet at the end, where a visible view is
// chosen.
bool EnergyWindow::setDataFile(DataFile *file)
{
    if (!ExpWindow::setDataFile(file))
        return false;
    if (!file)
        return true;
    const QString name = defaultFileName();
    UserData *user = UserData::instance();

    if (file->isOffline()) {
        // An offline document fills the finger grid and nothing else, so the views are cleared
        // together first. In the other branch the views are cleared or refilled one by one.
        clearViews();
        const bool images = m_fingers->loadOfflineImages(file->offlineDataString(), false);
        ui->actionFingers->setVisible(images && hasRight(ui->actionFingers));
        for (QAction *action :
             {ui->actionChakras, ui->actionYinYang, ui->actionVertebras, ui->actionDiagram,
              ui->actionDiagramI, ui->actionEnergy_field, ui->actionConclusions,
              ui->actionExportParameters, ui->actionBalance, ui->actionScreening,
              ui->actionAnalysis, ui->actionBiorhythms, ui->actionProducts, ui->actionProducts2,
              ui->actionDoshas, ui->actionLifestyle, ui->actionEnneagram, ui->actionTeeth})
            action->setVisible(false);
    } else {
        // Chakras.
        m_chakras->clear();
        // The result tells whether the document has chakras. The clear before it makes sure that a
        // failed call leaves an empty view rather than the previous document's picture.
        const bool chakras = m_chakras->setChakraData(file, name, false);
        offer(ui->actionChakras, chakras);
        // A view the user switched off still gets this document's summary;
        // a document without chakras none.
        m_chakraSummary.clear();
        if (chakras) {
            const ChakraParams *chakras = file->chakraParams(false);
            // Reached after setChakraData succeeded, which is why the parameters are used without
            // a test for null. The cast cuts the alignment's fraction: 93.8 is shown as 93. The
            // five values go in with one arg call, so a percent sign in one of them is not read as
            // a place to fill.
            m_chakraSummary
                    = QStringLiteral("%1 %2 %3 %4%5")
                              .arg(QCoreApplication::translate("ChakraParams", "Alignment"),
                                   percentValueText(int(chakras->midAlign())),
                                   QCoreApplication::translate("ChakraParams", "Average energy"),
                                   numberValueText(chakras->midValue(), 1), energyUnitText(true));
        }
        updateChakraTexts();
        // A new document starts without the balanced picture. setChecked signals just a change of
        // state, so the widget is also told directly; the optimal circles and the health status
        // below are reset in the same double way.
        ui->BalancedChakrasButton->setChecked(false);
        m_chakras->setShowBalanced(false);
        updateMusicButton();

        // Area and energy diagrams.
        ui->OptimalHealthStatusButton->setChecked(false);
        m_diagram->setShowOptimalCircle(false);
        m_diagram->clear();
        offer(ui->actionDiagram, m_diagram->setDiagramData(file, name, false, false));
        ui->OptimalEnergyStatusButton->setChecked(false);
        m_diagramI->setShowOptimalCircle(false);
        m_diagramI->clear();
        // This diagram holds two data sets, and their order matters. The call here supplies set 0;
        // the later call with false, the flag used for the area diagram above, supplies set 1. The
        // clear before it keeps the previous document's sets from shifting these numbers.
        offer(ui->actionDiagramI, m_diagramI->setDiagramData(file, name, true, false));
        const DiagramParams *diagram = file->diagramParams(false);
        // A missing parameter object gives -1, which hides the label below. Otherwise the value is
        // rounded, not cut: 93.8 is shown as 94.
        const int hs = diagram ? qRound(diagram->hs()) : -1;
        if (ui->actionDiagramI->isVisible() && hs >= 0) {
            const QString reserve = percentValueText(hs);
            // Right-to-left text would put the percent sign in front.
            ui->HSLabel->setText(tr("Energy reserve") + QStringLiteral("* ")
                                 + (rightToLeftLanguage() ? leftToRightIsolate(reserve) : reserve));
            ui->HSLabel->show();
        } else {
            ui->HSLabel->hide();
        }
        // Adds the second set. The colours, the pen width, the rescaling and the marks below
        // address the sets by number, so this call has to stay after the one that supplies set 0
        // and before all of them.
        m_diagramI->setDiagramData(file, name, false, false);
        m_diagramI->setSelectedDiagram(0);
        m_diagramI->setDataSetColor(0, colorRed);
        m_diagramI->setDataSetColor(1, colorByIndex(0));
        m_diagramI->setDataSetPenWidth(1, 3);
        m_diagramI->rescaleDataSet(1, 4.0, 5.0 / 3.0);
        ui->ShowHealthStatusButton->setChecked(false);
        showHealthStatus(false);

        // Energy-diagram marks.
        QList<QPair<QColor, int>> leftMarks;
        QList<QPair<QColor, int>> rightMarks;
        const QVector<DiagramRecord> &sets = m_diagramI->dataSets();
        // Marks compare the two sets, so both must be there; a document that gave fewer leaves
        // both lists empty.
        if (sets.size() >= 2) {
            // Subtracts the second list from the first, sector by sector, up to the end of the
            // shorter one. Values 5.2 and 4.7 give 0.5, and lists of 18 and 17 sectors give 17
            // differences. The sign is kept, so diagramMarks can tell which of the two sets is
            // larger.
            const auto differences
                    = [](const QVector<DiagramSector> &a, const QVector<DiagramSector> &b) {
                          QVector<double> d;
                          const int n = qMin(a.size(), b.size());
                          for (int i = 0; i < n; ++i)
                              d.append(a.at(i).value - b.at(i).value);
                          return d;
                      };
            leftMarks = diagramMarks(differences(sets.at(0).leftSectors, sets.at(1).leftSectors));
            rightMarks
                    = diagramMarks(differences(sets.at(0).rightSectors, sets.at(1).rightSectors));
        }
        // The lists are handed over even when empty, so the diagram is told that this document has
        // no marks.
        m_diagramI->setSectorColors(leftMarks, true);
        m_diagramI->setSectorColors(rightMarks, false);

        // Fingers.
        if (m_fingers->loadFingerParams(file, false)) {
            offer(ui->actionFingers, true);
            // The export follows the finger view as well as its own right: where the fingers are
            // not offered, whether for want of data, by right or by the user's choice, the export
            // is not offered either.
            ui->actionExportParameters->setVisible(ui->actionFingers->isVisible()
                                                   && hasRight(ui->actionExportParameters));
        } else {
            m_fingers->clearImages();
            ui->actionFingers->setVisible(false);
            ui->actionExportParameters->setVisible(false);
        }

        // Analysis and energy field.
        m_analysis->clear();
        offer(ui->actionAnalysis, m_analysis->setBarData(file, name, false));
        m_aura->clear();
        offer(ui->actionEnergy_field, m_aura->setAuraData(file, name, false));
        for (int bar : {SEBContainerWidget::BalanceBar, SEBContainerWidget::ResilienceBar,
                        SEBContainerWidget::EnergyReserveBar}) {
            // A collapsed bar is left as it is. An expanded one stays open with the
            // "analysis_balance" right and is closed without it, so this loop can close bars but
            // does not open one.
            if (m_analysis->isBarExpanded(bar))
                m_analysis->setBarExpanded(
                        bar, user->checkPermission(QStringLiteral("view"),
                                                   QStringLiteral("analysis_balance")));
        }
        // Read after the loop, because the loop may just have closed the energy reserve bar that
        // this button depends on.
        m_interpretButton->setVisible(
                m_analysis->isBarExpanded(SEBContainerWidget::EnergyReserveBar));
        m_aura->refreshLegend();
        if (m_auraDetails)
            m_auraDetails->clear();
        ui->SelectAuraPaletteWidget->setVisible(m_aura->paletteSupported());
        // The palette numbers 0, 1 and 2 belong to these three actions in this order. setChecked
        // does not emit triggered, so bringing the checks in line does not run the actions' slots.
        ui->actionShowOriginalImageAura->setChecked(m_aura->auraPalette() == 0);
        ui->actionShowOldPaletteAura->setChecked(m_aura->auraPalette() == 1);
        ui->actionShowNewPaletteAura->setChecked(m_aura->auraPalette() == 2);
        const AnalysisParams *analysis = file->analysisParams(false);
        if (ui->actionEnergy_field->isVisible()) {
            // -1 is passed as the energy when the document has no analysis.
            m_aura->setSectorValues(file->fingerParams(false), analysis ? analysis->energy() : -1);
            // There may be no projection for the selected picture; the header then shows a value
            // of 0.0 instead of reading through a null pointer.
            const AuraProjection *front = m_aura->projectionData(m_aura->selectedIndex(), 1);
            ui->EnergyHeaderLabel->setText(energyText(front ? front->value : 0.0, true, true));
        } else {
            ui->EnergyHeaderLabel->setText(tr("Energy"));
        }

        // Organs: tree, balance, yin yang, vertebrae, teeth.
        OrgansParams *organs = file->organsParams();
        // The organs object can exist without having been loaded. Everything below that depends on
        // organs tests this one flag, which also covers the null pointer.
        const bool organsLoaded = organs && organs->loaded();
        ui->ScreenOrgNameLabel->clear();
        int longest = 0;
        fillOrganTree(&longest);
        offer(ui->actionBalance, organsLoaded);
        offer(ui->actionScreening, ui->actionBalance->isVisible());
        // The tree gets the longest text plus 100 pixels, but at least the width of the legend.
        // With a longest text of 240 and a legend of 300 it is 340 wide; with a text of 150 the
        // legend's 300 wins. The width is known once fillOrganTree has reported the longest text.
        ui->ScreenTreeWidget->setFixedWidth(
                qMax(longest + 100, ui->ScreenLegendLabel->sizeHint().width()));
        if (organsLoaded)
            m_balance->setDataFile(file, true);
        else
            m_balance->clear();
        ui->YinYangOrgNameLabel->clear();
        ui->YinYangListWidget->clear();
        ui->YinYangDescriptionText->clear();
        clearYinYangPanels();
        fillYinYangList();
        // The action is only switched off here. With loaded organs it keeps the state it has after
        // fillYinYangList.
        if (!organsLoaded)
            ui->actionYinYang->setVisible(false);

        // The flag comes first in the condition, so organs is not touched when it is null.
        // setValues then has the last word: if it refuses the values, the page is emptied and its
        // action hidden.
        if (organsLoaded
            && m_vertebras->setValues(organs->vertebras(), organs->midEnergyVertebras(),
                                      file->userSex() != 0)) {
            fillVertebrasPlot();
            // The page starts with area 0 as if it had been clicked: the map is given the
            // selection, and the click handler is run by hand for the same area. Both follow the
            // filling of the map and the plot.
            m_vertebras->setSelectedArea(0);
            clickedOnVertebrasNote(0);
            offer(ui->actionVertebras, true);
        } else {
            m_vertebras->setValues({}, 0.0, false);
            m_vertebrasPlot->setEnergyValues({}, {});
            m_vertebrasBars->clear();
            ui->VertebrasOrgansLabel->clear();
            ui->actionVertebras->setVisible(false);
        }
        energyWindowClearTeeth(m_teeth);
        // As with the vertebrae, the plot is filled and the first note selected after the map has
        // accepted the values. Otherwise the plot and the label are emptied, so that the page
        // holds nothing of the previous document.
        if (organsLoaded && m_teeth->setValues(organs->teeths())) {
            fillTeethPlot();
            m_teeth->selectNote(0);
            offer(ui->actionTeeth, true);
        } else {
            m_teethPlot->setEnergyValues({}, {});
            ui->TeethLabel->clear();
            ui->actionTeeth->setVisible(false);
        }

        // Doshas, lifestyle, enneagram, biorhythms.
        m_doshas->clear();
        // The clear before this call makes the new document the one experiment in the widget; the
        // enneagram below is handled the same way.
        offer(ui->actionDoshas, m_doshas->addExperiment(file, name));
        const bool lifestyle = m_lifestyle->setParams(file);
        if (!lifestyle)
            m_lifestyle->clear();
        offer(ui->actionLifestyle, lifestyle);
        m_enneagram->clear();
        offer(ui->actionEnneagram, m_enneagram->addExperiment(file, name));
        // The date is kept in the member first and passed on if the widget exists, so one document
        // after another can be set before the biorhythms page is opened.
        m_biorhythmsBirthday = file->userBirthday();
        if (m_biorhythms)
            m_biorhythms->setBirthday(m_biorhythmsBirthday);
        offer(ui->actionBiorhythms, file->userBirthday().isValid());

        fillProducts();
    }

    // This has to wait until the actions above have their final visibility, since a view that has
    // just been hidden must not stay the checked one. If no view is left, the page area is hidden
    // and the conclusions are not offered.
    const bool shown = ensureCheckedAction(m_viewGroup->actions(), true);
    ui->stackedWidget->setVisible(shown);
    ui->actionConclusions->setVisible(shown && hasRight(ui->actionConclusions));
    updateToolbarBorders(ui->mainToolBar, true);
    return true;
}

// Pictures of the views -------------------------------------------------------

QString EnergyWindow::textSuffix(const QString &text)
{
    return QLatin1Char('(') + inPictureNameCase(text) + QLatin1Char(')');
}

QString EnergyWindow::inPictureNameCase(const QString &text)
{
    // A name as the catalogue gives it, written in the case of the window's
    // own picture names: lower case where the language writes
    // "(energy field)" so, as given where it capitalises its nouns.
    const QString own = tr("(energy field)");
    // Index 1 is the first letter after the bracket. "(energy field)" has a small e there, so
    // "Chakras" becomes "chakras"; a translation with a capital at that place leaves "Chakras" as
    // it is. The size test keeps an empty or one-character translation from being read past its
    // end.
    const bool lower = own.size() > 1 && own.at(1).isLower();
    return lower ? text.toLower() : text;
}

// Proposes a name built from the document and the suffix. An empty result means that no file was
// chosen, and savePicture then stops without a message.
QString EnergyWindow::askPictureFile(const QString &caption, const QString &suffix)
{
    return getSaveFileNameRemembered(this, caption, defaultFileName(QStringLiteral("png"), suffix),
                                     tr("PNG files (*.png)"));
}

void EnergyWindow::reportNotWritten(const QString &caption, const QString &fileName)
{
    QMessageBox::warning(this, caption,
                         tr("The file %1 could not be written.").arg(pathInText(fileName)));
}

// The common path of the picture buttons: ask for a name, let the callback draw, and warn if that
// failed. The callback has to write to the name it receives, not to the one chosen in the dialog,
// and to return whether the writing worked. The warning names the chosen file.
void EnergyWindow::savePicture(const QString &caption, const QString &suffix,
                               const std::function<bool(const QString &)> &write)
{
    const QString fileName = askPictureFile(caption, suffix);
    if (fileName.isEmpty())
        return;
    // The picture goes into a temporary file first: a failed write leaves no
    // broken picture under the chosen name.
    if (!produceFileSafely(fileName, write))
        reportNotWritten(caption, fileName);
}

void EnergyWindow::on_EnergyFieldSaveAsPictureButton_clicked()
{
    savePicture(tr("Save energy field"), tr("(energy field)"), [this](const QString &fileName) {
        // The picture is saved with the palette currently set in the view.
        return m_aura->saveImage(fileName, -1, -1, false, false, m_aura->auraPalette());
    });
}

void EnergyWindow::on_ChakraSaveAsPictureButton_clicked()
{
    savePicture(tr("Save as picture"), textSuffix(ui->actionChakras->text()),
                [this](const QString &fileName) {
                    return m_chakras->saveImage(fileName, -1, -1, false, false);
                });
    // The dialog has taken the keyboard focus; this gives it back to the view, also after a
    // cancelled save.
    m_chakras->setFocus();
}

void EnergyWindow::on_DiagramSaveAsPictureButton_clicked()
{
    savePicture(tr("Save as picture"), tr("(area diagram)"), [this](const QString &fileName) {
        return m_diagram->saveImage(fileName, -1, -1, false);
    });
    m_diagram->setFocus();
}

void EnergyWindow::on_DiagramISaveAsPictureButton_clicked()
{
    savePicture(tr("Save as picture"), tr("(energy diagram)"), [this](const QString &fileName) {
        return m_diagramI->saveImage(fileName, -1, -1, false);
    });
    m_diagramI->setFocus();
}

void EnergyWindow::on_BalanceSaveAsPictureButton_clicked()
{
    savePicture(
            tr("Save as picture"),
            inPictureNameCase(tr("(balance %1)").arg(m_balance->currentSystemName())),
            [this](const QString &fileName) { return m_balance->savePicture(fileName, false); });
}

void EnergyWindow::on_DoshasSaveAsPictureButton_clicked()
{
    savePicture(tr("Save as picture"), textSuffix(ui->actionDoshas->text()),
                [this](const QString &fileName) {
                    return m_doshas->saveToFile(fileName, -1, -1, false);
                });
}

void EnergyWindow::on_TeethSaveAsPictureButton_clicked()
{
    savePicture(tr("Save as picture"), textSuffix(ui->actionTeeth->text()),
                [this](const QString &fileName) { return m_teeth->saveImage(fileName, -1, -1); });
}

void EnergyWindow::on_LifestyleSaveAsPictureButton_clicked()
{
    savePicture(
            tr("Save as picture"), textSuffix(ui->actionLifestyle->text()),
            [this](const QString &fileName) { return m_lifestyle->saveToFile(fileName, -1, -1); });
}

void EnergyWindow::on_EnneagramSaveAsPictureButton_clicked()
{
    savePicture(tr("Save as picture"), textSuffix(ui->actionEnneagram->text()),
                [this](const QString &fileName) {
                    return m_enneagram->saveImage(fileName, -1, -1, false, false);
                });
}

void EnergyWindow::on_AnalysisSaveAsPictureButton_clicked()
{
    savePicture(tr("Save as picture"), textSuffix(ui->AnalysisHeaderLabel->text()),
                [this](const QString &fileName) {
                    return m_analysis->saveImage(fileName, -1, -1, false);
                });
}

void EnergyWindow::on_BiorhytmsSaveAsPictureButton_clicked()
{
    savePicture(tr("Save as picture"), tr("(biorhythms)"), [this](const QString &fileName) {
        // Goes through biorhythms() rather than the member, which is null until the widget is
        // first asked for.
        return biorhythms()->plot()->saveImage(fileName, -1, -1);
    });
}

void EnergyWindow::on_FingersSaveAsPictureButton_clicked()
{
    savePicture(tr("Save as picture"), tr("(fingers)"),
                [this](const QString &fileName) { return m_fingers->saveAsPng(fileName, false); });
}

void EnergyWindow::on_ScreenSaveAsPictureButton_clicked()
{
    savePicture(tr("Save as picture"), tr("(organs energy)"), [this](const QString &fileName) {
        // grab takes the widget as it stands, with its present size and selection, unlike views
        // that render their own picture. The yin yang and vertebrae pages are saved in the same
        // way.
        return savePictureFile(fileName, ui->ScreenWidget->grab());
    });
}

void EnergyWindow::on_YinYangSaveAsPictureButton_clicked()
{
    savePicture(tr("Save as picture"), tr("(yin yang)"), [this](const QString &fileName) {
        return savePictureFile(fileName, ui->YinYangWidget->grab());
    });
}

void EnergyWindow::on_VertebrasSaveAsPictureButton_clicked()
{
    savePicture(tr("Save as picture"), textSuffix(ui->actionVertebras->text()),
                [this](const QString &fileName) {
                    return savePictureFile(fileName, ui->VertebrasWidget->grab());
                });
}

// Writes one picture per view into a chosen folder without asking for names. A failure does not
// stop the rest: the names are collected and reported together at the end.
void EnergyWindow::on_EnergyFieldSaveAllPicturesButton_clicked()
{
    const QString folder = SelectDirDialog::getDirectory(
            tr("Select a directory to save the pictures"), QString(), this);
    if (folder.isEmpty())
        return;
    const QString prefix = QDir(folder).absolutePath() + QDir::separator();
    const QList<QAction *> offered = ui->mainToolBar->actions();
    QStringList failed;
    // The vertebrae page is grabbed at the size it has on screen: when it is
    // not the page shown, it is laid out for the picture first.
    const auto onPage = [this](QWidget *page, const std::function<bool()> &draw) {
        QWidget *current = ui->stackedWidget->currentWidget();
        ui->stackedWidget->setCurrentWidget(page);
        if (page->layout())
            page->layout()->activate();
        // The page change leaves layout requests waiting in the event queue. They are delivered
        // here and not in the next turn of the event loop, because the picture is taken right
        // after this line.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const bool drawn = draw();
        // The user's page comes back whether or not the drawing worked, so the window looks the
        // same afterwards.
        ui->stackedWidget->setCurrentWidget(current);
        return drawn;
    };
    // Skips an action that is not in the tool bar, such as one removed for want of a right, and
    // otherwise saves under a name made from the folder, the document and the suffix. The suffix
    // is what keeps the pictures of one document apart, so two views must not share one.
    const auto write = [&](QAction *action, const QString &suffix,
                           const std::function<bool(const QString &)> &save) {
        if (!offered.contains(action))
            return;
        const QString fileName = prefix + defaultFileName(QStringLiteral("png"), suffix);
        if (!produceFileSafely(fileName, save))
            failed.append(pathInText(fileName));
    };
    write(ui->actionEnergy_field, tr("(energy field)"), [this](const QString &fileName) {
        return m_aura->saveImage(fileName, -1, -1, true, false, m_aura->auraPalette());
    });
    write(ui->actionAnalysis, textSuffix(ui->AnalysisHeaderLabel->text()),
          [this](const QString &fileName) {
              return m_analysis->saveImage(fileName, -1, -1, false);
          });
    write(ui->actionBiorhythms, tr("(biorhythms)"), [this](const QString &fileName) {
        return biorhythms()->plot()->saveImage(fileName, -1, -1);
    });
    write(ui->actionChakras, textSuffix(ui->actionChakras->text()),
          [this](const QString &fileName) {
              return m_chakras->saveImage(fileName, -1, -1, false, false);
          });
    write(ui->actionDiagram, tr("(area diagram)"), [this](const QString &fileName) {
        return m_diagram->saveImage(fileName, -1, -1, false);
    });
    write(ui->actionDiagramI, tr("(energy diagram)"), [this](const QString &fileName) {
        // The saved diagram is drawn without the health status, whatever the button says. The view
        // is then set back from the button, which was not changed and so still holds the user's
        // choice. The report uses the same pattern.
        showHealthStatus(false);
        const bool saved = m_diagramI->saveImage(fileName, -1, -1, false);
        showHealthStatus(ui->ShowHealthStatusButton->isChecked());
        return saved;
    });
    write(ui->actionFingers, tr("(fingers)"),
          [this](const QString &fileName) { return m_fingers->saveAsPng(fileName, false); });
    write(ui->actionBalance, tr("(organs balance)"),
          [this](const QString &fileName) { return m_balance->savePicture(fileName, true); });
    write(ui->actionVertebras, textSuffix(ui->actionVertebras->text()),
          [this, &onPage](const QString &fileName) {
              return onPage(ui->VertebrasTab,
                            [&] { return savePictureFile(fileName, ui->VertebrasWidget->grab()); });
          });
    write(ui->actionDoshas, textSuffix(ui->actionDoshas->text()), [this](const QString &fileName) {
        return m_doshas->saveToFile(fileName, -1, -1, false);
    });
    write(ui->actionTeeth, textSuffix(ui->actionTeeth->text()),
          [this](const QString &fileName) { return m_teeth->saveImage(fileName, -1, -1); });
    write(ui->actionLifestyle, textSuffix(ui->actionLifestyle->text()),
          [this](const QString &fileName) { return m_lifestyle->saveToFile(fileName, -1, -1); });
    write(ui->actionEnneagram, textSuffix(ui->actionEnneagram->text()),
          [this](const QString &fileName) {
              return m_enneagram->saveImage(fileName, -1, -1, false, false);
          });
    if (!failed.isEmpty()) {
        QMessageBox::warning(this, tr("Save all pictures"),
                             tr("These files could not be written:") + QLatin1Char('\n')
                                     + failed.join(QLatin1Char('\n')));
        return;
    }
    // Where the pictures went, without holding up the window.
    auto *done = new QMessageBox(QMessageBox::Information, tr("Save all pictures"),
                                 tr("The pictures were saved in the folder %1.")
                                         .arg(pathInText(QDir(folder).absolutePath())),
                                 QMessageBox::Ok, this);
    // The box is shown without waiting and outlives this method, so it has to delete itself when
    // closed.
    done->setAttribute(Qt::WA_DeleteOnClose);
    done->setModal(false);
    done->show();
}

void EnergyWindow::on_ProductsSaveAsPDFButton_clicked()
{
    saveProductsPdf(defaultFileName(QString(), tr("(products)")), m_products->document(),
                    QStringLiteral("tzparamsreport"));
}

void EnergyWindow::on_Products2SaveAsPDFButton_clicked()
{
    // Not the first page's name: saved within a minute, one would replace
    // the other.
    QString suffix = tr("(products)");
    const int close = suffix.lastIndexOf(QLatin1Char(')'));
    // The number goes in front of the last closing bracket: in "(products)" that is position 9,
    // which gives "(products 2)". A translation without a bracket gets the number at its end.
    suffix.insert(close < 0 ? suffix.size() : close, QStringLiteral(" 2"));
    saveProductsPdf(defaultFileName(QString(), suffix), m_products2->document(),
                    QStringLiteral("fodrareport"));
}

// Hands over three texts through its references: a title without a file extension, the picture as
// base64 and an empty type. The picture is rendered afresh with the view's current palette, not
// read from a saved file. The other two share methods work alike.
void EnergyWindow::shareEnergyFieldPicture(QString &title, QString &picture, QString &type)
{
    title = defaultFileName(QString(), tr("(energy field)"));
    picture = pixmapToBase64(
            m_aura->renderPixmap(-1, -1, false, 1.0, false, false, m_aura->auraPalette()));
    type.clear();
}

void EnergyWindow::shareChakraPicture(QString &title, QString &picture, QString &type)
{
    title = defaultFileName(QString(), textSuffix(ui->actionChakras->text()));
    picture = pixmapToBase64(m_chakras->renderPixmap(-1, -1, 1.0, false, false));
    type.clear();
    m_chakras->setFocus();
}

void EnergyWindow::shareAnalysisPicture(QString &title, QString &picture, QString &type)
{
    title = defaultFileName(QString(), textSuffix(ui->AnalysisHeaderLabel->text()));
    picture = pixmapToBase64(m_analysis->renderPixmap(-1, -1, 1.0, false));
    type.clear();
}

// Parameter export ------------------------------------------------------------

void EnergyWindow::on_actionExportParameters_triggered()
{
    if (!m_dataFile)
        return;
    // The chakra name and the choice of centers come from the window, so the exported table
    // matches what the view shows.
    exportParameters(this, ui->actionChakras->text(), m_chakras->onlyCenters(),
                     defaultFileName(QStringLiteral("csv"), tr("(parameters)")), {m_dataFile});
}

// Works from its arguments and touches no member of the window, so it can serve one document or a
// list of them. With one document the dialog's sections depend on its data and on the account's
// rights; with several, on the rights alone. The steps are the choice of sections, the choice of a
// file, the export and the finishing of the file; a refusal at either choice ends it before
// anything is exported.
void EnergyWindow::exportParameters(QWidget *parent, const QString &chakrasName, bool centers,
                                    const QString &defaultFileName,
                                    const QVector<DataFile *> &files)
{
    UserData *user = UserData::instance();
    const bool single = files.size() == 1;
    // Stays null unless the list holds exactly one document.
    DataFile *file = single ? files.first() : nullptr;
    OrgansParams *organs = file ? file->organsParams() : nullptr;
    // This function and the next use file without a test. They are called below behind "!single
    // ||", which stops before the call when there is no single document.
    const auto lifestyleLoaded = [file] {
        const LifestyleParams *params = file->lifestyleParams();
        return params && params->loaded();
    };
    const auto enneagramLoaded = [file] {
        const EnneagramParams *params = file->enneagramParams();
        return params && params->loaded();
    };
    const bool doshas = organs && !organs->doshas().isEmpty();
    const bool vertebrae = organs && !organs->vertebras().isEmpty();
    const bool teeth = organs && !organs->teeths().isEmpty();

    std::unique_ptr<ParamsExportDialog> dialog(new ParamsExportDialog(parent));
    // Ties a right to a dialog option and to whether there is something to export. Sections with a
    // plain true are not tested for data. The option names must match those the dialog knows, as
    // they are looked up by text here and again in checked.
    const struct
    {
        const char *right;
        const char *option;
        bool hasData;
    } sections[] = {
            {"lifestyle", "LifestyleCheck", !single || lifestyleLoaded()},
            {"yin_yang", "YinYangCheck", true},
            {"efield", "ParametersCheck", true},
            {"chakras", "ChakrasCheck", true},
            {"doshas", "DoshasCheck", !single || doshas},
            {"vertebras", "VertebraeCheck", !single || vertebrae},
            {"teeth", "TeethCheck", !single || teeth},
            {"enneagram", "EnneagramCheck", !single || enneagramLoaded()},
            {"organs_energy", "OrgansAndSystemsCheck", true},
            {"fingers", "FingersAndSectorsCheck", true},
    };
    for (const auto &section : sections) {
        // A section needs both the data and the right, so failing one of the two is enough to get
        // here.
        if (!section.hasData
            || !user->checkPermission(QStringLiteral("view"), QLatin1String(section.right)))
            dialog->setOptionVisible(QLatin1String(section.option));
    }
    dialog->setOptionText(QStringLiteral("ChakrasCheck"), chakrasName);
    if (dialog->exec() != QDialog::Accepted)
        return;

    QSharedPointer<BaseOutFile> out;
    // On success out holds the target that the export writes to and that finishExportFile
    // completes.
    if (!chooseExportFileOrWarn(out, parent, defaultFileName))
        return;
    const auto checked
            = [&dialog](const char *name) { return dialog->isOptionChecked(QLatin1String(name)); };
    // The export reads only the list; any document of it runs the export.
    if (!files.isEmpty())
        files.first()->exportFullScan(
                out, files, checked("ParametersCheck"), checked("LifestyleCheck"),
                checked("ChakrasCheck"), chakrasName, centers, checked("DoshasCheck"),
                checked("OrgansAndSystemsCheck"), checked("FingersAndSectorsCheck"),
                checked("YinYangCheck"), checked("VertebraeCheck"), checked("TeethCheck"),
                checked("EnneagramCheck"));
    finishExportFile(out, parent);
}

// Conclusions document --------------------------------------------------------

namespace {

// The picture at its full pixel size, for the report's sharp print.
QPixmap energyOutputFullSize(QPixmap pixmap)
{
    // A picture rendered for 540 by 360 at ratio 3 has 1620 by 1080 pixels but is laid out as 540
    // by 360; with ratio 1 its size is its pixel count. The parameter is a copy, so the caller's
    // pixmap keeps its ratio.
    pixmap.setDevicePixelRatio(1.0);
    return pixmap;
}

// A diagram rendered at twice its size, halved smoothly. The halving works on
// pixels whatever the rendering's pixel ratio, so the large rendering is not
// copied to change its ratio first.
QPixmap energyOutputHalved(const QPixmap &pixmap)
{
    // 2160 by 1000 pixels come out as 1080 by 500.
    return energyOutputFullSize(pixmap.scaled(qRound(pixmap.width() * 0.5),
                                              qRound(pixmap.height() * 0.5), Qt::KeepAspectRatio,
                                              Qt::SmoothTransformation));
}

} // namespace

// Builds the conclusions in stages: choose the modules, give the report its flags, names and
// pictures, let it produce its HTML, then open that in an editor. The report object lives in this
// method, and returning early at a cancelled stage discards it with what it has gathered. Pictures
// are made just for chosen modules, and a view used for one gets its former state back.
void EnergyWindow::on_actionConclusions_triggered()
{
    if (!m_dataFile)
        return;
    const LifestyleParams *lifestyle = m_dataFile->lifestyleParams();
    const OrgansParams *organs = m_dataFile->organsParams();
    // The flags tell the report for which optional modules this document has data. They must be
    // known before the options dialog, which is built on the report.
    std::unique_ptr<EnergyFullReport> report(new EnergyFullReport(
            m_chakras->onlyCenters(), lifestyle && lifestyle->loaded(),
            organs && !organs->doshas().isEmpty(), organs && !organs->vertebras().isEmpty(),
            organs && !organs->teeths().isEmpty(), this));
    report->setDataFile(m_dataFile);

    // Declared after the report it points to, so on an early return it is destroyed first.
    std::unique_ptr<FullReportOptionsDialog> dialog(
            new FullReportOptionsDialog(report.get(), nullptr, QStringLiteral("fullreport/")));
    if (dialog->exec() != QDialog::Accepted)
        return;
    report->setModules(dialog->selectedModules());
    // The choice has been copied into the report; the dialog goes before the progress display
    // appears.
    dialog.reset();

    // Rendering the pictures and laying out the pages takes a while: each
    // step shows, and Cancel drops the report before the editor opens.
    ReportProgress progress(tr("Building the report..."), tr("Cancel"),
                            ui->actionConclusions->text(), 15, this);
    const auto stepDone = [&progress] { return progress.stepDone(); };

    const bool centers = m_chakras->onlyCenters();
    const bool chakraDescriptions = report->hasModule(QStringLiteral("chakrasdescr"));
    // At most one of the two flags is set: the one that fits the view's mode. Without the
    // descriptions module both are false.
    report->setReportFlag(QStringLiteral("CHAKRASCENTERS"), centers && chakraDescriptions);
    report->setReportFlag(QStringLiteral("CHAKRASNORMAL"), !centers && chakraDescriptions);
    // The view names come from the account (and the document's organ names
    // below from the document): text, not markup, in the report's HTML.
    report->setReportValue(QStringLiteral("CHAKRASHEADER"),
                           ui->actionChakras->text().toHtmlEscaped());
    report->setReportValue(QStringLiteral("ANALYSISHEADER"),
                           ui->actionAnalysis->text().toHtmlEscaped());
    report->setReportValue(QStringLiteral("VERTEBRAENAME"),
                           ui->actionVertebras->text().toHtmlEscaped());
    report->addPixmap(QStringLiteral("logo.png"), QPixmap(QStringLiteral(":/images/logo@2x.png")));

    const auto chosen
            = [&report](const char *module) { return report->hasModule(QLatin1String(module)); };
    // The two diagrams are painted on worker threads, each from a copy made
    // now, while this thread paints the pictures that come before them.
    const bool areaDiagram = chosen("areadiagram");
    QFuture<QPixmap> areaDiagramPicture;
    if (areaDiagram) {
        const bool params = m_diagram->showParams();
        // The parameters are switched off just for the copy the worker gets. It is made before the
        // call returns, so the user's setting can be put back at once while the painting still
        // runs.
        m_diagram->setShowParams(false);
        areaDiagramPicture = m_diagram->renderPixmapConcurrently(1080, 480, 2.0);
        m_diagram->setShowParams(params);
    }
    const bool energyDiagram = chosen("energydiagram");
    QFuture<QPixmap> energyDiagramPicture;
    if (energyDiagram) {
        showHealthStatus(false);
        energyDiagramPicture = m_diagramI->renderPixmapConcurrently(1080, 480, 2.0);
        showHealthStatus(ui->ShowHealthStatusButton->isChecked());
    }
    const bool analysis = chosen("analysis");
    QFuture<QPixmap> analysisPicture;
    if (analysis)
        analysisPicture = m_analysis->renderForSizeConcurrently(QSize(540, 240));
    // The analysis bars paint with the zones of this window's bars: a
    // cancelled report waits for them before it goes.
    const auto waitForWorkers
            = qScopeGuard([&analysisPicture] { analysisPicture.waitForFinished(); });
    if (chosen("efield"))
        report->addPixmap(
                QStringLiteral("aura.png"),
                energyOutputFullSize(m_aura->renderPixmap(540, 360, false, 3.0, true, false, 2)));
    if (!stepDone())
        return;
    if (chosen("chakras"))
        report->addPixmap(
                QStringLiteral("chakras.png"),
                energyOutputFullSize(m_chakras->renderPixmap(540, 360, 3.0, false, false)));
    if (!stepDone())
        return;
    if (areaDiagram) {
        // result waits for the worker if it has not finished. The legend is a widget, so it is
        // joined here on the window's thread and not by the worker.
        const QPixmap diagram = PictureLegend::join(areaDiagramPicture.result(),
                                                    m_diagram->legendWidget(), 2.0, false);
        // A future keeps its result; replacing it with an empty one releases the large rendering,
        // which is no longer needed once it is joined with the legend.
        areaDiagramPicture = QFuture<QPixmap>();
        report->addPixmap(QStringLiteral("diagram.png"), energyOutputHalved(diagram));
    }
    if (!stepDone())
        return;
    if (energyDiagram) {
        const QPixmap diagram = PictureLegend::join(energyDiagramPicture.result(),
                                                    m_diagramI->legendWidget(), 2.0, false);
        energyDiagramPicture = QFuture<QPixmap>();
        report->addPixmap(QStringLiteral("diagrami.png"), energyOutputHalved(diagram));
    }
    if (!stepDone())
        return;
    if (analysis) {
        const QPixmap bars = energyOutputFullSize(analysisPicture.result());
        analysisPicture = QFuture<QPixmap>();
        // Gives the height on the page, a third of the pixels: 720 becomes 240, the height asked
        // for when the worker was started. The doshas below do the same, where 1080 becomes 360.
        report->setReportValue(QStringLiteral("PARAMSHEIGHT"), bars.height() / 3);
        report->addPixmap(QStringLiteral("params.png"), bars);
    }
    if (!stepDone())
        return;
    if (chosen("doshas")) {
        const QPixmap doshas = energyOutputFullSize(m_doshas->toReportPixmap(QSize(540, 360)));
        report->setReportValue(QStringLiteral("DOSHASHEIGHT"), doshas.height() / 3);
        report->addPixmap(QStringLiteral("doshas.png"), doshas);
    }
    if (!stepDone())
        return;
    if (chosen("vertebra")) {
        // The map is printed without the user's selection.
        const int area = m_vertebras->selectedAreaIndex();
        m_vertebras->setSelectedArea(-1);
        report->addPixmap(QStringLiteral("vertebrae.png"),
                          energyOutputFullSize(m_vertebras->renderPixmap(220, 480, 3.0)));
        m_vertebras->setSelectedArea(area);
    }
    if (!stepDone())
        return;
    if (chosen("teeth")) {
        // The picture is made with the window's own map, so the selected note is remembered, taken
        // off with -1 and put back after the rendering.
        const int note = m_teeth->selectedNoteUid();
        m_teeth->selectNote(-1);
        report->addPixmap(QStringLiteral("teeth.png"),
                          energyOutputFullSize(m_teeth->renderPixmap(220, 480, 3.0)));
        m_teeth->selectNote(note);
    }
    if (!stepDone())
        return;
    if (chosen("enneagram"))
        report->addPixmap(QStringLiteral("enneagram.png"),
                          energyOutputFullSize(m_enneagram->toPixmap(500, 500, 3.0, false, false)));
    if (!stepDone())
        return;
    if (chosen("energybalance"))
        report->addPixmap(
                QStringLiteral("orgbalance.png"),
                energyOutputFullSize(m_balance->renderPixmap(540, 460, 3.0, true, false)));
    if (!stepDone())
        return;
    if (chosen("biorhythms") && m_dataFile->birthdayValid()) {
        // The call makes the biorhythms if their page has not been opened yet. The period text
        // next to it comes from the same widget, so picture and caption agree.
        report->addPixmap(QStringLiteral("biorhythms.png"),
                          energyOutputFullSize(biorhythms()->plot()->renderPixmap(540, 360, 3.0)));
        report->setReportValue(QStringLiteral("BRCURDATE"),
                               biorhythms()->periodText().toHtmlEscaped());
    }
    if (!stepDone())
        return;
    // The chart in the document shows all systems: so does its legend,
    // whichever system the balance page shows.
    report->setReportValue(QStringLiteral("BALANCELEGEND"),
                           m_balance->legendText(true).toHtmlEscaped());
    // Without list entries the meridian panel is not asked for, which saves making it for a
    // document that has nothing to show in it.
    if (chosen("yinyang") && ui->YinYangListWidget->count() > 0) {
        MultiImagePanel *meridians = meridianPanel();
        // The names count from 0, so the first picture is meridian0.png; the lifestyle pictures
        // below count from 1.
        for (int i = 0; i < meridians->count(); ++i)
            report->addPixmap(QStringLiteral("meridian%1.png").arg(i),
                              energyOutputFullSize(meridians->pixmap(i)));
    }
    if (!stepDone())
        return;
    // Depends on a flag of the window and not on the dialog's modules; clearViews resets it, so
    // pictures of an earlier document's products do not get in.
    if (m_productsReportShown)
        report->addImageResources(m_products->imageResources());
    if (!stepDone())
        return;
    if (chosen("lifestyle")) {
        // Place i gives the file name and the sphere found at that place gives the icon: the first
        // sphere is written as lifestyle_1.png whatever its own index is.
        for (int i = 0; i < 6; ++i)
            report->addPixmap(QStringLiteral("lifestyle_%1.png").arg(i + 1),
                              LifeStyleWidget::sphereIcon(m_lifestyle->sphere(i).index,
                                                          QSize(160, 160), 1.0, false, false));
    }

    // Asked for after the flags, values and pictures have been set, since the text is put together
    // from them. This is also the last stage at which Cancel has an effect.
    const QString content = report->content();
    if (!stepDone())
        return;
    auto *editor = new EditDocumentWindow(QStringLiteral("energyfullreport"), this);
    // The pictures are handed to the editor before the HTML, so that the names in the text can be
    // resolved when it is laid out.
    editor->addResources(report->imageResources());
    editor->setHtml(content, defaultFileName(QString(), tr("(Conclusions)")));
    // Closes the count of stages before the editor appears.
    progress.finish();
    editor->show();
    // As in the comparison report: no page for the end of a disclaimer.
    editor->joinLonePages();
}
