#pragma once

#include "cloud/items/baseitem.h"
#include "document/experimenttypes.h"

#include <QString>

// One entry of the experiment type list; its id stays -1.
class ExpItemType : public BaseItem
{
    Q_OBJECT
    Q_PROPERTY(ExperimentTypes::Type type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)

public:
    explicit ExpItemType(QObject *parent = nullptr);
    ExpItemType(ExperimentTypes::Type type, const QString &name, bool visible,
                QObject *parent = nullptr);

    ExperimentTypes::Type type() const { return m_type; }
    void setType(ExperimentTypes::Type value);
    QString name() const { return m_name; }
    void setName(const QString &value);
    bool visible() const { return m_visible; }
    void setVisible(bool value);

signals:
    void typeChanged();
    void nameChanged();
    void visibleChanged();

private:
    ExperimentTypes::Type m_type = ExperimentTypes::UNKNOWN_SCAN;
    QString m_name;
    bool m_visible = false;
};
