#pragma once

#include <QString>
#include <QWidget>

class FingerPanel;
class FingerParam;
class QLabel;

// The finger detail window: one finger's picture with its sectors. The
// comparison page embeds ten of them and opens further ones from clicks.
class ViewFingerWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ViewFingerWindow(QWidget *parent = nullptr);
    ~ViewFingerWindow() override;

    // Shows the finger; a null finger empties the window. With statSectors the
    // statistical sector list takes the place of the organ sectors.
    void setFingerParam(const FingerParam *param, bool statSectors);
    // A new top-level window for the finger, deleted when closed; sector -1
    // selects every sector. Null, and no window, for a null finger.
    static ViewFingerWindow *showFinger(const FingerParam *param, int sector,
                                        const QString &baseName, bool statSectors, int palette);

    const FingerParam *fingerParam() const { return m_param; }
    FingerPanel *fingerPanel() const { return m_panel; }
    // Base of the names proposed for saved pictures and tables.
    QString baseName() const { return m_baseName; }

private:
    void selectSector(int sector);

    FingerPanel *m_panel;
    QLabel *m_nameLabel;
    const FingerParam *m_param = nullptr;
    QString m_baseName;
};
