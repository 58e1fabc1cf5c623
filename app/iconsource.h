#pragma once

#include "document/experimenttypes.h"

#include <QHash>
#include <QIcon>
#include <QObject>
#include <QString>

// The icon of each experiment type: the path it was registered with and the
// icon loaded from it (when it is first asked for). The application engine fills it at start-up;
// lists and windows of experiments ask it for the icon of a type.
class IconSource : public QObject
{
    Q_OBJECT

public:
    static IconSource *instance();
    static void release();

    // Registers the icon of a type (replacing an earlier one). A path of the
    // form "qrc:/..." is loaded from the resource ":/..."; any other path is
    // given to QIcon as it is. path() returns the text as registered.
    static void setIcon(ExperimentTypes::Type type, const QString &path);

    // A null icon for a type without an entry.
    QIcon icon(ExperimentTypes::Type type) const;
    // The empty text for a type without an entry.
    Q_INVOKABLE QString path(ExperimentTypes::Type expType) const;

private:
    IconSource();
    ~IconSource() override;

    struct Entry
    {
        QString path; // as registered
        QString file; // what QIcon is given
        // Loaded with the first request: the start registers every type's
        // icon, and the pictures of most are not needed until much later.
        mutable QIcon icon;
        mutable bool loaded = false;
    };
    QHash<int, Entry> m_entries;

    static IconSource *s_instance;
};
