/*
 * Ties the dice arithmetic test to the shared module base: it passes in the test id, the duration
 * key and the settings table, creates its three windows when asked, and casts the base's window
 * pointers back to their concrete types.
 */
#include "modWSu.h"

#include "frmWSu.h"
#include "frmWSuAuswertung.h"
#include "frmWSuStart.h"

namespace cv {

modWSu::modWSu()
    : TestModuleBase(TestId, wsu_keys::Dauer, wsuSettingsTable())
{
}

frmWSuStart* modWSu::startWindow() const
{
    return static_cast<frmWSuStart*>(startForm());
}

frmWSu* modWSu::runWindowWSu() const
{
    return static_cast<frmWSu*>(runWindow());
}

frmWSuAuswertung* modWSu::resultWindowWSu() const
{
    return static_cast<frmWSuAuswertung*>(resultWindow());
}

SettingsDialogBase* modWSu::createStartForm()
{
    return new frmWSuStart(*this);
}

RunWindowBase* modWSu::createRunWindow()
{
    return new frmWSu(*this);
}

ResultWindowBase* modWSu::createResultWindow()
{
    return new frmWSuAuswertung(*this);
}

modWSu& wsuModule()
{
    // One module for the whole program, created on the first call.
    static modWSu module;
    return module;
}

} // namespace cv
