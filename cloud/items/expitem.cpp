#include "cloud/items/expitem.h"

ExpItem::ExpItem(QObject *parent)
    : BaseItem(parent)
{}

void ExpItem::setExptype(ExperimentTypes::Type value)
{
    if (m_exptype == value)
        return;
    m_exptype = value;
    emit exptypeChanged();
}

void ExpItem::setDt(int value)
{
    if (m_dt == value)
        return;
    m_dt = value;
    emit dtChanged();
}

void ExpItem::setLength(int value)
{
    if (m_length == value)
        return;
    m_length = value;
    emit lengthChanged();
}

void ExpItem::setComments(const QString &value)
{
    if (m_comments == value)
        return;
    m_comments = value;
    emit commentsChanged();
}

void ExpItem::setExpdata(const QString &value)
{
    if (m_expdata == value)
        return;
    m_expdata = value;
    emit expdataChanged();
}

void ExpItem::setLabel(int value)
{
    if (m_label == value)
        return;
    m_label = value;
    emit labelChanged();
}

void ExpItem::setDownloading(bool value)
{
    if (m_downloading == value)
        return;
    m_downloading = value;
    emit downloadingChanged();
}

void ExpItem::setDownloadprogress(int value)
{
    if (m_downloadprogress == value)
        return;
    m_downloadprogress = value;
    emit downloadprogressChanged();
}

QJsonObject ExpItem::toJson()
{
    return QJsonObject{{QStringLiteral("expid"), id()},
                       {QStringLiteral("comments"), m_comments},
                       {QStringLiteral("expdata"), m_expdata}};
}
