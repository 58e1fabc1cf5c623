/*
 * Joins a text edit and its tool bar in both directions. The actions reach the triggered slots,
 * which set the alignment or merge a character format into the text. The edit's cursor and format
 * signals come back to set the check marks and the coloured lines under the two colour buttons.
 * The on_ slots are connected by name in setupUi(), so renaming a slot or its object breaks the
 * link without a compile error. Whether the user changed anything is kept in the text document's
 * own modified flag.
 */
#include "widgets/smalltexteditorwidget.h"

#include "app/appenginewidgets.h"
#include "app/texthelpers.h"
#include "app/windowhelpers.h"
#include "ui_smalltexteditorwidget.h"

#include <QActionGroup>
#include <QColorDialog>
#include <QFontDialog>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>

SmallTextEditorWidget::SmallTextEditorWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::SmallTextEditorWidget)
{
    ui->setupUi(this);
    ui->textEdit->setWordWrapMode(QTextOption::WordWrap);
    ui->textEdit->setProperty("class", QStringLiteral("notop_border"));

    auto *alignments = new QActionGroup(this);
    // Checking one alignment unchecks the other two; on_textEdit_cursorPositionChanged() relies on
    // this, as it only ever checks one.
    alignments->setExclusive(true);
    alignments->addAction(ui->actionAlign_left);
    alignments->addAction(ui->actionAlign_center);
    alignments->addAction(ui->actionAlign_right);

    auto *toolBar = new QToolBar(this);
    toolBar->setAutoFillBackground(false);
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setIconSize(AppEngineWidgets::instance()->toolbarIconSize());
    toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ui->verticalLayout->insertWidget(0, toolBar);

    const QString styleClass = QStringLiteral("right_border");
    for (QAction *action : {ui->actionFont, ui->actionBold, ui->actionItalic, ui->actionAlign_left,
                            ui->actionAlign_center, ui->actionAlign_right})
        addToolbarAction(toolBar, action, styleClass, Qt::ToolButtonIconOnly);
    // Both colour buttons are kept, because the colour lines are later set on them through their
    // style sheets.
    m_textColourButton
            = addToolbarAction(toolBar, ui->actionFont_color, styleClass, Qt::ToolButtonIconOnly);
    m_backgroundButton
            = addToolbarAction(toolBar, ui->actionBackground, styleClass, Qt::ToolButtonIconOnly);
    updateToolbarBorders(toolBar, false);
}

SmallTextEditorWidget::~SmallTextEditorWidget()
{
    // The Ui object is no QObject, so no parent deletes it.
    delete ui;
}

QString SmallTextEditorWidget::bodyHtml() const
{
    return htmlBodyContent(ui->textEdit->toHtml(), 0);
}

void SmallTextEditorWidget::setHtml(const QString &html)
{
    ui->textEdit->setHtml(html);
    // Comes after the text is set, so that isModified() answers for edits made from here on.
    ui->textEdit->document()->setModified(false);
}

void SmallTextEditorWidget::clear()
{
    ui->textEdit->clear();
    ui->textEdit->document()->setModified(false);
}

bool SmallTextEditorWidget::isModified() const
{
    return ui->textEdit->document()->isModified();
}

void SmallTextEditorWidget::setModified(bool modified)
{
    ui->textEdit->document()->setModified(modified);
}

void SmallTextEditorWidget::setPlaceholderText(const QString &text)
{
    ui->textEdit->setPlaceholderText(text);
}

void SmallTextEditorWidget::on_textEdit_cursorPositionChanged()
{
    // Justified text matches none of the three tests and leaves the check marks as they were.
    const Qt::Alignment a = ui->textEdit->alignment();
    if (a & Qt::AlignLeft)
        ui->actionAlign_left->setChecked(true);
    else if (a & Qt::AlignHCenter)
        ui->actionAlign_center->setChecked(true);
    else if (a & Qt::AlignRight)
        ui->actionAlign_right->setChecked(true);
}

void SmallTextEditorWidget::on_actionAlign_left_triggered()
{
    ui->textEdit->setAlignment(Qt::AlignLeft);
}

void SmallTextEditorWidget::on_actionAlign_center_triggered()
{
    // Qt::AlignCenter contains AlignHCenter, the bit that on_textEdit_cursorPositionChanged()
    // tests for.
    ui->textEdit->setAlignment(Qt::AlignCenter);
}

void SmallTextEditorWidget::on_actionAlign_right_triggered()
{
    ui->textEdit->setAlignment(Qt::AlignRight);
}

void SmallTextEditorWidget::on_actionFont_color_triggered()
{
    const QColor colour = QColorDialog::getColor(ui->textEdit->textColor(), this);
    // Cancelling the colour dialog gives an invalid colour; the text and the button then stay as
    // they are.
    if (!colour.isValid())
        return;
    QTextCharFormat format;
    format.setForeground(QBrush(colour));
    mergeFormatOnWordOrSelection(format);
    showTextColour(colour);
}

void SmallTextEditorWidget::on_actionBackground_triggered()
{
    const QColor colour = QColorDialog::getColor(ui->textEdit->textBackgroundColor(), this);
    if (!colour.isValid())
        return;
    QTextCharFormat format;
    format.setBackground(QBrush(colour));
    mergeFormatOnWordOrSelection(format);
    showBackgroundColour(colour);
}

void SmallTextEditorWidget::on_actionBold_triggered()
{
    QTextCharFormat format;
    // The action has already switched when triggered arrives, so isChecked() is the state the user
    // wants, not the one before.
    format.setFontWeight(ui->actionBold->isChecked() ? QFont::Bold : QFont::Normal);
    mergeFormatOnWordOrSelection(format);
}

void SmallTextEditorWidget::on_actionItalic_triggered()
{
    QTextCharFormat format;
    format.setFontItalic(ui->actionItalic->isChecked());
    mergeFormatOnWordOrSelection(format);
}

void SmallTextEditorWidget::on_actionFont_triggered()
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, ui->textEdit->currentFont(), this);
    if (!ok)
        return;
    QTextCharFormat format;
    // setFont() puts all the font's properties into the format, so the merge also replaces the
    // weight and slant of the text it covers.
    format.setFont(font);
    mergeFormatOnWordOrSelection(format);
}

void SmallTextEditorWidget::on_textEdit_currentCharFormatChanged(const QTextCharFormat &format)
{
    // setChecked() does not emit triggered, so following the cursor never runs the formatting
    // slots and cannot change the text.
    ui->actionBold->setChecked(format.font().weight() > 57);
    ui->actionItalic->setChecked(format.font().style() != QFont::StyleNormal);
    const QBrush foreground = format.foreground();
    // A format with no colour of its own has no brush; transparent stands for that here and makes
    // showColourLine() remove the line.
    showTextColour(foreground.style() != Qt::NoBrush ? foreground.color()
                                                     : QColor(Qt::transparent));
    const QBrush background = format.background();
    showBackgroundColour(background.style() != Qt::NoBrush ? background.color()
                                                           : QColor(Qt::transparent));
}

// Formats the selection or, when there is none, the word under the cursor. textCursor() returns a
// copy, so selecting the word here does not show as a selection in the edit. The second merge sets
// the format for what is typed next.
void SmallTextEditorWidget::mergeFormatOnWordOrSelection(const QTextCharFormat &format)
{
    QTextCursor cursor = ui->textEdit->textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
    ui->textEdit->mergeCurrentCharFormat(format);
}

namespace {

// Transparent means no line. Any other colour is written as #rrggbb, so red gives "2px solid
// #ff0000" and a partial alpha is lost. The button may be null, as both members are until the
// constructor has filled them.
void showColourLine(QWidget *button, const QColor &colour)
{
    if (!button)
        return;
    if (colour != QColor(Qt::transparent))
        button->setStyleSheet(QStringLiteral("padding-bottom: -1px; border-bottom: 2px solid %1;")
                                      .arg(colour.name()));
    else
        button->setStyleSheet(QString());
}

} // namespace

void SmallTextEditorWidget::showTextColour(const QColor &colour)
{
    showColourLine(m_textColourButton, colour);
}

void SmallTextEditorWidget::showBackgroundColour(const QColor &colour)
{
    showColourLine(m_backgroundButton, colour);
}
