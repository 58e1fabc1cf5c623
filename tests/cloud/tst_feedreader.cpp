#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "cloud/feedmodel.h"
#include "cloud/feedreader.h"
#include "cloud/networkmanager.h"
#include "tests/cloud/cloudtestdata.h"
#include "tests/support/cloudstandin.h"

#include <QDataStream>
#include <QFile>
#include <QSignalSpy>

namespace {

// The tests rely on these details: the first item has escaped markup and a line break in its
// title, blanks around link and guid, and a CDATA description; the second has a date in another
// format; the third repeats a guid; the last two have none. Five items go in and three come out.
const QByteArray newsFeed = R"(<?xml version="1.0" encoding="UTF-8"?>
<rss version="2.0">
<channel>
  <title>Maker news</title>
  <link>https://news.example/</link>
  <description>All the news of the maker</description>
  <item>
    <title>New &lt;b&gt;firmware&lt;/b&gt;
      for the camera</title>
    <link>
      https://news.example/firmware?a=1&amp;b=2
    </link>
    <description><![CDATA[<p>The <b>new</b> firmware.</p>]]></description>
    <pubDate>Mon, 14 Dec 2026 10:00:00 +0100</pubDate>
    <guid>  news-1  </guid>
  </item>
  <item>
    <title>Webinar&lt;br/&gt;on Tuesday</title>
    <link>https://news.example/webinar</link>
    <description>Join us &amp; learn.</description>
    <pubDate>2026-12-15 08:00</pubDate>
    <guid>news-2</guid>
  </item>
  <item>
    <title>Repeated firmware note</title>
    <guid>news-1</guid>
  </item>
  <item>
    <title>Grüße aus dem Labor</title>
    <link>https://news.example/lab</link>
  </item>
  <item>
    <title>Another item without guid</title>
  </item>
</channel>
</rss>
)";

using TestSupport::logText;

// Decodes the setting without the model's help: Base64 around a QDataStream string list. The
// stream version is fixed because the byte layout depends on it and must match what was written. A
// missing setting gives an empty list.
QStringList storedGuids()
{
    const QByteArray bytes = QByteArray::fromBase64(
            AppConfig::instance()->stringValue(QStringLiteral("feed/guids"), QString()).toLatin1());
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_5_6);
    QStringList guids;
    stream >> guids;
    return guids;
}

QStringList guidsOf(const FeedModel &model)
{
    QStringList guids;
    for (int row = 0; row < model.rowCount(); ++row)
        guids << model.item(row).guid;
    return guids;
}

QStringList titlesOf(const FeedModel &model)
{
    QStringList titles;
    for (int row = 0; row < model.rowCount(); ++row)
        titles << model.item(row).title;
    return titles;
}

} // namespace

class TestFeedReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void downloadsAndParsesTheFeed();
    void readItemsAreRememberedAcrossRuns();
    void readAllKeepsExactlyTheCurrentItems();
    void readAllOnAnEmptyModelKeepsTheList();
    void failedDownloadLeavesTheListEmpty();
    void textEndsAtAZeroByte();
    void malformedFeedKeepsTheCompleteItems_data();
    void malformedFeedKeepsTheCompleteItems();
    void unreadableReadListCountsEverythingUnread_data();
    void unreadableReadListCountsEverythingUnread();
    void rolesAndFlags();
    void reparseReplacesTheItems();

private:
    // A reader whose download has ended.
    FeedReader *loadedReader(QObject *parent);

    CloudStandIn *m_service = nullptr;
};

void TestFeedReader::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + QStringLiteral("config.ini"));
    DebugLogger::instance()->init(QStringLiteral("logs"));
}

// Runs before each test and each data row. The service address has to be in the settings before a
// FeedReader exists, since its constructor already starts the download.
void TestFeedReader::init()
{
    m_service = new CloudStandIn(this);
    QVERIFY(m_service->start());
    m_service->applyToSettings();
    NetworkManager::instance()->setRegion(QStringLiteral("en"));
    m_service->addFile(feedPath, newsFeed, "application/rss+xml");
}

void TestFeedReader::cleanup()
{
    delete m_service;
    m_service = nullptr;
    // The settings object outlives the test, so a read list left here would mark items as read in
    // the next one.
    AppConfig::instance()->remove(QStringLiteral("feed/guids"));
}

// Asks loading() first, because waiting for a signal that has already been sent would use up the
// 15 seconds. A timeout only prints a warning; the caller's own checks then fail. With a null
// parent the caller must delete the reader, which also saves the read list.
FeedReader *TestFeedReader::loadedReader(QObject *parent)
{
    auto *reader = new FeedReader(parent);
    if (reader->loading()) {
        QSignalSpy loaded(reader, &FeedReader::loadingChanged);
        if (!loaded.wait(15000))
            qWarning("the feed did not finish loading");
    }
    return reader;
}

void TestFeedReader::downloadsAndParsesTheFeed()
{
    FeedReader reader;
    QVERIFY(reader.loading());
    QVERIFY(!reader.newItems());
    QCOMPARE(reader.property("model").value<FeedModel *>(), reader.model());
    // The reply is handled in the event loop, which does not run until wait(), so spies attached
    // after the constructor miss nothing.
    QSignalSpy loaded(&reader, &FeedReader::loadingChanged);
    QSignalSpy newItems(&reader, &FeedReader::newItemsChanged);
    QVERIFY(loaded.wait(15000));
    QCOMPARE(loaded.count(), 1);
    QVERIFY(!reader.loading());
    QCOMPARE(newItems.count(), 1);
    QVERIFY(reader.newItems());

    const QList<CloudStandIn::HttpRequest> requests = m_service->requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.at(0).method, QByteArray("GET"));
    QCOMPARE(requests.at(0).path, feedPath);
    QVERIFY(logText().contains(
            QStringLiteral("Start downloading feed: %1").arg(m_service->url(feedPath).toString())));

    // The second "news-1" and the second item without guid are dropped; the
    // channel's own title is no item.
    const FeedModel &model = *reader.model();
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(guidsOf(model), QStringList({"news-1", "news-2", ""}));

    const FeedItem first = model.item(0);
    // Titles become plain text: escaped tags are removed, a br tag between two words counts as a
    // space, and the line break with its indentation shrinks to one space. Descriptions keep their
    // markup.
    QCOMPARE(first.title, QStringLiteral("New firmware for the camera"));
    QCOMPARE(first.link, QStringLiteral("https://news.example/firmware?a=1&b=2"));
    QCOMPARE(first.description, QStringLiteral("<p>The <b>new</b> firmware.</p>"));
    // 10:00 at +0100 is 09:00 UTC; the comparison is by instant, not by zone.
    QCOMPARE(first.date, QDateTime(QDate(2026, 12, 14), QTime(9, 0), Qt::UTC));
    QVERIFY(first.unread);

    const FeedItem second = model.item(1);
    QCOMPARE(second.title, QStringLiteral("Webinar on Tuesday"));
    QCOMPARE(second.description, QStringLiteral("Join us & learn."));
    // The date without weekday and zone is not understood, which leaves it invalid but keeps the
    // item.
    QVERIFY(!second.date.isValid());

    const FeedItem third = model.item(2);
    QCOMPARE(third.title, QStringLiteral("Grüße aus dem Labor"));
    QCOMPARE(third.link, QStringLiteral("https://news.example/lab"));
    QCOMPARE(third.description, QString());
}

void TestFeedReader::readItemsAreRememberedAcrossRuns()
{
    {
        FeedReader *reader = loadedReader(nullptr);
        QCOMPARE(reader->model()->rowCount(), 3);
        QSignalSpy newItems(reader, &FeedReader::newItemsChanged);
        QSignalSpy changed(reader->model(), &FeedModel::dataChanged);
        reader->markRead(0);
        reader->markRead(0); // a second click adds the guid again
        reader->markRead(7); // no such row
        // The repeated click still signals a change, while row 7 signals none. newItems stays true
        // as long as another item is unread, so its own signal is not sent.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
        QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 0);
        QVERIFY(!reader->model()->item(0).unread);
        QVERIFY(reader->newItems());
        QCOMPARE(newItems.count(), 0);
        QCOMPARE(reader->model()->readGuids(), QStringList({"news-1", "news-1"}));
        delete reader; // saves the read list
    }
    QCOMPARE(storedGuids(), QStringList({"news-1", "news-1"}));

    {
        FeedReader *reader = loadedReader(nullptr);
        QVERIFY(!reader->model()->item(0).unread);
        QVERIFY(reader->model()->item(1).unread);
        QVERIFY(reader->newItems());
        QSignalSpy newItems(reader, &FeedReader::newItemsChanged);
        reader->markRead(1);
        QVERIFY(reader->newItems()); // the item without guid is still unread
        reader->markRead(2);
        QVERIFY(!reader->newItems());
        QCOMPARE(newItems.count(), 1);
        delete reader;
    }

    // Everything read: a new run finds nothing new.
    FeedReader *reader = loadedReader(nullptr);
    // The item without guid is remembered too, as an empty string in the list.
    QVERIFY(!reader->model()->hasUnread());
    QVERIFY(!reader->newItems());
    delete reader;
}

void TestFeedReader::readAllKeepsExactlyTheCurrentItems()
{
    // Stored before the reader is created, because the model loads the list on construction. Only
    // news-2 matches a current item; the two gone guids belong to no item in the feed.
    storeGuids({"gone-1", "news-2", "gone-2", "news-2"});
    FeedReader *reader = loadedReader(nullptr);
    QVERIFY(!reader->model()->item(1).unread);
    QVERIFY(reader->newItems());

    QSignalSpy newItems(reader, &FeedReader::newItemsChanged);
    QSignalSpy changed(reader->model(), &FeedModel::dataChanged);
    reader->markAllRead();
    QCOMPARE(newItems.count(), 1);
    QVERIFY(!reader->newItems());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
    QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 2);
    for (int row = 0; row < 3; ++row)
        QVERIFY(!reader->model()->item(row).unread);
    delete reader;
    // The old list is replaced by the guids of the current rows in row order, so the gone ones and
    // the duplicate disappear and the empty guid is stored.
    QCOMPARE(storedGuids(), QStringList({"news-1", "news-2", ""}));
}

void TestFeedReader::readAllOnAnEmptyModelKeepsTheList()
{
    storeGuids({"old-1", "old-2"});
    FeedModel *model = new FeedModel;
    QCOMPARE(model->readGuids(), QStringList({"old-1", "old-2"}));
    QSignalSpy changed(model, &FeedModel::dataChanged);
    // Replacing the list by the current guids would wipe it here, for instance when everything is
    // marked read after a failed download. With no rows both calls must change nothing.
    model->markAllRead();
    model->markRead(0);
    QCOMPARE(changed.count(), 0);
    QVERIFY(!model->hasUnread());
    delete model;
    QCOMPARE(storedGuids(), QStringList({"old-1", "old-2"}));
}

void TestFeedReader::failedDownloadLeavesTheListEmpty()
{
    m_service->injectFault(CloudStandIn::Fault::NotFoundHtml, -1);
    FeedReader reader;
    QSignalSpy loaded(&reader, &FeedReader::loadingChanged);
    QSignalSpy newItems(&reader, &FeedReader::newItemsChanged);
    // loadingChanged comes after a failure too, so waiting callers do not hang. newItemsChanged
    // does not, since the value stays false.
    QVERIFY(loaded.wait(15000));
    QVERIFY(!reader.loading());
    QCOMPARE(reader.model()->rowCount(), 0);
    QVERIFY(!reader.newItems());
    QCOMPARE(newItems.count(), 0);
    QVERIFY(logText().contains(QStringLiteral("Error downloding feed data: ")));
}

void TestFeedReader::textEndsAtAZeroByte()
{
    // The search text includes the feed's line break and indentation. If newsFeed is laid out
    // differently, nothing is replaced and all three items appear.
    QByteArray body = newsFeed;
    body.replace("<item>\n    <title>Webinar", QByteArray("\0<item>\n    <title>Webinar", 27));
    m_service->addFile(feedPath, body, "application/rss+xml");
    FeedReader *reader = loadedReader(nullptr);
    QCOMPARE(guidsOf(*reader->model()), QStringList({"news-1"}));
    delete reader;
}

void TestFeedReader::malformedFeedKeepsTheCompleteItems_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<bool>("logged");

    // The wrong end tag stops parsing, so the well-formed third item is lost as well.
    QTest::newRow("mismatched tag") << QStringLiteral(
            "<rss><channel><item><title>one</title><guid>1</guid></item>\n"
            "<item><title>two</guid></item><item><title>three</title></item></channel></rss>")
                                    << QStringList({"one"}) << true;
    // Input that just ends early is not logged as an error, and the unfinished third item is
    // dropped.
    QTest::newRow("cut short") << QStringLiteral(
            "<rss><channel><item><title>one</title><guid>1</guid></item>\n"
            "<item><title>two</title><guid>2</guid></item><item><title>thr")
                               << QStringList({"one", "two"}) << false;
    QTest::newRow("no xml at all")
            << QStringLiteral("<html><body>Oops</bo></html>") << QStringList() << true;
    // Text after a nested tag still goes to the field opened last: "A" and "stray" join to
    // "Astray".
    QTest::newRow("text after a nested tag")
            << QStringLiteral("<rss><item><title>A</title>stray<guid>g</guid></item></rss>")
            << QStringList({"Astray"}) << false;
    // Here the nested tag is the last one opened, so "bold" goes to no field, and the blank after
    // "kept" is trimmed.
    QTest::newRow("markup inside a description")
            << QStringLiteral("<rss><item><title>B</title><description>kept <b>bold</b> "
                              "</description><guid>h</guid></item></rss>")
            << QStringList({"B"}) << false;
}

void TestFeedReader::malformedFeedKeepsTheCompleteItems()
{
    QFETCH(QString, text);
    QFETCH(QStringList, titles);
    QFETCH(bool, logged);

    // Earlier rows have left their messages in the same log, so only the increase counts.
    const int logSizeBefore = logText().count(QStringLiteral("XML ERROR:"));
    FeedModel model;
    QSignalSpy reset(&model, &FeedModel::modelReset);
    model.parse(text);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(titlesOf(model), titles);
    QCOMPARE(logText().count(QStringLiteral("XML ERROR:")) - logSizeBefore, logged ? 1 : 0);
    if (QTest::currentDataTag() == QByteArray("text after a nested tag"))
        QCOMPARE(model.item(0).guid, QStringLiteral("g"));
    if (QTest::currentDataTag() == QByteArray("markup inside a description"))
        QCOMPARE(model.item(0).description, QStringLiteral("kept"));
}

// Base64 decoding skips characters outside its alphabet, so these texts still yield bytes.
// "#ff8000" becomes 7d ff 34 d3, which the stream reads as a list of about 2.1 billion strings.
void TestFeedReader::unreadableReadListCountsEverythingUnread_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("not base64") << QByteArray("%%% not base64");
    // Counts that would be reserved before any text is read.
    QTest::newRow("a colour") << QByteArray("#ff8000");
    QTest::newRow("count near 2^31") << QByteArray::fromHex("7ffffff000000002").toBase64();
    // One text is announced with 8 bytes, four UTF-16 characters, but only the letter a follows.
    QTest::newRow("cut in a text") << QByteArray::fromHex("00000001000000080061").toBase64();
}

void TestFeedReader::unreadableReadListCountsEverythingUnread()
{
    QFETCH(QByteArray, stored);
    AppConfig::instance()->setValue(QStringLiteral("feed/guids"), stored);
    FeedModel model;
    // Damaged data gives an empty list, not the part read so far.
    QCOMPARE(model.readGuids(), QStringList());
    model.parse(QString::fromUtf8(newsFeed));
    QCOMPARE(model.rowCount(), 3);
    for (int row = 0; row < model.rowCount(); ++row)
        QVERIFY(model.item(row).unread);
}

void TestFeedReader::rolesAndFlags()
{
    storeGuids({"news-2"});
    FeedModel model;
    model.parse(QString::fromUtf8(newsFeed));
    const QModelIndex first = model.index(0, 0);
    QCOMPARE(model.data(first, Qt::DisplayRole).toString(), model.item(0).title);
    // Roles 1 to 6 above Qt::UserRole are guid, title, date, description, link and unread; their
    // neighbours 0 and 7 must give nothing.
    QCOMPARE(model.data(first, Qt::UserRole + 1).toString(), QStringLiteral("news-1"));
    QCOMPARE(model.data(first, Qt::UserRole + 2).toString(), model.item(0).title);
    QCOMPARE(model.data(first, Qt::UserRole + 3).toDateTime(), model.item(0).date);
    QCOMPARE(model.data(first, Qt::UserRole + 4).toString(), model.item(0).description);
    QCOMPARE(model.data(first, Qt::UserRole + 5).toString(), model.item(0).link);
    QCOMPARE(model.data(first, Qt::UserRole + 6), QVariant(true));
    QCOMPARE(model.data(model.index(1, 0), Qt::UserRole + 6), QVariant(false));

    QVERIFY(!model.data(first, Qt::UserRole).isValid());
    QVERIFY(!model.data(first, Qt::UserRole + 7).isValid());
    QVERIFY(!model.data(first, Qt::DecorationRole).isValid());
    QVERIFY(!model.data(model.index(3, 0), Qt::DisplayRole).isValid());
    QVERIFY(!model.data(QModelIndex(), Qt::DisplayRole).isValid());
    QVERIFY(model.roleNames().value(Qt::UserRole + 1).isEmpty());

    QCOMPARE(model.flags(first), Qt::ItemFlags(Qt::ItemIsEnabled));
    QCOMPARE(model.flags(QModelIndex()), Qt::ItemFlags(Qt::ItemIsEnabled));

    // An item outside the rows is a default one whose unread is true, so unread says nothing about
    // whether the row exists.
    const FeedItem outside = model.item(-1);
    QVERIFY(outside.unread);
    QVERIFY(outside.guid.isEmpty() && outside.title.isEmpty() && !outside.date.isValid());
    QVERIFY(model.item(3).unread);
}

// A second parse starts from an empty list instead of adding to the first: three rows, then one.
void TestFeedReader::reparseReplacesTheItems()
{
    FeedModel model;
    model.parse(QString::fromUtf8(newsFeed));
    QCOMPARE(model.rowCount(), 3);
    model.parse(QStringLiteral("<rss><channel><item><title>Only</title><guid>x</guid></item>"
                               "</channel></rss>"));
    QCOMPARE(titlesOf(model), QStringList({"Only"}));
}

VELMORA_TEST_MAIN(TestFeedReader)
#include "tst_feedreader.moc"
