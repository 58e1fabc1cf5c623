#pragma once

// A translator for the interpretation tests: answers (context, source text,
// disambiguation) triples from a fixed table, so that texts of one context
// that differ only by their disambiguation are told apart.

#include <QHash>
#include <QString>
#include <QTranslator>

class InterpretationTranslator : public QTranslator
{
public:
    // Adds a translation; disambiguation may be empty.
    void add(const QString &context, const QString &source, const QString &translation,
             const QString &disambiguation = QString())
    {
        m_table.insert(key(context, source, disambiguation), translation);
    }
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int) const override
    {
        return m_table.value(key(QString::fromUtf8(context), QString::fromUtf8(sourceText),
                                 QString::fromUtf8(disambiguation)));
    }

private:
    static QString key(const QString &context, const QString &source, const QString &disambiguation)
    {
        return context + QChar(0x1) + source + QChar(0x1) + disambiguation;
    }

    QHash<QString, QString> m_table;
};
