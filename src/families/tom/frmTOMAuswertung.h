#pragma once
// The operative multitasking test's result window: the overlap of each reticle with its
// cross, the recognised lamps, the solved problems and the overall result.
#include "families/common/ResultWindowBase.h"

class QGroupBox;
class QLabel;

namespace cv {

class modTOM;

class frmTOMAuswertung : public ResultWindowBase {
    Q_OBJECT
public:
    explicit frmTOMAuswertung(modTOM& module);

    QGroupBox* fraTxtErgebnis = nullptr;
    QLabel* lblTxtDeckungLinks = nullptr;
    QLabel* lblLinks = nullptr;
    QLabel* lblTxtDeckungRechts = nullptr;
    QLabel* lblRechts = nullptr;
    QLabel* lblTxtLampchen = nullptr;
    QLabel* lblLampen = nullptr;
    QLabel* lblTxtRechenaufgaben = nullptr;
    QLabel* lblRechenaufgaben = nullptr;
    QLabel* lblTxtGesamtergebnis = nullptr;
    QLabel* lblGesamtergebnis = nullptr;
};

} // namespace cv
