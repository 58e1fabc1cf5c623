#pragma once

#include "app/unsavedwork.h"

#include <QJSEngine>
#include <QJSValue>
#include <QList>
#include <QMainWindow>
#include <QModelIndex>
#include <QString>
#include <QStringList>

class JSEdit;
class JSImage;
class ParamProxyFilter;
class QMenu;
class VDFDocumentModel;
class VDFNode;

namespace Ui {
class CalcScriptWindow;
}

// The window in which the user writes JavaScript calculations over the
// experiments chosen in an experiment list and runs them on the chosen
// experiment or on all of them. The experiment files are read once, when the
// window opens; afterwards it holds only their tree models and script objects.
// The window deletes itself when closed.
class CalcScriptWindow : public QMainWindow, public UnsavedWork
{
    Q_OBJECT

public:
    CalcScriptWindow(const QStringList &files, QWidget *parent = nullptr);
    ~CalcScriptWindow() override;

    // Ctrl+C on the selected experiments of every experiment list opens the
    // window over their cache files, with the list as its parent.
    static void installForExperimentLists();

    void setCurrentFile(const QString &fileName);
    bool loadFile(const QString &fileName);
    bool maybeSave();
    bool mayDropUnsavedWork() override { return maybeSave(); }
    QMenu *createInsertMenu();
    QMenu *addFunctionMenu(QMenu *parentMenu, const QString &title, const QStringList &entries);
    void documentToScriptValue(const VDFNode *node, QJSValue &target);

public slots:
    void clipboardDataChanged();
    void functionSelected();
    void on_actionNew_triggered();
    void on_actionOpen_triggered();
    bool on_actionSave_triggered();
    bool on_actionSaveAs_triggered();
    void on_actionRun_triggered();
    void on_ParamSearchEdit_textChanged(const QString &text);
    void on_ParamsTree_doubleClicked(const QModelIndex &index);
    void on_actionHelp_triggered();
    void on_DataCombo_currentIndexChanged(int index);
    void on_actionRunAll_triggered();
    void log(const QString &message);
    void showImage(const JSImage *image);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Evaluates the text in the engine with the time limit; writes the error
    // line of an uncaught error object, or the stop note.
    void evaluateScript(const QString &text);

    Ui::CalcScriptWindow *ui;
    JSEdit *editor = nullptr;
    QString curFile;
    QJSEngine engine;
    QList<VDFDocumentModel *> docModels;
    QJSValue scriptData;
    ParamProxyFilter *paramFilter = nullptr;
    // The menu of the "Insert" tool button; the button does not own it.
    QMenu *insertMenu = nullptr;
};
