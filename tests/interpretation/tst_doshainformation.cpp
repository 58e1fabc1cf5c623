/*
 * Checks the shared holder of the three dosha records and the HTML texts built from them. The
 * records hold fixed texts, while energy and deviation are handed to the description call as
 * arguments and shown only on request. Since every test works on the same instance, the language
 * test, which replaces the records, must rebuild them before it ends. Lookups outside the range
 * are expected to give an empty text or null.
 */
#include "tests/support/testmain.h"

#include "app/texthelpers.h"
#include "interpretation/doshainformation.h"
#include "tests/interpretation/interpretationtranslator.h"

#include <QPointer>

class TestDoshaInformation : public QObject
{
    Q_OBJECT

private slots:
    void records_data();
    void records();
    void descriptionWithoutValues();
    void descriptionWithValues();
    void outOfRange_data();
    void outOfRange();
    void fullDescription();
    void rebuildInNewLanguage();
    void listProperty();
};

void TestDoshaInformation::records_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("association");
    QTest::addColumn<QString>("governs");
    // The index is part of the contract: 0 is Vata, 1 is Pitta and 2 is Kapha, and the other tests
    // rely on this order.
    QTest::newRow("Vata") << 0 << "Vata"
                          << "air and ether (space)"
                          << "movement, including breathing, circulation, and nerve impulses";
    QTest::newRow("Pitta") << 1 << "Pitta"
                           << "fire and water"
                           << "digestion, metabolism, and energy production";
    QTest::newRow("Kapha") << 2 << "Kapha"
                           << "earth and water"
                           << "structure and lubrication in the body";
}

void TestDoshaInformation::records()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, association);
    QFETCH(QString, governs);
    DoshaInformation *holder = DoshaInformation::instance();
    QCOMPARE(holder, DoshaInformation::instance());
    QCOMPARE(holder->doshas().size(), 3);
    const DoshaInfo *info = holder->doshas().at(index);
    // The holder owns its records as QObject children, so they live until it rebuilds them or is
    // destroyed itself.
    QCOMPARE(info->parent(), holder);
    QCOMPARE(info->name(), name);
    QCOMPARE(info->association(), association);
    QCOMPARE(info->governs(), governs);
    // The records carry no measured numbers; energy and deviation stay at 0 here.
    QCOMPARE(info->energy(), 0.0);
    QCOMPARE(info->deviation(), 0.0);
    QCOMPARE(info->property("organsDescription").toString(),
             QStringLiteral("Connected with the following organs"));
}

void TestDoshaInformation::descriptionWithoutValues()
{
    // Compared in full, so the order of the lines and the spelling of each break are fixed. The
    // values 1.0 and 2.0 are passed below but must leave no trace, as the last argument is false.
    const QString expected
            = "<b>Kapha</b><br />"
              "<span>&nbsp;</span><br />"
              "<b>Associated with the elements:</b> earth and water<br />"
              "<b>Governs:</b> structure and lubrication in the body<br />"
              "<b>Connected with the following organs:</b> stomach, lungs, pericardium, triple "
              "warmer, urinary bladder, pancreas<br />"
              "<b>Characteristics of imbalance may include:</b> lethargy, weight gain, congestion, "
              "and respiratory issues<br />"
              "<b>To balance, Ayurveda recommends:</b> warm and light foods, regular exercise, and "
              "activities that promote stimulation and warmth";
    QCOMPARE(DoshaInformation::instance()->getDoshaDescriptionStr(2, 1.0, 2.0, false), expected);
}

void TestDoshaInformation::descriptionWithValues()
{
    const QString text = DoshaInformation::instance()->getDoshaDescriptionStr(0, 1.234, -5, true);
    // Both numbers are shown with two decimals: 1.234 becomes 1.23 and -5 becomes -5.00. The unit
    // comes from the helper, so the test does not depend on its wording. The value lines stand
    // between two spacer lines, ahead of the fixed text.
    const QString expected = "<b>Vata</b><br />"
                             "<span>&nbsp;</span><br />"
                             "<b>Energy deviation:</b> 1.23 "
                             + energyUnitText(true)
                             + "<br />"
                               "<b>Deviation:</b> -5.00%<br />"
                               "<span>&nbsp;</span><br />"
                               "<b>Associated with the elements:</b> air and ether (space)<br />";
    QVERIFY2(text.startsWith(expected), qPrintable(text));
    QVERIFY(text.endsWith(QStringLiteral("promote grounding and relaxation")));
}

void TestDoshaInformation::outOfRange_data()
{
    QTest::addColumn<int>("index");
    // One step below and one step above the valid range 0 to 2.
    QTest::newRow("-1") << -1;
    QTest::newRow("3") << 3;
}

void TestDoshaInformation::outOfRange()
{
    QFETCH(int, index);
    QVERIFY(DoshaInformation::instance()->getDoshaDescriptionStr(index, 1, 1, true).isEmpty());
    QVERIFY(!DoshaInformation::instance()->dosha(index));
}

void TestDoshaInformation::fullDescription()
{
    DoshaInformation *holder = DoshaInformation::instance();
    const QString text = holder->getDoshasDescription();
    // The doubled spacer marks the joints between the records. A single record has just one spacer
    // line under its name, so splitting does not cut through it. The final "<br/>" has no space,
    // unlike the breaks within a record, and has to match exactly.
    const QString spacer = QStringLiteral("<span>&nbsp;</span><br /><span>&nbsp;</span><br/>");
    const QStringList parts = text.split(spacer);
    // An introduction and three records, each record preceded by the spacer.
    QCOMPARE(parts.size(), 4);
    QVERIFY(!parts.at(0).isEmpty());
    // Part 0 is the introduction, so record i is found in part i + 1.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(parts.at(i + 1), holder->getDoshaDescriptionStr(i, 0, 0, false));
    QVERIFY(!text.contains(QStringLiteral("Energy deviation")));

    QString byName;
    QVERIFY(QMetaObject::invokeMethod(holder, "getDoshasDescription",
                                      Q_RETURN_ARG(QString, byName)));
    QCOMPARE(byName, text);
}

void TestDoshaInformation::rebuildInNewLanguage()
{
    DoshaInformation *holder = DoshaInformation::instance();
    // The QPointer turns null when the record is deleted, which is how the test sees that the
    // rebuild made new records.
    QPointer<DoshaInfo> old = holder->doshas().at(1);
    InterpretationTranslator translator;
    // Two contexts are translated because the texts take different routes: the association is
    // stored in the record by the holder, the "Governs" label is looked up by the record when
    // asked.
    translator.add("DoshaInformation", "fire and water", "Feuer und Wasser");
    translator.add("DoshaInfo", "Governs", "Steuert");
    QCoreApplication::installTranslator(&translator);
    // The translator has to be installed before the rebuild, since the record texts are translated
    // while the records are made.
    QVERIFY(QMetaObject::invokeMethod(holder, "loadItems"));
    // Read while the translator is still installed; after its removal the label would be English
    // again.
    const QString label = holder->doshas().at(1)->governsDescription();
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(DoshaInformation::instance(), holder);
    QVERIFY(old.isNull());
    QCOMPARE(holder->doshas().size(), 3);
    // Still German although the translator is gone, because the text was stored during the
    // rebuild. The label two lines on has already gone back to English.
    QCOMPARE(holder->doshas().at(1)->association(), QStringLiteral("Feuer und Wasser"));
    QCOMPARE(label, QStringLiteral("Steuert"));
    QCOMPARE(holder->doshas().at(1)->governsDescription(), QStringLiteral("Governs"));
    // Rebuilds without the translator, so that later tests on the shared instance find the English
    // texts again.
    holder->loadItems();
}

void TestDoshaInformation::listProperty()
{
    DoshaInformation *holder = DoshaInformation::instance();
    auto list = holder->property("doshas").value<QQmlListProperty<DoshaInfo>>();
    QCOMPARE(list.count(&list), 3);
    QCOMPARE(list.at(&list, 2), holder->doshas().at(2));
    // Index 3 is one past the end; like -1 it must give null and not read outside the list.
    QVERIFY(!list.at(&list, 3));
    QVERIFY(!list.at(&list, -1));
    QVERIFY(!list.append);
}

VELMORA_TEST_MAIN(TestDoshaInformation)
#include "tst_doshainformation.moc"
