#pragma once

#include <QColor>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QSyntaxHighlighter>

// Colours the JavaScript of the script editor line by line (comments,
// numbers, strings and regular expressions, operators, keywords, built-in
// names), marks every occurrence of a search text and records the braces of
// each line in its JSBlockData. A line's stored state is 16 x brace depth +
// tokenizer state; a block comment carries over through it.
class JSHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit JSHighlighter(QTextDocument *parent);

    // Colours by JSEdit::ColorRole; setting one re-highlights the document.
    void setColor(int role, const QColor &color);
    QColor color(int role) const { return colors.value(role); }
    // An empty text switches marking off.
    void mark(const QString &str, Qt::CaseSensitivity sensitivity);
    QStringList keywords() const;
    void setKeywords(const QStringList &words);

protected:
    void highlightBlock(const QString &text) override;

private:
    QSet<QString> keywordSet;
    QSet<QString> builtInSet;
    QMap<int, QColor> colors;
    QString markString;
    Qt::CaseSensitivity markSensitivity = Qt::CaseInsensitive;
};
