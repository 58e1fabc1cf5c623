/*
 * Emits Qt's documentSizeChanged with the current size whenever the caller asks.
 */
#include "scripting/jsdoclayout.h"

JSDocLayout::JSDocLayout(QTextDocument *document)
    : QPlainTextDocumentLayout(document)
{}

void JSDocLayout::notifySizeChanged()
{
    emit documentSizeChanged(documentSize());
}
