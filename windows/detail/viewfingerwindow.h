#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <QWidget>

class FingerPanel;
class FingerParam;
class FingerProperty;
class ImageHistogramWidget;
class IsolinePlot;
class NoFocusDelegate;
class QPrinter;

namespace Ui {
class ViewFingerWindow;
}

// The detail window of one finger image: the picture with palettes and
// sectors beside its main values (Main), the grey-level spectrum (Spectrum),
// the contour distances (Isoline, not offered), a table of every value of the
// whole image and of each sector with its export (Information) and the
// capture settings (Device). The picture can be copied, saved and printed.
// Opened as a window of its own by showFinger, or embedded and filled with
// setFingerParam. Deletes itself when closed.
class ViewFingerWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ViewFingerWindow(QWidget *parent = nullptr);
    ~ViewFingerWindow() override;

    // Opens a new top-level window for the finger with the sectors (indices
    // from 0) selected; fileNameBase starts the names of its pictures and
    // exports. Nothing opens without a finger (null is returned).
    static ViewFingerWindow *showFinger(FingerParam *param, const QList<int> &sectors,
                                        const QString &fileNameBase, bool statSectors, int palette);
    // The same with one sector; -1 selects none. Note that a braced empty
    // list ({}) picks this overload with sector 0: pass QList<int>() instead.
    static ViewFingerWindow *showFinger(FingerParam *param, int sector, const QString &fileNameBase,
                                        bool statSectors, int palette);

    // Fills every page anew; null empties them.
    void setFingerParam(FingerParam *param, bool statSectors);
    void selectSectors(const QVector<int> &sectors);
    void setImagePalette(int palette);
    void setShowFingerName(bool show);

    // Header of the printed page and start of the proposed file names: the
    // opener's base name and "(<finger> finger)"; empty for a window that
    // showFinger did not open.
    QString fileTitle() const;
    // For an embedded view: the proposed name of its pictures and exports
    // (before the extension), "%1" standing for the shown finger's name;
    // when set it takes the place of the title above.
    void setFileNamePattern(const QString &pattern) { m_fileNamePattern = pattern; }
    QString fileNamePattern() const { return m_fileNamePattern; }

    FingerPanel *panel() const { return m_fingerPanel; }
    // The finger shown; null for an empty window.
    const FingerParam *fingerParam() const { return m_param; }
    ImageHistogramWidget *histogramWidget() const { return m_histogramWidget; }
    IsolinePlot *isolinePlot() const { return m_isolinePlot; }
    Ui::ViewFingerWindow *form() const { return ui; }

private slots:
    void on_CopyToClipBoardButton_clicked();
    void on_SaveAsPictureButton_clicked();
    void on_PrintButton_clicked();
    void on_ShowSectorsButton_toggled(bool checked);
    void on_ShowContoursButton_toggled(bool checked);
    void on_actionShowOriginalImage_triggered();
    void on_actionShowOldPalette_triggered();
    void on_actionShowNewPalette_triggered();
    void paintRequested(QPrinter *printer);
    void histogramSelected(int index);
    void on_ViewSectorsComboBox_currentIndexChanged(int index);
    void on_InfoExportToCSVButton_clicked();
    void on_actionMain_triggered();
    void on_actionSpectrum_triggered();
    void on_actionIsoline_triggered();
    void on_actionInformation_triggered();
    void on_actionDevice_triggered();
    void on_ShowFingerParamsInfopushButton_clicked();

private:
    void addInfoRow(const QString &name, QObject *source);
    void setInfoCell(const QVariant &value, FingerProperty *property, int column);
    void setupInfoTable();
    void fillDevicePage(FingerParam *param);
    void clearPages();
    void setSectorChoice(int index);
    void showPaletteChecks();

    QString m_fileNameBase;
    QString m_fileNamePattern;
    bool m_hasFileName = false;
    Ui::ViewFingerWindow *ui;
    FingerPanel *m_fingerPanel = nullptr;
    const FingerParam *m_param = nullptr;
    ImageHistogramWidget *m_histogramWidget = nullptr;
    IsolinePlot *m_isolinePlot = nullptr;
    QVector<QStringList> m_sectorValues;
    QVector<NoFocusDelegate *> m_columnDelegates;
};
