/*
 * Leaves column 1 visible among the first four; its delegate also paints the text of the hidden
 * column 2.
 */
#include "cards/explastjsontable.h"

#include "cards/explastdelegate.h"

#include <QHeaderView>

ExpLastJSONTable::ExpLastJSONTable(JSONModel *model, QWidget *parent)
    : JSONTableView(model, parent)
{
    for (int column : {0, 2, 3})
        setColumnHidden(column, true);
    setItemDelegateForColumn(1, new ExpLastDelegate(this, true));
    horizontalHeader()->hide();
}
