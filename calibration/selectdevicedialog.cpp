/*
 * Lets the user choose between automatic detection and one device of one transport, and hands the
 * choice back as two texts. The slots are connected by name in setupUi, so a change of TypeCombo
 * refills NameCombo, and a change of NameCombo refreshes the description and the label. The combo
 * boxes hold only names; transports and devices are looked up again in the device controller each
 * time they are needed. An opener calls setDevice first and getDevice after the dialog was
 * accepted.
 */
#include "calibration/selectdevicedialog.h"

#include "app/windowhelpers.h"
#include "device/devicecontroller.h"
#include "device/lumexhardware.h"
#include "ui_selectdevicedialog.h"

#include <QEvent>
#include <QMessageBox>
#include <QPushButton>

SelectDeviceDialog::SelectDeviceDialog(QWidget *parent)
    : QDialog(parent)
    , m_form(new Ui::SelectDeviceDialog)
{
    m_form->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    const QList<LumexHardware *> transports = DeviceController::instance()->hardwareList();
    if (transports.isEmpty()) {
        // Must come before setDevice, which tests whether this button is enabled.
        m_form->FromListButton->setEnabled(false);
        setDevice(QString(), QString());
    } else {
        // The first item added becomes current, which already runs the TypeCombo slot and fills
        // NameCombo.
        for (const LumexHardware *transport : transports)
            m_form->TypeCombo->addItem(
                    QIcon(QStringLiteral(":/images/icons/") + transport->iconName()),
                    transport->name());
        if (m_form->TypeCombo->count() > 0)
            m_form->TypeCombo->setCurrentIndex(0);
    }
    // Ties the dialog to its size hint, so it grows and shrinks as the label is shown or hidden.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    centerWindow(this);
}

SelectDeviceDialog::~SelectDeviceDialog()
{
    // Frees only the struct of pointers; the widgets are children of the dialog and go with it.
    delete m_form;
}

void SelectDeviceDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_form->retranslateUi(this);
    QDialog::changeEvent(event);
}

void SelectDeviceDialog::setDevice(const QString &hardware, const QString &name)
{
    // Without transports only automatic detection can be chosen, whatever
    // the stored preference names.
    if (!hardware.isEmpty() && !name.isEmpty() && m_form->FromListButton->isEnabled()) {
        m_form->FromListButton->setChecked(true);
        m_form->SelectedDeviceLabel->setText(tr("Selected device:\n%1 (%2)").arg(hardware, name));
        m_form->SelectedDeviceLabel->show();
        // The transport has to be selected first: its slot fills NameCombo, in which the device
        // name is then searched. A name that is not found leaves the current entry as it is.
        const int type
                = m_form->TypeCombo->findText(hardware, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (type >= 0) {
            m_form->TypeCombo->setCurrentIndex(type);
            const int device
                    = m_form->NameCombo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (device >= 0)
                m_form->NameCombo->setCurrentIndex(device);
        }
    } else {
        m_form->AutoButton->setChecked(true);
        m_form->SelectedDeviceLabel->hide();
    }
    // setChecked does not emit clicked, so the button slots do not run here and the list is
    // enabled or disabled by hand.
    m_form->DeviceList->setEnabled(m_form->FromListButton->isChecked());
}

void SelectDeviceDialog::getDevice(QString &hardware, QString &name) const
{
    if (!m_form->FromListButton->isChecked()) {
        hardware.clear();
        name.clear();
        return;
    }
    // Either text is empty if its combo box is; on_buttonBox_clicked does not accept a list choice
    // in that state.
    hardware = m_form->TypeCombo->currentText();
    name = m_form->NameCombo->currentText();
}

void SelectDeviceDialog::updateSelectedDeviceLabel()
{
    const QString hardware = m_form->TypeCombo->currentText();
    const QString name = m_form->NameCombo->currentText();
    if (m_form->FromListButton->isChecked() && !hardware.isEmpty() && !name.isEmpty()) {
        m_form->SelectedDeviceLabel->setText(tr("Selected device:\n%1 (%2)").arg(hardware, name));
        m_form->SelectedDeviceLabel->show();
    } else {
        m_form->SelectedDeviceLabel->hide();
    }
}

// The position is valid only for the list as it is now; with equal names the first one wins, and
// -1 means none.
int SelectDeviceDialog::hardwareIndex(const QString &name) const
{
    const QList<LumexHardware *> transports = DeviceController::instance()->hardwareList();
    for (int i = 0; i < transports.size(); ++i) {
        if (transports.at(i)->name() == name)
            return i;
    }
    return -1;
}

void SelectDeviceDialog::on_AutoButton_clicked()
{
    m_form->DeviceList->setEnabled(m_form->FromListButton->isChecked());
    updateSelectedDeviceLabel();
}

void SelectDeviceDialog::on_FromListButton_clicked()
{
    m_form->DeviceList->setEnabled(m_form->FromListButton->isChecked());
    updateSelectedDeviceLabel();
}

void SelectDeviceDialog::on_TypeCombo_currentIndexChanged(const QString &currenttext)
{
    // Clearing emits index -1, which the NameCombo slot has to tolerate.
    m_form->NameCombo->clear();
    m_form->DescriptionText->clear();
    const int index = currenttext.isEmpty() ? -1 : hardwareIndex(currenttext);
    if (index < 0)
        return;
    const DeviceList devices = DeviceController::instance()->hardwareList().at(index)->items();
    for (const DeviceListEntry &device : devices)
        m_form->NameCombo->addItem(device.name);
    if (m_form->NameCombo->count() > 0)
        m_form->NameCombo->setCurrentIndex(0);
}

void SelectDeviceDialog::on_NameCombo_currentIndexChanged(int index)
{
    m_form->DescriptionText->clear();
    // The index is -1 while the combo box is being cleared.
    if (index < 0 || index >= m_form->NameCombo->count())
        return;
    const int transport = hardwareIndex(m_form->TypeCombo->currentText());
    if (transport < 0)
        return;
    // The device thread may have shortened the list meanwhile.
    const DeviceList devices = DeviceController::instance()->hardwareList().at(transport)->items();
    if (index >= devices.size())
        return;
    // Rows were added in the order of the device list, so the row number also serves as the
    // position in it.
    m_form->DescriptionText->setPlainText(devices.at(index).description);
    updateSelectedDeviceLabel();
}

void SelectDeviceDialog::on_buttonBox_clicked(QAbstractButton *button)
{
    if (m_form->buttonBox->buttonRole(button) != QDialogButtonBox::AcceptRole)
        return;
    if (!m_form->FromListButton->isChecked()) {
        accept();
        return;
    }
    // A transport without devices leaves NameCombo empty, and then the warning appears instead of
    // an accept.
    if (m_form->TypeCombo->count() > 0 && m_form->NameCombo->count() > 0) {
        accept();
        return;
    }
    QMessageBox::warning(this, windowTitle(), tr("Please select suitable device"), QMessageBox::Ok);
}
