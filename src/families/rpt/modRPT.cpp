/*
 * Builds the relative dot position module on TestModuleBase with its duration key and settings
 * table, creates its start, run and result windows, and casts the base's stored windows back to
 * their RPT types.
 */
#include "modRPT.h"

#include "frmRPT.h"
#include "frmRPTAuswertung.h"
#include "frmRPTStart.h"

namespace cv {

modRPT::modRPT()
    : TestModuleBase(TestId, rpt_keys::Duration, rptSettingsTable())
{
}

frmRPTStart* modRPT::startWindow() const
{
    return static_cast<frmRPTStart*>(startForm());
}

frmRPT* modRPT::runWindowRPT() const
{
    return static_cast<frmRPT*>(runWindow());
}

frmRPTAuswertung* modRPT::resultWindowRPT() const
{
    return static_cast<frmRPTAuswertung*>(resultWindow());
}

SettingsDialogBase* modRPT::createStartForm()
{
    return new frmRPTStart(*this);
}

RunWindowBase* modRPT::createRunWindow()
{
    return new frmRPT(*this);
}

ResultWindowBase* modRPT::createResultWindow()
{
    return new frmRPTAuswertung(*this);
}

modRPT& rptModule()
{
    // Built on the first call.
    static modRPT module;
    return module;
}

} // namespace cv
