#pragma once

// A translator for the document tests that answers one context with a fixed
// table.

#include <QHash>
#include <QString>
#include <QTranslator>

class TableTranslator : public QTranslator
{
public:
    TableTranslator(const char *context, QHash<QString, QString> table)
        : m_context(context)
        , m_table(std::move(table))
    {}
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, m_context) != 0)
            return QString();
        return m_table.value(QString::fromUtf8(sourceText));
    }

private:
    const char *m_context;
    QHash<QString, QString> m_table;
};
