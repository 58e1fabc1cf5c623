/*
 * Drives a modal progress dialog step by step: the constructor shows it at once, stepDone()
 * advances the bar and polls for Cancel, and finish() fills the bar and hides it.
 */
#include "widgets/reportprogress.h"

#include <QCoreApplication>

ReportProgress::ReportProgress(const QString &label, const QString &cancel, const QString &title,
                               int steps, QWidget *parent)
    : QProgressDialog(label, cancel, 0, steps, parent)
{
    setObjectName(QStringLiteral("ReportProgress"));
    setWindowTitle(title);
    setWindowModality(Qt::WindowModal);
    setMinimumDuration(0);
    setAutoClose(false);
    setAutoReset(false);
    show();
    QCoreApplication::processEvents();
}

bool ReportProgress::stepDone()
{
    setValue(++m_done);
    // Lets a click on Cancel arrive before wasCanceled() is read.
    QCoreApplication::processEvents();
    return !wasCanceled();
}

void ReportProgress::finish()
{
    setValue(maximum());
    hide();
}
