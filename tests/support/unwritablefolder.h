#pragma once

#include <QString>

// A folder into which nothing can be written while the object lives, not even
// by root: the folder is made read-only (r-x for everybody), and a process that
// runs as root gives up, for the calling thread, the capabilities that pass
// over file permissions (they come back when the object goes). Create it right
// before the write that is to fail and let it go right after; the writes must
// run on the thread that created it.
class UnwritableFolder
{
public:
    // Creates the folder (with its parents) when it does not exist.
    explicit UnwritableFolder(const QString &path);
    ~UnwritableFolder();
    UnwritableFolder(const UnwritableFolder &) = delete;
    UnwritableFolder &operator=(const UnwritableFolder &) = delete;

    QString path() const { return m_path; }
    QString filePath(const QString &name) const;
    // Whether a file really cannot be made in the folder now: a test checks
    // this, so that it never passes because the folder was writable after all.
    bool refusesWrites() const;

private:
    QString m_path;
    bool m_capabilitiesDropped = false;
};
