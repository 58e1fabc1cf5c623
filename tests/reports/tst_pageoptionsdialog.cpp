/*
 * Drives PageOptionsDialog as a user and a caller would: values go in through its setters or
 * through form controls looked up by object name, and come back through getters, label texts and
 * changed flags. The tests build their own dialogs, so no dialog state passes between them; they
 * share only the configuration loaded at the start and a temporary folder for picture files. Where
 * limits matter the page size is set first, because the spin boxes cut later values to the range
 * it gives them. Picture loading also depends on a screen resolution of 96 dots per inch, fixed
 * before the application starts.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/filehelpers.h"
#include "display/multiimagepanel.h"
#include "reports/pagemetrics.h"
#include "reports/pageoptionsdialog.h"
#include "tests/app/modaldialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// The dialog's controls by their form names.
template <class T>
T *control(const PageOptionsDialog &dialog, const char *name)
{
    // The search goes through nested children and matches class and name together, so a control of
    // another class under the same name also gives null. The warning then names the control before
    // a caller uses the pointer.
    T *child = dialog.findChild<T *>(QLatin1String(name));
    if (!child)
        qWarning("no control %s", name);
    return child;
}

QString labelText(const PageOptionsDialog &dialog, const char *name)
{
    // A missing label reads as a null string, so the caller's comparison fails with a readable
    // message.
    QLabel *label = control<QLabel>(dialog, name);
    return label ? label->text() : QString();
}

QPixmap solidPixmap(int width, int height)
{
    // A new QPixmap has undefined content until it is filled. The colour doesn't matter to the
    // tests, which look at size and aspect ratio.
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::darkCyan);
    return pixmap;
}

// Qt reads this attribute when the application object is created, so it can't be set from
// initTestCase. It goes to the main macro at the end as a function to run beforehand. Without it
// the millimetres expected in loadPicture would depend on the screen.
void convertAt96Dpi()
{
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true);
}

} // namespace

// Qt Test runs the private slots in the order declared here, with initTestCase first and
// cleanupTestCase last, and a slot ending in _data supplies the rows for its namesake. As the
// class stands in a .cpp file, its moc output has to be included at the end.
class TestPageOptionsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void opensOnTheFirstTab();
    void inchLabelsBeforeAnyValue();
    void pageSizeSetsTheLimits();
    void marginsAreWholeMillimetres();
    void pageNumbers_data();
    void pageNumbers();
    void pictureAlignment_data();
    void pictureAlignment();
    void sizesCoupleWithThePicture();
    void sizeWithoutPictureOnlyUpdatesItsLabel();
    void settingAPictureIsNoChange();
    void loadPicture_data();
    void loadPicture();
    void unreadablePictureChangesNothing();
    void clearPicture();
    void restoreDefaults();
    void acceptWithoutChangesTruncatesSizes();

private:
    // Holds the picture files that the loading tests write, and is removed together with the test
    // object.
    QTemporaryDir m_dir;
};

void TestPageOptionsDialog::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The configuration is one shared instance, loaded before the first dialog is built and
    // released in cleanupTestCase after the last one is gone.
    AppConfig::instance()->load(configFilePath());
}

void TestPageOptionsDialog::cleanupTestCase()
{
    AppConfig::release();
}

void TestPageOptionsDialog::opensOnTheFirstTab()
{
    PageOptionsDialog dialog;
    QCOMPARE(control<QTabWidget>(dialog, "tabWidget")->currentIndex(), 0);
    // On Windows, Qt 5 gives dialogs a question mark button in the title bar unless this flag is
    // taken away.
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Page setup"));
    // Before a page size is given the labels keep their form text and the
    // limits are those of the form.
    QCOMPARE(labelText(dialog, "PageFormatLabel"), QStringLiteral("TextLabel"));
    QCOMPARE(control<QSpinBox>(dialog, "LeftMarginSpin")->maximum(), 100);
}

// A spin box emits no valueChanged when it is given the value it already holds. A label fed by
// that signal alone would still show its form text here, so the zero has to be written when the
// dialog is built.
void TestPageOptionsDialog::inchLabelsBeforeAnyValue()
{
    PageOptionsDialog dialog;
    for (const char *name :
         {"LeftMarginLabel", "TopMarginLabel", "RightMarginLabel", "BottomMarginLabel",
          "HeaderPictureWidthLabel", "HeaderPictureHeightLabel", "FooterPictureWidthLabel",
          "FooterPictureHeightLabel"})
        QCOMPARE(labelText(dialog, name), QStringLiteral("0.00 inches"));
}

// The limits are fractions of the page, cut to whole millimetres. All four margins stop at a
// quarter of the width, 210 / 4 = 52.5, so 52, top and bottom included. Picture heights stop at a
// quarter of the page height, 297 / 4 = 74.25, so 74, while picture widths may fill the page. In
// the label, 210 / 25.4 gives 8.27 inches.
void TestPageOptionsDialog::pageSizeSetsTheLimits()
{
    PageOptionsDialog dialog;
    dialog.setPageSize(QStringLiteral("A4"), QSizeF(210, 297));
    QCOMPARE(labelText(dialog, "PageFormatLabel"), QStringLiteral("A4"));
    QCOMPARE(labelText(dialog, "PageSizeLabel"), QStringLiteral("210x297 mm (8.27x11.69 inches)"));
    for (const char *name :
         {"LeftMarginSpin", "TopMarginSpin", "RightMarginSpin", "BottomMarginSpin"})
        QCOMPARE(control<QSpinBox>(dialog, name)->maximum(), 52);
    QCOMPARE(control<QSpinBox>(dialog, "HeaderPictureWidthSpin")->maximum(), 210);
    QCOMPARE(control<QSpinBox>(dialog, "FooterPictureWidthSpin")->maximum(), 210);
    QCOMPARE(control<QSpinBox>(dialog, "HeaderPictureHeightSpin")->maximum(), 74);
    QCOMPARE(control<QSpinBox>(dialog, "FooterPictureHeightSpin")->maximum(), 74);
}

// Fractions are cut, not rounded: 12.7 mm becomes 12. The inch label follows the stored value, 12
// / 25.4 = 0.47, and not the 0.50 that 12.7 would give.
void TestPageOptionsDialog::marginsAreWholeMillimetres()
{
    PageOptionsDialog dialog;
    dialog.setPageSize(QStringLiteral("A4"), QSizeF(210, 297));
    dialog.setMargins(QMarginsF(12.7, 25, 10, 10));
    QCOMPARE(dialog.margins(), QMarginsF(12, 25, 10, 10));
    QCOMPARE(labelText(dialog, "LeftMarginLabel"), QStringLiteral("0.47 inches"));
    QCOMPARE(labelText(dialog, "TopMarginLabel"), QStringLiteral("0.98 inches"));
    QCOMPARE(labelText(dialog, "RightMarginLabel"), QStringLiteral("0.39 inches"));
    QCOMPARE(labelText(dialog, "BottomMarginLabel"), QStringLiteral("0.39 inches"));
}

void TestPageOptionsDialog::pageNumbers_data()
{
    // In these values the low digit is the horizontal place and the high digit the vertical one,
    // as in Qt's alignment flags: 0x42 is bottom and right, 0x24 top and centre.
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("read");
    // The form starts at top left; a setter only checks, radio exclusivity
    // unchecks the neighbour.
    QTest::newRow("bottom right") << 0 << 0x42 << 0x42;
    QTest::newRow("top centre") << 0x42 << 0x24 << 0x24;
    // A value with no vertical part leaves the vertical choice alone: from top left, 0x02 moves
    // the number to the right and the top stays, giving 0x22.
    QTest::newRow("right only") << 0x21 << 0x02 << 0x22;
    QTest::newRow("nothing") << 0x41 << 0 << 0x41;
}

void TestPageOptionsDialog::pageNumbers()
{
    QFETCH(int, before);
    QFETCH(int, set);
    QFETCH(int, read);
    PageOptionsDialog dialog;
    // A zero in this column keeps the state the form starts with, so the row tests the setter on a
    // fresh dialog.
    if (before)
        dialog.setPageNumbersAlignment(before);
    dialog.setPageNumbersAlignment(set);
    QCOMPARE(dialog.pageNumbersAlignment(), read);
    dialog.setShowPageNumbers(true);
    QVERIFY(dialog.showPageNumbers());
    dialog.setPageNumbersFontSize(11);
    QCOMPARE(dialog.pageNumbersFontSize(), 11);
}

// Pictures have a horizontal choice only. The getter reports vertical centre, 0x80, whatever
// vertical part was set, so left top 0x21 comes back as 0x81 and 0x42 as 0x82.
void TestPageOptionsDialog::pictureAlignment_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("read");
    QTest::newRow("centre") << 0x84 << 0x84;
    QTest::newRow("left top") << 0x21 << 0x81;
    QTest::newRow("right") << 0x42 << 0x82;
    QTest::newRow("no horizontal flag keeps left") << 0x40 << 0x81;
}

void TestPageOptionsDialog::pictureAlignment()
{
    QFETCH(int, set);
    QFETCH(int, read);
    PageOptionsDialog dialog;
    dialog.setHeaderAlignment(set);
    dialog.setFooterAlignment(set);
    QCOMPARE(dialog.headerAlignment(), read);
    QCOMPARE(dialog.footerAlignment(), read);
}

// With a picture present, changing one side sets the other from the picture's aspect ratio. The
// header picture is 9 to 1, so a width of 180 gives a height of 20. The pixmap has to be set
// before the sizes, since the ratio comes from it.
void TestPageOptionsDialog::sizesCoupleWithThePicture()
{
    PageOptionsDialog dialog;
    dialog.setPageSize(QStringLiteral("A4"), QSizeF(210, 297));
    dialog.setHeaderPixmap(solidPixmap(1080, 120));
    QSpinBox *width = control<QSpinBox>(dialog, "HeaderPictureWidthSpin");
    QSpinBox *height = control<QSpinBox>(dialog, "HeaderPictureHeightSpin");
    width->setValue(180);
    QCOMPARE(height->value(), 20);
    // 30 mm high asks for 270 mm, which the page width holds at 210.
    height->setValue(30);
    QCOMPARE(width->value(), 210);
    QCOMPARE(labelText(dialog, "HeaderPictureWidthLabel"), QStringLiteral("8.27 inches"));

    dialog.setFooterPixmap(solidPixmap(400, 100));
    QSpinBox *footerWidth = control<QSpinBox>(dialog, "FooterPictureWidthSpin");
    QSpinBox *footerHeight = control<QSpinBox>(dialog, "FooterPictureHeightSpin");
    footerWidth->setValue(190);
    // The ratio is 4 to 1, and 190 / 4 = 47.5 is cut to 47.
    QCOMPARE(footerHeight->value(), 47);
    footerHeight->setValue(30);
    QCOMPARE(footerWidth->value(), 120);
}

// With no picture there is no ratio to follow, so the height stays at 0 while the width's label
// still changes: 100 / 25.4 = 3.94.
void TestPageOptionsDialog::sizeWithoutPictureOnlyUpdatesItsLabel()
{
    PageOptionsDialog dialog;
    dialog.setPageSize(QStringLiteral("A4"), QSizeF(210, 297));
    control<QSpinBox>(dialog, "HeaderPictureWidthSpin")->setValue(100);
    QCOMPARE(control<QSpinBox>(dialog, "HeaderPictureHeightSpin")->value(), 0);
    QCOMPARE(labelText(dialog, "HeaderPictureWidthLabel"), QStringLiteral("3.94 inches"));
    QCOMPARE(labelText(dialog, "HeaderPictureHeightLabel"), QStringLiteral("0.00 inches"));
}

void TestPageOptionsDialog::settingAPictureIsNoChange()
{
    PageOptionsDialog dialog;
    // Clearing counts as a change even though no picture was there. That sets the flag, so the
    // next check shows that setHeaderPixmap takes it back.
    control<QPushButton>(dialog, "HeaderClearPictureButton")->click();
    QVERIFY(dialog.isHeaderChanged());
    dialog.setHeaderPixmap(solidPixmap(10, 10));
    QVERIFY(!dialog.isHeaderChanged());
    QCOMPARE(dialog.headerPixmap().size(), QSize(10, 10));
    dialog.setHeaderPixmap(QPixmap());
    QVERIFY(dialog.headerPixmap().isNull());
    QCOMPARE(control<MultiImagePanel>(dialog, "HeaderPicture")->noImageText(),
             QStringLiteral("Empty"));
}

void TestPageOptionsDialog::loadPicture_data()
{
    // The longer side is limited to 2000 pixels and the ratio is kept: 5000 x 1000 shrinks by 0.4
    // to 2000 x 400. A smaller picture such as 400 x 100 keeps its size.
    QTest::addColumn<bool>("footer");
    QTest::addColumn<QSize>("file");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("header") << false << QSize(400, 100) << QSize(400, 100);
    QTest::newRow("footer, wide") << true << QSize(5000, 1000) << QSize(2000, 400);
    QTest::newRow("header, tall") << false << QSize(1000, 5000) << QSize(400, 2000);
}

void TestPageOptionsDialog::loadPicture()
{
    QFETCH(bool, footer);
    QFETCH(QSize, file);
    QFETCH(QSize, shown);
    QImage image(file, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString path = m_dir.filePath(QStringLiteral("picture.png"));
    QVERIFY(image.save(path));

    PageOptionsDialog dialog;
    dialog.setPageSize(QStringLiteral("A4"), QSizeF(210, 297));
    FileDialogSeen seen;
    // The answer is arranged before the click, because the click opens the file dialog and doesn't
    // return until that is closed.
    answerFileDialog(path, &seen);
    control<QPushButton>(dialog, footer ? "FooterLoadPictureButton" : "HeaderLoadPictureButton")
            ->click();
    QCOMPARE(seen.title, QStringLiteral("Select an image"));
    QCOMPARE(seen.nameFilters, (QStringList{"JPEG (*.jpg *jpeg)", "PNG (*.png)"}));
    QCOMPARE(footer ? dialog.isFooterChanged() : dialog.isHeaderChanged(), true);
    // The other picture's flag must stay unset, so that a caller can tell which of the two was
    // replaced.
    QCOMPARE(footer ? dialog.isHeaderChanged() : dialog.isFooterChanged(), false);
    const QPixmap picture = footer ? dialog.footerPixmap() : dialog.headerPixmap();
    QCOMPARE(picture.size(), shown);

    // The printed size is the picture's own as Qt measures it at the screen's
    // 96 dots per inch (400 px are 106 mm), within the page's limits.
    const QSizeF size = footer ? dialog.footerSize() : dialog.headerSize();
    // 2000 px would be 529 mm and is held at 210. The tall row expects 106, the width of its own
    // 400 px, and not a width reduced to suit the 74 mm height limit.
    const int widthMm = qMin(210, qRound(shown.width() * 25.4 / 96));
    QCOMPARE(int(size.width()), widthMm);
}

// The file has a picture's name but no picture data, so decoding fails. The size set beforehand
// shows that a failed load leaves the old values in place instead of resetting them.
void TestPageOptionsDialog::unreadablePictureChangesNothing()
{
    const QString path = m_dir.filePath(QStringLiteral("broken.png"));
    TestSupport::writeFile(path, "not a picture");
    PageOptionsDialog dialog;
    dialog.setHeaderSize(QSizeF(50, 10));
    answerFileDialog(path);
    control<QPushButton>(dialog, "HeaderLoadPictureButton")->click();
    QVERIFY(!dialog.isHeaderChanged());
    QVERIFY(dialog.headerPixmap().isNull());
    QCOMPARE(dialog.headerSize(), QSizeF(50, 10));

    answerFileDialog(QString());
    control<QPushButton>(dialog, "HeaderLoadPictureButton")->click();
    QVERIFY(!dialog.isHeaderChanged());
}

// Clearing takes the picture and its size away together. The setters don't raise the flag, so the
// footer's flag comes from the click alone.
void TestPageOptionsDialog::clearPicture()
{
    PageOptionsDialog dialog;
    dialog.setPageSize(QStringLiteral("A4"), QSizeF(210, 297));
    dialog.setFooterPixmap(solidPixmap(400, 100));
    dialog.setFooterSize(QSizeF(100, 25));
    control<QPushButton>(dialog, "FooterClearPictureButton")->click();
    QVERIFY(dialog.footerPixmap().isNull());
    QCOMPARE(dialog.footerSize(), QSizeF(0, 0));
    QVERIFY(dialog.isFooterChanged());
    QVERIFY(!dialog.isHeaderChanged());
}

// Everything is first moved off its default, so that each comparison shows a value that was really
// restored.
void TestPageOptionsDialog::restoreDefaults()
{
    PageOptionsDialog dialog;
    dialog.setPageSize(QStringLiteral("A4"), QSizeF(210, 297));
    dialog.setMargins(QMarginsF(5, 5, 5, 5));
    dialog.setShowPageNumbers(false);
    dialog.setPageNumbersAlignment(0x21);
    dialog.setPageNumbersFontSize(14);
    dialog.setHeaderAlignment(0x81);
    dialog.setFooterPixmap(solidPixmap(300, 30));
    dialog.setFooterSize(QSizeF(100, 10));

    auto *box = control<QDialogButtonBox>(dialog, "buttonBox");
    box->button(QDialogButtonBox::RestoreDefaults)->click();
    QCOMPARE(dialog.margins(), QMarginsF(10, 25, 10, 10));
    QVERIFY(dialog.showPageNumbers());
    QCOMPARE(dialog.pageNumbersAlignment(), 0x42);
    QCOMPARE(dialog.pageNumbersFontSize(), 9);
    QCOMPARE(dialog.headerAlignment(), 0x84);
    // 190 is the A4 width less the two default side margins, 210 - 10 - 10. The height follows
    // from the 1080 x 120 picture: 190 / 9 = 21.1, cut to 21.
    QCOMPARE(dialog.headerSize(), QSizeF(190, 21));
    QCOMPARE(dialog.headerPixmap().size(), QSize(1080, 120));
    QCOMPARE(dialog.footerAlignment(), 0x84);
    QCOMPARE(dialog.footerSize(), QSizeF(0, 0));
    QVERIFY(dialog.footerPixmap().isNull());
    QVERIFY(dialog.isHeaderChanged());
    QVERIFY(dialog.isFooterChanged());
    // The dialog was never shown and so counts as hidden, which leaves the check to result(). It
    // is still 0; accepting the dialog would have made it 1.
    QVERIFY(!dialog.isHidden() || dialog.result() == 0);
}

void TestPageOptionsDialog::acceptWithoutChangesTruncatesSizes()
{
    PageOptionsDialog dialog;
    dialog.setPageSize(QStringLiteral("A4"), QSizeF(210, 297));
    // Whole millimetres are kept, so 190.5 x 21.17 reads back as 190 x 21 although the user
    // touched nothing. A caller that compares sizes will see a difference even when the changed
    // flag is unset.
    dialog.setHeaderSize(QSizeF(190.5, 21.17));
    dialog.setHeaderPixmap(QPixmap::fromImage(defaultHeaderImage()));
    // exec() blocks until the dialog closes, so the click is queued and runs as soon as exec()
    // starts its event loop.
    QTimer::singleShot(0, &dialog, [&] {
        control<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.headerSize(), QSizeF(190, 21));
    QVERIFY(!dialog.isHeaderChanged());
}

VELMORA_TEST_MAIN_PREPARED(TestPageOptionsDialog, convertAt96Dpi)
#include "tst_pageoptionsdialog.moc"
