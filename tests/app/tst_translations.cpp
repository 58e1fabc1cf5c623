#include "tests/support/cataloguelanguage.h"
#include "tests/support/testmain.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>

// Checks the translation sources of the twenty languages against the texts of
// the code and against their sources, and the compiled catalogues against the
// translation sources.

namespace {

const QStringList translatedLanguages{"ar", "bs", "cn", "cs", "de", "el", "es", "fr", "hu", "it",
                                      "jp", "ko", "nl", "pt", "ro", "ru", "se", "sl", "sr", "tw"};

struct CatalogueMessage
{
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    QString type;             // "unfinished", "obsolete", "vanished" or empty
    QStringList translations; // one, or one per plural form

    QString key() const { return context + QChar(0x1f) + source + QChar(0x1f) + comment; }
    QString where() const { return QStringLiteral("[%1] \"%2\"").arg(context, source.left(60)); }
};

QString translationSourcePath(const QString &code)
{
    return QStringLiteral(VELMORA_SOURCE_DIR "/resources/translations/velmora_%1.ts").arg(code);
}

// Every message of a translation source, in file order; an empty list and a
// failure text when the file cannot be read as one.
QList<CatalogueMessage> readCatalogue(const QString &path, QString *failure)
{
    QList<CatalogueMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *failure = QStringLiteral("cannot open ") + path;
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    CatalogueMessage message;
    bool inMessage = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringRef name = xml.name();
            if (name == QLatin1String("message")) {
                message = CatalogueMessage();
                message.context = context;
                message.numerus = xml.attributes().value("numerus") == QLatin1String("yes");
                inMessage = true;
            } else if (name == QLatin1String("name") && !inMessage) {
                context = xml.readElementText();
            } else if (inMessage && name == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (inMessage && name == QLatin1String("comment")) {
                message.comment = xml.readElementText();
            } else if (inMessage && name == QLatin1String("translation")) {
                message.type = xml.attributes().value("type").toString();
                if (!message.numerus)
                    message.translations.append(
                            xml.readElementText(QXmlStreamReader::IncludeChildElements));
            } else if (inMessage && name == QLatin1String("numerusform")) {
                message.translations.append(xml.readElementText());
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            messages.append(message);
            inMessage = false;
        }
    }
    if (xml.hasError())
        *failure = QStringLiteral("%1: %2 at line %3")
                           .arg(path, xml.errorString())
                           .arg(xml.lineNumber());
    return messages;
}

// The arguments of a text ("%1", "%L2"); "%n" only where asked for, since a
// plural form may spell its number out ("one second").
QStringList placeholders(const QString &text, bool withCount)
{
    static const QRegularExpression argument(QStringLiteral("%L?(\\d{1,2}|n)"));
    QStringList found;
    QRegularExpressionMatchIterator it = argument.globalMatch(text);
    while (it.hasNext()) {
        const QString match = it.next().captured(0);
        if (withCount || !match.endsWith(QLatin1Char('n')))
            found.append(match);
    }
    found.sort();
    return found;
}

// The HTML tags of a text by name, opening and closing apart ("b", "/b").
QStringList htmlTags(const QString &text)
{
    static const QRegularExpression tag(QStringLiteral("<(/?)([A-Za-z][A-Za-z0-9]*)\\b[^<>]*>"));
    QStringList found;
    QRegularExpressionMatchIterator it = tag.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        found.append(match.captured(1) + match.captured(2).toLower());
    }
    found.sort();
    return found;
}

// The entities of a rich text ("&lt;", "&nbsp;", "&#039;"), sorted: a
// translation that writes "<" bare opens a tag where its source shows the
// sign, and one that drops "&nbsp;" lets a line break where it should not.
QStringList htmlEntities(const QString &text)
{
    static const QRegularExpression entity(
            QStringLiteral("&(?:[A-Za-z][A-Za-z0-9]*|#[0-9]+|#[xX][0-9A-Fa-f]+);"));
    QStringList found;
    QRegularExpressionMatchIterator it = entity.globalMatch(text);
    while (it.hasNext())
        found.append(it.next().captured(0));
    found.sort();
    return found;
}

// Where a text breaks a punctuation rule of its language: the offending spot
// with a few characters of context, or an empty text.
QString ruleBreak(const QString &text, const QRegularExpression &rule)
{
    const QRegularExpressionMatch match = rule.match(text);
    if (!match.hasMatch())
        return QString();
    const int from = std::max(0, match.capturedStart() - 12);
    return text.mid(from, match.capturedEnd() - from + 4);
}

QString listed(const QStringList &faults)
{
    const int shown = 12;
    QStringList lines = faults.mid(0, shown);
    if (faults.size() > shown)
        lines.append(QStringLiteral("... and %1 more").arg(faults.size() - shown));
    return lines.join(QLatin1Char('\n'));
}

// The text a reader of a report template sees in a language: its two
// templates without styles, comments, tags and the program's markers
// ("[%NAME1%]").
QString templateReadingText(const QString &code, QString *failure)
{
    static const QRegularExpression hidden(
            QStringLiteral("<style.*?</style>|<!--.*?-->|<[^<>]*>|%[A-Z][A-Z0-9_]*%"),
            QRegularExpression::DotMatchesEverythingOption);
    QString text;
    for (const char *kind : {"energy_full", "energy_compare"}) {
        QFile file(QStringLiteral(VELMORA_SOURCE_DIR "/resources/reports/%1_%2.html")
                           .arg(QLatin1String(kind), code));
        if (!file.open(QIODevice::ReadOnly)) {
            *failure = QStringLiteral("cannot open ") + file.fileName();
            return QString();
        }
        text += QString::fromUtf8(file.readAll()).remove(hidden) + QLatin1Char('\n');
    }
    return text;
}

// Each way a text writes a percent sign after a number or a placeholder
// ("50%", "20 %", "%1\u00A0%"), by what stands between them: "none", "space",
// "no-break space" or "narrow no-break space", with an example of each.
QMap<QString, QString> percentSpellings(const QString &text)
{
    static const QRegularExpression percent(
            QStringLiteral("(?:\\d|%L?\\d|%n)([ \\x{00A0}\\x{202F}]?)%(?![0-9nL])"));
    QMap<QString, QString> found;
    QRegularExpressionMatchIterator it = percent.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString gap = match.captured(1);
        const QString kind = gap.isEmpty()                ? QStringLiteral("none")
                             : gap == QLatin1String(" ")  ? QStringLiteral("space")
                             : gap.at(0) == QChar(0x00A0) ? QStringLiteral("no-break space")
                                                          : QStringLiteral("narrow no-break space");
        if (!found.contains(kind))
            found.insert(kind, text.mid(std::max(0, match.capturedStart() - 30),
                                        match.capturedLength() + 30));
    }
    return found;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void everyEntryTranslated_data();
    void everyEntryTranslated();
    void translationsKeepPlaceholdersAndTags_data();
    void translationsKeepPlaceholdersAndTags();
    void translationsFollowTheLanguagesRules_data();
    void translationsFollowTheLanguagesRules();
    void fingerNamesReadInsideTheSentence_data();
    void fingerNamesReadInsideTheSentence();
    void countsOutsidePluralFormsNeedNoAgreement_data();
    void countsOutsidePluralFormsNeedNoAgreement();
    void quotesAreTheLanguagesOwn_data();
    void quotesAreTheLanguagesOwn();
    void latinCataloguesHoldNoCyrillic_data();
    void latinCataloguesHoldNoCyrillic();
    void percentSignWrittenOneWay_data();
    void percentSignWrittenOneWay();
    void cataloguesHoldEveryTextOfTheCode();
    void compiledCataloguesTranslate_data();
    void compiledCataloguesTranslate();
    void toolkitTextsFollowTheLanguage();
    void printDialogFollowsArabic();
    void fileDialogFollowsTheLanguage_data();
    void fileDialogFollowsTheLanguage();
};

void TestTranslations::everyEntryTranslated_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : translatedLanguages)
        QTest::newRow(qPrintable(code)) << code;
}

void TestTranslations::everyEntryTranslated()
{
    QFETCH(QString, code);
    QString failure;
    const QList<CatalogueMessage> messages = readCatalogue(translationSourcePath(code), &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(!messages.isEmpty());

    QStringList faults;
    for (const CatalogueMessage &message : messages) {
        if (!message.type.isEmpty()) {
            faults.append(message.type + QLatin1Char(' ') + message.where());
            continue;
        }
        if (message.translations.isEmpty()
            || std::any_of(message.translations.cbegin(), message.translations.cend(),
                           [](const QString &text) { return text.trimmed().isEmpty(); }))
            faults.append(QStringLiteral("empty ") + message.where());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(listed(faults)));
}

void TestTranslations::translationsKeepPlaceholdersAndTags_data()
{
    everyEntryTranslated_data();
}

void TestTranslations::translationsKeepPlaceholdersAndTags()
{
    QFETCH(QString, code);
    QString failure;
    const QList<CatalogueMessage> messages = readCatalogue(translationSourcePath(code), &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    QStringList faults;
    for (const CatalogueMessage &message : messages) {
        const QStringList sourceArguments = placeholders(message.source, !message.numerus);
        const QStringList sourceTags = htmlTags(message.source);
        const QStringList sourceEntities = htmlEntities(message.source);
        for (const QString &translation : message.translations) {
            if (placeholders(translation, !message.numerus) != sourceArguments)
                faults.append(QStringLiteral("placeholders %1 of %2 in \"%3\"")
                                      .arg(sourceArguments.join(QLatin1Char(',')), message.where(),
                                           translation.left(60)));
            if (htmlTags(translation) != sourceTags)
                faults.append(QStringLiteral("HTML tags of %1 in \"%2\"")
                                      .arg(message.where(), translation.left(60)));
            if (htmlEntities(translation) != sourceEntities)
                faults.append(QStringLiteral("entities of %1 in \"%2\"")
                                      .arg(message.where(), translation.left(60)));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(listed(faults)));
}

void TestTranslations::translationsFollowTheLanguagesRules_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("pluralForms");
    QTest::addColumn<QList<int>>("formsOfOneNumber");
    QTest::addColumn<QString>("script");
    // The plural forms by the toolkit's rules for each language; a form that
    // stands for one number only (Arabic 0, 1 and 2; "1" where it has a form of
    // its own) may spell the number out instead of writing %n.
    const QList<int> none;
    const QList<int> first{0};
    QTest::newRow("ar") << "ar" << 6 << QList<int>{0, 1, 2} << "arabic";
    QTest::newRow("bs") << "bs" << 3 << none << "";
    QTest::newRow("cn") << "cn" << 1 << none << "cjk";
    QTest::newRow("cs") << "cs" << 3 << first << "";
    QTest::newRow("de") << "de" << 2 << first << "";
    QTest::newRow("el") << "el" << 2 << first << "greek";
    QTest::newRow("es") << "es" << 2 << first << "";
    QTest::newRow("fr") << "fr" << 2 << none << "french";
    QTest::newRow("hu") << "hu" << 1 << none << "";
    QTest::newRow("it") << "it" << 2 << first << "";
    QTest::newRow("jp") << "jp" << 1 << none << "cjk";
    QTest::newRow("ko") << "ko" << 1 << none << "";
    QTest::newRow("nl") << "nl" << 2 << first << "";
    QTest::newRow("pt") << "pt" << 2 << first << "";
    QTest::newRow("ro") << "ro" << 3 << first << "";
    QTest::newRow("ru") << "ru" << 3 << none << "";
    QTest::newRow("se") << "se" << 2 << first << "";
    QTest::newRow("sl") << "sl" << 4 << none << "";
    QTest::newRow("sr") << "sr" << 3 << none << "";
    QTest::newRow("tw") << "tw" << 1 << none << "cjk";
}

// What a machine can check of each language's own writing rules: its question
// mark and colon, no blank before a question mark, and a count in every plural
// form.
void TestTranslations::translationsFollowTheLanguagesRules()
{
    QFETCH(QString, code);
    QFETCH(int, pluralForms);
    QFETCH(QList<int>, formsOfOneNumber);
    QFETCH(QString, script);
    QString failure;
    const QList<CatalogueMessage> messages = readCatalogue(translationSourcePath(code), &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    // French sets a no-break space (narrow or not) before ":", "?", "!" and
    // ";"; every other language sets no blank at all before its question mark.
    const QRegularExpression blankBeforeQuestion(
            script == QLatin1String("french")
                    ? QStringLiteral("[ \\t\\n][:?!;]")
                    : QStringLiteral("[\\s\\x{00A0}\\x{202F}][?\\x{061F}]"));
    // Languages with a question mark of their own: no Latin "?" ending a
    // sentence; in Chinese and Japanese no ASCII "!" ending one either, and no
    // ASCII "?", ":" or "!" after a word of the language.
    const QString endOfSentence = QStringLiteral("(?=$|\\s|<|[\"\\x{00BB})\\]])");
    QRegularExpression foreignMark;
    if (script == QLatin1String("arabic") || script == QLatin1String("greek"))
        foreignMark.setPattern(QStringLiteral("\\?") + endOfSentence);
    else if (script == QLatin1String("cjk"))
        foreignMark.setPattern(QStringLiteral("[\\p{Han}\\p{Hiragana}\\p{Katakana}"
                                              "\\x{3001}-\\x{303F}\\x{FF01}-\\x{FF5E}]\\s*[?:!]"
                                              "|[?!]")
                               + endOfSentence);

    // A colon that follows a placeholder ("%1:", "<b>%1:</b>") in French needs
    // its no-break space, and in Chinese and Japanese is the full-width one:
    // the label put there is a word of the language.
    QRegularExpression colonAfterPlaceholder;
    if (script == QLatin1String("french"))
        colonAfterPlaceholder.setPattern(QStringLiteral("%\\d(?:</b>)?:"));
    else if (script == QLatin1String("cjk"))
        colonAfterPlaceholder.setPattern(QStringLiteral("%\\d(?:</b>)?\\s*:"));

    QStringList faults;
    for (const CatalogueMessage &message : messages) {
        if (message.numerus && message.translations.size() != pluralForms)
            faults.append(QStringLiteral("%1 plural forms instead of %2 in %3")
                                  .arg(message.translations.size())
                                  .arg(pluralForms)
                                  .arg(message.where()));
        for (int form = 0; form < message.translations.size(); ++form) {
            const QString &translation = message.translations.at(form);
            if (message.numerus && !formsOfOneNumber.contains(form)
                && !translation.contains(QLatin1String("%n")))
                faults.append(QStringLiteral("no %n in plural form %1 of %2")
                                      .arg(form)
                                      .arg(message.where()));
            QString spot = ruleBreak(translation, blankBeforeQuestion);
            if (!spot.isEmpty())
                faults.append(QStringLiteral("blank before the mark in \"%1\" of %2")
                                      .arg(spot, message.where()));
            if (!colonAfterPlaceholder.pattern().isEmpty()) {
                spot = ruleBreak(translation, colonAfterPlaceholder);
                if (!spot.isEmpty())
                    faults.append(QStringLiteral("colon after a placeholder in \"%1\" of %2")
                                          .arg(spot, message.where()));
            }
            if (!foreignMark.pattern().isEmpty()) {
                spot = ruleBreak(translation, foreignMark);
                if (!spot.isEmpty())
                    faults.append(QStringLiteral("Latin mark in \"%1\" of %2")
                                          .arg(spot, message.where()));
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(listed(faults)));
}

void TestTranslations::fingerNamesReadInsideTheSentence_data()
{
    everyEntryTranslated_data();
}

// The finger names meant for the inside of a sentence begin with a small
// letter (German writes its nouns with a capital, but its entries begin with
// the adjective), and the scan prompt filled with them says no word twice in a
// row ("este dedo: dedo pulgar").
void TestTranslations::fingerNamesReadInsideTheSentence()
{
    QFETCH(QString, code);
    QString failure;
    const QList<CatalogueMessage> messages = readCatalogue(translationSourcePath(code), &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    QString prompt;
    QStringList fullNames;
    QStringList faults;
    for (const CatalogueMessage &message : messages) {
        if (message.context == QLatin1String("NewExpWidget")
            && message.source.startsWith(QLatin1String("Place your <b>%1</b>")))
            prompt = message.translations.value(0);
        if (message.context != QLatin1String("FingerType")
            || message.comment != QLatin1String("inside a sentence"))
            continue;
        const QString name = message.translations.value(0);
        if (!name.isEmpty() && name.at(0).isUpper())
            faults.append(QStringLiteral("capital in \"%1\" of %2").arg(name, message.where()));
        if (message.source.endsWith(QLatin1String(" finger")))
            fullNames.append(name);
    }
    QCOMPARE(fullNames.size(), 10);
    QVERIFY(prompt.contains(QLatin1String("%1")));

    static const QRegularExpression tag(QStringLiteral("<[^<>]*>"));
    static const QRegularExpression repeatedWord(
            QStringLiteral("\\b(\\w+)\\W+\\1\\b"),
            QRegularExpression::CaseInsensitiveOption
                    | QRegularExpression::UseUnicodePropertiesOption);
    for (const QString &name : qAsConst(fullNames)) {
        const QString shown = prompt.arg(name).remove(tag);
        const QString spot = ruleBreak(shown, repeatedWord);
        if (!spot.isEmpty())
            faults.append(QStringLiteral("word twice in \"%1\" of the scan prompt").arg(spot));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(listed(faults)));
}

void TestTranslations::countsOutsidePluralFormsNeedNoAgreement_data()
{
    everyEntryTranslated_data();
}

// Texts that stand beside a number without a plural form: the suffix of the
// interval box (0.1 to 100) is a unit symbol, which agrees with every number,
// and "every second" writes no "1".
void TestTranslations::countsOutsidePluralFormsNeedNoAgreement()
{
    QFETCH(QString, code);
    QString failure;
    const QList<CatalogueMessage> messages = readCatalogue(translationSourcePath(code), &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    static const QRegularExpression digit(QStringLiteral("\\d"));
    QStringList faults;
    int checked = 0;
    for (const CatalogueMessage &message : messages) {
        const QString translation = message.translations.value(0);
        if (message.source == QLatin1String(" seconds")) {
            ++checked;
            if (translation.trimmed().size() > 5)
                faults.append(QStringLiteral("a word, not a unit symbol: \"%1\" of %2")
                                      .arg(translation, message.where()));
        } else if (message.source == QLatin1String("Every 1 second")) {
            ++checked;
            if (translation.contains(digit))
                faults.append(QStringLiteral("a number in \"%1\" of %2")
                                      .arg(translation, message.where()));
        }
    }
    QCOMPARE(checked, 3);
    QVERIFY2(faults.isEmpty(), qPrintable(listed(faults)));
}

void TestTranslations::quotesAreTheLanguagesOwn_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("quotes");
    // The double quotation marks each language writes; any other one in a text
    // (outside its HTML tags) was copied from the source.
    const QString guillemets = QStringLiteral("\u00AB\u00BB");
    const QString lowHigh = QStringLiteral("\u201E\u201C");
    const QString lowHighRight = QStringLiteral("\u201E\u201D");
    const QString english = QStringLiteral("\u201C\u201D");
    const QString corners = QStringLiteral("\u300C\u300D\u300E\u300F");
    QTest::newRow("ar") << "ar" << guillemets;
    QTest::newRow("bs") << "bs" << lowHigh;
    QTest::newRow("cn") << "cn" << english;
    QTest::newRow("cs") << "cs" << lowHigh;
    QTest::newRow("de") << "de" << lowHigh;
    QTest::newRow("el") << "el" << guillemets;
    QTest::newRow("es") << "es" << guillemets;
    QTest::newRow("fr") << "fr" << guillemets;
    QTest::newRow("hu") << "hu" << lowHighRight;
    QTest::newRow("it") << "it" << guillemets;
    QTest::newRow("jp") << "jp" << corners;
    QTest::newRow("ko") << "ko" << english;
    QTest::newRow("nl") << "nl" << english;
    QTest::newRow("pt") << "pt" << english;
    QTest::newRow("ro") << "ro" << lowHighRight;
    QTest::newRow("ru") << "ru" << guillemets;
    QTest::newRow("se") << "se" << QStringLiteral("\u201D");
    QTest::newRow("sl") << "sl" << lowHigh + QStringLiteral("\u00BB\u00AB");
    QTest::newRow("sr") << "sr" << lowHigh;
    QTest::newRow("tw") << "tw" << corners;
}

void TestTranslations::quotesAreTheLanguagesOwn()
{
    QFETCH(QString, code);
    QFETCH(QString, quotes);
    QString failure;
    const QList<CatalogueMessage> messages = readCatalogue(translationSourcePath(code), &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    const QString marks
            = QStringLiteral("\"\u00AB\u00BB\u201C\u201D\u201E\u300C\u300D\u300E\u300F");
    QString foreign;
    for (const QChar mark : marks)
        if (!quotes.contains(mark))
            foreign.append(mark);
    static const QRegularExpression tag(QStringLiteral("<[^<>]*>"));
    // A value quoted with the source's typewriter apostrophes ('%1').
    static const QRegularExpression apostrophes(QStringLiteral("'%\\d+'"));
    QStringList faults;
    for (const CatalogueMessage &message : messages) {
        for (const QString &translation : message.translations) {
            const QString shown = QString(translation).remove(tag);
            const QRegularExpressionMatch quoted = apostrophes.match(shown);
            if (quoted.hasMatch())
                faults.append(QStringLiteral("%1 in \"%2\" of %3")
                                      .arg(quoted.captured(0), shown, message.where()));
            for (const QChar mark : qAsConst(foreign)) {
                const int at = shown.indexOf(mark);
                if (at >= 0) {
                    faults.append(
                            QStringLiteral("%1 in \"%2\" of %3")
                                    .arg(mark)
                                    .arg(shown.mid(std::max(0, at - 20), 40), message.where()));
                    break;
                }
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(listed(faults)));
}

void TestTranslations::latinCataloguesHoldNoCyrillic_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("bs") << "bs";
    QTest::newRow("sr") << "sr";
}

// Bosnian and Serbian are written in Latin letters here: an entry copied from
// a Cyrillic text reads as another script in the middle of the program.
void TestTranslations::latinCataloguesHoldNoCyrillic()
{
    QFETCH(QString, code);
    QString failure;
    const QList<CatalogueMessage> messages = readCatalogue(translationSourcePath(code), &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(!messages.isEmpty());

    static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    QStringList faults;
    for (const CatalogueMessage &message : messages)
        for (const QString &translation : message.translations)
            if (translation.contains(cyrillic))
                faults.append(
                        QStringLiteral("\"%1\" of %2").arg(translation.left(50), message.where()));
    QVERIFY2(faults.isEmpty(), qPrintable(listed(faults)));
}

void TestTranslations::percentSignWrittenOneWay_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("spelling");
    // Czech, French, German, Russian, Slovenian and Swedish set a no-break
    // space before "%"; the others write it straight after the number.
    const QStringList spaced{"cs", "de", "fr", "ru", "se", "sl"};
    for (const QString &code : translatedLanguages)
        QTest::newRow(qPrintable(code)) << code
                                        << (spaced.contains(code) ? QStringLiteral("no-break space")
                                                                  : QStringLiteral("none"));
}

// One way of writing a percentage in each language, in the program's texts
// and in its report templates alike: "50%" on the screen and "50 %" in the
// report reads as two hands at work.
void TestTranslations::percentSignWrittenOneWay()
{
    QFETCH(QString, code);
    QFETCH(QString, spelling);
    QString failure;
    const QList<CatalogueMessage> messages = readCatalogue(translationSourcePath(code), &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    const QString reports = templateReadingText(code, &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    static const QRegularExpression tag(QStringLiteral("<[^<>]*>"));
    QStringList faults;
    int seen = 0;
    const auto check = [&](const QString &text, const QString &where) {
        const QMap<QString, QString> found = percentSpellings(text);
        seen += found.size();
        for (auto it = found.cbegin(); it != found.cend(); ++it)
            if (it.key() != spelling)
                faults.append(QStringLiteral("%1 before %: \"%2\" in %3")
                                      .arg(it.key(), it.value(), where));
    };
    for (const CatalogueMessage &message : messages)
        for (const QString &translation : message.translations)
            check(QString(translation).remove(tag), message.where());
    check(reports, QStringLiteral("the report templates"));
    QVERIFY(seen > 0);
    QVERIFY2(faults.isEmpty(), qPrintable(listed(faults)));
}

// lupdate over the sources must find exactly the texts that each translation
// source holds: a new text of the code that nobody translated, or a text that
// the code no longer has, fails here.
void TestTranslations::cataloguesHoldEveryTextOfTheCode()
{
#ifndef VELMORA_ALL_FOLDERS_BUILT
    QSKIP("only some folders are built; the code's texts are incomplete");
#else
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString scanned = dir.filePath(QStringLiteral("code.ts"));
    QStringList arguments{QStringLiteral("-extensions"), QStringLiteral("cpp,h,ui"),
                          QStringLiteral("-locations"), QStringLiteral("none"),
                          QStringLiteral("-silent")};
    const QStringList folders = QStringLiteral(VELMORA_TRANSLATED_FOLDERS)
                                        .split(QLatin1Char('|'), Qt::SkipEmptyParts);
    QVERIFY(!folders.isEmpty());
    arguments << folders << QStringLiteral("-ts") << scanned;
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(VELMORA_LUPDATE), arguments);
    QVERIFY2(lupdate.waitForFinished(120000), "lupdate did not finish");
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAll().constData());

    QString failure;
    const QList<CatalogueMessage> codeTexts = readCatalogue(scanned, &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QMap<QString, QString> expected;
    for (const CatalogueMessage &message : codeTexts)
        expected.insert(message.key(), message.where());
    QVERIFY(expected.size() > 1000);

    QStringList faults;
    for (const QString &code : translatedLanguages) {
        const QList<CatalogueMessage> messages
                = readCatalogue(translationSourcePath(code), &failure);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QSet<QString> held;
        for (const CatalogueMessage &message : messages) {
            held.insert(message.key());
            if (!expected.contains(message.key()))
                faults.append(code + QStringLiteral(": not in the code ") + message.where());
        }
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            if (!held.contains(it.key()))
                faults.append(code + QStringLiteral(": missing ") + it.value());
    }
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("run the update_translations target and translate:\n")
                        + listed(faults)));
#endif
}

void TestTranslations::compiledCataloguesTranslate_data()
{
    everyEntryTranslated_data();
}

// The compiled catalogue in the resources gives, for every singular text, the
// translation of its source, and one of the plural forms for a count.
void TestTranslations::compiledCataloguesTranslate()
{
    QFETCH(QString, code);
    QString failure;
    const QList<CatalogueMessage> messages = readCatalogue(translationSourcePath(code), &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/lang/velmora_%1.qm").arg(code)));

    QStringList faults;
    int plurals = 0;
    for (const CatalogueMessage &message : messages) {
        const QByteArray context = message.context.toUtf8();
        const QByteArray source = message.source.toUtf8();
        const QByteArray comment = message.comment.toUtf8();
        const char *disambiguation = message.comment.isEmpty() ? nullptr : comment.constData();
        if (message.numerus) {
            ++plurals;
            for (int count : {1, 2, 5, 21}) {
                const QString text = translator.translate(context.constData(), source.constData(),
                                                          disambiguation, count);
                if (!message.translations.contains(text))
                    faults.append(QStringLiteral("%1 for %2").arg(message.where()).arg(count));
            }
        } else if (translator.translate(context.constData(), source.constData(), disambiguation)
                   != message.translations.value(0)) {
            faults.append(message.where());
        }
    }
    QVERIFY(plurals > 0);
    QVERIFY2(faults.isEmpty(), qPrintable(listed(faults)));
    QVERIFY(!translator.translate("Language", "Langname").isEmpty());
}

// The toolkit's own buttons and file-list columns come from the program's
// catalogue of the language.
void TestTranslations::toolkitTextsFollowTheLanguage()
{
    const TestSupport::CatalogueLanguage translator(QStringLiteral("de"));
    QVERIFY(translator.isInstalled());

    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel
                             | QDialogButtonBox::Close | QDialogButtonBox::RestoreDefaults);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    QCOMPARE(buttons.button(QDialogButtonBox::Close)->text(), QStringLiteral("Schließen"));
    QCOMPARE(buttons.button(QDialogButtonBox::RestoreDefaults)->text(),
             QStringLiteral("Standardwerte wiederherstellen"));
    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("q"),
                    QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));

    QFileSystemModel files;
    QCOMPARE(files.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Größe"));
    QCOMPARE(files.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Typ"));
    QCOMPARE(files.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Änderungsdatum"));
}

// The print dialog's two-sided printing and page range read in Arabic,
// which the toolkit's own Arabic catalogue does not translate.
void TestTranslations::printDialogFollowsArabic()
{
    const TestSupport::CatalogueLanguage translator(QStringLiteral("ar"));
    QVERIFY(translator.isInstalled());

    QPrinter printer;
    QPrintDialog dialog(&printer);
    QStringList shown;
    for (const QRadioButton *button : dialog.findChildren<QRadioButton *>())
        shown.append(button->text());
    for (const char *text : {"Off", "Long side binding", "Short side binding", "Pages"}) {
        QVERIFY2(!shown.contains(QLatin1String(text)), text);
        QVERIFY2(shown.contains(QCoreApplication::translate("QPrintSettingsOutput", text)), text);
    }
    QStringList groups;
    for (const QGroupBox *group : dialog.findChildren<QGroupBox *>())
        groups.append(group->title());
    QVERIFY2(!groups.contains(QStringLiteral("Double Sided Printing")),
             qPrintable(groups.join('|')));
    QVERIFY2(groups.contains(QStringLiteral("الطباعة على الوجهين")), qPrintable(groups.join('|')));
}

void TestTranslations::fileDialogFollowsTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    for (const char *code : {"bs", "el", "ro", "sr"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

// The toolkit's file dialog and its question before a file is replaced read
// in the languages for which the toolkit has no catalogue of its own.
void TestTranslations::fileDialogFollowsTheLanguage()
{
    QFETCH(QString, code);
    const TestSupport::CatalogueLanguage translator(code);
    QVERIFY(translator.isInstalled());

    QFileDialog dialog(nullptr, QStringLiteral("t"), QDir::tempPath(), QStringLiteral("*.pdf"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList shown;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        shown.append(label->text());
    for (const QPushButton *button : dialog.findChildren<QPushButton *>())
        shown.append(button->text());
    for (const QToolButton *button : dialog.findChildren<QToolButton *>())
        shown.append(button->toolTip());
    for (const char *text :
         {"Look in:", "File &name:", "Files of type:", "&Save", "Back", "Forward",
          "Parent Directory", "Create New Folder", "List View", "Detail View"}) {
        const QString translated = QCoreApplication::translate("QFileDialog", text);
        QVERIFY2(translated != QLatin1String(text), text);
        QVERIFY2(!shown.contains(QLatin1String(text)), text);
        QVERIFY2(shown.contains(translated), text);
    }
    if (!qEnvironmentVariableIsEmpty("VELMORA_SHOT_DIR")) {
        dialog.resize(760, 460);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.grab().save(qEnvironmentVariable("VELMORA_SHOT_DIR")
                           + QStringLiteral("/filedialog-%1.png").arg(code));
    }
    // The kinds of the entries in its list.
    QVERIFY(QCoreApplication::translate("QFileDialog", "Folder", "All other platforms")
            != QLatin1String("Folder"));
    QVERIFY(QCoreApplication::translate("QFileDialog", "%1 File") != QLatin1String("%1 File"));
    const char *question = "%1 already exists.\nDo you want to replace it?";
    const QString asked = QCoreApplication::translate("QFileDialog", question);
    QVERIFY(asked != QLatin1String(question));
    QVERIFY(asked.contains(QStringLiteral("%1")));
}

VELMORA_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
