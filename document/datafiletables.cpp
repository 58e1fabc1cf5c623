// The parameter tables of DataFile and their exports to table files.

#include "document/datafile.h"

#include "app/htmltable.h"
#include "app/texthelpers.h"
#include "cloud/userdata.h"
#include "document/fingerparam.h"
#include "document/fingerproperty.h"
#include "document/fingerpropertylist.h"
#include "document/fingersector.h"
#include "glow/glowmath.h"
#include "interpretation/chakrainformation.h"
#include "widgets/baseoutfile.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <functional>

namespace {

// The text must be marked with QT_TRANSLATE_NOOP in the same "DataFile" context where it is
// written, since the translation tools cannot see through this call. Without a translation the
// source text comes back.
QString dataText(const char *source)
{
    return QCoreApplication::translate("DataFile", source);
}

// Uses the context of AnalysisParams, so its labels in the tables share the translations filed
// under that class.
QString analysisText(const char *source)
{
    return QCoreApplication::translate("AnalysisParams", source);
}

// The one-finger material is treated as images rather than fingers.
bool imagesNotFingers()
{
    // The answer changes three things below: which sector list a finger gives, whether a header
    // says "Image" or "Finger", and whether the finger table has a title.
    return UserData::instance()->checkPermission(QStringLiteral("scan"),
                                                 QStringLiteral("one_finger_not_finger"));
}

// Every cell of the grid, row by row, with a column step between two cells
// and a row step between two rows.
void writeGrid(BaseOutFile *out, const HtmlTable &table)
{
    // The export methods pass their output pointer on unchecked, so a null output ends here with
    // nothing written.
    if (!out)
        return;
    for (int row = 0; row < table.rowCount(); ++row) {
        // Steps are made between cells, not after them: three columns give write, step, write,
        // step, write. The loop never steps back to the left, so it relies on skipRows() to begin
        // the next row at its first column.
        if (row > 0)
            out->skipRows(1);
        for (int column = 0; column < table.columnCount(); ++column) {
            if (column > 0)
                out->skipColumns(1);
            out->writeVariant(table.cell(row, column));
        }
    }
}

// The value, or "-" when it equals the mark (fuzzy; against 0 only 0).
QVariant valueOrDash(double value, double mark)
{
    // The comparison is relative, to about one part in 10^12: against the mark 4.0, a value of
    // 4.0000000000001 becomes the dash while 4.00000000001 is kept as a number.
    if (qFuzzyCompare(value, mark))
        return QStringLiteral("-");
    return value;
}

QString plainComments(const QString &html)
{
    // The breaks are removed after the conversion from HTML, because the conversion itself can
    // produce them. The result is a single line that fits one table cell.
    QString text = htmlToPlainText(html, 0);
    text.remove(QLatin1Char('\n'));
    text.remove(QLatin1Char('\r'));
    text.remove(QChar(QChar::LineSeparator));
    text.remove(QChar(QChar::ParagraphSeparator));
    return text;
}

QString createdText(const DataFile *file)
{
    // Stored times are read as UTC, so they are converted for display; an invalid time gives an
    // empty text.
    return file->created().toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm"));
}

} // namespace

// ---- tables -----------------------------------------------------------------

void DataFile::parametersTable(const DataFileList &datalist, HtmlTable &table, bool title)
{
    // t is the row of the first line below the optional title. The row numbers are fixed offsets
    // from it, so the values of different documents line up even when one of them lacks a set:
    // analysis at t to t + 5, finger means at t + 9 and t + 10, energy field from t + 12.
    const int t = title ? 1 : 0;
    if (title)
        table.setCell(0, 0, dataText(QT_TRANSLATE_NOOP("DataFile", "Parameters")));

    table.setCell(t + 12, 0, dataText(QT_TRANSLATE_NOOP("DataFile", "Energy field")));
    const char *const sides[]
            = {QT_TRANSLATE_NOOP("DataFile", "Left"), QT_TRANSLATE_NOOP("DataFile", "Front"),
               QT_TRANSLATE_NOOP("DataFile", "Right")};
    for (int side = 0; side < 3; ++side) {
        // Each side takes four rows: its name, area, energy and an empty one. With a title t is 1,
        // so the third side starts at row 1 + 13 + 8 = 22 and its energy stands in row 24.
        const int row = t + 13 + 4 * side;
        table.setCell(row, 0, dataText(sides[side]));
        table.setCell(row + 1, 0, dataText(QT_TRANSLATE_NOOP("DataFile", "Area")));
        table.setCell(row + 2, 0, dataText(QT_TRANSLATE_NOOP("DataFile", "Energy")));
    }

    // These labels are written with the first document that has the values, so a group no document
    // can fill has no labels either.
    bool analysisLabels = false;
    bool fingerLabels = false;
    for (int k = 0; k < datalist.size(); ++k) {
        const DataFile *file = datalist.at(k);
        // Columns are counted from the list position, so a null entry leaves its column empty and
        // the later documents keep theirs.
        if (!file)
            continue;
        const int column = k + 1;

        const AnalysisParams *analysis = file->analysisParams();
        if (analysis->loaded()) {
            if (!analysisLabels) {
                analysisLabels = true;
                table.setCell(t, 0, analysisText(QT_TRANSLATE_NOOP("AnalysisParams", "Stress")));
                table.setCell(t + 1, 0,
                              analysisText(QT_TRANSLATE_NOOP("AnalysisParams", "Energy")));
                table.setCell(t + 2, 0,
                              analysisText(QT_TRANSLATE_NOOP("AnalysisParams",
                                                             "Left energy domination")));
                table.setCell(t + 3, 0,
                              analysisText(QT_TRANSLATE_NOOP("AnalysisParams",
                                                             "Right energy domination")));
                table.setCell(t + 4, 0,
                              analysisText(QT_TRANSLATE_NOOP("AnalysisParams", "Resilience")));
                table.setCell(t + 5, 0,
                              analysisText(QT_TRANSLATE_NOOP("AnalysisParams", "Energy reserve")));
            }
            table.setCell(t, column, analysis->stress());
            table.setCell(t + 1, column, analysis->energy());
            // Balance and reserve values equal to 4.0 are shown as a dash, whereas resilience uses
            // 0.0 as its mark. The cell then holds text instead of a number.
            table.setCell(t + 2, column, valueOrDash(analysis->leftBalanceEnergyDomination(), 4.0));
            table.setCell(t + 3, column,
                          valueOrDash(analysis->rightBalanceEnergyDomination(), 4.0));
            table.setCell(t + 4, column, valueOrDash(analysis->resilience(), 0.0));
            table.setCell(t + 5, column, valueOrDash(analysis->energyReserve(), 4.0));
        }

        const FingerParams *fingerSet = file->fingerParams();
        const QList<FingerParam *> fingers = fingerSet->fingerList();
        // The test for an empty list also protects the divisions below from a zero count.
        if (fingerSet->loaded() && !fingers.isEmpty()) {
            if (!fingerLabels) {
                fingerLabels = true;
                table.setCell(t + 9, 0, QCoreApplication::translate("FingerParam", "EC"));
                table.setCell(t + 10, 0, QCoreApplication::translate("FingerParam", "FC"));
            }
            double entropy = 0.0;
            double form = 0.0;
            for (const FingerParam *finger : fingers) {
                entropy += finger->coeffEntropy();
                form += finger->outerFormCoeff();
            }
            // Plain means over the fingers: coefficients of 1.0 and 2.0 in two fingers give 1.5.
            table.setCell(t + 9, column, entropy / fingers.size());
            table.setCell(t + 10, column, form / fingers.size());
        }

        const AuraParams *aura = file->auraParams();
        if (aura->loaded()) {
            // The set is asked for without an argument, so a before/after document contributes its
            // "before" half here, as it does for the other sets in these tables.
            const AuraParam *projections[] = {aura->left(), aura->front(), aura->right()};
            for (int side = 0; side < 3; ++side) {
                // A missing projection leaves just its own two cells empty; the other sides are
                // still written.
                if (!projections[side])
                    continue;
                const int row = t + 13 + 4 * side;
                table.setCell(row + 1, column, projections[side]->area());
                table.setCell(row + 2, column, projections[side]->energy());
            }
        }
    }
}

void DataFile::lifestyleTable(const DataFileList &datalist, HtmlTable &table, bool title)
{
    const int t = title ? 1 : 0;
    if (title)
        table.setCell(0, 0, dataText(QT_TRANSLATE_NOOP("DataFile", "Lifestyle")));
    // The header takes row t and sphere i takes row t + 1 + i, with the "%" above the first value
    // column.
    table.setCell(t, 0, dataText(QT_TRANSLATE_NOOP("DataFile", "Name")));
    table.setCell(t, 1, QStringLiteral("%"));
    for (int k = 0; k < datalist.size(); ++k) {
        const DataFile *file = datalist.at(k);
        if (!file)
            continue;
        const LifestyleParams *set = file->lifestyleParams();
        for (int i = 0; i < LifestyleParams::SphereCount; ++i) {
            // The titles are needed once and do not depend on whether the first document has
            // loaded values, so this test stands apart from the one on loaded().
            if (k == 0)
                table.setCell(t + 1 + i, 0, set->title(i));
            // A scan without the set leaves its cells empty: no 0 that a
            // reader would take for a measured value.
            if (set->loaded())
                table.setCell(t + 1 + i, k + 1, qRound(set->value(i)));
        }
    }
}

void DataFile::enneagramTable(const DataFileList &datalist, HtmlTable &table, bool title)
{
    const int t = title ? 1 : 0;
    if (title)
        table.setCell(0, 0, dataText(QT_TRANSLATE_NOOP("DataFile", "Enneagram")));
    table.setCell(t, 0, dataText(QT_TRANSLATE_NOOP("DataFile", "Name")));
    table.setCell(t, 1, QStringLiteral("%"));
    for (int k = 0; k < datalist.size(); ++k) {
        const DataFile *file = datalist.at(k);
        if (!file)
            continue;
        // The type order puts "Enthusiast" before "Peacemaker".
        const EnneagramParams *set = file->enneagramParams();
        // Same layout as the lifestyle table, with one row per type. Values are rounded to whole
        // numbers, so 41.5 appears as 42, and a set that is not loaded leaves its cells empty.
        for (int i = 0; i < EnneagramParams::TypeCount; ++i) {
            if (k == 0)
                table.setCell(t + 1 + i, 0, set->title(i));
            if (set->loaded())
                table.setCell(t + 1 + i, k + 1, qRound(set->value(i)));
        }
    }
}

void DataFile::chakrasTable(const DataFileList &datalist, HtmlTable &table, bool title,
                            const QString &titleText, bool centers)
{
    // Three blocks lie below each other, each with a header, seven rows and an empty row, which
    // makes the step of 9: energy at t, alignment at t + 9, asymmetry at t + 18. The single
    // alignment line of the whole set follows at t + 27.
    const int t = title ? 1 : 0;
    if (title)
        table.setCell(0, 0, titleText);
    const ChakraInformation *information = ChakraInformation::instance();
    const QString name = dataText(QT_TRANSLATE_NOOP("DataFile", "Name"));

    bool labels = false;
    for (int k = 0; k < datalist.size(); ++k) {
        const DataFile *file = datalist.at(k);
        if (!file || !file->chakraParams()->loaded())
            continue;
        const ChakraParams *set = file->chakraParams();
        const int column = k + 1;
        // The labels come with the first loaded document, which need not be the first in the list.
        // If no document has chakras, the table holds at most its title.
        const bool writeLabels = !labels;
        labels = true;
        if (writeLabels) {
            table.setCell(t, 0, name);
            table.setCell(t, 1, QCoreApplication::translate("ChakraParam", "Energy"));
            table.setCell(t + 9, 0, name);
            table.setCell(t + 9, 1, QCoreApplication::translate("ChakraParam", "Alignment"));
            table.setCell(t + 18, 0, name);
            table.setCell(t + 18, 1, QCoreApplication::translate("ChakraParam", "Asymmetry"));
            table.setCell(t + 27, 0, QCoreApplication::translate("ChakraParams", "Alignment"));
        }
        // Seven rows per block; a shorter list leaves its rows empty.
        for (int i = 0; i < ChakraParams::ChakraCount; ++i) {
            const ChakraParam *chakra = set->chakra(i);
            if (writeLabels) {
                const ChakraInfo *info = information->chakra(i);
                // The centers flag changes only the names, not the values; without information for
                // a chakra its name cell gets an empty text.
                const QString chakraName
                        = info ? (centers ? info->nameCenter() : info->name()) : QString();
                table.setCell(t + 1 + i, 0, chakraName);
                table.setCell(t + 10 + i, 0, chakraName);
                table.setCell(t + 19 + i, 0, chakraName);
            }
            // Tested after the labels, so a missing chakra still shows its name with an empty
            // value.
            if (!chakra)
                continue;
            table.setCell(t + 1 + i, column, chakra->value());
            // The alignment is negated when the asymmetry is below 0: 12 with an asymmetry of -3
            // is written as -12, and with 3 or 0 it stays 12.
            table.setCell(t + 10 + i, column,
                          chakra->asymmetry() < 0 ? -chakra->align() : chakra->align());
            table.setCell(t + 19 + i, column, chakra->asymmetry());
        }
        table.setCell(t + 27, column, set->midAlign());
    }
}

void DataFile::doshasTable(const DataFileList &datalist, HtmlTable &table, bool title)
{
    const int t = title ? 1 : 0;
    if (title)
        table.setCell(0, 0, dataText(QT_TRANSLATE_NOOP("DataFile", "Doshas")));
    const QString name = dataText(QT_TRANSLATE_NOOP("DataFile", "Name"));
    // Two blocks of a header and four rows each, without a gap: the energy deviation at t to t + 4
    // and the deviation at t + 5 to t + 9.
    table.setCell(t, 0, name);
    table.setCell(t, 1, dataText(QT_TRANSLATE_NOOP("DataFile", "Energy deviation")));
    table.setCell(t + 5, 0, name);
    table.setCell(t + 5, 1, dataText(QT_TRANSLATE_NOOP("DataFile", "Deviation")));
    for (int k = 0; k < datalist.size(); ++k) {
        const DataFile *file = datalist.at(k);
        if (!file)
            continue;
        const QList<Dosha *> doshas = file->organsParams()->doshas();
        // The second block starts five rows below the first header.
        for (int j = 0; j < doshas.size() && j < 4; ++j) {
            const Dosha *dosha = doshas.at(j);
            // Each document writes the names again into the same cells, so they appear even when
            // an earlier document has no doshas.
            table.setCell(t + 1 + j, 0, dosha->name());
            table.setCell(t + 1 + j, k + 1, dosha->value());
            table.setCell(t + 6 + j, 0, dosha->name());
            table.setCell(t + 6 + j, k + 1, dosha->dev());
        }
    }
}

void DataFile::vertebraeTable(const DataFileList &datalist, HtmlTable &table, bool title)
{
    // The first document fixes the row count of the layout, so without one the table stays empty,
    // title included.
    if (datalist.isEmpty() || !datalist.first())
        return;
    const int t = title ? 1 : 0;
    if (title)
        table.setCell(0, 0, dataText(QT_TRANSLATE_NOOP("DataFile", "Vertebrae")));
    const QString name = dataText(QT_TRANSLATE_NOOP("DataFile", "Name"));
    const QString energy = dataText(QT_TRANSLATE_NOOP("DataFile", "Energy"));
    const QString balance = dataText(QT_TRANSLATE_NOOP("DataFile", "Balance"));
    const int count = datalist.first()->organsParams()->vertebras().size();

    // A single document has room for energy and balance side by side. With more documents each
    // column belongs to a document, so the two values move into separate blocks.
    if (datalist.size() == 1) {
        table.setCell(t, 0, name);
        table.setCell(t, 1, energy);
        table.setCell(t, 2, balance);
        const QList<System *> vertebrae = datalist.first()->organsParams()->vertebras();
        for (int j = 0; j < vertebrae.size(); ++j) {
            table.setCell(t + 1 + j, 0, vertebrae.at(j)->name());
            table.setCell(t + 1 + j, 1, vertebrae.at(j)->value());
            table.setCell(t + 1 + j, 2, vertebrae.at(j)->balance());
        }
        return;
    }

    table.setCell(t, 0, name);
    table.setCell(t, 1, energy);
    // The balance block begins after the energy rows and one empty row. With t = 1 and a count of
    // 3 the energy rows are 2 to 4, row 5 is empty, the balance header is row 6 and its values are
    // rows 7 to 9.
    table.setCell(t + count + 2, 0, name);
    table.setCell(t + count + 2, 1, balance);
    for (int k = 0; k < datalist.size(); ++k) {
        const DataFile *file = datalist.at(k);
        if (!file)
            continue;
        const QList<System *> vertebrae = file->organsParams()->vertebras();
        // Rows of the first document's vertebrae only, so that the energy
        // block never runs into the balance block.
        for (int j = 0; j < vertebrae.size() && j < count; ++j) {
            const System *vertebra = vertebrae.at(j);
            table.setCell(t + 1 + j, 0, vertebra->name());
            table.setCell(t + 1 + j, k + 1, vertebra->value());
            table.setCell(t + count + 3 + j, 0, vertebra->name());
            table.setCell(t + count + 3 + j, k + 1, vertebra->balance());
        }
    }
}

void DataFile::teethTable(const DataFileList &datalist, HtmlTable &table, bool title)
{
    const int t = title ? 1 : 0;
    if (title)
        table.setCell(0, 0, dataText(QT_TRANSLATE_NOOP("DataFile", "Teeth")));
    table.setCell(t, 0, dataText(QT_TRANSLATE_NOOP("DataFile", "Name")));
    table.setCell(t, 1, dataText(QT_TRANSLATE_NOOP("DataFile", "Energy")));
    for (int k = 0; k < datalist.size(); ++k) {
        const DataFile *file = datalist.at(k);
        if (!file)
            continue;
        const QList<Tooth *> teeth = file->organsParams()->teeths();
        // Rows are matched by position in the list, not by tooth index, so the documents must give
        // their teeth in the same order for the labels of the first one to fit.
        for (int j = 0; j < teeth.size(); ++j) {
            const Tooth *tooth = teeth.at(j);
            if (k == 0)
                table.setCell(t + 1 + j, 0,
                              QStringLiteral("#%1 %2").arg(tooth->index()).arg(tooth->name()));
            table.setCell(t + 1 + j, k + 1, tooth->value());
        }
    }
}

void DataFile::yinYangTable(const DataFileList &datalist, HtmlTable &table, bool title)
{
    const int t = title ? 1 : 0;
    if (title)
        table.setCell(0, 0, dataText(QT_TRANSLATE_NOOP("DataFile", "Yin Yang")));
    const QString name = dataText(QT_TRANSLATE_NOOP("DataFile", "Name"));
    table.setCell(t, 0, name);
    table.setCell(t, 1, dataText(QT_TRANSLATE_NOOP("DataFile", "Energy")));
    for (int k = 0; k < datalist.size(); ++k) {
        const DataFile *file = datalist.at(k);
        if (!file)
            continue;
        const QList<System *> meridians = file->organsParams()->meridians();
        // The first half of the meridians is summed as yin and the rest as yang, so the order of
        // the list matters. With an odd count the middle one goes to yang: of five, two are yin
        // and three are yang.
        const int half = meridians.size() / 2;
        double yin = 0.0;
        double yang = 0.0;
        for (int j = 0; j < meridians.size(); ++j) {
            const System *meridian = meridians.at(j);
            if (k == 0)
                table.setCell(t + 3 + j, 0, meridian->name());
            table.setCell(t + 3 + j, k + 1, meridian->value());
            if (j < half)
                yin += meridian->value();
            else
                yang += meridian->value();
        }
        // Written after the loop because both sums must be complete, although the two lines stand
        // above the meridians. The second line passes the same sums in swapped order.
        table.setCell(t + 1, 0, dataText(QT_TRANSLATE_NOOP("DataFile", "Yin")));
        table.setCell(t + 1, k + 1, sharePercent(yin, yang));
        table.setCell(t + 2, 0, dataText(QT_TRANSLATE_NOOP("DataFile", "Yang")));
        table.setCell(t + 2, k + 1, sharePercent(yang, yin));
    }

    // Read once, before the second block starts to extend the table, so all documents share the
    // same start. Taking it from the table places the block below the longest meridian list. With
    // t = 1 and 12 meridians the values end in row 15, row 16 stays empty and the balance header
    // is row 17.
    const int start = table.rowCount();
    table.setCell(start + 1, 0, name);
    table.setCell(start + 1, 1, dataText(QT_TRANSLATE_NOOP("DataFile", "Balance")));
    for (int k = 0; k < datalist.size(); ++k) {
        const DataFile *file = datalist.at(k);
        if (!file)
            continue;
        const QList<System *> meridians = file->organsParams()->meridians();
        for (int j = 0; j < meridians.size(); ++j) {
            table.setCell(start + 2 + j, 0, meridians.at(j)->name());
            table.setCell(start + 2 + j, k + 1, meridians.at(j)->balance());
        }
    }
}

// Writes one pass of rows, either energy or balance, and moves row past the last one written so
// that the caller can continue from there. The names go to columns 0 and 1 and the value to column
// + 2. A null set leaves row as it was.
void DataFile::addSystemRows(const OrgansParams *organs, int column, HtmlTable &table, int &row,
                             bool energy)
{
    if (!organs)
        return;
    // An organ with sectors on one hand only has no balance: its cell holds
    // an empty text (no cell in a workbook, the dash of the report tables).
    const auto balance = [](bool isPair, double value) {
        return isPair ? QVariant(value) : QVariant(QString());
    };
    // Each system is followed directly by its organs. A system row has its name in the first
    // column and an organ row in the second, with an empty text in the other, so the table reads
    // as two levels.
    for (const System *system : organs->systems()) {
        table.setCell(row, 0, system->name());
        table.setCell(row, 1, QString());
        table.setCell(row, column + 2,
                      energy ? QVariant(system->value())
                             : balance(system->isPair(), system->balance()));
        ++row;
        for (const Organ *organ : organs->systemOrgans(system)) {
            table.setCell(row, 0, QString());
            table.setCell(row, 1, organ->name());
            table.setCell(row, column + 2,
                          energy ? QVariant(organ->value())
                                 : balance(organ->isPair(), organ->balance()));
            ++row;
        }
    }
}

void DataFile::organsTable(const DataFileList &datalist, HtmlTable &table, bool title)
{
    if (datalist.isEmpty())
        return;
    const int t = title ? 1 : 0;
    if (title)
        table.setCell(0, 0, dataText(QT_TRANSLATE_NOOP("DataFile", "Organs and systems")));
    const QString system = dataText(QT_TRANSLATE_NOOP("DataFile", "System"));
    const QString organ = dataText(QT_TRANSLATE_NOOP("DataFile", "Organ"));
    const QString balance = dataText(QT_TRANSLATE_NOOP("DataFile", "Balance"));
    table.setCell(t, 0, system);
    table.setCell(t, 1, organ);
    table.setCell(t, 2, dataText(QT_TRANSLATE_NOOP("DataFile", "Energy")));

    // For one document energy and balance stand side by side; for several, the balance becomes a
    // second block below the energy.
    if (datalist.size() == 1) {
        const DataFile *file = datalist.first();
        if (!file)
            return;
        table.setCell(t, 3, balance + QStringLiteral(", %"));
        int row = t + 1;
        addSystemRows(file->organsParams(), 0, table, row, true);
        // Going back to the first row puts the balance pass beside the energy pass. The column
        // arguments 0 and 1 become table columns 2 and 3, and the names are written a second time
        // with the same text.
        row = t + 1;
        addSystemRows(file->organsParams(), 1, table, row, false);
        return;
    }

    for (int k = 0; k < datalist.size(); ++k) {
        const DataFile *file = datalist.at(k);
        if (!file)
            continue;
        // Each document counts its rows from the top again, so the blocks line up only if the
        // documents list the same systems and organs.
        int row = t + 1;
        addSystemRows(file->organsParams(), k, table, row, true);
        // Leaves one empty row before the balance header. With t = 1 and ten energy rows, row
        // stands at 12 after the first pass, the header goes to row 13 and the balance values
        // start at row 14.
        ++row;
        if (k == 0) {
            table.setCell(row, 0, system);
            table.setCell(row, 1, organ);
            table.setCell(row, 2, balance);
        }
        // Outside the test above, so that documents without the header text still skip its row.
        ++row;
        addSystemRows(file->organsParams(), k, table, row, false);
    }
}

// Adds the rows of one finger for one property and leaves row on the next free line. With names
// set to false only the value column is written, but row advances in the same way, which keeps
// later documents level with the labels of the first.
void DataFile::addFingerRows(const FingerParam *finger, const FingerProperty *property,
                             HtmlTable &table, int column, int &row, const QVector<int> &sectors,
                             const QString &name, bool names)
{
    if (!finger || !property)
        return;
    // Held in a variable because constData() is used in several calls below and is valid only
    // while the byte array lives.
    const QByteArray propertyName = property->propertyName().toLocal8Bit();
    // Written before any row is chosen, so the name stands beside the first row that follows, be
    // it the whole image or a sector.
    if (names)
        table.setCell(row, column, name.isEmpty() ? finger->name() : name);
    if (sectors.isEmpty() || sectors.contains(-1)) {
        if (names)
            table.setCell(row, column + 1,
                          QCoreApplication::translate("Finger names", "Whole image"));
        table.setCell(row, column + 2, finger->property(propertyName.constData()).toDouble());
        ++row;
    }
    const QList<FingerSector *> list
            = imagesNotFingers() ? finger->statSectorList() : finger->sectorList();
    for (int i = 0; i < list.size(); ++i) {
        // The filter holds positions in this list, counted from 0: {-1, 2} keeps the whole image
        // and the third sector. getFingerStatValues() counts sectors from 1 instead.
        if (!sectors.isEmpty() && !sectors.contains(i))
            continue;
        const FingerSector *sector = list.at(i);
        if (names)
            table.setCell(row, column + 1, sector->name());
        table.setCell(row, column + 2, sector->property(propertyName.constData()).toDouble());
        ++row;
    }
}

void DataFile::fingersTable(const DataFileList &datalist, HtmlTable &table, bool title,
                            const QVector<int> &sectors, const QStringList &properties)
{
    if (datalist.isEmpty())
        return;
    const bool images = imagesNotFingers();
    // In image mode the title is left out even when it is asked for, and the table then starts at
    // row 0.
    const int t = title && !images ? 1 : 0;
    if (t)
        table.setCell(0, 0, dataText(QT_TRANSLATE_NOOP("DataFile", "Fingers and sectors")));

    // Left edge of the current document. Names go to column and column + 1 and the value to column
    // + 2.
    int column = 0;
    for (const DataFile *file : datalist) {
        if (!file)
            continue;
        const bool oneFinger = file->expType() == ExperimentTypes::ONEFINGER_SCAN;
        const QList<FingerParam *> fingers = file->fingerParams()->fingerList();
        // Each document starts again at the top row, so its values stand next to those of the
        // document before it.
        int row = t;
        for (const FingerProperty *property : FingerPropertyList::instance()->properties()) {
            if (!properties.isEmpty() && !properties.contains(property->propertyName()))
                continue;
            // One-finger scans each get their own labels. Other documents share those of the
            // first, which assumes the same fingers and sectors in the same order.
            if (column == 0 || oneFinger) {
                table.setCell(row, column,
                              images ? dataText(QT_TRANSLATE_NOOP("DataFile", "Image"))
                                     : dataText(QT_TRANSLATE_NOOP("DataFile", "Finger")));
                table.setCell(row, column + 1, dataText(QT_TRANSLATE_NOOP("DataFile", "Sector")));
                table.setCell(row, column + 2, property->propertyDescription());
                ++row;
                for (int i = 0; i < fingers.size(); ++i) {
                    // In a one-finger scan the entries are numbered from 1 in place of the finger
                    // name.
                    const QString name = oneFinger ? QString::number(i + 1) : fingers.at(i)->name();
                    addFingerRows(fingers.at(i), property, table, column, row, sectors, name, true);
                }
            } else {
                // Skips the row in which the first document has its header for this property;
                // without the step the values would sit one row too high.
                ++row;
                for (const FingerParam *finger : fingers)
                    addFingerRows(finger, property, table, column, row, sectors, QString(), false);
            }
            // One empty row separates the properties.
            ++row;
        }
        // A one-finger document takes three columns and an empty one. Otherwise the next document
        // only adds a value column: the first writes its values to column 2, the second to column
        // 3.
        column += oneFinger ? 4 : 1;
    }
}

// ---- exports and queries ------------------------------------------------------

QVariantList DataFile::getFingerStatValues(int sector, const QString &property) const
{
    // An empty property name gives an empty list; any other name gives one entry per finger, so
    // the result can be matched to the fingers by position.
    QVariantList values;
    if (property.isEmpty())
        return values;
    const bool images = imagesNotFingers();
    const QByteArray name = property.toLocal8Bit();
    for (const FingerParam *finger : m_fingerParams->fingerList()) {
        if (sector == 0) {
            values.append(finger->property(name.constData()));
            continue;
        }
        const QList<FingerSector *> list = images ? finger->statSectorList() : finger->sectorList();
        // Valid sectors run from 1 to the list size: with eight sectors, 8 reads position 7, while
        // 9 or a negative number gives 0.0.
        if (sector < 0 || sector > list.size())
            values.append(0.0);
        else
            values.append(list.at(sector - 1)->property(name.constData()));
    }
    return values;
}

void DataFile::exportSingleStressTest(const QSharedPointer<BaseOutFile> &out) const
{
    if (!out || !m_fingerParams->loaded())
        return;
    // The order of these labels must match the order of the five values written at the end of the
    // method.
    const char *const labels[] = {QT_TRANSLATE_NOOP("AnalysisParams", "Energy L"),
                                  QT_TRANSLATE_NOOP("AnalysisParams", "Energy R"),
                                  QT_TRANSLATE_NOOP("AnalysisParams", "Form factor L"),
                                  QT_TRANSLATE_NOOP("AnalysisParams", "Form factor R"),
                                  QT_TRANSLATE_NOOP("AnalysisParams", "Stress")};
    for (int i = 0; i < 5; ++i) {
        if (i > 0)
            out->skipColumns(1);
        // The header is written before the number of fingers is checked, so a test with fewer than
        // two fingers still leaves its header row.
        out->writeString(analysisText(labels[i]));
    }
    out->skipRows(1);

    // A stress test holds the two ring fingers, the left one first; without
    // both there are no values to write.
    const QList<FingerParam *> fingers = m_fingerParams->fingerList();
    if (fingers.size() < 2)
        return;
    out->writeDouble(fingers.at(0)->energy()).skipColumns(1);
    out->writeDouble(fingers.at(1)->energy()).skipColumns(1);
    out->writeDouble(fingers.at(0)->outerFormCoeff()).skipColumns(1);
    out->writeDouble(fingers.at(1)->outerFormCoeff()).skipColumns(1);
    // The last value has no column step after it; the row step below leaves the output at the
    // start of a new line.
    out->writeDouble(m_analysisParams->stress());
    out->skipRows(1);
}

// Works on the list alone and uses nothing of the document it is called on.
void DataFile::exportStressTest(QSharedPointer<BaseOutFile> out, const DataFileList &datalist) const
{
    HtmlTable table;
    table.setCell(0, 0, dataText(QT_TRANSLATE_NOOP("DataFile", "Parameters")));
    table.setCell(2, 0, analysisText(QT_TRANSLATE_NOOP("AnalysisParams", "Stress")));
    table.setCell(3, 0, analysisText(QT_TRANSLATE_NOOP("AnalysisParams", "Energy")));
    for (int k = 0; k < datalist.size(); ++k) {
        const DataFile *file = datalist.at(k);
        // A document without analysis values gets no heading either, so its column stays empty as
        // a whole.
        if (!file || !file->analysisParams()->loaded())
            continue;
        // Called without an extension, the file name has no dot and ending and serves as the
        // column heading.
        table.setCell(0, k + 1, file->defaultSaveFileName());
        table.setCell(2, k + 1, file->analysisParams()->stress());
        table.setCell(3, k + 1, file->analysisParams()->energy());
    }
    writeGrid(out.data(), table);
}

// The order of the flags is not the order of the output: the append() calls below decide that, so
// for example the yin and yang section comes before organs and fingers.
void DataFile::exportFullScan(QSharedPointer<BaseOutFile> out, const DataFileList &datalist,
                              bool parameters, bool lifestyle, bool chakras,
                              const QString &chakrasName, bool centers, bool doshas, bool organs,
                              bool fingers, bool yinYang, bool vertebrae, bool teeth,
                              bool enneagram) const
{
    HtmlTable table;
    for (int k = 0; k < datalist.size(); ++k) {
        const DataFile *file = datalist.at(k);
        if (!file)
            continue;
        // Documents start at column 2 because the organ and finger tables need two label columns;
        // the header lines must stand above those values.
        table.setCell(0, k + 2, createdText(file));
        // Sex 0 is written as "M" and any other number as "F".
        const QString sex = file->userSex() == 0 ? dataText(QT_TRANSLATE_NOOP("DataFile", "M"))
                                                 : dataText(QT_TRANSLATE_NOOP("DataFile", "F"));
        // The three texts go into one arg() call, which replaces them in a single pass, so a "%2"
        // inside a user name is not taken for a placeholder.
        table.setCell(1, k + 2,
                      QStringLiteral("%1 (%2) %3")
                              .arg(file->userName(), sex,
                                   file->userBirthday().toString(QStringLiteral("yyyy-MM-dd"))));
        table.setCell(2, k + 2, plainComments(file->comments()));
    }

    // Each chosen section after an empty row, in the order of the export.
    const auto append
            = [&table](bool wanted, int shift, const std::function<void(HtmlTable &)> &build) {
                  if (!wanted)
                      return;
                  // Each section is built in a table of its own, because the table functions write
                  // to absolute rows counted from 0; only then is it added below the rows
                  // collected so far.
                  HtmlTable section;
                  build(section);
                  table.addRow();
                  table.appendRows(section, shift);
              };
    // Shift 1 is for tables with a single label column: their values for document k move from
    // column k + 1 to k + 2, under the header of that document.
    append(parameters, 1, [&](HtmlTable &t) { parametersTable(datalist, t, true); });
    append(lifestyle, 1, [&](HtmlTable &t) { lifestyleTable(datalist, t, true); });
    append(chakras, 1,
           [&](HtmlTable &t) { chakrasTable(datalist, t, true, chakrasName, centers); });
    append(doshas, 1, [&](HtmlTable &t) { doshasTable(datalist, t, true); });
    append(vertebrae, 1, [&](HtmlTable &t) { vertebraeTable(datalist, t, true); });
    append(teeth, 1, [&](HtmlTable &t) { teethTable(datalist, t, true); });
    append(enneagram, 1, [&](HtmlTable &t) { enneagramTable(datalist, t, true); });
    append(yinYang, 1, [&](HtmlTable &t) { yinYangTable(datalist, t, true); });
    // Organs and fingers already have two label columns, so they are added without a shift.
    append(organs, 0, [&](HtmlTable &t) { organsTable(datalist, t, true); });
    append(fingers, 0,
           [&](HtmlTable &t) { fingersTable(datalist, t, true, QVector<int>(), QStringList()); });
    writeGrid(out.data(), table);
}

void DataFile::exportOneFinger(QSharedPointer<BaseOutFile> out, const DataFileList &datalist,
                               const QVector<int> &sectors, const QStringList &parameters) const
{
    HtmlTable table;
    for (int k = 0; k < datalist.size(); ++k) {
        const DataFile *file = datalist.at(k);
        if (!file)
            continue;
        // fingersTable() gives a one-finger scan four columns with the value in the third, so
        // document k has its values in column 4 * k + 2: 2, 6, 10 and so on. This fits a list of
        // one-finger scans without null entries.
        table.setCell(0, 4 * k + 2, createdText(file));
        table.setCell(1, 4 * k + 2, file->userName());
        table.setCell(2, 4 * k + 2, plainComments(file->comments()));
    }
    HtmlTable section;
    // Sector and property filters are passed on unchanged, so an empty list means no restriction.
    // The title is asked for, but image mode leaves it out.
    fingersTable(datalist, section, true, sectors, parameters);
    // Leaves an empty row between the three header lines and the finger values.
    table.addRow();
    table.appendRows(section, 0);
    writeGrid(out.data(), table);
}
