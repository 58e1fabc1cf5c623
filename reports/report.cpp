/*
 * Turns an HTML template and a set of named values into report content, and puts that on a paged
 * device, into a PDF or into page images. content() is the centre: it runs the virtual fillValues,
 * lets buildContent substitute values, cut unset flag blocks and pick modules, then adapts colours
 * and reading direction and keeps the result. The PDF and image exports only prepare a device and
 * go through print(). Because the result is kept, a value, flag or module list changed afterwards
 * shows only after reset(), a new document or a new template.
 */
#include "reports/report.h"

#include "app/bidihelpers.h"
#include "app/debuglogger.h"
#include "app/drawhelpers.h"
#include "app/filehelpers.h"
#include "cloud/userdata.h"
#include "widgets/imagepageddevice.h"
#include "widgets/readablecolors.h"
#include "widgets/reportprinter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QPixmap>
#include <QRegularExpression>
#include <QTextDocument>

#include <memory>

namespace {

const QString reportDateFormat = QStringLiteral("yyyy-MM-dd");
// MM is the month and mm the minute; hh without an AM/PM part runs from 00 to 23.
const QString reportTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

// The module blocks of a template between its module markers, by id.
QMap<QString, QString> reportModuleBlocks(const QString &content, int from)
{
    // The lazy match stops at the next end marker, whatever its id, so module blocks cannot be
    // nested.
    static const QRegularExpression block(
            QStringLiteral("<!--module_(\\w+)-->.*?<!--module_\\w+_end-->"),
            QRegularExpression::CaseInsensitiveOption
                    | QRegularExpression::DotMatchesEverythingOption);
    QMap<QString, QString> blocks;
    QRegularExpressionMatchIterator it = block.globalMatch(content, from);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // The block is stored with its markers; when an id occurs twice, the later block wins.
        blocks.insert(match.captured(1), match.captured(0));
    }
    return blocks;
}

} // namespace

Report::Report(QObject *parent)
    : QObject(parent)
{}

Report::~Report() = default;

void Report::loadTemplate(const char *fileName)
{
    // Without a translation the given name comes back unchanged, so the untranslated template is
    // the fallback.
    const QString name = QCoreApplication::translate("Report names", fileName);
    QFile file(QStringLiteral(":/reports/reports/") + name);
    m_template = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    m_built = false;
}

// The document is held as a plain pointer and not deleted here. With null, the name, birthday and
// time of the previous document stay.
void Report::setDataFile(DataFile *file)
{
    m_dataFile = file;
    if (file) {
        m_name = file->userName();
        m_birthday = file->userBirthday();
        m_created = file->created().toLocalTime();
    }
    m_built = false;
    emit dataFileChanged();
}

void Report::setDataFileList(const DataFileList &list)
{
    m_dataFileList = list;
    if (!list.isEmpty())
        setDataFile(list.first());
    emit dataFileListChanged();
}

void Report::setModules(const QStringList &ids)
{
    m_modules = ids;
    m_modulesEmptied = false;
}

void Report::narrowModules(const QStringList &ids)
{
    // This must be worked out before m_modules is overwritten. It separates "nothing chosen",
    // where every block stays, from "all choices dropped", where none may. Once true it stays so,
    // because a second run after reset() finds m_modules already empty.
    m_modulesEmptied = m_modulesEmptied || (ids.isEmpty() && !m_modules.isEmpty());
    m_modules = ids;
}

void Report::addImage(const QString &name, const QImage &img)
{
    m_images.insert(QUrl(name), img);
}

void Report::addPixmap(const QString &name, const QPixmap &pix)
{
    m_images.insert(QUrl(name), pix);
}

void Report::addImageResources(const QMap<QUrl, QVariant> &reslist)
{
    for (auto it = reslist.constBegin(); it != reslist.constEnd(); ++it)
        m_images.insert(it.key(), it.value());
}

void Report::addImageFromFile(const QString &name, const QString &fileName)
{
    addImage(name, QImage(fileName));
}

QVariant Report::reportValue(const QString &name) const
{
    return property(name.toLocal8Bit().constData());
}

// The name must not be that of a declared property such as dataFile, since setProperty would then
// write that property instead of creating a named value.
void Report::setReportValue(const QString &name, const QVariant &value)
{
    setProperty(name.toLocal8Bit().constData(), value);
}

bool Report::reportFlag(const QString &name) const
{
    return reportValue(name).toString() == QLatin1String("1");
}

void Report::setReportFlag(const QString &name, bool value)
{
    // The text lands inside the ifdef marker: true makes it ifdef1, which buildContent leaves
    // alone, and false a bare ifdef, which is removed together with its block.
    setReportValue(name, value ? QStringLiteral("1") : QString());
}

void Report::fillValues()
{
    // The person's name and the account's texts are plain text in HTML.
    setReportValue(QStringLiteral("CREATED"), m_created.toString(reportTimeFormat));
    setReportValue(QStringLiteral("CREATEDDATE"), m_created.date().toString(reportDateFormat));
    setReportValue(QStringLiteral("NAME"), m_name.toHtmlEscaped());
    setReportValue(QStringLiteral("BIRTHDAY"),
                   m_birthday.isValid() ? m_birthday.toString(reportDateFormat) : QString());
    UserData *user = UserData::instance();
    setReportValue(
            QStringLiteral("SITEURL"),
            user->getFunctionOptionString(QStringLiteral("urls"), QStringLiteral("site"), QString())
                    .toHtmlEscaped());
    setReportValue(QStringLiteral("SITEURLNAME"),
                   user->getFunctionOptionString(QStringLiteral("urls"),
                                                 QStringLiteral("site_name"), QString())
                           .toHtmlEscaped());
}

QString Report::content()
{
    if (m_built)
        return m_content;
    // Without a document the values are not filled, and placeholders not set by other means stay
    // in the text.
    if (m_dataFile)
        fillValues();
    // Reports are read on white paper: the colours of the texts put into
    // them (the chakras' colour words, the lifestyle norms and values) are
    // made readable there.
    m_content = readableHtml(buildContent(), Qt::white);
    // In a right-to-left language the whole report reads from right to left,
    // whichever template or table it comes from.
    if (rightToLeftLanguage())
        m_content = rightToLeftHtml(m_content);
    m_built = true;
    return m_content;
}

QString Report::buildContent() const
{
    QString content = m_template;
    const QList<QByteArray> names = dynamicPropertyNames();
    for (const QByteArray &name : names) {
        const QString key
                = QStringLiteral("[%") + QString::fromLocal8Bit(name) + QStringLiteral("%]");
        content.replace(key, property(name.constData()).toString());
    }

    // This has to follow the substitution, which is what makes an unset flag's marker bare. The
    // block ends at the first endif, so flag blocks cannot be nested.
    static const QRegularExpression unsetBlock(
            QStringLiteral("<!--ifdef-->.*?<!--endif-->"),
            QRegularExpression::CaseInsensitiveOption
                    | QRegularExpression::DotMatchesEverythingOption);
    content.remove(unsetBlock);

    if (m_modules.isEmpty() && !m_modulesEmptied)
        return content;
    const int start = content.indexOf(QLatin1String("<!--modules-->"));
    const int end = content.indexOf(QLatin1String("<!--modulesend-->"));
    if (start < 0 || end < 0 || start >= end)
        return content;
    const QMap<QString, QString> blocks = reportModuleBlocks(content, start);
    QString modules;
    for (const QString &id : m_modules)
        modules += blocks.value(id);
    // Text standing between the blocks is dropped with the unchosen ones. The choice B, A puts B
    // before A, and an unknown id adds nothing.
    return content.left(start) + modules + content.mid(end);
}

// Drops only the built content; values, pictures and the module choice remain.
void Report::reset()
{
    m_built = false;
    m_content.clear();
}

void Report::print(QPagedPaintDevice *device)
{
    if (!device)
        return;
    ReportPrinter printer(m_reportId, this);
    device->setPageMargins(QMarginsF(0, 0, 0, 0));
    device->setPageOrientation(QPageLayout::Portrait);
    device->setPageSize(QPageSize(printer.pageSizeId()));

    std::unique_ptr<QTextDocument> document(new QTextDocument);
    // The keys have to equal the sources of the image tags, as the document finds its pictures by
    // them.
    for (auto it = m_images.constBegin(); it != m_images.constEnd(); ++it)
        document->addResource(QTextDocument::ImageResource, it.key(), it.value());
    document->setHtml(content());
    printer.prepareDocument(document.get(), printer.pageSizePixels());
    scaleDocumentToResolution(document.get(), screenDpi(false), screenDpi(true), true);
    spaceRightToLeftFloats(document.get());
    printer.print(device, document.get());
}

QByteArray Report::saveToPDF(int resolution)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return QByteArray();
    // The values first, so that the title has the name and the time.
    content();
    {
        // The inner scope ends the writer while the buffer it writes into is still open.
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Velmora Ostrela"));
        writer.setResolution(resolution);
        writer.setTitle(m_name + QStringLiteral(" - ") + m_created.toString(reportTimeFormat));
        print(&writer);
    }
    buffer.close();
    return bytes;
}

bool Report::saveToPDF(const QString &fileName, int resolution)
{
    const QByteArray bytes = saveToPDF(resolution);
    // An empty PDF counts as a failure, and no file is written for it.
    if (!bytes.isEmpty() && writeFileBytes(fileName, bytes))
        return true;
    DebugLogger::instance()->write(QStringLiteral("Cannot write the report to ") + fileName);
    return false;
}

QVariantList Report::saveToImages(int resolution)
{
    ImagePagedDevice device;
    device.setResolution(resolution);
    print(&device);
    QVariantList pages;
    const QList<QImage> images = device.toImages();
    for (const QImage &image : images)
        pages.append(image);
    return pages;
}
