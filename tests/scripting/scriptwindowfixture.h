#pragma once

// Helpers of the script window tests: small full-scan experiment files
// written into a temporary folder, and the window's parts found by name.

#include "app/appconfig.h"
#include "app/imagehelpers.h"
#include "scripting/calcscriptwindow.h"
#include "scripting/jsedit.h"
#include "tests/support/testmain.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeView>

#include <memory>

namespace ScriptWindowFixture {

inline QByteArray item(const QByteArray &key, const QByteArray &value)
{
    return "<" + key + " value=\"" + value + "\"/>";
}

// Base64 PNG of a 40 x 30 grey picture: level 200 everywhere, level 5 at
// (1, 0) and level 9 at (2, 0).
inline QByteArray greyPicture()
{
    QImage picture(40, 30, QImage::Format_Grayscale8);
    picture.fill(200);
    picture.scanLine(0)[1] = 5;
    picture.scanLine(0)[2] = 9;
    return imageToBase64(picture, "PNG").toLatin1();
}

// Base64 PNG of a 3 x 2 opaque colour picture.
inline QByteArray colourPicture()
{
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(QColor(10, 20, 30));
    return imageToBase64(picture, "PNG").toLatin1();
}

// A full-scan experiment of the subject `name` with values of every kind the
// bindings convert.
inline QByteArray fullScan(const QByteArray &name, const QByteArray &extraEnergy = QByteArray())
{
    return "<velmora>\n<expinfo>" + item("created", "2021-03-03T09:05:00Z")
           + "</expinfo>\n<userinfo>" + item("name", name) + item("sex", "1")
           + item("username", "user-" + name) + "</userinfo>\n<energy>\n<params>"
           + item("stress", "2.5") + item("count", "12") + "</params>\n" + item("list", "1.5|2|")
           + item("letters", "a|b") + item("spaced", " 3.25 | -1 ") + item("info", "plain text")
           + item("picture", greyPicture()) + "<colour>" + item("picture", colourPicture())
           + "</colour>" + "<broken>" + item("picture", "") + "</broken>" + item("dup", "7")
           + "<dup>" + item("inner", "8") + "</dup><empty></empty>" + extraEnergy
           + "</energy>\n</velmora>\n";
}

inline QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(bytes);
    return path;
}

// Loads a settings file of the test's data folder, with no stored script.
inline void freshSettings()
{
    AppConfig::release();
    const QString path = TestSupport::testDataDir() + QStringLiteral("config.ini");
    QFile::remove(path);
    AppConfig::instance()->load(path);
}

inline JSEdit *editorOf(CalcScriptWindow *window)
{
    return window->findChild<JSEdit *>(QStringLiteral("JSEditor"));
}

inline QTextEdit *outputOf(CalcScriptWindow *window)
{
    return window->findChild<QTextEdit *>(QStringLiteral("LogTextEdit"));
}

inline QAction *actionOf(CalcScriptWindow *window, const char *name)
{
    return window->findChild<QAction *>(QLatin1String(name));
}

inline QComboBox *chooserOf(CalcScriptWindow *window)
{
    return window->findChild<QComboBox *>(QStringLiteral("DataCombo"));
}

inline QTreeView *treeOf(CalcScriptWindow *window)
{
    return window->findChild<QTreeView *>(QStringLiteral("ParamsTree"));
}

inline QLineEdit *searchOf(CalcScriptWindow *window)
{
    return window->findChild<QLineEdit *>(QStringLiteral("ParamSearchEdit"));
}

// Puts the script into the editor, runs it and returns the output pane's text.
inline QString runScript(CalcScriptWindow *window, const QString &script)
{
    editorOf(window)->setPlainText(script);
    actionOf(window, "actionRun")->trigger();
    return outputOf(window)->toPlainText();
}

// A window over the files; deleted at the end of the test unless it closed
// itself before.
struct OpenWindow
{
    explicit OpenWindow(const QStringList &files)
        : window(new CalcScriptWindow(files))
    {}
    ~OpenWindow() { delete window.data(); }
    CalcScriptWindow *operator->() const { return window; }
    CalcScriptWindow *get() const { return window; }

    QPointer<CalcScriptWindow> window;
};

} // namespace ScriptWindowFixture
