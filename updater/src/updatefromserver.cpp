/*
 * Fetches the server's update list, sorts its records by version and applies each newer patch in
 * turn. For each of these the patch goes into a temporary file and its signature into memory; the
 * archive is then read back once, checked against its signature and the release it was made from,
 * and applied from that same copy in memory. updateFromServer carries the version reached from one
 * patch to the next, and the first failure ends the run. Poco exceptions are reported through
 * Routes and become a false result.
 */
#include "updatefromserver.h"

#include "extractupdate.h"
#include "httpget.h"
#include "messageroutes.h"
#include "updatelog.h"

#include <Poco/DigestEngine.h>
#include <Poco/Exception.h>
#include <Poco/Path.h>
#include <Poco/SHA2Engine.h>
#include <Poco/String.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <streambuf>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// A file only this process can reach: mode 0600 in a folder of mode 0700 of
// the temporary folder; both are removed at the end.
class PrivateTempFile
{
public:
    // The destructor does not run for an object whose constructor throws, so a failing step has to
    // undo the ones before it.
    PrivateTempFile()
    {
        std::string base = Poco::Path::temp();
        if (base.empty() || base.back() != '/')
            base += '/';
        // mkdtemp and mkstemp replace the X characters in place, so the strings end up holding the
        // real paths.
        m_folder = base + "skerrow-XXXXXX";
        if (!::mkdtemp(&m_folder[0])) {
            m_folder.clear();
            throw Poco::CreateFileException("Cannot create a temporary folder",
                                            std::strerror(errno));
        }
        m_path = m_folder + "/patch-XXXXXX";
        m_fd = ::mkstemp(&m_path[0]);
        if (m_fd < 0) {
            // Kept before rmdir, which may overwrite errno.
            const int error = errno;
            ::rmdir(m_folder.c_str());
            m_folder.clear();
            throw Poco::CreateFileException("Cannot create a temporary file", std::strerror(error));
        }
        ::fchmod(m_fd, 0600);
    }
    ~PrivateTempFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        // The file goes before the folder, as rmdir removes only an empty one.
        if (!m_path.empty())
            ::unlink(m_path.c_str());
        if (!m_folder.empty())
            ::rmdir(m_folder.c_str());
    }
    // A copy would close the same descriptor and remove the same paths a second time.
    PrivateTempFile(const PrivateTempFile &) = delete;
    PrivateTempFile &operator=(const PrivateTempFile &) = delete;

    int fd() const { return m_fd; }
    const std::string &path() const { return m_path; }

    // Empties the file for a new download.
    void truncate()
    {
        // ftruncate leaves the offset where it was; without the seek, the next download would
        // begin after a gap of zero bytes.
        if (::ftruncate(m_fd, 0) != 0 || ::lseek(m_fd, 0, SEEK_SET) != 0)
            throw Poco::WriteFileException(m_path, std::strerror(errno));
    }

    // The whole file, read through the descriptor it was written with.
    std::string readAll() const
    {
        // Writing moved the shared offset to the end of the data, where a read would find nothing.
        if (::lseek(m_fd, 0, SEEK_SET) != 0)
            throw Poco::ReadFileException(m_path, std::strerror(errno));
        std::string data;
        char buffer[65536];
        for (;;) {
            const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                throw Poco::ReadFileException(m_path, std::strerror(errno));
            if (got == 0)
                return data;
            data.append(buffer, static_cast<std::size_t>(got));
        }
    }

private:
    std::string m_folder;
    std::string m_path;
    int m_fd = -1;
};

// An output stream buffer writing straight to a descriptor.
class DescriptorBuffer : public std::streambuf
{
public:
    explicit DescriptorBuffer(int fd)
        : m_fd(fd)
    {}

protected:
    // No put area is set, so single characters arrive here and are written at once; eof carries no
    // character and counts as success.
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        const char byte = traits_type::to_char_type(c);
        return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
    }
    std::streamsize xsputn(const char *data, std::streamsize size) override
    {
        std::streamsize done = 0;
        while (done < size) {
            // write may take only a part: with 100 bytes given and 60 taken, the next round sends
            // the remaining 40 from data + 60.
            const ssize_t written
                    = ::write(m_fd, data + done, static_cast<std::size_t>(size - done));
            if (written < 0 && errno == EINTR)
                continue;
            // The short count tells the stream of the failure, and it sets its bad bit.
            if (written <= 0)
                return done;
            done += written;
        }
        return done;
    }

private:
    int m_fd;
};

bool downloadToTempFile(const std::string &address, PrivateTempFile &file)
{
    file.truncate();
    DescriptorBuffer buffer(file.fd());
    std::ostream out(&buffer);
    if (!httpGet(address, out))
        return false;
    Routes::log("Downloaded to: " + file.path());
    return true;
}

const char *const asciiBlanks = " \t\n\v\f\r";

std::string trimmedAscii(const std::string &text)
{
    const std::size_t first = text.find_first_not_of(asciiBlanks);
    if (first == std::string::npos)
        return std::string();
    // For " a b\r" the first kept index is 1 and the last is 3, so the length is 3 and the result
    // "a b".
    return text.substr(first, text.find_last_not_of(asciiBlanks) - first + 1);
}

// Only the start of the line has to be a number: "1\r" gives 1, while "" and "x1" leave end at
// start and are refused. The int limits matter where long is wider: 3000000000 fits 64 bits but is
// refused.
bool readReturnCode(const std::string &line, long &code)
{
    const char *start = line.c_str();
    char *end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would spoil
    // a good line.
    errno = 0;
    code = std::strtol(start, &end, 10);
    return end != start && errno != ERANGE && code >= INT_MIN && code <= INT_MAX;
}

} // namespace

std::string serverPatchSignedData(const Version &version, const std::string &archive)
{
    Poco::SHA2Engine sha256(Poco::SHA2Engine::SHA_256);
    sha256.update(archive.data(), archive.size());
    std::string base;
    const bool named = patchMadeFrom(archive, base);
    return "Skerrow update patch\nversion=" + version.text()
           + "\nsha256=" + Poco::DigestEngine::digestToHex(sha256.digest()) + "\n"
           + (named ? "base=" + base + "\n" : std::string());
}

std::string serverPatchSignatureAddress(const std::string &patchAddress, const Version &version)
{
    return patchAddress + "." + version.text() + ".sig";
}

bool applyServerPatch(const Version &version, const std::string &patchAddress,
                      const Version &installed, const std::string &homeFolder,
                      const std::string &ownExecutable, const std::string &publicKeyFile,
                      bool &selfUpdate)
{
    selfUpdate = false;
    Routes::phase("Updating to version " + version.text());
    Routes::info("Start updating to version: " + version.text());
    try {
        PrivateTempFile file;
        if (!downloadToTempFile(patchAddress, file))
            return false;
        const std::string signatureAddress = serverPatchSignatureAddress(patchAddress, version);
        std::ostringstream signature;
        if (!httpGet(signatureAddress, signature))
            return false;
        // the bytes that are checked are the bytes that are applied
        const std::string archive = file.readAll();
        // No return value is looked at, so a refusal stops the patch only by throwing.
        verifySignedData(serverPatchSignedData(version, archive), signature.str(), signatureAddress,
                         publicKeyFile);
        // A patch holds the changes from one release to the next: made from
        // another release than the installed one (a list with a gap), it
        // would leave a mix of both.
        std::string madeFrom;
        Version from;
        const bool named = patchMadeFrom(archive, madeFrom);
        if (!named)
            UpdateLog::instance().line("Warning: the update to version " + version.text()
                                       + " names no release it was made from; it is applied "
                                         "onto the installed release "
                                       + installed.text() + " unchecked.");
        if (named && (!from.parse(madeFrom) || from.compare(installed) != 0)) {
            Routes::error("The update to version " + version.text()
                          + " cannot be applied: it was made from release " + madeFrom
                          + ", and the installed release is " + installed.text() + ".");
            return false;
        }
        // the file goes when its patch has been applied
        return applyVerifiedPatch(archive, homeFolder, ownExecutable, selfUpdate);
    } catch (const Poco::Exception &e) {
        Routes::error(Routes::displayText(e));
    }
    return false;
}

bool updateFromServer(const std::string &addressTemplate, Version &current,
                      const std::string &homeFolder, const std::string &ownExecutable,
                      const std::string &publicKeyFile, bool &selfUpdate)
{
    // Set first, so that an early return cannot leave the caller's old value in place.
    selfUpdate = false;
    Routes::phase("Updating");
    Routes::info("Start updating.");
    const Version installed = current;
    Version newest = installed;
    try {
        const std::string address
                = Poco::replace(addressTemplate, std::string("[version]"), installed.text());
        std::ostringstream listBuffer;
        if (!httpGet(address, listBuffer))
            return false;
        std::istringstream list(listBuffer.str());
        std::string line;
        if (!std::getline(list, line))
            throw Poco::RuntimeException("Can't read next line");
        long code = 0;
        if (!readReturnCode(line, code))
            throw Poco::RuntimeException("wrong retcode: " + line);
        if (code == -1) {
            std::string reason;
            if (!std::getline(list, reason))
                throw Poco::RuntimeException("Can't read next line");
            throw Poco::RuntimeException(reason);
        }
        if (code == 0) {
            Routes::info("No updates on server.");
            return true;
        }
        if (code != 1)
            throw Poco::RuntimeException("wrong retcode: " + line);
        // Each patch is made against the release before it: the records are
        // applied in the order of their versions, whatever their order in the
        // list, so that a list out of order neither applies a patch to the
        // wrong release nor skips one.
        struct Record
        {
            Version version;
            std::string address;
        };
        std::vector<Record> records;
        // The whole list is parsed before the first patch is applied, so one bad line, even a
        // blank one, ends the run with nothing changed.
        while (std::getline(list, line)) {
            const std::size_t equals = line.find('=');
            if (equals == std::string::npos)
                throw Poco::RuntimeException("bad update record" + line);
            Record record; // each record read into a fresh value
            if (!record.version.parse(line.substr(0, equals)))
                throw Poco::RuntimeException("bad update version" + line);
            // This also drops the carriage return that getline leaves on a line ending in CRLF.
            record.address = trimmedAscii(line.substr(equals + 1));
            records.push_back(record);
        }
        // Being stable, the sort keeps records of equal version in list order, so the one listed
        // first is applied.
        std::stable_sort(records.begin(), records.end(), [](const Record &a, const Record &b) {
            return a.version.compare(b.version) < 0;
        });
        for (const Record &record : records) {
            // at or below the installed version, or one applied already
            if (record.version.compare(newest) <= 0) {
                Routes::log("Skip old version: " + record.version.text());
                continue;
            }
            // newest is passed as the installed release, since earlier rounds have moved it on.
            // After a failure the later patches are not tried, and those already applied stay.
            if (!applyServerPatch(record.version, record.address, newest, homeFolder, ownExecutable,
                                  publicKeyFile, selfUpdate))
                return false;
            newest = record.version;
            // current is assigned only here; after a run without a self-update the caller still
            // holds the version it passed in.
            if (selfUpdate) {
                current = record.version;
                break;
            }
        }
        return true;
    } catch (const Poco::Exception &e) {
        Routes::error(Routes::displayText(e));
    }
    return false;
}
