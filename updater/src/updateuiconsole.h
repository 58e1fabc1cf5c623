#pragma once

#include "updateui.h"

#include <iosfwd>

// Progress on the console the updater was started from (option -l).
class UpdateUIConsole : public UpdateUI
{
public:
    // Writes to the standard streams unless others are given (tests).
    UpdateUIConsole();
    UpdateUIConsole(std::ostream &out, std::ostream &err);

    // False when neither standard output nor standard error is open.
    bool init() override;
    void setPhase(const std::string &) override {}
    void addLine(const std::string &text) override;
    void replaceLastLine(const std::string &text) override;
    void error(const std::string &text) override;
    void message(const std::string &text) override;

private:
    std::ostream &m_out;
    std::ostream &m_err;
    bool m_standardStreams;
};
