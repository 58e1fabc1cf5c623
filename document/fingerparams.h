#pragma once

#include "document/fingerparam.h"
#include "document/paramsbase.h"
#include "scan/fingertype.h"

#include <QList>
#include <QQmlListProperty>
#include <QStringList>

Q_DECLARE_METATYPE(QQmlListProperty<FingerParam>)

// The finger parameters of every finger picture of a document section, laid
// out by the experiment type. The fingers load in parallel on the global
// thread pool; the load returns when all of them are complete.
class FingerParams : public ParamsBase
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<FingerParam> fingers READ fingers NOTIFY fingersChanged)

public:
    explicit FingerParams(QObject *parent = nullptr);

    void load(const QString &path, ExperimentTypes::Type type) override;

    // The first finger in list order whose stored finger is the one given;
    // null when none is. Valid until the next load.
    Q_INVOKABLE FingerParam *get(FingerType::Type finger) const;

    QList<FingerParam *> fingerList() const { return m_fingers; }
    QQmlListProperty<FingerParam> fingers();
    static int fingersCount(QQmlListProperty<FingerParam> *list);
    static FingerParam *fingersAt(QQmlListProperty<FingerParam> *list, int index);

    // The node names of a one-finger series in list order: by the number
    // their digits form when they have digits (names without digits first),
    // then by name.
    static QStringList oneFingerOrder(QStringList names);

signals:
    void fingersChanged();

private:
    QList<FingerParam *> m_fingers;
};
