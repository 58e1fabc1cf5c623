/*
 * Checks how the engine picks, applies and saves the program's language. A test writes a language
 * code to the settings file, builds an Engine that starts from it, switches by list index, and
 * then compares the installed translations, the saved code, the layout direction and the default
 * locale. The settings file and the application's translators are shared by the tests, so the code
 * must be stored before the engine is built, and the file is removed after each test. One test
 * starts this program again as a child process to get another system locale.
 */
#include "app/appconfig.h"
#include "app/appenginewidgets.h"
#include "app/filehelpers.h"
#include "app/languageitem.h"
#include "app/texthelpers.h"
#include "scan/fingertype.h"

#include "tests/support/fakesystemtheme.h"
#include "tests/support/testmain.h"

#include "tests/app/testengine.h"

#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QSettings>
#include <QTranslator>

namespace {

// The order counts as much as the codes: tests below select by position, so 0 is English, 1
// Arabic, 3 "cn", 5 German, 11 "jp", 16 Russian, 18 Slovenian and 19 Serbian. English comes first
// and the rest follow alphabetically by code. A language added in the middle shifts the literal
// indexes after it.
const QStringList expectedCodes{"en", "ar", "bs", "cn", "cs", "de", "el", "es", "fr", "hu", "it",
                                "jp", "ko", "nl", "pt", "ro", "ru", "se", "sl", "sr", "tw"};

// Stores the code (or removes the key for an empty one) before an engine starts.
void storeLanguage(const QString &code)
{
    // Starting from no file drops what an earlier engine saved under other keys too, so each
    // engine begins with this one key or with nothing.
    QFile::remove(configFilePath());
    // Null is the mark for "nothing stored"; an empty string that is not null would go on and be
    // written as a value.
    if (code.isNull())
        return;
    // The settings object is destroyed at the end of this function and writes its pending value
    // then, so the file is complete before the caller builds its engine.
    QSettings settings(configFilePath(), QSettings::IniFormat);
    settings.setValue("lang/sellang", code);
}

QString storedLanguage()
{
    // Reads the settings file by itself and not through AppConfig, so it can be used after the
    // engine is gone. A missing key gives an empty string.
    return QSettings(configFilePath(), QSettings::IniFormat).value("lang/sellang").toString();
}

} // namespace

// Qt Test runs each private slot as a test and calls a slot with the suffix _data first to fill
// the rows of its namesake. systemLocaleWhenNothingStored is also started by its name from
// systemLocaleOfOtherDesktops, so renaming it means changing that string too.
class TestAppLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void listOrderAndNames();
    void startLanguage_data();
    void startLanguage();
    void codeOfLocaleName_data();
    void codeOfLocaleName();
    void systemLocaleWhenNothingStored();
    void systemLocaleOfOtherDesktops_data();
    void systemLocaleOfOtherDesktops();
    void switchingInstallsOneTranslator();
    void ignoredSelections();
    void rightToLeft();
    void toolkitTextsFollowTheLanguage_data();
    void toolkitTextsFollowTheLanguage();
    void listsAndCountsFollowTheLanguage_data();
    void listsAndCountsFollowTheLanguage();
    void fingerNamesInsideSentences();
    void defaultLocaleFollowsTheLanguage_data();
    void defaultLocaleFollowsTheLanguage();
    void languageItemNotifiesChangesOnly();
};

void TestAppLanguages::initTestCase()
{
    FakeSystemTheme::install(false, false);
}

void TestAppLanguages::cleanup()
{
    // Runs after every test and every data row, also after a failed one, so a saved language never
    // reaches the next case.
    QFile::remove(configFilePath());
}

void TestAppLanguages::listOrderAndNames()
{
    // Stored explicitly so that the result does not depend on the locale of the machine.
    storeLanguage(QStringLiteral("en"));
    Engine engine;

    QStringList codes;
    for (const LanguageItem *item : engine.languageItems())
        codes.append(item->locale());
    QCOMPARE(codes, expectedCodes);
    QCOMPARE(engine.languageItems().at(0)->name(), QStringLiteral("English"));
    QCOMPARE(engine.languageItems().at(5)->name(), QStringLiteral("Deutsch"));
    QCOMPARE(engine.languageItems().at(16)->name(), QStringLiteral("Русский"));
    for (const LanguageItem *item : engine.languageItems()) {
        // "Langname" is the source text that a translation lookup gives back when no catalogue has
        // an entry for it. An item with this name therefore never got a language name of its own.
        QVERIFY2(!item->name().isEmpty() && item->name() != QLatin1String("Langname"),
                 qPrintable(item->locale()));
        // Each code also names a picture in the resources, so a new language needs an SVG file
        // called after its code.
        QVERIFY2(QFile::exists(QStringLiteral(":/lang/images/%1.svg").arg(item->locale())),
                 qPrintable(item->locale()));
        // The engine is the parent of its items, which ties their lifetime to it: pointers from
        // this list must not be kept beyond the engine.
        QCOMPARE(item->parent(), &engine);
    }

    // The list for forms: one map per language with exactly name and locale.
    const QVariantList maps = engine.property("languages").toList();
    // The maps stand in the same order as the items, which is why index 5 is German here as well.
    QCOMPARE(maps.size(), expectedCodes.size());
    const QVariantMap german = maps.at(5).toMap();
    // A QVariantMap returns its keys sorted, so "locale" comes before "name" however the map was
    // filled. Comparing the whole key list also catches an extra key.
    QCOMPARE(german.keys(), (QStringList{"locale", "name"}));
    QCOMPARE(german.value("locale").toString(), QStringLiteral("de"));
    QCOMPARE(german.value("name").toString(), QStringLiteral("Deutsch"));
}

void TestAppLanguages::startLanguage_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("selected");

    QTest::newRow("stored ru") << QStringLiteral("ru") << QStringLiteral("ru");
    QTest::newRow("stored de") << QStringLiteral("de") << QStringLiteral("de");
    QTest::newRow("stored last file") << QStringLiteral("tw") << QStringLiteral("tw");
    // Codes are compared with their case: "RU" is not taken for "ru", and the start falls back to
    // English.
    QTest::newRow("capitals do not match") << QStringLiteral("RU") << QStringLiteral("en");
    QTest::newRow("unknown code") << QStringLiteral("xx") << QStringLiteral("en");
    // Chinese is listed as "cn" and "tw", so the ISO code "zh" is as unknown as "xx".
    QTest::newRow("iso code of chinese") << QStringLiteral("zh") << QStringLiteral("en");
}

void TestAppLanguages::startLanguage()
{
    QFETCH(QString, stored);
    QFETCH(QString, selected);

    storeLanguage(stored);
    {
        // The block ends the engine's life before the file is read below, so the last comparison
        // sees what remains after shutdown.
        Engine engine;
        QCOMPARE(engine.currentLanguageLocale(), selected);
        QCOMPARE(engine.languageItems().at(engine.currentLanguageIndex())->locale(), selected);
        // The fallback is saved as well: with "xx" stored, the setting reads "en" once the engine
        // has started.
        QCOMPARE(AppConfig::instance()->stringValue(QStringLiteral("lang/sellang")), selected);
        // Only the selected language's translator is installed.
        const QString expectedName = engine.currentLanguage();
        // English expects the bare source text because no catalogue answers for it, although its
        // item is called "English". For "ru" the lookup has to give "Русский", the same name as
        // the item's.
        QCOMPARE(QCoreApplication::translate("Language", "Langname"),
                 selected == QLatin1String("en") ? QStringLiteral("Langname") : expectedName);
    }
    // For the row "unknown code" the file went in with "xx" and must now hold "en".
    QCOMPARE(storedLanguage(), selected);
}

void TestAppLanguages::codeOfLocaleName_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("code");
    QTest::newRow("German, Germany") << QStringLiteral("de_DE") << QStringLiteral("de");
    QTest::newRow("Chinese, China") << QStringLiteral("zh_CN") << QStringLiteral("zh");
    QTest::newRow("capitals") << QStringLiteral("RU_RU") << QStringLiteral("ru");
    QTest::newRow("language only") << QStringLiteral("fr") << QStringLiteral("fr");
    QTest::newRow("script and country") << QStringLiteral("sr_Latn_RS") << QStringLiteral("sr");
    // The code is the part before the first underscore in small letters, so "C" becomes "c". No
    // language has that code, which leads to English at the start.
    QTest::newRow("C locale") << QStringLiteral("C") << QStringLiteral("c");
}

void TestAppLanguages::codeOfLocaleName()
{
    QFETCH(QString, localeName);
    QFETCH(QString, code);
    QCOMPARE(AppEngine::languageCodeOfLocaleName(localeName), code);
}

void TestAppLanguages::systemLocaleWhenNothingStored()
{
    // A null code leaves no settings file, so only the system locale can decide.
    storeLanguage(QString());
    Engine engine;
    const QString systemCode = AppEngine::languageCodeOfLocaleName(QLocale::system().name());
    // Follows the engine's rule under any locale: "de_DE" gives "de", which is listed, while
    // "zh_CN" gives "zh", which is not, and so English is expected.
    const QString expected = expectedCodes.contains(systemCode) ? systemCode : QStringLiteral("en");
    QCOMPARE(engine.currentLanguageLocale(), expected);
    QCOMPARE(AppConfig::instance()->stringValue(QStringLiteral("lang/sellang")), expected);

    // Set when this test runs in a process of its own with a chosen locale.
    const QString wanted = qEnvironmentVariable("VELMORA_EXPECTED_LANGUAGE");
    // The expectation above is worked out with the engine's own helper; this one is a fixed code
    // handed in by the parent process. In an ordinary run the variable is not set and the check is
    // skipped.
    if (!wanted.isEmpty())
        QCOMPARE(engine.currentLanguageLocale(), wanted);
}

void TestAppLanguages::systemLocaleOfOtherDesktops_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("selected");
    QTest::newRow("German, Germany") << QStringLiteral("de_DE.UTF-8") << QStringLiteral("de");
    QTest::newRow("Russian, Russia") << QStringLiteral("ru_RU.UTF-8") << QStringLiteral("ru");
    // The ISO code of Chinese is no file's code (those are "cn" and "tw").
    QTest::newRow("Chinese, China") << QStringLiteral("zh_CN.UTF-8") << QStringLiteral("en");
    QTest::newRow("no locale") << QStringLiteral("C") << QStringLiteral("en");
}

void TestAppLanguages::systemLocaleOfOtherDesktops()
{
    QFETCH(QString, locale);
    QFETCH(QString, selected);

    // The system locale is fixed for a process: this test runs the test above
    // again in a process of its own under that locale.
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides LANG and the other LC_ variables, but LANGUAGE can still name another
    // language beside it. Removing them all leaves the row's locale as the only source.
    for (const char *name : {"LANGUAGE", "LC_MESSAGES", "LC_NUMERIC", "LANG"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("VELMORA_EXPECTED_LANGUAGE"), selected);
    child.setProcessEnvironment(env);
    // Errors and normal output come back as one text, so a failing child's whole report can be
    // shown below.
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                TestSupport::childProcessArguments()
                        << QStringLiteral("systemLocaleWhenNothingStored"));
    // The limits, 30 seconds to start and 120 to finish, turn a hanging child into a failed test
    // instead of a blocked run.
    QVERIFY(child.waitForStarted(30000));
    QVERIFY(child.waitForFinished(120000));
    const QByteArray output = child.readAll();
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             output.constData());
}

void TestAppLanguages::switchingInstallsOneTranslator()
{
    storeLanguage(QStringLiteral("en"));
    Engine engine;
    // Created after the engine, so the selection made at the start is not counted.
    QSignalSpy changed(&engine, &AppEngine::currentLangIndexChanged);

    engine.setCurrentLangIndex(5);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(engine.currentLanguageIndex(), 5);
    QCOMPARE(engine.currentLanguage(), QStringLiteral("Deutsch"));
    QCOMPARE(engine.currentLanguageLocale(), QStringLiteral("de"));
    QCOMPARE(QCoreApplication::translate("Language", "Langname"), QStringLiteral("Deutsch"));
    QCOMPARE(AppConfig::instance()->stringValue(QStringLiteral("lang/sellang")),
             QStringLiteral("de"));

    // Through the property, as the sign-in chooser drives it.
    QVERIFY(engine.setProperty("currentLanguageIndex", 16));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(QCoreApplication::translate("Language", "Langname"), QStringLiteral("Русский"));

    // This way back shows whether the German and Russian translators were really removed. Qt asks
    // the translator installed last first, so a leftover German one would stay hidden behind
    // Russian, but in English it would answer "Deutsch" instead of the source text.
    engine.setCurrentLangIndex(0);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(engine.currentLanguageLocale(), QStringLiteral("en"));
    QCOMPARE(QCoreApplication::translate("Language", "Langname"), QStringLiteral("Langname"));
    QCOMPARE(AppConfig::instance()->stringValue(QStringLiteral("lang/sellang")),
             QStringLiteral("en"));
}

void TestAppLanguages::ignoredSelections()
{
    storeLanguage(QStringLiteral("de"));
    Engine engine;
    QCOMPARE(engine.currentLanguageIndex(), 5);
    // Overwrites the saved "de" with a value the engine would not write. If one of the selections
    // below saved anything, the marker would be gone.
    AppConfig::instance()->setValue(QStringLiteral("lang/sellang"), QStringLiteral("marker"));
    QSignalSpy changed(&engine, &AppEngine::currentLangIndexChanged);

    // Three cases that must do nothing: the index already selected, one below the list, and one
    // just past its end (21 for 21 languages).
    engine.setCurrentLangIndex(5);
    engine.setCurrentLangIndex(-1);
    engine.setCurrentLangIndex(engine.languageItems().size());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(engine.currentLanguageIndex(), 5);
    QCOMPARE(AppConfig::instance()->stringValue(QStringLiteral("lang/sellang")),
             QStringLiteral("marker"));
}

void TestAppLanguages::rightToLeft()
{
    storeLanguage(QStringLiteral("ar"));
    Engine engine;
    QCOMPARE(engine.currentLanguageLocale(), QStringLiteral("ar"));
    QVERIFY(engine.rtl());
    QVERIFY(engine.property("rtl").toBool());
    // The toolkit turns the layout around by the same translation.
    QTRY_COMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);

    engine.setCurrentLangIndex(0);
    QVERIFY(!engine.rtl());
    // QTRY_COMPARE keeps the event loop running until the value fits or its time is up, so the
    // direction may change after the call that switched the language.
    QTRY_COMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);

    // A step between two left-to-right languages must not bring the flag back.
    engine.setCurrentLangIndex(5);
    QVERIFY(!engine.rtl());
}

void TestAppLanguages::toolkitTextsFollowTheLanguage_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("lookIn");
    QTest::addColumn<QString>("undo");
    // The file dialog's and the text fields' own texts, from the system's
    // catalogues of the toolkit; the file dialog's labels from the program's
    // catalogue where it carries them (in Japanese with the language's own
    // colon).
    QTest::newRow("German") << 5 << QStringLiteral("Suchen in:") << QStringLiteral("&Rückgängig");
    QTest::newRow("Arabic") << 1 << QStringLiteral("اعثر في:") << QStringLiteral("&تراجع");
    QTest::newRow("Chinese") << 3 << QStringLiteral("查找范围：") << QStringLiteral("撤消(&U)");
    QTest::newRow("Japanese") << 11 << QStringLiteral("アドレス：")
                              << QStringLiteral("元に戻す(&U)");
    // Only the older catalogue of the whole toolkit carries this language.
    QTest::newRow("Slovenian") << 18 << QStringLiteral("Išči v:") << QStringLiteral("&Razveljavi");
}

void TestAppLanguages::toolkitTextsFollowTheLanguage()
{
    QFETCH(int, index);
    QFETCH(QString, lookIn);
    QFETCH(QString, undo);
    storeLanguage(QStringLiteral("en"));
    Engine engine;
    engine.setCurrentLangIndex(index);
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), lookIn);
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), undo);
    // The program's own translations still win where both carry a text.
    QCOMPARE(QCoreApplication::translate("Language", "Langname"), engine.currentLanguage());

    // English must take the toolkit's catalogues away together with the program's own, otherwise
    // German menu texts would stay in an English window.
    engine.setCurrentLangIndex(0);
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Undo"));
}

void TestAppLanguages::listsAndCountsFollowTheLanguage_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("waits");
    // Finger names are listed with the language's separator; a count of
    // seconds takes the language's plural forms (1, 2, 5 and 21 seconds).
    QTest::newRow("English") << 0 << QStringLiteral("A, B")
                             << QStringList{"Please wait 1 seconds...", "Please wait 2 seconds...",
                                            "Please wait 5 seconds...",
                                            "Please wait 21 seconds..."};
    QTest::newRow("Arabic") << 1 << QStringLiteral("A، B")
                            << QStringList{"الرجاء الانتظار ثانية واحدة...",
                                           "الرجاء الانتظار ثانيتين...",
                                           "الرجاء الانتظار 5 ثوانٍ...",
                                           "الرجاء الانتظار 21 ثانية..."};
    // Chinese has one form for every number, and its list separator is a different character from
    // the Arabic one.
    QTest::newRow("Chinese") << 3 << QStringLiteral("A、B")
                             << QStringList{"请等待 1 秒……", "请等待 2 秒……", "请等待 5 秒……",
                                            "请等待 21 秒……"};
    // Russian uses the form of 1 again for 21, while 2 and 5 have forms of their own, so choosing
    // by "one or many" would fail here.
    QTest::newRow("Russian") << 16 << QStringLiteral("A, B")
                             << QStringList{"Подождите 1 секунду...", "Подождите 2 секунды...",
                                            "Подождите 5 секунд...", "Подождите 21 секунду..."};
}

void TestAppLanguages::listsAndCountsFollowTheLanguage()
{
    QFETCH(int, index);
    QFETCH(QString, list);
    QFETCH(QStringList, waits);
    storeLanguage(QStringLiteral("en"));
    Engine engine;
    engine.setCurrentLangIndex(index);
    QCOMPARE(joinedNames({QStringLiteral("A"), QStringLiteral("B")}), list);
    QStringList texts;
    // The number passed last selects the plural form and replaces %n. Without a translator only
    // the number is filled in, hence "1 seconds" in the English row.
    for (int seconds : {1, 2, 5, 21})
        texts << QCoreApplication::translate("NewExpWidget", "Please wait %n seconds...", nullptr,
                                             seconds);
    QCOMPARE(texts, waits);
}

void TestAppLanguages::fingerNamesInsideSentences()
{
    storeLanguage(QStringLiteral("en"));
    Engine engine;
    QCOMPARE(FingerType::nameInSentence(0), FingerType::name(0));
    engine.setCurrentLangIndex(5);
    QCOMPARE(FingerType::name(0), QStringLiteral("Rechter Daumen"));
    // Only the adjective loses its capital; putting the whole name in small letters would give
    // "rechter daumen", which is wrong for a German noun.
    QCOMPARE(FingerType::nameInSentence(0), QStringLiteral("rechter Daumen"));
    // An index without a finger name gives an empty text.
    QCOMPARE(FingerType::nameInSentence(10), QString());
}

void TestAppLanguages::defaultLocaleFollowsTheLanguage_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("longDate");
    QTest::newRow("German") << 5 << QStringLiteral("Donnerstag, 19. November 2026");
    QTest::newRow("Russian") << 16 << QStringLiteral("четверг, 19 ноября 2026 г.");
    QTest::newRow("Serbian in Latin letters")
            << 19 << QStringLiteral("četvrtak, 19. novembar 2026.");
    // The list's code "jp" is not the ISO code "ja", so the locale cannot be made from the list's
    // code as it stands. Serbian above needs its script named as well, since Qt's plain Serbian
    // locale writes Cyrillic.
    QTest::newRow("Japanese") << 11 << QStringLiteral("2026年11月19日木曜日");
}

void TestAppLanguages::defaultLocaleFollowsTheLanguage()
{
    QFETCH(int, index);
    QFETCH(QString, longDate);
    storeLanguage(QStringLiteral("en"));
    Engine engine;
    engine.setCurrentLangIndex(index);
    // Texts that follow the default locale (the comparison report's dates,
    // sizes of files) are in the chosen language, whatever the system's is.
    QCOMPARE(QLocale().toString(QDate(2026, 11, 19), QLocale::LongFormat), longDate);
    // Going back to English must set the default locale again, or dates would stay in the language
    // chosen before.
    engine.setCurrentLangIndex(0);
    QCOMPARE(QLocale().language(), QLocale::system().language() == QLocale::English
                                           ? QLocale::system().language()
                                           : QLocale::English);
}

void TestAppLanguages::languageItemNotifiesChangesOnly()
{
    LanguageItem item(QStringLiteral("Deutsch"), QStringLiteral("de"));
    QSignalSpy nameChanged(&item, &LanguageItem::nameChanged);
    QSignalSpy localeChanged(&item, &LanguageItem::localeChanged);

    // Setting the value an item already has must stay silent, so whatever listens to these signals
    // is not updated for nothing.
    item.setName(QStringLiteral("Deutsch"));
    item.setLocale(QStringLiteral("de"));
    QCOMPARE(nameChanged.count(), 0);
    QCOMPARE(localeChanged.count(), 0);

    item.setName(QStringLiteral("German"));
    // Goes through the property system, which returns false if the property is missing or cannot
    // be written.
    QVERIFY(item.setProperty("locale", QStringLiteral("de_AT")));
    QCOMPARE(nameChanged.count(), 1);
    QCOMPARE(localeChanged.count(), 1);
    QCOMPARE(item.name(), QStringLiteral("German"));
    QCOMPARE(item.locale(), QStringLiteral("de_AT"));
}

VELMORA_TEST_MAIN(TestAppLanguages)
#include "tst_applanguages.moc"
