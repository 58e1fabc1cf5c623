#pragma once

#include <QDialog>

class QDialogButtonBox;
class QListWidget;
class RemoteDeviceTuner;

// "Tune device": holds the remote tuner while it is open and shows its
// time-stamped event lines, the newest last (at most 101 lines).
class TuneDeviceDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TuneDeviceDialog(QWidget *parent = nullptr);
    ~TuneDeviceDialog() override;

    RemoteDeviceTuner *tuner() const { return m_tuner; }

public slots:
    void textEvent(const QString &text);

private:
    QListWidget *m_events;
    QDialogButtonBox *m_buttons;
    RemoteDeviceTuner *m_tuner;
};
