// The full-scan window: the two products pages and the products report from the cloud.

#include "windows/viewer/energywindow.h"

#include "app/bidihelpers.h"
#include "app/debuglogger.h"
#include "app/drawhelpers.h"
#include "app/filehelpers.h"
#include "app/sharedcolors.h"
#include "app/windowhelpers.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/downloadsource.h"
#include "cloud/networkmanager.h"
#include "cloud/userdata.h"
#include "reports/products2report.h"
#include "reports/tzreport.h"
#include "ui_energywindow.h"
#include "widgets/exttextbrowser.h"
#include "widgets/reportprinter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPdfWriter>
#include <QUrl>

#include <memory>

// A products page leaves as a PDF laid out as the reports are: the page setup
// of its report (margins, header and footer pictures, page numbers) around a
// copy of the page's document. False only when a chosen file could not be
// written, which the user is told with the file's name; a cancelled dialog is
// no failure.
bool EnergyWindow::saveProductsPdf(const QString &baseName, QTextDocument *shown,
                                   const QString &pageSetup)
{
    if (!shown)
        return true;
    QString chosen = getSaveFileNameRemembered(
            this, QCoreApplication::translate("QApplication", "Save as PDF"),
            baseName + QStringLiteral(".pdf"), QStringLiteral("*.pdf"));
    if (chosen.isEmpty())
        return true;
    // The extension is added just when the name has none: "plan" becomes "plan.pdf", while
    // "plan.v2" already has a suffix and is kept.
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += QStringLiteral(".pdf");
    QString error;
    // The lambda holds pageSetup by reference and the document by bare pointer, so it has to run
    // before this method returns.
    const bool written = writePdfFile(
            chosen, baseName,
            [shown, &pageSetup](QPdfWriter *writer) {
                ReportPrinter printer(pageSetup);
                // The writer's own margins are zeroed so that they do not add to those of the page
                // setup.
                writer->setPageMargins(QMarginsF(0, 0, 0, 0));
                writer->setPageOrientation(QPageLayout::Portrait);
                writer->setPageSize(QPageSize(printer.pageSizeId()));
                // The page on screen keeps its own width.
                std::unique_ptr<QTextDocument> document(shown->clone());
                // The steps build on each other: the copy is prepared for the printer's page size
                // in pixels, then scaled from the screen resolution, then its floats are spaced,
                // and printing comes last.
                printer.prepareDocument(document.get(), printer.pageSizePixels());
                scaleDocumentToResolution(document.get(), screenDpi(false), screenDpi(true), true);
                spaceRightToLeftFloats(document.get());
                printer.print(writer, document.get());
            },
            &error);
    // The technical reason goes to the log alone; the user's warning carries the file name.
    if (!written) {
        DebugLogger::instance()->write(
                QStringLiteral("The PDF file %1 could not be written: %2").arg(chosen, error));
        warnFileNotWritten(this, QCoreApplication::translate("QApplication", "Save as PDF"),
                           chosen);
    }
    return written;
}

// Creates both browsers, which share one network manager. It must run before fillProducts and the
// other products methods, as they use the browsers unchecked, and once per window, since a second
// run would connect the download signal again.
void EnergyWindow::buildProductsPage()
{
    m_productsReportShown = false;
    QNetworkAccessManager *network = NetworkManager::manager(true);
    m_products = new ExtTextBrowser(network, this);
    // The address given here must equal the image source in the waiting text of fillProducts, or
    // the loader animation is not found.
    m_products->addAnimatedImage(QUrl(QStringLiteral("vm-wait-loader.gif")),
                                 QStringLiteral(":/images/loader@2x.gif"));
    m_products->setOpenLinksExternally(true);
    ui->ProductsLayout->addWidget(m_products);
    if (DownloadSource *source = ContentSourceManager::instance()->getDownloadSource(
                ContentSourceManager::REPORT_DOWNLOAD_SOURCE))
        connect(source, &DownloadSource::finished, this, &EnergyWindow::reportDownloadFinished);
    m_products2 = new ExtTextBrowser(network, this);
    m_products2->setOpenLinksExternally(true);
    ui->Products2Layout->addWidget(m_products2);
}

// Fills both pages for the current document, which must be set. The cloud report is shown at once
// if it is already there; otherwise a waiting text stands in until reportDownloadFinished delivers
// it.
void EnergyWindow::fillProducts()
{
    m_productsReportShown = false;
    const int expId = m_dataFile->expId();
    if (expId == -1) {
        // A document without experiment id has no products; nothing of the
        // previous client's stays in the browsers.
        m_products->clear();
        m_products2->clear();
        ui->actionProducts->setVisible(false);
        ui->actionProducts2->setVisible(false);
        return;
    }
    if (UserData::instance()->checkPermission(QStringLiteral("view"), QStringLiteral("products"))) {
        DownloadSource *source = ContentSourceManager::instance()->getDownloadSource(
                ContentSourceManager::REPORT_DOWNLOAD_SOURCE);
        if (source && source->exists(expId)) {
            showProductsReport(expId);
        } else {
            m_products->setHtml(
                    QStringLiteral("<p align=\"center\"><img src=\"vm-wait-loader.gif\" "
                                   "width=\"24\" height=\"24\" /><br />%1</p>")
                            .arg(tr("Loading...")));
            if (source) {
                // A report already being fetched is moved to the front instead of being queued a
                // second time.
                if (source->isDownloading(expId))
                    source->moveToTop(expId);
                else
                    source->append(expId);
            }
        }
        offer(ui->actionProducts, true);
    } else {
        m_products->clear();
        ui->actionProducts->setVisible(false);
    }
    // The second page is built from the document itself, so it depends neither on the permission
    // nor on the download.
    auto *report = new Products2Report(this);
    report->setDataFile(m_dataFile);
    // The browser receives the finished HTML as text, so the report object can be deleted right
    // after.
    m_products2->setHtml(report->content());
    delete report;
    offer(ui->actionProducts2, true);
}

// Expects the downloaded file in the source's cache. Without a source the bytes stay empty and the
// report is still built, from empty content.
void EnergyWindow::showProductsReport(int expId)
{
    auto *report = new TZReport(this);
    report->setDataFile(m_dataFile);
    QByteArray bytes;
    if (DownloadSource *source = ContentSourceManager::instance()->getDownloadSource(
                ContentSourceManager::REPORT_DOWNLOAD_SOURCE))
        bytes = readFileBytes(source->getTempCacheFileName(expId));
    // Content ends at the first zero byte: with one at position 120, indexOf gives 120 and the
    // first 120 bytes remain. Without one, -1 leaves the data whole.
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    report->setJsonContent(QString::fromUtf8(bytes));
    m_products->setHtml(report->content());
    m_products->imageResources();
    m_productsReportShown = true;
    delete report;
}

void EnergyWindow::reportDownloadFinished(int id, bool iserror, const QString &errorstring)
{
    if (iserror) {
        showProductsMessage(tr("Download failed: %1").arg(errorstring));
        return;
    }
    // The user may have opened another document while the download ran, so a report is shown just
    // when its id is that of the current document.
    if (m_dataFile && id == m_dataFile->expId())
        showProductsReport(id);
}

void EnergyWindow::showProductsMessage(const QString &text)
{
    // The text is escaped because it can carry a download error from outside: angle brackets and
    // ampersands in it are then displayed as characters, not read as HTML.
    m_products->setHtml(
            QStringLiteral("<p style=\"font-size: 14pt; color: %1; text-align: center;\">%2</p>")
                    .arg(colorRed.name(), text.toHtmlEscaped()));
}
