/*
 * Creates the mental arithmetic module with its settings table keyed on Duration and results
 * placed in the run window. It builds the start dialog and run window, and downcasts them again in
 * the accessors.
 */
#include "modKRe.h"

#include "frmKRe.h"
#include "frmKReStart.h"

namespace cv {

modKRe::modKRe()
    : TestModuleBase(TestId, kre_keys::Duration, kreSettingsTable())
{
    setResultPlace(ResultPlace::RunWindow);
}

frmKReStart* modKRe::startWindow() const
{
    return static_cast<frmKReStart*>(startForm());
}

frmKRe* modKRe::runWindowKRe() const
{
    return static_cast<frmKRe*>(runWindow());
}

SettingsDialogBase* modKRe::createStartForm()
{
    return new frmKReStart(*this);
}

RunWindowBase* modKRe::createRunWindow()
{
    return new frmKRe(*this);
}

modKRe& kreModule()
{
    static modKRe module;
    return module;
}

} // namespace cv
