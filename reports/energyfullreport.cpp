/*
 * Builds the report on a single document. The constructor loads the template and offers modules
 * according to the flags and the account's rights; the filling step then computes text or HTML for
 * the chosen modules and stores it under placeholder names. Two modules depend on the document's
 * own data, so the choice is cut down halfway through filling, before the remaining modules are
 * looked at. The meridian and lifestyle helpers fetch the document again and rely on the filling
 * step having checked that there is one.
 */
#include "reports/energyfullreport.h"

#include "app/htmltable.h"
#include "app/texthelpers.h"
#include "cloud/userdata.h"
#include "document/datafile.h"
#include "document/diagramparams.h"
#include "interpretation/analysisparams.h"
#include "interpretation/chakrainformation.h"
#include "interpretation/chakraparams.h"
#include "interpretation/dosha.h"
#include "interpretation/doshainformation.h"
#include "interpretation/lifestyleparams.h"
#include "interpretation/organsparams.h"
#include "interpretation/system.h"
#include "reports/reportcellformats.h"

#include <QColor>
#include <QCoreApplication>
#include <QDate>

#include <cmath>

namespace {

QString energyFullReportOptionTitle(const char *text)
{
    return QCoreApplication::translate("FullReportOptionsDialog", text);
}

// Rounded to the nearest whole number, halves upward.
int energyFullReportRounded(double value)
{
    // Halves go up on both sides of zero: 2.5 gives 3, and -2.5 gives -2, as floor then works on
    // -2.0.
    return int(std::floor(value + 0.5));
}

// The table cells hold the document's names as plain text: escaped before
// the report's cell rule adds its markup.
void energyFullReportEscapeCell(QVariant *value)
{
    if (value->userType() == QMetaType::QString)
        *value = value->toString().toHtmlEscaped();
}

// Has the callback form that toHtml is given below. Escaping must come first: done after the cell
// rule, it would turn the rule's own markup into visible text.
void energyFullReportOrgansCell(int row, int column, QString *attributes, QVariant *value)
{
    energyFullReportEscapeCell(value);
    organsCellFormat(row, column, attributes, value);
}

void energyFullReportEnergyColumnCell(int row, int column, QString *attributes, QVariant *value)
{
    energyFullReportEscapeCell(value);
    energyColumnCellFormat(row, column, attributes, value);
}

const QString energyFullReportTableAttributes = QStringLiteral(
        " border=\"1\" style=\"border-style:solid\" cellspacing=\"-1\" cellpadding=\"3\"");

} // namespace

// Lifestyle, doshas, vertebrae and teeth need both their flag and the account's right; the flag is
// tested first, so no right is asked for when it is off. The other modules, except the first,
// depend on rights alone.
EnergyFullReport::EnergyFullReport(bool chakraCenters, bool withLifestyle, bool withDoshas,
                                   bool withVertebrae, bool withTeeth, QObject *parent)
    : EnergyBaseReport(chakraCenters, withLifestyle, withDoshas, withVertebrae, withTeeth, parent)
{
    setReportId(QStringLiteral("energyfullreport"));
    loadTemplate(QT_TRANSLATE_NOOP("Report names", "energy_full.html"));

    const UserData *user = UserData::instance();
    // The name of a right is not always the id of the module it opens: organs_energy opens organs,
    // and yin_yang opens yinyang.
    const auto right = [user](const char *option) {
        return user->checkPermission(QStringLiteral("view"), QString::fromLatin1(option));
    };
    QList<ReportOptionItem> items;
    const auto offer = [&items](const QString &title, const char *id, const char *icon) {
        items.append({title, QString::fromLatin1(id),
                      QIcon(QStringLiteral(":/images/icons/") + QString::fromLatin1(icon))});
    };
    const QString centersTitle = energyFullReportOptionTitle(
            QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Nervous centers"));

    offer(energyFullReportOptionTitle(
                  QT_TRANSLATE_NOOP("FullReportOptionsDialog", "About Velmora")),
          "about", "information_blue.svg");
    if (withLifestyle && right("lifestyle"))
        offer(energyFullReportOptionTitle(
                      QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Lifestyle")),
              "lifestyle", "lifestyle.svg");
    if (right("efield"))
        offer(energyFullReportOptionTitle(
                      QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Energy Field")),
              "efield", "aura.svg");
    if (right("analysis"))
        offer(user->getTranslated(QStringLiteral("view"), QStringLiteral("analysis_name")),
              "analysis", "analysis.svg");
    if (right("diagram")) {
        offer(energyFullReportOptionTitle(
                      QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Area diagram")),
              "areadiagram", "diagram.svg");
        offer(energyFullReportOptionTitle(
                      QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Energy diagram")),
              "energydiagram", "diagram.svg");
    }
    if (right("organs_balance"))
        offer(energyFullReportOptionTitle(
                      QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Energy balance")),
              "energybalance", "balance.svg");
    // The description module sits inside the chakras check, so it needs both rights;
    // chakras_description alone offers nothing.
    if (right("chakras")) {
        offer(chakraCenters ? centersTitle
                            : energyFullReportOptionTitle(
                                    QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Chakras")),
              "chakras", "chakras.svg");
        if (right("chakras_description"))
            offer(chakraCenters ? centersTitle
                                : energyFullReportOptionTitle(
                                          QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Chakras"))
                                          + QLatin1Char(' ')
                                          + energyFullReportOptionTitle(QT_TRANSLATE_NOOP(
                                                  "FullReportOptionsDialog", "description")),
                  "chakrasdescr", "chakras.svg");
    }
    if (withDoshas && right("doshas"))
        offer(energyFullReportOptionTitle(QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Doshas")),
              "doshas", "ayurveda.svg");
    if (withVertebrae && right("vertebras"))
        offer(user->getTranslated(QStringLiteral("view"), QStringLiteral("vertebras_name")),
              "vertebra", "vertebra.svg");
    if (withTeeth && right("teeth"))
        offer(energyFullReportOptionTitle(QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Teeth")),
              "teeth", "teeth.svg");
    if (right("enneagram"))
        offer(energyFullReportOptionTitle(
                      QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Enneagram")),
              "enneagram", "enneagram.svg");
    // The right and the icon are spelled differently from the module id. fillValues looks for
    // biorhythms, so the three strings are not interchangeable.
    if (right("biorthytms"))
        offer(energyFullReportOptionTitle(
                      QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Biorhythms")),
              "biorhythms", "biorthythms.svg");
    if (right("yin_yang"))
        offer(energyFullReportOptionTitle(
                      QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Yin - Yang meridians")),
              "yinyang", "yin-yang.svg");
    if (right("organs_energy"))
        offer(energyFullReportOptionTitle(QT_TRANSLATE_NOOP(
                      "FullReportOptionsDialog", "Functional condition of organs and systems")),
              "organs", "organs_energy.svg");
    setAvailableModules(items);

    // Until the creator chooses, the report holds what the account offers,
    // so a module withheld by the account's rights never shows.
    QStringList offered;
    for (const ReportOptionItem &item : qAsConst(items))
        offered.append(item.id);
    setModules(offered);
}

EnergyFullReport::~EnergyFullReport() = default;

void EnergyFullReport::fillValues()
{
    Report::fillValues();
    DataFile *file = dataFile();
    if (!file)
        return;
    const bool centers = chakraCenters();

    if (hasModule(QStringLiteral("efield"))) {
        // An analysis that is absent or not loaded gives an empty text, so the placeholder is
        // still set when the module is chosen.
        const AnalysisParams *analysis = file->analysisParams(false);
        setReportValue(QStringLiteral("AURADESCR"),
                       analysis && analysis->loaded() ? energyText(analysis->energy(), true, true)
                                                      : QString());
    }

    if (hasModule(QStringLiteral("chakras"))) {
        const ChakraParams *chakras = file->chakraParams(false);
        // The cast drops the fraction, so 87.9 becomes 87; without chakra parameters the value is
        // 0.
        const int align = chakras ? int(chakras->midAlign()) : 0;
        setReportValue(QStringLiteral("CHAKRAPARAMS"),
                       QStringLiteral("%1 %2").arg(
                               QCoreApplication::translate("ChakraParams", "Alignment"),
                               percentValueText(align)));
        setReportValue(QStringLiteral("CHAKRASFULLDESCRIPTION"),
                       ChakraInformation::instance()->getChakrasDescription(centers));
    }

    if (hasModule(QStringLiteral("chakrasdescr"))) {
        const ChakraParams *chakras = file->chakraParams(false);
        for (int n = 1; n <= ChakraParams::ChakraCount; ++n)
            setReportValue(QStringLiteral("CHAKRADESCR%1").arg(n),
                           chakras ? chakras->description(n - 1, centers) : QString());
    }

    if (hasModule(QStringLiteral("energydiagram"))) {
        const DiagramParams *diagram = file->diagramParams(false);
        // The -100 marks a missing diagram: it stays negative after rounding and leads to an empty
        // text. A value of -0.4 rounds to 0 and is still printed.
        const int reserve = energyFullReportRounded(diagram ? diagram->hs() : -100.0);
        setReportValue(QStringLiteral("ENERGYRESERVE"),
                       reserve >= 0 ? QStringLiteral("%1 %2").arg(tr("Energy reserve"),
                                                                  percentValueText(reserve))
                                    : QString());
    }

    // A working copy of the choice. Biorhythms and yinyang are struck from it when the document
    // lacks their data, and the result is handed back in one step by narrowModules; removing an id
    // that is not in the list does nothing.
    QStringList chosen = modules();
    if (file->birthdayValid() && chosen.contains(QStringLiteral("biorhythms"))) {
        // A value already present is kept; the current month goes in only where none is set.
        if (!reportValue(QStringLiteral("BRCURDATE")).isValid()) {
            const QDate today = QDate::currentDate();
            // QDate counts months from 1 and monthName from 0, so January is passed as 0.
            setReportValue(QStringLiteral("BRCURDATE"),
                           monthYearText(monthName(today.month() - 1), today.year()));
        }
    } else {
        chosen.removeAll(QStringLiteral("biorhythms"));
    }

    if (chosen.contains(QStringLiteral("organs"))) {
        HtmlTable table;
        DataFile::organsTable(DataFileList{file}, table, false);
        setReportValue(
                QStringLiteral("PARAMSLIST"),
                table.toHtml(energyFullReportTableAttributes + QStringLiteral(" width=\"540\""),
                             energyFullReportOrgansCell));
    }

    const OrgansParams *organs = file->organsParams();
    // meridiansText() uses the organ parameters without checking them, so this test has to come
    // before the call. An empty list of meridians drops the module instead of leaving a section
    // with nothing in it.
    if (organs && !organs->meridians().isEmpty() && chosen.contains(QStringLiteral("yinyang")))
        setReportValue(QStringLiteral("YINYANGMERIDIANS"), meridiansText());
    else
        chosen.removeAll(QStringLiteral("yinyang"));
    // Both removals have to be done by now, because chosen is not read again after this call; the
    // modules below ask hasModule instead.
    narrowModules(chosen);

    if (hasModule(QStringLiteral("doshas"))) {
        // Without organ parameters just the heading is left. An entry is followed by three blanks,
        // and trimmed() cuts off those after the last one.
        QString text = tr("Deviation") + QStringLiteral("<br>");
        if (organs) {
            for (const Dosha *dosha : organs->doshas())
                text += labelledValueText(dosha->name().toHtmlEscaped(),
                                          percentValueText(dosha->dev(), 2))
                        + QStringLiteral("   ");
        }
        setReportValue(QStringLiteral("DOSHASPARAMS"), text.trimmed());
        setReportValue(QStringLiteral("DOSHASDESCRIPTION"),
                       DoshaInformation::instance()->getDoshasDescription());
    }

    if (hasModule(QStringLiteral("vertebra"))) {
        HtmlTable table;
        DataFile::vertebraeTable(DataFileList{file}, table, false);
        setReportValue(
                QStringLiteral("VERTEBRAETABLE"),
                table.toHtml(energyFullReportTableAttributes, energyFullReportEnergyColumnCell));
    }

    if (hasModule(QStringLiteral("teeth"))) {
        HtmlTable table;
        DataFile::teethTable(DataFileList{file}, table, false);
        setReportValue(
                QStringLiteral("TEETHTABLE"),
                table.toHtml(energyFullReportTableAttributes, energyFullReportEnergyColumnCell));
    }

    if (hasModule(QStringLiteral("lifestyle")))
        fillLifestyleValues();
}

// Returns one block per meridian: name, level, energy and a picture beside the description. It
// needs a document with organ parameters, which the caller has checked, as neither pointer is
// tested here.
QString EnergyFullReport::meridiansText() const
{
    const OrgansParams *organs = dataFile()->organsParams();
    // The places are, in order: page break class, name, level, energy text, balance, picture
    // number, description. The balance follows the energy text directly, so it brings its own
    // separator and can be empty.
    const QString format = QStringLiteral(
            "<p align=\"center\" class=\"biggerfont%1\">%2</p><p align=\"center\">%3</p>"
            "<p align=\"center\">%4%5</p><table border=\"0\" cellpadding=\"0\" cellspacing=\"5\" "
            "width=\"540\"><tr><td width=\"120\" valign=\"top\"><img src=\"meridian%6.png\" "
            "width=\"120\" height=\"240\" border=\"0\" /></td><td valign=\"top\">%7</td></tr>"
            "</table>");
    QString text;
    const QList<System *> meridians = organs->meridians();
    // An odd index gets the page break: with five meridians the first stands alone, then 1 and 2
    // go together, then 3 and 4. The index also names the picture, starting at meridian0.png.
    for (int i = 0; i < meridians.size(); ++i) {
        const System *meridian = meridians.at(i);
        QString level;
        // Band 0 is low and band 1 normal; anything else counts as high, so level is set whatever
        // valueBandIndex returns. The second argument of tr() is a disambiguation for translators,
        // not shown text.
        switch (valueBandIndex(meridian->value())) {
        case 0:
            level = tr("Low", "Yin - Yang Meridian");
            break;
        case 1:
            level = tr("Normal", "Yin - Yang Meridian");
            break;
        default:
            level = tr("High", "Yin - Yang Meridian");
            break;
        }
        // Only a paired meridian has a balance to show; for a single one the text stays empty and
        // the line ends with the energy.
        const QString balance
                = meridian->isPair()
                          ? QStringLiteral(" / %1 %2")
                                    .arg(tr("Balance"), percentValueText(energyFullReportRounded(
                                                                meridian->balance())))
                          : QString();
        // QString::arg would read "%" runs inside the substituted texts, so
        // the parts go in by one multi-argument call.
        text += format.arg((i % 2) ? QStringLiteral(" pagebreak") : QString(),
                           meridian->name().toHtmlEscaped(), tr("Level of energy: %1").arg(level),
                           energyText(meridian->value(), false, true), balance, QString::number(i),
                           meridian->description());
    }
    return text;
}

// Fills the numbered placeholders of the spheres and on the way gathers what decides the
// conclusion: the low spheres by index, the high ones by count.
void EnergyFullReport::fillLifestyleValues()
{
    const LifestyleParams *lifestyle = dataFile()->lifestyleParams();
    setReportValue(QStringLiteral("LIFESTYLEHEADER"), tr("Lifestyle"));
    setReportValue(QStringLiteral("LIFESTYLECONCLHEADER"),
                   tr("Lifestyle conclusions and recommendations<br><i class=\"subhead\">by the "
                      "Velmora lifestyle team, after the recommendations of our nutrition and "
                      "wellness advisers</i>"));
    QList<int> low;
    int high = 0;
    for (int n = 1; n <= LifestyleParams::SphereCount; ++n) {
        const int sphere = n - 1;
        const QString title = lifestyle ? lifestyle->title(sphere) : QString();
        setReportValue(QStringLiteral("LIFESTYLETITLE%1").arg(n), title.toHtmlEscaped());
        setReportValue(QStringLiteral("LIFESTYLEDESCR%1").arg(n),
                       lifestyle ? lifestyle->fullDescription(sphere) : QString());
        // Rounded as the lifestyle picture shows it on screen.
        QString value = percentValueText(qRound(lifestyle ? lifestyle->value(sphere) : 0.0));
        // Without lifestyle parameters a sphere counts as 1, normal. This keeps low empty, so the
        // loop over low further down can use the pointer without a check.
        const int status = lifestyle ? int(lifestyle->status(sphere)) : 1;
        // A normal value keeps the text colour around it; status 0 and the remaining ones get a
        // colour each. The font tag wraps the finished text, so the percentage has to be formatted
        // before.
        if (status != 1) {
            const QColor colour(status == 0 ? QStringLiteral("#e6859f")
                                            : QStringLiteral("#660099"));
            value = QStringLiteral("<font color=\"%1\">%2</font>").arg(colour.name(), value);
        }
        if (status == 0)
            low.append(sphere);
        else if (status == 2)
            ++high;
        setReportValue(QStringLiteral("LIFESTYLEVALUE%1").arg(n), value);
    }
    setReportValue(QStringLiteral("LIFESTYLEDESCRIPTION"), LifestyleParams::allNormsText());

    QString intro;
    QString list;
    // The fragment closes a paragraph it did not open and leaves its own open, so its placeholder
    // has to stand inside a paragraph. The picture comes from the Qt resources.
    const auto praise = [](const QString &text, const char *picture) {
        return QStringLiteral("</p><p align=\"center\">") + text
               + QStringLiteral("<br><br><img src=\":/reports/reports/images/")
               + QString::fromLatin1(picture)
               + QStringLiteral("\" width=\"270\" height=\"270\" border=\"0\"/>");
    };
    // A single low sphere decides the outcome, however many are high. Only with none low does the
    // count of high ones pick the text: 6 or more is ideal, 3 to 5 almost ideal, 1 or 2 normal, 0
    // standard.
    if (!low.isEmpty()) {
        intro = tr("Following spheres of your life need to be corrected:") + QStringLiteral("<ul>");
        // The intro names the spheres, and list collects their conclusions in the same order.
        // Titles are escaped; conclusions go in as they are, so markup in them takes effect.
        for (int sphere : qAsConst(low)) {
            intro += QStringLiteral("<li>%1</li>").arg(lifestyle->title(sphere).toHtmlEscaped());
            list += QStringLiteral("<p>%1</p>").arg(lifestyle->conclusion(sphere));
        }
        intro += QStringLiteral("</ul>");
    } else if (high >= 6) {
        intro = praise(tr("Your lifestyle is ideal! How did you make it?!? Please share your "
                          "secrets with others."),
                       "LifeStyleGuru.png");
    } else if (high >= 3) {
        intro = praise(tr("Your lifestyle is almost ideal. We are quite impressed!"),
                       "LifeStyleMaster.png");
    } else if (high >= 1) {
        intro = praise(tr("You are having normal lifestyle, but there is a space to improve. You "
                          "can do even better."),
                       "LifeStyleExpert.png");
    } else {
        intro = praise(tr("You are having a standard lifestyle, but you can do better!"),
                       "LifeStyleExpert.png");
    }
    setReportValue(QStringLiteral("LIFESTYLECONCLINTRO"), intro);
    setReportValue(QStringLiteral("LIFESTYLECONCLLIST"), list);
    setReportValue(QStringLiteral("LIFESTYLECONCLFOOTER"),
                   tr("The lifestyle recommendations were prepared by the Velmora lifestyle team "
                      "with certified nutrition and wellness advisers. For a personal plan and "
                      "further recommendations, ask the specialist who made your scan."));
}
