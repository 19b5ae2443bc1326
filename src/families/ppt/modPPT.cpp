/*
 * Provides the dice folding module. The constructor passes the base its test id, duration key and
 * PPT settings table, and the three create methods supply the start, run and result windows. The
 * typed getters cast the base's windows, so they rely on those windows being the ones these
 * methods made.
 */
#include "modPPT.h"

#include "frmPPT.h"
#include "frmPPTAuswertung.h"
#include "frmPPTStart.h"

namespace cv {

modPPT::modPPT()
    : TestModuleBase(TestId, ppt_keys::Duration, pptSettingsTable())
{
}

frmPPTStart* modPPT::startWindow() const
{
    return static_cast<frmPPTStart*>(startForm());
}

frmPPT* modPPT::runWindowPPT() const
{
    return static_cast<frmPPT*>(runWindow());
}

frmPPTAuswertung* modPPT::resultWindowPPT() const
{
    return static_cast<frmPPTAuswertung*>(resultWindow());
}

SettingsDialogBase* modPPT::createStartForm()
{
    return new frmPPTStart(*this);
}

RunWindowBase* modPPT::createRunWindow()
{
    return new frmPPT(*this);
}

ResultWindowBase* modPPT::createResultWindow()
{
    return new frmPPTAuswertung(*this);
}

modPPT& pptModule()
{
    // A function-local static: created on the first call and then shared by every caller.
    static modPPT module;
    return module;
}

} // namespace cv
