#pragma once
// The mental arithmetic test's module: its settings (the KRe globals) and the road of its
// runs. The test has no result window: the run window turns into the review of the
// answered problems, and its Exit closes the test. Nothing is booked.
#include "KreSettings.h"

#include "families/common/TestModuleBase.h"
#include "registry/TestTable.h"

namespace cv {

class frmKRe;
class frmKReStart;

class modKRe : public TestModuleBase {
public:
    static constexpr int16 TestId = test_ids::KRe;

    modKRe();

    KreSettings current() const { return KreSettings::from(settings()); }
    frmKReStart* startWindow() const;
    frmKRe* runWindowKRe() const;

protected:
    SettingsDialogBase* createStartForm() override;
    RunWindowBase* createRunWindow() override;
    ResultWindowBase* createResultWindow() override { return nullptr; }
};

// The program's mental arithmetic module.
modKRe& kreModule();

} // namespace cv
