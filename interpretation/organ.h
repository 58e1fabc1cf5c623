/*
 * Holds the values of one organ for C++ and QML. The owner constructs it, calls load and reads the
 * getters only if that succeeded. The finger sector pairs belong to the organ, and the static
 * functions serve them to QML as a read-only list.
 */
#pragma once

#include "interpretation/fingersectorpair.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QQmlListProperty>
#include <QString>

class VDFNode;

// Must stand at global scope, ahead of the registration by name in the source file.
Q_DECLARE_METATYPE(QQmlListProperty<FingerSectorPair>)

// One organ of a full scan: its left and right energy, their mean, its
// balance and the finger sectors on which it projects.
class Organ : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(bool showInOrgans READ showInOrgans CONSTANT)
    Q_PROPERTY(double leftValue READ leftValue CONSTANT)
    Q_PROPERTY(double rightValue READ rightValue CONSTANT)
    Q_PROPERTY(double value READ value CONSTANT)
    Q_PROPERTY(double balance READ balance CONSTANT)
    Q_PROPERTY(bool isPair READ isPair CONSTANT)
    Q_PROPERTY(QQmlListProperty<FingerSectorPair> fingersSectors READ fingersSectorsProperty NOTIFY
                       fingersSectorsChanged)

public:
    explicit Organ(QObject *parent = nullptr);

    // Reads organ index of the node; false when it has no name text.
    bool load(const VDFNode *node, int index);

    // These getters back CONSTANT properties, which have no change signal: load has to run before
    // QML first reads them.
    QString name() const { return m_name; }
    bool showInOrgans() const { return m_showInOrgans; }
    double leftValue() const { return m_leftValue; }
    double rightValue() const { return m_rightValue; }
    double value() const { return m_value; }
    double balance() const { return m_balance; }
    bool isPair() const { return m_isPair; }
    // The list is a copy but the pairs are the organ's own, and the next successful load deletes
    // them.
    QList<FingerSectorPair *> fingersSectors() const { return m_fingersSectors; }

    QQmlListProperty<FingerSectorPair> fingersSectorsProperty();
    static int fingersSectorsCount(QQmlListProperty<FingerSectorPair> *list);
    static FingerSectorPair *fingersSectorsAt(QQmlListProperty<FingerSectorPair> *list, int index);

signals:
    // Emitted once the new list is complete, even when it is empty.
    void fingersSectorsChanged();

private:
    QString m_name;
    bool m_showInOrgans = false;
    double m_leftValue = 0.0;
    double m_rightValue = 0.0;
    double m_value = 0.0;
    double m_balance = 0.0;
    bool m_isPair = false;
    QList<FingerSectorPair *> m_fingersSectors;
};
