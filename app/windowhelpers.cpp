/*
 * Gathers what the program's windows share: placing them on their screen, choosing and writing
 * files, and keeping toolbars and menus in order. Both file choosers go through runFileDialog()
 * and share one remembered folder in AppConfig. An export runs in the order choose, write,
 * finishExportFile(), which releases the writer. A PDF is built in memory by writePdfFile() before
 * it goes to disk. A window shown by showAboveUsersWindow() gets a UsersWindowFollower, which
 * watches the events of the whole application and shares one static flag with the other followers.
 */
#include "app/windowhelpers.h"
#include "app/bidihelpers.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/filehelpers.h"
#include "app/hoverkeeper.h"
#include "app/productinfo.h"
#include "app/streamhelpers.h"
#include "widgets/csvfile.h"
#include "widgets/excelfile.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QCursor>
#include <QDataStream>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QStyleOption>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QWindow>

namespace {

const QString fileDialogPathKey = QStringLiteral("fnamedialog/currentpath");
const QString leftBorderClass = QStringLiteral("left_border");

QString translated(const char *text)
{
    return QCoreApplication::translate("QApplication", text);
}

QString rememberedStartPath(const QString &fileName)
{
    QString folder = rememberedFileDialogFolder();
    if (folder.isEmpty())
        folder = QDir::homePath();
    return folder + QDir::separator() + fileName;
}

void rememberChosenPath(const QString &chosen)
{
    // A cancelled dialog gives an empty name and leaves the remembered folder alone.
    if (!chosen.isEmpty())
        AppConfig::instance()->setValue(fileDialogPathKey, QFileInfo(chosen).path());
}

} // namespace

QString rememberedFileDialogFolder()
{
    return AppConfig::instance()->stringValue(fileDialogPathKey, QString());
}

// Climbs from the widget to the nearest one with a window handle, since a child usually has none
// of its own. The result is null while no such window has been created.
QWidget *nativeWindowWidget(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->windowHandle())
            return w;
    }
    return nullptr;
}

QScreen *widgetScreen(QWidget *widget)
{
    QWidget *native = nativeWindowWidget(widget);
    return native ? native->windowHandle()->screen() : nullptr;
}

QRect availableScreenGeometry(QWidget *widget)
{
    QScreen *screen = widgetScreen(widget);
    // This rectangle is null in Qt's sense, which the callers test with isNull() to learn that
    // there is no screen.
    return screen ? screen->availableGeometry() : QRect(0, 0, 0, 0);
}

void centerWindow(QWidget *widget)
{
    const QRect available = availableScreenGeometry(widget);
    if (!widget || available.isNull())
        return;
    // The frame includes title bar and borders, and move() places the frame too. With 1920 x 1040
    // available from (0, 0), a frame of 800 x 600 goes to (560, 220).
    const QRect frame = widget->frameGeometry();
    widget->move(available.left() + (available.width() - frame.width()) / 2,
                 available.top() + (available.height() - frame.height()) / 2);
}

QPoint positionInsideScreen(QWidget *widget)
{
    const QRect available = availableScreenGeometry(widget);
    if (!widget || available.isNull())
        return QPoint(0, 0);
    const QRect frame = widget->frameGeometry();
    int x = frame.left();
    // QRect::right() is the last column inside. A frame from 1500 to 2099 on a screen ending at
    // 1919 moves by 1918 - 2099 = -181 to 1319 and ends at 1918.
    if (frame.right() >= available.right())
        x += available.right() - 1 - frame.right();
    // The left edge has the last word, so that a frame wider than the screen keeps its left side
    // visible; the top edge is treated the same way below.
    x = qMax(available.left(), x);
    int y = frame.top();
    if (frame.bottom() >= available.bottom())
        y += available.bottom() - 1 - frame.bottom();
    y = qMax(available.top(), y);
    return QPoint(x, y);
}

QPoint popupPositionBelow(const QRect &anchor, const QSize &popup, const QRect &window,
                          const QRect &screen, bool rightToLeft)
{
    // right() + 1 is the edge just past the anchor. Read right to left, a popup 80 wide under an
    // anchor from 100 to 149 starts at 150 - 80 = 70, so that the right edges meet.
    int x = rightToLeft ? anchor.right() + 1 - popup.width() : anchor.left();
    x = qMax(window.left(), qMin(x, window.right() + 1 - popup.width()));
    int y = anchor.bottom() + 1;
    if (!screen.isNull()) {
        // The screen is applied after the window and wins where the two disagree. Near the bottom
        // the popup moves up and may cover the anchor.
        x = qMax(screen.left(), qMin(x, screen.right() + 1 - popup.width()));
        y = qMax(screen.top(), qMin(y, screen.bottom() + 1 - popup.height()));
    }
    return QPoint(x, y);
}

QSize screenSizeLessMargin(QWidget *widget, int margin)
{
    if (!widget)
        return QSize();
    const QSize need = widget->frameGeometry().size() + QSize(2 * margin, 2 * margin);
    const QRect available = availableScreenGeometry(widget);
    if (available.isNull())
        return need;
    // Frame less content is the decoration, so this is the largest content size that fits. With
    // 1920 x 1040 available, margin 10, frame 816 x 639 and content 800 x 600, the width is 1920 -
    // 836 + 800 = 1884 and the height 1040 - 659 + 600 = 981.
    return available.size() - need + widget->geometry().size();
}

namespace {

// The width the file dialogs open at, at the least: the files' names beside
// their size, kind and date.
constexpr int fileDialogWidth = 900;

// A file dialog as the static functions open one, whose list of details
// shows each file's size, kind and date whole, the name taking the room that
// is left.
QString runFileDialog(QWidget *parent, const QString &caption, const QString &path,
                      const QString &filter, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, caption, path, filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    // Only the toolkit's own dialog has the list; a system dialog lays out
    // its own.
    if (auto *view = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        QHeaderView *header = view->header();
        // A stretched last section would compete with the name column for the free room. The mode
        // for all columns has to come before the one for column 0, which it would otherwise
        // overwrite.
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        dialog.resize(qMax(dialog.width(), fileDialogWidth), dialog.height());
    }
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

} // namespace

QString getSaveFileNameRemembered(QWidget *parent, const QString &caption, const QString &fileName,
                                  const QString &filter)
{
    const QString chosen = runFileDialog(parent, caption, rememberedStartPath(fileName), filter,
                                         QFileDialog::AcceptSave);
    rememberChosenPath(chosen);
    return chosen;
}

QString getOpenFileNameRemembered(QWidget *parent, const QString &caption, const QString &fileName,
                                  const QString &filter)
{
    const QString chosen = runFileDialog(parent, caption, rememberedStartPath(fileName), filter,
                                         QFileDialog::AcceptOpen);
    rememberChosenPath(chosen);
    return chosen;
}

// A cancel returns false with out untouched, a failed open returns false with a writer in out.
// chooseExportFileOrWarn() tells the two apart by that, so out must be empty on the way in.
bool chooseExportFile(QSharedPointer<BaseOutFile> &out, QWidget *parent, const QString &fileName)
{
    const QString filter = translated(QT_TRANSLATE_NOOP("QApplication", "CSV files (*.csv)"))
                           + QStringLiteral(";;")
                           + translated(QT_TRANSLATE_NOOP("QApplication", "Excel files (*.xlsx)"));
    const QString chosen = getSaveFileNameRemembered(
            parent, translated(QT_TRANSLATE_NOOP("QApplication", "Export to CSV")), fileName,
            filter);
    if (chosen.isEmpty())
        return false;
    // The suffix decides, not the filter picked in the dialog: "list.XLSX" becomes an Excel file,
    // "list" and "list.txt" become CSV.
    if (QFileInfo(chosen).suffix().toLower() == QLatin1String("xlsx"))
        out.reset(new ExcelFile());
    else
        out.reset(new CSVFile());
    return out->open(chosen);
}

void warnTableNotWritten(QWidget *parent)
{
    QMessageBox::warning(
            parent, translated(QT_TRANSLATE_NOOP("QApplication", "Export")),
            translated(QT_TRANSLATE_NOOP("QApplication",
                                         "The table could not be written to the chosen file.")));
}

bool chooseExportFileOrWarn(QSharedPointer<BaseOutFile> &out, QWidget *parent,
                            const QString &fileName)
{
    if (chooseExportFile(out, parent, fileName))
        return true;
    // A cancelled dialog leaves no writer behind; a writer that did not open
    // cannot write the chosen file.
    if (out)
        warnTableNotWritten(parent);
    return false;
}

bool finishExportFile(QSharedPointer<BaseOutFile> &out, QWidget *parent)
{
    if (!out)
        return false;
    // The answer has to be fetched before the writer is released. The writer then goes before the
    // warning, whose message box runs an event loop of its own.
    const bool written = out->finish();
    out.reset();
    if (!written)
        warnTableNotWritten(parent);
    return written;
}

void warnFileNotWritten(QWidget *parent, const QString &caption, const QString &fileName)
{
    QMessageBox::warning(
            parent, caption,
            translated(QT_TRANSLATE_NOOP("QApplication", "The file %1 could not be written."))
                    .arg(pathInText(fileName)));
}

namespace {

// The window the user is in now, for a window shown above it: the dialog
// that holds the program, or else the active window; none where that is a
// window that follows the user itself.
QWidget *usersWindow(const QWidget *besides, const char *followsProperty)
{
    // A modal dialog is asked for first because it blocks other windows, whichever of them counts
    // as active.
    QWidget *window = QApplication::activeModalWidget();
    if (!window)
        window = QApplication::activeWindow();
    if (!window || window == besides || window->property(followsProperty).toBool())
        return nullptr;
    return window;
}

// Moves a window shown by showAboveUsersWindow (open until it is closed and
// deleted) to the window the user goes to, where it would be blocked or left
// behind, and keeps it when the window it stood above goes.
class UsersWindowFollower : public QObject
{
public:
    // The follower is a child of the window and ends with it, and Qt then drops the event filter
    // as well. The filter sits on the application because the windows to watch are not known
    // beforehand.
    explicit UsersWindowFollower(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        qApp->installEventFilter(this);
    }

    static const char *followsProperty() { return "velmoraFollowsUsersWindow"; }

    // Above the other window; on its own when there is none.
    void standAbove(QWidget *other)
    {
        // A move shows and hides windows, which the other followers see:
        // they stay where they are meanwhile.
        if (s_moving)
            return;
        s_moving = true;
        // Passing the flags keeps it a window, where the form without them would turn it into a
        // child inside the other one. The call also hides the window, hence the show() after it.
        if (other != m_window->parentWidget())
            m_window->setParent(other, m_window->windowFlags());
        m_window->show();
        m_window->raise();
        s_moving = false;
    }

protected:
    // Only watches: false on every path lets the event go on to its receiver.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::WindowActivate && type != QEvent::Hide)
            return false;
        auto *other = qobject_cast<QWidget *>(watched);
        // Windows that follow the user themselves are no window the user is in.
        if (!other || !other->isWindow() || other == m_window || m_window->isAncestorOf(other)
            || other->property(followsProperty()).toBool())
            return false;
        QWidget *parent = m_window->parentWidget();
        if (type == QEvent::Hide) {
            // The window it stood above goes (and may be deleted with it).
            if (other == parent) {
                // The window that is going may still count as the active one, so it is refused as
                // the next parent and the follower then stands on its own.
                QWidget *next = usersWindow(m_window, followsProperty());
                standAbove(next != parent ? next : nullptr);
            }
            return false;
        }
        if (other->windowType() == Qt::Popup || other->windowType() == Qt::ToolTip)
            return false;
        // A modal dialog would block it; a window shown while it stands on
        // its own may cover it.
        if (other != parent && (other->isModal() || !parent || !parent->isVisible()))
            standAbove(other);
        return false;
    }

private:
    QWidget *m_window;
    static bool s_moving;
};

bool UsersWindowFollower::s_moving = false;

} // namespace

// May be called again for the same window: the follower made the first time is found among its
// children and does the move. The window must not be null.
void showAboveUsersWindow(QWidget *window)
{
    UsersWindowFollower *follower = nullptr;
    // The class has no Q_OBJECT for qobject_cast to go by, hence the dynamic_cast.
    for (QObject *child : window->children())
        if (auto *found = dynamic_cast<UsersWindowFollower *>(child))
            follower = found;
    if (!follower) {
        // Set before the first move, so that other followers do not take this window for one the
        // user is in.
        window->setProperty(UsersWindowFollower::followsProperty(), true);
        follower = new UsersWindowFollower(window);
    }
    follower->standAbove(usersWindow(window, UsersWindowFollower::followsProperty()));
}

bool openInBrowser(QWidget *parent, const QString &caption, const QUrl &url)
{
    if (QDesktopServices::openUrl(url))
        return true;
    const QString address = url.toString();
    DebugLogger::instance()->write(
            QStringLiteral("No web browser could be started for %1").arg(address));
    QMessageBox box(QMessageBox::Information, caption,
                    translated(QT_TRANSLATE_NOOP("QApplication",
                                                 "No web browser could be started. The address "
                                                 "is:"))
                            + QStringLiteral("\n") + address,
                    QMessageBox::Ok, parent);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
    return false;
}

// The reason for a failure goes to the log only; the user is told which file it was.
bool saveFileOrWarn(QWidget *parent, const QString &caption, const QString &fileName,
                    const std::function<bool(const QString &)> &produce)
{
    QString error;
    if (produceFileSafely(fileName, produce, &error))
        return true;
    DebugLogger::instance()->write(
            QStringLiteral("The file %1 could not be written: %2").arg(fileName, error));
    warnFileNotWritten(parent, caption, fileName);
    return false;
}

bool writePdfFile(const QString &path, const QString &title,
                  const std::function<void(QPdfWriter *)> &print, QString *error)
{
    // A printer writing into the file itself says nothing of bytes the disk
    // did not take: the PDF is made whole in memory first.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly)) {
            if (error)
                *error = buffer.errorString();
            return false;
        }
        // Declared after the buffer and so destroyed before it; by the end of the block both are
        // gone and bytes can be checked as it stands.
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(ProductInfo::name());
        print(&writer);
    }
    if (bytes.isEmpty()) {
        if (error)
            *error = QStringLiteral("no page was printed");
        return false;
    }
    // A short write returns fewer bytes than asked for, which the comparison turns into a failure.
    return writeFileSafely(
            path, [&bytes](QIODevice *file) { return file->write(bytes) == bytes.size(); }, error);
}

// Judges a PDF by its two ends: the header, then the closing lines and the table they point to. A
// file cut off while being written lacks its end and fails. Only a plain "xref" table passes; a
// PDF that keeps its cross-references in a stream has an object at that offset and gives false.
bool isWholePdfFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 32)
        return false;
    QByteArray head = file.read(5);
    if (head != "%PDF-")
        return false;
    // The tail: "startxref", the table's offset, "%%EOF".
    const qint64 tailSize = qMin<qint64>(file.size(), 1024);
    if (!file.seek(file.size() - tailSize))
        return false;
    const QByteArray tail = file.read(tailSize).trimmed();
    if (!tail.endsWith("%%EOF"))
        return false;
    // The last one counts, since a PDF saved by appending has several.
    const int start = tail.lastIndexOf("startxref");
    if (start < 0)
        return false;
    // The 9 and the 5 are the lengths of "startxref" and "%%EOF". For a tail of 20 bytes,
    // "startxref", line feed, "1234", line feed, "%%EOF", start is 0 and mid(9, 6) gives the
    // digits with their line feeds, trimmed to 1234.
    bool number = false;
    const qint64 offset
            = tail.mid(start + 9, tail.size() - 5 - start - 9).trimmed().toLongLong(&number);
    if (!number || offset <= 0 || offset >= file.size() || !file.seek(offset))
        return false;
    return file.read(4) == "xref";
}

// True also when there is no document or the user cancels; only a PDF that could not be written
// gives false, so a caller can warn on false alone.
bool saveDocumentAsPdf(QWidget *parent, const QString &baseName, QTextDocument *document)
{
    if (!document)
        return true;
    QString chosen = getSaveFileNameRemembered(
            parent, translated(QT_TRANSLATE_NOOP("QApplication", "Save as PDF")),
            baseName + QStringLiteral(".pdf"), QStringLiteral("*.pdf"));
    if (chosen.isEmpty())
        return true;
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += QStringLiteral(".pdf");
    QString error;
    const bool written = writePdfFile(
            chosen, baseName,
            [document](QPdfWriter *writer) {
                const QPageSize a4(QPageSize::A4);
                writer->setPageSize(a4);
                writer->setPageMargins(QMarginsF(25, 25, 25, 25), QPageLayout::Point);
                // The document is laid out for the area inside the margins: A4 is 595 x 842
                // points, and 25 less on each side gives 545 x 792, so its page breaks match the
                // sheets. The document keeps this page size afterwards.
                document->setPageSize(a4.rect(QPageSize::Point).size() - QSizeF(50, 50));
                document->print(writer);
            },
            &error);
    if (!written)
        DebugLogger::instance()->write(
                QStringLiteral("The PDF file %1 could not be written: %2").arg(chosen, error));
    return written;
}

bool askQuestion(QWidget *parent, const QString &title, const QString &text)
{
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

bool mayCloseAfterSaveQuestion(QWidget *parent, const QString &title, const QString &question,
                               const std::function<bool()> &save, bool saveIsDefault)
{
    const QMessageBox::StandardButton answer = QMessageBox::warning(
            parent, title, question, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
            saveIsDefault ? QMessageBox::Save : QMessageBox::NoButton);
    if (answer == QMessageBox::Discard)
        return true;
    // save() runs only after the Save button, and its failure keeps the window open. Cancel gives
    // false without saving.
    return answer == QMessageBox::Save && save();
}

void clearLayout(QLayout *layout, bool deleteWidgets)
{
    if (!layout)
        return;
    // takeAt() hands the item over, so it is deleted here. Deleting an item does not delete the
    // widget it holds, which stays with its parent unless deleteWidgets is set.
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (deleteWidgets) {
            delete item->widget();
        } else if (QLayout *nested = item->layout()) {
            clearLayout(nested, false);
        }
        delete item;
    }
    layout->invalidate();
}

void applyLayoutDirection(QWidget *widget)
{
    // The translation decides by giving "RTL" for this key. Without one the key comes back
    // unchanged and the layout runs left to right, so the translators have to be installed before
    // this call.
    const bool rightToLeft = translated(QT_TRANSLATE_NOOP("QApplication", "QT_LAYOUT_DIRECTION"))
                             == QLatin1String("RTL");
    QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    if (widget)
        widget->setLayoutDirection(QApplication::layoutDirection());
}

void styleSplitter(QSplitter *splitter)
{
    if (!splitter)
        return;
    splitter->setOpaqueResize(true);
    splitter->setChildrenCollapsible(false);
    splitter->setHandleWidth(7);
}

bool restoreSplitterState(QSplitter *splitter, const QByteArray &state)
{
    if (!splitter || state.isEmpty())
        return false;
    // QSplitter's form: marker, version, the sizes, children collapsible,
    // handle width, opaque resize, orientation (and more in later versions).
    QDataStream stream(state);
    // A trial run in the order in which QSplitter wrote the state: the splitter gets it only when
    // the fields could be read and the orientation is a known one. Marker and version are read to
    // reach the sizes and are left for restoreState() to judge.
    stream.setVersion(QDataStream::Qt_5_0);
    qint32 marker = 0;
    qint32 version = 0;
    stream >> marker >> version;
    QList<int> sizes;
    if (stream.status() != QDataStream::Ok
        || !readStreamList(stream, sizes, 4, [](QDataStream &s, int &size) { s >> size; }))
        return false;
    bool collapsible = false;
    qint32 handleWidth = 0;
    bool opaque = false;
    qint32 orientation = 0;
    stream >> collapsible >> handleWidth >> opaque >> orientation;
    if (stream.status() != QDataStream::Ok
        || (orientation != Qt::Horizontal && orientation != Qt::Vertical))
        return false;
    return splitter->restoreState(state);
}

void removeTabOfWidget(QTabWidget *tabs, QWidget *page)
{
    if (!tabs)
        return;
    const int index = tabs->indexOf(page);
    // indexOf() gives -1 for a page that is in no tab. removeTab() does not delete the page.
    if (index >= 0)
        tabs->removeTab(index);
}

int findComboData(QComboBox *combo, const QVariant &value)
{
    if (!combo)
        return -1;
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i, Qt::UserRole) == value)
            return i;
    }
    return -1;
}

void setWidgetTextColor(QWidget *widget, const QColor &color)
{
    if (!widget)
        return;
    QPalette palette = widget->palette();
    const QBrush brush(color, Qt::SolidPattern);
    // Widgets take their text colour from different roles, a label from WindowText, a button from
    // ButtonText, an edit field from Text. Setting the disabled state too keeps the colour when
    // the widget is switched off.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setBrush(group, QPalette::WindowText, brush);
        palette.setBrush(group, QPalette::ButtonText, brush);
        palette.setBrush(group, QPalette::Text, brush);
    }
    widget->setPalette(palette);
}

void drawWidgetFrame(QPainter *painter, QWidget *widget)
{
    if (!painter || !widget)
        return;
    painter->setBrush(Qt::NoBrush);
    painter->setPen(widget->palette().color(QPalette::Light));
    const QRect rect(0, 0, widget->width(), widget->height());
    painter->drawRects(&rect, 1);
}

QFont widgetFontForPixels(QWidget *widget, int pixels)
{
    QFont font = widget ? widget->font() : QFont();
    font.setStyleStrategy(QFont::PreferAntialias);
    const int dpi = widget ? widget->logicalDpiY() : 0;
    // 16 pixels at 96 dpi give 16 * 72 / 96 = 12 points. The division rounds down, so 10 pixels
    // give 7 points. Without a usable dpi the pixel number serves as the point size.
    int pointSize = dpi < 1 ? pixels : pixels * 72 / dpi;
    // A font cannot be smaller than one point; below that it would keep its
    // old size.
    if (pointSize < 1)
        pointSize = 1;
    font.setPointSize(pointSize);
    return font;
}

int fontPixelSize(const QFont &font, QWidget *widget)
{
    if (font.pixelSize() > 0)
        return font.pixelSize();
    // pixelSize() is -1 for a font set in points, so the points are converted: 9 points at 96 dpi
    // give 12 pixels. The 4 / 3 is the same conversion with 96 dpi assumed.
    const int points = font.pointSize();
    const int dpi = widget ? widget->logicalDpiY() : 0;
    if (dpi < 1)
        return points * 4 / 3;
    return points * dpi / 72;
}

void setInstantMenuPopup(QToolButton *button)
{
    if (!button)
        return;
    button->setPopupMode(QToolButton::InstantPopup);
    const auto unlight = [button] {
        QTimer::singleShot(0, button, [button] { HoverKeeper::leaveUnlessUnderPointer(button); });
    };
    // After an entry's own work (a dialog it opened has closed), and when the
    // menu goes without a choice.
    QObject::connect(button, &QToolButton::triggered, button, unlight);
    // The menu has to be set before this call, because only the one found here is connected, be it
    // the button's own or its default action's.
    QMenu *menu = button->menu();
    if (!menu && button->defaultAction())
        menu = button->defaultAction()->menu();
    if (menu)
        QObject::connect(menu, &QMenu::aboutToHide, button, unlight);
}

QToolButton *addToolbarAction(QWidget *bar, QAction *action, const QString &styleClass,
                              Qt::ToolButtonStyle style)
{
    if (!bar || !action)
        return nullptr;
    bar->addAction(action);
    // An action knows the widgets it was added to, the bar itself and buttons on other bars among
    // them, so the style reaches all of its tool buttons.
    const QList<QWidget *> widgets = action->associatedWidgets();
    for (QWidget *widget : widgets) {
        QToolButton *button = qobject_cast<QToolButton *>(widget);
        if (!button)
            continue;
        if (!styleClass.isEmpty())
            button->setProperty("class", styleClass);
        button->setToolButtonStyle(style);
    }
    // The button that a QToolBar has just made is last in the list. On a bar that makes no buttons
    // the last one is no tool button, and the cast gives null.
    return widgets.isEmpty() ? nullptr : qobject_cast<QToolButton *>(widgets.last());
}

QToolButton *toolButtonOfAction(QAction *action)
{
    if (!action)
        return nullptr;
    const QList<QWidget *> widgets = action->associatedWidgets();
    for (QWidget *widget : widgets) {
        if (QToolButton *button = qobject_cast<QToolButton *>(widget))
            return button;
    }
    return nullptr;
}

QWidget *addToolbarSpacer(QToolBar *bar, QAction *beforeAction, int width)
{
    if (!bar)
        return nullptr;
    QWidget *spacer = new QWidget(bar);
    // Without a width the spacer takes the free room and pushes what follows it to the far end.
    if (width <= 0) {
        spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    } else {
        spacer->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        spacer->setFixedWidth(width);
    }
    spacer->setVisible(true);
    if (beforeAction)
        bar->insertWidget(beforeAction, spacer);
    else
        bar->addWidget(spacer);
    return spacer;
}

void updateToolbarBorders(QToolBar *bar, bool leftBorderOnFirst)
{
    if (!bar)
        return;
    const QList<QToolButton *> buttons
            = bar->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly);
    // Stays true until a button has taken the border, then the class is removed from the buttons
    // that follow. Starting with false removes it from every button whose action is not hidden.
    bool first = leftBorderOnFirst;
    for (QToolButton *button : buttons) {
        QAction *action = button->defaultAction();
        if (action && !action->isVisible())
            continue;
        // The class text is a list of words; only the whole word counts.
        QStringList words
                = button->property("class").toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // QToolBar's own overflow button is a child of the bar as well and must not take the
        // border.
        if (first && button->objectName() != QLatin1String("qt_toolbar_ext_button")) {
            if (!words.contains(leftBorderClass))
                words.append(leftBorderClass);
            first = false;
        } else {
            words.removeAll(leftBorderClass);
        }
        button->setProperty("class", words.join(QLatin1Char(' ')));
    }
    // A changed property alone does not restyle a widget. Setting a sheet, even one that holds
    // only a comment, has the style rules matched again.
    bar->setStyleSheet(QStringLiteral("/* */"));
}

void setToolBarsIconSize(QWidget *widget, bool large)
{
    if (!widget)
        return;
    const QSize size = large ? QSize(24, 24) : QSize(16, 16);
    const QList<QToolBar *> bars
            = widget->findChildren<QToolBar *>(QString(), Qt::FindDirectChildrenOnly);
    for (QToolBar *bar : bars)
        bar->setIconSize(size);
}

void setToolButtonsIconSize(QWidget *widget, bool large)
{
    if (!widget)
        return;
    const QSize size = large ? QSize(24, 24) : QSize(16, 16);
    const QList<QToolButton *> buttons
            = widget->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly);
    for (QToolButton *button : buttons)
        button->setIconSize(size);
}

// hideRedundantSeparators() looks at visible actions only. After actions have been shown or hidden
// this has to run before it, or a separator hidden earlier would stay away where it is needed
// again.
void showAllSeparators(QWidget *widget)
{
    if (!widget)
        return;
    const QList<QAction *> actions = widget->actions();
    for (QAction *action : actions) {
        if (action->isSeparator() && !action->isVisible())
            action->setVisible(true);
    }
}

void hideRedundantSeparators(QWidget *widget)
{
    if (!widget)
        return;
    QList<QAction *> visible;
    const QList<QAction *> actions = widget->actions();
    for (QAction *action : actions) {
        if (action->isVisible())
            visible.append(action);
    }
    bool hiddenOne = false;
    for (int i = 0; i + 1 < visible.size(); ++i) {
        QAction *a = visible.at(i);
        QAction *b = visible.at(i + 1);
        if (!a->isSeparator())
            continue;
        // Of two neighbouring separators the first goes, and when the second ends the list it goes
        // as well. The list was gathered beforehand, so the neighbours stay the same while actions
        // are being hidden.
        if (b->isSeparator()) {
            a->setVisible(false);
            if (i + 1 == visible.size() - 1)
                b->setVisible(false);
        } else if (!hiddenOne) {
            a->setVisible(false);
            hiddenOne = true;
        }
    }
}

bool ensureCheckedAction(const QList<QAction *> &actions, bool keepChecked)
{
    if (keepChecked) {
        for (QAction *action : actions) {
            if (action->isVisible() && action->isChecked())
                return true;
        }
    }
    for (QAction *action : actions) {
        if (action->isVisible()) {
            // Checked and then triggered, so that the work connected to the action runs too. This
            // counts on an exclusive action group, where triggering the checked action leaves it
            // checked; elsewhere the trigger would toggle it.
            action->setChecked(true);
            action->activate(QAction::Trigger);
            return true;
        }
    }
    return false;
}

void syncSelectAllAction(QWidget *menu, QAction *all)
{
    if (!menu || !all)
        return;
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (action != all && !action->isSeparator() && !action->isChecked())
            return;
    }
    if (all->isChecked())
        return;
    // With every other entry checked, the single marks are replaced by the one on "all".
    // setChecked() emits toggled() for each entry it changes, so connected code runs during the
    // loop.
    for (QAction *action : actions) {
        if (!action->isSeparator())
            action->setChecked(false);
    }
    all->setChecked(true);
}

QAction *actionAt(QWidget *widget, int index)
{
    if (!widget)
        return nullptr;
    const QList<QAction *> actions = widget->actions();
    if (index < 0 || index >= actions.size())
        return nullptr;
    return actions.at(index);
}

QAction *actionByKey(QWidget *widget, const QString &key, int *index)
{
    const QList<QAction *> actions = widget ? widget->actions() : QList<QAction *>();
    for (int i = 0; i < actions.size(); ++i) {
        if (actions.at(i)->property("key").toString() == key) {
            if (index)
                *index = i;
            return actions.at(i);
        }
    }
    // Not found: the index is one past the last action, or 0 for a null widget.
    if (index)
        *index = actions.size();
    return nullptr;
}

void applyActionOrder(QWidget *bar, const QList<QPair<QString, bool>> &order)
{
    if (!bar)
        return;
    for (int i = 0; i < order.size(); ++i) {
        int position = 0;
        QAction *action = actionByKey(bar, order.at(i).first, &position);
        if (!action)
            continue;
        const bool checked = order.at(i).second;
        action->setVisible(checked);
        action->setProperty("hidden", !checked);
        if (position == i)
            continue;
        QAction *before = actionAt(bar, i);
        if (!before)
            continue;
        // With A, B, C on the bar and the order C, A, B, step 0 finds C at 2 and puts it before A;
        // steps 1 and 2 then find A and B in place.
        bar->removeAction(action);
        bar->insertAction(before, action);
    }
}

// A QWidget subclass with its own paintEvent() does not get its style sheet's background and
// border drawn by itself. This draws them, and so has to come before the widget's own painting.
// Neither pointer may be null.
void paintStyleBackground(QWidget *widget, QPainter *painter)
{
    QStyleOption option;
    option.initFrom(widget);
    widget->style()->drawPrimitive(QStyle::PE_Widget, &option, painter, widget);
}
