#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QRect>
#include <QSharedPointer>
#include <QSize>
#include <QString>
#include <QVariant>

#include <functional>

class BaseOutFile;
class QAction;
class QComboBox;
class QLayout;
class QPainter;
class QPdfWriter;
class QScreen;
class QSplitter;
class QTabWidget;
class QTextDocument;
class QToolBar;
class QToolButton;
class QWidget;

// Screen placement; each takes the window or any widget inside it.
QWidget *nativeWindowWidget(QWidget *widget);
QScreen *widgetScreen(QWidget *widget);
// A null rectangle when the widget has no screen yet.
QRect availableScreenGeometry(QWidget *widget);
void centerWindow(QWidget *widget);
// Paints the widget's style sheet background, which a plain QWidget subclass
// that paints itself does not get otherwise.
void paintStyleBackground(QWidget *widget, QPainter *painter);
QPoint positionInsideScreen(QWidget *widget);
// Where a pop-up of the size opens below the anchor (global coordinates):
// its near edge under the anchor's (the left one, the right one right to
// left), moved towards the window where it would pass the window's far edge,
// then into the screen.
QPoint popupPositionBelow(const QRect &anchor, const QSize &popup, const QRect &window,
                          const QRect &screen, bool rightToLeft);
QSize screenSizeLessMargin(QWidget *widget, int margin);

// The folder of the last file chosen in the file dialogs below, or the empty
// text when none was chosen yet.
QString rememberedFileDialogFolder();
// File dialogs that start in the folder of the last file chosen in any of
// them ("fnamedialog/currentpath"). The empty text when cancelled.
QString getSaveFileNameRemembered(QWidget *parent, const QString &caption, const QString &fileName,
                                  const QString &filter);
QString getOpenFileNameRemembered(QWidget *parent, const QString &caption, const QString &fileName,
                                  const QString &filter);
// Asks for a CSV or XLSX file and opens a writer for it in out. False when
// cancelled (out unchanged) or when the file cannot be written (out then holds
// the unopened writer); write only on true, and end with finishExportFile.
bool chooseExportFile(QSharedPointer<BaseOutFile> &out, QWidget *parent, const QString &fileName);
// The warning "The table could not be written to the chosen file." (title
// "Export").
void warnTableNotWritten(QWidget *parent);
// chooseExportFile, with the warning when the chosen file cannot be written:
// true when there is a writer to fill.
bool chooseExportFileOrWarn(QSharedPointer<BaseOutFile> &out, QWidget *parent,
                            const QString &fileName);
// Writes the table file out and lets the writer go; warns when the file could
// not be written (nothing then stays under its name). Whether it was written.
bool finishExportFile(QSharedPointer<BaseOutFile> &out, QWidget *parent);
// The warning "The file %1 could not be written." under the caption.
void warnFileNotWritten(QWidget *parent, const QString &caption, const QString &fileName);
// Writes a file chosen by the user through produceFileSafely (whole or not at
// all) and warns as warnFileNotWritten when it could not be written. Whether
// it was.
bool saveFileOrWarn(QWidget *parent, const QString &caption, const QString &fileName,
                    const std::function<bool(const QString &)> &produce);
// Writes a PDF so that it is whole or not there: `print` paints the pages into
// a writer that makes the PDF in memory (its information names the title and
// the program), and the finished file is written as writeFileSafely writes
// it, taking the name only once every byte is on disk. False, with the reason
// in error when given, when the PDF is empty or could not be written; an old
// file of the name then stays as it was.
bool writePdfFile(const QString &path, const QString &title,
                  const std::function<void(QPdfWriter *)> &print, QString *error = nullptr);
// Whether the file is a PDF that was written to its end: it closes with its
// cross-reference table and "%%EOF" (a printer that met a full disk leaves a
// file cut off before them, and says nothing).
bool isWholePdfFile(const QString &path);
// Asks for a file name and prints the document into it as an A4 PDF. False
// only when a chosen file could not be written (an old file of the name then
// stays as it was); a cancelled dialog is no failure.
bool saveDocumentAsPdf(QWidget *parent, const QString &baseName, QTextDocument *document);
bool askQuestion(QWidget *parent, const QString &title, const QString &text);
// Asks whether to save the changes of a window that is about to close or to
// drop them (the question with Save, Discard and Cancel, Save the default
// when saveIsDefault). Whether the window may go: the changes were discarded,
// or save() stored them; Cancel, or a save that failed (save tells why),
// keeps it.
bool mayCloseAfterSaveQuestion(QWidget *parent, const QString &title, const QString &question,
                               const std::function<bool()> &save, bool saveIsDefault = false);
// Opens a web address in the system's browser. Where no browser can be
// started, a message under the caption gives the address, to be copied into
// one. Whether the browser took it.
bool openInBrowser(QWidget *parent, const QString &caption, const QUrl &url);
// Shows a window that does not hold the program up (a warning that opens by
// itself) above the window the user is in: the dialog that holds the
// program (the sign-in dialog), or else the active window. As long as it is
// open it follows the user: a modal dialog opened later, or a window shown
// as the one it stood above goes, takes it along, so that it is never
// blocked or left behind.
void showAboveUsersWindow(QWidget *window);

// Layouts, widgets and fonts.
void clearLayout(QLayout *layout, bool deleteWidgets);
void applyLayoutDirection(QWidget *widget);
void styleSplitter(QSplitter *splitter);
// QSplitter::restoreState for a state kept in the settings. Qt reads the sizes
// with a list reader that reserves whatever count the state holds, so a
// damaged state would end the program: a state whose sizes do not fit its
// bytes, or that names no orientation, is refused and the splitter keeps its
// sizes. Whether the state was taken.
bool restoreSplitterState(QSplitter *splitter, const QByteArray &state);
void removeTabOfWidget(QTabWidget *tabs, QWidget *page);
int findComboData(QComboBox *combo, const QVariant &value);
void setWidgetTextColor(QWidget *widget, const QColor &color);
void drawWidgetFrame(QPainter *painter, QWidget *widget);
QFont widgetFontForPixels(QWidget *widget, int pixels);
int fontPixelSize(const QFont &font, QWidget *widget);

// Tool bars and actions. The widget argument is a tool bar or a menu; an
// action's property "key" names it in a saved order, "hidden" is true when a
// saved order hides it.
QToolButton *addToolbarAction(QWidget *bar, QAction *action, const QString &styleClass,
                              Qt::ToolButtonStyle style);
QToolButton *toolButtonOfAction(QAction *action);
// A button that pops up a menu at once: an entry that opens a dialog keeps
// the pointer from leaving the button as the toolkit sees it, and the button
// stayed lit on every page after. Sets the popup mode and, after each use of
// the menu, lights the button only while the pointer is really over it.
void setInstantMenuPopup(QToolButton *button);
QWidget *addToolbarSpacer(QToolBar *bar, QAction *beforeAction, int width);
// Gives the style class "left_border" to the first visible button (when
// leftBorderOnFirst) and takes it from every other visible button.
void updateToolbarBorders(QToolBar *bar, bool leftBorderOnFirst);
void setToolBarsIconSize(QWidget *widget, bool large);
void setToolButtonsIconSize(QWidget *widget, bool large);
void showAllSeparators(QWidget *widget);
void hideRedundantSeparators(QWidget *widget);
bool ensureCheckedAction(const QList<QAction *> &actions, bool keepChecked);
void syncSelectAllAction(QWidget *menu, QAction *all);
QAction *actionAt(QWidget *widget, int index);
QAction *actionByKey(QWidget *widget, const QString &key, int *index);
// Order list: (action key, visible) pairs in display order.
void applyActionOrder(QWidget *bar, const QList<QPair<QString, bool>> &order);
