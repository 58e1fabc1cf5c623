/*
 * Paints a page bar at chosen widths and reads back the items it laid out, to check which page
 * numbers stay when room runs out and how the bar reacts to the mouse. The items are read after a
 * paint, so a test sets the pages first, then calls layOutAt or repaint, and then uses shown,
 * totalWidth or centreOf. widthFor works out the width that a wanted row of texts needs, which
 * lets a data row name the texts instead of pixels. Clicks and hovering are aimed with centreOf at
 * the items of the last layout.
 */
#include "tests/support/testmain.h"

#include "widgets/pagednavigationwidget.h"

#include <QSignalSpy>

namespace {

// Turns the items into one string that can be compared with a data row. An item with page -1 is a
// gap and is written as three dots, whatever its own text is.
QString shown(const PagedNavigationWidget &bar)
{
    QStringList texts;
    for (const PageLinkItem &item : bar.entries())
        texts << (item.page == -1 ? QStringLiteral("...") : item.text);
    return texts.join(QLatin1Char(' '));
}

int totalWidth(const PagedNavigationWidget &bar)
{
    int total = 0;
    for (const PageLinkItem &item : bar.entries())
        total += item.width;
    return total;
}

// Lays the bar out at the given width by painting it.
void layOutAt(PagedNavigationWidget &bar, int width)
{
    bar.resize(width, 30);
    // grab() renders the widget at once even while it is hidden, so entries() matches the new
    // width on return.
    bar.grab();
}

// The width that shows exactly the given texts (numbers and "..."), padding 3.
int widthFor(const PagedNavigationWidget &bar, const QStringList &texts)
{
    // Each text takes its advance plus 3 pixels on either side, and a gap is measured as the
    // single ellipsis character. "1 ... 10 ... 20" has five texts, so it needs their advances plus
    // 5 * 6 = 30.
    const QFontMetrics metrics(bar.font());
    int total = 0;
    for (const QString &text : texts)
        total += metrics.horizontalAdvance(text == QLatin1String("...") ? QString(QChar(0x2026))
                                                                        : text)
                 + 6;
    return total;
}

// The y of 15 is the middle of a bar 30 pixels high. Page -1 finds the first gap, and a page that
// is not shown gives (-1, -1), a point outside the bar.
QPoint centreOf(const PagedNavigationWidget &bar, int page)
{
    for (const PageLinkItem &item : bar.entries())
        if (item.page == page)
            return QPoint(item.x + item.width / 2, 15);
    return QPoint(-1, -1);
}

} // namespace

class TestPagedNavigation : public QObject
{
    Q_OBJECT

private slots:
    void setPages_data();
    void setPages();
    void hugeCountIgnored();
    void sizeHint();
    void everythingFits();
    void shrinksAroundTheCurrentPage_data();
    void shrinksAroundTheCurrentPage();
    void onlyOneSideTrimmed_data();
    void onlyOneSideTrimmed();
    void clicks();
    void hover();
    void fontChangeLaysOutAgain();
    void millionPages();
};

void TestPagedNavigation::setPages_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("expected");
    // Without pages the current page is still 1, not 0.
    QTest::newRow("no pages") << 0 << 5 << 1;
    QTest::newRow("past the end") << 10 << 15 << 10;
    QTest::newRow("zero") << 10 << 0 << 1;
    QTest::newRow("inside") << 10 << 4 << 4;
}

void TestPagedNavigation::setPages()
{
    QFETCH(int, count);
    QFETCH(int, current);
    QFETCH(int, expected);
    PagedNavigationWidget bar;
    bar.setPages(count, current);
    QCOMPARE(bar.pageCount(), count);
    QCOMPARE(bar.currentPage(), expected);
    layOutAt(bar, 600);
    if (count == 0)
        QVERIFY(bar.entries().isEmpty());
}

void TestPagedNavigation::hugeCountIgnored()
{
    PagedNavigationWidget bar;
    bar.setPages(20, 3);
    // A count that is too large is dropped together with its current page, so 20 and 3 stay. One
    // million is still accepted, as millionPages shows.
    bar.setPages(2000000, 7);
    QCOMPARE(bar.pageCount(), 20);
    QCOMPARE(bar.currentPage(), 3);
}

void TestPagedNavigation::sizeHint()
{
    PagedNavigationWidget bar;
    QFont font = bar.font();
    // A pixel size makes the expected height independent of the screen's resolution: 14 + 6 = 20.
    // The width of -1 states no preference.
    font.setPixelSize(14);
    bar.setFont(font);
    QCOMPARE(bar.sizeHint(), QSize(-1, 14 + 6));
    QCOMPARE(bar.focusPolicy(), Qt::NoFocus);
    QVERIFY(bar.hasMouseTracking());
}

void TestPagedNavigation::everythingFits()
{
    PagedNavigationWidget bar;
    bar.setPages(5, 2);
    layOutAt(bar, 400);
    // The five numbers need far less than 400 pixels, so there is no gap and the spare room is
    // split between both ends.
    QCOMPARE(shown(bar), QStringLiteral("1 2 3 4 5"));
    // Centred.
    QCOMPARE(bar.entries().first().x, (400 - totalWidth(bar)) / 2);
}

void TestPagedNavigation::shrinksAroundTheCurrentPage_data()
{
    QTest::addColumn<QString>("expected");
    // With page 10 current, each narrower row loses one number, from alternating sides: first 12,
    // then 8, then 11, then 9. The first, current and last pages stay.
    QTest::newRow("five neighbours") << QStringLiteral("1 ... 8 9 10 11 12 ... 20");
    QTest::newRow("four") << QStringLiteral("1 ... 8 9 10 11 ... 20");
    QTest::newRow("three") << QStringLiteral("1 ... 9 10 11 ... 20");
    QTest::newRow("two") << QStringLiteral("1 ... 9 10 ... 20");
    QTest::newRow("narrowest") << QStringLiteral("1 ... 10 ... 20");
}

void TestPagedNavigation::shrinksAroundTheCurrentPage()
{
    QFETCH(QString, expected);
    PagedNavigationWidget bar;
    bar.setPages(20, 10);
    // The width has no pixel to spare, so one more number would not fit.
    layOutAt(bar, widthFor(bar, expected.split(QLatin1Char(' '))));
    QCOMPARE(shown(bar), expected);
}

void TestPagedNavigation::onlyOneSideTrimmed_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("expected");
    // When the current page is at an end there is nothing to leave out on that side, so a single
    // gap remains.
    QTest::newRow("first, some room") << 1 << QStringLiteral("1 2 3 ... 20");
    QTest::newRow("first, narrowest") << 1 << QStringLiteral("1 ... 20");
    QTest::newRow("last, some room") << 20 << QStringLiteral("1 ... 18 19 20");
    QTest::newRow("last, narrowest") << 20 << QStringLiteral("1 ... 20");
}

void TestPagedNavigation::onlyOneSideTrimmed()
{
    QFETCH(int, current);
    QFETCH(QString, expected);
    PagedNavigationWidget bar;
    bar.setPages(20, current);
    layOutAt(bar, widthFor(bar, expected.split(QLatin1Char(' '))));
    QCOMPARE(shown(bar), expected);
    // Narrower than anything: still the same items, centred with a negative start.
    if (expected == QLatin1String("1 ... 20")) {
        layOutAt(bar, 5);
        QCOMPARE(shown(bar), expected);
        QVERIFY(bar.entries().first().x < 0);
    }
}

void TestPagedNavigation::clicks()
{
    PagedNavigationWidget bar;
    bar.setPages(20, 10);
    const QString narrow = QStringLiteral("1 ... 9 10 11 ... 20");
    bar.resize(widthFor(bar, narrow.split(QLatin1Char(' '))), 30);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    // Forces a paint now, because centreOf needs the items of this width.
    bar.repaint();
    QCOMPARE(shown(bar), narrow);
    QSignalSpy spy(&bar, &PagedNavigationWidget::pageSelected);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, centreOf(bar, 11));
    QTest::mouseClick(&bar, Qt::RightButton, {}, centreOf(bar, 9));
    // Aims at the first gap. Together with the right click on 9 it must stay silent, which leaves
    // two signals from four clicks.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, centreOf(bar, -1));
    QTest::mouseClick(&bar, Qt::LeftButton, {}, centreOf(bar, 20));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toInt(), 11);
    QCOMPARE(spy.at(1).at(0).toInt(), 20);
    // The bar does not turn the page by itself.
    QCOMPARE(bar.currentPage(), 10);
    // A gap answers -2, the value for "no page here", although its item carries page -1.
    QCOMPARE(bar.pageAt(centreOf(bar, -1).x()), -2);
}

void TestPagedNavigation::hover()
{
    PagedNavigationWidget bar;
    bar.setPages(5, 1);
    bar.resize(300, 30);
    QPalette palette = bar.palette();
    // A known highlight colour lets the hovered background be recognised by one pixel.
    palette.setColor(QPalette::Highlight, QColor(0, 0, 255));
    bar.setPalette(palette);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    bar.repaint();
    QTest::mouseMove(&bar, centreOf(bar, 3));
    QTRY_COMPARE(bar.hoveredPage(), 3);
    const QImage image = bar.grab().toImage();
    // Item 2 is page 3. One pixel inside its left edge lies in the padding of 3, where the digit
    // does not cover the background.
    const PageLinkItem item = bar.entries().at(2);
    QCOMPARE(image.pixelColor(item.x + 1, 15), QColor(0, 0, 255));

    // The leave event is sent directly, so the check does not depend on where the pointer really
    // is.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&bar, &leave);
    QCOMPARE(bar.hoveredPage(), -2);
    QTest::mouseMove(&bar, centreOf(bar, 4));
    QTRY_COMPARE(bar.hoveredPage(), 4);
    // New pages may move the items, so the hover is forgotten even though the pointer has not
    // moved.
    bar.setPages(5, 2);
    QCOMPARE(bar.hoveredPage(), -2);
}

void TestPagedNavigation::fontChangeLaysOutAgain()
{
    PagedNavigationWidget bar;
    bar.setPages(3, 1);
    layOutAt(bar, 300);
    const int before = totalWidth(bar);
    QFont font = bar.font();
    // pixelSize() is -1 for a font set in points, and tripling that would be invalid; 40 is used
    // instead.
    font.setPixelSize(font.pixelSize() > 0 ? font.pixelSize() * 3 : 40);
    bar.setFont(font);
    bar.grab();
    QVERIFY(totalWidth(bar) > before);
}

void TestPagedNavigation::millionPages()
{
    PagedNavigationWidget bar;
    // Even with a million pages in 400 pixels the first, the last and the current page have to be
    // among the items.
    bar.setPages(1000000, 500000);
    layOutAt(bar, 400);
    QCOMPARE(bar.entries().first().page, 1);
    QCOMPARE(bar.entries().last().page, 1000000);
    bool current = false;
    for (const PageLinkItem &item : bar.entries())
        current = current || item.page == 500000;
    QVERIFY(current);
}

VELMORA_TEST_MAIN(TestPagedNavigation)
#include "tst_pagednavigation.moc"
