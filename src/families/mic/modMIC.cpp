/*
 * Wires the instrument coordination test into the shared module base. It builds the settings
 * dialog, run window and result window when the base asks for them, and casts the base's stored
 * windows back to their own types. It clears Caps Lock when the test closes, and micModule holds
 * the single module.
 */
#include "modMIC.h"

#include "frmMIC.h"
#include "frmMICAuswertung.h"
#include "frmMICStart.h"

#include "platform/KeyboardLocks.h"

#include <QGuiApplication>

namespace cv {

modMIC::modMIC()
    : TestModuleBase(TestId, mic_keys::Duration, micSettingsTable())
{
}

void modMIC::CloseTest()
{
    // Caps Lock is cleared both on the platform and in the run window's own key state, before the
    // base closes the windows.
    SwitchCapsLockOff(QGuiApplication::platformName());
    if (RunWindowBase* run = runWindow())
        run->keys().setCapsLock(false);
    TestModuleBase::CloseTest();
}

frmMICStart* modMIC::startWindow() const
{
    return static_cast<frmMICStart*>(startForm());
}

frmMIC* modMIC::runWindowMIC() const
{
    return static_cast<frmMIC*>(runWindow());
}

frmMICAuswertung* modMIC::resultWindowMIC() const
{
    return static_cast<frmMICAuswertung*>(resultWindow());
}

SettingsDialogBase* modMIC::createStartForm()
{
    return new frmMICStart(*this);
}

RunWindowBase* modMIC::createRunWindow()
{
    return new frmMIC(*this);
}

ResultWindowBase* modMIC::createResultWindow()
{
    auto* window = new frmMICAuswertung(*this);
    // The graphs are passed on only if a run window exists and its run has ended; otherwise the
    // result window is created without them.
    if (frmMIC* run = runWindowMIC(); run && run->runEnded())
        window->showRun(run->result(), run->headingSeries(), run->altitudeSeries(), run->speedSeries());
    return window;
}

modMIC& micModule()
{
    // A function-local static, built on the first call and shared by every later one.
    static modMIC module;
    return module;
}

} // namespace cv
