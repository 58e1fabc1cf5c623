// The velmora_workbook module: ExcelFile's workbooks written with
// libxlsxwriter (widgets/workbookbackend.h).

#include "widgets/workbookbackend.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QTime>

#include <xlsxwriter.h>

#include <cmath>

namespace {

// Number formats of date and time cells.
const char *const dateTimeNumberFormat = "yyyy-mm-dd hh:mm:ss";
// These patterns also serve displayText() as sample texts, so their length affects the column
// widths.
const char *const dateNumberFormat = "yyyy-mm-dd";
const char *const timeNumberFormat = "hh:mm:ss";

// Bool is left out on purpose of the number path: write() and displayText() handle it before they
// ask here.
bool isNumberType(int type)
{
    switch (type) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

// A text that reads as a finite number is stored as that number.
bool textAsNumber(const QString &text, double *number)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return false;
    *number = value;
    return true;
}

// Either part may be invalid and then leaves its fields at zero: a date cell passes no time, a
// time cell no date.
lxw_datetime toLxwDateTime(const QDate &date, const QTime &time)
{
    lxw_datetime result = {0, 0, 0, 0, 0, 0.0};
    if (date.isValid()) {
        result.year = date.year();
        result.month = date.month();
        result.day = date.day();
    }
    if (time.isValid()) {
        result.hour = time.hour();
        result.min = time.minute();
        // Milliseconds become a fraction of the second: 5 s and 250 ms give 5.25.
        result.sec = time.second() + time.msec() / 1000.0;
    }
    return result;
}

// The text the cell shows, for sizing its column.
QString displayText(const QVariant &value)
{
    const int type = value.userType();
    if (type == QMetaType::QString) {
        double number = 0;
        const QString text = value.toString();
        // At most 11 significant digits count for the width: 3.14159265358979 is measured as
        // "3.1415926536", 12 characters. The cell itself keeps the full value.
        return textAsNumber(text, &number) ? QString::number(number, 'g', 11) : text;
    }
    if (type == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    // The pattern is as long as the text it formats, 19 characters here, so it can stand for any
    // value.
    if (type == QMetaType::QDateTime)
        return QString::fromLatin1(dateTimeNumberFormat);
    if (type == QMetaType::QDate)
        return QString::fromLatin1(dateNumberFormat);
    if (type == QMetaType::QTime)
        return QString::fromLatin1(timeNumberFormat);
    if (isNumberType(type))
        return QString::number(value.toDouble(), 'g', 11);
    return value.toString();
}

// Keeps no state between calls, so a single instance can serve all of them.
class XlsxWorkbookBackend : public WorkbookBackend
{
public:
    // The cell keys are (row, column), both counted from 1. On failure the result is false and the
    // reason goes to error, which must not be null.
    bool write(const QString &fileName, const QMap<QPair<int, int>, QVariant> &cells,
               int sizedColumns, QString *error) override
    {
        const QByteArray path = QFile::encodeName(fileName);
        lxw_workbook *workbook = workbook_new(path.constData());
        if (!workbook) {
            *error = QStringLiteral("the workbook could not be created");
            return false;
        }
        lxw_worksheet *sheet = workbook_add_worksheet(workbook, nullptr);
        lxw_format *dateTimeFormat = nullptr;
        lxw_format *dateFormat = nullptr;
        lxw_format *timeFormat = nullptr;
        // Makes a format at its first use and reuses it for later cells of the same kind; the
        // reference parameter stores it in the caller's variable. The workbook owns the formats.
        auto numberFormat = [workbook](lxw_format *&format, const char *pattern) {
            if (!format) {
                format = workbook_add_format(workbook);
                format_set_num_format(format, pattern);
            }
            return format;
        };

        QHash<int, int> widths; // column (1-based) -> widest text in characters
        for (auto it = cells.constBegin(); it != cells.constEnd(); ++it) {
            // The library counts from 0: the key (1, 1) becomes row 0, column 0.
            const lxw_row_t row = static_cast<lxw_row_t>(it.key().first - 1);
            const int columnNumber = it.key().second;
            const lxw_col_t column = static_cast<lxw_col_t>(columnNumber - 1);
            const QVariant &value = it.value();
            const int type = value.userType();
            // Write results are not examined: a cell beyond the sheet's limits
            // is left out, the rest of the sheet is kept.
            if (!value.isValid() || value.isNull()) {
                // Leaves before the width step too, so an empty cell does not size its column.
                continue;
            } else if (type == QMetaType::QString) {
                const QString text = value.toString();
                double number = 0;
                // The same test as in displayText(), so the width is measured on the form that is
                // written.
                if (textAsNumber(text, &number))
                    worksheet_write_number(sheet, row, column, number, nullptr);
                else
                    worksheet_write_string(sheet, row, column, text.toUtf8().constData(), nullptr);
            } else if (type == QMetaType::Bool) {
                worksheet_write_boolean(sheet, row, column, value.toBool(), nullptr);
            } else if (type == QMetaType::QDateTime) {
                const QDateTime dateTime = value.toDateTime();
                lxw_datetime cell = toLxwDateTime(dateTime.date(), dateTime.time());
                worksheet_write_datetime(sheet, row, column, &cell,
                                         numberFormat(dateTimeFormat, dateTimeNumberFormat));
            } else if (type == QMetaType::QDate) {
                lxw_datetime cell = toLxwDateTime(value.toDate(), QTime());
                worksheet_write_datetime(sheet, row, column, &cell,
                                         numberFormat(dateFormat, dateNumberFormat));
            } else if (type == QMetaType::QTime) {
                lxw_datetime cell = toLxwDateTime(QDate(), value.toTime());
                worksheet_write_datetime(sheet, row, column, &cell,
                                         numberFormat(timeFormat, timeNumberFormat));
            } else if (isNumberType(type)) {
                // Cells hold doubles, so whole numbers beyond 2^53 can lose their last digits:
                // 9007199254740993 is stored as 9007199254740992.
                worksheet_write_number(sheet, row, column, value.toDouble(), nullptr);
            } else {
                // Other types are written as QVariant's text for them; a type without such a
                // conversion gives an empty text and is skipped.
                const QString text = value.toString();
                if (text.isEmpty())
                    continue;
                worksheet_write_string(sheet, row, column, text.toUtf8().constData(), nullptr);
            }
            // With sizedColumns at 3, columns 1 to 3 are measured and the later ones keep the
            // default width.
            if (columnNumber <= sizedColumns) {
                const int length = displayText(value).length();
                // A column not yet in the hash reads as 0, so its first text sets the width;
                // lengths 4, 9 and 6 leave 9.
                widths[columnNumber] = qMax(widths.value(columnNumber), length);
            }
        }

        // Columns from the first to the current one get the width of their widest
        // text (in characters, with a little room on both sides).
        for (auto it = widths.constBegin(); it != widths.constEnd(); ++it) {
            const lxw_col_t column = static_cast<lxw_col_t>(it.key() - 1);
            // A widest text of 9 characters gives a width of 10.
            worksheet_set_column(sheet, column, column, it.value() + 1.0, nullptr);
        }

        // Closing writes the file and frees the workbook with its sheet and formats, even when it
        // fails, so none of them may be used after this.
        const lxw_error result = workbook_close(workbook);
        if (result != LXW_NO_ERROR) {
            *error = QString::fromLatin1(lxw_strerror(result));
            return false;
        }
        return true;
    }
};

} // namespace

// A const at namespace scope is internal to its file by default; extern "C" makes it visible
// outside and keeps its name unmangled for a lookup by name.
extern "C" Q_DECL_EXPORT const int velmoraWorkbookInterface = WorkbookBackendInterface;

extern "C" Q_DECL_EXPORT WorkbookBackend *velmoraWorkbookBackend()
{
    // Built at the first call and owned by the module: the caller must not delete it, nor use it
    // once the module is unloaded.
    static XlsxWorkbookBackend backend;
    return &backend;
}
