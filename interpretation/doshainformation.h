#pragma once

#include "interpretation/doshainfo.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QQmlListProperty>
#include <QString>

Q_DECLARE_METATYPE(QQmlListProperty<DoshaInfo>)

// The process-wide texts of the three doshas (0 Vata, 1 Pitta, 2 Kapha) and
// the HTML descriptions built from them. loadItems replaces every record: a
// record pointer is valid only until the next rebuild (language switch,
// sign-in). Lives until the process ends. GUI thread only.
class DoshaInformation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<DoshaInfo> doshas READ doshasProperty NOTIFY doshasChanged)

public:
    static DoshaInformation *instance();

    // Rebuilds the three records in the current language.
    Q_INVOKABLE void loadItems();
    // The introduction followed by the description of every dosha.
    Q_INVOKABLE QString getDoshasDescription() const;
    // The description of one dosha, with the experiment's values when
    // withvalues is set; empty for an index outside the records.
    Q_INVOKABLE QString getDoshaDescriptionStr(int index, double energy, double deviation,
                                               bool withvalues) const;

    QList<DoshaInfo *> doshas() const { return m_doshas; }
    // The record at index, null outside the records.
    DoshaInfo *dosha(int index) const;

    QQmlListProperty<DoshaInfo> doshasProperty();
    static int doshasCount(QQmlListProperty<DoshaInfo> *list);
    static DoshaInfo *doshasAt(QQmlListProperty<DoshaInfo> *list, int index);

signals:
    void doshasChanged();

private:
    DoshaInformation();

    QList<DoshaInfo *> m_doshas;
};
