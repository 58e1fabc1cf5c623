#pragma once

#include "interpretation/chakrainfo.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QQmlListProperty>
#include <QString>

Q_DECLARE_METATYPE(QQmlListProperty<ChakraInfo>)

// The process-wide texts and colours of the seven chakras (index 0 is chakra
// 1) and the HTML descriptions built from them. loadItems replaces every
// record: a record pointer is valid only until the next rebuild (language
// switch, sign-in). GUI thread only.
class ChakraInformation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<ChakraInfo> chakras READ chakrasProperty NOTIFY chakrasChanged)

public:
    static ChakraInformation *instance();
    static void release();

    // Rebuilds the seven records in the current language.
    Q_INVOKABLE void loadItems();

    // The introduction of the chakras view (centers false) or of the
    // nervous system centres (centers true).
    Q_INVOKABLE QString getChakrasDescription(bool centers) const;
    // The description of one chakra with its measured energy and alignment
    // (percent); empty for an index outside the records.
    Q_INVOKABLE QString getChakraDescriptionStr(int index, double value, double align,
                                                bool centers) const;
    // A one-row HTML table of one chakra; empty for an index outside the
    // records.
    Q_INVOKABLE QString getChakraSmallDescriptionTableStr(int index, double value, double align,
                                                          bool centers) const;

    QList<ChakraInfo *> chakras() const { return m_chakras; }
    // The record at index, null outside the records.
    ChakraInfo *chakra(int index) const;

    QQmlListProperty<ChakraInfo> chakrasProperty();
    static int chakrasCount(QQmlListProperty<ChakraInfo> *list);
    static ChakraInfo *chakrasAt(QQmlListProperty<ChakraInfo> *list, int index);

    // The picture suffix of the chakra images for a device pixel ratio.
    static QString pictureSuffix(qreal devicePixelRatio);

signals:
    void chakrasChanged();

private:
    ChakraInformation();
    ~ChakraInformation() override;

    static ChakraInformation *s_instance;

    QList<ChakraInfo *> m_chakras;
};
