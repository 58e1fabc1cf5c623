/*
 * Builds the list of experiment types from the account's permissions and serves the visible part
 * of it as model rows. loadItems creates the items, then onlyShowItems hides them all and shows
 * the granted ones again. Both paths end in countVisible, whose result rowCount and isEmpty rely
 * on. data finds its item through visibleItem, so model rows skip hidden items, while get indexes
 * the full list.
 */
#include "cloud/items/exptypesmodel.h"

#include "app/iconsource.h"
#include "cloud/items/expitemtype.h"
#include "cloud/userdata.h"

#include <QIcon>

ExpTypesModel *ExpTypesModel::s_instance = nullptr;

namespace {

// The permission and nameOption strings are looked up under "scan": the first decides whether the
// type is granted, the second finds the account's name for it. builtInName is only marked for
// translation here and translated in loadItems, so its context must stay the class name.
struct CaptureType
{
    ExperimentTypes::Type type;
    const char *permission;
    const char *nameOption;
    const char *builtInName;
};

// The table order is the item order, so it sets both the indexes of get() and the order of the
// visible rows.
const CaptureType captureTypes[] = {
        {ExperimentTypes::FULL_SCAN, "full_scan", "full_scan_name",
         QT_TRANSLATE_NOOP("ExpTypesModel", "Full Scan")},
        {ExperimentTypes::STRESSTEST_SCAN, "stress_test", "stress_test_name",
         QT_TRANSLATE_NOOP("ExpTypesModel", "Stress Scan")},
        {ExperimentTypes::ONEFINGER_SCAN, "one_finger", "one_finger_name",
         QT_TRANSLATE_NOOP("ExpTypesModel", "One Finger Scan")},
        {ExperimentTypes::ENVIRONMENT_SCAN, "environment", "environment_name",
         QT_TRANSLATE_NOOP("ExpTypesModel", "Environment")},
};

} // namespace

ExpTypesModel *ExpTypesModel::instance()
{
    if (!s_instance)
        s_instance = new ExpTypesModel();
    return s_instance;
}

void ExpTypesModel::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

ExpTypesModel::ExpTypesModel()
{
    loadItems();
}

ExpTypesModel::~ExpTypesModel()
{
    qDeleteAll(m_items);
}

void ExpTypesModel::loadItems()
{
    if (!m_items.isEmpty()) {
        // Removal is announced only when rows were visible: a count of 3 gives the range 0 to 2,
        // but a count of 0 would give 0 to -1.
        const bool announce = m_visibleCount > 0;
        if (announce)
            beginRemoveRows(QModelIndex(), 0, m_visibleCount - 1);
        qDeleteAll(m_items);
        m_items.clear();
        m_visibleCount = 0;
        if (announce)
            endRemoveRows();
    }

    const UserData *account = UserData::instance();
    const QString scan = QStringLiteral("scan");
    QVariantList granted;
    for (const CaptureType &capture : captureTypes) {
        QString name;
        if (account->checkPermission(scan, QLatin1String(capture.permission))) {
            name = account->getTranslated(scan, QLatin1String(capture.nameOption));
            granted.append(int(capture.type));
        } else {
            name = tr(capture.builtInName);
        }
        m_items.append(new ExpItemType(capture.type, name, true, this));
    }
    // These two depend on no permission and never enter granted, so they start hidden until
    // hideItems or onlyShowItems shows them.
    m_items.append(new ExpItemType(ExperimentTypes::BA_SCAN, tr("Before-After"), true, this));
    m_items.append(
            new ExpItemType(ExperimentTypes::MEDITATION_SCAN, tr("Meditation Scan"), true, this));

    m_visibleCount = m_items.size();
    // This also recounts m_visibleCount: with two capture types granted it drops from 6 to 2.
    onlyShowItems(granted);

    if (m_visibleCount > 0) {
        beginInsertRows(QModelIndex(), 0, m_visibleCount - 1);
        endInsertRows();
    }
}

QString ExpTypesModel::getExpName(ExperimentTypes::Type exptype) const
{
    for (const ExpItemType *item : m_items) {
        if (item->type() == exptype)
            return item->name();
    }
    return QString();
}

bool ExpTypesModel::visible(ExperimentTypes::Type type) const
{
    for (const ExpItemType *item : m_items) {
        if (item->type() == type)
            return item->visible();
    }
    return false;
}

bool ExpTypesModel::isEmpty() const
{
    return m_visibleCount < 1;
}

ExpItemType *ExpTypesModel::get(int row) const
{
    if (row < 0 || row >= m_items.size())
        return nullptr;
    return m_items.at(row);
}

// Changes the listed types only; a type without an item is ignored, and unlisted items keep their
// state.
void ExpTypesModel::hideItems(const QVariantList &hidelist, bool hide)
{
    for (const QVariant &entry : hidelist) {
        const int type = entry.toInt();
        for (ExpItemType *item : qAsConst(m_items)) {
            if (int(item->type()) == type && item->visible() != !hide)
                item->setVisible(!hide);
        }
    }
    countVisible();
}

void ExpTypesModel::onlyShowItems(const QVariantList &showlist)
{
    for (ExpItemType *item : qAsConst(m_items)) {
        if (item->visible())
            item->setVisible(false);
    }
    hideItems(showlist, false);
}

void ExpTypesModel::countVisible()
{
    int count = 0;
    for (const ExpItemType *item : qAsConst(m_items)) {
        if (item->visible())
            ++count;
    }
    m_visibleCount = count;
}

// Turns a model row into an item by counting visible items only. If the first item is hidden and
// the next two are visible, row 0 gives the second item and row 1 the third; a row past the last
// visible one gives null.
ExpItemType *ExpTypesModel::visibleItem(int row) const
{
    int visibleRow = 0;
    for (ExpItemType *item : m_items) {
        if (!item->visible())
            continue;
        if (visibleRow == row)
            return item;
        ++visibleRow;
    }
    return nullptr;
}

int ExpTypesModel::rowCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return m_visibleCount;
}

QVariant ExpTypesModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return QVariant();
    const ExpItemType *item = visibleItem(index.row());
    if (!item)
        return QVariant();
    switch (role) {
    case TypeRole:
        return int(item->type());
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case NameRole:
        return item->name();
    case Qt::DecorationRole:
    case IconRole:
        return QVariant::fromValue(IconSource::instance()->icon(item->type()));
    default:
        return QVariant();
    }
}

// These names replace the base class's set, so a view that binds by name sees just these three;
// the display, tooltip and decoration roles still work by number.
QHash<int, QByteArray> ExpTypesModel::roleNames() const
{
    return {{TypeRole, QByteArrayLiteral("type")},
            {NameRole, QByteArrayLiteral("name")},
            {IconRole, QByteArrayLiteral("icon")}};
}
