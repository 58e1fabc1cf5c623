#pragma once

#include "tests/support/testmain.h"
#include "tests/support/toolrun.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

// Helpers of the updater tests: a key pair made with openssl, patch archives
// written by Python's zipfile and signed by openssl, and snapshots of
// installation folders.
namespace UpdaterTest {

struct ZipEntry
{
    QString name;
    QByteArray data;
    int mode = -1;        // Unix mode recorded in the archive; -1: none (a non-Unix maker)
    bool deflated = true; // or stored
};

using TestSupport::runTool;

// An RSA key pair in the folder: "private.pem" and "public.pem".
inline bool makeKeyPair(const QString &folder)
{
    return runTool(QStringLiteral("openssl"), {QStringLiteral("genrsa"), QStringLiteral("-out"),
                                               folder + "/private.pem", QStringLiteral("2048")})
           && runTool(QStringLiteral("openssl"),
                      {QStringLiteral("rsa"), QStringLiteral("-in"), folder + "/private.pem",
                       QStringLiteral("-pubout"), QStringLiteral("-out"), folder + "/public.pem"});
}

// One of two RSA key pairs made once by the build, Installed or Other (two
// different pairs), copied into the folder as makeKeyPair leaves it: made
// here when the build made none.
enum class MadeKey { Installed, Other };
inline bool copyMadeKeyPair(const QString &folder, MadeKey which)
{
#ifdef UPDATER_TEST_KEYS
    const QString made = QStringLiteral(UPDATER_TEST_KEYS "/")
                         + (which == MadeKey::Installed ? "installed" : "other");
    if (QFileInfo::exists(made + "/private.pem") && QFileInfo::exists(made + "/public.pem"))
        return QFile::copy(made + "/private.pem", folder + "/private.pem")
               && QFile::copy(made + "/public.pem", folder + "/public.pem");
#else
    Q_UNUSED(which);
#endif
    return makeKeyPair(folder);
}

// "<file>.sig": the detached RSA-SHA256 signature of the file.
inline bool signFile(const QString &file, const QString &privateKey)
{
    return runTool(QStringLiteral("openssl"),
                   {QStringLiteral("dgst"), QStringLiteral("-sha256"), QStringLiteral("-sign"),
                    privateKey, QStringLiteral("-out"), file + ".sig", file});
}

// Writes the archive with Python's zipfile, entries in order; streamed: as
// written to a pipe, each entry's sizes and CRC in a data descriptor behind
// its data. The comment goes at the archive's end.
inline bool writeZip(const QString &path, const QList<ZipEntry> &entries, bool streamed = false,
                     const QByteArray &comment = QByteArray())
{
    QJsonArray list;
    for (const ZipEntry &entry : entries) {
        list.append(QJsonObject{{"name", entry.name},
                                {"data", QString::fromLatin1(entry.data.toBase64())},
                                {"mode", entry.mode},
                                {"deflated", entry.deflated}});
    }
    const char *script = R"(
import base64, json, sys, zipfile
entries = json.load(sys.stdin)
class Unseekable:
    def __init__(self, f): self.f = f
    def write(self, b): return self.f.write(b)
    def flush(self): self.f.flush()
target = open(sys.argv[1], 'wb')
with zipfile.ZipFile(Unseekable(target) if sys.argv[2] == '1' else target, 'w') as archive:
    archive.comment = base64.b64decode(sys.argv[3])
    for e in entries:
        info = zipfile.ZipInfo(e['name'], date_time=(2024, 5, 6, 7, 8, 10))
        info.compress_type = zipfile.ZIP_DEFLATED if e['deflated'] else zipfile.ZIP_STORED
        if e['mode'] >= 0:
            info.create_system = 3
            info.external_attr = e['mode'] << 16
        else:
            info.create_system = 0
            info.external_attr = 0
        archive.writestr(info, base64.b64decode(e['data']))
target.close()
)";
    return runTool(TestSupport::python,
                   {QStringLiteral("-c"), QString::fromUtf8(script), path,
                    streamed ? QStringLiteral("1") : QStringLiteral("0"),
                    QString::fromLatin1(comment.toBase64())},
                   QJsonDocument(list).toJson());
}

// Every entry below the folder: relative path -> type, mode and content, so
// that two snapshots are equal exactly when the trees are byte-identical.
inline QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> tree;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString key = QDir(folder).relativeFilePath(path);
        QByteArray value = QByteArray::number(int(info.permissions()), 16) + ':';
        if (info.isSymLink())
            value += "link:" + info.symLinkTarget().toUtf8();
        else if (info.isDir())
            value += "dir";
        else
            value += TestSupport::fileBytes(path);
        tree.insert(key, value);
    }
    return tree;
}

// A journal text written by hand: each "{field}" becomes the record's
// "<length>:field".
inline QByteArray journalFields(const QByteArray &journal)
{
    QByteArray text;
    for (int at = 0; at < journal.size(); ++at) {
        const int end = journal.indexOf('}', at);
        if (journal[at] == '{' && end > at) {
            const QByteArray field = journal.mid(at + 1, end - at - 1);
            text += QByteArray::number(field.size()) + ':' + field;
            at = end;
        } else {
            text += journal[at];
        }
    }
    return text;
}

} // namespace UpdaterTest
