// velmora-localservice: a stand-in of the cloud service on this computer, for
// trying and testing the program. It listens on 127.0.0.1 only and keeps its
// data in the folder given on its command line.

#include "app/filehelpers.h"
#include "cloud/stringcipher.h"
#include "localservice/localservice.h"
#include "localservice/servicehttpserver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QIODevice>
#include <QTextStream>

#include <csignal>

#include <sys/resource.h>

namespace {

void quitOnSignal(int)
{
    QCoreApplication::quit();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora-localservice"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
            "Local stand-in of the cloud service, for trying and testing the program.\n"
            "Listens on 127.0.0.1 only."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
            QStringLiteral("folder"),
            QStringLiteral("Folder of the service's data (made when missing)."));
    const QCommandLineOption portOption(QStringList{QStringLiteral("p"), QStringLiteral("port")},
                                        QStringLiteral("Port on 127.0.0.1 (0: a free one)."),
                                        QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption keyOption(
            QStringLiteral("key"),
            QStringLiteral("Login-data key, as the program's setting service/logindatakey "
                           "(hexadecimal); the program's shipped key when left out."),
            QStringLiteral("key"));
    const QCommandLineOption portFileOption(
            QStringLiteral("port-file"),
            QStringLiteral("File into which the port is written once the service listens."),
            QStringLiteral("file"));
    const QCommandLineOption noDemoOption(QStringLiteral("no-demo"),
                                          QStringLiteral("Do not make the demonstration data."));
    parser.addOption(portOption);
    parser.addOption(keyOption);
    parser.addOption(portFileOption);
    parser.addOption(noDemoOption);
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1) {
        err << "Give the data folder: velmora-localservice [options] <folder>\n";
        return 2;
    }

    quint64 key = StringCipher::loginDataKey();
    if (parser.isSet(keyOption)) {
        QString text = parser.value(keyOption).trimmed();
        if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
            text.remove(0, 2);
        bool ok = false;
        key = text.toULongLong(&ok, 16);
        if (!ok || text.size() > 16) {
            err << "The key is not a 64-bit hexadecimal number.\n";
            return 2;
        }
    }
    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!portOk || port > 65535) {
        err << "The port is not a number from 0 to 65535.\n";
        return 2;
    }

    // A file-size limit makes writes fail (answered as such) instead of
    // ending the service.
    ignoreFileSizeLimitSignal();

    LocalService service;
    service.setLoginDataKey(key);
    QString error;
    if (!service.open(positional.first(), &error)) {
        err << "The service cannot keep its data: " << error << '\n';
        return 1;
    }
    if (service.removedScans() > 0)
        out << "Removed " << service.removedScans()
            << " scan(s) that an earlier run left unfinished.\n";
    // Room for the database files of every thread and the listening socket
    // beside the connections, under the process's limit of open files.
    ServiceHttpServer::Limits limits;
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY)
        limits.maxConnections = int(qBound<rlim_t>(8, files.rlim_cur > 72 ? files.rlim_cur - 64 : 8,
                                                   rlim_t(limits.maxConnections)));
    ServiceHttpServer server(&service, limits);
    if (!server.listen(quint16(port))) {
        err << "Cannot listen on 127.0.0.1:" << port << ": " << server.errorString() << '\n';
        return 1;
    }
    service.setBaseUrl(QStringLiteral("http://127.0.0.1:%1").arg(server.port()));

    if (!parser.isSet(noDemoOption)) {
        // Said only when something is made: on the first start, or once when
        // the data of an older service lack the newer parts.
        const LocalService::DemoData demo = service.demoData();
        if (demo == LocalService::DemoData::Missing)
            out << "Preparing the demonstration data (first start only)...\n";
        else if (demo == LocalService::DemoData::Older)
            out << "Adding the newer recordings and scans to the demonstration data"
                   " (once)...\n";
        out.flush();
        if (!service.seedDemoData())
            err << "The demonstration data could not be made.\n";
    }
    if (parser.isSet(portFileOption)) {
        // Whoever waits for the port reads it whole or not at all: a service
        // that cannot tell its port ends rather than run unreachable.
        const QString portFile = parser.value(portFileOption);
        QString reason;
        const QByteArray text = QByteArray::number(server.port()) + '\n';
        if (!writeFileSafely(
                    portFile,
                    [&text](QIODevice *device) { return device->write(text) == text.size(); },
                    &reason)) {
            err << "The port file " << portFile << " could not be written: " << reason << '\n';
            return 1;
        }
    }

    out << "Local service (for trying and testing the program) on " << service.baseUrl() << '\n'
        << "Data folder: " << QDir(positional.first()).absolutePath() << '\n';
    if (!parser.isSet(noDemoOption))
        out << "Demo login: " << LocalService::DemoLogin
            << "  password: " << LocalService::DemoPassword << '\n';
    out.flush();

    std::signal(SIGINT, quitOnSignal);
    std::signal(SIGTERM, quitOnSignal);
    return app.exec();
}
