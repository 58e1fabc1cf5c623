#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "cloud/feedmodel.h"
#include "cloud/feedreader.h"
#include "cloud/feedwindow.h"
#include "cloud/networkmanager.h"
#include "cloud/newsfeeddelegate.h"
#include "tests/cloud/cloudtestdata.h"
#include "tests/support/cloudstandin.h"
#include "widgets/overlaywidget.h"

#include <QDataStream>
#include <QDesktopServices>
#include <QListView>
#include <QPainter>
#include <QSignalSpy>
#include <QTextDocument>
#include <QToolButton>

namespace {

// Title, link and description are escaped, so markup in them reaches the model as text and not as
// XML elements. The guid goes in as it is, so it must not hold special characters. All four values
// are filled in by one arg() call, so a %1 inside a title is not replaced again.
QByteArray rssItem(const QString &guid, const QString &title, const QString &link,
                   const QString &description = QStringLiteral("Short."))
{
    return QStringLiteral("<item><title>%1</title><link>%2</link><description>%3</description>"
                          "<pubDate>Mon, 14 Dec 2026 10:00:00 +0100</pubDate><guid>%4</guid>"
                          "</item>")
            .arg(title.toHtmlEscaped(), link.toHtmlEscaped(), description.toHtmlEscaped(), guid)
            .toUtf8();
}

QByteArray rss(const QByteArray &items)
{
    return "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>News</title>" + items
           + "</channel></rss>";
}

// Dark pixels (text) in the columns [from, to) of the image's rows [top, bottom).
int inkIn(const QImage &image, int from, int to, int top, int bottom)
{
    int ink = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = from; x < to; ++x) {
            // The pure red that paintItem() starts with has a grey value of 87, so an area the
            // delegate left unpainted counts as ink too.
            if (qGray(image.pixel(x, y)) < 200)
                ++ink;
        }
    }
    return ink;
}

} // namespace

class TestFeedWindow : public QObject
{
    Q_OBJECT

public slots:
    // Called by name through QDesktopServices, so it must stay a slot with this name and a single
    // QUrl.
    void openUrl(const QUrl &url) { m_opened << url; }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formAsBuilt();
    void overlayCoversTheListWhileLoading_data();
    void overlayCoversTheListWhileLoading();
    void readAllMarksEverythingAndCloses();
    void readAllIsHiddenWithoutUnreadItems();
    void clickMarksReadAndOpensOnlyWebLinks();
    void cardHeightFollowsItsParts();
    void descriptionIsCutAndFades();
    void textFollowsTheLayoutDirection();
    void unreadTitlesAreBold();

private:
    FeedReader *loadedReader(const QByteArray &feed);
    QStyleOptionViewItem optionFor(const QRect &rect) const;
    QImage paintItem(const FeedModel &model, int row, const QRect &rect,
                     Qt::LayoutDirection direction = Qt::LeftToRight) const;

    CloudStandIn *m_service = nullptr;
    QList<QUrl> m_opened;
};

void TestFeedWindow::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + QStringLiteral("config.ini"));
    DebugLogger::instance()->init(QStringLiteral("logs"));
    // Schemes the window must not open are caught as well, so that a link let through by mistake
    // is recorded and starts no program.
    for (const char *scheme : {"http", "https", "file", "javascript", "mailto"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "openUrl");
}

void TestFeedWindow::init()
{
    m_opened.clear();
    m_service = new CloudStandIn(this);
    QVERIFY(m_service->start());
    m_service->applyToSettings();
    NetworkManager::instance()->setRegion(QStringLiteral("en"));
}

void TestFeedWindow::cleanup()
{
    delete m_service;
    m_service = nullptr;
    AppConfig::instance()->remove(QStringLiteral("feed/guids"));
}

// The feed must be registered first, because the constructor starts the download. The reader
// belongs to the test object and lives until that is destroyed. A timeout only warns, and the
// checks that follow then fail.
FeedReader *TestFeedWindow::loadedReader(const QByteArray &feed)
{
    m_service->addFile(feedPath, feed, "application/rss+xml");
    auto *reader = new FeedReader(this);
    QSignalSpy loaded(reader, &FeedReader::loadingChanged);
    if (!loaded.wait(15000))
        qWarning("the feed did not load");
    return reader;
}

QStyleOptionViewItem TestFeedWindow::optionFor(const QRect &rect) const
{
    QStyleOptionViewItem option;
    option.rect = rect;
    option.font = QApplication::font();
    option.fontMetrics = QFontMetrics(option.font);
    option.textElideMode = Qt::ElideRight;
    option.direction = Qt::LeftToRight;
    return option;
}

QImage TestFeedWindow::paintItem(const FeedModel &model, int row, const QRect &rect,
                                 Qt::LayoutDirection direction) const
{
    NewsFeedDelegate delegate;
    QStyleOptionViewItem option = optionFor(rect);
    option.direction = direction;
    // right() and bottom() are the last column and row, hence the + 1: a rectangle of width 400
    // from 0 ends at 399. The red fill makes parts left unpainted stand out.
    QImage image(rect.right() + 1, rect.bottom() + 1, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    delegate.paint(&painter, option, model.index(row, 0));
    painter.end();
    return image;
}

void TestFeedWindow::formAsBuilt()
{
    FeedReader *reader = loadedReader(rss(rssItem("a", "A", "https://news.example/a")));
    QWidget owner;
    FeedWindow window(reader, &owner);
    QCOMPARE(window.objectName(), QStringLiteral("FeedWindow"));
    QCOMPARE(window.windowType(), Qt::Popup);
    QCOMPARE(window.parentWidget(), &owner);
    QCOMPARE(window.windowModality(), Qt::ApplicationModal);
    QCOMPARE(window.size(), QSize(700, 600));
    QCOMPARE(window.windowTitle(), QStringLiteral("News"));

    auto *list = window.findChild<QListView *>(QStringLiteral("FeedList"));
    QVERIFY(list);
    QCOMPARE(list->model(), reader->model());
    QVERIFY(qobject_cast<NewsFeedDelegate *>(list->itemDelegate()));
    QCOMPARE(list->frameShape(), QFrame::NoFrame);
    QCOMPARE(list->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(list->selectionMode(), QAbstractItemView::NoSelection);
    QCOMPARE(list->verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
    QCOMPARE(list->horizontalScrollMode(), QAbstractItemView::ScrollPerPixel);
    QCOMPARE(list->viewport()->cursor().shape(), Qt::PointingHandCursor);

    auto *readAll = window.findChild<QToolButton *>(QStringLiteral("ReadAllButton"));
    auto *close = window.findChild<QToolButton *>(QStringLiteral("CloseButton"));
    QVERIFY(readAll && close);
    QCOMPARE(readAll->text(), QStringLiteral("Read all"));
    QCOMPARE(readAll->property("class").toString(), QStringLiteral("btn-transparent-hover"));
    QCOMPARE(close->property("class").toString(), QStringLiteral("btn-transparent-hover"));
    QVERIFY(!close->icon().isNull());
    QCOMPARE(window.findChild<QWidget *>(QStringLiteral("widget"))->property("class").toString(),
             QStringLiteral("bottomline"));

    auto *overlay = window.findChild<OverlayWidget *>();
    QVERIFY(overlay);
    QCOMPARE(overlay->alpha(), 128);
    QCOMPARE(overlay->bgColor(), QColor(Qt::white));
    QVERIFY(!overlay->icon().isNull());
    // Clicks pass through the overlay to what lies beneath it.
    QVERIFY(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void TestFeedWindow::overlayCoversTheListWhileLoading_data()
{
    QTest::addColumn<bool>("fails");
    QTest::newRow("downloaded") << false;
    QTest::newRow("failed") << true;
}

void TestFeedWindow::overlayCoversTheListWhileLoading()
{
    QFETCH(bool, fails);
    m_service->addFile(feedPath, rss(rssItem("a", "A", "https://news.example/a")));
    if (fails)
        m_service->injectFault(CloudStandIn::Fault::NotFoundHtml, -1);

    // The window is built while the download is still running, which the other tests do not do, as
    // loadedReader() waits first.
    FeedReader reader;
    FeedWindow window(&reader, nullptr);
    auto *overlay = window.findChild<OverlayWidget *>();
    QVERIFY(overlay);
    // The window is never shown, so isVisible() would be false for its children in any case.
    // isHidden() tells whether the child itself was hidden.
    QVERIFY(!overlay->isHidden());
    QSignalSpy loaded(&reader, &FeedReader::loadingChanged);
    QVERIFY(loaded.wait(15000));
    // A failed download must lift the overlay too; the list is then empty and, with nothing
    // unread, the button stays hidden.
    QVERIFY(overlay->isHidden());
    QCOMPARE(window.findChild<QListView *>("FeedList")->model()->rowCount(), fails ? 0 : 1);
    QCOMPARE(window.findChild<QToolButton *>("ReadAllButton")->isHidden(), fails);
}

void TestFeedWindow::readAllMarksEverythingAndCloses()
{
    FeedReader *reader = loadedReader(rss(rssItem("a", "A", "https://news.example/a")
                                          + rssItem("b", "B", "https://news.example/b")));
    // Created on the stack, so closing must only hide the window and not delete it.
    FeedWindow window(reader, nullptr);
    auto *readAll = window.findChild<QToolButton *>("ReadAllButton");
    QVERIFY(!readAll->isHidden());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QImage before = paintItem(*reader->model(), 0, QRect(0, 0, 400, 120));
    QTest::mouseClick(readAll, Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QVERIFY(readAll->isHidden());
    QVERIFY(!reader->newItems());
    QVERIFY(!reader->model()->hasUnread());
    QVERIFY(paintItem(*reader->model(), 0, QRect(0, 0, 400, 120)) != before);
    QVERIFY(m_opened.isEmpty());

    // Shown again, it is the same window with the same list.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.findChild<QListView *>("FeedList")->model()->rowCount(), 2);
    QTest::mouseClick(window.findChild<QToolButton *>("CloseButton"), Qt::LeftButton);
    QVERIFY(!window.isVisible());
}

void TestFeedWindow::readAllIsHiddenWithoutUnreadItems()
{
    storeGuids({"a"});
    FeedReader *reader = loadedReader(rss(rssItem("a", "A", "https://news.example/a")));
    FeedWindow window(reader, nullptr);
    QVERIFY(window.findChild<QToolButton *>("ReadAllButton")->isHidden());
}

void TestFeedWindow::clickMarksReadAndOpensOnlyWebLinks()
{
    // The first link is padded with blanks that must be gone when it opens. The others have no
    // link, plain http, and three schemes that must not be opened.
    FeedReader *reader
            = loadedReader(rss(rssItem("web", "Web", " https://news.example/a?x=1&y=2 ")
                               + rssItem("empty", "Empty", QString())
                               + rssItem("plain", "Plain", "http://news.example/p")
                               + rssItem("script", "Script", "javascript:alert(1)")
                               + rssItem("file", "File", "file:///etc/passwd")
                               + rssItem("mail", "Mail", "mailto:someone@news.example")));
    FeedWindow window(reader, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *list = window.findChild<QListView *>("FeedList");
    const FeedModel *model = reader->model();
    QCOMPARE(model->rowCount(), 6);

    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        // Six cards may not fit into the window, so the row is scrolled into view before its
        // rectangle is taken; visualRect() depends on the scroll position. The check on the centre
        // keeps the click from missing the viewport.
        list->scrollTo(index);
        const QRect rect = list->visualRect(index);
        QVERIFY(list->viewport()->rect().contains(rect.center()));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        // Reading does not depend on the link: a card without one or with a refused scheme is
        // marked as well.
        QVERIFY2(!model->item(row).unread, qPrintable(model->item(row).guid));
    }
    QCOMPARE(m_opened,
             QList<QUrl>({QUrl("https://news.example/a?x=1&y=2"), QUrl("http://news.example/p")}));
    QVERIFY(!reader->newItems());
    QVERIFY(window.findChild<QToolButton *>("ReadAllButton")->isHidden());
}

void TestFeedWindow::cardHeightFollowsItsParts()
{
    const QString longTitle = QStringLiteral("A title long enough to need several lines in a "
                                             "narrow card, so that it wraps and the card grows");
    FeedModel model;
    model.parse(QString::fromUtf8(rss(rssItem("short", "Short title", "", "One line.")
                                      + rssItem("long", longTitle, "", "One line."))));
    NewsFeedDelegate delegate;
    QCOMPARE(delegate.margin(), 8);
    QCOMPARE(delegate.maxDescriptionHeight(), 60);

    const QStyleOptionViewItem option = optionFor(QRect(0, 0, 216, 10));
    const QSize shortSize = delegate.sizeHint(option, model.index(0, 0));
    const QSize longSize = delegate.sizeHint(option, model.index(1, 0));
    // The hint's width is the rectangle less a margin of 8 on both sides: 216 - 16 = 200, the
    // width the text wraps at.
    QCOMPARE(shortSize.width(), 200);

    QFont titleFont = option.font;
    // Rebuilds the expected title font. QFontInfo gives the real pixel size, which the font itself
    // reports as -1 when it was set in points. Whole numbers round down: 13 * 6 / 5 is 15.
    titleFont.setPixelSize(QFontInfo(option.font).pixelSize() * 6 / 5);
    titleFont.setWeight(QFont::Bold);
    const int titleLine = QFontMetrics(titleFont).height();
    QVERIFY(longSize.height() >= shortSize.height() + titleLine);

    // A short description adds just its own height, with no gap below it.
    FeedModel bare;
    bare.parse(QString::fromUtf8(rss(rssItem("short", "Short title", "", ""))));
    const QSize bareSize = delegate.sizeHint(option, bare.index(0, 0));
    QTextDocument description;
    description.setDefaultFont(option.font);
    description.setHtml(QStringLiteral("One line."));
    description.setTextWidth(200);
    // An empty document still has the height of a blank line and its margins, so the growth is
    // measured between two documents, not from zero.
    QTextDocument empty;
    empty.setDefaultFont(option.font);
    empty.setTextWidth(200);
    QCOMPARE(shortSize.height() - bareSize.height(),
             int(description.size().height()) - int(empty.size().height()));
}

void TestFeedWindow::descriptionIsCutAndFades()
{
    QString tall;
    for (int i = 0; i < 12; ++i)
        tall += QStringLiteral("<p>Line %1 of a long description, full of words.</p>").arg(i);
    FeedModel model;
    model.parse(QString::fromUtf8(rss(rssItem("t", "Title", "", tall))));
    NewsFeedDelegate delegate;
    const QStyleOptionViewItem option = optionFor(QRect(0, 0, 416, 10));
    const QSize size = delegate.sizeHint(option, model.index(0, 0));

    FeedModel shortModel;
    shortModel.parse(QString::fromUtf8(rss(rssItem("t", "Title", "", "x"))));
    const QSize shortSize = delegate.sizeHint(option, shortModel.index(0, 0));
    QTextDocument x;
    x.setDefaultFont(option.font);
    x.setHtml("x");
    // Title and margins are the same in both cards, so they cancel out. What remains is the
    // description: 60 pixels where it is cut, against the full height of "x".
    QCOMPARE(size.height() - shortSize.height(), 60 - int(x.size().height()));

    // Painted at its size: text in the description, fading into the background
    // over the last 16 pixels; the bottom line in the light theme's colour.
    const QRect rect(0, 0, 416, size.height());
    const QImage image = paintItem(model, 0, rect);
    // With a height of 100, bottom() is 99, the description ends at row 91 and starts at row 32,
    // which makes 60 rows. Ink is looked for in rows 32 to 71, clear of the fade in rows 76 to 91.
    const int descriptionBottom = rect.bottom() - 8; // inside the bottom margin
    const int descriptionTop = descriptionBottom - 60 + 1;
    const QRgb base = QApplication::palette().color(QPalette::Base).rgb();
    QVERIFY(inkIn(image, 8, 408, descriptionTop, descriptionTop + 40) > 0);
    // In the last row the fade has reached the background completely, so no trace of text may
    // remain. The alpha bits are set on both sides so that only the colours are compared.
    for (int x = 8; x < 408; ++x)
        QCOMPARE(image.pixel(x, descriptionBottom) | 0xff000000, base | 0xff000000);
    // Any grey from 0xCC up to just below the background passes, so the line may come out lighter
    // than its pure colour but must still differ from the card.
    const int line = qGray(image.pixel(200, rect.bottom()));
    QVERIFY(line >= 0xCC && line < qGray(base));
    // Nothing is drawn below the card's area.
    QCOMPARE(image.pixel(4, rect.bottom() - 4) | 0xff000000, base | 0xff000000);
}

void TestFeedWindow::textFollowsTheLayoutDirection()
{
    FeedModel model;
    model.parse(QString::fromUtf8(rss(rssItem("t", "Hi", "", ""))));
    // The card is much wider than "Hi", so the title touches only one of the 40-pixel strips at
    // the ends.
    const QRect rect(0, 0, 600, 80);
    const QImage ltr = paintItem(model, 0, rect, Qt::LeftToRight);
    const QImage rtl = paintItem(model, 0, rect, Qt::RightToLeft);
    // The title "Hi" lies in the top 30 pixels, at the start of the line.
    QVERIFY(inkIn(ltr, 0, 40, 0, 30) > 0);
    // Zero also shows that the background was painted here, since leftover red would count as ink.
    QCOMPARE(inkIn(ltr, 560, 600, 0, 30), 0);
    QVERIFY(inkIn(rtl, 560, 600, 0, 30) > 0);
    QCOMPARE(inkIn(rtl, 0, 40, 0, 30), 0);
}

void TestFeedWindow::unreadTitlesAreBold()
{
    FeedModel model;
    model.parse(QString::fromUtf8(rss(rssItem("t", "Bold while unread", "", ""))));
    const QRect rect(0, 0, 400, 80);
    const QImage unread = paintItem(model, 0, rect);
    // Text and rectangle stay the same between the two pictures, so the extra ink in the first
    // comes from the bolder strokes of the unread title.
    model.markRead(0);
    const QImage read = paintItem(model, 0, rect);
    QVERIFY(inkIn(unread, 0, 400, 0, 30) > inkIn(read, 0, 400, 0, 30));
}

VELMORA_TEST_MAIN(TestFeedWindow)
#include "tst_feedwindow.moc"
