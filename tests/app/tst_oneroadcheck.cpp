#include "tests/support/testmain.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

// The check that keeps one road for each behaviour (scripts/check-one-road.py)
// run over a copy of the shipped sources: clean as they are, and failing on a
// raw form planted in a shipped file, with the file, the line and the kind.
class TestOneRoadCheck : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_tree;
    QString m_python;

    static QString sourcePath(const QString &relative)
    {
        return QStringLiteral(VELMORA_SOURCE_DIR "/") + relative;
    }

    // Copies the sources the check reads (not the tests, the build, the
    // scripts or the resources) into the tree.
    bool copySources()
    {
        const QDir source(QStringLiteral(VELMORA_SOURCE_DIR));
        const QStringList skipped{QStringLiteral("tests"),     QStringLiteral("scripts"),
                                  QStringLiteral("resources"), QStringLiteral("cmake"),
                                  QStringLiteral(".git"),      QStringLiteral(".ci")};
        const QStringList suffixes{QStringLiteral("cpp"), QStringLiteral("h"), QStringLiteral("c"),
                                   QStringLiteral("cc"), QStringLiteral("hpp")};
        int copied = 0;
        for (const QString &folder :
             source.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
            if (skipped.contains(folder) || folder.startsWith(QStringLiteral("build")))
                continue;
            QDirIterator files(source.filePath(folder), QDir::Files, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                const QString path = files.next();
                if (!suffixes.contains(QFileInfo(path).suffix()))
                    continue;
                const QString target = QDir(m_tree.path()).filePath(source.relativeFilePath(path));
                if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(path, target))
                    return false;
                ++copied;
            }
        }
        return copied > 100;
    }

    // Runs the check over the tree: its exit code and what it printed.
    int runCheck(QString *output)
    {
        QProcess check;
        check.setProcessChannelMode(QProcess::MergedChannels);
        check.start(m_python,
                    {sourcePath(QStringLiteral("scripts/check-one-road.py")), m_tree.path()});
        if (!check.waitForFinished(120000) || check.exitStatus() != QProcess::NormalExit)
            return -1;
        *output = QString::fromUtf8(check.readAll());
        return check.exitCode();
    }

    QString treePath(const QString &relative) const
    {
        return QDir(m_tree.path()).filePath(relative);
    }

private slots:
    void initTestCase()
    {
        m_python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        QVERIFY(!m_python.isEmpty());
        QVERIFY(m_tree.isValid());
        QVERIFY(copySources());
    }

    void shippedSourcesPass()
    {
        QString output;
        QCOMPARE(runCheck(&output), 0);
        QVERIFY2(output.contains(QStringLiteral("takes its one road")), qPrintable(output));
    }

    void plantedRawFormFails_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<QString>("kind");

        QTest::newRow("file written through QFile")
                << "app/texthelpers.cpp"
                << QByteArray("void plantedWrite()\n{\n    QFile file(QStringLiteral(\"x\"));\n"
                              "    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))\n"
                              "        file.write(\"x\");\n}\n")
                << "writes";
        QTest::newRow("file appended through QFile")
                << "document/datafile.cpp"
                << QByteArray("void plantedAppend(QFile &file) { file.open(QIODevice::Append); }\n")
                << "writes";
        QTest::newRow("C stream opened for appending")
                << "glow/glowframeanalysis.cpp"
                << QByteArray("void plantedStream() { std::FILE *f = std::fopen(\"x\", \"a\"); "
                              "std::fclose(f); }\n")
                << "writes";
        QTest::newRow("C stream of an unknown mode")
                << "localservice/localservice.cpp"
                << QByteArray("std::FILE *plantedOpen(const char *mode)\n{\n"
                              "    return fopen(\"x\", mode);\n}\n")
                << "writes";
        QTest::newRow("std::ofstream")
                << "updater/src/version.cpp"
                << QByteArray("void plantedOut() { std::ofstream out(\"x\"); out << 1; }\n")
                << "writes";
        QTest::newRow("save file outside the helper")
                << "widgets/excelfile.cpp"
                << QByteArray("void plantedSave() { QSaveFile file(QStringLiteral(\"x\")); }\n")
                << "writes";
        QTest::newRow("connection text outside the mapper")
                << "cloud/items/jsonmodel.cpp"
                << QByteArray("QString plantedText()\n{\n    return QObject::tr(\"Error connect "
                              "to server. Please check internet connection.\");\n}\n")
                << "failed call";
        QTest::newRow("percent sign appended to a number")
                << "pictures/lifestylewidget.cpp"
                << QByteArray("QString plantedPercent(int v) { return QString::number(v) + "
                              "QLatin1Char('%'); }\n")
                << "percent";
        QTest::newRow("percent sign after a placeholder")
                << "reports/report.cpp"
                << QByteArray("QString plantedPercent(int v) { return "
                              "QStringLiteral(\"(%1%)\").arg(v); }\n")
                << "percent";
        QTest::newRow("percent of C-locale decimals")
                << "interpretation/lifestyleparams.cpp"
                << QByteArray("QString plantedPercent(double v) { return "
                              "percentText(QString::number(v, 'f', 2)); }\n")
                << "percent";
        QTest::newRow("ellipse text split by hand")
                << "scan/scanner.cpp"
                << QByteArray("double plantedEllipse(const QString &ellipseText)\n{\n"
                              "    const QStringList parts = ellipseText.split(QLatin1Char('|'));\n"
                              "    return parts.value(1).toDouble();\n}\n")
                << "ellipse";
        QTest::newRow("widget unlit by hand")
                << "app/windowhelpers.cpp"
                << QByteArray("void plantedUnlight(QWidget *button)\n{\n"
                              "    button->setAttribute(Qt::WA_UnderMouse, false);\n}\n")
                << "hover";
    }

    void plantedRawFormFails()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, code);
        QFETCH(QString, kind);
        const QString path = treePath(file);
        const QByteArray original = TestSupport::fileBytes(path);
        QVERIFY2(original.endsWith('\n'), qPrintable(path));
        TestSupport::writeFile(path, original + code);
        QString output;
        const int result = runCheck(&output);
        TestSupport::writeFile(path, original);
        QCOMPARE(result, 1);
        // One finding: in the file, on a line of the planted code, of the kind.
        const int firstPlanted = original.count('\n') + 1;
        QStringList findings;
        for (const QString &row : output.split(QLatin1Char('\n')))
            if (row.startsWith(file + QLatin1Char(':')))
                findings.append(row);
        QCOMPARE(findings.size(), 1);
        QVERIFY2(findings.first().contains(QStringLiteral(": ") + kind + QStringLiteral(": ")),
                 qPrintable(output));
        QVERIFY2(findings.first().section(QLatin1Char(':'), 1, 1).toInt() >= firstPlanted,
                 qPrintable(output));
    }

    // Forms that are no raw write, and the raw forms a comment names.
    void harmlessFormsPass_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("code");
        QTest::newRow("buffer in memory")
                << "app/texthelpers.cpp"
                << QByteArray("QByteArray plantedBuffer()\n{\n    QByteArray bytes;\n"
                              "    QBuffer buffer(&bytes);\n"
                              "    buffer.open(QIODevice::WriteOnly);\n    return bytes;\n}\n");
        QTest::newRow("C stream for reading")
                << "glow/glowframeanalysis.cpp"
                << QByteArray("void plantedRead() { std::FILE *f = std::fopen(\"x\", \"rb\"); "
                              "std::fclose(f); }\n");
        QTest::newRow("comment")
                << "cloud/items/jsonmodel.cpp"
                << QByteArray("// fopen(\"x\", \"w\"), QFile::WriteOnly and \"Error connect to "
                              "server\" in a comment\n");
        QTest::newRow("placeholders side by side")
                << "reports/report.cpp"
                << QByteArray("QString plantedPath(const QString &a, const QString &b) { return "
                              "QStringLiteral(\"%1%2\").arg(a, b); }\n");
    }

    void harmlessFormsPass()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, code);
        const QString path = treePath(file);
        const QByteArray original = TestSupport::fileBytes(path);
        QVERIFY(!original.isEmpty());
        TestSupport::writeFile(path, original + code);
        QString output;
        const int result = runCheck(&output);
        TestSupport::writeFile(path, original);
        QCOMPARE(result, 0);
    }

    // A number with its sign or percent sign joined into a shown text by
    // hand, whose text never reaches numbersInText: in Arabic the sign would
    // leave its number.
    void numberJoinedByHandFails_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("code");
        QTest::newRow("percentage under a title")
                << "pictures/radardiagramwidget.cpp"
                << QByteArray(
                           "QString plantedTitle(const QString &title, int value)\n{\n"
                           "    return title + QLatin1Char('\\n') + percentValueText(value);\n}\n");
        QTest::newRow("value with decimals given to arg()")
                << "windows/viewer/energywindow_organs.cpp"
                << QByteArray("QString plantedLabel(const QString &name, double value)\n{\n"
                              "    return QStringLiteral(\"%1 (%2)\").arg(name, QString::number("
                              "value, 'f', 2));\n}\n");
        QTest::newRow("labelled deviation")
                << "interpretation/doshainformation.cpp"
                << QByteArray("QString plantedLine(double deviation)\n{\n"
                              "    return labelledValueHtml(QStringLiteral(\"x\"), "
                              "percentValueText(deviation, 2));\n}\n");
        QTest::newRow("value or nothing after a word")
                << "pictures/ballchart.cpp"
                << QByteArray("QString plantedValue(bool has, double value)\n{\n"
                              "    return QStringLiteral(\"x \") + (has ? numberValueText(value, "
                              "2) : QString());\n}\n");
        QTest::newRow("mean energy in a header")
                << "windows/viewer/energywindow_chakras.cpp"
                << QByteArray("QString plantedHeader(double value)\n{\n"
                              "    QString text = QStringLiteral(\"Energy \");\n"
                              "    text += QLocale().toString(value, 'f', 1);\n"
                              "    return text;\n}\n");
    }

    void numberJoinedByHandFails()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, code);
        const QString path = treePath(file);
        const QByteArray original = TestSupport::fileBytes(path);
        QVERIFY2(original.endsWith('\n'), qPrintable(path));
        TestSupport::writeFile(path, original + code);
        QString output;
        const int result = runCheck(&output);
        TestSupport::writeFile(path, original);
        QCOMPARE(result, 1);
        const int firstPlanted = original.count('\n') + 1;
        QStringList findings;
        for (const QString &row : output.split(QLatin1Char('\n')))
            if (row.startsWith(file + QLatin1Char(':')))
                findings.append(row);
        QCOMPARE(findings.size(), 1);
        QVERIFY2(findings.first().contains(QStringLiteral(": number in text: ")),
                 qPrintable(output));
        QVERIFY2(findings.first().section(QLatin1Char(':'), 1, 1).toInt() >= firstPlanted,
                 qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("numbersInText")), qPrintable(output));
    }

    // Numbers that take the road, that stand alone, that are counts, or
    // whose sums are no joins.
    void numberOnTheRoadPasses_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("code");
        QTest::newRow("joined, then given to the road")
                << "pictures/lifestylewidget.cpp"
                << QByteArray("QString plantedShown(const QString &title, int value)\n{\n"
                              "    const QString text = title + QLatin1Char(' ') + "
                              "percentValueText(value);\n"
                              "    return numbersInText(text);\n}\n");
        QTest::newRow("given to the road at once")
                << "windows/viewer/energywindow_teeth.cpp"
                << QByteArray("QString plantedBox(double value)\n{\n"
                              "    return numbersInText(labelledValueHtml(QStringLiteral(\"x\"), "
                              "numberValueText(value, 2)), true);\n}\n");
        QTest::newRow("alone") << "pictures/yinyangwidget_p.cpp"
                               << QByteArray("QString plantedAlone(double value)\n{\n"
                                             "    return percentValueText(value, 2);\n}\n");
        QTest::newRow("sum inside the number")
                << "plot/barchartwidget_p.cpp"
                << QByteArray("QString plantedSum(double a, double b)\n{\n"
                              "    return numberValueText(a + b, 2);\n}\n");
        QTest::newRow("count in a name")
                << "windows/viewer/energywindow_organs.cpp"
                << QByteArray("QString plantedName(int n)\n{\n"
                              "    return QStringLiteral(\"Sector \") + QString::number(n);\n}\n");
        QTest::newRow("stored values")
                << "document/datafile.cpp"
                << QByteArray("QString plantedStored(double value)\n{\n"
                              "    return QStringLiteral(\"v=\") + QString::number(value, 'g', 6);"
                              "\n}\n");
    }

    void numberOnTheRoadPasses()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, code);
        const QString path = treePath(file);
        const QByteArray original = TestSupport::fileBytes(path);
        QVERIFY(!original.isEmpty());
        TestSupport::writeFile(path, original + code);
        QString output;
        const int result = runCheck(&output);
        TestSupport::writeFile(path, original);
        QVERIFY2(result == 0, qPrintable(output));
    }

    // An allowed raw form that is gone leaves its entry in the list: the
    // check names it, so that the list stays short.
    void entryThatMatchesNothingFails()
    {
        const QString path = treePath(QStringLiteral("updater/src/updatelog.h"));
        const QByteArray original = TestSupport::fileBytes(path);
        QVERIFY(original.contains("std::ofstream m_stream"));
        QByteArray changed = original;
        changed.replace("std::ofstream m_stream", "std::string m_stream");
        TestSupport::writeFile(path, changed);
        QString output;
        const int result = runCheck(&output);
        TestSupport::writeFile(path, original);
        QCOMPARE(result, 1);
        QVERIFY2(output.contains(QStringLiteral("matches nothing"))
                         && output.contains(QStringLiteral("updater/src/updatelog.h")),
                 qPrintable(output));
    }
};

VELMORA_TEST_MAIN(TestOneRoadCheck)
#include "tst_oneroadcheck.moc"
