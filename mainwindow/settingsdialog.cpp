/*
 * Builds the settings form, adds two colour pickers to it in code and removes the tabs that need
 * the full-scan permission. The pickers are reached by object name: setColor() and color() look
 * them up among the children, so the constructor has to name them first. Other values go in and
 * out through form().
 */
#include "mainwindow/settingsdialog.h"

#include "ui_settingsdialog.h"

#include "app/windowhelpers.h"
#include "cloud/userdata.h"
#include "widgets/rcolorpicker.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>

SettingsDialog::SettingsDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::SettingsDialog)
{
    ui->setupUi(this);
    ui->MainTabWidget->setCurrentIndex(0);

    // The rows below need ColorsWidget to have a grid layout in the form; they take rows 1 to 3
    // and leave row 0 to it.
    auto *grid = qobject_cast<QGridLayout *>(ui->ColorsWidget->layout());
    auto *labelColor = new RColorPicker(ui->ColorsWidget);
    labelColor->setObjectName(QStringLiteral("LabelColor"));
    grid->addWidget(new QLabel(tr("Labels color"), ui->ColorsWidget), 1, 0);
    grid->addWidget(labelColor, 1, 1);
    auto *blockColor = new RColorPicker(ui->ColorsWidget);
    blockColor->setObjectName(QStringLiteral("BlockColor"));
    grid->addWidget(new QLabel(tr("Selected color"), ui->ColorsWidget), 2, 0);
    grid->addWidget(blockColor, 2, 1);
    grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0, 1,
                  2);

    if (!UserData::instance()->checkPermission(QStringLiteral("scan"),
                                               QStringLiteral("full_scan"))) {
        // The pages stay children of the dialog, so their controls still
        // carry the values the settings command fills in.
        for (QWidget *page : {ui->ChakrasTab, ui->FullScanTab, ui->FullScanCompareTab})
            ui->MainTabWidget->removeTab(ui->MainTabWidget->indexOf(page));
    } else {
        ui->FullScanTabs->setKeepOneChecked(true);
        ui->FullScanCompareTabs->setKeepOneChecked(true);
    }
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    centerWindow(this);
}

SettingsDialog::~SettingsDialog()
{
    delete ui;
}

void SettingsDialog::setColor(const QString &name, const QColor &color)
{
    // findChild() with a null name matches a picker of any name, so without this test the first
    // one found would be recoloured.
    if (name.isEmpty())
        return;
    if (auto *picker = findChild<RColorPicker *>(name))
        picker->setColor(color);
}

QColor SettingsDialog::color(const QString &name) const
{
    if (name.isEmpty())
        return QColor();
    auto *picker = findChild<RColorPicker *>(name);
    return picker ? picker->color() : QColor();
}
