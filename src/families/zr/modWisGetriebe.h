#pragma once
// The gear-train test's module: its settings (the ZR globals) and the knowledge road of
// its runs: the run window opens first with the settings dialog over it, and shows the
// result itself.
#include "ZrSettings.h"

#include "families/common/TestModuleBase.h"
#include "registry/TestTable.h"

namespace cv {

class frmWisGetriebe;
class frmWisGetriebeStart;

class modWisGetriebe : public TestModuleBase {
public:
    static constexpr int16 TestId = test_ids::WisGetriebe;

    modWisGetriebe();

    frmWisGetriebeStart* startWindow() const;
    frmWisGetriebe* runWindowZR() const;

protected:
    SettingsDialogBase* createStartForm() override;
    RunWindowBase* createRunWindow() override;
    // The result stays in the run window.
    ResultWindowBase* createResultWindow() override { return nullptr; }
};

// The program's gear-train module.
modWisGetriebe& zrModule();

} // namespace cv
