/*
 * Tests two kinds of picker, a grid of texts and a palette of colours, each a button with its own
 * popup. Some tests call setters and read back cells, sizes and signal counts. The others show a
 * window, open the popup with the mouse, wait until it is visible and click at rectangles read
 * from the popup itself. The colour popup is repainted before its swatches or its button rectangle
 * are read. Signals are counted on the button, since that is where a choice made in the popup has
 * to arrive.
 */
#include "tests/support/testmain.h"

#include "tests/app/modaldialog.h"
#include "widgets/multicolumnpopup.h"
#include "widgets/multicolumnpopupbutton.h"
#include "widgets/rcolorpicker.h"
#include "widgets/rcolorpickerpopup.h"

#include <QColorDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>

namespace {

QStringList fiveValues()
{
    return {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"),
            QStringLiteral("Apr"), QStringLiteral("May")};
}

} // namespace

class TestPickers : public QObject
{
    Q_OBJECT

private slots:
    void grid();
    void setValuesAlwaysResets();
    void currentIndex();
    void currentValue();
    void emptyText();
    void columnCount();
    void clickChooses();
    void buttonOpensPopupOnScreen();

    void standardColors();
    void colourPopupSize_data();
    void colourPopupSize();
    void swatchClickChooses();
    void moreOpensDialog_data();
    void moreOpensDialog();
    void pickerButton();
};

void TestPickers::grid()
{
    // The empty text takes cell 0 with index -1, so cell n holds value n - 1. Five values and the
    // empty cell make 6 cells, two rows of three.
    MultiColumnPopup popup;
    popup.setEmptyText(QStringLiteral("-"));
    popup.setColumnCount(3);
    popup.setValues(fiveValues());
    const QVector<PopupCell> &cells = popup.cells();
    QCOMPARE(cells.size(), 6);
    QCOMPARE(cells.first().index, -1);
    QCOMPARE(cells.first().text, QStringLiteral("-"));
    // The style's panel width frames the grid on each side, so cell positions are offset by it
    // once and the popup's size includes it twice.
    const int f = popup.style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, &popup);
    QCOMPARE(cells.first().rect.topLeft(), QPoint(f, f));
    const int w = cells.first().rect.width();
    const int h = cells.first().rect.height();
    // Row 2 starts with the third value ("Mar" is cell 3).
    QCOMPARE(cells.at(3).text, QStringLiteral("Mar"));
    QCOMPARE(cells.at(3).rect.topLeft(), QPoint(f, f + h));
    QCOMPARE(cells.at(5).rect.topLeft(), QPoint(f + 2 * w, f + h));
    QCOMPARE(popup.size(), QSize(3 * w + 2 * f, 2 * h + 2 * f));
    const QFontMetrics metrics = popup.fontMetrics();
    int widest = 0;
    for (const QString &value : fiveValues())
        widest = qMax(widest, metrics.boundingRect(value).width());
    // Columns share one width: the widest value plus 8 pixels.
    QCOMPARE(w, widest + 8);
}

void TestPickers::setValuesAlwaysResets()
{
    MultiColumnPopupButton button;
    button.setValues(fiveValues());
    button.setCurrentIndex(3);
    QCOMPARE(button.text(), QStringLiteral("Apr"));
    QSignalSpy popupSelected(button.popup(), &MultiColumnPopup::selected);
    QSignalSpy value(&button, &MultiColumnPopupButton::valueChanged);
    QSignalSpy index(&button, &MultiColumnPopupButton::indexChanged);
    // The list is the same as before, yet the choice goes from 3 back to 0 and each signal is sent
    // once. An equal list must not be skipped.
    button.setValues(fiveValues());
    QCOMPARE(button.currentIndex(), 0);
    QCOMPARE(button.text(), QStringLiteral("Jan"));
    QCOMPARE(popupSelected.count(), 1);
    QCOMPARE(value.count(), 1);
    QCOMPARE(index.count(), 1);
    QCOMPARE(index.at(0).at(0).toInt(), 0);

    // With no values there is nothing to choose, so the index falls to -1 instead of staying 0.
    button.setValues({});
    QCOMPARE(button.currentIndex(), -1);
}

void TestPickers::currentIndex()
{
    MultiColumnPopupButton button;
    button.setValues(fiveValues());
    QSignalSpy index(&button, &MultiColumnPopupButton::indexChanged);
    // Five values allow -1 to 4. So 5 and -2 are ignored, and 0 is already current, which leaves
    // the spy empty.
    button.setCurrentIndex(5);
    button.setCurrentIndex(-2);
    button.setCurrentIndex(0);
    QCOMPARE(index.count(), 0);
    button.setShowEmpty(false);
    // Index -1 can be set from code even when the empty cell is not offered. The empty text is
    // treated differently, see currentValue.
    button.setCurrentIndex(-1);
    QCOMPARE(index.count(), 1);
    QCOMPARE(button.currentIndex(), -1);
    button.setCurrentIndex(4);
    QCOMPARE(button.text(), QStringLiteral("May"));
}

void TestPickers::currentValue()
{
    MultiColumnPopupButton button;
    button.setEmptyText(QStringLiteral("none"));
    button.setValues(fiveValues());
    button.setCurrentValue(QStringLiteral("Mar"));
    QCOMPARE(button.currentIndex(), 2);
    // An unknown value leaves the choice as it was, here "Mar" at 2.
    button.setCurrentValue(QStringLiteral("Dec"));
    QCOMPARE(button.currentIndex(), 2);
    // The empty text counts as a value and selects -1.
    button.setCurrentValue(QStringLiteral("none"));
    QCOMPARE(button.currentIndex(), -1);
    button.setCurrentIndex(1);
    // Once the empty cell is hidden its text matches nothing, so the index stays 1.
    button.setShowEmpty(false);
    button.setCurrentValue(QStringLiteral("none"));
    QCOMPARE(button.currentIndex(), 1);
}

void TestPickers::emptyText()
{
    MultiColumnPopupButton button;
    QSignalSpy value(&button, &MultiColumnPopupButton::valueChanged);
    QSignalSpy index(&button, &MultiColumnPopupButton::indexChanged);
    // No values have been set, so the index is -1 and the button displays the empty text. Changing
    // it therefore changes the value but not the index.
    button.setEmptyText(QStringLiteral("Day"));
    QCOMPARE(button.text(), QStringLiteral("Day"));
    QCOMPARE(value.count(), 1);
    QCOMPARE(index.count(), 0);
    button.setValues(fiveValues());
    // Drops the signal that setValues has just sent, so the next count belongs to setEmptyText
    // alone.
    value.clear();
    // "Jan" is chosen by now, so a new empty text is not visible on the button and must not be
    // announced.
    button.setEmptyText(QStringLiteral("Month"));
    QCOMPARE(value.count(), 0);
    QCOMPARE(button.text(), QStringLiteral("Jan"));
}

void TestPickers::columnCount()
{
    MultiColumnPopup popup;
    popup.setValues(fiveValues());
    const QSize one = popup.size();
    // A column count below 1 is raised to 1.
    popup.setColumnCount(0);
    QCOMPARE(popup.columnCount(), 1);
    popup.setColumnCount(2);
    QCOMPARE(popup.columnCount(), 2);
    // The same cells in two columns need more width and fewer rows.
    QVERIFY(popup.width() > one.width());
    QVERIFY(popup.height() < one.height());
}

void TestPickers::clickChooses()
{
    QWidget window;
    window.resize(200, 100);
    auto *button = new MultiColumnPopupButton(&window);
    button->setColumnCount(3);
    button->setValues(fiveValues());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy value(button, &MultiColumnPopupButton::valueChanged);
    QSignalSpy index(button, &MultiColumnPopupButton::indexChanged);
    // The press alone opens the popup; no release is sent.
    QTest::mousePress(button, Qt::LeftButton);
    MultiColumnPopup *popup = button->popup();
    QTRY_VERIFY(popup->isVisible());
    // Cell 4 carries index 3, because the empty cell comes first.
    const PopupCell cell = popup->cells().at(4); // "Apr"
    QTest::mouseClick(popup, Qt::LeftButton, {}, cell.rect.center());
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(button->text(), QStringLiteral("Apr"));
    QCOMPARE(button->currentIndex(), 3);
    QCOMPARE(value.count(), 1);
    QCOMPARE(index.at(0).at(0).toInt(), 3);

    // A press on the frame does nothing; a press outside closes.
    QTest::mousePress(button, Qt::LeftButton);
    QTRY_VERIFY(popup->isVisible());
    const int frame = popup->style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, popup);
    // With a frame of 0 the point (0, 0) would belong to a cell and choose it, so the check is
    // left out for such styles.
    if (frame > 0) {
        QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint(0, 0));
        QVERIFY(popup->isVisible());
    }
    QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint(-20, -20));
    QTRY_VERIFY(!popup->isVisible());
    // Still the one signal from choosing "Apr": neither the frame nor the outside press chose
    // anything.
    QCOMPARE(value.count(), 1);
}

void TestPickers::buttonOpensPopupOnScreen()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    QWidget window;
    // The window sits in the bottom right corner of the screen. The popup's 31 values in 7 columns
    // take five rows, too much for the room below the button, so the popup has to be moved to stay
    // visible.
    window.setGeometry(available.right() - 60, available.bottom() - 30, 60, 30);
    auto *button = new MultiColumnPopupButton(&window);
    button->resize(50, 24);
    QStringList many;
    for (int i = 1; i <= 31; ++i)
        many << QString::number(i);
    button->setColumnCount(7);
    button->setValues(many);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mousePress(button, Qt::LeftButton);
    MultiColumnPopup *popup = button->popup();
    QTRY_VERIFY(popup->isVisible());
    // The test platform gives top-level windows a frame of 2 pixels, which
    // moves the popup's contents by that much.
    QVERIFY2(available.contains(popup->geometry().translated(-2, -2)),
             qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                .arg(popup->x())
                                .arg(popup->y())
                                .arg(popup->width())
                                .arg(popup->height())
                                .arg(available.width())
                                .arg(available.height())));
    popup->close();

    // Near the top-left corner it opens right below the button.
    window.move(available.topLeft() + QPoint(10, 10));
    QTest::mousePress(button, Qt::LeftButton);
    QTRY_VERIFY(popup->isVisible());
    // The tolerance of 4 is the window frame of 2 pixels in x plus 2 in y.
    QVERIFY((popup->pos() - button->mapToGlobal(QPoint(0, button->height()))).manhattanLength()
            <= 4);
    popup->close();
}

void TestPickers::standardColors()
{
    const QVector<QColor> colors = RColorPickerPopup::standardColors();
    // The first 216 colours are a cube of 6 x 6 x 6 in steps of 51, with index = red + 6 * blue +
    // 36 * green. So 1 is the first red step, 6 the first blue, 36 the first green, and 215 = 5 +
    // 30 + 180 is white.
    QCOMPARE(colors.size(), 256);
    QCOMPARE(colors.at(0), QColor(0, 0, 0));
    QCOMPARE(colors.at(1), QColor(51, 0, 0));
    QCOMPARE(colors.at(6), QColor(0, 0, 51));
    QCOMPARE(colors.at(36), QColor(0, 51, 0));
    QCOMPARE(colors.at(215), QColor(255, 255, 255));
    // The last 40 entries are greys starting again at black. The checked ones fit 256 * i / 40 cut
    // to a whole number: i = 3 gives 19.2, so 19, and i = 39 gives 249.6, so 249.
    QCOMPARE(colors.at(216), QColor(0, 0, 0));
    QCOMPARE(colors.at(219), QColor(19, 19, 19));
    QCOMPARE(colors.at(255), QColor(249, 249, 249));
}

void TestPickers::colourPopupSize_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("custom");
    QTest::addColumn<QSize>("size");
    // There are 16 swatches in a row and each row is 16 pixels high. 256 colours fill 16 rows and
    // 17 colours need 2, so the height falls by 14 * 16 = 224, from 310 to 86. The width does not
    // depend on the count. Without custom colours the popup is 45 pixels lower.
    QTest::newRow("default") << 256 << true << QSize(267, 310);
    QTest::newRow("no custom") << 256 << false << QSize(267, 265);
    QTest::newRow("17 colours") << 17 << true << QSize(267, 86);
}

void TestPickers::colourPopupSize()
{
    QFETCH(int, count);
    QFETCH(bool, custom);
    QFETCH(QSize, size);
    RColorPicker picker;
    // The rows with 256 colours keep the built-in set, so they also check what a new picker
    // offers.
    if (count != 256)
        picker.setColors(RColorPickerPopup::standardColors().mid(0, count));
    picker.setCustomColorEnabled(custom);
    QCOMPARE(picker.popup()->size(), size);
}

void TestPickers::swatchClickChooses()
{
    QWidget window;
    window.resize(200, 100);
    auto *picker = new RColorPicker(&window);
    // Before anything is chosen the picker has a text instead of a colour name, while color()
    // already answers black.
    QCOMPARE(picker->text(), QStringLiteral("Select..."));
    QCOMPARE(picker->color(), QColor(Qt::black));
    QCOMPARE(picker->minimumWidth(), 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy changed(picker, &RColorPicker::colorChanged);
    QTest::mouseClick(picker, Qt::LeftButton);
    RColorPickerPopup *popup = picker->popup();
    QTRY_VERIFY(popup->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    QVERIFY((popup->pos() - picker->mapToGlobal(QPoint(0, picker->height()))).manhattanLength()
            <= 4);
    // Paints at once, before the swatch rectangles are read.
    popup->repaint();
    QCOMPARE(popup->swatches().size(), 256);
    // Colour 20 is in row 1, column 4: (16 * 4 + 7, 22 + 16) .. 13 x 13.
    const ColorCell cell = popup->swatches().at(20);
    QCOMPARE(cell.rect, QRect(71, 38, 13, 13));
    QTest::mouseClick(popup, Qt::LeftButton, {}, cell.rect.center());
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(changed.count(), 1);
    // 20 = 2 + 6 * 3, so the chosen colour is red 102, green 0, blue 153.
    QCOMPARE(changed.at(0).at(0).value<QColor>(), RColorPickerPopup::standardColors().at(20));
    QCOMPARE(picker->color(), RColorPickerPopup::standardColors().at(20));
    // The middle pixel of the icon shows that the button displays the new colour, not just that it
    // stores it.
    const QImage icon = picker->icon().pixmap(16, 16).toImage();
    QCOMPARE(icon.pixelColor(8, 8), RColorPickerPopup::standardColors().at(20));
}

void TestPickers::moreOpensDialog_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

void TestPickers::moreOpensDialog()
{
    QFETCH(bool, accept);
    QWidget window;
    window.resize(200, 100);
    auto *picker = new RColorPicker(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy changed(picker, &RColorPicker::colorChanged);
    QTest::mouseClick(picker, Qt::LeftButton);
    RColorPickerPopup *popup = picker->popup();
    QTRY_VERIFY(popup->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    popup->repaint();
    // 16 rows: from (3, 16 * 16 + 27) to (width - 5, 16 * 16 + 46).
    QCOMPARE(popup->moreButtonRect(), QRect(QPoint(3, 283), QPoint(262, 302)));
    // Arranged before the click, because the checks straight after the click expect the dialog to
    // have been answered already.
    whenModalShown<QColorDialog>([accept](QColorDialog *dialog) {
        dialog->setCurrentColor(QColor(12, 34, 56));
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
    QTest::mouseClick(popup, Qt::LeftButton, {}, popup->moreButtonRect().center());
    // Cancelling must leave no trace: no signal, and a selectedColor that is still invalid.
    QCOMPARE(changed.count(), accept ? 1 : 0);
    QCOMPARE(popup->selectedColor().isValid(), accept);
    if (accept) {
        QCOMPARE(picker->color(), QColor(12, 34, 56));
        QTRY_VERIFY(!popup->isVisible());
    }
    // The dialog must not remain as a child of the popup, however it was closed; otherwise one
    // more would collect with each use.
    QVERIFY(popup->findChildren<QColorDialog *>().isEmpty());
    // Needed after cancelling, where nothing above waits for the popup to disappear.
    popup->close();
}

void TestPickers::pickerButton()
{
    RColorPicker picker;
    QSignalSpy changed(&picker, &RColorPicker::colorChanged);
    picker.setColor(QColor(200, 10, 10));
    // A colour set from code is stored silently; the signal is kept for choices made in the popup.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(picker.color(), QColor(200, 10, 10));
    QCOMPARE(picker.iconSize(), QSize(16, 16));
    QCOMPARE(picker.toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
}

VELMORA_TEST_MAIN(TestPickers)
#include "tst_pickers.moc"
