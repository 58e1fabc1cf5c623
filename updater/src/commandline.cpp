/*
 * Turns the argument list into a map from one-character keys to values and back into text, through
 * one instance shared by the whole process. parse() fills the map, and the rebuild methods walk it
 * in key order, so the rebuilt text can differ in order from the arguments that were parsed.
 */
#include "commandline.h"

CommandLine &CommandLine::instance()
{
    static std::once_flag once;
    static CommandLine *store = nullptr;
    std::call_once(once, [] { store = new CommandLine; });
    return *store;
}

void CommandLine::parse(const std::vector<std::string> &arguments)
{
    m_programPath = arguments.empty() ? std::string() : arguments.front();
    m_options.clear();
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        if (argument.size() < 2 || (argument[0] != '-' && argument[0] != '/'))
            continue;
        // "-ofile" gives key 'o' with value "file", and "-q" gives an empty value; a repeated key
        // keeps the last one.
        m_options[argument[1]] = argument.substr(2);
    }
}

std::string CommandLine::option(char key) const
{
    const auto it = m_options.find(key);
    return it == m_options.end() ? std::string() : it->second;
}

std::vector<std::string> CommandLine::optionItems() const
{
    std::vector<std::string> items;
    for (const auto &[key, value] : m_options)
        items.push_back(std::string("-") + key + value);
    return items;
}

std::string CommandLine::quoted(const std::string &item)
{
    return item.find(' ') == std::string::npos ? item : "\"" + item + "\"";
}

std::string CommandLine::rebuiltOptions() const
{
    std::string text;
    for (const std::string &item : optionItems()) {
        if (!text.empty())
            text += ' ';
        text += quoted(item);
    }
    return text;
}

std::string CommandLine::rebuiltCommandLine() const
{
    std::string text = quoted(m_programPath);
    if (!m_options.empty())
        text += ' ' + rebuiltOptions();
    return text;
}
