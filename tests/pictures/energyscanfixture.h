/*
 * Turns a set of options into the text of an experiment document, writes it to a temporary folder
 * and loads it again, so that tests start from data that went through the real reader. A test
 * changes the fields of Options it cares about and calls load, which gets the text from
 * documentText; that in turn joins the projections, chakras, diagram and fingers. A section that
 * is switched off is left out entirely. The numbers are fixed or derived from an index, so a test
 * can work out what it should find. The colour comparison at the end allows for small differences
 * between pixels.
 */
#pragma once

// Full-scan experiment documents for the energy-field, chakra and organ
// diagram tests, written as real files and loaded through DataFile.

#include "document/datafile.h"
#include "tests/document/vdftestfiles.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QVector>

#include <memory>

namespace EnergyScanFixture {

// A sector of a projection: parametric angles of the ellipse, finger and the
// finger's sector.
struct Sector
{
    // In radians. An end smaller than the start means that the sector passes through 0.
    double start;
    double end;
    int finger;
    int sector;
};

// The projections' picture: 400 x 320 pixels of the background colour, with a
// glow ring around the ellipse centred at (200, 160) with half-axes 110 and 90.
inline QImage projectionPicture(QRgb colour, QRgb background = qRgb(0, 0, 0))
{
    QImage picture(400, 320, QImage::Format_RGB32);
    picture.fill(background);
    QPainter painter(&picture);
    // Without a pen no outline widens the ellipses, and as antialiasing is off by default, each
    // pixel has either the glow or the background colour.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(colour));
    painter.drawEllipse(QPointF(200, 160), 150, 130);
    painter.setBrush(QColor(background));
    // Painting the inner ellipse over the larger one leaves a ring 40 pixels wide: 150 - 110
    // across and 130 - 90 down. It spans x from 50 to 350 and y from 30 to 290, well inside the
    // picture.
    painter.drawEllipse(QPointF(200, 160), 110, 90);
    // Painting has to be finished before the picture is handed on.
    painter.end();
    return picture;
}

// Builds one projection. Apart from sectors, intensity and colours its values are fixed, and they
// describe the geometry that projectionPicture draws, so the two must be changed together.
inline QByteArray projectionNode(const QByteArray &name, const QVector<Sector> &sectors,
                                 bool palette, int intensity, QRgb colour,
                                 QRgb background = qRgb(0, 0, 0))
{
    using namespace VdfTestFiles;
    Projection projection;
    projection.common = item("area", 1200) + item("intencity", intensity)
                        + item("midintencity", "97.5") + item("symm", "0.8");
    // The edges are inclusive: 0 to 399 and 0 to 319 cover the whole 400 x 320 picture.
    projection.croprect
            = item("left", 0) + item("top", 0) + item("right", 399) + item("bottom", 319);
    // The contour is a row of x|y pairs, a closed diamond that reaches 140 pixels from the centre
    // (200, 160) and ends on its first point. The centre and half-axes repeat those of the ellipse
    // in the picture.
    projection.contour = item("contour", "60|160|200|20|340|160|200|300|60|160")
                         + item("acenterx", 200) + item("acentery", 160) + item("axisa", 110)
                         + item("axisb", 90) + item("awidth", 30);
    QByteArray sectorItems = item("count", sectors.size());
    for (int i = 0; i < sectors.size(); ++i) {
        const QByteArray prefix = "sec" + QByteArray::number(i);
        // Seventeen significant digits bring a double back unchanged, so tests can compare against
        // the same angles; the default of six could shift a sector's border.
        sectorItems += item(prefix + "_angle1", QByteArray::number(sectors.at(i).start, 'g', 17))
                       + item(prefix + "_angle2", QByteArray::number(sectors.at(i).end, 'g', 17))
                       + item(prefix + "_finger", sectors.at(i).finger)
                       + item(prefix + "_finger_sec", sectors.at(i).sector);
    }
    projection.sectors = sectorItems;
    projection.picture = pictureText(projectionPicture(colour, background));
    // The grey picture has the size of the coloured one. Without the palette option the node goes
    // without it.
    if (palette)
        projection.pictureBw = greyPictureText(400, 320);
    return projection.node(name);
}

// Four sectors around the ellipse; the last wraps through 0.
inline QVector<Sector> defaultSectors()
{
    // Each sector begins where the one before ends, so together they close the circle. The last
    // runs from 5.9 to 2 pi, about 6.28, and on to 0.3, roughly 0.68 in all.
    return {{0.3, 1.6, 0, 0}, {1.6, 3.2, 1, 1}, {3.2, 5.9, 2, 2}, {5.9, 0.3, 3, 3}};
}

// The defaults give a document with all sections except the fingers.
struct Options
{
    int sex = 0;
    int birthYear = 1980; // created 2021
    QString comments = QStringLiteral("first visit");
    bool energyField = true;
    QVector<Sector> sectors = defaultSectors();
    bool palette = true;
    int intensity = 500000;
    QRgb colour = qRgb(255, 140, 0);
    // Around the glow: black, or white as the palette pictures have it.
    QRgb background = qRgb(0, 0, 0);
    bool chakras = true;
    // Seven different values, so that a mix-up of two chakras shows.
    std::array<double, 7> chakraValues{{1, 2, 3, 4, 5, 6, 7}};
    std::array<double, 7> chakraAsymmetries{{0, 0, 0, 0, 0, 0, 0}};
    bool diagram = true;
    // Each side writes its own count, so the two lists may differ in length. The defaults mix
    // positive, negative and zero values.
    QVector<double> leftValues{0.5, -1.0, 2.0, 1.0, -0.5, 0.0};
    QVector<double> rightValues{1.5, 0.2, -2.5, 0.8, 0.0, -1.0};
    // The sectors' names, one for each value on both sides (empty: six
    // organs in turn).
    QStringList diagramNames;
    // Full-scan finger nodes (0 for none); finger f's sector s has the area
    // 10 f + s, the intensity 100 f + s and the energy f + s / 10.
    int fingerCount = 0;
    // Applies to finger index 3, stored as R4; the other fingers have four sectors.
    int finger3Sectors = 4;
};

inline QByteArray fingersSection(const Options &options)
{
    using namespace VdfTestFiles;
    QByteArray nodes;
    for (int f = 0; f < options.fingerCount; ++f) {
        // Indexes 0 to 4 become R1 to R5, and 5 to 9 become L1 to L5; index 7, for example, is L3.
        const QByteArray key
                = f < 5 ? "R" + QByteArray::number(f + 1) : "L" + QByteArray::number(f - 4);
        QByteArray sectors;
        const int count = f == 3 ? options.finger3Sectors : 4;
        for (int s = 0; s < count; ++s) {
            const QByteArray n = QByteArray::number(s);
            // Index and sector can be read back from each number: finger 7, sector 2 has area 72,
            // intensity 702 and energy 7.2.
            sectors += item("Area" + n, 10 * f + s) + item("Name" + n, "Organ")
                       + item("Intencity" + n, 100 * f + s)
                       + item("EnergyI" + n, QByteArray::number(f + s / 10.0));
        }
        // The finger's own area is a fixed 100 and not the sum of its sectors.
        nodes += "<" + key + "><common>" + item("Finger", f) + item("Area", 100)
                 + "</common><sectors>" + sectors + "</sectors></" + key + ">";
    }
    return "<fingers>" + nodes + "</fingers>";
}

inline QByteArray documentText(const Options &options)
{
    using namespace VdfTestFiles;
    QByteArray energy = "<energy>";
    if (options.energyField) {
        const QVector<Sector> &sectors = options.sectors;
        // The three projections share sectors and picture and differ only in their node names.
        energy += "<efield>"
                  + projectionNode("efieldl", sectors, options.palette, options.intensity,
                                   options.colour, options.background)
                  + projectionNode("efieldf", sectors, options.palette, options.intensity,
                                   options.colour, options.background)
                  + projectionNode("efieldr", sectors, options.palette, options.intensity,
                                   options.colour, options.background)
                  + "</efield>";
    }
    if (options.chakras) {
        QByteArray common;
        for (int k = 0; k < 7; ++k) {
            const QByteArray n = QByteArray::number(k);
            // The alignments run from 60 to 66, so each chakra has its own.
            common += item("Value" + n, QByteArray::number(options.chakraValues[size_t(k)]))
                      + item("Asymmetry" + n,
                             QByteArray::number(options.chakraAsymmetries[size_t(k)]))
                      + item("Align" + n, QByteArray::number(60 + k));
        }
        energy += "<chakras><common>" + common + "</common></chakras>";
    }
    if (options.diagram) {
        // Writes one side of the diagram; both sides use the same names, fingers and sectors for
        // the same index.
        const auto side = [&options](const QByteArray &tag, const QVector<double> &values) {
            static const char *const names[]
                    = {"Heart", "Lungs", "Liver", "Kidney", "Stomach", "Spleen"};
            QByteArray text = "<" + tag + ">" + item("count", values.size());
            for (int i = 0; i < values.size(); ++i) {
                const QByteArray n = QByteArray::number(i);
                // The fallback works per index: with two names given, the third value is still
                // called Liver.
                const QByteArray name = i < options.diagramNames.size()
                                                ? options.diagramNames.at(i).toUtf8()
                                                : QByteArray(names[i % 6]);
                // ValueI is the value raised by 5, so -1.0 is stored there as 4. Finger and sector
                // follow from the index: value 5 belongs to finger 5, sector 1.
                text += item("Name" + n, name) + item("Value" + n, QByteArray::number(values.at(i)))
                        + item("ValueI" + n, QByteArray::number(5.0 + values.at(i)))
                        + item("Finger" + n, i % 10) + item("Sector" + n, i % 4);
            }
            return text + "</" + tag + ">";
        };
        energy += "<diagram><common>" + item("hs", "0.25") + "</common>"
                  + side("left", options.leftValues) + side("right", options.rightValues)
                  + "</diagram>";
    }
    if (options.fingerCount > 0)
        energy += fingersSection(options);
    energy += "</energy>";
    // The birthday is 1 June and the document was created on 3 March 2021, so the default birth
    // year 1980 gives an age of 40, not 41.
    const QByteArray userInfo = "<userinfo>" + item("name", "Test") + item("sex", options.sex)
                                + item("birthday", QByteArray::number(options.birthYear) + "-06-01")
                                + "</userinfo>\n";
    // A fixed creation time keeps ages and dates the same on whichever day the tests run.
    const QByteArray expInfo = "<created value=\"2021-03-03T09:05:00Z\"/>"
                               + item("comments", options.comments.toUtf8());
    return experiment(userInfo + energy, expInfo);
}

// Writes the document into dir and loads it; null when loading failed.
inline std::unique_ptr<DataFile> load(const QTemporaryDir &dir, const QString &name,
                                      const Options &options)
{
    const QString path = VdfTestFiles::write(dir, name, documentText(options));
    auto file = std::make_unique<DataFile>();
    // An empty path means that writing failed, so loading is not attempted.
    if (path.isEmpty() || !file->load(path))
        return nullptr;
    return file;
}

// Whether two colours differ by at most tolerance in each channel.
inline bool near(QRgb a, QRgb b, int tolerance = 3)
{
    // Each channel is judged by itself and alpha is ignored: with the default tolerance 250 and
    // 253 match, 250 and 254 do not.
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance
           && qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

} // namespace EnergyScanFixture
