#pragma once
// The symbols memory test's result window: right, wrong and missing answers with their
// shares, and the overall result.
#include "families/common/ResultWindowBase.h"

class QGroupBox;
class QLabel;

namespace cv {

class modSGT;

class frmSGTAuswertung : public ResultWindowBase {
    Q_OBJECT
public:
    explicit frmSGTAuswertung(modSGT& module);

    QGroupBox* fraTxtErgebnis = nullptr;
    QLabel* lblTxtRichtigeEingaben = nullptr;
    QLabel* lblRichtig = nullptr;
    QLabel* lblTxtFalscheEingaben = nullptr;
    QLabel* lblFalsch = nullptr;
    QLabel* lblTxtKeineEingaben = nullptr;
    QLabel* lblKeine = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* lblTxtGesamtergebnis = nullptr;
    QLabel* lblGesamtergebnis = nullptr;
};

} // namespace cv
