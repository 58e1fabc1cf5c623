#pragma once

#include <QXmlStreamEntityResolver>

// Lets the XML reader of experiment files accept the HTML character entities
// (eacute, nbsp, euro, ...). Names not in the table read as U+FFFD. The
// answer is markup: "AMP", "LT" and the like answer with a character
// reference, so that they read as the one character.
class XmlStreamEntityResolver : public QXmlStreamEntityResolver
{
public:
    QString resolveUndeclaredEntity(const QString &name) override;

    // The one character of an entity name of the table; a null string when
    // the name is not in it (names compare case-sensitively).
    static QString lookup(const QString &name);
    static int tableSize();
};
