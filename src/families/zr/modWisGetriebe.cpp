/*
 * Provides the gear-train module: it creates the settings dialog and the run window, has no result
 * window, and exists once, as a function-local static.
 */
#include "modWisGetriebe.h"

#include "frmWisGetriebe.h"
#include "frmWisGetriebeStart.h"

namespace cv {

modWisGetriebe::modWisGetriebe()
    : TestModuleBase(TestId, zr_keys::Dauer, zrSettingsTable())
{
    setKnowledgeRoad();
}

frmWisGetriebeStart* modWisGetriebe::startWindow() const
{
    // The cast holds because createStartForm is what builds the start form.
    return static_cast<frmWisGetriebeStart*>(startForm());
}

frmWisGetriebe* modWisGetriebe::runWindowZR() const
{
    return static_cast<frmWisGetriebe*>(runWindow());
}

SettingsDialogBase* modWisGetriebe::createStartForm()
{
    return new frmWisGetriebeStart(*this);
}

RunWindowBase* modWisGetriebe::createRunWindow()
{
    return new frmWisGetriebe(*this);
}

modWisGetriebe& zrModule()
{
    // Constructed on the first call; later calls return the same object.
    static modWisGetriebe module;
    return module;
}

} // namespace cv
