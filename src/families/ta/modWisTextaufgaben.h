#pragma once
// The word-problem test's module: its settings (the TA globals) and the knowledge road of
// its runs: the run window opens first with the settings dialog over it, and shows the
// review of a run itself. For the instructor, the run window also shows a participant's
// stored result.
#include "TaSettings.h"

#include "families/common/TestModuleBase.h"
#include "registry/TestTable.h"

#include <QPointer>

namespace cv {

class frmWisTextaufgaben;
class frmWisTextaufgabenStart;

class modWisTextaufgaben : public TestModuleBase {
public:
    static constexpr int16 TestId = test_ids::WisTextaufgaben;

    modWisTextaufgaben();

    frmWisTextaufgabenStart* startWindow() const;
    frmWisTextaufgaben* runWindowTA() const;
    // The instructor's result view: a run window of its own while no test runs.
    TestResultWindow* GetResultForm() override;
    frmWisTextaufgaben* resultView() const;

protected:
    SettingsDialogBase* createStartForm() override;
    RunWindowBase* createRunWindow() override;
    // The result stays in the run window.
    ResultWindowBase* createResultWindow() override { return nullptr; }

private:
    QPointer<QWidget> m_resultView;
};

// The program's word-problem module.
modWisTextaufgaben& taModule();

} // namespace cv
