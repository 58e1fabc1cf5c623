#include "tests/support/testmain.h"

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

// Text in a script that the chosen face lacks is drawn with a face that has
// it, upright, bold and in italics: no letter of the program's Arabic,
// Chinese, Japanese or Korean texts turns into an empty box, in windows (the
// application's font) and in reports (the documents' default font is the
// same), nor in the families of the theme's style sheet.

namespace {

// The glyphs that no face had: glyph 0 of each run, as the layout places
// them (shown as empty boxes).
QStringList fontFallbackMissing(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();
    QStringList missing;
    const QList<QGlyphRun> runs = layout.glyphRuns();
    for (const QGlyphRun &run : runs) {
        const QVector<quint32> glyphs = run.glyphIndexes();
        for (quint32 glyph : glyphs)
            if (glyph == 0)
                missing << run.rawFont().familyName() + QLatin1Char(' ')
                                   + run.rawFont().styleName();
    }
    return missing;
}

} // namespace

class TestFontFallback : public QObject
{
    Q_OBJECT

private slots:
    void scriptsFallBack_data();
    void scriptsFallBack();
};

void TestFontFallback::scriptsFallBack_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");

    const QString arabic = QStringLiteral(
            "إنّ Velmora ليس أداة طبية، ولم يُصمَّم للتشخيص الطبي، بل يقيس طاقة الشخص ومستوى "
            "إجهاده. وفي حال وجود مخاوف صحية، يُرجى استشارة طبيبك.");
    const struct
    {
        const char *name;
        QString text;
    } scripts[] = {
            {"Arabic", arabic},
            {"Chinese", QStringLiteral("能量场反映了一个人的身体状况。")},
            {"traditional Chinese", QStringLiteral("能量場反映了一個人的身體狀況。")},
            {"Japanese", QStringLiteral("エネルギー場は人の体の状態を映します。")},
            {"Korean", QStringLiteral("에너지 장은 사람의 몸 상태를 보여 줍니다.")},
    };
    const struct
    {
        const char *name;
        bool bold;
        bool italic;
    } styles[] = {{"upright", false, false},
                  {"bold", true, false},
                  {"italic", false, true},
                  {"bold italic", true, true}};
    // The application's font, and the families that the theme asks for.
    const QStringList families{QApplication::font().family(), QStringLiteral("Helvetica"),
                               QStringLiteral("Ubuntu")};
    for (const QString &family : families)
        for (const auto &script : scripts)
            for (const auto &style : styles)
                QTest::addRow("%s, %s, %s", qPrintable(family), script.name, style.name)
                        << family << script.text << style.bold << style.italic;
}

void TestFontFallback::scriptsFallBack()
{
    QFETCH(QString, family);
    QFETCH(QString, text);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFont font(family, 9);
    font.setBold(bold);
    font.setItalic(italic);
    const QStringList missing = fontFallbackMissing(text, font);
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 empty boxes, in %2")
                                                   .arg(missing.size())
                                                   .arg(missing.value(0))));
}

VELMORA_TEST_MAIN(TestFontFallback)
#include "tst_fontfallback.moc"
