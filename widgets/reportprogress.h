#pragma once

#include <QProgressDialog>

// The progress of building a report, step by step: shown at once and modal
// to its window, so that Cancel drops the report before the editor opens.
class ReportProgress : public QProgressDialog
{
public:
    ReportProgress(const QString &label, const QString &cancel, const QString &title, int steps,
                   QWidget *parent);

    // Shows one more step done; false once the user has cancelled.
    bool stepDone();
    // All steps done: the dialog goes before the editor shows.
    void finish();

private:
    int m_done = 0;
};
