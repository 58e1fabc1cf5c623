/*
 * Checks the FingerPanel widget in two ways: through its setters, getters and signals, and by
 * drawing it into images and reading single pixels back. The helpers in the unnamed namespace
 * build a synthetic picture, hand it to a panel together with its histogram, make evenly spaced
 * sectors, draw the panel off screen and count pixels near a colour. A typical test builds its own
 * panel, fills it with these helpers, switches one property at a time and draws again after each
 * switch. The two click lists, the settings singleton and the applied theme outlive a single test;
 * init() resets the lists and the theme before each one.
 */
#include "tests/support/contrastprobe.h"
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/imagehelpers.h"
#include "app/thememanager.h"
#include "app/windowhelpers.h"
#include "display/fingerpanel.h"
#include "document/ellipse.h"
#include "glow/glowcontourpoint.h"
#include "glow/glowsectorlist.h"
#include "widgets/overlaywidget.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QToolButton>

#include <cmath>
#include <cstring>

namespace {

// A grey picture: a bright disc on a dark ground, so every palette variant
// has white (empty) and coloured pixels.
QImage fingerPanelTestPicture(int width = 64, int height = 48)
{
    // For an indexed image setPixel() takes a colour table index and not a colour, so the numbers
    // written below are the picture's raw levels.
    QImage image(width, height, QImage::Format_Indexed8);
    setGrayColorTable(image);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // With 200 x 150 pixels the disc of level 200 has radius 50, the ring of level 90
            // reaches to about 68 and the rest is 0. The fixed pixel positions in the tests rely
            // on this: (100, 75) is in the disc, (2, 2) on the empty ground.
            const double d = std::hypot(x - width / 2.0, y - height / 2.0);
            image.setPixel(x, y, d < height / 3.0 ? 200 : (d < height / 2.2 ? 90 : 0));
        }
    return image;
}

// Gives the panel a picture with its matching histogram. The unsigned counts are copied into a
// plain int array because that is what setImage() is called with; grayHistogram() has to deliver
// an entry for each of the 256 levels.
void fingerPanelFill(FingerPanel &panel, const QImage &image)
{
    const QVector<quint32> counts = grayHistogram(image);
    int histogram[256] = {};
    for (int i = 0; i < 256; ++i)
        histogram[i] = int(counts.at(i));
    panel.setImage(image, histogram, false, true);
}

// Splits the full turn into equal sectors, in radians, each starting where the one before ends.
// For a count of 4, sector 0 runs from 0 to pi/2 and sector 1 from pi/2 to pi. Indexes start at 0
// but names at 1, so index 1 is "Sector 2". A count of 0 gives an empty list.
GlowSectorList fingerPanelSectors(int count)
{
    GlowSectorList list;
    for (int i = 0; i < count; ++i) {
        GlowSector sector;
        sector.startAngle = 2 * M_PI * i / count;
        sector.endAngle = 2 * M_PI * (i + 1) / count;
        // The temporary byte array lives until the end of the statement, so the pointer is valid
        // while setName() runs.
        sector.setName(QByteArray("Sector ").append(QByteArray::number(i + 1)).constData());
        list.push_back(sector);
    }
    return list;
}

// Draws the panel straight into an image without showing the widget; the given size, not the
// widget's own, decides the layout. The magenta start colour makes an area that the panel leaves
// unpainted fail the colour checks.
QImage fingerPanelDraw(FingerPanel &panel, const QSize &size, bool dark)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    panel.drawFinger(&painter, QRect(QPoint(0, 0), size), dark);
    return image;
}

// Counts the pixels whose three channels each differ from the colour by at most the tolerance.
// Grey 0x555555 is 85 per channel, so a tolerance of 40 accepts 45 to 125, which takes in the
// blended edges of text. The area has to lie inside the image, as it is not clipped here.
int fingerPanelCountColor(const QImage &image, const QRect &area, const QColor &color,
                          int tolerance)
{
    int count = 0;
    // QRect::bottom() and right() are the last row and column inside the rectangle, hence the
    // inclusive comparisons.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - color.red()) <= tolerance
                && std::abs(c.green() - color.green()) <= tolerance
                && std::abs(c.blue() - color.blue()) <= tolerance)
                ++count;
        }
    return count;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. The two public slots are not
// run as tests: they are receivers which createWithStatus() connects by their SLOT() strings, so
// renaming them or changing their parameter breaks the connection only at run time.
class TestFingerPanel : public QObject
{
    Q_OBJECT

public slots:
    void onClicked(FingerType::Type finger) { clickedFingers.append(int(finger)); }
    void onEdit(FingerType::Type finger) { editFingers.append(int(finger)); }

private slots:
    // Runs once, before the first test. The settings object is shared by the whole process, and
    // loadSettingsDefaults() both reads from it and writes to it.
    void initTestCase()
    {
        AppConfig::instance()->load(TestSupport::testDataDir() + QStringLiteral("settings.ini"));
    }

    // Runs before each test. A failed check leaves its test function at once, so activeFrame() can
    // end with the dark theme still applied; the theme is therefore put back here and not only at
    // the end of that test.
    void init()
    {
        clickedFingers.clear();
        editFingers.clear();
        if (ThemeManager::isDarkApplied())
            ThemeManager::instance()->setDark(false);
    }

    void createWithStatusPicture_data();
    void createWithStatusPicture();
    void createWithStatusConnectsSlots();
    void selectionAndStatMode();
    void loadSettingsDefaults();
    void transferIndicatorKeepsIcon();
    void doubleClickWithoutEditButton();
    void imageCenter();
    void glowSectorsCutName();
    void colorTableOfPalette();
    void noImageDrawing();
    void captionBand();
    void ellipseAndSectors();
    void textsReadableOnTheirGround();
    void sectorVeil();
    void statusIcon();
    void darkPaletteSwitch();
    void copyFromTakesState();
    void renderPixmapSize();
    void saveImage();
    void activeFrame();

private:
    QList<int> clickedFingers;
    QList<int> editFingers;
};

// Fingers 0 to 4 are the right hand from the thumb on, 5 to 9 the left, and the file number is the
// place in the hand plus one: 8 is 8 - 5 + 1 = 4 on the left, so L4. The row with 10 is one past
// the last finger and expects no file.
void TestFingerPanel::createWithStatusPicture_data()
{
    QTest::addColumn<int>("finger");
    QTest::addColumn<QString>("file");
    QTest::newRow("right ring") << 3 << QStringLiteral(":/images/R4.svg");
    QTest::newRow("left ring") << 8 << QStringLiteral(":/images/L4.svg");
    QTest::newRow("right thumb") << 0 << QStringLiteral(":/images/R1.svg");
    QTest::newRow("left little") << 9 << QStringLiteral(":/images/L5.svg");
    QTest::newRow("outside") << 10 << QString();
}

// Creates a panel without a receiver or slots, which has to leave both buttons hidden. The panel
// is a child of the local parent widget and is destroyed with it.
void TestFingerPanel::createWithStatusPicture()
{
    QFETCH(int, finger);
    QFETCH(QString, file);
    QWidget parent;
    FingerPanel *panel = FingerPanel::createWithStatus(&parent, FingerType::Type(finger), nullptr,
                                                       nullptr, nullptr, nullptr);
    QCOMPARE(panel->parent(), &parent);
    // The number is kept as given, even the 10 that stands for no finger.
    QCOMPARE(int(panel->finger()), finger);
    QCOMPARE(panel->noImageFile(), file);
    QCOMPARE(panel->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    if (!file.isEmpty())
        QVERIFY(QFile::exists(file));
    // isHidden() looks at the widget's own hidden flag. isVisible() would be false here for a
    // shown button too, because the parent is not on screen.
    QVERIFY(panel->editButton()->isHidden());
    QVERIFY(panel->removeButton()->isHidden());
}

// Passes slots for click and edit but none for remove. A button is shown only when its slot is
// given, so the edit button appears and the remove button stays hidden.
void TestFingerPanel::createWithStatusConnectsSlots()
{
    QWidget parent;
    parent.resize(300, 200);
    FingerPanel *panel = FingerPanel::createWithStatus(&parent, FingerType::FINGER_2L, this,
                                                       SLOT(onClicked(FingerType::Type)),
                                                       SLOT(onEdit(FingerType::Type)), nullptr);
    panel->setGeometry(0, 0, 200, 150);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QVERIFY(!panel->editButton()->isHidden());
    QVERIFY(panel->removeButton()->isHidden());
    // Edit button at the top right corner.
    QCOMPARE(panel->editButton()->geometry(), QRect(200 - 28 - 1, 0, 28, 28));
    // The point (20, 100) is well away from the edit button, which covers x 171 to 198 and y 0 to
    // 27, so the click reaches the panel itself.
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(20, 100));
    QCOMPARE(clickedFingers, QList<int>{int(FingerType::FINGER_2L)});
    QTest::mouseClick(panel->editButton(), Qt::LeftButton);
    QCOMPARE(editFingers, QList<int>{int(FingerType::FINGER_2L)});
    // A right click has its own signal and must not count as a selection: the list still holds
    // just the entry of the left click above.
    QSignalSpy right(panel, &FingerPanel::rightClicked);
    QTest::mouseClick(panel, Qt::RightButton, {}, QPoint(20, 100));
    QCOMPARE(right.count(), 1);
    QCOMPARE(clickedFingers.size(), 1);
    // The edit button follows a resize.
    panel->resize(120, 90);
    // The button keeps one free pixel column at the right edge: 120 - 28 - 1 = 91.
    QCOMPARE(panel->editButton()->pos(), QPoint(120 - 28 - 1, 0));
}

// The panel holds two sector lists, and the flag of setSectors() picks which one is replaced.
// sectors() returns the list of the current mode, so the four normal sectors are seen first
// although the two of the statistics list were set last.
void TestFingerPanel::selectionAndStatMode()
{
    FingerPanel panel;
    panel.setSectors(fingerPanelSectors(4), false);
    panel.setSectors(fingerPanelSectors(2), true);
    QCOMPARE(panel.sectors().size(), 4);
    panel.addSelectedSector(1);
    // Adding a sector twice keeps it once, and removing one that is not selected changes nothing.
    panel.addSelectedSector(1);
    panel.addSelectedSector(3);
    QCOMPARE(panel.selectedSectors(), (QVector<int>{1, 3}));
    panel.removeSelectedSector(2);
    QCOMPARE(panel.selectedSectors(), (QVector<int>{1, 3}));
    panel.removeSelectedSector(1);
    QCOMPARE(panel.selectedSectors(), QVector<int>{3});
    // An index of -1 empties the whole selection instead of being added to it.
    panel.addSelectedSector(-1);
    QVERIFY(panel.selectedSectors().isEmpty());

    // Switching the mode clears the selection, even to the same mode.
    panel.setSelectedSectors({0});
    panel.setStatSectorsMode(false);
    QVERIFY(panel.selectedSectors().isEmpty());
    panel.setSelectedSectors({0});
    panel.setStatSectorsMode(true);
    QVERIFY(panel.selectedSectors().isEmpty());
    QCOMPARE(panel.sectors().size(), 2);
    QCOMPARE(panel.sectors().at(1).name, QStringLiteral("Sector 2"));
}

// Sets the sector and contour flags to the opposite of their defaults and then loads a group
// without stored values, so a setting that loadSettings() skipped would keep the wrong value and
// be noticed.
void TestFingerPanel::loadSettingsDefaults()
{
    FingerPanel panel;
    panel.setShowSectors(false);
    panel.setShowContours(true);
    QCOMPARE(panel.showImagePalette(), CONTRAST_PALETTE);
    QSignalSpy sectors(&panel, &FingerPanel::showSectorsChanged);
    QSignalSpy palette(&panel, &FingerPanel::showImagePaletteChanged);
    panel.loadSettings(QStringLiteral("fingerPanelEmptyGroup"));
    QVERIFY(panel.showSectors());
    QVERIFY(!panel.showContours());
    QVERIFY(!panel.showEllipse());
    QCOMPARE(panel.showImagePalette(), ENERGY_PALETTE);
    // The sector flag went from false to true without a signal, while the palette change was
    // announced once. Code that follows showSectorsChanged therefore does not hear of a load.
    QCOMPARE(sectors.count(), 0);
    QCOMPARE(palette.count(), 1);

    panel.setShowEllipse(true);
    panel.setShowImagePalette(GREY_IMAGE);
    panel.saveSettings(QStringLiteral("fingerPanelSaved"));
    // A second panel reads the group, so the values must have gone through the settings and cannot
    // be left over from the first panel.
    FingerPanel other;
    other.loadSettings(QStringLiteral("fingerPanelSaved"));
    QVERIFY(other.showEllipse());
    QCOMPARE(other.showImagePalette(), GREY_IMAGE);
    // Checks the raw stored number as well: the grey palette is written as 0, and renumbering the
    // palettes would change the meaning of stored settings.
    QCOMPARE(AppConfig::instance()
                     ->value(QStringLiteral("fingerPanelSaved/showImagePalette"))
                     .toInt(),
             0);
}

// The first argument shows or hides the indicator, the second picks the download icon or the
// upload icon. A call that hides the indicator leaves the icon alone, whatever the second argument
// says.
void TestFingerPanel::transferIndicatorKeepsIcon()
{
    FingerPanel panel;
    panel.resize(100, 80);
    const QImage download
            = QIcon(QStringLiteral(":/images/icons/cloud-download.svg")).pixmap(24, 24).toImage();
    const QImage upload
            = QIcon(QStringLiteral(":/images/icons/cloud-upload.svg")).pixmap(24, 24).toImage();
    // If both files rendered alike, or neither could be read, the icon comparisons below would
    // prove nothing.
    QVERIFY(download != upload);
    QCOMPARE(panel.transferIndicator()->icon().pixmap(24, 24).toImage(), upload);
    QVERIFY(panel.transferIndicator()->isHidden());
    panel.setTransferIndicator(true, true);
    QVERIFY(!panel.transferIndicator()->isHidden());
    QCOMPARE(panel.transferIndicator()->icon().pixmap(24, 24).toImage(), download);
    // Asks for hiding together with the upload icon; the download icon from the call before has to
    // stay.
    panel.setTransferIndicator(false, false);
    QVERIFY(panel.transferIndicator()->isHidden());
    QCOMPARE(panel.transferIndicator()->icon().pixmap(24, 24).toImage(), download);
}

// Each press counts as a click, also those of a double click, but a request for editing follows
// only while the edit button is shown.
void TestFingerPanel::doubleClickWithoutEditButton()
{
    FingerPanel panel;
    panel.setFinger(FingerType::FINGER_3R);
    panel.resize(100, 80);
    QSignalSpy clicked(&panel, &FingerPanel::clicked);
    QSignalSpy edit(&panel, &FingerPanel::editButtonClicked);
    QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseDClick(&panel, Qt::LeftButton, {}, QPoint(10, 10));
    // Only a lower bound, because mouseDClick() sends a whole series of mouse events and not a
    // single one.
    QVERIFY(clicked.count() >= 2);
    QCOMPARE(edit.count(), 0);
    // With the edit button shown the double click also asks for editing.
    panel.setEditButtonVisible(true);
    QTest::mouseDClick(&panel, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(edit.count(), 1);
    // The argument is read back from the spy's QVariant and tells which finger's panel was
    // double-clicked, so one receiver can serve several panels.
    QCOMPARE(edit.at(0).at(0).value<FingerType::Type>(), FingerType::FINGER_3R);
    // The remove slot reports whatever the button's state.
    QSignalSpy remove(&panel, &FingerPanel::removeButtonClicked);
    panel.removeClicked();
    QCOMPARE(remove.count(), 1);
}

// Without a centre of its own the panel takes the middle of the picture, with whole-number
// division: 65 / 2 = 32 and 49 / 2 = 24. The odd size makes the rounding visible.
void TestFingerPanel::imageCenter()
{
    FingerPanel panel;
    QSignalSpy center(&panel, &FingerPanel::imageCenterChanged);
    fingerPanelFill(panel, fingerPanelTestPicture(65, 49));
    QCOMPARE(panel.imageCenter(), QPoint(32, 24));
    QCOMPARE(center.count(), 1);
    QVERIFY(!panel.isNull());
    QCOMPARE(panel.image().format(), QImage::Format_Indexed8);

    // A centre that was set survives a new picture. Worked out again, the 64 x 48 picture would
    // give (32, 24).
    panel.setImageCenter(QPoint(5, 6));
    fingerPanelFill(panel, fingerPanelTestPicture());
    QCOMPARE(panel.imageCenter(), QPoint(5, 6));

    // Clearing drops the centre along with the picture, so a point that belonged to the old
    // picture is not applied to the next one.
    panel.clearImage(QStringLiteral("gone"));
    QVERIFY(panel.isNull());
    QCOMPARE(panel.imageCenter(), QPoint(0, 0));
    QCOMPARE(panel.noImageText(), QStringLiteral("gone"));

    // A 32-bit picture is turned into the indexed format.
    QImage rgb = fingerPanelTestPicture().convertToFormat(QImage::Format_RGB32);
    fingerPanelFill(panel, rgb);
    QCOMPARE(panel.image().format(), QImage::Format_Indexed8);
}

void TestFingerPanel::glowSectorsCutName()
{
    FingerPanel panel;
    GlowSectorList list = fingerPanelSectors(2);
    // Must be at least NameSize - 1 long, because the memcpy() below reads that many characters
    // from it.
    const QByteArray longName(150, 'x');
    // The name is zeroed first, and the copy then fills all but the last byte, so that byte stays
    // as the terminator.
    std::memset(list[1].name, 0, sizeof(list[1].name));
    std::memcpy(list[1].name, longName.constData(), GlowSector::NameSize - 1);
    panel.setSectors(list, false);
    QCOMPARE(panel.sectors().at(1).name.size(), GlowSector::NameSize - 1);

    // A name set directly through the copy of the list is cut when converted.
    const GlowSectorList back = panel.glowSectors();
    QCOMPARE(int(back.size()), 2);
    QCOMPARE(back[0].startAngle, list[0].startAngle);
    // endContourIndex, area and nameW are compared with fixed values and not with the source list;
    // only the angle and the names have to come back as they went in.
    QCOMPARE(back[0].endContourIndex, -1);
    QCOMPARE(QByteArray(back[0].name), QByteArray("Sector 1"));
    // strnlen() stops at NameSize, so a missing terminator would show as NameSize. One less means
    // that the name fills the array and is still terminated.
    QCOMPARE(int(strnlen(back[1].name, GlowSector::NameSize)), GlowSector::NameSize - 1);
    QCOMPARE(back[1].area, 0);
    QCOMPARE(back[1].nameW[0], '\0');
}

// The table follows the palette as soon as it is switched. In the grey palette index 200 is grey
// 200; the energy palette gives the same index another colour.
void TestFingerPanel::colorTableOfPalette()
{
    FingerPanel panel;
    fingerPanelFill(panel, fingerPanelTestPicture());
    panel.setShowImagePalette(GREY_IMAGE);
    QCOMPARE(panel.colorTable().size(), 256);
    QCOMPARE(panel.colorTable().at(200), qRgb(200, 200, 200));
    panel.setShowImagePalette(ENERGY_PALETTE);
    QCOMPARE(panel.colorTable().size(), 256);
    QVERIFY(panel.colorTable().at(200) != qRgb(200, 200, 200));
    panel.setShowImagePalette(CONTRAST_PALETTE);
    QCOMPARE(panel.colorTable().size(), 256);
    // A palette number that is not known gives an empty table; the table of the palette before is
    // not kept.
    panel.setShowImagePalette(5);
    QVERIFY(panel.colorTable().isEmpty());
}

// The name band is turned off so that the whole 200 x 150 area belongs to the missing-picture text
// or the finger drawing.
void TestFingerPanel::noImageDrawing()
{
    FingerPanel panel;
    panel.setShowFingerName(false);
    panel.setNoImageText(QStringLiteral("No image at all here"));
    const QImage light = fingerPanelDraw(panel, QSize(200, 150), false);
    QCOMPARE(light.pixelColor(2, 2), QColor(Qt::white));
    QCOMPARE(light.pixelColor(197, 147), QColor(Qt::white));
    // The text: grey pixels only inside the 10-pixel margin.
    const QColor grey(0x555555);
    QVERIFY(fingerPanelCountColor(light, QRect(10, 10, 180, 130), grey, 40) > 0);
    // The margin is searched with a tolerance of 60 instead of 40, so even faint text edges would
    // be found there. The strips cover rows 0 to 8 and columns 0 to 8.
    QCOMPARE(fingerPanelCountColor(light, QRect(0, 0, 200, 9), grey, 60), 0);
    QCOMPARE(fingerPanelCountColor(light, QRect(0, 0, 9, 150), grey, 60), 0);
    const QImage dark = fingerPanelDraw(panel, QSize(200, 150), true);
    QCOMPARE(dark.pixelColor(2, 2), QColor(Qt::black));

    // With the finger picture the SVG is drawn instead of the text.
    panel.setNoImageFile(QStringLiteral(":/images/R2.svg"));
    const QImage svg = fingerPanelDraw(panel, QSize(200, 150), false);
    // White ground and grey text have equal channels, so a pixel whose blue exceeds its red by
    // more than 80 can only come from the coloured finger drawing.
    int bluish = 0;
    for (int y = 5; y < 145; ++y)
        for (int x = 5; x < 195; ++x)
            if (svg.pixelColor(x, y).blue() > svg.pixelColor(x, y).red() + 80)
                ++bluish;
    QVERIFY(bluish > 50);
    QCOMPARE(svg.pixelColor(2, 2), QColor(Qt::white));
}

// The band under the picture has the colour of the hand: blue for the right, green for the left.
// It is sampled at (1, 148), in its left corner and clear of the name.
void TestFingerPanel::captionBand()
{
    FingerPanel panel;
    panel.setFinger(FingerType::FINGER_1R);
    const QImage right = fingerPanelDraw(panel, QSize(200, 150), false);
    QCOMPARE(right.pixelColor(1, 148), QColor(0x0096d6));
    panel.setFinger(FingerType::FINGER_1L);
    const QImage left = fingerPanelDraw(panel, QSize(200, 150), false);
    // Setting this environment variable saves the drawing so that it can be looked at; no check
    // depends on it.
    if (qEnvironmentVariableIsSet("FINGERPANEL_SHOTS"))
        left.save(QStringLiteral("/tmp/wt32-band.png"));
    QCOMPARE(left.pixelColor(1, 148), QColor(0x6cb33e));
    // The finger's name stands out 4.5 : 1 from either band, in either
    // theme (white where it reads there, else black); the band is the
    // bottom rows of the band's colour.
    for (const bool dark : {false, true}) {
        for (const auto finger : {FingerType::FINGER_1R, FingerType::FINGER_1L}) {
            panel.setFinger(finger);
            const QImage drawn = fingerPanelDraw(panel, QSize(200, 150), dark);
            const QColor band = drawn.pixelColor(1, 148);
            // Finds the top of the band by walking up column 1 for as long as the colour stays the
            // same. The band's height depends on the font, so it is measured and not assumed.
            int top = 148;
            while (top > 0 && drawn.pixelColor(1, top - 1) == band)
                --top;
            const TestSupport::Contrast::Reading name
                    = TestSupport::Contrast::inkIn(drawn, QRect(0, top, 200, 150 - top));
            // The pixel count guards the ratio: without it a band with hardly any text in it could
            // pass on a few stray pixels.
            QVERIFY2(name.pixels > 20 && name.ratio >= TestSupport::Contrast::text,
                     qPrintable(name.describe()));
        }
    }
    panel.setFinger(FingerType::FINGER_1L);

    // A non-null empty override gives an empty band.
    panel.setOverrideFingerName(QStringLiteral(""));
    const QImage empty = fingerPanelDraw(panel, QSize(200, 150), false);
    // With a tolerance of 0 all 2000 pixels of the bottom ten rows must have the band's exact
    // colour, which leaves no room for any letter.
    QCOMPARE(fingerPanelCountColor(empty, QRect(0, 140, 200, 10), QColor(0x6cb33e), 0), 200 * 10);
    QCOMPARE(empty.pixelColor(100, 148), QColor(0x6cb33e));

    // Without the band the picture uses the whole rectangle.
    panel.setShowFingerName(false);
    fingerPanelFill(panel, fingerPanelTestPicture(200, 150));
    panel.setShowImagePalette(GREY_IMAGE);
    const QImage whole = fingerPanelDraw(panel, QSize(200, 150), false);
    // About 73 pixels below the centre the picture is outside its ring of radius 68, so its level
    // is 0. Black here, where the band was before, shows that the picture reaches down to the
    // bottom.
    QCOMPARE(whole.pixelColor(100, 148), QColor(0, 0, 0));
    QCOMPARE(whole.pixelColor(100, 75), QColor(200, 200, 200));
}

void TestFingerPanel::ellipseAndSectors()
{
    FingerPanel panel;
    panel.setShowFingerName(false);
    fingerPanelFill(panel, fingerPanelTestPicture(200, 150));
    panel.setShowImagePalette(GREY_IMAGE);
    panel.setSectors(fingerPanelSectors(4), false);
    // Red is the colour of the sector lines and numbers, blue that of the axis and the contours.
    const QColor red(0xd31145);
    const QColor blue(0x004693);

    // Axes of zero length: neither ellipse nor sectors.
    Ellipse flat;
    // One axis of length zero is enough to suppress the drawing; the other is 30 here.
    flat.set(100, 75, 0, 30, 0);
    panel.setEllipse(flat);
    panel.setShowEllipse(true);
    QImage image = fingerPanelDraw(panel, QSize(200, 150), false);
    QCOMPARE(fingerPanelCountColor(image, image.rect(), red, 10), 0);
    QCOMPARE(fingerPanelCountColor(image, image.rect(), QColor(0x00a14b), 10), 0);

    // Sectors without the ellipse: lines and numbers in red and the axis in blue.
    Ellipse round;
    round.set(100.7, 75.2, 40, 30, 0);
    panel.setEllipse(round);
    QCOMPARE(panel.ellipse()->cx(), 100.7);
    // Hides only the outline. The sectors still take their centre from the ellipse, which is why
    // it has to be set even when it is not shown.
    panel.setShowEllipse(false);
    image = fingerPanelDraw(panel, QSize(200, 150), false);
    QVERIFY(fingerPanelCountColor(image, image.rect(), red, 10) > 100);
    if (qEnvironmentVariableIsSet("FINGERPANEL_SHOTS"))
        image.scaled(400, 300).save(QStringLiteral("/tmp/wt32-sectors.png"));
    // The picture stands at (-1, -1): left = 199 / 2 - 100. Axis along +x
    // from the truncated centre (100, 75), i.e. device row 74.
    QCOMPARE(image.pixelColor(140, 74), blue);
    // Two rows below the axis the picture's disc shows unchanged, so the axis is a thin line and
    // not a filled shape.
    QCOMPARE(image.pixelColor(140, 76), QColor(200, 200, 200));
    // The sector line of angle pi/2 goes straight down from the centre.
    QCOMPARE(image.pixelColor(99, 100), red);

    // With the ellipse on, its green outline passes through (100 + 40, 75).
    panel.setShowEllipse(true);
    panel.setShowSectors(false);
    image = fingerPanelDraw(panel, QSize(200, 150), false);
    if (qEnvironmentVariableIsSet("FINGERPANEL_SHOTS"))
        image.scaled(400, 300).save(QStringLiteral("/tmp/wt32-ellipse.png"));
    // A half-pixel pen: the outline is a light green over the grey.
    int greenish = 0;
    for (int y = 69; y < 79; ++y)
        for (int x = 135; x < 143; ++x)
            if (image.pixelColor(x, y).green() > image.pixelColor(x, y).red() + 30)
                ++greenish;
    QVERIFY(greenish > 0);
    QCOMPARE(fingerPanelCountColor(image, image.rect(), red, 10), 0);

    // Contours as closed polygons.
    panel.setShowEllipse(false);
    panel.setShowContours(true);
    std::vector<GlowContourPoint> samples(4);
    // Each row is one sample: inner x, inner y, outer x, outer y. The four samples go round the
    // picture from the top left corner, which gives an inner rectangle and a larger one around it.
    const int pts[4][4]
            = {{20, 20, 10, 10}, {180, 20, 190, 10}, {180, 130, 190, 140}, {20, 130, 10, 140}};
    for (int i = 0; i < 4; ++i) {
        samples[size_t(i)].innerX = pts[i][0];
        samples[size_t(i)].innerY = pts[i][1];
        samples[size_t(i)].outerX = pts[i][2];
        samples[size_t(i)].outerY = pts[i][3];
    }
    panel.setContours(samples);
    QCOMPARE(panel.innerContour().size(), 4);
    image = fingerPanelDraw(panel, QSize(200, 150), false);
    // Contours are shifted by the picture's offset of -1 as well: the inner top edge at y = 20 is
    // seen in row 19 and the outer one at y = 10 in row 9.
    QCOMPARE(image.pixelColor(99, 19), blue);
    QCOMPARE(image.pixelColor(99, 9), blue);
    // The left edge runs from the last sample back to the first, so it is there only if the
    // polygon is closed.
    QCOMPARE(image.pixelColor(9, 74), blue);
}

// The sector numbers stand out 4.5 : 1 from the black ground of grey
// pictures (the red lines need not), and the missing-picture text from the
// dark panel's black.
void TestFingerPanel::textsReadableOnTheirGround()
{
    using namespace TestSupport::Contrast;
    FingerPanel panel;
    panel.setShowFingerName(false);
    fingerPanelFill(panel, fingerPanelTestPicture(200, 150));
    panel.setShowImagePalette(GREY_IMAGE);
    panel.setSectors(fingerPanelSectors(4), false);
    Ellipse round;
    round.set(100.7, 75.2, 40, 30, 0);
    panel.setEllipse(round);
    panel.setShowEllipse(false);
    // Twice the pixels, so that the small numbers' stems cover whole pixels.
    QImage image(400, 300, QImage::Format_RGB32);
    image.setDevicePixelRatio(2.0);
    {
        // The painter has its own block so that it has finished before the pixels are read. The
        // logical rectangle of 200 x 150 covers all 400 x 300 pixels at the ratio of 2.
        QPainter painter(&image);
        panel.drawFinger(&painter, QRect(0, 0, 200, 150), false);
    }
    const InkFilter red = hueFilter(QColor(0xd31145).hslHue());
    // 1.0 is the lowest contrast ratio there is. The strongest red pixel decides, so weaker red
    // pixels from lines or blended edges do not fail the check.
    double strongest = 1.0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (red(image.pixelColor(x, y)))
                strongest = qMax(strongest, ratio(image.pixelColor(x, y), Qt::black));
    QVERIFY2(strongest >= text, qPrintable(QString::number(strongest)));

    FingerPanel empty;
    empty.setShowFingerName(false);
    empty.setNoImageText(QStringLiteral("No image at all here"));
    const QImage dark = fingerPanelDraw(empty, QSize(200, 150), true);
    const Reading missing = inkIn(dark, QRect(10, 10, 180, 130));
    QVERIFY2(missing.pixels > 20 && missing.ratio >= text, qPrintable(missing.describe()));
}

// The sector lines are turned off so that the probed points show the picture or the veil over it
// and nothing else.
void TestFingerPanel::sectorVeil()
{
    FingerPanel panel;
    panel.setShowFingerName(false);
    panel.setShowSectors(false);
    fingerPanelFill(panel, fingerPanelTestPicture(200, 150));
    panel.setShowImagePalette(GREY_IMAGE);
    panel.setSectors(fingerPanelSectors(4), false);
    Ellipse e;
    e.set(100, 75, 40, 30, 0);
    panel.setEllipse(e);
    // Sector 0 spans 0 .. pi/2 (right and down); selecting it dims the others.
    panel.setSelectedSectors({0});
    QImage image = fingerPanelDraw(panel, QSize(200, 150), false);
    // The centre is (100, 75) and y grows downwards. (110, 85) is in the selected sector 0, (90,
    // 85) in sector 1 and (90, 65) in sector 2.
    QCOMPARE(image.pixelColor(110, 85), QColor(200, 200, 200));
    // Two different unselected sectors must be equally dark, so neither is covered by the veil
    // twice.
    QCOMPARE(image.pixelColor(90, 85).red(), image.pixelColor(90, 65).red());
    const QColor dimmed = image.pixelColor(90, 65);
    // The veil takes level 200 down below 40.
    QVERIFY(dimmed.red() < 40);
    // Every sector selected: no veil at all.
    panel.setSelectedSectors({0, 1, 2, 3});
    image = fingerPanelDraw(panel, QSize(200, 150), false);
    QCOMPARE(image.pixelColor(90, 65), QColor(200, 200, 200));
    // On a white background the veil is white.
    panel.setShowImagePalette(ENERGY_PALETTE);
    panel.setSelectedSectors({0});
    image = fingerPanelDraw(panel, QSize(200, 150), false);
    QVERIFY(image.pixelColor(90, 65).lightness() > 200);
}

void TestFingerPanel::statusIcon()
{
    FingerPanel panel;
    panel.setShowFingerName(false);
    panel.setOkIcon(QIcon(QStringLiteral(":/images/icons/check-circle-outline_green.svg")));
    panel.setWarningIcon(QIcon(QStringLiteral(":/images/icons/alert-circle-outline_red.svg")));
    fingerPanelFill(panel, fingerPanelTestPicture(200, 150));
    panel.setShowImagePalette(ENERGY_PALETTE);
    // The drawing without a state is the reference: an icon is found by comparing with it and not
    // by its colours.
    const QImage none = fingerPanelDraw(panel, QSize(200, 150), false);
    panel.setPanelState(Scanner::IMG_OK);
    const QImage ok = fingerPanelDraw(panel, QSize(200, 150), false);
    // The icon measures 24 x 24 with two pixels left free to the right and below, so it covers x
    // 174 to 197 and y 124 to 147.
    const QRect iconArea(200 - 26, 150 - 26, 24, 24);
    QVERIFY(ok.copy(iconArea) != none.copy(iconArea));
    // Nothing outside the icon's square changes.
    QCOMPARE(ok.copy(0, 0, 200, 150 - 26), none.copy(0, 0, 200, 150 - 26));
    QCOMPARE(ok.copy(QRect(199, 0, 1, 150)), none.copy(QRect(199, 0, 1, 150)));
    QCOMPARE(ok.copy(QRect(0, 149, 200, 1)), none.copy(QRect(0, 149, 200, 1)));
    panel.setPanelState(Scanner::IMG_WARNING);
    const QImage warning = fingerPanelDraw(panel, QSize(200, 150), false);
    QVERIFY(warning.copy(iconArea) != ok.copy(iconArea));
}

void TestFingerPanel::darkPaletteSwitch()
{
    FingerPanel panel;
    panel.setShowFingerName(false);
    fingerPanelFill(panel, fingerPanelTestPicture(200, 150));
    panel.setShowImagePalette(ENERGY_PALETTE);
    // Kept as a reference. After a switch to the other palette and back, the dark drawing has to
    // be identical again, so a colour table remembered from another palette or look would be
    // noticed.
    const QImage energy = fingerPanelDraw(panel, QSize(200, 150), true);
    panel.setShowImagePalette(CONTRAST_PALETTE);
    const QImage contrast = fingerPanelDraw(panel, QSize(200, 150), true);
    QVERIFY(energy != contrast);
    // The white (empty) ground of the palette turns black in the dark look.
    QCOMPARE(contrast.pixelColor(2, 2), QColor(Qt::black));
    const QImage lightContrast = fingerPanelDraw(panel, QSize(200, 150), false);
    QCOMPARE(lightContrast.pixelColor(2, 2), QColor(Qt::white));
    // The disc keeps its colour in both looks; the dark look replaces the white ground and does
    // not invert the picture.
    QCOMPARE(contrast.pixelColor(100, 75), lightContrast.pixelColor(100, 75));
    panel.setShowImagePalette(ENERGY_PALETTE);
    QCOMPARE(fingerPanelDraw(panel, QSize(200, 150), true), energy);
}

// Gives the source values that differ from those of a new panel, then checks which of them
// copyFrom() takes over and which signals it sends.
void TestFingerPanel::copyFromTakesState()
{
    FingerPanel source;
    fingerPanelFill(source, fingerPanelTestPicture());
    source.setFinger(FingerType::FINGER_5L);
    source.setPanelState(Scanner::IMG_WARNING);
    source.setShowContours(true);
    // The active mark is not copied: the copy has to stay inactive, although its source is active.
    source.setActive(true);
    source.setOverrideFingerName(QStringLiteral("Copy"));
    source.setSectors(fingerPanelSectors(3), false);
    source.setSelectedSectors({2});
    Ellipse e;
    e.set(10, 11, 12, 13, 0.5);
    source.setEllipse(e);

    FingerPanel copy;
    QSignalSpy finger(&copy, &FingerPanel::fingerChanged);
    // The spy is attached before the copying, so the one signal shows that the values are written
    // into the existing ellipse object. Pointers to it taken earlier stay valid.
    QSignalSpy cx(copy.ellipse(), &Ellipse::cxChanged);
    copy.copyFrom(&source);
    // The finger changes but fingerChanged is not sent, so a listener that needs the new finger
    // has to ask for it after the copying.
    QCOMPARE(finger.count(), 0);
    QCOMPARE(cx.count(), 1);
    QCOMPARE(copy.finger(), FingerType::FINGER_5L);
    QCOMPARE(copy.panelState(), Scanner::IMG_WARNING);
    QVERIFY(copy.showContours());
    QVERIFY(!copy.active());
    QCOMPARE(copy.overrideFingerName(), QStringLiteral("Copy"));
    QCOMPARE(copy.sectors().size(), 3);
    QCOMPARE(copy.selectedSectors(), QVector<int>{2});
    QCOMPARE(copy.ellipse()->theta(), 0.5);
    QCOMPARE(copy.image(), source.image());
    // The source's black corners give its level 0 a count above zero, so the 0 here shows that the
    // histogram stays behind.
    QCOMPARE(copy.histogram()[0], 0);
}

// The rendered picture has the size of the image itself, plus the caption band, plus one text line
// for each normal sector when names are asked for. Without an image the result is null.
void TestFingerPanel::renderPixmapSize()
{
    FingerPanel panel;
    QVERIFY(panel.renderPixmap(true).isNull());
    fingerPanelFill(panel, fingerPanelTestPicture(640, 480));
    panel.setSectors(fingerPanelSectors(3), false);
    panel.setSectors(fingerPanelSectors(5), true);
    Ellipse e;
    e.set(320, 240, 150, 120, 0.2);
    panel.setEllipse(e);
    // The font is measured against a pixmap, the kind of device renderPixmap() returns, because
    // the text height can differ between devices.
    QPixmap probe(1, 1);
    const int h = QFontMetrics(widgetFontForPixels(&panel, 12), &probe).height();
    // Whole-number arithmetic: a text height of 15 gives a band of 105 / 5 = 21 rows. The order of
    // the operations matters for the rounding.
    const int band = (7 * h) / 5;
    const QPixmap withNames = panel.renderPixmap(true);
    QCOMPARE(withNames.size(), QSize(640, 480 + band + 3 * h));
    const QImage image = withNames.toImage();
    // Name lines in grey under the band, white elsewhere.
    QVERIFY(fingerPanelCountColor(image, QRect(0, 480 + band, 200, 3 * h), QColor(0x555555), 60)
            > 10);
    // The names start at the left, so the far right end of the first name line is still empty.
    QCOMPARE(image.pixelColor(639, 480 + band + 1), QColor(Qt::white));
    QCOMPARE(image.pixelColor(1, 480 + band - 2), QColor(0x0096d6));
    QCOMPARE(panel.renderPixmap(false).height(), 480 + band);
    // In statistics mode no names are written, although names are asked for and that list has five
    // sectors.
    panel.setStatSectorsMode(true);
    QCOMPARE(panel.renderPixmap(true).height(), 480 + band);
    panel.setShowFingerName(false);
    QCOMPARE(panel.renderPixmap(true).size(), QSize(640, 480));
}

void TestFingerPanel::saveImage()
{
    QTemporaryDir dir;
    FingerPanel panel;
    const QString empty = dir.filePath(QStringLiteral("empty.png"));
    // Without a picture there is nothing to save, and no empty file may be left behind.
    panel.saveImage(empty, true);
    QVERIFY(!QFile::exists(empty));
    fingerPanelFill(panel, fingerPanelTestPicture());
    const QString file = dir.filePath(QStringLiteral("finger.png"));
    panel.saveImage(file, false);
    QImage read;
    // Naming the format makes the load fail if the content is not really PNG, whatever the file is
    // called.
    QVERIFY(read.load(file, "PNG"));
    QCOMPARE(read.width(), 64);
    QCOMPARE(read.size(), panel.renderPixmap(false).size());
}

void TestFingerPanel::activeFrame()
{
    FingerPanel panel;
    // Here the widget's own size counts, because grab() paints the whole widget, including the
    // frame around the finger.
    panel.resize(120, 90);
    panel.setShowImagePalette(GREY_IMAGE);
    // The frame is the outermost pixel on every side, two pixels when active
    // (the bottom's inside is the caption band).
    const auto frameIs = [](const QImage &image, int width, const QColor &frame,
                            const QColor &inside) {
        const int w = image.width();
        const int h = image.height();
        // Two opposite corners and the middle of each side, so a frame that is missing or too thin
        // on one side is found.
        const QVector<QPoint> edge = {{0, 0}, {w / 2, 0}, {w - 1, h / 2}, {w / 2, h - 1},
                                      {0, h / 2}, {w - 1, h - 1}};
        for (const QPoint &p : edge) {
            // The step that leads inwards from the point: +1 from the left or top edge, -1 from
            // the right or bottom, 0 along a side. From a corner the walk is diagonal.
            const int dx = p.x() == 0 ? 1 : p.x() == w - 1 ? -1 : 0;
            const int dy = p.y() == 0 ? 1 : p.y() == h - 1 ? -1 : 0;
            // Goes one pixel further than the frame is wide. With a width of 2, steps 0 and 1 must
            // be frame and step 2 the ground, so a frame that is too thick fails as well.
            for (int k = 0; k <= width; ++k) {
                const QColor expected = k < width ? frame : dy < 0 ? image.pixelColor(5, h - 5)
                                                                   : inside;
                const QColor seen = image.pixelColor(p.x() + k * dx, p.y() + k * dy);
                if (seen != expected) {
                    // Reports where the colour was wrong, because the QVERIFY at the call only
                    // sees false.
                    qWarning("at (%d, %d) + %d: %s", p.x(), p.y(), k, qPrintable(seen.name()));
                    return false;
                }
            }
        }
        return true;
    };
    QImage image = panel.grab().toImage();
    QVERIFY(frameIs(image, 1, QColor(0xe7e7e7), Qt::white));
    panel.setActive(true);
    image = panel.grab().toImage();
    QVERIFY(frameIs(image, 2, QColor(0xd31145), Qt::white));
    panel.setShowImagePalette(ENERGY_PALETTE);
    image = panel.grab().toImage();
    // The colour of the active frame depends on palette and theme: black with the energy palette
    // in the light theme, red with the same palette once the dark theme is on.
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::black));
    ThemeManager::instance()->setDark(true);
    image = panel.grab().toImage();
    // (1, 1) belongs to the frame only because the active one is two pixels wide. After
    // setActive(false) the same pixel shows the panel's black ground.
    QCOMPARE(image.pixelColor(1, 1), QColor(0xd31145));
    panel.setActive(false);
    image = panel.grab().toImage();
    QCOMPARE(image.pixelColor(0, 0), QColor(0x555555));
    QCOMPARE(image.pixelColor(1, 1), QColor(Qt::black));
    ThemeManager::instance()->setDark(false);
}

// The .moc include below is needed because the Q_OBJECT class is defined in this source file and
// not in a header.
VELMORA_TEST_MAIN(TestFingerPanel)
#include "tst_fingerpanel.moc"
