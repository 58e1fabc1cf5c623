#include "windows/detail/viewfingerwindow.h"

#include "display/fingerpanel.h"
#include "document/fingerparam.h"
#include "scan/fingertype.h"

#include <QVBoxLayout>

ViewFingerWindow::ViewFingerWindow(QWidget *parent)
    : QWidget(parent)
    , m_panel(new FingerPanel(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(m_panel);
    m_panel->setShowSectors(true);
    m_panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    resize(520, 560);
}

void ViewFingerWindow::setFingerParam(FingerParam *param, bool statSectors)
{
    m_param = param;
    m_panel->setStatSectorsMode(statSectors);
    m_panel->setFingerParam(param);
}

ViewFingerWindow *ViewFingerWindow::showFinger(FingerParam *param, const QList<int> &sectors,
                                               const QString &fileNameBase, bool statSectors,
                                               int palette)
{
    auto *window = new ViewFingerWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setFingerParam(param, statSectors);
    window->m_panel->setShowImagePalette(palette);
    QVector<int> selection;
    for (int sector : sectors) {
        if (sector >= 0)
            selection.append(sector);
    }
    window->m_panel->setSelectedSectors(selection);
    const QString fingerName = FingerType::name(window->m_panel->finger());
    window->m_fileNamePattern = fileNameBase + QStringLiteral(" (%1)");
    window->setWindowTitle(tr("%1 - %2 finger").arg(fileNameBase, fingerName));
    window->show();
    return window;
}
