/*
 * Connects the aircraft positioning test to the shared module base with its test id, duration key
 * and FPT settings table. It also creates the FPT windows, and the typed getters cast what the
 * base holds back to them.
 */
#include "modFPT.h"

#include "frmFPT.h"
#include "frmFPTAuswertung.h"
#include "frmFPTStart.h"

namespace cv {

modFPT::modFPT()
    : TestModuleBase(TestId, fpt_keys::Duration, fptSettingsTable())
{
}

frmFPTStart* modFPT::startWindow() const
{
    return static_cast<frmFPTStart*>(startForm());
}

frmFPT* modFPT::runWindowFPT() const
{
    return static_cast<frmFPT*>(runWindow());
}

frmFPTAuswertung* modFPT::resultWindowFPT() const
{
    return static_cast<frmFPTAuswertung*>(resultWindow());
}

SettingsDialogBase* modFPT::createStartForm()
{
    return new frmFPTStart(*this);
}

RunWindowBase* modFPT::createRunWindow()
{
    return new frmFPT(*this);
}

ResultWindowBase* modFPT::createResultWindow()
{
    return new frmFPTAuswertung(*this);
}

// A function-local static, built on the first call, gives the one module.
modFPT& fptModule()
{
    static modFPT module;
    return module;
}

} // namespace cv
