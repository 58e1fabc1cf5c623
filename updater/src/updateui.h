/*
 * Defines the progress interface and keeps the state its implementations share: running flag,
 * position, maximum and the list of errors. Overrides that call the base version keep that state
 * current while showing the change in their own way.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

// How the updater reports its progress: a dialog or the console.
class UpdateUI
{
public:
    virtual ~UpdateUI() = default;
    virtual bool init() = 0;
    virtual void run() { m_running = true; }
    virtual void finish() { m_running = false; }
    // A new total starts a new count, so the position returns to 0.
    virtual void setTotal(int n)
    {
        m_maximum = n;
        m_position = 0;
    }
    // Adds to the position: steps of 2 and 3 give 5.
    virtual void step(int n) { m_position += n; }
    virtual void setPhase(const std::string &text) = 0;
    virtual void addLine(const std::string &text) = 0;
    virtual void replaceLastLine(const std::string &text) = 0;
    virtual void error(const std::string &text)
    {
        std::lock_guard<std::mutex> lock(m_errorMutex);
        m_errors.push_back(text);
    }
    virtual void message(const std::string &text) = 0;

    // Returns a copy taken under the lock, so the caller can walk it while errors are added.
    std::vector<std::string> errors() const
    {
        std::lock_guard<std::mutex> lock(m_errorMutex);
        return m_errors;
    }
    int maximum() const { return m_maximum; }
    int position() const { return m_position; }

    // The instance the message routes report to (owned by the main routine).
    static UpdateUI *current();
    static void setCurrent(UpdateUI *ui);

protected:
    int m_maximum = 0;
    int m_position = 0;
    bool m_running = false;

private:
    mutable std::mutex m_errorMutex;
    std::vector<std::string> m_errors;
};
