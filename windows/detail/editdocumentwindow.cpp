/*
 * Shows a report in a page-mode text editor, lets the user format it, and turns it into a print, a
 * PDF or a share. Tool bar and editor are tied both ways: actions merge formats into the text, and
 * the editor's cursor and format signals set the buttons and combo boxes to what stands at the
 * cursor. setHtml loads the text, and joinLonePages reworks the loaded text, so it belongs after
 * it. Saving and sharing both go through writePdf, while printing runs through a printer dialog.
 * The document's modified flag links the parts: loading and saving clear it, and closing asks
 * while it is set.
 */
#include "windows/detail/editdocumentwindow.h"
#include "app/bidihelpers.h"

#include "ui_editdocumentwindow.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/filehelpers.h"
#include "app/productinfo.h"
#include "app/windowhelpers.h"
#include "cloud/sharebutton.h"
#include "cloud/sharehelper.h"
#include "document/datafile.h"
#include "reports/pageoptionsdialog.h"
#include "reports/pagepicture.h"
#include "widgets/exttextedit.h"
#include "windows/detail/reportpagejoiner.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScopedPointer>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Appended to the report name, so every report name keeps a window geometry of its own: "Report"
// gives "Report/geometry_edit".
const char *const editDocumentGeometryKey = "/geometry_edit";
// The constructor looks up the editor's two page pictures by these names. A lookup that yields
// null makes the page options leave that picture out.
const char *const editDocumentHeaderName = "Header";
const char *const editDocumentFooterName = "Footer";

// The printer of every output: high resolution, the whole page as paint area
// and the page size of the print layout.
// The resolution of a high-resolution printer, which the PDFs keep.
const int editDocumentPdfResolution = 1200;

// Serves the paper print only. writePdf sets page size, margins and resolution on its own writer,
// so a change to the page setup has to be made in both places.
void editDocumentPreparePrinter(QPrinter *printer, const ExtTextEdit *editor)
{
    // With the full page on, painting coordinates start at the corner of the paper instead of the
    // corner of the printable area.
    printer->setFullPage(true);
    printer->setPageSize(QPageSize(editor->pageSizeId()));
}

} // namespace

EditDocumentWindow::EditDocumentWindow(const QString &reportName, QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::EditDocumentWindow)
    , m_reportName(reportName)
{
    applyLayoutDirection(this);
    ui->setupUi(this);

    // An accepted close deletes the window, so it must be created with new, and pointers to it are
    // dead after closing. A close that closeEvent ignores leaves it alive.
    setAttribute(Qt::WA_DeleteOnClose);
    // Otherwise a right click would reach the main window's own menu, where the tool bar can be
    // switched off.
    ui->toolBar->setContextMenuPolicy(Qt::PreventContextMenu);

    // The share button stands between Save and Print.
    const ShareButton::CheckedContentProvider provider
            = [this](QString &name, QString &content, QString &extension) {
                  return provideShareFile(name, content, extension);
              };
    // The provider captures this. The button becomes part of the tool bar and is deleted with the
    // window, so it cannot call into a window that is gone.
    auto *shareButton = new ShareButton(this, provider);
    shareButton->setObjectName(QStringLiteral("ShareButton"));
    ui->toolBar->insertWidget(ui->actionPrint, shareButton);

    m_editor = new ExtTextEdit(m_reportName, this);
    m_editor->setObjectName(QStringLiteral("DocumentEditor"));
    // The parent is what makes the editor own the document; setDocument alone does not take
    // ownership.
    m_editor->setDocument(new QTextDocument(m_editor));
    m_editor->documentChanged();
    m_editor->setUsePageMode(true);
    // Both pictures are borrowed from the editor: this class changes them in the page options but
    // never deletes them.
    m_headerPicture = m_editor->pagePicture(QLatin1String(editDocumentHeaderName));
    m_footerPicture = m_editor->pagePicture(QLatin1String(editDocumentFooterName));
    ui->horizontalLayout->addWidget(m_editor);

    connect(m_editor, &QTextEdit::cursorPositionChanged, this,
            &EditDocumentWindow::cursorPositionChanged);
    connect(m_editor, &QTextEdit::currentCharFormatChanged, this,
            &EditDocumentWindow::currentCharFormatChanged);

    // The tool buttons behind the two colour actions, kept so that they can be underlined in the
    // current colour. An action that is not on the bar gives null, which editDocumentMarkColour
    // accepts.
    m_fontColorButton = ui->toolBar->widgetForAction(ui->actionFont_color);
    m_backgroundButton = ui->toolBar->widgetForAction(ui->actionBackground);

    // Decided once: a printer installed later is offered by the next window.
    ui->actionPrint->setVisible(!QPrinterInfo::availablePrinterNames().isEmpty());

    // In an exclusive group, checking one alignment unchecks the previous one, so
    // cursorPositionChanged only has to check the right one.
    auto *alignments = new QActionGroup(this);
    alignments->setExclusive(true);
    alignments->addAction(ui->actionAlign_left);
    alignments->addAction(ui->actionAlign_center);
    alignments->addAction(ui->actionAlign_right);
    alignments->addAction(ui->actionAlign_justify);

    connect(m_editor, &QTextEdit::undoAvailable, ui->actionUndo, &QAction::setEnabled);
    connect(m_editor, &QTextEdit::redoAvailable, ui->actionRedo, &QAction::setEnabled);
    connect(ui->actionUndo, &QAction::triggered, m_editor, &QTextEdit::undo);
    connect(ui->actionRedo, &QAction::triggered, m_editor, &QTextEdit::redo);
    ui->actionUndo->setEnabled(m_editor->document()->isUndoRedoEnabled());
    ui->actionRedo->setEnabled(m_editor->document()->isRedoAvailable());

    connect(ui->actionCut, &QAction::triggered, m_editor, &QTextEdit::cut);
    connect(ui->actionCopy, &QAction::triggered, m_editor, &QTextEdit::copy);
    connect(ui->actionPaste, &QAction::triggered, m_editor, &QTextEdit::paste);
    connect(ui->actionInsertImage, &QAction::triggered, m_editor, &ExtTextEdit::insertImage);
    connect(m_editor, &QTextEdit::copyAvailable, ui->actionCut, &QAction::setEnabled);
    connect(m_editor, &QTextEdit::copyAvailable, ui->actionCopy, &QAction::setEnabled);
    // The clipboard object outlives the window. Naming this as the receiver ends the connection
    // when the window is deleted.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
            &EditDocumentWindow::clipboardDataChanged);
    // copyAvailable only reports when a selection appears or goes. The new editor has none, so
    // both actions start disabled by hand.
    ui->actionCut->setEnabled(false);
    ui->actionCopy->setEnabled(false);
    // dataChanged does not fire for what is already in the clipboard, so the first state of Paste
    // is fetched here.
    clipboardDataChanged();

    // Font family and size between Redo and Bold.
    addToolbarSpacer(ui->toolBar, ui->actionBold, 4);
    m_fontCombo = new QFontComboBox(ui->toolBar);
    m_fontCombo->setObjectName(QStringLiteral("comboFont"));
    ui->toolBar->insertWidget(ui->actionBold, m_fontCombo);
    // textActivated comes only from a choice by the user. currentCharFormatChanged can therefore
    // set the box from the code without the font being applied to the text again.
    connect(m_fontCombo, &QComboBox::textActivated, this, &EditDocumentWindow::textFamily);
    addToolbarSpacer(ui->toolBar, ui->actionBold, 4);
    m_sizeCombo = new QComboBox(ui->toolBar);
    m_sizeCombo->setObjectName(QStringLiteral("comboSize"));
    // Sizes missing from the list can be typed, which is why textSize has to check the text it
    // receives.
    m_sizeCombo->setEditable(true);
    m_sizeCombo->setMinimumWidth(m_sizeCombo->fontMetrics().horizontalAdvance(QStringLiteral("000"))
                                 + 40);
    ui->toolBar->insertWidget(ui->actionBold, m_sizeCombo);
    addToolbarSpacer(ui->toolBar, ui->actionBold, 4);

    const QList<int> sizes = QFontDatabase::standardSizes();
    for (int size : sizes)
        m_sizeCombo->addItem(QString::number(size));
    connect(m_sizeCombo, &QComboBox::textActivated, this, &EditDocumentWindow::textSize);
    // findText gives -1 for a size that is not listed, and index -1 leaves the box empty.
    m_sizeCombo->setCurrentIndex(
            m_sizeCombo->findText(QString::number(QApplication::font().pointSize()),
                                  Qt::MatchExactly | Qt::MatchCaseSensitive));

    // Wide enough for every tool: none is hidden behind the tool bar's
    // overflow button when the window opens for the first time.
    const int toolsWidth = ui->toolBar->sizeHint().width();
    // The window is only ever widened here: tools of 1100 pixels stretch a window of 800 to 1100,
    // while one of 1200 stays as it is.
    if (toolsWidth > width())
        resize(toolsWidth, height());

    // Comes last, so that a stored geometry wins over the width worked out above. Without a stored
    // value the computed size stands.
    const QVariant geometry
            = AppConfig::instance()->value(m_reportName + QLatin1String(editDocumentGeometryKey));
    if (geometry.isValid())
        restoreGeometry(geometry.toByteArray());
}

// Saving here covers every way the window can end, and has to happen while the widget is still
// whole. The form object holds only pointers: the widgets themselves are children and are deleted
// afterwards by the base class.
EditDocumentWindow::~EditDocumentWindow()
{
    AppConfig::instance()->setValue(m_reportName + QLatin1String(editDocumentGeometryKey),
                                    saveGeometry());
    delete ui;
}

void EditDocumentWindow::addResources(const QMap<QUrl, QVariant> &resources)
{
    m_editor->addImageResources(resources);
}

void EditDocumentWindow::addImageResource(const QString &name, const QImage &image)
{
    m_editor->addImageResource(name, image);
}

void EditDocumentWindow::addPixmapResource(const QString &name, const QPixmap &pixmap)
{
    m_editor->addImageResource(name, pixmap);
}

// The title is kept because it later names the window, the PDF, the proposed file and the share.
// The modified flag is cleared last, after the steps that may touch the document.
void EditDocumentWindow::setHtml(const QString &html, const QString &title)
{
    m_title = title;
    m_editor->setHtml(html, title);
    setWindowTitle(m_title);
    // The pages laid out for the new text, shown from the top: at once, and
    // without a resize that the window would keep as its size.
    m_editor->updateDocument();
    m_editor->verticalScrollBar()->setValue(0);
    // What the report wrote is no change of the user's.
    m_editor->document()->setModified(false);
}

void EditDocumentWindow::joinLonePages()
{
    QTextDocument *document = m_editor->document();
    // Joining edits the document and may mark it as modified. Restoring the earlier flag keeps the
    // two kinds of change apart: a freshly loaded report stays unmodified and closes without a
    // question, while one the user has edited still asks.
    const bool changed = document->isModified();
    if (ReportPageJoiner(document).join())
        m_editor->updateDocument();
    document->setModified(changed);
}

// An unmodified document may go at once. Otherwise the question gets saveAsPdf as its save step,
// whose false result (file dialog cancelled or writing failed) tells that the text is still
// unsaved.
bool EditDocumentWindow::mayDropUnsavedWork()
{
    if (!m_editor->document()->isModified())
        return true;
    return mayCloseAfterSaveQuestion(
            this, windowTitle(),
            tr("The document has been modified.\nDo you want to save your changes?"),
            [this] { return saveAsPdf(); }, true);
}

// Accepting deletes the window together with the only copy of the text, so the question has to be
// settled first.
void EditDocumentWindow::closeEvent(QCloseEvent *event)
{
    if (mayDropUnsavedWork())
        event->accept();
    else
        event->ignore();
}

// Formatting ----------------------------------------------------------------

void EditDocumentWindow::applyCharFormat(const QTextCharFormat &format)
{
    // textCursor returns a copy. Selecting the word in it neither moves the user's cursor nor
    // shows a selection.
    QTextCursor cursor = m_editor->textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    // Merging changes only the properties set in the format: a format holding just the weight
    // leaves colour, font and size of the text alone.
    cursor.mergeCharFormat(format);
    // Also changes the format at the editor's own cursor, so text typed next continues in it.
    m_editor->mergeCurrentCharFormat(format);
}

// The on_..._triggered slots are connected by setupUi through their names; renaming an action or a
// slot silently cuts the connection. A checkable action has already switched when it triggers, so
// isChecked gives the state wanted now.
void EditDocumentWindow::on_actionBold_triggered()
{
    QTextCharFormat format;
    format.setFontWeight(ui->actionBold->isChecked() ? QFont::Bold : QFont::Normal);
    applyCharFormat(format);
}

void EditDocumentWindow::on_actionItalic_triggered()
{
    QTextCharFormat format;
    format.setFontItalic(ui->actionItalic->isChecked());
    applyCharFormat(format);
}

void EditDocumentWindow::on_actionUnderline_triggered()
{
    QTextCharFormat format;
    // Switching off needs an explicit NoUnderline: a property left unset would be skipped by the
    // merge and the line would stay. Bold works the same way with the normal weight.
    format.setUnderlineStyle(ui->actionUnderline->isChecked() ? QTextCharFormat::SingleUnderline
                                                              : QTextCharFormat::NoUnderline);
    applyCharFormat(format);
}

void EditDocumentWindow::textFamily(QString f)
{
    QTextCharFormat format;
    format.setFontFamilies(QStringList{f});
    applyCharFormat(format);
}

void EditDocumentWindow::textSize(QString p)
{
    bool ok = false;
    // The conversion ignores the locale and takes the whole text: " 10.5 " gives 10.5, while
    // "12pt" fails. The negated comparison below also turns away NaN, for which every comparison
    // is false.
    const double points = p.trimmed().toDouble(&ok);
    // Point size 0 would make the text vanish: anything but a positive
    // number is ignored.
    if (!ok || !(points > 0.0))
        return;
    QTextCharFormat format;
    format.setFontPointSize(points);
    applyCharFormat(format);
}

// Alignment belongs to paragraphs, not characters. The four slots therefore bypass
// applyCharFormat, and the editor aligns the paragraph at the cursor or all the selected ones.
void EditDocumentWindow::on_actionAlign_left_triggered()
{
    m_editor->setAlignment(Qt::AlignLeft);
}

void EditDocumentWindow::on_actionAlign_center_triggered()
{
    m_editor->setAlignment(Qt::AlignCenter);
}

void EditDocumentWindow::on_actionAlign_right_triggered()
{
    m_editor->setAlignment(Qt::AlignRight);
}

void EditDocumentWindow::on_actionAlign_justify_triggered()
{
    m_editor->setAlignment(Qt::AlignJustify);
}

void EditDocumentWindow::on_actionFont_color_triggered()
{
    // A cancelled dialog returns an invalid colour, and the text stays untouched. The background
    // slot relies on the same.
    const QColor colour = QColorDialog::getColor(m_editor->textColor(), this, QString());
    if (!colour.isValid())
        return;
    QTextCharFormat format;
    format.setForeground(QBrush(colour, Qt::SolidPattern));
    applyCharFormat(format);
    showFontColor(colour);
}

void EditDocumentWindow::on_actionBackground_triggered()
{
    const QColor colour = QColorDialog::getColor(m_editor->textBackgroundColor(), this, QString());
    if (!colour.isValid())
        return;
    QTextCharFormat format;
    format.setBackground(QBrush(colour, Qt::SolidPattern));
    applyCharFormat(format);
    showBackgroundColor(colour);
}

namespace {

void editDocumentMarkColour(QWidget *button, const QColor &colour)
{
    if (!button)
        return;
    // Transparent stands for "no colour set": currentCharFormatChanged passes it for a format
    // without a brush, and the underline disappears. Any other colour is written as its hex name,
    // red as #ff0000.
    if (colour == QColor(Qt::transparent))
        button->setStyleSheet(QString());
    else
        button->setStyleSheet(QStringLiteral("padding-bottom: -3px; border-bottom: 4px solid %1;")
                                      .arg(colour.name()));
}

} // namespace

void EditDocumentWindow::showFontColor(const QColor &colour)
{
    editDocumentMarkColour(m_fontColorButton, colour);
}

void EditDocumentWindow::showBackgroundColor(const QColor &colour)
{
    editDocumentMarkColour(m_backgroundButton, colour);
}

// Brings the tool bar in line with the format at the cursor. Setting an index or a check mark from
// code emits neither textActivated nor triggered, so nothing here formats the text in return.
void EditDocumentWindow::currentCharFormatChanged(QTextCharFormat format)
{
    const QFont font = format.font();
    const Qt::MatchFlags exact = Qt::MatchExactly | Qt::MatchCaseSensitive;
    // QFontInfo names the font really in use. A family that is not installed is thus shown as its
    // substitute, which the box can list.
    m_fontCombo->setCurrentIndex(m_fontCombo->findText(QFontInfo(font).family(), exact));
    m_sizeCombo->setCurrentIndex(m_sizeCombo->findText(QString::number(font.pointSize()), exact));

    // Everything heavier than Medium counts as bold, so semi-bold text checks the button too.
    ui->actionBold->setChecked(font.weight() > QFont::Medium);
    // Oblique text counts as italic as well.
    ui->actionItalic->setChecked(font.style() != QFont::StyleNormal);
    ui->actionUnderline->setChecked(font.underline());

    const QBrush foreground = format.foreground();
    showFontColor(foreground.style() != Qt::NoBrush ? foreground.color() : QColor(Qt::transparent));
    const QBrush background = format.background();
    showBackgroundColor(background.style() != Qt::NoBrush ? background.color()
                                                          : QColor(Qt::transparent));
}

void EditDocumentWindow::cursorPositionChanged()
{
    // The centre action sets AlignCenter, which combines horizontal and vertical centring; testing
    // for the horizontal flag recognises it.
    const Qt::Alignment alignment = m_editor->alignment();
    if (alignment & Qt::AlignLeft)
        ui->actionAlign_left->setChecked(true);
    else if (alignment & Qt::AlignHCenter)
        ui->actionAlign_center->setChecked(true);
    else if (alignment & Qt::AlignRight)
        ui->actionAlign_right->setChecked(true);
    else if (alignment & Qt::AlignJustify)
        ui->actionAlign_justify->setChecked(true);
}

void EditDocumentWindow::clipboardDataChanged()
{
    // Only text counts: with nothing but a picture in the clipboard the action is disabled.
    ui->actionPaste->setEnabled(!QApplication::clipboard()->text(QClipboard::Clipboard).isEmpty());
}

// Output --------------------------------------------------------------------

void EditDocumentWindow::on_actionPrint_triggered()
{
    QScopedPointer<QPrinter> printer(new QPrinter(QPrinter::HighResolution));
    editDocumentPreparePrinter(printer.data(), m_editor);
    printer->setPageMargins(m_editor->pageMargins(), QPageLayout::Millimeter);

    // Declared after the printer and so destroyed before it, as the dialog keeps a pointer to the
    // printer.
    QScopedPointer<QPrintDialog> dialog(new QPrintDialog(printer.data(), this));
    // Limits the page range the user can enter to the pages the layout has now.
    dialog->setMinMax(1, m_editor->pageCount());
    dialog->setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog->setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog->setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog->setOption(QAbstractPrintDialog::PrintShowPageSize, false);
    dialog->setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    dialog->setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog->setWindowTitle(tr("Print Document"));
    if (dialog->exec() != QDialog::Accepted)
        return;

    // 0 and 0 mean the whole document, as in writePdf. Choosing pages 2 to 4 in the dialog passes
    // 2 and 4 instead.
    int fromPage = 0;
    int toPage = 0;
    if (printer->printRange() != QPrinter::AllPages) {
        fromPage = printer->fromPage();
        toPage = printer->toPage();
    }
    m_editor->print(printer.data(), fromPage, toPage, printer->pageOrder(), printer->copyCount(),
                    printer->collateCopies());
}

// Shared by saveAsPdf and provideShareFile. A failure is only logged here, so the caller has to
// tell the user.
bool EditDocumentWindow::writePdf(const QString &path)
{
    // The PDF is made whole before it takes the name (an old file of the
    // name stays until then); its information names the report and the
    // program, as the report's own PDF does.
    QString error;
    const bool written = writePdfFile(
            path, m_title,
            [this](QPdfWriter *writer) {
                // Size, margins and resolution must be set before print starts painting, because a
                // page already begun does not take a new layout.
                writer->setPageSize(QPageSize(m_editor->pageSizeId()));
                // Without margins the whole page is paint area, matching setFullPage for the
                // printer.
                writer->setPageMargins(QMarginsF(0, 0, 0, 0));
                writer->setResolution(editDocumentPdfResolution);
                m_editor->print(writer, 0, 0, QPrinter::FirstPageFirst, 1, false);
            },
            &error);
    if (!written)
        DebugLogger::instance()->write(
                QStringLiteral("The PDF file %1 could not be written: %2").arg(path, error));
    return written;
}

QString EditDocumentWindow::proposedFileName() const
{
    // A translated title may hold a colon ("Vergleich: Bericht ...").
    return DataFile::fileNameSafe(m_title);
}

void EditDocumentWindow::on_actionSave_triggered()
{
    // The result can be dropped: saveAsPdf has already warned about a failure, and a cancelled
    // dialog needs no message.
    saveAsPdf();
}

bool EditDocumentWindow::saveAsPdf()
{
    QString chosen = getSaveFileNameRemembered(this, tr("Save as PDF"),
                                               proposedFileName() + QStringLiteral(".pdf"),
                                               QStringLiteral("*.pdf"));
    // An empty name means the user cancelled. False without a message tells the close question
    // that nothing was saved.
    if (chosen.isEmpty())
        return false;
    // Only a name without a suffix is completed: "Report" becomes "Report.pdf", while "Report.txt"
    // stays as typed.
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += QStringLiteral(".pdf");
    // A failed write returns before the modified flag is cleared, so closing the window will ask
    // again.
    if (!writePdf(chosen)) {
        QMessageBox::warning(this, tr("Save as PDF"),
                             tr("The file %1 could not be written.").arg(pathInText(chosen)));
        return false;
    }
    // The changes are in the PDF now.
    m_editor->document()->setModified(false);
    return true;
}

// The three strings are filled only on success. The modified flag is left alone: sharing does not
// count as saving, and closing still asks about changes.
bool EditDocumentWindow::provideShareFile(QString &name, QString &content, QString &extension)
{
    const QString path = ShareHelper::sharedFilePath(m_title, QStringLiteral(".pdf"));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = writePdf(path);
    // Taken back before any warning opens, so that the message box does not appear under the wait
    // cursor.
    QApplication::restoreOverrideCursor();
    // An empty result covers both cases, a PDF that was not written and one that could not be read
    // back, so one check is enough.
    const QString encoded = written ? fileToBase64(path) : QString();
    if (encoded.isEmpty()) {
        QMessageBox::warning(this, tr("Share"),
                             tr("The document could not be written to %1; nothing is shared.")
                                     .arg(pathInText(path)));
        return false;
    }
    extension = QStringLiteral("pdf");
    content = encoded;
    name = m_title;
    return true;
}

// The dialog is filled from the editor and works on its own values; they are written back only
// after it is accepted. The page size is passed in but not read back.
void EditDocumentWindow::on_actionPageOptions_triggered()
{
    QScopedPointer<PageOptionsDialog> dialog(new PageOptionsDialog(this));
    dialog->setPageSize(m_editor->pageSizeName(), m_editor->pageSizeMM());
    dialog->setMargins(m_editor->pageMargins());
    dialog->setShowPageNumbers(m_editor->showPageNumbers());
    dialog->setPageNumbersAlignment(int(m_editor->pageNumbersAlignment()));
    dialog->setPageNumbersFontSize(m_editor->pageNumbersFontSize());
    // The pictures' bands are fixed; the dialog places them inside the band.
    if (m_headerPicture) {
        dialog->setHeaderAlignment(m_headerPicture->alignment());
        dialog->setHeaderSize(m_headerPicture->size());
        dialog->setHeaderPixmap(QPixmap::fromImage(m_headerPicture->image()));
    }
    if (m_footerPicture) {
        dialog->setFooterAlignment(m_footerPicture->alignment());
        dialog->setFooterSize(m_footerPicture->size());
        dialog->setFooterPixmap(QPixmap::fromImage(m_footerPicture->image()));
    }
    if (dialog->exec() != QDialog::Accepted)
        return;

    m_editor->setPageMargins(dialog->margins());
    m_editor->setShowPageNumbers(dialog->showPageNumbers());
    m_editor->setPageNumbersAlignment(Qt::Alignment(dialog->pageNumbersAlignment()));
    m_editor->setPageNumbersFontSize(dialog->pageNumbersFontSize());
    if (m_headerPicture) {
        m_headerPicture->setAlignment(dialog->headerAlignment());
        m_headerPicture->setSize(dialog->headerSize());
        // An untouched picture keeps its original image and skips the way through QPixmap and
        // back; alignment and size are taken over in either case.
        if (dialog->isHeaderChanged())
            m_headerPicture->setImage(dialog->headerPixmap().toImage());
    }
    if (m_footerPicture) {
        m_footerPicture->setAlignment(dialog->footerAlignment());
        m_footerPicture->setSize(dialog->footerSize());
        if (dialog->isFooterChanged())
            m_footerPicture->setImage(dialog->footerPixmap().toImage());
    }
    // Called after all the settings are in place, so that the pages are laid out with the complete
    // set before the repaint.
    m_editor->updateDocument();
    m_editor->update();
}
