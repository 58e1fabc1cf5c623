#pragma once

#include "cloud/items/jsonrequest.h"

class JSONTableView;
class LFJSONModel;
class QAction;
class QMenu;

// The label menus that the card list and the experiment lists share: the
// filter menu ("All", "No label", one entry per label) and the menu that
// gives the selected rows a label.
namespace LabelMenus {

// Whether a finished request of the label list changes the menus.
bool reloadsMenus(JSONRequest::JSONRequestType rtype);

// Checks the filter entries that the model filters by ("All" checks all).
void checkFilterEntries(QMenu *filterMenu, const LFJSONModel *model);

// Checks the label entries that the selected rows carry.
void checkLabelsOfSelection(QMenu *labelMenu, const LFJSONModel *model, const JSONTableView *table);

// Makes the chosen filter entry the model's filter and reloads the list;
// "All" (-1) drops every label filter.
void applyFilterChoice(QMenu *filterMenu, QAction *chosen, LFJSONModel *model);

// Gives every selected row the chosen entry's label.
void setLabelOfSelection(const QAction *chosen, LFJSONModel *model, const JSONTableView *table);

} // namespace LabelMenus
