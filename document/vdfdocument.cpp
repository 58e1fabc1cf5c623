#include "document/vdfdocument.h"

#include "app/filehelpers.h"
#include "document/vdfitem.h"
#include "document/vdfnumbers.h"
#include "document/xmlstreamentityresolver.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QSharedPointer>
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

// The trees of the files read last, newest first, each with the bytes it was
// read from: a tree is only reused for the very same bytes.
struct KeptTree
{
    QString path;
    QByteArray bytes;
    QSharedPointer<const VDFNode> root;
};

QMutex keptTreesMutex;
QVector<KeptTree> keptTrees;

QString keptTreePath(const QString &fileName)
{
    return QFileInfo(fileName).absoluteFilePath();
}

// A copy of the kept tree of these bytes, or null.
VDFNode *copyOfKeptTree(const QString &path, const QByteArray &bytes)
{
    QMutexLocker lock(&keptTreesMutex);
    for (int i = 0; i < keptTrees.size(); ++i) {
        if (keptTrees.at(i).path != path)
            continue;
        if (keptTrees.at(i).bytes != bytes)
            return nullptr;
        keptTrees.move(i, 0);
        return keptTrees.first().root->clone();
    }
    return nullptr;
}

void forgetTree(const QString &path)
{
    for (int i = 0; i < keptTrees.size(); ++i) {
        if (keptTrees.at(i).path == path) {
            keptTrees.remove(i);
            return;
        }
    }
}

// Keeps a copy of the tree read from the bytes; a null tree (the file did
// not read) forgets what was kept of the file.
void keepTree(const QString &path, const QByteArray &bytes, const VDFNode *root)
{
    KeptTree kept{path, bytes, QSharedPointer<const VDFNode>(root ? root->clone() : nullptr)};
    QMutexLocker lock(&keptTreesMutex);
    forgetTree(path);
    if (!root)
        return;
    keptTrees.prepend(kept);
    while (keptTrees.size() > VDFDocument::KeptTrees)
        keptTrees.removeLast();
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
    QByteArray bytes = file.readAll();
    // A read that failed part of the way is no shorter document.
    if (file.error() != QFileDevice::NoError)
        return false;
    file.close();
    const QString path = keptTreePath(fileName);
    if (VDFNode *copy = copyOfKeptTree(path, bytes)) {
        delete m_root;
        m_root = copy;
        return true;
    }

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    XmlStreamEntityResolver resolver;
    QXmlStreamReader reader(&buffer);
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
        keepTree(path, bytes, nullptr);
        return false;
    }
    keepTree(path, bytes, m_root);
    return true;
}

bool VDFDocument::hasKeptTree(const QString &fileName)
{
    const QString path = keptTreePath(fileName);
    QMutexLocker lock(&keptTreesMutex);
    for (const KeptTree &kept : qAsConst(keptTrees)) {
        if (kept.path == path)
            return true;
    }
    return false;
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
