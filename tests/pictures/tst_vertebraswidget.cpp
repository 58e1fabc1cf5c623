/*
 * Checks how a VertebrasWidget turns a list of energy entries into named boxes tied to points
 * along a spine. Entries built by a helper go in through setValues(); the resulting areas are then
 * compared with the anchor table, or the widget is grabbed and its pixels are examined. Area 0
 * holds the overall value and the entries follow in list order, so entry n is area n + 1. Tests
 * that use box rectangles resize and grab the widget before reading them.
 */
#include "tests/support/contrastprobe.h"
#include "tests/support/testmain.h"

#include "app/thememanager.h"

#include "document/vdfnode.h"
#include "document/vdfstringitem.h"
#include "interpretation/system.h"
#include "pictures/vertebraswidget.h"

namespace {

// Vertebrae entries named "V0", "V1", ... with the given energies (both
// sides equal), read from a document node as the scan stores them.
QList<System *> vertebraEntries(QObject *owner, const QVector<double> &values)
{
    VDFNode node;
    // The index is the suffix of every key, so {2.0, 2.5} gives Name0 = "V0" and Left_value0 =
    // "2", then Name1 = "V1" and Left_value1 = "2.5".
    for (int i = 0; i < values.size(); ++i) {
        const QString n = QString::number(i);
        node.setItem(QStringLiteral("Name") + n, new VDFStringItem(QStringLiteral("V") + n));
        node.setItem(QStringLiteral("Left_value") + n,
                     new VDFStringItem(QString::number(values.at(i))));
        node.setItem(QStringLiteral("Right_value") + n,
                     new VDFStringItem(QString::number(values.at(i))));
    }
    QList<System *> list;
    for (int i = 0; i < values.size(); ++i) {
        auto *entry = new System(owner);
        if (!entry->load(&node, i))
            qWarning("vertebra entry %d not loaded", i);
        // An entry that fails to load is still appended after the warning, so list positions keep
        // matching the positions in values.
        list.append(entry);
    }
    return list;
}

// Scales a pixel position on a 190 x 1264 picture to fractions of its width and height: (107, 17)
// becomes about (0.563, 0.013).
QPointF vertebraPoint(double x, double y)
{
    return QPointF(x / 190.0, y / 1264.0);
}

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data supplies the rows for the test
// of the same name.
class TestVertebrasWidget : public QObject
{
    Q_OBJECT

private slots:
    void anchorTable();
    void emptyListLeavesOverall();
    void anchorsForEntries_data();
    void anchorsForEntries();
    void fillColours();
    void boxesAreClickable();
    void namesReadableInBothThemes_data();
    void namesReadableInBothThemes();
};

void TestVertebrasWidget::anchorTable()
{
    VertebrasWidget widget;
    const QVector<VertebraAnchor> &anchors = widget.anchors();
    QCOMPARE(anchors.size(), 26);
    QCOMPARE(anchors.at(0).point, vertebraPoint(107, 17));
    QCOMPARE(anchors.at(6).point, vertebraPoint(152, 205));
    QCOMPARE(anchors.at(22).point, vertebraPoint(187, 948));
    QCOMPARE(anchors.at(25).point, vertebraPoint(81, 1231));
    // Runs of seven, twelve and five, then the sacrum and the coccyx.
    for (int i = 0; i < 26; ++i) {
        const QColor want = i < 7    ? QColor(255, 201, 34)
                            : i < 19 ? QColor(0, 179, 200)
                            : i < 24 ? QColor(204, 219, 0)
                            : i < 25 ? QColor(255, 80, 0)
                                     : QColor(168, 106, 198);
        QCOMPARE(anchors.at(i).color, want);
        // Strictly growing y means the table runs from top to bottom with no two anchors at one
        // height; entries are assigned by table index, so its order matters.
        if (i > 0)
            QVERIFY(anchors.at(i).point.y() > anchors.at(i - 1).point.y());
    }
}

void TestVertebrasWidget::emptyListLeavesOverall()
{
    VertebrasWidget widget;
    QVERIFY(widget.areas().isEmpty());
    // setValues() returns false when there are no entries, yet it still creates the overall area.
    QVERIFY(!widget.setValues({}, 5.0, false));
    QCOMPARE(widget.areas().size(), 1);
    const NoteArea &overall = widget.areas().at(0);
    QCOMPARE(overall.text, QStringLiteral("Overall"));
    QCOMPARE(overall.anchor, QPointF(0, 0));
    QCOMPARE(overall.lineColor, widget.palette().color(QPalette::WindowText));
    QCOMPARE(overall.fillColor, QColor(0xB3D79C));

    // A second call replaces every area and drops the selection.
    QObject owner;
    QVERIFY(widget.setValues(vertebraEntries(&owner, {1, 2, 3}), 1.0, false));
    // Area 2 exists both before and after the next call (four areas, then three), so the -1 below
    // shows a real reset and not an index that fell out of range.
    widget.setSelectedArea(2);
    QVERIFY(widget.setValues(vertebraEntries(&owner, {4, 5}), 1.0, false));
    QCOMPARE(widget.areas().size(), 3);
    QCOMPARE(widget.selectedAreaIndex(), -1);
}

void TestVertebrasWidget::anchorsForEntries_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("female");
    QTest::addColumn<QVector<int>>("entryAnchor"); // entry, anchor pairs

    QTest::newRow("male 26") << 26 << false << QVector<int>{0, 0, 21, 21, 22, 22, 25, 25};
    // With the female flag anchor 22 is skipped: entry 21 keeps anchor 21, entry 22 moves on to
    // 23, and entry 24 takes the last one, 25.
    QTest::newRow("female 25") << 25 << true << QVector<int>{21, 21, 22, 23, 23, 24, 24, 25};
    // Only 25 anchors are usable here, so entry 25 wraps round to anchor 0.
    QTest::newRow("female 26") << 26 << true << QVector<int>{22, 23, 24, 25, 25, 0};
    QTest::newRow("male 27") << 27 << false << QVector<int>{25, 25, 26, 0};
    // The second round skips anchor 22 too: entry 46 is 25 + 21 and takes anchor 21, entry 47 is
    // 25 + 22 and takes 23, and entry 50 starts a third round at 0.
    QTest::newRow("female 52") << 52 << true << QVector<int>{25, 0, 46, 21, 47, 23, 50, 0, 51, 1};
}

void TestVertebrasWidget::anchorsForEntries()
{
    QFETCH(int, entries);
    QFETCH(bool, female);
    QFETCH(QVector<int>, entryAnchor);
    VertebrasWidget widget;
    QObject owner;
    QVERIFY(widget.setValues(vertebraEntries(&owner, QVector<double>(entries, 5.0)), 5.0, female));
    QCOMPARE(widget.areas().size(), entries + 1);
    for (int k = 0; k < entryAnchor.size(); k += 2) {
        const int entry = entryAnchor.at(k);
        const VertebraAnchor &anchor = widget.anchors().at(entryAnchor.at(k + 1));
        // Area i is entry i - 1 whatever anchor it took.
        const NoteArea &area = widget.areas().at(entry + 1);
        QCOMPARE(area.text, QStringLiteral("V%1").arg(entry));
        QCOMPARE(area.anchor, anchor.point);
        QCOMPARE(area.lineColor, anchor.color);
    }
    // The pairs sample only some entries; this loop covers every area, so no entry may land on the
    // skipped anchor.
    if (female) {
        for (const NoteArea &area : widget.areas())
            QVERIFY(area.anchor != widget.anchors().at(22).point);
    }
}

void TestVertebrasWidget::fillColours()
{
    VertebrasWidget widget;
    QObject owner;
    // The values sit on both sides of two colour limits: 2.0 and 2.5 must differ, and so must 8.0
    // and 7.5. The overall 2.0 must match the entry of 2.0.
    widget.setValues(vertebraEntries(&owner, {2.0, 2.5, 8.0, 7.5}), 2.0, false);
    QCOMPARE(widget.areas().at(0).fillColor, QColor(0xE6859F));
    QCOMPARE(widget.areas().at(1).fillColor, QColor(0xE6859F));
    QCOMPARE(widget.areas().at(2).fillColor, QColor(0xF0BA8A));
    QCOMPARE(widget.areas().at(3).fillColor, QColor(0xFCF5A5));
    QCOMPARE(widget.areas().at(4).fillColor, QColor(0xFBF9D2));
    for (const NoteArea &area : widget.areas())
        QCOMPARE(area.fillColor.alpha(), 255);
    widget.setValues({}, 8.0, false);
    QCOMPARE(widget.areas().at(0).fillColor, QColor(0xFCF5A5));

    // The boxes show their colours.
    widget.setValues(vertebraEntries(&owner, {1.0, 5.0}), 9.0, false);
    widget.resize(360, 600);
    const QImage image = widget.grab().toImage();
    for (int i = 0; i < 3; ++i) {
        const QRect box = widget.areas().at(i).rect;
        QVERIFY(!box.isNull());
        // Three pixels in from the corner, the sample should hit plain fill, clear of the frame
        // and the centre of the box.
        const QPoint inside(box.left() + 3, box.top() + 3);
        QCOMPARE(QColor(image.pixel(inside)), widget.areas().at(i).fillColor);
    }
}

void TestVertebrasWidget::boxesAreClickable()
{
    VertebrasWidget widget;
    QObject owner;
    widget.setValues(vertebraEntries(&owner, QVector<double>(24, 4.0)), 4.0, false);
    widget.resize(420, 900);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.grab();
    QSignalSpy clicked(&widget, &VertebrasWidget::clickedOnNote);
    QSignalSpy selected(&widget, &VertebrasWidget::itemSelected);

    // 24 entries make 25 areas, so this clicks the overall box, the first entry, one in the middle
    // and the last.
    for (int i : {0, 1, 13, 24}) {
        QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier,
                          widget.areas().at(i).rect.center());
        QCOMPARE(clicked.count(), 1);
        // takeFirst() empties the spy, which lets the count be 1 again for the next box.
        QCOMPARE(clicked.takeFirst().at(0).toInt(), i);
    }
    // The boxes form one column at the right edge, one row each.
    const QVector<NoteArea> &areas = widget.areas();
    for (int i = 1; i < areas.size(); ++i) {
        QCOMPARE(areas.at(i).rect.right(), areas.at(0).rect.right());
        // QRect::bottom() is the last row inside the box, so a strictly greater top means that
        // neighbours share no pixel row.
        QVERIFY(areas.at(i).rect.top() > areas.at(i - 1).rect.bottom());
    }
    QCOMPARE(areas.at(0).rect.right(), widget.width() - 1 - widget.margin());

    // The spine itself is not clickable.
    const QPoint onSpine(widget.margin() + 40, widget.height() / 2);
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, onSpine);
    QCOMPARE(clicked.count(), 0);
    // This spy is never emptied, so 0 covers the four box clicks as well as the one on the spine.
    QCOMPARE(selected.count(), 0);
}

void TestVertebrasWidget::namesReadableInBothThemes_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// Every box's name stands out 4.5 : 1 from the box as drawn, whatever energy
// colour fills it, selected or not, in both themes.
void TestVertebrasWidget::namesReadableInBothThemes()
{
    QFETCH(bool, dark);
    using namespace TestSupport::Contrast;
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    ThemeManager::instance()->setAuto(false);
    {
        ThemeManager::instance()->setDark(dark);
        VertebrasWidget widget;
        QObject owner;
        // One entry of each energy colour.
        widget.setValues(vertebraEntries(&owner, {1.0, 3.0, 5.0, 7.0, 9.0}), 5.0, false);
        widget.resize(360, 500);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        // -1 selects nothing; 2 selects the box of the second entry, whose energy is 3.0.
        for (const int selected : {-1, 2}) {
            widget.setSelectedArea(selected);
            const QImage image = widget.grab().toImage();
            for (const NoteArea &area : widget.areas()) {
                // Two pixels are trimmed from each side to keep the box's edge from counting as
                // ink of the name.
                const Reading name = inkIn(image, area.rect.adjusted(2, 2, -2, -2));
                // The pixel count guards against a ratio taken from a few stray pixels or from a
                // name that was not drawn; the limit named text comes from TestSupport::Contrast.
                QVERIFY2(name.pixels > 10 && name.ratio >= text,
                         qPrintable(QStringLiteral("%1 %2%3: %4")
                                            .arg(dark ? "dark" : "light", area.text,
                                                 area.selected ? " (selected)" : "",
                                                 name.describe())));
            }
        }
    }
    // The theme manager is one shared instance, so the light theme is restored once the block
    // above has destroyed the widget.
    ThemeManager::instance()->setDark(false);
}

VELMORA_TEST_MAIN(TestVertebrasWidget)
#include "tst_vertebraswidget.moc"
