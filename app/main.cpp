#include "app/appconfig.h"
#include "app/appenginewidgets.h"
#include "app/lowdiskspacewarning.h"
#include "app/productinfo.h"
#include "app/sessionbus.h"
#include "app/singleapplication.h"
#include "app/velmoraresources.h"
#include "cloud/logindialog.h"
#include "mainwindow/compare.h"
#include "mainwindow/mainwindow.h"
#include "scripting/calcscriptwindow.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

// The event loop's result with which the main window logs the user out.
constexpr int LogoutExitCode = MainWindow::LogoutExitCode;
const QString messageSeparator = QStringLiteral("##########");

} // namespace

int main(int argc, char *argv[])
{
    AppEngine::setApplicationAttributes();

    // Help and version are answered on the console at once: without a display,
    // without handing anything to a running instance and without the engine.
    {
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments.append(QString::fromLocal8Bit(argv[i]));
        if (AppEngine::asksForHelpOrVersion(arguments)) {
            QCoreApplication console(argc, argv);
            QCommandLineParser parser;
            AppEngine::addCommandLineOptions(parser);
            parser.process(console); // prints the text and ends the process
            return 0;
        }
    }

    // Without a session bus, every D-Bus client in the process (the toolkit's
    // accessibility bridge, the secret store) would make the D-Bus library
    // start a bus daemon of its own that outlives the program. An address
    // that names no bus keeps them all off it.
    if (!sessionBusAvailable())
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");

    SingleApplication app(ProductInfo::productWord(), argc, argv);

    // The command line without the program, for the running instance or,
    // after signing in, for our own main window.
    const QString message = QCoreApplication::arguments().mid(1).join(messageSeparator);
    if (app.sendMessage(message, 5000))
        return 0;

    initVelmoraResources();

    AppEngineWidgets *engine = AppEngineWidgets::instance();
    CalcScriptWindow::installForExperimentLists();
    if (engine->isNoFreeDiskSpace()
        && !confirmLowDiskSpace(engine->freeDiskSpace(), engine->totalDiskSpace()))
        return -1;

    for (bool loggedOut = false;; loggedOut = true) {
        auto *signIn = new LoginDialog;
        signIn->setAsksBeforeLeaving(loggedOut);
        // While signing in, a later start only brings the dialog forward.
        app.setActivationWindow(signIn, true);
        if (signIn->exec() == 0) {
            delete signIn;
            AppEngineWidgets::release();
            return 0;
        }

        auto *window = new MainWindow;
        window->handleMessage(message);
        window->show();
        QObject::connect(&app, &SingleApplication::messageReceived, window,
                         &MainWindow::handleMessage);
        app.setActivationWindow(window, false);
        QObject::connect(window, &MainWindow::needToShow, &app, &SingleApplication::activateWindow);

        const int result = app.exec();
        delete window;
        delete signIn;

        if (result != LogoutExitCode) {
            AppEngineWidgets::release();
            return result;
        }
        Compare::instance()->clear();
        AppConfig::instance()->setValue(QStringLiteral("defl/rm"), false);
    }
}
