/*
 * Builds one shared, ordered list of finger values for QML and C++ callers. instance creates it on
 * first use and its constructor runs loadItems, where addItem asks a prototype FingerParam for
 * each title through the property system. release destroys the list with its entries, and a later
 * instance call builds a new one.
 */
#include "document/fingerpropertylist.h"

#include "document/fingerparam.h"
#include "document/fingerpropertyareac.h"
#include "document/fingerpropertyenergy.h"

namespace {

const int registeredPropertyList
        = qRegisterMetaType<QQmlListProperty<FingerProperty>>("QQmlListProperty<FingerProperty>");

} // namespace

FingerPropertyList *FingerPropertyList::s_instance = nullptr;

FingerPropertyList *FingerPropertyList::instance()
{
    if (!s_instance)
        s_instance = new FingerPropertyList;
    return s_instance;
}

void FingerPropertyList::release()
{
    // Deleting null does nothing, so release may run before the first instance call or twice; the
    // reset lets instance start afresh.
    delete s_instance;
    s_instance = nullptr;
}

// The prototype must exist before loadItems runs, because addItem reads the titles from it.
FingerPropertyList::FingerPropertyList()
    : QObject(nullptr)
    , m_prototype(new FingerParam(this))
{
    Q_UNUSED(registeredPropertyList)
    loadItems();
}

FingerPropertyList::~FingerPropertyList() = default;

void FingerPropertyList::loadItems()
{
    m_properties.clear();
    m_propertyNames.clear();

    addItem(new FingerProperty(QStringLiteral("area"), this));
    addItem(new FingerPropertyAreaC(QStringLiteral("areaC"), this));
    addItem(new FingerProperty(QStringLiteral("normArea"), this));
    addItem(new FingerProperty(QStringLiteral("midIntensity"), this));
    addItem(new FingerProperty(QStringLiteral("innerArea"), this));
    addItem(new FingerProperty(QStringLiteral("innerNoiseArea"), this));
    addItem(new FingerProperty(QStringLiteral("innerNoiseAreaPercent"), this));
    addItem(new FingerProperty(QStringLiteral("energyAbs"), this));
    addItem(new FingerPropertyEnergy(QStringLiteral("energyI"), this));
    addItem(new FingerProperty(QStringLiteral("outerFormCoeff"), this));
    addItem(new FingerProperty(QStringLiteral("coeffEntropy"), this));
    addItem(new FingerProperty(QStringLiteral("innerContourLength"), this));
    addItem(new FingerProperty(QStringLiteral("innerContourRadius"), this));
    addItem(new FingerProperty(QStringLiteral("outerContourLength"), this));
    addItem(new FingerProperty(QStringLiteral("outerContourRadius"), this));

    // Signalled once after the last entry, so a listener does not see a half-built list.
    emit propertiesChanged();
    emit propertyNamesChanged();
}

void FingerPropertyList::addItem(FingerProperty *property)
{
    if (!property)
        return;
    m_properties.append(property);
    // "area" becomes "areaDescription", the name of the property that holds the title.
    const QByteArray descriptionName
            = (property->propertyName() + QStringLiteral("Description")).toLatin1();
    const QString title = m_prototype->property(descriptionName.constData()).toString();
    // An entry without a title stays in m_properties but adds nothing to m_propertyNames, so do
    // not rely on equal indexes in the two lists.
    if (title.isEmpty())
        return;
    m_propertyNames.append(title);
    property->setPropertyDescription(title);
}

QQmlListProperty<FingerProperty> FingerPropertyList::propertiesProperty()
{
    // The data pointer is null because the callbacks reach the entries through list->object.
    return QQmlListProperty<FingerProperty>(this, nullptr, &FingerPropertyList::propertiesCount,
                                            &FingerPropertyList::propertiesAt);
}

int FingerPropertyList::propertiesCount(QQmlListProperty<FingerProperty> *list)
{
    return static_cast<FingerPropertyList *>(list->object)->m_properties.size();
}

FingerProperty *FingerPropertyList::propertiesAt(QQmlListProperty<FingerProperty> *list, int index)
{
    // Scripts may pass any index.
    const auto &items = static_cast<FingerPropertyList *>(list->object)->m_properties;
    return index >= 0 && index < items.size() ? items.at(index) : nullptr;
}
