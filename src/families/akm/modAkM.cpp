/*
 * Connects the acoustical memory test to the module base: its id, Dauer as the probe key and the
 * settings table. It also supplies factories for the start, run and result windows. The typed
 * window getters use static_cast, which relies on those windows having been made by these
 * factories.
 */
#include "modAkM.h"

#include "frmAkM.h"
#include "frmAkMAuswertung.h"
#include "frmAkMStart.h"

namespace cv {

modAkM::modAkM()
    : TestModuleBase(TestId, akm_keys::Dauer, akmSettingsTable())
{
}

frmAkMStart* modAkM::startWindow() const
{
    return static_cast<frmAkMStart*>(startForm());
}

frmAkM* modAkM::runWindowAkM() const
{
    return static_cast<frmAkM*>(runWindow());
}

frmAkMAuswertung* modAkM::resultWindowAkM() const
{
    return static_cast<frmAkMAuswertung*>(resultWindow());
}

SettingsDialogBase* modAkM::createStartForm()
{
    return new frmAkMStart(*this);
}

RunWindowBase* modAkM::createRunWindow()
{
    return new frmAkM(*this);
}

ResultWindowBase* modAkM::createResultWindow()
{
    return new frmAkMAuswertung(*this);
}

modAkM& akmModule()
{
    // A single module is constructed on the first call and returned on every call after that.
    static modAkM module;
    return module;
}

} // namespace cv
