/*
 * Reads one indexed diagram entry from a document node and keeps its name already translated.
 */
#include "document/diagramparam.h"

#include "document/vdfnode.h"

#include <QCoreApplication>

DiagramParam::DiagramParam(QObject *parent)
    : QObject(parent)
{}

bool DiagramParam::load(const VDFNode *node, int index, bool female)
{
    if (!node)
        return false;
    const QString suffix = QString::number(index);
    const QString stored = node->getStringPreferring(
            QStringLiteral("Name") + suffix, QStringLiteral("NameW") + suffix, female, QString());
    // Returning before any member is written keeps the defaults and tells DiagramParams::loadSide
    // to discard the object.
    if (stored.isEmpty())
        return false;

    m_value = node->getDouble(QStringLiteral("Value") + suffix, 0.0);
    m_valueI = node->getDouble(QStringLiteral("ValueI") + suffix, 0.0);
    // Stored as read, without a range check.
    m_finger = static_cast<FingerType::Type>(node->getInt(QStringLiteral("Finger") + suffix, 0));
    m_sector = node->getInt(QStringLiteral("Sector") + suffix, 0);

    // Names are stored in English and shown translated.
    const QByteArray source = stored.toLocal8Bit();
    // translate() returns the source text when it finds no translation. The lookup happens once,
    // so a later language change leaves m_name as it is.
    m_name = QCoreApplication::translate("Diagram names", source.constData());
    return true;
}
