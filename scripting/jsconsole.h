#pragma once

#include <QObject>
#include <QString>

// The script global "console": console.log writes one paragraph into the
// output pane of the script window that owns it.
class JSConsole : public QObject
{
    Q_OBJECT

public:
    JSConsole(QObject *owner, QObject *parent = nullptr);

public slots:
    void log(const QString &message);

private:
    QObject *owner;
};
