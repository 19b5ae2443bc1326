/*
 * Connects the triangle test to the shared module base. It passes the test id, the duration key
 * and the DET settings table, and it creates the three DET windows. The typed window getters cast
 * whatever the base holds, which are the windows this module's factories created. detModule holds
 * the one instance.
 */
#include "modDET.h"

#include "frmDET.h"
#include "frmDETAuswertung.h"
#include "frmDETStart.h"

namespace cv {

modDET::modDET()
    : TestModuleBase(TestId, det_keys::Duration, detSettingsTable())
{
}

// All three flags are read from the settings at each call, so the values are never stale.
DetFeatures modDET::properties() const
{
    DetFeatures f;
    f.farbe = settings().flag(det_keys::PropColor);
    f.ausrichtung = settings().flag(det_keys::PropAlignment);
    f.punkte = settings().flag(det_keys::PropDots);
    return f;
}

frmDETStart* modDET::startWindow() const
{
    return static_cast<frmDETStart*>(startForm());
}

frmDET* modDET::runWindowDET() const
{
    return static_cast<frmDET*>(runWindow());
}

frmDETAuswertung* modDET::resultWindowDET() const
{
    return static_cast<frmDETAuswertung*>(resultWindow());
}

SettingsDialogBase* modDET::createStartForm()
{
    return new frmDETStart(*this);
}

RunWindowBase* modDET::createRunWindow()
{
    return new frmDET(*this);
}

ResultWindowBase* modDET::createResultWindow()
{
    return new frmDETAuswertung(*this);
}

// A function-local static, built on the first call.
modDET& detModule()
{
    static modDET module;
    return module;
}

} // namespace cv
