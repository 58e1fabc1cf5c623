#include "tests/support/testmain.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>

// Every resource path that the program's sources name is in the resources:
// a missing one fails here instead of showing an empty picture.
class TestResourcePaths : public QObject
{
    Q_OBJECT

private slots:
    void namedResourceLoads_data();
    void namedResourceLoads();
};

namespace {

const QString sourceDir = QStringLiteral(VELMORA_SOURCE_DIR);

// Icons that the windows still to come name by a name built at run time
// (":/images/icons/%1.svg"), listed here so that they are checked as well.
const QStringList runTimeIcons
        = {QStringLiteral("bell"), QStringLiteral("bell-badge"), QStringLiteral("account")};

// The resource paths named in the sources, each with the first file naming it.
QMap<QString, QString> namedPaths()
{
    QMap<QString, QString> paths;
    // A path in a string, a style sheet url or a form's icon set; paths built
    // at run time (with "%" or ending in a folder) are left out.
    const QRegularExpression literal(QStringLiteral("(?<![\\w:/]):/[\\w@.\\-/]+"));
    // A transport names its icon file without the folder.
    const QRegularExpression iconName(
            QStringLiteral("setIconName\\(QStringLiteral\\(\"([\\w@.\\-]+)\"\\)\\)"));
    // The updater is a program of its own with its own resources.
    const QStringList skipped = {QStringLiteral("build"), QStringLiteral("tests"),
                                 QStringLiteral(".git"), QStringLiteral("updater")};
    QDirIterator it(sourceDir,
                    {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui"),
                     QStringLiteral("*.qml"), QStringLiteral("*.css"), QStringLiteral("*.in")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(sourceDir).relativeFilePath(path);
        if (skipped.contains(relative.section(QLatin1Char('/'), 0, 0))
            || relative.section(QLatin1Char('/'), 0, 0).startsWith(QLatin1String("build")))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        auto matches = literal.globalMatch(text);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            const QString name = match.captured(0);
            const int end = match.capturedEnd(0);
            const QChar next = end < text.size() ? text.at(end) : QChar();
            if (name.endsWith(QLatin1Char('/')) || next == QLatin1Char('%')
                || !name.contains(QLatin1Char('.')) || name.contains(QLatin1String("..")))
                continue;
            // The style sheet template names the theme's folder as "@theme@".
            const QStringList expanded
                    = name.contains(QLatin1String("@theme@"))
                              ? QStringList{QString(name).replace(QLatin1String("@theme@"),
                                                                  QLatin1String("dark")),
                                            QString(name).replace(QLatin1String("@theme@"),
                                                                  QLatin1String("light"))}
                              : QStringList{name};
            for (const QString &one : expanded) {
                if (!paths.contains(one))
                    paths.insert(one, relative);
            }
        }
        auto icons = iconName.globalMatch(text);
        while (icons.hasNext()) {
            const QString name = QStringLiteral(":/images/icons/") + icons.next().captured(1);
            if (!paths.contains(name))
                paths.insert(name, relative);
        }
    }
    for (const QString &icon : runTimeIcons)
        paths.insert(QStringLiteral(":/images/icons/%1.svg").arg(icon), QStringLiteral("windows"));
    return paths;
}

} // namespace

void TestResourcePaths::namedResourceLoads_data()
{
    QTest::addColumn<QString>("path");
    const QMap<QString, QString> paths = namedPaths();
    // The scan found the sources: the program names far more than a few.
    QVERIFY2(paths.size() > 40, qPrintable(QString::number(paths.size())));
    for (auto it = paths.constBegin(); it != paths.constEnd(); ++it)
        QTest::newRow(qPrintable(it.key() + QStringLiteral(" (") + it.value() + QLatin1Char(')')))
                << it.key();
}

void TestResourcePaths::namedResourceLoads()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), "not in the resources");
    QVERIFY(file.size() > 0);
    if (path.endsWith(QLatin1String(".svg"))) {
        QSvgRenderer renderer(path);
        QVERIFY(renderer.isValid());
    } else if (path.endsWith(QLatin1String(".png")) || path.endsWith(QLatin1String(".gif"))
               || path.endsWith(QLatin1String(".jpg"))) {
        QVERIFY(!QImage(path).isNull());
    }
}

VELMORA_TEST_MAIN(TestResourcePaths)
#include "tst_resourcepaths.moc"
