/*
 * Reduces the general table to one sorted column and issues a single initial find request, held
 * back until the base class reports that the number of lines was applied.
 */
#include "cards/cardlistjsontable.h"

#include "cards/labeledcelldelegate.h"
#include "cloud/items/jsonmodel.h"
#include "cloud/userdata.h"

#include <QHeaderView>

// An empty findValue is replaced by the login of the current user.
CardListJSONTable::CardListJSONTable(JSONModel *model, const QString &findValue, QWidget *parent)
    : JSONTableView(model, parent)
    , m_findValue(findValue.isEmpty() ? UserData::instance()->login() : findValue)
{
    setColumnHidden(0, true);
    for (int column = 2; column < model->columnCount(); ++column)
        setColumnHidden(column, true);
    sortByColumn(1, Qt::AscendingOrder);
    setItemDelegateForColumn(1, new LabeledCellDelegate(this, false));
    horizontalHeader()->hide();
}

void CardListJSONTable::setFindValue(const QString &value)
{
    jsonModel()->setFindFieldValue(value);
}

void CardListJSONTable::findOwnCard()
{
    jsonModel()->setFindFieldValue(UserData::instance()->login());
}

void CardListJSONTable::numLinesApplied()
{
    if (!m_findPending)
        return;
    // Cleared first, so that any further call returns above and the initial find is made only
    // once.
    m_findPending = false;
    if (!m_findValue.isEmpty()) {
        jsonModel()->setFindFieldValue(m_findValue);
        m_findValue.clear();
    }
}
