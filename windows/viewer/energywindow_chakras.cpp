// The full-scan window: the chakras page: its widget, the health-status toggles, the hover
// descriptions and the chakra music.

#include "app/bidihelpers.h"
#include "windows/viewer/energywindow.h"

#include "app/filehelpers.h"

#include "app/custommessageform.h"
#include "app/logstream.h"
#include "app/texthelpers.h"
#include "app/windowhelpers.h"
#include "audio/chakramusic.h"
#include "cloud/sharebutton.h"
#include "cloud/userdata.h"
#include "display/chakrawidget.h"
#include "display/diagramwidget.h"
#include "document/datafile.h"
#include "interpretation/chakraparams.h"
#include "ui_energywindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>

namespace {

// A free function has no tr() of its own, so it borrows the one of EnergyWindow; the text is then
// looked up in that class's translation context. The markup stays outside the translated text,
// which replaces %1.
QString energyWindowHoverHint()
{
    return QStringLiteral("<p align=\"center\"><span style=\"font-size: 12px; color: "
                          "rgb(98,97,98);\">%1</span></p>")
            .arg(EnergyWindow::tr("Hover over to see description"));
}

} // namespace

// The chakras, their description on hover and their music.
void EnergyWindow::buildChakrasPage()
{
    UserData *user = UserData::instance();
    // The right is read once, while the page is built. It decides both what the widget is created
    // with and whether hovering is connected, so a right granted later takes effect with the next
    // window.
    const bool chakraInfo
            = user->checkPermission(QStringLiteral("view"), QStringLiteral("chakras_description"));
    m_chakras = ChakraWidget::createWithLegend(ui->ChakraContainerWidget, false, chakraInfo);
    if (chakraInfo)
        connect(m_chakras, &ChakraWidget::mouseOverChakra, this, &EnergyWindow::chakraHovered);
    else
        ui->ChakraDescriptionWidget->hide();
    // The button gets a callback instead of a picture, so the chakras are drawn as they are when
    // the callback runs.
    ui->chakrasTopButtonLayout->addWidget(
            new ShareButton(this, [this](QString &title, QString &picture, QString &type) {
                shareChakraPicture(title, picture, type);
            }));
    // This needs m_chakras, which is why it follows the creation of the widget. It also fills the
    // header and the hover hint for the first time.
    applyChakraWidgetSettings();
    updateMusicButton();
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

// Switches the energy diagram between two looks. With show on, data set 1 is laid over the energy
// values and the zones and scale values make way for it; with show off, they return and the second
// set disappears.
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
    // The button works the other way round from the widget's property: pressed means the full
    // view, released the simple one. applyChakraWidgetSettings() applies the same negation, and
    // the two must stay in step.
    m_chakras->setSimpleView(!checked);
}

void EnergyWindow::on_ChakraOnlyCentersButton_clicked(bool checked)
{
    m_chakras->setOnlyCenters(checked);
    // The view is called "Nervous centers" or "Chakras" depending on this switch, so its labels
    // have to be written again.
    updateChakraTexts();
}

void EnergyWindow::chakraHovered(ChakraWidget *sender, int index)
{
    QString text;
    // With no document open params stays null, the text stays empty and the label falls back to
    // the hint. The same happens for an index whose description is empty, so the label does not go
    // blank.
    const ChakraParams *params = m_dataFile ? m_dataFile->chakraParams(false) : nullptr;
    if (sender && params)
        text = params->smallDescription(index, sender->onlyCenters());
    ui->ChakraDescriptionLabel->setText(text.isEmpty() ? energyWindowHoverHint() : text);
}

void EnergyWindow::applyChakraWidgetSettings()
{
    m_chakras->loadSettings(QStringLiteral("chakrawidget"));
    // The widget has just read its settings, and the buttons are made to follow it. setChecked()
    // does not emit clicked(), so the click slots do not run and the texts must be updated
    // explicitly below.
    ui->ChakraSimpleViewButton->setChecked(!m_chakras->simpleView());
    ui->ChakraOnlyCentersButton->setChecked(m_chakras->onlyCenters());
    updateChakraTexts();
}

void EnergyWindow::updateChakraTexts()
{
    // The check for null lets this run before the chakra widget exists; the name is then
    // "Chakras".
    const QString text
            = m_chakras && m_chakras->onlyCenters() ? tr("Nervous centers") : tr("Chakras");
    ui->actionChakras->setText(text);
    ui->actionChakras->setToolTip(text);
    ui->ChakrasHeaderLabel->setText(numbersInText(text + QLatin1Char(' ') + m_chakraSummary, true));
    // Whatever description was shown may use the wording of the other mode, so the label goes back
    // to the hint.
    ui->ChakraDescriptionLabel->setText(energyWindowHoverHint());
}

// Chakra music ----------------------------------------------------------------

void EnergyWindow::updateMusicButton()
{
    // Must be called again whenever one of the two conditions changes: a rendering starting or
    // ending, or the chakras view being enabled or disabled.
    ui->CreateMusicButton->setEnabled(!m_musicRendering && ui->actionChakras->isEnabled());
}

void EnergyWindow::on_CreateMusicButton_clicked()
{
    // One rendering at a time: the progress reports process events, and a
    // second start from there would render inside the first.
    if (m_musicRendering)
        return;
    // Checked before the file dialog, so that the user is not asked for a name when there are no
    // values to render.
    const ChakraParams *params = m_dataFile ? m_dataFile->chakraParams(false) : nullptr;
    if (!params || !params->loaded())
        return;
    const QString fileName = getSaveFileNameRemembered(
            this, tr("Save music"), defaultFileName(QStringLiteral("mp3"), tr("(music)")),
            tr("MP3 files (*.mp3)"));
    if (fileName.isEmpty())
        return;

    // The flag has to be up before waitProcessingEvents() below: from there on a second click can
    // arrive, and the check at the top turns it away.
    m_musicRendering = true;
    updateMusicButton();
    // Called for its side effect: m_message is null until the form is first asked for, and the
    // lines below use the member directly.
    messageForm();
    m_message->setText(m_chakras->onlyCenters()
                               ? tr("Creating music based on of this center alignment")
                               : tr("Creating music based on of this chakra alignment"));
    m_message->showText(QString());
    // The rendering takes minutes: it can be left from the overlay.
    m_message->setBottomButtonText(tr("Cancel"));
    m_message->setBottomButtonVisible(true);
    m_message->show();
    // Undoes what the start of a rendering did. Each way out after the wait cursor is set has to
    // call it exactly once, because Qt keeps override cursors on a stack and one restore matches
    // one set.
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
        // value(i) yields a null pointer past the end of the list, so with fewer chakras than
        // voices the remaining voices keep their default value and asymmetry.
        if (const ChakraParam *chakra = chakras.value(i)) {
            voice.value = chakra->value();
            voice.asymmetry = chakra->asymmetry();
        }
        // The voices enter ten seconds apart, and samples are numbered from 1: for i = 2 the start
        // is 20 seconds and the file is chakra_sample3.wav.
        voice.startSeconds = float(i) * 10.0f;
        voice.fileName = QStringLiteral(":/music/chakra_sample%1.wav").arg(i + 1);
        if (!QFile::exists(voice.fileName)) {
            LogStream().noquote() << QStringLiteral("Music file does not exist: ") + voice.fileName;
            // The cleanup comes before the message box, which would otherwise open under the wait
            // cursor with the overlay still showing.
            finish();
            QMessageBox::warning(this, tr("Save music"),
                                 tr("The music cannot be created: the sound sample %1 is missing.")
                                         .arg(voice.fileName));
            return;
        }
    }

    auto *music = new ChakraMusic(this);
    // The progress handler processes events, and the form may be destroyed during them. The
    // guarded pointer then turns null and the handler skips the text.
    QPointer<CustomMessageForm> message = m_message;
    connect(music, &ChakraMusic::progress, this, [message](int percent) {
        if (message)
            message->showText(percentValueText(percent));
        QCoreApplication::processEvents();
    });
    // A click on Cancel is delivered while save() is still running, through the event processing
    // in the progress handler above.
    connect(m_message, &CustomMessageForm::bottomToolButtonClicked, music, &ChakraMusic::cancel);
    // The music reports its own failures to the user; a cancelled rendering
    // leaves no file. A name typed with ".wav" gets a WAV file: the format
    // the name says.
    const bool mp3 = fileSuffixLower(fileName) != QLatin1String("wav");
    const bool saved = music->save(voices, 5.0, 0.1, 240.0f, 360.0f, fileName, mp3);
    // Deleting the object also drops its connections, so a later click on the overlay's button
    // does not reach a finished rendering.
    delete music;
    finish();
    if (saved)
        QMessageBox::information(this, tr("Save music"),
                                 tr("The music was saved to %1.").arg(pathInText(fileName)));
}
