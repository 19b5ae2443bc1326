#pragma once
// The bend counting test's result window: rounds, right and wrong
// answers with their shares, right answers per minute and the overall result.
#include "families/common/ResultWindowBase.h"

class QGroupBox;
class QLabel;

namespace cv {

class modKur;

class frmKurAuswertung : public ResultWindowBase {
    Q_OBJECT
public:
    explicit frmKurAuswertung(modKur& module);

    QGroupBox* fraTxtErgebnis = nullptr;
    QLabel* lblDurchgaenge = nullptr;
    QLabel* lblRichtig = nullptr;
    QLabel* lblFalsch = nullptr;
    QLabel* lblRichtigProMinute = nullptr;
    QLabel* lblGesamtergebnis = nullptr;
};

} // namespace cv
