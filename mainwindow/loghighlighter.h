#pragma once

#include <QRegularExpression>
#include <QStringList>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

// Colours the program's log as the log viewer shows it: start separators,
// time stamps, logged image names as links, bracketed and quoted text,
// folded JSON lines and the device and calibration messages. The colours are
// fixed and do not follow the theme.
class LogHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit LogHighlighter(QTextDocument *parent);

    QRegularExpression imagePattern;
    QRegularExpression quotedPattern;

protected:
    void highlightBlock(const QString &text) override;

private:
    QTextCharFormat separatorFormat;
    QTextCharFormat prefixFormat;
    QTextCharFormat imageLinkFormat;
    QTextCharFormat bracketFormat;
    QTextCharFormat quotedFormat;
    QTextCharFormat jsonFormat;
    QTextCharFormat keywordFormat;
    QTextCharFormat errorFormat;
    QStringList keywords;
    QStringList errorKeywords;
    QRegularExpression bracketPattern;
};
