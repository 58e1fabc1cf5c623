/*
 * Holds one experiment in memory and moves it between a file tree and observable properties.
 * load() resets the object, reads the tree, copies the user and experiment header into members
 * through the setters, and then either takes the offline data or lets the parameter sets load the
 * result sections. saveFile() goes the other way: it writes the members into the same tree and
 * saves that, so sections it does not touch stay in it. The parameter sets are created once in the
 * constructor and reused by later loads; their loaded flag tells readers whether a set was filled.
 */
#include "document/datafile.h"

#include "app/filehelpers.h"
#include "app/logstream.h"

#include <QFile>

namespace {

// saveFile() puts this in front of the chip id and load() takes it off again, so m_chipId holds
// the bare id and repeated saving does not stack prefixes.
const QString chipIdPrefix = QStringLiteral("%cid%");

QString withoutChipIdPrefix(const QString &text)
{
    // An id stored without the prefix passes through unchanged, and at most one prefix is removed.
    return text.startsWith(chipIdPrefix) ? text.mid(chipIdPrefix.size()) : text;
}

// Stores the value and returns true only if it differs from the field. The setters emit their
// signal on true, so setting an equal value stays silent and two properties bound to each other do
// not keep notifying in a circle.
template <typename T>
bool changeValue(T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

DataFile::DataFile(QObject *parent)
    : QObject(parent)
    , m_rootName(QStringLiteral("velmora"))
{
    // A function-local static is initialised once, so the registration runs with the first
    // document only; the sum merely gives both calls one initialiser.
    static const int registered
            = qRegisterMetaType<DataFileList>("DataFileList")
              + qRegisterMetaType<ExperimentTypes::Type>("ExperimentTypes::Type");
    Q_UNUSED(registered)

    reset();

    // Passing this as parent ties the lifetime of the sets to the document and lets reset() find
    // them with findChildren(). They are created after the reset() call above, so that first call
    // has no set to mark.
    m_auraParams = new AuraParams(this);
    m_auraParamsAfter = new AuraParams(this);
    m_analysisParams = new AnalysisParams(this);
    m_analysisParamsAfter = new AnalysisParams(this);
    m_calibrationParams = new CalibrationParams(this);
    m_chakraParams = new ChakraParams(this);
    m_chakraParamsAfter = new ChakraParams(this);
    m_diagramParams = new DiagramParams(this);
    m_diagramParamsAfter = new DiagramParams(this);
    m_fingerParams = new FingerParams(this);
    m_fingerParamsAfter = new FingerParams(this);
    m_organsParams = new OrgansParams(this);
    m_lifestyleParams = new LifestyleParams(this);
    m_enneagramParams = new EnneagramParams(this);
}

// The child sets are deleted by the QObject base destructor, which runs after m_document is gone,
// so the destructor of a set must not reach into the tree.
DataFile::~DataFile() = default;

// The new document has no parent: a C++ caller must delete it, while for a call from QML the
// engine takes ownership.
DataFile *DataFile::createInstance()
{
    return new DataFile(nullptr);
}

// Runs in the constructor and at the start of load(), so a load that fails leaves an empty file
// name and sets that are marked as not loaded.
void DataFile::reset()
{
    setFileName(QString());
    setFilesize(0);
    // Written without setOfflineDataString(), because that setter would mark the document as
    // offline.
    if (changeValue(m_offlineDataString, QString()))
        emit offlineDataStringChanged();
    setIsOffline(false);
    setExpType(ExperimentTypes::UNKNOWN_SCAN);
    setChipId(QString());
    setExpLength(0);
    setExpId(-1);
    // One reading of the clock serves both fields, so a fresh document has equal creation and
    // modification times.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    setCreated(now);
    setModified(now);
    setComments(QString());
    // Age is computed from the creation date and the birthday and has no setter that could notify,
    // so its signal is sent by hand.
    emit ageChanged();
    emit birthdayValidChanged();

    // The search covers the "after" sets as well. Readers such as the table functions test
    // loaded() before they use most sets, so clearing the flag keeps values of an earlier document
    // out of their cells.
    const QList<ParamsBase *> sets = findChildren<ParamsBase *>();
    for (ParamsBase *set : sets)
        set->setLoaded(false);
}

// Returns true only when the root tag and its "expinfo" section were found; an unknown kind of
// result section is still a success.
bool DataFile::load(const QString &filename)
{
    reset();
    setFilesize(fileSize(filename));

    {
        // The tree keeps the error text of an earlier read when a file cannot
        // be opened, so that case is told apart here.
        QFile probe(filename);
        if (!probe.open(QIODevice::ReadOnly)) {
            LogStream().noquote() << QStringLiteral("Error loading VDF file: %1: %2")
                                             .arg(filename, probe.errorString());
            return false;
        }
    }
    if (!m_document.load(filename)) {
        LogStream().noquote()
                << QStringLiteral("Error loading VDF file: %1").arg(m_document.errorText());
        return false;
    }

    // root() is the node above the root tag, so the tag itself is looked up by name; a readable
    // tree with another root tag is rejected here.
    const VDFNode *rootTag = m_document.root()->child(m_rootName);
    if (!rootTag)
        return false;

    if (const VDFNode *userInfo = rootTag->child(QStringLiteral("userinfo"))) {
        setUserName(userInfo->getString(QStringLiteral("name"), QString()));
        setUserSex(userInfo->getInt(QStringLiteral("sex"), 0));
        setUserBirthday(userInfo->getDate(QStringLiteral("birthday")));
        emit ageChanged();
        emit birthdayValidChanged();
    }

    // Unlike "userinfo", this section is required.
    const VDFNode *expInfo = rootTag->child(QStringLiteral("expinfo"));
    if (!expInfo)
        return false;
    setComments(expInfo->getString(QStringLiteral("comments"), QString()));
    // The last argument reads the stored time as UTC, which matches the UTC times set by reset();
    // the conversion to local time is left to the places that show it.
    setCreated(expInfo->getDateTime(QStringLiteral("created"), true));
    setModified(expInfo->getDateTime(QStringLiteral("modified"), true));
    setIsOffline(expInfo->intEquals(QStringLiteral("offline"), 1));
    emit ageChanged();
    emit birthdayValidChanged();

    // The presence of this section outweighs the "offline" flag read above. Such a document gets
    // its type from the stored mode number, and none of its parameter sets is loaded.
    if (const VDFNode *offlineInfo = rootTag->child(QStringLiteral("offlineinfo"))) {
        setIsOffline(true);
        setChipId(withoutChipIdPrefix(offlineInfo->getString(QStringLiteral("chipid"))));
        setExpType(
                ExperimentTypes::fromCode(offlineInfo->getInt(QStringLiteral("current_mode"), 0)));
        setExpLength(offlineInfo->getInt(QStringLiteral("explength"), 0));
        setOfflineDataString(offlineInfo->getString(QStringLiteral("offline_data_string")));
    } else {
        loadResultSections(rootTag);
    }

    // Set last, so a file name that is not empty after load() means the load went through.
    // saveFile() writes back to this name.
    setFileName(filename);
    return true;
}

// The first section found decides the type, so the order of the tests matters: a root with both
// "energy" and "params" directly below it counts as a full scan. The type is set before the sets
// load, so a slot on expTypeChanged still sees them as not loaded.
void DataFile::loadResultSections(const VDFNode *rootTag)
{
    using T = ExperimentTypes;
    if (rootTag->child(QStringLiteral("plotdata"))) {
        setExpType(T::ENVIRONMENT_SCAN);
    } else if (rootTag->child(QStringLiteral("energy"))) {
        setExpType(T::FULL_SCAN);
        m_auraParams->load(QStringLiteral("energy/efield"), T::FULL_SCAN);
        m_analysisParams->load(QStringLiteral("energy/params"), T::FULL_SCAN);
        m_calibrationParams->load(QStringLiteral("energy/calibration"), T::FULL_SCAN);
        m_chakraParams->load(QStringLiteral("energy/chakras"), T::FULL_SCAN);
        m_diagramParams->load(QStringLiteral("energy/diagram"), T::FULL_SCAN);
        m_fingerParams->load(QStringLiteral("energy/fingers"), T::FULL_SCAN);
        m_organsParams->load(QStringLiteral("energy/organs"), T::FULL_SCAN);
        m_lifestyleParams->load(QStringLiteral("energy/lifestyle"), T::FULL_SCAN);
        m_enneagramParams->load(QStringLiteral("energy/enneagram"), T::FULL_SCAN);
    } else if (rootTag->child(QStringLiteral("params"))) {
        setExpType(T::STRESSTEST_SCAN);
        // In a stress test the analysis values lie in "params" itself, with calibration and
        // fingers as sections inside it.
        m_analysisParams->load(QStringLiteral("params"), T::STRESSTEST_SCAN);
        m_calibrationParams->load(QStringLiteral("params/calibration"), T::STRESSTEST_SCAN);
        m_fingerParams->load(QStringLiteral("params/fingers"), T::STRESSTEST_SCAN);
    } else if (rootTag->child(QStringLiteral("before"))) {
        setExpType(T::BA_SCAN);
        // This is the only type that fills the "after" sets. The plain sets take the "before"
        // half, so code that asks for a set without an argument gets that half.
        m_auraParams->load(QStringLiteral("before/energy/efield"), T::BA_SCAN);
        m_auraParamsAfter->load(QStringLiteral("after/energy/efield"), T::BA_SCAN);
        m_analysisParams->load(QStringLiteral("before/energy/params"), T::BA_SCAN);
        m_analysisParamsAfter->load(QStringLiteral("after/energy/params"), T::BA_SCAN);
        m_chakraParams->load(QStringLiteral("before/energy/chakras"), T::BA_SCAN);
        m_chakraParamsAfter->load(QStringLiteral("after/energy/chakras"), T::BA_SCAN);
        m_diagramParams->load(QStringLiteral("before/energy/diagram"), T::BA_SCAN);
        m_diagramParamsAfter->load(QStringLiteral("after/energy/diagram"), T::BA_SCAN);
        m_fingerParams->load(QStringLiteral("before/energy/fingers"), T::BA_SCAN);
        m_fingerParamsAfter->load(QStringLiteral("after/energy/fingers"), T::BA_SCAN);
    } else if (rootTag->child(QStringLiteral("meddata"))) {
        setExpType(T::MEDITATION_SCAN);
    } else if (rootTag->child(QStringLiteral("fingerlist"))) {
        setExpType(T::ONEFINGER_SCAN);
        m_calibrationParams->load(QStringLiteral("fingerlist/calibration"), T::ONEFINGER_SCAN);
        m_fingerParams->load(QStringLiteral("fingerlist/fingers"), T::ONEFINGER_SCAN);
    } else {
        setExpType(T::UNKNOWN_SCAN);
    }
}

// Looks at the tree rather than at the type: a "before" section with a readable creation time
// wins, and a missing or unreadable one falls back to m_created.
QDateTime DataFile::scanTime() const
{
    if (!getString(QStringLiteral("before"), QStringLiteral("created")).isEmpty()) {
        const QDateTime before
                = getDateTime(QStringLiteral("before"), QStringLiteral("created"), true);
        if (before.isValid())
            return before;
    }
    return m_created;
}

QString DataFile::displayTitle() const
{
    QString title = scanTime().toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm"));
    // simplified() trims the name and collapses inner spaces, so a name made of blanks adds no
    // dangling " - ".
    const QString subject = m_userName.simplified();
    if (!subject.isEmpty())
        title += QStringLiteral(" - ") + subject;
    return title;
}

QString DataFile::fileNameSafe(const QString &text)
{
    // Characters that file systems refuse in a file name. The colon of a
    // time ("09:38") becomes "_", as every file name of the program writes a
    // time ("09_38"); any other colon goes.
    QString result;
    result.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // The two index tests guard the neighbour lookups, so a colon at either end of the text
        // falls through to the removal below. For example, "a:b 09:38" becomes "ab 09_38".
        if (c == QLatin1Char(':') && i > 0 && i + 1 < text.size() && text.at(i - 1).isDigit()
            && text.at(i + 1).isDigit()) {
            result.append(QLatin1Char('_'));
            continue;
        }
        // Codes below 0x20 are control characters such as tab and line feed.
        if (c.unicode() < 0x20 || QStringLiteral("\\/:*?\"<>|").contains(c))
            continue;
        result.append(c);
    }
    return result;
}

// Only the user name is passed through fileNameSafe(). Suffix and extension are added as given, so
// they must already suit a file name, and the extension comes without its dot.
QString DataFile::defaultSaveFileName(const QString &extension, const QString &suffix) const
{
    QString name = scanTime().toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh_mm"));
    const QString subject = fileNameSafe(m_userName);
    if (!subject.isEmpty())
        name += QStringLiteral(" - ") + subject;
    if (!suffix.isEmpty())
        name += QLatin1Char(' ') + suffix;
    if (!extension.isEmpty())
        name += QLatin1Char('.') + extension;
    return name;
}

// Needs a file name set by load() or setFileName(). The modification time is written as it stands,
// so a caller that wants a new one sets it first.
bool DataFile::saveFile()
{
    VDFNode *rootTag = m_document.findOrCreateNode(m_rootName);
    rootTag->setInt(QStringLiteral("version"), 1);

    VDFNode *userInfo = m_document.findOrCreateNode(pathBelowRoot(QStringLiteral("userinfo")));
    userInfo->setString(QStringLiteral("name"), m_userName);
    userInfo->setInt(QStringLiteral("sex"), m_userSex);
    // An invalid birthday gives an empty string here.
    userInfo->setString(QStringLiteral("birthday"),
                        m_userBirthday.toString(QStringLiteral("yyyy-MM-dd")));

    VDFNode *expInfo = m_document.findOrCreateNode(pathBelowRoot(QStringLiteral("expinfo")));
    expInfo->setString(QStringLiteral("comments"), m_comments);
    expInfo->setString(QStringLiteral("created"), m_created.toString(Qt::ISODate));
    expInfo->setString(QStringLiteral("modified"), m_modified.toString(Qt::ISODate));
    expInfo->setString(QStringLiteral("offline"),
                       m_isOffline ? QStringLiteral("1") : QStringLiteral("0"));

    // The node is created for offline documents only, because load() takes its mere presence as
    // the offline mark.
    if (m_isOffline) {
        VDFNode *offlineInfo
                = m_document.findOrCreateNode(pathBelowRoot(QStringLiteral("offlineinfo")));
        offlineInfo->setString(QStringLiteral("chipid"), chipIdPrefix + m_chipId);
        offlineInfo->setInt(QStringLiteral("current_mode"), int(m_expType));
        offlineInfo->setInt(QStringLiteral("explength"), m_expLength);
        offlineInfo->setString(QStringLiteral("offline_data_string"), m_offlineDataString);
    }

    return m_document.save(m_fileName);
}

// The pointer stays the same for the life of the document, across load() and reset(), so callers
// may keep it but must check loaded() again after each load.
AuraParams *DataFile::auraParams(bool after) const
{
    return after ? m_auraParamsAfter : m_auraParams;
}

AnalysisParams *DataFile::analysisParams(bool after) const
{
    return after ? m_analysisParamsAfter : m_analysisParams;
}

CalibrationParams *DataFile::calibrationParams() const
{
    return m_calibrationParams;
}

ChakraParams *DataFile::chakraParams(bool after) const
{
    return after ? m_chakraParamsAfter : m_chakraParams;
}

DiagramParams *DataFile::diagramParams(bool after) const
{
    return after ? m_diagramParamsAfter : m_diagramParams;
}

FingerParams *DataFile::fingerParams(bool after) const
{
    return after ? m_fingerParamsAfter : m_fingerParams;
}

OrgansParams *DataFile::organsParams() const
{
    return m_organsParams;
}

LifestyleParams *DataFile::lifestyleParams() const
{
    return m_lifestyleParams;
}

EnneagramParams *DataFile::enneagramParams() const
{
    return m_enneagramParams;
}

// Turns "energy/efield" into "velmora/energy/efield", the form in which the tree is addressed from
// its top node.
QString DataFile::pathBelowRoot(const QString &path) const
{
    return m_rootName + QLatin1Char('/') + path;
}

VDFNode *DataFile::node(const QString &path) const
{
    return m_document.findNode(pathBelowRoot(path));
}

QString DataFile::getString(const QString &path, const QString &key,
                            const QString &defaultValue) const
{
    return m_document.getString(pathBelowRoot(path), key, defaultValue);
}

QDateTime DataFile::getDateTime(const QString &path, const QString &key, bool utc) const
{
    return m_document.getDateTime(pathBelowRoot(path), key, utc);
}

// Changes the tree only and emits nothing. Header keys such as "comments" in "expinfo" are
// overwritten from the members by saveFile(), so those must go through their setters.
void DataFile::setString(const QString &path, const QString &key, const QString &value)
{
    m_document.findOrCreateNode(pathBelowRoot(path))->setString(key, value);
}

// Subtracts calendar years without looking at month or day: 1980 and 2020 give 40. Check
// birthdayValid() first, since without a birthday the result is the creation year itself.
int DataFile::age() const
{
    // QDate::year() of an invalid date is 0.
    return m_created.date().year() - m_userBirthday.year();
}

void DataFile::setFilesize(qlonglong filesize)
{
    if (changeValue(m_filesize, filesize))
        emit filesizeChanged();
}

void DataFile::setFileName(const QString &fileName)
{
    if (changeValue(m_fileName, fileName))
        emit fileNameChanged();
}

void DataFile::setModified(const QDateTime &modified)
{
    if (changeValue(m_modified, modified))
        emit modifiedChanged();
}

// QDateTime compares moments, so the same instant given in another time zone counts as equal and
// the stored value stays.
void DataFile::setCreated(const QDateTime &created)
{
    if (changeValue(m_created, created))
        emit createdChanged();
}

void DataFile::setUserName(const QString &userName)
{
    if (changeValue(m_userName, userName))
        emit userNameChanged();
}

void DataFile::setUserSex(int userSex)
{
    if (changeValue(m_userSex, userSex))
        emit userSexChanged();
}

void DataFile::setUserBirthday(const QDate &userBirthday)
{
    if (changeValue(m_userBirthday, userBirthday))
        emit userBirthdayChanged();
}

void DataFile::setComments(const QString &comments)
{
    if (changeValue(m_comments, comments))
        emit commentsChanged();
}

void DataFile::setChipId(const QString &chipId)
{
    if (changeValue(m_chipId, chipId))
        emit chipIdChanged();
}

void DataFile::setExpType(ExperimentTypes::Type expType)
{
    if (changeValue(m_expType, expType))
        emit expTypeChanged();
}

void DataFile::setExpLength(int expLength)
{
    if (changeValue(m_expLength, expLength))
        emit expLengthChanged();
}

void DataFile::setExpId(int expId)
{
    if (changeValue(m_expId, expId))
        emit expIdChanged();
}

void DataFile::setIsOffline(bool isOffline)
{
    if (changeValue(m_isOffline, isOffline))
        emit isOfflineChanged();
}

void DataFile::setOfflineDataString(const QString &offlineDataString)
{
    // Done even when the string is unchanged, and before the string signal, so a slot on that
    // signal already sees the document as offline.
    setIsOffline(true);
    if (changeValue(m_offlineDataString, offlineDataString))
        emit offlineDataStringChanged();
}
