/*
 * Connects the optical perception test to TestModuleBase. The create overrides build its dialog,
 * run and result windows, and the typed accessors cast the base's stored windows back to these
 * classes.
 */
#include "modOWT.h"

#include "frmOWT.h"
#include "frmOWTAuswertung.h"
#include "frmOWTStart.h"

namespace cv {

modOWT::modOWT()
    : TestModuleBase(TestId, owt_keys::Duration, owtSettingsTable())
{
}

frmOWTStart* modOWT::startWindow() const
{
    // The cast relies on startForm holding the object made by createStartForm.
    return static_cast<frmOWTStart*>(startForm());
}

frmOWT* modOWT::runWindowOWT() const
{
    return static_cast<frmOWT*>(runWindow());
}

frmOWTAuswertung* modOWT::resultWindowOWT() const
{
    return static_cast<frmOWTAuswertung*>(resultWindow());
}

SettingsDialogBase* modOWT::createStartForm()
{
    return new frmOWTStart(*this);
}

RunWindowBase* modOWT::createRunWindow()
{
    return new frmOWT(*this);
}

ResultWindowBase* modOWT::createResultWindow()
{
    return new frmOWTAuswertung(*this);
}

modOWT& owtModule()
{
    // A single function-local instance is built on the first call and reused after that.
    static modOWT module;
    return module;
}

} // namespace cv
