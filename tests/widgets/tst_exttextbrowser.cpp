/*
 * Checks a text browser that downloads the remote images of its document, shows a label meanwhile,
 * and either follows links or hands them to the desktop. A local HTTP service supplies the images
 * and records the requests, so a test can compare what the document shows with what was asked for.
 * The usual path is to set the HTML, force a layout, which starts the loading, and then let the
 * event loop run until no download is left. Service, network manager and link catcher are shared,
 * so tests that count requests or opened links clear the old records first.
 */
#include "tests/support/cloudstandin.h"
#include "tests/support/testmain.h"

#include "app/debuglogger.h"
#include "widgets/exttextbrowser.h"
#include "widgets/informationlabel.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QNetworkCacheMetaData>
#include <QNetworkDiskCache>
#include <QTemporaryDir>
#include <QTextBlock>

namespace {

// Encodes in memory: the buffer writes straight into bytes and must be open before the image is
// saved. A new QImage has undefined pixels, so the fill is what gives it its content.
QByteArray pngBytes(const QColor &color, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

int requestsFor(const CloudStandIn &service, const QString &path)
{
    int count = 0;
    for (const CloudStandIn::HttpRequest &request : service.requests())
        count += request.path == path ? 1 : 0;
    return count;
}

// Lays the whole document out now, which loads the images it shows.
void layOut(ExtTextBrowser &browser)
{
    browser.document()->setTextWidth(400);
    // Qt lays a document out lazily. Asking for the rectangle of the last block forces the layout
    // of all that comes before it, even when the browser is not on screen.
    browser.document()->documentLayout()->blockBoundingRect(browser.document()->lastBlock());
}

// An image resource may be held as a QImage or as a QPixmap. A variant that holds neither ends as
// a null image, so callers can test for a missing resource with isNull().
QImage imageOf(const QVariant &resource)
{
    if (resource.type() == QVariant::Image)
        return resource.value<QImage>();
    return resource.value<QPixmap>().toImage();
}

using TestSupport::logText;

// Counts how often the loading label is hidden, and the downloads left each time.
class HideWatcher : public QObject
{
public:
    HideWatcher(ExtTextBrowser *browser)
        : m_browser(browser)
    {
        // The browser must outlive the watcher, which keeps a plain pointer to it.
        browser->loadingLabel()->installEventFilter(this);
    }
    QList<int> downloadsAtHide;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter runs while the label is being hidden, so the number is the one at that very
        // moment and not a later one.
        if (event->type() == QEvent::Hide)
            downloadsAtHide.append(m_browser->runningDownloads());
        // The event is passed on, so watching does not change how the label behaves.
        return QObject::eventFilter(watched, event);
    }

private:
    ExtTextBrowser *m_browser;
};

} // namespace

// Receives the links that the viewer hands to the desktop.
class LinkCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this through the meta-object under the name "open", so it has to
    // remain a slot with that name and one QUrl parameter.
    void open(const QUrl &url) { opened.append(url); }
};

class TestExtTextBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void loadingLabel();
    void sameUrlDownloadedOnce();
    void withoutAManagerNothingIsAwaited();
    void threeImagesHideLabelAtTheEnd();
    void failedImageShowsAlert();
    void localImagesAreLoadedByTheBase();
    void cachedImageNeedsNoRequest();
    void linksOpenExternally();
    void linksFollowedInside();
    void animatedImage();
    void imageResources();

private:
    // Members are destroyed in reverse order, so the network manager goes before the service it
    // talks to.
    CloudStandIn m_service;
    QNetworkAccessManager m_manager;
    LinkCatcher m_links;
};

void TestExtTextBrowser::initTestCase()
{
    // Several tests look for their messages in the log, so logging starts before any browser
    // exists.
    DebugLogger::instance()->init(QStringLiteral("logs"));
    QVERIFY(m_service.start());
    m_service.setLoginCheck(false);
    m_service.addFile(QStringLiteral("/img/red.png"), pngBytes(Qt::red, QSize(40, 30)),
                      "image/png");
    m_service.addFile(QStringLiteral("/img/green.png"), pngBytes(Qt::green, QSize(20, 20)),
                      "image/png");
    m_service.addFile(QStringLiteral("/img/blue.png"), pngBytes(Qt::blue, QSize(10, 10)),
                      "image/png");
    // The handlers keep the tests from starting a web browser or mail program. "file" is among
    // them on purpose: if a file link were passed to the desktop, it would show up in the
    // catcher's list.
    for (const char *scheme : {"http", "https", "mailto", "ftp", "file"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_links, "open");
}

void TestExtTextBrowser::cleanupTestCase()
{
    // The handlers are registered for the whole application and point to a member of this object,
    // so they are removed before that member is destroyed.
    for (const char *scheme : {"http", "https", "mailto", "ftp", "file"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    DebugLogger::release();
}

void TestExtTextBrowser::loadingLabel()
{
    ExtTextBrowser browser(&m_manager);
    InformationLabel *label = browser.loadingLabel();
    // isHidden() tells whether the label itself was hidden. isVisible() would be false in any case
    // here, because the browser is never shown.
    QVERIFY(label->isHidden());
    QCOMPARE(label->pos(), QPoint(0, 0));
    QCOMPARE(label->text(), QStringLiteral("Loading images..."));
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    QCOMPARE(label->backgroundColor(), QColor(80, 171, 194, 128));
    QCOMPARE(label->borderColor(), QColor(80, 171, 194, 128));
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
}

void TestExtTextBrowser::sameUrlDownloadedOnce()
{
    m_service.clearRecords();
    ExtTextBrowser browser(&m_manager);
    const QString url = m_service.url(QStringLiteral("/img/red.png")).toString();
    // arg() replaces both places marked %1, so two image tags carry the same URL.
    browser.setHtml(QStringLiteral("<p><img src=\"%1\"> and <img src=\"%1\"></p>").arg(url));
    layOut(browser);
    QVERIFY(!browser.loadingLabel()->isHidden());
    // Two tags but one address: the second reference must join the running download instead of
    // starting another.
    QCOMPARE(browser.runningDownloads(), 1);
    // The placeholder is the loader's first frame.
    const QImage placeholder
            = imageOf(browser.document()->resource(QTextDocument::ImageResource, QUrl(url)));
    QCOMPARE(placeholder.size(), QImage(QStringLiteral(":/images/loader@2x.gif")).size());
    // The wait runs the event loop, and only there can the reply arrive and replace the
    // placeholder under the same URL.
    QTRY_VERIFY(browser.loadingLabel()->isHidden());
    QCOMPARE(requestsFor(m_service, QStringLiteral("/img/red.png")), 1);
    const QImage image
            = imageOf(browser.document()->resource(QTextDocument::ImageResource, QUrl(url)));
    QCOMPARE(image.size(), QSize(40, 30));
    QCOMPARE(image.pixelColor(5, 5), QColor(Qt::red));
    QVERIFY(logText().contains(QStringLiteral("Start download image: ") + url));
}

void TestExtTextBrowser::withoutAManagerNothingIsAwaited()
{
    m_service.clearRecords();
    ExtTextBrowser browser(nullptr);
    // The query makes this URL differ from the one that sameUrlDownloadedOnce logs, so a line left
    // by that test cannot match the search of the log below.
    const QString url = m_service.url(QStringLiteral("/img/red.png?none")).toString();
    browser.setHtml(QStringLiteral("<p><img src=\"%1\"></p>").arg(url));
    layOut(browser);
    // A download that can never start must not be counted, or the label would wait for it without
    // end.
    QCOMPARE(browser.runningDownloads(), 0);
    QVERIFY(browser.loadingLabel()->isHidden());
    QVERIFY(!logText().contains(QStringLiteral("Start download image: ") + url));
    QVERIFY(m_service.requests().isEmpty());
}

void TestExtTextBrowser::threeImagesHideLabelAtTheEnd()
{
    m_service.clearRecords();
    ExtTextBrowser browser(&m_manager);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    // Installed before the HTML is set, so that no hiding of the label during the downloads goes
    // unseen.
    HideWatcher watcher(&browser);
    QString html;
    for (const char *name : {"red", "green", "blue"})
        html += QStringLiteral("<img src=\"%1\">")
                        .arg(m_service
                                     .url(QStringLiteral("/img/%1.png?three")
                                                  .arg(QLatin1String(name)))
                                     .toString());
    browser.setHtml(html);
    layOut(browser);
    QCOMPARE(browser.runningDownloads(), 3);
    QVERIFY(!browser.loadingLabel()->isHidden());
    QTRY_COMPARE(browser.runningDownloads(), 0);
    // One entry with the value 0 means that the label was hidden once, after the last image.
    // Hiding it after each image would give a list such as 2, 1, 0.
    QCOMPARE(watcher.downloadsAtHide, QList<int>{0});
    QCOMPARE(m_service.requests().size(), 3);
}

void TestExtTextBrowser::failedImageShowsAlert()
{
    ExtTextBrowser browser(&m_manager);
    // The service was given no file under this path, so the request fails.
    const QUrl url = m_service.url(QStringLiteral("/img/missing.png"));
    browser.setHtml(QStringLiteral("<img src=\"%1\">").arg(url.toString()));
    layOut(browser);
    QTRY_COMPARE(browser.runningDownloads(), 0);
    const QVariant resource = browser.document()->resource(QTextDocument::ImageResource, url);
    const QImage alert = imageOf(resource);
    QCOMPARE(alert.size(), QSize(24, 24));
    // A red ring: the middle of its left edge is red.
    bool red = false;
    // Row 12 is the middle of the 24 pixel high image, and the first six pixels of it must cross
    // the ring. The limits leave room for smoothed edges: a pixel counts as red when it is fairly
    // opaque, with red above 150 and green below 100.
    for (int x = 0; x < 6; ++x) {
        const QColor c = alert.pixelColor(x, 12);
        red = red || (c.alpha() > 100 && c.red() > 150 && c.green() < 100);
    }
    QVERIFY(red);
    // Either the status text or the number is accepted, and the check is repeated because the log
    // entry need not be there at once.
    QTRY_VERIFY(logText().contains(QStringLiteral("Not Found"), Qt::CaseInsensitive)
                || logText().contains(QStringLiteral("404")));
}

void TestExtTextBrowser::localImagesAreLoadedByTheBase()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("local.png"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(pngBytes(Qt::yellow, QSize(12, 8)));
    // Closing flushes the data, so the browser finds the complete picture when it reads the file.
    file.close();
    m_service.clearRecords();
    ExtTextBrowser browser(&m_manager);
    // The search path is what lets the bare name local.png be found. The same file is thus reached
    // in two ways, by its full file URL and by a relative name.
    browser.setSearchPaths({dir.path()});
    browser.setHtml(QStringLiteral("<img src=\"%1\"><img src=\"local.png\">")
                            .arg(QUrl::fromLocalFile(path).toString()));
    layOut(browser);
    QCOMPARE(browser.runningDownloads(), 0);
    QVERIFY(browser.loadingLabel()->isHidden());
    const QImage absolute = imageOf(
            browser.document()->resource(QTextDocument::ImageResource, QUrl::fromLocalFile(path)));
    QCOMPARE(absolute.size(), QSize(12, 8));
    const QImage relative = imageOf(browser.document()->resource(
            QTextDocument::ImageResource, QUrl(QStringLiteral("local.png"))));
    QCOMPARE(relative.size(), QSize(12, 8));
    QVERIFY(m_service.requests().isEmpty());
}

void TestExtTextBrowser::cachedImageNeedsNoRequest()
{
    QTemporaryDir dir;
    // This test has a manager of its own, so that the cache does not affect the tests that use the
    // shared one.
    QNetworkAccessManager manager;
    auto *cache = new QNetworkDiskCache(&manager);
    cache->setCacheDirectory(dir.path());
    manager.setCache(cache);
    // The service has no such file. The picture can therefore come only from the cache entry made
    // below.
    const QUrl url = m_service.url(QStringLiteral("/img/cached.png"));
    QNetworkCacheMetaData meta;
    meta.setUrl(url);
    // Without this flag prepare() returns null. The expiry date one day ahead makes the entry
    // count as fresh, so it can be used without asking the server.
    meta.setSaveToDisk(true);
    meta.setExpirationDate(QDateTime::currentDateTimeUtc().addDays(1));
    QIODevice *device = cache->prepare(meta);
    QVERIFY(device);
    device->write(pngBytes(Qt::magenta, QSize(16, 9)));
    // Only now can the entry be found. The device belongs to the cache and must not be used or
    // deleted afterwards.
    cache->insert(device);

    m_service.clearRecords();
    ExtTextBrowser browser(&manager);
    browser.setHtml(QStringLiteral("<img src=\"%1\">").arg(url.toString()));
    layOut(browser);
    // Checked right after the layout, without any waiting: a cached image is not even counted as a
    // download for a moment.
    QCOMPARE(browser.runningDownloads(), 0);
    QVERIFY(browser.loadingLabel()->isHidden());
    const QImage image = imageOf(browser.document()->resource(QTextDocument::ImageResource, url));
    QCOMPARE(image.size(), QSize(16, 9));
    QCOMPARE(image.pixelColor(3, 3), QColor(Qt::magenta));
    QVERIFY(m_service.requests().isEmpty());
}

namespace {

// Clicks the link whose text starts at the given document position.
void clickLinkAt(ExtTextBrowser &browser, int position)
{
    QTextCursor cursor(browser.document());
    // One character into the link, so that the click is clear of its left edge. "WEBLINK" starts
    // at 10, after the nine characters of "Page text" and the paragraph break. The cursor goes to
    // 11 and the click lands on the "E".
    cursor.setPosition(position + 1);
    const QRect r = browser.cursorRect(cursor);
    // cursorRect() is given in the coordinates of the viewport, so the click has to be sent to the
    // viewport and not to the browser.
    QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, QPoint(r.left() + 1, r.center().y()));
}

int positionOf(ExtTextBrowser &browser, const QString &text)
{
    // A paragraph break counts as one character in the plain text and in the document, so the
    // index serves as a position. A missing text gives -1, which clickLinkAt turns into position
    // 0, the start of the document.
    return browser.document()->toPlainText().indexOf(text);
}

} // namespace

void TestExtTextBrowser::linksOpenExternally()
{
    ExtTextBrowser browser(&m_manager);
    browser.setOpenLinksExternally(true);
    // QTextBrowser's own link handling must be off, or a click would also replace the page.
    QVERIFY(!browser.openLinks());
    browser.resize(500, 300);
    browser.setHtml(QStringLiteral("<p>Page text</p>"
                                   "<p><a href=\"http://127.0.0.1:9/page\">WEBLINK</a></p>"
                                   "<p><a href=\"mailto:support@127.0.0.1\">MAILLINK</a></p>"
                                   "<p><a href=\"file:///etc/passwd\">FILELINK</a></p>"));
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    m_links.opened.clear();
    clickLinkAt(browser, positionOf(browser, QStringLiteral("WEBLINK")));
    clickLinkAt(browser, positionOf(browser, QStringLiteral("MAILLINK")));
    clickLinkAt(browser, positionOf(browser, QStringLiteral("FILELINK")));
    // The order is that of the clicks. The file link is missing although "file" has a handler, so
    // it was the browser that held it back.
    QCOMPARE(m_links.opened, (QList<QUrl>{QUrl(QStringLiteral("http://127.0.0.1:9/page")),
                                          QUrl(QStringLiteral("mailto:support@127.0.0.1"))}));
    QVERIFY(browser.toPlainText().startsWith(QStringLiteral("Page text")));
    // The link that was held back leaves a trace in the log.
    QVERIFY(logText().contains(QStringLiteral("file:///etc/passwd")));
}

void TestExtTextBrowser::linksFollowedInside()
{
    QTemporaryDir dir;
    QFile target(dir.filePath(QStringLiteral("second.html")));
    QVERIFY(target.open(QIODevice::WriteOnly));
    target.write("<p>Second page</p>");
    target.close();
    ExtTextBrowser browser(&m_manager);
    browser.resize(500, 300);
    // The relative link second.html is looked up in this folder. External opening is not switched
    // on here, so the click loads the page into the browser itself.
    browser.setSearchPaths({dir.path()});
    browser.setHtml(QStringLiteral("<p><a href=\"second.html\">NEXT</a></p>"));
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    m_links.opened.clear();
    clickLinkAt(browser, positionOf(browser, QStringLiteral("NEXT")));
    QTRY_VERIFY(browser.toPlainText().contains(QStringLiteral("Second page")));
    // A link followed inside must not reach the desktop as well.
    QVERIFY(m_links.opened.isEmpty());
}

void TestExtTextBrowser::animatedImage()
{
    ExtTextBrowser browser(&m_manager);
    // The URL is only a name for the animation. The HTML refers to it like an image file, and the
    // frames come from the resource path.
    browser.addAnimatedImage(QUrl(QStringLiteral("vm-wait-loader.gif")),
                             QStringLiteral(":/images/loader@2x.gif"));
    browser.setHtml(QStringLiteral("<p>Wait <img src=\"vm-wait-loader.gif\"></p>"));
    const QUrl name(QStringLiteral("vm-wait-loader.gif"));
    QTRY_VERIFY(
            !imageOf(browser.document()->resource(QTextDocument::ImageResource, name)).isNull());
    const QImage first = imageOf(browser.document()->resource(QTextDocument::ImageResource, name));
    // The images are compared by content, so this waits until another frame has taken the place of
    // the first one under the same name.
    QTRY_VERIFY(imageOf(browser.document()->resource(QTextDocument::ImageResource, name)) != first);
    QCOMPARE(browser.runningDownloads(), 0);
}

void TestExtTextBrowser::imageResources()
{
    ExtTextBrowser browser(&m_manager);
    // The two images differ in size, 5 x 5 and 7 x 3, so the size alone tells which of them a URL
    // returned.
    QImage a(5, 5, QImage::Format_ARGB32);
    a.fill(Qt::red);
    QImage b(7, 3, QImage::Format_ARGB32);
    b.fill(Qt::blue);
    browser.setHtml(QStringLiteral("<p><img src=\"b.png\"> text <img src=\"a.png\"></p>"
                                   "<p><img src=\"b.png\"></p>"));
    browser.document()->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("b.png")), b);
    browser.document()->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("a.png")), a);
    const QMap<QUrl, QVariant> images = browser.imageResources();
    // The HTML names b, a and b again. The map holds each URL once and sorts its keys, so the
    // result is a, b whatever the order or number of uses in the text.
    QCOMPARE(images.keys(),
             (QList<QUrl>{QUrl(QStringLiteral("a.png")), QUrl(QStringLiteral("b.png"))}));
    QCOMPARE(imageOf(images.value(QUrl(QStringLiteral("b.png")))).size(), QSize(7, 3));
}

// As Q_OBJECT classes are defined in this source file, their moc code is included after them, at
// the very end.
VELMORA_TEST_MAIN(TestExtTextBrowser)
#include "tst_exttextbrowser.moc"
