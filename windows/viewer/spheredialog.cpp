/*
 * Fills the dialog once, in the constructor, and then fixes its size; nothing updates it
 * afterwards.
 */
#include "windows/viewer/spheredialog.h"

#include "app/bidihelpers.h"
#include "app/texthelpers.h"
#include "app/thememanager.h"
#include "app/windowhelpers.h"
#include "pictures/lifestylewidget.h"
#include "ui_spheredialog.h"
#include "widgets/readablecolors.h"

SphereDialog::SphereDialog(LifeStyleWidget *spheres, int index, const QString &description,
                           const QString &norms, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::SphereDialog)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // Without a sphere widget a default sphere supplies the title, value and icon, so a null
    // pointer is allowed.
    const LifestyleSphere sphere = spheres ? spheres->sphere(index) : LifestyleSphere();
    // The value is cut to a whole number, not rounded.
    ui->TitleLabel->setText(
            numbersInText(labelledValueText(sphere.title, percentValueText(int(sphere.value)))));
    ui->DescriptionLabel->setText(description);
    // The norms' coloured labels made readable on the dialog's background.
    ensurePolished();
    // The palette is read only after ensurePolished(), because a style sheet or style may change
    // the colours when the widget is polished.
    ui->NormsLabel->setText(QStringLiteral("<br>")
                            + readableHtml(norms, palette().color(backgroundRole())));
    ui->IconLabel->setPixmap(LifeStyleWidget::sphereIcon(sphere.index, ui->IconLabel->size(),
                                                         devicePixelRatioF(),
                                                         ThemeManager::isDarkApplied(), false));

    ui->gridLayout->setAlignment(ui->IconLabel, Qt::AlignHCenter | Qt::AlignTop);
    // The layout now holds the dialog to its size hint, so this comes after the texts and icon are
    // set; centring comes last because it needs the final size.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    centerWindow(this);
}

SphereDialog::~SphereDialog()
{
    delete ui;
}
