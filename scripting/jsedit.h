#pragma once

#include <QPlainTextEdit>
#include <QStringList>

class JSEditPrivate;

// The code editor of the script window: a plain-text editor with a sidebar of
// line numbers and fold arrows, the current line and the brace matching the
// one beside the cursor highlighted, folding of brace blocks, zoom with Ctrl
// and the wheel, and JavaScript syntax highlighting. Lines count from 1.
class JSEdit : public QPlainTextEdit
{
    Q_OBJECT
    Q_PROPERTY(bool bracketsMatchingEnabled READ isBracketsMatchingEnabled WRITE
                       setBracketsMatchingEnabled NOTIFY bracketsMatchingEnabledChanaged)
    Q_PROPERTY(bool codeFoldingEnabled READ isCodeFoldingEnabled WRITE setCodeFoldingEnabled NOTIFY
                       codeFoldingEnabledChanged)
    Q_PROPERTY(bool lineNumbersVisible READ isLineNumbersVisible WRITE setLineNumbersVisible NOTIFY
                       lineNumbersVisibleChanged)
    Q_PROPERTY(bool textWrapEnabled READ isTextWrapEnabled WRITE setTextWrapEnabled NOTIFY
                       textWrapEnabledChanged)

public:
    enum ColorRole {
        EditorBackground = 0,
        NormalText = 1,
        CommentText = 2,
        NumberText = 3,
        StringText = 4,
        OperatorText = 5,
        IdentifierText = 6,
        KeywordText = 7,
        BuiltInText = 8,
        SidebarBackground = 9,
        LineNumberText = 10,
        CurrentLine = 11,
        SearchMark = 12,
        BraceMatch = 13,
        BraceMismatch = 14,
        FoldArrow = 15
    };

    explicit JSEdit(QWidget *parent = nullptr);
    ~JSEdit() override;

    void setColor(ColorRole role, const QColor &color);
    QStringList keywords() const;
    void setKeywords(const QStringList &keywords);

    bool isBracketsMatchingEnabled() const;
    bool isCodeFoldingEnabled() const;
    bool isLineNumbersVisible() const;
    bool isTextWrapEnabled() const;

    bool isFoldable(int line) const;
    bool isFolded(int line) const;

signals:
    void bracketsMatchingEnabledChanaged();
    void codeFoldingEnabledChanged();
    void lineNumbersVisibleChanged();
    void textWrapEnabledChanged();

public slots:
    void updateSidebar();
    void mark(const QString &str, Qt::CaseSensitivity sens);
    void mark(const QString &str);
    void setBracketsMatchingEnabled(bool enable);
    void setCodeFoldingEnabled(bool enable);
    void setLineNumbersVisible(bool visible);
    void setTextWrapEnabled(bool enable);
    void fold(int line);
    void unfold(int line);
    void toggleFold(int line);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private slots:
    void updateCursor();
    void updateSidebar(const QRect &rect, int d);

private:
    JSEditPrivate *d_ptr;
};
