/*
 * Connects the symbol addition test to the common module base. The constructor passes its test id,
 * duration key and settings table. The create methods build its three windows, and the typed
 * getters cast the base's windows back to them. sadModule keeps one program-wide instance as a
 * function-local static, built on first use.
 */
#include "modSAd.h"

#include "frmSAd.h"
#include "frmSAdAuswertung.h"
#include "frmSAdStart.h"

namespace cv {

modSAd::modSAd()
    : TestModuleBase(TestId, sad_keys::Dauer, sadSettingsTable())
{
}

frmSAdStart* modSAd::startWindow() const
{
    // The cast holds because createStartForm only ever makes a frmSAdStart.
    return static_cast<frmSAdStart*>(startForm());
}

frmSAd* modSAd::runWindowSAd() const
{
    return static_cast<frmSAd*>(runWindow());
}

frmSAdAuswertung* modSAd::resultWindowSAd() const
{
    return static_cast<frmSAdAuswertung*>(resultWindow());
}

SettingsDialogBase* modSAd::createStartForm()
{
    return new frmSAdStart(*this);
}

RunWindowBase* modSAd::createRunWindow()
{
    return new frmSAd(*this);
}

ResultWindowBase* modSAd::createResultWindow()
{
    return new frmSAdAuswertung(*this);
}

modSAd& sadModule()
{
    static modSAd module;
    return module;
}

} // namespace cv
