#pragma once
// The character tracking test's result window: right and wrong answers, the tracking
// share and the overall result.
#include "families/common/ResultWindowBase.h"

class QGroupBox;
class QLabel;

namespace cv {

class modBTr;

class frmBTrAuswertung : public ResultWindowBase {
    Q_OBJECT
public:
    explicit frmBTrAuswertung(modBTr& module);

    QGroupBox* fraTxtErgebnis = nullptr;
    QLabel* lblTxtRichtigeEingaben = nullptr;
    QLabel* lblRichtig = nullptr;
    QLabel* lblTxtFalscheEingaben = nullptr;
    QLabel* lblFalsch = nullptr;
    QLabel* lblTxtTracking = nullptr;
    QLabel* lblTracking = nullptr;
    QLabel* lblTxtGesamtergebnis = nullptr;
    QLabel* lblGesamtergebnis = nullptr;
};

} // namespace cv
