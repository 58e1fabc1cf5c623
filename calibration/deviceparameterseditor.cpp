/*
 * Builds one input field per device parameter from the controller's shared model and keeps the two
 * in step. An edit goes through applyEdit into the model at once, but reaches the device only with
 * writeParameters, which Apply, Load and Reset all end in. A write locks the editor until
 * paramsSent confirms it, writeNotConfirmed gives it up or countChanged rebuilds the fields;
 * m_writePending tells these cases apart. Presets are JSON objects of parameter values, kept in
 * the settings under their names and read again before each change, because several editors can
 * share them.
 */
#include "calibration/deviceparameterseditor.h"

#include "app/appconfig.h"
#include "app/logstream.h"
#include "app/windowhelpers.h"
#include "device/devicecontroller.h"
#include "device/deviceparameter.h"
#include "device/deviceparametersmodel.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QJsonValue>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

namespace {

// Dynamic property that holds the parameter's name on its field; applyEdit reads it to find out
// what was edited.
const char paramEditorProperty[] = "param";
const char paramEditorGroup[] = "Presets";
const char paramEditorKey[] = "presetlist";
const int paramEditorMinFieldWidth = 40;

QToolButton *paramEditorButton(const QString &text, const char *name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

// The group is closed again before returning, since the settings object is shared and an open
// group would prefix the keys of later callers.
QJsonObject paramEditorStoredPresets()
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(QLatin1String(paramEditorGroup));
    const QJsonObject presets = config->jsonValue(QLatin1String(paramEditorKey), QJsonObject());
    config->endGroup();
    return presets;
}

} // namespace

// The order matters: updatePresetList sets the state of the Load and Delete buttons, so these must
// exist by then, and countChanged needs m_model and the layouts.
DeviceParametersEditor::DeviceParametersEditor(QWidget *parent)
    : QScrollArea(parent)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setStyleSheet(QStringLiteral("QScrollArea{ border-width: 0 }"));

    auto *content = new QWidget(this);
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(4, 4, 4, 4);

    m_parametersArea = new QWidget(content);
    m_parametersArea->setObjectName(QStringLiteral("parametersArea"));
    m_parametersLayout = new QFormLayout(m_parametersArea);
    m_parametersLayout->setContentsMargins(0, 0, 0, 0);
    m_parametersLayout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    contentLayout->addWidget(m_parametersArea);

    m_presetsArea = new QWidget(content);
    m_presetsArea->setObjectName(QStringLiteral("presetsArea"));
    auto *presetsLayout = new QFormLayout(m_presetsArea);
    presetsLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->addWidget(m_presetsArea);

    m_applyButton = paramEditorButton(tr("Apply changes"), "applyButton", m_presetsArea);
    m_applyButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    presetsLayout->addRow(m_applyButton);
    m_writeNote = new QLabel(tr("The device did not confirm the parameters."), m_presetsArea);
    m_writeNote->setObjectName(QStringLiteral("writeNote"));
    m_writeNote->setWordWrap(true);
    m_writeNote->hide();
    presetsLayout->addRow(m_writeNote);
    // The empty widget as the field turns this row into a plain heading for the list below.
    presetsLayout->addRow(tr("Presets"), new QWidget(m_presetsArea));
    m_presetList = new QComboBox(m_presetsArea);
    m_presetList->setObjectName(QStringLiteral("presetList"));
    presetsLayout->addRow(m_presetList);

    auto *buttonRow = new QWidget(m_presetsArea);
    auto *buttonLayout = new QHBoxLayout(buttonRow);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    buttonLayout->setSpacing(8);
    m_loadButton = paramEditorButton(tr("Load"), "loadButton", buttonRow);
    m_saveButton = paramEditorButton(tr("Save"), "saveButton", buttonRow);
    m_deleteButton = paramEditorButton(tr("Delete"), "deleteButton", buttonRow);
    buttonLayout->addWidget(m_loadButton);
    buttonLayout->addWidget(m_saveButton);
    buttonLayout->addWidget(m_deleteButton);
    buttonLayout->addStretch();
    presetsLayout->addRow(buttonRow);

    m_resetButton = paramEditorButton(tr("Reset to defaults"), "resetButton", m_presetsArea);
    m_resetButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    presetsLayout->addRow(m_resetButton);

    loadPresets();
    updatePresetList();

    contentLayout->addStretch();
    setWidget(content);

    DeviceController *controller = DeviceController::instance();
    m_model = controller->parameters();
    connect(m_model, &DeviceParametersModel::countChanged, this,
            &DeviceParametersEditor::countChanged);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &DeviceParametersEditor::dataChanged);
    connect(controller, &DeviceController::paramsSent, this, &DeviceParametersEditor::paramsSent);
    // The end of the busy state closes a write that is still pending. If paramsSent came first,
    // the flag is already cleared and nothing happens; if it comes later, it hides the note again.
    connect(controller, &DeviceController::busyChanged, this, [this, controller] {
        if (!controller->busy())
            writeNotConfirmed();
    });
    // A change of the connection in either direction also ends a pending write, so that the editor
    // does not stay locked.
    connect(controller, &DeviceController::connectedChanged, this,
            &DeviceParametersEditor::writeNotConfirmed);
    connect(m_applyButton, &QToolButton::clicked, this, &DeviceParametersEditor::writeParameters);
    connect(m_loadButton, &QToolButton::clicked, this, &DeviceParametersEditor::loadPreset);
    connect(m_saveButton, &QToolButton::clicked, this, &DeviceParametersEditor::savePreset);
    connect(m_deleteButton, &QToolButton::clicked, this, &DeviceParametersEditor::deletePreset);
    connect(m_resetButton, &QToolButton::clicked, this, &DeviceParametersEditor::resetToDefaults);
    connect(m_presetList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DeviceParametersEditor::currentPresetIndexChanged);
    // The model may hold parameters already, so the fields are built once by hand instead of
    // waiting for the signal.
    countChanged();
}

// Every change of the presets reached the settings when it was made.
DeviceParametersEditor::~DeviceParametersEditor() = default;

// Disables the whole editor, so that no value can be edited while the write runs. The flag is set
// before the controller is called, so an outcome signalled from within that call is recognized
// too.
void DeviceParametersEditor::writeParameters()
{
    setEnabled(false);
    m_writePending = true;
    m_writeNote->hide();
    DeviceController::instance()->writeParameters();
}

// Rebuilds the form from scratch. A new set of parameters also cancels the wait for a write,
// because the fields that were locked no longer exist.
void DeviceParametersEditor::countChanged()
{
    setEnabled(true);
    m_writePending = false;
    m_writeNote->hide();
    // removeRow deletes the label and the field along with the row, which also drops their
    // connections.
    while (m_parametersLayout->rowCount() > 0)
        m_parametersLayout->removeRow(0);

    for (int row = 0; row < m_model->count(); ++row) {
        DeviceParameter *parameter = m_model->parameterAt(row);
        if (!parameter)
            continue;
        QWidget *field = nullptr;
        // Both limits must be present; with just one of them the field gets the full range of its
        // type.
        const bool bounded = parameter->min().isValid() && parameter->max().isValid();
        // Each parameter type needs a case that sets field, because the code after the switch uses
        // it without a check.
        switch (parameter->type()) {
        case DeviceParameter::Integer: {
            auto *spin = new QSpinBox(m_parametersArea);
            // The range has to be set before the value, since a spin box clamps to its current
            // range: with the default 0 to 99, a value of 190 would become 99.
            if (bounded)
                spin->setRange(parameter->min().toInt(), parameter->max().toInt());
            else
                spin->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
            spin->setValue(parameter->value().toInt());
            spin->setReadOnly(parameter->readOnly());
            field = spin;
            break;
        }
        case DeviceParameter::Float: {
            auto *spin = new QDoubleSpinBox(m_parametersArea);
            // The spin box rounds to its decimals, so 1.234 is held as 1.23; dataChanged allows
            // for this when it compares.
            spin->setDecimals(2);
            if (bounded)
                spin->setRange(parameter->min().toDouble(), parameter->max().toDouble());
            else
                spin->setRange(std::numeric_limits<double>::lowest(),
                               std::numeric_limits<double>::max());
            spin->setValue(parameter->value().toDouble());
            spin->setReadOnly(parameter->readOnly());
            field = spin;
            break;
        }
        case DeviceParameter::String: {
            auto *edit = new QLineEdit(m_parametersArea);
            edit->setText(parameter->value().toString());
            edit->setReadOnly(parameter->readOnly());
            field = edit;
            break;
        }
        }
        field->setMinimumWidth(paramEditorMinFieldWidth);
        field->setProperty(paramEditorProperty, parameter->name());
        // Connected after the initial values are set, so that filling the form does not count as
        // an edit. For text, textEdited is used, which setText does not emit.
        if (auto *spin = qobject_cast<QSpinBox *>(field))
            connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this,
                    &DeviceParametersEditor::intValueChanged);
        else if (auto *spin = qobject_cast<QDoubleSpinBox *>(field))
            connect(spin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                    &DeviceParametersEditor::doubleValueChanged);
        else if (auto *edit = qobject_cast<QLineEdit *>(field))
            connect(edit, &QLineEdit::textEdited, this, &DeviceParametersEditor::textEdited);
        const QString label
                = parameter->description().isEmpty() ? parameter->name() : parameter->description();
        m_parametersLayout->addRow(label, field);
    }

    const bool any = m_parametersLayout->rowCount() > 0;
    m_parametersArea->setVisible(any);
    m_presetsArea->setVisible(any);
    m_resetButton->setEnabled(any);
    // The fields now show what the model holds; the first edit enables the button.
    m_applyButton->setEnabled(false);
}

// Finds each field by its row, so the rows of the form must stay in the order of the model's rows.
void DeviceParametersEditor::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                         const QVector<int> &)
{
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        QLayoutItem *item = m_parametersLayout->itemAt(row, QFormLayout::FieldRole);
        QWidget *field = item ? item->widget() : nullptr;
        DeviceParameter *parameter = m_model->parameterAt(row);
        if (!field || !parameter)
            continue;
        // A value that comes from the model is no edit. A field that shows
        // the value already is left alone, so that the text being typed into
        // it stays as it is.
        const QSignalBlocker blocker(field);
        if (auto *spin = qobject_cast<QSpinBox *>(field)) {
            if (spin->value() != parameter->value().toInt())
                spin->setValue(parameter->value().toInt());
        } else if (auto *spin = qobject_cast<QDoubleSpinBox *>(field)) {
            // The model's value is rounded the way the field rounds it before the two are
            // compared. With two decimals, 1.234 becomes "1.23" and then 1.23, which equals the
            // spin box value, so the field is not touched.
            const double shown
                    = QString::number(parameter->value().toDouble(), 'f', spin->decimals())
                              .toDouble();
            if (spin->value() != shown)
                spin->setValue(parameter->value().toDouble());
        } else if (auto *edit = qobject_cast<QLineEdit *>(field)) {
            if (edit->text() != parameter->value().toString())
                edit->setText(parameter->value().toString());
        }
    }
}

// sender() is valid only while a slot runs for a signal, so these three slots must be reached
// through their connections; called directly they would hand applyEdit a null field, which it
// ignores.
void DeviceParametersEditor::textEdited(const QString &text)
{
    applyEdit(sender(), QVariant(text));
}

void DeviceParametersEditor::intValueChanged(int i)
{
    applyEdit(sender(), QVariant(i));
}

void DeviceParametersEditor::doubleValueChanged(double d)
{
    applyEdit(sender(), QVariant(d));
}

void DeviceParametersEditor::applyEdit(QObject *field, const QVariant &value)
{
    if (!field)
        return;
    // The model takes the edit immediately, so savePreset also stores values that have not been
    // applied to the device.
    m_model->setParameter(field->property(paramEditorProperty).toString(), value);
    m_applyButton->setEnabled(true);
    // Edited values no longer match the chosen preset, so the list returns to "User defined". If
    // the index changes, currentPresetIndexChanged then disables Load and Delete.
    m_presetList->setCurrentIndex(0);
}

// Clearing the flag keeps a busyChanged that follows from reporting this write as unconfirmed.
void DeviceParametersEditor::paramsSent()
{
    m_writePending = false;
    m_writeNote->hide();
    setEnabled(true);
    m_applyButton->setEnabled(false);
}

void DeviceParametersEditor::writeNotConfirmed()
{
    // The busy state and the connection also change without a write from this editor, and those
    // changes must not raise the note.
    if (!m_writePending)
        return;
    m_writePending = false;
    LogStream().noquote() << "Device parameters: the write was not confirmed";
    m_writeNote->show();
    // Apply keeps its state, so after an edit the user can send the same values again.
    setEnabled(true);
}

// Puts the listed values into the model and writes at once, without waiting for Apply. The names
// must match those of the model's parameters.
void DeviceParametersEditor::resetToDefaults()
{
    static const struct
    {
        const char *name;
        int value;
    } defaults[] = {{"blacklevel", 27}, {"gain", 0},        {"voltage", 190},
                    {"frequency", 10},  {"pulsewidth", 30}, {"hi_volt", 30}};
    for (const auto &entry : defaults)
        m_model->setParameter(QLatin1String(entry.name), entry.value);
    writeParameters();
}

// Index 0 is "User defined" and has no stored preset behind it, so both buttons need an index
// above 0. Load also needs a connected, idle device because it writes immediately, while Delete
// touches just the settings.
void DeviceParametersEditor::currentPresetIndexChanged(int index)
{
    DeviceController *controller = DeviceController::instance();
    m_loadButton->setEnabled(index > 0 && controller->connected() && !controller->busy());
    m_deleteButton->setEnabled(index > 0);
}

void DeviceParametersEditor::loadPreset()
{
    const QJsonObject preset = m_presets.value(m_presetList->currentText()).toObject();
    // Fields updated through dataChanged have their signals blocked, so applyEdit does not run and
    // the loaded preset stays selected.
    m_model->setValues(preset.toVariantMap());
    writeParameters();
}

void DeviceParametersEditor::savePreset()
{
    QInputDialog dialog(this);
    dialog.setWindowTitle(tr("Name"));
    dialog.setLabelText(tr("Please enter name"));
    dialog.setTextEchoMode(QLineEdit::Normal);
    dialog.setTextValue(QString());
    dialog.setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    // Cancelling and entering nothing but spaces both give an empty name and end here; " a " is
    // stored as "a".
    const QString name
            = dialog.exec() == QDialog::Accepted ? dialog.textValue().trimmed() : QString();
    if (name.isEmpty())
        return;

    // Another editor may have stored presets meanwhile.
    loadPresets();
    if (m_presets.contains(name)) {
        // The reload may have brought in names from another editor, so the list is refreshed even
        // though nothing is saved.
        updatePresetList();
        QMessageBox::warning(this, tr("Name"), tr("Preset with this name already exists."),
                             QMessageBox::Ok);
        return;
    }
    m_presets.insert(name, QJsonObject::fromVariantMap(m_model->getValues()));
    savePresets();
    updatePresetList();
    // updatePresetList keeps the position, not the name, and the new key may have been sorted in
    // anywhere, so the new entry is looked up. Selecting it does not write to the device.
    const int index = m_presetList->findText(name, Qt::MatchFixedString);
    if (index >= 0)
        m_presetList->setCurrentIndex(index);
}

void DeviceParametersEditor::deletePreset()
{
    if (!askQuestion(this, tr("Question"), tr("Delete preset?")))
        return;
    // The name is taken before the list is rebuilt, which may change the current text. If another
    // editor has deleted the preset meanwhile, remove does nothing.
    const QString name = m_presetList->currentText();
    loadPresets();
    m_presets.remove(name);
    savePresets();
    updatePresetList();
}

void DeviceParametersEditor::loadPresets()
{
    m_presets = paramEditorStoredPresets();
}

// Stores the complete object and replaces what was there, so callers run loadPresets first to keep
// the presets of other editors.
void DeviceParametersEditor::savePresets()
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(QLatin1String(paramEditorGroup));
    config->setJson(QLatin1String(paramEditorKey), m_presets);
    config->endGroup();
}

// Refills the list from m_presets with its signals blocked, so that clearing and adding do not run
// the slot for passing indexes; the slot is called once by hand at the end.
void DeviceParametersEditor::updatePresetList()
{
    int index;
    {
        const QSignalBlocker blocker(m_presetList);
        index = m_presetList->currentIndex();
        m_presetList->clear();
        m_presetList->addItem(tr("User defined"));
        m_presetList->addItems(m_presets.keys());
    }
    // Keeps the old position within the new list. With three presets and the last one deleted,
    // index 3 meets a count of 3 and becomes 2; the -1 of a list that was empty becomes 0.
    index = qMax(0, qMin(index, m_presetList->count() - 1));
    {
        const QSignalBlocker blocker(m_presetList);
        m_presetList->setCurrentIndex(index);
    }
    currentPresetIndexChanged(index);
}
