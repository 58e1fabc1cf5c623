#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVector>

class QTextStream;
class VDFItem;

// A node of an experiment file tree: named child nodes and named typed items,
// both owned. A node has no name of its own (its parent holds it under one)
// and no link to its parent. The getters never change the node, so several
// threads may read one tree at once while nobody writes it.
class VDFNode
{
public:
    VDFNode() = default;
    ~VDFNode();

    VDFNode(const VDFNode &) = delete;
    VDFNode &operator=(const VDFNode &) = delete;

    // --- Reading
    const VDFItem *item(const QString &key) const { return m_items.value(key, nullptr); }
    VDFNode *child(const QString &name) const { return m_children.value(name, nullptr); }
    const QHash<QString, VDFItem *> &items() const { return m_items; }
    const QHash<QString, VDFNode *> &children() const { return m_children; }

    int getInt(const QString &key, int defaultValue = 0) const;
    bool intEquals(const QString &key, int value) const;
    double getDouble(const QString &key, double defaultValue = 0.0) const;
    QString getString(const QString &key, const QString &defaultValue = QString()) const;
    QDate getDate(const QString &key) const;
    QDateTime getDateTime(const QString &key, bool utc) const;

    const VDFItem *itemPreferring(const QString &key, const QString &preferredKey,
                                  bool prefer) const;
    VDFNode *childPreferring(const QString &name, const QString &preferredName, bool prefer) const;
    int getIntPreferring(const QString &key, const QString &preferredKey, bool prefer,
                         int defaultValue = 0) const;
    double getDoublePreferring(const QString &key, const QString &preferredKey, bool prefer,
                               double defaultValue = 0.0) const;
    QString getStringPreferring(const QString &key, const QString &preferredKey, bool prefer,
                                const QString &defaultValue = QString()) const;

    // Stored lists: one text of numbers separated by "|", at most maxCount
    // numbers taken (empty when maxCount is below 1).
    QVector<int> getIntList(const QString &key, int maxCount) const;
    QVector<QPoint> getPointList(const QString &key, int maxCount) const;
    QVector<double> getDoubleList(const QString &key, int maxCount) const;

    // --- Writing (owner's thread only). setItem and setChild take ownership
    // and delete what was held under the name; a null pointer removes it.
    void setItem(const QString &key, VDFItem *item);
    void setInt(const QString &key, int value);
    void setDouble(const QString &key, double value);
    void setString(const QString &key, const QString &value);
    VDFNode *setChild(const QString &name, VDFNode *node);
    VDFNode *addChild(const QString &name);

    VDFNode *clone() const;

    static void toJsonObject(const VDFNode *node, QJsonObject &object,
                             const QStringList &excludedKeys);
    static void writeXml(QTextStream &stream, const VDFNode *node, int indent);

private:
    QHash<QString, VDFNode *> m_children;
    QHash<QString, VDFItem *> m_items;
};
