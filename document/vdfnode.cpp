/*
 * Keeps the named items and child nodes of one tree level and turns them into typed values,
 * copies, JSON and XML. Reading goes through item or child, and a missing name falls back to a
 * default instead of failing. Writing goes through setItem and setChild, which never store a null
 * pointer; clone, toJsonObject and writeXml rely on that when they use the stored pointers
 * unchecked. These three and the destructor walk the tree recursively, so their stack use grows
 * with its depth. The helpers at the top prepare attribute text for writeXml and split stored
 * lists.
 */
#include "document/vdfnode.h"

#include "app/texthelpers.h"
#include "document/vdfdoubleitem.h"
#include "document/vdfintitem.h"
#include "document/vdfnumbers.h"
#include "document/vdfstringitem.h"

#include <QJsonValue>
#include <QTextStream>

namespace {

// XML 1.0 allows tab, line feed, carriage return and the characters from
// U+0020 on, except the surrogates (unless paired) and U+FFFE/U+FFFF. A value
// that holds anything else would make the saved file unreadable, so those
// characters are dropped on writing. (Documents hold long values, pictures
// among them: the characters are read through plain pointers.)
bool allowedXmlCode(uint code)
{
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF)
           || (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

bool isHighSurrogateCode(ushort code)
{
    // The upper six bits tell the two halves of a pair apart: 0xD83D masks to 0xD800 (high),
    // 0xDE00 to 0xDC00 (low).
    return (code & 0xFC00) == 0xD800;
}

bool isLowSurrogateCode(ushort code)
{
    return (code & 0xFC00) == 0xDC00;
}

bool isSurrogateCode(ushort code)
{
    return (code & 0xF800) == 0xD800;
}

// Works in two passes: the first looks for a character to drop and returns the text itself,
// without a copy, when there is none; the second copies what was already checked and filters the
// rest.
QString withoutForbiddenXmlChars(const QString &text)
{
    const ushort *const chars = text.utf16();
    const int length = text.size();
    int i = 0;
    for (; i < length; ++i) {
        const ushort c = chars[i];
        // A proper pair is one character above U+FFFF, so both halves are stepped over together; a
        // half without its partner falls through to the test below.
        if (isHighSurrogateCode(c) && i + 1 < length && isLowSurrogateCode(chars[i + 1])) {
            ++i;
            continue;
        }
        if (isSurrogateCode(c) || !allowedXmlCode(c))
            break;
    }
    if (i == length)
        return text;

    QString result;
    result.reserve(length);
    // The first i characters passed the scan and are taken over in one go.
    result.append(text.constData(), i);
    for (; i < length; ++i) {
        const ushort c = chars[i];
        if (isHighSurrogateCode(c) && i + 1 < length && isLowSurrogateCode(chars[i + 1])) {
            result.append(QChar(c));
            result.append(QChar(chars[++i]));
            continue;
        }
        if (!isSurrogateCode(c) && allowedXmlCode(c))
            result.append(QChar(c));
    }
    return result;
}

// Whether the text is written as it is: no character that the writing
// escapes, replaces or drops.
bool isPlainAttributeText(const QString &value)
{
    const ushort *c = value.utf16();
    const ushort *const end = c + value.size();
    for (; c != end; ++c) {
        const ushort code = *c;
        if (code >= 0x3F && code < 0xD800)
            continue; // above '>', below the surrogates
        // Tabs and line breaks count as not plain because they become references. So does any
        // surrogate, even a paired one: the slower path decides whether it stays.
        if (code < 0x20 || (code >= 0xD800 && code < 0xE000) || code >= 0xFFFE || code == '"'
            || code == '&' || code == '\'' || code == '<' || code == '>')
            return false;
    }
    return true;
}

// The text of a value attribute: escaped as HTML, and line feeds, carriage
// returns and tabs as character references, which the reader turns back;
// written as they are, attribute-value normalisation would read each as a
// space.
QString attributeText(const QString &value)
{
    if (isPlainAttributeText(value))
        return value;
    // Escaping has to come before the replacements below; done afterwards, it would escape the "&"
    // of "&#10;" as well.
    QString text = escapeHtml(withoutForbiddenXmlChars(value), false);
    if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))
        || text.contains(QLatin1Char('\t'))) {
        text.replace(QLatin1Char('\n'), QLatin1String("&#10;"));
        text.replace(QLatin1Char('\r'), QLatin1String("&#13;"));
        text.replace(QLatin1Char('\t'), QLatin1String("&#9;"));
    }
    return text;
}

// Splits the text at "|" (empty parts kept) and hands each of the first
// maxCount parts to the function.
template <typename Function>
void forEachListPart(const QString &text, int maxCount, Function function)
{
    // "5||7" gives "5", "" and "7"; "5|" gives "5" and ""; an empty text gives one empty part.
    // With maxCount 2, "5|6|7" stops after "6". The function gets a reference into text, which
    // must not be kept beyond the text's life.
    int start = 0;
    int taken = 0;
    const int length = text.size();
    while (taken < maxCount) {
        int end = text.indexOf(QLatin1Char('|'), start);
        if (end < 0)
            end = length;
        function(QStringRef(&text, start, end - start));
        ++taken;
        if (end >= length)
            break;
        start = end + 1;
    }
}

} // namespace

// Deletes the whole subtree, since each child's destructor does the same; pointers to nodes or
// items below this one are dangling afterwards.
VDFNode::~VDFNode()
{
    qDeleteAll(m_children);
    qDeleteAll(m_items);
}

int VDFNode::getInt(const QString &key, int defaultValue) const
{
    const VDFItem *found = item(key);
    return found ? found->toInt() : defaultValue;
}

// A missing key counts as 0, so comparing with 0 is true for it as well.
bool VDFNode::intEquals(const QString &key, int value) const
{
    return getInt(key, 0) == value;
}

double VDFNode::getDouble(const QString &key, double defaultValue) const
{
    const VDFItem *found = item(key);
    return found ? found->toDouble() : defaultValue;
}

QString VDFNode::getString(const QString &key, const QString &defaultValue) const
{
    const VDFItem *found = item(key);
    return found ? found->toString() : defaultValue;
}

// A missing key gives today, whereas an item whose text is no ISO date gives an invalid QDate;
// callers can tell a bad value by isValid but not a missing one.
QDate VDFNode::getDate(const QString &key) const
{
    const VDFItem *found = item(key);
    if (!found)
        return QDate::currentDate();
    return QDate::fromString(found->toString(), Qt::ISODate);
}

QDateTime VDFNode::getDateTime(const QString &key, bool utc) const
{
    const VDFItem *found = item(key);
    QDateTime result;
    if (found) {
        result = QDateTime::fromString(found->toString(), Qt::ISODate);
    } else {
        result = QDateTime::currentDateTime();
        // Cuts the milliseconds off, so the fallback has whole seconds.
        result.setTime(QTime(result.time().hour(), result.time().minute(), result.time().second()));
    }
    // Keeps the date and clock time and only labels them UTC, without shifting by the zone: 14:30
    // stays 14:30. An invalid result is passed on as it is.
    if (utc && result.isValid())
        result = QDateTime(result.date(), result.time(), Qt::UTC);
    return result;
}

// The preferred key wins only when prefer is set and an item exists under it; otherwise the plain
// key is looked up, and the result is null when that is missing too. The typed getters ending in
// Preferring build on this.
const VDFItem *VDFNode::itemPreferring(const QString &key, const QString &preferredKey,
                                       bool prefer) const
{
    if (prefer) {
        if (const VDFItem *preferred = item(preferredKey))
            return preferred;
    }
    return item(key);
}

VDFNode *VDFNode::childPreferring(const QString &name, const QString &preferredName,
                                  bool prefer) const
{
    if (prefer) {
        if (VDFNode *preferred = child(preferredName))
            return preferred;
    }
    return child(name);
}

int VDFNode::getIntPreferring(const QString &key, const QString &preferredKey, bool prefer,
                              int defaultValue) const
{
    const VDFItem *found = itemPreferring(key, preferredKey, prefer);
    return found ? found->toInt() : defaultValue;
}

double VDFNode::getDoublePreferring(const QString &key, const QString &preferredKey, bool prefer,
                                    double defaultValue) const
{
    const VDFItem *found = itemPreferring(key, preferredKey, prefer);
    return found ? found->toDouble() : defaultValue;
}

QString VDFNode::getStringPreferring(const QString &key, const QString &preferredKey, bool prefer,
                                     const QString &defaultValue) const
{
    const VDFItem *found = itemPreferring(key, preferredKey, prefer);
    return found ? found->toString() : defaultValue;
}

// Parts that are no integer become 0 rather than being left out, so the positions of the others
// hold: "4|x|6" gives 4, 0, 6. A missing key is split like an empty text and gives a single 0.
QVector<int> VDFNode::getIntList(const QString &key, int maxCount) const
{
    QVector<int> result;
    if (maxCount < 1)
        return result;
    const QString text = getString(key, QString());
    forEachListPart(text, maxCount, [&result](const QStringRef &part) {
        result.append(VDFNumbers::parseInt(part));
    });
    return result;
}

// maxCount counts numbers, not points, so n points need 2n. A last number without a partner is
// dropped: "1|2|3|4|5" gives (1,2) and (3,4).
QVector<QPoint> VDFNode::getPointList(const QString &key, int maxCount) const
{
    const QVector<int> numbers = getIntList(key, maxCount);
    QVector<QPoint> result;
    result.reserve(numbers.size() / 2);
    for (int i = 0; i + 1 < numbers.size(); i += 2)
        result.append(QPoint(numbers.at(i), numbers.at(i + 1)));
    return result;
}

QVector<double> VDFNode::getDoubleList(const QString &key, int maxCount) const
{
    QVector<double> result;
    if (maxCount < 1)
        return result;
    const QString text = getString(key, QString());
    forEachListPart(text, maxCount, [&result](const QStringRef &part) {
        result.append(VDFNumbers::parseDouble(part));
    });
    return result;
}

void VDFNode::setItem(const QString &key, VDFItem *newItem)
{
    auto it = m_items.find(key);
    if (it != m_items.end()) {
        // Setting the held item again must not delete it, as the map would then keep a dangling
        // pointer.
        if (it.value() == newItem)
            return;
        delete it.value();
        if (newItem)
            it.value() = newItem;
        else
            m_items.erase(it);
    } else if (newItem) {
        m_items.insert(key, newItem);
    }
}

void VDFNode::setInt(const QString &key, int value)
{
    // Replaces the item instead of calling its setter, so the kind under the key becomes int
    // whatever it was, and pointers got earlier from item() become invalid.
    setItem(key, new VDFIntItem(value));
}

void VDFNode::setDouble(const QString &key, double value)
{
    setItem(key, new VDFDoubleItem(value));
}

void VDFNode::setString(const QString &key, const QString &value)
{
    setItem(key, new VDFStringItem(value));
}

// Follows the same ownership rules as setItem and returns the node passed in, so that addChild can
// hand out the new one.
VDFNode *VDFNode::setChild(const QString &name, VDFNode *node)
{
    auto it = m_children.find(name);
    if (it != m_children.end()) {
        if (it.value() == node)
            return node;
        delete it.value();
        if (node)
            it.value() = node;
        else
            m_children.erase(it);
    } else if (node) {
        m_children.insert(name, node);
    }
    return node;
}

// An existing child of that name is deleted with its whole subtree; use child() first to keep it.
VDFNode *VDFNode::addChild(const QString &name)
{
    return setChild(name, new VDFNode);
}

// A deep copy: items are cloned in their own kind and nothing is shared with the source, so either
// tree can be changed or deleted alone. The caller owns the result.
VDFNode *VDFNode::clone() const
{
    auto *copy = new VDFNode;
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it)
        copy->m_items.insert(it.key(), it.value()->clone());
    for (auto it = m_children.cbegin(); it != m_children.cend(); ++it)
        copy->m_children.insert(it.key(), it.value()->clone());
    return copy;
}

// The excluded keys apply at every depth, to items and nodes alike; excluding a node leaves out
// all below it. Values keep their kind, so an int item becomes a JSON number and a string item a
// JSON string.
void VDFNode::toJsonObject(const VDFNode *node, QJsonObject &object,
                           const QStringList &excludedKeys)
{
    if (!node)
        return;
    for (auto it = node->m_items.cbegin(); it != node->m_items.cend(); ++it) {
        if (excludedKeys.contains(it.key(), Qt::CaseSensitive))
            continue;
        object.insert(it.key(), QJsonValue::fromVariant(it.value()->toVariant()));
    }
    // Children come after the items, so a child with the same name as an item takes its place in
    // the object.
    for (auto it = node->m_children.cbegin(); it != node->m_children.cend(); ++it) {
        if (excludedKeys.contains(it.key(), Qt::CaseSensitive))
            continue;
        QJsonObject childObject;
        toJsonObject(it.value(), childObject, excludedKeys);
        object.insert(it.key(), childObject);
    }
}

// Writes the contents of the node but not a tag for it, as the name is known to the parent alone.
// An item becomes an empty element with a value attribute, a child an element pair with its
// contents indented 4 further.
void VDFNode::writeXml(QTextStream &stream, const VDFNode *node, int indent)
{
    if (!node)
        return;
    const QString spaces(indent, QLatin1Char(' '));
    for (auto it = node->m_items.cbegin(); it != node->m_items.cend(); ++it) {
        stream << spaces << '<' << it.key() << " value=\"" << attributeText(it.value()->toString())
               << "\"/>\n";
    }
    for (auto it = node->m_children.cbegin(); it != node->m_children.cend(); ++it) {
        stream << spaces << '<' << it.key() << ">\n";
        writeXml(stream, it.value(), indent + 4);
        stream << spaces << "</" << it.key() << ">\n";
    }
}
