/*
 * Ties the character memory test to TestModuleBase: its id, duration key and settings table go to
 * the base, the three create hooks supply the test's own windows, and the accessors cast the
 * base's windows back to those types.
 */
#include "modBGT.h"

#include "frmBGT.h"
#include "frmBGTAuswertung.h"
#include "frmBGTStart.h"

namespace cv {

modBGT::modBGT()
    : TestModuleBase(TestId, bgt_keys::Duration, bgtSettingsTable())
{
}

frmBGTStart* modBGT::startWindow() const
{
    return static_cast<frmBGTStart*>(startForm());
}

frmBGT* modBGT::runWindowBGT() const
{
    return static_cast<frmBGT*>(runWindow());
}

frmBGTAuswertung* modBGT::resultWindowBGT() const
{
    return static_cast<frmBGTAuswertung*>(resultWindow());
}

SettingsDialogBase* modBGT::createStartForm()
{
    return new frmBGTStart(*this);
}

RunWindowBase* modBGT::createRunWindow()
{
    return new frmBGT(*this);
}

ResultWindowBase* modBGT::createResultWindow()
{
    return new frmBGTAuswertung(*this);
}

modBGT& bgtModule()
{
    // Built on the first call; every later call returns the same module.
    static modBGT module;
    return module;
}

} // namespace cv
