/*
 * Makes the test's settings dialog, run window and result window when the base class asks for
 * them, and gives each back under its own type. The settings keys and table go to the base class
 * at construction.
 */
#include "modBTr.h"

#include "BtrLevels.h"
#include "frmBTr.h"
#include "frmBTrAuswertung.h"
#include "frmBTrStart.h"

namespace cv {

modBTr::modBTr()
    : TestModuleBase(TestId, btr_keys::DurationPerLevel, btrSettingsTable())
{
}

int32 modBTr::BTrTotalDuration() const
{
    // BtrTotalSeconds gives no value for a range that cannot run; that case is 0.
    return BtrTotalSeconds(BTrDurationPerLevel(), BTrLevelStart(), BTrLevelStop()).value_or(0);
}

frmBTrStart* modBTr::startWindow() const
{
    return static_cast<frmBTrStart*>(startForm());
}

frmBTr* modBTr::runWindowBTr() const
{
    return static_cast<frmBTr*>(runWindow());
}

frmBTrAuswertung* modBTr::resultWindowBTr() const
{
    return static_cast<frmBTrAuswertung*>(resultWindow());
}

SettingsDialogBase* modBTr::createStartForm()
{
    return new frmBTrStart(*this);
}

RunWindowBase* modBTr::createRunWindow()
{
    return new frmBTr(*this);
}

ResultWindowBase* modBTr::createResultWindow()
{
    return new frmBTrAuswertung(*this);
}

modBTr& btrModule()
{
    // Built on the first call and shared by every later one.
    static modBTr module;
    return module;
}

} // namespace cv
