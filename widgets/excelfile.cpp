/*
 * Gathers cells in a map keyed by row and column and hands them over in one go to a workbook
 * library loaded at run time. The expected order is open(), then writes and skips, then finish().
 * Writing does not move the position, so a second write without a skip between replaces the first.
 * finish() saves once per successful open() and afterwards repeats its result.
 */
#include "widgets/excelfile.h"

#include "app/debuglogger.h"
#include "app/filehelpers.h"
#include "app/librarymodule.h"
#include "widgets/workbookbackend.h"

#include <QFileInfo>
#include <QTemporaryFile>

WorkbookBackend *workbookBackend()
{
    // Loaded at first use and kept for the life of the program; a null result is kept too, so a
    // failed load is not tried again.
    static WorkbookBackend *const backend = loadLibraryModule<WorkbookBackend>(
            QStringLiteral("velmora_workbook"), "velmoraWorkbookInterface",
            "velmoraWorkbookBackend", WorkbookBackendInterface);
    return backend;
}

ExcelFile::ExcelFile(QObject *parent)
    : BaseOutFile(parent)
{}

ExcelFile::~ExcelFile()
{
    // Does nothing after an earlier finish() or a refused open().
    finish();
}

bool ExcelFile::open(const QString &fileName)
{
    // Cleared before the checks, so that after a refused open() finish() returns false and writes
    // nothing.
    m_opened = false;
    m_finished = false;
    m_written = false;
    m_errorString.clear();
    if (fileName.isEmpty())
        return false;
    const QFileInfo target(fileName);
    if (target.isDir() || (target.exists() && !target.isWritable()))
        return false;
    // A target that exists but is neither a file nor a folder, such as a device, gets no probe.
    if (target.isFile() || !target.exists()) {
        // The workbook is written beside the target first: a file must be
        // possible in the folder (tried, as the permissions alone do not
        // tell what the file system allows).
        QTemporaryFile probe(target.absolutePath() + QStringLiteral("/.workbook.XXXXXX"));
        if (!probe.open())
            return false;
    }
    m_fileName = fileName;
    m_opened = true;
    return true;
}

bool ExcelFile::finish()
{
    if (m_finished || !m_opened)
        return m_written;
    // Set before saving, so a failed save is not repeated by the destructor.
    m_finished = true;
    QString error;
    // The library writes a file of the name it is given: a temporary one,
    // which replaces the target only when whole.
    m_written = produceFileSafely(
            m_fileName, [this, &error](const QString &path) { return save(path, &error); }, &error);
    if (!m_written) {
        m_errorString = error;
        DebugLogger::instance()->write(
                QStringLiteral("Excel file could not be saved: %1 (%2)").arg(m_fileName, error));
    }
    return m_written;
}

void ExcelFile::writeCell(const QVariant &value)
{
    m_cells.insert(qMakePair(m_row, m_column), value);
}

BaseOutFile &ExcelFile::writeInt(int value)
{
    writeCell(QVariant(value));
    return *this;
}

BaseOutFile &ExcelFile::writeDouble(double value)
{
    writeCell(QVariant(value));
    return *this;
}

BaseOutFile &ExcelFile::writeChar(QChar c)
{
    writeCell(QVariant(QString(c)));
    return *this;
}

BaseOutFile &ExcelFile::writeString(const QString &text)
{
    writeCell(QVariant(text));
    return *this;
}

BaseOutFile &ExcelFile::writeVariant(const QVariant &value)
{
    writeCell(value);
    return *this;
}

BaseOutFile &ExcelFile::skipColumns(quint16 count)
{
    m_column += count;
    return *this;
}

BaseOutFile &ExcelFile::skipRows(quint16 count)
{
    m_row += count;
    // A new row starts at the first column: from row 1, column 4, a skip of 1 leads to row 2,
    // column 1. A skip of 0 returns to the start of the same row.
    m_column = 1;
    return *this;
}

bool ExcelFile::save(const QString &fileName, QString *error) const
{
    WorkbookBackend *backend = workbookBackend();
    if (!backend) {
        *error = QStringLiteral("the workbook module could not be loaded");
        return false;
    }
    return backend->write(fileName, m_cells, m_column, error);
}
