#pragma once

#include "scan/fingertype.h"
#include "windows/viewer/expwindow.h"

class FingersGridWidget;
class QActionGroup;
class SEBContainerWidget;
namespace Ui {
class ParametersWindow;
}

// The window of stress tests: the analysis page with the stress and energy
// bars (and balance, resilience and energy reserve where the document has
// them) and the page of the two ring fingers, with their palettes, picture
// saves, the table export and the finger details. The viewer keeps one for
// every stress-test document it shows; the palette chosen last is stored
// when the window goes ("viewParams/palette").
class ParametersWindow : public ExpWindow
{
    Q_OBJECT

public:
    explicit ParametersWindow(QWidget *parent = nullptr, QWidget *host = nullptr);
    ~ParametersWindow() override;

    // Fills both pages from the document and offers the pages (and the
    // export) that could be filled and the account may view; refuses nothing.
    bool setDataFile(DataFile *file) override;
    QToolBar *toolBar() override;

    // Gives every ring-finger panel the palette (0 the grey picture, 1 the
    // energy palette, 2 the contrast palette).
    void applyImagePalette(int palette);

    Ui::ParametersWindow *form() const { return ui; }
    QActionGroup *viewGroup() const { return m_viewGroup; }
    SEBContainerWidget *analysisBars() const { return m_analysis; }
    FingersGridWidget *fingersGrid() const { return m_fingers; }

private slots:
    void fingerPanelClicked(FingerType::Type finger);
    void on_actionFingers_triggered();
    void on_actionParameters_triggered();
    void on_actionExport_to_CSV_triggered();
    void on_AnalysisSaveAsPictureButton_clicked();
    void on_FingersSaveAsPictureButton_clicked();
    void on_actionShowOriginalImage_triggered();
    void on_actionShowOldPalette_triggered();
    void on_actionShowNewPalette_triggered();

private:
    // Asks for a PNG file with the suffix in the proposed name; empty when
    // cancelled.
    QString askPictureFile(const QString &suffix);
    void reportPictureNotSaved(const QString &fileName);

    Ui::ParametersWindow *ui;
    QActionGroup *m_viewGroup;
    SEBContainerWidget *m_analysis;
    FingersGridWidget *m_fingers;
};
