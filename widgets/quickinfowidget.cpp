/*
 * Shows an HTML description in a frameless-looking panel that fits its height to the text.
 * showInfo picks the window kind, adapts the text to the theme and reading direction and sets it;
 * the size and position follow in two short timers, one after the other. The first needs the text
 * laid out, the second needs the panel's new height. The panel may be closed and gone before they
 * fire, so both are guarded against that.
 */
#include "widgets/quickinfowidget.h"

#include "app/bidihelpers.h"
#include "app/windowhelpers.h"
#include "widgets/clickeventtextedit.h"
#include "widgets/readablecolors.h"

#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

QuickInfoWidget::QuickInfoWidget(QWidget *parent)
    : QWidget(parent)
{
    setWindowFlags(Qt::Popup);
    // The panel deletes itself when closed, so it has to be created with new and a kept pointer to
    // it can dangle.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Description"));
    resize(650, 51);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_textEdit = new ClickEventTextEdit(this);
    // The text is only read, so no undo history is kept.
    m_textEdit->document()->setUndoRedoEnabled(false);
    m_textEdit->setReadOnly(true);
    m_textEdit->setProperty("class", QStringLiteral("tooltipclass"));
    connect(m_textEdit, &ClickEventTextEdit::clicked, this, &QWidget::close);
    layout->addWidget(m_textEdit);
}

void QuickInfoWidget::showInfo(const QString &html, bool asTool)
{
    if (asTool) {
        // Changing the window flags hides a visible widget, so this comes before the caller's
        // show.
        setWindowFlags(Qt::Tool);
        m_textEdit->setStyleSheet(QStringLiteral("border: 0;"));
    } else {
        setWindowFlags(Qt::Popup);
    }
    // The texts' own colours (a chakra's colour word, the lifestyle norms)
    // made readable on the panel's background in either theme.
    m_textEdit->ensurePolished();
    // The style sheet can change the palette, so the colour is read only after polishing.
    const QColor background = m_textEdit->palette().color(QPalette::Base);
    // In a right-to-left language the help reads as the reports do: every
    // paragraph from the right, even one that begins with a Latin term
    // ("HS", "EC"), and signed ranges and units kept whole.
    const QString laidOut = rightToLeftLanguage() ? rightToLeftHtml(html) : html;
    m_textEdit->setHtml(readableHtml(laidOut, background));

    // Waits for the event loop, so the caller's show can come first and the document has its real
    // width. With the editor as context the call is dropped if the panel is gone.
    QTimer::singleShot(1, m_textEdit, [this, asTool]() {
        const QMargins margins = m_textEdit->contentsMargins();
        const int height
                = int(margins.top() + m_textEdit->document()->size().height() + margins.bottom());
        // A tool window gets the height itself, limited to the screen's free area, so a longer
        // text has to scroll. For a popup the editor is fixed and the layout passes its height on,
        // without a limit.
        if (asTool) {
            if (QScreen *screen = widgetScreen(this))
                setFixedHeight(qMin(height, screen->availableGeometry().height()));
        } else {
            m_textEdit->setFixedHeight(height);
        }
        QObject *context = parent() ? parent() : static_cast<QObject *>(this);
        // One more turn of the event loop lets the new height take effect before centring. The
        // context may be the parent, which can outlive the panel, so the guarded pointer tells
        // whether it still exists.
        QTimer::singleShot(1, context, [panel = QPointer<QuickInfoWidget>(this), asTool]() {
            if (!panel)
                return;
            if (asTool) {
                centerWindow(panel);
            } else if (QWidget *parentWidget = panel->parentWidget()) {
                // The popup is placed in screen coordinates, so the offset in the parent is
                // mapped: a parent 1000 wide and a panel 650 wide give 175 from its left edge.
                const QPoint local((parentWidget->width() - panel->width()) / 2,
                                   (parentWidget->height() - panel->height()) / 2);
                panel->move(parentWidget->mapToGlobal(local));
            }
        });
    });
}

void QuickInfoWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    drawWidgetFrame(&painter, this);
}
