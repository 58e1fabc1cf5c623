/*
 * Serves the exp_ calls of LocalService: it lists and edits an account's experiments in the
 * database, takes in scans, and turns them into calculated documents. A scan taken picture by
 * picture starts as an open row in experimentStart, gains pictures in fingerPost and is listed
 * once calculate has stored its document. experimentUpload and addExperiment build the document
 * first and then insert row, pictures and result together through insertCalculated. Both ways meet
 * in analyse, which picks the builder by experiment type. Analyses run before the write
 * transaction, so calculate and experimentUpload check again inside it what may have changed
 * meanwhile.
 */
#include "localservice/localservice.h"

#include "app/filehelpers.h"

#include "document/experimenttypes.h"
#include "document/vdfdocument.h"
#include "document/vdfnode.h"
#include "glow/export/imageanalysisrun.h"
#include "localservice/serviceparams.h"

#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QTemporaryDir>

using namespace ServiceParams;

namespace {

// Recordings bring records of values and labels in place of pictures.
bool isRecording(int type)
{
    return type == ExperimentTypes::ENVIRONMENT_SCAN || type == ExperimentTypes::MEDITATION_SCAN;
}

// "Y|M|D|Y|M|D|+hh:mm"; an empty text accepts everything.
class DateFilter
{
public:
    // The number of parts decides the form: four are one date with an offset, such as
    // "2024|5|0|+03:00", and seven are a range with an offset. Any other count, including the
    // single part an empty text splits into, leaves m_active false, so the filter lets everything
    // through.
    explicit DateFilter(const QString &text)
    {
        const QStringList parts = text.split(QLatin1Char('|'));
        if (parts.size() == 4) {
            m_active = true;
            m_year = parts.at(0).toInt();
            m_month = parts.at(1).toInt();
            m_day = parts.at(2).toInt();
            m_offset = offsetSeconds(parts.at(3));
        } else if (parts.size() == 7) {
            m_active = true;
            m_range = true;
            m_from = QDate(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt());
            m_to = QDate(parts.at(3).toInt(), parts.at(4).toInt(), parts.at(5).toInt());
            m_offset = offsetSeconds(parts.at(6));
        }
    }

    // Takes seconds since the epoch and compares calendar dates, not moments, so the time of day
    // plays no part beyond choosing the date.
    bool accepts(qint64 secs) const
    {
        if (!m_active)
            return true;
        // Adding the offset and reading the result as UTC gives the date on the caller's clock.
        // For example, 1700000000 is 2023-11-14 22:13:20 UTC; with "+03:00" 10800 seconds are
        // added and the date becomes 2023-11-15.
        const QDate date = QDateTime::fromSecsSinceEpoch(secs + m_offset, Qt::UTC).date();
        // Both ends are inclusive. An end that is no valid date, such as 0|0|0, leaves the range
        // open on that side.
        if (m_range)
            return (!m_from.isValid() || date >= m_from) && (!m_to.isValid() || date <= m_to);
        // A month or day of 0 stands for any, so "2024|5|0|+03:00" accepts the whole of May 2024
        // and "2024|0|0|+03:00" the whole year. The year has no such wildcard.
        return date.year() == m_year && (m_month == 0 || date.month() == m_month)
               && (m_day == 0 || date.day() == m_day);
    }

private:
    // Reads the digits at fixed places: "+05:30" gives 5 * 3600 + 30 * 60 = 19800, and "-03:30"
    // gives -12600 because the sign covers the minutes too. A text shorter than six characters
    // counts as no offset.
    static int offsetSeconds(const QString &text)
    {
        const QString t = text.trimmed();
        if (t.size() < 6)
            return 0;
        const int sign = t.startsWith(QLatin1Char('-')) ? -1 : 1;
        return sign * (t.mid(1, 2).toInt() * 3600 + t.mid(4, 2).toInt() * 60);
    }

    bool m_active = false;
    bool m_range = false;
    int m_year = 0;
    int m_month = 0;
    int m_day = 0;
    QDate m_from;
    QDate m_to;
    int m_offset = 0;
};

// The item at a path such as "//*/params/common/Energy": node names below the
// root tag ("*" for any), the last part the item's key.
QJsonValue documentValue(const VDFNode *node, const QStringList &parts, int index)
{
    // A null node ends the search here, so callers may pass the result of a lookup that found
    // nothing. A null QJsonValue means "not found" throughout the recursion.
    if (!node || index >= parts.size())
        return QJsonValue();
    if (index == parts.size() - 1) {
        // The item is looked up before its text is read, so that a missing item gives null while
        // an item with an empty text still gives an empty string.
        const VDFItem *found = node->item(parts.at(index));
        if (!found)
            return QJsonValue();
        bool ok = false;
        // Text that parses in full as a number is returned as a JSON number, anything else as a
        // string: "12.5" becomes 12.5, while "12.5 J" stays text.
        const double number = node->getString(parts.at(index)).toDouble(&ok);
        return ok ? QJsonValue(number) : QJsonValue(node->getString(parts.at(index)));
    }
    const QString &name = parts.at(index);
    if (name == QLatin1String("*")) {
        // The first child under which the rest of the path leads to a value wins. A child without
        // it is passed over, so the search goes on among its siblings instead of failing at the
        // first one.
        for (auto it = node->children().constBegin(); it != node->children().constEnd(); ++it) {
            const QJsonValue value = documentValue(it.value(), parts, index + 1);
            if (!value.isNull())
                return value;
        }
        return QJsonValue();
    }
    // A named part goes down one level. For "*", "params", "common", "Energy" the index runs from
    // 0 to 3, and the last part is read as an item, not as a child node.
    return documentValue(node->child(name), parts, index + 1);
}

// The analyses begun on this thread (see LocalService::analysesBegunOnThisThread).
thread_local int analysesBegunHere = 0;

// Counts an analysis while it runs.
class RunningAnalysis
{
public:
    // Raises three counters, of which the destructor lowers just the first: m_count is the number
    // running now, while started and the thread's own counter keep growing. The atomics are held
    // by reference and must outlive this object.
    RunningAnalysis(std::atomic<int> &count, std::atomic<int> &started)
        : m_count(count)
    {
        ++m_count;
        ++started;
        ++analysesBegunHere;
    }
    ~RunningAnalysis() { --m_count; }
    // Not copyable, since a copy would lower the running count a second time on its destruction
    // without having raised it.
    RunningAnalysis(const RunningAnalysis &) = delete;
    RunningAnalysis &operator=(const RunningAnalysis &) = delete;

private:
    std::atomic<int> &m_count;
};

} // namespace

// The counter is per thread and is not lowered here, so comparing two readings taken on the same
// thread tells whether an analysis began between them.
int LocalService::analysesBegunOnThisThread()
{
    return analysesBegunHere;
}

// Experiments and scans: the lists and edits, the capture of a scan picture by
// picture, the upload of a whole scan, and the calculation.
void LocalService::registerExperimentMethods()
{
    // The three list calls share experimentList and differ in the ListKind alone. That extra
    // argument is why they are inserted as lambdas instead of through addMethod.
    m_methods.insert(QStringLiteral("exp_getExpList"),
                     [this](const QString &login, const QJsonObject &params) {
                         return experimentList(login, params, ListKind::OfCard);
                     });
    m_methods.insert(QStringLiteral("exp_getLastExpList"),
                     [this](const QString &login, const QJsonObject &params) {
                         return experimentList(login, params, ListKind::Last);
                     });
    m_methods.insert(QStringLiteral("exp_getReceivedExpList"),
                     [this](const QString &login, const QJsonObject &params) {
                         return experimentList(login, params, ListKind::Received);
                     });
    addMethod("exp_editExp", &LocalService::experimentEdit);
    addMethod("exp_editExpFields", &LocalService::experimentEditFields);
    addMethod("exp_deleteExp", &LocalService::experimentDelete);
    addMethod("exp_moveExp", &LocalService::experimentMove);
    addMethod("exp_getParams", &LocalService::experimentParams);
    addMethod("exp_startExperiment", &LocalService::experimentStart);
    // The ellipse of each picture is fitted as it comes.
    addMethod("exp_postNewFinger", &LocalService::fingerPost, Work::PictureAnalysis);
    addMethod("exp_removeFinger", &LocalService::fingerRemove);
    // Marked as an analysis because changing an ellipse calculates the experiment again when it
    // has been calculated before.
    addMethod("exp_recalcFingers", &LocalService::fingersRecalc, Work::Analysis);
    addMethod("exp_calcExp", &LocalService::experimentCalc, Work::Analysis);
    addMethod("exp_updateExpComments", &LocalService::experimentComments);
    addMethod("exp_uploadExperiment", &LocalService::experimentUpload, Work::Analysis);
}

// ---- experiment lists and edits --------------------------------------------

LocalService::Reply LocalService::experimentList(const QString &login, const QJsonObject &params,
                                                 ListKind kind)
{
    // The values are bound by position, so each clause with a question mark must be appended to
    // sql in the same order as its value is appended here. The login comes first, for the WHERE
    // clause that opens the condition.
    QVariantList values{login};
    QString sql = QStringLiteral(
            "SELECT e.id, e.exptype, e.dt, e.length, e.comments, e.expdata, e.label, e.cardid,"
            " e.fromlogin, e.rname, e.rsex, e.rbirthday, c.name AS cname, c.sex AS csex,"
            " c.birthday AS cbirthday FROM experiments e LEFT JOIN cards c ON c.id = e.cardid"
            " WHERE e.login = ?");
    // An empty fromlogin marks the account's own experiments and a filled one those received from
    // another login. The card list is further narrowed to one card; its default of -1 is what is
    // searched for when no cardid is given.
    switch (kind) {
    case ListKind::OfCard:
        sql += QStringLiteral(" AND e.fromlogin = '' AND e.cardid = ?");
        values << intParam(params, "cardid", -1);
        break;
    case ListKind::Last:
        sql += QStringLiteral(" AND e.fromlogin = ''");
        break;
    case ListKind::Received:
        sql += QStringLiteral(" AND e.fromlogin <> ''");
        break;
    }
    // Only calculated experiments are listed; open ones are still being scanned.
    sql += QStringLiteral(" AND e.calculated = 1");
    // -1 means no filter by type, so it adds neither clause nor value.
    const int typeFilter = intParam(params, "typefilter", -1);
    if (typeFilter != -1) {
        // A code that is no experiment type asks for the experiments with
        // summary values: the full scans.
        const bool known = typeFilter >= ExperimentTypes::QUILLET_SCAN
                           && typeFilter <= ExperimentTypes::ONEFINGER_SCAN;
        sql += QStringLiteral(" AND e.exptype = ?");
        values << (known ? typeFilter : int(ExperimentTypes::FULL_SCAN));
    }
    sql += inClause(QStringLiteral("e.label"), labelFilterIds(textParam(params, "labelfilter")),
                    values);
    // Maps the sort fields a caller may name to fixed column expressions, so that the ORDER BY
    // text is made of these and not of the caller's own words. Note that "createdlength" sorts by
    // the start time and "labelname" by the label's id.
    static const QHash<QString, QString> orderColumns{
            {QStringLiteral("id"), QStringLiteral("e.id")},
            {QStringLiteral("exptype"), QStringLiteral("e.exptype")},
            {QStringLiteral("dt"), QStringLiteral("e.dt")},
            {QStringLiteral("createdlength"), QStringLiteral("e.dt")},
            {QStringLiteral("length"), QStringLiteral("e.length")},
            {QStringLiteral("comments"), QStringLiteral("e.comments")},
            {QStringLiteral("label"), QStringLiteral("e.label")},
            {QStringLiteral("labelname"), QStringLiteral("e.label")},
            {QStringLiteral("cardid"), QStringLiteral("e.cardid")},
            {QStringLiteral("name"), QStringLiteral("cname COLLATE NOCASE")},
            {QStringLiteral("fromlogin"), QStringLiteral("e.fromlogin")}};
    QString order = orderClause(textParam(params, "orderfield"), orderColumns,
                                QStringLiteral("e.dt DESC, e.id DESC"));
    // Both joined tables have an id column, so a bare id as tie-breaker would be ambiguous; it is
    // tied to the experiment's id.
    order.replace(QStringLiteral(", id ASC"), QStringLiteral(", e.id ASC"));
    sql += order;

    const DateFilter dates(textParam(params, "ymdfilter"));
    const QString filter = textParam(params, "qfilter").trimmed();
    QList<QVariantMap> listed;
    // Date and name are filtered here and not in the SQL, so paging has to wait until the filtered
    // list is complete. A LIMIT in the query would count rows that are dropped afterwards.
    for (const QVariantMap &row : rows(sql, values)) {
        if (!dates.accepts(row.value(QStringLiteral("dt")).toLongLong()))
            continue;
        // A received experiment carries its person's data in its own row (rname, rsex, rbirthday),
        // while the account's own experiments take them from the joined card.
        const bool received = kind == ListKind::Received;
        const QString name = received ? row.value(QStringLiteral("rname")).toString()
                                      : row.value(QStringLiteral("cname")).toString();
        // The name filter is skipped for a single card's list, where all rows belong to the same
        // person. Elsewhere it matches any part of the name, whatever the case.
        if (kind != ListKind::OfCard && !filter.isEmpty()
            && !name.contains(filter, Qt::CaseInsensitive))
            continue;
        listed.append(row);
    }
    // A negative start is raised to 0. With 25 matches, frompos 20 and limit 10, the loop gives
    // records 20 to 24, and a limit of 0 or less gives everything from the start position on.
    const int from = qMax(0, intParam(params, "frompos"));
    const int limit = intParam(params, "limit");
    QJsonArray list;
    for (int i = from; i < listed.size() && (limit <= 0 || i < from + limit); ++i) {
        const QVariantMap &row = listed.at(i);
        QJsonObject record{
                {QStringLiteral("id"), row.value(QStringLiteral("id")).toInt()},
                {QStringLiteral("exptype"), row.value(QStringLiteral("exptype")).toInt()},
                {QStringLiteral("dt"), row.value(QStringLiteral("dt")).toLongLong()},
                {QStringLiteral("length"), row.value(QStringLiteral("length")).toInt()},
                {QStringLiteral("comments"), row.value(QStringLiteral("comments")).toString()},
                {QStringLiteral("expdata"), row.value(QStringLiteral("expdata")).toString()},
                {QStringLiteral("label"), row.value(QStringLiteral("label")).toInt()}};
        // The person's fields are added for the two lists that mix several people; the list of one
        // card goes without them.
        if (kind == ListKind::Last) {
            record.insert(QStringLiteral("cardid"), row.value(QStringLiteral("cardid")).toInt());
            record.insert(QStringLiteral("name"), row.value(QStringLiteral("cname")).toString());
            record.insert(QStringLiteral("sex"), row.value(QStringLiteral("csex")).toInt());
            record.insert(QStringLiteral("birthday"),
                          row.value(QStringLiteral("cbirthday")).toString());
        } else if (kind == ListKind::Received) {
            // Received experiments are reported with card -1, whatever the row holds, since their
            // person is described by the row itself.
            record.insert(QStringLiteral("cardid"), -1);
            record.insert(QStringLiteral("name"), row.value(QStringLiteral("rname")).toString());
            record.insert(QStringLiteral("sex"), row.value(QStringLiteral("rsex")).toInt());
            record.insert(QStringLiteral("birthday"),
                          row.value(QStringLiteral("rbirthday")).toString());
            record.insert(QStringLiteral("fromlogin"),
                          row.value(QStringLiteral("fromlogin")).toString());
        }
        list.append(record);
    }
    QJsonObject result = codeObject(codeOk);
    // The total counts all matches, not the records of this page, so the caller can work out how
    // many pages there are.
    result.insert(QStringLiteral("total"), listed.size());
    result.insert(QStringLiteral("explist"), list);
    Reply reply;
    reply.result = result;
    return reply;
}

bool LocalService::rebuiltRecording(int expid, const QString &records, const QString &comments,
                                    QByteArray *document) const
{
    // The document is an output with two meanings: returning true with it empty says there is
    // nothing to rebuild, and returning false says the builder could not make one from the new
    // records. Callers must store it only when it is filled.
    document->clear();
    const QList<QVariantMap> found
            = rows(QStringLiteral("SELECT e.exptype, e.dt, e.expdata, c.name, c.sex, c.birthday"
                                  " FROM experiments e LEFT JOIN cards c ON c.id = e.cardid"
                                  " WHERE e.id = ? AND e.calculated = 1"),
                   {expid});
    // Nothing is rebuilt for an experiment still open, for a scan of pictures, or when the records
    // are the same text as those stored. Because of this comparison the method must run before the
    // new expdata are written; afterwards it would find them equal and leave the old document in
    // place.
    if (found.isEmpty() || !isRecording(found.first().value(QStringLiteral("exptype")).toInt())
        || found.first().value(QStringLiteral("expdata")).toString() == records)
        return true;
    const QVariantMap &row = found.first();
    ExperimentBuilder::Subject subject;
    subject.name = row.value(QStringLiteral("name")).toString();
    subject.sex = row.value(QStringLiteral("sex")).toInt();
    subject.birthday = QDate::fromString(row.value(QStringLiteral("birthday")).toString(),
                                         QStringLiteral("yyyy-MM-dd"));
    // The start time stays that of the stored experiment, so an edit does not move the recording
    // in time.
    subject.created
            = QDateTime::fromSecsSinceEpoch(row.value(QStringLiteral("dt")).toLongLong(), Qt::UTC);
    subject.comments = comments;
    *document = row.value(QStringLiteral("exptype")).toInt() == ExperimentTypes::MEDITATION_SCAN
                        ? ExperimentBuilder::buildMeditation(records, subject, nullptr)
                        : ExperimentBuilder::buildEnvironment(records, subject, nullptr);
    return !document->isEmpty();
}

LocalService::Reply LocalService::experimentEdit(const QString &login, const QJsonObject &params)
{
    const int id = intParam(params, "expid", -1);
    Reply reply;
    if (!ownsExperiment(login, id)) {
        reply.result = codeDenied;
        return reply;
    }
    // A recording's extra data are its records: the document follows them,
    // so that labels and cuts are kept with the experiment.
    const QString comments = textParam(params, "comments");
    const QString records = textParam(params, "expdata");
    QByteArray document;
    // Built before the transaction is opened, so the database is not locked for writing while the
    // builder works, and nothing has been changed yet if it fails.
    if (!rebuiltRecording(id, records, comments, &document)) {
        reply.result = codeCannotDo;
        return reply;
    }
    // The records and the document made from them are written in one transaction, so neither is
    // stored without the other. Both texts are replaced on each call, unlike in
    // experimentEditFields, which touches just the fields it is given.
    WriteTransaction transaction(this);
    const bool ok = transaction.isOpen()
                    && exec(QStringLiteral("UPDATE experiments SET comments = ?, expdata = ?"
                                           " WHERE id = ? AND login = ?"),
                            {comments, records, id, login})
                    && (document.isEmpty()
                        || exec(QStringLiteral("UPDATE experiments SET document = ? WHERE id = ?"),
                                {document, id}))
                    && transaction.commit();
    reply.result = ok ? codeOk : codeCannotDo;
    return reply;
}

LocalService::Reply LocalService::experimentEditFields(const QString &login,
                                                       const QJsonObject &params)
{
    // The values to change, and the experiment's id with them, come in the nested "fields" object.
    // Whether a key is present decides if its column is written, so an empty text is a valid new
    // value.
    const QJsonObject fields = params.value(QStringLiteral("fields")).toObject();
    const int id = intParam(fields, "id", -1);
    Reply reply;
    // An experiment carries one of the account's experiment labels, or none.
    if (!ownsExperiment(login, id)
        || (fields.contains(QLatin1String("label"))
            && !labelAllowed(login, intParam(fields, "label"), true))) {
        reply.result = codeDenied;
        return reply;
    }
    QByteArray document;
    if (fields.contains(QLatin1String("expdata"))) {
        // The rebuilt document contains the comments too. If the call brings none, the stored ones
        // are read, since the document would otherwise lose them.
        const QString comments
                = fields.contains(QLatin1String("comments"))
                          ? textParam(fields, "comments")
                          : scalar(QStringLiteral("SELECT comments FROM experiments WHERE id = ?"),
                                   {id})
                                    .toString();
        if (!rebuiltRecording(id, textParam(fields, "expdata"), comments, &document)) {
            reply.result = codeCannotDo;
            return reply;
        }
    }
    WriteTransaction transaction(this);
    bool ok = transaction.isOpen();
    // Writes one column per round and stops writing at the first failure. With none of the three
    // keys present the transaction is committed without changes and the call succeeds.
    for (const char *column : {"comments", "expdata", "label"}) {
        const QString name = QLatin1String(column);
        if (!ok || !fields.contains(name))
            continue;
        // The label is bound as a number, the two others as text.
        const QVariant value = name == QLatin1String("label") ? QVariant(intParam(fields, column))
                                                              : QVariant(textParam(fields, column));
        // The column name comes from the fixed list above, never from the call.
        ok = exec(QStringLiteral("UPDATE experiments SET %1 = ? WHERE id = ? AND login = ?")
                          .arg(name),
                  {value, id, login});
    }
    // The document is empty unless expdata came with the call and differed from what was stored,
    // so an edit of the label alone leaves it as it is.
    ok = ok
         && (document.isEmpty()
             || exec(QStringLiteral("UPDATE experiments SET document = ? WHERE id = ?"),
                     {document, id}));
    reply.result = ok && transaction.commit() ? codeOk : codeCannotDo;
    return reply;
}

LocalService::Reply LocalService::experimentDelete(const QString &login, const QJsonObject &params)
{
    const int id = intParam(params, "expid", -1);
    Reply reply;
    if (!ownsExperiment(login, id)) {
        reply.result = codeDenied;
        return reply;
    }
    // Pictures and experiment go together, so that no pictures are left behind for an experiment
    // that is gone. The first statement names no login; it is the ownership check above that
    // limits it to the account's own experiments.
    WriteTransaction transaction(this);
    const bool ok = transaction.isOpen()
                    && exec(QStringLiteral("DELETE FROM pictures WHERE expid = ?"), {id})
                    && exec(QStringLiteral("DELETE FROM experiments WHERE id = ? AND login = ?"),
                            {id, login})
                    && transaction.commit();
    reply.result = ok ? codeOk : codeCannotDo;
    return reply;
}

LocalService::Reply LocalService::experimentMove(const QString &login, const QJsonObject &params)
{
    const int id = intParam(params, "expid", -1);
    const int card = intParam(params, "destcardid", -1);
    Reply reply;
    // Checked in the transaction that moves: the card or the experiment may
    // be deleted by another call at the same time.
    WriteTransaction transaction(this);
    if (!transaction.isOpen()) {
        reply.result = codeCannotDo;
        return reply;
    }
    if (!ownsExperiment(login, id) || !ownsCard(login, card)) {
        reply.result = codeDenied;
        return reply;
    }
    // Clearing fromlogin makes a received experiment the account's own: it leaves the received
    // list and appears in that of its new card.
    reply.result = exec(QStringLiteral("UPDATE experiments SET cardid = ?, fromlogin = ''"
                                       " WHERE id = ? AND login = ?"),
                        {card, id, login})
                                   && transaction.commit()
                           ? codeOk
                           : codeCannotDo;
    return reply;
}

LocalService::Reply LocalService::experimentParams(const QString &login, const QJsonObject &params)
{
    // Paths are separated by "|||" and ids by commas. The answer maps each id to an object of path
    // and value.
    const QStringList paths
            = textParam(params, "params").split(QStringLiteral("|||"), Qt::SkipEmptyParts);
    QJsonObject values;
    for (const QString &idText :
         textParam(params, "idlist").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int id = idText.trimmed().toInt();
        // Text that is no number turns into 0 and is passed over, as are ids of other accounts and
        // experiments without a document. They are simply missing from the answer and do not fail
        // the call.
        if (id <= 0 || !ownsExperiment(login, id))
            continue;
        const QByteArray text = experimentDocument(id);
        if (text.isEmpty())
            continue;
        // Read from a temporary file, written whole: a document cut short
        // would give some values and not others.
        QTemporaryDir dir;
        // VDFDocument is loaded by file name, hence the detour over a file. The directory belongs
        // to this round of the loop, and QTemporaryDir removes it with its content when the round
        // ends.
        const QString file = dir.filePath(QStringLiteral("exp.vdf"));
        if (!dir.isValid() || !writeFileBytes(file, text)) {
            Reply refused;
            refused.result = codeObject(codeCannotDo);
            return refused;
        }
        VDFDocument document;
        if (!document.load(file))
            continue;
        // A document without this node gives null here, which documentValue takes as nothing
        // found, so the id is still answered, with an empty object.
        const VDFNode *top = document.findNode(QStringLiteral("velmora"));
        QJsonObject entry;
        for (const QString &path : paths) {
            QString relative = path;
            while (relative.startsWith(QLatin1Char('/')))
                relative.remove(0, 1);
            const QJsonValue value
                    = documentValue(top, relative.split(QLatin1Char('/'), Qt::SkipEmptyParts), 0);
            // A path that leads nowhere is left out of the entry, which tells it apart from an
            // empty value.
            if (!value.isNull())
                entry.insert(path, value);
        }
        values.insert(QString::number(id), entry);
    }
    QJsonObject result = codeObject(codeOk);
    result.insert(QStringLiteral("values"), values);
    Reply reply;
    reply.result = result;
    return reply;
}

LocalService::Reply LocalService::experimentStart(const QString &login, const QJsonObject &params)
{
    const int card = intParam(params, "cardid", -1);
    const int type = intParam(params, "exptype", -1);
    Reply reply;
    // The card is checked in the transaction that adds the scan to it.
    WriteTransaction transaction(this);
    // If the transaction did not open, this check is skipped and the condition further down
    // answers with codeCannotDo, so a busy database is not reported as a card that is denied.
    if (transaction.isOpen() && !ownsCard(login, card)) {
        reply.result = codeObject(codeDenied);
        return reply;
    }
    // The start time matters later: calculate takes the time passed since then as the length of a
    // scan that has none stored.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Filled by exec with the id of the new row. It goes back as "retid", and the calls that add
    // pictures to the scan name it as their expid.
    QVariant id;
    if (!transaction.isOpen()
        || !exec(QStringLiteral("INSERT INTO experiments(login, cardid, exptype, dt, comments,"
                                " chipid) VALUES(?, ?, ?, ?, ?, ?)"),
                 {login, card, type, now, textParam(params, "comments"),
                  textParam(params, "chipid")},
                 &id)
        || !transaction.commit()) {
        reply.result = codeObject(codeCannotDo);
        return reply;
    }
    QJsonObject result = codeObject(codeOk);
    result.insert(QStringLiteral("retid"), id.toInt());
    reply.result = result;
    return reply;
}

LocalService::Reply LocalService::fingerPost(const QString &login, const QJsonObject &params)
{
    const int expid = intParam(params, "expid", -1);
    const int finger = intParam(params, "expfinger", -1);
    Reply reply;
    if (!ownsExperiment(login, expid)) {
        reply.result = codeObject(codeDenied);
        return reply;
    }
    // The picture comes as Base64 text of a PNG. It is decoded into an image to prove that it is
    // one, and for the fit below; what gets stored are the received bytes, not an image encoded
    // anew.
    const QByteArray png = QByteArray::fromBase64(textParam(params, "exppic").toLatin1());
    QImage picture;
    // Failures after the ownership check carry an empty "outputstr", so the answer has the same
    // shape as a successful one.
    QJsonObject refused = codeObject(codeCannotDo);
    refused.insert(QStringLiteral("outputstr"), QString());
    // Fingers are numbered 0 to 9; the default of -1 for a missing number is refused here as well.
    if (finger < 0 || finger > 9 || png.isEmpty() || !picture.loadFromData(png, "PNG")) {
        reply.result = refused;
        return reply;
    }
    // An ellipse sent along with the picture is taken as it is and makes the fit unnecessary.
    // Without one, the picture is fitted and the result is just reported back.
    const QString fixed = ellipseOfExtraData(textParam(params, "adddata"));
    QString output = QStringLiteral("Ellipse|") + fixed;
    if (fixed.isEmpty()) {
        // The object lives until the end of this block, so the fit counts as a running analysis
        // but the storing below does not.
        const RunningAnalysis running(m_analysesRunning, m_analysesStarted);
        output = ExperimentBuilder::fittedEllipse(picture, finger);
    }
    // The picture is accepted only once it is stored, with the device's count;
    // the experiment is checked again in that transaction, since it may have
    // been deleted while the ellipse was fitted.
    WriteTransaction transaction(this);
    if (transaction.isOpen() && !ownsExperiment(login, expid)) {
        reply.result = codeObject(codeDenied);
        return reply;
    }
    // Pictures are numbered from 0: on an empty scan MAX gives NULL and COALESCE turns it into 0,
    // and with 0, 1 and 2 present the next is 3. A gap left by a removed picture in the middle is
    // not filled. The number is read inside the transaction, so that two pictures posted at once
    // do not get the same one.
    const QVariant num = scalar(QStringLiteral("SELECT COALESCE(MAX(num) + 1, 0) FROM pictures"
                                               " WHERE expid = ?"),
                                {expid});
    // The steps are chained so that the commit is reached only if the picture was inserted and the
    // device's scan was counted. The ellipse column receives the one sent, not the fitted one: an
    // empty value there marks the picture as one to be fitted.
    const bool stored
            = transaction.isOpen() && num.isValid()
              && exec(QStringLiteral("INSERT INTO pictures(expid, num, finger, png, cx, cy,"
                                     " ellipse) VALUES(?, ?, ?, ?, ?, ?, ?)"),
                      {expid, num.toInt(), finger, png, intParam(params, "expcx"),
                       intParam(params, "expcy"), fixed})
              && countScan(login, textParam(params, "chipid"), QDateTime::currentSecsSinceEpoch())
              && transaction.commit();
    if (!stored) {
        reply.result = refused;
        return reply;
    }
    QJsonObject result = codeObject(codeOk);
    result.insert(QStringLiteral("outputstr"), output);
    reply.result = result;
    return reply;
}

LocalService::Reply LocalService::fingerRemove(const QString &login, const QJsonObject &params)
{
    const int expid = intParam(params, "expid", -1);
    Reply reply;
    if (!ownsExperiment(login, expid)) {
        reply.result = codeDenied;
        return reply;
    }
    // Receives the number of deleted rows, since a DELETE that matches nothing still succeeds. The
    // remaining pictures keep their numbers.
    int removed = 0;
    const bool done = exec(QStringLiteral("DELETE FROM pictures WHERE expid = ? AND num = ?"),
                           {expid, intParam(params, "num", -1)}, nullptr, &removed);
    // A picture that is not there cannot be removed.
    reply.result = done && removed > 0 ? codeOk : codeCannotDo;
    return reply;
}

LocalService::Reply LocalService::fingersRecalc(const QString &login, const QJsonObject &params)
{
    const int expid = intParam(params, "expid", -1);
    Reply reply;
    if (!ownsExperiment(login, expid)) {
        reply.result = codeDenied;
        return reply;
    }
    // The ellipse of the finger's pictures is fixed from now on (empty: fitted).
    const QString text = textParam(params, "ellipse");
    // A bare ellipse text is wrapped into the "ellipse{...}" form of the extra data, so that it
    // passes through the same reading as the one sent with a picture.
    const QString ellipse = text.isEmpty()
                                    ? QString()
                                    : ellipseOfExtraData(QStringLiteral("ellipse{%1}").arg(text));
    // A text that gives no ellipse is refused. Stored as empty, it would silently switch the
    // pictures back to fitting. The update covers all pictures of this finger in the experiment.
    if ((!text.isEmpty() && ellipse.isEmpty())
        || !exec(QStringLiteral("UPDATE pictures SET ellipse = ? WHERE expid = ? AND finger = ?"),
                 {ellipse, expid, intParam(params, "fingernum", -1)})) {
        reply.result = codeCannotDo;
        return reply;
    }
    // A calculated experiment is calculated again with it.
    reply.result
            = scalar(QStringLiteral("SELECT calculated FROM experiments WHERE id = ?"), {expid})
                                      .toInt()
                              == 1
                      ? calculate(expid)
                      : codeOk;
    return reply;
}

QByteArray LocalService::analyse(const QString &login, int type,
                                 const QVector<ExperimentBuilder::Picture> &pictures,
                                 const QString &records, const ExperimentBuilder::Subject &subject,
                                 const QString &chipid, ExperimentBuilder::Summary *summary,
                                 QString *error) const
{
    // Stays alive until the return, so the analysis is counted as running for as long as a builder
    // works, whichever type is chosen below.
    const RunningAnalysis running(m_analysesRunning, m_analysesStarted);
    // Recordings are built from their text of records and return before the calibration is looked
    // up, which just the picture scans use.
    if (type == ExperimentTypes::ENVIRONMENT_SCAN)
        return ExperimentBuilder::buildEnvironment(records, subject, error);
    if (type == ExperimentTypes::MEDITATION_SCAN)
        return ExperimentBuilder::buildMeditation(records, subject, error);
    const ExperimentBuilder::Calibration calibration = calibrationOf(login, chipid);
    if (type == ExperimentTypes::FULL_SCAN)
        return ExperimentBuilder::buildFullScan(pictures, subject, calibration, error, summary);
    if (type == ExperimentTypes::STRESSTEST_SCAN)
        return ExperimentBuilder::buildStressTest(pictures, subject, calibration, error, summary);
    // This builder takes no summary, nor do those for recordings, so the summary keeps its initial
    // values for these types and is stored that way.
    if (type == ExperimentTypes::ONEFINGER_SCAN)
        return ExperimentBuilder::buildOneFinger(pictures, subject, calibration, error);
    if (type == ExperimentTypes::BA_SCAN)
        return ExperimentBuilder::buildBeforeAfter(pictures, subject, calibration, error, summary);
    if (error)
        *error = QStringLiteral("experiments of type %1 are not calculated here").arg(type);
    // An empty document is the sign of failure for the callers, which check it before they open a
    // transaction to store anything.
    return QByteArray();
}

namespace {

// What a calculation read of an experiment's pictures: a picture posted,
// removed or given another ellipse meanwhile changes it.
QString picturesMark(const QList<QVariantMap> &pictures)
{
    // Joins id and ellipse of each row in the order given: rows 12 without an ellipse and 13 with
    // "x" become "12|;13|x". Rows must therefore be read in the same order for both marks. The id
    // stands for the picture itself, since the updates here change nothing but the ellipse.
    QStringList parts;
    for (const QVariantMap &row : pictures)
        parts << row.value(QStringLiteral("id")).toString() + QLatin1Char('|')
                         + row.value(QStringLiteral("ellipse")).toString();
    return parts.join(QLatin1Char(';'));
}

} // namespace

int LocalService::calculate(int expid, QString *error)
{
    // Reads everything of the experiment and its card that the analysis uses. The same query is
    // run again before storing and compared row for row, so a column that the analysis comes to
    // depend on belongs in here.
    const QString experimentSql
            = QStringLiteral("SELECT e.login, e.exptype, e.dt, e.length, e.comments, e.expdata,"
                             " e.chipid, c.name, c.sex, c.birthday FROM experiments e"
                             " LEFT JOIN cards c ON c.id = e.cardid WHERE e.id = ?");
    const QString picturesSql = QStringLiteral("SELECT id, finger, png, ellipse FROM pictures"
                                               " WHERE expid = ? ORDER BY num");
    // What the mark of the pictures reads, without the pictures themselves.
    const QString marksSql
            = QStringLiteral("SELECT id, ellipse FROM pictures WHERE expid = ? ORDER BY num");
    // The analysis runs before the transaction, so that the database is
    // locked for the writes only; the transaction stores the result only if
    // the experiment and its pictures are still those analysed, else the
    // analysis runs again on what is there now.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // All inputs are read anew in each attempt, so a repeated analysis works on the current
        // state and not on what the previous one had read.
        const QList<QVariantMap> found = rows(experimentSql, {expid});
        if (found.isEmpty())
            return codeCannotDo;
        const QVariantMap &experiment = found.first();
        const QList<QVariantMap> stored = rows(picturesSql, {expid});
        QVector<ExperimentBuilder::Picture> pictures;
        for (const QVariantMap &row : stored) {
            ExperimentBuilder::Picture picture;
            picture.finger = row.value(QStringLiteral("finger")).toInt();
            picture.png = row.value(QStringLiteral("png")).toByteArray();
            picture.ellipse = row.value(QStringLiteral("ellipse")).toString();
            pictures.append(picture);
        }
        ExperimentBuilder::Subject subject;
        subject.name = experiment.value(QStringLiteral("name")).toString();
        subject.sex = experiment.value(QStringLiteral("sex")).toInt();
        subject.birthday
                = QDate::fromString(experiment.value(QStringLiteral("birthday")).toString(),
                                    QStringLiteral("yyyy-MM-dd"));
        subject.created = QDateTime::fromSecsSinceEpoch(
                experiment.value(QStringLiteral("dt")).toLongLong(), Qt::UTC);
        subject.comments = experiment.value(QStringLiteral("comments")).toString();
        const QString login = experiment.value(QStringLiteral("login")).toString();
        const QString chipid = experiment.value(QStringLiteral("chipid")).toString();
        const qint64 started = experiment.value(QStringLiteral("dt")).toLongLong();
        // The time since the start, held between 0 and one day: a scan begun 130 seconds ago gets
        // 130, one begun three days ago 86400, and a start in the future 0.
        const qint64 length
                = qBound<qint64>(0, QDateTime::currentSecsSinceEpoch() - started, 86400);
        const qint64 storedLength = experiment.value(QStringLiteral("length")).toLongLong();
        // A before/after scan ends with its after half.
        subject.ended = subject.created.addSecs(storedLength > 0 ? storedLength : length);

        // A recording's records are its extra data.
        ExperimentBuilder::Summary summary;
        const QByteArray document
                = analyse(login, experiment.value(QStringLiteral("exptype")).toInt(), pictures,
                          experiment.value(QStringLiteral("expdata")).toString(), subject, chipid,
                          &summary, error);
        // The builder has given its reason through error, if the caller passed one. Nothing has
        // been written at this point, so an earlier result stays in place.
        if (document.isEmpty())
            return codeCannotDo;
        // The function given to storePromptly can return just true or false; outcome carries the
        // reason out to the code after it, which handles each case differently.
        enum class Outcome { Stored, Failed, Gone, Changed, Locked };
        Outcome outcome = Outcome::Failed;
        storePromptly([&] {
            WriteTransaction transaction(this);
            if (!transaction.isOpen()) {
                outcome = Outcome::Locked;
                return false;
            }
            const QList<QVariantMap> now = rows(experimentSql, {expid});
            if (now.isEmpty()) {
                outcome = Outcome::Gone;
                return false;
            }
            // The whole row is compared, so an edited comment, a renamed card or a move to another
            // card counts as a change, just as an altered set of pictures does. The marks leave
            // the pictures' bytes unread to keep the locked time short.
            if (now.first() != experiment
                || picturesMark(rows(marksSql, {expid})) != picturesMark(stored)) {
                outcome = Outcome::Changed;
                return false;
            }
            // Read before the update sets the flag, because it decides whether this calculation is
            // the first one.
            const QVariant calculated = scalar(
                    QStringLiteral("SELECT calculated FROM experiments WHERE id = ?"), {expid});
            int changed = 0;
            // The experiment is counted for the login and device when it is first calculated;
            // doing it again does not count it twice. If the counting fails, the commit is not
            // reached and the result is not stored. The CASE keeps a length that is already set,
            // so later calculations do not stretch it.
            const bool done
                    = calculated.isValid()
                      && exec(QStringLiteral("UPDATE experiments SET calculated = 1, document = ?,"
                                             " stress = ?, energy = ?,"
                                             " length = CASE WHEN length > 0 THEN length ELSE ? END"
                                             " WHERE id = ?"),
                              {document, summary.stress, summary.energy, length, expid}, nullptr,
                              &changed)
                      && changed == 1 && (calculated.toInt() == 1 || countExperiment(login, chipid))
                      && transaction.commit();
            outcome = done ? Outcome::Stored : Outcome::Failed;
            return done;
        });
        // Starts over with fresh data. After a third change in a row the loop ends and the failure
        // below is reported.
        if (outcome == Outcome::Changed)
            continue;
        if (outcome == Outcome::Locked)
            break;
        if (outcome == Outcome::Gone)
            return codeCannotDo;
        const bool done = outcome == Outcome::Stored;
        // Fills in a general reason just when none has been given, so that a more exact message is
        // kept.
        if (!done && error && error->isEmpty())
            *error = QStringLiteral("the result could not be stored");
        return done ? codeOk : codeCannotDo;
    }
    if (error && error->isEmpty())
        *error = QStringLiteral("the result could not be stored");
    return codeCannotDo;
}

LocalService::Reply LocalService::experimentCalc(const QString &login, const QJsonObject &params)
{
    const int expid = intParam(params, "expid", -1);
    Reply reply;
    if (!ownsExperiment(login, expid)) {
        reply.result = codeDenied;
        return reply;
    }
    QString reason;
    // The reason goes to the log; the caller receives the bare code.
    const int code = calculate(expid, &reason);
    if (code != codeOk)
        qWarning("local service: experiment %d not calculated: %s", expid, qPrintable(reason));
    reply.result = code;
    return reply;
}

LocalService::Reply LocalService::experimentComments(const QString &login,
                                                     const QJsonObject &params)
{
    const int expid = intParam(params, "expid", -1);
    Reply reply;
    if (!ownsExperiment(login, expid)) {
        reply.result = codeDenied;
        return reply;
    }
    // A single statement, so no transaction is opened around it. It changes the comments column
    // alone and leaves the stored document as it is; the ownership check above stands in for a
    // login in the condition.
    reply.result = exec(QStringLiteral("UPDATE experiments SET comments = ? WHERE id = ?"),
                        {textParam(params, "comments"), expid})
                           ? codeOk
                           : codeCannotDo;
    return reply;
}

int LocalService::insertCalculated(const StoredExperiment &experiment,
                                   const QVector<ExperimentBuilder::Picture> &pictures)
{
    // The same rule as in calculate: a given length is kept, otherwise it is the time since the
    // start, held between 0 and 86400 seconds.
    const qint64 length
            = experiment.length > 0
                      ? experiment.length
                      : qBound<qint64>(0, QDateTime::currentSecsSinceEpoch() - experiment.created,
                                       86400);
    QVariant id;
    // Must be called inside an open WriteTransaction, which the caller commits. After a result of
    // -1 it must not commit, since the experiment or some of its pictures may have been inserted
    // already. The row is written with calculated = 1, so it is listed at once and never passes
    // through the open state.
    if (!exec(QStringLiteral("INSERT INTO experiments(login, cardid, exptype, dt, length,"
                             " comments, expdata, chipid, calculated, document, stress, energy,"
                             " uploadkey) VALUES(?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?)"),
              {experiment.login, experiment.cardid, experiment.type, experiment.created, length,
               experiment.comments,
               experiment.expdata.isEmpty() ? QStringLiteral("") : experiment.expdata,
               experiment.chipid, experiment.document, experiment.summary.stress,
               experiment.summary.energy, experiment.uploadKey},
              &id))
        return -1;
    const int expid = id.toInt();
    // The position in the list becomes the picture's number, so reading them back ordered by num
    // gives the order in which they were analysed.
    for (int i = 0; i < pictures.size(); ++i)
        if (!exec(QStringLiteral("INSERT INTO pictures(expid, num, finger, png, ellipse)"
                                 " VALUES(?, ?, ?, ?, ?)"),
                  {expid, i, pictures.at(i).finger, pictures.at(i).png, pictures.at(i).ellipse}))
            return -1;
    // Counted last, and a failure here turns the whole insertion into a failure, so no experiment
    // is stored that was not counted.
    return countExperiment(experiment.login, experiment.chipid) ? expid : -1;
}

namespace {

// What identifies an upload: the same scan sent again (its answer was lost
// on the way) has the same key, whatever else happened in between.
QString uploadKeyOf(const QString &login, const QJsonObject &params)
{
    // Built from what the call says, not from what becomes of it: a missing card enters as -1 even
    // if a card is found or added later, and the start time enters as sent, not as the current
    // time put in its place. Otherwise a repeated call would get another key. Comments, length and
    // the person's fields are left out, so a difference in those does not make it a new upload.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString &part :
         {login, textParam(params, "chipid"), QString::number(intParam(params, "created")),
          QString::number(intParam(params, "exptype", -1)),
          QString::number(intParam(params, "cardid", -1))}) {
        hash.addData(part.toUtf8());
        // The zero byte marks where a part ends. Without it "ab" followed by "c" would hash like
        // "a" followed by "bc". Its length is given because a zero byte cannot be measured as
        // text.
        hash.addData("\0", 1);
    }
    hash.addData(textParam(params, "expdata").toUtf8());
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace

LocalService::Reply LocalService::experimentUpload(const QString &login, const QJsonObject &params)
{
    Reply reply;
    const QJsonObject fields = params.value(QStringLiteral("fieldsarray")).toObject();
    // A negative card means that none was chosen; it is then found by name or added, and this
    // variable is set to it inside the transaction.
    int card = intParam(params, "cardid", -1);
    if (card >= 0 && !ownsCard(login, card)) {
        reply.result = codeDenied;
        return reply;
    }
    // Pictures: entries of tag (the finger), cx, cy, PNG in Base64 and a text.
    QVector<ExperimentBuilder::Picture> pictures;
    for (const QString &entry :
         textParam(params, "expdata")
                 .split(QStringLiteral("!expdatasplitter!"), Qt::SkipEmptyParts)) {
        // "3", "10", "20" and the Base64 text, joined by the inner separator, make a picture of
        // finger 3; the values at 1 and 2 are not used here. The fifth part may be missing, in
        // which case value(4) gives an empty text where at(4) would fail. Entries with fewer than
        // four parts are passed over.
        const QStringList parts = entry.split(QStringLiteral("!expdatasplitter_int!"));
        if (parts.size() < 4)
            continue;
        ExperimentBuilder::Picture picture;
        picture.finger = parts.at(0).toInt();
        picture.png = QByteArray::fromBase64(parts.at(3).toLatin1());
        picture.ellipse = ellipseOfExtraData(parts.value(4));
        pictures.append(picture);
    }
    // A recording brings no pictures: its data are its records.
    const int type = intParam(params, "exptype", -1);
    const bool recording = isRecording(type);
    const bool scan = type == ExperimentTypes::FULL_SCAN || type == ExperimentTypes::STRESSTEST_SCAN
                      || type == ExperimentTypes::ONEFINGER_SCAN
                      || type == ExperimentTypes::BA_SCAN;
    // Types that are neither picture scans nor recordings are refused before any work is done, and
    // so is a picture scan from which no entry could be read.
    if ((!scan && !recording) || (scan && pictures.isEmpty())) {
        reply.result = codeCannotDo;
        return reply;
    }
    // The loop above has run over a recording's text as well, so whatever it may have taken for
    // pictures is thrown away.
    if (recording)
        pictures.clear();
    const QString key = uploadKeyOf(login, params);
    const QString keyedSql
            = QStringLiteral("SELECT COUNT(*) FROM experiments WHERE login = ? AND uploadkey = ?");
    // Checked before the analysis to save its cost, and once more in the transaction, where the
    // answer is certain.
    if (scalar(keyedSql, {login, key}).toInt() > 0) {
        // Stored already: the client sends it again because our answer was lost.
        reply.result = codeOk;
        return reply;
    }

    // The subject is the card's: the one given, the card of that name, or a
    // new card from the uploaded fields.
    const QString name = textParam(fields, "name");
    // Both queries take two values in the same order, card or name and then login, so one call can
    // run either. Of several cards with the same name the one with the lowest id is used.
    const QString cardSql = card >= 0 ? QStringLiteral("SELECT id, name, sex, birthday FROM cards"
                                                       " WHERE id = ? AND login = ?")
                                      : QStringLiteral("SELECT id, name, sex, birthday FROM cards"
                                                       " WHERE name = ? AND login = ? ORDER BY id");
    const QList<QVariantMap> cards
            = rows(cardSql, {card >= 0 ? QVariant(card) : QVariant(name), login});
    ExperimentBuilder::Subject subject;
    subject.name = name;
    subject.sex = intParam(fields, "sex");
    QString birthday = birthdayText(textParam(fields, "birthday"));
    // An existing card takes precedence over the uploaded fields, so the document describes the
    // same person as the card the scan is stored under.
    if (!cards.isEmpty()) {
        subject.name = cards.first().value(QStringLiteral("name")).toString();
        subject.sex = cards.first().value(QStringLiteral("sex")).toInt();
        birthday = cards.first().value(QStringLiteral("birthday")).toString();
    }
    subject.birthday = QDate::fromString(birthday, QStringLiteral("yyyy-MM-dd"));
    StoredExperiment experiment;
    experiment.login = login;
    experiment.type = type;
    experiment.created = intParam(params, "created");
    // A missing or negative start time is replaced by the current time.
    if (experiment.created <= 0)
        experiment.created = QDateTime::currentSecsSinceEpoch();
    experiment.length = intParam(params, "explength");
    experiment.comments = textParam(params, "comments");
    experiment.chipid = textParam(params, "chipid");
    experiment.uploadKey = key;
    if (recording)
        experiment.expdata = textParam(params, "expdata");
    subject.created = QDateTime::fromSecsSinceEpoch(experiment.created, Qt::UTC);
    // A negative length counts as 0, so the scan cannot end before it starts.
    subject.ended = subject.created.addSecs(qMax<qint64>(0, experiment.length));
    subject.comments = experiment.comments;
    // The analysis runs before the transaction, which then stores the card,
    // the experiment with its result and its pictures at once, or nothing.
    QString reason;
    experiment.document = analyse(login, type, pictures, experiment.expdata, subject,
                                  experiment.chipid, &experiment.summary, &reason);
    if (experiment.document.isEmpty()) {
        qWarning("local service: uploaded experiment not calculated: %s", qPrintable(reason));
        reply.result = codeCannotDo;
        return reply;
    }
    // Remains the answer if the transaction does not open; each other way through the function
    // below sets it.
    int code = codeCannotDo;
    storePromptly([&] {
        WriteTransaction transaction(this);
        if (!transaction.isOpen())
            return false;
        // Only a check made inside the write transaction can rule out that a second call with the
        // same key stores the scan between check and insert.
        if (scalar(keyedSql, {login, key}).toInt() > 0) {
            // The same upload, sent twice at once, was stored by the other call.
            code = codeOk;
            return true;
        }
        // The card given may have been deleted while the scan was analysed.
        if (card >= 0 && !ownsCard(login, card)) {
            code = codeDenied;
            return false;
        }
        if (card < 0) {
            // Looked up again because a card of this name may have been added during the analysis.
            // A new card is added just if there is still none, and within the transaction, so it
            // does not remain if the experiment cannot be stored.
            const QVariant existing = scalar(
                    QStringLiteral("SELECT id FROM cards WHERE login = ? AND name = ? ORDER BY id"),
                    {login, name});
            card = existing.isValid() ? existing.toInt()
                                      : addCard(login, name, subject.sex, birthday);
        }
        experiment.cardid = card;
        // A negative card means that adding it failed, and the insertion is then not tried. The
        // commit comes last, so a failed step before it keeps everything from being stored.
        const bool stored
                = card >= 0 && insertCalculated(experiment, pictures) > 0 && transaction.commit();
        code = stored ? codeOk : codeCannotDo;
        return stored;
    });
    reply.result = code;
    return reply;
}

int LocalService::addFullScan(const QString &login, int cardid,
                              const QVector<ExperimentBuilder::Picture> &pictures,
                              const QDateTime &created, const QString &comments,
                              const QString &chipid, QString *error)
{
    NewExperiment experiment;
    experiment.login = login;
    experiment.cardid = cardid;
    experiment.type = ExperimentTypes::FULL_SCAN;
    experiment.created = created;
    // A scan of the demonstration takes about two minutes.
    experiment.length = 120;
    experiment.comments = comments;
    experiment.chipid = chipid;
    experiment.pictures = pictures;
    return addExperiment(experiment, error);
}

int LocalService::addExperiment(const NewExperiment &added, QString *error)
{
    // If there is no such card, the subject stays without name, sex and birthday, and the analysis
    // still runs.
    const QList<QVariantMap> cards = rows(
            QStringLiteral("SELECT name, sex, birthday FROM cards WHERE id = ?"), {added.cardid});
    ExperimentBuilder::Subject subject;
    if (!cards.isEmpty()) {
        subject.name = cards.first().value(QStringLiteral("name")).toString();
        subject.sex = cards.first().value(QStringLiteral("sex")).toInt();
        subject.birthday
                = QDate::fromString(cards.first().value(QStringLiteral("birthday")).toString(),
                                    QStringLiteral("yyyy-MM-dd"));
    }
    StoredExperiment experiment;
    experiment.login = added.login;
    experiment.cardid = added.cardid;
    experiment.type = added.type;
    experiment.created = added.created.toSecsSinceEpoch();
    experiment.length = added.length;
    experiment.comments = added.comments;
    experiment.chipid = added.chipid;
    // The records are kept with the experiment just for recordings; the builders of picture scans
    // are not given them.
    if (isRecording(added.type))
        experiment.expdata = added.records;
    subject.created = QDateTime::fromSecsSinceEpoch(experiment.created, Qt::UTC);
    subject.ended = subject.created.addSecs(qMax<qint64>(0, added.length));
    subject.comments = added.comments;
    // The analysis comes before storePromptly, so that the database is locked for the insertion
    // alone. On failure error holds the builder's reason and nothing has been stored.
    experiment.document = analyse(added.login, added.type, added.pictures, added.records, subject,
                                  added.chipid, &experiment.summary, error);
    if (experiment.document.isEmpty())
        return -1;
    int expid = -1;
    storePromptly([&] {
        WriteTransaction transaction(this);
        // No upload key is set for experiments added this way, so they take no part in the
        // recognition of repeated uploads.
        expid = transaction.isOpen() ? insertCalculated(experiment, added.pictures) : -1;
        // A failed commit means that the row does not exist, so its id must not reach the caller.
        if (expid >= 0 && !transaction.commit())
            expid = -1;
        return expid >= 0;
    });
    if (expid < 0) {
        if (error && error->isEmpty())
            *error = QStringLiteral("the experiment could not be stored");
        return -1;
    }
    return expid;
}

QByteArray LocalService::experimentDocument(int expid) const
{
    // Gives an empty array for an unknown id and for an experiment still open, which callers take
    // as "no document". The login is not looked at here, so the caller has to check the ownership
    // first, as experimentParams does.
    return scalar(QStringLiteral(
                          "SELECT document FROM experiments WHERE id = ? AND calculated = 1"),
                  {expid})
            .toByteArray();
}
