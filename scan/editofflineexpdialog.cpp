/*
 * Lets the user retouch the finger images of an offline experiment. setDataFile comes first: it
 * builds a grid suited to the experiment type and loads the images from the file's data string. A
 * panel's edit request reaches onEditFingerClicked, which runs the modal editor and puts the
 * accepted picture into both the panel and the grid. The data file is not changed until save,
 * which turns the grid's image set back into a data string and writes it.
 */
#include "scan/editofflineexpdialog.h"

#include "app/imagehelpers.h"
#include "app/windowhelpers.h"
#include "display/fingerpanel.h"
#include "display/fingersgridwidget.h"
#include "document/datafile.h"
#include "document/ellipse.h"
#include "document/scanimageset.h"
#include "glow/glowresult.h"
#include "glow/glowsegmentation.h"
#include "scan/editimagewindow.h"
#include "scan/imageareawidget.h"
#include "ui_editofflineexpdialog.h"

#include <QApplication>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>

#include <memory>

EditOfflineExpDialog::EditOfflineExpDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::EditOfflineExpDialog)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Stays disabled until a first edit is accepted.
    ui->SaveButton->setEnabled(false);
}

EditOfflineExpDialog::~EditOfflineExpDialog()
{
    delete ui;
}

bool EditOfflineExpDialog::isTypeSupported(ExperimentTypes::Type type)
{
    // The same three types have a case in setDataFile; a new type has to be added in both places.
    return type == ExperimentTypes::FULL_SCAN || type == ExperimentTypes::STRESSTEST_SCAN
           || type == ExperimentTypes::ONEFINGER_SCAN;
}

FingersGridWidget *EditOfflineExpDialog::newGrid()
{
    // The member is set before the return, so that setDataFile can chain the setup call and go on
    // with m_grid.
    m_grid = new FingersGridWidget(this);
    return m_grid;
}

bool EditOfflineExpDialog::setDataFile(DataFile *file)
{
    clearLayout(ui->ContainerLayout, true);
    // Dropping the pointer along with the old contents means that a null file or another type
    // leaves no grid, and save then refuses.
    m_grid = nullptr;
    if (!file)
        return false;
    // The slot is named by text, so renaming it or changing its parameter type would show up only
    // when the connection is made at run time, not when compiling.
    const char *edit = SLOT(onEditFingerClicked(FingerType::Type));
    const QString data = file->offlineDataString();
    switch (file->expType()) {
    case ExperimentTypes::STRESSTEST_SCAN:
        newGrid()->setupRingFingers(this, edit, edit, nullptr);
        break;
    case ExperimentTypes::FULL_SCAN:
        newGrid()->setupAllFingers(this, edit, edit, nullptr);
        break;
    case ExperimentTypes::ONEFINGER_SCAN: {
        // Here the setup needs the data string too, not just the loading, and the grid goes into a
        // scroll area.
        newGrid()->setupOfflineImages(data, this, edit, edit, nullptr);
        m_grid->setEditButtonsVisible(true);
        ui->ContainerLayout->addWidget(m_grid->createScrollArea());
        // The row of images keeps to the top of the dialog.
        ui->ContainerLayout->addStretch(1);
        // The result is kept so that the panels can be sized after loading and before returning.
        const bool loaded = m_grid->loadOfflineImages(data, false);
        m_grid->updatePanelSizes();
        return loaded;
    }
    default:
        return false;
    }
    m_grid->setEditButtonsVisible(true);
    ui->ContainerLayout->addWidget(m_grid);
    return m_grid->loadOfflineImages(data, false);
}

void EditOfflineExpDialog::onEditFingerClicked(FingerType::Type finger)
{
    // The panel is known only as the signal's sender, so a direct call of this slot does nothing.
    auto *panel = qobject_cast<FingerPanel *>(sender());
    if (!panel)
        return;
    // exec runs its own event loop, in which this dialog may be destroyed along with its child
    // editor. The QPointer is then null, and the method leaves without touching any member.
    QPointer<EditImageWindow> editor = new EditImageWindow(this);
    editor->setImage(panel->image(), Ellipse());
    const int answer = editor->exec();
    if (!editor)
        return;
    if (answer != QDialog::Accepted) {
        delete editor;
        return;
    }
    const QImage image = editor->imageArea()->grayImage();
    const QVector<quint32> histogram = grayHistogram(image);
    int counts[256] = {};
    // Both bounds are checked; levels the histogram lacks keep a count of 0.
    for (int i = 0; i < 256 && i < histogram.size(); ++i)
        counts[i] = int(histogram.at(i));
    panel->setImage(image, counts, false, true);

    if (auto *grid = qobject_cast<FingersGridWidget *>(panel->parentWidget())) {
        // The offline image data keeps only an image's centre: the centroid
        // of its glow, measured again on the edited picture.
        QByteArray bytes = imageBytes(image);
        auto result = std::make_unique<GlowResult>();
        segmentGlow(reinterpret_cast<unsigned char *>(bytes.data()), image.width(), image.height(),
                    30, *result, 255);
        // Only the centre is filled in; the other fields keep their defaults.
        Ellipse ellipse;
        ellipse.setCx(result->cx);
        ellipse.setCy(result->cy);
        grid->setPanelImage(panel, finger, &ellipse, image);
    }
    ui->SaveButton->setEnabled(true);
    delete editor;
}

bool EditOfflineExpDialog::picturesNotStored() const
{
    return m_grid && m_grid->imageSet() && m_grid->imageSet()->picturesNotStored();
}

bool EditOfflineExpDialog::save(DataFile *file)
{
    // Another type has no images here: its data stays as it is.
    if (!file || !m_grid || !isTypeSupported(file->expType()))
        return false;
    // A picture that cannot be read back is not saved as a scan without it.
    bool allRead = false;
    const QString data = m_grid->imageSet()->toOfflineDataString(&allRead);
    if (!allRead)
        return false;
    // The wait cursor is set after the early returns, so that each override is matched by the
    // restore below.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    file->setOfflineDataString(data);
    const bool saved = file->saveFile();
    QApplication::restoreOverrideCursor();
    return saved;
}

void EditOfflineExpDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    QPointer<FingersGridWidget> grid = m_grid;
    // The sizes are updated once control is back in the event loop, after this resize has been
    // handled. By then setDataFile may have replaced the grid, hence the guarded pointer; a
    // destroyed dialog cancels the call, being its context.
    QTimer::singleShot(0, this, [grid] {
        if (grid)
            grid->updatePanelSizes();
    });
}
