#pragma once

#include <QDialog>
#include <QFileSystemModel>
#include <QString>

class QAbstractButton;
class QToolButton;

namespace Ui {
class SelectDirDialog;
}

// The program's folder chooser: the whole file system as a tree, a button that
// creates a folder in place, an optional demand that the chosen folder holds a
// file matching a name filter, and the last chosen folder remembered in the
// settings ("selectdirdialog/currentpath").
class SelectDirDialog : public QDialog
{
    Q_OBJECT

public:
    // The chosen folder, or the empty text when the user cancelled.
    static QString getDirectory(const QString &title, const QString &nameFilter, QWidget *parent);

    explicit SelectDirDialog(QWidget *parent = nullptr);
    ~SelectDirDialog() override;

    void setNameFilter(const QString &nameFilter);
    QString selectedPath() const { return m_selectedPath; }

private slots:
    void on_buttonBox_clicked(QAbstractButton *button);
    void createDirClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void placeNewFolderButton();
    void warnInvalid();

    QString m_selectedPath;
    Ui::SelectDirDialog *ui = nullptr;
    QString m_currentPath;
    QFileSystemModel m_model;
    QString m_nameFilter;
    QToolButton *m_newFolderButton = nullptr;
};
