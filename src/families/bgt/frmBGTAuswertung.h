#pragma once
// The character memory test's result window: right and wrong inputs with their shares,
// and the overall result.
#include "families/common/ResultWindowBase.h"

class QGroupBox;
class QLabel;

namespace cv {

class modBGT;

class frmBGTAuswertung : public ResultWindowBase {
    Q_OBJECT
public:
    explicit frmBGTAuswertung(modBGT& module);

    QGroupBox* fraTxtErgebnis = nullptr;
    QLabel* lblTxtRichtigeEingaben = nullptr;
    QLabel* lblRichtig = nullptr;
    QLabel* lblTxtFalscheEingaben = nullptr;
    QLabel* lblFalsch = nullptr;
    QLabel* lblTxtGesamtergebnis = nullptr;
    QLabel* lblGesamtergebnis = nullptr;
};

} // namespace cv
