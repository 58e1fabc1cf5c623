#pragma once

#include <QMap>
#include <QPair>
#include <QString>
#include <QVariant>

// The writing of .xlsx workbooks behind ExcelFile. It lives in a module of
// its own (velmora_workbook, beside the library), which the program loads
// when it first writes a workbook: the workbook library and the libraries it
// links (the cryptography library among them) stay out of the start.
class WorkbookBackend
{
public:
    virtual ~WorkbookBackend() = default;
    // Writes a workbook of one worksheet into the file of that name: the
    // cells, (row, column) both 1-based to the value written there, as
    // ExcelFile describes them; the columns up to sizedColumns are sized to
    // their widest text. False, with the reason in *error, when the workbook
    // could not be written.
    virtual bool write(const QString &path, const QMap<QPair<int, int>, QVariant> &cells,
                       int sizedColumns, QString *error)
            = 0;
};

// The module's two names (loadLibraryModule): the constant int
// "velmoraWorkbookInterface", the version of this interface that the module
// was built with, and the entry point "velmoraWorkbookBackend", which gives the
// backend of the process. Raise the version with every change of the class
// above.
constexpr int WorkbookBackendInterface = 3;
using WorkbookBackendEntry = WorkbookBackend *(*)();

// The backend, the module loaded on the first call; null (and logged) when
// the module cannot be loaded.
WorkbookBackend *workbookBackend();
