#include "updatertestsupport.h"

#include <QStandardPaths>

// The updater is built by whatever C++17 compiler the maker's side has: its
// sources compile with clang in C++17 mode too (GCC accepts some C++20 forms,
// such as a structured binding captured by a lambda, in C++17 mode).
class TestClangCompile : public QObject
{
    Q_OBJECT

private slots:
    void updaterSourcesAreCxx17()
    {
        const QString clang = QStandardPaths::findExecutable(QStringLiteral("clang++"));
        if (clang.isEmpty())
            QSKIP("clang++ is not installed (scripts/install-deps.sh installs it)");
        QProcess config;
        config.start(QStringLiteral("pkg-config"),
                     {QStringLiteral("--cflags"), QStringLiteral("Qt5Widgets")});
        QVERIFY(config.waitForFinished(60000));
        QCOMPARE(config.exitCode(), 0);
        const QStringList qtFlags = QString::fromUtf8(config.readAllStandardOutput())
                                            .simplified()
                                            .split(QLatin1Char(' '), Qt::SkipEmptyParts);

        // all sources in one unit, as the build's unity unit takes them
        const QDir sources(QStringLiteral(SKERROW_SOURCE_DIR));
        const QStringList files = sources.entryList({QStringLiteral("*.cpp")}, QDir::Files);
        QVERIFY(files.contains(QStringLiteral("createpatch.cpp")));
        QByteArray unit;
        for (const QString &file : files)
            unit += "#include \"" + sources.absoluteFilePath(file).toUtf8() + "\"\n";

        QProcess compiler;
        compiler.setProcessChannelMode(QProcess::MergedChannels);
        compiler.start(clang, QStringList{QStringLiteral("-std=c++17"),
                                          QStringLiteral("-fsyntax-only"), QStringLiteral("-fPIC"),
                                          QStringLiteral("-I") + sources.absolutePath()}
                                      + qtFlags
                                      + QStringList{QStringLiteral("-x"), QStringLiteral("c++"),
                                                    QStringLiteral("-")});
        QVERIFY(compiler.waitForStarted());
        compiler.write(unit);
        compiler.closeWriteChannel();
        QVERIFY(compiler.waitForFinished(300000));
        const QString output = QString::fromUtf8(compiler.readAll());
        QVERIFY2(compiler.exitStatus() == QProcess::NormalExit && compiler.exitCode() == 0,
                 qPrintable(output));
    }
};

VELMORA_TEST_MAIN(TestClangCompile)
#include "tst_clangcompile.moc"
