#include "document/vdfdocument.h"

#include "app/filehelpers.h"
#include "document/vdfitem.h"
#include "document/vdfnumbers.h"
#include "document/xmlstreamentityresolver.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextCodec>
#include <QTextStream>
#include <QVector>
#include <QXmlStreamReader>

#include <cmath>

namespace {

QVector<QStringRef> pathParts(const QString &path)
{
    return path.splitRef(QLatin1Char('/'), Qt::SkipEmptyParts);
}

bool isChipIdKey(const QStringRef &key)
{
    return key.compare(QLatin1String("ChipID"), Qt::CaseInsensitive) == 0
           || key.compare(QLatin1String("Chip_ID"), Qt::CaseInsensitive) == 0;
}

// Stores an item read from the file with the kind its text suggests.
void storeReadItem(VDFNode *node, const QString &key, const QString &text)
{
    if (isChipIdKey(QStringRef(&key))) {
        node->setString(key, text);
        return;
    }
    bool ok = false;
    const int intValue = VDFNumbers::parseInt(text, &ok);
    if (ok) {
        node->setInt(key, intValue);
        return;
    }
    // "nan" and "inf" (in any case) are texts here: a name like Nan must not
    // come back as a number.
    const double doubleValue = VDFNumbers::parseDouble(text, &ok);
    if (ok && std::isfinite(doubleValue)) {
        node->setDouble(key, doubleValue);
        return;
    }
    node->setString(key, text);
}

} // namespace

VDFDocument::VDFDocument()
    : m_root(new VDFNode)
{}

VDFDocument::~VDFDocument()
{
    delete m_root;
}

VDFNode *VDFDocument::findNode(const QString &path) const
{
    VDFNode *node = m_root;
    for (const QStringRef &part : pathParts(path)) {
        node = node->child(part.toString());
        if (!node)
            return nullptr;
    }
    return node;
}

VDFNode *VDFDocument::findOrCreateNode(const QString &path)
{
    VDFNode *node = m_root;
    for (const QStringRef &part : pathParts(path)) {
        const QString name = part.toString();
        VDFNode *next = node->child(name);
        node = next ? next : node->addChild(name);
    }
    return node;
}

QString VDFDocument::getString(const QString &path, const QString &key,
                               const QString &defaultValue) const
{
    const VDFNode *node = findNode(path);
    return node ? node->getString(key, defaultValue) : defaultValue;
}

QDateTime VDFDocument::getDateTime(const QString &path, const QString &key, bool utc) const
{
    const VDFNode *node = findNode(path);
    if (node)
        return node->getDateTime(key, utc);
    // An empty node answers with the current time under the same rules.
    const VDFNode empty;
    return empty.getDateTime(key, utc);
}

QString VDFDocument::toJson(const QString &path, const QStringList &excludedKeys) const
{
    const VDFNode *node = findNode(path);
    if (!node)
        return QString();
    QJsonObject object;
    VDFNode::toJsonObject(node, object, excludedKeys);
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

bool VDFDocument::load(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;

    XmlStreamEntityResolver resolver;
    QXmlStreamReader reader(&file);
    reader.setEntityResolver(&resolver);

    delete m_root;
    m_root = new VDFNode;

    QVector<VDFNode *> stack;
    stack.append(m_root);
    bool itemOpen = false; // the last start tag was an item
    int ignoredDepth = 0;  // open tags nested inside an item
    int depth = 0;         // open elements of every kind

    const QString valueName = QStringLiteral("value");
    const QString versionName = QStringLiteral("version");

    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (++depth > MaxDepth) {
                reader.raiseError(
                        QStringLiteral("Elements nested deeper than %1 levels").arg(MaxDepth));
                break;
            }
            if (itemOpen || ignoredDepth > 0) {
                // An item holds no tags; whatever is nested inside is skipped.
                ++ignoredDepth;
                continue;
            }
            const QXmlStreamAttributes attributes = reader.attributes();
            const QString key = reader.name().toString();
            if (attributes.hasAttribute(valueName)) {
                storeReadItem(stack.last(), key, attributes.value(valueName).toString());
                itemOpen = true;
            } else {
                VDFNode *node = stack.last()->addChild(key);
                if (attributes.hasAttribute(versionName))
                    node->setString(versionName, attributes.value(versionName).toString());
                stack.append(node);
                itemOpen = false;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
            if (ignoredDepth > 0) {
                --ignoredDepth;
                continue;
            }
            if (!itemOpen && stack.size() > 1)
                stack.removeLast();
            itemOpen = false;
        }
    }

    if (reader.hasError() && reader.error() != QXmlStreamReader::PrematureEndOfDocumentError) {
        m_errorText = QStringLiteral("XML ERROR: %1: %2")
                              .arg(reader.lineNumber())
                              .arg(reader.errorString());
        return false;
    }
    return true;
}

bool VDFDocument::save(const QString &fileName) const
{
    // Whole or not at all: an old file of the name stays until the new one is
    // complete.
    return writeFileSafely(fileName, [this](QIODevice *device) {
        QTextStream stream(device);
        stream.setCodec(QTextCodec::codecForName("UTF-8"));
        stream.setGenerateByteOrderMark(false);
        stream.setRealNumberNotation(QTextStream::FixedNotation);
        VDFNode::writeXml(stream, m_root, 0);
        stream.flush();
        return stream.status() == QTextStream::Ok;
    });
}
