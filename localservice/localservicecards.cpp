#include "localservice/localservice.h"

#include "localservice/serviceparams.h"

#include <QJsonArray>

using namespace ServiceParams;

// Client cards and the two sets of labels (for cards and for experiments).
void LocalService::registerCardMethods()
{
    addMethod("cards_getCards", &LocalService::cardsList);
    addMethod("cards_getCard", &LocalService::cardGet);
    addMethod("cards_addCard", &LocalService::cardAdd);
    addMethod("cards_editCard", &LocalService::cardEdit);
    addMethod("cards_deleteCard", &LocalService::cardDelete);
    addMethod("cards_findCard", &LocalService::cardFind);
    addMethod("labels_getLabels", &LocalService::labelsList);
    addMethod("labels_addLabel", &LocalService::labelAdd);
    addMethod("labels_editLabel", &LocalService::labelEdit);
    addMethod("labels_deleteLabel", &LocalService::labelDelete);
}

// ---- cards ------------------------------------------------------------------

namespace {

QJsonObject cardRecord(const QVariantMap &row)
{
    return QJsonObject{
            {QStringLiteral("id"), row.value(QStringLiteral("id")).toInt()},
            {QStringLiteral("name"), row.value(QStringLiteral("name")).toString()},
            {QStringLiteral("sex"), row.value(QStringLiteral("sex")).toInt()},
            {QStringLiteral("birthday"), row.value(QStringLiteral("birthday")).toString()},
            {QStringLiteral("comments"), row.value(QStringLiteral("comments")).toString()},
            {QStringLiteral("label"), row.value(QStringLiteral("label")).toInt()}};
}

const QHash<QString, QString> &cardOrderColumns()
{
    static const QHash<QString, QString> columns{
            {QStringLiteral("id"), QStringLiteral("id")},
            {QStringLiteral("name"), QStringLiteral("name COLLATE NOCASE")},
            {QStringLiteral("sex"), QStringLiteral("sex")},
            {QStringLiteral("sexname"), QStringLiteral("sex")},
            {QStringLiteral("birthday"), QStringLiteral("birthday")},
            {QStringLiteral("birthdaystring"), QStringLiteral("birthday")},
            {QStringLiteral("label"), QStringLiteral("label")},
            {QStringLiteral("labelname"), QStringLiteral("label")},
            {QStringLiteral("comments"), QStringLiteral("comments")}};
    return columns;
}

} // namespace

LocalService::Reply LocalService::cardsList(const QString &login, const QJsonObject &params)
{
    QVariantList values{login};
    QString sql = QStringLiteral("SELECT * FROM cards WHERE login = ?");
    sql += inClause(QStringLiteral("label"), labelFilterIds(textParam(params, "qlabelfilter")),
                    values);
    sql += orderClause(textParam(params, "orderfield"), cardOrderColumns(),
                       QStringLiteral("name COLLATE NOCASE ASC, id ASC"));
    const QString filter = textParam(params, "qfilter").trimmed();
    QList<QVariantMap> cards;
    QStringList letters;
    for (const QVariantMap &row : rows(sql, values)) {
        const QString name = row.value(QStringLiteral("name")).toString();
        const QString letter = name.trimmed().left(1).toUpper();
        if (!letter.isEmpty() && !letters.contains(letter))
            letters << letter;
        if (filter.isEmpty() || name.contains(filter, Qt::CaseInsensitive))
            cards.append(row);
    }
    letters.sort();
    const int from = qMax(0, intParam(params, "frompos"));
    const int limit = intParam(params, "limit");
    QJsonArray list;
    for (int i = from; i < cards.size() && (limit <= 0 || i < from + limit); ++i)
        list.append(cardRecord(cards.at(i)));
    QJsonObject result = codeObject(codeOk);
    result.insert(QStringLiteral("total"), cards.size());
    result.insert(QStringLiteral("cardslist"), list);
    result.insert(QStringLiteral("alphabet"), letters.join(QString()));
    Reply reply;
    reply.result = result;
    return reply;
}

LocalService::Reply LocalService::cardGet(const QString &login, const QJsonObject &params)
{
    const QList<QVariantMap> found
            = rows(QStringLiteral("SELECT * FROM cards WHERE id = ? AND login = ?"),
                   {intParam(params, "id", -1), login});
    Reply reply;
    if (found.isEmpty()) {
        QJsonObject result = codeObject(codeDenied);
        result.insert(QStringLiteral("total"), 0);
        result.insert(QStringLiteral("cardslist"), QJsonArray());
        reply.result = result;
        return reply;
    }
    QJsonObject result = codeObject(codeOk);
    result.insert(QStringLiteral("total"), 1);
    result.insert(QStringLiteral("cardslist"), QJsonArray{cardRecord(found.first())});
    reply.result = result;
    return reply;
}

int LocalService::addCard(const QString &login, const QString &name, int sex,
                          const QString &birthday, const QString &comments, int label)
{
    QVariant id;
    if (!exec(QStringLiteral("INSERT INTO cards(login, name, sex, birthday, comments, label)"
                             " VALUES(?, ?, ?, ?, ?, ?)"),
              {login, name, sex, birthdayText(birthday), comments, label}, &id))
        return -1;
    return id.toInt();
}

LocalService::Reply LocalService::cardAdd(const QString &login, const QJsonObject &params)
{
    const QJsonObject fields = params.value(QStringLiteral("fieldsarray")).toObject();
    Reply reply;
    const int label = intParam(fields, "label");
    // A card carries one of the account's card labels, or none.
    if (!labelAllowed(login, label, false)) {
        reply.result = codeDenied;
        return reply;
    }
    const int id = addCard(login, textParam(fields, "name"), intParam(fields, "sex"),
                           textParam(fields, "birthday"), textParam(fields, "comments"), label);
    reply.result = id > 0 ? codeOk : codeCannotDo;
    return reply;
}

LocalService::Reply LocalService::cardEdit(const QString &login, const QJsonObject &params)
{
    const QJsonObject fields = params.value(QStringLiteral("fieldsarray")).toObject();
    const int id = intParam(fields, "id", -1);
    Reply reply;
    if (!ownsCard(login, id)
        || (fields.contains(QLatin1String("label"))
            && !labelAllowed(login, intParam(fields, "label"), false))) {
        reply.result = codeDenied;
        return reply;
    }
    // Only the members sent change, all of them or none.
    static const char *const columns[] = {"name", "sex", "birthday", "comments", "label"};
    WriteTransaction transaction(this);
    bool ok = transaction.isOpen();
    for (const char *column : columns) {
        if (!ok || !fields.contains(QLatin1String(column)))
            continue;
        QVariant value;
        const QString name = QLatin1String(column);
        if (name == QLatin1String("sex") || name == QLatin1String("label"))
            value = intParam(fields, column);
        else if (name == QLatin1String("birthday"))
            value = birthdayText(textParam(fields, column));
        else
            value = textParam(fields, column);
        // The column name comes from the fixed table above, never from the call.
        ok = exec(QStringLiteral("UPDATE cards SET %1 = ? WHERE id = ? AND login = ?").arg(name),
                  {value, id, login});
    }
    reply.result = ok && transaction.commit() ? codeOk : codeCannotDo;
    return reply;
}

LocalService::Reply LocalService::cardDelete(const QString &login, const QJsonObject &params)
{
    const int id = intParam(params, "id", -1);
    Reply reply;
    if (!ownsCard(login, id)) {
        reply.result = codeDenied;
        return reply;
    }
    WriteTransaction transaction(this);
    const bool ok
            = transaction.isOpen()
              && exec(QStringLiteral("DELETE FROM pictures WHERE expid IN"
                                     " (SELECT id FROM experiments WHERE cardid = ? AND login = ?"
                                     " AND fromlogin = '')"),
                      {id, login})
              && exec(QStringLiteral("DELETE FROM experiments WHERE cardid = ? AND login = ?"
                                     " AND fromlogin = ''"),
                      {id, login})
              && exec(QStringLiteral("DELETE FROM cards WHERE id = ? AND login = ?"), {id, login})
              && transaction.commit();
    reply.result = ok ? codeOk : codeCannotDo;
    return reply;
}

LocalService::Reply LocalService::cardFind(const QString &login, const QJsonObject &params)
{
    const QString value = textParam(params, "fname");
    const int pageSize = qMax(1, intParam(params, "pagesize", 100));
    const QString sql = QStringLiteral("SELECT id, name FROM cards WHERE login = ?")
                        + orderClause(textParam(params, "orderfield"), cardOrderColumns(),
                                      QStringLiteral("name COLLATE NOCASE ASC, id ASC"));
    const QList<QVariantMap> cards = rows(sql, {login});
    const QString prefix = QStringLiteral("###");
    int position = -1;
    for (int i = 0; i < cards.size() && position < 0; ++i) {
        const int id = cards.at(i).value(QStringLiteral("id")).toInt();
        const QString name = cards.at(i).value(QStringLiteral("name")).toString();
        if (value.size() == 7 && value.startsWith(prefix) && value.endsWith(QLatin1String("***"))) {
            if (name.trimmed().toUpper().startsWith(value.mid(3, 1).toUpper()))
                position = i;
        } else if (value.size() >= 7 && value.startsWith(prefix)
                   && value.endsWith(QLatin1String("+++"))) {
            if (id == value.mid(3, value.size() - 6).toInt())
                position = i;
        } else if (name == value) {
            position = i;
        }
    }
    QJsonObject result = codeObject(codeOk);
    // A card that is not found: no page (-1) and no id.
    result.insert(QStringLiteral("pagenum"), position < 0 ? -1 : position / pageSize);
    result.insert(QStringLiteral("retid"),
                  position < 0 ? -1 : cards.at(position).value(QStringLiteral("id")).toInt());
    Reply reply;
    reply.result = result;
    return reply;
}

// ---- labels -----------------------------------------------------------------

int LocalService::addLabel(const QString &login, bool forExperiments, const QString &name,
                           int color)
{
    QVariant id;
    if (!exec(QStringLiteral("INSERT INTO labels(login, isexp, name, color) VALUES(?, ?, ?, ?)"),
              {login, forExperiments ? 1 : 0, name, color}, &id))
        return -1;
    return id.toInt();
}

LocalService::Reply LocalService::labelsList(const QString &login, const QJsonObject &params)
{
    const bool isexp = params.value(QStringLiteral("isexp")).toBool();
    QJsonArray list;
    for (const QVariantMap &row :
         rows(QStringLiteral("SELECT id, name, color FROM labels WHERE login = ? AND isexp = ?"
                             " ORDER BY name COLLATE NOCASE, id"),
              {login, isexp ? 1 : 0}))
        list.append(
                QJsonObject{{QStringLiteral("id"), row.value(QStringLiteral("id")).toInt()},
                            {QStringLiteral("name"), row.value(QStringLiteral("name")).toString()},
                            {QStringLiteral("color"), row.value(QStringLiteral("color")).toInt()}});
    QJsonObject result = codeObject(codeOk);
    result.insert(QStringLiteral("total"), list.size());
    result.insert(QStringLiteral("labellist"), list);
    Reply reply;
    reply.result = result;
    return reply;
}

LocalService::Reply LocalService::labelAdd(const QString &login, const QJsonObject &params)
{
    const QJsonObject fields = params.value(QStringLiteral("fieldsarray")).toObject();
    Reply reply;
    reply.result = addLabel(login, params.value(QStringLiteral("isexp")).toBool(),
                            textParam(fields, "name"), intParam(fields, "color"))
                                   > 0
                           ? codeOk
                           : codeCannotDo;
    return reply;
}

LocalService::Reply LocalService::labelEdit(const QString &login, const QJsonObject &params)
{
    const QJsonObject fields = params.value(QStringLiteral("fieldsarray")).toObject();
    const int id = intParam(fields, "id", -1);
    Reply reply;
    if (scalar(QStringLiteral("SELECT COUNT(*) FROM labels WHERE id = ? AND login = ?"),
               {id, login})
                .toInt()
        != 1) {
        reply.result = codeDenied;
        return reply;
    }
    reply.result = exec(QStringLiteral("UPDATE labels SET name = ?, color = ? WHERE id = ?"),
                        {textParam(fields, "name"), intParam(fields, "color"), id})
                           ? codeOk
                           : codeCannotDo;
    return reply;
}

LocalService::Reply LocalService::labelDelete(const QString &login, const QJsonObject &params)
{
    const int id = intParam(params, "id", -1);
    Reply reply;
    if (scalar(QStringLiteral("SELECT COUNT(*) FROM labels WHERE id = ? AND login = ?"),
               {id, login})
                .toInt()
        != 1) {
        reply.result = codeDenied;
        return reply;
    }
    // Whatever carried the label carries none now: the account's cards or
    // experiments, and any reference that an earlier version let another
    // account store.
    WriteTransaction transaction(this);
    const bool ok
            = transaction.isOpen()
              && exec(QStringLiteral("UPDATE cards SET label = 0 WHERE label = ?"), {id})
              && exec(QStringLiteral("UPDATE experiments SET label = 0 WHERE label = ?"), {id})
              && exec(QStringLiteral("DELETE FROM labels WHERE id = ?"), {id})
              && transaction.commit();
    reply.result = ok ? codeOk : codeCannotDo;
    return reply;
}
