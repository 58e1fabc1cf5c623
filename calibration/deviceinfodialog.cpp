/*
 * Shows the chip id and serial number at once and fills in the rest from one asynchronous JSON-RPC
 * reply. The constructor connects the source's ready signal to readDeviceResponse before a timer
 * sends the request, so the reply finds its receiver. That reply either fills the labels or ends
 * in a log line and the error label, and both ways hide the loading label.
 */
#include "calibration/deviceinfodialog.h"

#include "app/debuglogger.h"
#include "app/jsonhelpers.h"
#include "app/texthelpers.h"
#include "app/windowhelpers.h"
#include "cloud/contentsource.h"
#include "cloud/contentsourcemanager.h"
#include "ui_deviceinfodialog.h"
#include "widgets/informationlabel.h"

#include <QEvent>
#include <QJsonObject>
#include <QTimer>

DeviceInfoDialog::DeviceInfoDialog(const QString &chipId, const QString &serialNumber,
                                   QWidget *parent)
    : QDialog(parent)
    , m_form(new Ui::DeviceInfoDialog)
    , m_chipId(chipId)
{
    // Registration lets the message type travel through a queued connection too, where Qt has to
    // copy the argument.
    qRegisterMetaType<QJsonRpcMessage>("QJsonRpcMessage");
    m_form->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The window follows its size hint, so showing or hiding a label can resize it, and
    // readDeviceResponse has to center it again.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    centerWindow(this);
    m_form->ErrorLabel->hide();
    m_form->ErrorLabel->setType(InformationLabel::Error);
    m_form->ChipIDLabel->setText(chipId);
    m_form->SerialLabel->setText(serialNumber);

    m_source = ContentSourceManager::instance()->createSource(this);
    connect(m_source, &ContentSource::ready, this, &DeviceInfoDialog::readDeviceResponse);
    // With m_source as the context object, the call is dropped if the source is destroyed before
    // the timer fires.
    QTimer::singleShot(100, m_source, [this] {
        m_form->LoadingLabel->show();
        m_form->ErrorLabel->hide();
        m_source->sendRequest(QStringLiteral("dev_getDeviceInfo"),
                              QJsonObject{{QStringLiteral("chipid"), m_chipId}});
    });
}

DeviceInfoDialog::~DeviceInfoDialog()
{
    // The form object is no QObject and has no parent, so it is deleted by hand; the widgets it
    // points to are children of the dialog.
    delete m_form;
}

void DeviceInfoDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_form->retranslateUi(this);
    QDialog::changeEvent(event);
}

void DeviceInfoDialog::readDeviceResponse(const QJsonRpcMessage &response)
{
    m_form->LoadingLabel->hide();
    bool failed = false;
    if (response.type() != QJsonRpcMessage::Response) {
        DebugLogger::instance()->write(QStringLiteral("Err: %1 (%2)")
                                               .arg(response.errorMessage())
                                               .arg(response.errorCode()));
        failed = true;
    } else {
        const QJsonObject result = response.result().toObject();
        const int errorCode = jsonInt32(result, "errorcode");
        // A proper response can still carry a failure, so a nonzero errorcode in its result counts
        // as an error as well.
        if (errorCode != 0) {
            DebugLogger::instance()->write(QStringLiteral("Err: %1 (%2) errcode: %3")
                                                   .arg(response.errorMessage())
                                                   .arg(response.errorCode())
                                                   .arg(errorCode));
            failed = true;
        } else {
            const QJsonObject info = result.value(QStringLiteral("deviceinfo")).toObject();
            const int firstStart = jsonInt32(info, "firststart");
            // Without a positive firststart the labels keep the texts of the form, and this is not
            // reported as an error.
            if (firstStart > 0) {
                const auto showDate = [&info](QLabel *label, const char *key) {
                    const int secs = jsonInt32(info, key);
                    // A zero time leaves its own label alone: with laststart 0 the first start is
                    // still shown.
                    if (secs != 0)
                        label->setText(formatDateTimeWithDuration(quint32(secs), 0, false));
                };
                showDate(m_form->InitDateLabel, "firststart");
                showDate(m_form->LastCaptureLabel, "laststart");
                showDate(m_form->LastCalLabel, "lastcalibration");
                m_form->ExpCountLabel->setText(QString::number(jsonInt32(info, "expcount")));
                m_form->ScansCountLabel->setText(QString::number(jsonInt32(info, "scancount")));
            }
        }
    }
    m_form->ErrorLabel->setVisible(failed);
    centerWindow(this);
}
