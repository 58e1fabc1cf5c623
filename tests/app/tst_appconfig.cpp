#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/filehelpers.h"

#include "tests/support/cataloguelanguage.h"
#include "tests/support/failedwrite.h"
#include "tests/support/faultinjection.h"
#include "tests/support/testmain.h"

#include <QBuffer>
#include <QDataStream>
#include <QDialog>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageBox>
#include <QPainter>
#include <QSettings>
#include <QTemporaryFile>
#include <QThread>
#include <QTimeZone>
#include <QUrl>

#include <limits>
#include <memory>

namespace {

// The colour model a colour is held in (QColor::Rgb, QColor::ExtendedRgb,
// ...), as its data stream writes it first. Equality cannot tell: an RGB
// colour and an extended-RGB one of the same values compare equal.
int appConfigColourModel(const QColor &colour)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << colour;
    return bytes.isEmpty() ? -1 : int(qint8(bytes.at(0)));
}

} // namespace

class TestAppConfig : public QObject
{
    Q_OBJECT

private:
    int m_fileNumber = 0;
    QString m_path;

    // A fresh store over a new file of the data folder.
    AppConfig *freshStore()
    {
        AppConfig::release();
        m_path = dataDirPath() + QStringLiteral("config_%1.ini").arg(++m_fileNumber);
        AppConfig *config = AppConfig::instance();
        config->load(m_path);
        return config;
    }

    // Writes the store to its file and opens it again.
    AppConfig *reopened()
    {
        AppConfig::release();
        AppConfig *config = AppConfig::instance();
        config->load(m_path);
        return config;
    }

    // A new store over a file of the data folder that holds the text.
    AppConfig *storeOverText(const QByteArray &text)
    {
        AppConfig::release();
        m_path = dataDirPath() + QStringLiteral("config_%1.ini").arg(++m_fileNumber);
        if (!writeFileBytes(m_path, text))
            return nullptr;
        AppConfig *config = AppConfig::instance();
        config->load(m_path);
        return config;
    }

    QString removedLine(const QString &key) const
    {
        return QStringLiteral("Setting %1 of %2 is damaged and cannot be read; removed")
                .arg(key, m_path);
    }

    QByteArray fileText()
    {
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray();
        return file.readAll();
    }

    static QImage testImage()
    {
        QImage image(7, 5, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.fillRect(1, 1, 3, 2, QColor(10, 200, 30));
        painter.fillRect(4, 3, 2, 2, QColor(250, 0, 0, 128));
        return image;
    }

private slots:
    void initTestCase() { DebugLogger::instance()->init("logs"); }
    void cleanup()
    {
        AppConfig::release();
        const QList<QWidget *> shown = settingsMessages();
        for (QWidget *box : shown)
            delete box;
    }

    void beforeLoadEverythingIsEmpty()
    {
        AppConfig::release();
        AppConfig *config = AppConfig::instance();
        QCOMPARE(AppConfig::instance(), config);
        QCOMPARE(config->intValue("a", 5), 0);
        QCOMPARE(config->stringValue("a", "fallback"), QString());
        QCOMPARE(config->boolValue("a", true), false);
        QCOMPARE(config->int64Value("a", 7), qlonglong(0));
        QCOMPARE(config->unsignedIntValue("a", 7), 0u);
        QCOMPARE(config->doubleValue("a", 2.5), 0.0);
        QVERIFY(!config->value("a", 3).isValid());
        QVERIFY(!config->colorValue("a", Qt::red).isValid());
        QCOMPARE(config->pointValue("a", QPoint(3, 4)), QPoint());
        // the picture and JSON getters give their defaults
        QCOMPARE(config->imageValue("a", testImage()), testImage());
        const QJsonObject json{{"k", 1}};
        QCOMPARE(config->jsonValue("a", json), json);

        config->setValue("a", 1);
        config->beginGroup("g");
        config->setValue("b", 2);
        config->endGroup();
        config->endGroup(); // one too many: ignored
        QVERIFY(!config->contains("a"));
        QVERIFY(config->childKeys().isEmpty());

        // no lock is left behind by the group calls above
        bool done = false;
        std::unique_ptr<QThread> other(QThread::create([&] { done = config->intValue("a") == 0; }));
        other->start();
        QVERIFY(other->wait(30000));
        QVERIFY(done);
    }

    void defaultsAfterLoad()
    {
        AppConfig *config = freshStore();
        QCOMPARE(config->intValue("a", 5), 5);
        QCOMPARE(config->stringValue("a", "fallback"), QString("fallback"));
        QCOMPARE(config->boolValue("a", true), true);
        QCOMPARE(config->int64Value("a", -7), qlonglong(-7));
        QCOMPARE(config->unsignedIntValue("a", -1), 4294967295u);
        QCOMPARE(config->doubleValue("a", 2.5), 2.5);
        QCOMPARE(config->value("a", 3), QVariant(3));
        QVERIFY(!config->value("a").isValid());
        QCOMPARE(config->colorValue("a", Qt::red), QColor(Qt::red));
        QCOMPARE(config->pointValue("a", QPoint(3, 4)), QPoint(3, 4));
        QVERIFY(config->pairListValue("a").isEmpty());
    }

    void plainValuesSurviveTheFile()
    {
        AppConfig *config = freshStore();
        config->setValue("main/geometry", QByteArray("\x01\x02geo", 5));
        config->setValue("lang/sellang", "de");
        config->setValue("defl/rm", true);
        config->setValue("n/int", -12);
        config->setValue("n/big", qlonglong(1) << 40);
        config->setValue("n/uint", 4000000000u);
        config->setValue("n/double", 0.125);
        config->setValue("c/color", QColor(1, 2, 3, 4));
        config->setValue("c/point", QPoint(-5, 9));

        config = reopened();
        QCOMPARE(config->value("main/geometry").toByteArray(), QByteArray("\x01\x02geo", 5));
        QCOMPARE(config->stringValue("lang/sellang"), QString("de"));
        QCOMPARE(config->boolValue("defl/rm"), true);
        QCOMPARE(config->intValue("n/int"), -12);
        QCOMPARE(config->int64Value("n/big"), qlonglong(1) << 40);
        QCOMPARE(config->unsignedIntValue("n/uint"), 4000000000u);
        QCOMPARE(config->doubleValue("n/double"), 0.125);
        QCOMPARE(config->colorValue("c/color"), QColor(1, 2, 3, 4));
        QCOMPARE(config->pointValue("c/point"), QPoint(-5, 9));
    }

    void colours_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("name") << QVariant("#FFFFFF") << QColor(Qt::white);
        QTest::newRow("svg name") << QVariant("red") << QColor(Qt::red);
        QTest::newRow("no colour") << QVariant("no such colour") << QColor();
        QTest::newRow("colour with alpha") << QVariant(QColor(9, 8, 7, 6)) << QColor(9, 8, 7, 6);
        QTest::newRow("number") << QVariant(12) << QColor();
    }
    void colours()
    {
        QFETCH(QVariant, stored);
        QFETCH(QColor, expected);
        AppConfig *config = freshStore();
        config->setValue("theme/color", stored);
        config = reopened();
        const QColor color = config->colorValue("theme/color", Qt::blue);
        QCOMPARE(color.isValid(), expected.isValid());
        if (expected.isValid())
            QCOMPARE(color.rgba(), expected.rgba());
    }

    // Values that Qt's INI reader would decode through its data stream with
    // reservations as large as a damaged count asks, or nested without end,
    // as a file holds them (the stream of "@Variant(" carries no null flag).
    void damagedEntriesAreRemoved_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("list of 2^31-1 values")
                << QByteArray(R"ini(x=@Variant(\0\0\0\t\x7f\xff\xff\xff))ini");
        QTest::newRow("string list of 2^31-1 texts")
                << QByteArray(R"ini(x=@Variant(\0\0\0\v\x7f\xff\xff\xff))ini");
        // Qt reads these in bounded steps, but their counts are beyond the
        // value's bytes: damaged all the same.
        QTest::newRow("map of 2^31-1 entries")
                << QByteArray(R"ini(x=@Variant(\0\0\0\b\x7f\xff\xff\xff))ini");
        QTest::newRow("byte array of 2^31-1 bytes")
                << QByteArray(R"ini(x=@Variant(\0\0\0\f\x7f\xff\xff\xff))ini");
        QTest::newRow("huge list inside a map") << QByteArray(
                R"ini(x=@Variant(\0\0\0\b\0\0\0\x1\0\0\0\x2\0k\0\0\0\t\x7f\xff\xff\xff))ini");
        QTest::newRow("polygon of 2^31-1 points")
                << QByteArray(R"ini(x=@Variant(\0\0\0G\x7f\xff\xff\xff))ini");
        QTest::newRow("user type") << QByteArray(
                R"ini(x=@Variant(\0\0\0\x7f\0\0\0\vQList<int>\0\x7f\xff\xff\xff))ini");
        QTest::newRow("in a list of values")
                << QByteArray(R"ini(x=1, @Variant(\0\0\0\t\x7f\xff\xff\xff), 3)ini");
        QTest::newRow("quoted") << QByteArray(R"ini(x="@Variant(\0\0\0\t\x7f\xff\xff\xff)")ini");
        QTest::newRow("continued on the next line")
                << QByteArray("x=@Variant(\\0\\0\\0\\t\\\n\\x7f\\xff\\xff\\xff)");
        // The mender splits lines as QSettings does: not at a quoted ";",
        // and not where a backslash carries the line break along.
        QTest::newRow("after a quoted semicolon")
                << QByteArray(R"ini(x="a;b", @Variant(\0\0\0\t\x7f\xff\xff\xff))ini");
        QTest::newRow("after a backslash before the line break")
                << QByteArray("x=a, \\\n@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)");
        QTest::newRow("after a backslash before a CR LF")
                << QByteArray("x=a, \\\r\n@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)");
        QTest::newRow("escaped letters")
                << QByteArray(R"ini(x=@\x56\x61riant(\0\0\0\t\x7f\xff\xff\xff))ini");
        // A zone name is a file name below the zone folder to Qt.
        QTest::newRow("date in a zone named by a path") << QByteArray(
                R"ini(x=@DateTime(\0\0\0\x10\0\0\0\0\0\0\x25\x89\x60\0\0\0\0\x3\0\0\0\b\0.\0.\0/\0x))ini");
        QByteArray deep = "x=@Variant(";
        for (int i = 0; i < 200000; ++i)
            deep += R"ini(\0\0\0\t\0\0\0\x1)ini";
        deep += R"ini(\0\0\0\x2\0\0\0\x1))ini";
        QTest::newRow("lists nested 200000 deep") << deep;
    }
    void damagedEntriesAreRemoved()
    {
        QFETCH(QByteArray, line);
        const QByteArray rest = "after=2\n\n[view]\nsize=@Size(3 4)\n";
        AppConfig *config = storeOverText("before=1\n" + line + "\n" + rest);
        QVERIFY(config);

        // The file loses that line and nothing else.
        QCOMPARE(fileText(), "before=1\n" + rest);
        QVERIFY(!config->contains("x"));
        QCOMPARE(config->intValue("x", 7), 7);
        QStringList keys = config->childKeys();
        keys.sort();
        QCOMPARE(keys, (QStringList{"after", "before"}));
        QCOMPARE(config->value("view/size").toSize(), QSize(3, 4));
        QVERIFY(TestSupport::logText().contains(removedLine("x")));
        // Qt's own reader finds the same in the mended file.
        {
            QSettings plain(m_path, QSettings::IniFormat);
            keys = plain.allKeys();
            keys.sort();
            QCOMPARE(keys, (QStringList{"after", "before", "view/size"}));
            QCOMPARE(plain.value("view/size").toSize(), QSize(3, 4));
        }

        // Writing reads every section of the file.
        config->setValue("view/new", 5);
        AppConfig::release();
        QVERIFY(fileText().contains("new=5"));
        QVERIFY(!fileText().contains("x="));
    }

    // Everything else of a file stays byte for byte: byte-order mark, line
    // ends, comments, quoted line breaks, UTF-8 text.
    void mendedFileKeepsTheRest()
    {
        const QByteArray head = "\xEF\xBB\xBF"
                                "; kept comment\r\n"
                                "[card]\r\n"
                                "name=\"J\xC3\xBCrgen\r\nM\xC3\xBCller\"\r\n";
        const QByteArray tail = "[other]\r\n"
                                "list=a, @@b , \"c,d\"\r\n";
        AppConfig *config = storeOverText(
                head
                + R"ini(bad=@Variant(\0\0\0\t\x7f\xff\xff\xff) ; a comment after it)ini"
                  "\r\n"
                + tail);
        QVERIFY(config);
        QCOMPARE(fileText(), head + "; a comment after it\r\n" + tail);
        QCOMPARE(config->stringValue("card/name"),
                 QString::fromUtf8("J\xC3\xBCrgen\r\nM\xC3\xBCller"));
        QCOMPARE(config->value("other/list").toStringList(), (QStringList{"a", "@b", "c,d"}));
        QVERIFY(!config->contains("card/bad"));
        QVERIFY(TestSupport::logText().contains(removedLine("bad")));
    }

    // What the store writes reads back as Qt's own reader reads it, and the
    // file is left as it is.
    void everyStoredFormStays()
    {
        const QVariantMap nested{{"a", QVariantList{1, "two", QVariantMap{{"b", 2.5}}}},
                                 {"c", QStringList{"x", "y"}}};
        const QList<QPair<QString, QVariant>> values{
                {"colour", QColor(1, 2, 3, 4)},
                {"hsv", QColor::fromHsv(120, 50, 60)},
                {"invalidcolour", QColor()},
                {"bytes", QByteArray("\0\xff\x7f)(,\"\\", 9)},
                {"map", nested},
                {"hash", QVariantHash{{"k", 1}, {"l", QVariantList{}}}},
                {"one", QVariantList{42}},
                {"three", QVariantList{1, QColor(Qt::red), QVariantMap{{"m", true}}}},
                {"texts", QStringList{"a, b", " c ", "@d", ""}},
                {"local", QDateTime(QDate(2024, 3, 1), QTime(12, 30))},
                {"utc", QDateTime(QDate(2024, 3, 1), QTime(12, 30), Qt::UTC)},
                {"offset", QDateTime(QDate(2024, 3, 1), QTime(12, 30), Qt::OffsetFromUTC, 7200)},
                {"zone", QDateTime(QDate(2024, 3, 1), QTime(12, 30), QTimeZone("Europe/Berlin"))},
                {"utczone", QDateTime(QDate(2024, 3, 1), QTime(12, 30), QTimeZone(19800))},
                {"date", QDate(2024, 3, 1)},
                {"time", QTime(1, 2, 3, 4)},
                {"size", QSize(3, 4)},
                {"sizef", QSizeF(1.5, 2)},
                {"rect", QRect(1, 2, 3, 4)},
                {"rectf", QRectF(0.5, 1, 2, 3.25)},
                {"point", QPoint(-5, 9)},
                {"pointf", QPointF(0.5, -1)},
                {"line", QLine(1, 2, 3, 4)},
                {"linef", QLineF(0.5, 1, 2, 3)},
                {"url", QUrl("https://example.org/a?b=c")},
                {"locale", QLocale(QLocale::German, QLocale::Austria)},
                {"char", QChar(0x20AC)},
                {"at", "@Variant(not a stream)"},
                {"escapes",
                 QString::fromUtf8("tab\tline\nquote\"back\\ \x01 \xC3\xA9\xE2\x82\xAC")},
                {"big", qlonglong(1) << 40},
                {"nothing", QVariant()}};
        AppConfig *config = freshStore();
        for (const auto &entry : values)
            config->setValue("forms/" + entry.first, entry.second);
        AppConfig::release();
        const QByteArray written = fileText();
        QVERIFY(written.contains("colour=@Variant("));

        config = AppConfig::instance();
        config->load(m_path);
        QCOMPARE(fileText(), written);
        QSettings plain(m_path, QSettings::IniFormat);
        for (const auto &entry : values) {
            const QString key = "forms/" + entry.first;
            QVERIFY2(config->contains(key), qPrintable(key));
            QCOMPARE(config->value(key), plain.value(key));
        }
        QCOMPARE(config->value("forms/map").toMap(), nested);
        QCOMPARE(config->colorValue("forms/colour"), QColor(1, 2, 3, 4));
        QCOMPARE(config->value("forms/zone").toDateTime(), values.at(12).second.toDateTime());
    }

    // A colour whose model byte names no model, as the file holds it: the line
    // goes before Qt reads the colour (its reader takes the byte as a model
    // whatever it holds, and every later use of such a colour is undefined).
    void colourOfAnUnknownModelInTheFile_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::newRow("6") << QByteArray(R"ini(\x6)ini");
        QTest::newRow("7") << QByteArray(R"ini(\a)ini");
        QTest::newRow("127") << QByteArray(R"ini(\x7f)ini");
        QTest::newRow("-3") << QByteArray(R"ini(\xfd)ini");
        QTest::newRow("-128") << QByteArray(R"ini(\x80)ini");
    }
    void colourOfAnUnknownModelInTheFile()
    {
        QFETCH(QByteArray, model);
        const QByteArray good
                = R"ini(good=@Variant(\0\0\0\x43\x1\xff\xff\x1\x1\x2\x2\x3\x3\0\0))ini"
                  "\n"
                  R"ini(wide=@Variant(\0\0\0\x43\x5\xff\xff\x1\x1\x2\x2\x3\x3\0\0))ini"
                  "\n";
        AppConfig *config = storeOverText("[theme]\n"
                                          R"ini(color=@Variant(\0\0\0\x43)ini"
                                          + model
                                          + R"ini(\xff\xff\x1\x1\x2\x2\x3\x3\0\0))ini"
                                            "\n"
                                          + good);
        QVERIFY(config);
        QCOMPARE(fileText(), "[theme]\n" + good);
        QVERIFY(!config->contains("theme/color"));
        QCOMPARE(config->colorValue("theme/color", Qt::blue), QColor(Qt::blue));
        QVERIFY(TestSupport::logText().contains(removedLine("color")));
        QCOMPARE(config->colorValue("theme/good"), QColor(1, 2, 3));
        QCOMPARE(appConfigColourModel(config->value("theme/wide").value<QColor>()),
                 int(QColor::ExtendedRgb));
    }

    void pointThatDoesNotConvert()
    {
        AppConfig *config = freshStore();
        config->setValue("p", "not a point");
        QCOMPARE(config->pointValue("p", QPoint(3, 4)), QPoint(0, 0));
    }

    // The stream of a pair list, written byte by byte as the file format
    // defines it: a 32-bit count, then per pair the text (32-bit byte length,
    // 0xFFFFFFFF for a null text, UTF-16 big-endian) and the flag as one byte.
    void pairListIsByteExactInTheFile()
    {
        const AppConfig::PairList list{{"ab", true},
                                       {"", false},
                                       {QString(), true},
                                       {QString::fromUtf8("\xc3\xa9\xe2\x82\xac"), false}};
        const QByteArray expected = QByteArray::fromHex("00000004" // four pairs
                                                        "00000004" // "ab": 4 bytes
                                                        "00610062"
                                                        "01"       // true
                                                        "00000000" // "": empty, not null
                                                        "00"       // false
                                                        "ffffffff" // null text
                                                        "01"       // true
                                                        "00000004" // "é€": 4 bytes
                                                        "00e920ac"
                                                        "00"); // false
        AppConfig *config = freshStore();
        config->setPairList("viewFullScan/tabs", list);
        AppConfig::release();

        // the INI store quotes a value holding "=", as the Base64 padding does
        const QByteArray text = fileText();
        const QRegularExpression line(
                QStringLiteral("^\\[viewFullScan\\]\\r?\\ntabs=(\"?)@ByteArray\\(")
                        + QRegularExpression::escape(QString::fromLatin1(expected.toBase64()))
                        + QStringLiteral("\\)\\1\\r?$"),
                QRegularExpression::MultilineOption);
        QVERIFY2(line.match(QString::fromLatin1(text)).hasMatch(), text.constData());

        config = AppConfig::instance();
        config->load(m_path);
        const AppConfig::PairList back = config->pairListValue("viewFullScan/tabs");
        QCOMPARE(back, list);
        QVERIFY(!back.at(1).first.isNull());
        QVERIFY(back.at(2).first.isNull());
    }

    void pairListRoundTrip_data()
    {
        QTest::addColumn<AppConfig::PairList>("list");
        QTest::newRow("empty") << AppConfig::PairList();
        QTest::newRow("one") << AppConfig::PairList{{"chakras", false}};
        AppConfig::PairList many;
        for (int i = 0; i < 40; ++i)
            many.append({QStringLiteral("tab%1").arg(i), i % 3 == 0});
        QTest::newRow("many in order") << many;
    }
    void pairListRoundTrip()
    {
        QFETCH(AppConfig::PairList, list);
        AppConfig *config = freshStore();
        config->beginGroup("viewCompare");
        config->setPairList("tabs", list);
        config->endGroup();
        config = reopened();
        QCOMPARE(config->pairListValue("viewCompare/tabs"), list);
    }

    void unreadablePairLists_data()
    {
        QTest::addColumn<QVariant>("stored");
        // the count announces three pairs, the stream holds two
        const QByteArray shortStream = QByteArray::fromHex("00000003"
                                                           "00000002"
                                                           "0061"
                                                           "01"
                                                           "00000002"
                                                           "0062"
                                                           "00");
        QTest::newRow("count beyond the stream") << QVariant(shortStream.toBase64());
        QTest::newRow("cut inside a text") << QVariant(shortStream.left(12).toBase64());
        QTest::newRow("empty text") << QVariant(QString());
        QTest::newRow("not base64 of a list") << QVariant("!!!");
        // Counts that Qt's own operator would reserve before reading an element.
        QTest::newRow("a colour in place of a list") << QVariant("#ff8000");
        QTest::newRow("count near 2^31, no elements")
                << QVariant(QByteArray::fromHex("7ffffff0").toBase64());
        QTest::newRow("count near 2^31, one element")
                << QVariant(QByteArray::fromHex("7ffffff0000000020061ff").toBase64());
    }
    void unreadablePairLists()
    {
        QFETCH(QVariant, stored);
        AppConfig *config = freshStore();
        config->setValue("tabs", stored);
        QVERIFY(config->pairListValue("tabs").isEmpty());
    }

    void pictures()
    {
        AppConfig *config = freshStore();
        const QImage image = testImage();
        config->setImage("pic/image", image, "PNG");
        config->setPixmap("pic/pixmap", QPixmap::fromImage(image), "PNG");
        config->setImage("pic/noformat", image);
        config->setPixmap("pic/nullpixmap", QPixmap(), "PNG");
        config->setImage("pic/nullimage", QImage(), "PNG");
        config->setValue("pic/garbage", "bm90IGFuIGltYWdl");

        config = reopened();
        QCOMPARE(config->imageValue("pic/image").convertToFormat(QImage::Format_ARGB32), image);
        QCOMPARE(config->pixmapValue("pic/pixmap").toImage().convertToFormat(QImage::Format_ARGB32),
                 image);
        QCOMPARE(config->imageValue("pic/noformat").convertToFormat(QImage::Format_ARGB32), image);
        // the stored text is Base64 of a PNG file
        QVERIFY(QByteArray::fromBase64(config->stringValue("pic/image").toLatin1())
                        .startsWith("\x89PNG"));

        // a null picture is stored as an empty text ...
        QVERIFY(config->contains("pic/nullpixmap"));
        QCOMPARE(config->value("pic/nullpixmap").toString(), QString(""));
        QCOMPARE(config->value("pic/nullimage").toString(), QString(""));
        // ... which reads back as a null picture, not as the default
        const QPixmap fallback = QPixmap::fromImage(image);
        QVERIFY(config->pixmapValue("pic/nullpixmap", fallback).isNull());
        QVERIFY(config->imageValue("pic/garbage", image).isNull());
        // an absent key gives the default
        QCOMPARE(config->imageValue("pic/absent", image), image);
        QVERIFY(!config->pixmapValue("pic/absent", fallback).isNull());
    }

    void json()
    {
        AppConfig *config = freshStore();
        const QJsonObject object{{"name", "Ä ö"}, {"n", 3.5}, {"list", QJsonArray{1, "two"}}};
        config->setJson("acc/data", object);
        config->setValue("acc/empty", QString());
        config->setValue("acc/array", QJsonDocument(QJsonArray{1, 2}).toJson().toBase64());
        config->setValue("acc/twice", QByteArray(R"({"":[1],"":2})").toBase64());

        config = reopened();
        QCOMPARE(config->jsonValue("acc/data"), object);
        // stored as a byte array: Base64 of the indented JSON text
        QCOMPARE(config->value("acc/data").userType(), int(QMetaType::QByteArray));
        QCOMPARE(config->value("acc/data").toByteArray(),
                 QJsonDocument(object).toJson().toBase64());
        QVERIFY(fileText().contains("data=@ByteArray(" + QJsonDocument(object).toJson().toBase64()
                                    + ")"));

        const QJsonObject fallback{{"default", true}};
        QCOMPARE(config->jsonValue("acc/empty", fallback), fallback);
        QCOMPARE(config->jsonValue("acc/absent", fallback), fallback);
        QCOMPARE(config->jsonValue("acc/array", fallback), QJsonObject());
        // a key named twice is no JSON: no object, as for any unreadable text
        QCOMPARE(config->jsonValue("acc/twice", fallback), QJsonObject());
    }

    void groups()
    {
        AppConfig *config = freshStore();
        config->setValue("top", 1);
        config->beginGroup("device_A1");
        config->setValue("exposure", 10);
        config->setValue("gain", 2);
        config->beginGroup("sub");
        config->setValue("inner", 3);
        QCOMPARE(config->childKeys(), QStringList() << "inner");
        config->endGroup();
        QCOMPARE(config->childKeys(), QStringList() << "exposure"
                                                    << "gain");
        QVERIFY(config->contains("gain"));
        QVERIFY(!config->contains("top"));
        QCOMPARE(config->intValue("sub/inner"), 3);
        config->endGroup();
        QCOMPARE(config->childKeys(), QStringList() << "top");
        QCOMPARE(config->intValue("device_A1/sub/inner"), 3);
        QVERIFY(config->contains("device_A1/exposure"));
    }

    // The device thread and the GUI thread use the store at the same time: the
    // keys of a group sequence must all land in that group, and a key written
    // without a group by another thread meanwhile must land at the top.
    void twoThreadsAtOnce()
    {
        AppConfig *config = freshStore();
        constexpr int rounds = 400;
        QAtomicInt failures;
        auto grouped = [&](const QString &group) {
            for (int i = 0; i < rounds; ++i) {
                config->beginGroup(group);
                config->setValue("a", i);
                QThread::yieldCurrentThread();
                config->setValue("b", i);
                if (config->intValue("a", -1) != i || config->intValue("b", -1) != i
                    || config->childKeys() != QStringList({"a", "b"}))
                    failures.ref();
                config->endGroup();
            }
        };
        auto ungrouped = [&] {
            for (int i = 0; i < rounds; ++i) {
                config->setValue("top", i);
                if (config->intValue("top", -1) != i)
                    failures.ref();
                QThread::yieldCurrentThread();
            }
        };
        std::unique_ptr<QThread> first(QThread::create(grouped, QString("device_")));
        std::unique_ptr<QThread> second(QThread::create(grouped, QString("device3")));
        std::unique_ptr<QThread> third(QThread::create(ungrouped));
        first->start();
        second->start();
        third->start();
        QVERIFY(first->wait(60000));
        QVERIFY(second->wait(60000));
        QVERIFY(third->wait(60000));
        QCOMPARE(failures.loadRelaxed(), 0);

        AppConfig::release();
        QSettings file(m_path, QSettings::IniFormat);
        QStringList keys = file.allKeys();
        keys.sort();
        QCOMPARE(keys, QStringList() << "device3/a"
                                     << "device3/b"
                                     << "device_/a"
                                     << "device_/b"
                                     << "top");
        QCOMPARE(file.value("device_/b").toInt(), rounds - 1);
        QCOMPARE(file.value("top").toInt(), rounds - 1);
    }

    void releaseWritesPendingChanges()
    {
        AppConfig *config = freshStore();
        config->setValue("theme/largeicons", true);
        AppConfig::release();
        QVERIFY(fileText().contains("largeicons=true"));
    }

    // The file is written only when it reads back as what was written:
    // values that the INI form does not keep as they are (empty lists) are
    // no reason to refuse it.
    void valuesOfEveryFormAreSaved()
    {
        AppConfig *config = freshStore();
        config->setValue("forms/emptyTexts", QStringList());
        config->setValue("forms/emptyValues", QVariantList());
        config->setValue("forms/texts", QStringList{"a", "b,c"});
        config->setValue("forms/values", QVariantList{1, "two"});
        config->setValue("forms/none", QVariant());
        config->setValue("forms/empty", QString());
        config->setValue("forms/number", 1.0 + 39 / 100.0);
        config->setValue("forms/notANumber", std::numeric_limits<double>::quiet_NaN());
        config->setValue("forms/point", QPoint(3, 4));
        config->setValue("forms/colour", QColor(1, 2, 3));
        config->setValue("forms/bytes", QByteArray("\0\1\2", 3));
        config->setValue("forms/spaced", QStringLiteral("  quoted \"text\", with; marks "));
        AppConfig::release();
        const QString notSaved = QStringLiteral("Settings file %1 not saved").arg(m_path);
        QVERIFY(!TestSupport::logText().contains(notSaved));
        config = reopened();
        QCOMPARE(config->value("forms/texts").toStringList(), (QStringList{"a", "b,c"}));
        QCOMPARE(config->pointValue("forms/point"), QPoint(3, 4));
        QCOMPARE(config->value("forms/bytes").toByteArray(), QByteArray("\0\1\2", 3));
        QCOMPARE(config->stringValue("forms/spaced"),
                 QStringLiteral("  quoted \"text\", with; marks "));
    }

    // A disk that takes only part of the settings file: the old file stays
    // whole and the log says once that the settings were not saved, however
    // often the store tries again.
    void fileThatCannotBeWrittenWhole()
    {
        AppConfig *config = storeOverText("[keep]\nold=1\n");
        QVERIFY(config);
        const QByteArray before = fileText();
        const QString logPath = DebugLogger::instance()->logFilePath();
        const QString notSaved = QStringLiteral("Settings file %1 not saved").arg(m_path);
        {
            // Room for the log's next lines, not for the new settings file.
            const FileSizeLimit limit(rlim_t(fileSize(logPath) + 64 * 1024));
            QVERIFY(limit.refusesWritesIn(dataDirPath()));
            config->setValue("big", QString(256 * 1024, QLatin1Char('x')));
            QCoreApplication::sendPostedEvents();
            config->setValue("more", 1);
            QCoreApplication::sendPostedEvents();
            QCOMPARE(fileText(), before);
            AppConfig::release();
        }
        QCOMPARE(fileText(), before);
        QCOMPARE(TestSupport::logText().count(notSaved), 1);
    }

    // The file changes on disk while the program runs (another instance, an
    // editor): the store reads it again when it next writes, and a damaged
    // entry of the new content is left out as at the start; what the other
    // writer added and what the program set are both kept.
    void fileChangedOnDisk_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("list of 2^31-1 values")
                << QByteArray(R"ini(x=@Variant(\0\0\0\t\x7f\xff\xff\xff))ini");
        QTest::newRow("string list of 2^31-1 texts")
                << QByteArray(R"ini(x=@Variant(\0\0\0\v\x7f\xff\xff\xff))ini");
        QTest::newRow("colour of model 9")
                << QByteArray(R"ini(x=@Variant(\0\0\0\x43\t\xff\xff\x1\x1\x2\x2\x3\x3\0\0))ini");
    }
    void fileChangedOnDisk()
    {
        QFETCH(QByteArray, line);
        AppConfig *config = storeOverText("a=1\n");
        QVERIFY(config);
        QCOMPARE(config->intValue("a"), 1);
        QVERIFY(writeFileBytes(m_path, "a=1\nother=2\n" + line + "\n"));
        {
            // Seen as changed whatever the clock's resolution.
            QFile file(m_path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(10),
                                     QFileDevice::FileModificationTime));
        }
        config->setValue("mine", 3);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(config->intValue("other"), 2);
        QCOMPARE(config->intValue("mine"), 3);
        QVERIFY(!config->contains("x"));
        QCOMPARE(config->colorValue("x", Qt::blue), QColor(Qt::blue));
        QVERIFY(TestSupport::logText().contains(removedLine("x")));
        const QByteArray text = fileText();
        QVERIFY2(text.contains("other=2") && text.contains("mine=3"), text.constData());
        QVERIFY2(!text.contains("x="), text.constData());
        AppConfig::release();
        QVERIFY(!fileText().contains("x="));
    }

    // The settings that a user has, as Qt writes them: many keys in several
    // groups, some of them the program's own.
    QByteArray userSettingsText(int atLeast = 0)
    {
        const QString made = dataDirPath() + QStringLiteral("made_%1.ini").arg(++m_fileNumber);
        {
            QSettings settings(made, QSettings::IniFormat);
            settings.setValue("defl/rm", true);
            settings.setValue("defl/login", "anna@example.org");
            settings.setValue("lang/sellang", "de");
            for (int i = 0; i < 150; ++i)
                settings.setValue(QStringLiteral("device/multiplier%1").arg(i), 1.0 + i / 1000.0);
            if (atLeast > 0)
                settings.setValue("notes/text", QString(atLeast, QLatin1Char('n')));
        }
        const QByteArray text = readFileBytes(made);
        QFile::remove(made);
        return text;
    }

    QList<QWidget *> settingsMessages()
    {
        QCoreApplication::sendPostedEvents();
        QList<QWidget *> shown;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QLatin1String("settingsProblemMessage")
                && widget->isVisible())
                shown.append(widget);
        return shown;
    }

    // The one settings message shown, as a box that holds nothing up; null
    // when there is not exactly one or it is another kind of window.
    QMessageBox *onlySettingsMessage()
    {
        const QList<QWidget *> shown = settingsMessages();
        auto *box = shown.size() == 1 ? qobject_cast<QMessageBox *>(shown.first()) : nullptr;
        return box && !box->isModal() ? box : nullptr;
    }

    // The program starts under a file-size limit smaller than its settings
    // file: the store reads the file all the same (no copy of it is made for
    // reading), and as it cannot write a file of that size it leaves the
    // file as it was and says so once.
    void settingsReadUnderASizeLimit()
    {
        // Room for the log's next lines, not for the settings file.
        const QString logPath = DebugLogger::instance()->logFilePath();
        const qint64 room = fileSize(logPath) + 16 * 1024;
        const QByteArray text = userSettingsText(int(room) + 16 * 1024);
        AppConfig::release();
        m_path = dataDirPath() + QStringLiteral("config_%1.ini").arg(++m_fileNumber);
        QVERIFY(writeFileBytes(m_path, text));
        {
            const FileSizeLimit limit(rlim_t(room + 0));
            QVERIFY(limit.refusesWritesIn(dataDirPath()));
            AppConfig *config = AppConfig::instance();
            config->load(m_path);
            QVERIFY(!config->fileUnread());
            QCOMPARE(config->stringValue("lang/sellang", "en"), QStringLiteral("de"));
            QCOMPARE(config->stringValue("defl/login"), QStringLiteral("anna@example.org"));
            QCOMPARE(config->doubleValue("device/multiplier149"), 1.149);
            config->setValue("lang/sellang", "en");
            QCoreApplication::sendPostedEvents();
            QCOMPARE(fileText(), text);
            AppConfig::release();
        }
        QCOMPARE(fileText(), text);
        // No copy of it is left beside it.
        QCOMPARE(QDir(dataDirPath())
                         .entryList({QLatin1Char('.') + QFileInfo(m_path).fileName() + '*'},
                                    QDir::Files | QDir::Hidden),
                 QStringList());
        QCOMPARE(TestSupport::logText().count(
                         QStringLiteral("Settings file %1 not saved").arg(m_path)),
                 1);
        QMessageBox *box = onlySettingsMessage();
        QVERIFY(box);
        QVERIFY2(box->text().startsWith(QStringLiteral("The settings could not be saved to ")),
                 qPrintable(box->text()));
    }

    // A settings file with a damaged entry that cannot be written mended:
    // under a file-size limit smaller than the file, with the temporary
    // folder missing. The store reads the rest of the file from memory (the
    // calibration multipliers among it), writes nothing and makes no copy
    // anywhere: the file stays byte for byte. The user is told once that the
    // settings could not be read.
    void damagedFileThatCannotBeMended()
    {
        const QString logPath = DebugLogger::instance()->logFilePath();
        const qint64 room = fileSize(logPath) + 16 * 1024;
        const QByteArray text = userSettingsText(int(room) + 16 * 1024)
                                + "[calibration]\n"
                                  "multiplier_C0FFEE=1.375\n"
                                  R"ini(damaged=@Variant(\0\0\0\t\x7f\xff\xff\xff))ini"
                                  "\n"
                                  "multiplier_BEEF=0.8125\n";
        AppConfig::release();
        const QString folder = dataDirPath() + QStringLiteral("unmended_%1").arg(++m_fileNumber);
        QVERIFY(QDir().mkpath(folder));
        m_path = folder + QStringLiteral("/config.ini");
        QVERIFY(writeFileBytes(m_path, text));
        const QString temporary = folder + QStringLiteral("/tmp");
        const QByteArray oldTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temporary));
        {
            const FileSizeLimit limit(rlim_t(room + 0));
            QVERIFY(limit.refusesWritesIn(folder));
            AppConfig *config = AppConfig::instance();
            config->load(m_path);
            QVERIFY(config->fileUnread());
            QCOMPARE(config->stringValue("lang/sellang", "en"), QStringLiteral("de"));
            QCOMPARE(config->stringValue("defl/login"), QStringLiteral("anna@example.org"));
            QCOMPARE(config->doubleValue("device/multiplier149"), 1.149);
            QCOMPARE(config->doubleValue("calibration/multiplier_C0FFEE", 1.0), 1.375);
            QCOMPARE(config->doubleValue("calibration/multiplier_BEEF", 1.0), 0.8125);
            QVERIFY(!config->contains("calibration/damaged"));
            config->setValue("lang/sellang", "en");
            QCoreApplication::sendPostedEvents();
            config->setValue("calibration/multiplier_BEEF", 0.9);
            QCoreApplication::sendPostedEvents();
            QCOMPARE(fileText(), text);
            AppConfig::release();
        }
        qputenv("TMPDIR", oldTemp);
        QCOMPARE(fileText(), text);
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                        | QDir::NoDotAndDotDot),
                 QStringList(QStringLiteral("config.ini")));
        // The log says what was done: the file was kept, nothing removed.
        QCOMPARE(TestSupport::logText().count(
                         QStringLiteral("Setting damaged of %1 is damaged").arg(m_path)),
                 1);
        QVERIFY(TestSupport::logText().contains(
                QStringLiteral("Setting damaged of %1 is damaged and cannot be read; not used, "
                               "the file is kept as it is")
                        .arg(m_path)));
        QVERIFY(!TestSupport::logText().contains(
                QStringLiteral("Setting damaged of %1 is damaged and cannot be read; removed")
                        .arg(m_path)));
        QCOMPARE(TestSupport::logText().count(
                         QStringLiteral("Settings file %1 could not be read").arg(m_path)),
                 1);
        QMessageBox *box = onlySettingsMessage();
        QVERIFY(box);
        QVERIFY2(box->text().startsWith(QStringLiteral("The settings could not be read from ")),
                 qPrintable(box->text()));
    }

    // The settings file cannot be read (an I/O error): the store starts
    // empty and never writes the file, which a write would replace with this
    // run's keys alone. The log and the user hear of it once, in a message
    // that holds nothing up.
    void unreadableFileIsNeverWritten_data()
    {
        QTest::addColumn<int>("operation");
        QTest::newRow("read fails") << int(FaultInjection::Read);
        // A file that is there but cannot be opened: Qt starts the store
        // empty, as for a missing file.
        QTest::newRow("open fails") << int(FaultInjection::Open);
    }
    void unreadableFileIsNeverWritten()
    {
        QFETCH(int, operation);
        const QByteArray text = userSettingsText();
        AppConfig::release();
        const QString folder = dataDirPath() + QStringLiteral("unread_%1").arg(++m_fileNumber);
        QVERIFY(QDir().mkpath(folder));
        m_path = folder + QStringLiteral("/config.ini");
        QVERIFY(writeFileBytes(m_path, text));
        // The settings are read as the sign-in dialog holds the program: the
        // warning stands above it, where it can be read and closed.
        QDialog signIn;
        signIn.setModal(true);
        signIn.show();
        AppConfig *config = AppConfig::instance();
        {
            const QByteArray watched = QFile::encodeName(folder);
            FaultInjection::watchFolder(watched.constData());
            FaultInjection::arm(FaultInjection::Operation(operation), 1, EIO, true);
            config->load(m_path);
            const bool met = FaultInjection::fired();
            FaultInjection::disarm();
            FaultInjection::watchFolder(nullptr);
            QVERIFY(met);
        }
        QVERIFY(config->fileUnread());
        QCOMPARE(config->stringValue("lang/sellang", "en"), QStringLiteral("en"));
        config->setValue("lang/sellang", "en");
        QCoreApplication::sendPostedEvents();
        config->setValue("more", 1);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(fileText(), text);
        AppConfig::release();
        QCOMPARE(fileText(), text);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                 QStringList(QStringLiteral("config.ini")));
        const QString unread = QStringLiteral("Settings file %1 could not be read").arg(m_path);
        QCOMPARE(TestSupport::logText().count(unread), 1);
        QMessageBox *box = onlySettingsMessage();
        QVERIFY(box);
        QCOMPARE(box->parentWidget(), &signIn);
        QCOMPARE(box->windowTitle(), QStringLiteral("Settings"));
        QVERIFY2(box->text().startsWith(QStringLiteral("The settings could not be read from ")),
                 qPrintable(box->text()));
        const QString shots = qEnvironmentVariable("VELMORA_SHOT_DIR");
        if (!shots.isEmpty())
            box->grab().save(shots + QStringLiteral("/settings_not_read.png"));
        box->close();
        QVERIFY(settingsMessages().isEmpty());

        // Read again once the file can be read (Qt reads a file it knows
        // only when it changed on disk): everything is there, and the next
        // write keeps it with what this run set.
        {
            QFile file(m_path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(10),
                                     QFileDevice::FileModificationTime));
        }
        config = reopened();
        QVERIFY(!config->fileUnread());
        QCOMPARE(config->doubleValue("device/multiplier149"), 1.149);
        config->setValue("more", 2);
        AppConfig::release();
        const QByteArray after = fileText();
        QVERIFY(after.contains("login=anna@example.org"));
        QVERIFY(after.contains("multiplier149=1.149"));
        QVERIFY(after.contains("more=2"));
        QVERIFY(settingsMessages().isEmpty());
    }

    // The temporary folder is missing or takes no file: the store reads and
    // writes the file all the same, everything in it kept.
    void temporaryFolderNotNeeded_data()
    {
        QTest::addColumn<bool>("missing");
        QTest::newRow("missing") << true;
        QTest::newRow("read-only") << false;
    }
    void temporaryFolderNotNeeded()
    {
        QFETCH(bool, missing);
        const QByteArray text = userSettingsText();
        AppConfig::release();
        m_path = dataDirPath() + QStringLiteral("config_%1.ini").arg(++m_fileNumber);
        QVERIFY(writeFileBytes(m_path, text));
        const QString folder = dataDirPath() + QStringLiteral("tmp_%1").arg(m_fileNumber);
        std::unique_ptr<UnwritableFolder> locked;
        if (!missing) {
            locked = std::make_unique<UnwritableFolder>(folder);
            QVERIFY(locked->refusesWrites());
        }
        const QByteArray oldTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(folder));
        QTemporaryFile probe;
        const bool tempUsable = probe.open();
        AppConfig *config = AppConfig::instance();
        config->load(m_path);
        QCOMPARE(config->stringValue("lang/sellang"), QStringLiteral("de"));
        QCOMPARE(config->doubleValue("device/multiplier7"), 1.007);
        config->setValue("lang/sellang", "de");
        QCoreApplication::sendPostedEvents();
        AppConfig::release();
        qputenv("TMPDIR", oldTemp);
        locked.reset();
        // Where the folder is missing Qt makes temporary files in the root
        // folder, which only root may write into.
        QVERIFY(!tempUsable || (missing && ::geteuid() == 0));
        QCOMPARE(fileText(), text);
        const QList<QWidget *> shown = settingsMessages();
        QVERIFY2(shown.isEmpty(),
                 shown.isEmpty() ? ""
                                 : qPrintable(qobject_cast<QMessageBox *>(shown.first())->text()));
    }

    // A file that cannot be saved while the program runs: the user is told
    // once, in a message that holds nothing up; at the end only the log.
    void userToldOnceOfAFileNotSaved()
    {
        AppConfig *config = storeOverText("[keep]\nold=1\n");
        QVERIFY(config);
        QCOMPARE(config->intValue("keep/old"), 1);
        const QByteArray before = fileText();
        {
            UnwritableFolder locked(dataDirPath());
            QVERIFY(locked.refusesWrites());
            config->setValue("new", 1);
            QCoreApplication::sendPostedEvents();
            config->setValue("newer", 2);
            QCoreApplication::sendPostedEvents();
            QCOMPARE(fileText(), before);
        }
        QMessageBox *box = onlySettingsMessage();
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Settings"));
        QCOMPARE(box->text(),
                 QStringLiteral("The settings could not be saved to %1. Changes made now are "
                                "lost when the program ends.")
                         .arg(QDir::toNativeSeparators(m_path)));
        const QString shots = qEnvironmentVariable("VELMORA_SHOT_DIR");
        if (!shots.isEmpty())
            box->grab().save(shots + QStringLiteral("/settings_not_saved.png"));
        box->close();
        AppConfig::release();
        QVERIFY(settingsMessages().isEmpty());
    }

    // In Arabic the path in either settings message is one left-to-right
    // piece: its slashes and Latin names keep their order in the sentence.
    void messagesIsolateThePathInArabic_data()
    {
        QTest::addColumn<bool>("unread");
        QTest::newRow("could not be read") << true;
        QTest::newRow("could not be saved") << false;
    }
    void messagesIsolateThePathInArabic()
    {
        QFETCH(bool, unread);
        const TestSupport::CatalogueLanguage arabic(QStringLiteral("ar"));
        QVERIFY(arabic.isInstalled());
        AppConfig::release();
        const QString folder = dataDirPath() + QStringLiteral("arabic_%1").arg(++m_fileNumber);
        QVERIFY(QDir().mkpath(folder));
        m_path = folder + QStringLiteral("/config.ini");
        QVERIFY(writeFileBytes(m_path, "[keep]\nold=1\n"));
        AppConfig *config = AppConfig::instance();
        if (unread) {
            const QByteArray watched = QFile::encodeName(folder);
            FaultInjection::watchFolder(watched.constData());
            FaultInjection::arm(FaultInjection::Read, 1, EIO, true);
            config->load(m_path);
            const bool met = FaultInjection::fired();
            FaultInjection::disarm();
            FaultInjection::watchFolder(nullptr);
            QVERIFY(met);
            QVERIFY(config->fileUnread());
        } else {
            config->load(m_path);
            UnwritableFolder locked(folder);
            QVERIFY(locked.refusesWrites());
            config->setValue("new", 1);
            QCoreApplication::sendPostedEvents();
        }
        const QList<QWidget *> shown = settingsMessages();
        QCOMPARE(shown.size(), 1);
        auto *box = qobject_cast<QMessageBox *>(shown.first());
        QVERIFY(box);
        const QString isolated = QChar(0x2066) + QDir::toNativeSeparators(m_path) + QChar(0x2069);
        QVERIFY2(box->text().contains(isolated), qPrintable(box->text()));
        const QString shots = qEnvironmentVariable("VELMORA_SHOT_DIR");
        if (!shots.isEmpty())
            box->grab().save(shots
                             + QStringLiteral("/settings_%1_ar.png")
                                       .arg(unread ? QStringLiteral("not_read")
                                                   : QStringLiteral("not_saved")));
        AppConfig::release();
    }

    void releaseLogsAFileThatCannotBeWritten()
    {
        AppConfig::release();
        // a plain file where the settings file's folder should be
        const QString blocker = dataDirPath() + "blocker";
        QVERIFY(writeFileBytes(blocker, "file"));
        const QString path = blocker + "/config.ini";
        AppConfig::instance()->load(path);
        AppConfig::instance()->setValue("a", 1);
        AppConfig::release();

        const QString log
                = QString::fromUtf8(readFileBytes(DebugLogger::instance()->logFilePath()));
        const QRegularExpression line(
                QStringLiteral(
                        "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d:\\d{3}\\|Settings file %1 "
                        "not saved: access error\\n$")
                        .arg(QRegularExpression::escape(path)));
        QVERIFY2(line.match(log).hasMatch(), qPrintable(log));

        // a store that saved cleanly logs nothing
        AppConfig *config = freshStore();
        config->setValue("a", 1);
        const qint64 size = fileSize(DebugLogger::instance()->logFilePath());
        AppConfig::release();
        QCOMPARE(fileSize(DebugLogger::instance()->logFilePath()), size);
    }

    void invokableByName()
    {
        AppConfig *config = freshStore();
        QVERIFY(QMetaObject::invokeMethod(config, "setValue", Q_ARG(QString, "s/k"),
                                          Q_ARG(QVariant, QVariant(41))));
        int result = 0;
        QVERIFY(QMetaObject::invokeMethod(config, "intValue", Q_RETURN_ARG(int, result),
                                          Q_ARG(QString, "s/k")));
        QCOMPARE(result, 41);
        QVERIFY(QMetaObject::invokeMethod(config, "intValue", Q_RETURN_ARG(int, result),
                                          Q_ARG(QString, "s/absent"), Q_ARG(int, 9)));
        QCOMPARE(result, 9);
        QString text;
        QVERIFY(QMetaObject::invokeMethod(config, "stringValue", Q_RETURN_ARG(QString, text),
                                          Q_ARG(QString, "s/k")));
        QCOMPARE(text, QString("41"));

        const QMetaObject *meta = config->metaObject();
        QCOMPARE(meta->className(), "AppConfig");
        for (const char *signature : {"load(QString)",
                                      "value(QString)",
                                      "value(QString,QVariant)",
                                      "stringValue(QString)",
                                      "boolValue(QString,bool)",
                                      "int64Value(QString,qlonglong)",
                                      "unsignedIntValue(QString,int)",
                                      "doubleValue(QString)",
                                      "colorValue(QString,QColor)",
                                      "pointValue(QString,QPoint)",
                                      "pixmapValue(QString,QPixmap)",
                                      "imageValue(QString)",
                                      "jsonValue(QString,QJsonObject)",
                                      "setPixmap(QString,QPixmap)",
                                      "setPixmap(QString,QPixmap,QByteArray,int)",
                                      "setImage(QString,QImage,QByteArray)",
                                      "setJson(QString,QJsonObject)",
                                      "contains(QString)",
                                      "childKeys()",
                                      "beginGroup(QString)",
                                      "endGroup()"})
            QVERIFY2(meta->indexOfMethod(signature) >= 0, signature);
        QCOMPARE(meta->indexOfMethod("setPairList(QString,PairList)"), -1);
    }
};

VELMORA_TEST_MAIN(TestAppConfig)
#include "tst_appconfig.moc"
