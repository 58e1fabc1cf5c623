#pragma once

#include "scan/fingertype.h"
#include "windows/viewer/expwindow.h"

#include <QVector>

class AuraDetailsWidget;
class AuraWidget;
class ChakraWidget;
class CompareFieldsWidget;
class QActionGroup;
namespace Ui {
class BAWindow;
}

// The experiment window of before/after experiments: the "before" and the
// "after" half of one document in the energy-field, chakra and compare
// views, each of which is saved as a PNG picture. A half whose values are
// missing adds nothing to a view; a view that no half fills is not offered.
class BAWindow : public ExpWindow
{
    Q_OBJECT

public:
    explicit BAWindow(QWidget *parent = nullptr, QWidget *host = nullptr);
    ~BAWindow() override;

    bool setDataFile(DataFile *document) override;
    QToolBar *toolBar() override;

    Ui::BAWindow *form() const { return ui; }
    // Whether entry i of the energy-field picture (of the chakra picture) is
    // the "after" half.
    const QVector<bool> &auraHalves() const { return m_auraHalves; }
    const QVector<bool> &chakraHalves() const { return m_chakraHalves; }

    AuraWidget *auraWidget = nullptr;
    ChakraWidget *chakraWidget = nullptr;
    QActionGroup *viewActions = nullptr;
    AuraDetailsWidget *auraDetails = nullptr;
    CompareFieldsWidget *compareFields = nullptr;

public slots:
    void currentAuraSelectionChanged(FingerType::Type finger, int sector);
    void currentAuraLegendRowChanged(int currentrow);
    void on_actionCompare_triggered();
    void on_actionEnergy_field_triggered();
    void on_actionChakras_triggered();
    void on_EnergyFieldSaveAsPictureButton_clicked();
    void on_ChakraSaveAsPictureButton_clicked();
    void on_CompareSaveAsPictureButton_clicked();

private:
    void addHalf(const QString &title, bool before);
    void showChakraDescription(ChakraWidget *sender, int index);

    Ui::BAWindow *ui;
    QVector<bool> m_auraHalves;
    QVector<bool> m_chakraHalves;
    bool m_hasChakras = false;
    bool m_hasField = false;
};
