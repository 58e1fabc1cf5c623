#pragma once

#include "document/fingerproperty.h"

#include <QMetaType>
#include <QObject>
#include <QQmlListProperty>
#include <QStringList>
#include <QVector>

class FingerParam;

Q_DECLARE_METATYPE(QQmlListProperty<FingerProperty>)

// The process-wide list of the finger values offered for display, comparison
// and export, in a fixed order, each with its title in the current language.
// The engine rebuilds it (loadItems) after each language change and releases
// it at the end of the run. GUI thread only.
class FingerPropertyList : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<FingerProperty> properties READ propertiesProperty NOTIFY
                       propertiesChanged)
    Q_PROPERTY(QStringList propertyNames READ propertyNames NOTIFY propertyNamesChanged)

public:
    static FingerPropertyList *instance();
    static void release();

    // Rebuilds the entries with the titles of the current language. Entries
    // of earlier builds stay alive (as children of the list) for callers that
    // still hold them.
    Q_INVOKABLE void loadItems();
    // Appends the entry and, when the finger parameters describe its value,
    // the title.
    void addItem(FingerProperty *property);

    QVector<FingerProperty *> properties() const { return m_properties; }
    QStringList propertyNames() const { return m_propertyNames; }
    QQmlListProperty<FingerProperty> propertiesProperty();
    static int propertiesCount(QQmlListProperty<FingerProperty> *list);
    static FingerProperty *propertiesAt(QQmlListProperty<FingerProperty> *list, int index);

signals:
    void propertiesChanged();
    void propertyNamesChanged();

private:
    FingerPropertyList();
    ~FingerPropertyList() override;

    static FingerPropertyList *s_instance;

    QVector<FingerProperty *> m_properties;
    QStringList m_propertyNames;
    FingerParam *m_prototype;
};
