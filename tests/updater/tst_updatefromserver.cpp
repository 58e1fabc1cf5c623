/*
 * Runs the real updater as a separate process against an update server on the loopback address and
 * judges it by what a user could see: exit code, console output, log and installation folder. A
 * test builds an archive, signs a text that ties it to a version, publishes both with a list of
 * records and starts the updater. The server also keeps the requests it got, so tests can tell a
 * skipped download from one that was fetched and refused. Server and installation are made anew
 * for each data row, while the keys are made once; the helpers work only between init and cleanup,
 * when the server exists.
 */
#include "updatehttpserver.h"
#include "updaterclifixture.h"
#include "updatertestsupport.h"

#include <QCryptographicHash>

using UpdaterTest::HttpAnswer;
using UpdaterTest::ZipEntry;

namespace {

// The signed text of a downloaded patch of that version; the archives of
// these tests name their base, if at all, at their very end.
QByteArray serverSignedText(const QString &version, const QByteArray &archive)
{
    // The last occurrence counts, because the same words could also stand inside a packed file.
    // Without the marker the result is -1 and the signed text gets no base line at all.
    const int from = archive.lastIndexOf("skerrow patch from ");
    const QByteArray base = from >= 0 ? "base=" + archive.mid(from + 19) + "\n" : QByteArray();
    return "Skerrow update patch\nversion=" + version.toLatin1() + "\nsha256="
           + QCryptographicHash::hash(archive, QCryptographicHash::Sha256).toHex() + "\n" + base;
}

} // namespace

// Mode -cU as a user meets it: the real updater (console output) against a
// loopback HTTP server with the update list, the patches and their signatures.
class TestUpdateFromServer : public QObject, public UpdaterTest::CliFixture
{
    Q_OBJECT

private:
    // Owned by this class: made in init, deleted in cleanup and null in between. url, update and
    // servePatch use it unchecked.
    UpdaterTest::UpdateHttpServer *m_server = nullptr;

    // The path has to begin with a slash, since it is put directly behind the port.
    QString url(const QString &path) const { return m_server->base() + path; }

    // The version is the release the updater is told is installed; the files in the installation
    // folder are not consulted here. Options in more come last, usually -r with the program to
    // start afterwards.
    UpdaterTest::ProgramRun update(const QString &version, const QStringList &more = {})
    {
        return UpdaterTest::runServing(
                exe(),
                QStringList{"-l", "-cU", "-u" + url("/list?v=[version]"), "-v" + version} + more,
                root() + "/home", root());
    }

    // A signed text with the test key (or another private key).
    QByteArray sign(const QByteArray &data, const QString &privateKey = QString())
    {
        // One fixed file serves all calls, so the signature has to be read back before the next
        // call overwrites it.
        const QString file = root() + "/to-sign";
        TestSupport::writeFile(file, data);
        // An empty key name selects the key of the fixture. A failed signing returns empty bytes,
        // which servePatch would publish as an empty signature, so the failure shows up only
        // later, in the outcome of the update.
        if (!UpdaterTest::signFile(file, privateKey.isEmpty() ? m_keys.path() + "/private.pem"
                                                              : privateKey))
            return QByteArray();
        return TestSupport::fileBytes(file + ".sig");
    }

    // madeFrom: the release the patch names as the one it was made from
    QByteArray zip(const QList<ZipEntry> &entries, const QString &madeFrom = QString())
    {
        // Each call rebuilds the same file. Callers get its bytes, so they may build several
        // archives in a row.
        const QString file = root() + "/built.zip";
        // The release goes in as a trailing text of the archive, where serverSignedText finds it
        // again. With an empty madeFrom there is no such text, and the patch counts as one that
        // names no release.
        if (!UpdaterTest::writeZip(file, entries, false,
                                   madeFrom.isEmpty()
                                           ? QByteArray()
                                           : "skerrow patch from " + madeFrom.toLatin1()))
            return QByteArray();
        return TestSupport::fileBytes(file);
    }

    // Serves the archive at the path with its signature for the version.
    void servePatch(const QString &path, const QString &version, const QByteArray &archive)
    {
        // The archive must already carry its final bytes, because its hash goes into the signed
        // text. A test that wants a damaged patch replaces the archive or the signature after this
        // call.
        m_server->set(path, archive);
        m_server->set(path + '.' + version + ".sig", sign(serverSignedText(version, archive)));
    }

private slots:
    // Runs once for the whole class, as the keys do not change between tests; what a test can
    // alter is made in init.
    void initTestCase() { makeKeys(); }

    void init()
    {
        makeInstallation();
        m_server = new UpdaterTest::UpdateHttpServer;
        QVERIFY(m_server->listen());
    }

    // Qt Test calls this also after a failed check has returned early from a test, so the server
    // is released here and not at the end of the tests.
    void cleanup()
    {
        delete m_server;
        m_server = nullptr;
        removeInstallation();
    }

    // The first line of a list is a return code: 0 for no updates, 1 for records to follow, -1 for
    // an error whose text is on the next line. An expected exit code of 255 is -1 as the system
    // reports it, cut to eight bits. An empty error means success, and an empty line means that no
    // particular output is looked for.
    void listAnswers_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("line");
        QTest::newRow("no updates")
                << QByteArray("0\n") << 0 << QString() << "No updates on server.";
        QTest::newRow("no record") << QByteArray("1\n") << 0 << QString() << "Start updating.";
        // The number at the start of the line is enough; the word after it does not make the code
        // unknown, unlike a line that has no number.
        QTest::newRow("code with a word") << QByteArray("1 records\n") << 0 << QString() << "";
        QTest::newRow("server error") << QByteArray("-1\nServer down for maintenance\n") << 255
                                      << "Runtime exception: Server down for maintenance"
                                      << "";
        // There is no second line to take the text from, so the error reported is the failed read
        // and not an empty message.
        QTest::newRow("error without text")
                << QByteArray("-1") << 255 << "Runtime exception: Can't read next line"
                << "";
        QTest::newRow("unknown code")
                << QByteArray("2\n") << 255 << "Runtime exception: wrong retcode: 2"
                << "";
        QTest::newRow("no number")
                << QByteArray("ok\n") << 255 << "Runtime exception: wrong retcode: ok"
                << "";
        QTest::newRow("empty body")
                << QByteArray() << 255 << "Runtime exception: Can't read next line"
                << "";
        // An empty line within the list is an error and not a separator to skip, even with a
        // well-formed record after it.
        QTest::newRow("empty record") << QByteArray("1\n\n1.0.0.9=http://127.0.0.1:1/x\n") << 255
                                      << "Runtime exception: bad update record"
                                      << "";
        // A version needs four parts. The message repeats the whole record directly after the word
        // "version", and the comparison is literal.
        QTest::newRow("three-part version")
                << QByteArray("1\n1.0.9=http://127.0.0.1:1/x\n") << 255
                << "Runtime exception: bad update version1.0.9=http://127.0.0.1:1/x"
                << "";
    }

    void listAnswers()
    {
        QFETCH(QByteArray, list);
        QFETCH(int, code);
        QFETCH(QString, error);
        QFETCH(QString, line);
        m_server->set("/list", list);
        // Taken before the run, so that the last check covers files added, changed or removed by
        // any of the answers.
        const QMap<QString, QByteArray> before = UpdaterTest::snapshot(inst());
        const UpdaterTest::ProgramRun result = update("1.0.0.6", {"-r" + restartProgram()});
        QCOMPARE(result.code, code);
        // Exactly one request: the list is not asked for again after an error, and no patch is
        // fetched.
        QCOMPARE(m_server->requests, QStringList{"/list?v=1.0.0.6"});
        QVERIFY(result.out.startsWith(
                "Start updating.\nStart download file: " + url("/list?v=1.0.0.6") + '\n'));
        if (!line.isEmpty())
            QVERIFY2(result.out.contains(line + '\n'), qPrintable(result.out));
        if (error.isEmpty()) {
            QCOMPARE(result.err, QString());
            // The program given with -r leaves this file and may still be running when the updater
            // has ended, so the check waits for it.
            QTRY_VERIFY(QFile::exists(root() + "/restarted"));
        } else {
            QVERIFY2(result.err.startsWith(error + '\n'), qPrintable(result.err));
            QVERIFY(result.err.contains("Errors occurred during execution. See log for details.\n"
                                        + logPath()));
            QVERIFY(log().contains(":\tError: " + error + '\n'));
            // That a program was not started cannot be waited for; the log shows it at once.
            QVERIFY(!log().contains("Start program: " + root()));
        }
        QCOMPARE(UpdaterTest::snapshot(inst()), before);
    }

    void appliesTheNewerRecordsInOrder()
    {
        servePatch("/p/old.zip", "1.0.0.5", zip({{"old.txt", "too old", 0100644}}));
        // Covers three things a patch brings besides plain text: a larger file, the executable
        // mode, and an action that removes a file of the installation.
        servePatch("/p/seven.zip", "1.0.0.7",
                   zip({{"f.txt", "seven", 0100644},
                        {"bin/tool", QByteArray(30000, 't'), 0100755},
                        {"__app_upd_actions.txt", "rm===keep.txt\n"}}));
        servePatch("/p/eight.zip", "1.0.0.8", zip({{"f.txt", "eight", 0100644}}));
        // The lines end in CR LF and one address has a space before it. Neither may end up in the
        // address, or the requests compared below would differ.
        m_server->set("/list", "1\r\n1.0.0.5=" + url("/p/old.zip").toUtf8()
                                       + "\r\n1.0.0.7= " + url("/p/seven.zip").toUtf8()
                                       + "\r\n1.0.0.8=" + url("/p/eight.zip").toUtf8() + "\r\n");
        const UpdaterTest::ProgramRun result = update("1.0.0.6", {"-r" + restartProgram()});
        QCOMPARE(result.err, QString());
        QCOMPARE(result.code, 0);
        QCOMPARE(m_server->requests,
                 QStringList({"/list?v=1.0.0.6", "/p/seven.zip", "/p/seven.zip.1.0.0.7.sig",
                              "/p/eight.zip", "/p/eight.zip.1.0.0.8.sig"}));
        QVERIFY(log().contains(":\tSkip old version: 1.0.0.5\n"));
        // patches that name no release they were made from, as older ones
        QVERIFY(log().contains(":\tWarning: the update to version 1.0.0.7 names no release it "
                               "was made from; it is applied onto the installed release 1.0.0.6 "
                               "unchecked.\n"));
        QVERIFY(!QFile::exists(inst() + "/old.txt"));
        QCOMPARE(TestSupport::fileBytes(inst() + "/f.txt"), QByteArray("eight"));
        QCOMPARE(TestSupport::fileBytes(inst() + "/bin/tool"), QByteArray(30000, 't'));
        QVERIFY(QFileInfo(inst() + "/bin/tool").isExecutable());
        QVERIFY(!QFile::exists(inst() + "/keep.txt"));
        QVERIFY(result.out.contains("Start updating to version: 1.0.0.7\n"));
        // The second patch may begin only once the first has been applied, as it builds on the
        // files the first one left.
        QVERIFY(result.out.indexOf("Start updating to version: 1.0.0.8\n")
                > result.out.indexOf("End pathing."));
        // the status line is replaced in place and closed by an empty line
        QVERIFY2(result.out.contains(QRegularExpression(
                         "Start download file: [^\\n]*/p/seven.zip\\n(Downloading [0-9.,]+ [KB]+ / "
                         "[0-9.,]+ [KB]+        \\r)+\\nDownload complete.\\n")),
                 qPrintable(result.out));
        QVERIFY(log().contains(
                QRegularExpression(":\\tDownloaded to: [^\\n]*/skerrow-[^/]+/patch-")));
        QVERIFY(log().contains(":\tStatus: 200 Reason: OK Content-length: "));
        QTRY_VERIFY(QFile::exists(root() + "/restarted"));
    }

    // The list comes over plain HTTP and may be reordered: a version at or
    // below the newest one applied in the run is skipped, so that the
    // installation never goes back.
    void newestVersionWinsInAReorderedList()
    {
        servePatch("/p/seven.zip", "1.0.0.7",
                   zip({{"f.txt", "seven", 0100644}, {"seven.txt", "7", 0100644}}));
        servePatch("/p/six.zip", "1.0.0.6",
                   zip({{"f.txt", "six", 0100644}, {"six.txt", "6", 0100644}}));
        servePatch("/p/eight.zip", "1.0.0.8", zip({{"eight.txt", "8", 0100644}}));
        m_server->set("/list", "1\n1.0.0.7=" + url("/p/seven.zip").toUtf8()
                                       + "\n1.0.0.6=" + url("/p/six.zip").toUtf8()
                                       + "\n1.0.0.7=" + url("/p/seven.zip").toUtf8()
                                       + "\n1.0.0.8=" + url("/p/eight.zip").toUtf8() + "\n");
        const UpdaterTest::ProgramRun result = update("1.0.0.5");
        QCOMPARE(result.err, QString());
        QCOMPARE(result.code, 0);
        // Applied in the order of the versions, each patch once: 6 on top of
        // 5, then 7, then 8.
        QCOMPARE(m_server->requests,
                 QStringList({"/list?v=1.0.0.5", "/p/six.zip", "/p/six.zip.1.0.0.6.sig",
                              "/p/seven.zip", "/p/seven.zip.1.0.0.7.sig", "/p/eight.zip",
                              "/p/eight.zip.1.0.0.8.sig"}));
        QVERIFY(!log().contains(":\tSkip old version: 1.0.0.6\n"));
        QCOMPARE(log().count(":\tSkip old version: 1.0.0.7\n"), 1);
        // Patches 6 and 7 write this file and 8 does not, so "seven" proves that 6 came before 7.
        QCOMPARE(TestSupport::fileBytes(inst() + "/f.txt"), QByteArray("seven"));
        QCOMPARE(TestSupport::fileBytes(inst() + "/six.txt"), QByteArray("6"));
        QCOMPARE(TestSupport::fileBytes(inst() + "/seven.txt"), QByteArray("7"));
        QVERIFY(QFile::exists(inst() + "/eight.txt"));
    }

    // Each patch names the release it was made from: one made from another
    // release than the one installed at its turn (a list with a gap) is
    // refused with a word, and nothing of it is applied; what came before it
    // in the run stays applied.
    void patchesApplyOnlyOntoTheirOwnRelease_data()
    {
        // A list entry is the version, a colon and the release it was made from, with commas
        // between entries. The release reached is also the one the error must name as installed.
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("list"); // version:made-from, ...
        QTest::addColumn<QString>("reached");
        QTest::addColumn<QString>("refused"); // the record refused, if any
        QTest::newRow("made from the installed release") << "1.0.0.6"
                                                         << "1.0.0.7:1.0.0.6"
                                                         << "1.0.0.7"
                                                         << "";
        QTest::newRow("a gap in the list") << "1.0.0.5"
                                           << "1.0.0.7:1.0.0.6"
                                           << "1.0.0.5"
                                           << "1.0.0.7:1.0.0.6";
        QTest::newRow("each from the one before") << "1.0.0.5"
                                                  << "1.0.0.6:1.0.0.5,1.0.0.7:1.0.0.6"
                                                  << "1.0.0.7"
                                                  << "";
        QTest::newRow("a gap after the first") << "1.0.0.5"
                                               << "1.0.0.6:1.0.0.5,1.0.0.8:1.0.0.7"
                                               << "1.0.0.6"
                                               << "1.0.0.8:1.0.0.7";
        // Nothing follows the colon, so zip adds no trailing text and the signed text has no base
        // line; such a patch is applied without the comparison.
        QTest::newRow("one that names no release, as before") << "1.0.0.5"
                                                              << "1.0.0.7:"
                                                              << "1.0.0.7"
                                                              << "";
    }

    void patchesApplyOnlyOntoTheirOwnRelease()
    {
        QFETCH(QString, installed);
        QFETCH(QString, list);
        QFETCH(QString, reached);
        QFETCH(QString, refused);
        QByteArray body = "1\n";
        // each release leaves its version in release.txt and a file of its own
        for (const QString &record : list.split(',')) {
            const QString version = record.section(':', 0, 0);
            const QString path = "/p/" + version + ".zip";
            servePatch(path, version,
                       zip({{"release.txt", version.toLatin1(), 0100644},
                            {version + ".txt", version.toLatin1(), 0100644}},
                           record.section(':', 1)));
            body += version.toLatin1() + '=' + url(path).toUtf8() + '\n';
        }
        m_server->set("/list", body);
        // Written beforehand so that the file has a known content even if the first patch is
        // refused; the check against the release reached then holds for all rows.
        TestSupport::writeFile(inst() + "/release.txt", installed.toLatin1());
        const UpdaterTest::ProgramRun result = update(installed, {"-r" + restartProgram()});
        QCOMPARE(TestSupport::fileBytes(inst() + "/release.txt"), reached.toLatin1());
        if (refused.isEmpty()) {
            QCOMPARE(result.err, QString());
            QCOMPARE(result.code, 0);
            QTRY_VERIFY(QFile::exists(root() + "/restarted"));
            return;
        }
        QCOMPARE(result.code, 255); // -1
        const QString version = refused.section(':', 0, 0);
        QVERIFY2(result.err.contains("The update to version " + version
                                     + " cannot be applied: it was made from release "
                                     + refused.section(':', 1) + ", and the installed release is "
                                     + reached + "."),
                 qPrintable(result.err));
        QVERIFY(!QFile::exists(inst() + '/' + version + ".txt"));
        // Work entries of the updater begin with a dot, so they are listed only with QDir::Hidden.
        // A refusal must leave none behind.
        QVERIFY(QDir(inst()).entryList({".skerrow-*"}, QDir::AllEntries | QDir::Hidden).isEmpty());
        QVERIFY(!QFile::exists(root() + "/restarted"));
    }

    // The first column selects a branch in the test; a word without a branch of its own ends up as
    // the file address. Errors are compared by their beginning, because byte counts and paths
    // differ from run to run.
    void refusedPatchesLeaveTheInstallation_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("error");
        const QString mismatch = "Data error: Patch signature does not match: ";
        QTest::newRow("relabelled as newer") << "relabelled" << mismatch;
        QTest::newRow("tampered archive") << "tampered" << mismatch;
        QTest::newRow("other key") << "other key" << mismatch;
        QTest::newRow("no signature")
                << "no signature"
                << "HTTP Exception: Invalid http response: Status: 404 reason: Not Found";
        QTest::newRow("patch missing")
                << "patch missing"
                << "HTTP Exception: Invalid http response: Status: 404 reason: Not Found";
        QTest::newRow("body shorter than its length")
                << "short"
                << "Malformed message: Incomplete download: received ";
        QTest::newRow("ftp address") << "ftp"
                                     << "Unknown URI scheme: ftp://127.0.0.1/p/new.zip";
        QTest::newRow("file address") << "file"
                                      << "Unknown URI scheme: file://";
    }

    void refusedPatchesLeaveTheInstallation()
    {
        QFETCH(QString, damage);
        QFETCH(QString, error);
        // Applied, this patch would change keep.txt and make a folder, so the snapshot shows
        // unpacked files as well as executed actions.
        const QByteArray archive = zip({{"keep.txt", "replaced", 0100644, false},
                                        {"__app_upd_actions.txt", "mkd===made\n"}});
        QString address = url("/p/new.zip");
        servePatch("/p/new.zip", "1.0.0.7", archive);
        if (damage == "relabelled") {
            // a signed 1.0.0.7 listed as 1.0.0.9, its signature copied to the new name
            m_server->set("/p/new.zip.1.0.0.9.sig", sign(serverSignedText("1.0.0.7", archive)));
        } else if (damage == "tampered") {
            QByteArray bytes = archive;
            // Changes one byte and keeps the length, so only the hash can tell. The word is
            // searched for in the raw archive, so keep.txt has to be stored there uncompressed.
            bytes[bytes.indexOf("replaced")] = 'R';
            m_server->set("/p/new.zip", bytes);
            // Signed over the untouched archive and for the listed version, which leaves the
            // changed byte as the only reason to refuse.
            m_server->set("/p/new.zip.1.0.0.9.sig", sign(serverSignedText("1.0.0.9", archive)));
        } else if (damage == "other key") {
            // The folder is removed at the end of this branch, so the signing has to happen inside
            // it. Text and version are right; only the key differs.
            QTemporaryDir other;
            QVERIFY(UpdaterTest::copyMadeKeyPair(other.path(), UpdaterTest::MadeKey::Other));
            m_server->set("/p/new.zip.1.0.0.9.sig", sign(serverSignedText("1.0.0.9", archive),
                                                         other.path() + "/private.pem"));
        } else if (damage == "no signature") {
            // only the archive's own signature of -cF, none for the version
            m_server->set("/p/new.zip.sig", sign(archive));
        } else if (damage == "patch missing") {
            address = url("/p/absent.zip");
        } else if (damage == "short") {
            // Announces the full size but sends 40 bytes less. The signature is right for the full
            // archive, so the error has to come from the missing bytes.
            m_server->set("/p/new.zip",
                          HttpAnswer{200, "OK", archive.left(archive.size() - 40), archive.size()});
            m_server->set("/p/new.zip.1.0.0.9.sig", sign(serverSignedText("1.0.0.9", archive)));
        } else if (damage == "ftp") {
            address = "ftp://127.0.0.1/p/new.zip";
        } else {
            address = "file://" + root() + "/p/new.zip";
        }
        m_server->set("/list", "1\n1.0.0.9=" + address.toUtf8() + "\n");
        const QMap<QString, QByteArray> before = UpdaterTest::snapshot(inst());
        const UpdaterTest::ProgramRun result = update("1.0.0.6", {"-r" + restartProgram()});
        QCOMPARE(result.code, 255); // -1
        QVERIFY2(result.err.startsWith(error), qPrintable(result.err));
        QVERIFY(result.err.contains("Errors occurred during execution. See log for details.\n"));
        // The refusal has to come before unpacking begins, not be a repair afterwards.
        QVERIFY(!result.out.contains("Start extracting"));
        QCOMPARE(UpdaterTest::snapshot(inst()), before);
        QVERIFY(!log().contains("Start program: " + root()));
        // the private download folder is gone
        const QString downloaded
                = QRegularExpression(":\\tDownloaded to: ([^\\n]*)\\n").match(log()).captured(1);
        // Empty in the cases that end before the log names a file, such as a refused address;
        // there is then no folder to look for.
        if (!downloaded.isEmpty()) {
            QVERIFY(!QFile::exists(downloaded));
            QVERIFY(!QFileInfo::exists(QFileInfo(downloaded).path()));
        }
    }

    void listAddressSchemes_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("error");
        QTest::newRow("file") << "file:///etc/hostname"
                              << "Unknown URI scheme: file:///etc/hostname";
        QTest::newRow("list missing") << "http://127.0.0.1:%1/none"
                                      << "HTTP Exception: Invalid http response: Status: 404 "
                                         "reason: Not Found";
    }

    // Calls the updater directly because update always asks the test server for /list, while here
    // the address of the list is what varies.
    void listAddressSchemes()
    {
        QFETCH(QString, address);
        QFETCH(QString, error);
        // The part after the last colon of the base is the port, known only while the server runs:
        // a base ending in :40123 puts 40123 in place of %1. An address without %1 stays as it is.
        const UpdaterTest::ProgramRun result = UpdaterTest::runServing(
                exe(),
                {"-l", "-cU",
                 "-u" + QString(address).replace("%1", m_server->base().section(':', -1)),
                 "-v1.0.0.0"},
                root() + "/home", root());
        QCOMPARE(result.code, 255);
        QVERIFY2(result.err.startsWith(error + '\n'), qPrintable(result.err));
    }

    // The two failures are separate checks: an unknown issuer, and a known certificate made out to
    // another host. An empty failure text marks the row that must succeed.
    void httpsChecksTheCertificate_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("failure");
        QTest::newRow("trusted certificate") << true << "127.0.0.1"
                                             << ""
                                             << "";
        QTest::newRow("unknown certificate") << false << "127.0.0.1"
                                             << "SSL Exception: "
                                             << "certificate verify failed";
        QTest::newRow("certificate of another host") << true << "other.invalid"
                                                     << "Certificate validation error: "
                                                     << "Unacceptable certificate from 127.0.0.1";
    }

    void httpsChecksTheCertificate()
    {
        QFETCH(bool, trusted);
        QFETCH(QString, name);
        QFETCH(QString, prefix);
        QFETCH(QString, failure);
        const QString certificate = root() + "/server.pem";
        const QString key = root() + "/server.key";
        QVERIFY(UpdaterTest::runTool(
                "openssl",
                {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out",
                 certificate, "-days", "2", "-subj", "/CN=" + name, "-addext",
                 (name == "127.0.0.1" ? "subjectAltName=IP:" : "subjectAltName=DNS:") + name}));
        // A server of its own with TLS; the plain one from init stays idle in this test. The list
        // names this server's base, so the patch comes over TLS too.
        UpdaterTest::UpdateHttpServer tls;
        if (!tls.listenTls(certificate, key))
            QSKIP("no TLS in this Qt build");
        const QByteArray archive = zip({{"tls.txt", "over tls", 0100644}});
        tls.set("/p/tls.zip", archive);
        tls.set("/p/tls.zip.1.0.0.7.sig", sign(serverSignedText("1.0.0.7", archive)));
        tls.set("/list", "1\n1.0.0.7=" + tls.base().toUtf8() + "/p/tls.zip\n");
        // the certificate authorities the system's TLS library trusts
        QMap<QString, QString> variables{{"SSL_CERT_DIR", root() + "/no-cas"}};
        // The certificate itself serves as the authority, or a file that does not exist. The
        // folder variable names a missing folder in both cases, so that authorities installed on
        // the machine cannot change the result.
        variables.insert("SSL_CERT_FILE", trusted ? certificate : root() + "/no-cas.pem");
        const UpdaterTest::ProgramRun result = UpdaterTest::runServing(
                exe(), {"-l", "-cU", "-u" + tls.base() + "/list?v=[version]", "-v1.0.0.6"},
                root() + "/home", root(), variables);
        if (failure.isEmpty()) {
            QCOMPARE(result.err, QString());
            QCOMPARE(result.code, 0);
            QCOMPARE(TestSupport::fileBytes(inst() + "/tls.txt"), QByteArray("over tls"));
        } else {
            QCOMPARE(result.code, 255);
            QVERIFY2(result.err.startsWith(prefix) && result.err.contains(failure),
                     qPrintable(result.err));
            // The connection must end during the handshake, before even the address of the list
            // has been sent.
            QVERIFY(tls.requests.isEmpty());
            QVERIFY(!QFile::exists(inst() + "/tls.txt"));
        }
    }

    void privateDownloadFile()
    {
        // the archive is written with mode 0600 into a folder of mode 0700; an
        // action of the patch itself looks at both while they exist
        const QString probe = root() + "/probe.txt";
        // The loop prints the mode of each download folder and then of the patch in it, into a
        // probe file outside the installation. It has to run as an action because the folder is
        // gone once the updater ends.
        const QByteArray archive = zip(
                {{"__app_upd_actions.txt",
                  ("sh===/bin/sh===-c|||||for d in \"${TMPDIR:-/tmp}\"/skerrow-*; do stat -c '%a' "
                   "\"$d\" \"$d\"/patch-*; done > '"
                   + probe + "'\n")
                          .toUtf8()}});
        servePatch("/p/probe.zip", "2.0.0.0", archive);
        m_server->set("/list", "1\n2.0.0.0=" + url("/p/probe.zip").toUtf8() + "\n");
        // Set in this process so that the updater inherits it. With a temporary folder of its own,
        // the pattern in the action finds only this run's download.
        QVERIFY(qputenv("TMPDIR", (root() + "/tmp").toUtf8()));
        QVERIFY(QDir().mkpath(root() + "/tmp"));
        const UpdaterTest::ProgramRun result = update("1.0.0.0");
        // Reset before the checks, since a failed one returns at once and would leave the variable
        // set for the tests that follow.
        qunsetenv("TMPDIR");
        QCOMPARE(result.err, QString());
        QCOMPARE(result.code, 0);
        QCOMPARE(TestSupport::fileBytes(probe), QByteArray("700\n600\n"));
        QVERIFY(QDir(root() + "/tmp").isEmpty());
    }

    // The first patch replaces the updater, so the run must stop there and let the new updater go
    // on. Two processes take part, and the second outlives the call to update.
    void selfUpdateRestartsWithTheReachedVersion()
    {
        TestSupport::writeFile(inst() + "/f.txt", "one");
        // Bytes added behind the end of an executable do not keep it from starting, so the new
        // updater works like the old one but can be told apart by its content.
        const QByteArray newExecutable = TestSupport::fileBytes(exe()) + "v2";
        servePatch("/p/self.zip", "1.0.0.7", zip({{"Skerrow", newExecutable, 0100755}}));
        servePatch("/p/next.zip", "1.0.0.8", zip({{"f.txt", "after restart", 0100644}}));
        m_server->set("/list", "1\n1.0.0.7=" + url("/p/self.zip").toUtf8()
                                       + "\n1.0.0.8=" + url("/p/next.zip").toUtf8() + "\n");
        const UpdaterTest::ProgramRun result = update("1.0.0.6", {"-r" + restartProgram()});
        QCOMPARE(result.err, QString());
        QCOMPARE(result.code, 0);
        QVERIFY(result.out.contains("Need restart updater.\n"));
        // this run stopped at the updater's own patch
        QCOMPARE(TestSupport::fileBytes(inst() + "/f.txt"), QByteArray("one"));
        QCOMPARE(TestSupport::fileBytes(exe()), newExecutable);
        QVERIFY(log().contains(
                QRegularExpression(":\\tStart program: " + QRegularExpression::escape(exe())
                                   + ", Args : -cU -l -r[^ ]+ -u[^ ]+ -v1.0.0.7 -w\\d+\\n")));
        // the restarted updater waits, removes the old file, asks again with
        // the reached version and applies the rest, then starts -r
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(root() + "/restarted"), 60000);
        QCOMPARE(TestSupport::fileBytes(inst() + "/f.txt"), QByteArray("after restart"));
        QVERIFY(m_server->requests.contains("/list?v=1.0.0.7"));
        // the first run fetched the updater's patch once; the second only the rest
        QCOMPARE(m_server->requests.count("/p/self.zip"), 1);
        QCOMPARE(m_server->requests.count("/p/next.zip"), 1);
        QVERIFY(!QFile::exists(exe() + ".oldversion"));
        QVERIFY(log().contains(":\tRemove file: " + exe() + ".oldversion\n"));
        // The second run gets the same list again and passes over the updater's patch by its
        // version.
        QVERIFY(log().contains(":\tSkip old version: 1.0.0.7\n"));
        // both runs have ended before the folder goes
        QTRY_COMPARE_WITH_TIMEOUT(log().count("---------- End program ----------"), 2, 60000);
    }
};

VELMORA_TEST_MAIN(TestUpdateFromServer)
#include "tst_updatefromserver.moc"
