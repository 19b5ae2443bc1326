/*
 * Ties the bend counting test's id, duration key and settings table to the base module and creates
 * its three windows on demand. The typed getters cast the base's windows back to the kinds that
 * the create methods make.
 */
#include "modKur.h"

#include "frmKur.h"
#include "frmKurAuswertung.h"
#include "frmKurStart.h"

namespace cv {

modKur::modKur()
    : TestModuleBase(TestId, kur_keys::Duration, kurSettingsTable())
{
}

frmKurStart* modKur::startWindow() const
{
    return static_cast<frmKurStart*>(startForm());
}

frmKur* modKur::runWindowKur() const
{
    return static_cast<frmKur*>(runWindow());
}

frmKurAuswertung* modKur::resultWindowKur() const
{
    return static_cast<frmKurAuswertung*>(resultWindow());
}

SettingsDialogBase* modKur::createStartForm()
{
    return new frmKurStart(*this);
}

RunWindowBase* modKur::createRunWindow()
{
    return new frmKur(*this);
}

ResultWindowBase* modKur::createResultWindow()
{
    return new frmKurAuswertung(*this);
}

modKur& kurModule()
{
    // Created on the first call and shared for the rest of the program.
    static modKur module;
    return module;
}

} // namespace cv
