/*
 * Drives the capture settings dialog as its user would and compares what its labels, panels and
 * settings show with the state of the shared DeviceController. The small helpers in the unnamed
 * namespace find the dialog's child widgets, post frames, and work out the expected label texts
 * and level statistics apart from the dialog. Frames arrive through the event loop, so a test
 * builds a dialog, waits until captureTestFilled() is true, and only then looks at results. The
 * controller, its ellipse settings, the configuration and the theme are singletons that outlive a
 * dialog, so init() resets part of that state and the order of the tests matters.
 */
#include "tests/support/contrastprobe.h"
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/filehelpers.h"
#include "app/thememanager.h"
#include "app/windowhelpers.h"
#include "calibration/capturesettingsdialog.h"
#include "calibration/deviceparameterseditor.h"
#include "calibration/ellipsepositionwidget.h"
#include "calibration/ellipsepossettings.h"
#include "device/devicecontroller.h"
#include "display/fingerpanel.h"
#include "display/imagehistogramwidget.h"
#include "document/ellipse.h"
#include "document/fingerparam.h"
#include "document/spectrum.h"
#include "plot/imagehistogramwidget_p.h"
#include "tests/app/modaldialog.h"
#include "tests/support/failedwrite.h"
#include "ui_capturesettingsdialog.h"

#include <QActionGroup>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Looks through the whole object tree below the dialog by type, and gives null when there is no
// such child.
FingerPanel *captureTestPanel(CaptureSettingsDialog *dialog)
{
    return dialog->findChild<FingerPanel *>();
}

EllipsePositionWidget *captureTestEllipseWidget(CaptureSettingsDialog *dialog)
{
    return dialog->findChild<EllipsePositionWidget *>();
}

ImageHistogramWidget *captureTestHistogram(CaptureSettingsDialog *dialog)
{
    return dialog->findChild<ImageHistogramWidget *>();
}

// The test frame that the dialog asks for on opening arrives through the
// event loop.
bool captureTestFilled(CaptureSettingsDialog *dialog)
{
    // "TextLabel" is the text Qt Designer gives a new label, so any other text means that a frame
    // has been analysed and the labels filled.
    return dialog->form()->MainImageSizeLabel->text() != QStringLiteral("TextLabel");
}

// Posts a test frame with the scan id and lets it arrive.
bool captureTestPost(int scanId)
{
    DeviceController *controller = DeviceController::instance();
    // The spy has to exist before the frame is posted, or it could miss the signal.
    QSignalSpy frames(controller, &DeviceController::imageReady);
    controller->postTestImage(scanId);
    // The first argument of the signal is the scan id. Only the first frame caught is compared, so
    // a frame with another id that is still on its way makes this return false, as does a wait of
    // five seconds without a signal.
    return frames.wait(5000) && frames.first().first().toInt() == scanId;
}

// Fixed notation with two decimals, so 3.14159 becomes "3.14" and 10 becomes "10.00".
QString captureTestTwo(double value)
{
    return QString::number(value, 'f', 2);
}

// The labels that the analysis of a frame fills, with the values they must
// show for the controller's current frame.
QList<QPair<QLabel *, QString>> captureTestExpectedLabels(CaptureSettingsDialog *dialog)
{
    // The values are read from the controller at the moment of the call. Call this after the frame
    // has arrived and before another one replaces it, otherwise labels and expectations belong to
    // different frames.
    DeviceController *controller = DeviceController::instance();
    const FingerParam *f = controller->fingerParameters();
    Ui::CaptureSettingsDialog *ui = dialog->form();
    const QSize size = controller->image().size();
    const double a = f->ellipse()->axisA();
    const double b = f->ellipse()->axisB();
    // The two areas are written as plain numbers and the other measurements with two decimals. For
    // the energy, an intensity of 2500000 gives 2500000 * 4.0 * 0.000001, shown as "10.00".
    return {
            {ui->MainImageSizeLabel, QStringLiteral("%1x%2").arg(size.width()).arg(size.height())},
            {ui->EllipseDimensionsLabel, captureTestTwo(a) + "x" + captureTestTwo(b)},
            {ui->InnerCircleRadiusLabel, captureTestTwo(qMin(a, b))},
            {ui->MainAreaLabel, QString::number(f->area())},
            {ui->MainEnergyLabel, captureTestTwo(f->intensity() * 4.0 * 0.000001)},
            {ui->MainMidIntensityLabel, captureTestTwo(f->midIntensity())},
            {ui->InnerNoiseLabel, QString::number(f->innerNoiseArea())},
            {ui->InnerNoisePercentLabel, captureTestTwo(f->innerNoiseAreaPercent())},
            {ui->OuterContourLengthLabel, captureTestTwo(f->outerContourLength())},
            {ui->OuterContourRadiusLabel, captureTestTwo(f->outerContourRadius())},
            {ui->NormAreaLabel, captureTestTwo(f->normArea())},
            {ui->InnerContourLengthLabel, captureTestTwo(f->innerContourLength())},
            {ui->InnerContourRadiusLabel, captureTestTwo(f->innerContourRadius())},
            {ui->CoeffEntropyLabel, captureTestTwo(f->coeffEntropy())},
            {ui->OuterFormCoeffLabel, captureTestTwo(f->outerFormCoeff())},
    };
}

// Level statistics of 256 counts computed here the plain way.
struct CaptureTestLevels
{
    int max = 0;
    // Zero doubles as "none found yet", which works because level 0 is never counted.
    int min = 0;
    // Weighted by count and cut down to a whole number, not rounded.
    int mean = 0;
    // The level with the highest count; the lowest such level when several share it.
    int peak = 0;
};

// One pass over levels 1 to 255. With counts of 2 at level 10, 5 at level 20 and 5 at level 30,
// min is 10, max is 30, the peak is 20, and the mean is (20 + 100 + 150) / 12 = 22.5, kept as 22.
// When those levels are all empty, each field stays 0.
CaptureTestLevels captureTestLevelsOf(const TSpectrum &counts)
{
    CaptureTestLevels levels;
    qint64 sum = 0;
    // The sums are 64 bits wide because count times level, added up over a large image, can pass
    // the range of int.
    qint64 weighted = 0;
    int best = 0;
    // Starting at 1 keeps level 0 out of every figure, the mean and the peak included.
    for (int level = 1; level < 256; ++level) {
        const int c = counts[size_t(level)];
        if (c > 0) {
            if (levels.min == 0)
                levels.min = level;
            levels.max = level;
        }
        sum += c;
        weighted += qint64(c) * level;
        // A strict comparison, so a later level with an equal count doesn't take over the peak.
        if (c > best) {
            best = c;
            levels.peak = level;
        }
    }
    // The guard avoids a division by zero when no level above 0 has a count.
    levels.mean = sum > 0 ? int(weighted / sum) : 0;
    return levels;
}

} // namespace

// Qt Test calls the private slots in the order of declaration, with init() before each test
// function and each of its data rows. The tests share one controller, so a new test must leave it
// usable for those that follow.
class TestCaptureSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void opensWithTheAnalysedTestFrame();
    void otherScanIdsAreIgnored();
    void histogramSelection_data();
    void histogramSelection();
    void ellipseSettingsAreEditedInPlace();
    void ellipseScaleFitsTheScreen();
    void deviceFrameOnButton();
    void smallerFramePullsTheEllipseIn();
    void busyDisablesTheButton();
    void displaySwitchesAndPalettes();
    void openerSettings();
    void copyAndSavePicture();
    void unwritablePictureReported_data();
    void unwritablePictureReported();
    void rendersInBothThemes_data();
    void rendersInBothThemes();
    // Has to stay last: it replaces the shared controller with one that has no device, and a test
    // after it would run against that one.
    void withoutDevice();
};

void TestCaptureSettingsDialog::initTestCase()
{
    // The configuration is loaded first and the hardware keys are set on top of it, before the
    // controller is asked for, so that the controller finds the emulator chosen instead of what
    // the loaded file holds.
    AppConfig::instance()->load(configFilePath());
    DebugLogger::instance()->init(QStringLiteral("logs"));
    AppConfig::instance()->setValue("device/hardware", "Emulator");
    AppConfig::instance()->setValue("device/hardwarename", QString());
    DeviceController *controller = DeviceController::instance();
    // The connection is made while the event loop runs, and it may take longer than the default
    // five seconds of QTRY_VERIFY.
    QTRY_VERIFY_WITH_TIMEOUT(controller->connected(), 15000);
    QTRY_VERIFY(!controller->busy());
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
}

void TestCaptureSettingsDialog::cleanupTestCase()
{
    // A check that fails in the dark row of rendersInBothThemes() leaves that function before its
    // own reset, so the theme is put back here as well.
    ThemeManager::instance()->setDark(false);
    DeviceController::release();
    AppConfig::release();
}

void TestCaptureSettingsDialog::init()
{
    // These settings belong to the controller and outlive the dialogs.
    // ellipseSettingsAreEditedInPlace(), for one, ends with the manual mode and a radius of 250,
    // which would otherwise carry over into the next test.
    EllipsePosSettings *settings = DeviceController::instance()->ellipsePosSettings();
    settings->setIsAuto(true);
    settings->setEraseRadius(120);
    // A capture begun by an earlier test may still be running, and the dialog's button depends on
    // the busy state.
    QTRY_VERIFY(!DeviceController::instance()->busy());
}

void TestCaptureSettingsDialog::opensWithTheAnalysedTestFrame()
{
    DeviceController *controller = DeviceController::instance();
    CaptureSettingsDialog dialog;
    QTRY_VERIFY(captureTestFilled(&dialog));
    Ui::CaptureSettingsDialog *ui = dialog.form();

    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(ui->tabWidget->currentIndex(), 0);
    QCOMPARE(ui->MainImageSizeLabel->text(), QStringLiteral("370x285"));
    // Goes through the rows one at a time with the label's object name as the message, so a
    // failure tells which label is wrong.
    for (const auto &row : captureTestExpectedLabels(&dialog))
        QVERIFY2(row.first->text() == row.second, qPrintable(row.first->objectName()));
    QCOMPARE(ui->ChipIDLabel->text(), controller->chipId());
    QCOMPARE(ui->SerialNumberLabel->text(), controller->serialNumber());
    QVERIFY(ui->GetImageButton->isEnabled());
    // "No" stands in both selection labels as long as no histogram level is selected.
    QCOMPARE(ui->SpectrumHistogramIntesityLabel->text(), QStringLiteral("No"));
    QCOMPARE(ui->SpectrumHistogramPixelCountLabel->text(), QStringLiteral("No"));

    // The panel, the histogram and the ellipse widget hold the frame.
    FingerPanel *panel = captureTestPanel(&dialog);
    QVERIFY(panel && !panel->isNull());
    QCOMPARE(panel->image().size(), QSize(370, 285));
    QVERIFY(!panel->showFingerName());
    QVERIFY(!panel->showSectors());
    QVERIFY(panel->showEllipse());
    QVERIFY(panel->statSectorsMode());
    QCOMPARE(ui->FPanelLayout->indexOf(panel), 0);
    const TSpectrum &filtered = controller->fingerParameters()->spectrumFiltered()->counts();
    // Only the start of the panel's array is passed, so it must hold at least as many counts as
    // the filtered spectrum. The panel is compared with the filtered spectrum, while the histogram
    // widget below is compared with the unfiltered one.
    QVERIFY(std::equal(filtered.begin(), filtered.end(), panel->histogram()));
    ImageHistogramWidget *histogram = captureTestHistogram(&dialog);
    QCOMPARE(ui->SpectrumLayout->indexOf(histogram), 0);
    const TSpectrum &spectrum = controller->fingerParameters()->spectrum()->counts();
    // A sample of both ends of the range and two levels between them.
    for (int level : {0, 17, 128, 255})
        QCOMPARE(histogram->binValue(level), spectrum[size_t(level)]);
    // QLayout::indexOf() gives -1 for a widget that isn't in the layout, so any index from 0 up
    // proves that it was placed there.
    QVERIFY(ui->EllipseTabLayout->indexOf(captureTestEllipseWidget(&dialog)) >= 0);
    QVERIFY(ui->DeviceParametersLayout->indexOf(dialog.findChild<DeviceParametersEditor *>()) >= 0);

    // The spectrum labels come from the panel's counts.
    const CaptureTestLevels levels = captureTestLevelsOf(filtered);
    QCOMPARE(ui->SpectrumMaxIntesityLabel->text(), QString::number(levels.max));
    QCOMPARE(ui->SpectrumMinIntesityLabel->text(), QString::number(levels.min));
    QCOMPARE(ui->SpectrumMeanIntesityLabel->text(), QString::number(levels.mean));
    QCOMPARE(ui->SpectrumPeakIntesityLabel->text(), QString::number(levels.peak));
    // The width is the distance between the outer levels: 10 and 30 give 20, not 21.
    QCOMPARE(ui->SpectrumWidthLabel->text(), QString::number(levels.max - levels.min));

    // No palette is chosen when the dialog opens; the buttons carry the actions.
    for (QAction *action :
         {ui->actionShowOriginalImage, ui->actionShowOldPalette, ui->actionShowNewPalette})
        QVERIFY(!action->isChecked());
    QCOMPARE(ui->ShowOldPaletteButton->defaultAction(), ui->actionShowOldPalette);
}

void TestCaptureSettingsDialog::otherScanIdsAreIgnored()
{
    CaptureSettingsDialog dialog;
    QTRY_VERIFY(captureTestFilled(&dialog));
    Ui::CaptureSettingsDialog *ui = dialog.form();
    // The labels are overwritten with a marker that no analysis produces. If it is still there
    // after a frame, the dialog did not touch the label.
    const QList<QLabel *> labels{ui->MainImageSizeLabel, ui->MainAreaLabel,
                                 ui->SpectrumMaxIntesityLabel};
    for (QLabel *label : labels)
        label->setText(QStringLiteral("x"));
    ui->SpectrumHistogramIntesityLabel->setText(QStringLiteral("x"));

    // The dialog takes frames with scan id 1, so the ids on both sides of it are tried.
    // captureTestPost() has seen each frame arrive before the labels are looked at, so an
    // unchanged label isn't just one looked at too early.
    for (int id : {0, 2}) {
        QVERIFY(captureTestPost(id));
        for (QLabel *label : labels)
            QCOMPARE(label->text(), QStringLiteral("x"));
        QCOMPARE(ui->SpectrumHistogramIntesityLabel->text(), QStringLiteral("x"));
    }
    QVERIFY(captureTestPost(1));
    for (const auto &row : captureTestExpectedLabels(&dialog))
        QVERIFY2(row.first->text() == row.second, qPrintable(row.first->objectName()));
    // A frame of the dialog's own also clears the selection, since the level chosen belonged to
    // the previous histogram.
    QCOMPARE(ui->SpectrumHistogramIntesityLabel->text(), QStringLiteral("No"));
    QVERIFY(ui->SpectrumMaxIntesityLabel->text() != QStringLiteral("x"));
}

// Levels 0 to 255 are valid. The rows hold both ends, one level between them, and the nearest
// index beyond each end.
void TestCaptureSettingsDialog::histogramSelection_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("shown");
    QTest::newRow("top level") << 255 << true;
    QTest::newRow("level 0") << 0 << true;
    QTest::newRow("a middle level") << 40 << true;
    QTest::newRow("past the top") << 256 << false;
    QTest::newRow("outside") << -1 << false;
}

void TestCaptureSettingsDialog::histogramSelection()
{
    QFETCH(int, index);
    QFETCH(bool, shown);
    CaptureSettingsDialog dialog;
    QTRY_VERIFY(captureTestFilled(&dialog));
    Ui::CaptureSettingsDialog *ui = dialog.form();
    ImageHistogramWidget *histogram = captureTestHistogram(&dialog);
    // Emitting the widget's signal directly gives the dialog an exact index, with no need to work
    // out where a bar lies on the screen, and lets out-of-range values through too. Index 40 must
    // show "40" and the count of bin 40.
    emit histogram->histogramSelected(index);
    if (shown) {
        QCOMPARE(ui->SpectrumHistogramIntesityLabel->text(), QString::number(index));
        QCOMPARE(ui->SpectrumHistogramPixelCountLabel->text(),
                 QString::number(histogram->binValue(index)));
    } else {
        // Both labels already read "No" after opening, so this shows that an index out of range
        // puts neither a number nor a count into them.
        QCOMPARE(ui->SpectrumHistogramIntesityLabel->text(), QStringLiteral("No"));
        QCOMPARE(ui->SpectrumHistogramPixelCountLabel->text(), QStringLiteral("No"));
    }
}

void TestCaptureSettingsDialog::ellipseSettingsAreEditedInPlace()
{
    EllipsePosSettings *settings = DeviceController::instance()->ellipsePosSettings();
    {
        // The mode is set before the dialog is built, because the radio button must take its state
        // from the settings on construction. The inner block destroys this dialog before the next
        // one opens on the same settings.
        settings->setIsAuto(false);
        CaptureSettingsDialog dialog;
        QVERIFY(dialog.form()->ManualEllipseRadioButton->isChecked());
    }
    settings->setIsAuto(true);
    CaptureSettingsDialog dialog;
    QTRY_VERIFY(captureTestFilled(&dialog));
    Ui::CaptureSettingsDialog *ui = dialog.form();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(ui->AutoEllipseRadioButton->isChecked());

    ui->tabWidget->setCurrentIndex(0);
    QTest::mouseClick(ui->ManualEllipseRadioButton, Qt::LeftButton);
    QVERIFY(!settings->isAuto());
    QTest::mouseClick(ui->AutoEllipseRadioButton, Qt::LeftButton);
    QVERIFY(settings->isAuto());

    // Selecting the old text makes the typed digits replace it instead of being added to it.
    ui->EraseRadiusSpin->selectAll();
    QTest::keyClicks(ui->EraseRadiusSpin, QStringLiteral("300"));
    QCOMPARE(settings->eraseRadius(), 300u);
    QTest::mouseClick(ui->ResetEllipseButton, Qt::LeftButton);
    // The reset button brings back 120, which is also the radius init() sets before each test.
    QCOMPARE(settings->eraseRadius(), 120u);
    QCOMPARE(ui->EraseRadiusSpin->value(), 120);
    // The other direction: a change made to the settings from outside must reach the spin box.
    settings->setEraseRadius(500);
    QCOMPARE(ui->EraseRadiusSpin->value(), 500);

    // What was set stays with the settings after the dialog is gone.
    QTest::mouseClick(ui->ManualEllipseRadioButton, Qt::LeftButton);
    ui->EraseRadiusSpin->setValue(250);
    dialog.close();
    QVERIFY(!settings->isAuto());
    QCOMPARE(settings->eraseRadius(), 250u);
}

void TestCaptureSettingsDialog::ellipseScaleFitsTheScreen()
{
    CaptureSettingsDialog dialog;
    QTRY_VERIFY(captureTestFilled(&dialog));
    EllipsePositionWidget *widget = captureTestEllipseWidget(&dialog);
    // The height left for the ellipse widget: the screen less its margin, less another 100 pixels.
    const int limit = screenSizeLessMargin(&dialog, 20).height() - 100;
    const double scale = widget->scale();
    QVERIFY(scale >= 1.0 && scale <= 3.0);
    // At the smallest scale the widget may still be higher than the limit, as there is nothing
    // smaller to fall back to, so the fit is only required above 1.0.
    if (scale > 1.0)
        QVERIFY(widget->sizeHint().height() <= limit);
    // Half a step more must no longer fit, which proves that the dialog chose the largest scale.
    // For a frame 285 rows high and a limit of 700, 2.0 needs 570 and 2.5 needs about 712, so 2.0
    // is right. At 3.0 the upper bound decides and there is nothing to prove.
    if (scale < 3.0) {
        widget->setScale(scale + 0.5);
        QVERIFY(widget->sizeHint().height() > limit);
    }
}

void TestCaptureSettingsDialog::deviceFrameOnButton()
{
    DeviceController *controller = DeviceController::instance();
    CaptureSettingsDialog dialog;
    QTRY_VERIFY(captureTestFilled(&dialog));
    Ui::CaptureSettingsDialog *ui = dialog.form();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The marker makes sure that the label is filled again by the new frame and not left over from
    // the test frame.
    ui->MainImageSizeLabel->setText(QStringLiteral("x"));
    QSignalSpy frames(controller, &DeviceController::imageReady);
    QVERIFY(ui->GetImageButton->isEnabled());
    QTest::mouseClick(ui->GetImageButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!frames.isEmpty(), 15000);
    // The button must ask for scan id 1, the id the dialog accepts, or the frame would be ignored.
    QCOMPARE(frames.first().first().toInt(), 1);
    for (const auto &row : captureTestExpectedLabels(&dialog))
        QVERIFY2(row.first->text() == row.second, qPrintable(row.first->objectName()));
    QCOMPARE(captureTestPanel(&dialog)->image().size(), controller->image().size());
    // The controller can still be busy when the frame arrives, so the button's return is waited
    // for instead of checked at once.
    QTRY_VERIFY(!controller->busy());
    QTRY_VERIFY(ui->GetImageButton->isEnabled());
}

void TestCaptureSettingsDialog::smallerFramePullsTheEllipseIn()
{
    DeviceController *controller = DeviceController::instance();
    EllipsePosSettings *settings = controller->ellipsePosSettings();
    settings->setIsAuto(false);
    Ellipse *ellipse = settings->ellipse();
    QVERIFY(ellipse);
    {
        CaptureSettingsDialog dialog;
        QTRY_VERIFY(captureTestFilled(&dialog));
        EllipsePositionWidget *widget = captureTestEllipseWidget(&dialog);
        // Puts the ellipse in the middle of the 370x285 frame, where it lies outside the smaller
        // frame that follows.
        ellipse->setCx(185.0);
        ellipse->setCy(142.5);
        ellipse->setAxisA(10.0);
        ellipse->setAxisB(10.0);
        // A fixed scale replaces the one fitted to the screen, so the sizes below don't depend on
        // the display: 370 * 2 by 285 * 2 is 740x570.
        widget->setScale(2.0);
        QCOMPARE(widget->size(), QSize(740, 570));

        QSignalSpy frames(controller, &DeviceController::imageReady);
        // One byte per pixel, all of the same value, with scan id 1 as the last argument so that
        // the dialog takes the frame.
        controller->postImages(QByteArray(160 * 120, char(20)), 160, 120,
                               QDateTime::currentDateTime(), false, nullptr, 1);
        QVERIFY(frames.wait(5000));
        QCOMPARE(widget->scale(), 2.0);
        // The scale is kept and the widget shrinks with the frame: 160 * 2 by 120 * 2.
        QCOMPARE(widget->size(), QSize(320, 240));
        QCOMPARE(dialog.form()->MainImageSizeLabel->text(), QStringLiteral("160x120"));
        // The centre is moved just far enough for the whole ellipse to fit: 160 less the axis of
        // 10 gives 150, and 120 less 10 gives 110.
        QCOMPARE(ellipse->cx(), 150.0);
        QCOMPARE(ellipse->cy(), 110.0);
    }
    // The moved ellipse stays with the settings.
    QCOMPARE(settings->ellipse()->cx(), 150.0);
    QCOMPARE(settings->ellipse()->cy(), 110.0);
    settings->setIsAuto(true);
}

void TestCaptureSettingsDialog::busyDisablesTheButton()
{
    DeviceController *controller = DeviceController::instance();
    CaptureSettingsDialog dialog;
    QTRY_VERIFY(captureTestFilled(&dialog));
    QAbstractButton *button = dialog.form()->GetImageButton;
    QSignalSpy busy(controller, &DeviceController::busyChanged);
    bool sawDisabled = false;
    // The button is disabled only while the controller is busy, so its state is sampled inside the
    // signal; after the wait below it would be enabled again. Direct connections run in the order
    // they were made, and this one is made after the dialog was built, so the dialog's own slots
    // come first.
    connect(controller, &DeviceController::busyChanged, &dialog, [&] {
        if (controller->busy() && !button->isEnabled())
            sawDisabled = true;
    });
    // The image is requested from the controller and not through the button, which shows that the
    // button follows the controller's state and not its own click.
    controller->getImage(0, -1);
    // Two changes at least, one into the busy state and one out of it. Checking busy() alone could
    // pass before the capture has begun.
    QTRY_VERIFY_WITH_TIMEOUT(busy.count() >= 2 && !controller->busy(), 15000);
    QVERIFY(sawDisabled);
    QVERIFY(button->isEnabled());
}

void TestCaptureSettingsDialog::displaySwitchesAndPalettes()
{
    CaptureSettingsDialog dialog;
    QTRY_VERIFY(captureTestFilled(&dialog));
    Ui::CaptureSettingsDialog *ui = dialog.form();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    FingerPanel *panel = captureTestPanel(&dialog);
    EllipsePositionWidget *ellipse = captureTestEllipseWidget(&dialog);
    ImageHistogramWidget *histogram = captureTestHistogram(&dialog);

    // The display buttons are on the second page, which has to be the current one for the clicks
    // to reach them.
    ui->tabWidget->setCurrentIndex(1);
    QTest::mouseClick(ui->ShowSectorsButton, Qt::LeftButton);
    QVERIFY(panel->showSectors());
    QTest::mouseClick(ui->ShowContoursButton, Qt::LeftButton);
    QVERIFY(panel->showContours());
    QTest::mouseClick(ui->ShowContoursButton, Qt::LeftButton);
    QVERIFY(!panel->showContours());

    QSignalSpy paletteChanges(panel, &FingerPanel::showImagePaletteChanged);
    // Ties each button to the action it must check and the palette the panel must then show.
    const struct
    {
        QToolButton *button;
        QAction *action;
        int palette;
    } palettes[] = {{ui->ShowOldPaletteButton, ui->actionShowOldPalette, ENERGY_PALETTE},
                    {ui->ShowNewPaletteButton, ui->actionShowNewPalette, CONTRAST_PALETTE},
                    {ui->ShowOriginalImageButton, ui->actionShowOriginalImage, GREY_IMAGE}};
    for (const auto &p : palettes) {
        QTest::mouseClick(p.button, Qt::LeftButton);
        QCOMPARE(panel->showImagePalette(), p.palette);
        QVERIFY(p.action->isChecked());
        // Counts the checked actions of the whole group, since choosing one palette must uncheck
        // the previous one.
        int checked = 0;
        for (QAction *a : p.action->actionGroup()->actions())
            checked += a->isChecked() ? 1 : 0;
        QCOMPARE(checked, 1);
        // The histogram's bars take the colours of the palette shown.
        const QVector<QRgb> table = panel->colorTable();
        QVERIFY(!table.isEmpty());
        // Keeps the index inside a shorter table: 256 colours give level 200, while 100 colours
        // give 99.
        const int level = qMin(200, table.size() - 1);
        QCOMPARE(histogram->histogramPrivate()->color(level), QColor(table[level]));
    }
    // One change for each of the three clicks; more would mean that the panel was set twice for
    // one choice.
    QCOMPARE(paletteChanges.count(), 3);

    ui->tabWidget->setCurrentIndex(0);
    // The ellipse widget has a sector switch of its own, apart from the panel's, which was left on
    // above.
    QTest::mouseClick(ui->ShowSectorsEllipseButton, Qt::LeftButton);
    QVERIFY(ellipse->showSectors());
    QTest::mouseClick(ui->ShowSectorsEllipseButton, Qt::LeftButton);
    QVERIFY(!ellipse->showSectors());
}

void TestCaptureSettingsDialog::openerSettings()
{
    CaptureSettingsDialog dialog;
    QTRY_VERIFY(captureTestFilled(&dialog));
    // The list of rates is empty until the opener fills it, and an empty combo box has the index
    // -1.
    QCOMPARE(dialog.fpsIndex(), -1);
    dialog.addFpsItems({QStringLiteral("1 s"), QStringLiteral("2 s"), QStringLiteral("5 s")});
    QCOMPARE(dialog.form()->FPSComboBox->count(), 3);
    dialog.setFpsIndex(2);
    QCOMPARE(dialog.fpsIndex(), 2);
    QCOMPARE(dialog.form()->FPSComboBox->currentText(), QStringLiteral("5 s"));
    dialog.setRecordVideo(true);
    QVERIFY(dialog.recordVideo());
    QVERIFY(dialog.form()->RecordVideoCheck->isChecked());
    // The opener reads the choice back through recordVideo(), so a click by the user must show
    // there just as setRecordVideo() does.
    QTest::mouseClick(dialog.form()->RecordVideoCheck, Qt::LeftButton);
    QVERIFY(!dialog.recordVideo());
}

void TestCaptureSettingsDialog::copyAndSavePicture()
{
    CaptureSettingsDialog dialog;
    QTRY_VERIFY(captureTestFilled(&dialog));
    Ui::CaptureSettingsDialog *ui = dialog.form();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    ui->tabWidget->setCurrentIndex(1);

    // Without this a picture left on the clipboard from before could pass for the copied one.
    QApplication::clipboard()->clear();
    QTest::mouseClick(ui->CopyToClipBoardButton, Qt::LeftButton);
    const QPixmap copied = QApplication::clipboard()->pixmap();
    QVERIFY(!copied.isNull());

    const QString path = QDir::current().absoluteFilePath(QStringLiteral("test-capture.png"));
    // Removes the file of an earlier run, which would make the check that nothing was written
    // fail.
    QFile::remove(path);
    FileDialogSeen seen;
    // The answer is arranged before the click, because the file dialog is modal and the click
    // doesn't return until it has been closed. This first round looks at the title and the
    // filters, and no file may come of it.
    answerFileDialog(QString(), &seen);
    QTest::mouseClick(ui->SaveAsPictureButton, Qt::LeftButton);
    QCOMPARE(seen.title, QStringLiteral("Save as picture"));
    QVERIFY(seen.nameFilters.contains(QStringLiteral("PNG files (*.png)")));
    QVERIFY(!QFile::exists(path));

    answerFileDialog(path);
    QTest::mouseClick(ui->SaveAsPictureButton, Qt::LeftButton);
    QImage saved(path);
    QVERIFY(!saved.isNull());
    // The saved file is read back and must have the same size as the picture copied to the
    // clipboard.
    QCOMPARE(saved.size(), copied.size());
}

void TestCaptureSettingsDialog::unwritablePictureReported_data()
{
    addFailedWriteRows();
    // Adds a row to the shared ones. The enum value goes in as an int, the type that QFETCH reads
    // in the test.
    QTest::newRow("a few kilobytes too big") << int(FailedWrite::FullNearTheEnd);
}

void TestCaptureSettingsDialog::unwritablePictureReported()
{
    QFETCH(int, failedWrite);
    CaptureSettingsDialog dialog;
    QTRY_VERIFY(captureTestFilled(&dialog));
    dialog.form()->tabWidget->setCurrentIndex(1);
    QTemporaryDir dir;
    // The leading :: is needed because QFETCH has declared a local variable named failedWrite,
    // which hides the function. The helper calls the lambda with the path to save to, and the
    // lambda arranges the answer before its click opens the file dialog.
    const FailedWriteOutcome outcome = ::failedWrite(
            FailedWrite(failedWrite), dir.filePath(QStringLiteral("out")),
            QStringLiteral("capture.png"), [&dialog](const QString &path) {
                answerFileDialog(path);
                QTest::mouseClick(dialog.form()->SaveAsPictureButton, Qt::LeftButton);
            });
    QVERIFY(outcome.refused);
    // The message must begin with the title of the save action, followed by a text about the file.
    QVERIFY2(outcome.message.startsWith(QStringLiteral("Save as picture/The file ")),
             qPrintable(outcome.message));
    // Being refused isn't enough; the outcome must also report that what was there was left alone.
    QVERIFY(outcome.leftAlone);
}

void TestCaptureSettingsDialog::rendersInBothThemes_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestCaptureSettingsDialog::rendersInBothThemes()
{
    QFETCH(bool, dark);
    // The theme is switched before the dialog is built, so the dialog is created under it from the
    // start.
    ThemeManager::instance()->setDark(dark);
    CaptureSettingsDialog dialog;
    QTRY_VERIFY(captureTestFilled(&dialog));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Pictures are saved only when this variable names a directory; the checks run either way.
    const QString dir = qEnvironmentVariable("VELMORA_SHOTS");
    for (int tab = 0; tab < dialog.form()->tabWidget->count(); ++tab) {
        dialog.form()->tabWidget->setCurrentIndex(tab);
        const QImage shot = dialog.grab().toImage();
        // Every text of the page stands out from what it is drawn on.
        const QStringList unreadable = TestSupport::Contrast::unreadableTexts(&dialog);
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
        // Nothing of the dialog lies outside it.
        QVERIFY(dialog.width() >= dialog.minimumSizeHint().width());
        QVERIFY(dialog.height() >= dialog.minimumSizeHint().height());
        // The theme and the page number go into the name, so the second page in the dark theme
        // becomes capture-dark-1.png and no picture replaces another.
        if (!dir.isEmpty())
            shot.save(QStringLiteral("%1/capture-%2-%3.png")
                              .arg(dir, dark ? "dark" : "light")
                              .arg(tab));
    }
    ThemeManager::instance()->setDark(false);
}

void TestCaptureSettingsDialog::withoutDevice()
{
    // A controller that looks for hardware that is not there.
    DeviceController::release();
    // The old controller is released first, so that the instance() call below creates a new one
    // with these values in place.
    AppConfig::instance()->setValue("device/hardware", "Absent");
    AppConfig::instance()->setValue("device/hardwarename", "absent");
    DeviceController *controller = DeviceController::instance();
    // A test frame keeps its size whatever the failed connection attempts
    // do meanwhile.
    QVERIFY(captureTestPost(0));
    QCOMPARE(controller->image().size(), QSize(370, 285));
    QVERIFY(!controller->connected());
    CaptureSettingsDialog dialog;
    // The dialog's own test frame needs no hardware, so its labels and panel are filled here as
    // well; only the parts that depend on the device differ.
    QTRY_VERIFY(captureTestFilled(&dialog));
    Ui::CaptureSettingsDialog *ui = dialog.form();
    QCOMPARE(ui->ChipIDLabel->text(), QStringLiteral("Device not connected"));
    QVERIFY(ui->SerialNumberLabel->text().isEmpty());
    // With no device there is nothing to capture from, so the button stays disabled although the
    // controller has an image.
    QVERIFY(!ui->GetImageButton->isEnabled());
    QCOMPARE(ui->MainImageSizeLabel->text(), QStringLiteral("370x285"));
    QVERIFY(!captureTestPanel(&dialog)->isNull());
    QCOMPARE(ui->SpectrumHistogramIntesityLabel->text(), QStringLiteral("No"));
    QCOMPARE(ui->SpectrumHistogramPixelCountLabel->text(), QStringLiteral("No"));
}

// The class uses Q_OBJECT inside a .cpp file, so the code that moc generates for it has to be
// included after the class definition; without it the test would not link.
VELMORA_TEST_MAIN(TestCaptureSettingsDialog)
#include "tst_capturesettingsdialog.moc"
