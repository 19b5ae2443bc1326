/*
 * Provides the running memory span module. The constructor passes the base its test id, duration
 * key and RMS settings table, and the create methods supply the start, run and result windows. The
 * typed getters cast the base's windows, so they rely on those windows being the ones these
 * methods made.
 */
#include "modRMS.h"

#include "frmRMS.h"
#include "frmRMSAuswertung.h"
#include "frmRMSStart.h"

namespace cv {

modRMS::modRMS()
    : TestModuleBase(TestId, rms_keys::RMSDuration, rmsSettingsTable())
{
}

frmRMSStart* modRMS::startWindow() const
{
    return static_cast<frmRMSStart*>(startForm());
}

frmRMS* modRMS::runWindowRMS() const
{
    return static_cast<frmRMS*>(runWindow());
}

frmRMSAuswertung* modRMS::resultWindowRMS() const
{
    return static_cast<frmRMSAuswertung*>(resultWindow());
}

SettingsDialogBase* modRMS::createStartForm()
{
    return new frmRMSStart(*this);
}

RunWindowBase* modRMS::createRunWindow()
{
    return new frmRMS(*this);
}

ResultWindowBase* modRMS::createResultWindow()
{
    return new frmRMSAuswertung(*this);
}

modRMS& rmsModule()
{
    // A function-local static: created on the first call and then shared by every caller.
    static modRMS module;
    return module;
}

} // namespace cv
