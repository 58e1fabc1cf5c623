#pragma once

#include "document/experimenttypes.h"
#include "scan/fingertype.h"

#include <QDialog>

class DataFile;
class FingersGridWidget;

namespace Ui {
class EditOfflineExpDialog;
}

// Retouching the finger images of an experiment kept offline before it is
// uploaded: the images in a finger grid, each opened in the finger image
// editor, and on "Save changes" written back into the experiment file.
// Full scans, stress tests and one-finger series have such images.
class EditOfflineExpDialog : public QDialog
{
    Q_OBJECT

public:
    explicit EditOfflineExpDialog(QWidget *parent = nullptr);
    ~EditOfflineExpDialog() override;

    static bool isTypeSupported(ExperimentTypes::Type type);

    // Builds the grid for the file's experiment type and loads its offline
    // images; false for another type or images that do not load.
    bool setDataFile(DataFile *file);
    // Whether the images did not load because a picture could not be stored
    // on this computer (a full disk), not because the file is damaged.
    bool picturesNotStored() const;
    // Writes the grid's images into the file and saves it; false when the
    // file's type has no images, a picture cannot be read back or the file
    // was not written.
    bool save(DataFile *file);

    Ui::EditOfflineExpDialog *form() const { return ui; }
    FingersGridWidget *grid() const { return m_grid; }

public slots:
    void onEditFingerClicked(FingerType::Type finger);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    FingersGridWidget *newGrid();

    Ui::EditOfflineExpDialog *ui;
    FingersGridWidget *m_grid = nullptr;
};
