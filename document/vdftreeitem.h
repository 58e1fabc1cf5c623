#pragma once

#include <QList>
#include <QString>

// One row of the document tree model: a node (name, no value) or a typed
// item (key and value text). Owns its children.
class VDFTreeItem
{
public:
    VDFTreeItem(const QString &name, const QString &value, VDFTreeItem *parent = nullptr);
    ~VDFTreeItem();

    VDFTreeItem(const VDFTreeItem &) = delete;
    VDFTreeItem &operator=(const VDFTreeItem &) = delete;

    void appendChild(VDFTreeItem *item);
    // The child at row, null outside the children.
    VDFTreeItem *child(int row) const;
    int childCount() const { return m_children.size(); }
    // The position in the parent's children; 0 for the root.
    int row() const;

    QString name() const { return m_name; }
    QString value() const { return m_value; }
    VDFTreeItem *parent() const { return m_parent; }

private:
    QString m_name;
    QString m_value;
    QList<VDFTreeItem *> m_children;
    VDFTreeItem *m_parent;
};
