#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

// The updater's options: the program path and every "-x" or "/x" argument as
// key x with the rest of the argument as its value (process-wide).
class CommandLine
{
public:
    static CommandLine &instance();

    // Replaces the store with the arguments (argv[0] first).
    void parse(const std::vector<std::string> &arguments);

    const std::string &programPath() const { return m_programPath; }
    bool hasOption(char key) const { return m_options.count(key) != 0; }
    std::string option(char key) const;
    void setOption(char key, const std::string &value) { m_options[key] = value; }
    void removeOption(char key) { m_options.erase(key); }
    bool empty() const { return m_options.empty(); }
    const std::map<char, std::string> &options() const { return m_options; }

    // One item "-" + key + value per option, in key order.
    std::vector<std::string> optionItems() const;
    // The items joined by spaces, each wrapped in quotes when it holds a space.
    std::string rebuiltOptions() const;
    // The program path (quoted when it holds a space) and the rebuilt options.
    std::string rebuiltCommandLine() const;

    static std::string quoted(const std::string &item);

private:
    CommandLine() = default;

    std::string m_programPath;
    std::map<char, std::string> m_options;
};
