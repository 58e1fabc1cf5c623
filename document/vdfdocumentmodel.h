#pragma once

#include <QAbstractItemModel>

class VDFNode;
class VDFTreeItem;

// A read-only snapshot of a document tree for an item view: two columns,
// "Parameter" and "Value"; below every node its child nodes come first, then
// its items. Rows drag out as their dotted paths (names from the top down,
// joined by ".").
class VDFDocumentModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit VDFDocumentModel(const VDFNode *root, QObject *parent = nullptr);
    ~VDFDocumentModel() override;

    QModelIndex index(int row, int column,
                      const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The names from the top of the tree down to the index, joined by ".";
    // read through the index's own model, so an index of a proxy works too.
    static QString dottedPath(const QModelIndex &index);

private:
    static void buildItems(const VDFNode *node, VDFTreeItem *parent);
    VDFTreeItem *itemOf(const QModelIndex &index) const;

    VDFTreeItem *m_root;
};
