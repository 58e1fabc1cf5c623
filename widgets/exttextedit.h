/*
 * Declares a QTextEdit subclass that adds its behaviour through the base editor's virtual hooks:
 * the event handlers and the two MIME functions. The image functions meet in a text cursor for the
 * image, a frame widget and the numbers of a drag (handle, press point and start geometry), which
 * have to outlive a single mouse event. Page mode, the extra space and the geometry flag are plain
 * booleans held beside them, and printing settings are reached through the ReportPrinter pointer.
 */
#pragma once

#include <QMap>
#include <QMarginsF>
#include <QPageSize>
#include <QPrinter>
#include <QRect>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>
#include <QVariant>

// Forward declarations are enough here because these types appear as pointers; a source file that
// uses the objects has to include their headers.
class QAction;
class PagePicture;
class QPagedPaintDevice;
class ReportPrinter;
class RubberBandWidget;

// The rich-text editor of printable documents. It shows the document either
// as an ordinary editor or as paper pages with gaps, outlines, shadows, page
// pictures and numbers (page mode), prints it through its ReportPrinter, and
// lets the user insert, drop, paste, resize and copy images.
class ExtTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    ExtTextEdit(const QString &settingsGroup, QWidget *parent = nullptr);

    ReportPrinter *reportPrinter() const { return m_printer; }

    PagePicture *pagePicture(const QString &name) const;
    QPageSize::PageSizeId pageSizeId() const;
    QString pageSizeName() const;
    QSizeF pageSizeMM() const;
    QMarginsF pageMargins() const;
    void setPageMargins(const QMarginsF &margins);
    // The class has no field for the page number settings, unlike the page mode flag, so these
    // getters cannot be inline reads of a member.
    bool showPageNumbers() const;
    Qt::Alignment pageNumbersAlignment() const;
    int pageNumbersFontSize() const;
    void print(QPagedPaintDevice *device, int fromPage, int toPage, QPrinter::PageOrder pageOrder,
               int copyCount, bool collateCopies);
    int pageCount() const;
    bool usePageMode() const { return m_pageMode; }
    bool addSpaceToBottom() const { return m_extraSpace; }

    using QTextEdit::setHtml;
    // The using-declaration above keeps the base class's one-argument setHtml visible; without it
    // this overload would hide it and calls that pass just the HTML would not compile.
    void setHtml(const QString &html, const QString &title);
    void addImageResource(const QString &name, const QImage &image);
    void addImageResource(const QString &name, const QPixmap &pixmap);
    void addImageResources(const QMap<QUrl, QVariant> &images);

    RubberBandWidget *resizeFrame() const { return m_frame; }

public slots:
    void resizeImage();
    void copyImageToClipboard();
    void scrollChanged(int value);
    void verticalScrollRangeChanged(int minimum, int maximum);
    void documentChanged();
    void updateDocumentGeometry();
    void insertImage();
    void setUsePageMode(bool use);
    void setAddSpaceToBottom(bool addspace);
    void setShowPageNumbers(bool show);
    void setPageNumbersAlignment(Qt::Alignment align);
    void setPageNumbersFontSize(int size);
    void updateDocument();

protected:
    bool event(QEvent *e) override;
    // In a scroll area Qt hands the viewport's mouse, paint and context menu events to these
    // handlers. Positions therefore count from the viewport's corner, and painting has to open its
    // painter on viewport(), not on the editor.
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    // Qt asks this before it takes a paste or a drop and leaves the insertion to
    // insertFromMimeData, so the two have to agree on the formats they handle.
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void updateViewportMargins();
    void updateVerticalScrollRange();
    void paintPageFrames();

    bool imageAt(int x, int y);
    QTextFragment imageFragment() const;
    QTextImageFormat imageFormat(const QTextFragment &fragment) const;
    QSize imageSize(const QTextImageFormat &format) const;
    QImage imageForFormat(const QTextImageFormat &format) const;
    QRect imageRect(const QTextCursor &cursor, const QTextImageFormat &format) const;
    // Static, so the result can depend on the point and the two corners passed in but not on the
    // state of an editor.
    static int handleAt(int x, int y, int x1, int y1, int x2, int y2);
    void resizeFrameTo(int x, int y);
    void resizeImageTo(int width, int height);
    void hideResizeFrame();
    void insertImageResource(const QUrl &name, const QImage &image);
    void insertTextFile(const QUrl &url);

    // A QTextCursor moves along when text before it is inserted or removed, which a stored
    // position number would not do. It is null until a cursor of a document is assigned.
    QTextCursor m_imageCursor;
    QAction *m_resizeAction = nullptr;
    QAction *m_copyAction = nullptr;
    RubberBandWidget *m_frame = nullptr;
    int m_dragHandle = 0;
    int m_pressX = 0;
    int m_pressY = 0;
    QRect m_startGeometry;
    // A plain pointer does not become null when the document is destroyed, so it must not be
    // dereferenced without knowing that the document still exists.
    QTextDocument *m_knownDocument = nullptr;
    bool m_pageMode = false;
    bool m_extraSpace = true;
    // While a new text is set and fitted to the screen: the margins wait for
    // the fitted document.
    bool m_settingHtml = false;
    bool m_geometryFlag = true;
    double m_lineWidth = 1.0;
    ReportPrinter *m_printer = nullptr;
};
