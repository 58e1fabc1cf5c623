/*
 * Copies the program's C and C++ sources into one temporary tree, then lets each data row change a
 * file there, run the Python script over the tree and judge its exit code and printed findings.
 * Rows that must be refused go through plantedFormIsRefused(), rows that must pass through
 * harmlessFormsPass(). The tree is shared by the whole run, so a row writes the original bytes
 * back before it compares results, as a failed comparison leaves the function at once. The planted
 * code is only text for the script and is not compiled here, so it needs no includes and may name
 * undeclared things.
 */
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
    // Filled once by initTestCase() and shared by all rows; QTemporaryDir removes it with its
    // contents when the test object is destroyed.
    QTemporaryDir m_tree;
    QString m_python;

    // The macro has to expand to a string literal, since the compiler joins it with the "/" that
    // follows.
    static QString sourcePath(const QString &relative)
    {
        return QStringLiteral(VELMORA_SOURCE_DIR "/") + relative;
    }

    // Copies the sources the check reads (not the tests, the build, the
    // scripts or the resources) into the tree.
    bool copySources()
    {
        const QDir source(QStringLiteral(VELMORA_SOURCE_DIR));
        // Compared with the names of top-level folders only: a folder of the same name deeper down
        // is still copied.
        const QStringList skipped{QStringLiteral("tests"),     QStringLiteral("scripts"),
                                  QStringLiteral("resources"), QStringLiteral("cmake"),
                                  QStringLiteral(".git"),      QStringLiteral(".ci")};
        const QStringList suffixes{QStringLiteral("cpp"), QStringLiteral("h"), QStringLiteral("c"),
                                   QStringLiteral("cc"), QStringLiteral("hpp")};
        int copied = 0;
        // Only folders are listed, so sources lying directly in the source root are not copied.
        // Hidden folders are listed too, which is why the skipped names include those with a
        // leading dot.
        for (const QString &folder :
             source.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
            // The prefix covers build folders of any ending, such as build-debug, whose generated
            // sources would otherwise be checked as if they were shipped.
            if (skipped.contains(folder) || folder.startsWith(QStringLiteral("build")))
                continue;
            QDirIterator files(source.filePath(folder), QDir::Files, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                const QString path = files.next();
                // suffix() is the part after the last dot, so "a.b.cpp" counts as cpp. The
                // comparison is case-sensitive.
                if (!suffixes.contains(QFileInfo(path).suffix()))
                    continue;
                // The layout below the root is kept: app/texthelpers.cpp of the sources becomes
                // app/texthelpers.cpp of the tree. The rows name their files by these relative
                // paths, and the findings are matched by them.
                const QString target = QDir(m_tree.path()).filePath(source.relativeFilePath(path));
                // mkpath() also succeeds for a folder that exists already, while QFile::copy()
                // refuses to overwrite, so the tree has to start empty.
                if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(path, target))
                    return false;
                ++copied;
            }
        }
        // A wrong source folder would give a nearly empty tree, in which the check finds nothing
        // to refuse. Exactly 100 files still count as too few.
        return copied > 100;
    }

    // Runs the check over the tree (with only: the raw forms of that file
    // alone, as a planted form is looked for): its exit code and what it
    // printed.
    int runCheck(QString *output, const QString &only = QString())
    {
        QProcess check;
        // Errors the interpreter prints, such as a traceback, land in the same output and so show
        // up in the messages of failed checks.
        check.setProcessChannelMode(QProcess::MergedChannels);
        // The script is run from the source folder, because copySources() leaves the scripts out
        // of the tree.
        QStringList arguments{sourcePath(QStringLiteral("scripts/check-one-road.py")),
                              m_tree.path()};
        // An empty name leaves the option out, and the check then covers the whole tree.
        if (!only.isEmpty())
            arguments << QStringLiteral("--only") << only;
        // The arguments go to the process as a list with no shell between, so blanks in the paths
        // need no quoting.
        check.start(m_python, arguments);
        // A check that cannot start, takes more than 120000 ms (two minutes) or crashes gives -1,
        // which is neither the 0 nor the 1 the tests expect. The output is left as it was in that
        // case, and the destructor of QProcess kills a process still running.
        if (!check.waitForFinished(120000) || check.exitStatus() != QProcess::NormalExit)
            return -1;
        *output = QString::fromUtf8(check.readAll());
        return check.exitCode();
    }

    QString treePath(const QString &relative) const
    {
        return QDir(m_tree.path()).filePath(relative);
    }

    // The names and types have to match what plantedFormIsRefused() fetches. Qt Test turns a plain
    // literal streamed into a row into a QString, so file and kind can be given bare while the
    // code has to be wrapped in a QByteArray.
    static void addPlantedColumns()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<QString>("kind");
    }

    // Plants the row's code at the end of its file in the tree: the check
    // fails with one finding, in that file, on a line of the planted code, of
    // the row's kind.
    // shown: what the check printed.
    void plantedFormIsRefused(QString *shown = nullptr)
    {
        // QFETCH reads the row of the slot now running, so this helper serves every slot whose
        // data function calls addPlantedColumns().
        QFETCH(QString, file);
        QFETCH(QByteArray, code);
        QFETCH(QString, kind);
        const QString path = treePath(file);
        const QByteArray original = TestSupport::fileBytes(path);
        // Without a final newline the planted code would continue the last shipped line, and the
        // first planted line computed below would be one too high.
        QVERIFY2(original.endsWith('\n'), qPrintable(path));
        TestSupport::writeFile(path, original + code);
        QString output;
        const int result = runCheck(&output, file);
        // Put back before the first comparison: a failing QCOMPARE returns from here, and the
        // planted code would stay in the tree for the rows that follow.
        TestSupport::writeFile(path, original);
        // A check that could not run gives -1 and fails here as well.
        QCOMPARE(result, 1);
        const int firstPlanted = original.count('\n') + 1;
        QStringList findings;
        // Only rows that start with the file's path and a colon count as findings, so other lines
        // the script prints are left out.
        for (const QString &row : output.split(QLatin1Char('\n')))
            if (row.startsWith(file + QLatin1Char(':')))
                findings.append(row);
        // Two findings for one planted form fail as much as none. The comparison also guards the
        // first() calls below, which need a list that is not empty.
        QCOMPARE(findings.size(), 1);
        // A finding has the form "reports/report.cpp:201: writes: ...". With the colons and blanks
        // around it, the kind matches only as a field of its own and not as a word within the
        // message.
        QVERIFY2(findings.first().contains(QStringLiteral(": ") + kind + QStringLiteral(": ")),
                 qPrintable(output));
        // Section 1 is the text between the first and second colon, the line number. Text that is
        // no number becomes 0 and fails too. A lower bound is enough, as nothing follows the
        // planted code in the file.
        QVERIFY2(findings.first().section(QLatin1Char(':'), 1, 1).toInt() >= firstPlanted,
                 qPrintable(output));
        // Reached only when every check above has passed; after a failure the caller's string
        // keeps its old value.
        if (shown)
            *shown = output;
    }

private slots:
    // Qt Test runs this before all other slots and skips them if it fails, so they can rely on the
    // interpreter and on a filled tree.
    void initTestCase()
    {
        // The result is empty when python3 is not found in the search path, and the whole test
        // then fails instead of passing unchecked.
        m_python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        QVERIFY(!m_python.isEmpty());
        QVERIFY(m_tree.isValid());
        QVERIFY(copySources());
    }

    // The ground for all planted rows: only when the unchanged tree has no finding can a finding
    // after planting be put down to the planted code.
    void shippedSourcesPass()
    {
        QString output;
        QCOMPARE(runCheck(&output), 0);
        // An exit code of 0 alone is not enough; the script must also have printed its success
        // message.
        QVERIFY2(output.contains(QStringLiteral("takes its one road")), qPrintable(output));
    }

    // A file opened, created or streamed for writing, in every spelling.
    void plantedOpeningIsRefused_data()
    {
        addPlantedColumns();
        // The writing mode is one of two flags joined by a bar, so it has to be found within a
        // combination.
        QTest::newRow("file written through QFile")
                << "app/texthelpers.cpp"
                << QByteArray("void plantedWrite()\n"
                              "{\n"
                              "    QFile file(QStringLiteral(\"x\"));\n"
                              "    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))\n"
                              "        file.write(\"x\");\n"
                              "}\n")
                << "writes";
        QTest::newRow("file appended through QFile")
                << "document/datafile.cpp"
                << QByteArray("void plantedAppend(QFile &file) { file.open(QIODevice::Append); }\n")
                << "writes";
        // The mode is a parameter, so nothing in the text shows that the file is only read. Such
        // an opening has to be refused; the row "file read by a spelled mode" in
        // harmlessFormsPass_data() is its permitted counterpart.
        QTest::newRow("file opened by a mode given")
                << "app/texthelpers.cpp"
                << QByteArray("bool plantedOpen(const QString &name, QIODevice::OpenMode mode)\n"
                              "{\n"
                              "    QFile file(name);\n"
                              "    return file.open(mode);\n"
                              "}\n")
                << "writes";
        // The variable starts as ReadOnly and turns into Append only under a condition. A check
        // that looked at the first value alone would let this through.
        QTest::newRow("file opened by a mode set before")
                << "reports/report.cpp"
                << QByteArray("bool plantedOpen(const QString &name, bool add)\n"
                              "{\n"
                              "    auto how = QIODevice::ReadOnly;\n"
                              "    if (add)\n"
                              "        how = QIODevice::Append;\n"
                              "    QFile file(name);\n"
                              "    return file.open(how);\n"
                              "}\n")
                << "writes";
        QTest::newRow("C stream opened for appending")
                << "glow/glowframeanalysis.cpp"
                << QByteArray("void plantedStream() { std::FILE *f = std::fopen(\"x\", \"a\"); "
                              "std::fclose(f); }\n")
                << "writes";
        // As with QFile above, a mode that arrives as a parameter counts as writing, since it may
        // be "w" at run time.
        QTest::newRow("C stream of an unknown mode")
                << "localservice/localservice.cpp"
                << QByteArray("std::FILE *plantedOpen(const char *mode)\n"
                              "{\n"
                              "    return fopen(\"x\", mode);\n"
                              "}\n")
                << "writes";
        QTest::newRow("C stream reopened")
                << "glow/glowframeanalysis.cpp"
                << QByteArray("void plantedReopen() { std::freopen(\"x\", \"w\", stdout); }\n")
                << "writes";
        // The mode "r+" begins like a reading one, yet the plus opens the stream for writing too,
        // so the first letter does not decide.
        QTest::newRow("C stream of a descriptor")
                << "audio/wavfile.cpp"
                << QByteArray("std::FILE *plantedStream(int fd) { return fdopen(fd, \"r+\"); }\n")
                << "writes";
        QTest::newRow("POSIX open for writing")
                << "bridge/gattbackend_bluez.cpp"
                << QByteArray("int plantedOpen() { return ::open(\"x\", O_WRONLY | O_CREAT | "
                              "O_TRUNC, 0644); }\n")
                << "writes";
        // The flags come from the caller and may hold O_WRONLY; only flags spelled out as reading
        // pass, as in the row "POSIX open for reading".
        QTest::newRow("POSIX open of flags given")
                << "app/texthelpers.cpp"
                << QByteArray("int plantedOpen(const char *name, int flags) { return ::open(name, "
                              "flags); }\n")
                << "writes";
        // openat() takes the folder's descriptor first, so the flags are its third argument and
        // not the second as with open().
        QTest::newRow("POSIX openat for writing")
                << "updater/src/version.cpp"
                << QByteArray("int plantedOpen(int folder) { return openat(folder, \"x\", O_RDWR); "
                              "}\n")
                << "writes";
        // creat() has no flags to look at: by definition it opens for writing and empties an
        // existing file.
        QTest::newRow("POSIX creat")
                << "localservice/localservice.cpp"
                << QByteArray("int plantedCreate() { return creat(\"x\", 0644); }\n") << "writes";
        // An output stream opens its file for writing from the constructor, so the type alone
        // gives it away without any mode.
        QTest::newRow("std::ofstream")
                << "updater/src/version.cpp"
                << QByteArray("void plantedOut() { std::ofstream out(\"x\"); out << 1; }\n")
                << "writes";
        QTest::newRow("std::wofstream")
                << "updater/src/version.cpp"
                << QByteArray("void plantedOut() { std::wofstream out(\"x\"); out << L\"x\"; }\n")
                << "writes";
        QTest::newRow("std::fstream") << "glow/glowframeanalysis.cpp"
                                      << QByteArray("void plantedOut() { std::fstream io(\"x\", "
                                                    "std::ios::in | std::ios::out); io << 1; }\n")
                                      << "writes";
        // std::ofstream is an alias of this template for char; the spelled-out form must not slip
        // past a search for the short name.
        QTest::newRow("std::basic_ofstream")
                << "glow/glowframeanalysis.cpp"
                << QByteArray("void plantedOut() { std::basic_ofstream<char> out(\"x\"); out << 1; "
                              "}\n")
                << "writes";
        // The buffer class below the file streams opens a file by itself, here by a member call on
        // a later line than the declaration.
        QTest::newRow("std::filebuf") << "glow/glowframeanalysis.cpp"
                                      << QByteArray("void plantedOut()\n"
                                                    "{\n"
                                                    "    std::filebuf buffer;\n"
                                                    "    buffer.open(\"x\", std::ios::out);\n"
                                                    "}\n")
                                      << "writes";
    }

    // Qt Test pairs this slot with the function of the same name ending in _data and calls it once
    // for each row.
    void plantedOpeningIsRefused() { plantedFormIsRefused(); }

    // A file written by a writer that takes its name, a save or temporary
    // file, a copy or a rename onto a name.
    void plantedNamedWriteIsRefused_data()
    {
        addPlantedColumns();
        // Declaring the QSaveFile is already enough to be refused: the planted code neither opens
        // nor commits it.
        QTest::newRow("save file outside the helper")
                << "widgets/excelfile.cpp"
                << QByteArray("void plantedSave() { QSaveFile file(QStringLiteral(\"x\")); }\n")
                << "writes";
        QTest::newRow("temporary file") << "reports/report.cpp"
                                        << QByteArray("void plantedTemporary()\n"
                                                      "{\n"
                                                      "    QTemporaryFile file;\n"
                                                      "    file.open();\n"
                                                      "}\n")
                                        << "writes";
        QTest::newRow("file copied onto a name")
                << "scan/videolistwindow.cpp"
                << QByteArray("bool plantedCopy(const QString &from, const QString &to) { return "
                              "QFile::copy(from, to); }\n")
                << "writes";
        QTest::newRow("file renamed onto a name")
                << "document/datafile.cpp"
                << QByteArray("bool plantedMove(const QString &from, const QString &to) { return "
                              "QFile::rename(from, to); }\n")
                << "writes";
        // The call itself names no class; that a file is renamed shows only from the declaration
        // of the variable one line above.
        QTest::newRow("file renamed by its object")
                << "document/datafile.cpp"
                << QByteArray("bool plantedMove(const QString &from, const QString &to)\n"
                              "{\n"
                              "    QFile file(from);\n"
                              "    return file.rename(to);\n"
                              "}\n")
                << "writes";
        QTest::newRow("folder renames a file")
                << "document/datafile.cpp"
                << QByteArray("bool plantedMove(const QString &from, const QString &to) { return "
                              "QDir().rename(from, to); }\n")
                << "writes";
        QTest::newRow("C library rename")
                << "localservice/localservice.cpp"
                << QByteArray("int plantedMove() { return std::rename(\"a\", \"b\"); }\n")
                << "writes";
        // The target is a path here. The same call with a QBuffer as target is one of the rows
        // that must pass.
        QTest::newRow("picture saved to a path")
                << "pictures/lifestylewidget.cpp"
                << QByteArray("bool plantedSave(const QImage &image, const QString &path) { return "
                              "image.save(path, \"PNG\"); }\n")
                << "writes";
        QTest::newRow("pixmap saved to a path")
                << "pictures/lifestylewidget.cpp"
                << QByteArray("void plantedSave()\n"
                              "{\n"
                              "    QPixmap pixmap(8, 8);\n"
                              "    pixmap.save(QStringLiteral(\"x.png\"));\n"
                              "}\n")
                << "writes";
        // There is no pixmap variable whose type could be looked up: save() is called directly on
        // what grab() returns.
        QTest::newRow("widget grabbed and saved to a path")
                << "app/windowhelpers.cpp"
                << QByteArray("void plantedShot(QWidget *widget, const QString &path) { "
                              "widget->grab().save(path); }\n")
                << "writes";
        QTest::newRow("picture writer of a path")
                << "reports/report.cpp"
                << QByteArray("bool plantedWrite(const QImage &image, const QString &path)\n"
                              "{\n"
                              "    QImageWriter writer(path, \"PNG\");\n"
                              "    return writer.write(image);\n"
                              "}\n")
                << "writes";
        // The path arrives through setFileName() instead of the constructor as in the row before,
        // so both places have to be watched.
        QTest::newRow("picture writer given a path")
                << "reports/report.cpp"
                << QByteArray("bool plantedWrite(const QImage &image, const QString &path)\n"
                              "{\n"
                              "    QImageWriter writer;\n"
                              "    writer.setFileName(path);\n"
                              "    return writer.write(image);\n"
                              "}\n")
                << "writes";
        // Constructing the writer with a path is the whole planted form; nothing is painted.
        QTest::newRow("PDF writer of a path")
                << "reports/report.cpp"
                << QByteArray("void plantedPdf(const QString &path) { QPdfWriter writer(path); }\n")
                << "writes";
        // Nothing is written at this call: it only names the file that later printing goes to, and
        // that is what must be refused.
        QTest::newRow("printer's output file")
                << "widgets/excelfile.cpp"
                << QByteArray("void plantedPrint(QPrinter *printer, const QString &path) { "
                              "printer->setOutputFileName(path); }\n")
                << "writes";
        QTest::newRow("Poco output stream")
                << "updater/src/version.cpp"
                << QByteArray(
                           "void plantedOut() { Poco::FileOutputStream out(\"x\"); out << 1; }\n")
                << "writes";
        QTest::newRow("Poco stream")
                << "updater/src/version.cpp"
                << QByteArray("void plantedOut() { Poco::FileStream io(\"x\"); io << 1; }\n")
                << "writes";
        // workbook_new() takes the file's name, and the library writes the file when
        // workbook_close() is called.
        QTest::newRow("workbook of a path")
                << "widgets/excelfile.cpp"
                << QByteArray(
                           "void plantedWorkbook() { workbook_close(workbook_new(\"x.xlsx\")); }\n")
                << "writes";
        QTest::newRow("video output of a path")
                << "scan/scanner.cpp"
                << QByteArray("int plantedVideo(AVIOContext **io) { return avio_open(io, "
                              "\"x.wmv\", AVIO_FLAG_WRITE); }\n")
                << "writes";
        // setValue() is what makes this a write, since QSettings later stores changed values in
        // its file. The same object used only with value() passes in harmlessFormsPass_data().
        QTest::newRow("settings of a file given values")
                << "reports/report.cpp"
                << QByteArray("void plantedSettings(const QString &path)\n"
                              "{\n"
                              "    QSettings settings(path, QSettings::IniFormat);\n"
                              "    settings.setValue(QStringLiteral(\"a\"), 1);\n"
                              "}\n")
                << "writes";
        // Here the started program's output is what fills the file, with no opening or write call
        // in the planted code.
        QTest::newRow("program's output into a file")
                << "reports/report.cpp"
                << QByteArray("void plantedRun(QProcess &process, const QString &path) { "
                              "process.setStandardOutputFile(path); }\n")
                << "writes";
    }

    void plantedNamedWriteIsRefused() { plantedFormIsRefused(); }

    // A failed call's text, a percentage, an ellipse text split by hand, a
    // widget lit by hand, in every spelling.
    void plantedTextIsRefused_data()
    {
        addPlantedColumns();
        QTest::newRow("connection text outside the mapper")
                << "cloud/items/jsonmodel.cpp"
                << QByteArray("QString plantedText()\n"
                              "{\n"
                              "    return QObject::tr(\"Error connect to server. Please check "
                              "internet connection.\");\n"
                              "}\n")
                << "failed call";
        // The compiler joins neighbouring literals, so tr() receives "Error connect to server."
        // although no single line of the source holds that text.
        QTest::newRow("connection text in two literals")
                << "cloud/loginmanager.cpp"
                << QByteArray("QString plantedText()\n"
                              "{\n"
                              "    return QObject::tr(\"Error connect \"\n"
                              "                       \"to server.\");\n"
                              "}\n")
                << "failed call";
        // Two separate texts are joined by + at run time. The user would read the same sentence,
        // so it is refused just like the undivided one.
        QTest::newRow("connection text in two texts")
                << "reports/report.cpp"
                << QByteArray("QString plantedText() { return QStringLiteral(\"Error connect\") + "
                              "QStringLiteral(\" to server\"); }\n")
                << "failed call";
        // A call of failedCallText() in the same statement is no excuse: the text stands outside
        // its parentheses. Given as its argument, it passes in harmlessFormsPass_data().
        QTest::newRow("connection text beside the mapper")
                << "cloud/uploadwidget.cpp"
                << QByteArray("QString plantedText(bool busy)\n"
                              "{\n"
                              "    return RPCWorker::failedCallText(busy, QString()) + "
                              "QObject::tr(\"Error connect to server.\");\n"
                              "}\n")
                << "failed call";
        QTest::newRow("caller's failed-call text shown as it is")
                << "scan/scanner.cpp"
                << QByteArray("void plantedText() { QMessageBox::critical(nullptr, QString(), "
                              "QObject::tr(\"Error calculating data. Please try again.\")); }\n")
                << "failed call";
        // A different sentence of the same kind, so the check cannot rest on the connection text
        // alone.
        QTest::newRow("busy text outside the mapper")
                << "cloud/loginmanager.cpp"
                << QByteArray("QString plantedText() { return QObject::tr(\"The service is busy, "
                              "try again in a moment.\"); }\n")
                << "failed call";
        QTest::newRow("percent sign appended to a number")
                << "pictures/lifestylewidget.cpp"
                << QByteArray("QString plantedPercent(int v) { return QString::number(v) + "
                              "QLatin1Char('%'); }\n")
                << "percent";
        QTest::newRow("percent sign appended after a blank")
                << "pictures/lifestylewidget.cpp"
                << QByteArray("QString plantedPercent(int v) { return QString::number(v) + "
                              "QStringLiteral(\" %\"); }\n")
                << "percent";
        QTest::newRow("percent text appended")
                << "reports/report.cpp"
                << QByteArray(
                           "QString plantedPercent(int v) { return QString::number(v) + \"%\"; }\n")
                << "percent";
        // The variable's own name contains "percent", which must not be mistaken for a call of a
        // percent helper.
        QTest::newRow("percent sign appended by a name of percent")
                << "reports/report.cpp"
                << QByteArray("QString plantedPercent(int v)\n"
                              "{\n"
                              "    const QString percentage = QString::number(v) + QChar('%');\n"
                              "    return percentage;\n"
                              "}\n")
                << "percent";
        // arg() replaces %1 and leaves the last sign standing: with 12 the text becomes "(12%)".
        QTest::newRow("percent sign after a placeholder")
                << "reports/report.cpp"
                << QByteArray("QString plantedPercent(int v) { return "
                              "QStringLiteral(\"(%1%)\").arg(v); }\n")
                << "percent";
        QTest::newRow("percent sign after a placeholder and a blank")
                << "reports/report.cpp"
                << QByteArray("QString plantedPercent(int v) { return QStringLiteral(\"%1 "
                              "%\").arg(v); }\n")
                << "percent";
        // In a C format %% prints one percent sign, so 12 gives "12%".
        QTest::newRow("percent sign in a C format")
                << "plot/qplotbase.cpp"
                << QByteArray("QString plantedPercent(int v) { return QString::asprintf(\"%d%%\", "
                              "v); }\n")
                << "percent";
        // The conversion has a precision and a blank follows it: 12.34 gives "12.3 %".
        QTest::newRow("percent sign in a C format after a blank")
                << "plot/qplotbase.cpp"
                << QByteArray("QString plantedPercent(double v) { return QString::asprintf(\"%.1f "
                              "%%\", v); }\n")
                << "percent";
        QTest::newRow("percent sign in a translated text")
                << "pictures/lifestylewidget.cpp"
                << QByteArray("QString plantedPercent(int v) { return QObject::tr(\"Level "
                              "%1%\").arg(v); }\n")
                << "percent";
        QTest::newRow("percent sign beside a translated text")
                << "pictures/lifestylewidget.cpp"
                << QByteArray("QString plantedPercent(int v) { return QObject::tr(\"Level\") + "
                              "QStringLiteral(\" %1%\").arg(v); }\n")
                << "percent";
        // The sign comes from percentText() here, but the number is still refused:
        // QString::number() writes a decimal point in every locale, 2.5 giving "2.50" even where a
        // comma is usual.
        QTest::newRow("percent of C-locale decimals")
                << "interpretation/lifestyleparams.cpp"
                << QByteArray("QString plantedPercent(double v) { return "
                              "percentText(QString::number(v, 'f', 2)); }\n")
                << "percent";
        // The four ellipse rows split a variable called ellipseText. The same split of a variable
        // called text passes in harmlessFormsPass_data(), so the bar alone is not the offence.
        QTest::newRow("ellipse text split on a Latin-1 bar")
                << "scan/scanner.cpp"
                << QByteArray("double plantedEllipse(const QString &ellipseText)\n"
                              "{\n"
                              "    const QStringList parts = ellipseText.split(QLatin1Char('|'));\n"
                              "    return parts.value(1).toDouble();\n"
                              "}\n")
                << "ellipse";
        QTest::newRow("ellipse text split on a bar")
                << "scan/scanner.cpp"
                << QByteArray("double plantedEllipse(const QString &ellipseText)\n"
                              "{\n"
                              "    const QStringList parts = ellipseText.split(QChar('|'));\n"
                              "    return parts.value(1).toDouble();\n"
                              "}\n")
                << "ellipse";
        // section() with 1 and 1 picks the second field without a list: "a|b|c" gives "b".
        QTest::newRow("ellipse text split on a bar's text")
                << "scan/scanner.cpp"
                << QByteArray("double plantedEllipse(const QString &ellipseText)\n"
                              "{\n"
                              "    return ellipseText.section(QStringLiteral(\"|\"), 1, "
                              "1).toDouble();\n"
                              "}\n")
                << "ellipse";
        // The backslashes are escaped twice, once for this literal and once for the planted one:
        // four here become two in the planted file and one in the expression, which reads
        // \s*\|\s*, a bar with any blanks around it.
        QTest::newRow("ellipse text split by a regular expression")
                << "scan/scanner.cpp"
                << QByteArray("double plantedEllipse(const QString &ellipseText)\n"
                              "{\n"
                              "    const QStringList parts = "
                              "ellipseText.split(QRegularExpression(QStringLiteral(\"\\\\s*\\\\|"
                              "\\\\s*\")));\n"
                              "    return parts.value(1).toDouble();\n"
                              "}\n")
                << "ellipse";
        // Qt itself keeps this attribute as the pointer enters and leaves a widget; setting it
        // directly is what the kind "hover" refuses.
        QTest::newRow("widget unlit by hand")
                << "app/windowhelpers.cpp"
                << QByteArray("void plantedUnlight(QWidget *button)\n"
                              "{\n"
                              "    button->setAttribute(Qt::WA_UnderMouse, false);\n"
                              "}\n")
                << "hover";
    }

    void plantedTextIsRefused() { plantedFormIsRefused(); }

    // Forms that are no raw write, and the raw forms a comment names.
    void harmlessFormsPass_data()
    {
        // There is no kind column, unlike in the planted rows, because harmlessFormsPass() expects
        // no finding at all.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("code");
        // WriteOnly appears just as in a refused row, but the device is a QBuffer, which writes
        // into a byte array and not a file.
        QTest::newRow("buffer in memory") << "app/texthelpers.cpp"
                                          << QByteArray("QByteArray plantedBuffer()\n"
                                                        "{\n"
                                                        "    QByteArray bytes;\n"
                                                        "    QBuffer buffer(&bytes);\n"
                                                        "    buffer.open(QIODevice::WriteOnly);\n"
                                                        "    return bytes;\n"
                                                        "}\n");
        QTest::newRow("C stream for reading")
                << "glow/glowframeanalysis.cpp"
                << QByteArray("void plantedRead() { std::FILE *f = std::fopen(\"x\", \"rb\"); "
                              "std::fclose(f); }\n");
        QTest::newRow("file read by a spelled mode")
                << "reports/report.cpp"
                << QByteArray("bool plantedRead(const QString &name)\n"
                              "{\n"
                              "    QFile file(name);\n"
                              "    return file.open(QIODevice::ReadOnly | QIODevice::Text);\n"
                              "}\n");
        // The second flag only closes the descriptor when another program is executed; a
        // combination of flags is not a write by itself.
        QTest::newRow("POSIX open for reading")
                << "localservice/localservice.cpp"
                << QByteArray(
                           "int plantedRead() { return ::open(\"x\", O_RDONLY | O_CLOEXEC); }\n");
        // This overload of save() takes a device, and the picture ends up in the byte array.
        QTest::newRow("picture saved into a buffer")
                << "pictures/lifestylewidget.cpp"
                << QByteArray("QByteArray plantedPng(const QImage &image)\n"
                              "{\n"
                              "    QByteArray bytes;\n"
                              "    QBuffer buffer(&bytes);\n"
                              "    image.save(&buffer, \"PNG\");\n"
                              "    return bytes;\n"
                              "}\n");
        // moveTo() sets the current point of a painter path; despite the words "path" and "move",
        // no file is involved.
        QTest::newRow("painter path moved")
                << "pictures/lifestylewidget.cpp"
                << QByteArray("void plantedPath(QPainterPath &path) { path.moveTo(0, 0); }\n");
        // The comment holds three forms that are refused as code, so the check has to tell
        // comments from code.
        QTest::newRow("comment") << "cloud/items/jsonmodel.cpp"
                                 << QByteArray("// fopen(\"x\", \"w\"), QFile::WriteOnly and "
                                               "\"Error connect to server\" in a comment\n");
        // A percent sign follows %1 directly, as in the refused "%1%", but here it begins the next
        // placeholder.
        QTest::newRow("placeholders side by side")
                << "reports/report.cpp"
                << QByteArray("QString plantedPath(const QString &a, const QString &b) { return "
                              "QStringLiteral(\"%1%2\").arg(a, b); }\n");
        // The doubled sign begins the format being made instead of following a number: a precision
        // of 2 gives "%0.2lf".
        QTest::newRow("a C format that makes a C format")
                << "plot/qplotbase.cpp"
                << QByteArray("QString plantedFormat(int precision) { return "
                              "QString::asprintf(\"%%0.%dlf\", precision); }\n");
        // The sentence is split over two literals and two lines, yet both lie within the
        // parentheses of failedCallText(), which is the permitted place.
        QTest::newRow("failed-call text given to the mapper")
                << "cloud/uploadwidget.cpp"
                << QByteArray("QString plantedText(bool busy)\n"
                              "{\n"
                              "    return RPCWorker::failedCallText(busy, QObject::tr(\"Error "
                              "connect \"\n"
                              "                                                         \"to "
                              "server.\"));\n"
                              "}\n");
        QTest::newRow("text split on a bar away from ellipses")
                << "app/texthelpers.cpp"
                << QByteArray("QStringList plantedFields(const QString &text) { return "
                              "text.split(QLatin1Char('|')); }\n");
        QTest::newRow("settings of a file only read")
                << "reports/report.cpp"
                << QByteArray("int plantedSettings(const QString &path)\n"
                              "{\n"
                              "    QSettings settings(path, QSettings::IniFormat);\n"
                              "    return settings.value(QStringLiteral(\"a\")).toInt();\n"
                              "}\n");
    }

    // Also called by numberOnTheRoadPasses(), so it may fetch only the columns that both data
    // functions add.
    void harmlessFormsPass()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, code);
        const QString path = treePath(file);
        const QByteArray original = TestSupport::fileBytes(path);
        // An empty result would mean that the row names no shipped file with content, and the
        // planted code would be judged on its own. No final newline is asked for, as no line is
        // counted here.
        QVERIFY(!original.isEmpty());
        TestSupport::writeFile(path, original + code);
        QString output;
        const int result = runCheck(&output, file);
        // Restored before the verdict, because a failing QVERIFY2 returns at once and later rows
        // use the same tree.
        TestSupport::writeFile(path, original);
        // Any other result, -1 for a check that did not run included, fails and shows what the
        // script printed.
        QVERIFY2(result == 0, qPrintable(output));
    }

    // A number with its sign or percent sign joined into a shown text by
    // hand, whose text never reaches numbersInText: in Arabic the sign would
    // leave its number.
    void numberJoinedByHandFails_data()
    {
        addPlantedColumns();
        // Shared by all rows below, since they differ only in how the number gets into the text.
        const QString kind = QStringLiteral("number in text");
        // The join is a + with a line break between title and number, so the number need not stand
        // on the same line of the shown text.
        QTest::newRow("percentage under a title")
                << "pictures/radardiagramwidget.cpp"
                << QByteArray(
                           "QString plantedTitle(const QString &title, int value)\n{\n"
                           "    return title + QLatin1Char('\\n') + percentValueText(value);\n}\n")
                << kind;
        // The number goes in through arg() and not by +: with 3.14159 the label ends in "(3.14)".
        QTest::newRow("value with decimals given to arg()")
                << "windows/viewer/energywindow_organs.cpp"
                << QByteArray("QString plantedLabel(const QString &name, double value)\n{\n"
                              "    return QStringLiteral(\"%1 (%2)\").arg(name, QString::number("
                              "value, 'f', 2));\n}\n")
                << kind;
        // No + and no arg() is visible here; the number joins its label as an argument of
        // labelledValueHtml(), whose result is returned without numbersInText().
        QTest::newRow("labelled deviation")
                << "interpretation/doshainformation.cpp"
                << QByteArray("QString plantedLine(double deviation)\n{\n"
                              "    return labelledValueHtml(QStringLiteral(\"x\"), "
                              "percentValueText(deviation, 2));\n}\n")
                << kind;
        // The number stands in only one branch of the condition, while the + lies outside the
        // parentheses, so both have to be read together.
        QTest::newRow("value or nothing after a word")
                << "pictures/ballchart.cpp"
                << QByteArray("QString plantedValue(bool has, double value)\n{\n"
                              "    return QStringLiteral(\"x \") + (has ? numberValueText(value, "
                              "2) : QString());\n}\n")
                << kind;
        // Text and number meet in separate statements through +=, so looking at single expressions
        // would not find the join.
        QTest::newRow("mean energy in a header")
                << "windows/viewer/energywindow_chakras.cpp"
                << QByteArray("QString plantedHeader(double value)\n{\n"
                              "    QString text = QStringLiteral(\"Energy \");\n"
                              "    text += QLocale().toString(value, 'f', 1);\n"
                              "    return text;\n}\n")
                << kind;
    }

    // Adds one demand to those of plantedFormIsRefused(): the output must name numbersInText,
    // which tells the reader of a finding what to call instead.
    void numberJoinedByHandFails()
    {
        QString output;
        plantedFormIsRefused(&output);
        // A failed check inside the helper returns only from the helper. Without this question the
        // test would go on with an empty output and fail a second time for a misleading reason.
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(output.contains(QStringLiteral("numbersInText")), qPrintable(output));
    }

    // Numbers that take the road, that stand alone, that are counts, or
    // whose sums are no joins.
    void numberOnTheRoadPasses_data()
    {
        // The same two columns as in harmlessFormsPass_data(), because numberOnTheRoadPasses()
        // hands its rows to harmlessFormsPass().
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("code");
        // The join itself looks like a refused one; it passes because the variable holding it is
        // given to numbersInText() before it is returned.
        QTest::newRow("joined, then given to the road")
                << "pictures/lifestylewidget.cpp"
                << QByteArray("QString plantedShown(const QString &title, int value)\n{\n"
                              "    const QString text = title + QLatin1Char(' ') + "
                              "percentValueText(value);\n"
                              "    return numbersInText(text);\n}\n");
        // The labelled form refused in numberJoinedByHandFails_data() passes once the whole call
        // is an argument of numbersInText().
        QTest::newRow("given to the road at once")
                << "windows/viewer/energywindow_teeth.cpp"
                << QByteArray("QString plantedBox(double value)\n{\n"
                              "    return numbersInText(labelledValueHtml(QStringLiteral(\"x\"), "
                              "numberValueText(value, 2)), true);\n}\n");
        QTest::newRow("alone") << "pictures/yinyangwidget_p.cpp"
                               << QByteArray("QString plantedAlone(double value)\n{\n"
                                             "    return percentValueText(value, 2);\n}\n");
        // The + adds two numbers before they become text: 1.25 and 2.5 give 3.75, and nothing is
        // joined to the result.
        QTest::newRow("sum inside the number")
                << "plot/barchartwidget_p.cpp"
                << QByteArray("QString plantedSum(double a, double b)\n{\n"
                              "    return numberValueText(a + b, 2);\n}\n");
        // A plain int made into text by QString::number(n), with neither decimals nor a percent
        // sign, may follow a word.
        QTest::newRow("count in a name")
                << "windows/viewer/energywindow_organs.cpp"
                << QByteArray("QString plantedName(int n)\n{\n"
                              "    return QStringLiteral(\"Sector \") + QString::number(n);\n}\n");
        // The format 'g' with 6 keeps six significant digits, 0.123456789 becoming "v=0.123457".
        // It is joined by hand, yet it must pass as a stored value.
        QTest::newRow("stored values")
                << "document/datafile.cpp"
                << QByteArray("QString plantedStored(double value)\n{\n"
                              "    return QStringLiteral(\"v=\") + QString::number(value, 'g', 6);"
                              "\n}\n");
    }

    // QFETCH in the called slot reads the row of the slot now running, so the rows come from
    // numberOnTheRoadPasses_data().
    void numberOnTheRoadPasses() { harmlessFormsPass(); }

    // An allowed raw form that is gone leaves its entry, or its piece of an
    // entry, in the list: the check names it, so that the list stays short.
    void entryThatMatchesNothingFails_data()
    {
        // The piece is the allowed raw form as it stands in the shipped file; the replacement is
        // code that writes nothing, so the list entry loses what it matched.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("piece");
        QTest::addColumn<QByteArray>("replacement");
        QTest::newRow("an entry of one piece")
                << "updater/src/updatelog.h" << QByteArray("std::ofstream m_stream")
                << QByteArray("std::string m_stream");
        // Only this piece disappears from the file. The report has to name it alone and not the
        // entry's other pieces, which still match.
        QTest::newRow("one piece of an entry of several")
                << "app/debuglogger.cpp" << QByteArray("QFile::rename(m_filePath, m_oldFilePath)")
                << QByteArray("QFile::exists(m_filePath)");
    }

    void entryThatMatchesNothingFails()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, piece);
        QFETCH(QByteArray, replacement);
        const QString path = treePath(file);
        const QByteArray original = TestSupport::fileBytes(path);
        // When the shipped line changes, the replacement below would change nothing and the check
        // would pass. This stops the row with the real cause: its piece has to be brought up to
        // date.
        QVERIFY(original.contains(piece));
        QByteArray changed = original;
        // Every occurrence is replaced, so none is left for the entry to match. The original bytes
        // stay untouched for the restoring write.
        changed.replace(piece, replacement);
        TestSupport::writeFile(path, changed);
        QString output;
        // Run without a file name and so over the whole tree, unlike the planted rows, which look
        // at the raw forms of one file.
        const int result = runCheck(&output);
        // As in the other helpers, the file is put back before the comparisons that may return
        // early.
        TestSupport::writeFile(path, original);
        QCOMPARE(result, 1);
        // For the first row this is "matches nothing (remove it): writes updater/src/updatelog.h
        // std::ofstream m_stream": the kind, the file and the piece, parted by blanks.
        const QString named = QStringLiteral("matches nothing (remove it): writes ") + file
                              + QLatin1Char(' ') + QString::fromUtf8(piece);
        QVERIFY2(output.contains(named), qPrintable(output));
        // Exactly one such message may appear. A second would mean that the change also took away
        // the match of another entry, or that a whole entry is reported for one lost piece.
        QCOMPARE(output.count(QStringLiteral("matches nothing")), 1);
    }
};

VELMORA_TEST_MAIN(TestOneRoadCheck)
#include "tst_oneroadcheck.moc"
