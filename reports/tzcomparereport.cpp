/*
 * Builds the HTML pieces of a side-by-side comparison of several experiments and hands them to the
 * base class as named values and a flag. The constructor picks the template; fillValues lets the
 * base fill its values first, then walks the file list once, growing the names and the two picture
 * tables in step. Picture names carry the file's index in that list, so aura0.png and chakras0.png
 * stand for the first file.
 */
#include "reports/tzcomparereport.h"

#include "app/texthelpers.h"
#include "document/datafile.h"

#include <QDate>
#include <QDateTime>

TzCompareReport::TzCompareReport(QObject *parent)
    : Report(parent)
{
    setReportId(QStringLiteral("tzenergycomparereport"));
    loadTemplate(QT_TRANSLATE_NOOP("Report names", "tz_compare.html"));
}

TzCompareReport::~TzCompareReport() = default;

void TzCompareReport::fillValues()
{
    // The report tells when it was built, not when the first scan was made.
    setCreationTime(QDateTime::currentDateTime());
    Report::fillValues();

    const DataFileList files = dataFileList();
    QStringList names;
    QString aura;
    QString chakras;
    const QString rowStart = QStringLiteral(
            "<table cellspacing=\"0\" cellpadding=\"0\" border=\"0\" width=\"540\"><tr>");
    const QString rowEnd = QStringLiteral("</tr></table>");
    for (int i = 0; i < files.size(); ++i) {
        const DataFile *file = files.at(i);
        // Each name is escaped before the join below, so that the line breaks put between the
        // names remain markup.
        names.append(
                (file->userName() + QLatin1Char(' ')
                 + file->created().toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")))
                        .toHtmlEscaped());
        // Two pictures share a table: an even index closes the table before it, if there is one,
        // and opens the next. With three files, index 0 opens a table, 1 joins it and 2 closes it
        // and opens another.
        if (i % 2 == 0) {
            if (i > 0) {
                aura += rowEnd;
                chakras += rowEnd;
            }
            aura += rowStart;
            chakras += rowStart;
        }
        aura += QStringLiteral("<td><p align=\"center\"><img src=\"aura%1.png\" width=\"180\" "
                               "height=\"360\" border=\"0\" /></p></td>")
                        .arg(i);
        chakras += QStringLiteral(
                           "<td><p align=\"center\"><img src=\"chakras%1.png\" width=\"240\" "
                           "height=\"160\" border=\"0\" /></p></td>")
                           .arg(i);
    }
    // The loop leaves its last table open; without files none was opened.
    if (!files.isEmpty()) {
        aura += rowEnd;
        chakras += rowEnd;
    }
    setReportValue(QStringLiteral("NAMES"), names.join(QStringLiteral("<br />")));
    setReportValue(QStringLiteral("AURALIST"), aura);
    setReportValue(QStringLiteral("CHAKRALIST"), chakras);

    // The last file of the list alone decides whether biorhythms are shown.
    const bool biorhythms = !files.isEmpty() && files.last()->userBirthday().isValid();
    if (biorhythms) {
        const QDate today = QDate::currentDate();
        // QDate counts months from 1, monthName is given them from 0: March is passed as 2.
        setReportValue(QStringLiteral("BRCURDATE"),
                       monthYearText(monthName(today.month() - 1), today.year()));
    }
    setReportFlag(QStringLiteral("BIORHYTMSEXISTS"), biorhythms);
}
