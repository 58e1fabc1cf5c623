/*
 * Builds and owns the rows behind VDFDocumentModel; deleting one deletes all below it.
 */
#include "document/vdftreeitem.h"

VDFTreeItem::VDFTreeItem(const QString &name, const QString &value, VDFTreeItem *parent)
    : m_name(name)
    , m_value(value)
    , m_parent(parent)
{}

VDFTreeItem::~VDFTreeItem()
{
    qDeleteAll(m_children);
}

void VDFTreeItem::appendChild(VDFTreeItem *item)
{
    // Doesn't set the item's parent: it must have been constructed with this one, or row()
    // searches the wrong list.
    m_children.append(item);
}

VDFTreeItem *VDFTreeItem::child(int row) const
{
    return row >= 0 && row < m_children.size() ? m_children.at(row) : nullptr;
}

int VDFTreeItem::row() const
{
    if (!m_parent)
        return 0;
    return m_parent->m_children.indexOf(const_cast<VDFTreeItem *>(this));
}
