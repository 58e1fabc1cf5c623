/*
 * Keeps the loaded flag and takes sex and age from the owner, which is looked up once at
 * construction, so a later setParent() does not change it.
 */
#include "document/paramsbase.h"

#include "document/datafile.h"

ParamsBase::ParamsBase(QObject *parent)
    : QObject(parent)
    , m_owner(qobject_cast<DataFile *>(parent))
{}

void ParamsBase::setLoaded(bool loaded)
{
    if (m_loaded == loaded)
        return;
    m_loaded = loaded;
    emit loadedChanged();
}

int ParamsBase::sex() const
{
    return m_owner ? m_owner->userSex() : 0;
}

int ParamsBase::age() const
{
    return m_owner ? m_owner->age() : 0;
}

void ParamsBase::load(const QString &path, ExperimentTypes::Type type)
{
    Q_UNUSED(path)
    Q_UNUSED(type)
    m_loaded = true;
}
