/*
 * Creates the cube rotation test's three windows for the base module and casts the base's stored
 * window pointers back to their concrete types; wroModule holds the one module object.
 */
#include "modWRo.h"

#include "frmWRo.h"
#include "frmWRoAuswertung.h"
#include "frmWRoStart.h"

namespace cv {

modWRo::modWRo()
    : TestModuleBase(TestId, wro_keys::Dauer, wroSettingsTable())
{
}

frmWRoStart* modWRo::startWindow() const
{
    // The cast holds because createStartForm only ever returns a frmWRoStart; the same pairing
    // backs the two casts below.
    return static_cast<frmWRoStart*>(startForm());
}

frmWRo* modWRo::runWindowWRo() const
{
    return static_cast<frmWRo*>(runWindow());
}

frmWRoAuswertung* modWRo::resultWindowWRo() const
{
    return static_cast<frmWRoAuswertung*>(resultWindow());
}

SettingsDialogBase* modWRo::createStartForm()
{
    return new frmWRoStart(*this);
}

RunWindowBase* modWRo::createRunWindow()
{
    return new frmWRo(*this);
}

ResultWindowBase* modWRo::createResultWindow()
{
    return new frmWRoAuswertung(*this);
}

modWRo& wroModule()
{
    static modWRo module;
    return module;
}

} // namespace cv
