/*
 * Holds the process-wide UpdateUI pointer, null until setCurrent, in an atomic.
 */
#include "updateui.h"

#include <atomic>

namespace {
std::atomic<UpdateUI *> currentUpdateUI{nullptr};
}

UpdateUI *UpdateUI::current()
{
    return currentUpdateUI.load();
}

void UpdateUI::setCurrent(UpdateUI *ui)
{
    currentUpdateUI.store(ui);
}
