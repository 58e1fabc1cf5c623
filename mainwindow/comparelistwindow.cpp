/*
 * Shows the comparison list as a table with a type selector and buttons to add, compare, clear and
 * delete. The window keeps no list of its own: it displays the proxy of the shared Compare object
 * and sends user actions there. The type runs both ways, from the combo box to Compare::setExpType
 * and back through Compare's signals, with equality checks on both sides that end the loop. The
 * delegate at the end draws the delete icon, while the click on it is handled by the window.
 */
#include "mainwindow/comparelistwindow.h"

#include "ui_comparelistwindow.h"

#include "app/iconsource.h"
#include "app/windowhelpers.h"
#include "cloud/items/comparemodel.h"
#include "cloud/items/exptypesmodel.h"
#include "mainwindow/compare.h"
#include "widgets/nofocusdelegate.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QSortFilterProxyModel>

namespace {

// Columns of the comparison model.
constexpr int compareIdColumn = 0;
constexpr int compareNameColumn = 1;
constexpr int compareCreatedColumn = 2;
// The column that Compare's proxy filters on, given there as the number 3; the two must stay the
// same.
constexpr int compareTypeColumn = 3;
constexpr int compareDeleteColumn = 4;
constexpr int compareDateColumn = 5;
constexpr int compareTypeNumberColumn = 6;

} // namespace

CompareListWindow::CompareListWindow(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::CompareListWindow)
{
    ui->setupUi(this);
    setAutoFillBackground(true);
    ui->CompareButton->setEnabled(false);
    ui->ClearAllButton->setEnabled(false);

    Compare *comparison = Compare::instance();
    connect(ui->ClearAllButton, &QAbstractButton::clicked, comparison, &Compare::clear);

    QTableView *table = ui->tableView;
    table->setModel(comparison->proxyModel());
    for (int column :
         {compareIdColumn, compareTypeColumn, compareDateColumn, compareTypeNumberColumn})
        table->hideColumn(column);
    // The date column is hidden but still gives the order, oldest first. The proxy sorts
    // dynamically, so rows added later are placed by it too.
    table->sortByColumn(compareDateColumn, Qt::AscendingOrder);
    // The table does not take ownership of its delegates; the window as parent deletes them.
    table->setItemDelegateForColumn(compareNameColumn, new NoFocusDelegate(this));
    table->setItemDelegateForColumn(compareCreatedColumn, new NoFocusDelegate(this));
    table->setItemDelegateForColumn(
            compareDeleteColumn,
            new DeleteButtonDelegate(QStringLiteral(":/images/icons/delete.svg"), this));
    QHeaderView *header = table->horizontalHeader();
    header->setSectionResizeMode(compareNameColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(compareCreatedColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(compareDeleteColumn, QHeaderView::Fixed);
    // The header's own minimum (from the style and font) would widen the
    // button column beyond its icon.
    header->setMinimumSectionSize(qMin(header->minimumSectionSize(), 20));
    header->resizeSection(compareDeleteColumn, 20);
    // At least 22 pixels: a font 14 high gives 20 and so 22, a font 18 high gives 24.
    table->verticalHeader()->setDefaultSectionSize(qMax(fontMetrics().height() + 6, 22));
    table->setDragEnabled(true);
    table->setAcceptDrops(true);
    table->setDropIndicatorShown(true);
    table->setDragDropMode(QAbstractItemView::DropOnly);

    {
        // The first item added to an empty combo box becomes current and emits
        // currentIndexChanged, which would set the type in Compare while the box is still being
        // filled.
        const QSignalBlocker blocker(ui->ExpTypeComboBox);
        ExpTypesModel *types = ExpTypesModel::instance();
        for (int row = 0; row < types->rowCount(); ++row) {
            const QModelIndex index = types->index(row);
            const QVariant iconValue = types->data(index, ExpTypesModel::IconRole);
            QIcon icon = iconValue.value<QIcon>();
            // The model may give an icon or the path of one. QIcon opens resources as ":/...", so
            // the "qrc:/" form of a path is rewritten first.
            if (icon.isNull() && iconValue.canConvert<QString>())
                icon = QIcon(iconValue.toString().replace(QStringLiteral("qrc:/"),
                                                          QStringLiteral(":/")));
            ui->ExpTypeComboBox->addItem(icon, types->data(index, Qt::DisplayRole).toString(),
                                         types->data(index, ExpTypesModel::TypeRole).toInt());
        }
        // Without rows in the types model, the box offers the four types that
        // Compare::isComparableType accepts, so that the filter can still be chosen.
        if (types->rowCount() == 0) {
            for (ExperimentTypes::Type type :
                 {ExperimentTypes::FULL_SCAN, ExperimentTypes::ENVIRONMENT_SCAN,
                  ExperimentTypes::STRESSTEST_SCAN, ExperimentTypes::ONEFINGER_SCAN})
                ui->ExpTypeComboBox->addItem(IconSource::instance()->icon(type),
                                             types->getExpName(type), int(type));
        }
    }
    ui->ExpTypeComboBox->setCurrentIndex(0);
    // Set directly, because the index is already 0 after filling and setCurrentIndex(0) then emits
    // nothing. This replaces the type the shared Compare object had before, so that table and box
    // agree.
    if (ui->ExpTypeComboBox->count() > 0)
        comparison->setExpType(ui->ExpTypeComboBox->itemData(0).toInt());

    connect(comparison, &Compare::numRowsChanged, this, &CompareListWindow::compareNumRowsChanged);
    // Queued, as is added below: the slots run from the event loop, after setExpType() or add()
    // has returned, and so do not change the type from inside those calls.
    connect(comparison, &Compare::expTypefilterChanged, this, &CompareListWindow::setExpTypeFilter,
            Qt::QueuedConnection);
    connect(comparison, &Compare::added, this, &CompareListWindow::added, Qt::QueuedConnection);
    connect(ui->AddButton, &QAbstractButton::clicked, this, &CompareListWindow::addClicked);
    // Compare may already hold rows from before this window existed, for which no signal will
    // come.
    compareNumRowsChanged();
}

CompareListWindow::~CompareListWindow()
{
    delete ui;
}

void CompareListWindow::setAddEnabled(bool enabled)
{
    ui->AddButton->setEnabled(enabled);
}

// Comparing needs two rows of the type shown, whereas clearing concerns all types: with one row
// shown and three filtered out, only ClearAllButton is enabled.
void CompareListWindow::compareNumRowsChanged()
{
    Compare *comparison = Compare::instance();
    ui->CompareButton->setEnabled(comparison->proxyModel()->rowCount() > 1);
    ui->ClearAllButton->setEnabled(comparison->model()->rowCount() > 0);
}

void CompareListWindow::on_ExpTypeComboBox_currentIndexChanged(int index)
{
    // The index is -1 when the box has no current item.
    if (index < 0)
        return;
    Compare::instance()->setExpType(ui->ExpTypeComboBox->itemData(index).toInt());
}

// A type the box does not offer leaves the selection as it is. A changed index reaches Compare
// through the slot above.
void CompareListWindow::selectType(int type)
{
    const int index = ui->ExpTypeComboBox->findData(type);
    if (index >= 0)
        ui->ExpTypeComboBox->setCurrentIndex(index);
}

void CompareListWindow::setExpTypeFilter(int type)
{
    // When the change began in the box, it already shows the type and nothing more happens; only a
    // change made elsewhere moves the box.
    if (ui->ExpTypeComboBox->currentData().toInt() != type)
        selectType(type);
}

// Switches to the type of the new experiment, so that its row is not hidden by the filter. When
// several types are added in one go, the queued calls run in turn and the last one offered by the
// box stays.
void CompareListWindow::added(int exptype)
{
    if (Compare::instance()->expType() != exptype)
        selectType(exptype);
}

void CompareListWindow::on_CompareButton_clicked()
{
    emit compare(ui->ExpTypeComboBox->currentData().toInt());
}

void CompareListWindow::on_tableView_clicked(const QModelIndex &index)
{
    // The other columns do not react to a click. The index belongs to the proxy, as
    // Compare::removeAt expects.
    if (!index.isValid() || index.column() != compareDeleteColumn)
        return;
    if (askQuestion(this, tr("Question"), tr("Remove from compare ?")))
        Compare::instance()->removeAt(index);
}

DeleteButtonDelegate::DeleteButtonDelegate(const QString &iconPath, QObject *parent)
    : QStyledItemDelegate(parent)
    , icon(iconPath)
{}

DeleteButtonDelegate::~DeleteButtonDelegate() = default;

QSize DeleteButtonDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(iconWidth + 2, iconHeight + 2);
}

void DeleteButtonDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    QStyleOptionViewItem plain(option);
    // Cleared in a copy, as option is const; without it the style would draw a focus frame around
    // the clicked cell.
    plain.state &= ~QStyle::State_HasFocus;
    initStyleOption(&plain, index);
    const QWidget *widget = plain.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    // The style draws the background and selection first, so that the icon lies on top.
    style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, widget);

    const QRect cell = option.rect;
    // Centres the icon by halving the space left over: in a cell 20 wide, an icon 16 wide would
    // start 2 pixels in.
    const QRect target(cell.left() + (cell.width() - iconWidth) / 2,
                       cell.top() + (cell.height() - iconHeight) / 2, iconWidth, iconHeight);
    icon.paint(painter, target, Qt::AlignCenter,
               option.state & QStyle::State_Selected ? QIcon::Selected : QIcon::Normal, QIcon::Off);
}
