#include "windows/detail/viewfingerwindow.h"

#include "display/fingerpanel.h"
#include "document/fingerparam.h"
#include "glow/glowsectorlist.h"

#include <QLabel>
#include <QVBoxLayout>

ViewFingerWindow::ViewFingerWindow(QWidget *parent)
    : QWidget(parent)
    , m_panel(new FingerPanel(this))
    , m_nameLabel(new QLabel(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    m_nameLabel->setProperty("class", QStringLiteral("subtitle"));
    m_nameLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_nameLabel);
    layout->addWidget(m_panel, 1);
    m_panel->setShowSectors(true);
    m_panel->setShowFingerName(false);
    m_panel->setMinimumSize(200, 200);
    setFingerParam(nullptr, false);
}

ViewFingerWindow::~ViewFingerWindow() = default;

void ViewFingerWindow::setFingerParam(const FingerParam *param, bool statSectors)
{
    m_param = param;
    if (!param) {
        m_panel->clearImage(tr("No picture"));
        m_panel->setSectors(GlowSectorList(), false);
        m_nameLabel->setText(QString());
        return;
    }
    m_panel->setFingerParam(param);
    m_panel->setStatSectorsMode(statSectors);
    m_nameLabel->setText(param->name());
    m_panel->update();
}

void ViewFingerWindow::selectSector(int sector)
{
    QVector<int> selection;
    const int count = m_panel->sectors().size();
    if (sector < 0) {
        for (int i = 0; i < count; ++i)
            selection << i;
    } else if (sector < count) {
        selection << sector;
    }
    m_panel->setSelectedSectors(selection);
}

ViewFingerWindow *ViewFingerWindow::showFinger(const FingerParam *param, int sector,
                                               const QString &baseName, bool statSectors,
                                               int palette)
{
    if (!param)
        return nullptr;
    auto *window = new ViewFingerWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(param->name());
    window->m_panel->setShowImagePalette(palette);
    window->setFingerParam(param, statSectors);
    window->selectSector(sector);
    window->m_baseName = baseName + QStringLiteral("(%1 ").arg(param->name()) + tr("finger")
                         + QStringLiteral(")");
    window->resize(480, 520);
    window->show();
    return window;
}
