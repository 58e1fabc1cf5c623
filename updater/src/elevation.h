#pragma once

#include <string>
#include <vector>

// Restarts the updater with the rights to write into the installation.
class Elevation
{
public:
    enum Result { Started, Refused, Failed };
    virtual ~Elevation() = default;
    virtual Result restart(const std::string &program, const std::vector<std::string> &arguments,
                           const std::string &installationFolder)
            = 0;
};

// A writable installation folder needs no elevation: the updater starts
// itself again unelevated. Otherwise pkexec runs the program's absolute path
// as root, with the display passed on so that the progress dialog can show;
// pkexec's 126 and 127 (dialog dismissed, not authorised) are a refusal.
class PkexecElevation : public Elevation
{
public:
    Result restart(const std::string &program, const std::vector<std::string> &arguments,
                   const std::string &installationFolder) override;
};
