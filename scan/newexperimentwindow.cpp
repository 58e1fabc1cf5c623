/*
 * Takes a name, starts a scan mode and runs it in one window, whose stacked pages switch between
 * the mode choice and the scanning page. A mode button calls beginExperiment, which hands the
 * personal data to the scanning page, starts the mode and shows that page; expEnded brings the
 * choice back after a finished one. Both ways of closing, closeEvent and reject, ask
 * refuseWhileRunning first, so a running scan keeps the window open.
 */
#include "scan/newexperimentwindow.h"

#include "app/imagehelpers.h"
#include "app/windowhelpers.h"
#include "cards/datecombowidget.h"
#include "cloud/userdata.h"
#include "scan/newexpwidget.h"
#include "ui_newexperimentwindow.h"
#include "widgets/themedlogo.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QScreen>

NewExperimentWindow::NewExperimentWindow(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::NewExperimentWindow)
{
    applyLayoutDirection(this);
    ui->setupUi(this);

    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::Window);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    ThemedLogo::follow(ui->TopLogoLabel, QStringLiteral(":/images/logo.png"));

    setStyleSheet(styleSheet());
    centerWindow(this);

    m_birthdayEdit = new DateComboWidget(0, this);
    m_birthdayEdit->setBirthdayYears();
    m_birthdayEdit->setObjectName(QStringLiteral("BirthdayEdit"));
    ui->BirthDayControlLayout->insertWidget(0, m_birthdayEdit);
    ui->BirthDayControlLayout->setStretch(0, 1);
    ui->BirthDayControlLayout->setStretch(1, 1);

    // Offline only the name is asked for; it stays the first of the two
    // numbered steps.
    ui->EnterPersonNameLabel->setText(QStringLiteral("1. ")
                                      + tr("Enter name of the experiment or location:"));
    for (QWidget *widget :
         {static_cast<QWidget *>(ui->NameCaptionLabel), static_cast<QWidget *>(ui->BirthDayLabel),
          ui->BirthDayControlWidget, static_cast<QWidget *>(ui->SexLabel), ui->SexWidget})
        widget->hide();

    m_scanPage = new NewExpWidget(true, this);
    connect(m_scanPage, &NewExpWidget::expEnded, this, &NewExperimentWindow::expEnded);
    ui->expContainerLayout->addWidget(m_scanPage);

    ui->stackedWidget->setCurrentWidget(ui->SelectModePage);
    addAction(ui->actionImportOldFiles);

    offerModes();
}

NewExperimentWindow::~NewExperimentWindow()
{
    delete ui;
}

// Each mode needs a permission from the account data: without it the button goes, with it the
// button takes its label from the account. Calibration has a permission too but keeps the form's
// label.
void NewExperimentWindow::offerModes()
{
    UserData *account = UserData::instance();
    const QString scan = QStringLiteral("scan");
    const struct
    {
        QToolButton *button;
        const char *option;
        const char *name;
    } modes[] = {{ui->FullScanButton, "full_scan", "full_scan_name"},
                 {ui->QuickScanButton, "stress_test", "stress_test_name"},
                 {ui->OneFingerScanButton, "one_finger", "one_finger_name"},
                 {ui->TolvaneButton, "environment", "environment_name"}};
    for (const auto &mode : modes) {
        if (account->checkPermission(scan, QString::fromLatin1(mode.option)))
            mode.button->setText(account->getTranslated(scan, QString::fromLatin1(mode.name)));
        else
            mode.button->hide();
    }
    ui->CalibrationButton->setVisible(
            account->checkPermission(scan, QStringLiteral("calibration")));
}

void NewExperimentWindow::beginExperiment(ExperimentTypes::Type type)
{
    if (type != ExperimentTypes::CALIBRATION_SCAN) {
        // Spaces alone count as no name. The scan gets the trimmed text, the page header the text
        // as typed.
        const QString name = ui->InfoNameEdit->text().trimmed();
        if (name.isEmpty()) {
            QMessageBox::information(this, tr("Additional info"), tr("Please enter name"),
                                     QMessageBox::Ok);
            ui->InfoNameEdit->setFocus();
            return;
        }
        m_scanPage->setHeaderName(ui->InfoNameEdit->text());
        m_scanPage->setUserName(name);
        m_scanPage->setUserSex(ui->InfoMaleButton->isChecked() ? 0 : 1);
        m_scanPage->setUserBirthday(m_birthdayEdit->date());
    }
    // expEnded reads this later to tell a calibration from a scan.
    m_currentMode = type;
    m_scanPage->startMode(type);
    ui->stackedWidget->setCurrentWidget(ui->ExperimentPage);
    // The mode choice fits a small window, the finger grids of the scanning
    // page do not: the window grows to a usable size within the screen.
    QSize size = this->size();
    if (const QScreen *shown = screen()) {
        // With 1366 x 700 free on the screen, wanted is 1034 x 700: an 800 x 600 window grows to
        // that, and a 1200 x 650 one becomes 1200 x 700, since expandedTo shrinks no side.
        const QSize wanted = QSize(1034, 720).boundedTo(shown->availableGeometry().size());
        if (size.width() < wanted.width() || size.height() < wanted.height()) {
            size = size.expandedTo(wanted);
            resize(size);
            centerWindow(this);
        }
    }
    // The layout is computed again for the page now shown.
    resize(size.width() + 1, size.height() + 1);
    resize(size);
}

// With iscalc false, after a failed calibration for example, the scanning page stays in view for
// another try. A finished calibration returns to the mode choice without the notice about
// uploading.
void NewExperimentWindow::expEnded(bool iscalc, bool cancel)
{
    Q_UNUSED(cancel)
    if (!iscalc)
        return;
    if (m_currentMode != ExperimentTypes::CALIBRATION_SCAN)
        QMessageBox::information(this, windowTitle(),
                                 tr("Scan has been saved. To see the results, log into the "
                                    "software and click <b>Upload</b>."),
                                 QMessageBox::Ok);
    ui->stackedWidget->setCurrentWidget(ui->SelectModePage);
}

// The action is attached to the whole window, so the page check keeps an import from starting on
// the mode choice.
void NewExperimentWindow::on_actionImportOldFiles_triggered()
{
    if (ui->stackedWidget->currentWidget() == ui->ExperimentPage)
        m_scanPage->processImportEvent();
}

// setupUi connects this slot and the others of the form on_object_signal by their names: renaming
// the button or the slot breaks the link without a compile error.
void NewExperimentWindow::on_FullScanButton_clicked()
{
    beginExperiment(ExperimentTypes::FULL_SCAN);
}

void NewExperimentWindow::on_QuickScanButton_clicked()
{
    beginExperiment(ExperimentTypes::STRESSTEST_SCAN);
}

void NewExperimentWindow::on_TolvaneButton_clicked()
{
    beginExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
}

void NewExperimentWindow::on_OneFingerScanButton_clicked()
{
    beginExperiment(ExperimentTypes::ONEFINGER_SCAN);
}

void NewExperimentWindow::on_CalibrationButton_clicked()
{
    beginExperiment(ExperimentTypes::CALIBRATION_SCAN);
}

bool NewExperimentWindow::refuseWhileRunning()
{
    if (!m_scanPage->isExperimentRunning())
        return false;
    QMessageBox::information(this, windowTitle(), tr("Please stop the experiment."),
                             QMessageBox::Ok);
    return true;
}

void NewExperimentWindow::closeEvent(QCloseEvent *event)
{
    // An ignored event keeps the window open, and so also keeps WA_DeleteOnClose from deleting it.
    if (refuseWhileRunning()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void NewExperimentWindow::reject()
{
    // The close button arrives here as well, because QDialog::closeEvent calls reject() for a
    // visible dialog; by then closeEvent has found no running scan, so no second message appears.
    if (!isVisible() || !refuseWhileRunning())
        QDialog::reject();
}
