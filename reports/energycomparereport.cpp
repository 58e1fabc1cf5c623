/*
 * Builds the side-by-side report of several documents: the constructor loads the template and
 * works out which modules the account may choose, and the filling step turns the document list
 * into HTML fragments stored under placeholder names. One pass over the documents grows the
 * tables, picture lists and cells together, so a document's position in the list fixes its colour,
 * its picture names and its column. The tables are closed, and the transposed ones assembled, only
 * after that pass. The values are filled whether or not their module is chosen.
 */
#include "reports/energycomparereport.h"

#include "app/texthelpers.h"

#include "cloud/userdata.h"
#include "display/colorbyindex.h"
#include "document/datafile.h"
#include "document/diagramparams.h"
#include "interpretation/chakrainformation.h"
#include "interpretation/chakraparams.h"
#include "interpretation/dosha.h"
#include "interpretation/doshainformation.h"
#include "interpretation/enneagramparams.h"
#include "interpretation/lifestyleparams.h"
#include "interpretation/organsparams.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace {

// The text is looked up in the options dialog's translation context, so callers mark their
// literals with QT_TRANSLATE_NOOP for that context; lupdate cannot collect a text that reaches
// translate() only as a parameter.
QString energyCompareOptionTitle(const char *text)
{
    return QCoreApplication::translate("FullReportOptionsDialog", text);
}

// QT_TRANSLATE_NOOP only marks these texts and keeps the English source, because the table is
// built before a translator need be installed. The position is the sphere index that the
// LifestyleParams calls below take, so the order must match theirs.
const char *const energyCompareSphereTitles[LifestyleParams::SphereCount]
        = {QT_TRANSLATE_NOOP("LifestyleParams", "Physical activity"),
           QT_TRANSLATE_NOOP("LifestyleParams", "Nutrition"),
           QT_TRANSLATE_NOOP("LifestyleParams", "Environment"),
           QT_TRANSLATE_NOOP("LifestyleParams", "Psychology"),
           QT_TRANSLATE_NOOP("LifestyleParams", "Regime of the day"),
           QT_TRANSLATE_NOOP("LifestyleParams", "Hormonal activity")};

// Needs no LifestyleParams object, so the rows get their titles even when no document has a
// lifestyle set. The index is not checked and has to lie between 0 and SphereCount - 1.
QString energyCompareSphereTitle(int sphere)
{
    return QCoreApplication::translate("LifestyleParams", energyCompareSphereTitles[sphere]);
}

// A percentage as the screen shows it: rounded to a whole number.
QString energyComparePercent(double value)
{
    return percentValueText(qRound(value));
}

// The mark of a value that the scan does not have: no number a reader could
// take for a measured 0.
QString energyCompareMissing()
{
    return QString(QChar(0x2013));
}

const QString energyCompareTableHead
        = QStringLiteral("<table border=\"1\" style=\"border-style:solid\" cellspacing=\"-1\" "
                         "cellpadding=\"3\" width=\"540\">");

} // namespace

// A flag counts only together with the matching right of the account. Vertebrae and teeth are not
// offered in a comparison, so those two flags are just passed on.
EnergyCompareReport::EnergyCompareReport(bool chakraCenters, bool withLifestyle, bool withDoshas,
                                         bool withVertebrae, bool withTeeth, QObject *parent)
    : EnergyBaseReport(chakraCenters, withLifestyle, withDoshas, withVertebrae, withTeeth, parent)
{
    setReportId(QStringLiteral("energycomparereport"));
    loadTemplate(QT_TRANSLATE_NOOP("Report names", "energy_compare.html"));

    const UserData *user = UserData::instance();
    // Rights are asked for by their own names, which can differ from the id of the module they
    // open: organs_balance opens energybalance.
    const auto right = [user](const char *option) {
        return user->checkPermission(QStringLiteral("view"), QString::fromLatin1(option));
    };
    // The order of the offer calls is the order of the list and, through the loop at the end, of
    // the initial modules.
    QList<ReportOptionItem> items;
    const auto offer = [&items](const QString &title, const char *id, const char *icon) {
        items.append({title, QString::fromLatin1(id),
                      QIcon(QStringLiteral(":/images/icons/") + QString::fromLatin1(icon))});
    };
    offer(energyCompareOptionTitle(QT_TRANSLATE_NOOP("FullReportOptionsDialog", "About Velmora")),
          "about", "information_blue.svg");
    if (withLifestyle && right("lifestyle"))
        offer(energyCompareOptionTitle(QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Lifestyle")),
              "lifestyle", "lifestyle.svg");
    if (right("efield"))
        offer(energyCompareOptionTitle(
                      QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Energy Field")),
              "efield", "aura.svg");
    if (right("analysis"))
        offer(user->getTranslated(QStringLiteral("view"), QStringLiteral("analysis_name")),
              "analysis", "analysis.svg");
    if (right("diagram")) {
        offer(energyCompareOptionTitle(
                      QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Area diagram")),
              "areadiagram", "diagram.svg");
        offer(energyCompareOptionTitle(
                      QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Energy diagram")),
              "energydiagram", "diagram.svg");
    }
    if (right("organs_balance"))
        offer(energyCompareOptionTitle(
                      QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Energy balance")),
              "energybalance", "balance.svg");
    // The wording changes just the title; the id stays chakras, so a lookup by id works for both.
    if (right("chakras"))
        offer(chakraCenters ? energyCompareOptionTitle(
                      QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Nervous centers"))
                            : energyCompareOptionTitle(
                                    QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Chakras")),
              "chakras", "chakras.svg");
    if (withDoshas && right("doshas"))
        offer(energyCompareOptionTitle(QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Doshas")),
              "doshas", "ayurveda.svg");
    if (right("enneagram"))
        offer(energyCompareOptionTitle(QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Enneagram")),
              "enneagram", "enneagram.svg");
    setAvailableModules(items);

    // Until the creator chooses, the report holds what the account offers.
    QStringList offered;
    for (const ReportOptionItem &item : qAsConst(items))
        offered.append(item.id);
    setModules(offered);
}

EnergyCompareReport::~EnergyCompareReport() = default;

// Names and titles are escaped before they enter the HTML, while the norms and description texts
// go in as they come, so markup in them takes effect.
void EnergyCompareReport::fillValues()
{
    setCreationTime(QDateTime::currentDateTime());
    Report::fillValues();
    const DataFileList documents = dataFileList();
    // A current document without a list leaves every value unset.
    if (documents.isEmpty())
        return;

    const QString head3 = QStringLiteral("<tr><td><b>%1</b></td><td><b>%2</b></td>"
                                         "<td><b>%3</b></td></tr>");
    QString chakraTable
            = energyCompareTableHead + head3.arg(tr("Color"), tr("Name"), tr("Alignment"));
    QString areaTable = energyCompareTableHead
                        + QStringLiteral("<tr><td><b>%1</b></td><td><b>%2</b></td><td><b>%3</b>"
                                         "</td><td><b>%4</b></td></tr>")
                                  .arg(tr("Color"), tr("Name"), tr("HS left"), tr("HS right"));
    QString energyTable
            = energyCompareTableHead + head3.arg(tr("Color"), tr("Name"), tr("Energy diagram"));
    // The lifestyle spheres and the enneagram types are too many columns
    // beside a document's label: their tables take a row per sphere or type
    // and a column per document, under a key of the documents' colours. Every
    // row is one line, so that no row is cut by a page break.
    QString keyTable = energyCompareTableHead
                       + QStringLiteral("<tr><td><b>%1</b></td><td><b>%2</b></td></tr>")
                                 .arg(tr("Color"), tr("Name"));
    // The first cell stays blank because it stands above the title column; the loop adds one
    // coloured cell per document.
    QString documentColumns = QStringLiteral("<tr><td>&nbsp;</td>");
    // Indexed by row first, then by document. A document appends exactly one entry to each row, a
    // dash if it has no set, so with three documents a row holds three cells that line up with the
    // three colours.
    QVector<QStringList> sphereCells(LifestyleParams::SphereCount);
    QVector<QStringList> typeCells(EnneagramParams::TypeCount);
    QString doshaText = tr("Deviation") + QStringLiteral("<br>");
    QString auraList;
    QString balanceList;
    QStringList labels;

    for (int i = 0; i < documents.size(); ++i) {
        const DataFile *document = documents.at(i);
        const QString colour = colorByIndex(quint32(i)).name();
        // Escaped once here and used as it is from then on; a second escaping would show the
        // entities as text.
        const QString label
                = (document->userName() + QLatin1Char(' ')
                   + QLocale().toString(document->created().toLocalTime(), QLocale::LongFormat))
                          .toHtmlEscaped();
        labels.append(label);
        // Breaks the page before documents 2, 4, 6 and so on, counted from 0, which groups the
        // pictures in pairs. The test i > 0 is needed because 0 % 2 is 0 too and would put a break
        // before the first picture. The class attribute is left open and closed by the text that
        // follows.
        const QString open = QStringLiteral("<p align=\"center\" class=\"subdescr")
                             + (i > 0 && i % 2 == 0 ? QStringLiteral(" pagebreak") : QString());
        // Label and index go in by one arg() call, which fills both places in a single pass; with
        // chained calls a user name holding %2 would receive the index too. Picture names count
        // from 0, beginning with aura0.png.
        auraList += open
                    + QStringLiteral("\">%1<br /><img src=\"aura%2.png\" width=\"540\" "
                                     "height=\"220\" border=\"0\" /></p>")
                              .arg(label, QString::number(i));
        balanceList += open
                       + QStringLiteral("\">%1<br /><img src=\"balance%2.png\" width=\"540\" "
                                        "height=\"260\" border=\"0\" /></p>")
                                 .arg(label, QString::number(i));

        const QString swatch
                = QStringLiteral("<tr><td bgcolor=\"%1\" width=\"50\">&nbsp;</td>").arg(colour);
        const ChakraParams *chakras = document->chakraParams(false);
        // Rounded as the alignment chart of the comparison shows it.
        chakraTable += swatch
                       + QStringLiteral("<td>%1</td><td>%2</td></tr>")
                                 .arg(label, chakras && chakras->loaded()
                                                     ? energyComparePercent(chakras->midAlign())
                                                     : energyCompareMissing());
        const DiagramParams *diagram = document->diagramParams(false);
        areaTable += swatch
                     + QStringLiteral("<td>%1</td><td>%2</td><td>%3</td></tr>")
                               .arg(label,
                                    QString::number(diagram ? diagram->leftValue() : 0.0, 'f', 2),
                                    QString::number(diagram ? diagram->rightValue() : 0.0, 'f', 2));
        // The -100 stands for a missing diagram and gives a dash below. Adding 0.5 before floor
        // rounds halves upward: 56.5 becomes 57, and -0.4 becomes 0, which still counts as a
        // value.
        const double reserve = std::floor((diagram ? diagram->hs() : -100.0) + 0.5);
        energyTable += swatch
                       + QStringLiteral("<td>%1</td><td>%2</td></tr>")
                                 .arg(label, reserve < 0 ? QStringLiteral("-")
                                                         : percentValueText(reserve));
        doshaText += labelledValueText(label, QStringLiteral("    "));
        if (const OrgansParams *organs = document->organsParams()) {
            for (const Dosha *dosha : organs->doshas())
                doshaText += labelledValueText(dosha->name().toHtmlEscaped(),
                                               percentValueText(dosha->dev(), 2))
                             + QStringLiteral("   ");
        }
        doshaText += QStringLiteral("<br />");
        keyTable += swatch + QStringLiteral("<td>%1</td></tr>").arg(label);
        documentColumns += QStringLiteral("<td bgcolor=\"%1\">&nbsp;</td>").arg(colour);
        // Rounded as the pictures show them on screen; a scan without the
        // set has no value, which the pictures leave out.
        const LifestyleParams *lifestyle = document->lifestyleParams();
        const bool hasLifestyle = lifestyle && lifestyle->loaded();
        for (int sphere = 0; sphere < LifestyleParams::SphereCount; ++sphere)
            sphereCells[sphere] << (hasLifestyle ? energyComparePercent(lifestyle->value(sphere))
                                                 : energyCompareMissing());
        const EnneagramParams *enneagram = document->enneagramParams();
        const bool hasEnneagram = enneagram && enneagram->loaded();
        for (int t = 0; t < EnneagramParams::TypeCount; ++t)
            typeCells[t] << (hasEnneagram ? energyComparePercent(enneagram->value(t))
                                          : energyCompareMissing());
    }
    // The tables take no more rows from here on. documentColumns must get its closing tag before
    // valuesTable is called, as the lambda reads it by reference.
    const QString close = QStringLiteral("</table>");
    chakraTable += close;
    areaTable += close;
    energyTable += close;
    keyTable += close;
    documentColumns += QStringLiteral("</tr>");
    // A row per sphere or type: its title, then each document's percentage.
    const auto valuesTable
            = [&documentColumns](const QStringList &titles, const QVector<QStringList> &cells) {
                  QString table = energyCompareTableHead + documentColumns;
                  // Rows follow the titles, so cells needs at least as many entries as titles;
                  // both are sized by the same SphereCount or TypeCount. A row gets one title cell
                  // plus one cell per document, matching the coloured row above it.
                  for (int row = 0; row < titles.size(); ++row) {
                      table += QStringLiteral("<tr><td><b>%1</b></td>").arg(titles.at(row));
                      for (const QString &value : cells.at(row))
                          table += QStringLiteral("<td align=\"center\">%1</td>").arg(value);
                      table += QStringLiteral("</tr>");
                  }
                  return table + QStringLiteral("</table>");
              };
    QStringList sphereTitles;
    for (int sphere = 0; sphere < LifestyleParams::SphereCount; ++sphere)
        sphereTitles << energyCompareSphereTitle(sphere).toHtmlEscaped();
    QStringList typeTitles;
    // first() needs a non-empty list, which the early return ensures. The titles are read from the
    // first document alone; if it has no enneagram object they are blank, but there is still one
    // per type, so the rows keep their number.
    const EnneagramParams *firstEnneagram = documents.first()->enneagramParams();
    for (int t = 0; t < EnneagramParams::TypeCount; ++t)
        typeTitles << (firstEnneagram ? firstEnneagram->title(t).toHtmlEscaped() : QString());
    const QString lifestyleTable = keyTable + valuesTable(sphereTitles, sphereCells);
    const QString enneagramTable = keyTable + valuesTable(typeTitles, typeCells);

    setReportValue(QStringLiteral("NAMES"), labels.join(QStringLiteral("<br>")));
    setReportValue(QStringLiteral("AURALIST"), auraList);
    setReportValue(QStringLiteral("CHAKRALIST"), chakraTable);
    setReportValue(QStringLiteral("LIFESTYLEHEADER"), tr("Lifestyle"));
    setReportValue(QStringLiteral("LIFESTYLELEGEND"), lifestyleTable);
    setReportValue(QStringLiteral("LIFESTYLEDESCRIPTION"), LifestyleParams::allNormsText());
    setReportValue(QStringLiteral("DIAGRAMLEGEND"), areaTable);
    setReportValue(QStringLiteral("DIAGRAMILEGEND"), energyTable);
    setReportValue(QStringLiteral("ORGBALANCELIST"), balanceList);
    setReportValue(QStringLiteral("CHAKRASFULLDESCRIPTION"),
                   ChakraInformation::instance()->getChakrasDescription(chakraCenters()));
    setReportValue(QStringLiteral("DOSHASPARAMS"), doshaText.trimmed());
    setReportValue(QStringLiteral("DOSHASDESCRIPTION"),
                   DoshaInformation::instance()->getDoshasDescription());
    setReportValue(QStringLiteral("ENNEAGRAMLEGEND"), enneagramTable);
    // The long descriptions are those of the first document only, unlike the tables, which cover
    // the whole list.
    const LifestyleParams *lifestyle = documents.first()->lifestyleParams();
    // Placeholders count from 1 and spheres from 0: LIFESTYLETITLE1 holds sphere 0, Physical
    // activity. Without a lifestyle object the description is set to an empty text while the title
    // remains.
    for (int n = 1; n <= LifestyleParams::SphereCount; ++n) {
        setReportValue(QStringLiteral("LIFESTYLETITLE%1").arg(n),
                       energyCompareSphereTitle(n - 1).toHtmlEscaped());
        setReportValue(QStringLiteral("LIFESTYLEDESCR%1").arg(n),
                       lifestyle ? lifestyle->fullDescription(n - 1) : QString());
    }
}
