#pragma once

// Environment recordings for the monitoring window tests, stored the way the
// scanning page stores one: a stacked plot widget fed point by point
// (area, intensity, time), labels set on its points, then its values written
// into the document's section "plotdata"; and the account's rights of the
// window.

#include "cloud/userdata.h"
#include "display/multiplotwidget.h"
#include "document/datafile.h"
#include "tests/document/vdftestfiles.h"

#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QTemporaryDir>

namespace MonWindowFixture {

// The creation time of VdfTestFiles::experiment.
inline qint64 createdSeconds()
{
    return QDateTime::fromString(QStringLiteral("2021-03-03T09:05:00Z"), Qt::ISODate)
            .toSecsSinceEpoch();
}

inline double area(int i)
{
    return 1000 + (i * 37) % 200;
}

inline double intensity(int i)
{
    return 90.5 + (i * 13) % 20 * 0.25;
}

// A recording of `points` points one second apart from the creation time,
// with the labels at their point indexes; intensityPoints < 0 gives the
// intensity plot as many points as the area plot.
inline QString writeRecording(const QTemporaryDir &dir, const QString &name, int points,
                              const QMap<int, QString> &labels = {}, int intensityPoints = -1)
{
    const QString path = VdfTestFiles::write(dir, name, VdfTestFiles::experiment("<plotdata/>"));
    DataFile document;
    if (path.isEmpty() || !document.load(path))
        return QString();
    MultiPlotWidget plots;
    plots.addSeries(QStringLiteral("recording"));
    for (int i = 0; i < points; ++i)
        plots.addEnvironmentValue(area(i), intensity(i), int(createdSeconds() + i), false);
    for (auto label = labels.cbegin(); label != labels.cend(); ++label)
        plots.addLabel(label.value(), label.key());
    if (intensityPoints >= 0 && intensityPoints < points)
        plots.findPlot(QStringLiteral("plote"))->plot->cutFrom(intensityPoints, false);
    if (!plots.exportValues(&document, QStringLiteral("plotdata"), false) || !document.saveFile())
        return QString();
    return path;
}

// The account's rights: editing environment recordings, the table export
// and video recording, each on or off; the "view" function always.
inline void grantRights(bool edit, bool exportTable, bool video)
{
    const QJsonObject functions{
            {QStringLiteral("view"), QJsonObject{{QStringLiteral("export_to_csv"), exportTable}}},
            {QStringLiteral("database"),
             QJsonObject{{QStringLiteral("can_edit_environment"), edit}}},
            {QStringLiteral("addons"), QJsonObject{{QStringLiteral("record_video"), video}}}};
    UserData::instance()->loadFunctions(QJsonObject{{QStringLiteral("functions"), functions}});
}

} // namespace MonWindowFixture
