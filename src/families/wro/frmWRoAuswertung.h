#pragma once
// The cube rotation test's result window: rotations per round, right and wrong
// answers, rounds a minute and the overall result.
#include "families/common/ResultWindowBase.h"

class QGroupBox;
class QLabel;

namespace cv {

class modWRo;

class frmWRoAuswertung : public ResultWindowBase {
    Q_OBJECT
public:
    explicit frmWRoAuswertung(modWRo& module);

    QGroupBox* fraTxtErgebnis = nullptr;
    QLabel* lblDrehungen = nullptr;
    QLabel* lblRichtig = nullptr;
    QLabel* lblFalsch = nullptr;
    QLabel* lblRichtigProMinute = nullptr;
    QLabel* lblGesamtergebnis = nullptr;
};

} // namespace cv
