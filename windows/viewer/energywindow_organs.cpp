// The full-scan window: the organs energy and yin-yang pages: their lists, meridians and finger
// panels.

#include "windows/viewer/energywindow.h"

#include "app/bidihelpers.h"
#include "app/drawhelpers.h"
#include "app/imagehelpers.h"
#include "app/texthelpers.h"
#include "app/windowhelpers.h"
#include "display/fingerpanel.h"
#include "display/fingersgridwidget.h"
#include "display/multiimagepanel.h"
#include "document/datafile.h"
#include "interpretation/organsparams.h"
#include "ui_energywindow.h"

#include <QCoreApplication>
#include <QFontMetrics>

namespace {

// Two colour squares: the energy and, for a paired item, the balance.
QPixmap energyWindowItemIcon(double value, bool isPair, double balance)
{
    // An unpaired item still gets a second square, a transparent one, so both kinds of icon hold
    // two squares and the labels beside them line up.
    return joinPixmaps(
            {colorDotPixmap(fingerEnergyColor(value), 16, false),
             colorDotPixmap(isPair ? percentLevelColor(balance) : QColor(Qt::transparent), 16,
                            false)},
            false, 4, Qt::transparent, Qt::AlignLeft | Qt::AlignTop);
}

} // namespace

// The organs energy and yin-yang lists name the pair of values they show.
void EnergyWindow::buildOrganPages()
{
    const QString suffix = QStringLiteral(" (%1/%2)")
                                   .arg(QCoreApplication::translate("common", "Balance"),
                                        QCoreApplication::translate("common", "Energy"));
    // The suffix is added to whatever the label already holds, so this must run once per window; a
    // second call would append the pair of names again.
    ui->ScreenTreeLabel->setText(ui->ScreenTreeLabel->text() + suffix);
    ui->YinYangTreeLabel->setText(ui->YinYangTreeLabel->text() + suffix);
}

// Builds the picture panel on the first call and hands back the same one afterwards. Until then
// m_meridians is null, which the selection slot of the yin-yang list allows for.
MultiImagePanel *EnergyWindow::meridianPanel()
{
    if (m_meridians)
        return m_meridians;
    m_meridians = new MultiImagePanel(this);
    m_meridians->setBgColor(Qt::transparent);
    m_meridians->setLensEnabled(true);
    m_meridians->setTransformMode(Qt::SmoothTransformation);
    m_meridians->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The list row serves as the image number, so row 0 shows lungs and row 11 liver. The names
    // must stay in the order of OrgansParams::meridians(), and each goes unchanged into the
    // resource path.
    for (const char *name :
         {"lungs", "intestine", "stomach", "spleen", "heart", "small-intestine", "urinary-bladder",
          "kidney", "pericardium", "triple-burner", "gallblader", "liver"})
        m_meridians->addImage(loadCachedPixmap(QStringLiteral(":/images/meridians/")
                                               + QLatin1String(name)
                                               + QStringLiteral("-meridian.png")));
    // Inserting at 0 moves the existing items one place along, so the stretches are set
    // afterwards: 30 for the pictures, then 40 and 30 for the items that were at 0 and 1.
    ui->YinYangLayout->insertWidget(0, m_meridians);
    ui->YinYangLayout->setStretch(0, 30);
    ui->YinYangLayout->setStretch(1, 40);
    ui->YinYangLayout->setStretch(2, 30);

    // A row may have been chosen before the panel existed, when the selection slot had nothing to
    // update, so the picture catches up here. With no current row, currentRow() is -1.
    const int row = ui->YinYangListWidget->currentRow();
    if (row >= 0)
        m_meridians->setCurrentImage(row);
    return m_meridians;
}

// Filling from a document -------------------------------------------------

QString EnergyWindow::organItemLabel(const QString &name, double value, bool isPair, double balance)
{
    // "Head (3.37/100%)": in Arabic the energy, its balance and the percent
    // sign read as one piece.
    QString text = name + QStringLiteral(" (") + numberValueText(value, 2);
    // The balance is rounded to a whole percent, so 99.6 reads as 100%. An unpaired item has just
    // its energy between the brackets.
    if (isPair)
        text += QLatin1Char('/') + percentValueText(qRound(balance));
    return numbersInText(text + QLatin1Char(')'));
}

// A null parent gives a top-level system row, any other an organ row below that parent. The Qt
// constructors append the item and make the tree or parent its owner, so the caller must not
// delete it and must not keep it past tree->clear().
QTreeWidgetItem *EnergyWindow::createOrganItem(const QString &name, double value, int index,
                                               bool isPair, double balance, QTreeWidgetItem *parent)
{
    auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(ui->ScreenTreeWidget);
    // The position in the source list is the item's only link back to its System or Organ;
    // on_ScreenTreeWidget_itemSelectionChanged looks the object up again with it.
    item->setData(0, Qt::UserRole, index);
    item->setData(0, Qt::DecorationRole, energyWindowItemIcon(value, isPair, balance));
    item->setData(0, Qt::DisplayRole, organItemLabel(name, value, isPair, balance));
    return item;
}

// Rebuilds the tree from the document and stores in longest the pixel width of the longest label,
// or 0 when there are no rows. Both m_dataFile and longest must be valid, as neither is checked
// here.
void EnergyWindow::fillOrganTree(int *longest)
{
    QTreeWidget *tree = ui->ScreenTreeWidget;
    m_expandedRows.clear();
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        if (tree->topLevelItem(row)->isExpanded())
            m_expandedRows.append(row);
    }
    // The restore loop at the end works from this copy, so it does not depend on m_expandedRows
    // staying unchanged during the rebuild.
    const QList<int> expanded = m_expandedRows;
    {
        // Clearing drops the selection, and the blocker keeps the selection slot from running
        // meanwhile. Its scope ends at once, because the selection made further down has to be
        // signalled.
        const QSignalBlocker blocker(tree);
        tree->clear();
    }
    // With the slot silenced, the former selection's finger panels are removed explicitly. This
    // also covers a document without loaded organs, where no new selection follows.
    clearScreenPanels();
    OrgansParams *organs = m_dataFile->organsParams();
    QString longestText;
    if (organs && organs->loaded()) {
        const QList<System *> systems = organs->systems();
        for (int i = 0; i < systems.size(); ++i) {
            const System *system = systems.at(i);
            QTreeWidgetItem *item = createOrganItem(system->name(), system->value(), i,
                                                    system->isPair(), system->balance(), nullptr);
            // Labels are compared by character count and the first of equals is kept; the winner
            // alone is then measured in the tree's font.
            if (item->text(0).size() > longestText.size())
                longestText = item->text(0);
            const QList<Organ *> list = organs->organsOfSystem(i);
            for (int j = 0; j < list.size(); ++j) {
                const Organ *organ = list.at(j);
                QTreeWidgetItem *child = createOrganItem(organ->name(), organ->value(), j,
                                                         organ->isPair(), organ->balance(), item);
                if (child->text(0).size() > longestText.size())
                    longestText = child->text(0);
            }
        }
    }
    *longest
            = longestText.isEmpty() ? 0 : QFontMetrics(tree->font()).horizontalAdvance(longestText);
    // Selecting the first row triggers the slot that fills the finger panels, so it waits until
    // the rows carry their texts and indexes.
    if (tree->selectedItems().isEmpty() && tree->topLevelItemCount() > 0)
        tree->topLevelItem(0)->setSelected(true);
    // Rows are reopened by number, not by name. If rows 1 and 9 were open and the new tree has 8
    // systems, row 1 opens and row 9 is skipped.
    for (int row : expanded) {
        if (row < tree->topLevelItemCount())
            tree->topLevelItem(row)->setExpanded(true);
    }
}

void EnergyWindow::fillYinYangList()
{
    OrgansParams *organs = m_dataFile->organsParams();
    if (!organs || !organs->loaded())
        return;
    for (const System *meridian : organs->meridians()) {
        auto *item = new QListWidgetItem(ui->YinYangListWidget);
        item->setData(Qt::DisplayRole, organItemLabel(meridian->name(), meridian->value(),
                                                      meridian->isPair(), meridian->balance()));
        // Unlike in the tree, UserRole holds the energy here, not an index. The selection slot
        // goes by row number, so the rows must keep the order of meridians().
        item->setData(Qt::UserRole, meridian->value());
        item->setData(
                Qt::DecorationRole,
                energyWindowItemIcon(meridian->value(), meridian->isPair(), meridian->balance()));
    }
    if (ui->YinYangListWidget->count() > 0)
        ui->YinYangListWidget->setCurrentRow(0);
    offer(ui->actionYinYang, true);
}

// Finds the clicked panel through the object name that addSelectionPanels gave it, so the pattern
// here must match the one passed there. The details open with the sectors selected on that panel.
void EnergyWindow::onOrgansAndSystemsFingerPanelClicked(FingerType::Type finger)
{
    if (FingerPanel *panel = namedPanel(QStringLiteral("OSFingerPanel%1"), finger))
        showFingerDetails(finger, panel->selectedSectors().toList());
}

// The yin-yang page uses its own name pattern, since both pages can hold a panel for the same
// finger at the same time and a shared name would be ambiguous.
void EnergyWindow::onYinYangFingerPanelClicked(FingerType::Type finger)
{
    if (FingerPanel *panel = namedPanel(QStringLiteral("YinYangFingerPanel%1"), finger))
        showFingerDetails(panel->finger(), panel->selectedSectors().toList());
}

// Selections ----------------------------------------------------------------

void EnergyWindow::clearScreenPanels()
{
    // The layouts must be empty before addSelectionPanels runs: the selection slot decides from
    // their item counts which side to show, and leftover panels would count too.
    clearLayout(ui->LeftScreenLayout, true);
    clearLayout(ui->RightScreenLayout, true);
    ui->LeftScreenValueLabel->hide();
    ui->RightScreenValueLabel->hide();
}

void EnergyWindow::clearYinYangPanels()
{
    clearLayout(ui->LeftYinYangLayout, true);
    clearLayout(ui->RightYinYangLayout, true);
    ui->YinYangLeftValueLabel->hide();
    ui->YinYangRightValueLabel->hide();
}

// Shows the sectors of the given organs on one panel per finger. The caller empties both layouts
// first, because the map knows just the panels made during this call and would not find older
// ones.
void EnergyWindow::addSelectionPanels(const QList<Organ *> &organs, QLayout *rightLayout,
                                      QLayout *leftLayout, const char *slot, const QString &pattern)
{
    QMap<int, FingerPanel *> panels;
    for (const Organ *organ : organs) {
        for (const FingerSectorPair *pair : organ->fingersSectors()) {
            const int finger = int(pair->finger());
            FingerPanel *panel = panels.value(finger);
            if (!panel) {
                panel = new FingerPanel(this);
                panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
                // The copy comes first and the finger is set after it, so the panel ends up with
                // the finger of this pair whatever copyFrom brought along. Without a source panel
                // the new one simply starts uncopied.
                if (FingerPanel *source = m_fingers->panelByIndex(finger))
                    panel->copyFrom(source);
                panel->setFinger(pair->finger());
                // The slot arrives as SLOT() text, so the string form of connect is needed. A
                // misspelt slot or signature shows up at run time, not when compiling.
                connect(panel, SIGNAL(clicked(FingerType::Type)), this, slot);
                // The name is what the click slots search for: finger 7 with the organs pattern
                // becomes OSFingerPanel7. Fingers 0 to 4 then go to the right layout, 5 and above
                // to the left.
                panel->setObjectName(pattern.arg(finger));
                (finger < 5 ? rightLayout : leftLayout)->addWidget(panel);
                panels.insert(finger, panel);
            }
            QVector<int> selection = panel->selectedSectors();
            // Each mention of a sector toggles it. Starting from an empty selection, sectors 3, 5,
            // 3 on one finger give 3, then 3 and 5, then 5 alone.
            if (selection.contains(pair->sector()))
                selection.removeAll(pair->sector());
            else
                selection.append(pair->sector());
            panel->setSelectedSectors(selection);
        }
    }
}

void EnergyWindow::on_ScreenTreeWidget_itemSelectionChanged()
{
    const QList<QTreeWidgetItem *> selected = ui->ScreenTreeWidget->selectedItems();
    OrgansParams *organs = m_dataFile ? m_dataFile->organsParams() : nullptr;
    // An empty selection returns before anything is cleared, so the last shown item stays on the
    // page.
    if (selected.isEmpty() || !organs)
        return;
    QTreeWidgetItem *item = selected.first();
    clearScreenPanels();
    ui->ScreenOrgNameLabel->setText(item->text(0) + energyUnitText(true));
    const int index = item->data(0, Qt::UserRole).toInt();
    QList<Organ *> selection;
    double left = 0.0;
    double right = 0.0;
    // Having a parent marks an organ row. For the third organ of the second system the parent
    // holds 1 and the item 2, so organsOfSystem(1) is read at 2.
    if (QTreeWidgetItem *parent = item->parent()) {
        const QList<Organ *> list = organs->organsOfSystem(parent->data(0, Qt::UserRole).toInt());
        // value() yields a null pointer for an index outside the list; the energies then stay 0.0
        // and no panel is added.
        if (Organ *organ = list.value(index)) {
            selection.append(organ);
            left = organ->leftValue();
            right = organ->rightValue();
        }
    } else {
        selection = organs->organsOfSystem(index);
        if (const System *system = organs->systems().value(index)) {
            left = system->leftValue();
            right = system->rightValue();
        }
    }
    ui->LeftScreenValueLabel->setText(energyText(left, false, false));
    ui->RightScreenValueLabel->setText(energyText(right, false, false));
    addSelectionPanels(selection, ui->RightScreenLayout, ui->LeftScreenLayout,
                       SLOT(onOrgansAndSystemsFingerPanelClicked(FingerType::Type)),
                       QStringLiteral("OSFingerPanel%1"));
    // The counts are taken after the panels were added. An item with sectors on fingers 0 to 4
    // alone leaves the left layout empty, so the left value and name are hidden.
    const bool hasLeft = ui->LeftScreenLayout->count() > 0;
    const bool hasRight = ui->RightScreenLayout->count() > 0;
    ui->LeftScreenValueLabel->setVisible(hasLeft);
    ui->ScreenLeftNameLabel->setVisible(hasLeft);
    ui->RightScreenValueLabel->setVisible(hasRight);
    ui->ScreenRightNameLabel->setVisible(hasRight);
}

void EnergyWindow::on_YinYangListWidget_itemSelectionChanged()
{
    const QList<QListWidgetItem *> selected = ui->YinYangListWidget->selectedItems();
    OrgansParams *organs = m_dataFile ? m_dataFile->organsParams() : nullptr;
    if (selected.isEmpty() || !organs)
        return;
    QListWidgetItem *item = selected.first();
    clearYinYangPanels();
    // This row number is the key to three things that must share one order: the pictures,
    // meridians() and organsOfMeridian().
    const int row = ui->YinYangListWidget->row(item);
    if (m_meridians)
        m_meridians->setCurrentImage(row);
    ui->YinYangOrgNameLabel->setText(item->text() + energyUnitText(true));
    const QList<System *> meridians = organs->meridians();
    // A row beyond the list gives null, which the lines below turn into 0.0 energies and an empty
    // description.
    const System *meridian = meridians.value(row);
    ui->YinYangLeftValueLabel->setText(
            energyText(meridian ? meridian->leftValue() : 0.0, false, false));
    ui->YinYangRightValueLabel->setText(
            energyText(meridian ? meridian->rightValue() : 0.0, false, false));
    addSelectionPanels(organs->organsOfMeridian(row), ui->RightYinYangLayout, ui->LeftYinYangLayout,
                       SLOT(onYinYangFingerPanelClicked(FingerType::Type)),
                       QStringLiteral("YinYangFingerPanel%1"));
    const bool hasLeft = ui->LeftYinYangLayout->count() > 0;
    const bool hasRight = ui->RightYinYangLayout->count() > 0;
    ui->YinYangLeftValueLabel->setVisible(hasLeft);
    ui->YinYangLeftNameLabel->setVisible(hasLeft);
    ui->YinYangRightNameLabel->setVisible(hasRight);
    ui->YinYangRightValueLabel->setVisible(hasRight);
    ui->YinYangFingersWidget->show();

    QString description = meridian ? meridian->description() : QString();
    // Empty parts are dropped, so a description with text on just one side of the separator counts
    // as one part and is shown as it is, not as a table.
    const QStringList parts = description.split(QStringLiteral("<!-- sep -->"), Qt::SkipEmptyParts);
    // The first two parts become columns of 30 and 70 percent. Passing both to one arg() call
    // fills them in a single pass, so a percent sign followed by a digit in the first part is not
    // taken for a placeholder.
    if (parts.size() >= 2)
        description = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"5\" border=\"0\"><tr>"
                                     "<td width=\"30%\">%1</td><td width=\"70%\">%2</td></tr>"
                                     "</table>")
                              .arg(parts.at(0), parts.at(1));
    ui->YinYangDescriptionText->setHtml(description);
}
