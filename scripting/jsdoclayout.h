#pragma once

#include <QPlainTextDocumentLayout>

// The script editor's document layout: folded lines take no room in it, and
// the editor tells it when folding changed the document's size.
class JSDocLayout : public QPlainTextDocumentLayout
{
    Q_OBJECT

public:
    explicit JSDocLayout(QTextDocument *document);

    void notifySizeChanged();
};
