#pragma once
// The triangle test's module: its settings (the DET globals) and the road of its runs.
#include "core/MonotonicClock.h"
#include "DetSettings.h"
#include "DetTriangles.h"

#include "families/common/TestModuleBase.h"
#include "registry/TestTable.h"

#include <memory>

namespace cv {

class frmDET;
class frmDETAuswertung;
class frmDETStart;

class modDET : public TestModuleBase {
public:
    static constexpr int16 TestId = test_ids::DET;

    modDET();

    int16 DETDuration() const { return int16(settings().number(det_keys::Duration)); }
    int16 DETShowDuration() const { return int16(settings().number(det_keys::ShowDuration)); }
    int16 DETMaxShowTime() const { return int16(settings().number(det_keys::MaxShowTime)); }
    int16 DETNewRules() const { return int16(settings().number(det_keys::NewRules)); }
    // DETPropColor, DETPropAlignment, DETPropDots.
    DetFeatures properties() const;

    // The clock the next run window times its answers with: the run context's.
    std::shared_ptr<MonotonicClock> answerClock() const { return context().clock; }

    frmDETStart* startWindow() const;
    frmDET* runWindowDET() const;
    frmDETAuswertung* resultWindowDET() const;

protected:
    SettingsDialogBase* createStartForm() override;
    RunWindowBase* createRunWindow() override;
    ResultWindowBase* createResultWindow() override;
};

// The program's triangle module.
modDET& detModule();

} // namespace cv
