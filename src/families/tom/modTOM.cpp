/*
 * Connects the TOM test to the common module base. The constructor passes the test id, the
 * duration key and the settings table. The create methods make the three TOM windows, and the
 * typed getters cast the base's windows back to those classes. tomModule keeps one function-local
 * static instance, built on its first call.
 */
#include "modTOM.h"

#include "frmTOM.h"
#include "frmTOMAuswertung.h"
#include "frmTOMStart.h"

namespace cv {

modTOM::modTOM()
    : TestModuleBase(TestId, tom_keys::TOMDuration, tomSettingsTable())
{
}

frmTOMStart* modTOM::startWindow() const
{
    return static_cast<frmTOMStart*>(startForm());
}

frmTOM* modTOM::runWindowTOM() const
{
    return static_cast<frmTOM*>(runWindow());
}

frmTOMAuswertung* modTOM::resultWindowTOM() const
{
    return static_cast<frmTOMAuswertung*>(resultWindow());
}

SettingsDialogBase* modTOM::createStartForm()
{
    return new frmTOMStart(*this);
}

RunWindowBase* modTOM::createRunWindow()
{
    return new frmTOM(*this);
}

ResultWindowBase* modTOM::createResultWindow()
{
    return new frmTOMAuswertung(*this);
}

modTOM& tomModule()
{
    static modTOM module;
    return module;
}

} // namespace cv
