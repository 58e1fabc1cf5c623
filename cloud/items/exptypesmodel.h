#pragma once

#include "document/experimenttypes.h"

#include <QAbstractListModel>
#include <QVariantList>
#include <QVector>

class ExpItemType;

// The one list of experiment types that the interface offers. The capture
// types follow the account's feature options: a granted type is visible under
// the name the account gives it, the others keep built-in names and stay
// hidden. The model's rows are the visible items only; getExpName names any
// type that has an item, visible or not.
class ExpTypesModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { TypeRole = Qt::UserRole + 1, NameRole, IconRole };

    static ExpTypesModel *instance();
    static void destroyInstance();
    static void release() { destroyInstance(); }

    // Rebuilds the items from the account's options and the current language.
    void loadItems();

    Q_INVOKABLE QString getExpName(ExperimentTypes::Type exptype) const;
    Q_INVOKABLE bool visible(ExperimentTypes::Type type) const;
    Q_INVOKABLE bool isEmpty() const;
    // The row-th item of all items, hidden ones included; null out of range.
    // Valid until the next loadItems().
    Q_INVOKABLE ExpItemType *get(int row) const;
    Q_INVOKABLE void hideItems(const QVariantList &hidelist, bool hide);
    Q_INVOKABLE void onlyShowItems(const QVariantList &showlist);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    ExpTypesModel();
    ~ExpTypesModel() override;

    void countVisible();
    ExpItemType *visibleItem(int row) const;

    int m_visibleCount = 0;
    QVector<ExpItemType *> m_items;

    static ExpTypesModel *s_instance;
};
