#pragma once

#include <QDialog>
#include <QString>

class LifeStyleWidget;
namespace Ui {
class SphereDialog;
}

// One lifestyle sphere of a full scan: its icon, its name with its value in
// percent, its description and its norms.
class SphereDialog : public QDialog
{
    Q_OBJECT

public:
    SphereDialog(LifeStyleWidget *spheres, int index, const QString &description,
                 const QString &norms, QWidget *parent = nullptr);
    ~SphereDialog() override;

private:
    Ui::SphereDialog *ui = nullptr;
};
