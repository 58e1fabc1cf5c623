/*
 * Replaces the data folder, process check, elevation, program start and interface with objects
 * that give preset answers and touch nothing outside the test. Apart from the data folder, which
 * just returns its path, they can store what they were called with, so a test can compare it after
 * the sequence has run. The records are plain public fields that are never cleared, so a fresh
 * object is needed for a fresh count.
 */
#pragma once

#include "datafolder.h"
#include "elevation.h"
#include "processwaiter.h"
#include "programstarter.h"
#include "skerrowmain.h"
#include "updateui.h"

#include <memory>
#include <string>
#include <vector>

// Stand-ins for the updater's system calls, for running its main sequence
// inside a test process.
namespace UpdaterFakes {

class FakeDataFolder : public DataFolder
{
public:
    explicit FakeDataFolder(const std::string &folder)
        : m_folder(folder)
    {}
    std::string dataHome() override { return m_folder; }

private:
    std::string m_folder;
};

// A process that never ends.
class RunningForever : public ProcessWaiter
{
public:
    // A caller waiting for the process to end gets out only by its own limit; asked holds one
    // entry per check.
    bool isRunning(long pid) override
    {
        asked.push_back(pid);
        return true;
    }
    std::vector<long> asked;
};

class FakeElevation : public Elevation
{
public:
    explicit FakeElevation(Result result)
        : m_result(result)
    {}
    Result restart(const std::string &program, const std::vector<std::string> &arguments,
                   const std::string &folder) override
    {
        // The parameters hide the fields of the same names, hence this. A later call overwrites
        // them, while calls keeps counting.
        this->program = program;
        this->arguments = arguments;
        this->folder = folder;
        ++calls;
        return m_result;
    }
    std::string program;
    std::vector<std::string> arguments;
    std::string folder;
    int calls = 0;

private:
    Result m_result;
};

class FakeStarter : public ProgramStarter
{
public:
    // Launches nothing and returns the same number for any program. Both lists grow together, so
    // equal indexes belong to the same start.
    long start(const std::string &path, const std::vector<std::string> &arguments) override
    {
        started.push_back(path);
        startedArguments.push_back(arguments);
        return 4242;
    }
    std::vector<std::string> started;
    std::vector<std::vector<std::string>> startedArguments;
};

// Records what the main sequence reports.
class RecordingUI : public UpdateUI
{
public:
    explicit RecordingUI(bool initResult = true)
        : m_initResult(initResult)
    {}
    bool init() override { return m_initResult; }
    void setPhase(const std::string &text) override { phases.push_back(text); }
    void addLine(const std::string &text) override { lines.push_back(text); }
    // Appends instead of replacing, so overwritten texts stay visible to the test: adding "a" and
    // replacing it with "b" records both.
    void replaceLastLine(const std::string &text) override { lines.push_back(text); }
    void message(const std::string &text) override
    {
        messages.push_back(text);
        if (messageSink)
            messageSink->push_back(text);
    }
    // also receives the messages (the main sequence destroys its interface)
    std::vector<std::string> *messageSink = nullptr;

    std::vector<std::string> phases;
    std::vector<std::string> lines;
    std::vector<std::string> messages;

private:
    bool m_initResult;
};

} // namespace UpdaterFakes
