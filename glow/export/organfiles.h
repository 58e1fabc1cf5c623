#pragma once

#include "glow/export/organbalance.h"
#include "glow/export/organgroup.h"
#include "glow/export/organprojection.h"

#include <QByteArray>
#include <QString>

class IniFile;
struct GlowResult;

// The organ file "organs.ini" of a scan: the organ, system, meridian,
// vertebra, tooth and dosha values for a male subject (sections "organs",
// "systems", "meridians", "vertebras", "teeth", "doshas") and for a female
// subject (the same names with "W").

// Computes both sexes from the 10 finger records (indexed by finger number)
// and writes them to path. The organ lists and balances are filled for the
// caller. A sex whose values cannot be computed (a place beyond its finger's
// organ sectors) is not written, its list is emptied and its balance zeroed;
// the result is then false, with error untouched. The file is stored whole or
// not at all: false with the reason in error when it could not be stored.
bool writeOrgansIni(const GlowResult *const fingers[10], const QString &path,
                    OrganProjectionList &maleOrgans, OrganProjectionList &femaleOrgans,
                    OrganBalance &maleBalance, OrganBalance &femaleBalance,
                    QString *error = nullptr);

// The section of the organ rows and the balance totals.
void writeOrganSection(IniFile &ini, const OrganProjectionList &organs, const OrganBalance &balance,
                       const QByteArray &section);
// The section of one group list with its mean disbalance.
void writeGroupSection(IniFile &ini, const OrganGroupList &groups, double midDisbalance,
                       const QByteArray &section);
// The tooth diagram's keys (no section header).
void writeToothDiagram(IniFile &ini, bool female);
// The deviation and share of every dosha (no section header).
void writeDoshaDeviations(IniFile &ini, const OrganGroupList &doshas);
