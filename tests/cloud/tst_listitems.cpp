/*
 * Tests the item classes behind the cloud lists, working on objects in memory only. JSON text goes
 * through parse() into fromJson(), which sets the properties and, as the card tests show,
 * announces valuesChanged last. On the way out toJson() differs by class: a card writes all its
 * properties, an experiment only a small update object. Further tests cover differences against a
 * value map, the suppression of needless signals, and copying between item types. The tests share
 * no state, so their order does not matter.
 */
#include "tests/support/testmain.h"

#include "cloud/items/carditem.h"
#include "cloud/items/compareitem.h"
#include "cloud/items/expitem.h"
#include "cloud/items/expitemtype.h"
#include "cloud/items/labelitem.h"
#include "cloud/items/lastexpitem.h"
#include "cloud/items/recvexpitem.h"

#include <QJsonDocument>
#include <QSignalSpy>

namespace {

// Turns test text into an object. qFatal() ends the process, so a typo in a test record cannot
// pass as an empty one. Valid JSON that is not an object, such as an array, still gives an empty
// object.
QJsonObject parse(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("bad test JSON: %s", json.constData());
    return document.object();
}

} // namespace

class TestListItems : public QObject
{
    Q_OBJECT

private slots:
    void freshItemsHoldTheirProperties_data();
    void freshItemsHoldTheirProperties();
    void cardBirthdayInput_data();
    void cardBirthdayInput();
    void cardRecordWithoutBirthdayKeepsIt();
    void nullMembersEmptyTextsOnly();
    void cardBirthdaySignalComesFirst();
    void cardOutput();
    void genericOutputOfACompareItem();
    void labelColourInput_data();
    void labelColourInput();
    void labelOutputIsOpaqueAndSigned();
    void experimentOutputIsTheUpdateObject();
    void experimentInputConvertsNumbers();
    void lastScanRecordReadsItsBirthday();
    void differenceComparesTexts();
    void cardDifferenceCarriesTheRecordDate();
    void setValuesWithAnEmptyMap();
    void propertyValueByIndex();
    void writingTheStoredValueEmitsNothing();
    void fillCardItemFromALastScan();
    void assignComparisonEntry();
};

// The names stand in the order the item must report, because they are compared unsorted with
// propertyNames(). Inherited properties come first: the last scan repeats the nine of the
// experiment and adds four, and the received scan adds "fromlogin" to those.
void TestListItems::freshItemsHoldTheirProperties_data()
{
    QTest::addColumn<QSharedPointer<BaseItem>>("item");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("base") << QSharedPointer<BaseItem>::create() << QStringList{"id"};
    QTest::newRow("card") << QSharedPointer<BaseItem>(new CardItem)
                          << QStringList{"id", "name", "sex", "birthday", "comments", "label"};
    QTest::newRow("experiment") << QSharedPointer<BaseItem>(new ExpItem)
                                << QStringList{"id",     "exptype",     "dt",
                                               "length", "comments",    "expdata",
                                               "label",  "downloading", "downloadprogress"};
    QTest::newRow("last scan") << QSharedPointer<BaseItem>(new LastExpItem)
                               << QStringList{"id",      "exptype",     "dt",
                                              "length",  "comments",    "expdata",
                                              "label",   "downloading", "downloadprogress",
                                              "cardid",  "name",        "sex",
                                              "birthday"};
    QTest::newRow("received scan")
            << QSharedPointer<BaseItem>(new RecvExpItem)
            << QStringList{"id",      "exptype", "dt",          "length",           "comments",
                           "expdata", "label",   "downloading", "downloadprogress", "cardid",
                           "name",    "sex",     "birthday",    "fromlogin"};
    QTest::newRow("label") << QSharedPointer<BaseItem>(new LabelItem)
                           << QStringList{"id", "name", "color"};
    QTest::newRow("comparison") << QSharedPointer<BaseItem>(new CompareItem)
                                << QStringList{"id",   "sex",      "dt",       "length",
                                               "type", "comments", "birthday", "name"};
    QTest::newRow("experiment type") << QSharedPointer<BaseItem>(new ExpItemType)
                                     << QStringList{"id", "type", "name", "visible"};
}

void TestListItems::freshItemsHoldTheirProperties()
{
    QFETCH(QSharedPointer<BaseItem>, item);
    QFETCH(QStringList, names);

    // -1 is the id of an item that has not been given one.
    QCOMPARE(item->id(), -1);
    QStringList order;
    for (const QByteArray &name : item->propertyNames())
        order.append(QString::fromLatin1(name));
    QCOMPARE(order, names);

    const QVariantMap values = item->values();
    QStringList keys = values.keys();
    QStringList sorted = names;
    // QVariantMap orders its keys by itself and loses the declared order, so both lists are sorted
    // before they are compared.
    keys.sort();
    sorted.sort();
    QCOMPARE(keys, sorted);
    // objectName belongs to every QObject and is no part of a record. A "values" entry would nest
    // the map in itself. Both must stay out of the map and of the JSON.
    QVERIFY(!values.contains("objectName"));
    QVERIFY(!values.contains("values"));
    QVERIFY(!item->toJson().contains("objectName"));
    QVERIFY(!item->toJson().contains("values"));
}

void TestListItems::cardBirthdayInput_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QDate>("birthday");
    QTest::newRow("zero date") << QByteArray(R"({"birthday": "0000-00-00"})") << QDate();
    QTest::newRow("empty text") << QByteArray(R"({"birthday": ""})") << QDate();
    // Month and day need two digits each; this form is too short and gives no date.
    QTest::newRow("eight characters") << QByteArray(R"({"birthday": "1975-3-9"})") << QDate();
    QTest::newRow("valid") << QByteArray(R"({"birthday": "1975-03-09"})") << QDate(1975, 3, 9);
    // The form is right but February has no day 30, so the calendar check rejects it.
    QTest::newRow("no such day") << QByteArray(R"({"birthday": "1975-02-30"})") << QDate();
    QTest::newRow("null") << QByteArray(R"({"birthday": null})") << QDate();
    // The digits of a valid date do not help: a number is not read as a birthday.
    QTest::newRow("number") << QByteArray(R"({"birthday": 19750309})") << QDate();
}

void TestListItems::cardBirthdayInput()
{
    QFETCH(QByteArray, json);
    QFETCH(QDate, birthday);
    CardItem card;
    // Starts from a valid date, so a null result proves that the input cleared it and was not
    // merely ignored.
    card.setBirthday(QDate(2001, 1, 1));
    card.fromJson(parse(json));
    QCOMPARE(card.birthday(), birthday);
    QCOMPARE(card.birthday().isNull(), birthday.isNull());
}

void TestListItems::cardRecordWithoutBirthdayKeepsIt()
{
    CardItem card;
    card.setBirthday(QDate(1980, 5, 6));
    // Only a missing key keeps the old birthday; a key with a null or unreadable value clears it,
    // as the table above shows.
    card.fromJson(parse(R"({"id": 12, "name": "Mara", "sex": 1, "comments": "c", "label": 3})"));
    QCOMPARE(card.birthday(), QDate(1980, 5, 6));
    QCOMPARE(card.id(), 12);
    QCOMPARE(card.name(), QStringLiteral("Mara"));
    QCOMPARE(card.sex(), 1);
    QCOMPARE(card.comments(), QStringLiteral("c"));
    QCOMPARE(card.label(), 3);
}

void TestListItems::nullMembersEmptyTextsOnly()
{
    CardItem card;
    card.setComments("notes");
    card.setSex(1);
    card.setLabel(4);
    // Null empties a text, but a number keeps its old value: sex stays 1 and label stays 4.
    card.fromJson(parse(R"({"comments": null, "sex": null, "label": null})"));
    QCOMPARE(card.comments(), QString());
    QCOMPARE(card.sex(), 1);
    QCOMPARE(card.label(), 4);
}

void TestListItems::cardBirthdaySignalComesFirst()
{
    CardItem card;
    QStringList order;
    connect(&card, &CardItem::birthdayChanged, this, [&] { order << "birthday"; });
    connect(&card, &CardItem::nameChanged, this, [&] { order << "name"; });
    connect(&card, &BaseItem::valuesChanged, this, [&] { order << "values"; });
    card.fromJson(parse(R"({"name": "Ada", "birthday": "1990-12-24"})"));
    // In the property list name stands before birthday, yet the birthday has to be announced
    // first. valuesChanged comes once, after the single properties.
    QCOMPARE(order, (QStringList{"birthday", "name", "values"}));

    // The same record again changes nothing but announces the values.
    order.clear();
    card.fromJson(parse(R"({"name": "Ada", "birthday": "1990-12-24"})"));
    QCOMPARE(order, QStringList{"values"});
}

void TestListItems::cardOutput()
{
    CardItem card;
    card.setId(5);
    card.setName("Ada");
    QJsonObject json = card.toJson();
    // The type is checked first because toString() returns an empty text for a null value too. A
    // card without a birthday must write "" and not null.
    QVERIFY(json.value("birthday").isString());
    QCOMPARE(json.value("birthday").toString(), QString());
    QCOMPARE(json.value("id").toInt(), 5);
    QCOMPARE(json.value("name").toString(), QStringLiteral("Ada"));
    QCOMPARE(json.value("sex").toInt(), 0);
    QCOMPARE(json.value("label").toInt(), 0);
    // One key for each of the six card properties; an extra key would fail here.
    QCOMPARE(json.size(), 6);

    card.setBirthday(QDate(1975, 3, 9));
    json = card.toJson();
    QCOMPARE(json.value("birthday").toString(), QStringLiteral("1975-03-09"));

    // The written record reads back into an equal card.
    CardItem copy;
    copy.fromJson(json);
    // Comparing the value maps covers all properties at once, including the birthday that went
    // through its text form.
    QCOMPARE(copy.values(), card.values());
}

void TestListItems::genericOutputOfACompareItem()
{
    CompareItem entry;
    entry.setType(ExperimentTypes::FULL_SCAN);
    const QJsonObject json = entry.toJson();
    // Unlike a card, a comparison entry writes a missing birthday as null.
    QVERIFY(json.value("birthday").isNull());
    // An enum value is written as the name of its key, not as a number.
    QCOMPARE(json.value("type").toString(), QStringLiteral("FULL_SCAN"));
    // No key belongs to 7, so the type is written as null and not as a bare number.
    entry.setType(ExperimentTypes::Type(7));
    QVERIFY(entry.toJson().value("type").isNull());
    QCOMPARE(json.value("id").toInt(), -1);
}

void TestListItems::labelColourInput_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QColor>("color");
    const QColor red(255, 0, 0);
    const QColor black(0, 0, 0);
    // -65536 is 0xffff0000 as a signed 32-bit number: alpha 255, red 255.
    QTest::newRow("signed") << QByteArray(R"({"color": -65536})") << red;
    // 16711680 is 0x00ff0000. Its alpha bits are zero, yet the colour must come out opaque.
    QTest::newRow("without alpha") << QByteArray(R"({"color": 16711680})") << red;
    // 4294901760 is 0xffff0000 read as unsigned. It lies above 2147483647, so it is refused
    // although the bits are those of red.
    QTest::newRow("outside the signed range") << QByteArray(R"({"color": 4294901760})") << black;
    QTest::newRow("colour name") << QByteArray(R"({"color": "#ff0000"})") << black;
    // Cutting the fraction off would give 255, which is blue; black shows that the number is
    // refused.
    QTest::newRow("fraction") << QByteArray(R"({"color": 255.5})") << black;
    QTest::newRow("missing") << QByteArray(R"({"name": "x"})") << black;
}

void TestListItems::labelColourInput()
{
    QFETCH(QByteArray, json);
    QFETCH(QColor, color);
    LabelItem label;
    label.fromJson(parse(json));
    QCOMPARE(label.color(), color);
    QCOMPARE(label.color().alpha(), 255);
}

void TestListItems::labelOutputIsOpaqueAndSigned()
{
    LabelItem label;
    label.setId(3);
    label.setName("Urgent");
    // The alpha of 10 is dropped on output, so the number is the same as for opaque red,
    // 0xffff0000.
    label.setColor(QColor(255, 0, 0, 10));
    QJsonObject json = label.toJson();
    QCOMPARE(json.value("color").toInt(), -65536);
    QCOMPARE(json.value("name").toString(), QStringLiteral("Urgent"));
    QCOMPARE(json.value("id").toInt(), 3);

    // An invalid colour is written as opaque black: 0xff000000 is -16777216 when signed.
    label.setColor(QColor());
    QCOMPARE(label.toJson().value("color").toInt(), -16777216);
}

void TestListItems::experimentOutputIsTheUpdateObject()
{
    ExpItem experiment;
    experiment.setId(77);
    experiment.setLabel(5);
    experiment.setExptype(ExperimentTypes::FULL_SCAN);
    experiment.setComments("after lunch");
    experiment.setExpdata("x=1");
    // The label and the type set above must not appear in the output. The id is written as
    // "expid", while records that are read carry it as "id".
    const QJsonObject expected{{"expid", 77}, {"comments", "after lunch"}, {"expdata", "x=1"}};
    QCOMPARE(experiment.toJson(), expected);

    // Subclasses write the same object.
    RecvExpItem received;
    received.setId(8);
    received.setName("Ada");
    // QJsonObject returns its keys sorted, so the expected list is alphabetical. Neither the name
    // nor other fields of the subclass are written.
    QCOMPARE(received.toJson().keys(), (QStringList{"comments", "expdata", "expid"}));
}

void TestListItems::experimentInputConvertsNumbers()
{
    ExpItem experiment;
    // Covers the conversions in one record: 12.6 is rounded to 13 and not cut to 12, the number 42
    // becomes the text "42", 2 becomes an enum value, and the unknown key is ignored.
    experiment.fromJson(parse(R"({"id": 9, "exptype": 2, "dt": 1700000000, "length": 12.6,
                                  "comments": 42, "downloading": true, "unknown": 1})"));
    QCOMPARE(experiment.id(), 9);
    QCOMPARE(experiment.exptype(), ExperimentTypes::FULL_SCAN);
    QCOMPARE(experiment.dt(), 1700000000);
    QCOMPARE(experiment.length(), 13);
    QCOMPARE(experiment.comments(), QStringLiteral("42"));
    QCOMPARE(experiment.downloading(), true);
}

void TestListItems::lastScanRecordReadsItsBirthday()
{
    RecvExpItem received;
    QSignalSpy birthday(&received, &LastExpItem::birthdayChanged);
    received.fromJson(parse(R"({"id": 4, "cardid": 11, "name": "Ada", "sex": 1,
                                "birthday": "1975-03-09", "fromlogin": "bob"})"));
    QCOMPARE(received.birthday(), QDate(1975, 3, 9));
    // The date is set in one step, so one signal is expected for the change from no date to
    // 1975-03-09.
    QCOMPARE(birthday.count(), 1);
    QCOMPARE(received.cardid(), 11);
    QCOMPARE(received.fromlogin(), QStringLiteral("bob"));

    // The zero date clears the birthday, which is a real change and brings the second signal.
    received.fromJson(parse(R"({"birthday": "0000-00-00"})"));
    QVERIFY(received.birthday().isNull());
    QCOMPARE(birthday.count(), 2);
}

void TestListItems::differenceComparesTexts()
{
    CardItem card;
    card.setSex(1);
    card.setName("Ada");
    const QVariantMap diff
            = card.diff({{"sex", 1.0}, {"name", "Ada"}, {"nothing", "text"}, {"empty", QString()}});
    QCOMPARE(diff.keys(), QStringList{"nothing"});

    const QVariantMap changed = card.diff({{"name", "Bea"}, {"label", 2}});
    // The result holds the new values, not the stored ones.
    QCOMPARE(changed, (QVariantMap{{"name", "Bea"}, {"label", 2}}));
}

void TestListItems::cardDifferenceCarriesTheRecordDate()
{
    CardItem card;
    QVariantMap diff = card.diff({{"birthday", QDate(1975, 3, 9)}});
    // The date goes in as a QDate but comes out as text in the form that records use.
    QCOMPARE(diff.value("birthday"), QVariant(QStringLiteral("1975-03-09")));

    card.setBirthday(QDate(1975, 3, 9));
    // Text that is no date counts as no birthday. That differs from the stored date, so the key
    // must be present, with a null text as its value.
    diff = card.diff({{"birthday", "garbage"}});
    QVERIFY(diff.contains("birthday"));
    // The type is checked as well, because an invalid QVariant would also turn into a null text.
    QCOMPARE(diff.value("birthday").userType(), int(QMetaType::QString));
    QVERIFY(diff.value("birthday").toString().isNull());
}

void TestListItems::setValuesWithAnEmptyMap()
{
    CardItem card;
    QSignalSpy values(&card, &BaseItem::valuesChanged);
    QSignalSpy name(&card, &CardItem::nameChanged);
    QSignalSpy id(&card, &BaseItem::idChanged);
    card.setValues({});
    // Even an empty map announces the values once, though no single property changed.
    QCOMPARE(values.count(), 1);
    QCOMPARE(name.count(), 0);
    QCOMPARE(id.count(), 0);

    card.setValues({{"id", 5}, {"name", "Ada"}, {"birthday", "1975-03-09"}});
    QCOMPARE(card.id(), 5);
    QCOMPARE(card.name(), QStringLiteral("Ada"));
    QCOMPARE(card.birthday(), QDate(1975, 3, 9));
    // Three properties change in one call, but valuesChanged comes only once more. The birthday
    // was accepted as text.
    QCOMPARE(values.count(), 2);
}

void TestListItems::propertyValueByIndex()
{
    CardItem card;
    card.setName("Ada");
    // Indexes follow propertyNames(): 0 is the id and 1 the name. Both -1 and the size of the list
    // are out of range and give an invalid QVariant.
    QVERIFY(!card.propertyValue(-1).isValid());
    QCOMPARE(card.propertyValue(1), QVariant(QStringLiteral("Ada")));
    QCOMPARE(card.propertyValue(0), QVariant(-1));
    QVERIFY(!card.propertyValue(card.propertyNames().size()).isValid());
}

void TestListItems::writingTheStoredValueEmitsNothing()
{
    LabelItem label;
    label.setColor(Qt::red);
    QSignalSpy color(&label, &LabelItem::colorChanged);
    // Qt::red and QColor(255, 0, 0) are the same colour, so the second write changes nothing.
    label.setColor(QColor(255, 0, 0));
    QCOMPARE(color.count(), 0);

    ExpItem experiment;
    QSignalSpy type(&experiment, &ExpItem::exptypeChanged);
    experiment.setExptype(ExperimentTypes::UNKNOWN_SCAN);
    // UNKNOWN_SCAN is what a fresh experiment holds, and -1 is its number, so neither write is a
    // change.
    experiment.setValues({{"exptype", -1}});
    QCOMPARE(type.count(), 0);
    // A plain number in the map is converted to the enum, here 8 to ONEFINGER_SCAN.
    experiment.setValues({{"exptype", 8}});
    QCOMPARE(type.count(), 1);
    QCOMPARE(experiment.exptype(), ExperimentTypes::ONEFINGER_SCAN);
}

void TestListItems::fillCardItemFromALastScan()
{
    LastExpItem scan;
    scan.setCardid(11);
    scan.setName("Ada");
    scan.setSex(1);
    scan.setBirthday(QDate(1975, 3, 9));

    auto card = QSharedPointer<CardItem>::create();
    // Label and comments get values of their own first, to show what the fill does to them: the
    // label ends at 0, the comments stay.
    card->setLabel(6);
    card->setComments("keep");
    scan.fillCardItem(card);
    // The card takes the scan's cardid as its id, not the id of the scan itself.
    QCOMPARE(card->id(), 11);
    QCOMPARE(card->name(), QStringLiteral("Ada"));
    QCOMPARE(card->sex(), 1);
    QCOMPARE(card->birthday(), QDate(1975, 3, 9));
    QCOMPARE(card->label(), 0);
    QCOMPARE(card->comments(), QStringLiteral("keep"));

    // The spies are created after the first fill. The second one writes the same values, so no
    // signal may come. Counts are never negative, so a sum of 0 means that each is 0.
    QSignalSpy id(card.data(), &BaseItem::idChanged);
    QSignalSpy name(card.data(), &CardItem::nameChanged);
    QSignalSpy sex(card.data(), &CardItem::sexChanged);
    QSignalSpy birthday(card.data(), &CardItem::birthdayChanged);
    QSignalSpy label(card.data(), &CardItem::labelChanged);
    scan.fillCardItem(card);
    QCOMPARE(id.count() + name.count() + sex.count() + birthday.count() + label.count(), 0);
}

void TestListItems::assignComparisonEntry()
{
    // The card keeps its initial id of -1. The entry starts with -1 too, so the id signal expected
    // below can only stem from the experiment's 70.
    auto card = QSharedPointer<CardItem>::create();
    card->setName("Ada");
    card->setSex(1);
    card->setBirthday(QDate(1975, 3, 9));
    auto experiment = QSharedPointer<ExpItem>::create();
    // The values must differ from those of a fresh entry, because a setter that changes nothing
    // sends no signal and would leave a gap in the order.
    experiment->setId(70);
    experiment->setExptype(ExperimentTypes::STRESSTEST_SCAN);
    experiment->setDt(1000);
    experiment->setLength(30);
    experiment->setComments("c");

    CompareItem entry;
    QStringList order;
    connect(&entry, &BaseItem::idChanged, this, [&] { order << "id"; });
    connect(&entry, &CompareItem::typeChanged, this, [&] { order << "type"; });
    connect(&entry, &CompareItem::dtChanged, this, [&] { order << "dt"; });
    connect(&entry, &CompareItem::lengthChanged, this, [&] { order << "length"; });
    connect(&entry, &CompareItem::commentsChanged, this, [&] { order << "comments"; });
    connect(&entry, &CompareItem::sexChanged, this, [&] { order << "sex"; });
    connect(&entry, &CompareItem::birthdayChanged, this, [&] { order << "birthday"; });
    connect(&entry, &CompareItem::nameChanged, this, [&] { order << "name"; });
    // Calls assign() by name through the meta-object system, so it has to be invokable and the
    // type names in Q_ARG have to match its signature; otherwise the result is false.
    QVERIFY(QMetaObject::invokeMethod(&entry, "assign", Q_ARG(QSharedPointer<CardItem>, card),
                                      Q_ARG(QSharedPointer<ExpItem>, experiment)));
    // The fields of the experiment come first, then those of the card. The name is last, so a
    // listener on nameChanged finds the other fields already filled.
    QCOMPARE(order,
             (QStringList{"id", "type", "dt", "length", "comments", "sex", "birthday", "name"}));
    QCOMPARE(entry.type(), ExperimentTypes::STRESSTEST_SCAN);
    QCOMPARE(entry.name(), QStringLiteral("Ada"));
}

VELMORA_TEST_MAIN(TestListItems)
#include "tst_listitems.moc"
