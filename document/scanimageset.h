#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QString>

class Ellipse;

// The finger pictures of a scan that is not (yet) an analysed experiment: for
// each picture an index, a tag of the caller's choosing (the finger), an
// ellipse and a free text, with the picture kept as a PNG file
// "off_finger_<index>.png". Every set keeps its files in a private sub-folder
// of the cache folder, so that sets never touch each other's pictures;
// sub-folders left behind by an earlier run are removed when the first set of
// a run is made. It packs its entries into, and reads them back from, the
// offline image data string of an offline experiment document.
//
// Used on the GUI thread; entry() may be called from several threads at once
// while nothing changes the set.
class ScanImageSet
{
public:
    struct Entry
    {
        int tag = 0;
        QSharedPointer<Ellipse> ellipse; // never null, owned by the set
        QString text;
    };

    static const QString EntryMarker; // "!expdatasplitter!"
    static const QString FieldMarker; // "!expdatasplitter_int!"

    ScanImageSet();
    ~ScanImageSet();
    ScanImageSet(const ScanImageSet &) = delete;
    ScanImageSet &operator=(const ScanImageSet &) = delete;

    // Deletes the set's picture files and empties it.
    void clear();
    // The picture file of an index (also of an unknown one).
    QString imagePath(int index) const;
    // The set's own folder, with a trailing separator.
    QString imageFolder() const { return m_imageFolder; }

    // Saves the picture as PNG and stores an entry (replacing one with that
    // index) with a copy of the ellipse. The picture file is written whole or
    // not at all: when it cannot be (a full disk, a null picture) the result
    // is false and the set, the index's entry and its old picture included,
    // stays as it was.
    bool addImage(int index, int tag, const Ellipse *ellipse, const QImage &image,
                  const QString &text);
    // addImage with the picture already encoded as PNG (the bytes that
    // addImage would write); empty bytes are a picture that cannot be saved.
    bool addEncodedImage(int index, int tag, const Ellipse *ellipse, const QByteArray &png,
                         const QString &text);
    // addImage keeping the text stored for the index (empty for a new index).
    bool replaceImage(int index, int tag, const Ellipse *ellipse, const QImage &image);
    void removeImage(int index);
    bool loadImage(int index, QImage &image) const;
    bool tagOf(int index, int &tag) const;
    // Writes the entry's values into ellipse through its setters.
    bool ellipseOf(int index, Ellipse *ellipse) const;
    // Fills tag, ellipse and text of a known index, then loads its picture:
    // the result is that of the picture load (false for an unknown index).
    bool entry(int index, int &tag, Ellipse *ellipse, QImage &image, QString &text) const;
    void setAllTags(int tag);
    int count() const { return m_entries.size(); }
    bool contains(int index) const { return m_entries.contains(index); }
    int maxIndex() const;
    QList<int> indexes() const { return m_entries.keys(); }

    // The offline image data string. ok (when given) is false when a picture
    // file could not be read; its field is then empty.
    QString toOfflineDataString(bool *ok = nullptr) const;
    // Replaces the content by the entries of the string, skipping the first
    // firstPart entries and numbering the rest 0, 1, 2, ... false for an empty
    // string (the set keeps its content), a firstPart beyond the end, an entry
    // with fewer than four fields, a picture that is missing or cannot be
    // written; the entries read until then stay. Every picture file is
    // written whole or not at all.
    bool fromOfflineDataString(const QString &data, int firstPart = 0);
    // Whether the last fromOfflineDataString failed because a picture could
    // not be stored on this computer (a full disk), not because the string
    // was damaged.
    bool picturesNotStored() const { return m_picturesNotStored; }

private:
    void removePictureFiles();

    QString m_filePrefix = QStringLiteral("off_finger_");
    QString m_fileExtension = QStringLiteral(".png");
    QString m_imageFolder;
    QMap<int, Entry> m_entries;
    bool m_picturesNotStored = false;
};
