/*
 * Ties the multitasking coordination test's three windows to the shared module base: the base gets
 * the test's id, duration key and settings table, calls the create methods to make each window,
 * and the typed getters cast the base's windows back to the MTC classes.
 */
#include "modMTC.h"

#include "frmMTC.h"
#include "frmMTCAuswertung.h"
#include "frmMTCStart.h"

namespace cv {

modMTC::modMTC()
    : TestModuleBase(TestId, mtc_keys::Duration, mtcSettingsTable())
{
}

frmMTCStart* modMTC::startWindow() const
{
    return static_cast<frmMTCStart*>(startForm());
}

frmMTC* modMTC::runWindowMTC() const
{
    return static_cast<frmMTC*>(runWindow());
}

frmMTCAuswertung* modMTC::resultWindowMTC() const
{
    return static_cast<frmMTCAuswertung*>(resultWindow());
}

SettingsDialogBase* modMTC::createStartForm()
{
    return new frmMTCStart(*this);
}

RunWindowBase* modMTC::createRunWindow()
{
    return new frmMTC(*this);
}

ResultWindowBase* modMTC::createResultWindow()
{
    return new frmMTCAuswertung(*this);
}

modMTC& mtcModule()
{
    // A function-local static, so the program shares one module, built on the first call.
    static modMTC module;
    return module;
}

} // namespace cv
