#pragma once

#include <QString>
#include <QWidget>

class DataFile;
class QLayout;
class QToolBar;

// The base of the windows that show one experiment document inside the
// experiment viewer; a plain ExpWindow is an empty page. The document belongs
// to the viewer: the window keeps a pointer to it and never deletes it.
class ExpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ExpWindow(QWidget *parent = nullptr, QWidget *host = nullptr);

    // Subclasses call the base first, then fill their views; false when the
    // document cannot be shown.
    virtual bool setDataFile(DataFile *document);
    // Writes the document to its file under the wait cursor; false without a
    // document or when the write fails.
    virtual bool save();
    // The experiment's extra data kept on the server beside it.
    virtual QString expData();
    // Moves the window's tool bar into the layout (the viewer's top panel).
    virtual void placeToolBar(QLayout *layout);
    // The first descendant tool bar named "mainToolBar", or null.
    virtual QToolBar *toolBar();

    // The document's default file name; empty without a document.
    QString defaultFileName(const QString &extension = QString(),
                            const QString &suffix = QString()) const;

    DataFile *dataFile() const { return m_dataFile; }
    QWidget *host() const { return m_host; }

signals:
    void expDataChanged(ExpWindow *sender);

protected:
    DataFile *m_dataFile = nullptr;
    QWidget *m_host = nullptr;
};
