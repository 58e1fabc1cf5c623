#pragma once

#include "document/vdfnode.h"

#include <QString>
#include <QStringList>

// A whole experiment file: the root node (above the root tag), its XML text
// form in both directions and look-ups by "/"-separated paths.
class VDFDocument
{
public:
    // Element nesting deeper than this is refused when reading.
    static constexpr int MaxDepth = 256;

    VDFDocument();
    ~VDFDocument();

    VDFDocument(const VDFDocument &) = delete;
    VDFDocument &operator=(const VDFDocument &) = delete;

    VDFNode *root() const { return m_root; }

    // Empty parts of the path are skipped; an empty path gives the root.
    VDFNode *findNode(const QString &path) const;
    VDFNode *findOrCreateNode(const QString &path);

    QString getString(const QString &path, const QString &key,
                      const QString &defaultValue = QString()) const;
    QDateTime getDateTime(const QString &path, const QString &key, bool utc) const;

    // The subtree at the path as indented JSON text; a null string when the
    // path is missing.
    QString toJson(const QString &path, const QStringList &excludedKeys = QStringList()) const;

    // Reads the file into a new tree. A file that cannot be opened gives false
    // and leaves tree and error text as they are. Broken XML gives false with
    // the error text "XML ERROR: <line>: <message>"; a file that ends early
    // counts as read, with what was read up to there.
    //
    // The trees of the files read last are kept (a copy no document can
    // change): a file read again with the same bytes, as the comparison reads
    // what the viewer read a moment before, gets a copy of its kept tree
    // instead of being parsed again.
    bool load(const QString &fileName);

    // Whether a tree of the file is kept; how many the documents may keep.
    static bool hasKeptTree(const QString &fileName);
    static constexpr int KeptTrees = 6;

    // Writes the tree as XML text. The file is replaced only when everything
    // was written; false otherwise.
    bool save(const QString &fileName) const;

    QString errorText() const { return m_errorText; }

private:
    VDFNode *m_root;
    QString m_errorText;
};
