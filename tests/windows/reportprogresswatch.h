#pragma once

#include "reports/fullreportoptionsdialog.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

// Watches the progress dialog that a report shows while it is built: what it
// showed, and a click on its Cancel once it has counted `cancelAt` steps
// (never for -1). Create it right before the report is asked for.
class ReportProgressWatch
{
public:
    explicit ReportProgressWatch(int cancelAt)
        : m_cancelAt(cancelAt)
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
        m_timer.start();
    }

    bool shown = false;
    QString label;
    QString title;
    int maximum = -1;
    int highest = -1;
    // The options dialog was gone whenever the progress showed.
    bool optionsGone = true;
    bool cancelled = false;

private:
    void look()
    {
        QProgressDialog *progress = nullptr;
        const QList<QWidget *> windows = QApplication::topLevelWidgets();
        for (QWidget *widget : windows) {
            auto *dialog = qobject_cast<QProgressDialog *>(widget);
            if (dialog && dialog->objectName() == QLatin1String("ReportProgress")
                && dialog->isVisible())
                progress = dialog;
        }
        if (!progress)
            return;
        for (QWidget *widget : windows) {
            if (qobject_cast<FullReportOptionsDialog *>(widget) && widget->isVisible())
                optionsGone = false;
        }
        if (!shown && !qEnvironmentVariableIsEmpty("VELMORA_SHOT_DIR"))
            progress->grab().save(qEnvironmentVariable("VELMORA_SHOT_DIR")
                                  + QStringLiteral("/report_progress.png"));
        shown = true;
        label = progress->labelText();
        title = progress->windowTitle();
        maximum = progress->maximum();
        highest = qMax(highest, progress->value());
        if (!cancelled && m_cancelAt >= 0 && progress->value() >= m_cancelAt) {
            cancelled = true;
            if (auto *button = progress->findChild<QPushButton *>())
                button->click();
        }
    }

    int m_cancelAt;
    QTimer m_timer;
};
