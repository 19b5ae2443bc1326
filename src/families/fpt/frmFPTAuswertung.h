#pragma once
// The aircraft positioning test's result window: turn symbols per task, right and wrong
// answers, speed and the overall result.
#include "families/common/ResultWindowBase.h"

class QGroupBox;
class QLabel;

namespace cv {

class modFPT;

class frmFPTAuswertung : public ResultWindowBase {
    Q_OBJECT
public:
    explicit frmFPTAuswertung(modFPT& module);

    QGroupBox* fraTxtErgebnis = nullptr;
    QLabel* lblDrehungen = nullptr;
    QLabel* lblRichtig = nullptr;
    QLabel* lblFalsch = nullptr;
    QLabel* lblRichtigProMinute = nullptr;
    QLabel* lblGesamtergebnis = nullptr;
};

} // namespace cv
