/*
 * Drives the device parameter editor through its widgets and checks the three places a value can
 * be in: the fields, the controller's parameter model and the device behind it, which is the
 * emulator. Edits go from field to model and reach the device on Apply, while Reset and loading a
 * preset also send at once. Presets are kept as one JSON object in the application configuration.
 * Model, controller and configuration are shared by the tests, so init() puts them back to a known
 * state before each one, and initTestCase must have connected the emulator first.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/filehelpers.h"
#include "app/thememanager.h"
#include "calibration/deviceparameterseditor.h"
#include "device/devicecontroller.h"
#include "device/deviceparameter.h"
#include "device/deviceparametersmodel.h"
#include "tests/app/modaldialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>

namespace {

// One wanted parameter as plain data. The test lists fill it with braces, so the order of the
// fields here is the order of the values there.
struct ParamEditorTestParameter
{
    DeviceParameter::Type type;
    QString name;
    QString description;
    QVariant value;
    // A default QVariant stands for a bound that is not given. That differs from 0, which is a
    // real bound, as in the minimum of "battery".
    QVariant min;
    QVariant max;
    bool readOnly;
};

// Puts a parameter list of the test's own into the controller's model, as a
// device with other parameter names does.
void paramEditorTestSetModel(const QList<ParamEditorTestParameter> &parameters)
{
    QList<DeviceParameter *> list;
    for (const ParamEditorTestParameter &wanted : parameters) {
        auto *p = new DeviceParameter;
        p->setType(wanted.type);
        p->setName(wanted.name);
        p->setDescription(wanted.description);
        p->setMin(wanted.min);
        p->setMax(wanted.max);
        p->setValue(wanted.value);
        p->setReadOnly(wanted.readOnly);
        list << p;
    }
    DeviceController::instance()->parameters()->setParameters(list);
    // The test still owns the parameter objects after handing the list over and deletes them at
    // once, so it relies on the model not holding on to these pointers.
    qDeleteAll(list);
}

// The standard set for most tests: an integer with both bounds, a float with neither bounds nor
// description, a string, and a read-only integer. Tests refer to the start values 150, 1.5, "abc"
// and 80, so changing one here changes their expectations.
QList<ParamEditorTestParameter> paramEditorTestMixed()
{
    return {{DeviceParameter::Integer, "voltage", "Voltage", 150, 100, 250, false},
            {DeviceParameter::Float, "contrast", "", 1.5, QVariant(), QVariant(), false},
            {DeviceParameter::String, "label", "Label", "abc", QVariant(), QVariant(), false},
            {DeviceParameter::Integer, "battery", "Battery", 80, 0, 100, true}};
}

// Gives null without a message when the name or the class does not match, so a wrong name shows up
// at the first use.
template <class T>
T *paramEditorTestChild(QWidget *editor, const char *name)
{
    return editor->findChild<T *>(QLatin1String(name));
}

// Finds an input field by the parameter name in its "param" property, not by object name. Widgets
// without that property give an empty string and are passed over, so the name asked for must not
// be empty.
QWidget *paramEditorTestField(DeviceParametersEditor *editor, const QString &name)
{
    const QList<QWidget *> widgets = editor->findChildren<QWidget *>();
    for (QWidget *w : widgets)
        if (w->property("param").toString() == name)
            return w;
    return nullptr;
}

// Reads the caption that the form layout pairs with a field. A field without a label gives an
// empty string, which then fails the comparison instead of stopping the test.
QString paramEditorTestLabel(DeviceParametersEditor *editor, QWidget *field)
{
    auto *layout = qobject_cast<QFormLayout *>(
            paramEditorTestChild<QWidget>(editor, "parametersArea")->layout());
    auto *label = qobject_cast<QLabel *>(layout->labelForField(field));
    return label ? label->text() : QString();
}

QJsonObject paramEditorTestStored()
{
    // The group is a state of the shared configuration object. Every beginGroup needs its
    // endGroup, or later keys, such as those of another test, would end up below "Presets".
    AppConfig::instance()->beginGroup("Presets");
    const QJsonObject presets = AppConfig::instance()->jsonValue("presetlist", QJsonObject());
    AppConfig::instance()->endGroup();
    return presets;
}

// Replaces the whole preset list. An editor built before this call may already have read the old
// one, so tests store their presets first and create the editor afterwards.
void paramEditorTestStore(const QJsonObject &presets)
{
    AppConfig::instance()->beginGroup("Presets");
    AppConfig::instance()->setJson("presetlist", presets);
    AppConfig::instance()->endGroup();
}

void paramEditorTestSavePreset(DeviceParametersEditor *editor, const QString &name)
{
    // The handler has to be in place before the click, since the click does not return until the
    // name dialog has been closed. The name is captured by value because the handler runs later,
    // out of this statement.
    whenModalShown<QInputDialog>([name](QInputDialog *dialog) {
        dialog->setTextValue(name);
        dialog->accept();
    });
    paramEditorTestChild<QToolButton>(editor, "saveButton")->click();
}

// Select all makes the first typed key replace the old content. The text arrives key by key, so
// the field passes through intermediate values on the way, for example "-3" before "-3.25".
void paramEditorTestTypeInto(QWidget *field, const QString &text)
{
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

} // namespace

class TestDeviceParametersEditor : public QObject
{
    Q_OBJECT

private slots:
    // initTestCase runs once before the tests and init before each of them, including each data
    // row of rendersInBothThemes. cleanupTestCase runs once at the end.
    void initTestCase();
    void cleanupTestCase();
    void init();

    void fieldsFollowTheParameters();
    void noParameters();
    void editsGoIntoTheModel();
    void modelValuesAreNoEdits();
    void applyWritesToTheDevice();
    void droppedWriteEnablesTheEditorAgain();
    void resetToDefaults();
    void savingPresets();
    void loadingAPreset();
    void deletingPresets();
    void twoEditorsKeepEachOthersPresets();
    void rendersInBothThemes_data();
    void rendersInBothThemes();
};

void TestDeviceParametersEditor::initTestCase()
{
    AppConfig::instance()->load(configFilePath());
    DebugLogger::instance()->init(QStringLiteral("logs"));
    // The emulator is chosen before this file first asks for the controller, so that the choice is
    // already stored when the controller starts.
    AppConfig::instance()->setValue("device/hardware", "Emulator");
    AppConfig::instance()->setValue("device/hardwarename", QString());
    DeviceController *controller = DeviceController::instance();
    // The connection and the parameter list can arrive at different times, so both are waited for
    // together, for up to 15 seconds. Replacing the model before the device has delivered its own
    // three parameters could have the test list overwritten.
    QTRY_VERIFY_WITH_TIMEOUT(controller->connected() && controller->parameters()->count() == 3,
                             15000);
    QTRY_VERIFY(!controller->busy());
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
}

void TestDeviceParametersEditor::cleanupTestCase()
{
    // The last data row of the theme test leaves the dark theme set. The controller is then
    // released before the configuration, the reverse of the order in which initTestCase set them
    // up.
    ThemeManager::instance()->setDark(false);
    DeviceController::release();
    AppConfig::release();
}

void TestDeviceParametersEditor::init()
{
    // Clears presets that an earlier test saved. A test that wants its own presets or parameters
    // sets them after this, at the start of its body.
    paramEditorTestStore(QJsonObject());
    paramEditorTestSetModel(paramEditorTestMixed());
    // A write started by the previous test may still be running; an editor made while the
    // controller is busy would not start from the normal state.
    QTRY_VERIFY(!DeviceController::instance()->busy());
}

void TestDeviceParametersEditor::fieldsFollowTheParameters()
{
    // Five parameters, each showing a different case: two bounds, one bound without a description,
    // no bounds, read-only with bounds, and a string.
    paramEditorTestSetModel(
            {{DeviceParameter::Integer, "voltage", "Voltage", 150, 100, 250, false},
             {DeviceParameter::Integer, "gain", "", -7, 0, QVariant(), false},
             {DeviceParameter::Float, "contrast", "Contrast", 1.5, QVariant(), QVariant(), false},
             {DeviceParameter::Float, "level", "Level", 0.25, 0.0, 2.0, true},
             {DeviceParameter::String, "label", "Label", "abc", QVariant(), QVariant(), false}});
    DeviceParametersEditor editor;

    auto *voltage = qobject_cast<QSpinBox *>(paramEditorTestField(&editor, "voltage"));
    QVERIFY(voltage);
    QCOMPARE(voltage->minimum(), 100);
    QCOMPARE(voltage->maximum(), 250);
    QCOMPARE(voltage->value(), 150);
    QCOMPARE(paramEditorTestLabel(&editor, voltage), QStringLiteral("Voltage"));

    // One bound alone gives the whole integer range; the name stands in for
    // the missing description.
    auto *gain = qobject_cast<QSpinBox *>(paramEditorTestField(&editor, "gain"));
    QVERIFY(gain);
    QCOMPARE(gain->minimum(), std::numeric_limits<int>::min());
    QCOMPARE(gain->maximum(), std::numeric_limits<int>::max());
    // The value -7 lies below the given minimum of 0 and is still kept, since a single bound does
    // not limit the field.
    QCOMPARE(gain->value(), -7);
    QCOMPARE(paramEditorTestLabel(&editor, gain), QStringLiteral("gain"));

    auto *contrast = qobject_cast<QDoubleSpinBox *>(paramEditorTestField(&editor, "contrast"));
    QVERIFY(contrast);
    QCOMPARE(contrast->decimals(), 2);
    // Without bounds the double field must reach close to the smallest double instead of the spin
    // box default of 0 to 99.99, or the negative number typed next could not be entered.
    QVERIFY(contrast->minimum() < -1e300);
    paramEditorTestTypeInto(contrast, "-3.25");
    QCOMPARE(DeviceController::instance()->parameters()->parameter("contrast").toDouble(), -3.25);

    auto *level = qobject_cast<QDoubleSpinBox *>(paramEditorTestField(&editor, "level"));
    // The read-only parameter still gets an input field of the normal class, one that shows its
    // value and range but takes no typing.
    QVERIFY(level && level->isReadOnly());
    QCOMPARE(level->maximum(), 2.0);
    QVERIFY(!voltage->isReadOnly());

    auto *label = qobject_cast<QLineEdit *>(paramEditorTestField(&editor, "label"));
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("abc"));
    // The casts give both entries the same pointer type, which the braced list needs.
    for (QWidget *field : {static_cast<QWidget *>(voltage), static_cast<QWidget *>(label)})
        QVERIFY(field->minimumWidth() >= 40);

    // A device with other parameters rebuilds the rows in its order.
    paramEditorTestSetModel(
            {{DeviceParameter::String, "mode", "Mode", "x", QVariant(), QVariant(), false}});
    // The old rows are gone after the new list is set, so fields have to be looked up again; the
    // pointers taken above must not be used from here on.
    QVERIFY(!paramEditorTestField(&editor, "voltage"));
    QVERIFY(qobject_cast<QLineEdit *>(paramEditorTestField(&editor, "mode")));
}

void TestDeviceParametersEditor::noParameters()
{
    DeviceParametersEditor editor;
    // isVisible() is false for children of a window that was never shown. Without show() the later
    // checks for hidden areas would pass for the wrong reason.
    editor.show();
    QVERIFY(paramEditorTestChild<QWidget>(&editor, "presetsArea")->isVisible());
    QVERIFY(paramEditorTestChild<QToolButton>(&editor, "resetButton")->isEnabled());
    // Clearing the model while the editor is open must take effect at once, as nothing waits for
    // events before the checks. The editor as a whole stays enabled and just its contents go away.
    DeviceController::instance()->parameters()->clear();
    QVERIFY(!paramEditorTestChild<QWidget>(&editor, "parametersArea")->isVisible());
    QVERIFY(!paramEditorTestChild<QWidget>(&editor, "presetsArea")->isVisible());
    QVERIFY(!paramEditorTestChild<QToolButton>(&editor, "resetButton")->isEnabled());
    QVERIFY(!paramEditorTestChild<QToolButton>(&editor, "applyButton")->isEnabled());
    QVERIFY(editor.isEnabled());
}

void TestDeviceParametersEditor::editsGoIntoTheModel()
{
    paramEditorTestStore(QJsonObject{{"Night", QJsonObject{{"voltage", 150}}}});
    DeviceParametersEditor editor;
    editor.show();
    auto *presets = paramEditorTestChild<QComboBox>(&editor, "presetList");
    // Entry 0 of the list stands for no preset, so the single stored preset is at index 1.
    presets->setCurrentIndex(1);
    auto *apply = paramEditorTestChild<QToolButton>(&editor, "applyButton");
    QVERIFY(!apply->isEnabled());
    DeviceParametersModel *model = DeviceController::instance()->parameters();

    auto *voltage = paramEditorTestField(&editor, "voltage");
    // One step up takes 150 to 151. The model follows without Apply, and the edit moves the preset
    // choice back to entry 0, which in turn disables loading.
    QTest::keyClick(voltage, Qt::Key_Up);
    QCOMPARE(model->parameter("voltage").toInt(), 151);
    QVERIFY(apply->isEnabled());
    QCOMPARE(presets->currentIndex(), 0);
    QVERIFY(!paramEditorTestChild<QToolButton>(&editor, "loadButton")->isEnabled());
    QTest::keyClick(voltage, Qt::Key_Down);
    QCOMPARE(model->parameter("voltage").toInt(), 150);
    // Back at 150 the value equals the starting one, yet Apply stays enabled. An edit counts as
    // such even if it restores the old value; the editor does not compare.
    QVERIFY(apply->isEnabled());

    paramEditorTestTypeInto(paramEditorTestField(&editor, "label"), "xyz");
    QCOMPARE(model->parameter("label").toString(), QStringLiteral("xyz"));
    // Nothing was sent.
    QVERIFY(editor.isEnabled());
}

void TestDeviceParametersEditor::modelValuesAreNoEdits()
{
    paramEditorTestStore(QJsonObject{{"Night", QJsonObject{{"voltage", 150}}}});
    DeviceParametersEditor editor;
    auto *presets = paramEditorTestChild<QComboBox>(&editor, "presetList");
    presets->setCurrentIndex(1);
    DeviceParametersModel *model = DeviceController::instance()->parameters();
    // The opposite direction to editsGoIntoTheModel: the fields must take over the new values
    // without treating them as edits. Otherwise the preset choice would fall back to entry 0 and
    // Apply would be enabled.
    model->setParameter("voltage", 200);
    model->setParameter("label", "from device");
    model->setParameter("contrast", 1.23456);
    QCOMPARE(qobject_cast<QSpinBox *>(paramEditorTestField(&editor, "voltage"))->value(), 200);
    QCOMPARE(qobject_cast<QLineEdit *>(paramEditorTestField(&editor, "label"))->text(),
             QStringLiteral("from device"));
    // With two decimals the field shows 1.23 for 1.23456. Writing the shown value back would lose
    // the rest.
    QCOMPARE(qobject_cast<QDoubleSpinBox *>(paramEditorTestField(&editor, "contrast"))->value(),
             1.23);
    // The shown rounding does not go back into the model, and the preset
    // stays selected.
    QCOMPARE(model->parameter("contrast").toDouble(), 1.23456);
    QCOMPARE(presets->currentIndex(), 1);
    QVERIFY(!paramEditorTestChild<QToolButton>(&editor, "applyButton")->isEnabled());
}

void TestDeviceParametersEditor::applyWritesToTheDevice()
{
    DeviceParametersEditor editor;
    // The spy must exist before the click so that the signal of this write is counted.
    QSignalSpy sent(DeviceController::instance(), &DeviceController::paramsSent);
    QTest::keyClick(paramEditorTestField(&editor, "voltage"), Qt::Key_Up);
    auto *apply = paramEditorTestChild<QToolButton>(&editor, "applyButton");
    QTest::mouseClick(apply, Qt::LeftButton);
    // The editor is locked straight after the click and stays so until the write is over, which
    // keeps new edits out in between.
    QVERIFY(!editor.isEnabled());
    QTRY_COMPARE(sent.count(), 1);
    QVERIFY(editor.isEnabled());
    QVERIFY(!apply->isEnabled());
    // The editor is never shown in this test, so isVisible() would be false in any case.
    // isVisibleTo() asks whether the note would appear if the editor were shown.
    QVERIFY(!paramEditorTestChild<QLabel>(&editor, "writeNote")->isVisibleTo(&editor));
}

void TestDeviceParametersEditor::droppedWriteEnablesTheEditorAgain()
{
    DeviceController *controller = DeviceController::instance();
    DeviceParametersEditor editor;
    QSignalSpy sent(controller, &DeviceController::paramsSent);
    // A running series keeps the controller busy, so the write that follows is dropped. The wait
    // is needed because the controller does not become busy at once.
    controller->startSerie(100, 1000, 7);
    QTRY_VERIFY(controller->busy());
    QTest::keyClick(paramEditorTestField(&editor, "voltage"), Qt::Key_Up);
    QTest::mouseClick(paramEditorTestChild<QToolButton>(&editor, "applyButton"), Qt::LeftButton);
    // The click locks the editor even though the controller is occupied, so something other than a
    // finished write has to unlock it.
    QVERIFY(!editor.isEnabled());
    controller->stopSerie();
    QTRY_VERIFY(!controller->busy());
    // The end of the busy state unlocks the editor. The note and the enabled Apply button tell the
    // user that the values are still unsent and can be sent again.
    QVERIFY(editor.isEnabled());
    QVERIFY(paramEditorTestChild<QLabel>(&editor, "writeNote")->isVisibleTo(&editor));
    QVERIFY(paramEditorTestChild<QToolButton>(&editor, "applyButton")->isEnabled());
    // Still zero, so the editor was not unlocked by a late success of the dropped write.
    QCOMPARE(sent.count(), 0);

    // The next write that the device takes clears the note.
    QTest::mouseClick(paramEditorTestChild<QToolButton>(&editor, "applyButton"), Qt::LeftButton);
    QTRY_COMPARE(sent.count(), 1);
    QTRY_VERIFY(!controller->busy());
    QVERIFY(editor.isEnabled());
    QVERIFY(!paramEditorTestChild<QLabel>(&editor, "writeNote")->isVisibleTo(&editor));
}

void TestDeviceParametersEditor::resetToDefaults()
{
    // Three cases for the defaults: "voltage" has a maximum below its default, "gain" has a
    // default inside its range, and "fan_timeout" must keep its current value of 9.
    paramEditorTestSetModel({{DeviceParameter::Integer, "voltage", "Voltage", 150, 100, 180, false},
                             {DeviceParameter::Integer, "gain", "Gain", 5, 0, 10, false},
                             {DeviceParameter::Integer, "fan_timeout", "Fan", 9, 0, 255, false}});
    DeviceParametersEditor editor;
    QSignalSpy sent(DeviceController::instance(), &DeviceController::paramsSent);
    QTest::mouseClick(paramEditorTestChild<QToolButton>(&editor, "resetButton"), Qt::LeftButton);
    DeviceParametersModel *model = DeviceController::instance()->parameters();
    QCOMPARE(model->parameter("voltage").toInt(), 180); // 190 clamped
    QCOMPARE(model->parameter("gain").toInt(), 0);
    QCOMPARE(model->parameter("fan_timeout").toInt(), 9);
    QCOMPARE(qobject_cast<QSpinBox *>(paramEditorTestField(&editor, "voltage"))->value(), 180);
    // Reset sends the values by itself, as no click on Apply comes before this signal.
    QTRY_COMPARE(sent.count(), 1);
    QVERIFY(editor.isEnabled());
}

void TestDeviceParametersEditor::savingPresets()
{
    DeviceParametersEditor editor;
    auto *presets = paramEditorTestChild<QComboBox>(&editor, "presetList");
    // The blanks around the name are cut off before saving, so both the entry and the stored key
    // read "Night".
    paramEditorTestSavePreset(&editor, "  Night  ");
    // Entry 0 for no preset plus the saved one makes 2. The new preset is selected right away,
    // which enables both loading and deleting.
    QCOMPARE(presets->count(), 2);
    QCOMPARE(presets->currentText(), QStringLiteral("Night"));
    QVERIFY(paramEditorTestChild<QToolButton>(&editor, "deleteButton")->isEnabled());
    QVERIFY(paramEditorTestChild<QToolButton>(&editor, "loadButton")->isEnabled());

    // Stored at once, with every parameter, read-only ones included.
    const QJsonObject stored = paramEditorTestStored();
    // The keys of a QJsonObject come back sorted, so the expected lists in these tests are in
    // sorted order, not in the order of saving.
    QCOMPARE(stored.keys(), QStringList{"Night"});
    const QJsonObject night = stored.value("Night").toObject();
    QCOMPARE(night.value("voltage"), QJsonValue(150));
    QCOMPARE(night.value("contrast"), QJsonValue(1.5));
    QCOMPARE(night.value("label"), QJsonValue("abc"));
    QCOMPARE(night.value("battery"), QJsonValue(80));

    // A lower-case twin is a preset of its own; the selection falls on the
    // first entry that matches regardless of case.
    paramEditorTestSavePreset(&editor, "night");
    QCOMPARE(paramEditorTestStored().keys(), (QStringList{"Night", "night"}));
    QCOMPARE(presets->currentText(), QStringLiteral("Night"));

    // A name in use is refused; a blank one is ignored.
    QString warning;
    // Two handlers are waiting during the next save: this one for the warning box and the one
    // inside paramEditorTestSavePreset for the name dialog. Each reacts to its own dialog class.
    // The text is copied out because the box is gone by the time it is compared.
    whenModalShown<QMessageBox>([&warning](QMessageBox *box) {
        warning = box->text();
        box->accept();
    });
    paramEditorTestSavePreset(&editor, "Night");
    QCOMPARE(warning, QStringLiteral("Preset with this name already exists."));
    // No handler for a message box is set this time, so a blank name has to be dropped without any
    // warning.
    paramEditorTestSavePreset(&editor, "   ");
    QCOMPARE(paramEditorTestStored().size(), 2);
    // Two stored presets and entry 0, so neither refused name has left an entry behind.
    QCOMPARE(presets->count(), 3);
}

void TestDeviceParametersEditor::loadingAPreset()
{
    // "Bright" does not match the parameter list exactly: "other" is no parameter of the device
    // and is skipped, while "label" is missing from the preset and keeps its value "abc".
    paramEditorTestStore(
            QJsonObject{{"Bright", QJsonObject{{"voltage", 240}, {"contrast", 2.75}, {"other", 3}}},
                        {"Same", QJsonObject{{"voltage", 150}}}});
    DeviceParametersEditor editor;
    QSignalSpy sent(DeviceController::instance(), &DeviceController::paramsSent);
    auto *presets = paramEditorTestChild<QComboBox>(&editor, "presetList");
    QCOMPARE(presets->count(), 3);
    // Looking up the index by text keeps the test independent of the order of the entries.
    presets->setCurrentIndex(presets->findText("Bright"));
    QTest::mouseClick(paramEditorTestChild<QToolButton>(&editor, "loadButton"), Qt::LeftButton);
    DeviceParametersModel *model = DeviceController::instance()->parameters();
    QCOMPARE(model->parameter("voltage").toInt(), 240);
    QCOMPARE(model->parameter("contrast").toDouble(), 2.75);
    QCOMPARE(model->parameter("label").toString(), QStringLiteral("abc"));
    QCOMPARE(qobject_cast<QSpinBox *>(paramEditorTestField(&editor, "voltage"))->value(), 240);
    // The loaded values are no edit: the preset stays selected.
    QCOMPARE(presets->currentText(), QStringLiteral("Bright"));
    // Loading sends to the device at once, with the same locking as Apply. After the write there
    // is nothing left to apply, so that button ends up disabled.
    QVERIFY(!editor.isEnabled());
    QTRY_COMPARE(sent.count(), 1);
    QVERIFY(editor.isEnabled());
    QVERIFY(!paramEditorTestChild<QToolButton>(&editor, "applyButton")->isEnabled());
}

void TestDeviceParametersEditor::deletingPresets()
{
    paramEditorTestStore(QJsonObject{{"A", QJsonObject{{"voltage", 120}}},
                                     {"B", QJsonObject{{"voltage", 130}}}});
    DeviceParametersEditor editor;
    auto *presets = paramEditorTestChild<QComboBox>(&editor, "presetList");
    // The presets come in key order behind entry 0, so index 2 is "B".
    presets->setCurrentIndex(2);

    // Answering No must leave both presets stored. The handler serves one dialog, so a new one is
    // set before each click.
    whenModalShown<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::No)->click(); });
    paramEditorTestChild<QToolButton>(&editor, "deleteButton")->click();
    QCOMPARE(paramEditorTestStored().size(), 2);

    whenModalShown<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
    paramEditorTestChild<QToolButton>(&editor, "deleteButton")->click();
    QCOMPARE(paramEditorTestStored().keys(), QStringList{"A"});
    // After the deletion the choice moves to the preset that is left, and the next click therefore
    // deletes "A" without selecting it.
    QCOMPARE(presets->currentText(), QStringLiteral("A"));

    whenModalShown<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
    paramEditorTestChild<QToolButton>(&editor, "deleteButton")->click();
    QVERIFY(paramEditorTestStored().isEmpty());
    // With no presets left, entry 0 remains and is selected, so there is nothing that could be
    // loaded or deleted.
    QCOMPARE(presets->count(), 1);
    QCOMPARE(presets->currentIndex(), 0);
    QVERIFY(!paramEditorTestChild<QToolButton>(&editor, "loadButton")->isEnabled());
    QVERIFY(!paramEditorTestChild<QToolButton>(&editor, "deleteButton")->isEnabled());
}

void TestDeviceParametersEditor::twoEditorsKeepEachOthersPresets()
{
    paramEditorTestStore(QJsonObject{{"Old", QJsonObject{{"voltage", 120}}}});
    // Both editors are created while "Old" is the sole preset. The second does not learn of "One"
    // from its start state, so saving has to add to what is stored at that moment instead of
    // writing back an old copy. They live on the heap so that they can be closed before the last
    // check.
    auto *first = new DeviceParametersEditor;
    auto *second = new DeviceParametersEditor;
    paramEditorTestSavePreset(first, "One");
    paramEditorTestSavePreset(second, "Two");
    QCOMPARE(paramEditorTestStored().keys(), (QStringList{"Old", "One", "Two"}));

    // Deleting in one editor keeps what the other one added meanwhile.
    auto *presets = paramEditorTestChild<QComboBox>(first, "presetList");
    presets->setCurrentIndex(presets->findText("Old"));
    whenModalShown<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
    paramEditorTestChild<QToolButton>(first, "deleteButton")->click();
    QCOMPARE(paramEditorTestStored().keys(), (QStringList{"One", "Two"}));
    // Entry 0 and two presets: the list of the first editor now also shows "Two", which the second
    // one saved.
    QCOMPARE(presets->count(), 3);

    // Closing the editors changes nothing more.
    delete second;
    delete first;
    QCOMPARE(paramEditorTestStored().keys(), (QStringList{"One", "Two"}));
}

// One run per theme; the row name appears in the test output next to the function name.
void TestDeviceParametersEditor::rendersInBothThemes_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestDeviceParametersEditor::rendersInBothThemes()
{
    QFETCH(bool, dark);
    // The theme is set before the editor is created, so the widgets are built and measured under
    // it.
    ThemeManager::instance()->setDark(dark);
    paramEditorTestStore(QJsonObject{{"Night", QJsonObject{{"voltage", 150}}}});
    DeviceParametersEditor editor;
    // A narrow column is chosen on purpose for the checks below: 260 pixels have to hold captions,
    // fields and button texts.
    editor.resize(260, 420);
    editor.show();
    // Sizes and positions are final once the window is on screen; measuring earlier could read
    // values from before the layout ran.
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    const QImage shot = editor.grab().toImage();
    // Pictures are written just when this variable names a directory, one per theme, such as
    // parameterseditor-dark.png. The checks do not depend on it.
    const QString dir = qEnvironmentVariable("VELMORA_SHOT_DIR");
    if (!dir.isEmpty())
        shot.save(dir + QStringLiteral("/parameterseditor-%1.png").arg(dark ? "dark" : "light"));
    // Every button shows its whole text, and the rows fit the width (the
    // unbounded number fields would ask for hundreds of digits).
    for (QToolButton *button : editor.findChildren<QToolButton *>())
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
    // A maximum of 0 means that there is nothing to scroll sideways, so the content is no wider
    // than the viewport.
    QCOMPARE(editor.horizontalScrollBar()->maximum(), 0);
    for (const char *name : {"voltage", "contrast", "label", "battery"}) {
        QWidget *field = paramEditorTestField(&editor, name);
        QVERIFY(field->width() >= 40);
        // right() is left plus width minus 1. A field that starts at 100 and is 160 wide ends at
        // 259 and just fits a viewport of 260.
        QVERIFY(field->geometry().right() < editor.viewport()->width());
    }
}

// The generated moc code follows the class it describes, since the class is declared in this
// source file.
VELMORA_TEST_MAIN(TestDeviceParametersEditor)
#include "tst_deviceparameterseditor.moc"
