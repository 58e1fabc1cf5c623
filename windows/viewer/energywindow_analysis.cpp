// The full-scan window: the analysis page and its "How to interpret?" video.

#include "windows/viewer/energywindow.h"

#include "app/appconfig.h"
#include "app/productinfo.h"
#include "cloud/sharebutton.h"
#include "display/sebcontainerwidget.h"
#include "ui_energywindow.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

// The setting that holds the address of the video behind "How to interpret?".
const char energyWindowVideoKey[] = "viewFullScan/interpretVideo";

// The fallback address is assembled from the product's own domain at the moment of asking. The
// address in use can therefore be replaced by the setting alone, without a change here.
QString energyWindowVideoDefault()
{
    return QStringLiteral("https://") + ProductInfo::organizationDomain()
           + QStringLiteral("/videos/how-to-interpret");
}

} // namespace

void EnergyWindow::buildAnalysisPage()
{
    m_analysis = SEBContainerWidget::createWithLegend(ui->AnalysisTab, false);
    // The button is created as a child of the bar widget, which owns it even if it finds no place
    // in the layout below.
    m_interpretButton = new QToolButton(m_analysis);
    m_interpretButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_interpretButton->setText(tr("How to interpret?"));
    m_interpretButton->setIcon(QIcon(QStringLiteral(":/images/icons/web.svg")));
    // Inserting at count - 1 puts the button in front of the layout's last item: with four items
    // it gets index 3 and the old last one moves to 4. In an empty layout the index is -1, which
    // Qt takes as "append".
    if (auto *box = qobject_cast<QBoxLayout *>(m_analysis->layout()))
        box->insertWidget(box->count() - 1, m_interpretButton, 0, Qt::AlignHCenter);
    connect(m_interpretButton, &QToolButton::clicked, this, &EnergyWindow::openInterpretVideo);
    ui->analysisTopButtonLayout->addWidget(
            new ShareButton(this, [this](QString &title, QString &picture, QString &type) {
                shareAnalysisPicture(title, picture, type);
            }));
}

void EnergyWindow::openInterpretVideo()
{
    QDesktopServices::openUrl(QUrl(AppConfig::instance()->stringValue(
            QLatin1String(energyWindowVideoKey), energyWindowVideoDefault())));
}
