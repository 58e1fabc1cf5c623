#include "tests/support/testmain.h"
#include "tests/support/toolrun.h"

#include "reports/energycomparereport.h"
#include "reports/energyfullreport.h"
#include "reports/paramsreport.h"
#include "tests/app/testengine.h"
#include "tests/reports/energyreportfixture.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>

#include <QTemporaryDir>
#include <algorithm>

#include <memory>
#include <vector>

// The reports in Arabic, read back from the PDF that they write: the text
// runs from right to left, tables are mirrored, and every glyph is there.

namespace {

QImage rtlReportsPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 230, 255));
    QPainter painter(&image);
    painter.setPen(QPen(QColor(20, 60, 160), 3));
    painter.drawRect(image.rect().adjusted(1, 1, -2, -2));
    return image;
}

// What the full-scan window sets and adds before it takes the content.
void rtlReportsFillFull(EnergyFullReport &report)
{
    report.setReportFlag(QStringLiteral("CHAKRASCENTERS"), false);
    report.setReportFlag(QStringLiteral("CHAKRASNORMAL"), true);
    report.setReportValue(QStringLiteral("CHAKRASHEADER"), QStringLiteral("الشاكرات"));
    report.setReportValue(QStringLiteral("ANALYSISHEADER"), QStringLiteral("التحليل"));
    report.setReportValue(QStringLiteral("VERTEBRAENAME"), QStringLiteral("الفقرات"));
    report.setReportValue(QStringLiteral("BALANCELEGEND"), QStringLiteral("1. Heart  2. Liver"));
    report.setReportValue(QStringLiteral("PARAMSHEIGHT"), 300);
    report.setReportValue(QStringLiteral("DOSHASHEIGHT"), 200);
    const QList<QPair<const char *, QSize>> pictures
            = {{"logo.png", {500, 150}},        {"aura.png", {540, 360}},
               {"chakras.png", {540, 360}},     {"diagram.png", {540, 240}},
               {"diagrami.png", {540, 240}},    {"params.png", {1620, 900}},
               {"doshas.png", {1620, 600}},     {"vertebrae.png", {220, 480}},
               {"teeth.png", {220, 480}},       {"enneagram.png", {500, 500}},
               {"orgbalance.png", {540, 460}},  {"biorhythms.png", {540, 360}},
               {"meridian0.png", {120, 240}},   {"meridian1.png", {120, 240}},
               {"meridian2.png", {120, 240}},   {"meridian3.png", {120, 240}},
               {"lifestyle_1.png", {160, 160}}, {"lifestyle_2.png", {160, 160}},
               {"lifestyle_3.png", {160, 160}}, {"lifestyle_4.png", {160, 160}},
               {"lifestyle_5.png", {160, 160}}, {"lifestyle_6.png", {160, 160}}};
    for (const auto &picture : pictures)
        report.addImage(QString::fromLatin1(picture.first),
                        rtlReportsPicture(picture.second.width(), picture.second.height()));
}

// One word of a PDF page as pdftotext -bbox finds it: its box in points and
// its text (Arabic letters come one glyph to a word, in their shaped forms).
struct RtlReportsWord
{
    QRectF box;
    QString text;
};

using RtlReportsLine = QList<RtlReportsWord>;

int rtlReportsPageCount(const QString &pdf)
{
    const QRegularExpressionMatch pages
            = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                      .match(TestSupport::toolOutput(QStringLiteral("pdfinfo"), {pdf}));
    return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}

// The lines of a page, top to bottom, each with its words from left to
// right; a raised exponent is a line of its own.
QList<RtlReportsLine> rtlReportsLines(const QString &pdf, int page)
{
    const QString xml = TestSupport::toolOutput(QStringLiteral("pdftotext"),
                                                {QStringLiteral("-bbox"), QStringLiteral("-f"),
                                                 QString::number(page), QStringLiteral("-l"),
                                                 QString::number(page), pdf, QStringLiteral("-")});
    static const QRegularExpression word(
            QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                           "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QMap<int, RtlReportsLine> lines;
    for (auto it = word.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        RtlReportsWord found;
        found.box = QRectF(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                           QPointF(match.captured(3).toDouble(), match.captured(4).toDouble()));
        found.text = match.captured(5)
                             .replace(QLatin1String("&lt;"), QLatin1String("<"))
                             .replace(QLatin1String("&gt;"), QLatin1String(">"))
                             .replace(QLatin1String("&amp;"), QLatin1String("&"));
        // Words whose bottoms lie within two points of each other share a line.
        int key = qRound(found.box.bottom() * 10);
        for (auto line = lines.constBegin(); line != lines.constEnd(); ++line)
            if (qAbs(line.key() - key) <= 20)
                key = line.key();
        lines[key].append(found);
    }
    QList<RtlReportsLine> result;
    for (RtlReportsLine line : qAsConst(lines)) {
        std::sort(line.begin(), line.end(), [](const RtlReportsWord &a, const RtlReportsWord &b) {
            return a.box.left() < b.box.left();
        });
        result.append(line);
    }
    return result;
}

bool rtlReportsArabic(const QString &text)
{
    for (const QChar c : text)
        if (c.script() == QChar::Script_Arabic && c.isLetter())
            return true;
    return false;
}

// The Arabic letters of a text in their plain forms, marks and everything
// else left out.
QString rtlReportsArabicLetters(const QString &text)
{
    QString letters;
    for (const QChar c : text.normalized(QString::NormalizationForm_KC))
        if (c.script() == QChar::Script_Arabic && c.isLetter())
            letters += c;
    return letters;
}

// The Arabic letters of a line as they are read, from right to left.
QString rtlReportsReadLetters(const RtlReportsLine &line)
{
    QString text;
    for (auto it = line.crbegin(); it != line.crend(); ++it)
        text += rtlReportsArabicLetters(it->text);
    return text;
}

// The Arabic words of a line: its glyphs that touch each other joined, with
// their letters in reading order.
QList<RtlReportsWord> rtlReportsArabicWords(const RtlReportsLine &line)
{
    QList<RtlReportsWord> words;
    for (const RtlReportsWord &glyph : line) {
        const QString letters = rtlReportsArabicLetters(glyph.text);
        if (letters.isEmpty())
            continue;
        if (!words.isEmpty() && glyph.box.left() - words.last().box.right() < 1.0) {
            words.last().box |= glyph.box;
            words.last().text.prepend(letters);
        } else {
            words.append({glyph.box, letters});
        }
    }
    return words;
}

// The Arabic word of a line with these letters (the first one from the
// right); a null box when the line has none.
QRectF rtlReportsArabicWord(const RtlReportsLine &line, const QString &text)
{
    const QString letters = rtlReportsArabicLetters(text);
    const QList<RtlReportsWord> words = rtlReportsArabicWords(line);
    for (auto it = words.crbegin(); it != words.crend(); ++it)
        if (it->text == letters)
            return it->box;
    return QRectF();
}

const RtlReportsWord *rtlReportsFind(const RtlReportsLine &line, const QString &text)
{
    for (const RtlReportsWord &word : line)
        if (word.text == text)
            return &word;
    return nullptr;
}

// The leftmost and rightmost edges of the Arabic glyphs of a line.
QPair<qreal, qreal> rtlReportsArabicSpan(const RtlReportsLine &line)
{
    qreal left = 1e9;
    qreal right = -1e9;
    for (const RtlReportsWord &word : line) {
        if (!rtlReportsArabic(word.text))
            continue;
        left = qMin(left, word.box.left());
        right = qMax(right, word.box.right());
    }
    return {left, right};
}

// Every word of the PDF, page by page.
QList<QList<RtlReportsLine>> rtlReportsAllLines(const QString &pdf)
{
    QList<QList<RtlReportsLine>> pages;
    const int count = rtlReportsPageCount(pdf);
    for (int page = 1; page <= count; ++page)
        pages.append(rtlReportsLines(pdf, page));
    return pages;
}

// The powers of ten read "×10" and then the exponent, and no sign, percent
// sign or comparison ("<66%", ">79%") has moved to the other side of its
// number.
void rtlReportsCheckNumbers(const QList<QList<RtlReportsLine>> &pages)
{
    static const QRegularExpression movedSign(
            QStringLiteral("^\\d[\\d.,]*[-\u2212]$|^%\\d|^\\d[\\d.,]*%?[<>\u2264\u2265]$"));
    int powers = 0;
    for (int page = 0; page < pages.size(); ++page) {
        const QList<RtlReportsLine> &lines = pages.at(page);
        for (int l = 0; l < lines.size(); ++l) {
            for (const RtlReportsWord &word : lines.at(l)) {
                QVERIFY2(!movedSign.match(word.text).hasMatch(),
                         qPrintable(QStringLiteral("page %1: %2").arg(page + 1).arg(word.text)));
                QVERIFY2(!word.text.contains(QStringLiteral("\u00b2\u02c910")),
                         qPrintable(QStringLiteral("page %1: %2").arg(page + 1).arg(word.text)));
                if (!word.text.contains(QStringLiteral("\u00d710"))
                    || word.text.contains(QChar(0x02c9)))
                    continue;
                // The exponent, raised above the line, begins where "×10" ends.
                ++powers;
                bool exponent = false;
                for (int e = qMax(0, l - 2); e <= l; ++e)
                    for (const RtlReportsWord &raised : lines.at(e))
                        exponent = exponent
                                   || (raised.text == QLatin1String("-2")
                                       && qAbs(raised.box.left() - word.box.right()) < 2
                                       && raised.box.top() < word.box.top());
                QVERIFY2(exponent, qPrintable(QStringLiteral("page %1: %2 has no exponent after it")
                                                      .arg(page + 1)
                                                      .arg(word.text)));
            }
        }
    }
    QVERIFY(powers > 0);
}

// A line as it is read from left to right: its words, those that touch
// joined, the others a blank apart.
QString rtlReportsLineText(const RtlReportsLine &line)
{
    QString text;
    qreal end = -1e9;
    for (const RtlReportsWord &word : line) {
        if (!text.isEmpty() && word.box.left() - end > 1.0)
            text += QLatin1Char(' ');
        text += word.text;
        end = word.box.right();
    }
    return text.replace(QChar(0x00a0), QLatin1Char(' ')).remove(QChar(0x2060));
}

// Each range and comparison of the explanatory sentences reads from left to
// right as a whole on one line, as the tables' "66-79%" does: no "[40% - 20]"
// for "[20 - 40%]", no "10 - 8" for "8 - 10", no "[61 -" at a line's end.
void rtlReportsCheckRanges(const QList<QList<RtlReportsLine>> &pages, const QStringList &ranges)
{
    QStringList lines;
    for (const QList<RtlReportsLine> &page : pages)
        for (const RtlReportsLine &line : page)
            lines << rtlReportsLineText(line);
    for (const QString &range : ranges) {
        const QRegularExpression whole(QStringLiteral("(?<!\\d)(?<!\\d[.,])")
                                       + QRegularExpression::escape(range)
                                       + QStringLiteral("(?![.,]?\\d)"));
        QVERIFY2(!lines.filter(whole).isEmpty(),
                 qPrintable(range + QStringLiteral(" in none of: ")
                            + lines.filter(QRegularExpression(QStringLiteral("\\d")))
                                      .join(QStringLiteral(" | "))));
    }
}

// Pages as pictures for a look, when VELMORA_SHOT_DIR names a folder.
void rtlReportsShots(const QString &pdf, const QString &name)
{
    if (qEnvironmentVariableIsEmpty("VELMORA_SHOT_DIR"))
        return;
    const QString folder = qEnvironmentVariable("VELMORA_SHOT_DIR");
    QFile::remove(folder + QLatin1Char('/') + name + QStringLiteral(".pdf"));
    QFile::copy(pdf, folder + QLatin1Char('/') + name + QStringLiteral(".pdf"));
    TestSupport::toolOutput(QStringLiteral("pdftoppm"),
                            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                             pdf,
                             qEnvironmentVariable("VELMORA_SHOT_DIR") + QLatin1Char('/') + name});
}

// The ranges and comparisons of the sentences that explain the analysis in
// both energy reports: the energy's levels, the balance, the resilience, the
// energy reserve and the chakras' scale.
QStringList rtlReportsSentenceRanges()
{
    return {QStringLiteral("[0 - 20]"),    QStringLiteral("[20 - 40]"),
            QStringLiteral("[80 - 100]"),  QStringLiteral("[0 - 1.5]"),
            QStringLiteral("[1.5 - 2.3]"), QStringLiteral("[> 2.3]"),
            QStringLiteral("[> 50%]"),     QStringLiteral("[< 50%]"),
            QStringLiteral("[< 20%]"),     QStringLiteral("[20 - 40%]"),
            QStringLiteral("[41 - 60%]"),  QStringLiteral("[61 - 80%]"),
            QStringLiteral("[> 80%]"),     QStringLiteral("0 - 2"),
            QStringLiteral("2 - 4"),       QStringLiteral("6 - 8"),
            QStringLiteral("8 - 10")};
}

} // namespace

class TestRtlReports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void fullReport();
    void compareReports();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Engine> m_engine;
};

void TestRtlReports::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_engine = std::make_unique<Engine>();
    m_engine->setCurrentLangIndex(1);
    QCOMPARE(m_engine->currentLanguageLocale(), QStringLiteral("ar"));
    EnergyReportFixture::grantViewRights(EnergyReportFixture::allRights());
}

void TestRtlReports::cleanupTestCase()
{
    m_engine->setCurrentLangIndex(0);
    m_engine.reset();
}

void TestRtlReports::fullReport()
{
    auto file = EnergyReportFixture::load(m_dir, QStringLiteral("full.vdf"),
                                          EnergyReportFixture::Options());
    QVERIFY(file);
    EnergyFullReport report(false, true, true, true, true);
    report.setDataFile(file.get());
    report.setModules({"about", "lifestyle", "efield", "analysis", "areadiagram", "energydiagram",
                       "energybalance", "chakras", "chakrasdescr", "doshas", "vertebra", "teeth",
                       "enneagram", "biorhythms", "yinyang", "organs"});
    rtlReportsFillFull(report);
    const QString pdf = m_dir.filePath(QStringLiteral("full.pdf"));
    QVERIFY(report.saveToPDF(pdf, 150));
    rtlReportsShots(pdf, QStringLiteral("full"));
    const QList<QList<RtlReportsLine>> pages = rtlReportsAllLines(pdf);
    QVERIFY(pages.size() >= 16);

    // The heading "About Velmora": read from the right, the Arabic word
    // first, the product's name after it on its left.
    bool heading = false;
    for (const QList<RtlReportsLine> &page : pages) {
        for (const RtlReportsLine &line : page) {
            const RtlReportsWord *name = rtlReportsFind(line, QStringLiteral("Velmora"));
            if (!name || line.size() != 4 || rtlReportsReadLetters(line) != QStringLiteral("حول"))
                continue;
            heading = true;
            QVERIFY2(rtlReportsArabicSpan(line).first >= name->box.right(),
                     "the Arabic word stands left of the name");
        }
    }
    QVERIFY(heading);

    // The disclaimer closes every module, and none of its letters is
    // missing: each is a glyph of a face that has it, which the PDF's text
    // gives back. Its full stop ends its last line on the left.
    QFile arabicTemplate(QStringLiteral(":/reports/reports/energy_full_ar.html"));
    QVERIFY(arabicTemplate.open(QIODevice::ReadOnly));
    const QString templateText = QString::fromUtf8(arabicTemplate.readAll());
    const QRegularExpressionMatch disclaimer
            = QRegularExpression(QStringLiteral("<p><i>([^<]*)</i></p>")).match(templateText);
    QVERIFY(disclaimer.hasMatch());
    const QString disclaimerLetters = rtlReportsArabicLetters(disclaimer.captured(1));
    QVERIFY(disclaimerLetters.size() > 60);
    const int disclaimers = report.content().count(disclaimer.captured(0));
    QVERIFY(disclaimers >= 14);
    const QString pdfLetters = rtlReportsArabicLetters(
            TestSupport::toolOutput(QStringLiteral("pdftotext"), {pdf, "-"}));
    QCOMPARE(pdfLetters.count(disclaimerLetters), disclaimers);
    const QString lastWord = QStringLiteral("طبيبك");
    int stops = 0;
    for (const QList<RtlReportsLine> &page : pages) {
        for (const RtlReportsLine &line : page) {
            if (!rtlReportsReadLetters(line).endsWith(lastWord) || line.first().text != ".")
                continue;
            ++stops;
            QVERIFY2(line.first().box.center().x() < rtlReportsArabicSpan(line).first,
                     qPrintable(QStringLiteral("%1 %2")
                                        .arg(line.first().box.right())
                                        .arg(rtlReportsArabicSpan(line).first)));
        }
    }
    QCOMPARE(stops, disclaimers);

    // The organs table is mirrored: the systems' column on the right, the
    // organs' column left of it, the energies further left.
    const QString system = QCoreApplication::translate("DataFile", "System");
    const QString organ = QCoreApplication::translate("DataFile", "Organ");
    const QString energy = QCoreApplication::translate("DataFile", "Energy");
    const QString heart = QCoreApplication::translate("Organs and systems names", "Heart");
    QVERIFY(rtlReportsArabic(system) && rtlReportsArabic(organ) && rtlReportsArabic(heart));
    bool head = false;
    bool heartRow = false;
    for (const QList<RtlReportsLine> &page : pages) {
        for (const RtlReportsLine &line : page) {
            const QRectF systemBox = rtlReportsArabicWord(line, system);
            const QRectF organBox = rtlReportsArabicWord(line, organ);
            const QRectF energyBox = rtlReportsArabicWord(line, energy);
            if (!systemBox.isNull() && !organBox.isNull() && !energyBox.isNull()) {
                head = true;
                QVERIFY(systemBox.left() > organBox.right());
                QVERIFY(organBox.left() > energyBox.right());
            }
            const QRectF heartBox = rtlReportsArabicWord(line, heart);
            const RtlReportsWord *value = rtlReportsFind(line, QStringLiteral("5.00"));
            const RtlReportsWord *balance = rtlReportsFind(line, QStringLiteral("100.00"));
            if (heartBox.isNull() || !value || !balance)
                continue;
            heartRow = true;
            QVERIFY(heartBox.left() > value->box.right());
            QVERIFY(value->box.left() > balance->box.right());
        }
    }
    QVERIFY(head);
    QVERIFY(heartRow);

    rtlReportsCheckNumbers(pages);
    rtlReportsCheckRanges(pages, rtlReportsSentenceRanges());
    // A dosha's deviation keeps its sign in front.
    QVERIFY(pdfLetters.size() > 0);
    bool deviation = false;
    for (const QList<RtlReportsLine> &page : pages)
        for (const RtlReportsLine &line : page)
            deviation = deviation || rtlReportsFind(line, QStringLiteral("-2.50%"));
    QVERIFY(deviation);
}

void TestRtlReports::compareReports()
{
    std::vector<std::unique_ptr<DataFile>> documents;
    DataFileList list;
    for (const QByteArray &name : {QByteArray("Anna"), QByteArray("Bert")}) {
        EnergyReportFixture::Options options;
        options.name = name;
        documents.push_back(
                EnergyReportFixture::load(m_dir, QString::fromLatin1(name + ".vdf"), options));
        QVERIFY(documents.back());
        list.append(documents.back().get());
    }
    EnergyCompareReport report(false, true, true, false, false);
    report.setDataFileList(list);
    report.setModules({"about", "lifestyle", "efield", "analysis", "areadiagram", "energydiagram",
                       "energybalance", "chakras", "doshas", "enneagram"});
    report.setReportValue(QStringLiteral("CHAKRASHEADER"), QStringLiteral("الشاكرات"));
    report.setReportValue(QStringLiteral("ANALYSISHEADER"), QStringLiteral("التحليل"));
    const QString pdf = m_dir.filePath(QStringLiteral("compare.pdf"));
    QVERIFY(report.saveToPDF(pdf, 150));
    rtlReportsShots(pdf, QStringLiteral("compare"));
    const QList<QList<RtlReportsLine>> pages = rtlReportsAllLines(pdf);
    // The energy reserve table: colour, label and reserve from the right.
    int reserves = 0;
    for (const QList<RtlReportsLine> &page : pages) {
        for (const RtlReportsLine &line : page) {
            const RtlReportsWord *reserve = rtlReportsFind(line, QStringLiteral("45%"));
            const RtlReportsWord *name = rtlReportsFind(line, QStringLiteral("Anna"));
            if (!name)
                name = rtlReportsFind(line, QStringLiteral("Bert"));
            if (!reserve || !name)
                continue;
            ++reserves;
            QVERIFY(name->box.left() > reserve->box.right());
        }
    }
    QCOMPARE(reserves, 2);
    rtlReportsCheckNumbers(pages);
    rtlReportsCheckRanges(pages, rtlReportsSentenceRanges());

    ParamsReport params(false);
    params.setDataFileList(list);
    params.setReportValue(QStringLiteral("CHAKRASHEADER"), QStringLiteral("الشاكرات"));
    const QString paramsPdf = m_dir.filePath(QStringLiteral("params.pdf"));
    QVERIFY(params.saveToPDF(paramsPdf, 150));
    rtlReportsShots(paramsPdf, QStringLiteral("params"));
    const QList<RtlReportsLine> first = rtlReportsLines(paramsPdf, 1);
    // The title names the first document on the right, each label reading
    // from left to right within.
    const RtlReportsLine &title = first.first();
    const RtlReportsWord *anna = rtlReportsFind(title, QStringLiteral("Anna"));
    const RtlReportsWord *bert = rtlReportsFind(title, QStringLiteral("Bert"));
    QVERIFY(anna && bert);
    QVERIFY(anna->box.left() > bert->box.right());
    QStringList titleWords;
    for (const RtlReportsWord &word : title)
        titleWords << word.text;
    QVERIFY2(titleWords.join(QLatin1Char(' ')).contains(QStringLiteral("2021-03-03 09_05 - Anna")),
             qPrintable(titleWords.join(QLatin1Char(' '))));
    // The parameters' names stand right of their values.
    bool stress = false;
    for (const RtlReportsLine &line : first) {
        const RtlReportsWord *value = rtlReportsFind(line, QStringLiteral("3.50"));
        if (!value || !rtlReportsArabic(line.last().text))
            continue;
        stress = true;
        QVERIFY(rtlReportsArabicSpan(line).first > value->box.right());
    }
    QVERIFY(stress);
}

VELMORA_TEST_MAIN_PREPARED(TestRtlReports, TestSupport::useFixedDpi)
#include "tst_rtlreports.moc"
