/*
 * Turns the loosely typed JSON parameters of a call into C++ values, and filter texts into
 * fragments of SQL. The readers report no error: a missing or unusable member becomes the fallback
 * or empty text, so a caller cannot tell the two apart. The ids from labelFilterIds fit inClause,
 * where an empty list means no restriction. The SQL fragments begin with a space so that they can
 * be appended to a query.
 */
#include "localservice/serviceparams.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonValue>
#include <QStringList>

namespace ServiceParams {

QJsonObject codeObject(int code)
{
    return QJsonObject{{QStringLiteral("errorcode"), code}};
}

// A number with a fraction is refused, not rounded: 2.5 gives fallback, and so does the text
// "2.5".
int intParam(const QJsonObject &params, const char *name, int fallback)
{
    const QJsonValue value = params.value(QLatin1String(name));
    if (value.isDouble())
        return value.toInt(fallback);
    if (value.isString()) {
        bool ok = false;
        const int number = value.toString().toInt(&ok);
        return ok ? number : fallback;
    }
    return fallback;
}

QString textParam(const QJsonObject &params, const char *name)
{
    const QJsonValue value = params.value(QLatin1String(name));
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble());
    return QString();
}

double numberParam(const QJsonObject &params, const char *name, double fallback)
{
    const QJsonValue value = params.value(QLatin1String(name));
    if (value.isDouble())
        return value.toDouble();
    bool ok = false;
    // A missing member, null or a bool reads as empty text here, which does not convert and so
    // gives fallback.
    const double number = value.toString().toDouble(&ok);
    return ok ? number : fallback;
}

QString birthdayText(const QString &text)
{
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QList<int> labelFilterIds(const QString &text)
{
    QList<int> ids;
    const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        bool ok = false;
        const int id = part.trimmed().toInt(&ok);
        if (!ok)
            continue;
        // -1 at any place discards the ids read before it: "3,-1,7" gives an empty list, while
        // "3,x,7" gives 3 and 7.
        if (id == -1)
            return QList<int>();
        ids.append(id);
    }
    return ids;
}

QString inClause(const QString &column, const QList<int> &ids, QVariantList &values)
{
    if (ids.isEmpty())
        return QString();
    QStringList marks;
    for (int id : ids) {
        marks << QStringLiteral("?");
        // Appended in step with the marks; the caller must bind values in the order its clauses
        // stand in the query.
        values << id;
    }
    return QStringLiteral(" AND %1 IN (%2)").arg(column, marks.join(QLatin1Char(',')));
}

QString orderClause(const QString &orderField, const QHash<QString, QString> &allowed,
                    const QString &fallback)
{
    const QStringList parts = orderField.split(QLatin1Char('|'));
    const QString column = allowed.value(parts.value(0).trimmed());
    if (column.isEmpty())
        return QStringLiteral(" ORDER BY ") + fallback;
    const bool descending = parts.value(1).trimmed() == QLatin1String("1");
    // "column|1" sorts descending, any other or missing order ascending; id settles ties, so that
    // equal rows keep a steady order.
    return QStringLiteral(" ORDER BY %1 %2, id ASC")
            .arg(column, descending ? QStringLiteral("DESC") : QStringLiteral("ASC"));
}

QByteArray jsonBytes(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace ServiceParams
