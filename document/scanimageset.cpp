/*
 * Keeps scan entries in a map ordered by index and their pictures as files in a folder that lives
 * as long as the set. Entry and file are tied together only by the index that imagePath() puts
 * into the file name. addImage() and replaceImage() both end in addEncodedImage(), which writes
 * the file before it touches the map. toOfflineDataString() joins the entries into one string, and
 * fromOfflineDataString() splits it by the same markers and field order.
 */
#include "document/scanimageset.h"

#include "app/filehelpers.h"
#include "app/logstream.h"
#include "document/ellipse.h"

#include <QAtomicInt>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStringList>

const QString ScanImageSet::EntryMarker = QStringLiteral("!expdatasplitter!");
const QString ScanImageSet::FieldMarker = QStringLiteral("!expdatasplitter_int!");

namespace {

const QString folderPrefix = QStringLiteral("scanimages_");

QAtomicInt folderCounter;
QAtomicInt staleFoldersSwept;

QString cacheRoot()
{
    return dataSubDirPath(QStringLiteral("cache"));
}

// Removes the sub-folders that sets of other runs left behind.
void sweepStaleFolders()
{
    // Only the first caller swaps 0 for 1 and goes on to sweep; later sets of this process return
    // here.
    if (!staleFoldersSwept.testAndSetOrdered(0, 1))
        return;
    // The closing underscore matters: without it process 12 would take a folder of process 123 for
    // its own.
    const QString ownPrefix
            = folderPrefix + QString::number(QCoreApplication::applicationPid()) + QLatin1Char('_');
    QDir root(cacheRoot());
    const QStringList folders
            = root.entryList({folderPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : folders) {
        if (!name.startsWith(ownPrefix))
            QDir(root.absoluteFilePath(name)).removeRecursively();
    }
}

} // namespace

ScanImageSet::ScanImageSet()
{
    sweepStaleFolders();
    // The counter tells the sets of one process apart: in process 4711 the first two get
    // scanimages_4711_0 and scanimages_4711_1.
    const QString name = folderPrefix + QString::number(QCoreApplication::applicationPid())
                         + QLatin1Char('_') + QString::number(folderCounter.fetchAndAddOrdered(1));
    QDir(cacheRoot()).mkpath(name);
    m_imageFolder = cacheRoot() + name + QDir::separator();
    // The system may reuse a process id, and the sweep spares folders with the own prefix, so
    // pictures of an earlier run can still lie here.
    clear();
}

ScanImageSet::~ScanImageSet()
{
    clear();
    QDir(m_imageFolder).removeRecursively();
}

void ScanImageSet::removePictureFiles()
{
    QDir dir(m_imageFolder);
    const QStringList files
            = dir.entryList({m_filePrefix + QLatin1Char('*') + m_fileExtension}, QDir::Files);
    for (const QString &name : files)
        dir.remove(name);
}

void ScanImageSet::clear()
{
    removePictureFiles();
    m_entries.clear();
}

QString ScanImageSet::imagePath(int index) const
{
    return m_imageFolder + m_filePrefix + QString::number(index) + m_fileExtension;
}

bool ScanImageSet::addImage(int index, int tag, const Ellipse *ellipse, const QImage &image,
                            const QString &text)
{
    QByteArray png;
    {
        QBuffer buffer(&png);
        // A failure at any step becomes empty bytes, which addEncodedImage() refuses before it
        // changes a file or an entry.
        if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
            png.clear();
    }
    return addEncodedImage(index, tag, ellipse, png, text);
}

bool ScanImageSet::addEncodedImage(int index, int tag, const Ellipse *ellipse,
                                   const QByteArray &png, const QString &text)
{
    // The picture file first: an entry is stored only with its whole picture.
    if (png.isEmpty() || !writeFileBytes(imagePath(index), png))
        return false;
    Entry entry;
    entry.tag = tag;
    // Copies of an Entry share its ellipse through the pointer, so the caller's values go into a
    // new object.
    entry.ellipse = QSharedPointer<Ellipse>::create();
    entry.ellipse->assign(ellipse);
    entry.text = text;
    m_entries.insert(index, entry);
    return true;
}

bool ScanImageSet::replaceImage(int index, int tag, const Ellipse *ellipse, const QImage &image)
{
    // For an unknown index value() returns a default Entry without inserting it, so a failed save
    // leaves no empty entry behind.
    return addImage(index, tag, ellipse, image, m_entries.value(index).text);
}

void ScanImageSet::removeImage(int index)
{
    if (!m_entries.contains(index))
        return;
    QFile::remove(imagePath(index));
    m_entries.remove(index);
}

bool ScanImageSet::loadImage(int index, QImage &image) const
{
    if (!m_entries.contains(index))
        return false;
    return image.load(imagePath(index));
}

bool ScanImageSet::tagOf(int index, int &tag) const
{
    const auto it = m_entries.constFind(index);
    if (it == m_entries.constEnd())
        return false;
    tag = it->tag;
    return true;
}

bool ScanImageSet::ellipseOf(int index, Ellipse *ellipse) const
{
    const auto it = m_entries.constFind(index);
    if (it == m_entries.constEnd())
        return false;
    // A null ellipse is allowed; the call then only tells whether the index is known.
    if (ellipse)
        ellipse->assign(it->ellipse.data());
    return true;
}

bool ScanImageSet::entry(int index, int &tag, Ellipse *ellipse, QImage &image, QString &text) const
{
    const auto it = m_entries.constFind(index);
    if (it == m_entries.constEnd())
        return false;
    tag = it->tag;
    if (ellipse)
        ellipse->assign(it->ellipse.data());
    text = it->text;
    return image.load(imagePath(index));
}

void ScanImageSet::setAllTags(int tag)
{
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
        it->tag = tag;
}

int ScanImageSet::maxIndex() const
{
    // The map is sorted by key, so the last key is the highest; lastKey() must not be called on an
    // empty map.
    return m_entries.isEmpty() ? -1 : m_entries.lastKey();
}

QString ScanImageSet::toOfflineDataString(bool *ok) const
{
    bool allRead = true;
    QString data;
    for (auto it = m_entries.constBegin(); it != m_entries.constEnd(); ++it) {
        QByteArray picture;
        QFile file(imagePath(it.key()));
        if (file.open(QIODevice::ReadOnly))
            picture = file.readAll();
        // A file that opens but holds no bytes counts as unread too.
        if (picture.isEmpty())
            allRead = false;
        data += EntryMarker + QString::number(it->tag);
        // Six significant digits are kept: 123.45678 is written as 123.457.
        data += FieldMarker + QString::number(it->ellipse->cx(), 'g', 6);
        data += FieldMarker + QString::number(it->ellipse->cy(), 'g', 6);
        data += FieldMarker + QString::fromLatin1(picture.toBase64());
        data += FieldMarker + it->text;
    }
    if (ok)
        *ok = allRead;
    return data;
}

bool ScanImageSet::fromOfflineDataString(const QString &data, int firstPart)
{
    // Reset before the first return, so that the flag always speaks of the latest call.
    m_picturesNotStored = false;
    if (data.isEmpty())
        return false;
    // From here on the old content is gone, so a firstPart out of range leaves the set empty.
    clear();
    // The string starts with a marker, which would give an empty first part; skipping it makes
    // firstPart count real entries.
    const QStringList parts = data.split(EntryMarker, Qt::SkipEmptyParts);
    if (firstPart < 0 || firstPart >= parts.size())
        return false;
    // The C locale reads the decimal point that QString::number() writes, whatever the computer's
    // own locale.
    const QLocale c = QLocale::c();
    int index = 0;
    bool allPictures = true;
    // With five parts and firstPart 2, parts 2, 3 and 4 become the entries 0, 1 and 2.
    for (int p = firstPart; p < parts.size(); ++p, ++index) {
        // Fields by position: an empty field (no text, no picture) keeps its place.
        const QStringList fields = parts.at(p).split(FieldMarker);
        if (fields.size() < 4)
            return false;
        Entry entry;
        entry.tag = fields.at(0).toInt();
        entry.ellipse = QSharedPointer<Ellipse>::create();
        entry.ellipse->setCx(c.toDouble(fields.at(1)));
        entry.ellipse->setCy(c.toDouble(fields.at(2)));
        entry.text = fields.size() >= 5 ? fields.at(4) : QString();
        // Stored before the picture is looked at, so an entry without a picture still keeps its
        // number and data.
        m_entries.insert(index, entry);

        const QByteArray picture = QByteArray::fromBase64(fields.at(3).toLatin1());
        if (picture.isEmpty()) {
            // The entry stays without its picture; the later ones are still read.
            LogStream() << "Offline scan entry" << index << "has no picture";
            allPictures = false;
            continue;
        }
        // Whole or not at all: a picture cut short by a full disk would be
        // taken for the scan's picture and uploaded.
        if (!writeFileBytes(imagePath(index), picture)) {
            LogStream() << "Offline scan picture" << imagePath(index) << "could not be stored";
            m_picturesNotStored = true;
            return false;
        }
    }
    return allPictures;
}
