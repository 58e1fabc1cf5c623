#include "tests/support/testmain.h"

#include "app/velmoraresources.h"

#include <QDir>
#include <QTemporaryDir>

namespace TestSupport {

namespace {
QTemporaryDir *dataDir = nullptr;
}

void initTestEnvironment()
{
    QCoreApplication::setOrganizationName(QStringLiteral("trevlo-test"));
    QCoreApplication::setApplicationName(QStringLiteral("Velmora-Ostrela-test"));
    initVelmoraResources();
    if (!dataDir) {
        dataDir = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/velmora-test-XXXXXX"));
        qputenv("VELMORA_DATA_DIR", QDir::toNativeSeparators(dataDir->path()).toLocal8Bit());
        qAddPostRoutine([] {
            delete dataDir;
            dataDir = nullptr;
        });
    }
}

QString testDataDir()
{
    return dataDir ? QDir::toNativeSeparators(dataDir->path()) + QDir::separator() : QString();
}

} // namespace TestSupport
