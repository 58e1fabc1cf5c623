/*
 * Runs a dialog with two editors over one picture, a paint area and an ellipse widget, of which
 * one is visible at a time. Changes in either lead to updateButtons, which decides whether saving
 * is possible and copies the brush size and colour from the paint area into the controls. setImage
 * is meant to be called before the dialog is shown; after it closes, the caller fetches the
 * results through imageArea() and ellipse(). The dialog itself stores nothing but the brush size.
 */
#include "scan/editimagewindow.h"

#include "app/appconfig.h"
#include "app/windowhelpers.h"
#include "calibration/ellipsepositionwidget.h"
#include "calibration/ellipsepossettings.h"
#include "cloud/userdata.h"
#include "scan/imageareawidget.h"
#include "widgets/rcolorpicker.h"

#include "ui_editimagewindow.h"

#include <QAction>
#include <QIcon>
#include <QUndoGroup>
#include <QUndoStack>

namespace {

const char editImageBrushSizeKey[] = "editimage/brushsize";
const int editImageDefaultBrushSize = 24;

} // namespace

EditImageWindow::EditImageWindow(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::EditImageWindow)
{
    ui->setupUi(this);
    if (UserData::instance()->checkPermission(QStringLiteral("scan"),
                                              QStringLiteral("one_finger_not_finger")))
        setWindowTitle(tr("Edit image"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    m_undoGroup = new QUndoGroup(this);
    m_imageArea = new ImageAreaWidget(this);
    // The stored brush size goes to the paint area first; updateButtons at the end of the
    // constructor carries it on to the spin box.
    m_imageArea->setBrushSize(
            AppConfig::instance()
                    ->value(QLatin1String(editImageBrushSizeKey), editImageDefaultBrushSize)
                    .toInt());
    connect(m_imageArea, &ImageAreaWidget::changed, this, &EditImageWindow::updateButtons);
    ui->MainLayout->addWidget(m_imageArea);

    m_undoGroup->addStack(m_imageArea->undoStack());
    // The group's undo and redo actions work on its active stack, so adding the stack alone would
    // not be enough.
    m_undoGroup->setActiveStack(m_imageArea->undoStack());
    m_undoAction = m_undoGroup->createUndoAction(this, tr("Undo"));
    m_undoAction->setIcon(QIcon(QStringLiteral(":/images/icons/undo.svg")));
    m_undoAction->setEnabled(false);
    ui->UndoButton->setDefaultAction(m_undoAction);
    m_redoAction = m_undoGroup->createRedoAction(this, tr("Redo"));
    m_redoAction->setIcon(QIcon(QStringLiteral(":/images/icons/redo.svg")));
    m_redoAction->setEnabled(false);
    ui->RedoButton->setDefaultAction(m_redoAction);

    // The spin box and the paint area set each other, here and in updateButtons. This comes to
    // rest because a spin box signals only a value that differs from its current one.
    connect(ui->BrushSizeSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), m_imageArea,
            &ImageAreaWidget::setBrushSize);

    m_colorPicker = new RColorPicker(this);
    m_colorPicker->setCustomColorEnabled(false);
    m_colorPicker->setText(tr("Fill color"));
    m_colorPicker->setProperty("class", QStringLiteral("defbutton"));
    QVector<QColor> greys;
    greys.reserve(256);
    // The palette holds the 256 greys from black to white and custom colours are off, so the
    // picker offers nothing but grey.
    for (int i = 0; i < 256; ++i)
        greys << QColor(i, i, i);
    m_colorPicker->setColors(greys);
    // Position 3 counts the items already in the form's layout, so rearranging that row in the
    // form moves the picker.
    ui->TopHorizontalLayout->insertWidget(3, m_colorPicker);
    connect(m_colorPicker, &RColorPicker::colorChanged, m_imageArea,
            &ImageAreaWidget::setPaintColor);

    m_ellipseSettings = new EllipsePosSettings(this);
    m_ellipseWidget = new EllipsePositionWidget(m_ellipseSettings, QSize(370, 285), this);
    m_ellipseWidget->setShowEraseRadius(false);
    m_ellipseWidget->hide();
    connect(m_ellipseWidget, &EllipsePositionWidget::changedChanged, this,
            &EditImageWindow::updateButtons);
    ui->MainLayout->addWidget(m_ellipseWidget);
    ui->MainLayout->addStretch();

    updateButtons();
}

EditImageWindow::~EditImageWindow()
{
    // The paint area is a child widget and is destroyed only after this body, so its brush size
    // can still be read.
    AppConfig::instance()->setValue(QLatin1String(editImageBrushSizeKey), m_imageArea->brushSize());
    delete ui;
}

void EditImageWindow::setImage(const QImage &image, const Ellipse &ellipse)
{
    m_imageArea->setImage(image);
    updateButtons();

    const int limit = screenSizeLessMargin(this, 20).height() - 45;
    double zoom = m_imageArea->zoom();
    // Raises the zoom by 0.5 until the picture is too tall, then takes the last step back. With a
    // limit of 900 and a height of 320 per zoom unit, 2.5 gives 800 and fits, 3.0 gives 960 and is
    // undone. The starting zoom itself is not tested, so a picture too tall even then keeps it.
    while (zoom < 3.0) {
        zoom += 0.5;
        m_imageArea->setZoom(zoom);
        if (m_imageArea->sizeHint().height() > limit) {
            zoom -= 0.5;
            m_imageArea->setZoom(zoom);
            break;
        }
    }

    // One copy is kept for the reset button, the other is the one being edited.
    m_initialEllipse.assign(&ellipse);
    this->ellipse()->assign(&ellipse);

    if (ellipse.axisA() <= 0 || ellipse.axisB() <= 0) {
        ui->EditEllipseButton->hide();
        ui->ResetEllipseButton->hide();
    } else {
        // If the button was still checked, this fires its toggled slot and brings the paint area
        // back.
        ui->EditEllipseButton->setChecked(false);
        ui->ResetEllipseButton->setEnabled(false);
    }

    // Both editors use the same scale, so the picture keeps its zoom when the user switches
    // between them.
    m_ellipseWidget->setScale(zoom);
    // The dialog now follows its size hint, and the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

Ellipse *EditImageWindow::ellipse() const
{
    return m_ellipseSettings->ellipse();
}

bool EditImageWindow::isEllipseChanged() const
{
    return m_ellipseWidget->changed();
}

void EditImageWindow::updateButtons()
{
    // Either kind of change is enough to allow saving.
    ui->SaveAndCloseButton->setEnabled(m_imageArea->isModified() || m_ellipseWidget->changed());
    m_colorPicker->setColor(m_imageArea->paintColor());
    ui->BrushSizeSpinBox->setValue(m_imageArea->brushSize());
}

void EditImageWindow::on_SaveAndCloseButton_clicked()
{
    // Only closes the dialog with the accepted result; taking over the picture is up to the
    // caller.
    accept();
}

void EditImageWindow::on_EditEllipseButton_toggled(bool checked)
{
    if (checked) {
        m_imageArea->hide();
        // The picture is handed over at each switch, so the ellipse is shown over the strokes
        // painted so far.
        m_ellipseWidget->setImage(m_imageArea->image());
        m_ellipseWidget->show();
        ui->ResetEllipseButton->setEnabled(true);
    } else {
        m_ellipseWidget->hide();
        m_imageArea->show();
        ui->ResetEllipseButton->setEnabled(false);
    }
}

void EditImageWindow::on_ResetEllipseButton_clicked()
{
    ellipse()->assign(&m_initialEllipse);
    // The flag is cleared after the assignment, so that a change noted by the assignment itself
    // does not outlast the reset.
    if (m_ellipseWidget->changed())
        m_ellipseWidget->setChanged(false);
}

void EditImageWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centring waits until the window is shown, because setImage changes its size after
    // construction.
    centerWindow(this);
}
