/*
 * Connects the instruments test to the shared module base, which holds the settings table and the
 * windows it asks these factory overrides to create. The typed window getters cast the base's
 * pointers to the classes the factories here create. insModule holds a single module instance,
 * built on first use.
 */
#include "modInS.h"

#include "frmInS.h"
#include "frmInSAuswertung.h"
#include "frmInSStart.h"

namespace cv {

modInS::modInS()
    : TestModuleBase(TestId, ins_keys::Duration, insSettingsTable())
{
}

frmInSStart* modInS::startWindow() const
{
    return static_cast<frmInSStart*>(startForm());
}

frmInS* modInS::runWindowInS() const
{
    return static_cast<frmInS*>(runWindow());
}

frmInSAuswertung* modInS::resultWindowInS() const
{
    return static_cast<frmInSAuswertung*>(resultWindow());
}

SettingsDialogBase* modInS::createStartForm()
{
    return new frmInSStart(*this);
}

RunWindowBase* modInS::createRunWindow()
{
    return new frmInS(*this);
}

ResultWindowBase* modInS::createResultWindow()
{
    auto* window = new frmInSAuswertung(*this);
    // The chart is drawn only when a run window exists and its run has ended; a result window
    // opened any other way has no chart.
    if (frmInS* run = runWindowInS(); run && run->runEnded())
        window->showChart(run->chart(), run->maxSecondsText());
    return window;
}

modInS& insModule()
{
    static modInS module;
    return module;
}

} // namespace cv
