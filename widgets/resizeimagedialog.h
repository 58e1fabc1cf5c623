#pragma once

#include <QDialog>
#include <QSize>

class QCheckBox;
class QSpinBox;

// Asks for an image's new width and height in pixels, optionally keeping the
// ratio of the size it was opened with.
class ResizeImageDialog : public QDialog
{
    Q_OBJECT

public:
    ResizeImageDialog(QWidget *parent, int width, int height);

    // The entered size when the user accepts, an invalid QSize when not.
    static QSize getSize(QWidget *parent, int width, int height);

    QSpinBox *widthBox() const { return m_widthBox; }
    QSpinBox *heightBox() const { return m_heightBox; }
    QCheckBox *keepRatioBox() const { return m_keepRatioBox; }

private slots:
    void widthChanged(int width);
    void heightChanged(int height);
    void aspectChanged(bool value);

private:
    QSpinBox *m_widthBox = nullptr;
    QSpinBox *m_heightBox = nullptr;
    QCheckBox *m_keepRatioBox = nullptr;
    bool m_updating = false;
    int m_ratioWidth = -1;
    int m_ratioHeight = -1;
};
