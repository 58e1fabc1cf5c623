/*
 * Pins down how three device dialogs are built: object names, captions, layout order, margins,
 * check states and icons. The capture settings form is mostly tested bare, by running its
 * generated setupUi on a plain QDialog, so placeholder texts and empty slots are seen before the
 * real dialog fills them. The language change test and the other two forms use the real dialog
 * classes. Widgets are found by object name, and form layouts are compared row by row with flat
 * string lists. Each test builds its own dialog on the stack, while the device controller is
 * shared and released once at the end.
 */
#include "tests/support/testmain.h"

#include "calibration/capturesettingsdialog.h"
#include "calibration/deviceinfodialog.h"
#include "calibration/selectdevicedialog.h"
#include "device/devicecontroller.h"
#include "ui_capturesettingsdialog.h"
#include "widgets/informationlabel.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Searches the whole object tree below the parent, so nested layouts are found as well as widgets.
// The type is part of the match: an object with the right name but another class gives null too.
// Many callers use the result without a check, so the warning is what names the missing child if a
// test then stops on a null pointer.
template <typename T>
T *deviceFormsChild(QObject *parent, const char *name)
{
    T *child = parent->findChild<T *>(QString::fromLatin1(name));
    if (!child)
        qWarning("no %s", name);
    return child;
}

// The label in the given row and role of a form layout.
QWidget *deviceFormsCell(QFormLayout *form, int row, QFormLayout::ItemRole role)
{
    // A cell without an item and an item that holds a layout or a spacer both come back as null.
    // The field role goes through here as well, so the result can be a spin box, combo box or
    // button, not just a label.
    QLayoutItem *item = form->itemAt(row, role);
    return item ? item->widget() : nullptr;
}

// Every caption and value label of a form layout: caption object, caption,
// value object, value text.
void deviceFormsCheckRows(QFormLayout *form, const QStringList &rows)
{
    // A failing check leaves this helper alone. The test that called it is marked as failed but
    // goes on with its next statement.
    QVERIFY(form);
    // The list is flat, with four strings to a row, so 60 strings stand for 15 rows. Comparing the
    // counts first keeps the indexes below inside the list: the last row, 14, reads entries 56 to
    // 59.
    QCOMPARE(form->rowCount(), rows.size() / 4);
    for (int row = 0; row < form->rowCount(); ++row) {
        auto *caption = qobject_cast<QLabel *>(deviceFormsCell(form, row, QFormLayout::LabelRole));
        QVERIFY(caption);
        QCOMPARE(caption->objectName(), rows.at(4 * row));
        QCOMPARE(caption->text(), rows.at(4 * row + 1));
        QWidget *field = deviceFormsCell(form, row, QFormLayout::FieldRole);
        // An empty value name says that the row has a caption only. The field cell must then be
        // empty, and the fourth string of the row is not looked at.
        if (rows.at(4 * row + 2).isEmpty()) {
            QVERIFY(!field);
            continue;
        }
        auto *value = qobject_cast<QLabel *>(field);
        // The cast gives null for a missing field and for one that is no label. The message names
        // the expected value object, since the row number is not part of the output.
        QVERIFY2(value, qPrintable(rows.at(4 * row + 2)));
        QCOMPARE(value->objectName(), rows.at(4 * row + 2));
        QCOMPARE(value->text(), rows.at(4 * row + 3));
    }
}

// Both spacings are fixed at 4 and the margin is the same on all four sides. A form with uneven
// margins, such as the one in selectDeviceForm, has to be compared on its own.
void deviceFormsCheckSpacing(QFormLayout *form, int margin)
{
    QCOMPARE(form->horizontalSpacing(), 4);
    QCOMPARE(form->verticalSpacing(), 4);
    QCOMPARE(form->contentsMargins(), QMargins(margin, margin, margin, margin));
}

} // namespace

// Qt Test runs the private slots as tests in the order they are declared, except cleanupTestCase,
// which it recognises by name and calls once after the last one. No test relies on a widget left
// behind by another.
class TestDeviceForms : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase();
    void captureSettingsTree();
    void captureSettingsValues();
    void captureSettingsToolbar();
    void captureSettingsRetranslates();
    void deviceInfoForm();
    void selectDeviceForm();
};

void TestDeviceForms::captureSettingsTree()
{
    // The form as generated, before the dialog fills it.
    QDialog dialog;
    // Running setupUi on a plain QDialog leaves out the code of CaptureSettingsDialog. The counts
    // and texts checked below are therefore those of the form file alone.
    Ui::CaptureSettingsDialog form;
    form.setupUi(&dialog);
    QCOMPARE(dialog.objectName(), QStringLiteral("CaptureSettingsDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Capture settings"));
    QCOMPARE(dialog.size(), QSize(839, 585));
    QVERIFY(dialog.isModal());

    // The top layout must be a QHBoxLayout; with another layout class the cast gives null and the
    // test ends here instead of reading wrong items.
    auto *params = qobject_cast<QHBoxLayout *>(dialog.layout());
    QVERIFY(params);
    QCOMPARE(params->objectName(), QStringLiteral("ParamsLayout"));
    QCOMPARE(params->spacing(), 4);
    QCOMPARE(params->contentsMargins(), QMargins(8, 8, 8, 8));
    auto *tabs = deviceFormsChild<QTabWidget>(&dialog, "tabWidget");
    QVERIFY(tabs);
    // The order of the items is the order on screen: the tabs come first, the column with the
    // common parameters after them.
    QCOMPARE(params->itemAt(0)->widget(), tabs);
    QCOMPARE(params->itemAt(1)->widget(), deviceFormsChild<QWidget>(&dialog, "widget_5"));
    QCOMPARE(tabs->count(), 3);
    // Indexes start at 0, so the form opens on the second tab, "Image", and not on the first.
    QCOMPARE(tabs->currentIndex(), 1);
    const QStringList tabNames{"EllipseTab", "ImageTab", "SpectrumTab"};
    const QStringList tabTexts{"Ellipse position", "Image", "Spectrum"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(tabs->widget(i)->objectName(), tabNames.at(i));
        QCOMPARE(tabs->tabText(i), tabTexts.at(i));
        // An icon made from a file name is not null even when the file cannot be read. Asking for
        // a 16 by 16 pixmap as well shows that the picture is really there and can be drawn.
        QVERIFY(!tabs->tabIcon(i).isNull());
        QVERIFY(!tabs->tabIcon(i).pixmap(16, 16).isNull());
    }

    // The places the dialog fills: the ellipse editor below the toolbar, the
    // finger panel and the histogram in front of their parameter columns,
    // the device parameter editor in its group.
    auto *ellipse = deviceFormsChild<QVBoxLayout>(&dialog, "EllipseTabLayout");
    // A count of 1 means that the toolbar is the sole item in the bare form. A widget added at the
    // end of this layout therefore lands below the toolbar.
    QCOMPARE(ellipse->count(), 1);
    QCOMPARE(ellipse->itemAt(0)->widget(),
             deviceFormsChild<QWidget>(&dialog, "ResultsToolBarWidget"));
    auto *panel = deviceFormsChild<QHBoxLayout>(&dialog, "FPanelLayout");
    // The parameter column is the one item here, at index 0. Whatever is to stand in front of it
    // has to be inserted at 0, because appending would put it behind the column. The spectrum
    // layout below follows the same pattern.
    QCOMPARE(panel->count(), 1);
    QCOMPARE(panel->itemAt(0)->widget(),
             deviceFormsChild<QWidget>(&dialog, "ParamsContainerWidget"));
    auto *spectrum = deviceFormsChild<QHBoxLayout>(&dialog, "SpectrumLayout");
    QCOMPARE(spectrum->count(), 1);
    QCOMPARE(spectrum->itemAt(0)->widget(),
             deviceFormsChild<QWidget>(&dialog, "SpectrumParamsContainerWidget"));
    auto *device = deviceFormsChild<QVBoxLayout>(&dialog, "DeviceParametersLayout");
    // Nothing may sit in this layout yet; the group box around it carries the title and the size
    // policy that the content will live with.
    QCOMPARE(device->count(), 0);
    auto *deviceGroup = deviceFormsChild<QGroupBox>(&dialog, "groupBox_2");
    QCOMPARE(deviceGroup->title(), QStringLiteral("Device parameters"));
    // The width policy lets the group grow but not shrink below its size hint, while the height
    // policy makes it take up free space in the column.
    QCOMPARE(deviceGroup->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    QCOMPARE(deviceGroup->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(deviceFormsChild<QGroupBox>(&dialog, "groupBox")->title(), QStringLiteral("Common"));
    QCOMPARE(deviceFormsChild<QGroupBox>(&dialog, "groupBox_3")->title(),
             QStringLiteral("Dynamic"));

    // Names are matched letter by letter, so the spelling used here has to be the one in the form.
    // Both areas resize their content to the viewport and never show a horizontal bar, so content
    // that is too wide would be cut off rather than scrolled.
    for (const char *name : {"FPanelParamsSrollArea", "SpectrumParamsScrollArea"}) {
        auto *scroll = deviceFormsChild<QScrollArea>(&dialog, name);
        QCOMPARE(scroll->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(scroll->widgetResizable());
        // "class" is a dynamic property without a getter of its own, so it is read through
        // property() and compared as a string.
        QCOMPARE(scroll->property("class").toString(), QStringLiteral("panelwidget"));
    }
    QCOMPARE(deviceFormsChild<QLabel>(&dialog, "ParamsTitleLabel")->property("class").toString(),
             QStringLiteral("panellabel"));
    QCOMPARE(deviceFormsChild<QLabel>(&dialog, "SpectrumParamsTitleLabel")->text(),
             QStringLiteral("Spectrum parameters"));
    auto *base = deviceFormsChild<QWidget>(&dialog, "BaseParamsWidget");
    QCOMPARE(base->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    // A scroll area shows just the widget that was set on it. Being a child with the right name is
    // not enough, so the link itself is compared.
    QCOMPARE(deviceFormsChild<QScrollArea>(&dialog, "FPanelParamsSrollArea")->widget(),
             deviceFormsChild<QWidget>(&dialog, "scrollAreaWidgetContents"));
}

void TestDeviceForms::captureSettingsValues()
{
    // The form as generated, before the dialog fills it.
    QDialog dialog;
    Ui::CaptureSettingsDialog form;
    form.setupUi(&dialog);
    auto *image = deviceFormsChild<QFormLayout>(&dialog, "formLayout_3");
    deviceFormsCheckSpacing(image, 8);
    // Fifteen rows of four strings. The second row starts at entry 4 with "label_19", and a row
    // added to the form needs its four strings at the same place here. The values still read
    // "TextLabel" because no image has been measured in the bare form.
    deviceFormsCheckRows(image, {"label_18",
                                 "Image size",
                                 "MainImageSizeLabel",
                                 "TextLabel",
                                 "label_19",
                                 "Ellipse dimensions",
                                 "EllipseDimensionsLabel",
                                 "TextLabel",
                                 "label_20",
                                 "Inner circle radius",
                                 "InnerCircleRadiusLabel",
                                 "TextLabel",
                                 "label_21",
                                 "Area",
                                 "MainAreaLabel",
                                 "TextLabel",
                                 "label_22",
                                 "Normalized area",
                                 "NormAreaLabel",
                                 "TextLabel",
                                 "label_23",
                                 "Energy, 10<sup>-2</sup> Joules",
                                 "MainEnergyLabel",
                                 "TextLabel",
                                 "label_24",
                                 "Average glow intensity",
                                 "MainMidIntensityLabel",
                                 "TextLabel",
                                 "label_25",
                                 "Inner noise",
                                 "InnerNoiseLabel",
                                 "TextLabel",
                                 "label_26",
                                 "Inner noise, %",
                                 "InnerNoisePercentLabel",
                                 "TextLabel",
                                 "Innercontourlengthlbl",
                                 "Inner contour length",
                                 "InnerContourLengthLabel",
                                 "TextLabel",
                                 "label_27",
                                 "Inner contour radius",
                                 "InnerContourRadiusLabel",
                                 "TextLabel",
                                 "label_28",
                                 "Outer contour length",
                                 "OuterContourLengthLabel",
                                 "TextLabel",
                                 "label_29",
                                 "Outer contour radius",
                                 "OuterContourRadiusLabel",
                                 "TextLabel",
                                 "label_30",
                                 "Entropy coefficient",
                                 "CoeffEntropyLabel",
                                 "TextLabel",
                                 "label_31",
                                 "Form coefficient",
                                 "OuterFormCoeffLabel",
                                 "TextLabel"});
    // The caption holds mark-up for the raised exponent. The format has to be set to rich text
    // explicitly; the automatic setting would be a different value and fail here.
    QCOMPARE(deviceFormsChild<QLabel>(&dialog, "label_23")->textFormat(), Qt::RichText);

    auto *spectrum = deviceFormsChild<QFormLayout>(&dialog, "formLayout_2");
    deviceFormsCheckSpacing(spectrum, 8);
    // Eight rows. Row 5, entries 20 to 23, is the "Histogram position" heading: its two empty
    // strings tell deviceFormsCheckRows to expect no value widget. The last two values start as
    // "No" instead of "TextLabel", so they are real initial texts that a rename of placeholders
    // must not touch.
    deviceFormsCheckRows(spectrum, {"label_11",
                                    "Maximum intensity",
                                    "SpectrumMaxIntesityLabel",
                                    "TextLabel",
                                    "label_12",
                                    "Minimum intensity:",
                                    "SpectrumMinIntesityLabel",
                                    "TextLabel",
                                    "label_13",
                                    "Mean intensity:",
                                    "SpectrumMeanIntesityLabel",
                                    "TextLabel",
                                    "label_14",
                                    "Peak intensity:",
                                    "SpectrumPeakIntesityLabel",
                                    "TextLabel",
                                    "label_15",
                                    "Spectrum width:",
                                    "SpectrumWidthLabel",
                                    "TextLabel",
                                    "label_16",
                                    "Histogram position",
                                    "",
                                    "",
                                    "label_17",
                                    "Intensity:",
                                    "SpectrumHistogramIntesityLabel",
                                    "No",
                                    "label_32",
                                    "Pixel count:",
                                    "SpectrumHistogramPixelCountLabel",
                                    "No"});
    // The lower limit on the width keeps room for a count even while the label shows just "No".
    QVERIFY(deviceFormsChild<QLabel>(&dialog, "SpectrumHistogramPixelCountLabel")->minimumWidth()
            >= 60);

    // "Common": the device's ids as plain, selectable text, the radius and
    // the capture button in the label column.
    auto *common = deviceFormsChild<QFormLayout>(&dialog, "formLayout_4");
    deviceFormsCheckSpacing(common, 8);
    // The rows are checked one by one because deviceFormsCheckRows accepts nothing but labels as
    // values, and this form also holds a spin box and a button.
    QCOMPARE(common->rowCount(), 4);
    for (const char *name : {"ChipIDLabel", "SerialNumberLabel"}) {
        auto *label = deviceFormsChild<QLabel>(&dialog, name);
        QCOMPARE(label->text(), QStringLiteral("TextLabel"));
        // With plain text an id that happens to contain mark-up characters is shown as it is. The
        // interaction flags are tested bit by bit, so further flags on the label would not fail
        // the test.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByMouse);
        QVERIFY(label->textInteractionFlags() & Qt::LinksAccessibleByMouse);
    }
    auto *radius = deviceFormsChild<QSpinBox>(&dialog, "EraseRadiusSpin");
    QCOMPARE(deviceFormsCell(common, 2, QFormLayout::FieldRole), radius);
    // The range is found by trying it. Setting 5 leaves the value at 10, so 10 is the minimum;
    // 1000 is taken; 1001 ends at 1000, so that is the maximum. A spin box clamps a value set from
    // code without any error.
    QCOMPARE(radius->value(), 10);
    radius->setValue(5);
    QCOMPARE(radius->value(), 10);
    radius->setValue(1000);
    QCOMPARE(radius->value(), 1000);
    radius->setValue(1001);
    QCOMPARE(radius->value(), 1000);
    auto *get = deviceFormsChild<QToolButton>(&dialog, "GetImageButton");
    // The button sits in the caption column of row 3, so asking for the field role there would not
    // find it.
    QCOMPARE(deviceFormsCell(common, 3, QFormLayout::LabelRole), get);
    QCOMPARE(get->text(), QStringLiteral("Get image"));
    QVERIFY(get->isEnabled());

    auto *dynamic = deviceFormsChild<QFormLayout>(&dialog, "formLayout_5");
    QCOMPARE(deviceFormsCell(dynamic, 0, QFormLayout::FieldRole),
             deviceFormsChild<QComboBox>(&dialog, "FPSComboBox"));
    // The form brings no entries for this box; they have to be added by code after setupUi.
    QCOMPARE(deviceFormsChild<QComboBox>(&dialog, "FPSComboBox")->count(), 0);
    QCOMPARE(deviceFormsChild<QCheckBox>(&dialog, "RecordVideoCheck")->text(),
             QStringLiteral("Record video"));
    // The bare form starts with automatic ellipse placement, and the second check makes sure that
    // the manual choice is not set along with it.
    QVERIFY(deviceFormsChild<QRadioButton>(&dialog, "AutoEllipseRadioButton")->isChecked());
    QVERIFY(!deviceFormsChild<QRadioButton>(&dialog, "ManualEllipseRadioButton")->isChecked());
}

void TestDeviceForms::captureSettingsToolbar()
{
    // The form as generated, before the dialog fills it.
    QDialog dialog;
    Ui::CaptureSettingsDialog form;
    form.setupUi(&dialog);
    // One expected tool button. The strings are plain Latin-1 literals that the loop turns into
    // QString for the comparison, and the name doubles as the failure message.
    struct Button
    {
        const char *name;
        const char *text;
        const char *toolTip;
        bool checkable;
        Qt::ToolButtonStyle style;
    };
    // An empty string means that the property itself must be empty, as the tool tip of
    // "ResetEllipseButton" or the text of "ShowOriginalImageButton". Texts are compared for
    // icon-only buttons too, although they are not drawn there. Sector display appears twice, once
    // per toolbar, under different object names and with different button styles.
    const Button buttons[] = {
            {"ShowSectorsEllipseButton", "Show sectors", "Show sectors", true,
             Qt::ToolButtonTextBesideIcon},
            {"ResetEllipseButton", "Reset ellipse position", "", false,
             Qt::ToolButtonTextBesideIcon},
            {"CopyToClipBoardButton", "Copy to clipboard", "Copy to clipboard", false,
             Qt::ToolButtonIconOnly},
            {"SaveAsPictureButton", "Save as picture", "Save as picture", false,
             Qt::ToolButtonIconOnly},
            {"ShowSectorsButton", "Show sectors", "Show sectors", true, Qt::ToolButtonIconOnly},
            {"ShowContoursButton", "Show contours", "Show contours", true, Qt::ToolButtonIconOnly},
            {"ShowOriginalImageButton", "", "Show original image", true, Qt::ToolButtonIconOnly},
            {"ShowOldPaletteButton", "...", "Energy palette", true, Qt::ToolButtonIconOnly},
            {"ShowNewPaletteButton", "...", "Contrast palette", true, Qt::ToolButtonIconOnly},
    };
    for (const Button &b : buttons) {
        auto *button = deviceFormsChild<QToolButton>(&dialog, b.name);
        // The pointer is checked before use, with the button's name as the message, so a missing
        // entry is told apart from the others in the table.
        QVERIFY2(button, b.name);
        QCOMPARE(button->text(), QString::fromLatin1(b.text));
        QCOMPARE(button->toolTip(), QString::fromLatin1(b.toolTip));
        QCOMPARE(button->isCheckable(), b.checkable);
        QCOMPARE(button->toolButtonStyle(), b.style);
        QCOMPARE(button->iconSize(), QSize(16, 16));
        QVERIFY2(!button->icon().pixmap(16, 16).isNull(), b.name);
    }
    // The three palette buttons carry different class values, one for each place in the strip:
    // first, middle and last. Swapping two buttons in the form would also mean swapping these
    // values.
    QCOMPARE(deviceFormsChild<QWidget>(&dialog, "ShowOriginalImageButton")->property("class"),
             QVariant(QStringLiteral("noright_border")));
    QCOMPARE(deviceFormsChild<QWidget>(&dialog, "ShowOldPaletteButton")->property("class"),
             QVariant(QStringLiteral("noradius_border")));
    QCOMPARE(deviceFormsChild<QWidget>(&dialog, "ShowNewPaletteButton")->property("class"),
             QVariant(QStringLiteral("noleft_border")));
    auto *segmented = deviceFormsChild<QHBoxLayout>(&dialog, "horizontalLayout");
    // Zero spacing and exactly three items make the buttons touch, so they read as one segmented
    // control.
    QCOMPARE(segmented->spacing(), 0);
    QCOMPARE(segmented->count(), 3);

    // Toolbar of the image tab, in order.
    auto *bar = deviceFormsChild<QHBoxLayout>(&dialog, "horizontalLayout_3");
    // Items are counted with spacers included. Positions 1 and 4 are left open here, so a change
    // at those two places shows up just through the total of 7.
    QCOMPARE(bar->count(), 7);
    QCOMPARE(bar->itemAt(0)->widget()->objectName(), QStringLiteral("CopyToClipBoardButton"));
    // spacerItem() gives null for an item that holds a widget or a layout, so this tells a real
    // gap from an empty-looking widget.
    QVERIFY(bar->itemAt(2)->spacerItem());
    QCOMPARE(bar->itemAt(3)->widget()->objectName(), QStringLiteral("widget"));
    QCOMPARE(bar->itemAt(5)->widget()->objectName(), QStringLiteral("ShowContoursButton"));
    QVERIFY(bar->itemAt(6)->spacerItem());

    // The three lists below run in parallel by index with the loop. The actions are looked up
    // directly because deviceFormsChild takes a C string, not a QString.
    const QStringList actionNames{"actionShowOriginalImage", "actionShowOldPalette",
                                  "actionShowNewPalette"};
    const QStringList actionTexts{"Show original image", "Energy palette", "Contrast palette"};
    for (int i = 0; i < 3; ++i) {
        auto *action = dialog.findChild<QAction *>(actionNames.at(i));
        QVERIFY(action);
        QVERIFY(action->isCheckable());
        QCOMPARE(action->text(), actionTexts.at(i));
        // An action without a tool tip of its own falls back to its text, so the same list serves
        // for both comparisons.
        QCOMPARE(action->toolTip(), actionTexts.at(i));
        QVERIFY(!action->icon().pixmap(16, 16).isNull());
    }
}

void TestDeviceForms::captureSettingsRetranslates()
{
    // The real dialog is needed here. A plain QDialog with the form on it would not react to a
    // language change, since translating again is up to the class that owns the form.
    CaptureSettingsDialog dialog;
    auto *caption = deviceFormsChild<QLabel>(&dialog, "label_18");
    auto *tabs = deviceFormsChild<QTabWidget>(&dialog, "tabWidget");
    auto *group = deviceFormsChild<QGroupBox>(&dialog, "groupBox_3");
    auto *button = deviceFormsChild<QToolButton>(&dialog, "CopyToClipBoardButton");
    // Each text is replaced first. Without this the old and the new text would be equal and the
    // test would pass even if nothing had been translated again. The five places cover a label, a
    // tab, a group title, a tool tip and the window title.
    caption->setText(QStringLiteral("x"));
    tabs->setTabText(2, QStringLiteral("x"));
    group->setTitle(QStringLiteral("x"));
    button->setToolTip(QStringLiteral("x"));
    dialog.setWindowTitle(QStringLiteral("x"));
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers the event before it returns and does not take ownership, so the event can
    // live on the stack and the texts can be compared right away.
    QApplication::sendEvent(&dialog, &change);
    QCOMPARE(caption->text(), QStringLiteral("Image size"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Spectrum"));
    QCOMPARE(group->title(), QStringLiteral("Dynamic"));
    QCOMPARE(button->toolTip(), QStringLiteral("Copy to clipboard"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Capture settings"));
    // The same widgets, not new ones.
    QCOMPARE(deviceFormsChild<QLabel>(&dialog, "label_18"), caption);
    // findChild stops at the first match, so an equal pointer alone could hide a second label of
    // that name. Running setupUi again would create one, and the count would then be 2.
    QCOMPARE(dialog.findChildren<QLabel *>(QStringLiteral("label_18")).size(), 1);
}

void TestDeviceForms::deviceInfoForm()
{
    // The dialog fills the chip id and serial number it is given.
    DeviceInfoDialog dialog(QStringLiteral("Unknown"), QStringLiteral("Unknown"));
    QCOMPARE(dialog.objectName(), QStringLiteral("DeviceInfoDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Device info"));
    QCOMPARE(dialog.size(), QSize(225, 258));
    auto *layout = qobject_cast<QVBoxLayout *>(dialog.layout());
    QVERIFY(layout);
    QCOMPARE(layout->objectName(), QStringLiteral("verticalLayout"));
    QCOMPARE(layout->spacing(), 4);
    QCOMPARE(layout->contentsMargins(), QMargins(8, 8, 8, 8));
    QCOMPARE(layout->count(), 4);
    // The two state labels come before the grid in the layout. The cast also checks their class,
    // as a plain QLabel with the same name and text would give null.
    auto *loading = qobject_cast<InformationLabel *>(layout->itemAt(0)->widget());
    auto *error = qobject_cast<InformationLabel *>(layout->itemAt(1)->widget());
    QVERIFY(loading && error);
    QCOMPARE(loading->objectName(), QStringLiteral("LoadingLabel"));
    QCOMPARE(loading->text(), QStringLiteral("Loading device info..."));
    QCOMPARE(error->objectName(), QStringLiteral("ErrorLabel"));
    QCOMPARE(error->text(), QStringLiteral("Error loading data"));
    QCOMPARE(layout->itemAt(2)->widget(), deviceFormsChild<QWidget>(&dialog, "GridWidget"));

    auto *form = deviceFormsChild<QFormLayout>(&dialog, "formLayout");
    deviceFormsCheckSpacing(form, 8);
    // The default growth policy depends on the widget style, so the form must set it for the
    // values to widen in the same way on every platform.
    QCOMPARE(form->fieldGrowthPolicy(), QFormLayout::ExpandingFieldsGrow);
    // Seven rows. The first two values come from the constructor arguments; the other five show
    // "Unknown" although nothing was passed for them. The caption numbers do not follow the row
    // order, so "label_7" in the second row is correct.
    const QStringList rows{"label",
                           "Chip ID",
                           "ChipIDLabel",
                           "Unknown",
                           "label_7",
                           "Serial number",
                           "SerialLabel",
                           "Unknown",
                           "label_2",
                           "Initiation date",
                           "InitDateLabel",
                           "Unknown",
                           "label_3",
                           "Last capture date",
                           "LastCaptureLabel",
                           "Unknown",
                           "label_4",
                           "Last calibration date",
                           "LastCalLabel",
                           "Unknown",
                           "label_5",
                           "Total amount of scans",
                           "ExpCountLabel",
                           "Unknown",
                           "label_6",
                           "Total amount of captures",
                           "ScansCountLabel",
                           "Unknown"};
    deviceFormsCheckRows(form, rows);
    // Values from the service's reply show as the text they are.
    for (int row = 0; row < form->rowCount(); ++row) {
        // Here the rows are walked by position, so a value row added later is covered without
        // naming it.
        auto *value = qobject_cast<QLabel *>(deviceFormsCell(form, row, QFormLayout::FieldRole));
        QCOMPARE(value->textFormat(), Qt::PlainText);
        QVERIFY(value->textInteractionFlags() & Qt::TextSelectableByMouse);
        QVERIFY(value->textInteractionFlags() & Qt::LinksAccessibleByMouse);
    }
    auto *value = deviceFormsChild<QLabel>(&dialog, "InitDateLabel");
    // Read as rich text this would be a bold "2024" and an image; read as plain text it is a long
    // string with the tags visible.
    const QString marked = QStringLiteral("<b>2024</b><img src=\"x\">");
    value->setText(marked);
    // As plain text the mark-up takes its full width instead of a bold year.
    QVERIFY(value->sizeHint().width() >= value->fontMetrics().horizontalAdvance(marked) - 2);

    auto *buttons = deviceFormsChild<QDialogButtonBox>(&dialog, "buttonBox");
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Close);
    // The dialog has to be on screen first, or the last check, that it is no longer visible, would
    // hold without the click doing anything.
    dialog.show();
    QSignalSpy finished(&dialog, &QDialog::finished);
    buttons->button(QDialogButtonBox::Close)->click();
    // The count of 1 carries the proof. Rejected has the value 0, which is also the result of a
    // dialog that has not been finished, so the result alone would not show that the button works.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
}

void TestDeviceForms::selectDeviceForm()
{
    // Built through its own class, without a preceding setupUi on a plain dialog, so its
    // constructor has already run when the checks begin.
    SelectDeviceDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("SelectDeviceDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select device"));
    QCOMPARE(dialog.size(), QSize(312, 295));
    auto *layout = qobject_cast<QVBoxLayout *>(dialog.layout());
    QVERIFY(layout);
    QCOMPARE(layout->count(), 3);
    QCOMPARE(layout->contentsMargins(), QMargins(8, 8, 8, 8));

    auto *top = deviceFormsChild<QHBoxLayout>(&dialog, "horizontalLayout");
    QCOMPARE(layout->itemAt(0)->layout(), top);
    // The first item of the top row is a nested layout, not a widget, so it is reached through
    // layout(); widget() would give null there.
    QCOMPARE(top->itemAt(0)->layout()->objectName(), QStringLiteral("verticalLayout_3"));
    auto *autoButton = deviceFormsChild<QRadioButton>(&dialog, "AutoButton");
    auto *fromList = deviceFormsChild<QRadioButton>(&dialog, "FromListButton");
    QCOMPARE(autoButton->text(), QStringLiteral("Auto"));
    QVERIFY(autoButton->isChecked());
    // The button takes the free width of the row but keeps its height, which leaves the
    // description label beside it at the top.
    QCOMPARE(autoButton->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(autoButton->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(fromList->text(), QStringLiteral("Select from list:"));
    QVERIFY(!fromList->isChecked());
    auto *selected = deviceFormsChild<QLabel>(&dialog, "SelectedDeviceLabel");
    QCOMPARE(top->itemAt(1)->widget(), selected);
    QCOMPARE(selected->text(), QStringLiteral("TextLabel"));
    // Each alignment flag is tested on its own, so both must be set, while other bits are left
    // open.
    QVERIFY(selected->alignment() & Qt::AlignTop);
    QVERIFY(selected->alignment() & Qt::AlignLeft);
    QCOMPARE(selected->textFormat(), Qt::PlainText);

    auto *list = deviceFormsChild<QFrame>(&dialog, "DeviceList");
    QCOMPARE(list->frameShape(), QFrame::NoFrame);
    auto *form = deviceFormsChild<QFormLayout>(&dialog, "formLayout_2");
    // The margin of 20 on the left indents the device fields below the "Select from list:" button.
    // deviceFormsCheckSpacing expects equal margins and cannot be used here.
    QCOMPARE(form->contentsMargins(), QMargins(20, 0, 0, 0));
    QCOMPARE(form->horizontalSpacing(), 4);
    QCOMPARE(form->rowCount(), 3);
    const QStringList captions{"Device type", "Device name", "Description"};
    const QStringList fields{"TypeCombo", "NameCombo", "DescriptionText"};
    // The fields are two combo boxes and a text area, which deviceFormsCheckRows would refuse as
    // values, so captions and field names are kept in two lists that share the row index.
    for (int row = 0; row < 3; ++row) {
        auto *caption = qobject_cast<QLabel *>(deviceFormsCell(form, row, QFormLayout::LabelRole));
        QCOMPARE(caption->text(), captions.at(row));
        QCOMPARE(deviceFormsCell(form, row, QFormLayout::FieldRole)->objectName(), fields.at(row));
    }
    QVERIFY(deviceFormsChild<QPlainTextEdit>(&dialog, "DescriptionText")->isReadOnly());

    auto *buttons = deviceFormsChild<QDialogButtonBox>(&dialog, "buttonBox");
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // The device thread has listed no transport yet: a stored preference
    // still gives automatic detection, the only choice there is.
    if (!fromList->isEnabled()) {
        // With the list choice disabled, asking for a named device must leave "Auto" checked. The
        // block is skipped once the choice is enabled, so the test does not depend on how fast the
        // device thread is.
        dialog.setDevice(QStringLiteral("Emulator"), QStringLiteral("Camera"));
        QVERIFY(deviceFormsChild<QRadioButton>(&dialog, "AutoButton")->isChecked());
        QVERIFY(!fromList->isChecked());
    }

    // Cancel rejects (OK is the dialog's own handling, tested with it).
    dialog.show();
    // The spy is connected before the click, because click() runs the whole closing sequence
    // before it returns and a later spy would miss the signal.
    QSignalSpy finished(&dialog, &QDialog::finished);
    buttons->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// Runs after the last test, when the dialogs, being locals of their test functions, are already
// gone. Releasing the shared controller earlier would take it away from a dialog still in use.
void TestDeviceForms::cleanupTestCase()
{
    // The selection dialog asked the device layer for its transports.
    DeviceController::release();
}

// The moc output is included at the end because the class with Q_OBJECT is defined in this source
// file and not in a header; the generated code needs that definition above it.
VELMORA_TEST_MAIN(TestDeviceForms)
#include "tst_deviceforms.moc"
