// The full-scan window: the help text behind each page's information button.

#include "windows/viewer/energywindow.h"

#include "display/chakrawidget.h"
#include "interpretation/chakrainformation.h"
#include "interpretation/doshainformation.h"
#include "interpretation/lifestyleparams.h"
#include "ui_energywindow.h"
#include "widgets/quickinfowidget.h"

// Shows the help of a page in a small window of its own. The html goes to the window as it is, so
// callers must pass finished markup with characters such as "<" already written as entities.
void EnergyWindow::showInformation(QWidget *page, const QString &html)
{
    // The search covers the whole window and not just the given page, because the help still open
    // may belong to a page shown earlier. It has to run before the new one is created, or it could
    // find that one instead.
    if (auto *open = findChild<QuickInfoWidget *>(QString(), Qt::FindChildrenRecursively))
        open->close();
    // The page becomes the parent, so the help is destroyed with it at the latest, and the search
    // above can find it next time.
    auto *info = new QuickInfoWidget(page);
    info->setWindowTitle(tr("Information"));
    info->showInfo(html, true);
    info->show();
    // Showing a window does not guarantee that it is in front; raising puts it on top and
    // activating gives it the keyboard.
    info->raise();
    info->activateWindow();
}

// Help texts -----------------------------------------------------------------

void EnergyWindow::on_FingersInfoButton_clicked()
{
    // The adjacent literals are joined before tr() sees them, so this is one long source text with
    // its line breaks inside. Changing a single word makes it a new text that needs translating
    // again.
    showInformation(
            ui->FingersTab,
            tr("Here you can see the actual sectors distribution for each finger by clicking on "
               "any finger – pop-up window will appear.<br><br>Click the pallet button (in the top "
               "left corner of the pop-up window) to see the raw image in a grey-scale mode.<br>"
               "This mode uses 256 grades, so it is much more informative in terms of visual "
               "analysis than colored mode with only 10 grades."));
}

void EnergyWindow::on_EnergyFieldInfoButton_clicked()
{
    // The text sends the reader to the "Fingers" tab by name. The name is plain text here, so it
    // has to be changed by hand, and in the translations, when the tab is renamed.
    showInformation(
            ui->EnergyFieldTab,
            tr("This tab should be used for visual assessment of the glow in order to find "
               "abnormal emissions.<br>The light around the body model is not an aura: it is a "
               "projection of the sectors of the finger images.<br>Its colours are artificial; "
               "the real glow is grey-scale, and the raw images can be seen on the \"Fingers\" tab "
               "in grey-scale mode.<br>These images serve the structural analysis of the glow and "
               "its comparison with the \"Types of Photra/Lumex images\" manual, which can be "
               "requested from your local Velmora distributor."));
}

// The description is picked at the moment of the click from the widget's current mode, so it
// speaks of centers or of chakras just as the page's labels do.
void EnergyWindow::on_ChakraInfoButton_clicked()
{
    showInformation(ui->ChakrasFieldTab,
                    ChakraInformation::instance()->getChakrasDescription(m_chakras->onlyCenters()));
}

void EnergyWindow::on_YinYangInfoButton_clicked()
{
    // The two values explained at the end are the ones the meridian labels carry. A meridian with
    // one sector on the hands has nothing to compare, which agrees with organItemLabel() giving a
    // balance for paired items only.
    showInformation(
            ui->YinYangTab,
            tr("\"Yin Yang\" program is about 12 energy meridians based on the Traditional "
               "Chinese Medicine (TCM).<br><br>In TCM six meridians have their points on the "
               "hands and six on the feet, while the Velmora sector diagram follows Su-Jok. This "
               "view bridges the two systems and analyses the TCM meridians through the Su-Jok "
               "points.<br><br>Meridians that have only one sector on the hands get no balance."
               "<br><br>The two values shown are the meridian's energy (the mean energy of its "
               "sectors) and its balance (the difference between its left and right sectors in "
               "%)."));
}

// Puts the help together from short translated pieces with most of the markup between them, so
// that a translator handles sentences and the structure of lists and tables stays the same in
// every language.
void EnergyWindow::on_AnalysisInfoButton_clicked()
{
    // Makes a table of a single row with one cell per string: two strings "a" and "b" give the row
    // a | b. The cells are inserted without escaping, so a comparison sign in them must be written
    // as an entity.
    const auto table = [](const QStringList &cells) {
        QString row;
        for (const QString &cell : cells)
            row += QStringLiteral("<td>") + cell + QStringLiteral("</td>");
        return QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\"><tr>") + row
               + QStringLiteral("</tr></table>");
    };
    QString html = tr("The <b>stress index</b> is calculated using a set of Velmora parameters and "
                      "characterizes the level of physiological stress.");
    // The six bands follow each other without gaps from 0 to 10, each beginning where the one
    // before ends. The limits are literals in the text and have to be kept in step by hand with
    // the scale they describe.
    html += QStringLiteral("<ul><li>")
            + tr("Calm [0.0 &gt; 2.0]: the body is relaxed, a state of rest.")
            + QStringLiteral("</li><li>")
            + tr("Optimal [2.0 &gt; 3.0]: a normal level of activity.")
            + QStringLiteral("</li><li>")
            + tr("Increased [3.0 &gt; 4.0]: the body copes with a raised load.")
            + QStringLiteral("</li><li>")
            + tr("High [4.0 &gt; 6.0]: a strong load; rest is recommended.")
            + QStringLiteral("</li><li>")
            + tr("Very high [6.0 &gt; 8.0]: the reserves are being used up.")
            + QStringLiteral("</li><li>")
            + tr("Excessive [8.0 &gt; 10.0]: exhaustion; the load should be lowered.")
            + QStringLiteral("</li></ul>");
    html += tr("<b>Energy</b> is the photon energy in an electromagnetic field and characterizes "
               "the overall energy of the body.");
    // Five bands of equal width, 20 each, cover the scale from 0 to 100.
    html += QStringLiteral("<ul><li>") + tr("Low [0 - 20]") + QStringLiteral("</li><li>")
            + tr("Decreased [20 - 40]") + QStringLiteral("</li><li>") + tr("Optimal [40 - 60]")
            + QStringLiteral("</li><li>") + tr("Heightened [60 - 80]") + QStringLiteral("</li><li>")
            + tr("High [80 - 100]") + QStringLiteral("</li></ul>");
    // The power of ten stands once in the sentence and applies to the cells after it: the 1.5 that
    // ends the optimal band means 0.015 Joules.
    html += tr("The <b>balance</b> of the sympathetic and parasympathetic systems, in ×10⁻² "
               "Joules:")
            + table({tr("Optimal [0 - 1.5]"), tr("Medium [1.5 - 2.3]"), tr("High [&gt; 2.3]")});
    // Here the entity for "<" matters most: a bare sign in front of the number could be read as
    // the beginning of a tag.
    html += QStringLiteral("<br>") + tr("<b>Resilience</b>:")
            + table({tr("Optimal [&gt; 50%]"), tr("Low [&lt; 50%]")});
    // The middle bands are written for whole percentages, so 40 still counts as lowered and 41 is
    // already averaged.
    html += QStringLiteral("<br>")
            + tr("<b>Energy Reserve</b> compares the area diagram with the energy diagram:")
            + table({tr("[&lt; 20%] low"), tr("[20 - 40%] lowered"), tr("[41 - 60%] averaged"),
                     tr("[61 - 80%] normal"), tr("[&gt; 80%] high")});
    showInformation(ui->AnalysisTab, html);
}

void EnergyWindow::on_DiagramInfoButton_clicked()
{
    QString html = tr("Value for each organ and system is based on Area parameter of glow: ratio "
                      "between the calibration cylinder and finger glow.");
    // The list is opened in this statement and closed at its end, with the items in between. An
    // item added later needs its own closing and opening tags on both sides to keep the list
    // intact.
    html += QStringLiteral("<br><br>")
            + tr("A difference between the left and right diagrams "
                 "means:")
            + QStringLiteral("<ul><li>") + tr("adaptation to stress;") + QStringLiteral("</li><li>")
            + tr("recovery, or the beginning of an illness;") + QStringLiteral("</li><li>")
            + tr("problems on the conscious level, with more problem sectors on the right "
                 "diagram;")
            + QStringLiteral("</li><li>")
            + tr("problems on the subconscious level, with more problem sectors on the left "
                 "diagram.")
            + QStringLiteral("</li></ul>");
    // The mean named here is the number to look up in the table that follows.
    html += tr("<b>HS</b> (Integral Area) is the mean of the diagram and shows the body's level of "
               "adaptation:");
    // Pairs of a range and its meaning, listed from lowest to highest. Neighbouring ranges share
    // their borders, which run -3.0, -2.0, -0.6, 1.0, 2.0, 3.0. The signs between the numbers are
    // entities because the pairs go into the markup unescaped.
    const QList<QPair<QString, QString>> ranges{
            {tr("Very Low [-2.0&gt;-3.0]"), tr("exhaustion; the adaptation reserves are used up")},
            {tr("Low [-0.6&gt;-2.0]"), tr("lowered adaptation; fatigue")},
            {tr("Normal [-0.6&gt;1.0]"), tr("a good level of adaptation")},
            {tr("High [1.0&lt;2.0]"), tr("tension; the body works at a raised level")},
            {tr("Very High [2.0&lt;3.0]"), tr("strong tension; an excited state")}};
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">");
    // Both texts are passed to one arg() call, which replaces %1 and %2 in a single pass. With two
    // chained calls, a percent sign followed by a digit in the first text would be taken for a
    // placeholder by the second.
    for (const auto &range : ranges)
        html += QStringLiteral("<tr><td>%1</td><td><ul><li>%2</li></ul></td></tr>")
                        .arg(range.first, range.second);
    html += QStringLiteral("</table>");
    showInformation(ui->DiagramTab, html);
}

void EnergyWindow::on_DiagramIInfoButton_clicked()
{
    QString html = tr("Value for each organ and system is based on Energy parameter (Area * "
                      "Intensity * Correction coefficient).");
    // The promise of equal values ties this text to two other pages: if one of them came to show
    // another quantity, this sentence would have to change too.
    html += QStringLiteral("<br><br>")
            + tr("The values are the same as on the \"Balance\" and \"Organs energy\" tabs.");
    // The four items use the same source texts as the help of the area diagram, and both are in
    // the same translation context, so one translation serves both. Rewording an item in just one
    // place splits them.
    html += QStringLiteral("<br><br>")
            + tr("The left and right diagrams compare as on the \"Area diagram\" tab:")
            + QStringLiteral("<ul><li>") + tr("adaptation to stress;") + QStringLiteral("</li><li>")
            + tr("recovery, or the beginning of an illness;") + QStringLiteral("</li><li>")
            + tr("problems on the conscious level, with more problem sectors on the right "
                 "diagram;")
            + QStringLiteral("</li><li>")
            + tr("problems on the subconscious level, with more problem sectors on the left "
                 "diagram.")
            + QStringLiteral("</li></ul>");
    // The overlay described here is the one showHealthStatus() switches on, with the second data
    // set and the sector marks drawn together. The sentences are separate source texts, so one can
    // be reworded without losing the translations of the others.
    html += tr("Remember the highest and the lowest organs: they are worth a look on the other "
               "tabs.")
            + QStringLiteral("<br>")
            + tr("Comparing scans in the Compare mode shows the sectors that changed most.")
            + QStringLiteral("<br>")
            + tr("The «Show Area diagram» button lays both diagrams over each other, so that the "
                 "largest and the smallest or negative gaps stand out.")
            + QStringLiteral("<br>")
            + tr("The Energy Reserve in % is experimental and has no norms yet.");
    showInformation(ui->DiagramTabI, html);
}

// The 20% and 40% are part of the translated sentences and are not taken from the balance widget,
// so a change of its highlighting has to be repeated here and in the translations.
void EnergyWindow::on_BalanceInfoButton_clicked()
{
    showInformation(
            ui->BalanceTab,
            tr("List of organs and systems that have sectors on both hands.")
                    + QStringLiteral("<br><br>")
                    + tr("Dimmed columns mean an imbalance below 20% (normal); highlighted columns "
                         "an imbalance of more than 20% between the hands.")
                    + QStringLiteral("<br>")
                    + tr("A temporary imbalance is a normal adaptation: only imbalances repeated "
                         "over several scans matter, while more than 40% counts even once.")
                    + QStringLiteral("<br>")
                    + tr("The actual values are on the \"Organs energy\" tab.")
                    + QStringLiteral("<br><br><i><b>")
                    + tr("Concentrate on at most 3 of the most imbalanced organs.")
                    + QStringLiteral("</b></i>"));
}

// The order explained here, energy first and balance second, is the one organItemLabel() writes:
// name (value/balance%). For an organ without a pair the label holds the value alone, which the
// last sentence accounts for.
void EnergyWindow::on_OrgansEnergyInfoButton_clicked()
{
    showInformation(
            ui->ScreenTab,
            tr("Full list of organs and systems and corresponding Energy and Balance levels.")
                    + QStringLiteral("<br><br>")
                    + tr("The values are the same as on the \"Balance\" tab and in the \"Energy "
                         "reserve\" diagrams, with the averages per system.")
                    + QStringLiteral("<br>")
                    + tr("The page also allows a visual analysis of the glow sectors taken into "
                         "account.")
                    + QStringLiteral("<br>")
                    + tr("The left square shows the Energy value and the right square the Balance "
                         "value; the actual values follow the name in brackets in that order.")
                    + QStringLiteral("<br>")
                    + tr("Digestive organs with sectors on one hand only have no Balance."));
}

// The sentence about the missing birthday reflects the window's rule that a view is offered when
// the document holds the data for it; for this page that is the date of birth.
void EnergyWindow::on_BiorhytmsInfoButton_clicked()
{
    showInformation(
            ui->BiorhytmsTab,
            tr("This graph is dependent on the date of birth as all 3 biorhythms – physical, "
               "emotional and intellectual, are calculated from this date.")
                    + QStringLiteral("<br><br>")
                    + tr("Without a birthday on the card the Biorhythms tab is not shown.")
                    + QStringLiteral("<br>")
                    + tr("Each cycle has its own length; choose the months of the forecast above "
                         "the chart.")
                    + QStringLiteral("<br>")
                    + tr("Days when all 3 cycles are at the bottom may be difficult: the person "
                         "should be careful then."));
}

// Fixed text that does not depend on the document or on the tooth selected. The double breaks
// between the pieces make each sentence a paragraph of its own.
void EnergyWindow::on_TeethInfoButton_clicked()
{
    showInformation(
            ui->TeethTab,
            tr("The connection between oral health and the rest of the body is often illustrated "
               "through a tooth-organ or meridian chart.")
                    + QStringLiteral("<br><br>")
                    + tr("Each tooth is linked to organs through the meridians and the nervous "
                         "system.")
                    + QStringLiteral("<br><br>")
                    + tr("Such charts are no diagnostic tools, but an infection or imbalance of an "
                         "organ may show in its tooth.")
                    + QStringLiteral("<br><br>")
                    + tr("Every tooth is energetically connected to an organ or a system.")
                    + QStringLiteral("<br><br>")
                    + tr("Studying the chart helps to understand these relations."));
}

// The heading closes its bold tag in the same literal that opens the list, so the items below are
// set in normal type. The closing literal of the list also separates it from the paragraph after
// it.
void EnergyWindow::on_VertebrasInfoButton_clicked()
{
    showInformation(
            ui->VertebrasTab,
            tr("Vertebrae, nerves and acupuncture points/meridians are interconnected according "
               "to TCM and some modern integrative medicine disciplines.")
                    + QStringLiteral("<br><br><b>")
                    + tr("Acupuncture Points & Vertebrae (Neurological & Segmental Theory)")
                    + QStringLiteral("</b><ul><li>")
                    + tr("Each spinal segment supplies nerves to particular organs and tissues.")
                    + QStringLiteral("</li><li>")
                    + tr("Points along the spine reflect the state of the organs of their "
                         "segment.")
                    + QStringLiteral("</li></ul>")
                    + tr("Every vertebra connects to acupuncture points and organs. This tab links "
                         "the organ energies measured by Velmora to the vertebrae.")
                    + QStringLiteral("<br>")
                    + tr("The energy norms are the same as on the other tabs."));
}

// The norms at the end come from LifestyleParams and are not repeated as literals, so this help
// follows a change of the norms there. The break before them is part of the translated sentence.
void EnergyWindow::on_LifestyleInfoButton_clicked()
{
    showInformation(
            ui->LifestyleTab,
            tr("More than 30 years of research and application of Lumex technology have shown "
               "that the vast majority of people show similar deviations in the energy state of "
               "organs and systems that are directly related to the lifestyle they have.")
                    + QStringLiteral("<br><br>")
                    + tr("Six key areas of life are analysed: diet, sleeping regime, hormonal "
                         "(sexual) activity, environment, physical activity (dan tien state) and "
                         "psychology/state of consciousness. Each is linked to organs, systems "
                         "and integral parameters.")
                    + QStringLiteral("<br><br>") + tr("Click on a sphere to see its description.")
                    + QStringLiteral("<br><br>")
                    + tr("The table below shows the norms for each area of life:<br>")
                    + LifestyleParams::allNormsText());
}

// The first literal is wrapped in QStringLiteral so that the + joins strings from the start. The
// three centres list three types each, nine together, while the closing sentence limits the
// analysis to types 1 to 7.
void EnergyWindow::on_EnneagramInfoButton_clicked()
{
    showInformation(
            ui->EnneagramTab,
            QStringLiteral("<b>") + tr("Enneagram of Personality in Velmora")
                    + QStringLiteral("</b><br><br>")
                    + tr("The Enneagram is a system of personality typology that classifies "
                         "human personality into nine distinct types, each with its own core "
                         "motivations, fears, desires, and behavioral patterns.")
                    + QStringLiteral("<br><br>")
                    + tr("The word comes from the Greek \"ennea\" (nine) and \"gramma\" (a "
                         "drawn figure).")
                    + QStringLiteral("<br><br>")
                    + tr("The nine types form three centres of "
                         "intelligence:")
                    + QStringLiteral("<ul><li>") + tr("heart types: 2, 3, 4;")
                    + QStringLiteral("</li><li>") + tr("head types: 5, 6, 7;")
                    + QStringLiteral("</li><li>") + tr("body types: 8, 9, 1.")
                    + QStringLiteral("</li></ul>")
                    + tr("The analysis focuses on the seven types 1 to 7."));
}

// The text is kept by DoshaInformation, as the chakras' is by ChakraInformation, so it is edited
// there; this slot just chooses the page the help belongs to.
void EnergyWindow::on_DoshasInfoButton_clicked()
{
    showInformation(ui->DoshasTab, DoshaInformation::instance()->getDoshasDescription());
}
