#pragma once

#include <QJsonObject>
#include <QModelIndex>
#include <QScrollArea>
#include <QVariant>
#include <QVector>

class DeviceParametersModel;
class QComboBox;
class QFormLayout;
class QLabel;
class QToolButton;

// The panel with one input field per parameter of the open device. Edits go
// into the controller's parameter model at once; "Apply changes", loading a
// preset and the reset send the model's values to the device. Named presets
// are kept in the settings group "Presets".
class DeviceParametersEditor : public QScrollArea
{
    Q_OBJECT

public:
    explicit DeviceParametersEditor(QWidget *parent = nullptr);
    ~DeviceParametersEditor() override;

public slots:
    void writeParameters();
    void countChanged();
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QVector<int> &roles = QVector<int>());
    void textEdited(const QString &text);
    void intValueChanged(int i);
    void doubleValueChanged(double d);
    void paramsSent();
    void resetToDefaults();
    void currentPresetIndexChanged(int index);
    void loadPreset();
    void savePreset();
    void deletePreset();

private:
    void applyEdit(QObject *field, const QVariant &value);
    void loadPresets();
    void savePresets();
    void updatePresetList();
    // A write that is still waiting for the device's confirmation when the
    // device turns idle or the connection changes was dropped or failed: the
    // editor is enabled again and says so.
    void writeNotConfirmed();

    DeviceParametersModel *m_model = nullptr;
    QWidget *m_parametersArea = nullptr;
    QFormLayout *m_parametersLayout = nullptr;
    QWidget *m_presetsArea = nullptr;
    QToolButton *m_applyButton = nullptr;
    QToolButton *m_resetButton = nullptr;
    QComboBox *m_presetList = nullptr;
    QToolButton *m_loadButton = nullptr;
    QToolButton *m_saveButton = nullptr;
    QToolButton *m_deleteButton = nullptr;
    QLabel *m_writeNote = nullptr;
    QJsonObject m_presets;
    bool m_writePending = false;
};
