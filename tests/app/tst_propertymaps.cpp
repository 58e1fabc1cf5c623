/*
 * Checks how an object's properties travel to a QVariantMap and back, and how two such maps are
 * compared. Values are read with readablePropertyNames and objectToVariantMap, written with
 * setObjectProperties and compared with changedValues. Two small sample classes provide the
 * properties: one counts its setter calls, so that a skipped write can be told from a write of the
 * same value, and the other has an enumeration without a registered type. Each test function
 * creates its own objects, so no state passes between them.
 */
#include "app/propertymaps.h"

#include "tests/support/testmain.h"

#include <QJsonDocument>
#include <QJsonObject>

// Covers the cases that reading and writing must tell apart: plain values, a registered
// enumeration, a QVariant that can hold a map or list, a date, and "fixed", which can be read but
// has no setter.
class SampleItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int count READ count WRITE setCount)
    Q_PROPERTY(QString name READ name WRITE setName)
    Q_PROPERTY(Kind kind READ kind WRITE setKind)
    Q_PROPERTY(QVariant values READ values WRITE setValues)
    Q_PROPERTY(double ratio READ ratio WRITE setRatio)
    Q_PROPERTY(QString fixed READ fixed)
    Q_PROPERTY(QDateTime created READ created WRITE setCreated)

public:
    enum Kind { KindNone = 0, KindCard = 1, KindExperiment = 2 };
    Q_ENUM(Kind)

    int count() const { return m_count; }
    void setCount(int value)
    {
        m_count = value;
        ++writes;
    }
    QString name() const { return m_name; }
    void setName(const QString &value)
    {
        m_name = value;
        ++writes;
    }
    Kind kind() const { return m_kind; }
    void setKind(Kind value)
    {
        m_kind = value;
        ++writes;
    }
    QVariant values() const { return m_values; }
    void setValues(const QVariant &value)
    {
        m_values = value;
        ++writes;
    }
    double ratio() const { return m_ratio; }
    void setRatio(double value)
    {
        m_ratio = value;
        ++writes;
    }
    QString fixed() const { return QStringLiteral("fixed"); }
    QDateTime created() const { return m_created; }
    void setCreated(const QDateTime &value)
    {
        m_created = value;
        ++writes;
    }

    // Each setter raises this, even when the value stays the same. Tests that prepare the object
    // through setters must set it back to 0 before they count.
    int writes = 0;

private:
    int m_count = 0;
    QString m_name;
    Kind m_kind = KindNone;
    QVariant m_values;
    double m_ratio = 0.0;
    QDateTime m_created;
};

// An enumeration that is not registered with the meta-type system.
class PlainEnumItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Mode mode READ mode WRITE setMode)

public:
    enum Mode { Off, On, Auto };
    Q_ENUMS(Mode)
    Mode mode() const { return m_mode; }
    void setMode(Mode mode) { m_mode = mode; }

private:
    Mode m_mode = Off;
};

class TestPropertyMaps : public QObject
{
    Q_OBJECT

private:
    // With these left out, 6 of the 8 readable properties remain. "values" can hold any type, and
    // "objectName" comes from QObject itself.
    const QStringList itemExclusions{"objectName", "values"};

private slots:
    void names()
    {
        SampleItem item;
        // The order is part of the check: the inherited objectName comes first, then the
        // properties as they are declared. The read-only "fixed" is included because only reading
        // matters here.
        QCOMPARE(readablePropertyNames(&item, {}),
                 QVector<QByteArray>({"objectName", "count", "name", "kind", "values", "ratio",
                                      "fixed", "created"}));
        QCOMPARE(readablePropertyNames(&item, itemExclusions),
                 QVector<QByteArray>({"count", "name", "kind", "ratio", "fixed", "created"}));
        // exclusion is case-sensitive
        QCOMPARE(readablePropertyNames(&item, {"COUNT"}).size(), 8);
        // dynamic properties take no part
        item.setProperty("dynamic", 5);
        // A dynamic property belongs to the one object, not to its class, so it must not turn up
        // among the names.
        QVERIFY(!readablePropertyNames(&item, {}).contains("dynamic"));
    }

    void valueMap()
    {
        SampleItem item;
        item.setObjectName("item");
        item.setCount(3);
        item.setName("card");
        item.setKind(SampleItem::KindExperiment);
        item.setValues(QVariantMap{{"a", 1}});

        const QVariantMap all = objectToVariantMap(&item, {});
        QCOMPARE(all.value("objectName"), QVariant("item"));
        QCOMPARE(all.value("fixed"), QVariant("fixed"));
        // The number must keep its own type in the map and not arrive as text.
        QCOMPARE(all.value("count").userType(), int(QMetaType::Int));
        QCOMPARE(all.value("kind").toInt(), int(SampleItem::KindExperiment));
        QCOMPARE(all.value("values"), QVariant(QVariantMap{{"a", 1}}));

        const QVariantMap items = objectToVariantMap(&item, itemExclusions);
        // The keys come back sorted by name because QVariantMap orders them, unlike the
        // declaration order that readablePropertyNames keeps.
        QCOMPARE(items.keys(), QStringList({"count", "created", "fixed", "kind", "name", "ratio"}));
    }

    // Each row writes one value of a foreign type and names the value, in the property's own type,
    // that must be read back. For example, 2.0 written to "kind" must come back as KindExperiment,
    // whose value is 2.
    void writing_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("double into int") << "count" << QVariant(2.0) << QVariant(2);
        QTest::newRow("text into int") << "count" << QVariant("17") << QVariant(17);
        QTest::newRow("int into text") << "name" << QVariant(5) << QVariant("5");
        QTest::newRow("double into enum")
                << "kind" << QVariant(2.0) << QVariant::fromValue(SampleItem::KindExperiment);
        QTest::newRow("int into enum")
                << "kind" << QVariant(1) << QVariant::fromValue(SampleItem::KindCard);
        QTest::newRow("key name into enum")
                << "kind" << QVariant("KindCard") << QVariant::fromValue(SampleItem::KindCard);
        QTest::newRow("text into double") << "ratio" << QVariant("0.25") << QVariant(0.25);
        QTest::newRow("text into date") << "created" << QVariant("2021-03-04T10:05:00")
                                        << QVariant(QDateTime(QDate(2021, 3, 4), QTime(10, 5)));
        // The list and map inside must survive unchanged, so a QVariant property takes the value
        // as it is, with no conversion.
        const QVariantMap nested{{"list", QVariantList{1, "two"}}, {"map", QVariantMap{{"x", 1}}}};
        QTest::newRow("map into QVariant") << "values" << QVariant(nested) << QVariant(nested);
        QTest::newRow("list into QVariant")
                << "values" << QVariant(QVariantList{1, 2}) << QVariant(QVariantList{1, 2});
    }
    void writing()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QVariant, expected);
        SampleItem item;
        setObjectProperties({{key, value}}, &item);
        const QVariant actual = item.property(key.toLatin1());
        // Comparing variants can convert between number types, so 2.0 would pass for 2. The type
        // is therefore checked on its own first.
        QCOMPARE(actual.userType(), expected.userType());
        QCOMPARE(actual, expected);
    }

    void skippedKeys()
    {
        SampleItem item;
        item.setCount(4);
        // The setCount(4) above has already counted one write.
        item.writes = 0;
        setObjectProperties({{"Count", 9},                                 // letter case differs
                             {"fixed", "changed"},                         // read-only
                             {"unknown", 1},                               // no such property
                             {"count", QVariant::fromValue(QSize(1, 2))}}, // no conversion
                            &item);
        QCOMPARE(item.count(), 4);
        QCOMPARE(item.writes, 0);
        // QObject::setProperty() would add "Count" and "unknown" as dynamic properties, so keys
        // without a declared property must not reach it.
        QVERIFY(item.dynamicPropertyNames().isEmpty());
        setObjectProperties(QVariantMap(), &item);
        QCOMPARE(item.writes, 0);
    }

    void writesInKeyOrder()
    {
        SampleItem item;
        // The map sorts its keys, so they are visited as count, name, ratio whatever order is
        // written here. Three writes for three changed values mean that each setter ran once.
        setObjectProperties({{"ratio", 1.5}, {"count", 3}, {"name", "n"}}, &item);
        QCOMPARE(item.writes, 3);
        QCOMPARE(item.count(), 3);
        QCOMPARE(item.name(), QString("n"));
        QCOMPARE(item.ratio(), 1.5);
    }

    void unregisteredEnum()
    {
        PlainEnumItem item;
        // Auto is 2 and On is 1, so a number must reach the enumeration even though its type is
        // not registered.
        setObjectProperties({{"mode", 2.0}}, &item);
        QCOMPARE(item.mode(), PlainEnumItem::Auto);
        setObjectProperties(QJsonDocument::fromJson(R"({"mode": 1.0})").object().toVariantMap(),
                            &item);
        QCOMPARE(item.mode(), PlainEnumItem::On);
        // without a registered type a text cannot be converted: skipped
        setObjectProperties({{"mode", "Off"}}, &item);
        // Off is 0 and the mode is On by now, so both a successful conversion and a fall back to 0
        // would show.
        QCOMPARE(item.mode(), PlainEnumItem::On);
    }

    // A text that names no key of the enumeration must not change the value.
    void unknownEnumKeysChangeNothing()
    {
        SampleItem item;
        // Starting from KindCard, not the default KindNone, makes a failed lookup that writes 0
        // visible.
        item.setKind(SampleItem::KindCard);
        for (int i = 0; i < 20; ++i)
            setObjectProperties({{"kind", QStringLiteral("NoSuchKind%1").arg(i)}}, &item);
        QCOMPARE(item.kind(), SampleItem::KindCard);
    }

    // The object goes through JSON, which has fewer types than QVariant, so the setters' types
    // have to be restored on the way back. The JSON also carries "fixed", which is skipped when
    // the copy is written.
    void jsonRoundTrip()
    {
        SampleItem source;
        source.setCount(12);
        source.setName("Ä name");
        source.setKind(SampleItem::KindCard);
        source.setRatio(0.5);
        const QJsonObject json
                = QJsonObject::fromVariantMap(objectToVariantMap(&source, itemExclusions));
        SampleItem copy;
        setObjectProperties(json.toVariantMap(), &copy);
        QCOMPARE(copy.count(), 12);
        QCOMPARE(copy.name(), QString("Ä name"));
        QCOMPARE(copy.kind(), SampleItem::KindCard);
        QCOMPARE(copy.ratio(), 0.5);
    }

    // The rows fix what counts as a change. 1 and "1" are equal, as are true and "true". A key
    // missing in the base counts as empty text, so a new "" is no change while a new "text" is
    // one.
    void changed_data()
    {
        QTest::addColumn<QVariantMap>("base");
        QTest::addColumn<QVariantMap>("other");
        QTest::addColumn<QStringList>("changedKeys");
        QTest::newRow("int and text equal")
                << QVariantMap{{"a", 1}} << QVariantMap{{"a", "1"}} << QStringList();
        QTest::newRow("value differs") << QVariantMap{{"a", 1}, {"b", "x"}}
                                       << QVariantMap{{"a", 2}, {"b", "x"}} << QStringList{"a"};
        QTest::newRow("missing in base")
                << QVariantMap() << QVariantMap{{"a", "text"}} << QStringList{"a"};
        QTest::newRow("missing with empty text")
                << QVariantMap() << QVariantMap{{"a", ""}} << QStringList();
        QTest::newRow("only other's keys count")
                << QVariantMap{{"gone", 1}} << QVariantMap() << QStringList();
        QTest::newRow("bool and text")
                << QVariantMap{{"f", true}} << QVariantMap{{"f", "true"}} << QStringList();
    }
    void changed()
    {
        QFETCH(QVariantMap, base);
        QFETCH(QVariantMap, other);
        QFETCH(QStringList, changedKeys);
        const QVariantMap result = changedValues(base, other);
        // Only keys of the other map can appear: "gone" exists just in the base and is not
        // reported. The values in the result are the other map's, not the base's.
        QCOMPARE(result.keys(), changedKeys);
        for (const QString &key : changedKeys)
            QCOMPARE(result.value(key), other.value(key));
    }
};

VELMORA_TEST_MAIN(TestPropertyMaps)
#include "tst_propertymaps.moc"
