/*
 * Stores shared results and builds the answers to the service's plain download addresses.
 * sharePut() saves a share under a fresh random token and returns an address made of the base URL
 * and that token; download() later finds the row by the token and renders it as a page.
 * servesPath() tells which paths belong to the service, and download() then picks the branch for
 * the path, checking a login for experiment documents and report data. Both lean on the open
 * database and on m_baseUrl, which main() sets once the port is known and before requests are
 * handled.
 */
#include "localservice/localservice.h"

#include "localservice/serviceparams.h"

#include <QRandomGenerator>
#include <QUrl>

using namespace ServiceParams;

namespace {

// servesPath() and download() both compare against these constants, so a new address needs an
// entry in each of them.
const QString rpcPathText = QStringLiteral("/svc/rpc.php");
const QString experimentPathText = QStringLiteral("/svc/expget.php");
const QString reportPathText = QStringLiteral("/svc/expreport.php");
const QString accountsPathText = QStringLiteral("/accounts/ajax.php");
const QString newsPathText = QStringLiteral("/gb/get_news_rss.html");
const QString sharePathText = QStringLiteral("/share/");
const QString accountPagePathText = QStringLiteral("/accounts/");
const QString helpPathText = QStringLiteral("/help");

// A short page of the local service's own, for an address that the account
// gives the program (Help, My Account) and that shows a page of the maker's
// web site with the real service.
QByteArray localServicePage(const QString &title, const QString &text)
{
    // Title and text are escaped here, so callers pass plain text; escaping them beforehand would
    // show the entities to the reader.
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>"
           + title.toHtmlEscaped().toUtf8() + "</title></head><body><h1>"
           + title.toHtmlEscaped().toUtf8() + "</h1><p>" + text.toHtmlEscaped().toUtf8()
           + "</p><p>The local service runs on this computer for trying and testing the program."
             " It stands in for the maker's service and has no web pages of its own beyond this"
             " one.</p></body></html>\n";
}

// The token of a share's address: 128 bits from the system's
// cryptographically secure generator, as 32 hexadecimal digits.
QString newShareToken()
{
    // Four words of 4 bytes make 16 bytes, and toHex() writes two digits for each, hence the 32
    // characters that isShareToken() expects. The byte order of the machine does not matter, as
    // the bytes are random anyway.
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QString::fromLatin1(
            QByteArray(reinterpret_cast<const char *>(words), sizeof words).toHex());
}

// Accepts exactly the form newShareToken() produces. toHex() writes lower case, so a key with A to
// F is refused rather than converted.
bool isShareToken(const QString &text)
{
    if (text.size() != 32)
        return false;
    for (const QChar c : text)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9'))
              || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    return true;
}

} // namespace

// Shared results and the download addresses (documents, report data, the
// account page, the news feed, share pages).
void LocalService::registerShareMethods()
{
    // The pages made by this method are read back through download(), not through a second remote
    // method.
    addMethod("share_put", &LocalService::sharePut);
}

LocalService::Reply LocalService::sharePut(const QString &login, const QJsonObject &params)
{
    Reply reply;
    const QString token = newShareToken();
    // The bound values must stay in the order of the column list. The image is stored as it came;
    // whether it can be shown is decided in download().
    if (!exec(QStringLiteral("INSERT INTO shares(login, title, image, emailaddress, type, created,"
                             " token) VALUES(?, ?, ?, ?, ?, ?, ?)"),
              {login, textParam(params, "title"), textParam(params, "image"),
               textParam(params, "emailaddress"), textParam(params, "type"),
               QDateTime::currentSecsSinceEpoch(), token})) {
        reply.result = codeObject(codeCannotDo);
        return reply;
    }
    QJsonObject result = codeObject(codeOk);
    // The path constant brings the slash between the two parts, so m_baseUrl has to end without
    // one.
    result.insert(QStringLiteral("url"), m_baseUrl + sharePathText + token);
    reply.result = result;
    return reply;
}

// ---- downloads ----------------------------------------------------------------

bool LocalService::servesPath(const QString &path)
{
    // Only shares match by prefix; the others must match exactly, so "/help/" or "/accounts" is
    // not served. A match does not promise content: "/share/" alone passes here but finds no share
    // in download().
    return path == rpcPathText || path == experimentPathText || path == reportPathText
           || path == accountsPathText || path == newsPathText || path.startsWith(sharePathText)
           || path == accountPagePathText || path == helpPathText;
}

LocalService::Download LocalService::download(const QString &path, const QUrlQuery &query)
{
    // Branches that find nothing return this object with its default status; a status is set only
    // on success or for refused credentials.
    Download answer;
    if (!isOpen())
        return answer;
    if (path == experimentPathText || path == reportPathText) {
        // Full decoding matters for characters that the default form may leave encoded: "%25" has
        // to arrive as "%" before the credentials are compared.
        const QString login = query.queryItemValue(QStringLiteral("login"), QUrl::FullyDecoded);
        const QString digest = query.queryItemValue(QStringLiteral("pass"), QUrl::FullyDecoded);
        bool idOk = false;
        const int expid = query.queryItemValue(QStringLiteral("expid")).toInt(&idOk);
        // Credentials come before any look at the experiment, so a caller without a login learns
        // nothing about which ids exist.
        if (!credentialsValid(login, digest)) {
            answer.status = 403;
            answer.body = "access denied";
            return answer;
        }
        // A missing, malformed or overflowing id clears idOk, and the lookups are then skipped. An
        // experiment that fails the ownership check ends in the same empty document as a bad id,
        // so the two answers do not differ.
        const QByteArray document
                = idOk && ownsExperiment(login, expid) ? experimentDocument(expid) : QByteArray();
        // The type is demanded for report data only; a document download ignores it.
        if (document.isEmpty()
            || (path == reportPathText
                && query.queryItemValue(QStringLiteral("type")) != QLatin1String("tz"))) {
            answer.body = "no such experiment";
            return answer;
        }
        answer.status = 200;
        if (path == experimentPathText) {
            answer.contentType = "application/octet-stream";
            answer.body = document;
            return answer;
        }
        // Report data: the experiment's header and summary values.
        const QList<QVariantMap> found = rows(
                QStringLiteral("SELECT exptype, dt, stress, energy FROM experiments WHERE id = ?"),
                {expid});
        // value(0) yields an empty map when no row came back, which turns the fields below into
        // zeros where first() would need a non-empty list.
        const QVariantMap row = found.value(0);
        answer.contentType = "application/json";
        // JSON keys are case-sensitive: "Stress" and "Energy" are capitalised here although the
        // columns are not.
        answer.body = jsonBytes(QJsonObject{
                {QStringLiteral("errorcode"), codeOk},
                {QStringLiteral("expid"), expid},
                {QStringLiteral("exptype"), row.value(QStringLiteral("exptype")).toInt()},
                {QStringLiteral("dt"), row.value(QStringLiteral("dt")).toLongLong()},
                {QStringLiteral("Stress"), row.value(QStringLiteral("stress")).toDouble()},
                {QStringLiteral("Energy"), row.value(QStringLiteral("energy")).toDouble()}});
        return answer;
    }
    // A fixed answer: neither the login nor the query is looked at.
    if (path == accountsPathText) {
        answer.status = 200;
        answer.contentType = "application/json";
        answer.body = jsonBytes(QJsonObject{{QStringLiteral("errorcode"), codeOk},
                                            {QStringLiteral("service"), QStringLiteral("local")}});
        return answer;
    }
    if (path == helpPathText || path == accountPagePathText) {
        answer.status = 200;
        answer.contentType = "text/html; charset=utf-8";
        answer.body = path == helpPathText
                              ? localServicePage(QStringLiteral("Help"),
                                                 QStringLiteral("With the maker's service, Help "
                                                                "opens the program's online help: "
                                                                "how to scan, and what the results "
                                                                "and the reports show."))
                              : localServicePage(QStringLiteral("My account"),
                                                 QStringLiteral("With the maker's service, My "
                                                                "Account opens the account's page "
                                                                "on the maker's web site: its "
                                                                "details, devices and "
                                                                "subscription."));
        return answer;
    }
    if (path == newsPathText) {
        answer.status = 200;
        answer.contentType = "application/rss+xml";
        // The base address is escaped because it becomes XML text. The guid and the date are
        // constants, so repeated fetches describe the same item instead of a new one.
        answer.body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<rss version=\"2.0\"><channel><title>Local service</title>"
                      "<link>"
                      + m_baseUrl.toHtmlEscaped().toUtf8()
                      + "/</link>"
                        "<description>News of the local service</description>"
                        "<item><title>Welcome to the local service</title>"
                        "<link>"
                      + m_baseUrl.toHtmlEscaped().toUtf8()
                      + "/</link>"
                        "<guid>localservice-welcome-1</guid>"
                        "<pubDate>Mon, 07 Dec 2026 09:00:00 GMT</pubDate>"
                        "<description>This service runs on your own computer for trying and "
                        "testing the program. Its data stay in its own folder.</description>"
                        "</item></channel></rss>\n";
        return answer;
    }
    if (path.startsWith(sharePathText)) {
        // A share by its token; one made before the tokens by its number.
        const QString key = path.mid(sharePathText.size());
        // Starting from "not empty" keeps an empty key from counting as a number, since the loop
        // would not run for it.
        bool numbered = !key.isEmpty();
        for (const QChar c : key)
            numbered = numbered && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        // At most nine digits are converted, so the largest value, 999999999, fits an int. Longer
        // keys give 0, as does "0" itself, and 0 means no lookup by number.
        const int id = numbered && key.size() < 10 ? key.toInt() : 0;
        // The token test comes first, so 32 decimal digits are still read as a token. The
        // condition on NULL keeps shares that have a token from being reached by counting through
        // the row numbers.
        const QList<QVariantMap> found
                = isShareToken(key) ? rows(
                          QStringLiteral("SELECT title, image FROM shares WHERE token = ?"), {key})
                  : id > 0 ? rows(QStringLiteral("SELECT title, image FROM shares WHERE id = ?"
                                                 " AND token IS NULL"),
                                  {id})
                           : QList<QVariantMap>();
        if (found.isEmpty())
            return answer;
        const QString title = found.first().value(QStringLiteral("title")).toString();
        // The check below decodes and encodes again, because fromBase64() skips foreign
        // characters: "QUJD" comes back unchanged, while a text with a quote inside comes back
        // without it and is rejected. Missing padding fails too, as "QQ" returns as "QQ==".
        // Characters outside Latin-1 become question marks here and fail likewise.
        const QByteArray image = found.first().value(QStringLiteral("image")).toString().toLatin1();
        // Only a picture that is Base64 text goes into the page.
        const bool pictureOk
                = !image.isEmpty() && QByteArray::fromBase64(image).toBase64() == image;
        answer.status = 200;
        answer.contentType = "text/html; charset=utf-8";
        // The picture goes into the attribute unescaped, which relies on pictureOk. When that is
        // false the page still appears, with the title alone.
        answer.body = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>"
                      + title.toHtmlEscaped().toUtf8() + "</title></head><body><h1>"
                      + title.toHtmlEscaped().toUtf8() + "</h1>"
                      + (pictureOk ? "<img alt=\"\" src=\"data:image/png;base64," + image + "\">"
                                   : QByteArray())
                      + "</body></html>\n";
        return answer;
    }
    // Reached by paths without a branch above, among them the rpc path, which servesPath()
    // accepts.
    return answer;
}
