#pragma once

// Small helpers of the document tests: fixture files written into a
// temporary folder of the test.

#include "app/imagehelpers.h"
#include "document/datafile.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace VdfTestFiles {

inline QString write(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(bytes);
    file.close();
    return path;
}

inline QByteArray read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// A whole experiment file: the root tag with an "expinfo" section and the
// given body (further sections) inside.
inline QByteArray experiment(const QByteArray &body, const QByteArray &expInfo
                                                     = "<created value=\"2021-03-03T09:05:00Z\"/>")
{
    return "<velmora>\n<expinfo>\n" + expInfo + "\n</expinfo>\n" + body + "\n</velmora>\n";
}

// One item tag.
inline QByteArray item(const QByteArray &key, const QByteArray &value)
{
    return "<" + key + " value=\"" + value + "\"/>";
}

inline QByteArray item(const QByteArray &key, qint64 value)
{
    return item(key, QByteArray::number(value));
}

// Base64 text of a PNG file of the picture.
inline QByteArray pictureText(const QImage &picture)
{
    return imageToBase64(picture, "PNG").toLatin1();
}

// Base64 text of a PNG file of a grey picture whose pixel (x, y) has the
// level (x + y) % 256 plus offset.
inline QByteArray greyPictureText(int width, int height, int offset = 0)
{
    QImage picture(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y) {
        uchar *line = picture.scanLine(y);
        for (int x = 0; x < width; ++x)
            line[x] = uchar((x + y + offset) % 256);
    }
    return pictureText(picture);
}

// The node of one energy-field projection; every part can be replaced or,
// given as a null array, left out.
struct Projection
{
    QByteArray common = item("area", 1200) + item("intencity", 500) + item("midintencity", "97.5")
                        + item("symm", "0.8");
    QByteArray croprect = item("left", 0) + item("top", 0) + item("right", 39) + item("bottom", 29);
    QByteArray contour = item("contour", "10|12|20|22") + item("acenterx", 20)
                         + item("acentery", 15) + item("axisa", 8) + item("axisb", 6)
                         + item("awidth", 3);
    QByteArray sectors = item("count", 0);
    QByteArray picture = greyPictureText(40, 30);
    QByteArray pictureBw;

    QByteArray node(const QByteArray &name) const
    {
        QByteArray text = "<" + name + ">";
        if (!common.isNull())
            text += "<common>" + common + "</common>";
        if (!croprect.isNull())
            text += "<croprect>" + croprect + "</croprect>";
        if (!contour.isNull())
            text += "<contour>" + contour + "</contour>";
        if (!sectors.isNull())
            text += "<sectors>" + sectors + "</sectors>";
        if (!picture.isNull())
            text += item("picture", picture);
        if (!pictureBw.isNull())
            text += item("picturebw", pictureBw);
        return text + "</" + name + ">";
    }
};

// A complete energy-field section with three default projections.
inline QByteArray energyField()
{
    const Projection projection;
    return "<efield>" + projection.node("efieldl") + projection.node("efieldf")
           + projection.node("efieldr") + "</efield>";
}

// A "userinfo" section with the subject's sex.
inline QByteArray userInfo(int sex)
{
    return "<userinfo>" + item("sex", sex) + "</userinfo>";
}

// Loads experiment files made of the given sections, each written anew into a
// temporary folder, into one document that is kept between loads, as a
// window keeps its document.
class SectionLoader
{
public:
    bool isValid() const { return m_dir.isValid(); }
    const QTemporaryDir &dir() const { return m_dir; }
    DataFile *file() const { return m_file.get(); }

    // The document, or null when the file did not load.
    DataFile *load(const QByteArray &sections)
    {
        const QString path
                = write(m_dir, QStringLiteral("exp%1.vdf").arg(++m_count), experiment(sections));
        if (!m_file)
            m_file.reset(new DataFile);
        if (!m_file->load(path))
            return nullptr;
        return m_file.get();
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<DataFile> m_file;
    int m_count = 0;
};

} // namespace VdfTestFiles
