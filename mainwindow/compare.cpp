/*
 * Holds the experiments picked for comparison in one model and shows them through a proxy that
 * lets one experiment type pass. Experiments enter through add(), which turns away unsuitable
 * types and ids already present, and are then refreshed or removed by id. The chosen type is kept
 * as a dynamic property of the proxy, next to the filter it belongs to. Signals tell views when
 * rows or the type change.
 */
#include "mainwindow/compare.h"

#include "app/thememanager.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/items/compareitem.h"
#include "cloud/items/comparemodel.h"
#include "cloud/items/expitem.h"
#include "document/experimenttypes.h"

#include <QIcon>
#include <QSortFilterProxyModel>

Compare *Compare::s_instance = nullptr;

Compare *Compare::instance()
{
    if (!s_instance)
        s_instance = new Compare;
    return s_instance;
}

// Pointers got from instance() dangle after this. A later instance() builds a new, empty list
// without the connections made to the old one.
void Compare::release()
{
    delete s_instance;
    s_instance = nullptr;
}

Compare::Compare()
    : m_model(new CompareModel(this))
    , m_proxy(new QSortFilterProxyModel(this))
{
    m_proxy->setSourceModel(m_model);
    m_proxy->setFilterKeyColumn(3);
    // The type's number: the column's display text may be the type's name.
    m_proxy->setFilterRole(m_model->typeNumberRole());
    m_proxy->setDynamicSortFilter(true);
    // Both models are watched because each can change alone: a row of a filtered-out type alters
    // only the source, a change of type only the proxy.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &Compare::numRowsChanged);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &Compare::numRowsChanged);
    connect(m_proxy, &QAbstractItemModel::rowsInserted, this, &Compare::numRowsChanged);
    connect(m_proxy, &QAbstractItemModel::rowsRemoved, this, &Compare::numRowsChanged);
    updateTableCompare();
    connect(ThemeManager::instance(), &ThemeManager::changed, this, &Compare::updateTableCompare);
}

Compare::~Compare() = default;

void Compare::updateTableCompare()
{
    m_model->setIcon(QIcon(QStringLiteral(":/images/icons/account.svg")));
}

bool Compare::isComparableType(int type)
{
    return type == ExperimentTypes::ENVIRONMENT_SCAN || type == ExperimentTypes::FULL_SCAN
           || type == ExperimentTypes::STRESSTEST_SCAN || type == ExperimentTypes::ONEFINGER_SCAN;
}

bool Compare::isComparableType(const ExpItem *experiment)
{
    return experiment && isComparableType(int(experiment->exptype()));
}

void Compare::add(QSharedPointer<CardItem> card, QSharedPointer<ExpItem> experiment)
{
    if (!experiment || !isComparableType(experiment.data())
        || m_model->itemExists(experiment->id()))
        return;
    QSharedPointer<CompareItem> item(new CompareItem);
    item->assign(card, experiment);
    m_model->appendItem(item);
    // Emitted once the item is in the model, so that a receiver finds it there.
    emit added(int(experiment->exptype()));
}

// Unlike add(), this neither checks the type again nor emits added().
void Compare::update(QSharedPointer<CardItem> card, QSharedPointer<ExpItem> experiment)
{
    if (!experiment || !m_model->itemExists(experiment->id()))
        return;
    QSharedPointer<CompareItem> item(new CompareItem);
    item->assign(card, experiment);
    m_model->editItem(item);
}

void Compare::removeAt(const QModelIndex &index)
{
    // Proxy rows differ from source rows once rows are filtered out or sorted: proxy row 0 may be
    // source row 2 when two rows of another type stand before it.
    const QModelIndex source = m_proxy->mapToSource(index);
    if (!source.isValid())
        return;
    m_model->removeItem(m_model->getIdByRow(source.row()));
}

bool Compare::contains(int id) const
{
    return m_model->itemExists(id);
}

// An empty list gives true.
bool Compare::containsAll(const QVector<QSharedPointer<ExpItem>> &experiments) const
{
    for (const QSharedPointer<ExpItem> &experiment : experiments) {
        if (!experiment || !m_model->itemExists(experiment->id()))
            return false;
    }
    return true;
}

bool Compare::canCompareAll(const QVector<QSharedPointer<ExpItem>> &experiments) const
{
    for (const QSharedPointer<ExpItem> &experiment : experiments) {
        // Also turns away a null experiment, which the download check below would dereference. An
        // empty list passes, as in containsAll().
        if (!isComparableType(experiment.data()))
            return false;
        if (!ContentSourceManager::instance()->expDownloaded(experiment->id()))
            return false;
    }
    return true;
}

int Compare::expType() const
{
    // Reads as 0 until setExpType() has stored a type.
    return m_proxy->property("exptype").toInt();
}

void Compare::setExpType(int type)
{
    // Ends the round trip with a view that answers expTypefilterChanged by setting the same type
    // again.
    if (type == expType())
        return;
    m_proxy->setFilterFixedString(QString::number(type));
    m_proxy->setProperty("exptype", type);
    // Comes last, so that receivers see the new filter and the new expType().
    emit expTypefilterChanged(type);
}

void Compare::clear()
{
    m_model->clearItems();
}
