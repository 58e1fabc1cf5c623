/*
 * Adds the sender's login to LastExpItem; the setter signals real changes only.
 */
#include "cloud/items/recvexpitem.h"

RecvExpItem::RecvExpItem(QObject *parent)
    : LastExpItem(parent)
{}

void RecvExpItem::setFromlogin(const QString &value)
{
    if (m_fromlogin == value)
        return;
    m_fromlogin = value;
    emit fromloginChanged();
}
