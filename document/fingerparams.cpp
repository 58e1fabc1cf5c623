/*
 * Rebuilds the finger objects of one document section and fills them in parallel. load picks the
 * node names from the experiment type, creates one FingerParam per name on the calling thread,
 * lets pool tasks read the section and waits for them. Only then does it call adoptSectors on the
 * fingers and announce the new list. get and the QML list callbacks read the same m_fingers.
 */
#include "document/fingerparams.h"

#include "document/datafile.h"
#include "document/vdfnode.h"

#include <QFuture>
#include <QThreadPool>
#include <QVector>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <limits>
#include <tuple>

namespace {

// Initialising this constant registers the list type under the name the Q_PROPERTY uses, so the
// meta-object system can find it at run time.
const int registeredFingerList
        = qRegisterMetaType<QQmlListProperty<FingerParam>>("QQmlListProperty<FingerParam>");

struct OneFingerKey
{
    bool hasDigits = false;
    int number = 0;
    QString name;
};

// The digits of the name (any Unicode decimal digit) read as one decimal
// integer; 0 when they do not fit an int.
OneFingerKey oneFingerKey(const QString &name)
{
    OneFingerKey key;
    key.name = name;
    qint64 number = 0;
    bool overflow = false;
    for (const QChar c : name) {
        if (!c.isDigit())
            continue;
        key.hasDigits = true;
        if (overflow)
            continue;
        // "F1_02" runs through 1, 10 and 102. Checking the range after every digit keeps the
        // product far inside qint64.
        number = number * 10 + c.digitValue();
        if (number > std::numeric_limits<int>::max())
            overflow = true;
    }
    // An overflowing name keeps hasDigits set, so it sorts with the zero-numbered names, after
    // those without digits.
    key.number = overflow ? 0 : int(number);
    return key;
}

} // namespace

FingerParams::FingerParams(QObject *parent)
    : ParamsBase(parent)
{
    Q_UNUSED(registeredFingerList)
}

QStringList FingerParams::oneFingerOrder(QStringList names)
{
    QVector<OneFingerKey> keys;
    keys.reserve(names.size());
    for (const QString &name : qAsConst(names))
        keys.append(oneFingerKey(name));
    std::sort(keys.begin(), keys.end(), [](const OneFingerKey &a, const OneFingerKey &b) {
        // false sorts before true, so "b10", "b2", "a" become "a", "b2", "b10".
        return std::tie(a.hasDigits, a.number, a.name) < std::tie(b.hasDigits, b.number, b.name);
    });
    names.clear();
    for (const OneFingerKey &key : qAsConst(keys))
        names.append(key.name);
    return names;
}

void FingerParams::load(const QString &path, ExperimentTypes::Type type)
{
    // This happens before the section lookup, so a missing section leaves the list empty instead
    // of keeping the old fingers.
    qDeleteAll(m_fingers);
    m_fingers.clear();

    const VDFNode *section = owner() ? owner()->node(path) : nullptr;
    if (!section) {
        setLoaded(false);
        return;
    }

    QStringList keys;
    switch (type) {
    case ExperimentTypes::STRESSTEST_SCAN:
        keys = QStringList{QStringLiteral("fingerL"), QStringLiteral("fingerR")};
        break;
    case ExperimentTypes::FULL_SCAN:
    case ExperimentTypes::BA_SCAN:
        // Left and right alternate: L1, R1, L2, R2 and so on up to L5, R5.
        for (int i = 1; i <= 5; ++i) {
            keys.append(QStringLiteral("L%1").arg(i));
            keys.append(QStringLiteral("R%1").arg(i));
        }
        break;
    case ExperimentTypes::ONEFINGER_SCAN:
        keys = oneFingerOrder(section->children().keys());
        break;
    // Other types produce no names, so the list is empty and the load still counts as complete.
    default:
        break;
    }

    // Children of this object must be created on its own thread, so none is created inside a task.
    for (int i = 0; i < keys.size(); ++i)
        m_fingers.append(new FingerParam(this));

    const bool female = sex() != 0;
    QVector<QFuture<bool>> tasks;
    tasks.reserve(m_fingers.size());
    for (int i = 0; i < m_fingers.size(); ++i) {
        FingerParam *finger = m_fingers.at(i);
        const QString key = keys.at(i);
        // The task copies the pointers and the key; the section must stay alive until the wait
        // below ends.
        tasks.append(
                QtConcurrent::run(QThreadPool::globalInstance(), [finger, section, key, female]() {
                    return finger->load(section, key, female);
                }));
    }
    for (QFuture<bool> &task : tasks)
        task.waitForFinished();

    for (FingerParam *finger : qAsConst(m_fingers))
        finger->adoptSectors();

    // One failed finger marks the load incomplete, but every finger stays in the list.
    bool complete = true;
    for (const QFuture<bool> &task : qAsConst(tasks)) {
        if (!task.result()) {
            complete = false;
            break;
        }
    }

    emit fingersChanged();
    setLoaded(complete);
}

FingerParam *FingerParams::get(FingerType::Type finger) const
{
    for (FingerParam *param : m_fingers) {
        if (param->finger() == finger)
            return param;
    }
    return nullptr;
}

QQmlListProperty<FingerParam> FingerParams::fingers()
{
    // No append or clear callback is given, so QML can only read the list.
    return QQmlListProperty<FingerParam>(this, &m_fingers, &FingerParams::fingersCount,
                                         &FingerParams::fingersAt);
}

int FingerParams::fingersCount(QQmlListProperty<FingerParam> *list)
{
    return static_cast<FingerParams *>(list->object)->m_fingers.size();
}

FingerParam *FingerParams::fingersAt(QQmlListProperty<FingerParam> *list, int index)
{
    // Scripts may pass any index.
    const auto &items = static_cast<FingerParams *>(list->object)->m_fingers;
    return index >= 0 && index < items.size() ? items.at(index) : nullptr;
}
