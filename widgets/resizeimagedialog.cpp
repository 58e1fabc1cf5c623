/*
 * Asks for a size in a modal dialog whose two spin boxes drive each other while the ratio box is
 * checked. getSize() runs the dialog and reads the boxes once it is accepted. Each change slot
 * works out the other side from the size given at construction, and m_updating stops that
 * assignment from coming back as a second change.
 */
#include "widgets/resizeimagedialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

ResizeImageDialog::ResizeImageDialog(QWidget *parent, int width, int height)
    : QDialog(parent)
{
    auto *widthLabel = new QLabel(tr("Image width"), this);
    auto *heightLabel = new QLabel(tr("Image height"), this);

    m_widthBox = new QSpinBox(this);
    m_widthBox->setMaximum(15000);
    m_widthBox->setMinimum(1);
    m_widthBox->setValue(width);
    connect(m_widthBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &ResizeImageDialog::widthChanged);
    m_heightBox = new QSpinBox(this);
    m_heightBox->setMaximum(15000);
    m_heightBox->setMinimum(1);
    m_heightBox->setValue(height);
    connect(m_heightBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &ResizeImageDialog::heightChanged);

    // Taken from the arguments, not from the boxes, which clamp to 1..15000: a width of 20000
    // shows as 15000, but the ratio still uses 20000.
    m_ratioWidth = width;
    m_ratioHeight = height;

    m_keepRatioBox = new QCheckBox(tr("Keep ratio"), this);
    m_keepRatioBox->setChecked(true);
    connect(m_keepRatioBox, &QCheckBox::clicked, this, &ResizeImageDialog::aspectChanged);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                         Qt::Horizontal, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    auto *widthRow = new QHBoxLayout;
    widthRow->addWidget(widthLabel);
    widthRow->addWidget(m_widthBox);
    layout->addLayout(widthRow);
    auto *heightRow = new QHBoxLayout;
    heightRow->addWidget(heightLabel);
    heightRow->addWidget(m_heightBox);
    layout->addLayout(heightRow);
    layout->addWidget(m_keepRatioBox);
    layout->addWidget(buttons);

    setMaximumSize(300, 300);
    setModal(true);
    setWindowTitle(tr("Resize image"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

QSize ResizeImageDialog::getSize(QWidget *parent, int width, int height)
{
    ResizeImageDialog dialog(parent, width, height);
    if (dialog.exec() != QDialog::Accepted)
        return QSize();
    return QSize(dialog.m_widthBox->value(), dialog.m_heightBox->value());
}

void ResizeImageDialog::widthChanged(int width)
{
    if (!m_keepRatioBox->isChecked() || m_updating || m_ratioWidth <= 0)
        return;
    m_updating = true;
    // The integer division drops the fraction: opened at 400 x 300, a width of 101 gives 101 * 300
    // / 400 = 75. A result of 0 is raised to 1 by the box's minimum.
    m_heightBox->setValue(width * m_ratioHeight / m_ratioWidth);
    m_updating = false;
}

void ResizeImageDialog::heightChanged(int height)
{
    if (!m_keepRatioBox->isChecked() || m_updating || m_ratioHeight <= 0)
        return;
    m_updating = true;
    m_widthBox->setValue(height * m_ratioWidth / m_ratioHeight);
    m_updating = false;
}

void ResizeImageDialog::aspectChanged(bool value)
{
    // Switching the ratio on keeps the width and recomputes the height from it.
    if (value)
        widthChanged(m_widthBox->value());
}
