#include "windows/viewer/energywindow.h"

#include "app/appconfig.h"
#include "app/bidihelpers.h"
#include "app/custommessageform.h"
#include "app/drawhelpers.h"
#include "app/filehelpers.h"
#include "app/imagehelpers.h"
#include "app/logstream.h"
#include "app/productinfo.h"
#include "app/selectdirdialog.h"
#include "app/sharedcolors.h"
#include "app/streamhelpers.h"
#include "app/texthelpers.h"
#include "app/windowhelpers.h"
#include "audio/chakramusic.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/downloadsource.h"
#include "cloud/networkmanager.h"
#include "cloud/sharebutton.h"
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
#include "document/fingerparams.h"
#include "glow/glowmath.h"
#include "interpretation/analysisparams.h"
#include "interpretation/chakrainformation.h"
#include "interpretation/chakraparams.h"
#include "interpretation/doshainformation.h"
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
#include "reports/products2report.h"
#include "reports/tzreport.h"
#include "ui_energywindow.h"
#include "widgets/baseoutfile.h"
#include "widgets/exttextbrowser.h"
#include "widgets/imagenoteitem.h"
#include "widgets/quickinfowidget.h"
#include "widgets/reportprogress.h"
#include "windows/detail/editdocumentwindow.h"
#include "windows/detail/paramsexportdialog.h"
#include "windows/detail/viewfingerwindow.h"
#include "windows/viewer/spheredialog.h"

#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QDataStream>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>
#include <QtMath>

#include <memory>

namespace {

// The setting that holds the address of the video behind "How to interpret?".
const char energyWindowVideoKey[] = "viewFullScan/interpretVideo";

QString energyWindowVideoDefault()
{
    return QStringLiteral("https://") + ProductInfo::organizationDomain()
           + QStringLiteral("/videos/how-to-interpret");
}

QString energyWindowHoverHint()
{
    return QStringLiteral("<p align=\"center\"><span style=\"font-size: 12px; color: "
                          "rgb(98,97,98);\">%1</span></p>")
            .arg(EnergyWindow::tr("Hover over to see description"));
}

// Two colour squares: the energy and, for a paired item, the balance.
QPixmap energyWindowItemIcon(double value, bool isPair, double balance)
{
    return joinPixmaps(
            {colorDotPixmap(fingerEnergyColor(value), 16, false),
             colorDotPixmap(isPair ? percentLevelColor(balance) : QColor(Qt::transparent), 16,
                            false)},
            false, 4, Qt::transparent, Qt::AlignLeft | Qt::AlignTop);
}

// The teeth map colours only the teeth a document lists: the colours of the
// previous document go first.
void energyWindowClearTeeth(TeethWidget *teeth)
{
    for (const ImageNoteItem *note : teeth->notes()) {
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
    ui->CreateMusicButton->setToolTip(
            tr("To use individual music you need to have Sonquil (<a href=\"%1\">%2</a>)")
                    .arg(user->getFunctionOptionString(QStringLiteral("urls"),
                                                       QStringLiteral("site"), QString()),
                         user->getFunctionOptionString(QStringLiteral("urls"),
                                                       QStringLiteral("site_name"), QString())));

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
        if (user->checkPermission(QStringLiteral("view"), QLatin1String(right.first)))
            continue;
        for (QAction *action : right.second) {
            ui->mainToolBar->removeAction(action);
            m_withoutRight.append(action);
            if (action->actionGroup() == m_viewGroup) {
                m_viewGroup->removeAction(action);
                action->setVisible(false);
            }
        }
    }

    restoreTabs();
    buildPages();
}

EnergyWindow::~EnergyWindow()
{
    if (m_chakras)
        m_chakras->saveSettings(QStringLiteral("chakrawidget"));
    AppConfig *config = AppConfig::instance();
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
    UserData *user = UserData::instance();
    AppConfig *config = AppConfig::instance();

    // Chakras.
    const bool chakraInfo
            = user->checkPermission(QStringLiteral("view"), QStringLiteral("chakras_description"));
    m_chakras = ChakraWidget::createWithLegend(ui->ChakraContainerWidget, false, chakraInfo);
    if (chakraInfo)
        connect(m_chakras, &ChakraWidget::mouseOverChakra, this, &EnergyWindow::chakraHovered);
    else
        ui->ChakraDescriptionWidget->hide();
    ui->chakrasTopButtonLayout->addWidget(
            new ShareButton(this, [this](QString &title, QString &picture, QString &type) {
                shareChakraPicture(title, picture, type);
            }));
    applyChakraWidgetSettings();
    updateMusicButton();

    const QString suffix = QStringLiteral(" (%1/%2)")
                                   .arg(QCoreApplication::translate("common", "Balance"),
                                        QCoreApplication::translate("common", "Energy"));
    ui->ScreenTreeLabel->setText(ui->ScreenTreeLabel->text() + suffix);
    ui->YinYangTreeLabel->setText(ui->YinYangTreeLabel->text() + suffix);

    // Vertebrae.
    m_vertebras = new VertebrasWidget(this);
    connect(m_vertebras, &ImageNotesWidget::clickedOnNote, this,
            &EnergyWindow::clickedOnVertebrasNote);
    ui->VertebrasContainerLayout->addWidget(m_vertebras);
    m_vertebrasBars = new SEBContainerWidget(false, ui->VertebrasInfoWidget);
    m_vertebrasBars->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_vertebrasBars->setAllBarsExpanded(true);
    m_vertebrasBars->setFixedHeight(m_vertebrasBars->contentHeight());
    m_vertebrasBars->setAllBarsExpanded(false);
    m_vertebrasBars->setBarExpanded(SEBContainerWidget::EnergyBar, true);
    m_vertebrasBars->setBarExpanded(SEBContainerWidget::BalanceBar, true);
    ui->VertebrasInfoLayout->insertWidget(1, m_vertebrasBars);
    const auto energyPlot = [this] {
        auto *plot = new EnergyBalancePlot(this);
        plot->setShowLegend(false);
        plot->setOrganLabelsOverlapAllowed(true);
        plot->setTitle(QCoreApplication::translate("common", "Energy") + QStringLiteral(", ")
                       + energyUnitText(false));
        plot->setOrganAxisTitle(QString());
        plot->setEnergyAxisTitle(QString());
        plot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        return plot;
    };
    m_vertebrasPlot = energyPlot();
    ui->VertebrasInfoLayout->insertWidget(2, m_vertebrasPlot);

    // Diagrams.
    m_diagram = DiagramWidget::createWithLegend(false, ui->DiagramTab, false, 2);
    m_diagramI = DiagramWidget::createWithLegend(true, ui->DiagramTabI, false, 2);
    connect(m_diagram, &DiagramWidget::clickOnDiagram, this, &EnergyWindow::onClickOnDiagram);
    connect(m_diagramI, &DiagramWidget::clickOnDiagram, this, &EnergyWindow::onClickOnDiagram);

    // Fingers and their palette.
    m_fingers = new FingersGridWidget(this);
    m_fingers->setupAllFingers(this, SLOT(fingerPanelClicked(FingerType::Type)), nullptr, nullptr);
    ui->FingersTabLayout->addWidget(m_fingers);
    auto *fingerPalette = new QActionGroup(this);
    const QList<QPair<QAction *, QToolButton *>> fingerButtons{
            {ui->actionShowOriginalImage, ui->ShowOriginalImageButton},
            {ui->actionShowOldPalette, ui->ShowOldPaletteButton},
            {ui->actionShowNewPalette, ui->ShowNewPaletteButton}};
    const int palette = config->intValue(QStringLiteral("viewFullScan/palette"), 2);
    for (int i = 0; i < fingerButtons.size(); ++i) {
        fingerPalette->addAction(fingerButtons.at(i).first);
        fingerButtons.at(i).second->setDefaultAction(fingerButtons.at(i).first);
        if (i == palette)
            fingerButtons.at(i).first->setChecked(true);
    }
    setFingerPalette(palette);

    // Energy field and its palette.
    const bool sectors
            = user->checkPermission(QStringLiteral("view"), QStringLiteral("efield_sectors"));
    m_aura = AuraWidget::createWithLegend(ui->EnergyFieldTab, false, sectors, &m_auraDetails);
    m_aura->setShowEnergyValues(false);
    m_aura->setLensEnabled(true);
    m_aura->setHoverSelection(sectors);
    connect(m_aura, &AuraWidget::currentSelectionChanged, this,
            &EnergyWindow::currentAuraSelectionChanged);
    connect(m_aura, &AuraWidget::clickedOnSector, this, &EnergyWindow::clickedOnAuraSector);
    if (m_auraDetails)
        m_auraDetails->clear();
    ui->energyFieldTopButtonsLayout->addWidget(
            new ShareButton(this, [this](QString &title, QString &picture, QString &type) {
                shareEnergyFieldPicture(title, picture, type);
            }));
    auto *auraPalette = new QActionGroup(this);
    const QList<QPair<QAction *, QToolButton *>> auraButtons{
            {ui->actionShowOriginalImageAura, ui->ShowOriginalImageButtonAura},
            {ui->actionShowOldPaletteAura, ui->ShowOldPaletteButtonAura},
            {ui->actionShowNewPaletteAura, ui->ShowNewPaletteButtonAura}};
    const int paletteAura = config->intValue(QStringLiteral("viewFullScan/paletteAura"), 2);
    for (int i = 0; i < auraButtons.size(); ++i) {
        auraPalette->addAction(auraButtons.at(i).first);
        auraButtons.at(i).second->setDefaultAction(auraButtons.at(i).first);
        if (i == paletteAura)
            auraButtons.at(i).first->setChecked(true);
    }
    m_aura->setAuraPalette(paletteAura);

    // Balance.
    m_balance = new BalanceWidget(this);
    m_balance->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    ui->BalanceTabLayout->insertWidget(1, m_balance);

    // Analysis.
    m_analysis = SEBContainerWidget::createWithLegend(ui->AnalysisTab, false);
    m_interpretButton = new QToolButton(m_analysis);
    m_interpretButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_interpretButton->setText(tr("How to interpret?"));
    m_interpretButton->setIcon(QIcon(QStringLiteral(":/images/icons/web.svg")));
    if (auto *box = qobject_cast<QBoxLayout *>(m_analysis->layout()))
        box->insertWidget(box->count() - 1, m_interpretButton, 0, Qt::AlignHCenter);
    connect(m_interpretButton, &QToolButton::clicked, this, &EnergyWindow::openInterpretVideo);
    ui->analysisTopButtonLayout->addWidget(
            new ShareButton(this, [this](QString &title, QString &picture, QString &type) {
                shareAnalysisPicture(title, picture, type);
            }));

    // Biorhythms, doshas, teeth, lifestyle, enneagram.
    m_doshas = DoshasWidget::createWithLegend(ui->DoshasTab, false);
    m_teeth = new TeethWidget(this);
    connect(m_teeth, &ImageNotesWidget::itemSelected, this, &EnergyWindow::toothSelected);
    ui->TeethContainerLayout->insertWidget(0, m_teeth);
    ui->TeethContainerLayout->setStretch(0, 2);
    ui->TeethContainerLayout->setStretch(1, 3);
    m_teethPlot = energyPlot();
    ui->TeethInfoLayout->insertWidget(1, m_teethPlot);
    m_lifestyle = new LifeStyleWidget(this);
    m_lifestyle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(m_lifestyle, &LifeStyleWidget::clicked, this, &EnergyWindow::clickedOnLifeStyle);
    ui->LifestyleLayout->addWidget(m_lifestyle);
    m_enneagram = new RadarDiagramWidget(this);
    m_enneagram->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(m_enneagram, &RadarDiagramWidget::clicked, this, &EnergyWindow::clickedOnEnneagram);
    ui->EnneagramLayout->addWidget(m_enneagram);

    // Products.
    m_productsReportShown = false;
    QNetworkAccessManager *network = NetworkManager::manager(true);
    m_products = new ExtTextBrowser(network, this);
    m_products->addAnimatedImage(QUrl(QStringLiteral("vm-wait-loader.gif")),
                                 QStringLiteral(":/images/loader@2x.gif"));
    m_products->setOpenLinksExternally(true);
    ui->ProductsLayout->addWidget(m_products);
    if (DownloadSource *source = ContentSourceManager::instance()->getDownloadSource(
                ContentSourceManager::REPORT_DOWNLOAD_SOURCE))
        connect(source, &DownloadSource::finished, this, &EnergyWindow::reportDownloadFinished);
    m_products2 = new ExtTextBrowser(network, this);
    m_products2->setOpenLinksExternally(true);
    ui->Products2Layout->addWidget(m_products2);

    connect(ui->stackedWidget, &QStackedWidget::currentChanged, this,
            &EnergyWindow::buildShownPage);
    buildShownPage();
}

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

MultiImagePanel *EnergyWindow::meridianPanel()
{
    if (m_meridians)
        return m_meridians;
    m_meridians = new MultiImagePanel(this);
    m_meridians->setBgColor(Qt::transparent);
    m_meridians->setLensEnabled(true);
    m_meridians->setTransformMode(Qt::SmoothTransformation);
    m_meridians->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    for (const char *name :
         {"lungs", "intestine", "stomach", "spleen", "heart", "small-intestine", "urinary-bladder",
          "kidney", "pericardium", "triple-burner", "gallblader", "liver"})
        m_meridians->addImage(loadCachedPixmap(QStringLiteral(":/images/meridians/")
                                               + QLatin1String(name)
                                               + QStringLiteral("-meridian.png")));
    ui->YinYangLayout->insertWidget(0, m_meridians);
    ui->YinYangLayout->setStretch(0, 30);
    ui->YinYangLayout->setStretch(1, 40);
    ui->YinYangLayout->setStretch(2, 30);

    const int row = ui->YinYangListWidget->currentRow();
    if (row >= 0)
        m_meridians->setCurrentImage(row);
    return m_meridians;
}

BiorhythmsForm *EnergyWindow::biorhythms()
{
    if (m_biorhythms)
        return m_biorhythms;
    m_biorhythms = new BiorhythmsForm(false, this);
    ui->BiorhytmsTabLayout->addWidget(m_biorhythms);
    m_biorhythms->setBirthday(m_biorhythmsBirthday);
    return m_biorhythms;
}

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
    return AppConfig::encodePairList(order).toLatin1();
}

QList<IconTextItem> EnergyWindow::tabActions() const
{
    QList<IconTextItem> items;
    for (QAction *action : ui->mainToolBar->actions()) {
        const QString key = action->property("key").toString();
        if (!key.isEmpty())
            items.append({key, action->icon(), action->text()});
    }
    return items;
}

void EnergyWindow::restoreTabs()
{
    const QList<QPair<QString, bool>> order = readTabOrder(
            AppConfig::instance()->stringValue(QStringLiteral("viewFullScan/tabs"), QString()));
    applyActionOrder(ui->mainToolBar, order);
    if (m_dataFile)
        setDataFile(m_dataFile);
    ensureCheckedAction(m_viewGroup->actions(), true);
    updateToolbarBorders(ui->mainToolBar, true);
}

bool EnergyWindow::hasRight(QAction *action) const
{
    return !m_withoutRight.contains(action);
}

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

QString EnergyWindow::organItemLabel(const QString &name, double value, bool isPair, double balance)
{
    QString text = name + QStringLiteral(" (") + QString::number(value, 'f', 2);
    if (isPair)
        text += QStringLiteral("/%1%").arg(qRound(balance));
    return text + QLatin1Char(')');
}

QList<QPair<QColor, int>> EnergyWindow::diagramMarks(const QVector<double> &differences)
{
    QList<QPair<QColor, int>> marks;
    const int n = differences.size();
    const double mean = meanValue(differences.constData(), n);
    if (n <= 0 || qAbs(mean) <= 1e-12)
        return marks;
    QColor high = colorYellow;
    QColor normal = colorLightGreen;
    QColor low = colorRed;
    for (QColor *color : {&high, &normal, &low})
        color->setAlpha(64);
    for (int i = 0; i < n; ++i) {
        const double r = (differences.at(i) - mean) / mean;
        marks.append(qMakePair(r >= 0.9 ? high : (r <= -0.9 ? low : normal), i));
    }
    return marks;
}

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
    m_biorhythmsBirthday = QDate();
    if (m_biorhythms)
        m_biorhythms->setBirthday(m_biorhythmsBirthday);
    m_products->clear();
    m_products2->clear();
    m_productsReportShown = false;
    m_chakraSummary.clear();
    updateChakraTexts();
}

bool EnergyWindow::setDataFile(DataFile *file)
{
    if (!ExpWindow::setDataFile(file))
        return false;
    if (!file)
        return true;
    const QString name = defaultFileName();
    UserData *user = UserData::instance();

    if (file->isOffline()) {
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
        const bool chakras = m_chakras->setChakraData(file, name, false);
        offer(ui->actionChakras, chakras);
        // A view the user switched off still gets this document's summary;
        // a document without chakras none.
        m_chakraSummary.clear();
        if (chakras) {
            const ChakraParams *chakras = file->chakraParams(false);
            m_chakraSummary
                    = QStringLiteral("%1 %2% %3 %4%5")
                              .arg(QCoreApplication::translate("ChakraParams", "Alignment"))
                              .arg(int(chakras->midAlign()))
                              .arg(QCoreApplication::translate("ChakraParams", "Average energy"))
                              .arg(chakras->midValue(), 0, 'f', 1)
                              .arg(energyUnitText(true));
        }
        updateChakraTexts();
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
        offer(ui->actionDiagramI, m_diagramI->setDiagramData(file, name, true, false));
        const DiagramParams *diagram = file->diagramParams(false);
        const int hs = diagram ? qRound(diagram->hs()) : -1;
        if (ui->actionDiagramI->isVisible() && hs >= 0) {
            const QString reserve = QString::number(hs) + QLatin1Char('%');
            // Right-to-left text would put the percent sign in front.
            ui->HSLabel->setText(tr("Energy reserve") + QStringLiteral("* ")
                                 + (rightToLeftLanguage() ? leftToRightIsolate(reserve) : reserve));
            ui->HSLabel->show();
        } else {
            ui->HSLabel->hide();
        }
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
        if (sets.size() >= 2) {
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
        m_diagramI->setSectorColors(leftMarks, true);
        m_diagramI->setSectorColors(rightMarks, false);

        // Fingers.
        if (m_fingers->loadFingerParams(file, false)) {
            offer(ui->actionFingers, true);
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
            if (m_analysis->isBarExpanded(bar))
                m_analysis->setBarExpanded(
                        bar, user->checkPermission(QStringLiteral("view"),
                                                   QStringLiteral("analysis_balance")));
        }
        m_interpretButton->setVisible(
                m_analysis->isBarExpanded(SEBContainerWidget::EnergyReserveBar));
        m_aura->refreshLegend();
        if (m_auraDetails)
            m_auraDetails->clear();
        ui->SelectAuraPaletteWidget->setVisible(m_aura->paletteSupported());
        ui->actionShowOriginalImageAura->setChecked(m_aura->auraPalette() == 0);
        ui->actionShowOldPaletteAura->setChecked(m_aura->auraPalette() == 1);
        ui->actionShowNewPaletteAura->setChecked(m_aura->auraPalette() == 2);
        const AnalysisParams *analysis = file->analysisParams(false);
        if (ui->actionEnergy_field->isVisible()) {
            m_aura->setSectorValues(file->fingerParams(false), analysis ? analysis->energy() : -1);
            const AuraProjection *front = m_aura->projectionData(m_aura->selectedIndex(), 1);
            ui->EnergyHeaderLabel->setText(energyText(front ? front->value : 0.0, true, true));
        } else {
            ui->EnergyHeaderLabel->setText(tr("Energy"));
        }

        // Organs: tree, balance, yin yang, vertebrae, teeth.
        OrgansParams *organs = file->organsParams();
        const bool organsLoaded = organs && organs->loaded();
        ui->ScreenOrgNameLabel->clear();
        int longest = 0;
        fillOrganTree(&longest);
        offer(ui->actionBalance, organsLoaded);
        offer(ui->actionScreening, ui->actionBalance->isVisible());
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
        if (!organsLoaded)
            ui->actionYinYang->setVisible(false);

        if (organsLoaded
            && m_vertebras->setValues(organs->vertebras(), organs->midEnergyVertebras(),
                                      file->userSex() != 0)) {
            fillVertebrasPlot();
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
        offer(ui->actionDoshas, m_doshas->addExperiment(file, name));
        const bool lifestyle = m_lifestyle->setParams(file);
        if (!lifestyle)
            m_lifestyle->clear();
        offer(ui->actionLifestyle, lifestyle);
        m_enneagram->clear();
        offer(ui->actionEnneagram, m_enneagram->addExperiment(file, name));
        m_biorhythmsBirthday = file->userBirthday();
        if (m_biorhythms)
            m_biorhythms->setBirthday(m_biorhythmsBirthday);
        offer(ui->actionBiorhythms, file->userBirthday().isValid());

        fillProducts();
    }

    const bool shown = ensureCheckedAction(m_viewGroup->actions(), true);
    ui->stackedWidget->setVisible(shown);
    ui->actionConclusions->setVisible(shown && hasRight(ui->actionConclusions));
    updateToolbarBorders(ui->mainToolBar, true);
    return true;
}

QTreeWidgetItem *EnergyWindow::createOrganItem(const QString &name, double value, int index,
                                               bool isPair, double balance, QTreeWidgetItem *parent)
{
    auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(ui->ScreenTreeWidget);
    item->setData(0, Qt::UserRole, index);
    item->setData(0, Qt::DecorationRole, energyWindowItemIcon(value, isPair, balance));
    item->setData(0, Qt::DisplayRole, organItemLabel(name, value, isPair, balance));
    return item;
}

void EnergyWindow::fillOrganTree(int *longest)
{
    QTreeWidget *tree = ui->ScreenTreeWidget;
    m_expandedRows.clear();
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        if (tree->topLevelItem(row)->isExpanded())
            m_expandedRows.append(row);
    }
    const QList<int> expanded = m_expandedRows;
    {
        const QSignalBlocker blocker(tree);
        tree->clear();
    }
    clearScreenPanels();
    OrgansParams *organs = m_dataFile->organsParams();
    QString longestText;
    if (organs && organs->loaded()) {
        const QList<System *> systems = organs->systems();
        for (int i = 0; i < systems.size(); ++i) {
            const System *system = systems.at(i);
            QTreeWidgetItem *item = createOrganItem(system->name(), system->value(), i,
                                                    system->isPair(), system->balance(), nullptr);
            if (item->text(0).size() > longestText.size())
                longestText = item->text(0);
            const QList<Organ *> list = organs->organsOfSystem(i);
            for (int j = 0; j < list.size(); ++j) {
                const Organ *organ = list.at(j);
                QTreeWidgetItem *child = createOrganItem(organ->name(), organ->value(), j,
                                                         organ->isPair(), organ->balance(), item);
                if (child->text(0).size() > longestText.size())
                    longestText = child->text(0);
            }
        }
    }
    *longest
            = longestText.isEmpty() ? 0 : QFontMetrics(tree->font()).horizontalAdvance(longestText);
    if (tree->selectedItems().isEmpty() && tree->topLevelItemCount() > 0)
        tree->topLevelItem(0)->setSelected(true);
    for (int row : expanded) {
        if (row < tree->topLevelItemCount())
            tree->topLevelItem(row)->setExpanded(true);
    }
}

void EnergyWindow::fillYinYangList()
{
    OrgansParams *organs = m_dataFile->organsParams();
    if (!organs || !organs->loaded())
        return;
    for (const System *meridian : organs->meridians()) {
        auto *item = new QListWidgetItem(ui->YinYangListWidget);
        item->setData(Qt::DisplayRole, organItemLabel(meridian->name(), meridian->value(),
                                                      meridian->isPair(), meridian->balance()));
        item->setData(Qt::UserRole, meridian->value());
        item->setData(
                Qt::DecorationRole,
                energyWindowItemIcon(meridian->value(), meridian->isPair(), meridian->balance()));
    }
    if (ui->YinYangListWidget->count() > 0)
        ui->YinYangListWidget->setCurrentRow(0);
    offer(ui->actionYinYang, true);
}

void EnergyWindow::fillVertebrasPlot()
{
    OrgansParams *organs = m_dataFile ? m_dataFile->organsParams() : nullptr;
    QStringList labels;
    QVector<double> values;
    if (organs) {
        for (const System *vertebra : organs->vertebras()) {
            labels.append(vertebra->name());
            values.append(vertebra->value());
        }
    }
    m_vertebrasPlot->setEnergyValues(labels, values);
}

void EnergyWindow::fillTeethPlot()
{
    OrgansParams *organs = m_dataFile ? m_dataFile->organsParams() : nullptr;
    QStringList labels;
    QVector<double> values;
    if (organs) {
        for (const Tooth *tooth : organs->teeths()) {
            labels.append(QString::number(tooth->index(), 10));
            values.append(tooth->value());
        }
    }
    m_teethPlot->setEnergyValues(labels, values);
}

void EnergyWindow::fillProducts()
{
    m_productsReportShown = false;
    const int expId = m_dataFile->expId();
    if (expId == -1) {
        // A document without experiment id has no products; nothing of the
        // previous client's stays in the browsers.
        m_products->clear();
        m_products2->clear();
        ui->actionProducts->setVisible(false);
        ui->actionProducts2->setVisible(false);
        return;
    }
    if (UserData::instance()->checkPermission(QStringLiteral("view"), QStringLiteral("products"))) {
        DownloadSource *source = ContentSourceManager::instance()->getDownloadSource(
                ContentSourceManager::REPORT_DOWNLOAD_SOURCE);
        if (source && source->exists(expId)) {
            showProductsReport(expId);
        } else {
            m_products->setHtml(
                    QStringLiteral("<p align=\"center\"><img src=\"vm-wait-loader.gif\" "
                                   "width=\"24\" height=\"24\" /><br />%1</p>")
                            .arg(tr("Loading...")));
            if (source) {
                if (source->isDownloading(expId))
                    source->moveToTop(expId);
                else
                    source->append(expId);
            }
        }
        offer(ui->actionProducts, true);
    } else {
        m_products->clear();
        ui->actionProducts->setVisible(false);
    }
    auto *report = new Products2Report(this);
    report->setDataFile(m_dataFile);
    m_products2->setHtml(report->content());
    delete report;
    offer(ui->actionProducts2, true);
}

void EnergyWindow::showProductsReport(int expId)
{
    auto *report = new TZReport(this);
    report->setDataFile(m_dataFile);
    QByteArray bytes;
    if (DownloadSource *source = ContentSourceManager::instance()->getDownloadSource(
                ContentSourceManager::REPORT_DOWNLOAD_SOURCE))
        bytes = readFileBytes(source->getTempCacheFileName(expId));
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    report->setJsonContent(QString::fromUtf8(bytes));
    m_products->setHtml(report->content());
    m_products->imageResources();
    m_productsReportShown = true;
    delete report;
}

void EnergyWindow::reportDownloadFinished(int id, bool iserror, const QString &errorstring)
{
    if (iserror) {
        showProductsMessage(tr("Download failed: %1").arg(errorstring));
        return;
    }
    if (m_dataFile && id == m_dataFile->expId())
        showProductsReport(id);
}

void EnergyWindow::showProductsMessage(const QString &text)
{
    m_products->setHtml(
            QStringLiteral("<p style=\"font-size: 14pt; color: %1; text-align: center;\">%2</p>")
                    .arg(colorRed.name(), text.toHtmlEscaped()));
}

// Clicks, palettes and toggles ---------------------------------------------

void EnergyWindow::showFingerDetails(FingerType::Type finger, const QList<int> &sectors)
{
    FingerParams *params = m_dataFile ? m_dataFile->fingerParams(false) : nullptr;
    // A set that is not loaded holds the fingers of the document read before
    // (an offline document has none of its own): they are not this client's.
    FingerParam *data = params && params->loaded() ? params->get(finger) : nullptr;
    // A finger the document has no data for opens nothing.
    if (!data)
        return;
    const int palette = m_fingers->panel(0) ? m_fingers->panel(0)->showImagePalette() : 2;
    ViewFingerWindow::showFinger(data, sectors, defaultFileName(), false, palette);
}

void EnergyWindow::showFingerSector(FingerType::Type finger, int sector)
{
    showFingerDetails(finger, {sector});
}

void EnergyWindow::fingerPanelClicked(FingerType::Type finger)
{
    showFingerDetails(finger, {-1});
}

FingerPanel *EnergyWindow::namedPanel(const QString &pattern, FingerType::Type finger) const
{
    return findChild<FingerPanel *>(pattern.arg(int(finger)), Qt::FindChildrenRecursively);
}

void EnergyWindow::onOrgansAndSystemsFingerPanelClicked(FingerType::Type finger)
{
    if (FingerPanel *panel = namedPanel(QStringLiteral("OSFingerPanel%1"), finger))
        showFingerDetails(finger, panel->selectedSectors().toList());
}

void EnergyWindow::onYinYangFingerPanelClicked(FingerType::Type finger)
{
    if (FingerPanel *panel = namedPanel(QStringLiteral("YinYangFingerPanel%1"), finger))
        showFingerDetails(panel->finger(), panel->selectedSectors().toList());
}

void EnergyWindow::onVertebrasFingerPanelClicked(FingerType::Type finger)
{
    if (FingerPanel *panel = namedPanel(QStringLiteral("VertebrasFingerPanel%1"), finger))
        showFingerDetails(panel->finger(), panel->selectedSectors().toList());
}

void EnergyWindow::currentAuraSelectionChanged(FingerType::Type finger, int sector)
{
    if (!m_auraDetails)
        return;
    m_auraDetails->clear();
    if (sector == -1 || !m_dataFile)
        return;
    FingerParams *params = m_dataFile->fingerParams(false);
    if (const FingerParam *data = params && params->loaded() ? params->get(finger) : nullptr)
        m_auraDetails->showSector(data, sector);
}

void EnergyWindow::clickedOnAuraSector(FingerType::Type finger, int sector)
{
    if (sector != -1)
        showFingerSector(finger, sector);
}

void EnergyWindow::onClickOnDiagram(QString, double, FingerType::Type finger, int sector)
{
    showFingerSector(finger, sector);
}

void EnergyWindow::clickedOnLifeStyle(int index)
{
    const LifestyleParams *params = m_dataFile ? m_dataFile->lifestyleParams() : nullptr;
    if (!params)
        return;
    auto *dialog = new SphereDialog(m_lifestyle, index, params->fullDescription(index),
                                    params->normsText(index), nullptr);
    dialog->exec();
    delete dialog;
}

void EnergyWindow::clickedOnEnneagram(int index)
{
    const EnneagramParams *params = m_dataFile ? m_dataFile->enneagramParams() : nullptr;
    if (!params)
        return;
    QMessageBox::information(this, params->title(index), params->fullDescription(index),
                             QMessageBox::Ok, QMessageBox::NoButton);
}

void EnergyWindow::setFingerPalette(int palette)
{
    for (FingerPanel *panel : m_fingers->panels()) {
        if (panel->showImagePalette() != palette)
            panel->setShowImagePalette(palette);
    }
}

void EnergyWindow::setAuraPalette(int palette)
{
    m_aura->setAuraPalette(palette);
    if (m_auraDetails && m_auraDetails->fingerPanel()
        && m_auraDetails->fingerPanel()->showImagePalette() != palette)
        m_auraDetails->fingerPanel()->setShowImagePalette(palette);
}

void EnergyWindow::on_actionShowOriginalImage_triggered()
{
    setFingerPalette(0);
}

void EnergyWindow::on_actionShowOldPalette_triggered()
{
    setFingerPalette(1);
}

void EnergyWindow::on_actionShowNewPalette_triggered()
{
    setFingerPalette(2);
}

void EnergyWindow::on_actionShowOriginalImageAura_triggered()
{
    setAuraPalette(0);
}

void EnergyWindow::on_actionShowOldPaletteAura_triggered()
{
    setAuraPalette(1);
}

void EnergyWindow::on_actionShowNewPaletteAura_triggered()
{
    setAuraPalette(2);
}

void EnergyWindow::on_BalancedChakrasButton_clicked()
{
    m_chakras->setShowBalanced(ui->BalancedChakrasButton->isChecked());
}

void EnergyWindow::on_OptimalHealthStatusButton_clicked()
{
    m_diagram->setShowOptimalCircle(ui->OptimalHealthStatusButton->isChecked());
}

void EnergyWindow::on_OptimalEnergyStatusButton_clicked()
{
    m_diagramI->setShowOptimalCircle(ui->OptimalEnergyStatusButton->isChecked());
}

void EnergyWindow::on_ShowHealthStatusButton_clicked()
{
    showHealthStatus(ui->ShowHealthStatusButton->isChecked());
}

void EnergyWindow::showHealthStatus(bool show)
{
    m_diagramI->setDataSetVisible(1, show);
    m_diagramI->setShowZones(!show);
    m_diagramI->setShowScaleValues(!show);
    // The marks that compare the two data sets go with the area values.
    m_diagramI->setShowSectorColors(show);
}

void EnergyWindow::on_ChakraSimpleViewButton_clicked(bool checked)
{
    m_chakras->setSimpleView(!checked);
}

void EnergyWindow::on_ChakraOnlyCentersButton_clicked(bool checked)
{
    m_chakras->setOnlyCenters(checked);
    updateChakraTexts();
}

void EnergyWindow::chakraHovered(ChakraWidget *sender, int index)
{
    QString text;
    const ChakraParams *params = m_dataFile ? m_dataFile->chakraParams(false) : nullptr;
    if (sender && params)
        text = params->smallDescription(index, sender->onlyCenters());
    ui->ChakraDescriptionLabel->setText(text.isEmpty() ? energyWindowHoverHint() : text);
}

void EnergyWindow::openInterpretVideo()
{
    QDesktopServices::openUrl(QUrl(AppConfig::instance()->stringValue(
            QLatin1String(energyWindowVideoKey), energyWindowVideoDefault())));
}

void EnergyWindow::applyChakraWidgetSettings()
{
    m_chakras->loadSettings(QStringLiteral("chakrawidget"));
    ui->ChakraSimpleViewButton->setChecked(!m_chakras->simpleView());
    ui->ChakraOnlyCentersButton->setChecked(m_chakras->onlyCenters());
    updateChakraTexts();
}

void EnergyWindow::updateChakraTexts()
{
    const QString text
            = m_chakras && m_chakras->onlyCenters() ? tr("Nervous centers") : tr("Chakras");
    ui->actionChakras->setText(text);
    ui->actionChakras->setToolTip(text);
    ui->ChakrasHeaderLabel->setText(text + QLatin1Char(' ') + m_chakraSummary);
    ui->ChakraDescriptionLabel->setText(energyWindowHoverHint());
}

// Selections ----------------------------------------------------------------

void EnergyWindow::clearScreenPanels()
{
    clearLayout(ui->LeftScreenLayout, true);
    clearLayout(ui->RightScreenLayout, true);
    ui->LeftScreenValueLabel->hide();
    ui->RightScreenValueLabel->hide();
}

void EnergyWindow::clearYinYangPanels()
{
    clearLayout(ui->LeftYinYangLayout, true);
    clearLayout(ui->RightYinYangLayout, true);
    ui->YinYangLeftValueLabel->hide();
    ui->YinYangRightValueLabel->hide();
}

void EnergyWindow::addSelectionPanels(const QList<Organ *> &organs, QLayout *rightLayout,
                                      QLayout *leftLayout, const char *slot, const QString &pattern)
{
    QMap<int, FingerPanel *> panels;
    for (const Organ *organ : organs) {
        for (const FingerSectorPair *pair : organ->fingersSectors()) {
            const int finger = int(pair->finger());
            FingerPanel *panel = panels.value(finger);
            if (!panel) {
                panel = new FingerPanel(this);
                panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
                if (FingerPanel *source = m_fingers->panelByIndex(finger))
                    panel->copyFrom(source);
                panel->setFinger(pair->finger());
                connect(panel, SIGNAL(clicked(FingerType::Type)), this, slot);
                panel->setObjectName(pattern.arg(finger));
                (finger < 5 ? rightLayout : leftLayout)->addWidget(panel);
                panels.insert(finger, panel);
            }
            QVector<int> selection = panel->selectedSectors();
            if (selection.contains(pair->sector()))
                selection.removeAll(pair->sector());
            else
                selection.append(pair->sector());
            panel->setSelectedSectors(selection);
        }
    }
}

void EnergyWindow::on_ScreenTreeWidget_itemSelectionChanged()
{
    const QList<QTreeWidgetItem *> selected = ui->ScreenTreeWidget->selectedItems();
    OrgansParams *organs = m_dataFile ? m_dataFile->organsParams() : nullptr;
    if (selected.isEmpty() || !organs)
        return;
    QTreeWidgetItem *item = selected.first();
    clearScreenPanels();
    ui->ScreenOrgNameLabel->setText(item->text(0) + energyUnitText(true));
    const int index = item->data(0, Qt::UserRole).toInt();
    QList<Organ *> selection;
    double left = 0.0;
    double right = 0.0;
    if (QTreeWidgetItem *parent = item->parent()) {
        const QList<Organ *> list = organs->organsOfSystem(parent->data(0, Qt::UserRole).toInt());
        if (Organ *organ = list.value(index)) {
            selection.append(organ);
            left = organ->leftValue();
            right = organ->rightValue();
        }
    } else {
        selection = organs->organsOfSystem(index);
        if (const System *system = organs->systems().value(index)) {
            left = system->leftValue();
            right = system->rightValue();
        }
    }
    ui->LeftScreenValueLabel->setText(energyText(left, false, false));
    ui->RightScreenValueLabel->setText(energyText(right, false, false));
    addSelectionPanels(selection, ui->RightScreenLayout, ui->LeftScreenLayout,
                       SLOT(onOrgansAndSystemsFingerPanelClicked(FingerType::Type)),
                       QStringLiteral("OSFingerPanel%1"));
    const bool hasLeft = ui->LeftScreenLayout->count() > 0;
    const bool hasRight = ui->RightScreenLayout->count() > 0;
    ui->LeftScreenValueLabel->setVisible(hasLeft);
    ui->ScreenLeftNameLabel->setVisible(hasLeft);
    ui->RightScreenValueLabel->setVisible(hasRight);
    ui->ScreenRightNameLabel->setVisible(hasRight);
}

void EnergyWindow::on_YinYangListWidget_itemSelectionChanged()
{
    const QList<QListWidgetItem *> selected = ui->YinYangListWidget->selectedItems();
    OrgansParams *organs = m_dataFile ? m_dataFile->organsParams() : nullptr;
    if (selected.isEmpty() || !organs)
        return;
    QListWidgetItem *item = selected.first();
    clearYinYangPanels();
    const int row = ui->YinYangListWidget->row(item);
    if (m_meridians)
        m_meridians->setCurrentImage(row);
    ui->YinYangOrgNameLabel->setText(item->text() + energyUnitText(true));
    const QList<System *> meridians = organs->meridians();
    const System *meridian = meridians.value(row);
    ui->YinYangLeftValueLabel->setText(
            energyText(meridian ? meridian->leftValue() : 0.0, false, false));
    ui->YinYangRightValueLabel->setText(
            energyText(meridian ? meridian->rightValue() : 0.0, false, false));
    addSelectionPanels(organs->organsOfMeridian(row), ui->RightYinYangLayout, ui->LeftYinYangLayout,
                       SLOT(onYinYangFingerPanelClicked(FingerType::Type)),
                       QStringLiteral("YinYangFingerPanel%1"));
    const bool hasLeft = ui->LeftYinYangLayout->count() > 0;
    const bool hasRight = ui->RightYinYangLayout->count() > 0;
    ui->YinYangLeftValueLabel->setVisible(hasLeft);
    ui->YinYangLeftNameLabel->setVisible(hasLeft);
    ui->YinYangRightNameLabel->setVisible(hasRight);
    ui->YinYangRightValueLabel->setVisible(hasRight);
    ui->YinYangFingersWidget->show();

    QString description = meridian ? meridian->description() : QString();
    const QStringList parts = description.split(QStringLiteral("<!-- sep -->"), Qt::SkipEmptyParts);
    if (parts.size() >= 2)
        description = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"5\" border=\"0\"><tr>"
                                     "<td width=\"30%\">%1</td><td width=\"70%\">%2</td></tr>"
                                     "</table>")
                              .arg(parts.at(0), parts.at(1));
    ui->YinYangDescriptionText->setHtml(description);
}

void EnergyWindow::toothSelected(int index)
{
    OrgansParams *organs = m_dataFile ? m_dataFile->organsParams() : nullptr;
    if (!organs)
        return;
    const QList<Tooth *> teeth = organs->teeths();
    if (index < 0 || index >= teeth.size() || !teeth.at(index))
        return;
    const Tooth *tooth = teeth.at(index);
    const auto names = [](const auto &list) {
        QStringList result;
        for (const auto *entry : list)
            result.append(entry->name());
        return joinedNames(result);
    };
    QList<System *> meridians;
    for (int position : tooth->meridians()) {
        if (System *meridian = organs->meridians().value(position))
            meridians.append(meridian);
    }
    QList<System *> vertebras;
    for (int position : tooth->vertebra()) {
        if (System *vertebra = organs->vertebras().value(position))
            vertebras.append(vertebra);
    }
    QString text = QStringLiteral("<p style=\"font-size: 12px;\">");
    text += QStringLiteral(
                    "<span style=\"font-size: 16px; color: #0397d6\">%1 #%2 %3</span><br><br>")
                    .arg(tr("Tooth"))
                    .arg(tooth->index())
                    .arg(tooth->name());
    text += labelledValueHtml(QCoreApplication::translate("common", "Energy"),
                              QString::number(tooth->value(), 'f', 2) + energyUnitText(true))
            + QStringLiteral("<br><br>");
    text += labelledValueHtml(tr("Organs"), names(organs->organsOfTooth(index)))
            + QStringLiteral("<br><br>");
    text += labelledValueHtml(tr("Meridians"), names(meridians)) + QStringLiteral("<br><br>");
    text += labelledValueHtml(tr("Vertebrae"), names(vertebras));
    text += QStringLiteral("</p>");
    ui->TeethLabel->setText(text);
}

void EnergyWindow::clickedOnVertebrasNote(int index)
{
    OrgansParams *organs = m_dataFile ? m_dataFile->organsParams() : nullptr;
    if (!organs)
        return;
    m_vertebras->setSelectedArea(index);
    const QList<System *> vertebras = organs->vertebras();
    // The balance bar is the sympathetic/parasympathetic scale in Joules
    // (x10^-2), left side negative: it shows how much the right side's
    // energy exceeds the left's. The stored balances are percentages (100
    // less a disbalance) and belong on no such scale. A vertebra without two
    // sides has no difference.
    const auto sideDifference = [](const System *vertebra) {
        return vertebra->isPair() ? vertebra->rightValue() - vertebra->leftValue() : 0.0;
    };
    QString title;
    double energy = 0.0;
    double balance = 0.0;
    QList<Organ *> list;
    if (index == 0) {
        title = ui->actionVertebras->text();
        energy = organs->midEnergyVertebras();
        int pairs = 0;
        for (const System *vertebra : vertebras) {
            if (vertebra->isPair()) {
                balance += sideDifference(vertebra);
                ++pairs;
            }
        }
        if (pairs > 0)
            balance /= pairs;
        for (const System *vertebra : vertebras) {
            for (Organ *organ : organs->systemOrgans(vertebra)) {
                if (!list.contains(organ))
                    list.append(organ);
            }
        }
    } else if (const System *vertebra = vertebras.value(index - 1)) {
        title = vertebra->name();
        energy = vertebra->value();
        balance = sideDifference(vertebra);
        list = organs->organsOfVertebra(index - 1);
    } else {
        return;
    }
    QStringList names;
    for (const Organ *organ : list)
        names.append(organ->name());
    ui->VertebrasOrgansLabel->setText(
            QStringLiteral("<span style=\"font-size: 16px; color: #0397d6\">%1</span><br><br>")
                    .arg(title)
            + labelledValueHtml(tr("Organs"), joinedNames(names)));
    m_vertebrasBars->clear();
    m_vertebrasBars->addBarValue(SEBContainerWidget::EnergyBar, QString(), energy, QString(),
                                 QColor());
    m_vertebrasBars->addBarValue(SEBContainerWidget::BalanceBar, QString(), balance, QString(),
                                 QColor());
    m_vertebrasBars->recalculate();
}

void EnergyWindow::showInformation(QWidget *page, const QString &html)
{
    if (auto *open = findChild<QuickInfoWidget *>(QString(), Qt::FindChildrenRecursively))
        open->close();
    auto *info = new QuickInfoWidget(page);
    info->setWindowTitle(tr("Information"));
    info->showInfo(html, true);
    info->show();
    info->raise();
    info->activateWindow();
}

// Help texts -----------------------------------------------------------------

void EnergyWindow::on_FingersInfoButton_clicked()
{
    showInformation(
            ui->FingersTab,
            tr("Here you can see the actual sectors distribution for each finger by clicking on "
               "any finger – pop-up window will appear.<br><br>Click the pallet button (in the top "
               "left corner of the pop-up window) to see the raw image in a grey-scale mode.<br>"
               "This mode uses 256 grades, so it is much more informative in terms of visual "
               "analysis than colored mode with only 10 grades."));
}

void EnergyWindow::on_EnergyFieldInfoButton_clicked()
{
    showInformation(
            ui->EnergyFieldTab,
            tr("This tab should be used for visual assessment of the glow in order to find "
               "abnormal emissions.<br>The light around the body model is not an aura: it is a "
               "projection of the sectors of the finger images.<br>Its colours are artificial; "
               "the real glow is grey-scale, and the raw images can be seen on the \"Fingers\" tab "
               "in grey-scale mode.<br>These images serve the structural analysis of the glow and "
               "its comparison with the \"Types of Photra/Lumex images\" manual, which can be "
               "requested from your local Velmora distributor."));
}

void EnergyWindow::on_ChakraInfoButton_clicked()
{
    showInformation(ui->ChakrasFieldTab,
                    ChakraInformation::instance()->getChakrasDescription(m_chakras->onlyCenters()));
}

void EnergyWindow::on_YinYangInfoButton_clicked()
{
    showInformation(
            ui->YinYangTab,
            tr("\"Yin Yang\" program is about 12 energy meridians based on the Traditional "
               "Chinese Medicine (TCM).<br><br>In TCM six meridians have their points on the "
               "hands and six on the feet, while the Velmora sector diagram follows Su-Jok. This "
               "view bridges the two systems and analyses the TCM meridians through the Su-Jok "
               "points.<br><br>Meridians that have only one sector on the hands get no balance."
               "<br><br>The two values shown are the meridian's energy (the mean energy of its "
               "sectors) and its balance (the difference between its left and right sectors in "
               "%)."));
}

void EnergyWindow::on_AnalysisInfoButton_clicked()
{
    const auto table = [](const QStringList &cells) {
        QString row;
        for (const QString &cell : cells)
            row += QStringLiteral("<td>") + cell + QStringLiteral("</td>");
        return QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\"><tr>") + row
               + QStringLiteral("</tr></table>");
    };
    QString html = tr("The <b>stress index</b> is calculated using a set of Velmora parameters and "
                      "characterizes the level of physiological stress.");
    html += QStringLiteral("<ul><li>")
            + tr("Calm [0.0 &gt; 2.0]: the body is relaxed, a state of rest.")
            + QStringLiteral("</li><li>")
            + tr("Optimal [2.0 &gt; 3.0]: a normal level of activity.")
            + QStringLiteral("</li><li>")
            + tr("Increased [3.0 &gt; 4.0]: the body copes with a raised load.")
            + QStringLiteral("</li><li>")
            + tr("High [4.0 &gt; 6.0]: a strong load; rest is recommended.")
            + QStringLiteral("</li><li>")
            + tr("Very high [6.0 &gt; 8.0]: the reserves are being used up.")
            + QStringLiteral("</li><li>")
            + tr("Excessive [8.0 &gt; 10.0]: exhaustion; the load should be lowered.")
            + QStringLiteral("</li></ul>");
    html += tr("<b>Energy</b> is the photon energy in an electromagnetic field and characterizes "
               "the overall energy of the body.");
    html += QStringLiteral("<ul><li>") + tr("Low [0 - 20]") + QStringLiteral("</li><li>")
            + tr("Decreased [20 - 40]") + QStringLiteral("</li><li>") + tr("Optimal [40 - 60]")
            + QStringLiteral("</li><li>") + tr("Heightened [60 - 80]") + QStringLiteral("</li><li>")
            + tr("High [80 - 100]") + QStringLiteral("</li></ul>");
    html += tr("The <b>balance</b> of the sympathetic and parasympathetic systems, in ×10⁻² "
               "Joules:")
            + table({tr("Optimal [0 - 1.5]"), tr("Medium [1.5 - 2.3]"), tr("High [&gt; 2.3]")});
    html += QStringLiteral("<br>") + tr("<b>Resilience</b>:")
            + table({tr("Optimal [&gt; 50%]"), tr("Low [&lt; 50%]")});
    html += QStringLiteral("<br>")
            + tr("<b>Energy Reserve</b> compares the area diagram with the energy diagram:")
            + table({tr("[&lt; 20%] low"), tr("[20 - 40%] lowered"), tr("[41 - 60%] averaged"),
                     tr("[61 - 80%] normal"), tr("[&gt; 80%] high")});
    showInformation(ui->AnalysisTab, html);
}

void EnergyWindow::on_DiagramInfoButton_clicked()
{
    QString html = tr("Value for each organ and system is based on Area parameter of glow: ratio "
                      "between the calibration cylinder and finger glow.");
    html += QStringLiteral("<br><br>")
            + tr("A difference between the left and right diagrams "
                 "means:")
            + QStringLiteral("<ul><li>") + tr("adaptation to stress;") + QStringLiteral("</li><li>")
            + tr("recovery, or the beginning of an illness;") + QStringLiteral("</li><li>")
            + tr("problems on the conscious level, with more problem sectors on the right "
                 "diagram;")
            + QStringLiteral("</li><li>")
            + tr("problems on the subconscious level, with more problem sectors on the left "
                 "diagram.")
            + QStringLiteral("</li></ul>");
    html += tr("<b>HS</b> (Integral Area) is the mean of the diagram and shows the body's level of "
               "adaptation:");
    const QList<QPair<QString, QString>> ranges{
            {tr("Very Low [-2.0&gt;-3.0]"), tr("exhaustion; the adaptation reserves are used up")},
            {tr("Low [-0.6&gt;-2.0]"), tr("lowered adaptation; fatigue")},
            {tr("Normal [-0.6&gt;1.0]"), tr("a good level of adaptation")},
            {tr("High [1.0&lt;2.0]"), tr("tension; the body works at a raised level")},
            {tr("Very High [2.0&lt;3.0]"), tr("strong tension; an excited state")}};
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">");
    for (const auto &range : ranges)
        html += QStringLiteral("<tr><td>%1</td><td><ul><li>%2</li></ul></td></tr>")
                        .arg(range.first, range.second);
    html += QStringLiteral("</table>");
    showInformation(ui->DiagramTab, html);
}

void EnergyWindow::on_DiagramIInfoButton_clicked()
{
    QString html = tr("Value for each organ and system is based on Energy parameter (Area * "
                      "Intensity * Correction coefficient).");
    html += QStringLiteral("<br><br>")
            + tr("The values are the same as on the \"Balance\" and \"Organs energy\" tabs.");
    html += QStringLiteral("<br><br>")
            + tr("The left and right diagrams compare as on the \"Area diagram\" tab:")
            + QStringLiteral("<ul><li>") + tr("adaptation to stress;") + QStringLiteral("</li><li>")
            + tr("recovery, or the beginning of an illness;") + QStringLiteral("</li><li>")
            + tr("problems on the conscious level, with more problem sectors on the right "
                 "diagram;")
            + QStringLiteral("</li><li>")
            + tr("problems on the subconscious level, with more problem sectors on the left "
                 "diagram.")
            + QStringLiteral("</li></ul>");
    html += tr("Remember the highest and the lowest organs: they are worth a look on the other "
               "tabs.")
            + QStringLiteral("<br>")
            + tr("Comparing scans in the Compare mode shows the sectors that changed most.")
            + QStringLiteral("<br>")
            + tr("The «Show Area diagram» button lays both diagrams over each other, so that the "
                 "largest and the smallest or negative gaps stand out.")
            + QStringLiteral("<br>")
            + tr("The Energy Reserve in % is experimental and has no norms yet.");
    showInformation(ui->DiagramTabI, html);
}

void EnergyWindow::on_BalanceInfoButton_clicked()
{
    showInformation(
            ui->BalanceTab,
            tr("List of organs and systems that have sectors on both hands.")
                    + QStringLiteral("<br><br>")
                    + tr("Dimmed columns mean an imbalance below 20% (normal); highlighted columns "
                         "an imbalance of more than 20% between the hands.")
                    + QStringLiteral("<br>")
                    + tr("A temporary imbalance is a normal adaptation: only imbalances repeated "
                         "over several scans matter, while more than 40% counts even once.")
                    + QStringLiteral("<br>")
                    + tr("The actual values are on the \"Organs energy\" tab.")
                    + QStringLiteral("<br><br><i><b>")
                    + tr("Concentrate on at most 3 of the most imbalanced organs.")
                    + QStringLiteral("</b></i>"));
}

void EnergyWindow::on_OrgansEnergyInfoButton_clicked()
{
    showInformation(
            ui->ScreenTab,
            tr("Full list of organs and systems and corresponding Energy and Balance levels.")
                    + QStringLiteral("<br><br>")
                    + tr("The values are the same as on the \"Balance\" tab and in the \"Energy "
                         "reserve\" diagrams, with the averages per system.")
                    + QStringLiteral("<br>")
                    + tr("The page also allows a visual analysis of the glow sectors taken into "
                         "account.")
                    + QStringLiteral("<br>")
                    + tr("The left square shows the Energy value and the right square the Balance "
                         "value; the actual values follow the name in brackets in that order.")
                    + QStringLiteral("<br>")
                    + tr("Digestive organs with sectors on one hand only have no Balance."));
}

void EnergyWindow::on_BiorhytmsInfoButton_clicked()
{
    showInformation(
            ui->BiorhytmsTab,
            tr("This graph is dependent on the date of birth as all 3 biorhythms – physical, "
               "emotional and intellectual, are calculated from this date.")
                    + QStringLiteral("<br><br>")
                    + tr("Without a birthday on the card the Biorhythms tab is not shown.")
                    + QStringLiteral("<br>")
                    + tr("Each cycle has its own length; choose the months of the forecast above "
                         "the chart.")
                    + QStringLiteral("<br>")
                    + tr("Days when all 3 cycles are at the bottom may be difficult: the person "
                         "should be careful then."));
}

void EnergyWindow::on_TeethInfoButton_clicked()
{
    showInformation(
            ui->TeethTab,
            tr("The connection between oral health and the rest of the body is often illustrated "
               "through a tooth-organ or meridian chart.")
                    + QStringLiteral("<br><br>")
                    + tr("Each tooth is linked to organs through the meridians and the nervous "
                         "system.")
                    + QStringLiteral("<br><br>")
                    + tr("Such charts are no diagnostic tools, but an infection or imbalance of an "
                         "organ may show in its tooth.")
                    + QStringLiteral("<br><br>")
                    + tr("Every tooth is energetically connected to an organ or a system.")
                    + QStringLiteral("<br><br>")
                    + tr("Studying the chart helps to understand these relations."));
}

void EnergyWindow::on_VertebrasInfoButton_clicked()
{
    showInformation(
            ui->VertebrasTab,
            tr("Vertebrae, nerves and acupuncture points/meridians are interconnected according "
               "to TCM and some modern integrative medicine disciplines.")
                    + QStringLiteral("<br><br><b>")
                    + tr("Acupuncture Points & Vertebrae (Neurological & Segmental Theory)")
                    + QStringLiteral("</b><ul><li>")
                    + tr("Each spinal segment supplies nerves to particular organs and tissues.")
                    + QStringLiteral("</li><li>")
                    + tr("Points along the spine reflect the state of the organs of their "
                         "segment.")
                    + QStringLiteral("</li></ul>")
                    + tr("Every vertebra connects to acupuncture points and organs. This tab links "
                         "the organ energies measured by Velmora to the vertebrae.")
                    + QStringLiteral("<br>")
                    + tr("The energy norms are the same as on the other tabs."));
}

void EnergyWindow::on_LifestyleInfoButton_clicked()
{
    showInformation(
            ui->LifestyleTab,
            tr("More than 30 years of research and application of Lumex technology have shown "
               "that the vast majority of people show similar deviations in the energy state of "
               "organs and systems that are directly related to the lifestyle they have.")
                    + QStringLiteral("<br><br>")
                    + tr("Six key areas of life are analysed: diet, sleeping regime, hormonal "
                         "(sexual) activity, environment, physical activity (dan tien state) and "
                         "psychology/state of consciousness. Each is linked to organs, systems "
                         "and integral parameters.")
                    + QStringLiteral("<br><br>") + tr("Click on a sphere to see its description.")
                    + QStringLiteral("<br><br>")
                    + tr("The table below shows the norms for each area of life:<br>")
                    + LifestyleParams::allNormsText());
}

void EnergyWindow::on_EnneagramInfoButton_clicked()
{
    showInformation(
            ui->EnneagramTab,
            QStringLiteral("<b>") + tr("Enneagram of Personality in Velmora")
                    + QStringLiteral("</b><br><br>")
                    + tr("The Enneagram is a system of personality typology that classifies "
                         "human personality into nine distinct types, each with its own core "
                         "motivations, fears, desires, and behavioral patterns.")
                    + QStringLiteral("<br><br>")
                    + tr("The word comes from the Greek \"ennea\" (nine) and \"gramma\" (a "
                         "drawn figure).")
                    + QStringLiteral("<br><br>")
                    + tr("The nine types form three centres of "
                         "intelligence:")
                    + QStringLiteral("<ul><li>") + tr("heart types: 2, 3, 4;")
                    + QStringLiteral("</li><li>") + tr("head types: 5, 6, 7;")
                    + QStringLiteral("</li><li>") + tr("body types: 8, 9, 1.")
                    + QStringLiteral("</li></ul>")
                    + tr("The analysis focuses on the seven types 1 to 7."));
}

void EnergyWindow::on_DoshasInfoButton_clicked()
{
    showInformation(ui->DoshasTab, DoshaInformation::instance()->getDoshasDescription());
}

// Pictures of the views -------------------------------------------------------

QString EnergyWindow::textSuffix(const QString &text)
{
    // The view's name as the catalogue gives it, written in the case of the
    // window's own picture names: lower case where the language writes
    // "(energy field)" so, as given where it capitalises its nouns.
    const QString own = tr("(energy field)");
    const bool lower = own.size() > 1 && own.at(1).isLower();
    return QLatin1Char('(') + (lower ? text.toLower() : text) + QLatin1Char(')');
}

QString EnergyWindow::askPictureFile(const QString &caption, const QString &suffix)
{
    return getSaveFileNameRemembered(this, caption, defaultFileName(QStringLiteral("png"), suffix),
                                     tr("PNG files (*.png)"));
}

void EnergyWindow::reportNotWritten(const QString &caption, const QString &fileName)
{
    QMessageBox::warning(
            this, caption,
            tr("The file %1 could not be written.").arg(QDir::toNativeSeparators(fileName)));
}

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
        return m_aura->saveImage(fileName, -1, -1, false, false, m_aura->auraPalette());
    });
}

void EnergyWindow::on_ChakraSaveAsPictureButton_clicked()
{
    savePicture(tr("Save as picture"), textSuffix(ui->actionChakras->text()),
                [this](const QString &fileName) {
                    return m_chakras->saveImage(fileName, -1, -1, false, false);
                });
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
            tr("Save as picture"), tr("(balance %1)").arg(m_balance->currentSystemName()).toLower(),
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
        return ui->ScreenWidget->grab().save(fileName, "PNG");
    });
}

void EnergyWindow::on_YinYangSaveAsPictureButton_clicked()
{
    savePicture(tr("Save as picture"), tr("(yin yang)"), [this](const QString &fileName) {
        return ui->YinYangWidget->grab().save(fileName, "PNG");
    });
}

void EnergyWindow::on_VertebrasSaveAsPictureButton_clicked()
{
    savePicture(tr("Save as picture"), textSuffix(ui->actionVertebras->text()),
                [this](const QString &fileName) {
                    return ui->VertebrasWidget->grab().save(fileName, "PNG");
                });
}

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
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const bool drawn = draw();
        ui->stackedWidget->setCurrentWidget(current);
        return drawn;
    };
    const auto write = [&](QAction *action, const QString &suffix,
                           const std::function<bool(const QString &)> &save) {
        if (!offered.contains(action))
            return;
        const QString fileName = prefix + defaultFileName(QStringLiteral("png"), suffix);
        if (!produceFileSafely(fileName, save))
            failed.append(QDir::toNativeSeparators(fileName));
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
                            [&] { return ui->VertebrasWidget->grab().save(fileName, "PNG"); });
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
    if (!failed.isEmpty())
        QMessageBox::warning(this, tr("Save all pictures"),
                             tr("These files could not be written:") + QLatin1Char('\n')
                                     + failed.join(QLatin1Char('\n')));
}

void EnergyWindow::on_ProductsSaveAsPDFButton_clicked()
{
    if (!saveDocumentAsPdf(this, defaultFileName(QString(), tr("(products)")),
                           m_products->document()))
        reportPdfNotWritten();
}

void EnergyWindow::on_Products2SaveAsPDFButton_clicked()
{
    // Not the first page's name: saved within a minute, one would replace
    // the other.
    QString suffix = tr("(products)");
    const int close = suffix.lastIndexOf(QLatin1Char(')'));
    suffix.insert(close < 0 ? suffix.size() : close, QStringLiteral(" 2"));
    if (!saveDocumentAsPdf(this, defaultFileName(QString(), suffix), m_products2->document()))
        reportPdfNotWritten();
}

void EnergyWindow::reportPdfNotWritten()
{
    QMessageBox::warning(this, tr("Save as PDF"), tr("The PDF file could not be written."));
}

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
    exportParameters(this, ui->actionChakras->text(), m_chakras->onlyCenters(),
                     defaultFileName(QStringLiteral("csv"), tr("(parameters)")), {m_dataFile});
}

void EnergyWindow::exportParameters(QWidget *parent, const QString &chakrasName, bool centers,
                                    const QString &defaultFileName,
                                    const QVector<DataFile *> &files)
{
    UserData *user = UserData::instance();
    const bool single = files.size() == 1;
    DataFile *file = single ? files.first() : nullptr;
    OrgansParams *organs = file ? file->organsParams() : nullptr;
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
        if (!section.hasData
            || !user->checkPermission(QStringLiteral("view"), QLatin1String(section.right)))
            dialog->setOptionVisible(QLatin1String(section.option));
    }
    dialog->setOptionText(QStringLiteral("ChakrasCheck"), chakrasName);
    if (dialog->exec() != QDialog::Accepted)
        return;

    QSharedPointer<BaseOutFile> out;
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
    pixmap.setDevicePixelRatio(1.0);
    return pixmap;
}

// A diagram rendered at twice its size, halved smoothly. The halving works on
// pixels whatever the rendering's pixel ratio, so the large rendering is not
// copied to change its ratio first.
QPixmap energyOutputHalved(const QPixmap &pixmap)
{
    return energyOutputFullSize(pixmap.scaled(qRound(pixmap.width() * 0.5),
                                              qRound(pixmap.height() * 0.5), Qt::KeepAspectRatio,
                                              Qt::SmoothTransformation));
}

} // namespace

void EnergyWindow::on_actionConclusions_triggered()
{
    if (!m_dataFile)
        return;
    const LifestyleParams *lifestyle = m_dataFile->lifestyleParams();
    const OrgansParams *organs = m_dataFile->organsParams();
    std::unique_ptr<EnergyFullReport> report(new EnergyFullReport(
            m_chakras->onlyCenters(), lifestyle && lifestyle->loaded(),
            organs && !organs->doshas().isEmpty(), organs && !organs->vertebras().isEmpty(),
            organs && !organs->teeths().isEmpty(), this));
    report->setDataFile(m_dataFile);

    std::unique_ptr<FullReportOptionsDialog> dialog(
            new FullReportOptionsDialog(report.get(), nullptr, QStringLiteral("fullreport/")));
    if (dialog->exec() != QDialog::Accepted)
        return;
    report->setModules(dialog->selectedModules());
    dialog.reset();

    // Rendering the pictures and laying out the pages takes a while: each
    // step shows, and Cancel drops the report before the editor opens.
    ReportProgress progress(tr("Building the report..."), tr("Cancel"),
                            ui->actionConclusions->text(), 15, this);
    const auto stepDone = [&progress] { return progress.stepDone(); };

    const bool centers = m_chakras->onlyCenters();
    const bool chakraDescriptions = report->hasModule(QStringLiteral("chakrasdescr"));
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
        const QPixmap diagram = PictureLegend::join(areaDiagramPicture.result(),
                                                    m_diagram->legendWidget(), 2.0, false);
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
    if (chosen("yinyang") && ui->YinYangListWidget->count() > 0) {
        MultiImagePanel *meridians = meridianPanel();
        for (int i = 0; i < meridians->count(); ++i)
            report->addPixmap(QStringLiteral("meridian%1.png").arg(i),
                              energyOutputFullSize(meridians->pixmap(i)));
    }
    if (!stepDone())
        return;
    if (m_productsReportShown)
        report->addImageResources(m_products->imageResources());
    if (!stepDone())
        return;
    if (chosen("lifestyle")) {
        for (int i = 0; i < 6; ++i)
            report->addPixmap(QStringLiteral("lifestyle_%1.png").arg(i + 1),
                              LifeStyleWidget::sphereIcon(m_lifestyle->sphere(i).index,
                                                          QSize(160, 160), 1.0, false, false));
    }

    const QString content = report->content();
    if (!stepDone())
        return;
    auto *editor = new EditDocumentWindow(QStringLiteral("energyfullreport"), this);
    editor->addResources(report->imageResources());
    editor->setHtml(content, defaultFileName(QString(), tr("(Conclusions)")));
    progress.finish();
    editor->show();
    // As in the comparison report: no page for the end of a disclaimer.
    editor->joinLonePages();
}

// Chakra music ----------------------------------------------------------------

void EnergyWindow::updateMusicButton()
{
    ui->CreateMusicButton->setEnabled(!m_musicRendering && ui->actionChakras->isEnabled());
}

void EnergyWindow::on_CreateMusicButton_clicked()
{
    // One rendering at a time: the progress reports process events, and a
    // second start from there would render inside the first.
    if (m_musicRendering)
        return;
    const ChakraParams *params = m_dataFile ? m_dataFile->chakraParams(false) : nullptr;
    if (!params || !params->loaded())
        return;
    const QString fileName = getSaveFileNameRemembered(
            this, tr("Save music"), defaultFileName(QStringLiteral("mp3"), tr("(music)")),
            tr("MP3 files (*.mp3)"));
    if (fileName.isEmpty())
        return;

    m_musicRendering = true;
    updateMusicButton();
    messageForm();
    m_message->setText(m_chakras->onlyCenters()
                               ? tr("Creating music based on of this center alignment")
                               : tr("Creating music based on of this chakra alignment"));
    m_message->showText(QString());
    // The rendering takes minutes: it can be left from the overlay.
    m_message->setBottomButtonText(tr("Cancel"));
    m_message->setBottomButtonVisible(true);
    m_message->show();
    const auto finish = [this] {
        m_message->setBottomButtonVisible(false);
        m_message->hide();
        QApplication::restoreOverrideCursor();
        m_musicRendering = false;
        updateMusicButton();
    };
    waitProcessingEvents(500);
    QApplication::setOverrideCursor(Qt::WaitCursor);

    // The values are taken now: the document may change while the music is
    // rendered.
    ChakraVoices voices;
    const QList<ChakraParam *> chakras = params->chakras();
    for (int i = 0; i < int(voices.size()); ++i) {
        ChakraVoice &voice = voices[size_t(i)];
        if (const ChakraParam *chakra = chakras.value(i)) {
            voice.value = chakra->value();
            voice.asymmetry = chakra->asymmetry();
        }
        voice.startSeconds = float(i) * 10.0f;
        voice.fileName = QStringLiteral(":/music/chakra_sample%1.wav").arg(i + 1);
        if (!QFile::exists(voice.fileName)) {
            LogStream().noquote() << QStringLiteral("Music file does not exist: ") + voice.fileName;
            finish();
            QMessageBox::warning(this, tr("Save music"),
                                 tr("The music cannot be created: the sound sample %1 is missing.")
                                         .arg(voice.fileName));
            return;
        }
    }

    auto *music = new ChakraMusic(this);
    QPointer<CustomMessageForm> message = m_message;
    connect(music, &ChakraMusic::progress, this, [message](int percent) {
        if (message)
            message->showText(QStringLiteral("%1%").arg(percent));
        QCoreApplication::processEvents();
    });
    connect(m_message, &CustomMessageForm::bottomToolButtonClicked, music, &ChakraMusic::cancel);
    // The music reports its own failures to the user; a cancelled rendering
    // leaves no file.
    const bool saved = music->save(voices, 5.0, 0.1, 240.0f, 360.0f, fileName, true);
    delete music;
    finish();
    if (saved)
        QMessageBox::information(
                this, tr("Save music"),
                tr("The music was saved to %1.").arg(QDir::toNativeSeparators(fileName)));
}
