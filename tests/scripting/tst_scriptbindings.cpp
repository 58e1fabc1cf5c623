/*
 * Runs scripts in a real script window and checks what they see of an opened file and its
 * pictures. Before a test body runs, a fresh scan file is written; the body opens it in its own
 * window, runs a script through runScript() and compares the console text with the expected
 * string. Most results therefore travel as printed text, so expressions add typeof, JSON.stringify
 * or toString(16) where plain printing would hide a difference. Picture windows are top-level
 * widgets outside the script window, so they are found through QApplication and closed by hand.
 */
#include "tests/scripting/scriptwindowfixture.h"

#include "scripting/jsimage.h"

#include <QLabel>

using namespace ScriptWindowFixture;

namespace {

// The tool windows that picture objects opened, newest last.
QList<QWidget *> bindingPictureWindows()
{
    // The visibility test drops a window as soon as it is closed, even if its deletion is still
    // pending. The title prefix leaves out other tool windows of the application.
    QList<QWidget *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->windowFlags().testFlag(Qt::Tool) && widget->isVisible()
            && widget->windowTitle().startsWith(QLatin1String("Image")))
            windows << widget;
    }
    return windows;
}

void bindingCloseWindows(const QList<QWidget *> &windows)
{
    // close() alone may leave deletion to a later turn of the event loop. Sending the
    // DeferredDelete events here carries it out at once, so the pointers in the list must not be
    // used after this call.
    for (QWidget *window : windows)
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Qt Test pairs a slot with the slot of the same name plus "_data" and runs it once for each row.
// The class is declared in a .cpp file, so its moc output has to be included at the end.
class TestScriptBindings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void values_data();
    void values();
    void onlyThreeGlobals();
    void changesStayInTheEngineNotInTheFile();
    void greyPicture_data();
    void greyPicture();
    void colourAndNullPictures();
    void showOpensASnapshotWindow();
    void consoleShowsRichText();

private:
    // One directory serves all tests of the object; init() writes the same file name into it again
    // each time.
    QTemporaryDir m_dir;
    QString m_path;
};

// Runs before each test function and each data row, so no case sees settings or a file changed by
// an earlier one.
void TestScriptBindings::init()
{
    freshSettings();
    m_path = writeFile(m_dir, QStringLiteral("a.vdf"), fullScan("Anna"));
    QVERIFY(!m_path.isEmpty());
}

// Rows hold a JavaScript expression and the text it prints. typeof is printed along with a value
// because the number 1 and the string "1" look alike on the console.
void TestScriptBindings::values_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("expected");

    QTest::newRow("int") << "typeof velmora.userinfo.sex + ' ' + velmora.userinfo.sex"
                         << "number 1";
    QTest::newRow("double") << "typeof velmora.energy.params.stress + ' ' + "
                               "velmora.energy.params.stress"
                            << "number 2.5";
    QTest::newRow("string") << "typeof velmora.userinfo.name + ' ' + velmora.userinfo.name"
                            << "string Anna";
    // JSON.stringify shows the element types too: strings would appear in quotes. The empty last
    // part has to count as 0, giving three elements and not two.
    QTest::newRow("list keeps the empty last part") << "JSON.stringify(velmora.energy.list)"
                                                    << "[1.5,2,0]";
    // Parts that are not numbers become 0 and keep their place, so the length of the list stays
    // right.
    QTest::newRow("list of no numbers") << "JSON.stringify(velmora.energy.letters)"
                                        << "[0,0]";
    QTest::newRow("list with blanks") << "JSON.stringify(velmora.energy.spaced)"
                                      << "[3.25,-1]";
    QTest::newRow("list is an array") << "Array.isArray(velmora.energy.list)"
                                      << "true";
    QTest::newRow("child node replaces item of the same name")
            << "typeof velmora.energy.dup + ' ' + velmora.energy.dup.inner"
            << "object 8";
    QTest::newRow("empty node") << "JSON.stringify(velmora.energy.empty)"
                                << "{}";
    QTest::newRow("header item") << "velmora.expinfo.created"
                                 << "2021-03-03T09:05:00Z";
    // The strict comparison asks for the very same object in both globals, not an equal copy; a
    // change made through one is then seen through the other.
    QTest::newRow("velmoras") << "velmoras.length + ' ' + (velmoras[0] === velmora)"
                              << "1 true";
    QTest::newRow("picture") << "velmora.energy.picture.width + 'x' + "
                                "velmora.energy.picture.height"
                             << "40x30";
}

void TestScriptBindings::values()
{
    QFETCH(QString, expression);
    QFETCH(QString, expected);
    OpenWindow window({m_path});
    QCOMPARE(runScript(window.get(), QStringLiteral("console.log(%1);").arg(expression)), expected);
}

// Object.keys lists only enumerable properties, so built-ins such as Math don't appear. A name
// could hide from it in the same way, which is why qsTr and Qt are asked for directly; typeof
// gives "undefined" for an unknown name where a plain use would throw.
void TestScriptBindings::onlyThreeGlobals()
{
    OpenWindow window({m_path});
    QCOMPARE(runScript(window.get(), QStringLiteral("console.log(Object.keys(this).sort().join());"
                                                    "console.log(typeof qsTr + ' ' + typeof Qt);")),
             QStringLiteral("console,velmora,velmoras\nundefined undefined"));
}

void TestScriptBindings::changesStayInTheEngineNotInTheFile()
{
    const QByteArray before = TestSupport::fileBytes(m_path);
    OpenWindow window({m_path});
    // The first script prints nothing. Its changes must outlive the run, as the second script
    // reads them back in the same window: level 200 set to 1, 2, 3 makes pixel (0, 0) ff010203.
    runScript(window.get(), QStringLiteral("velmora.userinfo.name = 'Changed';"
                                           "delete velmora.userinfo.sex;"
                                           "velmora.energy.picture.setColor(200, 1, 2, 3);"));
    QCOMPARE(runScript(window.get(),
                       QStringLiteral(
                               "console.log([velmora.userinfo.name, "
                               "typeof velmora.userinfo.sex, "
                               "velmora.energy.picture.pixel(0, 0).toString(16)].join(' '));")),
             QStringLiteral("Changed undefined ff010203"));
    QCOMPARE(TestSupport::fileBytes(m_path), before);
}

// Rows work on p, the grey picture of 40x30. Pixel (0, 0) has level 200 and pixel (1, 0) level 5,
// so a change to one level can be told from a change to another. The comma operator lets a row
// call setters first and print the last operand.
void TestScriptBindings::greyPicture_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expected");

    // Printed as an unsigned number: read as a signed 32-bit value, the same bits would come out
    // negative.
    QTest::newRow("grey level as colour") << "p.pixel(0, 0)"
                                          << "4291348680"; // 0xFFC8C8C8
    // && hands on its last operand, so the row prints pixel (39, 29), the far corner, only if
    // pixel (0, 0) is already red; otherwise it prints "false". 4294901760 is 0xFFFF0000.
    QTest::newRow("setColor recolours the level")
            << "(p.setColor(200, 255, 0, 0), p.pixel(0, 0) == 0xFFFF0000 && p.pixel(39, 29))"
            << "4294901760";
    QTest::newRow("other levels stay") << "(p.setColor(200, 255, 0, 0), p.pixel(1, 0))"
                                       << "4278519045"; // 0xFF050505
    // Outside the picture the answer is 0, fully transparent, which no opaque pixel can equal:
    // even black is 0xFF000000. With a width of 40 the last valid x is 39, so p.width itself is
    // already outside.
    QTest::newRow("outside left") << "p.pixel(-1, 0)"
                                  << "0";
    QTest::newRow("outside right") << "p.pixel(p.width, 0)"
                                   << "0";
    QTest::newRow("outside bottom") << "p.pixel(0, p.height)"
                                    << "0";
    // Each component keeps its low 8 bits: 256 becomes 0, -1 becomes 255 and 511 becomes 255,
    // hence ff00ffff.
    QTest::newRow("low 8 bits") << "(p.setColor(5, 256, -1, 511), p.pixel(1, 0).toString(16))"
                                << "ff00ffff";
    // Both calls must be ignored without throwing; an exception would stop the script before
    // console.log prints.
    QTest::newRow("index outside the table") << "(p.setColor(256, 255, 0, 0), p.setColor(-1, 1, "
                                                "1, 1), p.pixel(0, 0).toString(16))"
                                             << "ffc8c8c8";
    QTest::newRow("hsv red") << "(p.setHSVColor(5, 0, 255, 255), p.pixel(1, 0).toString(16))"
                             << "ffff0000";
    // 480 - 360 = 120, so levels 5 and 9 must end up with the same colour.
    QTest::newRow("hsv hue wraps") << "(p.setHSVColor(5, 480, 255, 255), "
                                      "p.setHSVColor(9, 120, 255, 255), "
                                      "p.pixel(1, 0) === p.pixel(2, 0))"
                                   << "true";
    // Hue -1 means "no hue" in Qt: the saturation of 255 has no effect and the value 128 (0x80)
    // fills all three components.
    QTest::newRow("hsv grey") << "(p.setHSVColor(5, -1, 255, 128), p.pixel(1, 0).toString(16))"
                              << "ff808080";
    // Saturation or value outside 0 to 255, or a hue below -1, sets the entry to opaque black. The
    // entry isn't left alone: that would print ff050505.
    QTest::newRow("hsv saturation out of range")
            << "(p.setHSVColor(5, 10, 256, 100), p.pixel(1, 0).toString(16))"
            << "ff000000";
    QTest::newRow("hsv value out of range")
            << "(p.setHSVColor(5, 10, 100, -1), p.pixel(1, 0).toString(16))"
            << "ff000000";
    QTest::newRow("hsv hue below -1")
            << "(p.setHSVColor(5, -2, 100, 100), p.pixel(1, 0).toString(16))"
            << "ff000000";
    // The write has to throw and not just be dropped: without an exception the function returns
    // nothing and "undefined" is printed.
    QTest::newRow("size is read-only") << "(function () { try { p.width = 5; } catch (e) { return "
                                          "e.name + ' ' + p.width; } })()"
                                       << "TypeError 40";
}

void TestScriptBindings::greyPicture()
{
    QFETCH(QString, script);
    QFETCH(QString, expected);
    // A new window for each row keeps the colours set by one row out of the next.
    OpenWindow window({m_path});
    QCOMPARE(
            runScript(
                    window.get(),
                    QStringLiteral("var p = velmora.energy.picture; console.log(%1);").arg(script)),
            expected);
}

void TestScriptBindings::colourAndNullPictures()
{
    OpenWindow window({m_path});
    // A colour picture has no table to change, so setColor leaves pixel (2, 1), the last of 3x2,
    // at 10, 20, 30 (0a141e). On the null picture the setters do nothing and size and pixel read
    // as 0, without an exception.
    QCOMPARE(
            runScript(window.get(),
                      QStringLiteral("var c = velmora.energy.colour.picture;"
                                     "c.setColor(0, 255, 255, 255);"
                                     "console.log([c.width, c.height, c.pixel(2, "
                                     "1).toString(16)].join(' '));"
                                     "var n = velmora.energy.broken.picture;"
                                     "n.setColor(0, 1, 2, 3); n.setHSVColor(0, 1, 2, 3);"
                                     "console.log([n.width, n.height, n.pixel(0, 0)].join(' '));")),
            QStringLiteral("3 2 ff0a141e\n0 0 0"));
}

void TestScriptBindings::showOpensASnapshotWindow()
{
    OpenWindow window({m_path});
    // Leftover picture windows would spoil the count of two below.
    bindingCloseWindows(bindingPictureWindows());
    // The order matters: the recolouring comes after show(), so a window sharing the live picture
    // would turn red. The null picture opens a window as well, titled with its size 0x0.
    runScript(window.get(), QStringLiteral("velmora.energy.picture.show();"
                                           "velmora.energy.picture.setColor(200, 255, 0, 0);"
                                           "velmora.energy.broken.picture.show();"));
    const QList<QWidget *> shown = bindingPictureWindows();
    QCOMPARE(shown.size(), 2);
    QStringList titles;
    for (QWidget *picture : shown)
        titles << picture->windowTitle();
    // topLevelWidgets() promises no order, so the titles are sorted before they are compared.
    titles.sort();
    QCOMPARE(titles, QStringList({QStringLiteral("Image 0x0"), QStringLiteral("Image 40x30")}));
    for (QWidget *picture : shown) {
        if (picture->windowTitle() != QLatin1String("Image 40x30"))
            continue;
        auto *label = picture->findChild<QLabel *>();
        QVERIFY(label);
        QVERIFY(label->hasScaledContents());
        // Scaled contents stretch only what is painted; the pixmap itself keeps the picture's own
        // 40x30, so its pixels can be compared directly.
        const QImage seen = label->pixmap(Qt::ReturnByValue).toImage();
        QCOMPARE(seen.size(), QSize(40, 30));
        QCOMPARE(seen.pixel(0, 0), qRgb(200, 200, 200)); // as it was when shown
    }
    bindingCloseWindows(shown);
    QVERIFY(bindingPictureWindows().isEmpty());
}

void TestScriptBindings::consoleShowsRichText()
{
    OpenWindow window({m_path});
    // If the tags were escaped, the plain text would contain "<b>". The font weight in the HTML
    // then shows that the tag was applied and not merely removed. Each console.log call starts its
    // own line.
    runScript(window.get(), QStringLiteral("console.log('<b>bold</b> text'); console.log(42);"));
    QTextEdit *output = outputOf(window.get());
    QCOMPARE(output->toPlainText(), QStringLiteral("bold text\n42"));
    QVERIFY(output->toHtml().contains(QLatin1String("font-weight:600")));
}

VELMORA_TEST_MAIN(TestScriptBindings)
#include "tst_scriptbindings.moc"
