#pragma once

#include "cloud/items/baseitem.h"

#include <QAbstractListModel>
#include <QHash>
#include <QIcon>
#include <QSharedPointer>
#include <QVariantList>
#include <QVector>

class QMimeData;

// The item model behind every list of items. The rows are shared item
// pointers in row order, shown two ways: as table columns (each naming an item
// property or a computed role, with a header title) and as roles (one per item
// property from Qt::UserRole + 1 on, plus computed roles registered by name
// from Qt::UserRole + 65535 on). Rows are dragged and dropped as their ids
// under the MIME type "application/jsondata.list": consecutive big-endian
// 32-bit integers, each id once. Used on the thread that owns it.
class BaseListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    struct Column
    {
        QByteArray name; // an item property or a computed role
        QString title;   // the horizontal header, translated
    };

    explicit BaseListModel(QObject *parent = nullptr);
    ~BaseListModel() override;

    Q_INVOKABLE virtual void clearItems();
    Q_INVOKABLE void appendItem(QSharedPointer<BaseItem> item);
    Q_INVOKABLE void appendItems(QVector<QSharedPointer<BaseItem>> items);
    Q_INVOKABLE void appendItem(const QVariantMap &value);
    Q_INVOKABLE void editItem(const QVariantMap &value);
    Q_INVOKABLE void editItem(QSharedPointer<BaseItem> item);
    Q_INVOKABLE QSharedPointer<BaseItem> getItem(int id);
    Q_INVOKABLE QVariantList getItems() const;
    Q_INVOKABLE QVariantMap get(int id);
    Q_INVOKABLE void removeItem(int id);
    Q_INVOKABLE void removeRow(int row);
    Q_INVOKABLE bool itemExists(int id) const;
    Q_INVOKABLE int getIdByRow(int row);
    Q_INVOKABLE int getRowById(int id) const;
    Q_INVOKABLE int findByProperty(const char *property, const QVariant &value) const;
    Q_INVOKABLE QSharedPointer<BaseItem> getItemByRow(int row);
    Q_INVOKABLE QVariantMap getByRow(int row);

    QVector<QSharedPointer<BaseItem>> items() const { return m_itemList; }
    QVector<QSharedPointer<BaseItem>> itemsByIds(const QVector<int> &ids);
    QVector<int> idsFromMimeData(const QMimeData *data) const;
    void setIcon(const QIcon &icon) { m_icon = icon; }
    QIcon icon() const { return m_icon; }
    int count() const { return m_itemList.size(); }

    QString mimeType() const { return m_mimeType; }
    int firstRole() const { return m_firstRole; }
    int firstExtraRole() const { return m_firstExtraRole; }
    QVector<Column> columns() const { return m_columns; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;
    Qt::DropActions supportedDropActions() const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();
    // Emitted for each item just before its row is removed.
    void itemRemoved(int id);

protected:
    // A new item of the class the rows hold (plain BaseItem here).
    virtual QSharedPointer<BaseItem> createItem() const;
    // The value of a computed role for an item.
    virtual QVariant roleData(const QSharedPointer<BaseItem> &item, int role) const;
    // Registers a computed role by name; its number is written to role.
    virtual void addRoleName(int &role, const QByteArray &name);
    virtual QVariant backgroundData(int row, int column) const;
    virtual QVariant foregroundData(int row, int column) const;
    virtual QVariant decorationData(int row, int column) const;
    // Acts on dropped ids; accepts and does nothing here.
    virtual bool dropItems(const QVector<int> &ids, const QModelIndex &parent);

    void appendColumn(const QByteArray &name, const QString &title);

    QVector<QSharedPointer<BaseItem>> m_itemList;
    QHash<int, QByteArray> m_extraRoleNames;
    QVector<Column> m_columns;

private:
    bool isValidRow(int row) const { return row >= 0 && row < m_itemList.size(); }

    int m_firstRole = Qt::UserRole + 1;
    int m_firstExtraRole = Qt::UserRole + 65535;
    QString m_mimeType = QStringLiteral("application/jsondata.list");
    QIcon m_icon;
};
