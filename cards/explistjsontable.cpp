/*
 * Leaves only column 1 visible, drawn by a LabeledCellDelegate, while the rows are ordered by
 * column 2, which is hidden but still serves as sort key.
 */
#include "cards/explistjsontable.h"

#include "cards/labeledcelldelegate.h"
#include "cloud/items/jsonmodel.h"

#include <QHeaderView>

ExpListJSONTable::ExpListJSONTable(JSONModel *model, QWidget *parent)
    : JSONTableView(model, parent)
{
    setColumnHidden(0, true);
    for (int column = 2; column < model->columnCount(); ++column)
        setColumnHidden(column, true);
    sortByColumn(2, Qt::DescendingOrder);
    setItemDelegateForColumn(1, new LabeledCellDelegate(this, true));
    horizontalHeader()->hide();
}
