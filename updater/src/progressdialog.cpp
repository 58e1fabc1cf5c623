/*
 * Shows a patch run as a phase line, a progress bar and a scrolling log in a window of fixed size.
 * The bar shows only activity until setTotal gives it a range, and setPosition then moves it
 * within that range. The log is one text document whose last block is the line in progress:
 * addLine closes that block with a newline, and replaceLastLine rewrites it in place.
 */
#include "progressdialog.h"

#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

// The dialog's resources live in the static library: registered on first use.
static void registerSkerrowResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(skerrow);
        return true;
    }();
    Q_UNUSED(registered);
}

ProgressDialog::ProgressDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::MSWindowsFixedSizeDialogHint)
    , m_phaseLabel(new QLabel(this))
    , m_progress(new QProgressBar(this))
    , m_log(new QPlainTextEdit(this))
{
    // Has to come before the icon below, which is read from these resources.
    registerSkerrowResources();
    setWindowTitle(tr("Updater"));
    setWindowIcon(QIcon(QStringLiteral(":/skerrow/skerrow.svg")));
    setObjectName(QStringLiteral("ProgressDialog"));
    m_phaseLabel->setObjectName(QStringLiteral("phaseLabel"));
    m_phaseLabel->setTextFormat(Qt::PlainText);
    m_phaseLabel->setWordWrap(false);
    m_progress->setObjectName(QStringLiteral("progressBar"));
    // An equal minimum and maximum make the bar a busy indicator.
    m_progress->setRange(0, 0);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_log->setObjectName(QStringLiteral("logBox"));
    m_log->setReadOnly(true);
    m_log->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(6);
    layout->addWidget(m_phaseLabel);
    layout->addWidget(m_progress);
    layout->addWidget(m_log, 1);
    setFixedSize(525, 215);
}

QString ProgressDialog::logText() const
{
    return m_log->toPlainText();
}

void ProgressDialog::setPhase(const QString &text)
{
    // The full text is kept because the label holds only the shortened one, from which a wider
    // label could not be filled again.
    m_phase = text;
    updatePhaseLabel();
}

void ProgressDialog::updatePhaseLabel()
{
    m_phaseLabel->setText(
            m_phaseLabel->fontMetrics().elidedText(m_phase, Qt::ElideRight, m_phaseLabel->width()));
}

void ProgressDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    updatePhaseLabel();
}

void ProgressDialog::setTotal(int maximum)
{
    m_progress->setRange(0, maximum);
    m_progress->setValue(0);
}

void ProgressDialog::setPosition(int position)
{
    // QProgressBar ignores a value above its maximum, so 120 of 100 is set as 100 instead of
    // leaving the bar where it was.
    m_progress->setValue(qMin(position, m_progress->maximum()));
}

void ProgressDialog::addLine(const QString &text)
{
    // A cursor of its own leaves the user's selection in the log alone.
    QTextCursor cursor(m_log->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text + QLatin1Char('\n'));
    m_log->verticalScrollBar()->setValue(m_log->verticalScrollBar()->maximum());
}

// After addLine("a") the last block is empty, so "50%" starts a new line below "a", and a
// following "60%" replaces just that. No newline is added, so the next addLine continues on the
// same line.
void ProgressDialog::replaceLastLine(const QString &text)
{
    // With a single block there is no earlier line to keep.
    if (m_log->document()->blockCount() < 2) {
        m_log->clear();
    } else {
        QTextCursor cursor(m_log->document());
        cursor.movePosition(QTextCursor::End);
        cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    QTextCursor cursor(m_log->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    m_log->verticalScrollBar()->setValue(m_log->verticalScrollBar()->maximum());
}

void ProgressDialog::finish()
{
    // Hides the dialog and ends a running exec() with result 0.
    done(0);
}

void ProgressDialog::showMessage(const QString &caption, const QString &text)
{
    QMessageBox::information(nullptr, caption, text, QMessageBox::Ok);
}
