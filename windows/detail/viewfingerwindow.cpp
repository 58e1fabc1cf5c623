/*
 * Shows one finger's picture with its measured values, spectrum, contours, property table and
 * device settings on switchable pages, and copies, saves, prints or exports them. showFinger
 * creates the window, and setFingerParam then fills the pages from a FingerParam, or clears them
 * for null. The texts for the whole image and the sectors are prepared once in m_sectorValues, and
 * the sector combo box picks among them by index. The finger panel holds the palette, the sector
 * selection and the display switches; the buttons and the histogram are set from it. The sector
 * choice must follow the filling, because filling resets it.
 */
#include "windows/detail/viewfingerwindow.h"
#include "app/bidihelpers.h"

#include "ui_viewfingerwindow.h"

#include "app/appenginewidgets.h"
#include "app/filehelpers.h"
#include "app/imagehelpers.h"
#include "app/windowhelpers.h"
#include "cloud/userdata.h"
#include "device/deviceinfo.h"
#include "display/fingerpanel.h"
#include "display/imagehistogramwidget.h"
#include "document/fingerparam.h"
#include "document/fingerproperty.h"
#include "document/fingerpropertylist.h"
#include "glow/glowcontourpoint.h"
#include "glow/glowsectorlist.h"
#include "plot/isolineplot.h"
#include "scan/fingertype.h"
#include "widgets/baseoutfile.h"
#include "widgets/customprintpreviewdialog.h"
#include "widgets/nofocusdelegate.h"
#include "widgets/quickinfowidget.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QSharedPointer>
#include <QTableWidgetItem>
#include <QTimer>

namespace {

QString fingerWindowInteger(int value)
{
    return QString::number(value);
}

// Fixed notation with two decimals: 1234.5 becomes "1234.50". QString::number writes a point
// whatever the user's language.
QString fingerWindowDecimals(double value)
{
    return QString::number(value, 'f', 2);
}

// The twelve texts of the Main page for the whole image or one sector, in the
// order of fingerWindowValueLabels.
template <class Source>
QStringList fingerWindowValueTexts(const Source *source)
{
    // Position is the only link to the labels in setSectorChoice: entry 3, the inner noise area,
    // lands in InnerNoiseLabel. A value inserted here without its label there would shift the ones
    // after it.
    return {fingerWindowInteger(source->area()),
            fingerWindowDecimals(source->energyI()),
            fingerWindowDecimals(source->midIntensity()),
            fingerWindowInteger(source->innerNoiseArea()),
            fingerWindowDecimals(source->innerNoiseAreaPercent()),
            fingerWindowDecimals(source->outerContourLength()),
            fingerWindowDecimals(source->outerContourRadius()),
            fingerWindowDecimals(source->areaC()),
            fingerWindowDecimals(source->innerContourLength()),
            fingerWindowDecimals(source->innerContourRadius()),
            fingerWindowDecimals(source->coeffEntropy()),
            fingerWindowDecimals(source->outerFormCoeff())};
}

QString fingerWindowSectorTitle(int number, const QString &name)
{
    return QString::number(number) + QStringLiteral(". ") + name;
}

// The colour that the area and energy scales give to their middle band: such
// cells keep the table's colours.
const QRgb fingerWindowMiddleBand = 0xFFB3D79C;

} // namespace

ViewFingerWindow::ViewFingerWindow(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ViewFingerWindow)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);

    updateToolbarBorders(ui->toolBar, true);
    ui->toolBar->setIconSize(AppEngineWidgets::instance()->toolbarIconSize());

    // The exclusive group keeps one page action checked at a time; the page itself is switched by
    // the action's triggered slot.
    auto *views = new QActionGroup(this);
    views->setExclusive(true);
    for (QAction *action : {ui->actionMain, ui->actionSpectrum, ui->actionIsoline,
                            ui->actionInformation, ui->actionDevice})
        views->addAction(action);

    UserData *user = UserData::instance();
    ui->InfoExportToCSVButton->setVisible(
            user->checkPermission(QStringLiteral("view"), QStringLiteral("export_to_csv")));
    // fillDevicePage tests the same permission before it touches the action, so filling a finger
    // does not bring the action back.
    if (!user->checkPermission(QStringLiteral("view"), QStringLiteral("show_finger_device_info")))
        ui->actionDevice->setVisible(false);
    // The isoline page and the contour switch are kept up to date but not
    // offered.
    ui->actionIsoline->setVisible(false);
    ui->ShowContoursButton->setVisible(false);

    auto *palettes = new QActionGroup(this);
    palettes->setExclusive(true);
    palettes->addAction(ui->actionShowOriginalImage);
    palettes->addAction(ui->actionShowOldPalette);
    palettes->addAction(ui->actionShowNewPalette);
    ui->ShowOriginalImageButton->setDefaultAction(ui->actionShowOriginalImage);
    ui->ShowOldPaletteButton->setDefaultAction(ui->actionShowOldPalette);
    ui->ShowNewPaletteButton->setDefaultAction(ui->actionShowNewPalette);

    // The panel starts with null pointers and a placeholder finger type; setFingerParam hands it
    // the real finger later.
    m_fingerPanel = FingerPanel::createWithStatus(this, FingerType::Type(0), nullptr, nullptr,
                                                  nullptr, nullptr);
    m_fingerPanel->setObjectName(QStringLiteral("FingerPanel"));
    ui->FPanelLayout->insertWidget(0, m_fingerPanel);

    // Made without a parent like the isoline plot below; inserting it into the layout gives it to
    // the window.
    m_histogramWidget = new ImageHistogramWidget(nullptr);
    m_histogramWidget->setObjectName(QStringLiteral("HistogramWidget"));
    m_histogramWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(m_histogramWidget, &ImageHistogramWidget::histogramSelected, this,
            &ViewFingerWindow::histogramSelected);
    ui->SpectrumLayout->insertWidget(0, m_histogramWidget);

    m_isolinePlot = new IsolinePlot(nullptr);
    m_isolinePlot->setObjectName(QStringLiteral("IsolinePlot"));
    ui->IsolineLayout->addWidget(m_isolinePlot);

    setToolButtonsIconSize(ui->FingerParamsToolbarWidget,
                           AppEngineWidgets::instance()->largeIcons());
    centerWindow(this);
    // Triggering the action runs on_actionMain_triggered, so the first page is chosen the same way
    // as by a click. It comes last, when the pages have their widgets.
    ui->actionMain->trigger();
}

ViewFingerWindow::~ViewFingerWindow()
{
    delete ui;
}

// The order matters: the palette is set first, so that the histogram is filled with the right
// colour table, and the sectors are selected last, because setFingerParam puts the choice back to
// the whole image. A null param gives no window. The window deletes itself on close, so a caller
// must not count on the pointer after that.
ViewFingerWindow *ViewFingerWindow::showFinger(FingerParam *param, const QList<int> &sectors,
                                               const QString &fileNameBase, bool statSectors,
                                               int palette)
{
    if (!param)
        return nullptr;
    auto *window = new ViewFingerWindow(nullptr);
    window->setWindowTitle(param->name());
    window->setImagePalette(palette);
    window->setFingerParam(param, statSectors);
    window->selectSectors(sectors.toVector());
    // The base is the client's text: it is joined, never used as a pattern.
    window->m_fileNameBase = fileNameBase;
    // Tells an empty base apart from no base at all: with an empty one fileTitle still gives the
    // finger in brackets, without one it gives an empty string.
    window->m_hasFileName = true;
    window->show();
    // Centred again once the event loop has run and the shown window can have its final size. With
    // the window as the context object, the call is dropped if the window is deleted within the 10
    // ms.
    QTimer::singleShot(10, window, [window] { centerWindow(window); });
    return window;
}

ViewFingerWindow *ViewFingerWindow::showFinger(FingerParam *param, int sector,
                                               const QString &fileNameBase, bool statSectors,
                                               int palette)
{
    return showFinger(param, QList<int>{sector}, fileNameBase, statSectors, palette);
}

// A pattern goes first and has its %1 replaced by the finger's name. Otherwise the base and the
// name are joined: the base "Test 1" gives "Test 1 (Right thumb finger)". The finger is read from
// the panel, so the title follows the finger shown.
QString ViewFingerWindow::fileTitle() const
{
    // The finger's whole name as the language writes it ("Right thumb finger",
    // "Rechter Daumen"): a word for "finger" put after the short name doubled
    // it in languages whose finger names hold it already.
    if (!m_fileNamePattern.isEmpty())
        return QString(m_fileNamePattern)
                .replace(QStringLiteral("%1"), FingerType::fullName(m_fingerPanel->finger()));
    if (!m_hasFileName)
        return QString();
    const QString finger = QStringLiteral("(") + FingerType::fullName(m_fingerPanel->finger())
                           + QStringLiteral(")");
    return m_fileNameBase.isEmpty() ? finger : m_fileNameBase + QLatin1Char(' ') + finger;
}

// Filling --------------------------------------------------------------------

void ViewFingerWindow::setFingerParam(FingerParam *param, bool statSectors)
{
    // Emptied before anything else, because the combo box signals raised while refilling reach
    // setSectorChoice, which would otherwise show the previous finger's values.
    m_sectorValues.clear();
    m_param = param;
    if (!param) {
        clearPages();
        return;
    }

    // The panel takes the finger first, since the palette checks, the two switches and the
    // histogram's colour table below are read back from it.
    m_fingerPanel->setFingerParam(param);
    m_fingerPanel->setStatSectorsMode(statSectors);
    showPaletteChecks();
    ui->ShowContoursButton->setChecked(m_fingerPanel->showContours());
    ui->ShowSectorsButton->setChecked(m_fingerPanel->showSectors());

    // The values of the whole picture first: choosing the sector below
    // measures the value column with every value in place.
    const QImage picture = param->picture();
    ui->MainImageSizeLabel->setText(fingerWindowInteger(picture.width()) + QStringLiteral("x")
                                    + fingerWindowInteger(picture.height()));
    // A finger without an ellipse shows "0.00x0.00" and a radius of 0.00. With axes of 120 and 90
    // the inner circle's radius is the smaller one, 90.00.
    const Ellipse *ellipse = param->ellipse();
    const double axisA = ellipse ? ellipse->axisA() : 0.0;
    const double axisB = ellipse ? ellipse->axisB() : 0.0;
    ui->EllipseDimensionsLabel->setText(fingerWindowDecimals(axisA) + QStringLiteral("x")
                                        + fingerWindowDecimals(axisB));
    ui->InnerCircleRadiusLabel->setText(fingerWindowDecimals(qMin(axisA, axisB)));

    // The same list feeds the combo box, the stored texts and the table, so sector n has the same
    // number and title in all of them.
    const QList<FingerSector *> sectors
            = statSectors ? param->statSectorList() : param->sectorList();
    ui->ViewSectorsComboBox->clear();
    ui->ViewSectorsComboBox->addItem(tr("All sectors"));
    // Entry 0 is the whole image and entry n is sector n, matching the combo box rows. Rows and
    // texts must be added in step.
    m_sectorValues.append(fingerWindowValueTexts(param));
    for (int n = 1; n <= sectors.size(); ++n) {
        const FingerSector *sector = sectors.at(n - 1);
        ui->ViewSectorsComboBox->addItem(fingerWindowSectorTitle(n, sector->name()));
        m_sectorValues.append(fingerWindowValueTexts(sector));
    }
    ui->ViewSectorsComboBox->setCurrentIndex(0);
    // Called by hand, because the combo box moved to row 0 when its first item was added, before
    // any text was stored. setCurrentIndex(0) then changes nothing and sends no signal, which
    // would leave the labels blank.
    on_ViewSectorsComboBox_currentIndexChanged(0);

    const Spectrum *spectrum = param->spectrum();
    // Without a spectrum the counts are zeros, so the histogram is drawn empty instead of keeping
    // the previous finger's bars. The local copy keeps the data alive for the call below.
    const TSpectrum counts = spectrum ? spectrum->counts() : TSpectrum{};
    m_histogramWidget->setHistogram(m_fingerPanel->colorTable(), counts.data());
    ui->SpectrumMaxIntesityLabel->setText(
            fingerWindowInteger(spectrum ? spectrum->maxIntencity() : 0));
    ui->SpectrumMinIntesityLabel->setText(
            fingerWindowInteger(spectrum ? spectrum->minIntencity() : 0));
    ui->SpectrumMeanIntesityLabel->setText(
            fingerWindowInteger(spectrum ? spectrum->midIntencity() : 0));
    ui->SpectrumPeakIntesityLabel->setText(
            fingerWindowInteger(spectrum ? spectrum->peakIntencity() : 0));
    ui->SpectrumWidthLabel->setText(fingerWindowInteger(spectrum ? spectrum->width() : 0));
    // A bin chosen for the previous finger would still show that finger's pixel count, so the
    // choice is dropped.
    histogramSelected(-1);

    m_isolinePlot->setContours(param->contour(), picture.width(), ellipse ? ellipse->theta() : 0.0);

    // Empties the table first; the rows then follow the order of the combo box, the whole image on
    // top.
    setupInfoTable();
    addInfoRow(tr("Whole image"), param);
    for (int n = 1; n <= sectors.size(); ++n)
        addInfoRow(fingerWindowSectorTitle(n, sectors.at(n - 1)->name()), sectors.at(n - 1));
    // Measured after the rows are in, since the sizes come from the cells' contents.
    ui->InfoTable->resizeColumnsToContents();
    ui->InfoTable->resizeRowsToContents();

    fillDevicePage(param);
}

// Brings the pages to the state without a finger. It reads nothing from m_param, which is already
// null when setFingerParam calls it.
void ViewFingerWindow::clearPages()
{
    m_fingerPanel->clearImage(QString());
    m_fingerPanel->setSectors(GlowSectorList(), false);
    m_fingerPanel->setSectors(GlowSectorList(), true);
    m_fingerPanel->setContours({});
    m_fingerPanel->setSelectedSectors({});

    ui->ViewSectorsComboBox->clear();
    // Needed besides clear(), which sends no index change when the combo box was empty already.
    // The index -1 has no stored texts, so the value labels go blank.
    setSectorChoice(-1);
    for (QLabel *label :
         {ui->MainImageSizeLabel, ui->EllipseDimensionsLabel, ui->InnerCircleRadiusLabel,
          ui->SpectrumMaxIntesityLabel, ui->SpectrumMinIntesityLabel, ui->SpectrumMeanIntesityLabel,
          ui->SpectrumPeakIntesityLabel, ui->SpectrumWidthLabel})
        label->clear();
    const TSpectrum empty{};
    m_histogramWidget->setHistogram(m_fingerPanel->colorTable(), empty.data());
    histogramSelected(-1);
    m_isolinePlot->setContours(nullptr, 0, 0.0);

    setupInfoTable();

    ui->DeviceNameLabel->clear();
    ui->ChipIDLabel->clear();
    for (QLabel *label :
         {ui->BlackLevelLabel, ui->GainLabel, ui->DischargeEnergyLabel, ui->FrequencyLabel,
          ui->PowerLevelLabel, ui->DelayLabel, ui->AdvanceLabel})
        label->clear();
    ui->actionDevice->setVisible(false);
}

// Fills the device page and decides whether its action is offered. Without the permission it
// returns at once and the action stays hidden from the constructor. With the permission, a known
// device type is needed to show it.
void ViewFingerWindow::fillDevicePage(FingerParam *param)
{
    if (!UserData::instance()->checkPermission(QStringLiteral("view"),
                                               QStringLiteral("show_finger_device_info")))
        return;
    const FingerDeviceInfo *info = param->deviceInfo();
    // Missing info and info without a device both count as UNKNOWN. The return below therefore
    // also guarantees that info is not null where the rows read it.
    const DeviceType::Type type
            = info && info->device() ? info->device()->type() : DeviceType::UNKNOWN;
    ui->DeviceNameLabel->setText(QString::fromUtf8(DeviceType::name(type).c_str()));
    ui->ChipIDLabel->setText(info ? info->chipId() : QString());
    if (type == DeviceType::UNKNOWN) {
        ui->actionDevice->setVisible(false);
        return;
    }
    ui->actionDevice->setVisible(true);
    // Pairs a value label with its caption so that both are shown or hidden together. The
    // frequency code is scaled by 100: code 10 is shown as 1000, while a code of -1 becomes -100
    // and still counts as not stored.
    const struct
    {
        QLabel *value;
        QLabel *caption;
        int number;
    } rows[] = {{ui->BlackLevelLabel, ui->BlackLevelLabelC, info->blackLevel()},
                {ui->GainLabel, ui->GainLabelC, info->gain()},
                {ui->DischargeEnergyLabel, ui->DischargeEnergyLabelC, info->energyLevel()},
                {ui->FrequencyLabel, ui->FrequencyLabelC, info->frequencyCode() * 100},
                {ui->PowerLevelLabel, ui->PowerLevelLabelC, info->pulseWidth()},
                {ui->DelayLabel, ui->DelayLabelC, info->delay()},
                {ui->AdvanceLabel, ui->AdvanceLabelC, info->advance()}};
    for (const auto &row : rows) {
        // A negative value was not stored with the picture.
        const bool stored = row.number >= 0;
        if (stored)
            row.value->setText(fingerWindowInteger(row.number));
        // Set for both outcomes, so a row hidden for one finger comes back for the next one that
        // has the value.
        row.value->setVisible(stored);
        row.caption->setVisible(stored);
    }
}

// Prepares the headers and delegates and leaves the table without rows, ready for addInfoRow.
// Column 0 holds the name and column c holds property c - 1, the offset that addInfoRow uses as
// well.
void ViewFingerWindow::setupInfoTable()
{
    QTableWidget *table = ui->InfoTable;
    const QStringList titles = FingerPropertyList::instance()->propertyNames();
    table->setColumnCount(1 + titles.size());
    table->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Name")));
    for (int c = 1; c <= titles.size(); ++c)
        table->setHorizontalHeaderItem(c, new QTableWidgetItem(titles.at(c - 1)));
    // One delegate per column, made once for the window.
    while (m_columnDelegates.size() < table->columnCount())
        m_columnDelegates.append(new NoFocusDelegate(this));
    // The table does not take ownership of delegates. They belong to the window and are kept in
    // m_columnDelegates, so refilling the table reuses them.
    for (int c = 0; c < table->columnCount(); ++c)
        table->setItemDelegateForColumn(c, m_columnDelegates.at(c));
    // This width holds while the table is empty; setFingerParam fits the columns to their contents
    // once the rows are in.
    table->setColumnWidth(0, 230);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft);
    table->setRowCount(0);
}

// Appends a row and fills it by reading the source's Qt properties by name, so one method serves
// the whole image and a sector alike. A property the source lacks gives an invalid value and thus
// a blank cell.
void ViewFingerWindow::addInfoRow(const QString &name, QObject *source)
{
    QTableWidget *table = ui->InfoTable;
    const int row = table->rowCount();
    // The row must exist before the cells are set: setInfoCell takes no row number and writes to
    // the last one.
    table->setRowCount(row + 1);
    table->setItem(row, 0, new QTableWidgetItem(name));
    const QVector<FingerProperty *> properties = FingerPropertyList::instance()->properties();
    for (int column = 1; column < table->columnCount() && column <= properties.size(); ++column) {
        FingerProperty *property = properties.at(column - 1);
        const QVariant value = source->property(property->propertyName().toLatin1().constData());
        setInfoCell(value, property, column);
    }
}

// Writes one value into the table's last row. The type of the value decides the text: an int stays
// whole, a double gets two decimals, and other types use their own string form.
void ViewFingerWindow::setInfoCell(const QVariant &value, FingerProperty *property, int column)
{
    QString text;
    switch (value.userType()) {
    case QMetaType::Int:
        text = fingerWindowInteger(value.toInt());
        break;
    case QMetaType::Double:
        text = fingerWindowDecimals(value.toDouble());
        break;
    default:
        text = value.toString();
        break;
    }
    auto *item = new QTableWidgetItem(text);
    // The cell keeps the unrounded value beside its text. The CSV export reads it from here, so a
    // double shown as 3.14 is handed over as 3.14159 if that was measured.
    item->setData(Qt::UserRole, value);
    const QColor colour = property ? property->color(value.toDouble()) : QColor(Qt::transparent);
    // Three results leave the table's own colours: an invalid colour, a fully transparent one and
    // the middle band. The dark grey text is set only together with a background, to stay readable
    // on it whatever the theme.
    if (colour.isValid() && colour.alpha() != 0 && colour.rgba() != fingerWindowMiddleBand) {
        item->setData(Qt::BackgroundRole, colour);
        item->setData(Qt::ForegroundRole, QColor(0x55, 0x55, 0x55));
    }
    ui->InfoTable->setItem(ui->InfoTable->rowCount() - 1, column, item);
}

// Sectors, palettes and toggles ---------------------------------------------

void ViewFingerWindow::on_ViewSectorsComboBox_currentIndexChanged(int index)
{
    // The old selection goes first, so row 0 and an emptied combo box (-1) leave no sector
    // selected. Row 3 selects sector index 2, because row 0 is the whole image.
    m_fingerPanel->setSelectedSectors({});
    if (index >= 1)
        m_fingerPanel->setSelectedSectors({index - 1});
    setSectorChoice(index);
}

// Shows the stored texts for a combo box row. An index without stored texts gives an empty list,
// from which value(i) returns empty strings, so the labels are blanked instead of keeping old
// values.
void ViewFingerWindow::setSectorChoice(int index)
{
    const QStringList texts = index >= 0 && index < m_sectorValues.size() ? m_sectorValues.at(index)
                                                                          : QStringList();
    // Must stay in the order of fingerWindowValueTexts, as text i goes to label i.
    QLabel *const labels[]
            = {ui->MainAreaLabel,           ui->MainEnergyLabel,        ui->MainMidIntensityLabel,
               ui->InnerNoiseLabel,         ui->InnerNoisePercentLabel, ui->OuterContourLengthLabel,
               ui->OuterContourRadiusLabel, ui->NormAreaLabel,          ui->InnerContourLengthLabel,
               ui->InnerContourRadiusLabel, ui->CoeffEntropyLabel,      ui->OuterFormCoeffLabel};
    for (int i = 0; i < int(sizeof(labels) / sizeof(labels[0])); ++i)
        labels[i]->setText(texts.value(i));
    // The column keeps its width from value to value.
    ui->ParamsContainerWidget->setFixedWidth(
            ui->BaseParamsWidget->sizeHint().width()
            + fontMetrics().horizontalAdvance(QStringLiteral("000")));
}

// Takes sector indexes counted from 0. One sector, say 2, becomes combo box row 3; an index of -1
// or one past the last sector falls back to the whole image. An empty list gives the whole image
// too.
void ViewFingerWindow::selectSectors(const QVector<int> &sectors)
{
    QComboBox *combo = ui->ViewSectorsComboBox;
    int index = 0;
    if (sectors.size() == 1) {
        index = sectors.first() + 1;
        if (index < 0 || index >= combo->count())
            index = 0;
    }
    // Setting the row that is already current sends no signal, so the slot is called directly to
    // refresh the panel and the labels.
    if (combo->currentIndex() == index)
        on_ViewSectorsComboBox_currentIndexChanged(index);
    else
        combo->setCurrentIndex(index);
    // Several sectors have no row of their own: the combo box stays on the whole image and only
    // the panel marks them. This has to come last, because the combo box slot clears the panel's
    // selection.
    if (sectors.size() > 1)
        m_fingerPanel->setSelectedSectors(sectors);
}

// Shows the pixel count of one intensity, from 0 to 255. Other indexes, such as the -1 used after
// filling or clearing, mean that no bin is chosen.
void ViewFingerWindow::histogramSelected(int index)
{
    if (index >= 0 && index <= 255) {
        ui->SpectrumHistogramIntesityLabel->setText(fingerWindowInteger(index));
        ui->SpectrumHistogramPixelCountLabel->setText(
                fingerWindowInteger(m_histogramWidget->binValue(index)));
    } else {
        ui->SpectrumHistogramIntesityLabel->setText(tr("No"));
        ui->SpectrumHistogramPixelCountLabel->setText(tr("No"));
    }
    ui->SpectrumParamsContainerWidget->setFixedWidth(
            ui->SpectrumParamsWidget->sizeHint().width()
            + fontMetrics().horizontalAdvance(QStringLiteral("00")));
}

// The panel is set first, because the histogram's colour table is then taken from it; in the other
// order the histogram would get the colours of the old palette.
void ViewFingerWindow::setImagePalette(int palette)
{
    m_fingerPanel->setShowImagePalette(palette);
    m_histogramWidget->setColorTable(m_fingerPanel->colorTable(), true);
    showPaletteChecks();
}

// Reads the palette back from the panel, so the checks show what is in use. setChecked does not
// raise triggered, so the palette slots are not run again from here.
void ViewFingerWindow::showPaletteChecks()
{
    const int palette = m_fingerPanel->showImagePalette();
    ui->actionShowOriginalImage->setChecked(palette == GREY_IMAGE);
    ui->actionShowOldPalette->setChecked(palette == ENERGY_PALETTE);
    ui->actionShowNewPalette->setChecked(palette == CONTRAST_PALETTE);
}

void ViewFingerWindow::setShowFingerName(bool show)
{
    m_fingerPanel->setShowFingerName(show);
}

// Also runs when setFingerParam sets the button, but then it only hands the panel its own state
// back.
void ViewFingerWindow::on_ShowSectorsButton_toggled(bool checked)
{
    m_fingerPanel->setShowSectors(checked);
}

void ViewFingerWindow::on_ShowContoursButton_toggled(bool checked)
{
    m_fingerPanel->setShowContours(checked);
}

void ViewFingerWindow::on_actionShowOriginalImage_triggered()
{
    setImagePalette(GREY_IMAGE);
}

void ViewFingerWindow::on_actionShowOldPalette_triggered()
{
    setImagePalette(ENERGY_PALETTE);
}

void ViewFingerWindow::on_actionShowNewPalette_triggered()
{
    setImagePalette(CONTRAST_PALETTE);
}

// Copy, save and print -------------------------------------------------------

void ViewFingerWindow::on_CopyToClipBoardButton_clicked()
{
    // Rendered with or without the sectors, as the switch stands now. A null picture leaves the
    // clipboard's content alone.
    const QPixmap pixmap = m_fingerPanel->renderPixmap(m_fingerPanel->showSectors());
    if (!pixmap.isNull())
        QApplication::clipboard()->setPixmap(pixmap);
}

void ViewFingerWindow::on_SaveAsPictureButton_clicked()
{
    const QString chosen = getSaveFileNameRemembered(this, tr("Save finger picture"),
                                                     fileTitle() + QStringLiteral(".png"),
                                                     tr("PNG files (*.png)"));
    if (chosen.isEmpty())
        return;
    // Without a picture there is nothing to write.
    const QPixmap pixmap = m_fingerPanel->renderPixmap(m_fingerPanel->showSectors());
    if (pixmap.isNull())
        return;
    // The writer uses the path it is handed, not the chosen one, so that produceFileSafely decides
    // where the data is written. A false result leads to the message below.
    if (!produceFileSafely(
                chosen, [&pixmap](const QString &path) { return savePictureFile(path, pixmap); })) {
        QMessageBox::warning(this, tr("Save finger picture"),
                             tr("The file %1 could not be written.").arg(pathInText(chosen)));
    }
}

void ViewFingerWindow::on_PrintButton_clicked()
{
    // At screen resolution, the pixel sizes used in paintRequested, such as the 16 pixel font,
    // come out in the preview as on screen.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    CustomPrintPreviewDialog dialog(&printer, this);
    // The picture and PDF saves of the preview propose the finger's name,
    // marked as the preview's, so that the page's picture does not take the
    // name of the finger picture itself.
    const QString title = fileTitle();
    // Without a title the finger's short name stands in, so the proposal is not just the suffix. A
    // title "Test 1 (Right thumb finger)" gives "Test 1 (Right thumb finger) - Print preview".
    dialog.setFileBaseName(
            (title.isEmpty() ? FingerType::name(m_fingerPanel->finger()) : title)
            + QStringLiteral(" - ")
            + QCoreApplication::translate("CustomPrintPreviewDialog", "Print preview"));
    // Connected before exec, as the dialog asks for the page while it is open and again whenever
    // the page setup changes, so paintRequested must be able to run repeatedly.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, &ViewFingerWindow::paintRequested);
    dialog.exec();
}

void ViewFingerWindow::paintRequested(QPrinter *printer)
{
    if (!printer)
        return;
    // Only the size is used: the painter's origin already lies at the corner of the printable
    // area, so drawing starts at 0, 0.
    const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
    const int w = page.width();
    const int h = page.height();
    QPainter painter(printer);
    // The painter is inactive when the printer could not be started, for example for an output
    // file that cannot be opened.
    if (!painter.isActive())
        return;
    painter.setFont(widgetFontForPixels(this, 16));
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, w, h), Qt::AlignLeft | Qt::AlignTop, fileTitle());
    // The heading takes one and a half text lines: at a font height of 20, lineY is 30, the rule
    // is drawn at 29 and the finger fills the rest from 30 down to h - 1.
    const int lineY = (painter.fontMetrics().height() * 3) / 2;
    painter.drawLine(0, lineY - 1, w - 1, lineY - 1);
    m_fingerPanel->drawFinger(&painter, QRect(QPoint(0, lineY), QPoint(w - 1, h - 1)), false);
}

// Information table export --------------------------------------------------

void ViewFingerWindow::on_InfoExportToCSVButton_clicked()
{
    // Filled by chooseExportFileOrWarn; on a false result nothing has been written by this method
    // and it just returns.
    QSharedPointer<BaseOutFile> out;
    if (!chooseExportFileOrWarn(out, this, fileTitle() + QStringLiteral(".csv")))
        return;
    const QTableWidget *table = ui->InfoTable;
    const int sections = table->horizontalHeader()->count();
    for (int c = 0; c < sections; ++c) {
        const QTableWidgetItem *header = table->horizontalHeaderItem(c);
        // A missing header still writes an empty text and moves one column on, so later titles
        // stay above their values.
        out->writeString(header ? header->text() : QString()).skipColumns(1);
    }
    out->skipRows(1);
    for (int r = 0; r < table->rowCount(); ++r) {
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem *cell = table->item(r, c);
            // The name column stores no value under Qt::UserRole, so it falls through to the text
            // branch below. Numbers are written from the stored value, not from the rounded text.
            const QVariant value = cell ? cell->data(Qt::UserRole) : QVariant();
            if (value.userType() == QMetaType::Int)
                out->writeInt(value.toInt());
            else if (value.userType() == QMetaType::Double)
                out->writeDouble(value.toDouble());
            else
                out->writeString(cell ? cell->text() : QString());
            out->skipColumns(1);
        }
        out->skipRows(1);
    }
    finishExportFile(out, this);
}

// Pages and the description --------------------------------------------------

void ViewFingerWindow::on_actionMain_triggered()
{
    ui->MainStackWidget->setCurrentWidget(ui->MainTab);
}

void ViewFingerWindow::on_actionSpectrum_triggered()
{
    ui->MainStackWidget->setCurrentWidget(ui->SpectrumTab);
}

void ViewFingerWindow::on_actionIsoline_triggered()
{
    ui->MainStackWidget->setCurrentWidget(ui->ContoursTab);
}

void ViewFingerWindow::on_actionInformation_triggered()
{
    ui->MainStackWidget->setCurrentWidget(ui->InformationTab);
}

void ViewFingerWindow::on_actionDevice_triggered()
{
    ui->MainStackWidget->setCurrentWidget(ui->DeviceTab);
}

void ViewFingerWindow::on_ShowFingerParamsInfopushButton_clicked()
{
    // One description at a time; a closed one only waits for its deletion.
    const QList<QuickInfoWidget *> open = findChildren<QuickInfoWidget *>();
    // The popups are children of this window, which is how an earlier one is found. A visible one
    // is brought to the front and no second one is made; hidden ones are passed over.
    for (QuickInfoWidget *popup : open) {
        if (popup->isVisible()) {
            popup->activateWindow();
            popup->raise();
            return;
        }
    }

    const QStringList definitions = {
            tr("<b>Area</b> - Amount of light quanta generated by the subject in computer units "
               "- pixels."),
            tr("<b>Area (C)</b> - ratio of Area or Tessagram glow to the Area of glow of "
               "calibration cylinder (for sector or whole image)."),
            tr("<b>Normalized area </b>- the ratio of Tessagram area to the area of the inner "
               "oval."),
            tr("<b>Intensity</b> - Averaged Energy of light emission in computer units."),
            tr("<b>Inner noise</b> - Amount of light in the inner contour of the Tessagram "
               "– characteristic of the organism activity."),
            tr("<b>Energy</b> - Energy of light in 10<sup>-2</sup> Joules."),
            tr("<b>Energy (C)</b> - energy corrected to sectors angular size."),
            tr("<b>EC (Entropy coefficient)</b> - the ratio of Tessagram external contour to the "
               "internal contour."),
            tr("<b>FC (Form Coefficient)</b> - is calculated according to the formula: FC = "
               "aL<sup>2</sup>/S, where L is the length of the Tessagram external contour and S "
               "is the Tessagram area.")};
    QString html
            = QStringLiteral("<p>") + definitions.join(QLatin1Char(' ')) + QStringLiteral("</p>");

    // The norms are added only while the panel shows the ordinary sectors, not the statistical
    // ones.
    if (!m_fingerPanel->statSectorsMode()) {
        // The texts are passed to one arg call, which fills the places in a single pass, so a
        // percent sign with a digit in a translation is not taken for a place.
        html += QStringLiteral("<p><b>%1</b></p>"
                               "<table border=\"1\" style=\"border-style:solid\" "
                               "cellspacing=\"-1\" cellpadding=\"3\">"
                               "<tr><td>%2</td><td>%3</td><td>%4</td></tr>")
                        .arg(tr("Norms of the calculated parameters for sector or whole image."),
                             tr("Value"), tr("Area (C)"), tr("Energy (C)"));
        // The ranges hold a division sign outside ASCII, hence the fromUtf8 below. Only the level
        // names are translated.
        const struct
        {
            QString level;
            const char *area;
            const char *energy;
        } rows[] = {{tr("Very low"), "-3 ÷ -2", "0 ÷ 2"},
                    {tr("Low"), "-2 ÷ -1", "2 ÷ 4"},
                    {tr("Optimal"), "-1 ÷ 1", "4 ÷ 6"},
                    {tr("Hightened"), "1 ÷ 2", "6 ÷ 8"},
                    {tr("High"), "2 ÷ 3", "8 ÷ 10"}};
        for (const auto &row : rows) {
            html += QStringLiteral("<tr><td>") + row.level + QStringLiteral("</td><td>")
                    + QString::fromUtf8(row.area) + QStringLiteral("</td><td>")
                    + QString::fromUtf8(row.energy) + QStringLiteral("</td></tr>");
        }
        html += QStringLiteral("</table>");
    }

    // Given this window as parent, so it goes with the window and the search above can find it on
    // the next click.
    auto *popup = new QuickInfoWidget(this);
    popup->showInfo(html, false);
    // The popup is placed by screen coordinates, at the top left corner of the table.
    popup->move(ui->InfoTable->mapToGlobal(QPoint(0, 0)));
    popup->show();
}
