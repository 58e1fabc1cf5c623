#pragma once

#include "app/unsavedwork.h"

#include <QMainWindow>
#include <QMap>
#include <QString>
#include <QTextCharFormat>
#include <QUrl>
#include <QVariant>

class ExtTextEdit;
class PagePicture;
class QCloseEvent;
class QComboBox;
class QFontComboBox;
class QImage;
class QPixmap;

namespace Ui {
class EditDocumentWindow;
}

// The editor of a finished report: the report opens as the pages of its
// print layout, can be corrected and formatted, and leaves the window only as
// print, PDF file or share. The report name is the settings group of the
// print layout and the prefix of the window geometry key. Nothing of the text
// is stored; the window deletes itself when closed.
class EditDocumentWindow : public QMainWindow, public UnsavedWork
{
    Q_OBJECT

public:
    explicit EditDocumentWindow(const QString &reportName, QWidget *parent = nullptr);
    ~EditDocumentWindow() override;

    // The report's pictures, registered before setHtml under the names its
    // HTML refers to.
    void addResources(const QMap<QUrl, QVariant> &resources);
    void addImageResource(const QString &name, const QImage &image);
    void addPixmapResource(const QString &name, const QPixmap &pixmap);
    void setHtml(const QString &html, const QString &title);
    // No page holds only the remainder of a section (the end of a
    // paragraph, a closing note, the closing line, a table's last row):
    // such a page takes the start of the next section, or else the last
    // paragraph or table of the page before (ReportPageJoiner).
    void joinLonePages();

    // The share button's provider: writes the whole document as a PDF file
    // into the cache folder and gives its title, Base64 content and "pdf".
    // False, after a warning, when the file could not be written.
    bool provideShareFile(QString &name, QString &content, QString &extension);

    QString reportName() const { return m_reportName; }
    QString title() const { return m_title; }
    ExtTextEdit *editor() const { return m_editor; }
    Ui::EditDocumentWindow *form() const { return ui; }

    // The text lives only in the editor: what the user changed and did not
    // save as PDF is asked about before it goes.
    bool mayDropUnsavedWork() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void cursorPositionChanged();
    void on_actionAlign_left_triggered();
    void on_actionAlign_center_triggered();
    void on_actionAlign_right_triggered();
    void on_actionAlign_justify_triggered();
    void on_actionFont_color_triggered();
    void currentCharFormatChanged(QTextCharFormat format);
    void on_actionBold_triggered();
    void on_actionItalic_triggered();
    void on_actionUnderline_triggered();
    void clipboardDataChanged();
    void textFamily(QString f);
    void textSize(QString p);
    void on_actionPrint_triggered();
    void on_actionBackground_triggered();
    void on_actionSave_triggered();
    void on_actionPageOptions_triggered();

private:
    void applyCharFormat(const QTextCharFormat &format);
    void showFontColor(const QColor &colour);
    void showBackgroundColor(const QColor &colour);
    // The title as a file name: without the characters that file systems refuse.
    QString proposedFileName() const;
    // Prints the whole document into a PDF file; false when no file came of it.
    bool writePdf(const QString &path);
    // Asks for a file and saves the document there as PDF; true when it was
    // written.
    bool saveAsPdf();

    Ui::EditDocumentWindow *ui;
    QString m_reportName;
    QWidget *m_fontColorButton = nullptr;
    QWidget *m_backgroundButton = nullptr;
    QFontComboBox *m_fontCombo = nullptr;
    QComboBox *m_sizeCombo = nullptr;
    QString m_title;
    ExtTextEdit *m_editor = nullptr;
    PagePicture *m_headerPicture = nullptr;
    PagePicture *m_footerPicture = nullptr;
};
