#pragma once

#include <QString>

class QTextDocument;

// Right-to-left languages: the direction of the chosen language, the
// isolation of pieces that read from left to right inside right-to-left text,
// and the right-to-left layout of the program's HTML documents. All are
// reentrant and report nothing.

// Whether the chosen language is written from right to left: its catalogue
// translates "QT_LAYOUT_DIRECTION" (context "QApplication") to "RTL".
bool rightToLeftLanguage();

// The text between a left-to-right isolate (U+2066) and the end of the
// isolate (U+2069): it reads from left to right, as one piece, whatever
// surrounds it. An empty text stays empty.
QString leftToRightIsolate(const QString &text);

// The text between a first-strong isolate (U+2068) and the end of the
// isolate: it reads as one piece in the direction of its first letter (a
// label of a date and a Latin name from left to right, of a date and an
// Arabic name from right to left). An empty text stays empty.
QString firstStrongIsolate(const QString &text);

// A file or folder path as a sentence shows it: with the system's separators,
// and in a right-to-left language isolated as one left-to-right piece, so that
// its separators and Latin names keep their order inside the sentence.
QString pathInText(const QString &path);

// The text with its left-to-right pieces isolated, so that right-to-left
// text around them cannot reorder them: numbers with a sign ("-0.6", "+12.5%":
// the sign would move behind the number), numbers after a comparison sign
// ("<25", ">79%": the sign would move behind), percentages ("72%", "66-79%": the
// percent sign would move in front), numbers joined by underscores ("09_05"
// of a file-name time: the parts would swap) and powers of ten with their
// multiplication sign ("×10ˉ²", "×10⁻²", and with html also
// "×10<sup>-2</sup>": the exponent would move in front), and ranges and
// comparisons written with blanks ("[20 - 40%]", "[&gt; 50%]", "0 - 2": the
// ends would swap), whose blanks become no-break ones so that no line ends
// inside them. Other numbers, dates and times read from left to right by
// themselves. With html only the text between tags is looked at. Pieces
// already isolated stay as they are.
QString isolateLeftToRightPieces(const QString &text, bool html);

// Every text for a person to read that joins a number to words or signs ("Head
// (3.37/100%)", a title over its "42%", "Deviation: -32.52%"), whatever shows
// it (a painter, a list's item, a label, a message box): in a right-to-left
// language its left-to-right pieces isolated (isolateLeftToRightPieces, with
// html only the text between tags), so that each number keeps its sign and
// its percent sign; in other languages the text as it is. Join the pieces
// first, then pass the whole text.
QString numbersInText(const QString &text, bool html = false);

// An HTML document laid out from right to left: the body's direction is
// right to left (a document without a body tag is wrapped in one), the
// cells of every table row stand in reverse order so that a table's first
// column is on the right (tables with cells spanning rows stay as they are),
// "align" values left and right are swapped (paragraphs, cells, floated
// pictures), and the left-to-right pieces of its text are isolated
// (isolateLeftToRightPieces).
QString rightToLeftHtml(const QString &html);

// Keeps right-to-left text off the pictures floated to the right of it: the
// lines beside such a picture end right at its edge, and the first letters
// of Arabic words reach into it. Each such picture is widened by the width of
// a space, transparent on its left, under a name of its own in the
// document's resources. Call it after the document's sizes are final.
void spaceRightToLeftFloats(QTextDocument *document);
