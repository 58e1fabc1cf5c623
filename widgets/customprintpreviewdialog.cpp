/*
 * Finds the tool bar and the print action that Qt's preview dialog builds for itself and places
 * the export actions beside them. The picture is rendered from the view inside the dialog and so
 * follows what is on screen, while the PDF is printed anew by emitting paintRequested for a second
 * printer, so the code that paints the preview also paints the file. Both ask for a file name
 * first and stop when none is chosen. The constructor must have found Qt's own widgets for the
 * actions to exist; otherwise the dialog works as a plain preview.
 */
#include "widgets/customprintpreviewdialog.h"

#include "app/imagehelpers.h"
#include "app/windowhelpers.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QGraphicsView>
#include <QPixmap>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>

CustomPrintPreviewDialog::CustomPrintPreviewDialog(QPrinter *printer, QWidget *parent)
    : QPrintPreviewDialog(printer, parent)
{
    setWindowTitle(tr("Print preview"));
    setMinimumSize(400, 300);
    setWindowFlags(windowFlags() | Qt::CustomizeWindowHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowState(windowState() | Qt::WindowMaximized);

    // The tool bar belongs to Qt's dialog, which has no accessor for it, so it is searched among
    // the children. Without one, m_exportAction stays null.
    QToolBar *toolBar = findChild<QToolBar *>();
    if (!toolBar)
        return;
    toolBar->setProperty("class", QStringLiteral("notop_border noright_border noleft_border"));

    // Translated in the context of Qt's own dialog, so that it equals the label Qt gave its action
    // in the current language. If no action carries exactly this text, nothing is added.
    const QString printText = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    const QList<QActionGroup *> groups = findChildren<QActionGroup *>();
    for (QActionGroup *group : groups) {
        // The list is a copy, so the actions added to the group below do not change what the loop
        // walks over.
        const QList<QAction *> actions = group->actions();
        for (QAction *print : actions) {
            if (print->text() != printText)
                continue;
            QAction *picture = group->addAction(
                    QIcon(QStringLiteral(":/images/icons/file-image.svg")), tr("Save as picture"));
            connect(picture, &QAction::triggered, this, &CustomPrintPreviewDialog::exportToPicture);
            QAction *pdf = group->addAction(
                    QIcon(QStringLiteral(":/images/icons/file-pdf-box.svg")), tr("Save as PDF"));
            connect(pdf, &QAction::triggered, this, &CustomPrintPreviewDialog::exportToPDF);
            m_exportAction = group->addAction(
                    QIcon(QStringLiteral(":/images/icons/file-delimited.svg")), tr("Export"));
            connect(m_exportAction, &QAction::triggered, this,
                    &CustomPrintPreviewDialog::exportToCSV);

            // Each call inserts directly before "Print", so the order of the calls is the order on
            // the bar: separator, picture, PDF, export, separator, "Print".
            toolBar->insertSeparator(print);
            toolBar->insertAction(print, picture);
            toolBar->insertAction(print, pdf);
            toolBar->insertAction(print, m_exportAction);
            toolBar->insertSeparator(print);
            // The tool bar has a button for an action only once the action is inserted, so the
            // style is set last.
            for (QAction *added : {picture, pdf, m_exportAction}) {
                if (QToolButton *button
                    = qobject_cast<QToolButton *>(toolBar->widgetForAction(added)))
                    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            }
            m_exportAction->setVisible(false);
        }
    }
}

void CustomPrintPreviewDialog::setExportVisible(bool visible)
{
    // Null when the constructor found no tool bar or no print action.
    if (m_exportAction)
        m_exportAction->setVisible(visible);
}

QString CustomPrintPreviewDialog::fileBaseName() const
{
    return m_fileBaseName.isEmpty() ? windowTitle() : m_fileBaseName;
}

void CustomPrintPreviewDialog::exportToPicture()
{
    const QString fileName = getSaveFileNameRemembered(this, tr("Save as picture"),
                                                       fileBaseName() + QStringLiteral(".png"),
                                                       tr("PNG files (*.png)"));
    if (fileName.isEmpty())
        return;
    QPrintPreviewWidget *preview = findChild<QPrintPreviewWidget *>();
    if (!preview)
        return;
    QGraphicsView *view = preview->findChild<QGraphicsView *>();
    if (!view)
        return;
    // As large as the view on screen, so the picture has screen resolution and not that of the
    // printer.
    QPixmap pixmap(view->size());
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    // The empty target rectangle means the whole pixmap. The viewport can be smaller than the
    // view: 785x585 scaled into 800x600 becomes 800x596, and the rest stays white from the fill
    // above.
    view->render(&painter, QRectF(), view->viewport()->rect(), Qt::KeepAspectRatio);
    // The painter has to let go of the pixmap before it is saved.
    painter.end();
    saveFileOrWarn(this, tr("Save as picture"), fileName,
                   [&pixmap](const QString &path) { return savePictureFile(path, pixmap); });
}

void CustomPrintPreviewDialog::exportToPDF()
{
    const QString fileName = getSaveFileNameRemembered(this, tr("Save as PDF"),
                                                       fileBaseName() + QStringLiteral(".pdf"),
                                                       tr("PDF files (*.pdf)"));
    if (fileName.isEmpty())
        return;
    savePdfFile(fileName);
}

bool CustomPrintPreviewDialog::savePdfFile(const QString &fileName)
{
    const QPrinter *shown = printer();
    // The printer says nothing of a file it could not write: it prints into
    // a temporary file, which becomes the chosen one only when it is a whole
    // PDF. It is a printer of its own, set as the shown one: a printer that
    // once failed to write its file writes nothing into any later one, and
    // the user's printer keeps its own output.
    return saveFileOrWarn(this, tr("Save as PDF"), fileName, [this, shown](const QString &path) {
        {
            // Lives only in this inner block: its destruction completes the output before the file
            // is checked below.
            QPrinter target(QPrinter::HighResolution);
            target.setOutputFormat(QPrinter::PdfFormat);
            target.setOutputFileName(path);
            // Resolution, layout and the settings after them are copied so that the painting code
            // meets the same page measures as in the preview.
            target.setResolution(shown->resolution());
            target.setPageLayout(shown->pageLayout());
            target.setFullPage(shown->fullPage());
            target.setColorMode(shown->colorMode());
            target.setDocName(shown->docName());
            target.setCreator(shown->creator());
            target.setFontEmbeddingEnabled(shown->fontEmbeddingEnabled());
            target.setPageOrder(shown->pageOrder());
            target.setPrintRange(shown->printRange());
            target.setFromTo(shown->fromPage(), shown->toPage());
            // The receivers must be connected directly, because the printer they get a pointer to
            // is gone when the block ends.
            emit paintRequested(&target);
        }
        return isWholePdfFile(path);
    });
}

void CustomPrintPreviewDialog::exportToCSV()
{
    emit onExportToCSV();
}
