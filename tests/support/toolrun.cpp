#include "tests/support/toolrun.h"

#include <QCoreApplication>
#include <QDebug>
#include <QProcess>

namespace TestSupport {

namespace {

// One run of a program to its end; false when it did not start, did not end
// within a minute, crashed or ended with another exit code than 0.
bool runToolToEnd(const QString &program, const QStringList &arguments, const QByteArray &input,
                  QByteArray &output)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted()) {
        qWarning() << program << "did not start";
        return false;
    }
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    const bool ended = process.waitForFinished(60000);
    output = process.readAllStandardOutput();
    if (!ended || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning() << program << arguments << "failed:" << process.readAllStandardError();
        if (!ended) {
            process.kill();
            process.waitForFinished();
        }
        return false;
    }
    return true;
}

} // namespace

QString toolOutput(const QString &program, const QStringList &arguments, const QByteArray &input)
{
    QByteArray output;
    if (!runToolToEnd(program, arguments, input, output))
        return QString();
    // A run that printed nothing gives an empty string, not a null one.
    return output.isEmpty() ? QStringLiteral("") : QString::fromUtf8(output);
}

bool runTool(const QString &program, const QStringList &arguments, const QByteArray &input)
{
    QByteArray output;
    return runToolToEnd(program, arguments, input, output);
}

void useFixedDpi()
{
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true);
}

} // namespace TestSupport
