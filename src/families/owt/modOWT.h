#pragma once
// The optical perception test's module: its settings (the OWT globals) and the road of
// its runs.
#include "OwtRounds.h"
#include "OwtSettings.h"

#include "families/common/TestModuleBase.h"
#include "registry/TestTable.h"

namespace cv {

class frmOWT;
class frmOWTAuswertung;
class frmOWTStart;

class modOWT : public TestModuleBase {
public:
    static constexpr int16 TestId = test_ids::OWT;

    modOWT();

    int16 OWTDuration() const { return int16(settings().number(owt_keys::Duration)); }
    bool flag(const QString& key) const { return settings().flag(key); }

    frmOWTStart* startWindow() const;
    frmOWT* runWindowOWT() const;
    frmOWTAuswertung* resultWindowOWT() const;

protected:
    SettingsDialogBase* createStartForm() override;
    RunWindowBase* createRunWindow() override;
    ResultWindowBase* createResultWindow() override;
};

// The program's optical perception module.
modOWT& owtModule();

} // namespace cv
