/*
 * Turns the JSON text of recommended products into an HTML table. setJsonContent only stores the
 * text; fillValues parses it, takes the "items" array and adds one row per element, built by
 * tzReportProductRow with the number and address helpers before it. Text that gives no object, an
 * object without such an array and an empty array all end in the "List empty" message.
 */
#include "reports/tzreport.h"
#include "reports/products2report.h"

#include "app/jsonhelpers.h"
#include "app/texthelpers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSize>
#include <QUrl>

namespace {

// A whole number of the JSON value; 0 when it is none.
int tzReportWholeNumber(const QJsonValue &value)
{
    // A missing key gives an undefined value, which is no number either and ends here.
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    const int whole = value.toInt();
    // Comparing back filters out fractions and numbers beyond the range of int: 640 stays 640,
    // 12.5 gives 0.
    return double(whole) == number ? whole : 0;
}

// The address when it is a web address (http or https), else empty: the
// service's addresses go into links and pictures of the report.
QString tzReportWebAddress(const QString &address)
{
    // Strict mode refuses a malformed address instead of repairing it. The caller gets the trimmed
    // text itself, not QUrl's own spelling of it.
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QString();
    return address.trimmed();
}

// Missing or mistyped fields do not stop a row: the JSON conversions give an empty object or
// string for them, so even an element that is no object yields a row.
QString tzReportProductRow(const QJsonObject &product)
{
    const QJsonObject image = product.value(QLatin1String("image")).toObject();
    const int width = tzReportWholeNumber(image.value(QLatin1String("width")));
    const int height = tzReportWholeNumber(image.value(QLatin1String("height")));
    // The picture is fitted into 100 by 100, small ones enlarged too: 640 by 480 becomes 100 by
    // 75. If either side is unknown, the full square is used.
    const QSize size = (width == 0 || height == 0)
                               ? QSize(100, 100)
                               : QSize(width, height).scaled(100, 100, Qt::KeepAspectRatio);
    // The address is checked in its raw form and escaped only afterwards for the attribute.
    const QString picture
            = tzReportWebAddress(image.value(QLatin1String("url")).toString()).toHtmlEscaped();
    const QString link
            = tzReportWebAddress(product.value(QLatin1String("url")).toString()).toHtmlEscaped();

    QString row = QStringLiteral("<tr>");
    // One call with three arguments replaces the markers in a single pass. With chained calls, an
    // address containing %2F would have its %2 taken for the width's marker.
    row += QStringLiteral("<td><img src=\"%1\" width=\"%2\" height=\"%3\" /></td>")
                   .arg(picture, QString::number(size.width()), QString::number(size.height()));
    row += QStringLiteral("<td>");
    row += QStringLiteral("<h2>%1</h2>")
                   .arg(product.value(QLatin1String("title")).toString().toHtmlEscaped());
    // The product text is HTML by the service's format, mostly in English:
    // it keeps the direction of its first letter, in an Arabic report too,
    // and the shop's address reads from left to right.
    const QString description = product.value(QLatin1String("description")).toString();
    // The direction is measured on the text without markup, since the Latin letters of a tag would
    // otherwise count as its first letter.
    if (!description.isEmpty())
        row += QStringLiteral("<div dir=\"%1\">%2</div>")
                       .arg(htmlToPlainText(description, 0).isRightToLeft() ? QStringLiteral("rtl")
                                                                            : QStringLiteral("ltr"),
                            description);
    // The single argument fills both markers, the link's target and its visible text.
    row += QStringLiteral("<p dir=\"ltr\"><a href=\"%1\">%1</a></p>").arg(link);
    row += QStringLiteral("</td>");
    row += QStringLiteral("</tr>");
    return row;
}

} // namespace

TZReport::TZReport(QObject *parent)
    : Report(parent)
{
    setReportId(QStringLiteral("tzparamsreport"));
    loadTemplate(QT_TRANSLATE_NOOP("Report names", "tz_report.html"));
}

TZReport::~TZReport() = default;

void TZReport::setJsonContent(const QString &text)
{
    if (text == m_jsonContent)
        return;
    m_jsonContent = text;
    emit jsonContentChanged();
}

void TZReport::fillValues()
{
    Report::fillValues();
    setReportValue(QStringLiteral("PRODUCTSHEADING"), Products2Report::heading().toHtmlEscaped());

    QString rows;
    const QJsonDocument json = readOutsideJson(m_jsonContent.toUtf8()).document;
    // An array or a null document fails this test and leaves the rows empty.
    if (json.isObject()) {
        const QJsonValue items = json.object().value(QLatin1String("items"));
        if (items.isArray()) {
            const QJsonArray list = items.toArray();
            for (const QJsonValue &item : list)
                rows += tzReportProductRow(item.toObject());
        }
    }

    setReportValue(QStringLiteral("PRODUCTLIST"),
                   rows.isEmpty() ? tr("List empty")
                                  : QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\" "
                                                   "border=\"0\" width=\"100%\">")
                                            + rows + QStringLiteral("</table>"));
}
