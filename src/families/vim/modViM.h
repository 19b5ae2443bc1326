#pragma once
// The visual memory test's module: its settings (the ViM globals) and the road of its
// runs.
#include "VimSettings.h"

#include "families/common/TestModuleBase.h"
#include "registry/TestTable.h"

namespace cv {

class frmViM;
class frmViMAuswertung;
class frmViMStart;

class modViM : public TestModuleBase {
public:
    static constexpr int16 TestId = test_ids::ViM;

    modViM();

    int32 ViMDuration() const { return settings().number(vim_keys::Duration); }
    int32 ViMSpeed() const { return settings().number(vim_keys::Speed); }
    int32 ViMImageTypes() const { return settings().number(vim_keys::ImageTypes); }
    int16 ViMLevel() const { return int16(settings().number(vim_keys::Level)); }

    frmViMStart* startWindow() const;
    frmViM* runWindowViM() const;
    frmViMAuswertung* resultWindowViM() const;

protected:
    SettingsDialogBase* createStartForm() override;
    RunWindowBase* createRunWindow() override;
    ResultWindowBase* createResultWindow() override;
};

// The program's visual memory module.
modViM& vimModule();

} // namespace cv
