// The program's start up to its sign-in dialog, as main() makes it: the
// single-instance application, the resources, the engine and the sign-in
// dialog, shown. Prints "shown" once the dialog has been painted, then ends.
// bench_userroad times it from its launch against bench_startyardstick.

#include "app/appenginewidgets.h"
#include "app/productinfo.h"
#include "app/sessionbus.h"
#include "app/singleapplication.h"
#include "app/velmoraresources.h"
#include "cloud/logindialog.h"
#include "scripting/calcscriptwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QTemporaryDir data(QDir::tempPath() + QStringLiteral("/velmora-bench-XXXXXX"));
    qputenv("VELMORA_DATA_DIR", QDir::toNativeSeparators(data.path()).toLocal8Bit());
    AppEngine::setApplicationAttributes();
    if (!sessionBusAvailable())
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");

    // An instance key of its own: a running program is not asked.
    SingleApplication app(ProductInfo::productWord() + QStringLiteral("-bench-")
                                  + QString::number(QCoreApplication::applicationPid()),
                          argc, argv);
    if (app.sendMessage(QString(), 5000))
        return 1;
    initVelmoraResources();
    AppEngineWidgets::instance();
    CalcScriptWindow::installForExperimentLists();

    auto *signIn = new LoginDialog;
    app.setActivationWindow(signIn, true);
    signIn->show();
    signIn->repaint();
    std::printf("shown\n");
    std::fflush(stdout);
    QTimer::singleShot(0, signIn, &QDialog::reject);
    signIn->exec();
    delete signIn;
    AppEngineWidgets::release();
    return 0;
}
