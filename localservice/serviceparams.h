#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantList>

// What the method families of the local service share: its result codes, the
// readers of call parameters (which take a number sent as text and text sent
// as a number, as the program's callers mix them) and the fragments of SQL text
// that list calls build from their filters. Every value from outside reaches
// SQL as a bound parameter; only fixed column names go into the text.
namespace ServiceParams {

// Result codes of the service.
constexpr int codeOk = 0;
constexpr int codeInvalidLogin = 1;
constexpr int codeWrongPassword = 2;
constexpr int codeCannotDo = 5;
constexpr int codeDenied = 6;

// {"errorcode": code}
QJsonObject codeObject(int code);
QByteArray jsonBytes(const QJsonObject &object);

// A member as an integer: a number, or text that reads as one; fallback
// otherwise.
int intParam(const QJsonObject &params, const char *name, int fallback = 0);
// A member as text: text, or a number written out; empty otherwise.
QString textParam(const QJsonObject &params, const char *name);
// A member as a number: a number, or text that reads as one; fallback otherwise.
double numberParam(const QJsonObject &params, const char *name, double fallback);

// A birthday as the card record carries it: "yyyy-MM-dd" or empty.
QString birthdayText(const QString &text);

// The label filter text ("-1" or "3,0,7"): the ids, empty for all.
QList<int> labelFilterIds(const QString &text);
// " AND column IN (?, ?, ...)" for the ids, their values appended.
QString inClause(const QString &column, const QList<int> &ids, QVariantList &values);
// The ORDER BY of "column|order" when the column is one of allowed (list
// column names mapped to table columns); the fallback otherwise.
QString orderClause(const QString &orderField, const QHash<QString, QString> &allowed,
                    const QString &fallback);

} // namespace ServiceParams
