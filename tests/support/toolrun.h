#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace TestSupport {

// Runs a program to its end (within a minute), with input on its standard
// input: its standard output when it ended with exit code 0, else a null
// string (and a warning with what it wrote to its standard error). For the
// tools that read written files back (pdfinfo, pdftotext, pdftoppm, openssl).
QString toolOutput(const QString &program, const QStringList &arguments,
                   const QByteArray &input = QByteArray());

// Whether the program ran to its end with exit code 0 (toolOutput's run).
bool runTool(const QString &program, const QStringList &arguments,
             const QByteArray &input = QByteArray());

// Makes Qt take 96 DPI for every screen (Qt::AA_Use96Dpi); for a test's
// prepare step, before the application object exists, so that page and font
// sizes in points come out the same on every machine.
void useFixedDpi();

} // namespace TestSupport
