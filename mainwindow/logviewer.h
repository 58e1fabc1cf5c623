#pragma once

#include <QHash>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QVector>

class LogHighlighter;

// One entry of the log window's navigation list.
struct LogEvent
{
    QString name;
    int line = 0; // block of the shown text
};

// The read-only view of the program's log: long lines cut, JSON exchanges
// folded into one clickable line, application starts and calibration steps
// collected for navigation, text found with one wrap-around, Ctrl+wheel zoom,
// and popups for logged images and folded JSON bodies.
class LogViewer : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit LogViewer(QWidget *parent = nullptr);

    // Fills the view from the log file; false when it is missing or cannot
    // be opened (the view then keeps what it shows).
    bool load(const QString &filePath, const QString &logDir);
    QStringList events() const;
    void find(const QString &text, bool backward, bool caseSensitive, bool wholeWords);

    // Shown lines are cut to this many characters.
    static constexpr int MaxLineLength = 200;
    // The largest JSON popup.
    static constexpr int MaxPopupWidth = 800;
    static constexpr int MaxPopupHeight = 500;

public slots:
    void scrollToEvent(const QString &event);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void showPopup(QWidget *popup, const QPoint &globalPos);

    LogHighlighter *highlighter;
    QVector<LogEvent> logEvents;
    QString logDir;
    QHash<int, QString> jsonBodies;
};
