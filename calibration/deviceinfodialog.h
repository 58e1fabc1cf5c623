#pragma once

#include "cloud/qjsonrpcmessage.h"

#include <QDialog>
#include <QString>

class ContentSource;

namespace Ui {
class DeviceInfoDialog;
}

// "Device info": what the cloud service records about the connected device
// (first start, last capture and calibration, counts of scans and captures),
// asked with one "dev_getDeviceInfo" call; the dialog only reads.
class DeviceInfoDialog : public QDialog
{
    Q_OBJECT

public:
    // The request goes out 100 ms later, so the caller may run the dialog at
    // once.
    DeviceInfoDialog(const QString &chipId, const QString &serialNumber, QWidget *parent = nullptr);
    ~DeviceInfoDialog() override;

    Ui::DeviceInfoDialog *form() const { return m_form; }

public slots:
    void readDeviceResponse(const QJsonRpcMessage &response);

protected:
    // A language switch re-applies the form's texts.
    void changeEvent(QEvent *event) override;

private:
    Ui::DeviceInfoDialog *m_form;
    QString m_chipId;
    ContentSource *m_source = nullptr;
};
