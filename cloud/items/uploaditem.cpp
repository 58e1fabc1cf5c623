/*
 * Stores the state of one upload row; each setter signals only when its value really changes. The
 * fields are independent: a new status does not clear the error text, and an error text does not
 * set the status, so whoever changes both must call both setters.
 */
#include "cloud/items/uploaditem.h"

UploadItem::UploadItem(QObject *parent)
    : BaseItem(parent)
{}

UploadItem::~UploadItem() = default;

void UploadItem::setName(const QString &value)
{
    if (m_name == value)
        return;
    m_name = value;
    emit nameChanged();
}

void UploadItem::setType(ExperimentTypes::Type value)
{
    if (m_type == value)
        return;
    m_type = value;
    emit typeChanged();
}

void UploadItem::setPath(const QString &value)
{
    if (m_path == value)
        return;
    m_path = value;
    emit pathChanged();
}

// Any status may follow any other; no order of transitions is enforced here.
void UploadItem::setStatus(Status value)
{
    if (m_status == value)
        return;
    m_status = value;
    emit statusChanged();
}

void UploadItem::setChipId(const QString &value)
{
    if (m_chipId == value)
        return;
    m_chipId = value;
    emit chipIdChanged();
}

void UploadItem::setErrorCode(const QString &value)
{
    if (m_errorcode == value)
        return;
    m_errorcode = value;
    emit errorcodeChanged();
}

void UploadItem::setIsOfflineEdit(bool value)
{
    if (m_isofflineedit == value)
        return;
    m_isofflineedit = value;
    emit isofflineeditChanged();
}
