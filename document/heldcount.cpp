/*
 * Bounds a declared count by the numbered keys a node really carries: capped() tries each item key
 * against each pattern through indexOf(). Gaps in the numbering do not lower the result.
 */
#include "document/heldcount.h"

#include "document/vdfnode.h"

namespace HeldCount {

namespace {

// The index that key carries under the pattern, -1 when it carries none.
// Indexes are written without leading zeros.
int indexOf(const QString &key, const KeyPattern &pattern)
{
    const int digits = key.size() - pattern.prefix.size() - pattern.suffix.size();
    // At most nine digits keep the index within int, since 999999999 still fits.
    if (digits < 1 || digits > 9 || !key.startsWith(pattern.prefix)
        || !key.endsWith(pattern.suffix))
        return -1;
    const QStringRef number = key.midRef(pattern.prefix.size(), digits);
    if (digits > 1 && number.at(0) == QLatin1Char('0'))
        return -1;
    int index = 0;
    for (const QChar c : number) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        index = index * 10 + (c.unicode() - '0');
    }
    return index;
}

} // namespace

int capped(const VDFNode *node, int count, const QVector<KeyPattern> &patterns)
{
    if (!node || count < 1)
        return 0;
    int highest = -1;
    for (auto it = node->items().cbegin(); it != node->items().cend(); ++it) {
        for (const KeyPattern &pattern : patterns) {
            const int index = indexOf(it.key(), pattern);
            // With count 5 and indexes 0, 2 and 7 held, 7 is passed over and the result is 3.
            if (index > highest && index < count)
                highest = index;
        }
    }
    return highest + 1;
}

} // namespace HeldCount
