/*
 * Checks a label that shows a message in the colours of its kind, with an icon beside the text for
 * some kinds. Tests choose a kind with setType and compare the colours, margins and minimum height
 * that follow from it. The painting tests render the label with grab, which needs no visible
 * window, and probe single pixels. The last test covers a free function that sets a widget's text
 * colour.
 */
#include "tests/support/testmain.h"

#include "widgets/informationlabel.h"

#include <QSignalSpy>

class TestInformationLabel : public QObject
{
    Q_OBJECT

private slots:
    void kinds_data();
    void kinds();
    void customColorsOnlyForPlain();
    void transparentBorderTakesBackground();
    void unknownKindKeepsColors();
    void paintsIconAndBorder();
    void iconStandsBeforeRightToLeftText();
    void withoutBorderFillsEverything();
    void showBorderSignal();
    void textColorHelper();
};

void TestInformationLabel::kinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("border");
    QTest::addColumn<QColor>("text");
    QTest::newRow("information") << 0 << QColor(245, 251, 253) << QColor(200, 222, 226)
                                 << QColor(66, 106, 126);
    QTest::newRow("alert") << 1 << QColor(238, 224, 211) << QColor(232, 125, 29)
                           << QColor(145, 99, 59);
    QTest::newRow("error") << 2 << QColor(253, 245, 245) << QColor(238, 211, 215)
                           << QColor(146, 62, 60);
}

void TestInformationLabel::kinds()
{
    QFETCH(int, kind);
    QFETCH(QColor, background);
    QFETCH(QColor, border);
    QFETCH(QColor, text);
    InformationLabel label;
    label.setType(kind);
    QCOMPARE(label.backgroundColor(), background);
    QCOMPARE(label.borderColor(), border);
    QCOMPARE(label.palette().color(QPalette::Active, QPalette::WindowText), text);
    // The disabled group is checked too, so a disabled label keeps its text colour instead of
    // turning grey.
    QCOMPARE(label.palette().color(QPalette::Disabled, QPalette::WindowText), text);
    // The left side holds the margin, the 16 pixel icon and 4 more: 4 + 16 + 4 = 24. The minimum
    // height is the icon with a margin above and below: 16 + 2 * 4 = 24.
    QCOMPARE(label.contentsMargins(), QMargins(24, 4, 4, 4));
    QCOMPARE(label.minimumHeight(), 24);
    QVERIFY(label.wordWrap());

    label.setMargin(10);
    // Only the margin part grows: 10 + 20 = 30 on the left and 16 + 2 * 10 = 36 in height.
    QCOMPARE(label.contentsMargins(), QMargins(30, 10, 10, 10));
    QCOMPARE(label.minimumHeight(), 36);
}

void TestInformationLabel::customColorsOnlyForPlain()
{
    InformationLabel label;
    // A new label has the information colours, and setColors does not change them. setType(Plain)
    // has to come before setColors.
    label.setColors(Qt::green, Qt::blue);
    QCOMPARE(label.backgroundColor(), QColor(245, 251, 253));
    label.setType(InformationLabel::Plain);
    label.setColors(Qt::green, Qt::blue);
    QCOMPARE(label.backgroundColor(), QColor(Qt::green));
    QCOMPARE(label.borderColor(), QColor(Qt::blue));
    // Without an icon all four margins are equal, and the minimum height is just 2 * 4 = 8.
    QCOMPARE(label.contentsMargins(), QMargins(4, 4, 4, 4));
    QCOMPARE(label.minimumHeight(), 8);
}

void TestInformationLabel::transparentBorderTakesBackground()
{
    InformationLabel label;
    label.setType(InformationLabel::Plain);
    label.setColors(QColor(80, 171, 194, 128), Qt::transparent);
    // A fully transparent border is replaced by the background, its alpha of 128 included.
    QCOMPARE(label.borderColor(), QColor(80, 171, 194, 128));
}

void TestInformationLabel::unknownKindKeepsColors()
{
    InformationLabel label;
    label.setType(InformationLabel::Alert);
    // Kind 7 matches no known kind: the alert colours and the room for the icon stay, but no icon
    // is drawn.
    label.setType(7);
    QCOMPARE(label.backgroundColor(), QColor(238, 224, 211));
    QCOMPARE(label.contentsMargins(), QMargins(24, 4, 4, 4));
    label.resize(200, 40);
    const QImage image = label.grab().toImage();
    // No icon: the icon square shows the background.
    QCOMPARE(image.pixelColor(12, 12), QColor(238, 224, 211));
}

void TestInformationLabel::paintsIconAndBorder()
{
    InformationLabel label;
    label.setType(InformationLabel::Error);
    label.resize(200, 40);
    const QImage image = label.grab().toImage();
    QCOMPARE(image.pixelColor(100, 20), QColor(253, 245, 245));
    // The error icon is a red disc in the 16 x 16 square at (4, 3).
    const QColor iconCentre = image.pixelColor(8, 11);
    QVERIFY2(iconCentre.red() > 180 && iconCentre.green() < 80, qPrintable(iconCentre.name()));

    InformationLabel plain;
    plain.setType(InformationLabel::Plain);
    plain.setColors(QColor(10, 20, 30), QColor(200, 0, 0));
    plain.resize(200, 40);
    const QImage plainImage = plain.grab().toImage();
    // This point would lie under an icon, so finding the background here shows that a plain label
    // has none.
    QCOMPARE(plainImage.pixelColor(12, 9), QColor(10, 20, 30));
    const QColor edge = plainImage.pixelColor(100, 1);
    // The limits accept a blend of border and background, but red above 100 rules out the bare
    // background with its red of 10.
    QVERIFY2(edge.red() > 100 && edge.blue() < 60, qPrintable(edge.name()));
}

void TestInformationLabel::iconStandsBeforeRightToLeftText()
{
    // Right to left the text starts at the right: the icon and its room go
    // there, also when the direction changes after the kind was set.
    QWidget host;
    // The host owns the label, and the label follows the host's direction because it has none set
    // itself.
    auto *label = new InformationLabel(&host);
    label->setType(InformationLabel::Error);
    label->setText(QStringLiteral("X"));
    host.setLayoutDirection(Qt::RightToLeft);
    QCOMPARE(label->contentsMargins(), QMargins(4, 4, 24, 4));
    label->resize(200, 40);
    const QImage image = label->grab().toImage();
    // Counted from the right edge, x = 192 mirrors the x = 8 used left to right.
    const QColor iconCentre = image.pixelColor(200 - 8, 11);
    QVERIFY2(iconCentre.red() > 180 && iconCentre.green() < 80, qPrintable(iconCentre.name()));
    QCOMPARE(image.pixelColor(8, 11), QColor(253, 245, 245));

    host.setLayoutDirection(Qt::LeftToRight);
    QCOMPARE(label->contentsMargins(), QMargins(24, 4, 4, 4));
}

void TestInformationLabel::withoutBorderFillsEverything()
{
    InformationLabel label;
    label.setType(InformationLabel::Plain);
    label.setColors(QColor(10, 20, 30), QColor(200, 0, 0));
    label.setShowBorder(false);
    label.resize(100, 30);
    const QImage image = label.grab().toImage();
    // With the border off the background reaches the outermost pixels; (0, 0) and (99, 29) are
    // opposite corners of the 100 x 30 label.
    QCOMPARE(image.pixelColor(0, 0), QColor(10, 20, 30));
    QCOMPARE(image.pixelColor(50, 0), QColor(10, 20, 30));
    QCOMPARE(image.pixelColor(99, 29), QColor(10, 20, 30));
}

void TestInformationLabel::showBorderSignal()
{
    InformationLabel label;
    QSignalSpy spy(&label, &InformationLabel::showBorderChanged);
    // The border is on by default, so this call changes nothing and must not emit. Of the two
    // calls below only the first changes the value, which makes one signal.
    label.setShowBorder(true);
    QCOMPARE(spy.count(), 0);
    label.setShowBorder(false);
    label.setShowBorder(false);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(label.property("showBorder").toBool(), false);
}

void TestInformationLabel::textColorHelper()
{
    QWidget widget;
    setLabelTextColor(&widget, QColor(1, 2, 3));
    // A palette keeps a colour per group, so the helper has to set all three, or the text would
    // change when the window loses focus or the widget is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(widget.palette().color(group, QPalette::WindowText), QColor(1, 2, 3));
}

VELMORA_TEST_MAIN(TestInformationLabel)
#include "tst_informationlabel.moc"
