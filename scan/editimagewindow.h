#pragma once

#include "document/ellipse.h"

#include <QDialog>

class EllipsePosSettings;
class EllipsePositionWidget;
class ImageAreaWidget;
class QAction;
class QUndoGroup;
class RColorPicker;

namespace Ui {
class EditImageWindow;
}

// The modal editor of one finger image: paint strokes with undo and, when the
// image comes with a fitted ellipse, moving or reshaping that ellipse.
class EditImageWindow : public QDialog
{
    Q_OBJECT

public:
    explicit EditImageWindow(QWidget *parent = nullptr);
    ~EditImageWindow() override;

    // Shows the image at the largest zoom (1.0 to 3.0 in steps of 0.5) that fits
    // the screen's height and takes the ellipse; an ellipse without positive
    // axes offers no ellipse editing.
    void setImage(const QImage &image, const Ellipse &ellipse);

    ImageAreaWidget *imageArea() const { return m_imageArea; }
    Ellipse *ellipse() const;
    bool isEllipseChanged() const;

public slots:
    void updateButtons();

private slots:
    void on_SaveAndCloseButton_clicked();
    void on_EditEllipseButton_toggled(bool checked);
    void on_ResetEllipseButton_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    ImageAreaWidget *m_imageArea = nullptr;
    EllipsePosSettings *m_ellipseSettings = nullptr;
    Ui::EditImageWindow *ui;
    QUndoGroup *m_undoGroup = nullptr;
    QAction *m_undoAction = nullptr;
    QAction *m_redoAction = nullptr;
    RColorPicker *m_colorPicker = nullptr;
    EllipsePositionWidget *m_ellipseWidget = nullptr;
    Ellipse m_initialEllipse;
};
