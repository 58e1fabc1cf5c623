/*
 * Builds a report of measured values for one or more scans side by side, as a row of HTML tables
 * put into a template. fillValues collects the scans' labels, then lets DataFile fill one table
 * for each section the user may view, adds a row of scan names on top and appends the HTML to a
 * single text. Text cells are escaped while a table is turned into HTML, so names go into the
 * tables raw, whereas headings and the title must already be valid HTML.
 */
#include "reports/paramsreport.h"

#include "app/bidihelpers.h"
#include "app/htmltable.h"
#include "app/texthelpers.h"
#include "cloud/userdata.h"
#include "document/datafile.h"
#include "reports/reportcellformats.h"

#include <algorithm>

namespace {

// The tables hold the documents' names as plain text.
void paramsReportEscapeCell(QVariant *value)
{
    // Numbers and other types keep their type and pass through unchanged.
    if (value->userType() == QMetaType::QString)
        *value = value->toString().toHtmlEscaped();
}

void paramsReportPlainCell(int, int, QString *, QVariant *value)
{
    paramsReportEscapeCell(value);
}

void paramsReportOrgansCell(int row, int column, QString *attributes, QVariant *value)
{
    // Escaped before the formatting, so that markup the format might add is not escaped in turn.
    paramsReportEscapeCell(value);
    paramsOrgansCellFormat(row, column, attributes, value);
}

const QString paramsReportTableAttributes
        = QStringLiteral(" border=\"1\" style=\"border-style:solid\" cellspacing=\"-1\" "
                         "cellpadding=\"3\" width=\"540\"");

} // namespace

ParamsReport::ParamsReport(bool chakraCenters, QObject *parent)
    : Report(parent)
    , chakraCenters(chakraCenters)
{
    setReportId(QStringLiteral("paramsreport"));
    loadTemplate("params.html");
}

ParamsReport::~ParamsReport() = default;

void ParamsReport::fillValues()
{
    Report::fillValues();
    const DataFileList documents = dataFileList();
    // A current document without a list leaves every value unset.
    if (documents.isEmpty())
        return;
    // In right-to-left text each label keeps its date, time and name
    // together, in the direction of its own first letter.
    const bool rightToLeft = rightToLeftLanguage();
    // The labels are separated as the language separates a list of names.
    QStringList labels;
    for (const DataFile *document : documents) {
        // The title goes straight into the report, so the label is escaped here.
        const QString label = document->defaultSaveFileName(QString(), QString()).toHtmlEscaped();
        labels.append(rightToLeft ? firstStrongIsolate(label) : label);
    }
    setReportValue(QStringLiteral("FULLTITLE"), joinedNames(labels));
    // Over each table's value columns, the scan that each column holds.
    QStringList columnNames;
    for (const DataFile *document : documents) {
        // Left unescaped, unlike the title's labels: the cell callback escapes it later, and doing
        // both would show "A & B" as "A &amp; B".
        const QString label = document->defaultSaveFileName(QString(), QString());
        columnNames.append(rightToLeft ? firstStrongIsolate(label) : label);
    }
    const auto withScanNames = [&columnNames](const HtmlTable &table, int labelColumns) {
        HtmlTable named(0, 0);
        // The new table replaces the original for output, so it must take over the number of
        // decimals.
        named.setDecimals(table.decimals());
        // An empty table stays empty instead of gaining a lone row of names.
        if (table.rowCount() == 0 || table.columnCount() == 0)
            return named;
        named.ensureSize(1, table.columnCount());
        for (int k = 0; k < columnNames.size(); ++k)
            named.setCell(0, labelColumns + k, columnNames.at(k));
        // The original rows move down by one; row 0 holds the scan names, blank above the label
        // columns.
        named.insertTable(table, 1, 0);
        return named;
    };

    const QString chakraHeading = reportValue(QStringLiteral("CHAKRASHEADER")).toString();
    const UserData *user = UserData::instance();
    QString sections;
    // Every table but that of the organs of one scan (its energy and its
    // balance) has one value column for each scan, after its labels.
    const auto add = [&](const QString &heading, const HtmlTable &table,
                         HtmlTable::CellCallback callback, int labelColumns = -1) {
        // The first section that is actually added gets no page break, whichever it is, so missing
        // permissions do not leave an empty first page. The heading is inserted as HTML.
        sections += QStringLiteral("<p align=\"center\" class=\"subhead%1\">%2</p>")
                            .arg(sections.isEmpty() ? QString() : QStringLiteral(" pagebreak"),
                                 heading);
        // What is left after one column for each scan are labels: 5 columns and 3 scans give 2.
        // The clamp below covers a table with fewer columns than scans.
        if (labelColumns < 0)
            labelColumns = table.columnCount() - int(documents.size());
        sections += withScanNames(table, std::max(0, labelColumns))
                            .toHtml(paramsReportTableAttributes, callback);
    };
    const auto allowed = [user](const char *option) {
        return user->checkPermission(QStringLiteral("view"), QString::fromLatin1(option));
    };
    if (allowed("efield")) {
        HtmlTable table(0, 0);
        DataFile::parametersTable(documents, table, false);
        add(tr("Parameters"), table, paramsReportPlainCell);
    }
    if (allowed("chakras")) {
        HtmlTable table(0, 0);
        DataFile::chakrasTable(documents, table, false, chakraHeading, chakraCenters);
        // The heading is escaped here but passed raw to the table, whose text cells are escaped by
        // the callback.
        add(chakraHeading.toHtmlEscaped(), table, paramsReportPlainCell);
    }
    if (allowed("doshas")) {
        HtmlTable table(0, 0);
        DataFile::doshasTable(documents, table, false);
        add(tr("Doshas"), table, paramsReportPlainCell);
    }
    if (allowed("yin_yang")) {
        HtmlTable table(0, 0);
        DataFile::yinYangTable(documents, table, false);
        add(tr("Yin Yang"), table, paramsReportPlainCell);
    }
    if (allowed("organs_energy")) {
        HtmlTable table(0, 0);
        DataFile::organsTable(documents, table, false);
        // Must precede add, which runs the cell format before it returns.
        setOrgansEnergyScale(true);
        // The label count is given because it cannot be derived for one scan: 2 labels and 2 value
        // columns would give 4 - 1 = 3 and put the name over the second value.
        add(tr("Organs and systems"), table, paramsReportOrgansCell, 2);
    }
    if (allowed("fingers")) {
        HtmlTable table(0, 0);
        DataFile::fingersTable(documents, table, false, {}, {});
        add(tr("Fingers and sectors"), table, paramsReportPlainCell);
    }
    // Set even when no section was permitted; the text is then empty.
    setReportValue(QStringLiteral("PARAMSLIST"), sections);
}
