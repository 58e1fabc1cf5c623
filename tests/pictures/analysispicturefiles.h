#pragma once

// Experiment documents for the analysis picture tests: written into a
// temporary folder and loaded, with the parameter sets the pictures read.

#include "document/datafile.h"
#include "tests/document/vdftestfiles.h"

#include <QByteArray>
#include <QList>
#include <QTemporaryDir>
#include <QVector>

#include <memory>
#include <vector>

namespace AnalysisPictureFiles {

// The three doshas with their energy deviations (as the pictures show them)
// and their deviations in percent.
inline QByteArray doshasSection(const QVector<double> &values, const QVector<double> &devs)
{
    using VdfTestFiles::item;
    const QList<QByteArray> names{"Vata", "Pitta", "Kapha"};
    QByteArray doshas;
    for (int i = 0; i < values.size(); ++i) {
        const QByteArray n = QByteArray::number(i);
        // The document stores a dosha shifted by 5.
        const QByteArray stored = QByteArray::number(values.at(i) + 5.0);
        doshas += item("Name" + n, names.value(i % 3)) + item("Left_value" + n, stored)
                  + item("Right_value" + n, stored)
                  + item("dev" + n, QByteArray::number(devs.value(i)));
    }
    const QByteArray organs
            = item("Name0", "Heart") + item("Left_value0", "5") + item("Right_value0", "5");
    return "<energy><organs><organs>" + organs + "</organs><doshas>" + doshas
           + "</doshas></organs></energy>";
}

inline QByteArray lifestyleSection(const QVector<double> &values)
{
    const QList<QByteArray> keys{"physical",   "nutrition", "environment",
                                 "psychology", "sleeping",  "hormonal"};
    QByteArray common;
    for (int i = 0; i < values.size() && i < keys.size(); ++i)
        common += VdfTestFiles::item(keys.at(i), QByteArray::number(values.at(i)));
    return "<energy><lifestyle><common>" + common + "</common></lifestyle></energy>";
}

inline QByteArray enneagramSection(const QVector<double> &values)
{
    // Types 6 and 7 are stored under "loyalist" and "enthusiast".
    const QList<QByteArray> keys{"reformer",     "helper",   "archiever", "individualist",
                                 "investigator", "loyalist", "enthusiast"};
    QByteArray common;
    for (int i = 0; i < values.size() && i < keys.size(); ++i)
        common += VdfTestFiles::item(keys.at(i), QByteArray::number(values.at(i)));
    return "<energy><enneagram><common>" + common + "</common></enneagram></energy>";
}

// Keeps the folder and the loaded documents for the length of a test.
class Documents
{
public:
    // A loaded document of the sections, with the comments; null when it
    // could not be loaded.
    DataFile *load(const QByteArray &sections, const QString &comments = QString())
    {
        const QString path
                = VdfTestFiles::write(m_dir, QStringLiteral("doc%1.vdf").arg(m_files.size()),
                                      VdfTestFiles::experiment(sections));
        auto file = std::make_unique<DataFile>();
        if (!file->load(path))
            return nullptr;
        file->setComments(comments);
        m_files.push_back(std::move(file));
        return m_files.back().get();
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    std::vector<std::unique_ptr<DataFile>> m_files;
};

} // namespace AnalysisPictureFiles
