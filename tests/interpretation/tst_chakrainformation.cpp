/*
 * Checks the texts, colours and pictures that a shared store supplies for seven chakras and the
 * matching nervous system centres. The tests fetch the store through instance(), read its records
 * or ask it for rich text, and compare that with literals written here. A final bool argument
 * selects the wording: false for a chakra, true for a centre. The store is the shared state, so it
 * is released after each test and built again by the next instance() call. Record texts are fixed
 * when the store loads, which makes the order of installing a translator and loading matter.
 */
#include "tests/support/cataloguelanguage.h"
#include "tests/support/testmain.h"

#include "app/texthelpers.h"
#include "interpretation/chakrainformation.h"
#include "tests/interpretation/interpretationtranslator.h"

#include <QLocale>
#include <QPointer>
#include <QScopeGuard>

namespace {

// Builds the expected line for the measured energy, with the unit taken from energyUnitText() so
// that its wording is not repeated here. A full chakra description has a second line with the same
// "Energy:" caption, which holds the record's own energy text instead of a number.
QString energyLine(const QString &value)
{
    return "<b>Energy:</b> " + value + " " + energyUnitText(true) + "<br />";
}

} // namespace

// Qt Test runs the private slots as tests and pairs a slot with the one named after it plus
// "_data", which supplies its rows. Renaming one of a pair without the other leaves the test
// without its data.
class TestChakraInformation : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void records_data();
    void records();
    void projectionsAndAspects();
    void descriptionOfChakra();
    void descriptionOfCentre();
    void valueFormats_data();
    void valueFormats();
    void valuesInTheLanguage_data();
    void valuesInTheLanguage();
    void outOfRange_data();
    void outOfRange();
    void controlledFeelingLines();
    void smallTable();
    void pictureSuffix_data();
    void pictureSuffix();
    void pictures();
    void introductions();
    void listProperty();
    void captionsFollowLanguage();
    void rebuildInNewLanguage();
    void instanceAndRelease();
};

// Qt Test calls this after every test function and every data row, also after a failed one.
// Records built under one language therefore never reach the next test. It may run when a test has
// released the store itself, since a repeated release() is harmless.
void TestChakraInformation::cleanup()
{
    ChakraInformation::release();
}

// One row per chakra. Rows are named by the number shown to users, 1 to 7, while index is the
// zero-based place in the list. The values streamed into a row must follow the column order and
// have exactly the column types, or Qt Test aborts.
void TestChakraInformation::records_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("colorName");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QColor>("altColor");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("energy");
    QTest::addColumn<QString>("feelings");
    QTest::addColumn<QString>("feelingsOrgan");

    // The hex colours carry no alpha byte. QColor built from such a number ignores alpha and
    // becomes opaque, which records() confirms by expecting 255.
    QTest::newRow("1") << 0 << "Muladhara"
                       << "red" << QColor(0xD31145) << QColor(0xF90B0B) << "Earth"
                       << "energy of Earth"
                       << ""
                       << "sense of smell";
    QTest::newRow("2") << 1 << "Svadhisthana"
                       << "orange" << QColor(0xE87D1D) << QColor(0xFF8D0B) << "Water"
                       << "energy of life"
                       << ""
                       << "taste";
    QTest::newRow("3") << 2 << "Manipura"
                       << "yellow" << QColor(0xFFF353) << QColor(0xFFEB21) << "Fire"
                       << "morality"
                       << ""
                       << "vision";
    QTest::newRow("4") << 3 << "Anahata"
                       << "green" << QColor(0x00A14B) << QColor(0x44DE00) << "Air"
                       << "love"
                       << ""
                       << "tactile organs";
    QTest::newRow("5") << 4 << "Vishuddha"
                       << "azure" << QColor(0x0096D6) << QColor(0x1493E3) << "Ether"
                       << "creativity"
                       << ""
                       << "hearing";
    // From here the controlled feeling sits in feelings and feelingsOrgan is empty; the five rows
    // above have it the other way round. controlledFeelingLines() relies on this split, with one
    // chakra of each kind.
    QTest::newRow("6") << 5 << "Ajna"
                       << "blue" << QColor(0x004693) << QColor(0x325BE5) << "Light"
                       << "mind, intuition"
                       << "intuition"
                       << "";
    QTest::newRow("7") << 6 << "Sahasrara"
                       << "violet" << QColor(0x4516A0) << QColor(0x8A12E8) << "Light"
                       << "will, consciousness, creativity"
                       << "collective mind"
                       << "";
}

void TestChakraInformation::records()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, colorName);
    QFETCH(QColor, color);
    QFETCH(QColor, altColor);
    QFETCH(QString, element);
    QFETCH(QString, energy);
    QFETCH(QString, feelings);
    QFETCH(QString, feelingsOrgan);

    ChakraInformation *store = ChakraInformation::instance();
    QCOMPARE(store->chakras().size(), 7);
    const ChakraInfo *info = store->chakras().at(index);
    // The store is the QObject parent of its records, so deleting the store deletes them too.
    // Callers must not delete a record or keep it beyond the store.
    QCOMPARE(info->parent(), store);
    QCOMPARE(info->number(), index + 1);
    QCOMPARE(info->name(), name);
    QCOMPARE(info->nameCenter(), QStringLiteral("Nervous system center %1").arg(index + 1));
    QCOMPARE(info->colorName(), colorName);
    QCOMPARE(info->color(), color);
    QCOMPARE(info->color().alpha(), 255);
    QCOMPARE(info->altColor(), altColor);
    QCOMPARE(info->element(), element);
    QCOMPARE(info->energy(), energy);
    QCOMPARE(info->feelings(), feelings);
    QCOMPARE(info->feelingsOrgan(), feelingsOrgan);
    // These two long texts are only checked for being present. descriptionOfChakra() reads them
    // from the record as well, so their wording is not pinned by either test.
    QVERIFY(!info->functional().isEmpty());
    QVERIFY(!info->effect().isEmpty());
    // A new record starts with zero for both numbers. A fuzzy floating point comparison against
    // 0.0 passes only for zero itself, so even a tiny default would fail.
    QCOMPARE(info->value(), 0.0);
    QCOMPARE(info->align(), 0.0);
}

void TestChakraInformation::projectionsAndAspects()
{
    // The list is a copy, but the pointers in it still lead to records owned by the store. They
    // stay valid here because nothing reloads or releases the store during the test.
    const QList<ChakraInfo *> chakras = ChakraInformation::instance()->chakras();
    QCOMPARE(chakras.at(0)->projection(),
             QStringLiteral("Spine ending between anus and genitals, perineum area"));
    QCOMPARE(chakras.at(6)->keyWords(),
             QStringLiteral("cosmic perception, super consciousness, unity"));
    QCOMPARE(
            chakras.at(4)->physicalAspectsCenter(),
            QStringLiteral("thyroid,  neck, throat, voice, airways, upper lungs, mood and energy"));
    QCOMPARE(chakras.at(5)->physicalAspectsCenter(),
             QStringLiteral("pituitary and Pineal glands, endocrine system, left brain hemisphere, "
                            "nose, eyers, sinuses, nervous system"));
    // The fourth centre controls what its chakra does.
    QCOMPARE(chakras.at(3)->physicalAspectsCenter(), chakras.at(3)->physicalAspects());
    QCOMPARE(chakras.at(3)->physicalAspects(),
             QStringLiteral("cardiovascular system, circulation of the blood, lungs, thyroid "
                            "gland, mammary glands"));
    QCOMPARE(chakras.at(1)->psychologicalAspects(),
             QStringLiteral("passion, self-appraisal, fear, authority, aggressiveness, contempt, "
                            "egoism, thrift"));
}

void TestChakraInformation::descriptionOfChakra()
{
    ChakraInformation *store = ChakraInformation::instance();
    const ChakraInfo *info = store->chakras().at(0);
    // Pins the order of the lines, their captions and their breaks. 12.96 is rounded to one
    // decimal and gives 13.0, while 12.9 loses its fraction and gives 12%. The last line has no
    // closing break, unlike the centre wording.
    const QString expected
            = "<b>Number of chakra:</b> 1<br />"
              "<b>Name of chakra:</b> Muladhara<br />"
              + energyLine("13.0")
              + "<b>Alignment:</b> 12%<br />"
                "<span>&nbsp;</span><br />"
                "<b>Color:</b> red<br />"
                "<b>Projection onto physical level:</b> Spine ending between anus and genitals, "
                "perineum area<br />"
                "<b>Key words:</b> vital force, power, stamina<br />"
                "<b>Element:</b> Earth<br />"
                "<b>Energy:</b> energy of Earth<br />"
                "<b>Controlled feeling:</b> sense of smell<br />"
                "<b>Physical aspects:</b> adrenal gland, skeleton, backbone, spinal cord, kidney, "
                "rectum<br />"
                "<b>Psychological aspects:</b> safety, prudence, patience, vigilance, selfishness, "
                "self-defense, struggle<br />"
                "<b>Functional manifestations:</b> "
              + info->functional() + "<br /><b>An effect from working with chakra:</b> "
              + info->effect();
    QCOMPARE(store->getChakraDescriptionStr(0, 12.96, 12.9, false), expected);

    // Reachable by name, as report templates call it.
    QString byName;
    // The lookup by name succeeds only if the method is known to the meta-object and the argument
    // types match its signature; otherwise invokeMethod() returns false. Store and caller share a
    // thread, so the call is direct and byName is filled on return.
    QVERIFY(QMetaObject::invokeMethod(
            store, "getChakraDescriptionStr", Q_RETURN_ARG(QString, byName), Q_ARG(int, 0),
            Q_ARG(double, 12.96), Q_ARG(double, 12.9), Q_ARG(bool, false)));
    QCOMPARE(byName, expected);
}

void TestChakraInformation::descriptionOfCentre()
{
    // A centre has a heading, the two numbers and two aspect lines, and the last one keeps its
    // break. Index 6 gives centre 7, and -3.7 becomes -3 because the fraction is cut off toward
    // zero.
    const QString expected = "<b>Nervous system center 7</b><br />" + energyLine("5.0")
                             + "<b>Alignment:</b> -3%<br />"
                               "<span>&nbsp;</span><br />"
                               "<b>Physical aspects:</b> brain, pineal gland, skin, reproduction, "
                               "hormone balance<br />"
                               "<b>Psychological aspects:</b> spirituality, wisdom, enlightenment, "
                               "self-actualization, unselfishness, integrity<br />";
    QCOMPARE(ChakraInformation::instance()->getChakraDescriptionStr(6, 5.0, -3.7, true), expected);
}

// Energy is rounded to one decimal and alignment is truncated to a whole number. So 0.04 gives
// 0.0, -1.26 gives -1.3, 12.9 gives 12 and 0.4 gives 0. Rounding the alignment as well would turn
// 12.9 into 13 and -3.7 into -4.
void TestChakraInformation::valueFormats_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("align");
    QTest::addColumn<QString>("valueText");
    QTest::addColumn<QString>("alignText");
    QTest::newRow("rounded value, truncated align") << 12.96 << 12.9 << "13.0"
                                                    << "12";
    QTest::newRow("negative align toward zero") << 0.04 << -3.7 << "0.0"
                                                << "-3";
    QTest::newRow("small align") << 7.24 << 0.4 << "7.2"
                                 << "0";
    QTest::newRow("negative value") << -1.26 << 100.0 << "-1.3"
                                    << "100";
}

void TestChakraInformation::valuesInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("energy");
    QTest::addColumn<QString>("alignment");
    QTest::newRow("de") << "de" << QStringLiteral("3,4") << QStringLiteral("12\u00A0%");
    QTest::newRow("fr") << "fr" << QStringLiteral("3,4") << QStringLiteral("12\u00A0%");
    QTest::newRow("ru") << "ru" << QStringLiteral("3,4") << QStringLiteral("12\u00A0%");
}

// A chakra's energy beside its alignment is written with the language's
// decimal sign, as the percentage is and as the chakras' header writes the
// mean energy ("3,4 joules"): not "3.4" above "12 %".
void TestChakraInformation::valuesInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, energy);
    QFETCH(QString, alignment);
    const TestSupport::CatalogueLanguage catalogue(language);
    QVERIFY(catalogue.isInstalled());
    const QLocale before;
    QLocale::setDefault(QLocale(language));
    // The checks below leave the function as soon as one fails, so the default locale is restored
    // by a guard and not by a last statement. A default-constructed QLocale is a copy of the
    // current default, which is what before holds.
    const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
    // The store is created only now, with the catalogue installed and the locale set, because
    // record texts are taken in the language current at loading.
    ChakraInformation *store = ChakraInformation::instance();
    for (bool centers : {false, true}) {
        for (const QString &text :
             {store->getChakraDescriptionStr(2, 3.42, 12.9, centers),
              store->getChakraSmallDescriptionTableStr(2, 3.42, 12.9, centers)}) {
            // The trailing space ties the match to the whole number before the unit: 3.42 must
            // appear as exactly "3,4". The alignment check ends in "<" because a break follows in
            // the description and a closing paragraph tag in the table; that one character suits
            // both.
            QVERIFY2(text.contains(QStringLiteral("</b> ") + energy + QLatin1Char(' ')),
                     qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("</b> ") + alignment + QLatin1Char('<')),
                     qPrintable(text));
            QVERIFY2(!text.contains(QStringLiteral("3.4")), qPrintable(text));
        }
    }
}

// Each row is tried in both wordings and both layouts, since all four must format the numbers
// alike. Only the ending differs: alignment is followed by a break in the description, but closes
// the cell in the table.
void TestChakraInformation::valueFormats()
{
    QFETCH(double, value);
    QFETCH(double, align);
    QFETCH(QString, valueText);
    QFETCH(QString, alignText);
    ChakraInformation *store = ChakraInformation::instance();
    for (bool centers : {false, true}) {
        const QString text = store->getChakraDescriptionStr(2, value, align, centers);
        QVERIFY2(text.contains(energyLine(valueText)), qPrintable(text));
        QVERIFY2(text.contains("<b>Alignment:</b> " + alignText + "%<br />"), qPrintable(text));
        const QString table = store->getChakraSmallDescriptionTableStr(2, value, align, centers);
        QVERIFY2(table.contains("<b>Energy:</b> " + valueText + " " + energyUnitText(true)),
                 qPrintable(table));
        QVERIFY2(table.contains("<b>Alignment:</b> " + alignText + "%</p></td>"),
                 qPrintable(table));
    }
}

// Valid indexes run from 0 to 6, so -1 and 7 are the nearest values outside on either side.
void TestChakraInformation::outOfRange_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("-1") << -1;
    QTest::newRow("7") << 7;
    QTest::newRow("large") << 1000;
}

// A bad index is answered quietly: both text methods return an empty string and chakra() returns
// null. Callers of chakra() have to test the pointer before using it.
void TestChakraInformation::outOfRange()
{
    QFETCH(int, index);
    ChakraInformation *store = ChakraInformation::instance();
    for (bool centers : {false, true}) {
        QVERIFY(store->getChakraDescriptionStr(index, 1.0, 1.0, centers).isEmpty());
        QVERIFY(store->getChakraSmallDescriptionTableStr(index, 1.0, 1.0, centers).isEmpty());
    }
    QVERIFY(!store->chakra(index));
}

void TestChakraInformation::controlledFeelingLines()
{
    ChakraInformation *store = ChakraInformation::instance();
    const QString first = store->getChakraDescriptionStr(0, 1, 1, false);
    // A record has two fields for the feeling but the description gets one line, filled from
    // whichever field has text. The first chakra takes it from feelingsOrgan, the seventh from
    // feelings.
    QCOMPARE(first.count(QStringLiteral("Controlled feeling")), 1);
    QVERIFY(first.contains(QStringLiteral("<b>Controlled feeling:</b> sense of smell<br />")));
    const QString seventh = store->getChakraDescriptionStr(6, 1, 1, false);
    QCOMPARE(seventh.count(QStringLiteral("Controlled feeling")), 1);
    QVERIFY(seventh.contains(QStringLiteral("<b>Controlled feeling:</b> collective mind<br />")));
    QVERIFY(!seventh.endsWith(QStringLiteral("<br />")));

    // The centre wording has none of the chakra lines.
    const QString centre = store->getChakraDescriptionStr(0, 1, 1, true);
    // The labels are searched as plain, case-sensitive pieces of text without their markup. The
    // aspect texts of this centre must therefore not contain any of these words either.
    for (const char *label :
         {"Number of chakra", "Name of chakra", "Color", "Projection", "Key words", "Element",
          "Controlled feeling", "Functional", "An effect"})
        QVERIFY2(!centre.contains(QLatin1String(label)), label);
    QVERIFY(centre.startsWith(QStringLiteral("<b>Nervous system center 1</b><br />")));
}

void TestChakraInformation::smallTable()
{
    ChakraInformation *store = ChakraInformation::instance();
    // The picture name depends on the pixel ratio of the screen running the test, so the expected
    // suffix is computed the same way and not written out.
    const QString suffix = ChakraInformation::pictureSuffix(qApp->devicePixelRatio());
    // Index 3 leads to picture chakra_4, as pictures are numbered from 1. Width and height stay at
    // 64 for every suffix, so a denser picture looks sharper, not larger. The alignment 80.2 is
    // cut to 80%.
    const QString chakra = "<table cellspacing=\"2\" cellpadding=\"0\" border=\"0\"><tr>"
                           "<td width=\"70\"><img src=\":/images/chakra_4"
                           + suffix
                           + ".png\" align=\"left\" width=\"64\" height=\"64\"></td>"
                             "<td><p style=\"font-size:12px\"><b>Number of chakra:</b> 4<br />"
                             "<b>Name of chakra:</b> Anahata</p></td>"
                             "<td><p style=\"font-size:12px\"><b>Energy:</b> 44.5 "
                           + energyUnitText(true)
                           + "<br /><b>Alignment:</b> 80%</p></td></tr></table>";
    QCOMPARE(store->getChakraSmallDescriptionTableStr(3, 44.5, 80.2, false), chakra);

    // The centre table has a single cell: no picture and no number or name, with the heading
    // placed above the two values.
    const QString centre = "<table cellspacing=\"2\" cellpadding=\"0\" border=\"0\"><tr>"
                           "<td><p style=\"font-size:12px\"><b>Nervous system center 4</b><br />"
                           "<b>Energy:</b> 44.5 "
                           + energyUnitText(true)
                           + "<br /><b>Alignment:</b> 80%</p></td></tr></table>";
    QCOMPARE(store->getChakraSmallDescriptionTableStr(3, 44.5, 80.2, true), centre);
}

// Ratios between the available picture sizes go to the next larger one: 1.25 takes the @15x
// picture and 1.75 the @2x one. That way a picture is scaled down, not up.
void TestChakraInformation::pictureSuffix_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("1.0") << 1.0 << "";
    QTest::newRow("1.25") << 1.25 << "@15x";
    QTest::newRow("1.5") << 1.5 << "@15x";
    QTest::newRow("1.75") << 1.75 << "@2x";
    QTest::newRow("2.0") << 2.0 << "@2x";
}

void TestChakraInformation::pictureSuffix()
{
    QFETCH(double, ratio);
    QFETCH(QString, suffix);
    QCOMPARE(ChakraInformation::pictureSuffix(ratio), suffix);
}

void TestChakraInformation::pictures()
{
    // The pictures the compact table names, for every pixel ratio.
    for (int number = 1; number <= 7; ++number) {
        // The second value is the expected side in pixels: 64 times 1.5 is 96, and 64 times 2 is
        // 128. A resource that was not built into the program loads as a null image, so a missing
        // picture fails with its path.
        for (const auto &size : {qMakePair(QString(), 64), qMakePair(QStringLiteral("@15x"), 96),
                                 qMakePair(QStringLiteral("@2x"), 128)}) {
            const QString path
                    = QStringLiteral(":/images/chakra_%1%2.png").arg(number).arg(size.first);
            const QImage picture(path);
            QVERIFY2(!picture.isNull(), qPrintable(path));
            QCOMPARE(picture.size(), QSize(size.second, size.second));
        }
    }
}

void TestChakraInformation::introductions()
{
    ChakraInformation *store = ChakraInformation::instance();
    const QString chakras = store->getChakrasDescription(false);
    QVERIFY(chakras.startsWith(QStringLiteral("<b><i>")));
    const QStringList paragraphs = chakras.split(QStringLiteral("<br><br>"));
    // At least one opening paragraph and seven chakra paragraphs are needed. This check also keeps
    // the index below from going negative: with exactly 8 paragraphs, size - 7 + i runs from 1 to
    // 7.
    QVERIFY(paragraphs.size() >= 8);
    // The last seven paragraphs open with the chakra's number and colour word
    // in its colour.
    for (int i = 0; i < 7; ++i) {
        const ChakraInfo *info = store->chakras().at(i);
        const QString paragraph = paragraphs.at(paragraphs.size() - 7 + i);
        // Each arg() call fills the lowest marker left, so the order is colour, number, colour
        // word. QColor::name() writes lower-case hex, which makes the first paragraph open with
        // "#d31145", then "1 (red)".
        QVERIFY2(paragraph.startsWith(QStringLiteral("<font color=\"%1\">%2 (%3)</font>")
                                              .arg(info->color().name())
                                              .arg(i + 1)
                                              .arg(info->colorName())),
                 qPrintable(paragraph));
        QVERIFY(paragraph.contains(QStringLiteral("introversion")));
        QVERIFY(paragraph.contains(QStringLiteral("extraversion")));
    }

    const QString centres = store->getChakrasDescription(true);
    QVERIFY(centres.startsWith(QStringLiteral("<b>")));
    QVERIFY(centres.contains(QStringLiteral("</b><br><span>&nbsp;</span><br>1. ")));
    // The count rules out extra entries, and the loop below then ties each number to the text of
    // its own record. Together they show that every centre is listed once.
    QCOMPARE(centres.count(QStringLiteral("<b>Organs and Systems under control:</b>")), 7);
    for (const ChakraInfo *info : store->chakras()) {
        QVERIFY(centres.contains(QStringLiteral("%1. <b>Organs and Systems under control:</b> %2")
                                         .arg(info->number())
                                         .arg(info->physicalAspectsCenter())));
    }
}

void TestChakraInformation::listProperty()
{
    ChakraInformation *store = ChakraInformation::instance();
    // Reads the property through the meta-object, as QML does. count and at are function pointers
    // that take the list itself as first argument, hence the repeated &list.
    QQmlListProperty<ChakraInfo> list
            = store->property("chakras").value<QQmlListProperty<ChakraInfo>>();
    QCOMPARE(list.count(&list), 7);
    QCOMPARE(list.at(&list, 6), store->chakras().at(6));
    // Indexes just outside the list yield null instead of reading past the end. The empty append
    // and clear pointers below make the list read-only for QML.
    QVERIFY(!list.at(&list, 7));
    QVERIFY(!list.at(&list, -1));
    QVERIFY(!list.append);
    QVERIFY(!list.clear);
}

void TestChakraInformation::captionsFollowLanguage()
{
    const ChakraInfo *info = ChakraInformation::instance()->chakras().at(0);
    QCOMPARE(info->property("numberDescription").toString(), QStringLiteral("Number of chakra"));
    QCOMPARE(info->effectDescription(), QStringLiteral("An effect from working with chakra"));
    QCOMPARE(info->feelingsOrganDescription(), QStringLiteral("Controlled feeling"));
    QCOMPARE(info->altColorDescription(), QStringLiteral("Alternative color"));

    // The record already exists when the translator is installed and is not reloaded, yet its
    // caption changes. Captions are looked up at each call, unlike the colour word and element,
    // which are stored at loading.
    InterpretationTranslator translator;
    translator.add("ChakraInfo", "Number of chakra", "Nummer");
    QCoreApplication::installTranslator(&translator);
    const QString translated = info->numberDescription();
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(translated, QStringLiteral("Nummer"));
}

void TestChakraInformation::rebuildInNewLanguage()
{
    ChakraInformation *store = ChakraInformation::instance();
    // QPointer turns null when its object is deleted, which lets the test see that loadItems()
    // destroys the old records.
    QPointer<ChakraInfo> old = store->chakras().at(0);

    InterpretationTranslator translator;
    // The context must match where a text is looked up: record contents belong to
    // "ChakraInformation", captions to "ChakraInfo".
    translator.add("ChakraInformation", "red", "rot");
    translator.add("ChakraInformation", "Earth", "Erde");
    translator.add("ChakraInfo", "Element", "Element (de)");
    QCoreApplication::installTranslator(&translator);
    // Reloading has to follow the installation, or the records would keep the earlier language.
    // The description is also built before the translator is removed, because its captions are
    // translated only at that moment.
    store->loadItems();
    const QString description = store->getChakraDescriptionStr(0, 1, 1, false);
    QCoreApplication::removeTranslator(&translator);

    // The old record is gone without any event loop running in between, so loadItems() deletes at
    // once. Pointers taken from chakras() must be fetched again after a reload.
    QVERIFY(old.isNull());
    QCOMPARE(store->chakras().size(), 7);
    const ChakraInfo *info = store->chakras().at(0);
    // The translator is already removed, but the record still says "rot": its text was stored at
    // loading. Only the second loadItems() below brings back "red".
    QCOMPARE(info->colorName(), QStringLiteral("rot"));
    QCOMPARE(info->element(), QStringLiteral("Erde"));
    QVERIFY(description.contains(QStringLiteral("<b>Element (de):</b> Erde<br />")));

    store->loadItems();
    QCOMPARE(store->chakras().at(0)->colorName(), QStringLiteral("red"));
}

void TestChakraInformation::instanceAndRelease()
{
    QPointer<ChakraInformation> first = ChakraInformation::instance();
    QCOMPARE(ChakraInformation::instance(), first.data());
    // Without a parent, no other QObject deletes the store; its life ends through release().
    QVERIFY(!first->parent());
    QPointer<ChakraInfo> record = first->chakras().at(2);
    ChakraInformation::release();
    QVERIFY(first.isNull());
    QVERIFY(record.isNull());
    // A second release() finds no store and must do nothing. The next instance() call then builds
    // a complete new one with seven records.
    ChakraInformation::release();
    QCOMPARE(ChakraInformation::instance()->chakras().size(), 7);
}

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header. Without it the meta-object code for the test slots would be undefined at link time.
VELMORA_TEST_MAIN(TestChakraInformation)
#include "tst_chakrainformation.moc"
