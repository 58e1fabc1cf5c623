/*
 * Keeps one table, shared by the whole process, from experiment type to icon path, and builds each
 * QIcon when icon() is first asked for it.
 */
#include "app/iconsource.h"

#include <QUrl>

IconSource *IconSource::s_instance = nullptr;

IconSource::IconSource()
    : QObject(nullptr)
{
    // Callers through the meta-object system pass the type by this name.
    qRegisterMetaType<ExperimentTypes::Type>("ExperimentTypes::Type");
}

IconSource::~IconSource() = default;

IconSource *IconSource::instance()
{
    if (!s_instance)
        s_instance = new IconSource;
    return s_instance;
}

void IconSource::release()
{
    // Clearing the pointer lets a later instance() start again with an empty table.
    delete s_instance;
    s_instance = nullptr;
}

void IconSource::setIcon(ExperimentTypes::Type type, const QString &path)
{
    QString file = path;
    // "qrc:/a/b.png" becomes ":/a/b.png", since path() keeps the leading slash.
    if (path.startsWith(QLatin1String("qrc:"), Qt::CaseSensitive))
        file = QLatin1Char(':') + QUrl(path).path();
    Entry entry;
    entry.path = path;
    entry.file = file;
    // The new entry has loaded false, so an icon built from an earlier path is dropped too.
    instance()->m_entries.insert(int(type), entry);
}

QIcon IconSource::icon(ExperimentTypes::Type type) const
{
    const auto it = m_entries.constFind(int(type));
    if (it == m_entries.constEnd())
        return QIcon();
    if (!it->loaded) {
        it->icon = QIcon(it->file);
        it->loaded = true;
    }
    return it->icon;
}

QString IconSource::path(ExperimentTypes::Type expType) const
{
    return m_entries.value(int(expType)).path;
}
