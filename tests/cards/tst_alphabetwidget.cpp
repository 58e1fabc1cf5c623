/*
 * Checks how AlphabetWidget fits 26 letters into a given height and how it answers the mouse.
 * Outside the empty-alphabet test, strip heights are worked out from the line height of an
 * unpainted probe strip, so the expected cells don't depend on one machine's font. The strip is
 * laid out by painting, so paint() or grab() has to come before letters() is read. The tests share
 * nothing but the theme, which the last one changes and sets back to light.
 */
#include "app/thememanager.h"
#include "cards/alphabetwidget.h"
#include "tests/support/testmain.h"

namespace {

const QString kLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");

// A strip with a 14-pixel font, laid out for the given height by painting it.
struct LetterStrip
{
    explicit LetterStrip(int height)
    {
        // The font goes on the parent before the strip is created, so the strip inherits 14 pixels
        // from the start. baseFontSize() is later compared with that number.
        QFont font = parent.font();
        font.setPixelSize(14);
        parent.setFont(font);
        strip = new AlphabetWidget(&parent);
        strip->setAlphabet(kLetters);
        strip->setGeometry(0, 0, 24, height);
        parent.resize(24, height);
    }
    void paint() { strip->grab(); }
    int lineHeight(int pixels) const
    {
        // Cell rectangles are compared with this height, so the style strategy and pixel size have
        // to give the same line height as the font the strip is laid out with.
        QFont font = strip->font();
        font.setStyleStrategy(QFont::PreferAntialias);
        font.setPixelSize(pixels);
        return QFontMetrics(font, strip).height();
    }
    QVector<int> hidden() const
    {
        QVector<int> indexes;
        for (int i = 0; i < strip->letters().size(); ++i) {
            if (!strip->letters().at(i).visible)
                indexes.append(i);
        }
        return indexes;
    }

    // Owns the strip through Qt's parent link: destroying this widget deletes it, so strip must
    // not be deleted separately.
    QWidget parent;
    AlphabetWidget *strip = nullptr;
};

void saveLetterShot(const QImage &shot, const QString &name)
{
    // Without the variable no picture is written. The folder has to exist already, because
    // QImage::save() creates none.
    const QString dir = qEnvironmentVariable("VELMORA_SHOT_DIR");
    if (!dir.isEmpty())
        shot.save(QStringLiteral("%1/%2.png").arg(dir, name));
}

} // namespace

class TestAlphabetWidget : public QObject
{
    Q_OBJECT

private slots:
    void emptyAlphabetDoesNothing();
    void lettersThatFitKeepTheBaseSize();
    void fewMissingLettersAreLeftOutEvenly();
    void manyMissingLettersShrinkTheFontFirst();
    void hoverAndClicks();
    void rendersInBothThemes();
};

void TestAlphabetWidget::emptyAlphabetDoesNothing()
{
    LetterStrip s(200);
    s.strip->setAlphabet(QString());
    QSignalSpy clicked(s.strip, &AlphabetWidget::letterClicked);
    s.parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s.parent));
    s.paint();
    QVERIFY(s.strip->letters().isEmpty());
    QTest::mouseClick(s.strip, Qt::LeftButton, {}, QPoint(10, 5));
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(s.strip->letterAt(QPointF(10, 5)), -1);
}

void TestAlphabetWidget::lettersThatFitKeepTheBaseSize()
{
    LetterStrip probe(10);
    const int h = probe.lineHeight(14);
    // One pixel more than 26 lines, so no letter is short of room.
    LetterStrip s(26 * h + 1);
    QCOMPARE(s.strip->baseFontSize(), 14);
    s.paint();
    QCOMPARE(s.strip->fontSize(), 14);
    QVERIFY(s.hidden().isEmpty());
    QCOMPARE(s.strip->letters().at(0).rect, QRect(0, 0, 24, h));
    QCOMPARE(s.strip->letters().at(25).rect, QRect(0, 25 * h, 24, h));
}

void TestAlphabetWidget::fewMissingLettersAreLeftOutEvenly()
{
    LetterStrip probe(10);
    const int h = probe.lineHeight(14);
    // Room for 24 letters: need - height = 2h - 1, so n = 2.
    LetterStrip s(24 * h + 1);
    s.paint();
    QCOMPARE(s.strip->fontSize(), 14);
    // The gaps are spread over the alphabet: 0 * 26 / 2 = 0 and 1 * 26 / 2 = 13, which hides A and
    // N.
    QCOMPARE(s.hidden(), QVector<int>({0, 13}));
    // The visible letters stack from the top.
    QCOMPARE(s.strip->letters().at(1).rect.top(), 0);
    QCOMPARE(s.strip->letters().at(2).rect.top(), h);
    QCOMPARE(s.strip->letterAt(QPointF(5, 1)), 1);
}

void TestAlphabetWidget::manyMissingLettersShrinkTheFontFirst()
{
    LetterStrip probe(10);
    const int small = probe.lineHeight(8);
    // Room for half the letters at 8 pixels: the font goes down to 8 and
    // letters are left out only then.
    LetterStrip s(13 * small);
    s.paint();
    QCOMPARE(s.strip->fontSize(), 8);
    const QVector<int> hidden = s.hidden();
    // The strip is 13 lines short, so n = 13 + 1 = 14 letters go and 12 stay, one fewer than would
    // just fit.
    const int n = (26 * small - 13 * small) / small + 1;
    QCOMPARE(hidden.size(), n);
    QCOMPARE(hidden.first(), 0);
    int shown = 0;
    for (const AlphabetWidget::Letter &letter : s.strip->letters()) {
        if (letter.visible) {
            // bottom() is the last pixel row inside the rectangle, so it has to be smaller than
            // the height for the letter to be uncut.
            QVERIFY(letter.rect.bottom() < s.strip->height());
            ++shown;
        }
    }
    QCOMPARE(shown, 26 - n);

    // A height in between shrinks the font part of the way, then leaves out
    // fewer than a quarter of the letters.
    LetterStrip middle(26 * probe.lineHeight(9) + 1);
    middle.paint();
    QVERIFY(middle.strip->fontSize() < 14);
    QVERIFY(middle.strip->fontSize() > 8);
    // Integer division gives 6, so at most five letters may be missing.
    QVERIFY(middle.hidden().size() < 26 / 4);
    for (const AlphabetWidget::Letter &letter : middle.strip->letters())
        QVERIFY(!letter.visible || letter.rect.bottom() < middle.strip->height());
}

void TestAlphabetWidget::hoverAndClicks()
{
    LetterStrip probe(10);
    const int h = probe.lineHeight(14);
    LetterStrip s(26 * h + 1);
    s.parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s.parent));
    s.paint();
    QSignalSpy clicked(s.strip, &AlphabetWidget::letterClicked);
    QTest::mouseMove(s.strip, QPoint(12, 3 * h + 2));
    // Retried because the simulated move may reach the strip only after the event loop has run.
    QTRY_COMPARE(s.strip->hoverIndex(), 3);
    QTest::mouseMove(s.strip, QPoint(12, 3 * h + 4));
    QCOMPARE(s.strip->hoverIndex(), 3);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(s.strip, &leave);
    QCOMPARE(s.strip->hoverIndex(), -1);

    QTest::mouseClick(s.strip, Qt::RightButton, {}, QPoint(12, 2));
    QCOMPARE(clicked.count(), 0);
    // The strip is 26 * h + 1 high and the last cell ends at row 26 * h - 1, so row 26 * h is
    // inside the widget but in no cell.
    QTest::mouseClick(s.strip, Qt::LeftButton, {}, QPoint(12, 26 * h + 0));
    QCOMPARE(clicked.count(), 0); // below the last cell
    QTest::mouseClick(s.strip, Qt::LeftButton, {}, QPoint(12, 2 * h + 1));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).value<QChar>(), QChar('C'));
}

void TestAlphabetWidget::rendersInBothThemes()
{
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    ThemeManager::instance()->setAuto(false);
    for (const bool dark : {false, true}) {
        ThemeManager::instance()->setDark(dark);
        LetterStrip probe(10);
        LetterStrip s(20 * probe.lineHeight(14));
        s.parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.parent));
        s.paint();
        // Sent straight to the strip, so the picture shows a hovered letter wherever the real
        // pointer is.
        QMouseEvent move(QEvent::MouseMove, QPointF(12, 30), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(s.strip, &move);
        QVERIFY(s.strip->hoverIndex() >= 0);
        const QImage shot = s.strip->grab().toImage();
        saveLetterShot(shot,
                       dark ? QStringLiteral("alphabet_dark") : QStringLiteral("alphabet_light"));
        QVERIFY(s.strip->fontSize() >= 8);
    }
    // ThemeManager is shared by the whole process, so the dark setting would otherwise outlast
    // this test.
    ThemeManager::instance()->setDark(false);
}

VELMORA_TEST_MAIN(TestAlphabetWidget)
#include "tst_alphabetwidget.moc"
