#include "tests/support/testmain.h"

#include "widgets/tablepagebreaks.h"

#include <QAbstractTextDocumentLayout>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <cmath>
#include <numeric>

namespace {

// A products list as the report writes it: a heading row for each finger
// and one row for each of its sectors, with a coloured name and the links.
QString tableBreaksList(const QVector<int> &groupRows)
{
    QString rows;
    for (int g = 0; g < groupRows.size(); ++g) {
        rows += QStringLiteral("<tr><td colspan=\"2\"><b>Finger %1</b></td></tr>").arg(g);
        for (int r = 0; r < groupRows.at(g); ++r)
            rows += QStringLiteral("<tr><td bgcolor=\"#ff8080\">Sector %1.%2</td>"
                                   "<td dir=\"ltr\"><a href=\"https://shop.example/p%1-%2/\">"
                                   "https://shop.example/p%1-%2/</a></td></tr>")
                            .arg(g)
                            .arg(r);
    }
    return QStringLiteral("<h1>Recommended products</h1><p>&nbsp;</p>"
                          "<table border=\"1\" style=\"border-style:solid\" cellspacing=\"-1\" "
                          "cellpadding=\"3\" width=\"100%\">")
           + rows + QStringLiteral("</table>");
}

// The page of each text line that starts a table cell, in reading order:
// "Finger 3" or "Sector 3.1" with the page it stands on.
QVector<QPair<QString, int>> tableBreaksLines(QTextDocument *document)
{
    document->pageCount();
    const qreal pageHeight = document->pageSize().height();
    QVector<QPair<QString, int>> lines;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        if (!text.startsWith(QLatin1String("Finger "))
            && !text.startsWith(QLatin1String("Sector ")))
            continue;
        const QRectF box = document->documentLayout()->blockBoundingRect(block);
        lines.append({text, int(std::floor(box.top() / pageHeight))});
    }
    return lines;
}

} // namespace

class TestTablePageBreaks : public QObject
{
    Q_OBJECT

private slots:
    void groupsKeepTogether_data();
    void groupsKeepTogether();
    void groupTallerThanAPage();
    void rowsStayWhole_data();
    void rowsStayWhole();
};

void TestTablePageBreaks::groupsKeepTogether_data()
{
    QTest::addColumn<QVector<int>>("groups");
    // Fingers with 1 to 9 sectors outside the band, as a full scan gives.
    QTest::newRow("ten fingers") << QVector<int>{5, 9, 3, 7, 6, 8, 2, 9, 4, 6};
    QTest::newRow("one sector each") << QVector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    QTest::newRow("two long ones") << QVector<int>{9, 9};
}

// At every page height from one that holds the longest finger to the whole
// list, no finger's
// heading stands alone at a page's foot and no finger's last row alone at
// the top of the next; nothing of the list is lost or repeated, and the
// rows keep their colours and links.
void TestTablePageBreaks::groupsKeepTogether()
{
    QFETCH(QVector<int>, groups);
    int parted = 0;
    for (int height = 320; height <= 900; height += 19) {
        QTextDocument document;
        document.setHtml(tableBreaksList(groups));
        document.setPageSize(QSizeF(500, height));
        const QString before = document.toPlainText().simplified();
        const QVector<QPair<QString, int>> unmended = tableBreaksLines(&document);
        keepTableGroupsTogether(&document);
        const QVector<QPair<QString, int>> lines = tableBreaksLines(&document);
        QCOMPARE(document.toPlainText().simplified(), before);
        QCOMPARE(lines.size(), unmended.size());
        for (int i = 0; i + 1 < lines.size(); ++i) {
            const bool heading = lines.at(i).first.startsWith(QLatin1String("Finger "));
            const bool nextHeading = lines.at(i + 1).first.startsWith(QLatin1String("Finger "));
            const bool lastOfGroup = i + 2 >= lines.size()
                                     || lines.at(i + 2).first.startsWith(QLatin1String("Finger "));
            // A heading with its first two rows.
            const bool twoRows = i + 2 < lines.size()
                                 && !lines.at(i + 2).first.startsWith(QLatin1String("Finger "));
            if (heading && !nextHeading)
                QVERIFY2(lines.at(i).second == lines.at(i + 1).second
                                 && (!twoRows || lines.at(i).second == lines.at(i + 2).second),
                         qPrintable(QStringLiteral("%1 alone at the foot of page %2 (%3 high)")
                                            .arg(lines.at(i).first)
                                            .arg(lines.at(i).second + 1)
                                            .arg(height)));
            if (!heading && !nextHeading && lastOfGroup)
                QVERIFY2(lines.at(i).second == lines.at(i + 1).second,
                         qPrintable(QStringLiteral("%1 alone at the top of page %2 (%3 high)")
                                            .arg(lines.at(i + 1).first)
                                            .arg(lines.at(i + 1).second + 1)
                                            .arg(height)));
        }
        for (int i = 0; i + 1 < unmended.size(); ++i)
            if (unmended.at(i).second != unmended.at(i + 1).second)
                ++parted;
        // The rows keep their colour and their links.
        const QString html = document.toHtml();
        QCOMPARE(html.count(QStringLiteral("href=\"https://shop.example/")),
                 std::accumulate(groups.cbegin(), groups.cend(), 0));
        QCOMPARE(html.count(QRegularExpression(QStringLiteral("bgcolor=\"#ff8080\""))),
                 std::accumulate(groups.cbegin(), groups.cend(), 0));
    }
    if (!qEnvironmentVariableIsEmpty("VELMORA_SHOT_DIR")) {
        QTextDocument document;
        document.setHtml(tableBreaksList(groups));
        document.setPageSize(QSizeF(500, 400));
        keepTableGroupsTogether(&document);
        QPdfWriter writer(qEnvironmentVariable("VELMORA_SHOT_DIR") + QStringLiteral("/groups_")
                          + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_')
                          + QStringLiteral(".pdf"));
        writer.setPageSize(QPageSize(QSizeF(500, 400), QPageSize::Point));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(72);
        document.print(&writer);
    }
    // The list met page breaks at all.
    QVERIFY(parted > 10);
}

// A finger with more rows than a page holds breaks where it falls.
void TestTablePageBreaks::groupTallerThanAPage()
{
    QTextDocument document;
    document.setHtml(tableBreaksList({40}));
    document.setPageSize(QSizeF(500, 300));
    const int pages = document.pageCount();
    QVERIFY(pages > 2);
    keepTableGroupsTogether(&document);
    QCOMPARE(document.pageCount(), pages);
}

void TestTablePageBreaks::rowsStayWhole_data()
{
    QTest::addColumn<bool>("headings");
    QTest::newRow("under fingers' headings") << true;
    QTest::newRow("a table without headings") << false;
}

// Rows of three products each: at every page height no page break parts a
// row, so that a sector's name has all its products beside it, and nothing
// of the table is lost.
void TestTablePageBreaks::rowsStayWhole()
{
    QFETCH(bool, headings);
    QString rows;
    for (int g = 0; g < 4; ++g) {
        if (headings)
            rows += QStringLiteral("<tr><td colspan=\"2\"><b>Finger %1</b></td></tr>").arg(g);
        for (int r = 0; r < 4; ++r) {
            QStringList links;
            for (int k = 0; k < 3; ++k)
                links << QStringLiteral("<a href=\"https://shop.example/p%1-%2-%3/\">"
                                        "https://shop.example/p%1-%2-%3/</a>")
                                 .arg(g)
                                 .arg(r)
                                 .arg(k);
            rows += QStringLiteral("<tr><td>Sector %1.%2</td><td>%3</td></tr>")
                            .arg(g)
                            .arg(r)
                            .arg(links.join(QStringLiteral("<br>")));
        }
    }
    const QString html = QStringLiteral("<h1>Recommended products</h1><table border=\"1\" "
                                        "cellspacing=\"-1\" cellpadding=\"3\" width=\"100%\">")
                         + rows + QStringLiteral("</table>");
    int parted = 0;
    for (int height = 200; height <= 600; height += 23) {
        for (const bool mended : {false, true}) {
            QTextDocument document;
            document.setHtml(html);
            document.setPageSize(QSizeF(500, height));
            const QString before = document.toPlainText().simplified();
            if (mended)
                keepTableGroupsTogether(&document);
            QCOMPARE(document.toPlainText().simplified(), before);
            document.pageCount();
            // The page of each row's name and of each of its products.
            QMap<QString, QSet<int>> pages;
            QString row;
            for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
                const QString text = block.text();
                if (text.startsWith(QLatin1String("Sector ")))
                    row = text;
                else if (!text.startsWith(QLatin1String("https://")))
                    continue;
                const QTextLayout *layout = block.layout();
                const QRectF box = document.documentLayout()->blockBoundingRect(block);
                for (int l = 0; l < layout->lineCount(); ++l)
                    pages[row].insert(int(std::floor(
                            (box.top() + layout->lineAt(l).rect().center().y()) / height)));
            }
            QCOMPARE(pages.size(), 16);
            for (auto it = pages.cbegin(); it != pages.cend(); ++it) {
                if (!mended) {
                    parted += it.value().size() > 1;
                    continue;
                }
                QVERIFY2(it.value().size() == 1,
                         qPrintable(QStringLiteral("%1 parted by a page break (%2 high)")
                                            .arg(it.key())
                                            .arg(height)));
            }
        }
    }
    // The rows met page breaks at all.
    QVERIFY(parted > 10);
}

VELMORA_TEST_MAIN(TestTablePageBreaks)
#include "tst_tablepagebreaks.moc"
