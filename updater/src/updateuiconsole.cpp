/*
 * Sends progress lines to one stream and errors and messages to another, flushing after each so
 * that text appears at once.
 */
#include "updateuiconsole.h"

#include <fcntl.h>
#include <iostream>

UpdateUIConsole::UpdateUIConsole()
    : m_out(std::cout)
    , m_err(std::cerr)
    , m_standardStreams(true)
{}

UpdateUIConsole::UpdateUIConsole(std::ostream &out, std::ostream &err)
    : m_out(out)
    , m_err(err)
    , m_standardStreams(false)
{}

bool UpdateUIConsole::init()
{
    if (!m_standardStreams)
        return true;
    // F_GETFD fails on a closed descriptor; one open stream of the two is enough.
    return ::fcntl(1, F_GETFD) != -1 || ::fcntl(2, F_GETFD) != -1;
}

void UpdateUIConsole::addLine(const std::string &text)
{
    m_out << text << '\n' << std::flush;
}

void UpdateUIConsole::replaceLastLine(const std::string &text)
{
    // The carriage return without a newline lets the next text overwrite this one.
    m_out << text << '\r' << std::flush;
}

void UpdateUIConsole::error(const std::string &text)
{
    UpdateUI::error(text);
    m_err << text << '\n' << std::flush;
}

void UpdateUIConsole::message(const std::string &text)
{
    m_err << text << '\n' << std::flush;
}
