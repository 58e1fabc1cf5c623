/*
 * Holds a two-sided diagram for QML: one list of entries per side and five numbers, offered as
 * properties without setters, each with its own notify signal. Data comes in through load(), with
 * loadSide() taking the node and the target list of one side. C++ callers get the lists by value,
 * while QML walks them through the static count and at callbacks.
 */
#pragma once

#include "document/diagramparam.h"
#include "document/paramsbase.h"

#include <QList>
#include <QMetaType>
#include <QQmlListProperty>

// Lets the list type travel in a QVariant. The macro has to stand at global scope, ahead of the
// first use of the metatype.
Q_DECLARE_METATYPE(QQmlListProperty<DiagramParam>)

// The left/right energy diagram of a scan: the entries of both sides, the
// mean of each side's `value` and `valueI`, and `hs`.
class DiagramParams : public ParamsBase
{
    Q_OBJECT
    Q_PROPERTY(double leftValue READ leftValue NOTIFY leftValueChanged)
    Q_PROPERTY(double rightValue READ rightValue NOTIFY rightValueChanged)
    Q_PROPERTY(double leftValueI READ leftValueI NOTIFY leftValueIChanged)
    Q_PROPERTY(double rightValueI READ rightValueI NOTIFY rightValueIChanged)
    Q_PROPERTY(double hs READ hs NOTIFY hsChanged)
    Q_PROPERTY(QQmlListProperty<DiagramParam> leftValues READ leftValuesProperty NOTIFY
                       leftValuesChanged)
    Q_PROPERTY(QQmlListProperty<DiagramParam> rightValues READ rightValuesProperty NOTIFY
                       rightValuesChanged)

public:
    explicit DiagramParams(QObject *parent = nullptr);

    // Replaces both sides from the section at path. Without that section only
    // `loaded` goes false; entries and values stay. The type is not used.
    void load(const QString &path, ExperimentTypes::Type type) override;

    double leftValue() const { return m_leftValue; }
    double rightValue() const { return m_rightValue; }
    double leftValueI() const { return m_leftValueI; }
    double rightValueI() const { return m_rightValueI; }
    double hs() const { return m_hs; }
    // The list is a copy but its pointers are the entries held here, so a list taken earlier does
    // not follow later changes to the member.
    QList<DiagramParam *> leftValues() const { return m_leftValues; }
    QList<DiagramParam *> rightValues() const { return m_rightValues; }

    QQmlListProperty<DiagramParam> leftValuesProperty();
    QQmlListProperty<DiagramParam> rightValuesProperty();
    // Static because QQmlListProperty takes plain function pointers. Only count and at are
    // declared for each side, so QML gets no way to append or clear.
    static int leftValuesCount(QQmlListProperty<DiagramParam> *list);
    static DiagramParam *leftValuesAt(QQmlListProperty<DiagramParam> *list, int index);
    static int rightValuesCount(QQmlListProperty<DiagramParam> *list);
    static DiagramParam *rightValuesAt(QQmlListProperty<DiagramParam> *list, int index);

signals:
    // QML bindings read a property again only after its signal, so code that changes a member must
    // emit the matching one.
    void leftValueChanged();
    void rightValueChanged();
    void leftValueIChanged();
    void rightValueIChanged();
    void hsChanged();
    void leftValuesChanged();
    void rightValuesChanged();

private:
    // The list is a non-const reference, so one routine can fill either side's member.
    void loadSide(const VDFNode *side, bool female, QList<DiagramParam *> &entries);

    double m_leftValue = 0.0;
    double m_rightValue = 0.0;
    double m_leftValueI = 0.0;
    double m_rightValueI = 0.0;
    // Unlike the other numbers, hs() reads -100 until a value is stored.
    double m_hs = -100.0;
    QList<DiagramParam *> m_leftValues;
    QList<DiagramParam *> m_rightValues;
};
