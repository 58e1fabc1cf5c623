#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class FingerPanel;
class FingerParam;

// The detail window of one finger. So far it shows the finger's picture with
// the chosen sectors highlighted, in the chosen palette; the parameter pages
// come later. showFinger opens a new top-level window that deletes itself
// when closed.
class ViewFingerWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ViewFingerWindow(QWidget *parent = nullptr);

    static ViewFingerWindow *showFinger(FingerParam *param, const QList<int> &sectors,
                                        const QString &fileNameBase, bool statSectors, int palette);

    void setFingerParam(FingerParam *param, bool statSectors);
    FingerPanel *panel() const { return m_panel; }
    const FingerParam *fingerParam() const { return m_param; }
    QString fileNamePattern() const { return m_fileNamePattern; }

private:
    FingerPanel *m_panel;
    const FingerParam *m_param = nullptr;
    QString m_fileNamePattern;
};
