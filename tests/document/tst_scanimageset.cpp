/*
 * Tests ScanImageSet, which keeps a tag, an ellipse, a text and a picture file for each finger
 * index. The pictures lie in a folder of the set's own below the cache folder, while the other
 * values are held by the set, so many tests compare what the set reports with what is on disk. A
 * set can be packed into one string and unpacked into another set, and the tests cover damaged
 * strings, missing pictures and disks that refuse a write. The order of the tests matters at the
 * start: a folder left over from an earlier run must exist before the first set is constructed.
 */
#include "tests/support/testmain.h"

#include "app/filehelpers.h"
#include "document/ellipse.h"
#include "document/scanimageset.h"
#include "tests/support/failedwrite.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtConcurrent>

namespace {

// Makes a small grey picture with one pixel of the opposite brightness, so a picture(10) has a
// single dot of 245. Different greys or widths let a test tell which picture it got back. The grey
// must lie between 0 and 255.
QImage picture(int grey, int width = 12)
{
    QImage image(width, 8, QImage::Format_Grayscale8);
    // fill() takes the raw byte of the 8-bit format, whereas setPixel() below expects a colour.
    image.fill(grey);
    image.setPixel(1, 1, qRgb(255 - grey, 255 - grey, 255 - grey));
    return image;
}

// The ellipse belongs to the given parent, in these tests a local owner object that deletes it at
// the end. The default axes and angle serve tests that care about the centre alone.
Ellipse *ellipse(QObject *parent, double cx, double cy, double a = 40, double b = 30,
                 double theta = 0.5)
{
    auto *e = new Ellipse(parent);
    e->set(cx, cy, a, b, theta);
    return e;
}

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Gives a picture file in the form in which it stands in the packed string.
QString base64Of(const QString &path)
{
    return QString::fromLatin1(fileBytes(path).toBase64());
}

} // namespace

class TestScanImageSet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Has to stay the first test. Qt Test runs the slots in the order of declaration, and a set
    // constructed by an earlier test would already have removed the folder this one looks for.
    void staleFoldersOfEarlierRunsAreSwept();
    void indexesAndMaxIndex();
    void addingTwiceReplacesTheEntry();
    void pictureThatCannotBeStored();
    void replaceKeepsTheText();
    void removeAndLoad();
    void ellipseOfSignalsOnlyChangedValues();
    void entryWithoutPictureStillFillsTheRest();
    void packingWritesTheFieldsInOrder();
    void unpackingRenumbersAndRestoresFiles();
    void unpackingFailures();
    void unpackedPictureThatCannotBeStored();
    void unpackingSkipsLeadingParts();
    void emptyFieldsKeepTheirPlace();
    void unreadablePictureIsReported();
    void setsKeepTheirPicturesApart();
    void clearTouchesOnlyTheSetsPictures();
    void entriesReadInParallel();
};

void TestScanImageSet::indexesAndMaxIndex()
{
    QObject owner;
    ScanImageSet set;
    QCOMPARE(set.maxIndex(), -1);
    QCOMPARE(set.count(), 0);
    // Added out of order on purpose: indexes() must come back sorted, and maxIndex() is the
    // largest index, not the latest. The tags are the index plus 10.
    for (int index : {4, 0, 1})
        set.addImage(index, index + 10, ellipse(&owner, 1, 2), picture(50), QString());
    QCOMPARE(set.maxIndex(), 4);
    QCOMPARE(set.indexes(), (QList<int>{0, 1, 4}));
    QVERIFY(set.contains(4));
    QVERIFY(!set.contains(2));
    int tag = 0;
    QVERIFY(set.tagOf(4, tag));
    QCOMPARE(tag, 14);
    // A failed lookup leaves the caller's variable alone, so tag still holds the 14 from index 4.
    QVERIFY(!set.tagOf(2, tag));
    QCOMPARE(tag, 14);
    set.setAllTags(7);
    QVERIFY(set.tagOf(0, tag));
    QCOMPARE(tag, 7);
    // imagePath() builds a path for an index without an entry too. It does not tell whether a
    // picture exists.
    QCOMPARE(QFileInfo(set.imagePath(3)).fileName(), QStringLiteral("off_finger_3.png"));
    QVERIFY(set.imagePath(3).startsWith(dataSubDirPath("cache")));
}

void TestScanImageSet::addingTwiceReplacesTheEntry()
{
    QObject owner;
    ScanImageSet set;
    Ellipse *first = ellipse(&owner, 1, 2);
    set.addImage(2, 5, first, picture(10), QStringLiteral("one"));
    // The second add takes over the index completely: tag, ellipse, picture and text. The width of
    // 20 shows which picture was stored.
    set.addImage(2, 6, ellipse(&owner, 3, 4), picture(90, 20), QStringLiteral("two"));
    first->setCx(99); // the set keeps its own copy
    QCOMPARE(set.count(), 1);
    int tag = 0;
    Ellipse out;
    QImage image;
    QString text;
    QVERIFY(set.entry(2, tag, &out, image, text));
    QCOMPARE(tag, 6);
    QCOMPARE(out.cx(), 3.0);
    QCOMPARE(out.theta(), 0.5);
    QCOMPARE(text, QStringLiteral("two"));
    QCOMPARE(image.width(), 20);
}

// A picture whose file cannot be written whole (a full disk) is no entry:
// the set, the old picture and entry of the index included, stays as it was.
void TestScanImageSet::pictureThatCannotBeStored()
{
    QObject owner;
    ScanImageSet set;
    QVERIFY(set.addImage(1, 5, ellipse(&owner, 1, 2), picture(10), QStringLiteral("old")));
    // Kept to prove later that the file was not touched, not even rewritten with a similar
    // picture.
    const QByteArray old = fileBytes(set.imagePath(1));
    // Noise: a picture of some kilobytes.
    QImage large(200, 150, QImage::Format_Grayscale8);
    // A fixed seed makes the same picture on each run. Noise hardly compresses, so the PNG stays
    // too large for the size limit used below.
    quint32 seed = 7;
    for (int y = 0; y < large.height(); ++y) {
        for (int x = 0; x < large.width(); ++x) {
            seed = seed * 1103515245u + 12345u;
            // Takes the top byte, since the low bits of this kind of generator repeat after a
            // short cycle. The multiplication wraps around, which is well defined for an unsigned
            // type.
            large.scanLine(y)[x] = uchar(seed >> 24);
        }
    }
    {
        // The limit holds for this block; the same picture is stored successfully after it.
        const FileSizeLimit limit;
        // Makes sure that the limit really works in this folder. Without it, the refusals below
        // would fail for the wrong reason.
        QVERIFY(limit.refusesWritesIn(set.imageFolder()));
        // Three ways to fail: adding over an existing entry, adding a new index and replacing the
        // picture of an existing entry.
        QVERIFY(!set.addImage(1, 6, ellipse(&owner, 3, 4), large, QStringLiteral("new")));
        QVERIFY(!set.addImage(2, 6, ellipse(&owner, 3, 4), large, QStringLiteral("new")));
        QVERIFY(!set.replaceImage(1, 7, ellipse(&owner, 5, 6), large));
    }
    QCOMPARE(set.indexes(), QList<int>{1});
    int tag = 0;
    Ellipse out;
    QImage image;
    QString text;
    QVERIFY(set.entry(1, tag, &out, image, text));
    QCOMPARE(tag, 5);
    QCOMPARE(out.cx(), 1.0);
    QCOMPARE(text, QStringLiteral("old"));
    QCOMPARE(fileBytes(set.imagePath(1)), old);
    // Hidden files are listed too, so a temporary file left by a failed write would show up.
    QCOMPARE(QDir(set.imageFolder()).entryList(QDir::Files | QDir::Hidden),
             QStringList(QFileInfo(set.imagePath(1)).fileName()));
    // Nothing to store: no entry either.
    QVERIFY(!set.addImage(3, 1, ellipse(&owner, 1, 1), QImage(), QString()));
    QVERIFY(!set.contains(3));
    // An index whose picture was refused earlier can still be filled later.
    QVERIFY(set.addImage(2, 6, ellipse(&owner, 3, 4), large, QStringLiteral("new")));
    QCOMPARE(set.indexes(), (QList<int>{1, 2}));
}

void TestScanImageSet::replaceKeepsTheText()
{
    QObject owner;
    ScanImageSet set;
    set.addImage(0, 1, ellipse(&owner, 1, 1), picture(10), QStringLiteral("T"));
    // replaceImage() has no text argument: an existing entry keeps its "T" while tag, ellipse and
    // picture change. For the unknown index 5 below it creates an entry with an empty text.
    set.replaceImage(0, 2, ellipse(&owner, 2, 2), picture(20));
    set.replaceImage(5, 3, ellipse(&owner, 3, 3), picture(30));
    int tag = 0;
    Ellipse out;
    QImage image;
    QString text = QStringLiteral("x");
    QVERIFY(set.entry(0, tag, &out, image, text));
    QCOMPARE(tag, 2);
    QCOMPARE(text, QStringLiteral("T"));
    QVERIFY(set.entry(5, tag, &out, image, text));
    QCOMPARE(text, QString());
}

void TestScanImageSet::removeAndLoad()
{
    QObject owner;
    ScanImageSet set;
    set.addImage(1, 1, ellipse(&owner, 1, 1), picture(10), QString());
    QImage image;
    QVERIFY(set.loadImage(1, image));
    // A picture read from a file may have another pixel format than the one saved, so it is
    // brought to 8-bit grey before the comparison.
    QCOMPARE(image.convertToFormat(QImage::Format_Grayscale8), picture(10));
    QImage untouched = picture(3);
    // When loading fails, the caller's image keeps its old content.
    QVERIFY(!set.loadImage(2, untouched));
    QCOMPARE(untouched, picture(3));

    // An unknown index deletes nothing, not even a file of that name.
    QFile stray(set.imagePath(4));
    QVERIFY(stray.open(QIODevice::WriteOnly));
    stray.close();
    set.removeImage(4);
    QVERIFY(QFile::exists(set.imagePath(4)));
    // For a known index the entry and its file go together.
    set.removeImage(1);
    QVERIFY(!QFile::exists(set.imagePath(1)));
    QVERIFY(!set.contains(1));
}

void TestScanImageSet::ellipseOfSignalsOnlyChangedValues()
{
    QObject owner;
    ScanImageSet set;
    set.addImage(0, 1, ellipse(&owner, 10, 20, 30, 40, 0.5), picture(10), QString());
    Ellipse out;
    // Chosen so that cx, the first axis and the angle already match the stored ellipse, while cy
    // and the second axis are 0 and must change to 20 and 40. The spies come afterwards, so this
    // call is not counted.
    out.set(10, 0, 30, 0, 0.5);
    QSignalSpy cx(&out, &Ellipse::cxChanged);
    QSignalSpy cy(&out, &Ellipse::cyChanged);
    QSignalSpy b(&out, &Ellipse::axisBChanged);
    QSignalSpy theta(&out, &Ellipse::thetaChanged);
    QVERIFY(set.ellipseOf(0, &out));
    QCOMPARE(cx.count(), 0);
    QCOMPARE(cy.count(), 1);
    QCOMPARE(b.count(), 1);
    QCOMPARE(theta.count(), 0);
    QCOMPARE(out.axisB(), 40.0);
    QVERIFY(!set.ellipseOf(3, &out));
}

void TestScanImageSet::entryWithoutPictureStillFillsTheRest()
{
    QObject owner;
    ScanImageSet set;
    set.addImage(0, 8, ellipse(&owner, 5, 6), picture(10), QStringLiteral("desc"));
    // Deletes the file behind the set's back; the entry itself remains.
    QVERIFY(QFile::remove(set.imagePath(0)));
    int tag = 0;
    Ellipse out;
    QImage image;
    QString text;
    // The result is false because the picture is missing, yet the other values are filled in. The
    // unknown index below also gives false, so the result alone does not tell the two cases apart.
    QVERIFY(!set.entry(0, tag, &out, image, text));
    QCOMPARE(tag, 8);
    QCOMPARE(out.cy(), 6.0);
    QCOMPARE(text, QStringLiteral("desc"));
    QVERIFY(!set.entry(1, tag, &out, image, text));
}

void TestScanImageSet::packingWritesTheFieldsInOrder()
{
    QObject owner;
    ScanImageSet set;
    QCOMPARE(set.toOfflineDataString(), QString());
    set.addImage(0, 3, ellipse(&owner, 120.5, 98.25), picture(10), QStringLiteral("T"));
    set.addImage(1, 8, ellipse(&owner, 100, 200), picture(200), QString());
    bool ok = false;
    const QString data = set.toOfflineDataString(&ok);
    QVERIFY(ok);
    const QString e = ScanImageSet::EntryMarker;
    const QString f = ScanImageSet::FieldMarker;
    // An entry is its marker followed by tag, centre x, centre y, picture and text, with a field
    // marker between them. The last marker stays even when the text is empty. The axes and the
    // angle are not packed.
    QCOMPARE(data, e + "3" + f + "120.5" + f + "98.25" + f + base64Of(set.imagePath(0)) + f + "T"
                           + e + "8" + f + "100" + f + "200" + f + base64Of(set.imagePath(1)) + f);

    set.clear();
    set.addImage(0, 1, ellipse(&owner, 12.345678, 0), picture(1), QString());
    // Numbers are written with six significant digits, so 12.345678 becomes 12.3457, and a zero is
    // written as plain "0".
    QVERIFY(set.toOfflineDataString().contains(f + "12.3457" + f + "0" + f));
}

void TestScanImageSet::unpackingRenumbersAndRestoresFiles()
{
    QObject owner;
    QString data;
    QByteArray first;
    QByteArray second;
    {
        // This set is destroyed before the unpacking, and its picture folder with it, so the
        // string alone must carry the pictures over.
        ScanImageSet set;
        set.addImage(2, 3, ellipse(&owner, 120.5, 98.25), picture(10), QStringLiteral("T"));
        set.addImage(7, 8, ellipse(&owner, 100, 200), picture(200), QString());
        first = fileBytes(set.imagePath(2));
        second = fileBytes(set.imagePath(7));
        data = set.toOfflineDataString();
    }
    ScanImageSet set;
    // An entry from before the unpacking, which must vanish together with its file.
    set.addImage(9, 1, ellipse(&owner, 1, 1), picture(1), QString());
    QVERIFY(set.fromOfflineDataString(data));
    // Indexes are not part of the string: the former 2 and 7 become 0 and 1 by their order.
    QCOMPARE(set.indexes(), (QList<int>{0, 1}));
    QVERIFY(!QFile::exists(set.imagePath(9)));
    int tag = 0;
    Ellipse out;
    QImage image;
    QString text;
    QVERIFY(set.entry(0, tag, &out, image, text));
    QCOMPARE(tag, 3);
    QCOMPARE(out.cx(), 120.5);
    QCOMPARE(out.cy(), 98.25);
    // The axes and the angle were lost in packing and come back as 0.
    QCOMPARE(out.axisA(), 0.0);
    QCOMPARE(out.theta(), 0.0);
    QCOMPARE(text, QStringLiteral("T"));
    QVERIFY(set.entry(1, tag, &out, image, text));
    QCOMPARE(tag, 8);
    QCOMPARE(text, QString());
    // The file bytes are restored exactly as they were, without encoding the picture again.
    QCOMPARE(fileBytes(set.imagePath(0)), first);
    QCOMPARE(fileBytes(set.imagePath(1)), second);
}

// A disk that takes only part of an offline scan's picture: no picture is
// left cut short (it would be uploaded as the finger's picture), the string
// counts as not read, and the set says that a picture could not be stored
// rather than that the string was damaged.
void TestScanImageSet::unpackedPictureThatCannotBeStored()
{
    QObject owner;
    QImage large(200, 150, QImage::Format_Grayscale8);
    // Noise made as in pictureThatCannotBeStored(), for the same reason: the file must be large.
    quint32 seed = 11;
    for (int y = 0; y < large.height(); ++y) {
        for (int x = 0; x < large.width(); ++x) {
            seed = seed * 1103515245u + 12345u;
            large.scanLine(y)[x] = uchar(seed >> 24);
        }
    }
    QString data;
    {
        ScanImageSet set;
        QVERIFY(set.addImage(0, 3, ellipse(&owner, 10, 20), picture(10), QStringLiteral("a")));
        QVERIFY(set.addImage(1, 4, ellipse(&owner, 30, 40), large, QStringLiteral("b")));
        // Makes certain that the large picture is well above the limit, so its write breaks off
        // partway. The small picture at index 0 has to fit.
        QVERIFY(fileBytes(set.imagePath(1)).size() > qint64(2 * failedWriteSizeLimit));
        data = set.toOfflineDataString();
    }
    ScanImageSet set;
    {
        const FileSizeLimit limit;
        QVERIFY(limit.refusesWritesIn(set.imageFolder()));
        QVERIFY(!set.fromOfflineDataString(data));
    }
    QVERIFY(!QFileInfo::exists(set.imagePath(1)));
    const QStringList files = QDir(set.imageFolder()).entryList(QDir::Files | QDir::Hidden);
    // The picture that fitted is kept although the whole call failed; of the other one neither the
    // file nor a temporary remains.
    QVERIFY2(files == QStringList(QFileInfo(set.imagePath(0)).fileName()),
             qPrintable(files.join(' ')));
    QVERIFY(set.picturesNotStored());
    // Room again: the same string is read whole, and the flag goes.
    QVERIFY(set.fromOfflineDataString(data));
    QVERIFY(!set.picturesNotStored());
    QImage image;
    QVERIFY(set.loadImage(1, image));
    QCOMPARE(image.size(), large.size());
    // A damaged string is no picture that could not be stored.
    QVERIFY(!set.fromOfflineDataString(ScanImageSet::EntryMarker + "4"));
    QVERIFY(!set.picturesNotStored());
}

void TestScanImageSet::unpackingFailures()
{
    QObject owner;
    ScanImageSet set;
    set.addImage(0, 1, ellipse(&owner, 1, 1), picture(1), QString());
    // An empty string is refused before anything is cleared, so the earlier entry and its file
    // survive.
    QVERIFY(!set.fromOfflineDataString(QString()));
    QCOMPARE(set.count(), 1);
    QVERIFY(QFile::exists(set.imagePath(0)));

    const QString e = ScanImageSet::EntryMarker;
    const QString f = ScanImageSet::FieldMarker;
    // Read before the next call, which replaces the entries and their files.
    const QString png = QString::fromLatin1(fileBytes(set.imagePath(0)).toBase64());
    // The first entry is complete, the second breaks off after its centre. The result is false,
    // but the complete entry is kept: index 0 now has tag 4 instead of the earlier 1.
    QVERIFY(!set.fromOfflineDataString(e + "4" + f + "1" + f + "2" + f + png + f + "a" + e + "5" + f
                                       + "1" + f + "2"));
    QCOMPARE(set.indexes(), QList<int>{0});
    QVERIFY(QFile::exists(set.imagePath(0)));
    int tag = 0;
    QVERIFY(set.tagOf(0, tag));
    QCOMPARE(tag, 4);

    // Three parts are to be skipped and the string has just one entry, so nothing is left to read.
    // Unlike the empty string above, this does clear the set.
    QVERIFY(!set.fromOfflineDataString(e + "4" + f + "1", 3));
    QCOMPARE(set.count(), 0);
}

void TestScanImageSet::unpackingSkipsLeadingParts()
{
    QObject owner;
    ScanImageSet source;
    source.addImage(0, 3, ellipse(&owner, 1, 2), picture(10), QStringLiteral("a"));
    source.addImage(1, 8, ellipse(&owner, 3, 4), picture(20), QStringLiteral("b"));
    const QString data = source.toOfflineDataString();
    ScanImageSet set;
    // Skipping one part drops the entry "a"; "b" with tag 8 then starts the numbering at 0.
    QVERIFY(set.fromOfflineDataString(data, 1));
    QCOMPARE(set.indexes(), QList<int>{0});
    int tag = 0;
    QVERIFY(set.tagOf(0, tag));
    QCOMPARE(tag, 8);
}

void TestScanImageSet::emptyFieldsKeepTheirPlace()
{
    const QString e = ScanImageSet::EntryMarker;
    const QString f = ScanImageSet::FieldMarker;
    QObject owner;
    ScanImageSet source;
    source.addImage(0, 3, ellipse(&owner, 1, 2), picture(10), QString());
    const QString png = QString::fromLatin1(fileBytes(source.imagePath(0)).toBase64());
    ScanImageSet set;
    // An empty centre stays in its place instead of moving the picture into it.
    QVERIFY(set.fromOfflineDataString(e + "6" + f + f + "7" + f + png + f + "note"));
    Ellipse out;
    QImage image;
    QString text;
    int tag = 0;
    QVERIFY(set.entry(0, tag, &out, image, text));
    QCOMPARE(out.cx(), 0.0);
    QCOMPARE(out.cy(), 7.0);
    QCOMPARE(text, QStringLiteral("note"));
    QCOMPARE(image.convertToFormat(QImage::Format_Grayscale8), picture(10));
}

void TestScanImageSet::unreadablePictureIsReported()
{
    const QString e = ScanImageSet::EntryMarker;
    const QString f = ScanImageSet::FieldMarker;
    QObject owner;
    ScanImageSet set;
    set.addImage(0, 3, ellipse(&owner, 1, 2), picture(10), QStringLiteral("T"));
    QVERIFY(QFile::remove(set.imagePath(0)));
    // Starts as true so that the check below proves the call itself reports the failure.
    bool ok = true;
    const QString data = set.toOfflineDataString(&ok);
    QVERIFY(!ok);
    // The missing picture leaves its field empty, which shows as two field markers in a row before
    // the "T".
    QCOMPARE(data, e + "3" + f + "1" + f + "2" + f + f + "T");

    // Read back, the missing picture is reported and the text stays a text.
    ScanImageSet other;
    QVERIFY(!other.fromOfflineDataString(data));
    QString text;
    int tag = 0;
    Ellipse out;
    QImage image;
    QVERIFY(!other.entry(0, tag, &out, image, text));
    QCOMPARE(text, QStringLiteral("T"));
    QVERIFY(!QFile::exists(other.imagePath(0)));

    // An empty picture field in the middle loses none of the later entries.
    ScanImageSet source;
    source.addImage(0, 4, ellipse(&owner, 5, 6), picture(20), QStringLiteral("U"));
    const QString png = QString::fromLatin1(fileBytes(source.imagePath(0)).toBase64());
    ScanImageSet third;
    // The first entry has no picture and the second is complete. The call reports false, yet both
    // entries are kept at indexes 0 and 1.
    QVERIFY(!third.fromOfflineDataString(data + e + "4" + f + "5" + f + "6" + f + png + f + "U"));
    QCOMPARE(third.indexes(), QList<int>({0, 1}));
    QVERIFY(!QFile::exists(third.imagePath(0)));
    QVERIFY(third.entry(1, tag, &out, image, text));
    QCOMPARE(tag, 4);
    QCOMPARE(text, QStringLiteral("U"));
    QCOMPARE(image.convertToFormat(QImage::Format_Grayscale8), picture(20));
}

void TestScanImageSet::setsKeepTheirPicturesApart()
{
    QObject owner;
    ScanImageSet first;
    first.addImage(0, 1, ellipse(&owner, 1, 1), picture(10), QString());
    {
        ScanImageSet second;
        QVERIFY(second.imageFolder() != first.imageFolder());
        // Uses the same index as the first set, and so the same file name. Just the separate
        // folders keep the two pictures from overwriting each other.
        second.addImage(0, 2, ellipse(&owner, 2, 2), picture(90), QString());
        second.clear();
    }
    QImage image;
    QVERIFY(first.loadImage(0, image));
    QCOMPARE(image.convertToFormat(QImage::Format_Grayscale8), picture(10));
}

void TestScanImageSet::clearTouchesOnlyTheSetsPictures()
{
    QString folder;
    {
        ScanImageSet set;
        folder = set.imageFolder();
        // A file named like a finger picture although the set has no entry 77. clear() goes by the
        // file name and deletes it, whereas removeImage() leaves a file alone when its index is
        // unknown.
        QFile stray(folder + QStringLiteral("off_finger_77.png"));
        QVERIFY(stray.open(QIODevice::WriteOnly));
        stray.close();
        QFile other(folder + QStringLiteral("off_5.vdf"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();
        // The same kind of name one level higher, outside the set's folder, where clear() must not
        // reach.
        QFile outside(dataSubDirPath("cache") + QStringLiteral("off_finger_3.png"));
        QVERIFY(outside.open(QIODevice::WriteOnly));
        outside.close();
        set.clear();
        QVERIFY(!QFile::exists(folder + QStringLiteral("off_finger_77.png")));
        QVERIFY(QFile::exists(folder + QStringLiteral("off_5.vdf")));
        QVERIFY(QFile::exists(dataSubDirPath("cache") + QStringLiteral("off_finger_3.png")));
    }
    // Destroying the set removes its whole folder, including the foreign file that clear() had
    // spared.
    QVERIFY(!QDir(folder).exists());
    // The set does not remove this one, so the test has to tidy up after itself.
    QFile::remove(dataSubDirPath("cache") + QStringLiteral("off_finger_3.png"));
}

// Qt Test runs this once before the first test function, which is what puts the folder in place
// ahead of any set.
void TestScanImageSet::initTestCase()
{
    // A folder that a set of an earlier run left behind, made before any set
    // of this run.
    const QString stale = dataSubDirPath("cache") + QStringLiteral("scanimages_0_4");
    QVERIFY(QDir().mkpath(stale));
    // Puts a file into the folder, so the sweep has to remove a folder that is not empty.
    QFile file(stale + QStringLiteral("/off_finger_1.png"));
    QVERIFY(file.open(QIODevice::WriteOnly));
}

void TestScanImageSet::staleFoldersOfEarlierRunsAreSwept()
{
    const QString stale = dataSubDirPath("cache") + QStringLiteral("scanimages_0_4");
    QVERIFY(QDir(stale).exists());
    ScanImageSet first;
    // Constructing a set is enough to trigger the sweep; nothing has to be added or cleared.
    QVERIFY(!QDir(stale).exists());
    ScanImageSet second; // the folders of this run stay
    QVERIFY(QDir(first.imageFolder()).exists());
    QVERIFY(QDir(second.imageFolder()).exists());
}

void TestScanImageSet::entriesReadInParallel()
{
    QObject owner;
    ScanImageSet set;
    for (int i = 0; i < 10; ++i)
        set.addImage(i, 100 + i, ellipse(&owner, i, i * 2), picture(20 * i), QString::number(i));
    // The indexes run from 0 to 9 without gaps, which is why an index can also serve as the
    // position in results.
    QVector<int> indexes = set.indexes().toVector();
    // QVector<bool> gives each element its own byte, so threads can write different elements at
    // once. A std::vector<bool> packs them into shared bytes and would not allow this.
    QVector<bool> results(indexes.size(), false);
    // blockingMap() returns when all the calls have finished, so the lambda may hold set and
    // results by reference.
    QtConcurrent::blockingMap(indexes, [&set, &results](const int &index) {
        // The output variables are local to each call, so the set is the one object the threads
        // read in common.
        int tag = 0;
        Ellipse out;
        QImage image;
        QString text;
        const bool ok = set.entry(index, tag, &out, image, text);
        // Just stores the outcome; the verdict is left to the comparison on the main thread, where
        // all ten must be true.
        results[index] = ok && tag == 100 + index && out.cy() == index * 2
                         && text == QString::number(index)
                         && image.convertToFormat(QImage::Format_Grayscale8) == picture(20 * index);
    });
    QCOMPARE(results.count(true), 10);
}

VELMORA_TEST_MAIN(TestScanImageSet)
#include "tst_scanimageset.moc"
