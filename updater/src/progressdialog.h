#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QProgressBar;

// The updater's progress window: the phase line, a progress bar and the
// read-only log box. It has no close button and cannot be closed by the user;
// the worker ends it through finish().
class ProgressDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ProgressDialog(QWidget *parent = nullptr);

    QString phaseText() const { return m_phase; }
    QString logText() const;

public slots:
    void setPhase(const QString &text);
    void setTotal(int maximum);
    void setPosition(int position);
    void addLine(const QString &text);
    void replaceLastLine(const QString &text);
    void finish();
    // A message box without owner window (caption, information icon, OK).
    void showMessage(const QString &caption, const QString &text);

public:
    void reject() override {}

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void updatePhaseLabel();

    QString m_phase;
    QLabel *m_phaseLabel;
    QProgressBar *m_progress;
    QPlainTextEdit *m_log;
};
