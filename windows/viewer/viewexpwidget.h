#pragma once

#include "windows/viewer/expwindow.h"

#include <QMap>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QWidget>

class CardItem;
class DataFile;
class QAction;
class QToolBar;
namespace Ui {
class ViewExpWidget;
}

// Shows one experiment document at a time in the window made for its
// experiment type. The viewer owns the one document it reloads for every
// experiment and one window per type, created on first need; the windows'
// tool bars live in the viewer's top panel.
class ViewExpWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ViewExpWidget(QWidget *parent = nullptr);
    ~ViewExpWidget() override;

    // Loads the file and shows it; false when it cannot be loaded (nothing on
    // screen changes) or the window of its type refuses it. The card's name,
    // sex and birthday stand where the file carries no user information; the
    // list's comments and id win over the file's.
    bool openExperiment(const QString &fileName, const QSharedPointer<CardItem> &card, int expId,
                        const QString &comments);
    // The window for an experiment type (key -1 for accounts without the
    // "view" function), created and placed on first need.
    ExpWindow *windowForType(int type);
    // Hides every window's tool bar and disables the Full screen button.
    void clear();
    // The loading page with the text and the detail; the next open of the
    // same file loads it again.
    void showLoading(const QString &detail, const QString &text);
    // Saves the shown document through its window; false without a window.
    bool save();
    // Asks for a new file name and saves the shown document there; a write
    // that fails is reported and the document keeps its earlier file name
    // and its edits. False when cancelled, failed or nothing is shown.
    bool saveAs();
    // The properties dialog; true when the user accepted edits (only when
    // editable), which are then in the document (not yet saved).
    bool editProperties(bool editable);

    DataFile *dataFile() const { return m_dataFile; }
    QString fileName() const { return m_fileName; }
    bool isFullView() const { return m_fullView; }
    ExpWindow *currentWindow() const;
    QToolBar *currentToolBar() const { return m_toolBar; }
    const QMap<int, ExpWindow *> &windows() const { return m_windows; }
    Ui::ViewExpWidget *form() const { return ui; }

signals:
    void expDataChanged(ExpWindow *sender);

public slots:
    void on_FullViewButton_clicked();
    void onexpDataChanged(ExpWindow *sender);
    void on_actionExport_triggered();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void enterFullView();
    void leaveFullView();

    Ui::ViewExpWidget *ui;
    DataFile *m_dataFile;
    QString m_fileName;
    QToolBar *m_toolBar = nullptr;
    QAction *m_titleAction = nullptr;
    QAction *m_spacerAction = nullptr;
    QAction *m_logoAction = nullptr;
    bool m_fullView = false;
    // Where the viewer stood before full screen: its parent, the index in
    // that parent's splitter or layout, and the widget that keeps the place.
    int m_parentIndex = -1;
    QPointer<QWidget> m_parentWidget;
    QPointer<QWidget> m_placeholder;
    QMap<int, ExpWindow *> m_windows;
};
