#pragma once

#include <QPrintPreviewDialog>

class QAction;

// The print preview with three more tool-bar actions before "Print": "Save as
// picture" (what the preview shows, as PNG), "Save as PDF" (the document
// printed into a PDF file) and "Export" (hidden unless switched on; it only
// emits onExportToCSV, on which the owner writes its table export).
class CustomPrintPreviewDialog : public QPrintPreviewDialog
{
    Q_OBJECT

public:
    explicit CustomPrintPreviewDialog(QPrinter *printer, QWidget *parent = nullptr);

    void setExportVisible(bool visible);
    // The name that the picture and PDF file dialogs propose, without its
    // suffix; the window title when none is set.
    void setFileBaseName(const QString &name) { m_fileBaseName = name; }
    QString fileBaseName() const;
    // Prints the document into a PDF file of that name, so that the file is
    // the whole PDF or is not changed at all; warns under "Save as PDF" when
    // it could not be written. Whether it was. The dialog's printer is left
    // as it is.
    bool savePdfFile(const QString &fileName);

signals:
    void onExportToCSV();

public slots:
    void exportToPicture();
    void exportToPDF();
    void exportToCSV();

private:
    QAction *m_exportAction = nullptr;
    QString m_fileBaseName;
};
