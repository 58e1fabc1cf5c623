/*
 * Tests the window that compares several scans: its views, their saved order, and the pictures,
 * tables and reports it puts out. Helpers build documents as text, compareTestCache() writes them
 * where the window looks for downloaded scans, and compareTestEntry() puts them on the shared
 * Compare list. The tests set that list's type filter and call CompareWindow::loadExperiments()
 * with the same type. An entry and its cached file are tied together by the id alone. Because the
 * list, the rights and the cache are shared by the whole process, init() and cleanup() reset them
 * around each test.
 */
#include "pictures/ballchart_p.h"
#include "tests/support/cataloguelanguage.h"
#include "tests/support/contrastprobe.h"
#include "tests/support/testmain.h"
#include "tests/support/textrecorder.h"
#include "tests/windows/reportpagetexts.h"
#include <QLocale>
#include <QPainter>

#include "reports/exportfingerparamsdialog.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/filehelpers.h"
#include "app/texthelpers.h"
#include "app/thememanager.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/items/carditem.h"
#include "cloud/items/compareitem.h"
#include "cloud/items/comparemodel.h"
#include "cloud/items/expitem.h"
#include "display/aurawidget.h"
#include "display/barchartwidget.h"
#include "display/colorbyindex.h"
#include "display/diagramwidget.h"
#include "display/fingerpanel.h"
#include "display/legendwidget.h"
#include "display/lineplotwidget.h"
#include "display/multiimagepanel.h"
#include "display/multiplotwidget.h"
#include "display/qplotwidget.h"
#include "display/sebcontainerwidget.h"
#include "document/datafile.h"
#include "document/fingerparams.h"
#include "document/fingerproperty.h"
#include "document/fingerpropertylist.h"
#include "glow/glowsectorlist.h"
#include "mainwindow/compare.h"
#include "pictures/aurawidget_p.h"
#include "pictures/ballchart.h"
#include "pictures/diagramwidget_p.h"
#include "pictures/doshaswidget.h"
#include "plot/barchartwidget_p.h"
#include "plot/lineplotseries.h"
#include "plot/lineplotwidget_p.h"
#include "plot/qplotboxwhiskers.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotpointsarray.h"
#include "plot/qplotsymbolicaxis.h"
#include "reports/balancewidget.h"
#include "reports/energycomparereport.h"
#include "reports/fullreportoptionsdialog.h"
#include "tests/app/modaldialog.h"
#include "tests/reports/energyreportfixture.h"
#include "tests/support/failedwrite.h"
#include "tests/windows/reportprogresswatch.h"
#include "ui_comparefieldswidget.h"
#include "ui_comparewindow.h"
#include "ui_editdocumentwindow.h"
#include "widgets/customprintpreviewdialog.h"
#include "widgets/exttextedit.h"
#include "widgets/menubuttonaction.h"
#include "widgets/overlaywidget.h"
#include "windows/comparison/comparefieldswidget.h"
#include "windows/comparison/comparewindow.h"
#include "windows/detail/editdocumentwindow.h"
#include "windows/detail/monstatwindow.h"
#include "windows/detail/paramsexportdialog.h"
#include "windows/detail/viewfingerwindow.h"
#include "windows/viewer/monwindow.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QListWidget>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

// The one place that names the folder, so that creating the download source and emptying the cache
// between tests mean the same folder.
QString compareTestCacheDir()
{
    return dataSubDirPath(QStringLiteral("cache"));
}

// The cache folder is made before the download source that is pointed at it. Later on
// ContentSourceManager tells compareTestCache() which file belongs to an id.
void initCompareWindowProcess()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + QStringLiteral("config.ini"));
    DebugLogger::instance()->init(QStringLiteral("logs"));
    QDir().mkpath(compareTestCacheDir());
    ContentSourceManager::instance()->createDownloadSource(
            compareTestCacheDir(), ContentSourceManager::EXP_DOWNLOAD_SOURCE);
}

// One finger node with its sectors, given as (men's name, women's name).
QByteArray compareTestFinger(const QByteArray &key, int finger,
                             const QList<QPair<QByteArray, QByteArray>> &sectors)
{
    using VdfTestFiles::item;
    // The area is 100 plus the finger number, so the ten fingers of a document can be told apart
    // by it: finger 7 has the area 107.
    QByteArray text = "<" + key + "><common>" + item("Finger", finger) + item("Area", 100 + finger)
                      + "</common><sectors>";
    for (int i = 0; i < sectors.size(); ++i) {
        const QByteArray n = QByteArray::number(i);
        text += item("Area" + n, 1) + item("Name" + n, sectors.at(i).first)
                + item("NameW" + n, sectors.at(i).second);
    }
    return text + "</sectors></" + key + ">";
}

// The ten fingers of a full scan.
QByteArray compareTestFingers()
{
    QByteArray nodes;
    // Right-hand fingers have the numbers 0 to 4 and left-hand ones 5 to 9. For n = 3, L3 gets 5 +
    // 3 - 1 = 7 and R3 gets 2.
    for (int n = 1; n <= 5; ++n) {
        nodes += compareTestFinger("L" + QByteArray::number(n), 5 + n - 1,
                                   {{"Heart", "Heart"}, {"Liver", "Liver"}});
        nodes += compareTestFinger("R" + QByteArray::number(n), n - 1,
                                   {{"Heart", "Heart"}, {"Liver", "Liver"}});
    }
    return "<fingers>" + nodes + "</fingers>";
}

// Bit flags, with All = 1 | 2 = 3. Passing CompareTestFingerNodes alone leaves the energy field
// out, and CompareTestField alone leaves the ten fingers out.
enum CompareTestParts { CompareTestField = 1, CompareTestFingerNodes = 2, CompareTestAll = 3 };

// A full-scan document of the report fixtures with the organs shown in the
// balance and, as asked, the energy field and the ten fingers.
QByteArray compareTestDocument(const QByteArray &name, double energy, double hs,
                               int parts = CompareTestAll)
{
    EnergyReportFixture::Options options;
    options.name = name;
    options.energy = energy;
    options.hs = hs;
    QByteArray text = EnergyReportFixture::documentText(options);
    // Switches on the first two organs for the balance view, whose legend then reads "1. Heart  2.
    // Liver". The replacement relies on the exact markup of the fixture: replace() changes
    // nothing, and reports nothing, when the searched text is not found.
    text.replace("<organs><organs>", "<organs><organs><ShowInOrgans0 value=\"1\"/>"
                                     "<ShowInOrgans1 value=\"1\"/>");
    if (!(parts & CompareTestField)) {
        const int start = text.indexOf("<efield>");
        const int end = text.indexOf("</efield>");
        // Removes the whole element, closing tag included: the length is the distance between the
        // two tags plus the 9 characters of the closing one.
        text.remove(start, end + int(qstrlen("</efield>")) - start);
    }
    // The fingers have to stand inside the energy element, so they are inserted between the end of
    // the organs and the end of the energy.
    if (parts & CompareTestFingerNodes)
        text.replace("</organs></energy>", "</organs>" + compareTestFingers() + "</energy>");
    return text;
}

// A full-scan document for the report's layout: a long name, the diagram
// of a real scan (25 places a hand, named after their finger sectors) and
// every enneagram type.
QByteArray compareLayoutDocument(const QByteArray &name, int seed)
{
    using VdfTestFiles::item;
    // The seed sets the scans apart: seed 2 gives an energy of 42 and 30 + 20 = 50 for the third
    // argument. All document parts are included.
    QByteArray text = compareTestDocument(name, 40.0 + seed, 30.0 + 10 * seed);
    // (finger, sector from 1) of the places of each hand.
    static const int right[25][2]
            = {{4, 6}, {2, 7}, {0, 3}, {0, 4}, {2, 6}, {1, 9}, {1, 8}, {1, 7}, {1, 6},
               {4, 1}, {2, 4}, {2, 5}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {3, 5}, {3, 7},
               {2, 2}, {3, 2}, {3, 9}, {3, 1}, {3, 8}, {3, 6}, {4, 3}};
    static const int left[25][2]
            = {{9, 6}, {7, 7}, {5, 5}, {5, 4}, {7, 1}, {6, 9}, {6, 1}, {6, 2}, {6, 3},
               {7, 3}, {9, 5}, {7, 2}, {6, 8}, {6, 7}, {6, 6}, {6, 5}, {8, 4}, {8, 2},
               {7, 5}, {8, 7}, {8, 9}, {8, 8}, {8, 1}, {8, 3}, {9, 3}};
    // Writes the 25 places of one hand as numbered items. The offset shifts the values of this
    // hand, so that the two hands of a scan do not draw the same outline.
    const auto side = [&](const QByteArray &tag, const int(*places)[2], double offset) {
        QByteArray entries = "<" + tag + ">" + item("count", 25);
        for (int i = 0; i < 25; ++i) {
            const QByteArray n = QByteArray::number(i);
            const GlowSectorList sectors(places[i][0]);
            // The tables count sectors from 1, while the document and GlowSectorList count from 0.
            const int sector = places[i][1] - 1;
            // A place is named after its sector where the finger's list reaches that far.
            // Otherwise it gets a made-up name such as "Organ 7", so that an index past the end is
            // never read.
            const QByteArray organ = sector < int(sectors.size())
                                             ? QByteArray(sectors.at(size_t(sector)).name)
                                             : QByteArray("Organ ") + n;
            // A sine of the place number gives uneven values between -2 and 2 that are the same in
            // every run. The second value is this one plus 5, so it lies between 3 and 7.
            // areaDiagramOnTheScaleOfItsValues() depends on this range.
            const double value = std::sin(i * 0.7 + seed + offset) * 2.0;
            entries += item("Name" + n, organ) + item("Value" + n, QByteArray::number(value))
                       + item("ValueI" + n, QByteArray::number(5.0 + value))
                       + item("Finger" + n, places[i][0]) + item("Sector" + n, sector);
        }
        return entries + "</" + tag + ">";
    };
    text.replace("</common></diagram>",
                 "</common>" + side("left", left, 0.0) + side("right", right, 1.3) + "</diagram>");
    QByteArray types;
    const char *const keys[] = {"reformer",     "helper",   "archiever", "individualist",
                                "investigator", "loyalist", "enthusiast"};
    // The remainder keeps the values between 10 and 89 for the seeds used here. Seed 1 and t = 2
    // give 10 + (7 + 26) % 80 = 43.
    for (int t = 0; t < 7; ++t)
        types += item(keys[t], QByteArray::number(10 + (seed * 7 + t * 13) % 80));
    // Takes the place of the two types the fixture writes, so that neither of them stands in the
    // document twice.
    text.replace("<enneagram><common>" + item("reformer", "10") + item("loyalist", "40"),
                 "<enneagram><common>" + types);
    return text;
}

// What the pages of a laid-out report show.
struct CompareReportPages
{
    // Tables that reach past the text area, by their first cell's text.
    QStringList widerTables;
    // Table rows whose top and bottom lie on different pages.
    QStringList splitRows;
    // The text of every page, in page order.
    QStringList pageTexts;
};

// Goes through the child frames recursively. A table is itself a frame, so tables nested in the
// cells of another table are reached too. Findings are appended to pages, and nothing in it is
// cleared.
void compareReportTables(QTextFrame *frame, QAbstractTextDocumentLayout *layout, double right,
                         double pageHeight, CompareReportPages &pages)
{
    for (QTextFrame *child : frame->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(child)) {
            const QRectF box = layout->frameBoundingRect(table);
            // A table is named in the findings by the text of its first two cells. With a single
            // column qMin() keeps the second lookup at column 0, and the first cell is then named
            // twice.
            const QString first = table->cellAt(0, 0).firstCursorPosition().block().text()
                                  + QLatin1Char('|')
                                  + table->cellAt(0, qMin(1, table->columns() - 1))
                                            .firstCursorPosition()
                                            .block()
                                            .text();
            // One unit of slack, so that rounding in the layout does not count as a table that is
            // too wide.
            if (box.right() > right + 1.0)
                pages.widerTables
                        << QStringLiteral("%1 (%2 > %3)").arg(first).arg(box.right()).arg(right);
            // The lines of a row's cells, not its blocks, move on to the next
            // page where the page ends.
            const auto lineY = [layout](const QTextBlock &block, bool last) {
                const QTextLayout *lines = block.layout();
                const double top = layout->blockBoundingRect(block).top();
                // A block without any line counts with its top edge alone; lineAt() would have
                // nothing to return for it. The position of a line is relative to its block, which
                // is why the block's top is added.
                if (lines->lineCount() == 0)
                    return top;
                const QTextLine line = lines->lineAt(last ? lines->lineCount() - 1 : 0);
                return top + line.y() + (last ? line.height() : 0.0);
            };
            for (int r = 0; r < table->rows(); ++r) {
                // Both values start at the far end, so the first cell of the row replaces them and
                // the others can only widen the range.
                double top = std::numeric_limits<double>::max();
                double bottom = 0.0;
                for (int c = 0; c < table->columns(); ++c) {
                    const QTextTableCell cell = table->cellAt(r, c);
                    top = qMin(top, lineY(cell.firstCursorPosition().block(), false));
                    bottom = qMax(bottom, lineY(cell.lastCursorPosition().block(), true));
                }
                // Pages follow each other without a gap in document coordinates, so a height
                // divided by the page height gives the page. One unit is taken off the bottom so
                // that a row ending exactly at the edge still belongs to the page it fills: with
                // pages of 1000, a bottom of 1000 gives 999 / 1000, page 0.
                if (int(top / pageHeight) != int((bottom - 1.0) / pageHeight))
                    pages.splitRows << QStringLiteral("%1 (%2 columns) row %3 on page %4")
                                               .arg(first)
                                               .arg(table->columns())
                                               .arg(r)
                                               .arg(int(top / pageHeight) + 1);
            }
        }
        compareReportTables(child, layout, right, pageHeight, pages);
    }
}

CompareReportPages compareReportPages(QTextDocument *document)
{
    CompareReportPages pages;
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    // Called for its effect, since the size is not used: it makes the layout finish. A text
    // document is laid out step by step, and positions read earlier could still lack the later
    // pages.
    layout->documentSize();
    const double pageHeight = document->pageSize().height();
    const QTextFrameFormat root = document->rootFrame()->frameFormat();
    // Right edge of the text area: the page width less the right margin of the root frame.
    const double right = document->pageSize().width() - root.rightMargin();
    compareReportTables(document->rootFrame(), layout, right, pageHeight, pages);
    pages.pageTexts = ReportPageTexts::pageTexts(document);
    return pages;
}

// A one-finger series of one picture with the given sectors.
QByteArray compareTestSeries(const QList<QPair<QByteArray, QByteArray>> &sectors)
{
    return VdfTestFiles::experiment("<fingerlist><fingers>" + compareTestFinger("img1", 2, sectors)
                                    + "</fingers></fingerlist>");
}

// An environment recording; a null intensity text leaves the intensity out.
// The labels stand at their point indexes.
QByteArray compareTestRecording(const QVector<double> &area, const QVector<double> &intensity,
                                const QMap<int, QString> &labels = {})
{
    // Writes the curve through the plot's own class, so the recording has the format the program
    // itself uses. The points get the times 100, 101, 102 and so on. Labels are attached by point
    // index, after all the points are there.
    const auto text = [&labels](const QVector<double> &values) {
        LinePlotWidgetPrivate plot;
        plot.addSeries(QStringLiteral("a"));
        for (int i = 0; i < values.size(); ++i)
            plot.series(0)->appendValue(values.at(i), 100 + i);
        for (auto it = labels.constBegin(); it != labels.constEnd(); ++it)
            plot.series(0)->setLabel(it.value(), it.key());
        return plot.seriesToBase64().toLatin1();
    };
    QByteArray data = VdfTestFiles::item("plots", text(area));
    // The area curve is stored under "plots" and the intensity under "plote". With no intensity
    // values the second item is missing altogether and is not written as an empty curve.
    if (!intensity.isEmpty())
        data += VdfTestFiles::item("plote", text(intensity));
    return VdfTestFiles::experiment("<plotdata>" + data + "</plotdata>");
}

// Writes the document into the experiment download cache under the id.
void compareTestCache(int id, const QByteArray &text)
{
    // The window finds a document by this file name only, so the id has to be the one given to
    // compareTestEntry(). An entry whose file is missing is passed over by the load, as
    // uncachedEntryIsSkipped() shows.
    TestSupport::writeFile(ContentSourceManager::instance()->getExpFileName(id), text);
}

// Puts the experiment into the comparison list with a card of that name.
void compareTestEntry(int id, ExperimentTypes::Type type, const QString &name,
                      const QString &comments = QString(), int sex = 0)
{
    QSharedPointer<CardItem> card(new CardItem);
    card->setName(name);
    // 0 stands for a man and 1 for a woman. In oneFingerSectorNames() this decides which of the
    // two names of a sector is used.
    card->setSex(sex);
    QSharedPointer<ExpItem> experiment(new ExpItem);
    experiment->setId(id);
    experiment->setExptype(type);
    experiment->setComments(comments);
    // The list takes an id once and refuses types that cannot be compared. Nothing is reported
    // from here, so a test that adds the same id twice still has one entry.
    Compare::instance()->add(card, experiment);
}

// The three documents of the full-scan tests, all cached and listed.
void compareTestThreeScans()
{
    // The three scans differ in energy (44.4, 52 and 38) and in the reserve value (44.5, 63.5 and
    // 20), so a view that mixes up its documents shows a wrong number. Several tests repeat these
    // figures in their expectations and have to change with them.
    compareTestCache(11, compareTestDocument("Anna", 44.4, 44.5));
    compareTestCache(12, compareTestDocument("Bert", 52.0, 63.5));
    compareTestCache(13, compareTestDocument("Cleo", 38.0, 20.0));
    compareTestEntry(11, ExperimentTypes::FULL_SCAN, QStringLiteral("Anna"), "first");
    compareTestEntry(12, ExperimentTypes::FULL_SCAN, QStringLiteral("Bert"), "second");
    compareTestEntry(13, ExperimentTypes::FULL_SCAN, QStringLiteral("Cleo"), "third");
    // Sets the list's type filter to the type that the callers then pass to loadExperiments().
    Compare::instance()->setExpType(ExperimentTypes::FULL_SCAN);
}

// Base64 text of a saved view order.
QString compareTestTabs(const QList<QPair<QString, bool>> &entries, qint64 count = -1)
{
    // Writes a saved order in the form the window reads: a 32-bit count, then a key and a visible
    // flag for each entry. The stream version is fixed so that the bytes do not depend on the Qt
    // version in use. A count other than -1 is written in place of the real one, which lets
    // savedOrder_data() announce more entries than follow.
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_6);
    stream << qint32(count == -1 ? entries.size() : count);
    for (const auto &entry : entries)
        stream << entry.first << entry.second;
    return QString::fromLatin1(bytes.toBase64());
}

QStringList compareToolBarKeys(CompareWindow &page)
{
    // The key names a view whatever the language of its text. An action without a key gives an
    // empty string, which is why the expected lists end with "".
    QStringList keys;
    for (QAction *action : page.form()->EnFieldToolBar->actions())
        keys << action->property("key").toString();
    return keys;
}

QList<ViewFingerWindow *> compareTopLevelFingerWindows()
{
    // A finger window opened by a click is a window of its own and is found through the
    // application. The finger windows embedded in the page's tabs are not top-level widgets and do
    // not count here.
    QList<ViewFingerWindow *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<ViewFingerWindow *>(widget))
            windows << window;
    }
    return windows;
}

void compareSaveShot(QWidget *widget, const QString &name)
{
    // Without the VELMORA_SHOT_DIR environment variable no picture is taken, and an ordinary run
    // leaves no files behind.
    const QString dir = qEnvironmentVariable("VELMORA_SHOT_DIR");
    if (!dir.isEmpty())
        widget->grab().toImage().save(QStringLiteral("%1/%2.png").arg(dir, name));
}

// Whether a picture holds a patch of the colour (a legend mark or a bar).
bool compareColourShown(const QImage &image, const QColor &colour)
{
    // QColor::rgb() gives full opacity in the top byte, so every value compared with it below
    // needs 0xff there as well.
    const QRgb wanted = colour.rgb();
    int count = 0;
    // An opaque pixel of a 32-bit picture is its colour as it stands; other
    // pixels and pictures go through QImage::pixelColor.
    const bool rows32 = image.format() == QImage::Format_RGB32
                        || image.format() == QImage::Format_ARGB32
                        || image.format() == QImage::Format_ARGB32_Premultiplied;
    const bool opaque = image.format() == QImage::Format_RGB32;
    for (int y = 0; y < image.height(); ++y) {
        if (!rows32) {
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y).rgb() == wanted ? 1 : 0;
            continue;
        }
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        const QRgb *const end = row + image.width();
        for (const QRgb *pixel = row; pixel != end; ++pixel) {
            // Format_RGB32 does not define its top byte, so that byte is set before the
            // comparison. A partly transparent premultiplied pixel holds scaled channels, which
            // pixelColor() has to scale back first.
            if (opaque || qAlpha(*pixel) == 255)
                count += (*pixel | 0xff000000u) == wanted ? 1 : 0;
            else
                count += image.pixelColor(int(pixel - row), y).rgb() == wanted ? 1 : 0;
        }
    }
    // A few matching pixels may come about by chance where colours are blended, so at least twelve
    // are asked for. They are counted over the whole picture and need not touch each other.
    return count >= 12;
}

// The rights of init() with the account's type names.
void compareOutputRights(const QStringList &scanRights = QStringList())
{
    // Rights and names share one object: a right is a key set to true, a name is a text beside it.
    // These names turn up in the proposed file names, such as "Compare Stress Analysis" from
    // analysis_header.
    QJsonObject view{{QStringLiteral("analysis_name"), QStringLiteral("Analysis of stress")},
                     {QStringLiteral("analysis_header"), QStringLiteral("Stress Analysis")}};
    for (const QString &right :
         EnergyReportFixture::allRights()
                 + QStringList{"neurodynamic", "fingers", "efield_sectors", "export_to_csv",
                               "report", "analysis_balance"})
        view.insert(right, true);
    // The names of the scan types as the exports write them: "Compare Stress Test" and "Compare
    // Room Air" in stressTestAndEnvironmentOutputs() come from here. Rights passed by the caller
    // go into the same object.
    QJsonObject scan{{QStringLiteral("environment_name"), QStringLiteral("Room Air")},
                     {QStringLiteral("stress_test_name"), QStringLiteral("Stress Test")},
                     {QStringLiteral("one_finger_name"), QStringLiteral("One Finger")}};
    for (const QString &right : scanRights)
        scan.insert(right, true);
    const QJsonObject urls{{QStringLiteral("site"), QStringLiteral("https://velmora.example/")},
                           {QStringLiteral("site_name"), QStringLiteral("velmora.example")}};
    UserData::instance()->loadFunctions(QJsonObject{
            {QStringLiteral("functions"), QJsonObject{{QStringLiteral("view"), view},
                                                      {QStringLiteral("scan"), scan},
                                                      {QStringLiteral("urls"), urls}}}});
}

// A one-finger series, one picture per area value.
QByteArray compareOutputSeries(const QList<double> &areas)
{
    using VdfTestFiles::item;
    QByteArray pictures;
    for (int i = 0; i < areas.size(); ++i) {
        // The pictures are called img1, img2 and so on. The names of the two statistic sectors run
        // on from the picture's number: the first picture has 1 and 2, the second 2 and 3. The
        // export shows those of the first picture as "Sector 1" and "Sector 2".
        const QByteArray key = "img" + QByteArray::number(i + 1);
        pictures += "<" + key + "><common>" + item("Finger", 2)
                    + item("Area", QByteArray::number(areas.at(i))) + "</common><sectors>"
                    + item("Area0", 1) + item("Name0", "Heart") + item("NameW0", "Heart")
                    + item("AreaStat0", 1) + item("NameStat0", i + 1) + item("AreaStat1", 1)
                    + item("NameStat1", i + 2) + "</sectors></" + key + ">";
    }
    return VdfTestFiles::experiment("<fingerlist><fingers>" + pictures + "</fingers></fingerlist>");
}

void compareOutputLoadSeries(CompareWindow &page, const QList<QList<double>> &series)
{
    // An empty list of areas gives a document that has a finger list but no pictures. The ids
    // start at 51 in each call, so the files of an earlier call are overwritten while its entries
    // stay on the list. A caller that wants fewer series than before has to clear the list first.
    for (int i = 0; i < series.size(); ++i) {
        compareTestCache(51 + i, series.at(i).isEmpty()
                                         ? VdfTestFiles::experiment("<fingerlist></fingerlist>")
                                         : compareOutputSeries(series.at(i)));
        compareTestEntry(51 + i, ExperimentTypes::ONEFINGER_SCAN, QStringLiteral("Of %1").arg(i));
    }
    Compare::instance()->setExpType(ExperimentTypes::ONEFINGER_SCAN);
    page.loadExperiments(ExperimentTypes::ONEFINGER_SCAN);
}

QPlotNumericAxis *compareOutputValues(QPlotWidget *plot)
{
    // The cast is not checked, so the plot passed in has to have a numeric y axis, as the
    // one-finger statistics plot does.
    return static_cast<QPlotNumericAxis *>(plot->yAxis());
}

// The axis' tick labels tell the ticks apart.
bool compareOutputDistinctTicks(const QPlotNumericAxis *axis)
{
    // A set keeps equal texts once. Ticks at 0.2 and 0.4 written without decimals would both read
    // "0" and make the set smaller than the tick count. An axis whose ends coincide has nothing to
    // tell apart and passes.
    QSet<QString> labels;
    for (int i = 0; i < axis->tickCount(); ++i)
        labels.insert(axis->label(i));
    return axis->isEmptySpan() || labels.size() == axis->tickCount();
}

QStringList compareOutputXLabels(QPlotWidget *plot)
{
    // Also an unchecked cast: only a plot with a symbolic x axis may be passed.
    return static_cast<QPlotSymbolicAxis *>(plot->xAxis())->labels();
}

// "title yyyy-MM-dd hh_mm suffix.png", the file name a save dialog offered.
void compareOutputCheckName(const FileDialogSeen &seen, const QString &title, const QString &suffix,
                            const QString &extension)
{
    // QVERIFY returns from this helper only. The test is marked as failed, but the calling
    // function goes on with its next line.
    QVERIFY2(!seen.selectedFiles.isEmpty(), qPrintable(title));
    const QString name = QFileInfo(seen.selectedFiles.first()).fileName();
    // Title and suffix are escaped because they may hold characters with a meaning in a pattern,
    // and the pattern is anchored so that nothing may stand before or after the name. The time is
    // matched by its digits alone, so the minute in which the test runs does not matter. With the
    // title "Compare diagram" and the suffix " S", the time has to stand between the two.
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
            QRegularExpression::escape(title)
            + QStringLiteral(" \\d{4}-\\d\\d-\\d\\d \\d\\d_\\d\\d")
            + QRegularExpression::escape(suffix + QLatin1Char('.') + extension)));
    QVERIFY2(pattern.match(name).hasMatch(), qPrintable(name));
}

QList<EditDocumentWindow *> compareOutputEditors()
{
    // cleanup() does not close editors, so a test that opens one deletes it; it would otherwise be
    // counted by the next test that calls this.
    QList<EditDocumentWindow *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<EditDocumentWindow *>(widget))
            windows << window;
    }
    return windows;
}

// Waits for a modal dialog that is not expected; true when none came.
bool compareOutputNoDialog(const std::function<void()> &action)
{
    // A dialog that does come up is rejected, so that the action can return and the test fails
    // instead of hanging. Events are processed once more after the action to catch a dialog opened
    // from a queued call. The timer is held in a QPointer because it may already be gone by then,
    // and deleting a null pointer does nothing.
    bool shown = false;
    QPointer<QTimer> timer = whenModalShown<QDialog>([&shown](QDialog *dialog) {
        shown = true;
        dialog->reject();
    });
    action();
    QCoreApplication::processEvents();
    delete timer.data();
    return !shown;
}

QString compareOutputRun(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Gives an empty text when the program cannot be started or has not ended within a minute, so
    // the caller's search for a text fails. The exit code is not looked at.
    if (!process.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A Python script that prints the active sheet of the workbook named by its first argument as
// JSON, one array for each row. Dates and other values that JSON does not know are written as text
// through default=str. It needs the openpyxl package.
const char *const compareOutputWorkbook = R"(
import json, sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
print(json.dumps([[c.value for c in row] for row in ws.iter_rows()], default=str))
)";

// One environment recording to compare, with the labels of its own scan.
void compareTestRoomRecording()
{
    // statisticsWindow() counts on the four points and the two labels, and
    // statisticsNamesAnyFolderTakes() places labels of its own at the points 1 and 3.
    compareTestCache(
            31, compareTestRecording({10, 30, 20, 25}, {5, 7, 9, 8},
                                     {{0, QStringLiteral("Start")}, {2, QStringLiteral("Door")}}));
    compareTestEntry(31, ExperimentTypes::ENVIRONMENT_SCAN, QStringLiteral("Room 31"));
    Compare::instance()->setExpType(ExperimentTypes::ENVIRONMENT_SCAN);
}

} // namespace

// The height in pixels of the coloured bar standing in column x of a chart
// picture: value texts and lines are grey, bars are coloured.
int compareTestBarHeight(const QImage &image, int x)
{
    // Counts every coloured pixel of the column and not one unbroken run, so x has to be a column
    // that crosses the wanted bar alone. A grey has a saturation of 0, which leaves the limit of
    // 60 far from both kinds.
    int height = 0;
    for (int y = 0; y < image.height(); ++y)
        if (image.pixelColor(x, y).hsvSaturation() > 60)
            ++height;
    return height;
}

// The tests build their windows themselves, so the state of a view does not carry over from one to
// the next; what the process shares is reset in init() and cleanup(). Qt Test runs the slots in
// this order, each once for every row of the matching _data slot.
class TestCompareWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initCompareWindowProcess(); }
    void init();
    void cleanup();

    void compareListTakesComparableTypesOnce();
    void formBeforeLoading();
    void threeFullScansFillEveryView();
    void areaDiagramOnTheScaleOfItsValues();
    void fingerTabsShowTheChosenScan();
    void uncachedEntryIsSkipped();
    void documentWithoutEnergyField();
    void secondLoadWhileLoadingIsIgnored();
    void savedOrder_data();
    void savedOrder();
    void missingRightsRemoveViews();
    void nullFingerOpensNoWindow();
    void energyReserveLine_data();
    void energyReserveLine();
    void compareFieldsButtonsAndPicture();
    void otherTypeLoadsNothing();
    void clicksOpenFingerWindows();
    void stressTestsFillTheAnalysis();
    void environmentRecordings();
    void environmentChartsStartAtZero();
    void environmentEntropyOfShortRecording();
    void environmentViewIsTheMonitoringWindow();
    void lifestyleChartHasSixSpheres();
    void lifestyleChartInTheLanguage_data();
    void lifestyleChartInTheLanguage();
    void compareFieldsShowTheAnalysisEnergy();
    void graphsAndEnergyFieldDisplay();
    void oneFingerSectorNames();
    void rendersInBothThemes();

    void oneFingerPoints();
    void oneFingerBoxes_data();
    void oneFingerBoxes();
    void oneFingerZonesAndTitle();
    void oneFingerPictureAndExport();
    void oneFingerExportRegions_data();
    void oneFingerExportRegions();
    void fullScanPictures();
    void namesAsTheCatalogueGivesThem_data();
    void namesAsTheCatalogueGivesThem();
    void arabicNamesKeepTheirTime();
    void stressTestAndEnvironmentOutputs();
    void stressTestOutputsNotWritten_data();
    void stressTestOutputsNotWritten();
    void fullScanExport();
    void comparisonReport();
    void comparisonReportCancelled();
    void comparisonReportProgress_data();
    void comparisonReportProgress();
    void comparisonReportPages_data();
    void comparisonReportPages();
    void parametersReport();
    void statisticsWindow();
    void statisticsNamesAnyFolderTakes_data();
    void statisticsNamesAnyFolderTakes();
    void neurodynamicText();
    void balanceViewKeepsSystem();
};

// A view order saved by savedOrder() would rearrange the tool bar of every later window, so it is
// removed here. The type goes back to 0 so that setting FULL_SCAN is a real change again, which
// compareListTakesComparableTypesOnce() counts by its signal.
void TestCompareWindow::init()
{
    EnergyReportFixture::grantViewRights(
            EnergyReportFixture::allRights()
            + QStringList{QStringLiteral("neurodynamic"), QStringLiteral("fingers"),
                          QStringLiteral("efield_sectors"), QStringLiteral("export_to_csv"),
                          QStringLiteral("report"), QStringLiteral("analysis_balance")});
    AppConfig::instance()->remove(QStringLiteral("viewCompare/tabs"));
    Compare::instance()->clear();
    Compare::instance()->setExpType(0);
}

// Runs after a failed test as well, which is why leftover finger windows are deleted here and not
// only in the tests. The cache folder is removed and made anew, because several tests use the same
// ids, such as 11 to 13, for different documents.
void TestCompareWindow::cleanup()
{
    for (ViewFingerWindow *window : compareTopLevelFingerWindows())
        delete window;
    Compare::instance()->clear();
    QDir(compareTestCacheDir()).removeRecursively();
    QDir().mkpath(compareTestCacheDir());
}

void TestCompareWindow::compareListTakesComparableTypesOnce()
{
    Compare *compare = Compare::instance();
    QSignalSpy added(compare, &Compare::added);
    compareTestEntry(1, ExperimentTypes::FULL_SCAN, QStringLiteral("A"));
    compareTestEntry(1, ExperimentTypes::FULL_SCAN, QStringLiteral("A"));
    compareTestEntry(2, ExperimentTypes::ENVIRONMENT_SCAN, QStringLiteral("B"));
    compareTestEntry(3, ExperimentTypes::BA_SCAN, QStringLiteral("C"));
    compareTestEntry(4, ExperimentTypes::MEDITATION_SCAN, QStringLiteral("D"));
    compareTestEntry(5, ExperimentTypes::FULL_SCAN, QStringLiteral("E"));
    // Six additions leave three entries: the second one with id 1 is refused, and so are the
    // before/after and the meditation scan. The signal follows the accepted entries only, with 2,
    // 1, 2 for full scan, environment and full scan.
    QCOMPARE(compare->model()->rowCount(), 3);
    QCOMPARE(TestSupport::firstArgumentInts(added), (QList<int>{2, 1, 2}));
    QVERIFY(compare->containsAll({}));
    QVERIFY(compare->canCompareAll({}));

    QSignalSpy filter(compare, &Compare::expTypefilterChanged);
    compare->setExpType(ExperimentTypes::FULL_SCAN);
    compare->setExpType(ExperimentTypes::FULL_SCAN);
    // Setting the same type a second time must not send the signal again, since its receivers
    // would do their work for nothing.
    QCOMPARE(filter.count(), 1);
    QCOMPARE(compare->proxyModel()->rowCount(), 2);
    compare->setExpType(ExperimentTypes::ENVIRONMENT_SCAN);
    QCOMPARE(compare->proxyModel()->rowCount(), 1);

    // The index belongs to the filtered model. Row 0 there is id 2, the only environment scan,
    // although it was not the first entry added. Taking the row for one of the whole list would
    // risk removing a full scan.
    compare->removeAt(compare->proxyModel()->index(0, 0));
    QVERIFY(!compare->contains(2));
    QVERIFY(compare->contains(1));
}

void TestCompareWindow::formBeforeLoading()
{
    CompareWindow page;
    Ui::CompareWindow *ui = page.form();
    QCOMPARE(page.objectName(), QStringLiteral("CompareWindow"));
    QCOMPARE(ui->VEexpTypesViewWidget->currentWidget(), ui->EnFieldPage);
    QCOMPARE(ui->EnFieldStackedWidget->currentWidget(), ui->LifestylePage);
    // The saved order is empty: the first view of the group order is chosen.
    QVERIFY(ui->actionLifestyle->isChecked());
    QCOMPARE(compareToolBarKeys(page),
             (QStringList{"lifestyle", "compare", "fullscan", "chakras", "doshas", "enneagram",
                          "analysis", "balance", "diagramj", "diagrams", "fingers", "graphs",
                          "neurodynamic", ""}));
    // One less than the keys listed above: the last action on the bar carries no key and is not a
    // view.
    QCOMPARE(page.tabActions().size(), 13);
    QCOMPARE(ui->actionAnalysis->text(), QStringLiteral("Analysis of stress"));
    // A QAction without a tool tip of its own answers with its text, so either result means that
    // none was set.
    QVERIFY(ui->actionNeurodynamic->toolTip() == ui->actionNeurodynamic->text()
            || ui->actionNeurodynamic->toolTip().isEmpty());
    QCOMPARE(ui->FingersTab->count(), 10);
    QCOMPARE(ui->FingersTab->tabText(0), FingerType::name(FingerType::FINGER_1R));

    QSignalSpy back(&page, &CompareWindow::backClicked);
    ui->ReturnButton->click();
    QCOMPARE(back.count(), 1);
}

void TestCompareWindow::threeFullScansFillEveryView()
{
    compareTestThreeScans();
    CompareWindow page;
    page.resize(1200, 800);
    page.loadExperiments(ExperimentTypes::FULL_SCAN);

    QCOMPARE(page.dataFiles.size(), 3);
    QCOMPARE(page.dataFiles.at(1)->userName(), QStringLiteral("Bert"));
    QCOMPARE(page.dataFiles.at(1)->comments(), QStringLiteral("second"));
    QVERIFY(!page.overlay->isVisible());
    QVERIFY(page.form()->TopViewWidget->isEnabled());
    QCOMPARE(page.form()->VEexpTypesViewWidget->currentWidget(), page.form()->EnFieldPage);
    // The legends must agree on the colour of a document, as the user follows one scan through all
    // views by its colour.
    for (LegendWidget *legend : {page.fingersLegend, page.balanceLegend}) {
        QCOMPARE(legend->count(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(legend->rowColor(i), colorByIndex(quint32(i)));
    }
    QCOMPARE(page.fingersLegend->item(0)->text(), page.dataFiles.at(0)->defaultSaveFileName());
    QCOMPARE(page.auraWidget->viewCount(), 3);
    QCOMPARE(page.compareFields->count(), 3);
    for (BarChartWidget *chart : {page.leftEnergyChart, page.frontEnergyChart,
                                  page.rightEnergyChart, page.chakraAlignmentChart})
        QCOMPARE(chart->chartPrivate()->count(), 3);
    QCOMPARE(page.diagramS->legendWidget()->count(), 3);
    QCOMPARE(page.diagramJ->legendWidget()->count(), 3);
    QVERIFY(!page.doshasWidget->isEmpty());
    // Three documents: the neurodynamic view is offered.
    QVERIFY(page.form()->actionNeurodynamic->isVisible());
    QVERIFY(page.form()->actionDoshas->isVisible());
    // The page is never shown in this test, so isVisible() would be false for every child.
    // isVisibleTo() tells whether the button would be seen if the page were.
    QVERIFY(page.form()->ReportButton->isVisibleTo(&page));
    QVERIFY(!page.form()->StatisticsButton->isVisibleTo(&page));
    // The compare fields show the front projection in the contrast palette.
    for (MultiImagePanel *panel : page.compareFields->panels()) {
        // Nine pictures are three renderings with three projections each. Index 7 = 2 * 3 + 1 is
        // the third rendering, the contrast palette, with the front projection.
        QCOMPARE(panel->count(), 9);
        QCOMPARE(panel->currentIndex(), 7);
    }

    // A legend row change reaches the views that show one experiment.
    QCOMPARE(page.balanceWidget->legendLabel()->text(), QStringLiteral("1. Heart  2. Liver"));
    page.fingersLegend->setCurrentRow(2);
    for (int i = 0; i < 10; ++i) {
        // Checked first, because two null pointers would also compare as equal. The comparison
        // that follows is one of pointers: the window has to show the very object of the third
        // document.
        QVERIFY(page.fingerWindows.at(i)->fingerParam());
        QCOMPARE(page.fingerWindows.at(i)->fingerParam(),
                 page.dataFiles.at(2)->fingerParams()->get(FingerType::Type(i)));
    }
    // Row 1 is Bert with a reserve value of 63.5, shown rounded as 64%.
    page.diagramJ->legendWidget()->setCurrentRow(1);
    QCOMPARE(page.reserveLabel->text(), QStringLiteral("Energy reserve* 64%"));
}

// The area diagram draws the scans' deviations (about -2 .. +2 here) on the
// scale they have: each scan's line reaches out over the ring, no dot at
// its centre.
void TestCompareWindow::areaDiagramOnTheScaleOfItsValues()
{
    for (int i = 0; i < 3; ++i) {
        compareTestCache(71 + i, compareLayoutDocument("Scan " + QByteArray::number(i), i));
        compareTestEntry(71 + i, ExperimentTypes::FULL_SCAN, QStringLiteral("Scan %1").arg(i));
    }
    Compare::instance()->setExpType(ExperimentTypes::FULL_SCAN);
    CompareWindow page;
    page.resize(1200, 800);
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    DiagramWidgetPrivate *diagram = page.diagramS->diagram();
    QCOMPARE(diagram->diagrams().size(), 3);
    // The values that compareLayoutDocument() makes lie between -2 and 2. A much wider scale would
    // press all the lines together around the same distance from the centre.
    QCOMPARE(diagram->minValue(), -3);
    QCOMPARE(diagram->maxValue(), 3);
    // Drawn at a pixel ratio of 1.0, so that the centre and the radius, read after the drawing,
    // can be used directly as pixel positions in the picture.
    const QImage image = diagram->toPixmap(1000, 500, 1.0).toImage();
    const QPoint centre = diagram->leftCenter();
    const int radius = diagram->radius();
    QVERIFY(radius > 100);
    for (int d = 0; d < 3; ++d) {
        const QRgb colour = colorByIndex(quint32(d)).rgb();
        // Both start at the value that fails: if the colour is not found at all, farthest stays 0
        // and the first check below reports it.
        double nearest = radius;
        double farthest = 0.0;
        for (int y = centre.y() - radius; y <= centre.y() + radius; ++y) {
            for (int x = centre.x() - radius; x <= centre.x() + radius; ++x) {
                // Only the pure colour counts. Pixels blended at the smoothed edge of a line are
                // left out, and the line still has plenty of full ones.
                if (!image.valid(x, y) || image.pixel(x, y) != colour)
                    continue;
                const double r = std::hypot(x - centre.x(), y - centre.y());
                // The loops run over a square, and its corners lie outside the ring.
                if (r > radius)
                    continue;
                nearest = std::min(nearest, r);
                farthest = std::max(farthest, r);
            }
        }
        // With a radius of 200 the line has to get farther out than 120 pixels, and the check
        // after it wants every pixel of it to stay more than 20 away from the centre.
        QVERIFY2(farthest > 0.6 * radius, qPrintable(QStringLiteral("scan %1 reaches %2 of %3")
                                                             .arg(d)
                                                             .arg(farthest)
                                                             .arg(radius)));
        QVERIFY2(nearest > 0.1 * radius,
                 qPrintable(
                         QStringLiteral("scan %1 comes to %2 of the centre").arg(d).arg(nearest)));
    }
}

// The finger tab on screen shows the finger of the scan chosen in the
// legend, whether the tab was shown before the choice or first after it.
void TestCompareWindow::fingerTabsShowTheChosenScan()
{
    compareTestThreeScans();
    CompareWindow page;
    page.resize(1200, 800);
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    page.show();
    page.form()->actionFingers->trigger();
    QTabWidget *tabs = page.form()->FingersTab;
    // Gives the finger window of the current tab, or null unless there is exactly one and it is
    // really visible. A tab with a missing, hidden or doubled window thus fails at the caller's
    // QVERIFY.
    const auto shownWindow = [tabs] {
        const QList<ViewFingerWindow *> windows
                = tabs->currentWidget()->findChildren<ViewFingerWindow *>();
        return windows.size() == 1 && windows.first()->isVisible() ? windows.first() : nullptr;
    };
    ViewFingerWindow *first = shownWindow();
    QVERIFY(first);
    QCOMPARE(first->windowTitle(), FingerType::name(FingerType::FINGER_1R));
    QCOMPARE(first->fingerParam(),
             page.dataFiles.at(0)->fingerParams()->get(FingerType::FINGER_1R));

    page.fingersLegend->setCurrentRow(1);
    QCOMPARE(first->fingerParam(),
             page.dataFiles.at(1)->fingerParams()->get(FingerType::FINGER_1R));
    // FINGER_3L is shown for the first time after the scan was chosen, while FINGER_1R was on
    // screen before the choice and is returned to. Both have to show the second scan.
    for (int finger : {int(FingerType::FINGER_3L), int(FingerType::FINGER_1R)}) {
        tabs->setCurrentIndex(finger);
        ViewFingerWindow *window = shownWindow();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), FingerType::name(finger));
        QCOMPARE(window->fingerParam(),
                 page.dataFiles.at(1)->fingerParams()->get(FingerType::Type(finger)));
        QVERIFY(window->width() > 0 && window->height() > 0);
    }
}

void TestCompareWindow::uncachedEntryIsSkipped()
{
    compareTestCache(11, compareTestDocument("Anna", 44.4, 44.5));
    compareTestCache(13, compareTestDocument("Cleo", 38.0, 20.0));
    compareTestEntry(11, ExperimentTypes::FULL_SCAN, QStringLiteral("Anna"));
    // Bert is on the list, but no file was cached for id 12.
    compareTestEntry(12, ExperimentTypes::FULL_SCAN, QStringLiteral("Bert"));
    compareTestEntry(13, ExperimentTypes::FULL_SCAN, QStringLiteral("Cleo"));
    Compare::instance()->setExpType(ExperimentTypes::FULL_SCAN);
    CompareWindow page;
    QStringList texts;
    connect(page.overlay, &OverlayWidget::textChanged, this,
            [&] { texts << page.overlay->text(); });
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    // The text counts the entries that are tried and not the documents that come out of them, so
    // it runs up to 3 although two are loaded.
    QCOMPARE(texts, (QStringList{"Loading... (1/3)", "Loading... (2/3)", "Loading... (3/3)"}));
    QCOMPARE(page.dataFiles.size(), 2);
    QCOMPARE(page.dataFiles.at(1)->userName(), QStringLiteral("Cleo"));
    // Cleo is third on the list but second among the loaded documents, and it is the second place
    // that decides the colour. Views that index by document therefore stay in step with the
    // legend.
    QCOMPARE(page.fingersLegend->rowColor(1), colorByIndex(1));
    // Two documents are too few for this view; threeFullScansFillEveryView() finds it offered with
    // three.
    QVERIFY(!page.form()->actionNeurodynamic->isVisible());
}

void TestCompareWindow::documentWithoutEnergyField()
{
    compareTestCache(11, compareTestDocument("Anna", 44.4, 44.5));
    // Asking for the finger nodes alone takes the energy field out of the second document, so the
    // missing one stands between two complete ones and a shifted index shows.
    compareTestCache(12, compareTestDocument("Bert", 52.0, 63.5, CompareTestFingerNodes));
    compareTestCache(13, compareTestDocument("Cleo", 38.0, 20.0));
    compareTestEntry(11, ExperimentTypes::FULL_SCAN, QStringLiteral("Anna"));
    compareTestEntry(12, ExperimentTypes::FULL_SCAN, QStringLiteral("Bert"));
    compareTestEntry(13, ExperimentTypes::FULL_SCAN, QStringLiteral("Cleo"));
    Compare::instance()->setExpType(ExperimentTypes::FULL_SCAN);
    CompareWindow page;
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    QCOMPARE(page.dataFiles.size(), 3);
    QCOMPARE(page.auraWidget->viewCount(), 2);
    QCOMPARE(page.compareFields->count(), 2);
    // Every graph has a bar per document, in the document's colour; the
    // document without an energy field has one without a value.
    for (BarChartWidget *chart : {page.leftEnergyChart, page.frontEnergyChart,
                                  page.rightEnergyChart, page.chakraAlignmentChart}) {
        QCOMPARE(chart->chartPrivate()->count(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(chart->chartPrivate()->bar(i)->color, colorByIndex(quint32(i)));
            QCOMPARE(chart->chartPrivate()->bar(i)->name,
                     page.dataFiles.at(i)->defaultSaveFileName());
        }
    }
    for (BarChartWidget *chart :
         {page.leftEnergyChart, page.frontEnergyChart, page.rightEnergyChart}) {
        // A bar without a value holds NaN and keeps its place, name and colour. It has to be
        // tested with isnan(), since NaN does not compare as equal even to itself.
        QVERIFY(std::isnan(chart->chartPrivate()->bar(1)->value));
        QVERIFY(chart->chartPrivate()->bar(2)->value > 0);
    }
    // The shared legend names the documents in their colours; its row
    // selects the same experiment in every graph.
    QCOMPARE(page.graphsLegend->count(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(page.graphsLegend->rowColor(i), colorByIndex(quint32(i)));
        QCOMPARE(page.graphsLegend->item(i)->text(), page.dataFiles.at(i)->defaultSaveFileName());
    }
    page.graphsLegend->setCurrentRow(2);
    for (BarChartWidget *chart : {page.leftEnergyChart, page.frontEnergyChart,
                                  page.rightEnergyChart, page.chakraAlignmentChart})
        QCOMPARE(chart->chartPrivate()->currentIndex(), 2);
    // The third document's front bar, drawn in its colour where the second
    // document has nothing.
    const QImage front = page.frontEnergyChart->renderPixmap(600, 400).toImage();
    // Counts the clearly coloured pixels whose hue lies within 15 degrees of the wanted one, so
    // the shades of a bar count and not just its pure colour. The rows near the top and the bottom
    // edge are left out.
    const auto pixelsOfHue = [&front](int fromX, int toX, const QColor &colour) {
        int count = 0;
        for (int y = 40; y < 390; ++y)
            for (int x = fromX; x < toX; ++x) {
                const QColor pixel = front.pixelColor(x, y);
                count += pixel.saturation() > 80 && qAbs(pixel.hue() - colour.hue()) < 15 ? 1 : 0;
            }
        return count;
    };
    // In a picture 600 wide with three bars the third place runs from 400 to 600, and 460 to 540
    // is its middle. The colour of the second document is then looked for across the full width
    // and must not appear at all.
    QVERIFY(pixelsOfHue(460, 540, colorByIndex(2)) > 500);
    QCOMPARE(pixelsOfHue(0, 600, colorByIndex(1)), 0);
    // The energy field's second entry is the third document, in its colour.
    QCOMPARE(page.m_auraDocuments, (QList<DataFile *>{page.dataFiles.at(0), page.dataFiles.at(2)}));
    QCOMPARE(page.auraWidget->legendWidget()->count(), 2);
    QCOMPARE(page.auraWidget->legendWidget()->rowColor(0), colorByIndex(0));
    QCOMPARE(page.auraWidget->legendWidget()->rowColor(1), colorByIndex(2));
    QCOMPARE(page.auraWidget->aura()->entries().at(1).colour, colorByIndex(2));
    QCOMPARE(page.compareFields->panels().at(1)->topCaption(0),
             page.dataFiles.at(2)->defaultSaveFileName());
}

// A load turns the event loop between documents, so a command could start another load in the
// middle of it. The test does just that: the second call must leave no trace, and the commands
// must be off meanwhile and on again afterwards.
void TestCompareWindow::secondLoadWhileLoadingIsIgnored()
{
    compareTestThreeScans();
    CompareWindow page;
    bool sawLoading = false;
    bool commandsOff = false;
    bool done = false;
    // Runs in the event loop that the load turns between documents.
    connect(page.overlay, &OverlayWidget::textChanged, this, [&] {
        // The overlay's text changes for each document; only the first change starts the timer.
        if (done)
            return;
        done = true;
        // A timer of 0 ms makes the check run from the event loop, as a user's click would, and
        // not from inside the overlay's own signal.
        QTimer::singleShot(0, &page, [&] {
            sawLoading = page.isLoading();
            commandsOff = !page.form()->TopViewWidget->isEnabled()
                          && !page.parametersMenuAction->isEnabled();
            page.loadExperiments(ExperimentTypes::FULL_SCAN);
        });
    });
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    QVERIFY(done);
    QVERIFY(sawLoading);
    QVERIFY(commandsOff);
    // Three and not six: the nested call added no documents of its own.
    QCOMPARE(page.dataFiles.size(), 3);
    QCOMPARE(page.fingersLegend->count(), 3);
    QVERIFY(page.form()->TopViewWidget->isEnabled());
    QVERIFY(page.parametersMenuAction->isEnabled());
    QVERIFY(!page.isLoading());
}

void TestCompareWindow::savedOrder_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<bool>("doshasVisible");
    // The order of the form, which has to come out unchanged for every saved value that cannot be
    // read in full.
    const QStringList form{"lifestyle", "compare",  "fullscan",     "chakras",  "doshas",
                           "enneagram", "analysis", "balance",      "diagramj", "diagrams",
                           "fingers",   "graphs",   "neurodynamic", ""};
    // Each known entry moves to the position it has in the saved list, and the rest keep their
    // order around it. fullscan goes to 0 and doshas to 2. The unknown key at position 1 is passed
    // over, which leaves that place to lifestyle. A hidden view keeps its place on the bar.
    QTest::newRow("energy field first, doshas hidden")
            << compareTestTabs({{"fullscan", true}, {"unknown", true}, {"doshas", false}})
            << QStringList{"fullscan",  "lifestyle", "doshas",       "compare",  "chakras",
                           "enneagram", "analysis",  "balance",      "diagramj", "diagrams",
                           "fingers",   "graphs",    "neurodynamic", ""}
            << false;
    QTest::newRow("not Base64") << QStringLiteral("@@@not base64@@@") << form << true;
    const QString whole = compareTestTabs({{"fullscan", true}, {"doshas", false}});
    const QByteArray bytes = QByteArray::fromBase64(whole.toLatin1());
    // Three bytes less take away the flag of the last entry and the last 16-bit character of its
    // key. The entry before it is still whole, yet it must not be applied on its own.
    QTest::newRow("truncated") << QString::fromLatin1(bytes.left(bytes.size() - 3).toBase64())
                               << form << true;
    // The count announces 2147483647 entries while two follow, so reading has to stop at the end
    // of the data and discard the lot.
    QTest::newRow("huge count") << compareTestTabs({{"fullscan", true}, {"doshas", false}},
                                                   0x7fffffff)
                                << form << true;
    // The count is the smallest number 32 bits can hold. One entry follows it, and that entry must
    // not hide the doshas view.
    QTest::newRow("negative count")
            << compareTestTabs({{"doshas", false}}, qint64(-2147483647) - 1) << form << true;
}

void TestCompareWindow::savedOrder()
{
    QFETCH(QString, value);
    QFETCH(QStringList, keys);
    QFETCH(bool, doshasVisible);
    // Stored before the window is made, because the tool bar is already in its final order after
    // construction; nothing is loaded in this test.
    AppConfig::instance()->setValue(QStringLiteral("viewCompare/tabs"), value);
    CompareWindow page;
    QCOMPARE(compareToolBarKeys(page), keys);
    QCOMPARE(page.form()->actionDoshas->isVisible(), doshasVisible);
    // The saved choice is kept in a property of its own. Visibility alone would not do, since a
    // view can also be off for other reasons, such as too few documents for the neurodynamic one.
    QCOMPARE(page.form()->actionDoshas->property("hidden").toBool(), !doshasVisible);
    for (QAction *action : page.form()->EnFieldToolBar->actions()) {
        if (action != page.form()->actionDoshas)
            QVERIFY(action->isVisible());
    }
    QCOMPARE(page.tabActions().size(), 13);
}

void TestCompareWindow::missingRightsRemoveViews()
{
    // Replaces the full set granted in init() and comes before the window is constructed, which is
    // when the views are removed.
    EnergyReportFixture::grantViewRights({QStringLiteral("chakras"), QStringLiteral("doshas")});
    CompareWindow page;
    const QStringList keys = compareToolBarKeys(page);
    QCOMPARE(keys, (QStringList{"chakras", "doshas", "graphs", ""}));
    QVERIFY(page.form()->actionChakras->isChecked());
    QVERIFY(!page.form()->SaveAsCSVButton->isVisibleTo(&page));
    // The graphs view stays because one of its charts still has its right: the energy charts are
    // hidden and the chakra alignment remains.
    QVERIFY(page.leftEnergyChart->isHidden());
    QVERIFY(!page.chakraAlignmentChart->isHidden());
    QVERIFY(!page.auraDetails);
}

void TestCompareWindow::nullFingerOpensNoWindow()
{
    // The energy field is there, so there are sectors to click, but the document has no finger
    // nodes.
    compareTestCache(11, compareTestDocument("Anna", 44.4, 44.5, CompareTestField));
    compareTestEntry(11, ExperimentTypes::FULL_SCAN, QStringLiteral("Anna"));
    Compare::instance()->setExpType(ExperimentTypes::FULL_SCAN);
    CompareWindow page;
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    // The documents hold no finger pictures.
    page.showFingerDetails(0, FingerType::FINGER_2L, 3);
    page.clickedOnAuraSector(FingerType::FINGER_2L, 3);
    page.currentAuraSelectionChanged(FingerType::FINGER_2L, 3);
    page.showFingerDetails(-1, FingerType::FINGER_1R, 0);
    page.showFingerDetails(1, FingerType::FINGER_1R, 0);
    QVERIFY(compareTopLevelFingerWindows().isEmpty());
    for (ViewFingerWindow *window : page.fingerWindows)
        QVERIFY(!window->fingerParam());
}

// The values sit at the rounding limit. Rounding halves upwards gives 64 for 63.5, 0 for -0.5 and
// -1 for -0.6; a negative result shows no line. An empty text stands for the hidden label.
void TestCompareWindow::energyReserveLine_data()
{
    QTest::addColumn<double>("hs");
    QTest::addColumn<QString>("text");
    QTest::newRow("half up") << 63.5 << QStringLiteral("Energy reserve* 64%");
    QTest::newRow("minus half") << -0.5 << QStringLiteral("Energy reserve* 0%");
    QTest::newRow("below") << -0.6 << QString();
}

void TestCompareWindow::energyReserveLine()
{
    QFETCH(double, hs);
    QFETCH(QString, text);
    compareTestCache(11, compareTestDocument("Anna", 44.4, hs));
    compareTestEntry(11, ExperimentTypes::FULL_SCAN, QStringLiteral("Anna"));
    Compare::instance()->setExpType(ExperimentTypes::FULL_SCAN);
    CompareWindow page;
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    // Calls the slot itself, so the result does not depend on whether the legend's row really
    // changes.
    page.currentDiagramILegendRowChanged(0);
    QCOMPARE(!page.reserveLabel->isHidden(), !text.isEmpty());
    if (!text.isEmpty())
        QCOMPARE(page.reserveLabel->text(), text);
    // Row -1 means no experiment. The line must go even if the experiment shown before had a
    // reserve.
    page.currentDiagramILegendRowChanged(-1);
    QVERIFY(page.reserveLabel->isHidden());
}

void TestCompareWindow::compareFieldsButtonsAndPicture()
{
    QTemporaryDir dir;
    // Declared before the two widgets, which are handed plain pointers to the documents: locals
    // are destroyed in reverse order, so the documents outlive both.
    std::vector<std::unique_ptr<DataFile>> documents;
    AuraWidget aura;
    CompareFieldsWidget fields;
    QVERIFY(fields.isEmpty());
    // Without panels there is nothing to draw, and saving says so by returning false. Refreshing
    // the captions of no panels has to be harmless too.
    QVERIFY(!fields.saveImage(dir.filePath(QStringLiteral("none.png"))));
    fields.refreshLastValueText(&aura);
    for (int i = 0; i < 4; ++i) {
        EnergyReportFixture::Options options;
        options.name = "Person " + QByteArray::number(i);
        documents.push_back(
                EnergyReportFixture::load(dir, QStringLiteral("f%1.vdf").arg(i), options));
        QVERIFY(documents.back());
        // One energy field widget serves all four documents. It has to hold the data of a document
        // at the moment addExperiment() is called for it, so the two calls stay paired.
        QVERIFY(aura.setAuraData(documents.back().get(), QStringLiteral("x"), false));
        fields.addExperiment(documents.back().get(), &aura);
    }
    fields.alignImageSizes();
    QCOMPARE(fields.count(), 4);
    Ui::CompareFieldsWidget *ui = fields.form();
    // Three panels fill a row, so the fourth one starts the second row and the place beside it is
    // empty.
    QVERIFY(ui->CompareEfieldsLayout->itemAtPosition(1, 0));
    QVERIFY(!ui->CompareEfieldsLayout->itemAtPosition(1, 1));
    // A panel's index is rendering * 3 + projection, with original, old and new palette as 0, 1, 2
    // and left, front, right as 0, 1, 2. The old palette seen from the right is 1 * 3 + 2 = 5; the
    // original from the left, checked next, is 0.
    ui->CompareEFieldProjRightButton->setChecked(true);
    ui->ShowOldPaletteButton->setChecked(true);
    for (MultiImagePanel *panel : fields.panels())
        QCOMPARE(panel->currentIndex(), 5);
    ui->CompareEFieldProjLeftButton->setChecked(true);
    ui->ShowOriginalImageButton->setChecked(true);
    for (MultiImagePanel *panel : fields.panels()) {
        QCOMPARE(panel->currentIndex(), 0);
        // The original image stands on black and the new palette on white, so the background has
        // to follow the rendering buttons in both directions.
        QCOMPARE(panel->bgColor(), QColor(Qt::black));
    }
    ui->ShowNewPaletteButton->setChecked(true);
    QCOMPARE(fields.panels().first()->bgColor(), QColor(Qt::white));

    const QString path = dir.filePath(QStringLiteral("fields.png"));
    QVERIFY(fields.saveImage(path));
    // Each panel takes 500 x 700 with gaps of 8. Four panels in two rows give 3 * 500 + 2 * 8 =
    // 1516 by 2 * 700 + 8 = 1408.
    QCOMPARE(QImage(path).size(), QSize(1516, 1408));

    // Cleared and refilled with the buttons already on Front and contrast.
    fields.alignImageSizes();
    fields.clear();
    QVERIFY(fields.isEmpty());
    // No button changes after this, so the new panel has to take its picture from the state the
    // buttons are already in.
    fields.addExperiment(documents.front().get(), &aura);
    fields.alignImageSizes();
    QCOMPARE(fields.panels().first()->currentIndex(), 7);
    QVERIFY(fields.saveImage(path));
    QCOMPARE(QImage(path).size(), QSize(500, 700));
    fields.addExperiment(documents.back().get(), &aura);
    QVERIFY(fields.saveImage(path));
    // Two panels in one row: 2 * 500 + 8 = 1008 wide and one panel high.
    QCOMPARE(QImage(path).size(), QSize(1008, 700));
}

void TestCompareWindow::otherTypeLoadsNothing()
{
    compareTestThreeScans();
    CompareWindow page;
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    QCOMPARE(page.dataFiles.size(), 3);
    // The list holds full scans only. Asking for another type must drop the three documents and
    // not leave them on a page that now stands for something else.
    page.loadExperiments(ExperimentTypes::CALIBRATION_SCAN);
    QVERIFY(page.dataFiles.isEmpty());
    QCOMPARE(page.expType, int(ExperimentTypes::CALIBRATION_SCAN));
    QVERIFY(!page.overlay->isVisible());
    QCOMPARE(page.form()->VEexpTypesViewWidget->currentWidget(), page.form()->EnFieldPage);
}

void TestCompareWindow::clicksOpenFingerWindows()
{
    compareTestThreeScans();
    CompareWindow page;
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    page.auraWidget->legendWidget()->setCurrentRow(1);
    QCOMPARE(page.auraWidget->selectedIndex(), 1);
    // Three clicks make two windows: the same sector clicked twice opens a second window, and
    // sector -1, a click beside the sectors, opens none.
    page.clickedOnAuraSector(FingerType::FINGER_2L, 1);
    page.clickedOnAuraSector(FingerType::FINGER_2L, 1);
    page.clickedOnAuraSector(FingerType::FINGER_2L, -1);
    QList<ViewFingerWindow *> windows = compareTopLevelFingerWindows();
    QCOMPARE(windows.size(), 2);
    for (ViewFingerWindow *window : windows) {
        QVERIFY(window->windowTitle().contains(FingerType::name(FingerType::FINGER_2L)));
        QVERIFY(window->fileTitle().startsWith(page.dataFiles.at(1)->defaultSaveFileName()));
        QCOMPARE(window->panel()->selectedSectors(), QVector<int>{1});
        // Deleted here so that the count after the diagram clicks starts from nothing.
        delete window;
    }
    // A diagram click opens the window of the experiment that diagram shows.
    page.diagramS->setSelectedDiagram(1);
    page.diagramJ->setSelectedDiagram(2);
    emit page.diagramJ->clickOnDiagram(QStringLiteral("x"), 1.0, FingerType::FINGER_1R, -1);
    emit page.diagramS->clickOnDiagram(QStringLiteral("x"), 1.0, FingerType::FINGER_1R, -1);
    windows = compareTopLevelFingerWindows();
    QCOMPARE(windows.size(), 2);
    QStringList bases;
    for (ViewFingerWindow *window : windows) {
        // The title goes on with a part in brackets after the document's name; cutting at the
        // first bracket leaves the name to compare.
        bases << window->fileTitle().left(window->fileTitle().indexOf(QLatin1Char('('))).trimmed();
        QVERIFY(window->panel()->selectedSectors().isEmpty());
    }
    // Sorted because topLevelWidgets() returns the windows in no particular order.
    bases.sort();
    QCOMPARE(bases, (QStringList{page.dataFiles.at(1)->defaultSaveFileName(),
                                 page.dataFiles.at(2)->defaultSaveFileName()}));
}

void TestCompareWindow::stressTestsFillTheAnalysis()
{
    compareTestCache(21, compareTestDocument("Anna", 44.4, 44.5));
    compareTestCache(22, compareTestDocument("Bert", 52.0, 63.5));
    // The documents are built like full scans. The type given to the list and to the load alone
    // makes the window treat them as stress tests.
    compareTestEntry(21, ExperimentTypes::STRESSTEST_SCAN, QStringLiteral("Anna"));
    compareTestEntry(22, ExperimentTypes::STRESSTEST_SCAN, QStringLiteral("Bert"));
    Compare::instance()->setExpType(ExperimentTypes::STRESSTEST_SCAN);
    CompareWindow page;
    page.loadExperiments(ExperimentTypes::STRESSTEST_SCAN);
    QCOMPARE(page.dataFiles.size(), 2);
    QCOMPARE(page.form()->VEexpTypesViewWidget->currentWidget(), page.form()->AnalysisPage);
    QCOMPARE(page.analysisContainer->legendWidget()->count(), 2);
    QVERIFY(!page.form()->ReportButton->isVisibleTo(&page));
    QVERIFY(!page.form()->StatisticsButton->isVisibleTo(&page));
}

void TestCompareWindow::environmentRecordings()
{
    compareTestCache(31, compareTestRecording({10, 30, 20}, {5, 7, 9}));
    // This one has an area curve but no intensity, and it stands in the middle so that bars and
    // documents get different indexes.
    compareTestCache(32, compareTestRecording({1, 2}, {}));
    compareTestCache(33, compareTestRecording({4, 8}, {1, 1}));
    for (int id = 31; id <= 33; ++id)
        compareTestEntry(id, ExperimentTypes::ENVIRONMENT_SCAN, QStringLiteral("Room %1").arg(id));
    Compare::instance()->setExpType(ExperimentTypes::ENVIRONMENT_SCAN);
    CompareWindow page;
    QStringList texts;
    connect(page.overlay, &OverlayWidget::textChanged, this,
            [&] { texts << page.overlay->text(); });
    page.loadExperiments(ExperimentTypes::ENVIRONMENT_SCAN);
    // Recordings load without the counting text that the full scans show.
    QVERIFY(texts.isEmpty());
    // The recording without intensity is loaded but adds no bars.
    QCOMPARE(page.dataFiles.size(), 3);
    QVERIFY(!page.envCharts.isEmpty());
    // The first group belongs to the area curve. Room 31 with 10, 30, 20 gives the minimum 10, the
    // maximum 30 and the mean 20. Bar 1 is already room 33, whose mean of 4 and 8 is 6.
    const EnvironmentChartGroup &area = page.envCharts.first();
    QCOMPARE(area.max->chartPrivate()->count(), 2);
    QCOMPARE(area.max->chartPrivate()->bar(0)->value, 30.0);
    QCOMPARE(area.min->chartPrivate()->bar(0)->value, 10.0);
    QCOMPARE(area.mid->chartPrivate()->bar(0)->value, 20.0);
    QCOMPARE(area.mid->chartPrivate()->bar(1)->value, 6.0);
    QCOMPARE(page.form()->VEexpTypesViewWidget->currentWidget(), page.form()->EnvPage);
    QCOMPARE(page.form()->EnStackedWidget->currentWidget(), page.form()->EnPlotsPage);
    QVERIFY(page.form()->EnPlotsButton->isChecked());
    QVERIFY(page.form()->StatisticsButton->isVisibleTo(&page));
    QVERIFY(!page.form()->ReportButton->isVisibleTo(&page));
    page.form()->EnCloudButton->click();
    QCOMPARE(page.form()->EnStackedWidget->currentWidget(), page.form()->EnCloudPage);
    QVERIFY(!page.form()->EnPlotsButton->isChecked());
}

void TestCompareWindow::environmentChartsStartAtZero()
{
    // Two rooms of nearly equal area: the bars stand in the ratio of their
    // values, not a stub beside a full bar.
    compareTestCache(31, compareTestRecording({9766, 9766}, {5, 7}));
    compareTestCache(32, compareTestRecording({10434, 10434}, {6, 8}));
    compareTestEntry(31, ExperimentTypes::ENVIRONMENT_SCAN, QStringLiteral("Room 31"));
    compareTestEntry(32, ExperimentTypes::ENVIRONMENT_SCAN, QStringLiteral("Room 32"));
    Compare::instance()->setExpType(ExperimentTypes::ENVIRONMENT_SCAN);
    CompareWindow page;
    page.loadExperiments(ExperimentTypes::ENVIRONMENT_SCAN);
    const EnvironmentChartGroup &area = page.envCharts.first();
    QCOMPARE(area.max->chartPrivate()->count(), 2);
    for (BarChartWidget *chart : {area.min, area.max, area.mid}) {
        // With two bars in a picture 400 wide each has a half to itself, and the columns 100 and
        // 300 run through their middles.
        const QImage image = chart->renderPixmap(400, 400).toImage();
        const int first = compareTestBarHeight(image, 100);
        const int second = compareTestBarHeight(image, 300);
        QVERIFY2(second > 200, qPrintable(QString::number(second)));
        // The heights must relate as the values do, 9766 / 10434 = 0.936: a second bar of 250
        // pixels calls for a first one of 234. Three pixels are allowed for rounding and smoothed
        // edges.
        QVERIFY2(qAbs(first - second * 9766.0 / 10434.0) <= 3,
                 qPrintable(QStringLiteral("%1 %2").arg(first).arg(second)));
        // The recorder collects the strings painted on it, so the value texts can be checked as
        // text and need not be read from pixels.
        TextRecorder recorder(QSize(400, 400));
        QPainter painter(&recorder);
        chart->chartPrivate()->paint(&painter, QRect(0, 0, 400, 400), Qt::black);
        painter.end();
        QVERIFY(recorder.strings().contains(QStringLiteral("9766.00")));
        QVERIFY(recorder.strings().contains(QStringLiteral("10434.00")));
    }
}

void TestCompareWindow::environmentEntropyOfShortRecording()
{
    // The entropy compares the spread of the last 180 values with that of
    // the last 20: a long recording has values from its 181st point on, a
    // recording of a minute has none and shows no bar instead of a 0.
    QVector<double> longArea;
    QVector<double> longIntensity;
    // Scattered but repeatable values: the remainder moves irregularly between 0 and 612, and a
    // sawtooth of up to 441 lies over it. A flat curve would have no spread to compare.
    for (int i = 0; i < 400; ++i) {
        longArea << 9000 + (i * 7919) % 613 + (i % 50) * 9;
        longIntensity << 40 + i % 3;
    }
    // The first 60 points of the long recording, so the two differ in length only.
    QVector<double> shortArea = longArea.mid(0, 60);
    QVector<double> shortIntensity = longIntensity.mid(0, 60);
    compareTestCache(31, compareTestRecording(longArea, longIntensity));
    compareTestCache(32, compareTestRecording(shortArea, shortIntensity));
    compareTestEntry(31, ExperimentTypes::ENVIRONMENT_SCAN, QStringLiteral("Long"));
    compareTestEntry(32, ExperimentTypes::ENVIRONMENT_SCAN, QStringLiteral("Short"));
    Compare::instance()->setExpType(ExperimentTypes::ENVIRONMENT_SCAN);
    CompareWindow page;
    page.loadExperiments(ExperimentTypes::ENVIRONMENT_SCAN);
    // The chart groups stand in the order of the plots, so the index of "plotm" among the plots
    // finds its charts.
    const int index = page.envPlots->entries().indexOf(page.envPlots->findPlot("plotm"));
    QVERIFY(index >= 0 && index < page.envCharts.size());
    const EnvironmentChartGroup &entropy = page.envCharts.at(index);

    QVector<LinePlotPoint> points;
    for (int i = 0; i < longArea.size(); ++i) {
        LinePlotPoint point;
        point.value = longArea.at(i);
        point.time = 100 + i;
        points << point;
    }
    // The expectation is worked out with the same function the plot uses, over the whole curve
    // from its first point. What the test checks is how the charts gather these values.
    const QVariantMap start{{QStringLiteral("startindex"), 0}};
    double sum = 0;
    double low = 1e9;
    double high = -1e9;
    int count = 0;
    for (int i = 0; i < points.size(); ++i) {
        const double value = MultiPlotWidget::entropyValue(points, {}, start, i);
        // A point without enough history gets a huge negative number in place of a value. It must
        // be passed over here, or it would become the minimum and ruin the mean.
        if (value < -1000000)
            continue;
        sum += value;
        low = qMin(low, value);
        high = qMax(high, value);
        ++count;
    }
    // The first 180 of the 400 points have no value, so 220 are left.
    QCOMPARE(count, 400 - 180);
    QCOMPARE(entropy.mid->chartPrivate()->count(), 2);
    QCOMPARE(entropy.min->chartPrivate()->bar(0)->value, low);
    QCOMPARE(entropy.max->chartPrivate()->bar(0)->value, high);
    // The mean of the values there are, not spread over the empty window.
    QVERIFY(qAbs(entropy.mid->chartPrivate()->bar(0)->value - sum / count) < 1e-9);
    for (BarChartWidget *chart : {entropy.min, entropy.max, entropy.mid}) {
        QVERIFY(std::isnan(chart->chartPrivate()->bar(1)->value));
        TextRecorder recorder(QSize(400, 400));
        QPainter painter(&recorder);
        chart->chartPrivate()->paint(&painter, QRect(0, 0, 400, 400), Qt::black);
        painter.end();
        QStringList values = recorder.strings();
        // With the title gone, exactly one text may be left: the value of the long recording. The
        // short one has NaN and must not write anything.
        values.removeAll(chart->chartPrivate()->title());
        // Rounded as the plot's own Mid and the statistics' table round it.
        QCOMPARE(values,
                 QStringList{QString::number(chart->chartPrivate()->bar(0)->value, 'f', 2)});
        // The short recording keeps its legend row.
        QCOMPARE(chart->legendWidget()->count(), 2);
    }
    const QString shotDir = qEnvironmentVariable("VELMORA_SHOT_DIR");
    if (!shotDir.isEmpty()) {
        page.resize(1400, 900);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.form()->EnChartsButton->click();
        QCoreApplication::processEvents();
        page.grab().save(shotDir + QStringLiteral("/compare_environment_charts.png"));
    }
}

void TestCompareWindow::environmentViewIsTheMonitoringWindow()
{
    compareTestCache(31, compareTestRecording({10, 30, 20}, {5, 7, 9}));
    compareTestCache(32, compareTestRecording({12, 14}, {9, 8}));
    compareTestCache(33, compareTestRecording({4, 8, 6, 9}, {1, 3, 2, 4}));
    for (int id = 31; id <= 33; ++id)
        compareTestEntry(id, ExperimentTypes::ENVIRONMENT_SCAN, QStringLiteral("Room %1").arg(id));
    Compare::instance()->setExpType(ExperimentTypes::ENVIRONMENT_SCAN);
    CompareWindow page;
    page.resize(1200, 800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.loadExperiments(ExperimentTypes::ENVIRONMENT_SCAN);
    QVERIFY(page.monWindow);
    QVERIFY(page.form()->EnPlotsPage->isAncestorOf(page.monWindow));
    QCOMPARE(page.monWindow->plotWidget(), page.envPlots);
    QVERIFY(page.monWindow->isVisible());

    // The trimmed tool bar: cut, analysis, print and the view commands.
    QToolBar *bar = page.monWindow->toolBar();
    QVERIFY(bar->isVisible());
    QStringList shown;
    // Describes the bar independently of the language: a separator becomes "|", a menu button
    // "menu" and any other action its object name. Hidden actions are left out, so the list is
    // what the user sees, in order.
    for (QAction *action : bar->actions()) {
        if (!action->isVisible())
            continue;
        shown << (action->isSeparator()                                 ? QStringLiteral("|")
                  : qobject_cast<MenuButtonAction *>(action) != nullptr ? QStringLiteral("menu")
                                                                        : action->objectName());
    }
    QCOMPARE(shown, (QStringList{"actionCut", "|", "actionAnalysis", "actionPrint", "|",
                                 "actionZoomIn", "actionZoomOut", "|", "actionZoomInVertical",
                                 "actionZoomOutVertical", "|", "actionTo_begin", "actionPrevious",
                                 "actionNext", "actionTo_end", "|", "menu"}));
    const auto action = [&page](const char *name) {
        return page.monWindow->findChild<QAction *>(QLatin1String(name));
    };
    QVERIFY(action("actionPrint")->isEnabled());
    QVERIFY(action("actionAnalysis")->isEnabled());
    auto *printButton = qobject_cast<QToolButton *>(bar->widgetForAction(action("actionPrint")));
    QVERIFY(printButton && printButton->isVisible());
    QCOMPARE(printButton->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    for (const char *name : {"actionSave_as_picture", "actionStatistics", "actionCloud",
                             "actionEdit_labels", "actionUndo", "actionSave_selected"})
        QVERIFY2(!bar->widgetForAction(action(name))
                         || !bar->widgetForAction(action(name))->isVisible(),
                 name);

    // The compared curves are in it: one series per recording, in the
    // colours of the legend.
    const LinePlotWidget *area = page.envPlots->entries().first()->plot;
    QCOMPARE(area->plotPrivate()->seriesCount(), 3);
    // The recordings have 3, 2 and 4 points, and each series keeps its own length.
    QCOMPARE(area->plotPrivate()->series(2)->count(), 4);
    QCOMPARE(area->plotPrivate()->series(0)->maxValue(), 30.0);
    QCOMPARE(page.plotsLegend->count(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(page.plotsLegend->rowColor(i), colorByIndex(quint32(i)));
    // Its analysis command switches the curves to their blocks.
    QVERIFY(!page.envPlots->blockView());
    action("actionAnalysis")->trigger();
    QVERIFY(page.envPlots->blockView());
    for (const bool dark : {false, true}) {
        ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                       QStringLiteral("dark"));
        ThemeManager::instance()->setAuto(false);
        ThemeManager::instance()->setDark(dark);
        // Gives the change of theme time to reach the widgets before the picture is taken.
        QTest::qWait(10);
        compareSaveShot(&page,
                        QStringLiteral("compare_%1_env_monitoring")
                                .arg(dark ? QStringLiteral("dark") : QStringLiteral("light")));
    }
    // The theme belongs to the whole process, so the next test starts from the light one.
    ThemeManager::instance()->setDark(false);
}

void TestCompareWindow::lifestyleChartHasSixSpheres()
{
    compareTestThreeScans();
    CompareWindow page;
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    QCOMPARE(page.ballChart->rowCount(), 6);
    QCOMPARE(page.ballChart->chartPrivate()->series().size(), 3);
    // The picture of the view (and of the report's page) draws a scale line
    // through each of the six rows, between the frame's top and bottom.
    const QImage image = page.ballChart->toPixmap(540, 360, 1.0, false, false).toImage();
    int lines = 0;
    bool onLine = false;
    // Looks at the columns 100 to 329. A pixel row with more than 200 dark pixels out of these 230
    // belongs to a line, and onLine joins neighbouring rows into one. A ball or a text is too
    // narrow to reach that number.
    for (int y = 0; y < image.height(); ++y) {
        int ink = 0;
        for (int x = 100; x < 330; ++x)
            ink += qGray(image.pixel(x, y)) < 220 ? 1 : 0;
        // A smoothed line covers two pixel rows.
        lines += ink > 200 && !onLine ? 1 : 0;
        onLine = ink > 200;
    }
    // Six rows of spheres, and the top and bottom of the frame.
    QCOMPARE(lines, 6 + 2);
    // One ball per experiment and sphere, in the experiment's colour.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(page.ballChart->chartPrivate()->series().at(i).color, colorByIndex(quint32(i)));
}

void TestCompareWindow::lifestyleChartInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("de") << "de";
    QTest::newRow("fr") << "fr";
}

// The lifestyle chart of the view and of the report's page writes its
// percentages as the language does ("82 %"), as the report's table beside it.
void TestCompareWindow::lifestyleChartInTheLanguage()
{
    QFETCH(QString, language);
    const TestSupport::CatalogueLanguage translator(language);
    QVERIFY(translator.isInstalled());
    const QLocale before;
    // Number formats come from the default locale and not from the translator, so both have to be
    // set. The guard puts the old locale back even when a check returns early.
    QLocale::setDefault(QLocale(language));
    const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
    compareTestThreeScans();
    CompareWindow page;
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    BallChartPrivate *chart = page.ballChart->chartPrivate();
    // Draws the chart with the given current series, -1 for none, and returns the texts it wrote.
    // The painter has a block of its own so that it has ended before the recorder is read.
    const auto drawn = [chart](int current) {
        chart->setCurrentIndex(current);
        TextRecorder recorder(QSize(540, 360));
        {
            QPainter painter(&recorder);
            chart->paint(&painter, QRect(0, 0, 540, 360), false);
        }
        return recorder.strings();
    };
    // The report draws no current series: the scale alone.
    const QStringList scale = drawn(-1);
    QVERIFY2(scale.contains(QStringLiteral("0\u00A0%"))
                     && scale.contains(QStringLiteral("100\u00A0%")),
             qPrintable(scale.join(QLatin1Char('|'))));
    // The view: the balls of the current experiment with their values.
    const QStringList view = drawn(0);
    int percentages = 0;
    for (const QString &text : view) {
        // A digit directly followed by "%" is the English form and must not occur; German and
        // French put a no-break space between them.
        QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("\\d%"))), qPrintable(text));
        percentages += text.endsWith(QStringLiteral("\u00A0%")) ? 1 : 0;
    }
    // The view writes the same scale as the report and, in addition, one value for each of the six
    // spheres of the current experiment.
    QCOMPARE(percentages, scale.size() + 6);
    const QString shots = qEnvironmentVariable("VELMORA_SHOT_DIR");
    if (!shots.isEmpty())
        page.ballChart->toPixmap(540, 360, 1.0, false, false)
                .save(shots + QStringLiteral("/compare_lifestyle_%1.png").arg(language));
}

void TestCompareWindow::compareFieldsShowTheAnalysisEnergy()
{
    compareTestThreeScans();
    CompareWindow page;
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    // The front projection's energy is the analysis energy of each document,
    // in every rendering the buttons choose, as on the front energy graph.
    const double energies[] = {44.4, 52.0, 38.0};
    for (int i = 0; i < 3; ++i) {
        MultiImagePanel *panel = page.compareFields->panels().at(i);
        const QString text = energyText(energies[i], true, false);
        QCOMPARE(panel->currentIndex(), 7);
        // The front projection in each of the three renderings; the left and the right pictures
        // are not looked at.
        for (int image : {1, 4, 7})
            QCOMPARE(panel->bottomCaption(image), text);
        QCOMPARE(page.frontEnergyChart->chartPrivate()->bar(i)->value, energies[i]);
    }
}

void TestCompareWindow::graphsAndEnergyFieldDisplay()
{
    compareTestThreeScans();
    CompareWindow page;
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    // The compared energy fields without sector lines; the graphs read on
    // a grid, without value texts.
    QVERIFY(!page.auraWidget->projectionFlag());
    // The four charts of the graphs view are set up alike, so a setting missed on one of them is
    // found here.
    for (BarChartWidget *chart : {page.leftEnergyChart, page.frontEnergyChart,
                                  page.rightEnergyChart, page.chakraAlignmentChart}) {
        QVERIFY(!chart->chartPrivate()->valuesShown());
        QVERIFY(chart->chartPrivate()->gridShown());
        // The picture itself is not used: the grid values are read for a chart that has been
        // drawn.
        chart->renderPixmap(500, 500);
        QVERIFY(chart->chartPrivate()->gridValues().size() >= 3);
        // A bar's length is its value: the scale takes in zero.
        QVERIFY(chart->chartPrivate()->gridValues().contains(0.0));
    }
}

void TestCompareWindow::oneFingerSectorNames()
{
    // A woman's series with the fewest sectors is the reference; the first
    // man's series joins its differing names to hers, the second adds nothing.
    compareTestCache(
            41, compareTestSeries({{"Heart", "Womb"}, {"Lungs", "Lungs"}, {"Kidney", "Kidney"}}));
    compareTestCache(42, compareTestSeries({{"Heart", "Womb"}, {"Lungs", "Lungs"}}));
    compareTestCache(
            43,
            compareTestSeries({{"Prostate", "Womb"}, {"Spleen", "Spleen"}, {"Kidney", "Kidney"}}));
    compareTestEntry(41, ExperimentTypes::ONEFINGER_SCAN, QStringLiteral("Carl"), QString(), 0);
    compareTestEntry(42, ExperimentTypes::ONEFINGER_SCAN, QStringLiteral("Dora"), QString(), 1);
    compareTestEntry(43, ExperimentTypes::ONEFINGER_SCAN, QStringLiteral("Emil"), QString(), 0);
    Compare::instance()->setExpType(ExperimentTypes::ONEFINGER_SCAN);
    CompareWindow page;
    page.loadExperiments(ExperimentTypes::ONEFINGER_SCAN);
    QCOMPARE(page.dataFiles.size(), 3);
    QCOMPARE(page.statLegend->count(), 3);
    QStringList names;
    for (int i = 0; i < page.form()->OfStatSectorCombo->count(); ++i)
        names << page.form()->OfStatSectorCombo->itemText(i);
    // The woman's series has two sectors, and her names Womb and Lungs set the list. The first
    // man's Heart differs from Womb and is joined to it, while his Lungs is the same. Kidney lies
    // past the end of her list. Prostate and Spleen of the second man are not added.
    QCOMPARE(names, (QStringList{"Whole image", "Womb / Heart", "Lungs"}));
    QCOMPARE(page.form()->VEexpTypesViewWidget->currentWidget(), page.form()->OfPage);
    QCOMPARE(page.form()->OfStatParamCombo->currentIndex(), 0);
}

void TestCompareWindow::rendersInBothThemes()
{
    // Three experiments, the second without an energy field.
    compareTestCache(11, compareTestDocument("Anna", 44.4, 44.5));
    // Left without its energy field, which matters in the compare and the fullscan view below.
    compareTestCache(12, compareTestDocument("Bert", 52.0, 63.5, CompareTestFingerNodes));
    compareTestCache(13, compareTestDocument("Cleo", 38.0, 20.0));
    compareTestEntry(11, ExperimentTypes::FULL_SCAN, QStringLiteral("Anna"), "first");
    compareTestEntry(12, ExperimentTypes::FULL_SCAN, QStringLiteral("Bert"), "second");
    compareTestEntry(13, ExperimentTypes::FULL_SCAN, QStringLiteral("Cleo"), "third");
    compareTestCache(31, compareTestRecording({10, 30, 20, 25, 28}, {5, 7, 9, 8, 6}));
    compareTestCache(32, compareTestRecording({12, 14, 16, 15, 11}, {9, 8, 7, 6, 5}));
    compareTestCache(33, compareTestRecording({4, 8, 6, 9, 7}, {1, 3, 2, 4, 3}));
    for (int id = 31; id <= 33; ++id)
        compareTestEntry(id, ExperimentTypes::ENVIRONMENT_SCAN, QStringLiteral("Room %1").arg(id));
    // The energies are 40 plus the id, so 61, 62 and 63.
    for (int id = 21; id <= 23; ++id) {
        compareTestCache(id,
                         compareTestDocument("Stress " + QByteArray::number(id), 40.0 + id, 30.0));
        compareTestEntry(id, ExperimentTypes::STRESSTEST_SCAN, QStringLiteral("Stress %1").arg(id));
    }
    Compare::instance()->setExpType(ExperimentTypes::FULL_SCAN);
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    ThemeManager::instance()->setAuto(false);
    for (const bool dark : {false, true}) {
        ThemeManager::instance()->setDark(dark);
        // A new window for each theme, so every view is built and painted in that theme from the
        // start.
        CompareWindow page;
        page.resize(1280, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.loadExperiments(ExperimentTypes::FULL_SCAN);
        const QString theme = dark ? QStringLiteral("dark") : QStringLiteral("light");
        for (QAction *action : page.viewGroup->actions()) {
            action->trigger();
            QTest::qWait(10);
            const QString key = action->property("key").toString();
            const QImage shot = page.grab().toImage();
            // Each view shows the experiments it has in their own colours:
            // the energy field and its compare panels the two with a field.
            if (key == QLatin1String("compare")) {
                QCOMPARE(page.compareFields->panels().size(), 2);
                for (MultiImagePanel *panel : page.compareFields->panels())
                    QVERIFY(panel->isVisible() && !panel->pixmap(panel->currentIndex()).isNull());
            } else if (key == QLatin1String("neurodynamic")) {
                QVERIFY(page.form()->NeurodynamicsContent->isVisible());
                QVERIFY(!page.form()->NeurodynamicsContent->toPlainText().isEmpty());
            } else {
                // On the dark page each colour as it is drawn there: lighter
                // where the table's own would not stand out.
                for (int i = 0; i < 3; ++i) {
                    // Bert has no energy field, so his colour must be missing from the fullscan
                    // view. In the other views that reach this branch all three colours have to
                    // appear.
                    const bool expected = key != QLatin1String("fullscan") || i != 1;
                    QVERIFY2(compareColourShown(shot, colorByIndex(quint32(i), dark)) == expected,
                             qPrintable(QStringLiteral("%1 %2 %3").arg(theme, key).arg(i)));
                }
            }
            // Every text of the view stands out from what it is drawn on.
            const QStringList unreadable = TestSupport::Contrast::unreadableTexts(&page);
            QVERIFY2(unreadable.isEmpty(),
                     qPrintable(theme + QLatin1Char(' ') + key + QStringLiteral(": ")
                                + unreadable.join(QStringLiteral("; "))));
            compareSaveShot(&page, QStringLiteral("compare_%1_%2").arg(theme, key));
        }
        // The same window goes on to the other types, so passing from one kind of page to another
        // is covered as well. The list's type is changed before each load.
        Compare::instance()->setExpType(ExperimentTypes::ENVIRONMENT_SCAN);
        page.loadExperiments(ExperimentTypes::ENVIRONMENT_SCAN);
        QCOMPARE(page.dataFiles.size(), 3);
        for (QToolButton *button : {page.form()->EnPlotsButton, page.form()->EnChartsButton,
                                    page.form()->EnCloudButton}) {
            button->click();
            QTest::qWait(10);
            compareSaveShot(&page, QStringLiteral("compare_%1_env_%2").arg(theme, button->text()));
        }
        Compare::instance()->setExpType(ExperimentTypes::STRESSTEST_SCAN);
        page.loadExperiments(ExperimentTypes::STRESSTEST_SCAN);
        QCOMPARE(page.dataFiles.size(), 3);
        QTest::qWait(10);
        compareSaveShot(&page, QStringLiteral("compare_%1_stresstest").arg(theme));
        // These entries are added again in the second theme, which changes nothing because their
        // ids are already on the list.
        compareOutputLoadSeries(page, {{3, 5, 4, 6, 5}, {2, 3, 2, 4}});
        QCOMPARE(page.dataFiles.size(), 2);
        for (const bool boxes : {false, true}) {
            page.form()->OfStatAnalysisButton->setChecked(boxes);
            QTest::qWait(10);
            compareSaveShot(&page, QStringLiteral("compare_%1_onefinger_%2")
                                           .arg(theme, boxes ? "boxes" : "points"));
        }
        // The list outlives this window, so its type goes back to full scans for the next round.
        page.form()->OfStatAnalysisButton->setChecked(false);
        Compare::instance()->setExpType(ExperimentTypes::FULL_SCAN);
    }
}

void TestCompareWindow::oneFingerPoints()
{
    CompareWindow page;
    // The series in the middle has no pictures, so plots and documents no longer share an index:
    // plot 1 belongs to document 2.
    compareOutputLoadSeries(page, {{1, 2, 3, 4, 5}, {}, {7, 6, 5, 4, 3, 2, 1}});
    QCOMPARE(page.dataFiles.size(), 3);
    // The series without pictures: only "Whole image", no line.
    QCOMPARE(page.form()->OfStatSectorCombo->itemText(0), QStringLiteral("Whole image"));
    QCOMPARE(page.form()->OfStatParamCombo->currentIndex(), 0);
    // The labels run to the longest series, which has seven pictures; the shorter one simply ends
    // earlier.
    QCOMPARE(compareOutputXLabels(page.statPlot), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
    QCOMPARE(page.statPlot->plotCount(), 2);
    auto *first = dynamic_cast<QPlotPointsArray *>(page.statPlot->plot(0));
    auto *third = dynamic_cast<QPlotPointsArray *>(page.statPlot->plot(1));
    QVERIFY(first && third);
    QCOMPARE(first->count(), 5);
    QCOMPARE(first->points().at(4).value.value, 5.0);
    QCOMPARE(first->pen().color(), colorByIndex(0));
    // The third document keeps its own colour.
    QCOMPARE(third->pen().color(), colorByIndex(2));
    QCOMPARE(third->name(), page.dataFiles.at(2)->defaultSaveFileName());
    QVERIFY(first->markersVisible() && first->valuesShown() && !first->errorBarsVisible());
    // The axis adds a tenth of the span at either end. Values from 1 to 7 span 6, which gives 1 -
    // 0.6 = 0.4 and 7 + 0.6 = 7.6. For 1 to 5, further down, it is 0.6 and 5.4.
    QCOMPARE(compareOutputValues(page.statPlot)->minimum(), 0.4);
    QCOMPARE(compareOutputValues(page.statPlot)->maximum(), 7.6);
    QCOMPARE(compareOutputValues(page.statPlot)->valuePrecision(), 0);
    QVERIFY(compareOutputDistinctTicks(compareOutputValues(page.statPlot)));

    CompareWindow single;
    // The three entries above are still on the list; without this the new window would load the
    // second and the third of them too.
    Compare::instance()->clear();
    compareOutputLoadSeries(single, {{1, 2, 3, 4, 5}});
    QCOMPARE(compareOutputValues(single.statPlot)->minimum(), 0.6);
    QCOMPARE(compareOutputValues(single.statPlot)->maximum(), 5.4);
    QCOMPARE(compareOutputValues(single.statPlot)->valuePrecision(), 0);
    QVERIFY(compareOutputDistinctTicks(compareOutputValues(single.statPlot)));
}

void TestCompareWindow::oneFingerBoxes_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<double>("median");
    QTest::addColumn<double>("q1");
    QTest::addColumn<double>("q3");
    QTest::addColumn<double>("sd");
    // Sorted 1 to 5, the median is 3. The quartiles are the medians of the halves without it, 1.5
    // for {1, 2} and 4.5 for {4, 5}. The deviation is the sample's: the squares sum to 10, and
    // sqrt(10 / 4) = 1.58.
    QTest::newRow("five") << QList<double>{5, 1, 4, 2, 3} << 3.0 << 1.5 << 4.5
                          << 1.5811388300841898;
    // With an even count the median lies between the two middle values and the halves are {2, 4}
    // and {4, 8}, giving 3 and 6. The mean is 4.5, the squares sum to 19, and sqrt(19 / 3) = 2.52.
    QTest::newRow("four") << QList<double>{2, 4, 4, 8} << 4.0 << 3.0 << 6.0 << 2.516611478423583;
    // A single value has no spread. The deviation has to be 0 and not the result of dividing by n
    // - 1 = 0.
    QTest::newRow("one") << QList<double>{7} << 7.0 << 7.0 << 7.0 << 0.0;
}

void TestCompareWindow::oneFingerBoxes()
{
    QFETCH(QList<double>, values);
    QFETCH(double, median);
    QFETCH(double, q1);
    QFETCH(double, q3);
    QFETCH(double, sd);
    CompareWindow page;
    // An empty series goes first, so the only box belongs to document 1 and has to take the colour
    // and the label of that one.
    compareOutputLoadSeries(page, {{}, values});
    page.form()->OfStatAnalysisButton->setChecked(true);
    QCOMPARE(page.statPlot->plotCount(), 1);
    auto *boxes = dynamic_cast<QPlotBoxWhiskers *>(page.statPlot->plot(0));
    QVERIFY(boxes);
    QCOMPARE(boxes->count(), 1);
    const QPlotBox &box = boxes->boxes().first();
    QCOMPARE(box.value.value, median);
    // Box and whiskers are given as distances from the median and not as positions. The whiskers
    // reach one standard deviation beyond the quartiles: for "five" the upper one is 4.5 + 1.58 -
    // 3 = 3.08 long.
    QCOMPARE(box.boxUp, q3 - median);
    QCOMPARE(box.boxDown, median - q1);
    QCOMPARE(box.whiskerUp, q3 + sd - median);
    QCOMPARE(box.whiskerDown, median - (q1 - sd));
    QVERIFY(qIsFinite(box.whiskerUp) && qIsFinite(box.whiskerDown));
    QCOMPARE(box.value.color, colorByIndex(1));
    // Only the document with values has a label.
    QCOMPARE(compareOutputXLabels(page.statPlot),
             QStringList{page.dataFiles.at(1)->defaultSaveFileName()});
    // Again a tenth of the span, measured here between the ends of the whiskers. For the row "one"
    // the span is 0, so both ends of the axis are 7, the case that compareOutputDistinctTicks()
    // lets pass as an empty span.
    const double margin = (q3 + sd - (q1 - sd)) / 10.0;
    QCOMPARE(compareOutputValues(page.statPlot)->minimum(), q1 - sd - margin);
    QCOMPARE(compareOutputValues(page.statPlot)->maximum(), q3 + sd + margin);
    QCOMPARE(compareOutputValues(page.statPlot)->valuePrecision(), 0);
    QVERIFY(compareOutputDistinctTicks(compareOutputValues(page.statPlot)));
    QVERIFY(compareOutputValues(page.statPlot)->zones().isEmpty());
}

void TestCompareWindow::oneFingerZonesAndTitle()
{
    CompareWindow page;
    compareOutputLoadSeries(page, {{}});
    // No value at all: the axis keeps the range it was made with.
    QCOMPARE(compareOutputValues(page.statPlot)->minimum(), 0.0);
    QCOMPARE(compareOutputValues(page.statPlot)->maximum(), 10.0);
    page.form()->OfStatAnalysisButton->setChecked(true);
    QCOMPARE(compareOutputValues(page.statPlot)->maximum(), 10.0);
    // The box plot is still added, but it holds no box.
    QCOMPARE(page.statPlot->plotCount(), 1);
    QCOMPARE(page.statPlot->plot(0)->count(), 0);

    Compare::instance()->clear();
    compareOutputLoadSeries(page, {{1, 2}, {3, 4}});
    page.form()->OfStatAnalysisButton->setChecked(false);
    // The rows of the parameter chooser follow the property list. The row is looked up by name, so
    // that a new property in front of it does not break the test.
    int energyIndex = -1;
    for (int k = 0; k < FingerPropertyList::instance()->properties().size(); ++k) {
        if (FingerPropertyList::instance()->properties().at(k)->propertyName() == "energyI")
            energyIndex = k;
    }
    QVERIFY(energyIndex >= 0);
    page.form()->OfStatParamCombo->setCurrentIndex(energyIndex);
    // The zones belong to this parameter and to the points display. The following lines take them
    // away and bring them back, by the display first and then by a parameter without zones, so
    // that zones left over from an earlier state are noticed.
    QVERIFY(!compareOutputValues(page.statPlot)->zones().isEmpty());
    page.form()->OfStatAnalysisButton->setChecked(true);
    QVERIFY(compareOutputValues(page.statPlot)->zones().isEmpty());
    page.form()->OfStatAnalysisButton->setChecked(false);
    QVERIFY(!compareOutputValues(page.statPlot)->zones().isEmpty());
    page.form()->OfStatParamCombo->setCurrentIndex(0);
    QVERIFY(compareOutputValues(page.statPlot)->zones().isEmpty());
    QCOMPARE(page.statPlot->title(), QStringLiteral("Whole image"));
    page.form()->OfStatSectorCombo->setCurrentIndex(1);
    QCOMPARE(page.statPlot->title(), QStringLiteral("Heart"));
    // Index -1 is a chooser without a selection: the plot must be emptied and not show the last
    // parameter, while the title still names the sector.
    page.form()->OfStatParamCombo->setCurrentIndex(-1);
    QCOMPARE(page.statPlot->plotCount(), 0);
    QCOMPARE(page.statPlot->title(), QStringLiteral("Heart"));
}

void TestCompareWindow::oneFingerPictureAndExport()
{
    // This right makes the export ask for regions first and name the statistic sectors of the
    // pictures.
    compareOutputRights({"one_finger_not_finger"});
    QTemporaryDir dir;
    CompareWindow page;
    compareOutputLoadSeries(page, {{1, 2, 3}, {2, 3, 4}});
    FileDialogSeen seen;
    const QString picture = dir.filePath(QStringLiteral("stat.jpg"));
    answerFileDialog(picture, &seen);
    page.form()->SaveAsPictureButton->click();
    compareOutputCheckName(seen, QStringLiteral("Compare One Finger Statistics"), QString(),
                           QStringLiteral("png"));
    QCOMPARE(seen.title, QStringLiteral("Save as picture"));
    QImage image;
    // Read explicitly as PNG: the name ends in .jpg, but the contents are PNG all the same.
    QVERIFY(image.load(picture, "PNG"));
    QCOMPARE(image.width(), 900);
    QVERIFY(image.height() > 650);
    const QString shots = qEnvironmentVariable("VELMORA_SHOT_DIR");
    if (!shots.isEmpty())
        image.save(shots + QStringLiteral("/compare_of_picture.png"));

    // The dialog proposes a .csv name, while the answer ends in .xlsx. The export has to go by the
    // name it was given and write a workbook.
    const QString table = dir.filePath(QStringLiteral("series.xlsx"));
    // The one-finger window's export: the region and parameter choice first.
    whenModalShown<ExportFingerParamsDialog>([&](ExportFingerParamsDialog *dialog) {
        answerFileDialog(table, &seen);
        dialog->accept();
    });
    page.form()->actionParametersExport_to_CSV->trigger();
    compareOutputCheckName(seen, QStringLiteral("Compare parameters"), QString(),
                           QStringLiteral("csv"));
    const QJsonArray rows = TestSupport::runPython(compareOutputWorkbook, table).array();
    QVERIFY2(rows.size() > 2, qPrintable(QString::number(rows.size())));
    const QString text = QString::fromUtf8(QJsonDocument(rows).toJson());
    // Pictures, not fingers: the statistic sectors of the pictures.
    QVERIFY2(text.contains(QStringLiteral("Whole image"))
                     && text.contains(QStringLiteral("Sector 1")),
             qPrintable(text));

    // Series without pictures: only "Whole image", and nothing to export.
    Compare::instance()->clear();
    // The window is used again, so the chooser has to lose the "Heart" entry of the series loaded
    // before.
    compareOutputLoadSeries(page, {{}});
    QCOMPARE(page.form()->OfStatSectorCombo->count(), 1);
    QVERIFY(compareOutputNoDialog([&] { page.form()->actionParametersExport_to_CSV->trigger(); }));
}

void TestCompareWindow::oneFingerExportRegions_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<QStringList>("regions");
    // The statistic sectors of the first document's first picture, not the
    // sector chooser's entries.
    QTest::newRow("statistic sectors")
            << true << QStringList{"Whole image", "Sector 1", "Sector 2"};
    QTest::newRow("without the right, no region choice") << false << QStringList();
}

void TestCompareWindow::oneFingerExportRegions()
{
    QFETCH(bool, right);
    QFETCH(QStringList, regions);
    compareOutputRights(right ? QStringList{"one_finger_not_finger"} : QStringList());
    QTemporaryDir dir;
    CompareWindow page;
    compareOutputLoadSeries(page, {{1, 2, 3}, {2, 3, 4}});
    const QString table = dir.filePath(QStringLiteral("series.csv"));
    QStringList offered;
    bool asked = false;
    QPointer<QTimer> regionDialog
            = whenModalShown<ExportFingerParamsDialog>([&](ExportFingerParamsDialog *dialog) {
                  asked = true;
                  auto *list = dialog->findChild<QListWidget *>(QStringLiteral("SectorsList"));
                  for (int row = 0; row < list->count(); ++row)
                      offered << list->item(row)->text();
                  answerFileDialog(table);
                  dialog->accept();
              });
    // Without the right the file dialog comes at once, so its answer must be waiting before the
    // command is triggered. With the right the answer is set up inside the region dialog.
    if (!right)
        answerFileDialog(table);
    page.form()->actionParametersExport_to_CSV->trigger();
    // Without the right the region dialog never appeared and its timer is still waiting. The
    // QPointer makes the deletion harmless in the other case, where the timer may already be gone.
    delete regionDialog.data();
    QCOMPARE(asked, right);
    QCOMPARE(offered, regions);
    QFile written(table);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.readAll().contains("Whole image"));
}

void TestCompareWindow::fullScanPictures()
{
    compareOutputRights();
    compareTestThreeScans();
    QTemporaryDir dir;
    CompareWindow page;
    page.resize(1200, 800);
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    Ui::CompareWindow *ui = page.form();
    // Title and suffix as they must appear around the time in the proposed name. The two diagrams
    // share a title and are told apart by the suffix alone.
    const struct
    {
        QAction *action;
        QString title;
        QString suffix;
    } views[] = {{ui->actionEnergy_field, "Compare energy field", ""},
                 {ui->actionChakras, "Compare Chakras", ""},
                 {ui->actionAnalysis, "Compare Stress Analysis", ""},
                 {ui->actionDiagram_S, "Compare diagram", " S"},
                 {ui->actionDiagram_J, "Compare diagram", " J"},
                 {ui->actionBalance, "Balance All systems", ""},
                 {ui->actionGraphs, "Graphs", ""},
                 {ui->actionCompare, "Compare fields", ""},
                 {ui->actionDoshas, "Compare Doshas", ""},
                 {ui->actionLifestyle, "Compare Lifestyle", ""},
                 {ui->actionEnneagram, "Compare Enneagram", ""}};
    int n = 0;
    for (const auto &view : views) {
        view.action->trigger();
        FileDialogSeen seen;
        // Each view writes to a numbered file of its own, so the files can be counted at the end
        // and none covers for a missing one.
        const QString path = dir.filePath(QStringLiteral("view%1.png").arg(n++));
        answerFileDialog(path, &seen);
        ui->SaveAsPictureButton->click();
        compareOutputCheckName(seen, view.title, view.suffix, QStringLiteral("png"));
        QImage image;
        QVERIFY2(image.load(path, "PNG"), qPrintable(view.title));
        QVERIFY(image.width() > 100 && image.height() > 100);
    }
    // These two views have no picture to save, so the button must not even ask for a name.
    for (QAction *action : {ui->actionFingers, ui->actionNeurodynamic}) {
        action->trigger();
        QVERIFY(compareOutputNoDialog([&] { ui->SaveAsPictureButton->click(); }));
    }
    // The compare view normally has a picture; without its panels it has to behave like a view
    // that has none.
    page.compareFields->clear();
    ui->actionCompare->trigger();
    QVERIFY(compareOutputNoDialog([&] { ui->SaveAsPictureButton->click(); }));
    // Cancelled: nothing written.
    ui->actionGraphs->trigger();
    answerFileDialog(QString());
    ui->SaveAsPictureButton->click();
    // One file for each of the eleven views in the table. The cancelled dialog and the views
    // without a picture added none.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 11);
    // A placeholder in the title stays as it is.
    const QString name = page.exportFileName(QStringLiteral("A %2%4 b"), QStringLiteral("png"),
                                             QStringLiteral(" S"));
    QVERIFY2(QRegularExpression(
                     QStringLiteral("^A %2%4 b \\d{4}-\\d\\d-\\d\\d \\d\\d_\\d\\d S\\.png$"))
                     .match(name)
                     .hasMatch(),
             qPrintable(name));
}

void TestCompareWindow::namesAsTheCatalogueGivesThem_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("chakras");
    QTest::addColumn<QString>("doshas");
    QTest::newRow("German") << "de"
                            << "Vergleich Chakren"
                            << "Vergleich Doshas";
    QTest::newRow("Russian") << "ru" << QString::fromUtf8("Сравнение Чакры")
                             << QString::fromUtf8("Сравнение Доши");
}

// The picture's proposed name puts the view's name into "Compare %1" as the
// language's catalogue writes it, not lower-cased; the catalogue's colon
// ("Vergleich: %1") is no part of a file name.
void TestCompareWindow::namesAsTheCatalogueGivesThem()
{
    QFETCH(QString, code);
    QFETCH(QString, chakras);
    QFETCH(QString, doshas);
    // Installed before the window is made, so that its texts are taken from this catalogue. It
    // lasts until the end of the test.
    const TestSupport::CatalogueLanguage translator(code);
    QVERIFY(translator.isInstalled());
    compareOutputRights();
    compareTestThreeScans();
    QTemporaryDir dir;
    CompareWindow page;
    page.resize(1200, 800);
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    Ui::CompareWindow *ui = page.form();
    // Both views are saved to the same file; only the names that the dialog proposes matter here.
    for (const auto &[action, title] : {std::pair<QAction *, QString>{ui->actionChakras, chakras},
                                        std::pair<QAction *, QString>{ui->actionDoshas, doshas}}) {
        action->trigger();
        FileDialogSeen seen;
        answerFileDialog(dir.filePath(QStringLiteral("view.png")), &seen);
        ui->SaveAsPictureButton->click();
        compareOutputCheckName(seen, title, QString(), QStringLiteral("png"));
    }
}

// In Arabic the time of a name in the file-name form ("09_38") is drawn in
// one piece in the legends and the picture titles: its two digit groups around
// the neutral underscore would otherwise run from right to left ("38_09").
void TestCompareWindow::arabicNamesKeepTheirTime()
{
    const TestSupport::CatalogueLanguage arabic(QStringLiteral("ar"));
    QVERIFY(arabic.isInstalled());
    // The direction is set by hand in addition to the catalogue, and the guard sets it back for
    // the tests that follow, also after a failed check.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const auto leftToRight
            = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    compareTestThreeScans();
    CompareWindow page;
    page.resize(1200, 800);
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    QCOMPARE(page.dataFiles.size(), 3);
    // The digits as the names write them, in local time, taken from the scan's own time and not
    // from the clock.
    const QString time
            = page.dataFiles.at(0)->scanTime().toLocalTime().toString(QStringLiteral("hh_mm"));
    QVERIFY(!time.isEmpty());
    // Drawn in one run: right to left, the digit groups would be runs of
    // their own around the underscore.
    const auto drawsTime = [&time](const TextRecorder &recorder) {
        // The whole time has to lie within a single recorded string. Drawn in several runs, it
        // would arrive in pieces of which none contains it.
        for (const QString &text : recorder.strings())
            if (text.contains(time))
                return true;
        return false;
    };
    // The legend's first row and the compare fields' first picture title,
    // each drawn as a right-to-left line.
    const QStringList shown = {page.fingersLegend->item(0)->text(),
                               page.compareFields->panels().first()->topCaption(0)};
    for (const QString &text : shown) {
        TextRecorder line(QSize(900, 100));
        {
            QPainter painter(&line);
            painter.setLayoutDirection(Qt::RightToLeft);
            painter.drawText(QRect(0, 0, 900, 100), Qt::AlignLeft | Qt::AlignVCenter, text);
        }
        QVERIFY2(drawsTime(line), qPrintable(line.strings().join(QLatin1Char('|'))));
    }
}

void TestCompareWindow::stressTestAndEnvironmentOutputs()
{
    compareOutputRights();
    QTemporaryDir dir;
    {
        // No document: nothing to export.
        Compare::instance()->setExpType(ExperimentTypes::STRESSTEST_SCAN);
        CompareWindow empty;
        empty.loadExperiments(ExperimentTypes::STRESSTEST_SCAN);
        QVERIFY(empty.dataFiles.isEmpty());
        QVERIFY(compareOutputNoDialog(
                [&] { empty.form()->actionParametersExport_to_CSV->trigger(); }));
    }
    // The next part needs no clearing first, since nothing was listed for the empty window.
    compareTestCache(21, compareTestDocument("Anna", 44.4, 44.5));
    compareTestCache(22, compareTestDocument("Bert", 52.0, 63.5));
    compareTestEntry(21, ExperimentTypes::STRESSTEST_SCAN, QStringLiteral("Anna"));
    compareTestEntry(22, ExperimentTypes::STRESSTEST_SCAN, QStringLiteral("Bert"));
    Compare::instance()->setExpType(ExperimentTypes::STRESSTEST_SCAN);
    CompareWindow page;
    page.loadExperiments(ExperimentTypes::STRESSTEST_SCAN);
    FileDialogSeen seen;
    answerFileDialog(dir.filePath(QStringLiteral("stress.png")), &seen);
    page.form()->SaveAsPictureButton->click();
    // The picture keeps the type name's capitals, the export lowers them.
    compareOutputCheckName(seen, QStringLiteral("Compare Stress Test"), QString(),
                           QStringLiteral("png"));
    QVERIFY(QImage(dir.filePath(QStringLiteral("stress.png"))).width() > 100);
    const QString csv = dir.filePath(QStringLiteral("stress.csv"));
    answerFileDialog(csv, &seen);
    page.form()->actionParametersExport_to_CSV->trigger();
    compareOutputCheckName(seen, QStringLiteral("Compare Stress Test"), QString(),
                           QStringLiteral("csv"));
    const QJsonArray rows = TestSupport::readCsvRows(csv);
    QVERIFY(rows.size() > 1);
    QVERIFY(QString::fromUtf8(QJsonDocument(rows).toJson()).contains(QStringLiteral("Bert")));
    // Print is for full scans only.
    QVERIFY(compareOutputNoDialog([&] { page.form()->actionPrintParameters->trigger(); }));
    QVERIFY(compareOutputEditors().isEmpty());

    Compare::instance()->clear();
    compareTestCache(31, compareTestRecording({10, 30, 20}, {5, 7, 9}));
    compareTestCache(32, compareTestRecording({1, 2, 3}, {4, 4, 4}));
    compareTestEntry(31, ExperimentTypes::ENVIRONMENT_SCAN, QStringLiteral("Room 31"));
    compareTestEntry(32, ExperimentTypes::ENVIRONMENT_SCAN, QStringLiteral("Room 32"));
    Compare::instance()->setExpType(ExperimentTypes::ENVIRONMENT_SCAN);
    page.resize(1200, 800);
    page.loadExperiments(ExperimentTypes::ENVIRONMENT_SCAN);
    // Each page of the environment view has a name of its own, made of the type's name from
    // compareOutputRights() and the page.
    const struct
    {
        QToolButton *button;
        QString title;
    } pages[] = {{page.form()->EnPlotsButton, "Compare Room Air - plots"},
                 {page.form()->EnChartsButton, "Compare Room Air - charts"},
                 {page.form()->EnCloudButton, "Compare Room Air - cloud"}};
    for (const auto &entry : pages) {
        entry.button->click();
        const QString path = dir.filePath(entry.title + QStringLiteral(".png"));
        answerFileDialog(path, &seen);
        page.form()->SaveAsPictureButton->click();
        compareOutputCheckName(seen, entry.title, QString(), QStringLiteral("png"));
        QVERIFY2(QImage(path).width() > 100, qPrintable(entry.title));
    }
    const QString envCsv = dir.filePath(QStringLiteral("env.csv"));
    answerFileDialog(envCsv, &seen);
    page.form()->actionParametersExport_to_CSV->trigger();
    compareOutputCheckName(seen, QStringLiteral("Compare Room Air"), QString(),
                           QStringLiteral("csv"));
    QVERIFY(TestSupport::readCsvRows(envCsv).size() > 2);
}

void TestCompareWindow::stressTestOutputsNotWritten_data()
{
    QTest::addColumn<int>("failedWrite");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    // Title and text of the message box joined by a slash. The test compares only the beginning,
    // so the rows for pictures may stop before the file's name.
    const QString table
            = QStringLiteral("Export/The table could not be written to the chosen file.");
    QTest::newRow("table, read-only folder")
            << int(FailedWrite::ReadOnlyFolder) << "stress.csv" << table;
    QTest::newRow("workbook, read-only folder")
            << int(FailedWrite::ReadOnlyFolder) << "stress.xlsx" << table;
    QTest::newRow("table, full device") << int(FailedWrite::FullDevice) << "stress.csv" << table;
    QTest::newRow("picture, read-only folder") << int(FailedWrite::ReadOnlyFolder) << "stress.png"
                                               << "Save as picture/The file";
    QTest::newRow("picture, full device") << int(FailedWrite::FullDevice) << "stress.png"
                                          << "Save as picture/The file";
    // Here most of the picture still fits and only its end does not, so a check of the first bytes
    // written would not notice the failure.
    QTest::newRow("picture, a few kilobytes too big")
            << int(FailedWrite::FullNearTheEnd) << "stress.png"
            << "Save as picture/The file";
}

void TestCompareWindow::stressTestOutputsNotWritten()
{
    // The stress-test table and picture that used to be lost without a word
    // are reported; what the name held before stays.
    QFETCH(int, failedWrite);
    QFETCH(QString, name);
    QFETCH(QString, message);
    compareOutputRights();
    QTemporaryDir dir;
    compareTestCache(21, compareTestDocument("Anna", 44.4, 44.5));
    compareTestCache(22, compareTestDocument("Bert", 52.0, 63.5));
    compareTestEntry(21, ExperimentTypes::STRESSTEST_SCAN, QStringLiteral("Anna"));
    compareTestEntry(22, ExperimentTypes::STRESSTEST_SCAN, QStringLiteral("Bert"));
    Compare::instance()->setExpType(ExperimentTypes::STRESSTEST_SCAN);
    CompareWindow page;
    page.loadExperiments(ExperimentTypes::STRESSTEST_SCAN);
    // The ending of the name tells which command the row is about, the picture button or the table
    // export.
    const bool picture = name.endsWith(QLatin1String(".png"));
    const FailedWriteOutcome outcome
            = ::failedWrite(FailedWrite(failedWrite), dir.filePath(QStringLiteral("out")), name,
                            [&page, picture](const QString &path) {
                                // Queued before the command, which does not return until its
                                // dialog has been answered.
                                answerFileDialog(path);
                                if (picture)
                                    page.form()->SaveAsPictureButton->click();
                                else
                                    page.form()->actionParametersExport_to_CSV->trigger();
                            });
    QVERIFY(outcome.refused);
    QVERIFY2(outcome.message.startsWith(message), qPrintable(outcome.message));
    QVERIFY(outcome.leftAlone);
}

void TestCompareWindow::fullScanExport()
{
    compareOutputRights();
    compareTestThreeScans();
    QTemporaryDir dir;
    CompareWindow page;
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    const QString path = dir.filePath(QStringLiteral("full.csv"));
    FileDialogSeen seen;
    QString chakraText;
    // Runs while the options dialog is open: it reads the check box, prepares the answer to the
    // file dialog that follows, and presses OK as a user would. The text has to be copied here, as
    // the dialog is not available after the command returns.
    whenModalShown<ParamsExportDialog>([&](ParamsExportDialog *dialog) {
        chakraText = dialog->findChild<QCheckBox *>(QStringLiteral("ChakrasCheck"))->text();
        answerFileDialog(path, &seen);
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    page.form()->actionParametersExport_to_CSV->trigger();
    QCOMPARE(chakraText, page.form()->actionChakras->text());
    compareOutputCheckName(seen, QStringLiteral("Compare parameters"), QString(),
                           QStringLiteral("csv"));
    const QString text = QString::fromUtf8(QJsonDocument(TestSupport::readCsvRows(path)).toJson());
    QVERIFY2(text.contains(QStringLiteral("Cleo")), qPrintable(text.left(500)));
    QVERIFY(text.contains(QStringLiteral("Heart")));
}

void TestCompareWindow::comparisonReport()
{
    compareOutputRights();
    compareTestThreeScans();
    QTemporaryDir dir;
    CompareWindow page;
    page.resize(1200, 800);
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    // Rows other than the first are chosen on purpose: the report draws a picture for every scan,
    // and the checks further down show whether these choices were put back afterwards.
    page.auraWidget->legendWidget()->setCurrentRow(1);
    page.balanceLegend->setCurrentRow(2);
    whenModalShown<FullReportOptionsDialog>(
            [](FullReportOptionsDialog *dialog) { dialog->accept(); });
    page.form()->ReportButton->click();
    const QList<EditDocumentWindow *> editors = compareOutputEditors();
    QCOMPARE(editors.size(), 1);
    EditDocumentWindow *editor = editors.first();
    // The title ends with the date and time; "20" is the start of the year, which keeps the check
    // independent of the day.
    QVERIFY(editor->windowTitle().startsWith(QStringLiteral("Compare Report 20")));
    QTextDocument *document = editor->editor()->document();
    // No page for the end of a disclaimer alone.
    const QStringList lone
            = ReportPageTexts::lonePages(document, compareReportPages(document).pageTexts);
    QVERIFY2(lone.isEmpty(), qPrintable(lone.join(QLatin1Char('\n'))));
    // The energy field and the balance have numbered pictures counted from 0, so with three scans
    // the last is number 2. An image the text refers to but the document does not hold would leave
    // a gap on the page.
    for (const QString &name :
         {QStringLiteral("logo.png"), QStringLiteral("aura0.png"), QStringLiteral("aura2.png"),
          QStringLiteral("balance0.png"), QStringLiteral("balance2.png"),
          QStringLiteral("chakras.png"), QStringLiteral("diagram.png"),
          QStringLiteral("diagrami.png"), QStringLiteral("params.png"),
          QStringLiteral("doshas.png"), QStringLiteral("enneagram.png"),
          QStringLiteral("lifestyle.png"), QStringLiteral("lifestyle_6.png")}) {
        const QVariant image = document->resource(QTextDocument::ImageResource, QUrl(name));
        QVERIFY2(image.isValid(), qPrintable(name));
    }
    const QPixmap aura
            = document->resource(QTextDocument::ImageResource, QUrl("aura1.png")).value<QPixmap>();
    QCOMPARE(aura.size(), QSize(1620, 660));
    QCOMPARE(aura.devicePixelRatio(), 1.0);
    // The views are as the user left them.
    QCOMPARE(page.auraWidget->legendWidget()->currentRow(), 1);
    QCOMPARE(page.balanceLegend->currentRow(), 2);
    QCOMPARE(page.balanceWidget->currentSystemName(), QStringLiteral("All systems"));

    const QString pdf = dir.filePath(QStringLiteral("compare.pdf"));
    answerFileDialog(pdf);
    editor->form()->actionSave->trigger();
    // Reads the text back out of the saved file, with "-" sending it to standard output. This
    // needs pdftotext on the machine; without it the text is empty and the first search below
    // fails.
    const QString text = compareOutputRun(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    for (const char *part :
         {"Homeostasis", "Anna", "Bert", "Cleo", "Energy Field", "Energy balance",
          "1. Heart 2. Liver", "Analysis of stress", "Alignment", "HS left", "Enneagram"})
        QVERIFY2(text.contains(QString::fromUtf8(part)), part);
    QVERIFY(!text.contains(QStringLiteral("[%")));
    const QString shots = qEnvironmentVariable("VELMORA_SHOT_DIR");
    if (!shots.isEmpty())
        compareOutputRun(QStringLiteral("pdftoppm"),
                         {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"), pdf,
                          shots + QStringLiteral("/compare_report")});
    // The editor is a top-level window, and compareOutputEditors() would find it again in the next
    // test.
    delete editor;
}

void TestCompareWindow::comparisonReportPages_data()
{
    QTest::addColumn<QString>("code");
    // The second scan without lifestyle and enneagram.
    QTest::addColumn<bool>("bare");
    // An empty code installs no catalogue, which leaves the English source texts. The other
    // languages were chosen for the page layout test to see other text lengths, scripts and, with
    // Arabic, the other direction.
    QTest::newRow("English") << QString() << false;
    QTest::newRow("German") << QStringLiteral("de") << false;
    QTest::newRow("Arabic") << QStringLiteral("ar") << false;
    QTest::newRow("Korean") << QStringLiteral("ko") << false;
    QTest::newRow("Russian") << QStringLiteral("ru") << false;
    QTest::newRow("English, a scan without lifestyle and enneagram") << QString() << true;
    QTest::newRow("Arabic, a scan without lifestyle and enneagram") << QStringLiteral("ar") << true;
}

void TestCompareWindow::comparisonReportPages()
{
    QFETCH(QString, code);
    QFETCH(bool, bare);
    // Declared before the guard below, which refers to it: the guard runs first at the end of the
    // test and takes the translator out while it still exists.
    QTranslator translator;
    if (!code.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(":/lang/velmora_%1.qm").arg(code)));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        if (code == QLatin1String("ar"))
            QApplication::setLayoutDirection(Qt::RightToLeft);
    }
    const auto restore = qScopeGuard([&translator] {
        QCoreApplication::removeTranslator(&translator);
        QApplication::setLayoutDirection(Qt::LeftToRight);
    });
    compareOutputRights();
    // Long names on purpose, since they widen the first column of the tables and make headings
    // wrap.
    const char *const names[]
            = {"Alexandra Konstantinidou-Papadimitriou", "Maximilian Oberhollenzer",
               "Cleo Brandstaetter-Lindqvist", "Bartholomew Featherstonehaugh"};
    for (int i = 0; i < 4; ++i) {
        QByteArray text = compareLayoutDocument(names[i], i);
        // Only the second scan loses the two parts, so the report has to keep a place for it among
        // the others.
        if (bare && i == 1)
            for (const char *name : {"lifestyle", "enneagram"}) {
                const QByteArray tag(name);
                const int start = text.indexOf("<" + tag + ">");
                const int end = text.indexOf("</" + tag + ">");
                QVERIFY(start >= 0 && end > start);
                // tag.size() + 3 is the length of the closing tag with its brackets and slash, for
                // "lifestyle" 9 + 3 = 12.
                text.remove(start, end + tag.size() + 3 - start);
            }
        compareTestCache(61 + i, text);
        compareTestEntry(61 + i, ExperimentTypes::FULL_SCAN, QString::fromLatin1(names[i]));
    }
    Compare::instance()->setExpType(ExperimentTypes::FULL_SCAN);
    // Report options saved earlier could leave out pages; without them the dialog starts from its
    // defaults and is accepted as it is.
    AppConfig::instance()->remove(QStringLiteral("fullreport/tabs"));
    CompareWindow page;
    page.resize(1200, 800);
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    QCOMPARE(page.dataFiles.size(), 4);
    whenModalShown<FullReportOptionsDialog>(
            [](FullReportOptionsDialog *dialog) { dialog->accept(); });
    page.form()->ReportButton->click();
    const QList<EditDocumentWindow *> editors = compareOutputEditors();
    QCOMPARE(editors.size(), 1);
    EditDocumentWindow *editor = editors.first();
    QTextDocument *document = editor->editor()->document();
    const QString shots = qEnvironmentVariable("VELMORA_SHOT_DIR");
    if (!shots.isEmpty()) {
        const QString name = QStringLiteral("/compare_pages%1%2").arg(code, bare ? "bare" : "");
        const QString pdf = shots + name + QStringLiteral(".pdf");
        answerFileDialog(pdf);
        editor->form()->actionSave->trigger();
        compareOutputRun(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                                      QStringLiteral("50"), pdf, shots + name});
    }
    const CompareReportPages pages = compareReportPages(document);
    QVERIFY(pages.pageTexts.size() > 10);
    // The diagrams' organ labels are laid out apart and whole, as the
    // comparison report drew them last, and at the size the full report
    // draws them (1080 x 480).
    for (int size = 0; size < 2; ++size) {
        for (DiagramWidget *diagram : {page.diagramS, page.diagramJ}) {
            if (size == 1)
                diagram->diagram()->toPixmap(1080, 480, 2.0);
            const QVector<QRect> labels = diagram->diagram()->labelRects();
            // There are 25 places on each hand, 50 in all. Asking for at least 40 labels keeps the
            // overlap check from passing on a diagram that drew hardly any.
            QVERIFY(labels.size() >= 40);
            QStringList overlaps;
            // A line's box includes its leading: boxes that share their edge
            // rows still keep the letters apart.
            const auto letters = [&labels](int i) { return labels.at(i).adjusted(0, 1, 0, -1); };
            // Compares each pair of labels once, and collects all the collisions so that a failure
            // lists every one of them.
            for (int a = 0; a < labels.size(); ++a)
                for (int b = a + 1; b < labels.size(); ++b)
                    if (letters(a).intersects(letters(b)))
                        overlaps << QStringLiteral("%1 %2").arg(a).arg(b);
            QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(QLatin1Char(','))));
            QCOMPARE(diagram->diagram()->elidedLabelCount(), 0);
        }
    }
    // Every table within the text area, every row whole on one page, no
    // last row apart from its table, no page that holds nothing but (the end
    // of) the disclaimer, and none that holds only a few rows left over from
    // the page before (the end of a paragraph, the disclaimer, the closing
    // line).
    const QStringList disclaimerPages = ReportPageTexts::lonePages(document, pages.pageTexts);
    const QStringList lastRows = ReportPageTexts::loneLastRows(document);
    const QStringList remainders = ReportPageTexts::remainderPages(document);
    // Checked together, so that one run reports every kind of finding, each on a line of its own.
    QVERIFY2(pages.widerTables.isEmpty() && pages.splitRows.isEmpty() && disclaimerPages.isEmpty()
                     && lastRows.isEmpty() && remainders.isEmpty(),
             qPrintable(
                     (pages.widerTables + pages.splitRows + disclaimerPages + lastRows + remainders)
                             .join(QLatin1Char('\n'))));

    delete editor;
}

void TestCompareWindow::comparisonReportCancelled()
{
    compareOutputRights();
    compareTestThreeScans();
    // Removed first, so that the empty value at the end proves that the cancelled dialog did not
    // save its options.
    AppConfig::instance()->remove(QStringLiteral("fullreport/tabs"));
    CompareWindow page;
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    whenModalShown<FullReportOptionsDialog>(
            [](FullReportOptionsDialog *dialog) { dialog->reject(); });
    page.form()->ReportButton->click();
    QVERIFY(compareOutputEditors().isEmpty());
    QVERIFY(AppConfig::instance()->stringValue(QStringLiteral("fullreport/tabs")).isEmpty());
}

void TestCompareWindow::comparisonReportProgress_data()
{
    // The progress value at which the watch presses Cancel, or -1 to let the report finish.
    QTest::addColumn<int>("cancelAt");
    QTest::newRow("runs to the editor") << -1;
    QTest::newRow("cancelled at the first pictures") << 1;
    QTest::newRow("cancelled after the text") << 10;
}

void TestCompareWindow::comparisonReportProgress()
{
    // The comparison report shows its progress once the options are gone;
    // Cancel leaves no editor and the views' choices as they were.
    QFETCH(int, cancelAt);
    compareOutputRights();
    compareTestThreeScans();
    CompareWindow page;
    page.resize(1200, 800);
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    page.balanceLegend->setCurrentRow(2);
    whenModalShown<FullReportOptionsDialog>(
            [](FullReportOptionsDialog *dialog) { dialog->accept(); });
    // Has to exist before the click, because the whole report is built before the click returns.
    ReportProgressWatch watch(cancelAt);
    page.form()->ReportButton->click();
    QVERIFY(watch.shown);
    QCOMPARE(watch.label, QStringLiteral("Building the report..."));
    QCOMPARE(watch.title, page.form()->ReportButton->text());
    QVERIFY(watch.optionsGone);
    // The number of steps for three scans. Both cancelling rows, at 1 and at 10, lie below it,
    // near the beginning and just before the end.
    QCOMPARE(watch.maximum, 11);
    QCOMPARE(watch.cancelled, cancelAt >= 0);
    const QList<EditDocumentWindow *> editors = compareOutputEditors();
    QCOMPARE(editors.size(), cancelAt < 0 ? 1 : 0);
    // The progress must not go on past the step at which Cancel was pressed.
    if (cancelAt >= 0)
        QCOMPARE(watch.highest, cancelAt);
    QCOMPARE(page.balanceLegend->currentRow(), 2);
    // A progress dialog that is still waiting to be deleted is accepted, as long as it is no
    // longer on screen.
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<QProgressDialog *>(widget) || !widget->isVisible());
    // The object that builds the report must not stay behind as a child of the page, neither after
    // success nor after a cancel.
    QVERIFY(page.findChildren<EnergyCompareReport *>().isEmpty());
    qDeleteAll(editors);
}

void TestCompareWindow::parametersReport()
{
    compareOutputRights();
    compareTestThreeScans();
    CompareWindow page;
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    // This report has no options dialog: the editor is open as soon as the command returns.
    page.form()->actionPrintParameters->trigger();
    const QList<EditDocumentWindow *> editors = compareOutputEditors();
    QCOMPARE(editors.size(), 1);
    QVERIFY(editors.first()->windowTitle().startsWith(QStringLiteral("Compare parameters ")));
    const QString parametersTitle = editors.first()->windowTitle();
    const QString html = editors.first()->editor()->document()->toPlainText();
    for (const char *part : {"Parameters", "Organs and systems", "Fingers and sectors", "Anna,"})
        QVERIFY2(html.contains(QString::fromUtf8(part)), part);
    // Deleted before the second report, so that the next count finds that one alone.
    delete editors.first();

    // The comparison report of the same minute proposes another file name.
    whenModalShown<FullReportOptionsDialog>(
            [](FullReportOptionsDialog *dialog) { dialog->accept(); });
    page.form()->ReportButton->click();
    const QList<EditDocumentWindow *> reports = compareOutputEditors();
    QCOMPARE(reports.size(), 1);
    const QString reportTitle = reports.first()->windowTitle();
    QVERIFY(!reportTitle.isEmpty());
    // The last 16 characters are the time, 10 for the date, a blank and 5 for hours and minutes.
    // Without them the titles have to differ, since two reports of the same minute would otherwise
    // propose one file name.
    QVERIFY2(reportTitle.left(reportTitle.size() - 16)
                     != parametersTitle.left(parametersTitle.size() - 16),
             qPrintable(reportTitle + QStringLiteral(" / ") + parametersTitle));
    delete reports.first();
}

void TestCompareWindow::statisticsWindow()
{
    compareOutputRights();
    // The recordings carry the labels of their own scans.
    compareTestRoomRecording();
    CompareWindow page;
    page.loadExperiments(ExperimentTypes::ENVIRONMENT_SCAN);
    QCOMPARE(page.envPlots->currentLabelCount(), 2);
    // The title of a window that was never opened from the page; the one opened below has to add
    // to it.
    const QString ownTitle = MonStatwindow().windowTitle();
    QString title;
    // Starts at -1, which no count can be, so the checks fail if the statistics window never
    // appears.
    int plots = -1;
    int labels = -1;
    int points = -1;
    // Everything is copied while the window is open, because it no longer exists when the click
    // returns; the last check of this test confirms that.
    whenModalShown<MonStatwindow>([&](MonStatwindow *window) {
        title = window->windowTitle();
        plots = window->plot->entries().size();
        labels = window->plot->currentLabelCount();
        points = window->plot->pointCount();
        window->reject();
    });
    page.form()->StatisticsButton->click();
    // The [*] is Qt's place for the mark of unsaved changes. windowTitle() returns it as it was
    // set, although the window on screen does not show the brackets.
    QCOMPARE(title, ownTitle + QStringLiteral(" - Compare Room Air [*]"));
    QCOMPARE(plots, page.envPlots->entries().size());
    // The user starts without labels, on the compared curves; the page
    // keeps its own.
    QCOMPARE(points, 4);
    QCOMPARE(labels, 0);
    // The statistics window works on curves of its own: starting without labels there must not
    // remove those of the page.
    QCOMPARE(page.envPlots->currentLabelCount(), 2);
    QVERIFY(page.findChildren<MonStatwindow *>().isEmpty());
}

void TestCompareWindow::statisticsNamesAnyFolderTakes_data()
{
    QTest::addColumn<QString>("code");
    const QStringList catalogues
            = QDir(QStringLiteral(":/lang")).entryList({QStringLiteral("velmora_*.qm")});
    // A test whose data has no rows would check nothing, so missing catalogues have to fail here.
    QVERIFY(catalogues.size() > 10);
    for (const QString &file : catalogues) {
        // Takes off the 8 characters of "velmora_" and the 3 of ".qm", so that velmora_de.qm gives
        // "de".
        const QString code = file.mid(8).chopped(3);
        QTest::newRow(qPrintable(code)) << code;
    }
}

// The statistics of the compared recordings propose names for the preview's
// picture, PDF and table that any folder takes (no "*" of the title's change
// mark, no ":" of a catalogue's "Compare %1"), in every language.
void TestCompareWindow::statisticsNamesAnyFolderTakes()
{
    QFETCH(QString, code);
    const TestSupport::CatalogueLanguage translator(code);
    QVERIFY(translator.isInstalled());
    compareOutputRights();
    compareTestRoomRecording();
    CompareWindow page;
    page.loadExperiments(ExperimentTypes::ENVIRONMENT_SCAN);
    QString title;
    QString previewTitle;
    QStringList proposed;
    // The handlers are nested as the dialogs are: statistics, preview, file dialog. Each one is
    // set up just before the step that opens its dialog, and triggering the calculation returns
    // only after the preview has been rejected.
    whenModalShown<MonStatwindow>([&](MonStatwindow *window) {
        title = window->windowTitle();
        // The statistics start without labels, and the calculation is used with two of them,
        // placed at points of the four-point recording.
        window->plot->addLabel(QStringLiteral("A"), 1);
        window->plot->addLabel(QStringLiteral("B"), 3);
        auto *calculate = window->findChild<QAction *>(QStringLiteral("actionCalculate"));
        whenModalShown<CustomPrintPreviewDialog>([&](CustomPrintPreviewDialog *preview) {
            previewTitle = preview->windowTitle();
            proposed << preview->fileBaseName();
            FileDialogSeen seen;
            // The empty path cancels the dialog, but the name it offered is still recorded.
            answerFileDialog(QString(), &seen);
            emit preview->onExportToCSV();
            proposed << QFileInfo(seen.selectedFiles.value(0)).fileName();
            preview->reject();
        });
        QVERIFY(calculate && calculate->isEnabled());
        calculate->trigger();
        window->reject();
    });
    page.form()->StatisticsButton->click();
    // The window's own title does carry the change mark, so the checks below really show that it
    // is taken off on the way to the names.
    QVERIFY2(title.endsWith(QStringLiteral(" [*]")), qPrintable(title));
    QVERIFY2(!previewTitle.contains(QLatin1Char('*')), qPrintable(previewTitle));
    QCOMPARE(proposed.size(), 2);
    QVERIFY(proposed.last().endsWith(QStringLiteral(".csv")));
    for (const QString &name : qAsConst(proposed)) {
        QVERIFY2(!name.isEmpty(), qPrintable(code));
        // The characters that Windows does not accept in a file name; the colon and the asterisk
        // are the two that the titles could bring in.
        for (const QChar refused : QStringLiteral("\\/:*?\"<>|"))
            QVERIFY2(!name.contains(refused), qPrintable(name));
    }
}

void TestCompareWindow::neurodynamicText()
{
    compareTestThreeScans();
    CompareWindow page;
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    QVERIFY(page.form()->NeurodynamicsContent->toPlainText().startsWith(
            QStringLiteral("The level of psychodynamics")));
    // Leaves one document for the same window, so the text of the three scans has to be removed
    // and not merely hidden with its view.
    Compare::instance()->clear();
    compareTestCache(11, compareTestDocument("Anna", 44.4, 44.5));
    compareTestEntry(11, ExperimentTypes::FULL_SCAN, QStringLiteral("Anna"));
    Compare::instance()->setExpType(ExperimentTypes::FULL_SCAN);
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    QVERIFY(!page.form()->actionNeurodynamic->isVisible());
    QCOMPARE(page.form()->NeurodynamicsContent->toPlainText(), QString());
    // A type without entries empties the page, and the single scan is then loaded anew. The text
    // must stay empty on this way round too.
    page.loadExperiments(ExperimentTypes::CALIBRATION_SCAN);
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    QCOMPARE(page.form()->NeurodynamicsContent->toPlainText(), QString());
}

void TestCompareWindow::balanceViewKeepsSystem()
{
    compareTestThreeScans();
    CompareWindow page;
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    QCOMPARE(page.balanceWidget->systemBox()->count(), 3);
    page.balanceWidget->setCurrentSystem(2);
    // The numbers count within the chosen system: the liver is second among all organs, and first
    // and alone here.
    QCOMPARE(page.balanceWidget->legendLabel()->text(), QStringLiteral("1. Liver"));
    // Choosing another scan fills the view again, which must not throw the system back to the
    // first entry.
    page.balanceLegend->setCurrentRow(1);
    QCOMPARE(page.balanceWidget->currentSystemName(), QStringLiteral("Digestive system"));
    QCOMPARE(page.balanceWidget->legendLabel()->text(), QStringLiteral("1. Liver"));
}

// Supplies main() for this class; the moc file that follows belongs to the Q_OBJECT class declared
// above.
VELMORA_TEST_MAIN(TestCompareWindow)
#include "tst_comparewindow.moc"
