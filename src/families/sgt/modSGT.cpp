/*
 * Implements the symbols memory module. It passes its test id, the duration key and the shared
 * settings table to the base class, creates its three windows when the base asks for them, and
 * casts the base's window pointers back to their concrete types. sgtModule() holds the one
 * instance.
 */
#include "modSGT.h"

#include "frmSGT.h"
#include "frmSGTAuswertung.h"
#include "frmSGTStart.h"

namespace cv {

modSGT::modSGT()
    : TestModuleBase(TestId, sgt_keys::Duration, sgtSettingsTable())
{
}

bool modSGT::SGTback(int level) const
{
    static const QString keys[4] = { sgt_keys::Back2, sgt_keys::Back3, sgt_keys::Back4, sgt_keys::Back5 };
    // Levels outside 2 to 5 give false before any lookup, so level 6 never indexes the array.
    return level >= 2 && level <= 5 && settings().flag(keys[level - 2]);
}

frmSGTStart* modSGT::startWindow() const
{
    // The cast holds because createStartForm makes a frmSGTStart.
    return static_cast<frmSGTStart*>(startForm());
}

frmSGT* modSGT::runWindowSGT() const
{
    return static_cast<frmSGT*>(runWindow());
}

frmSGTAuswertung* modSGT::resultWindowSGT() const
{
    return static_cast<frmSGTAuswertung*>(resultWindow());
}

SettingsDialogBase* modSGT::createStartForm()
{
    return new frmSGTStart(*this);
}

RunWindowBase* modSGT::createRunWindow()
{
    return new frmSGT(*this);
}

ResultWindowBase* modSGT::createResultWindow()
{
    return new frmSGTAuswertung(*this);
}

modSGT& sgtModule()
{
    // Created on the first call and reused afterwards.
    static modSGT module;
    return module;
}

} // namespace cv
