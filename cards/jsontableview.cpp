/*
 * Follows a model's requests from beginLoading to endLoading. The start of a request covers the
 * list with the label and remembers the current id and row; a good answer uses them to choose the
 * row to select again, and a failed one puts its text on the same label. Resizing runs the other
 * way: after a short delay the number of whole rows that fit goes to the model as its page size.
 * The model may be null, and most methods check for that.
 */
#include "cards/jsontableview.h"

#include "app/thememanager.h"
#include "cloud/items/jsonmodel.h"
#include "widgets/informationlabel.h"
#include "widgets/readablecolors.h"

#include <QHeaderView>
#include <QIcon>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>

JSONTableView::JSONTableView(JSONModel *model, QWidget *parent)
    : QTableView(parent)
    , m_model(model)
{
    updateIcon();
    connect(ThemeManager::instance(), &ThemeManager::changed, this, &JSONTableView::updateIcon);

    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSortingEnabled(true);
    setAlternatingRowColors(true);
    setIconSize(QSize(16, 16));

    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setProperty("showSortIndicator", true);
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    // At least 22 pixels: a font 14 high would give 20 and is raised to 22, one 18 high gives 24.
    verticalHeader()->setDefaultSectionSize(qMax(fontMetrics().height() + 6, 22));

    m_loadingLabel = new InformationLabel(this);
    m_loadingLabel->setType(InformationLabel::Plain);
    m_loadingLabel->setMargin(10);
    setLabelTextColor(m_loadingLabel, Qt::white);
    m_loadingLabel->setAlignment(Qt::AlignCenter);
    // A narrow list wraps the text between words instead of cutting it.
    m_loadingLabel->setWordWrap(true);
    m_loadingLabel->hide();

    if (m_model) {
        connect(m_model, &JSONModel::beginLoading, this, &JSONTableView::on_beginLoading);
        connect(m_model, &JSONModel::endLoading, this, &JSONTableView::on_endLoading);
    }
    setModel(m_model);
}

int JSONTableView::currentRow() const
{
    if (!selectionModel())
        return -1;
    const QModelIndex index = selectionModel()->currentIndex();
    return index.isValid() ? index.row() : -1;
}

int JSONTableView::currentId() const
{
    const int row = currentRow();
    // -1 stands both for no current row and for no model.
    if (row == -1 || !m_model)
        return -1;
    return m_model->getIdByRow(row);
}

QVector<int> JSONTableView::selectedRows() const
{
    QVector<int> rows;
    if (!selectionModel())
        return rows;
    // Counts only rows selected in all their columns, which selecting by rows provides; the
    // indexes returned lie in column 0.
    const QModelIndexList indexes = selectionModel()->selectedRows(0);
    for (const QModelIndex &index : indexes)
        rows.append(index.row());
    return rows;
}

QVector<int> JSONTableView::selectedIds() const
{
    QVector<int> ids;
    if (!m_model)
        return ids;
    const QVector<int> rows = selectedRows();
    for (int row : rows)
        ids.append(m_model->getIdByRow(row));
    return ids;
}

void JSONTableView::setMultiSelection(bool multi)
{
    setSelectionMode(multi ? QAbstractItemView::ExtendedSelection
                           : QAbstractItemView::SingleSelection);
}

void JSONTableView::setRowHeight(int height)
{
    verticalHeader()->setDefaultSectionSize(height);
}

int JSONTableView::rowHeight() const
{
    return verticalHeader()->defaultSectionSize();
}

void JSONTableView::setDragDrop(bool enabled, QAbstractItemView::DragDropMode mode)
{
    setDragEnabled(enabled);
    setDragDropMode(mode);
}

void JSONTableView::reloadFromFirstPage()
{
    if (!m_model)
        return;
    // Must be set before the reload, because on_beginLoading reads and clears it. With id and row
    // then at -1, on_endLoading falls through to row 0.
    m_forgetSelection = true;
    m_model->setPageNum(1, false);
    m_model->refreshData();
}

void JSONTableView::updateIcon()
{
    if (m_model)
        m_model->setIcon(QIcon(QStringLiteral(":/images/icons/account.svg")));
    viewport()->update();
}

void JSONTableView::setLoadingColors(const QColor &fill)
{
    m_loadingLabel->setColors(fill, fill);
    // The half-transparent fill as it looks over the list: white text where
    // it reads there, else black.
    const QColor base = viewport()->palette().color(QPalette::Base);
    // Each channel is fill * a + base * (1 - a). The waiting color (80, 171, 194) with alpha 128
    // over a white base gives about (167, 213, 224), and the text color is chosen against that
    // result.
    const qreal a = fill.alphaF();
    const QColor seen = QColor::fromRgbF(fill.redF() * a + base.redF() * (1 - a),
                                         fill.greenF() * a + base.greenF() * (1 - a),
                                         fill.blueF() * a + base.blueF() * (1 - a));
    setLabelTextColor(m_loadingLabel, textColorOn(seen, Qt::white));
}

void JSONTableView::on_beginLoading()
{
    setLoadingColors(QColor(80, 171, 194, 128));
    m_loadingLabel->setText(tr("Please wait..."));
    // Comes after setText, since the label's size depends on its text.
    centerLabel();
    m_loadingLabel->show();
    m_loadingLabel->raise();

    // Taken at the start of the request, while the model still holds the rows the user sees.
    const int row = currentRow();
    m_currentRow = row;
    if (row >= 0 && !m_forgetSelection) {
        m_currentId = m_model->getIdByRow(row);
    } else {
        // The request to forget holds for one load only; the next one remembers the selection
        // again.
        m_forgetSelection = false;
        m_currentId = -1;
        m_currentRow = -1;
    }
}

namespace {

// A page's list and the next page appended to it answer the same question.
int jsonTableRequestKind(JSONRequest::JSONRequestType type)
{
    // Both kinds share one key in m_failures, so a good answer to either clears the failure of the
    // other.
    return type == JSONRequest::ListAppend ? int(JSONRequest::List) : int(type);
}

} // namespace

void JSONTableView::showFailure()
{
    setLoadingColors(QColor(214, 92, 79, 128));
    // QMap keeps its keys sorted, so this is the text with the lowest request kind. The map must
    // not be empty here: on_endLoading calls this right after an insert or after checking for
    // entries.
    m_loadingLabel->setText(m_failures.first());
    centerLabel();
    m_loadingLabel->show();
    m_loadingLabel->raise();
}

void JSONTableView::on_endLoading(bool isError, QString errorString,
                                  JSONRequest::JSONRequestType rtype)
{
    // A failure returns before the selection code, so the current row stays as it is. A second
    // failure of the same kind replaces the first one's text.
    if (isError) {
        m_failures.insert(jsonTableRequestKind(rtype), errorString);
        showFailure();
        return;
    }
    m_failures.remove(jsonTableRequestKind(rtype));
    const int rows = m_model->rowCount();
    if (rows < 1) {
        m_currentId = -1;
        m_currentRow = -1;
        // The list can shrink below the current page: on page 3 of what are now 2 pages, the model
        // is told to go back one page.
        if (m_model->getPageNum() > m_model->getTotalPages()) {
            m_model->decPage();
        } else if (m_model->getTotalRecords() > 0 && !m_emptyPageRetried) {
            // The server counts records but sent none: one more try, then the
            // page stays empty.
            m_emptyPageRetried = true;
            m_model->refreshData();
        }
    } else {
        // Rows have arrived, so a later empty page gets its own single retry.
        m_emptyPageRetried = false;
        if (!m_model->getFindFieldValue().isEmpty()
            && (rtype == JSONRequest::List || rtype == JSONRequest::ListAppend
                || rtype == JSONRequest::Find)) {
            const int id = m_model->getIdByFindValue();
            // The found id replaces the remembered one, and the search value is cleared so that
            // later reloads do not jump back to it. With -1 the value stays for the next answer.
            if (id != -1) {
                m_currentId = id;
                m_model->setFindFieldValue(QString());
            }
        }
        // The row is looked up by id first, because sorting or new entries may have moved the item
        // to another row.
        const int foundRow = m_currentId >= 0 ? m_model->getRowById(m_currentId) : -1;
        if (foundRow >= 0) {
            m_currentRow = foundRow;
            if (m_currentRow >= rows)
                m_currentRow = rows - 1;
        } else if (m_currentRow >= 0) {
            // The remembered item is not in the list, so its row number is kept, cut to the last
            // row: row 9 in a list that now has 6 rows becomes row 5.
            if (m_currentRow >= rows)
                m_currentRow = rows - 1;
        } else {
            // Nothing was remembered, as on a first load or after reloadFromFirstPage.
            m_currentRow = 0;
        }
        selectWholeRow(m_currentRow);
    }
    // A good answer removes only the failure of its own kind; while another kind's text remains,
    // the label stays up with it.
    if (!m_failures.isEmpty())
        showFailure();
    else
        m_loadingLabel->hide();
}

void JSONTableView::selectWholeRow(int row)
{
    // QTableView::selectRow looks for the column at the viewport's far edge in
    // right-to-left layouts and selects nothing when that edge lies just
    // beyond the last column; the first shown column serves in both layouts.
    int column = 0;
    // With all columns hidden this stops at columnCount(), the index is invalid and nothing is
    // selected.
    while (column < m_model->columnCount() && isColumnHidden(column))
        ++column;
    const QModelIndex index = m_model->index(row, column);
    if (!index.isValid() || !selectionModel())
        return;
    // Sets the current index and the selection in one call, dropping earlier selected rows even in
    // multi-selection mode.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect
                                                     | QItemSelectionModel::Rows);
}

// Does nothing here; a derived table can override it to act once the model has its new page size.
void JSONTableView::numLinesApplied() {}

void JSONTableView::resizeEvent(QResizeEvent *event)
{
    QAbstractItemView::resizeEvent(event);
    if (!isEnabled())
        return;
    centerLabel();
    // While a count is pending, further resizes only center the label. A drag of the window edge
    // thus leads to one count per 50 ms at most, made with the height the view has by then.
    if (m_recountPending || !m_model)
        return;
    m_recountPending = true;
    // The model is the context: the count is dropped when the model goes
    // first; the guard drops it when the view goes first.
    QPointer<JSONTableView> self(this);
    QTimer::singleShot(50, m_model, [self]() {
        if (self)
            self->recountLines();
    });
}

void JSONTableView::recountLines()
{
    const int height = rowHeight();
    // Integer division drops a partly visible row: a viewport 410 high with rows of 22 gives 18
    // lines. A height of 0 gives 0 and leaves the model's page size alone.
    const int lines = height > 0 ? viewport()->height() / height : 0;
    if (lines > 0 && viewport()->width() >= 1) {
        m_model->setNumLines(lines);
        numLinesApplied();
    }
    // Cleared also when no whole row fits, so that the next height the view
    // gets is counted again.
    m_recountPending = false;
}

void JSONTableView::centerLabel()
{
    // As wide as the text on one line, at most as wide as the list; the
    // lines it then takes set its height.
    m_loadingLabel->setWordWrap(false);
    const QSize line = m_loadingLabel->sizeHint();
    m_loadingLabel->setWordWrap(true);
    // Leaves 4 pixels free on each side: a text 300 wide in a list 200 wide gets 192 and wraps.
    // The lower bound of 1 keeps the width positive in a very narrow list.
    const int labelWidth = qMax(1, qMin(line.width(), width() - 8));
    m_loadingLabel->resize(labelWidth,
                           qMax(line.height(), m_loadingLabel->heightForWidth(labelWidth)));
    m_loadingLabel->move((width() - m_loadingLabel->width()) / 2,
                         (height() - m_loadingLabel->height()) / 2);
}
