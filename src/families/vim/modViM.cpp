/*
 * Sets up the visual memory module on its test id, duration key and settings table, makes its
 * three windows through the base's factory overrides and serves one shared instance.
 */
#include "modViM.h"

#include "frmViM.h"
#include "frmViMAuswertung.h"
#include "frmViMStart.h"

namespace cv {

modViM::modViM()
    : TestModuleBase(TestId, vim_keys::Duration, vimSettingsTable())
{
}

frmViMStart* modViM::startWindow() const
{
    return static_cast<frmViMStart*>(startForm());
}

frmViM* modViM::runWindowViM() const
{
    return static_cast<frmViM*>(runWindow());
}

frmViMAuswertung* modViM::resultWindowViM() const
{
    return static_cast<frmViMAuswertung*>(resultWindow());
}

SettingsDialogBase* modViM::createStartForm()
{
    return new frmViMStart(*this);
}

RunWindowBase* modViM::createRunWindow()
{
    return new frmViM(*this);
}

ResultWindowBase* modViM::createResultWindow()
{
    return new frmViMAuswertung(*this);
}

modViM& vimModule()
{
    // Built on the first call; every later call returns this same object.
    static modViM module;
    return module;
}

} // namespace cv
