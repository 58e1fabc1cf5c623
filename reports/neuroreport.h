#pragma once

#include "reports/report.h"

// The neurodynamic reading of a series of experiments of one client: how
// steady the chakra picture stays from one experiment to the next, what
// each chakra's course says about one area of life, and whether arousal or
// inhibition dominates. It has no template file: the values hook writes the
// text itself. Fewer than three documents give an empty text.
class NeuroReport : public Report
{
    Q_OBJECT

public:
    explicit NeuroReport(QObject *parent = nullptr);
    ~NeuroReport() override;

protected:
    void fillValues() override;
};
