/*
 * Moves page options between a caller and the form's widgets, and keeps each picture's width and
 * height in proportion while they are edited. All margin and picture size spin boxes share one
 * slot, valueChanged, which finds the matching label, picture panel and partner spin box by object
 * name, so renaming a widget in the form breaks that link without a compile error. Loading,
 * clearing or restoring a picture raises its changed flag, and setting it from outside lowers the
 * flag. The caller should set the page size first, because it decides the ranges into which later
 * values must fit.
 */
#include "reports/pageoptionsdialog.h"

#include "app/windowhelpers.h"
#include "display/multiimagepanel.h"
#include "reports/pagemetrics.h"
#include "ui_pageoptionsdialog.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// The longest side, in pixels, that a loaded picture keeps; larger ones are scaled down.
constexpr int pagePictureLimit = 2000;

QString inchesText(double mm)
{
    return QString::number(mmToInches(mm), 'f', 2);
}

int pictureAlignment(const QRadioButton *left, const QRadioButton *center)
{
    if (left->isChecked())
        return Qt::AlignLeft | Qt::AlignVCenter;
    if (center->isChecked())
        return Qt::AlignCenter;
    // Right is also the answer when no button is checked.
    return Qt::AlignRight | Qt::AlignVCenter;
}

void checkPictureAlignment(int flags, QRadioButton *left, QRadioButton *center, QRadioButton *right)
{
    // Qt::AlignCenter contains the AlignHCenter bit, so testing that bit covers both. Flags
    // without a horizontal bit leave the buttons as they were.
    if (flags & Qt::AlignLeft)
        left->setChecked(true);
    if (flags & Qt::AlignHCenter)
        center->setChecked(true);
    if (flags & Qt::AlignRight)
        right->setChecked(true);
}

void showPicture(MultiImagePanel *panel, const QPixmap &pixmap)
{
    if (pixmap.isNull())
        panel->clear();
    else
        panel->setImage(0, pixmap, QString(), QString());
}

} // namespace

PageOptionsDialog::PageOptionsDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::PageOptionsDialog)
{
    ui->setupUi(this);
    ui->tabWidget->setCurrentIndex(0);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The window takes the size its layout asks for and cannot be resized by the user.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    centerWindow(this);

    const QList<QSpinBox *> spins
            = {ui->LeftMarginSpin,         ui->TopMarginSpin,          ui->RightMarginSpin,
               ui->BottomMarginSpin,       ui->HeaderPictureWidthSpin, ui->HeaderPictureHeightSpin,
               ui->FooterPictureWidthSpin, ui->FooterPictureHeightSpin};
    for (QSpinBox *spin : spins)
        connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this,
                &PageOptionsDialog::valueChanged);
    // Connected first, so that raising the form's -1 to 0 fills every label.
    for (QSpinBox *spin : spins)
        spin->setMinimum(0);

    for (MultiImagePanel *panel : {ui->HeaderPicture, ui->FooterPicture}) {
        panel->setNoImageText(tr("Empty"));
        panel->setTransformMode(Qt::SmoothTransformation);
        panel->setBgColor(palette().color(QPalette::Window));
        panel->setTextColor(palette().color(QPalette::Text));
        panel->setFontSize(font().pointSize());
        panel->setMargins(QMargins(2, 2, 2, 2));
    }
}

PageOptionsDialog::~PageOptionsDialog()
{
    delete ui;
}

void PageOptionsDialog::setPageSize(const QString &name, const QSizeF &sizeMm)
{
    // Fractions of a millimetre are cut off before the inches are worked out. A4 reads 210x297 mm
    // (8.27x11.69 inches).
    const int w = int(sizeMm.width());
    const int h = int(sizeMm.height());
    ui->PageFormatLabel->setText(name);
    ui->PageSizeLabel->setText(
            tr("%1x%2 mm (%3x%4 inches)").arg(w).arg(h).arg(inchesText(w), inchesText(h)));
    // A quarter of the page width limits all four margins, including top and bottom: 210 / 4 gives
    // 52 mm. Spin boxes clamp to their maximum, so values set before this call may be cut down by
    // it.
    for (QSpinBox *spin :
         {ui->LeftMarginSpin, ui->TopMarginSpin, ui->RightMarginSpin, ui->BottomMarginSpin})
        spin->setMaximum(w / 4);
    ui->HeaderPictureWidthSpin->setMaximum(w);
    ui->FooterPictureWidthSpin->setMaximum(w);
    ui->HeaderPictureHeightSpin->setMaximum(h / 4);
    ui->FooterPictureHeightSpin->setMaximum(h / 4);
}

QMarginsF PageOptionsDialog::margins() const
{
    return QMarginsF(ui->LeftMarginSpin->value(), ui->TopMarginSpin->value(),
                     ui->RightMarginSpin->value(), ui->BottomMarginSpin->value());
}

void PageOptionsDialog::setMargins(const QMarginsF &margins)
{
    // Whole millimetres only: 12.7 becomes 12, so a fractional margin does not survive a round
    // trip through the dialog.
    ui->LeftMarginSpin->setValue(int(margins.left()));
    ui->TopMarginSpin->setValue(int(margins.top()));
    ui->RightMarginSpin->setValue(int(margins.right()));
    ui->BottomMarginSpin->setValue(int(margins.bottom()));
}

bool PageOptionsDialog::showPageNumbers() const
{
    return ui->ShowPageNumbersCheck->isChecked();
}

void PageOptionsDialog::setShowPageNumbers(bool show)
{
    ui->ShowPageNumbersCheck->setChecked(show);
}

int PageOptionsDialog::pageNumbersAlignment() const
{
    // Joins one vertical and one horizontal flag, for example bottom and right. A direction with
    // no checked button adds nothing.
    int flags = 0;
    if (ui->PageNumbersTopRadio->isChecked())
        flags |= Qt::AlignTop;
    if (ui->PageNumbersBottomRadio->isChecked())
        flags |= Qt::AlignBottom;
    if (ui->PageNumbersLeftRadio->isChecked())
        flags |= Qt::AlignLeft;
    if (ui->PageNumbersCenterRadio->isChecked())
        flags |= Qt::AlignHCenter;
    if (ui->PageNumbersRightRadio->isChecked())
        flags |= Qt::AlignRight;
    return flags;
}

void PageOptionsDialog::setPageNumbersAlignment(int flags)
{
    // Each direction is set on its own; one that is absent from the flags keeps its present
    // button.
    if (flags & Qt::AlignTop)
        ui->PageNumbersTopRadio->setChecked(true);
    if (flags & Qt::AlignBottom)
        ui->PageNumbersBottomRadio->setChecked(true);
    if (flags & Qt::AlignLeft)
        ui->PageNumbersLeftRadio->setChecked(true);
    if (flags & Qt::AlignHCenter)
        ui->PageNumbersCenterRadio->setChecked(true);
    if (flags & Qt::AlignRight)
        ui->PageNumbersRightRadio->setChecked(true);
}

int PageOptionsDialog::pageNumbersFontSize() const
{
    return ui->PageNumbersFontSizeSpinBox->value();
}

void PageOptionsDialog::setPageNumbersFontSize(int points)
{
    ui->PageNumbersFontSizeSpinBox->setValue(points);
}

int PageOptionsDialog::headerAlignment() const
{
    return pictureAlignment(ui->HeaderPositionLeftRadio, ui->HeaderPositionCenterRadio);
}

void PageOptionsDialog::setHeaderAlignment(int flags)
{
    checkPictureAlignment(flags, ui->HeaderPositionLeftRadio, ui->HeaderPositionCenterRadio,
                          ui->HeaderPositionRightRadio);
}

QSizeF PageOptionsDialog::headerSize() const
{
    return QSizeF(ui->HeaderPictureWidthSpin->value(), ui->HeaderPictureHeightSpin->value());
}

void PageOptionsDialog::setHeaderSize(const QSizeF &sizeMm)
{
    // Each setValue that changes a value runs valueChanged. If the spin box is tied to a panel
    // that holds a picture, that call also recomputes the partner from the picture's proportions,
    // so the height, set last, can move the width again. Without a picture both values go in
    // independently.
    ui->HeaderPictureWidthSpin->setValue(int(sizeMm.width()));
    ui->HeaderPictureHeightSpin->setValue(int(sizeMm.height()));
}

QPixmap PageOptionsDialog::headerPixmap() const
{
    return ui->HeaderPicture->pixmap(0);
}

void PageOptionsDialog::setHeaderPixmap(const QPixmap &pixmap)
{
    showPicture(ui->HeaderPicture, pixmap);
    // A picture handed in by the caller is the starting point, not an edit.
    m_headerChanged = false;
}

int PageOptionsDialog::footerAlignment() const
{
    return pictureAlignment(ui->FooterPositionLeftRadio, ui->FooterPositionCenterRadio);
}

void PageOptionsDialog::setFooterAlignment(int flags)
{
    checkPictureAlignment(flags, ui->FooterPositionLeftRadio, ui->FooterPositionCenterRadio,
                          ui->FooterPositionRightRadio);
}

QSizeF PageOptionsDialog::footerSize() const
{
    return QSizeF(ui->FooterPictureWidthSpin->value(), ui->FooterPictureHeightSpin->value());
}

void PageOptionsDialog::setFooterSize(const QSizeF &sizeMm)
{
    ui->FooterPictureWidthSpin->setValue(int(sizeMm.width()));
    ui->FooterPictureHeightSpin->setValue(int(sizeMm.height()));
}

QPixmap PageOptionsDialog::footerPixmap() const
{
    return ui->FooterPicture->pixmap(0);
}

void PageOptionsDialog::setFooterPixmap(const QPixmap &pixmap)
{
    showPicture(ui->FooterPicture, pixmap);
    m_footerChanged = false;
}

void PageOptionsDialog::valueChanged(int i)
{
    // sender() is null when the slot is called directly instead of by a signal; then there is no
    // spin box to work from.
    QObject *spin = sender();
    if (!spin)
        return;
    // Dropping the four letters of "Spin" gives the label's name: LeftMarginSpin leads to
    // LeftMarginLabel.
    const QString name = spin->objectName();
    if (auto *label = findChild<QLabel *>(name.left(name.size() - 4) + QLatin1String("Label")))
        label->setText(tr("%1 inches").arg(inchesText(i)));

    // The label is updated before this test, so the partner spin box still refreshes its own
    // inches when it is set from below.
    if (m_adjusting)
        return;
    // Stops the partner's change from being computed back. For a 400x100 picture, width 190 sets
    // height 47; without the flag, height 47 would then push the width to 188.
    m_adjusting = true;
    // The spin box's "pix" property names its picture panel. If it is empty or matches no panel,
    // the picture stays null and no partner is adjusted.
    const QString pix = spin->property("pix").toString();
    auto *panel = pix.isEmpty() ? nullptr : findChild<MultiImagePanel *>(pix);
    const QPixmap picture = panel ? panel->pixmap(0) : QPixmap();
    // Also keeps the divisions below away from zero.
    if (picture.width() >= 1 && picture.height() >= 1) {
        const int w = picture.width();
        const int h = picture.height();
        QString otherName = name;
        int value;
        if (!name.contains(QLatin1String("Width"))) {
            // Swapping the word in the name finds the partner: HeaderPictureHeightSpin leads to
            // HeaderPictureWidthSpin.
            otherName.replace(QLatin1String("Height"), QLatin1String("Width"));
            // Multiplied before dividing, so the integer division loses less than one millimetre:
            // height 25 for a 400x100 picture gives 400 * 25 / 100 = 100.
            value = w * i / h;
        } else {
            otherName.replace(QLatin1String("Width"), QLatin1String("Height"));
            value = h * i / w;
        }
        // The partner clamps the value to its own range, so at the limits the proportions may not
        // hold.
        if (auto *other = findChild<QSpinBox *>(otherName))
            other->setValue(value);
    }
    m_adjusting = false;
}

// Returns false when the user cancels or the file gives no usable picture. The panel and sizes are
// then untouched, and the callers leave the changed flag alone.
bool PageOptionsDialog::loadPicture(bool footer)
{
    const QString fileName
            = getOpenFileNameRemembered(this, tr("Select an image"), QStringLiteral("."),
                                        tr("JPEG (*.jpg *jpeg)\nPNG (*.png)"));
    if (fileName.isEmpty())
        return false;
    QPixmap picture(fileName);
    if (picture.width() < 1 || picture.height() < 1)
        return false;
    // Both limits are applied in turn, each keeping the proportions: 4000x6000 becomes 2000x3000
    // and then about 1333x2000.
    if (picture.width() > pagePictureLimit)
        picture = picture.scaledToWidth(pagePictureLimit, Qt::SmoothTransformation);
    if (picture.height() > pagePictureLimit)
        picture = picture.scaledToHeight(pagePictureLimit, Qt::SmoothTransformation);

    MultiImagePanel *panel = footer ? ui->FooterPicture : ui->HeaderPicture;
    // The picture goes in before the size is set, because valueChanged takes the proportions from
    // the picture in the panel.
    panel->setImage(0, picture, QString(), QString());

    // Proposes a print size from the picture's own millimetre width, reduced by the window's pixel
    // ratio: 254 mm at ratio 2 gives 127, and a 400x100 picture then gets height 127 * 100 / 400 =
    // 31. If either number is not positive, the old size stays.
    const int widthMm = picture.widthMM();
    const double ratio = devicePixelRatioF();
    if (widthMm > 0 && ratio > 0) {
        const int w = int(widthMm / ratio);
        const int h = w * picture.height() / picture.width();
        if (footer)
            setFooterSize(QSizeF(w, h));
        else
            setHeaderSize(QSizeF(w, h));
    }
    return true;
}

void PageOptionsDialog::on_HeaderLoadPictureButton_clicked()
{
    if (loadPicture(false))
        m_headerChanged = true;
}

void PageOptionsDialog::on_HeaderClearPictureButton_clicked()
{
    ui->HeaderPicture->clear();
    setHeaderSize(QSizeF(0, 0));
    m_headerChanged = true;
}

void PageOptionsDialog::on_FooterLoadPictureButton_clicked()
{
    if (loadPicture(true))
        m_footerChanged = true;
}

void PageOptionsDialog::on_FooterClearPictureButton_clicked()
{
    ui->FooterPicture->clear();
    setFooterSize(QSizeF(0, 0));
    m_footerChanged = true;
}

void PageOptionsDialog::on_buttonBox_clicked(QAbstractButton *button)
{
    // The slot is called for every button of the box, but only Restore Defaults has work to do
    // here.
    if (ui->buttonBox->standardButton(button) != QDialogButtonBox::RestoreDefaults)
        return;
    setMargins(defaultPageMargins());
    setShowPageNumbers(defaultShowPageNumbers());
    setPageNumbersAlignment(defaultPageNumbersAlignment());
    setPageNumbersFontSize(defaultPageNumbersFontSize());

    setHeaderAlignment(defaultHeaderAlignment());
    setHeaderSize(defaultHeaderSize());
    showPicture(ui->HeaderPicture, QPixmap::fromImage(defaultHeaderImage()));
    // Restoring counts as a change even if the default picture was already showing; nothing is
    // compared.
    m_headerChanged = true;

    setFooterAlignment(defaultFooterAlignment());
    setFooterSize(defaultFooterSize());
    // The default footer image is null, so this empties the panel.
    showPicture(ui->FooterPicture, QPixmap::fromImage(defaultFooterImage()));
    m_footerChanged = true;
}
