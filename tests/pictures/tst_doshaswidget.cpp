/*
 * Checks DoshasWidget from outside: documents are written with chosen dosha values, added as
 * experiments, and the bars, pictures, legend and information box are read back. Clicking opens a
 * modal box that blocks the caller, so DoshaBoxCatcher has to be armed before the click and closes
 * the box from inside its event loop. Where the look of a text matters, the widget or box is
 * painted into a TextRecorder and the drawn pieces are compared by position. Each test builds its
 * own documents and widget, and the language tests put the default locale back when they change
 * it.
 */
#include "tests/support/testmain.h"

#include "app/drawhelpers.h"
#include "display/colorbyindex.h"
#include "display/hzonesbarwidget.h"
#include "display/legendwidget.h"
#include "display/simpleimagepanel.h"
#include "interpretation/doshainformation.h"
#include "pictures/doshaswidget.h"
#include "plot/hzonesbarwidget_p.h"
#include "plot/hzonesbarzone.h"
#include "tests/pictures/analysispicturefiles.h"
#include "tests/support/cataloguelanguage.h"
#include "tests/support/textrecorder.h"

#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using AnalysisPictureFiles::doshasSection;

namespace {

// Closes the information box that the next modal loop opens and keeps its
// title and text.
struct DoshaBoxCatcher
{
    QString title;
    QString text;
    // The lines of the box's text as they are drawn, read from left to right.
    QStringList lines;
    // Stays false when no box was open at the time the timer fired, which is how the tests prove
    // that a click did nothing.
    bool shown = false;

    // Call this before the click, since the click returns only after the box is closed. The timer
    // keeps a pointer to this object, so the catcher has to live until an event loop has run.
    void arm()
    {
        // A zero timer fires as soon as an event loop runs: the box's own loop if one opens,
        // otherwise the next processEvents().
        QTimer::singleShot(0, [this]() {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            shown = true;
            title = box->windowTitle();
            text = box->text();
            // This is the object name Qt gives the label with a message box's main text. If it is
            // not found, lines stays empty and only title and text are filled.
            if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
                TextRecorder recorder(label->size());
                {
                    // The inner block ends the painting before the recorded lines are read.
                    QPainter painter(&recorder);
                    label->render(&painter);
                }
                lines = recorder.lines();
            }
            // Ends the box's event loop. Without this the click that opened the box would not
            // return and the test would hang.
            box->done(QMessageBox::Ok);
        });
    }
};

// A missing row gives an invalid colour, which equals none of the expected ones, so the comparison
// fails instead of following a null pointer.
QColor doshaRowColor(const DoshasWidget &widget, int dosha, int row)
{
    const ZoneBarItem *item = widget.bars().at(dosha)->barPrivate()->row(row);
    return item ? item->color : QColor();
}

} // namespace

class TestDoshasWidget : public QObject
{
    Q_OBJECT

private slots:
    void panels();
    void barColoursBySignThenByRow();
    void documentsWithoutDoshas();
    void informationBox();
    void deviationInTheLanguage_data();
    void deviationInTheLanguage();
    void boxReadsAsTheBarsDo_data();
    void boxReadsAsTheBarsDo();
    void pictures();
    void legendAndReport();
    void reportPictureIsItsPartsJoined();
    void signedValuesReadRightToLeft_data();
    void signedValuesReadRightToLeft();
};

// Looks at a widget without experiments: the three bars, their captions and zones and the three
// pictures are there before any data is added.
void TestDoshasWidget::panels()
{
    DoshasWidget widget;
    QCOMPARE(widget.bars().size(), 3);
    QVERIFY(widget.isEmpty());
    const QString name = DoshaInformation::instance()->dosha(1)->name();
    // Only the start of the caption is compared; whatever follows the comma is left open.
    QVERIFY(widget.bars().at(1)->caption().startsWith(name
                                                      + QStringLiteral(" Energy deviation, ")));
    QCOMPARE(widget.bars().at(0)->barPrivate()->zones().size(), 5);
    QCOMPARE(widget.bars().at(0)->barPrivate()->zones().first()->step(), 2.0);
    QCOMPARE(widget.picture(2)->property("index").toInt(), 2);
    QCOMPARE(widget.picture(2)->size(), QSize(64, 64));
    QVERIFY(!widget.picture(0)->pixmap().isNull());
}

// With one experiment a bar's colour tells the sign of its value; from the second on it tells the
// experiment, the same on all three bars.
void TestDoshasWidget::barColoursBySignThenByRow()
{
    AnalysisPictureFiles::Documents docs;
    DataFile *first = docs.load(doshasSection({-1.5, 2.0, 0.0}, {-30, 40, 0}));
    DataFile *second = docs.load(doshasSection({1.0, -2.0, 3.0}, {20, -40, 60}));
    QVERIFY(first && second);

    DoshasWidget widget;
    QVERIFY(widget.addExperiment(first, QStringLiteral("one")));
    QVERIFY(!widget.isEmpty());
    // The values -1.5, 2.0 and 0.0 show the rule: the negative one has its own colour, and zero
    // shares the colour of the positive one.
    QCOMPARE(doshaRowColor(widget, 0, 0), QColor(0x00A14B));
    QCOMPARE(doshaRowColor(widget, 1, 0), QColor(0x0096D6));
    QCOMPARE(doshaRowColor(widget, 2, 0), QColor(0x0096D6));
    QCOMPARE(widget.experiments().first().value[0], -1.5);
    QCOMPARE(widget.experiments().first().dev[1], 40.0);

    QVERIFY(widget.addExperiment(second, QStringLiteral("two")));
    // Row 0 belonged to the first document and had sign colours until now, so adding the second
    // has to recolour the existing rows as well.
    for (int d = 0; d < 3; ++d) {
        QCOMPARE(doshaRowColor(widget, d, 0), colorByIndex(0));
        QCOMPARE(doshaRowColor(widget, d, 1), colorByIndex(1));
    }
    // The scale was updated: the positions follow the values.
    QVERIFY(widget.bars().at(2)->barPrivate()->row(1)->position > 0.5);

    // Clearing has to remove the rows from the bars too, not just the list of experiments.
    widget.clear();
    QVERIFY(widget.isEmpty());
    QCOMPARE(widget.bars().at(0)->barPrivate()->rowCount(), 0);
}

// Three inputs are refused: a document with another section, one with two dosha values instead of
// three, and a null pointer. A refused document must leave no row behind in the bars.
void TestDoshasWidget::documentsWithoutDoshas()
{
    AnalysisPictureFiles::Documents docs;
    DataFile *none = docs.load(AnalysisPictureFiles::lifestyleSection({1, 2, 3, 4, 5, 6}));
    DataFile *two = docs.load(doshasSection({1.0, 2.0}, {}));
    QVERIFY(none && two);
    DoshasWidget widget;
    QVERIFY(!widget.addExperiment(none, QStringLiteral("none")));
    QVERIFY(!widget.addExperiment(two, QStringLiteral("two")));
    QVERIFY(!widget.addExperiment(nullptr, QStringLiteral("null")));
    QVERIFY(widget.isEmpty());
    QCOMPARE(widget.bars().at(0)->barPrivate()->rowCount(), 0);
}

void TestDoshasWidget::informationBox()
{
    AnalysisPictureFiles::Documents docs;
    DataFile *first = docs.load(doshasSection({-1.5, 2.0, 0.5}, {-30, 40, 10}));
    DataFile *second = docs.load(doshasSection({1.0, -2.0, 3.0}, {20, -40, 60}));
    DoshasWidget widget;

    // No experiment: a click on a picture does nothing.
    DoshaBoxCatcher empty;
    empty.arm();
    widget.clicked(1, -1);
    // No box opens here, so nothing else would run the timer. Left pending, it would fire in the
    // next box's loop and close that box before its own catcher saw it.
    QCoreApplication::processEvents();
    QVERIFY(!empty.shown);

    widget.addExperiment(first, QStringLiteral("one"));
    DoshaBoxCatcher picture;
    picture.arm();
    // Blocks until the catcher closes the box, so the results can be read on the next line.
    QTest::mouseClick(widget.picture(1), Qt::LeftButton);
    QVERIFY(picture.shown);
    QCOMPARE(picture.title, QStringLiteral("Dosha info"));
    QCOMPARE(picture.text,
             DoshaInformation::instance()->getDoshaDescriptionStr(1, 2.0, 40.0, true));

    // A bar click outside its rows falls back to the first bar's current row.
    widget.addExperiment(second, QStringLiteral("two"));
    // Makes row 1, the second document, current on the first bar. The click on dosha 2 with row -1
    // then has to show that document's third value, 3.0, and its deviation, 60.
    widget.bars().first()->currentLegendRowChanged(1);
    DoshaBoxCatcher fallback;
    fallback.arm();
    widget.clicked(2, -1);
    QVERIFY(fallback.shown);
    QCOMPARE(fallback.text,
             DoshaInformation::instance()->getDoshaDescriptionStr(2, 3.0, 60.0, true));

    DoshaBoxCatcher outside;
    // One catcher serves all three calls, because its timer waits until an event loop runs. Doshas
    // 3 and -1 lie outside 0 to 2, and row 2 is one past the last of two rows; unlike row -1, it
    // does not fall back to the current row.
    outside.arm();
    widget.clicked(3, 0);
    widget.clicked(0, 2);
    widget.clicked(-1, 0);
    QCoreApplication::processEvents();
    QVERIFY(!outside.shown);
}

void TestDoshasWidget::deviationInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("deviation");
    // The deviation 12.5 is written with two decimals, and a no-break space stands before the
    // percent sign.
    QTest::newRow("de") << "de" << QStringLiteral("12,50\u00A0%");
    QTest::newRow("fr") << "fr" << QStringLiteral("12,50\u00A0%");
}

// The box that a click on a dosha bar opens writes the deviation as the
// language writes a percentage: its decimal sign and its percent form.
void TestDoshasWidget::deviationInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, deviation);
    const TestSupport::CatalogueLanguage catalogue(language);
    QVERIFY(catalogue.isInstalled());
    // A default-constructed QLocale is a copy of the current default, so it has to be taken before
    // setDefault() changes it.
    const QLocale before;
    QLocale::setDefault(QLocale(language));
    // Runs on every way out, including the early return of a failed check, so the locale does not
    // leak into later tests.
    const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
    AnalysisPictureFiles::Documents docs;
    DataFile *document = docs.load(doshasSection({-1.5, 2.0, 0.5}, {12.5, 40, 10}));
    DoshasWidget widget;
    widget.addExperiment(document, QStringLiteral("one"));
    DoshaBoxCatcher box;
    box.arm();
    widget.clicked(0, 0);
    QVERIFY(box.shown);
    // The tags on both sides pin the whole figure: a further digit or an ordinary space before the
    // percent sign would not match.
    QVERIFY2(box.text.contains(QStringLiteral("</b> ") + deviation + QStringLiteral("<br />")),
             qPrintable(box.text));
    QVERIFY2(!box.text.contains(QStringLiteral("12.50")), qPrintable(box.text));
}

void TestDoshasWidget::boxReadsAsTheBarsDo_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("energy");
    QTest::addColumn<QString>("deviation");
    // Arabic is expected with western digits, a decimal point and no space before the percent
    // sign; the other three use a comma and a no-break space.
    QTest::newRow("ar") << "ar" << QStringLiteral("-1.63") << QStringLiteral("-32.52%");
    QTest::newRow("de") << "de" << QStringLiteral("-1,63") << QStringLiteral("-32,52\u00A0%");
    QTest::newRow("fr") << "fr" << QStringLiteral("-1,63") << QStringLiteral("-32,52\u00A0%");
    QTest::newRow("ru") << "ru" << QStringLiteral("-1,63") << QStringLiteral("-32,52\u00A0%");
}

// The box of a dosha as it is drawn, read from left to right: the energy
// deviation and the deviation keep their minus in front of the digits, as
// the bars do (Arabic drew "%32.52-"), and both are written with the
// language's decimal sign (German wrote "-1.63 Joule" above "-32,52 %").
void TestDoshasWidget::boxReadsAsTheBarsDo()
{
    QFETCH(QString, language);
    QFETCH(QString, energy);
    QFETCH(QString, deviation);
    const TestSupport::CatalogueLanguage catalogue(language);
    QVERIFY(catalogue.isInstalled());
    const QLocale before;
    QLocale::setDefault(QLocale(language));
    const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
    AnalysisPictureFiles::Documents docs;
    DataFile *document = docs.load(doshasSection({-1.63, 2.0, 0.5}, {-32.52, 40, 10}));
    DoshasWidget widget;
    widget.addExperiment(document, QStringLiteral("one"));
    DoshaBoxCatcher box;
    box.arm();
    widget.clicked(0, 0);
    QVERIFY(box.shown);
    // The bar between the lines keeps a figure from matching across a line break and shows the
    // breaks in a failure message.
    const QString drawn = box.lines.join(QLatin1Char('|'));
    QVERIFY2(drawn.contains(energy), qPrintable(drawn));
    QVERIFY2(drawn.contains(deviation), qPrintable(drawn));
    // The pattern finds a percent sign in front of a digit, or a minus behind a digit with no
    // digit after it. "%32.52-" matches on both counts, "-32.52%" on neither.
    for (const QString &line : box.lines)
        QVERIFY2(!line.contains(QRegularExpression(QStringLiteral("%\\s*\\d|\\d[-\u2212](?!\\d)"))),
                 qPrintable(line));
}

void TestDoshasWidget::pictures()
{
    AnalysisPictureFiles::Documents docs;
    DataFile *first = docs.load(doshasSection({-1.5, 2.0, 0.5}, {-30, 40, 10}));
    DoshasWidget widget;
    widget.addExperiment(first, QStringLiteral("one"));

    // One row per bar: (1 + 1 + 1) x 30 + 20 = 110 pixels each.
    QCOMPARE(widget.toPixmap(-1, -1, 1.0, false).size(), QSize(700, 3 * 64 + 3 * 110));
    // Three pictures of 64 and three bars of 110 make 192 + 330 = 522.
    QCOMPARE(widget.contentHeight(), 3 * 64 + 3 * 110);
    widget.setPicturesVisible(false);
    QVERIFY(widget.picture(0)->isHidden());
    QCOMPARE(widget.toPixmap(-1, -1, 1.0, false).size(), QSize(700, 330));
    // The height of 300 asked for is less than the bars need, so the picture is 400 x 330, doubled
    // to 800 x 660 device pixels.
    const QPixmap doubled = widget.toPixmap(400, 300, 2.0, false);
    QCOMPARE(doubled.size(), QSize(800, 660));
    QCOMPARE(doubled.devicePixelRatio(), 2.0);
    QCOMPARE(widget.contentHeight(), 330);

    const QString file = docs.path(QStringLiteral("doshas.png"));
    QVERIFY(widget.saveToFile(file, -1, -1, false));
    QCOMPARE(QImage(file).width(), 700);
    // The directory does not exist, so the file cannot be written and the call has to return
    // false.
    QVERIFY(!widget.saveToFile(docs.path(QStringLiteral("no/such/dir.png")), -1, -1, false));

    const QPixmap report = widget.toReportPixmap(QSize(600, 400));
    // The report picture has three pixels for each unit of the box's width: 3 x 600 = 1800.
    QCOMPARE(report.width(), 1800);
    QCOMPARE(report.devicePixelRatio(), 1.0);
    QVERIFY(widget.toReportPixmap(QSize(600, 0)).isNull());
}

void TestDoshasWidget::legendAndReport()
{
    AnalysisPictureFiles::Documents docs;
    DataFile *first = docs.load(doshasSection({-1.5, 2.0, 0.5}, {}), QStringLiteral("note one"));
    DataFile *second = docs.load(doshasSection({1.0, -2.0, 3.0}, {}));
    QWidget page;
    // A layout built with a widget as its parent installs itself there; createWithLegend() then
    // puts its splitter or scroll area into it as the first item.
    new QVBoxLayout(&page);
    DoshasWidget *widget = DoshasWidget::createWithLegend(&page, true);
    QVERIFY(widget->legend());
    QVERIFY(qobject_cast<QSplitter *>(page.layout()->itemAt(0)->widget()));
    widget->addExperiment(first, QStringLiteral("one"));
    widget->addExperiment(second, QStringLiteral("two"));
    widget->fillLegend();
    LegendWidget *legend = widget->legend();
    QCOMPARE(legend->count(), 2);
    // The tool tip is the comment that the first document was loaded with.
    QCOMPARE(legend->item(0)->toolTip(), QStringLiteral("note one"));
    // Choosing a legend row has to move the current row of all three bars along with it.
    legend->setCurrentRow(1);
    for (HZonesBarWidget *bar : widget->bars())
        QCOMPARE(bar->currentRow(), 1);

    widget->setPicturesVisible(false);
    // Two experiments give (1 + 2 + 1) x 30 + 20 = 140 pixels a bar, 420 for the three.
    const int bars = 3 * (4 * 30 + 20);
    QCOMPARE(widget->contentHeight(), bars + legend->rowsHeight(-1, false));
    // The legend picture is stacked under the bars.
    QVERIFY(widget->toPixmap(-1, -1, 1.0, true).height() > bars);

    QWidget plain;
    new QVBoxLayout(&plain);
    DoshasWidget *single = DoshasWidget::createWithLegend(&plain, false);
    QVERIFY(!single->legend());
    QVERIFY(qobject_cast<QScrollArea *>(plain.layout()->itemAt(0)->widget()));
}

// The report's picture, its bars painted straight into it, is the pictures
// and the bars' own pictures joined and fitted to the page box, as they were
// made before.
void TestDoshasWidget::reportPictureIsItsPartsJoined()
{
    AnalysisPictureFiles::Documents docs;
    DataFile *first = docs.load(doshasSection({-1.5, 2.0, 0.5}, {-30, 40, 10}));
    DataFile *second = docs.load(doshasSection({0.5, -1.0, 1.5}, {10, -20, 30}));
    DoshasWidget widget;
    widget.addExperiment(first, QStringLiteral("one"));
    widget.addExperiment(second, QStringLiteral("two"));

    const QSize box(540, 360);
    // The width is chosen so that the whole content has the box's proportions. Two rows a bar give
    // 192 + 420 = 612 in height, so the width is 540 x 612 / 360 = 918.
    const int height = widget.contentHeight();
    const int width = box.width() * height / box.height();
    QList<QPixmap> parts;
    for (int d = 0; d < 3; ++d) {
        // The pictures are 64 pixels wide in the widget; 192 is that three times over, matching
        // the bars' ratio of 3.0.
        parts.append(widget.picture(d)->pixmap().scaled(192, 192, Qt::KeepAspectRatio,
                                                        Qt::SmoothTransformation));
        QPixmap bar = widget.bars().at(d)->renderPixmap(width, height, 3.0);
        // The parts are joined pixel by pixel, so the bar must not count as a third of its real
        // size.
        bar.setDevicePixelRatio(1.0);
        parts.append(bar);
    }
    const QImage expected = joinPixmaps(parts, true, 0, Qt::white, Qt::AlignHCenter)
                                    .scaledToWidth(3 * box.width(), Qt::SmoothTransformation)
                                    .toImage();

    // Compares every pixel, so a change in scaling, order or alignment on either side fails.
    QCOMPARE(widget.toReportPixmap(box).toImage(), expected);
}

void TestDoshasWidget::signedValuesReadRightToLeft_data()
{
    QTest::addColumn<QString>("language");
    // Arabic is the case laid out from the right; English must give the same strings.
    QTest::newRow("Arabic") << QStringLiteral("ar");
    QTest::newRow("English") << QStringLiteral("en");
}

// Laid out from the right, a bar's value keeps its sign in front of its
// number ("-1.50", not "1.50-"), in the window and in the pictures.
void TestDoshasWidget::signedValuesReadRightToLeft()
{
    QFETCH(QString, language);
    const TestSupport::CatalogueLanguage catalogue(language);
    QVERIFY(catalogue.isInstalled());
    AnalysisPictureFiles::Documents docs;
    DataFile *first = docs.load(doshasSection({-1.5, 2.0, -0.25}, {}));
    DoshasWidget widget;
    widget.addExperiment(first, QStringLiteral("one"));
    const QStringList expected{QStringLiteral("-1.50"), QStringLiteral("2.00"),
                               QStringLiteral("-0.25")};
    for (int d = 0; d < 3; ++d) {
        TextRecorder recorder(QSize(600, 200));
        {
            QPainter painter(&recorder);
            widget.bars().at(d)->barPrivate()->paintPicture(&painter, 600, 200);
        }
        // The pieces of figures, signs and points on the value's line, as
        // they stand from left to right.
        static const QRegularExpression piece(QStringLiteral("^[-+0-9.]+$"));
        QVector<TextRecorder::Text> pieces;
        // Takes each text by value because it is edited. The direction marks removed here are
        // invisible, but would keep a figure from matching the pattern, which has to cover the
        // whole text.
        for (TextRecorder::Text text : recorder.texts()) {
            text.text.remove(QRegularExpression(QStringLiteral("[\\x{200E}\\x{200F}\\x{2066}-"
                                                               "\\x{2069}\\x{202A}-\\x{202E}]")));
            if (piece.match(text.text).hasMatch())
                pieces.append(text);
        }
        // Also guards the call to first() below.
        QVERIFY(!pieces.isEmpty());
        // The value stands on the line below the caption, above the ticks.
        const qreal line = pieces.first().position.y();
        QString shown;
        // The value's line has to be taken before this sort, from the piece drawn first;
        // afterwards the leftmost piece comes first, and that may be a tick's number. A minus
        // drawn on its own then joins in the order seen: "-" and "1.50" give "-1.50", the wrong
        // way round "1.50-".
        std::sort(pieces.begin(), pieces.end(),
                  [](const TextRecorder::Text &a, const TextRecorder::Text &b) {
                      return a.position.x() < b.position.x();
                  });
        for (const TextRecorder::Text &text : qAsConst(pieces))
            if (qAbs(text.position.y() - line) < 1.0)
                shown += text.text;
        QCOMPARE(shown, expected.at(d));
    }
}

// The moc file is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
VELMORA_TEST_MAIN(TestDoshasWidget)
#include "tst_doshaswidget.moc"
