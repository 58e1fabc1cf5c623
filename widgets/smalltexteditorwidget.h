#pragma once

#include <QColor>
#include <QTextCharFormat>
#include <QWidget>

class QToolBar;

namespace Ui {
class SmallTextEditorWidget;
}

// A compact rich-text editor: one tool bar (font, bold, italic, alignments,
// text and background colour) above a frameless text edit. The tool bar shows
// the formatting at the text cursor.
class SmallTextEditorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SmallTextEditorWidget(QWidget *parent = nullptr);
    ~SmallTextEditorWidget() override;

    QString bodyHtml() const;
    // What setHtml and clear show is no change of the user's; typing is.
    void setHtml(const QString &html);
    void clear();
    bool isModified() const;
    void setModified(bool modified);
    void setPlaceholderText(const QString &text);

    QWidget *textColourButton() const { return m_textColourButton; }
    QWidget *backgroundButton() const { return m_backgroundButton; }

private slots:
    void on_textEdit_cursorPositionChanged();
    void on_actionAlign_left_triggered();
    void on_actionAlign_center_triggered();
    void on_actionAlign_right_triggered();
    void on_actionFont_color_triggered();
    void on_actionBackground_triggered();
    void on_actionBold_triggered();
    void on_actionItalic_triggered();
    void on_actionFont_triggered();
    void on_textEdit_currentCharFormatChanged(const QTextCharFormat &format);

private:
    void mergeFormatOnWordOrSelection(const QTextCharFormat &format);
    void showTextColour(const QColor &colour);
    void showBackgroundColour(const QColor &colour);

    Ui::SmallTextEditorWidget *ui = nullptr;
    QWidget *m_textColourButton = nullptr;
    QWidget *m_backgroundButton = nullptr;
};
