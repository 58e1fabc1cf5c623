/*
 * Keeps the label menus and the list model in step, in both directions. The check functions copy
 * the model's filter or the labels of the selected rows into the entries' check marks; the other
 * two carry a chosen entry back into the model. Entries hold their label id as data, with -1
 * standing for "All".
 */
#include "cards/labelmenus.h"

#include "app/windowhelpers.h"
#include "cards/jsontableview.h"
#include "cloud/items/lfjsonmodel.h"

#include <QAction>
#include <QMenu>

namespace LabelMenus {

bool reloadsMenus(JSONRequest::JSONRequestType rtype)
{
    switch (rtype) {
    case JSONRequest::List:
    case JSONRequest::ListAppend:
    case JSONRequest::Edit:
    case JSONRequest::Delete:
    case JSONRequest::SetSomeFields:
    case JSONRequest::Move:
        return true;
    default:
        return false;
    }
}

void checkFilterEntries(QMenu *filterMenu, const LFJSONModel *model)
{
    const QVector<int> filter = model->getLabelFilter();
    const bool all = filter.contains(-1);
    const QList<QAction *> entries = filterMenu->actions();
    for (QAction *entry : entries) {
        // With -1 in the filter each entry is checked, whether or not its own id is listed.
        if (!entry->isSeparator())
            entry->setChecked(all || filter.contains(entry->data().toInt()));
    }
}

void checkLabelsOfSelection(QMenu *labelMenu, const LFJSONModel *model, const JSONTableView *table)
{
    const QList<QAction *> entries = labelMenu->actions();
    // Marks from an earlier selection go first, since the loop below only adds marks. Rows with
    // different labels leave several entries checked.
    for (QAction *entry : entries)
        entry->setChecked(false);
    const QVector<int> rows = table->selectedRows();
    for (int row : rows) {
        const int label = model->getRowLabelId(row);
        for (QAction *entry : entries) {
            // An entry without data reads as 0 and could pass for a label with that id, hence the
            // test for checkable entries.
            if (entry->isCheckable() && entry->data().toInt() == label)
                entry->setChecked(true);
        }
    }
}

void applyFilterChoice(QMenu *filterMenu, QAction *chosen, LFJSONModel *model)
{
    if (chosen->data().toInt() == -1) {
        // Unchecking "All" changes nothing in the model.
        if (chosen->isChecked())
            model->removeLabelFilters(true);
        return;
    }
    model->removeLabelFilters(false);
    // Runs before the marks are read, so that what it changes in them reaches the filter.
    syncSelectAllAction(filterMenu, chosen);
    const QList<QAction *> entries = filterMenu->actions();
    for (QAction *entry : entries) {
        if (!entry->isSeparator() && entry->isChecked())
            model->appendLabelFilter(entry->data().toInt(), false);
    }
    // The filter is rebuilt with false passed at each step and the list is reloaded once, here.
    model->refreshData();
}

void setLabelOfSelection(const QAction *chosen, LFJSONModel *model, const JSONTableView *table)
{
    const int label = chosen->data().toInt();
    // The ids are collected before the first setLabel(), so changes to the rows cannot alter which
    // ones are treated.
    const QVector<int> ids = table->selectedIds();
    for (int id : ids)
        model->setLabel(id, label);
}

} // namespace LabelMenus
