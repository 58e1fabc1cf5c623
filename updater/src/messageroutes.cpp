/*
 * Passes text to the UpdateLog and, where one exists, to the current UpdateUI; phase, setTotal and
 * step reach only the latter, so without it they leave no trace.
 */
#include "messageroutes.h"

#include "updatelog.h"
#include "updateui.h"

#include <Poco/Exception.h>

namespace Routes {

void log(const std::string &text)
{
    UpdateLog::instance().line(text);
}

void info(const std::string &text)
{
    if (UpdateUI *ui = UpdateUI::current())
        ui->addLine(text);
    UpdateLog::instance().line(text);
}

void error(const std::string &text)
{
    if (UpdateUI *ui = UpdateUI::current())
        ui->error(text);
    UpdateLog::instance().errorLine(text);
}

void fatal(const std::string &text)
{
    // Uses message() where error() above uses the UI's error(); the log line is written only once
    // that call has returned.
    if (UpdateUI *ui = UpdateUI::current())
        ui->message(text);
    UpdateLog::instance().errorLine(text);
}

void phase(const std::string &text)
{
    if (UpdateUI *ui = UpdateUI::current())
        ui->setPhase(text);
}

void setTotal(int n)
{
    if (UpdateUI *ui = UpdateUI::current())
        ui->setTotal(n);
}

void step(int n)
{
    if (UpdateUI *ui = UpdateUI::current())
        ui->step(n);
}

std::string displayText(const Poco::Exception &exception)
{
    return exception.displayText();
}

} // namespace Routes
