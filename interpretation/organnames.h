#pragma once

#include <QStringList>

// The organ, system, meridian, vertebra, dosha and tooth names that
// documents carry, as they spell them. They are the source texts of the
// translation context "Organs and systems names"; the items translate the
// name a document gives through that context.
QStringList organAndSystemNames();
// The name that a person reads for a stored one: its translation, or in the
// texts' own language the stored name with the documents' slips mended. The
// stored name stays the key wherever one is kept.
QString shownOrganName(const QString &stored);
