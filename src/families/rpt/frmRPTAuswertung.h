#pragma once
// The relative dot position test's result window: right and wrong answers, the average
// time per answer and the overall result.
#include "families/common/ResultWindowBase.h"

class QGroupBox;
class QLabel;

namespace cv {

class modRPT;

class frmRPTAuswertung : public ResultWindowBase {
    Q_OBJECT
public:
    explicit frmRPTAuswertung(modRPT& module);

    QGroupBox* fraTxtErgebnis = nullptr;
    QLabel* lblRichtig = nullptr;
    QLabel* lblFalsch = nullptr;
    QLabel* lblEingabezeit = nullptr;
    QLabel* lblGesamtergebnis = nullptr;
};

} // namespace cv
