#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Acts on the next modal dialog of type T as soon as it is shown: a zero
// timer checks the active modal widget on every turn of the event loop that
// the dialog's exec() runs, and hands the dialog to `act` once. Start it right
// before the call that opens the dialog. The returned timer may be deleted
// to give up waiting when no dialog came.
template <class T>
QTimer *whenModalShown(std::function<void(T *)> act)
{
    QTimer *timer = new QTimer(qApp);
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        T *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        act(dialog);
    });
    timer->start();
    return timer;
}

// What a file dialog showed, for checks after it was closed.
struct FileDialogSeen
{
    QString title;
    QString directory;
    QStringList selectedFiles;
    QStringList nameFilters;
    QString selectedNameFilter;
};

// Answers the next file dialog with `path` (empty: cancels it), replacing a
// file of that name without the dialog's question, and records what it
// showed in `seen`.
inline void answerFileDialog(const QString &path, FileDialogSeen *seen = nullptr)
{
    whenModalShown<QFileDialog>([path, seen](QFileDialog *dialog) {
        if (seen) {
            seen->title = dialog->windowTitle();
            seen->directory = dialog->directory().absolutePath();
            seen->selectedFiles = dialog->selectedFiles();
            seen->nameFilters = dialog->nameFilters();
            seen->selectedNameFilter = dialog->selectedNameFilter();
        }
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(path);
        // The user means the name: an existing file is replaced without the
        // dialog's question.
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        static_cast<QDialog *>(dialog)->accept(); // as the dialog's Save button does
    });
}
