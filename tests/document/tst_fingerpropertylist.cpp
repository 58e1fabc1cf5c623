/*
 * Tests the shared list of finger properties: its order and titles, the colour an entry gives to a
 * value, change signals, translation, and who deletes the entries. The tests reach the list
 * through FingerPropertyList::instance() and cleanup() releases it afterwards, so no test sees
 * entries or titles that another one changed. Reloading replaces the entries while the replaced
 * ones stay alive until the list is released, and several tests hold guarded pointers to check
 * that.
 */
#include "tests/support/testmain.h"

#include "document/fingerpropertyareac.h"
#include "document/fingerpropertyenergy.h"
#include "document/fingerpropertylist.h"
#include "tests/document/tabletranslator.h"

#include <QPointer>
#include <QSignalSpy>

namespace {

// Collects the internal names such as "area". The list's own propertyNames() returns the displayed
// titles, such as "Area", so the two must not be mixed up.
QStringList propertyNamesOf(const FingerPropertyList *list)
{
    QStringList names;
    for (const FingerProperty *property : list->properties())
        names.append(property->propertyName());
    return names;
}

// Searches the shared list from the front and returns the first entry with this name, or nullptr.
// The list owns the entry, so the pointer must not be used after release().
const FingerProperty *entry(const QString &name)
{
    for (const FingerProperty *property : FingerPropertyList::instance()->properties()) {
        if (property->propertyName() == name)
            return property;
    }
    return nullptr;
}

// The five expected colours, from the lowest band of values to the highest. Both areaC and energyI
// use this set, with different limits.
const QColor first(0xE6, 0x85, 0x9F);
const QColor second(0xF0, 0xBA, 0x8A);
const QColor third(0xB3, 0xD7, 0x9C);
const QColor fourth(0xFB, 0xF9, 0xD2);
const QColor fifth(0xFC, 0xF5, 0xA5);

} // namespace

class TestFingerPropertyList : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void entriesInOrder();
    void reloadKeepsEarlierEntries();
    void colours_data();
    void colours();
    void descriptionSignals();
    void titlesFollowTheLanguage();
    void releaseBuildsAFreshList();
    void listProperty();
};

void TestFingerPropertyList::cleanup()
{
    // Qt Test calls this after each test function and after each data row, so every row of
    // colours() also gets a new list.
    FingerPropertyList::release();
}

void TestFingerPropertyList::entriesInOrder()
{
    const FingerPropertyList *list = FingerPropertyList::instance();
    QCOMPARE(list, FingerPropertyList::instance());
    // The order is part of what is tested: the checks by position below, and those in
    // titlesFollowTheLanguage(), rely on it.
    QCOMPARE(propertyNamesOf(list),
             QStringList({"area", "areaC", "normArea", "midIntensity", "innerArea",
                          "innerNoiseArea", "innerNoiseAreaPercent", "energyAbs", "energyI",
                          "outerFormCoeff", "coeffEntropy", "innerContourLength",
                          "innerContourRadius", "outerContourLength", "outerContourRadius"}));
    const QStringList titles = {"Area",
                                "Area (C)",
                                "Norm area",
                                "Intensity",
                                "Inner area",
                                "Inner noise",
                                "Inner noise (%)",
                                "Energy",
                                "Energy (C)",
                                "FC",
                                "EC",
                                "Inner contour length",
                                "Inner contour radius",
                                "Outer contour length",
                                "Outer contour radius"};
    // A title is held twice, in the list's propertyNames() and in the entry's description. Both
    // must agree at the same position.
    QCOMPARE(list->propertyNames(), titles);
    for (int i = 0; i < titles.size(); ++i) {
        QCOMPARE(list->properties().at(i)->propertyDescription(), titles.at(i));
        QCOMPARE(list->properties().at(i)->parent(), list);
    }
    // The class decides the colouring. Position 8 (energyI) is an energy entry, while position 7
    // (energyAbs), although titled "Energy", is not and therefore stays transparent in colours().
    QVERIFY(qobject_cast<const FingerPropertyAreaC *>(list->properties().at(1)));
    QVERIFY(qobject_cast<const FingerPropertyEnergy *>(list->properties().at(8)));
    QVERIFY(!qobject_cast<const FingerPropertyEnergy *>(list->properties().at(7)));
}

void TestFingerPropertyList::reloadKeepsEarlierEntries()
{
    FingerPropertyList *list = FingerPropertyList::instance();
    // QPointer turns null when its object is deleted, which lets the test see whether the reload
    // destroyed the old entry.
    QPointer<FingerProperty> earlier = list->properties().first();
    QSignalSpy properties(list, &FingerPropertyList::propertiesChanged);
    QSignalSpy names(list, &FingerPropertyList::propertyNamesChanged);

    list->loadItems();
    // Loading again replaces the contents instead of appending: 15 entries, not 30, with one
    // signal for each of the two lists.
    QCOMPARE(list->properties().size(), 15);
    QCOMPARE(list->propertyNames().size(), 15);
    QCOMPARE(properties.count(), 1);
    QCOMPARE(names.count(), 1);
    QVERIFY(!earlier.isNull());
    // The old entry is known to be alive here, so a different address really means a new object
    // and not reused memory.
    QVERIFY(list->properties().first() != earlier.data());
    QCOMPARE(earlier->propertyName(), QStringLiteral("area"));

    // A call by name works only while loadItems() is known to the meta-object; a plain C++ method
    // would make this fail.
    QVERIFY(QMetaObject::invokeMethod(list, "loadItems"));
    QCOMPARE(list->properties().size(), 15);
    QVERIFY(!earlier.isNull());
}

void TestFingerPropertyList::colours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("value");
    QTest::addColumn<QColor>("colour");

    // The values sit on or near the band limits, and a limit belongs to the band above it. For
    // areaC, -2.5 gives the first colour but -2 already the second; -1 and 0.5 share the third.
    QTest::newRow("area -2.5") << "areaC" << -2.5 << first;
    QTest::newRow("area -2") << "areaC" << -2.0 << second;
    QTest::newRow("area -1") << "areaC" << -1.0 << third;
    QTest::newRow("area 0.5") << "areaC" << 0.5 << third;
    QTest::newRow("area 1") << "areaC" << 1.0 << fourth;
    QTest::newRow("area 2") << "areaC" << 2.0 << fifth;
    // The same rule with the limits of energyI: 3.9 is still the second colour, 4 is the third.
    QTest::newRow("energy 2") << "energyI" << 2.0 << first;
    QTest::newRow("energy 3.9") << "energyI" << 3.9 << second;
    QTest::newRow("energy 4") << "energyI" << 4.0 << third;
    QTest::newRow("energy 6") << "energyI" << 6.0 << fourth;
    QTest::newRow("energy 8") << "energyI" << 8.0 << fifth;
    // Entries without colour bands answer transparent, whatever the value.
    QTest::newRow("plain energy") << "energyAbs" << 3.0 << QColor(Qt::transparent);
    QTest::newRow("area") << "area" << -5.0 << QColor(Qt::transparent);
}

void TestFingerPropertyList::colours()
{
    QFETCH(QString, name);
    QFETCH(double, value);
    QFETCH(QColor, colour);

    const FingerProperty *property = entry(name);
    // QVERIFY leaves the test function on failure, so a misspelt name in a row is reported instead
    // of dereferencing nullptr.
    QVERIFY(property);
    QCOMPARE(property->color(value), colour);
    // The same through the meta-object, as scripts call it.
    QColor invoked;
    // invokeMethod() takes a non-const object, hence the cast; color() itself is callable on a
    // const entry, as the direct call above shows.
    QVERIFY(QMetaObject::invokeMethod(const_cast<FingerProperty *>(property), "color",
                                      Q_RETURN_ARG(QColor, invoked), Q_ARG(double, value)));
    QCOMPARE(invoked, colour);
}

void TestFingerPropertyList::descriptionSignals()
{
    FingerProperty property(QStringLiteral("area"));
    QCOMPARE(property.propertyName(), QStringLiteral("area"));
    QVERIFY(property.propertyDescription().isEmpty());
    QSignalSpy description(&property, &FingerProperty::propertyDescriptionChanged);
    QSignalSpy name(&property, &FingerProperty::propertyNameChanged);
    // Setting the same text twice must signal once. The name likewise: setting "area" again is
    // silent, and just the change to "normArea" counts.
    property.setPropertyDescription(QStringLiteral("Area"));
    property.setPropertyDescription(QStringLiteral("Area"));
    property.setPropertyName(QStringLiteral("area"));
    property.setProperty("propertyName", QStringLiteral("normArea"));
    QCOMPARE(description.count(), 1);
    QCOMPARE(name.count(), 1);
    QCOMPARE(property.propertyName(), QStringLiteral("normArea"));

    // An entry whose value has no description gets no title.
    FingerPropertyList *list = FingerPropertyList::instance();
    // The list is passed as the parent, so the test does not delete this entry itself.
    auto *unknown = new FingerProperty(QStringLiteral("nothing"), list);
    list->addItem(unknown);
    // Properties grow to 16 while titles stay at 15, so after such an addItem() the two lists no
    // longer match in length.
    QCOMPARE(list->properties().size(), 16);
    QCOMPARE(list->properties().last(), unknown);
    QCOMPARE(list->propertyNames().size(), 15);
    QVERIFY(unknown->propertyDescription().isEmpty());
}

void TestFingerPropertyList::titlesFollowTheLanguage()
{
    FingerPropertyList *list = FingerPropertyList::instance();
    QPointer<FingerProperty> english = list->properties().first();
    TableTranslator translator("FingerParam", {{QStringLiteral("Area"), QStringLiteral("Fläche")},
                                               {QStringLiteral("FC"), QStringLiteral("FK")}});
    // The translator is installed just around loadItems(). The German titles read after its
    // removal show that titles are looked up on loading and then stored.
    QCoreApplication::installTranslator(&translator);
    list->loadItems();
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(list->propertyNames().at(0), QStringLiteral("Fläche"));
    QCOMPARE(list->propertyNames().at(9), QStringLiteral("FK"));
    // Texts missing from the translator's table keep their English source text.
    QCOMPARE(list->propertyNames().at(1), QStringLiteral("Area (C)"));
    QCOMPARE(list->properties().first()->propertyDescription(), QStringLiteral("Fläche"));
    // An entry taken earlier keeps its earlier title.
    QCOMPARE(english->propertyDescription(), QStringLiteral("Area"));
}

void TestFingerPropertyList::releaseBuildsAFreshList()
{
    QPointer<FingerPropertyList> list = FingerPropertyList::instance();
    // This entry is replaced by the reload below, yet release() must delete it too, although
    // properties() no longer returns it.
    QPointer<FingerProperty> property = list->properties().first();
    list->loadItems();
    FingerPropertyList::release();
    QVERIFY(list.isNull());
    QVERIFY(property.isNull());
    // Releasing when no list exists must do nothing.
    FingerPropertyList::release();

    const FingerPropertyList *fresh = FingerPropertyList::instance();
    QCOMPARE(fresh->properties().size(), 15);
    QCOMPARE(fresh->propertyNames().size(), 15);
}

void TestFingerPropertyList::listProperty()
{
    FingerPropertyList *list = FingerPropertyList::instance();
    auto property = list->property("properties").value<QQmlListProperty<FingerProperty>>();
    // The functions of a QQmlListProperty take the property itself as argument. With 15 entries,
    // 14 is the last valid index.
    QCOMPARE(property.count(&property), 15);
    QCOMPARE(property.at(&property, 14), list->properties().last());
    // Null append and clear functions make the list read-only for QML.
    QVERIFY(!property.append);
    QVERIFY(!property.clear);
    QCOMPARE(list->property("propertyNames").toStringList(), list->propertyNames());
}

VELMORA_TEST_MAIN(TestFingerPropertyList)
#include "tst_fingerpropertylist.moc"
