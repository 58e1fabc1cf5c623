#pragma once

#include "document/paramsbase.h"

// The seven chakras of an experiment with their means.
//
// So far the set only knows whether its document holds the section it was
// asked to load; the values of the section are not read yet.
class ChakraParams : public ParamsBase
{
    Q_OBJECT

public:
    explicit ChakraParams(QObject *parent = nullptr);

    // Marks the set loaded when the owner's tree holds the section at path,
    // not loaded otherwise.
    void load(const QString &path, ExperimentTypes::Type type) override;
};
