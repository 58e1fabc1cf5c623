#pragma once

// Tells whether a process still runs (the -w wait).
class ProcessWaiter
{
public:
    virtual ~ProcessWaiter() = default;
    virtual bool isRunning(long pid) = 0;
};

// kill(pid, 0) and the process state in /proc: a zombie counts as ended.
class ProcProcessWaiter : public ProcessWaiter
{
public:
    bool isRunning(long pid) override;
};
