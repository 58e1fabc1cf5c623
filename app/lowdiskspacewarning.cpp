/*
 * Asks whether to go on with little disk space, blocking in a modal box until the user answers.
 */
#include "app/lowdiskspacewarning.h"

#include "app/productinfo.h"
#include "app/texthelpers.h"

#include <QCoreApplication>
#include <QMessageBox>

bool confirmLowDiskSpace(qint64 freeBytes, qint64 totalBytes)
{
    QMessageBox box(
            QMessageBox::Critical,
            QCoreApplication::translate("QApplication", "Not enough free disk space"),
            QCoreApplication::translate(
                    "QApplication",
                    "%1 requires additional free space. Please free up more disk space "
                    "by deleting old or unnecessary files.\n\nFree space %2 (%3)")
                    .arg(ProductInfo::name(), byteSizeText(freeBytes), byteSizeText(totalBytes)),
            QMessageBox::Abort | QMessageBox::Ignore);
    box.setDefaultButton(QMessageBox::Abort);
    // Abort has the reject role, so Escape or closing the box also counts as Abort and gives
    // false.
    return box.exec() != QMessageBox::Abort;
}
