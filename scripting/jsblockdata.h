#pragma once

#include <QList>
#include <QTextBlockUserData>

// The braces of one line of a script, as the highlighter met them outside
// strings, comments and regular expressions: their offsets in the line, in
// text order. Brace matching and folding read these records alone.
class JSBlockData : public QTextBlockUserData
{
public:
    QList<int> bracePositions;
};
