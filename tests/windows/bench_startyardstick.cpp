// The yardstick of the program's start: a bare QApplication with a QDialog,
// shown. Prints "shown" once the dialog has been painted, then ends.

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.resize(400, 300);
    dialog.show();
    dialog.repaint();
    std::printf("shown\n");
    std::fflush(stdout);
    QTimer::singleShot(0, &dialog, &QDialog::reject);
    return dialog.exec();
}
