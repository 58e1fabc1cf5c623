/*
 * Hides columns 0 to 3 and leaves the row to column 4, whose delegate reads its hidden siblings.
 */
#include "cards/exprecvjsontable.h"

#include "cards/exprecvdelegate.h"

#include <QHeaderView>

ExpRecvJSONTable::ExpRecvJSONTable(JSONModel *model, QWidget *parent)
    : JSONTableView(model, parent)
{
    for (int column : {0, 1, 2, 3})
        setColumnHidden(column, true);
    setItemDelegateForColumn(4, new ExpRecvDelegate(this, true));
    horizontalHeader()->hide();
}
