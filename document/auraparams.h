#pragma once

#include "document/paramsbase.h"

// The energy-field set of an experiment: its three projections.
//
// So far the set only knows whether its document holds the section it was
// asked to load; the values of the section are not read yet.
class AuraParams : public ParamsBase
{
    Q_OBJECT

public:
    explicit AuraParams(QObject *parent = nullptr);

    // Marks the set loaded when the owner's tree holds the section at path,
    // not loaded otherwise.
    void load(const QString &path, ExperimentTypes::Type type) override;
};
