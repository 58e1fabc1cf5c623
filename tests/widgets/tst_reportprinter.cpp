/*
 * Prints small documents with ReportPrinter and examines the output. Some tests write a PDF into a
 * temporary directory and read it back with pdftotext and pdfinfo, which give texts and word
 * positions; others print to an ImagePagedDevice and look at single pixels. The tests share one
 * AppConfig, loaded in initTestCase and released at the end, so each uses a settings group of its
 * own. Where stored values matter, the printer lives in an inner block and is destroyed before the
 * configuration is read.
 */
#include "tests/support/testmain.h"
#include "tests/support/toolrun.h"

#include "app/appconfig.h"
#include "app/drawhelpers.h"
#include "app/filehelpers.h"
#include "reports/pagemetrics.h"
#include "reports/pagepicture.h"
#include "widgets/imagepageddevice.h"
#include "widgets/reportprinter.h"

#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextFrame>

namespace {

// The text of every page of a PDF, in page order.
QStringList pdfPages(const QString &path)
{
    // The tool ends each page with a form feed, so splitting leaves one empty piece after the last
    // page. Just that piece is dropped, and a blank last page would still be counted.
    QStringList pages
            = TestSupport::toolOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")})
                      .split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    // Joins lines and runs of spaces, so that body text and page number can be compared as one
    // string such as "Body A 1".
    for (QString &page : pages)
        page = page.simplified();
    return pages;
}

struct Word
{
    QString text;
    QRectF box; // in PDF points, origin top left
};

// The words of the first page with their boxes (pdftotext -bbox).
QList<Word> pdfWords(const QString &path)
{
    // The two page options limit the output to page 1, so later pages can't add words.
    const QString html = TestSupport::toolOutput(QStringLiteral("pdftotext"),
                                                 {QStringLiteral("-bbox"), QStringLiteral("-f"),
                                                  QStringLiteral("1"), QStringLiteral("-l"),
                                                  QStringLiteral("1"), path, QStringLiteral("-")});
    QList<Word> words;
    // Captures 1 to 4 are the left, top, right and bottom edges, capture 5 is the text. The order
    // of the attributes in the pattern matters.
    const QRegularExpression word(
            QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                           "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    auto it = word.globalMatch(html);
    while (it.hasNext()) {
        const auto m = it.next();
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        words.append({m.captured(5), QRectF(topLeft, bottomRight)});
    }
    return words;
}

// A document laid out for the printer, with `pages` pages whose bodies read
// "Body A", "Body B", ...
void fillDocument(QTextDocument *document, ReportPrinter *printer, int pages)
{
    // Prepared twice: setHtml replaces the content together with the root frame that carries the
    // margins, so they have to be set again afterwards.
    printer->prepareDocument(document, printer->pageSizePixels());
    QString html;
    for (int i = 0; i < pages; ++i) {
        // The first paragraph gets no page break, since a break in front of it could leave an
        // empty page. From the second on, each paragraph starts a new page, so 3 gives A, B and C.
        html += QStringLiteral("<p%1>Body %2</p>")
                        .arg(i ? QStringLiteral(" style=\"page-break-before:always\"") : QString())
                        .arg(QChar('A' + i));
    }
    document->setHtml(html);
    printer->prepareDocument(document, printer->pageSizePixels());
}

QImage solidImage(int width, int height, const QColor &color)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// Allows a difference of less than 40 per channel, since printed pictures are scaled and their
// pixels can be blended. The colours compared here lie much further apart than that.
bool isColor(const QColor &actual, const QColor &expected)
{
    return qAbs(actual.red() - expected.red()) < 40 && qAbs(actual.green() - expected.green()) < 40
           && qAbs(actual.blue() - expected.blue()) < 40;
}

} // namespace

class TestReportPrinter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void freshDefaults();
    void headerWidensTheTopMargin();
    void settingsAreWrittenAndReadBack();
    void marginsStoredAsWholeMillimetres();
    void emptySettingsGroup();
    void logoIsAlwaysBuiltIn();
    void pageSizeIdResetsMargins();
    void prepareDocument();

    void pageNumberInThePdf();
    void pageNumberPlacement_data();
    void pageNumberPlacement();
    void pageOrderAndCopies_data();
    void pageOrderAndCopies();
    void rangeBeyondTheLastPage();
    void picturesOnEveryPage();
    void builtInPicturesArePrinted();
    void unpaginatedDocument();
    void refusedNewPageStopsPrinting();
    void nullDevice();

private:
    QString pdfPath(const QString &name) const { return m_dir.filePath(name + ".pdf"); }
    void printToPdf(ReportPrinter *printer, QTextDocument *document, const QString &path,
                    int from = 0, int to = 0, QPrinter::PageOrder order = QPrinter::FirstPageFirst,
                    int copies = 1, bool collate = false);
    // Deletes the directory and the PDFs in it when the test object goes away.
    QTemporaryDir m_dir;
};

void TestReportPrinter::initTestCase()
{
    QVERIFY(m_dir.isValid());
    AppConfig::instance()->load(configFilePath());
}

void TestReportPrinter::cleanupTestCase()
{
    AppConfig::release();
}

// A range from 0 to 0 prints the whole document. The PDF takes its page size from the printer
// under test, so that positions measured in it fit the document's layout.
void TestReportPrinter::printToPdf(ReportPrinter *printer, QTextDocument *document,
                                   const QString &path, int from, int to, QPrinter::PageOrder order,
                                   int copies, bool collate)
{
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(path);
    pdf.setPageSize(QPageSize(printer->pageSizeId()));
    printer->print(&pdf, document, from, to, order, copies, collate);
}

void TestReportPrinter::freshDefaults()
{
    // Nothing is stored under this group, so the values below are the built-in defaults.
    ReportPrinter printer(QStringLiteral("fresh"));
    QCOMPARE(printer.pageSizeId(), QPageSize::A4);
    QCOMPARE(printer.pageSizeName(), QStringLiteral("A4"));
    QCOMPARE(printer.pageSize(), QSizeF(210, 297));
    QCOMPARE(printer.pageMargins(), QMarginsF(10, 25, 10, 10));
    QVERIFY(printer.showPageNumbers());
    QCOMPARE(printer.pageNumbersAlignment(), int(Qt::AlignRight | Qt::AlignBottom));
    QCOMPARE(printer.pageNumbersFontSize(), 9);
    // The header (21.17 mm) is lower than the top margin.
    const QMarginsF pixels(mmToPixels(10, true), mmToPixels(25, false), mmToPixels(10, true),
                           mmToPixels(10, false));
    // The flag of mmToPixels picks the resolution: true for horizontal lengths, false for vertical
    // ones. Left and right therefore use true, top and bottom false.
    QCOMPARE(printer.effectiveMarginsPixels(), pixels);

    PagePicture *logo = printer.pagePicture(QStringLiteral("Logo"));
    PagePicture *header = printer.pagePicture(QStringLiteral("Header"));
    PagePicture *footer = printer.pagePicture(QStringLiteral("Footer"));
    QVERIFY(logo && header && footer);
    // An unknown name gives a null pointer, so callers have to spell the three names exactly.
    QCOMPARE(printer.pagePicture(QStringLiteral("Other")), nullptr);
    QCOMPARE(logo->pagePosition(), 0x24);
    // Alignments are Qt flags in hexadecimal: 0x82 is AlignVCenter | AlignRight, and the 0x84 of
    // header and footer is AlignVCenter | AlignHCenter.
    QCOMPARE(logo->alignment(), 0x82);
    QCOMPARE(logo->image(), QImage(QStringLiteral(":/reports/logo.png")));
    QCOMPARE(logo->image().size(), QSize(80, 80));
    QCOMPARE(logo->size(), QSizeF(14.11111111, 14.11111111));
    QCOMPARE(header->pagePosition(), 0x24);
    QCOMPARE(header->alignment(), 0x84);
    QCOMPARE(header->image(), QImage(QStringLiteral(":/reports/header.png")));
    // The built-in banner has the 9 : 1 shape of its printed size.
    QCOMPARE(header->image().size(), QSize(1080, 120));
    QCOMPARE(header->size(), QSizeF(190.5, 21.16666667));
    QCOMPARE(footer->pagePosition(), 0x44);
    QCOMPARE(footer->alignment(), 0x84);
    // There is no built-in footer; with size 0 x 0 it takes no room from the bottom margin.
    QVERIFY(footer->image().isNull());
    QCOMPARE(footer->size(), QSizeF(0, 0));
}

void TestReportPrinter::headerWidensTheTopMargin()
{
    ReportPrinter printer(QStringLiteral("widen"));
    PagePicture *header = printer.pagePicture(QStringLiteral("Header"));
    header->setImage(solidImage(1080, 120, Qt::red));
    header->setSize(QSizeF(190.5, 21.16666667));
    printer.setPageMargins(QMarginsF(10, 15, 10, 10));
    // The effective margin is the larger of the page margin and the picture's height. A margin of
    // 15 mm is less than 21.17, so the header decides; the 25 mm further down are more, so the
    // margin does. The side margins are not affected.
    QCOMPARE(printer.effectiveMarginsPixels().top(), mmToPixels(21.16666667, false));
    QCOMPARE(printer.effectiveMarginsPixels().left(), mmToPixels(10, true));

    printer.setPageMargins(QMarginsF(10, 25, 10, 10));
    QCOMPARE(printer.effectiveMarginsPixels().top(), mmToPixels(25, false));

    // A footer needs its height at the bottom.
    PagePicture *footer = printer.pagePicture(QStringLiteral("Footer"));
    footer->setImage(solidImage(100, 100, Qt::blue));
    footer->setSize(QSizeF(30, 30));
    // The footer has changed since the margins were last set, so they are worked out again here.
    // 30 mm against a margin of 10 gives 30.
    printer.updateContentMargins();
    QCOMPARE(printer.effectiveMarginsPixels().bottom(), mmToPixels(30, false));
}

void TestReportPrinter::settingsAreWrittenAndReadBack()
{
    const QImage headerImage = solidImage(90, 10, Qt::green);
    {
        // The block ends the printer's life before the configuration is read, so whatever is
        // written on destruction is there.
        ReportPrinter printer(QStringLiteral("stored"));
        printer.setPageMargins(QMarginsF(11, 22, 33, 44));
        printer.setShowPageNumbers(false);
        printer.setPageNumbersAlignment(Qt::AlignLeft | Qt::AlignTop);
        printer.setPageNumbersFontSize(14);
        PagePicture *header = printer.pagePicture(QStringLiteral("Header"));
        header->setImage(headerImage);
        header->setSize(QSizeF(90, 10));
        header->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    AppConfig *config = AppConfig::instance();
    // The printer's options lie in its own group, a picture's values in a second group named after
    // the printer's group, an underscore and the picture.
    QCOMPARE(config->intValue(QStringLiteral("stored/pagemargin_right")), 33);
    QCOMPARE(config->boolValue(QStringLiteral("stored/showpagenumbers"), true), false);
    // AlignLeft is 0x01 and AlignVCenter is 0x80, together 0x81.
    QCOMPARE(config->intValue(QStringLiteral("stored_Header/alignment")), 0x81);

    // A second printer with the same group has nothing but the stored values to start from.
    ReportPrinter printer(QStringLiteral("stored"));
    QCOMPARE(printer.pageMargins(), QMarginsF(11, 22, 33, 44));
    QVERIFY(!printer.showPageNumbers());
    QCOMPARE(printer.pageNumbersAlignment(), int(Qt::AlignLeft | Qt::AlignTop));
    QCOMPARE(printer.pageNumbersFontSize(), 14);
    PagePicture *header = printer.pagePicture(QStringLiteral("Header"));
    QCOMPARE(header->alignment(), 0x81);
    QCOMPARE(header->size(), QSizeF(90, 10));
    // A stored image may come back in another pixel format, and images of different formats need
    // not compare equal, so it is converted first.
    QCOMPARE(header->image().convertToFormat(QImage::Format_ARGB32), headerImage);
    QCOMPARE(header->pagePosition(), 0x24);        // the band is fixed
    QCOMPARE(printer.pageSizeId(), QPageSize::A4); // the size is not stored
}

void TestReportPrinter::marginsStoredAsWholeMillimetres()
{
    {
        ReportPrinter printer(QStringLiteral("whole"));
        // Fractions are cut off, not rounded: 12.7 becomes 12, 25.9 becomes 25 and 0.5 becomes 0.
        printer.setPageMargins(QMarginsF(12.7, 25.9, 0.5, 10));
    }
    QCOMPARE(AppConfig::instance()->intValue(QStringLiteral("whole/pagemargin_left")), 12);
    ReportPrinter printer(QStringLiteral("whole"));
    QCOMPARE(printer.pageMargins(), QMarginsF(12, 25, 0, 10));
}

void TestReportPrinter::emptySettingsGroup()
{
    {
        // The braces matter: with round brackets this line would declare a function instead of a
        // printer.
        ReportPrinter printer{QString()};
        printer.setPageNumbersFontSize(13);
        PagePicture *header = printer.pagePicture(QStringLiteral("Header"));
        // Without a group the header has no built-in picture, while the logo keeps its own.
        QVERIFY(header->image().isNull());
        QCOMPARE(header->size(), QSizeF(0, 0));
        QVERIFY(printer.pagePicture(QStringLiteral("Footer"))->image().isNull());
        PagePicture *logo = printer.pagePicture(QStringLiteral("Logo"));
        const QImage builtIn(QStringLiteral(":/reports/logo.png"));
        QVERIFY(!builtIn.isNull());
        QCOMPARE(logo->image(), builtIn);
        QCOMPARE(logo->size(), QSizeF(14.11111111, 14.11111111));
        // Gives the header something that could be stored, so that the missing key below means
        // something.
        header->setImage(solidImage(4, 4, Qt::red));
    }
    AppConfig *config = AppConfig::instance();
    // The options go to the top level; the pictures store nothing.
    QCOMPARE(config->intValue(QStringLiteral("pagenumbersfontsize")), 13);
    QVERIFY(!config->contains(QStringLiteral("_Header/picture")));
    QVERIFY(!config->contains(QStringLiteral("_Logo/size")));
}

void TestReportPrinter::logoIsAlwaysBuiltIn()
{
    AppConfig *config = AppConfig::instance();
    // Stores values that differ from the defaults in each of the four settings. If the printer
    // read any of them, one of the comparisons below would fail.
    config->beginGroup(QStringLiteral("logo_Logo"));
    config->setValue(QStringLiteral("alignment"), 1);
    config->setValue(QStringLiteral("pagepos"), 0x41);
    config->setValue(QStringLiteral("size"), QSizeF(50, 50));
    config->setImage(QStringLiteral("picture"), solidImage(3, 3, Qt::red), "PNG");
    config->endGroup();

    ReportPrinter printer(QStringLiteral("logo"));
    PagePicture *logo = printer.pagePicture(QStringLiteral("Logo"));
    QCOMPARE(logo->pagePosition(), 0x24);
    QCOMPARE(logo->alignment(), 0x82);
    const QImage builtIn(QStringLiteral(":/reports/logo.png"));
    // A missing resource would load as a null image, and two null images are equal; this keeps the
    // next comparison from passing that way.
    QVERIFY(!builtIn.isNull());
    QCOMPARE(logo->image(), builtIn);
    QCOMPARE(logo->size(), QSizeF(14.11111111, 14.11111111));
}

void TestReportPrinter::pageSizeIdResetsMargins()
{
    ReportPrinter printer(QStringLiteral("size"));
    printer.setPageSizeId(QPageSize::A5);
    QCOMPARE(printer.pageSizeName(), QStringLiteral("A5"));
    QCOMPARE(printer.pageSize(), QSizeF(148, 210));
    // Choosing a size clears the margins, so a caller who wants margins has to set them after the
    // size.
    QCOMPARE(printer.pageMargins(), QMarginsF());
    QCOMPARE(printer.pageSizePixels(), QSizeF(mmToPixels(148, true), mmToPixels(210, false)));
    // Letter can be chosen, but the printer has no name for it.
    printer.setPageSizeId(QPageSize::Letter);
    QCOMPARE(printer.pageSizeName(), QString());
}

void TestReportPrinter::prepareDocument()
{
    ReportPrinter printer(QStringLiteral("prepare"));
    QTextDocument document;
    document.setPlainText(QStringLiteral("text"));
    printer.prepareDocument(&document, printer.pageSizePixels());
    QCOMPARE(document.pageSize(), printer.pageSizePixels());
    // The margins are carried by the root frame alone. A document margin other than 0 would be
    // added to them and shift the text.
    QCOMPARE(document.documentMargin(), 0.0);
    const QTextFrameFormat format = document.rootFrame()->frameFormat();
    const QMarginsF margins = printer.effectiveMarginsPixels();
    QCOMPARE(format.leftMargin(), margins.left());
    QCOMPARE(format.topMargin(), margins.top());
    QCOMPARE(format.rightMargin(), margins.right());
    QCOMPARE(format.bottomMargin(), margins.bottom());
    // The text still fits on one page after the margins have been taken off.
    QCOMPARE(document.pageCount(), 1);
}

void TestReportPrinter::pageNumberInThePdf()
{
    ReportPrinter printer(QStringLiteral("pdf"));
    QTextDocument document;
    fillDocument(&document, &printer, 1);
    const QString path = pdfPath(QStringLiteral("number"));
    printToPdf(&printer, &document, path);

    const QString info = TestSupport::toolOutput(QStringLiteral("pdfinfo"), {path});
    QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
    // The number stands at the bottom, so it follows the body text when the page is read.
    QCOMPARE(pdfPages(path), QStringList(QStringLiteral("Body A 1")));

    // "1" right-aligned against the right margin and centred in the bottom
    // margin band, at about 9 points.
    const double pt = 72 / 25.4;
    const QList<Word> words = pdfWords(path);
    // "Body", "A" and the page number.
    QCOMPARE(words.size(), 3);
    const Word number = words.last();
    QCOMPARE(number.text, QStringLiteral("1"));
    // The right edge of the number belongs at 200 mm, which is 566.9 points.
    QVERIFY2(qAbs(number.box.right() - (210 - 10) * pt) < 3,
             qPrintable(QString::number(number.box.right())));
    // The bottom margin is 10 mm high, so its middle lies 5 mm above the paper's edge: 292 mm from
    // the top, or 827.7 points.
    const double bandCentre = (297 - 5) * pt;
    QVERIFY2(qAbs(number.box.center().y() - bandCentre) < 3,
             qPrintable(QString::number(number.box.center().y())));
    QVERIFY2(number.box.height() > 7 && number.box.height() < 13,
             qPrintable(QString::number(number.box.height())));
    // The body starts at the top content margin.
    const Word body = words.first();
    QCOMPARE(body.text, QStringLiteral("Body"));
    // The left margin of 10 mm is 28.3 points. The top margin of 25 mm is 70.9, and the word's box
    // may begin up to 15 points below it, because the line has some room above the letters.
    QVERIFY(qAbs(body.box.left() - 10 * pt) < 3);
    QVERIFY(body.box.top() > 25 * pt - 1 && body.box.top() < 25 * pt + 15);
}

void TestReportPrinter::pageNumberPlacement_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("zeroMargins");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("top left") << int(Qt::AlignTop | Qt::AlignLeft) << false << true << true;
    QTest::newRow("switched off") << int(Qt::AlignBottom) << false << false << false;
    // The alignment must name the top or the bottom strip. Centred in both directions it names
    // neither, and no number is drawn.
    QTest::newRow("no band flag") << int(Qt::AlignHCenter | Qt::AlignVCenter) << false << true
                                  << false;
    // With a bottom margin of 0 the strip for the number has no height, so nothing is drawn
    // although numbers are switched on.
    QTest::newRow("all margins 0")
            << int(Qt::AlignBottom | Qt::AlignRight) << true << true << false;
}

void TestReportPrinter::pageNumberPlacement()
{
    QFETCH(int, alignment);
    QFETCH(bool, zeroMargins);
    QFETCH(bool, shown);
    QFETCH(bool, drawn);
    ReportPrinter printer(QStringLiteral("placement"));
    // The margins are set in both cases, because the rows share one settings group and a row could
    // otherwise start with the values of the one before.
    printer.setPageMargins(zeroMargins ? QMarginsF() : QMarginsF(10, 25, 10, 10));
    printer.setShowPageNumbers(shown);
    printer.setPageNumbersAlignment(alignment);
    QTextDocument document;
    fillDocument(&document, &printer, 1);
    const QString path = pdfPath(QStringLiteral("placement_%1").arg(QTest::currentDataTag()));
    printToPdf(&printer, &document, path);
    const QList<Word> words = pdfWords(path);
    // Two words belong to the body; a third is there only if the number was drawn.
    QCOMPARE(words.size(), drawn ? 3 : 2);
    if (!drawn)
        return;
    const double pt = 72 / 25.4;
    // At the top of the page the number is read before the body, so it is the first word here.
    const Word number = words.first();
    QCOMPARE(number.text, QStringLiteral("1"));
    QVERIFY(qAbs(number.box.left() - 10 * pt) < 3);
    // Half of the top margin of 25 mm.
    QVERIFY(qAbs(number.box.center().y() - 12.5 * pt) < 3);
}

void TestReportPrinter::pageOrderAndCopies_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("collate");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("pages");
    QTest::newRow("all") << int(QPrinter::FirstPageFirst) << 1 << false << 0 << 0 << "ABC";
    QTest::newRow("last page first")
            << int(QPrinter::LastPageFirst) << 1 << false << 0 << 0 << "CBA";
    // Collated copies repeat the whole run, uncollated ones repeat each page before the next.
    QTest::newRow("collated copies")
            << int(QPrinter::FirstPageFirst) << 2 << true << 0 << 0 << "ABCABC";
    QTest::newRow("uncollated copies")
            << int(QPrinter::FirstPageFirst) << 2 << false << 0 << 0 << "AABBCC";
    QTest::newRow("range") << int(QPrinter::FirstPageFirst) << 1 << false << 2 << 3 << "BC";
    // A range given backwards is printed backwards: 3 to 2 gives C, then B.
    QTest::newRow("range downwards")
            << int(QPrinter::FirstPageFirst) << 1 << false << 3 << 2 << "CB";
    // Last page first turns an ascending range round, so 1 to 2 gives B, then A.
    QTest::newRow("range last first")
            << int(QPrinter::LastPageFirst) << 1 << false << 1 << 2 << "BA";
}

void TestReportPrinter::pageOrderAndCopies()
{
    QFETCH(int, order);
    QFETCH(int, copies);
    QFETCH(bool, collate);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, pages);
    ReportPrinter printer(QStringLiteral("order"));
    QTextDocument document;
    fillDocument(&document, &printer, 3);
    // If the breaks did not give three pages, the letters expected below would mean nothing.
    QCOMPARE(document.pageCount(), 3);
    const QString path = pdfPath(QStringLiteral("order_%1").arg(QTest::currentDataTag()));
    printToPdf(&printer, &document, path, from, to, QPrinter::PageOrder(order), copies, collate);

    QStringList expected;
    // The printed number belongs to the page, not to its place in the output: "C" expects 'C' -
    // 'A' + 1 = 3 even when it comes out first.
    for (QChar page : pages)
        expected.append(QStringLiteral("Body %1 %2").arg(page).arg(page.unicode() - 'A' + 1));
    QCOMPARE(pdfPages(path), expected);
}

void TestReportPrinter::rangeBeyondTheLastPage()
{
    ReportPrinter printer(QStringLiteral("beyond"));
    QTextDocument document;
    fillDocument(&document, &printer, 1);
    const QString path = pdfPath(QStringLiteral("beyond"));
    // The range is not cut to the document's single page. Pages 2 and 3 come out with no body but
    // with their numbers.
    printToPdf(&printer, &document, path, 1, 3);
    QCOMPARE(pdfPages(path),
             QStringList({QStringLiteral("Body A 1"), QStringLiteral("2"), QStringLiteral("3")}));
}

void TestReportPrinter::picturesOnEveryPage()
{
    ReportPrinter printer(QStringLiteral("pictures"));
    PagePicture *header = printer.pagePicture(QStringLiteral("Header"));
    // The image has the 5 : 1 shape of its printed size. At 20 mm the header is lower than the top
    // margin of 25, and the footer's 8 mm fit into the bottom margin of 10, so neither widens a
    // margin.
    header->setImage(solidImage(1000, 200, Qt::red));
    header->setSize(QSizeF(100, 20));
    PagePicture *logo = printer.pagePicture(QStringLiteral("Logo"));
    logo->setImage(solidImage(80, 80, Qt::blue));
    logo->setSize(QSizeF(14.11111111, 14.11111111));
    PagePicture *footer = printer.pagePicture(QStringLiteral("Footer"));
    footer->setImage(solidImage(100, 100, Qt::green));
    footer->setSize(QSizeF(8, 8));
    footer->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Pictures were changed after the printer was built, so the margins are brought up to date
    // before the document is laid out with them.
    printer.updateContentMargins();

    QTextDocument document;
    fillDocument(&document, &printer, 2);
    // At the screen's resolution document pixels are device pixels.
    const int dpi = screenDpi(false);
    // The device gets a single resolution, so the positions computed below hold only if the screen
    // has the same one in both directions.
    QCOMPARE(screenDpi(true), dpi);
    ImagePagedDevice device;
    device.setResolution(dpi);
    printer.print(&device, &document);
    const QList<QImage> images = device.toImages();
    QCOMPARE(images.size(), 2);

    const QMarginsF m = printer.effectiveMarginsPixels();
    // Pictures are placed in the strip between the side margins, not across the whole paper.
    const double stripWidth = printer.pageSizePixels().width() - m.left() - m.right();
    const QPointF headerCentre(m.left() + stripWidth / 2, m.top() / 2);
    const double logoSide = mmToPixels(14.11111111, true);
    // The logo is aligned to the right, so its centre lies half its side before the strip's right
    // end. It covers the header there, if the two overlap.
    const QPointF logoCentre(m.left() + stripWidth - logoSide / 2, m.top() / 2);
    const double pageHeight = printer.pageSizePixels().height();
    // The footer is aligned to the left and 8 mm wide, so its centre lies 4 mm from the left
    // margin.
    const QPointF footerCentre(m.left() + mmToPixels(4, true), pageHeight - m.bottom() / 2);
    // Both pages are checked, as the pictures must not be limited to the first one.
    for (const QImage &image : images) {
        QCOMPARE(image.size(), QPageSize(QPageSize::A4).sizePixels(dpi));
        QVERIFY(isColor(image.pixelColor(headerCentre.toPoint()), Qt::red));
        QVERIFY(isColor(image.pixelColor(logoCentre.toPoint()), Qt::blue));
        QVERIFY(isColor(image.pixelColor(footerCentre.toPoint()), Qt::green));
        // Header: 100 x 20 mm, centred in the top strip.
        QVERIFY(isColor(image.pixelColor(qRound(headerCentre.x() - mmToPixels(48, true)), 40),
                        Qt::red));
        // The header's left edge is 50 mm from its centre: at 48 mm the page is still red, at 52
        // mm it is white paper.
        QVERIFY(isColor(image.pixelColor(qRound(headerCentre.x() - mmToPixels(52, true)), 40),
                        Qt::white));
        QVERIFY(isColor(image.pixelColor(5, 5), Qt::white));
    }
}

void TestReportPrinter::builtInPicturesArePrinted()
{
    ReportPrinter printer(QStringLiteral("builtin"));
    QTextDocument document;
    fillDocument(&document, &printer, 1);
    const int dpi = screenDpi(false);
    ImagePagedDevice device;
    device.setResolution(dpi);
    printer.print(&device, &document);
    const QList<QImage> images = device.toImages();
    QCOMPARE(images.size(), 1);
    const QImage page = images.first();

    // The header banner, centred in the top strip between the side margins.
    const QMarginsF m = printer.effectiveMarginsPixels();
    const double stripWidth = printer.pageSizePixels().width() - m.left() - m.right();
    const double headerWidth = mmToPixels(190.5, true);
    const double headerHeight = mmToPixels(21.16666667, false);
    // The banner is 190.5 mm wide and the strip 210 - 20 = 190, so it starts a quarter of a
    // millimetre left of the margin.
    const double headerLeft = m.left() + (stripWidth - headerWidth) / 2;
    // Half of what the banner leaves free in the top margin: (25 - 21.17) / 2, about 1.9 mm.
    const double headerTop = (m.top() - headerHeight) / 2;
    const QImage banner(QStringLiteral(":/reports/header.png"));
    // Pixel (10, 40) of the banner is followed to its place on paper. With 1080 x 120 pixels on
    // 190.5 x 21.17 mm that is 1.76 mm from the banner's left edge and 7.06 mm below its top.
    const QColor bannerStart = banner.pixelColor(10, 40);
    const QColor printedStart
            = page.pixelColor(qRound(headerLeft + 10 * headerWidth / banner.width()),
                              qRound(headerTop + 40 * headerHeight / banner.height()));
    // White paper would be too light to pass, so this shows that something was printed here; the
    // next two checks compare the colour itself, with some room for scaling.
    QVERIFY2(printedStart.lightness() < 200, qPrintable(printedStart.name()));
    QVERIFY(qAbs(printedStart.red() - bannerStart.red()) < 60);
    QVERIFY(qAbs(printedStart.blue() - bannerStart.blue()) < 60);
    // Nothing above the strip's centred banner.
    QCOMPARE(page.pixelColor(qRound(headerLeft + 10), qRound(headerTop) - 3), QColor(Qt::white));

    // The logo at the right end of the same strip, vertically centred, seen
    // through the banner's clear part.
    const double logoSide = mmToPixels(14.11111111, true);
    const QPoint logoCentre(qRound(m.left() + stripWidth - logoSide / 2), qRound(m.top() / 2));
    const QColor logo = page.pixelColor(logoCentre);
    // Bare paper or grey has equal red and blue, so a clear surplus of blue can come only from a
    // picture.
    QVERIFY2(logo.blue() > logo.red() + 60, qPrintable(logo.name()));
    QCOMPARE(page.pixelColor(qRound(m.left() + stripWidth) + 3, logoCentre.y()), QColor(Qt::white));
}

void TestReportPrinter::unpaginatedDocument()
{
    ReportPrinter printer(QStringLiteral("unpaginated"));
    // Without pictures only the text is on the page.
    printer.pagePicture(QStringLiteral("Logo"))->setImage(QImage());
    printer.pagePicture(QStringLiteral("Header"))->setImage(QImage());
    QTextDocument document;
    // A page size of 0 x 0 means that the document has no pages yet, which sends printing down a
    // path of its own.
    document.setPageSize(QSizeF(0, 0));
    document.setPlainText(QStringLiteral("Loose text"));
    ImagePagedDevice device;
    device.setResolution(72);
    printer.print(&device, &document);
    // The device got margins of 2 on every side, in its own units (points).
    QCOMPARE(device.pageLayout().margins(), QMarginsF(2, 2, 2, 2));
    QCOMPARE(document.pageSize(), QSizeF(0, 0)); // printed from a copy
    const QList<QImage> images = device.toImages();
    QCOMPARE(images.size(), 1);
    // The copy's root frame has a margin of 2 cm in device pixels, which the
    // document layout scales once more from the screen to the device.
    const QImage image = images.first();
    // Goes through the columns from the left, over the top quarter of the page, until one has a
    // dark pixel. It stays -1 on an empty page, which then fails the comparison with the margin.
    int firstInk = -1;
    for (int x = 0; x < image.width() && firstInk < 0; ++x)
        for (int y = 0; y < image.height() / 4; ++y)
            if (image.pixelColor(x, y).lightness() < 128) {
                firstInk = x;
                break;
            }
    // 2 cm at 72 dpi are 56.7 pixels, cut to 56. Scaled from the screen to the device, a screen of
    // 96 dpi gives 56 * 72 / 96 = 42.
    const double margin = int(2 / 2.54 * 72) * 72.0 / screenDpi(true);
    // The first letter starts a little to the right of the margin, hence the tolerance.
    QVERIFY2(qAbs(firstInk - margin) < 5, qPrintable(QString::number(firstInk)));
}

void TestReportPrinter::refusedNewPageStopsPrinting()
{
    // Lets the first request for a new page through and refuses the second. The first page needs
    // no request, so two pages exist when the refusal comes.
    class TwoPageDevice : public ImagePagedDevice
    {
    public:
        bool newPage() override
        {
            if (++m_newPages > 1)
                return false;
            return ImagePagedDevice::newPage();
        }
        // Counts refused requests as well as granted ones.
        int m_newPages = 0;
    };
    ReportPrinter printer(QStringLiteral("refused"));
    QTextDocument document;
    fillDocument(&document, &printer, 3);
    TwoPageDevice device;
    // A low resolution is enough, since only the number of pages is looked at.
    device.setResolution(30);
    printer.print(&device, &document);
    QCOMPARE(device.toImages().size(), 2);
    // One granted request and one refused. A third would mean that the printer went on after being
    // turned down.
    QCOMPARE(device.m_newPages, 2);
}

void TestReportPrinter::nullDevice()
{
    ReportPrinter printer(QStringLiteral("null"));
    QTextDocument document;
    // The document is empty and has not been prepared, so the call has to return without relying
    // on either argument.
    printer.print(nullptr, &document);
    QVERIFY(true); // nothing happens, nothing crashes
}

VELMORA_TEST_MAIN(TestReportPrinter)
#include "tst_reportprinter.moc"
