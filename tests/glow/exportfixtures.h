#pragma once

// Synthetic finger pictures and calibration files for the tests of the
// result-file export.

#include "glow/export/fingerresultfiles.h"
#include "glow/glowcalibration.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QString>

#include <clocale>
#include <cmath>
#include <cstdio>

namespace ExportFixture {

constexpr int Width = 370;
constexpr int Height = 285;

// A finger picture: the dark finger (an upright ellipse) inside a glow ring
// whose width and brightness change around the finger, differently for each
// finger. glowWidth is the mean width of the ring in pixels.
inline QImage fingerPicture(int finger, double glowWidth = 22.0, double cx = 185.0,
                            double cy = 142.0, int width = Width, int height = Height)
{
    QImage image(width, height, QImage::Format_Grayscale8);
    image.fill(0);
    const double a = 42.0 + finger; // across the finger
    const double b = 55.0 + finger; // along the finger
    for (int y = 0; y < height; ++y) {
        uchar *row = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const double dx = x - cx;
            const double dy = y - cy;
            const double angle = std::atan2(dy, dx);
            // Radius of the finger's outline on this ray.
            const double c = std::cos(angle);
            const double s = std::sin(angle);
            const double rIn = a * b / std::sqrt(b * b * c * c + a * a * s * s);
            const double ring = glowWidth + 6.0 * std::sin(3.0 * angle + finger);
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d < rIn || d >= rIn + ring)
                continue;
            const double t = (d - rIn) / ring;
            double value = (200.0 - 140.0 * t) * (0.8 + 0.2 * std::cos(2.0 * angle + 0.7 * finger));
            row[x] = static_cast<uchar>(std::max(31.0, std::min(255.0, value)));
        }
    }
    return image;
}

inline bool writeFingerPicture(const QString &path, int finger, double glowWidth = 22.0)
{
    return fingerPicture(finger, glowWidth).save(path, "PNG");
}

inline void writeCalibration(const QString &path, DeviceType::Type type, double calValue = 120.0,
                             double multiplier = -1.0)
{
    GlowCalibration c;
    c.calValue = calValue;
    c.multiplier = multiplier;
    c.deviceType.setType(type);
    writeCalibrationIni(c, path);
}

// Switches the C library's numbers to a locale with a decimal comma, as Qt
// does with a German user's locale, while it lives. The locale is built into
// a private folder; active() tells whether that worked on this machine.
class CommaLocale
{
public:
    explicit CommaLocale(const QString &folder)
    {
        QDir().mkpath(folder);
        const QString definition = folder + "/comma.def";
        QFile def(definition);
        if (!def.open(QIODevice::WriteOnly))
            return;
        def.write("LC_CTYPE\ncopy \"POSIX\"\nEND LC_CTYPE\n"
                  "LC_COLLATE\ncopy \"POSIX\"\nEND LC_COLLATE\n"
                  "LC_MONETARY\ncopy \"POSIX\"\nEND LC_MONETARY\n"
                  "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\n"
                  "grouping 3;3\nEND LC_NUMERIC\n"
                  "LC_TIME\ncopy \"POSIX\"\nEND LC_TIME\n"
                  "LC_MESSAGES\ncopy \"POSIX\"\nEND LC_MESSAGES\n");
        def.close();
        QProcess localedef;
        localedef.start("localedef",
                        {"-c", "-i", definition, "-f", "ANSI_X3.4-1968", folder + "/xx_XX"});
        if (!localedef.waitForFinished(60000) || !QFile::exists(folder + "/xx_XX/LC_NUMERIC"))
            return;
        m_oldPath = qgetenv("LOCPATH");
        qputenv("LOCPATH", QFile::encodeName(folder));
        m_oldLocale = std::setlocale(LC_NUMERIC, nullptr);
        if (!std::setlocale(LC_NUMERIC, "xx_XX")) {
            restorePath();
            return;
        }
        char probe[32];
        std::snprintf(probe, sizeof probe, "%.1f", 1.5);
        m_active = QByteArray(probe) == "1,5";
        m_switched = true;
    }

    ~CommaLocale()
    {
        if (m_switched) {
            std::setlocale(LC_NUMERIC, m_oldLocale.constData());
            restorePath();
        }
    }

    CommaLocale(const CommaLocale &) = delete;
    CommaLocale &operator=(const CommaLocale &) = delete;

    bool active() const { return m_active; }

private:
    void restorePath()
    {
        if (m_oldPath.isNull())
            qunsetenv("LOCPATH");
        else
            qputenv("LOCPATH", m_oldPath);
    }

    QByteArray m_oldPath;
    QByteArray m_oldLocale;
    bool m_switched = false;
    bool m_active = false;
};

} // namespace ExportFixture
