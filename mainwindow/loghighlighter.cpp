/*
 * Colours the log one line at a time: Qt calls highlightBlock() for a block whose text is new or
 * changed, and it lays down formats that the constructor prepared once. Separator lines and folded
 * JSON lines are recognised by text at a fixed position and end there. Other lines run through the
 * image, bracket, quote, keyword and error steps in that order. Where two of them overlap the
 * later one wins, because setFormat() replaces the earlier format.
 */
#include "mainwindow/loghighlighter.h"

#include <QFont>

namespace {

// A log entry: a 23-character time stamp, "|" at position 23, the message
// from position 24 on.
constexpr int logPrefixLength = 24;

} // namespace

LogHighlighter::LogHighlighter(QTextDocument *parent)
    : QSyntaxHighlighter(parent)
    , imagePattern(QStringLiteral("Image\\: (.*\\.png)"))
    , quotedPattern(QStringLiteral("(\".*\")"))
    , keywords{QStringLiteral("Calibration complete"),
               QStringLiteral("Calibration started"),
               QStringLiteral("Calibration stopped"),
               QStringLiteral("Sending 0xc1"),
               QStringLiteral("Sending 0xc2"),
               QStringLiteral("Sending 0xce"),
               QStringLiteral("Sending GetDeviceState2Command"),
               QStringLiteral("Sending GetDeviceStateCommand"),
               QStringLiteral("Sending GetFirmwareCommand"),
               QStringLiteral("Sending GetImageSizeCommand"),
               QStringLiteral("Sending GetProtocolVersionCommand"),
               QStringLiteral("Sending GetSerialNumber2Command"),
               QStringLiteral("Sending SetDischargeEnergyCommand"),
               QStringLiteral("Sending SetPulseParametersCommand"),
               QStringLiteral("Sending StartCommand"),
               QStringLiteral("GetCoilVoltageCommand"),
               QStringLiteral("SetVideoCameraParametersCommand"),
               QStringLiteral("GetEnvironmentCommand"),
               QStringLiteral("Receive inbound command"),
               QStringLiteral("Read response")}
    , errorKeywords{QStringLiteral("Can't get serial number:"),
                    QStringLiteral("Can't open Serial device:"), QStringLiteral("List empty"),
                    QStringLiteral("No suitable devices found.")}
    , bracketPattern(QStringLiteral("\\[.*\\]"))
{
    imagePattern.optimize();
    // LogViewer::load() uses this pattern too and relies on its capture group 1.
    quotedPattern.optimize();
    bracketPattern.optimize();

    separatorFormat.setFontWeight(QFont::Bold);
    separatorFormat.setForeground(QColor(Qt::red));
    prefixFormat.setForeground(QColor(Qt::gray));
    imageLinkFormat.setAnchor(true);
    imageLinkFormat.setFontUnderline(true);
    imageLinkFormat.setForeground(QColor(Qt::blue));
    bracketFormat.setForeground(QColor(Qt::darkBlue));
    quotedFormat.setForeground(QColor(Qt::darkGreen));
    jsonFormat.setForeground(QColor(Qt::darkGreen));
    jsonFormat.setFontUnderline(true);
    keywordFormat.setForeground(QColor(Qt::darkMagenta));
    errorFormat.setFontWeight(QFont::Bold);
    errorFormat.setForeground(QColor(Qt::darkRed));
}

void LogHighlighter::highlightBlock(const QString &text)
{
    // A line of 24 characters or more passes, so position 23 exists below. midRef() at the end of
    // the text gives an empty string, which equals neither "---" nor "JSON".
    if (text.size() > logPrefixLength - 1) {
        if (text.midRef(logPrefixLength, 3) == QLatin1String("---")) {
            setFormat(0, text.size(), separatorFormat);
            return;
        }
        if (text.at(logPrefixLength - 1) == QLatin1Char('|'))
            setFormat(0, logPrefixLength, prefixFormat);
        // LogViewer::load() writes "JSON sent" or "JSON received" at position 24. The grey prefix
        // set before stays: a 50-character line gets the JSON colour on positions 24 to 49.
        if (text.midRef(logPrefixLength, 4) == QLatin1String("JSON")) {
            setFormat(logPrefixLength, text.size() - logPrefixLength, jsonFormat);
            return;
        }
    }

    QRegularExpressionMatchIterator images = imagePattern.globalMatch(text);
    while (images.hasNext()) {
        const QRegularExpressionMatch match = images.next();
        // One format object serves the links in turn. setFormat() stores a copy, so a new address
        // for the next match leaves earlier links as they are.
        imageLinkFormat.setAnchorHref(match.captured(1));
        imageLinkFormat.setToolTip(match.captured(1));
        setFormat(match.capturedStart(1), match.capturedLength(1), imageLinkFormat);
    }
    // Matching is greedy and colours from the first bracket to the last: [a] b [c] is one match, b
    // included.
    QRegularExpressionMatchIterator brackets = bracketPattern.globalMatch(text);
    while (brackets.hasNext()) {
        const QRegularExpressionMatch match = brackets.next();
        setFormat(match.capturedStart(), match.capturedLength(), bracketFormat);
    }
    QRegularExpressionMatchIterator quoted = quotedPattern.globalMatch(text);
    while (quoted.hasNext()) {
        const QRegularExpressionMatch match = quoted.next();
        setFormat(match.capturedStart(), match.capturedLength(), quotedFormat);
    }
    // indexOf() finds the first place of a keyword in the line; a repeat of the same keyword keeps
    // its colour from the steps before.
    for (const QString &keyword : qAsConst(keywords)) {
        const int at = text.indexOf(keyword);
        if (at >= 0)
            setFormat(at, keyword.size(), keywordFormat);
    }
    for (const QString &keyword : qAsConst(errorKeywords)) {
        const int at = text.indexOf(keyword);
        if (at >= 0)
            setFormat(at, keyword.size(), errorFormat);
    }
}
