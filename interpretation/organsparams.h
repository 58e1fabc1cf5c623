#pragma once

#include "document/paramsbase.h"

// The organs of an experiment and their groups: systems, meridians, vertebrae, doshas and teeth.
//
// So far the set only knows whether its document holds the section it was
// asked to load; the values of the section are not read yet.
class OrgansParams : public ParamsBase
{
    Q_OBJECT

public:
    explicit OrgansParams(QObject *parent = nullptr);

    // Marks the set loaded when the owner's tree holds the section at path,
    // not loaded otherwise.
    void load(const QString &path, ExperimentTypes::Type type) override;
};
