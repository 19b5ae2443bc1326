#pragma once
// The dice folding test's result window: right and wrong inputs, the average time per
// task with its time score, and the overall result.
#include "families/common/ResultWindowBase.h"

class QGroupBox;
class QLabel;

namespace cv {

class modPPT;

class frmPPTAuswertung : public ResultWindowBase {
    Q_OBJECT
public:
    explicit frmPPTAuswertung(modPPT& module);

    QGroupBox* fraTxtErgebnis = nullptr;
    QLabel* lblTxtRichtigeEingaben = nullptr;
    QLabel* lblRichtig = nullptr;
    QLabel* lblTxtFalscheEingaben = nullptr;
    QLabel* lblFalsch = nullptr;
    QLabel* lblTxtZeitProAufgabe = nullptr;
    QLabel* lblDurchschnittlZeit = nullptr;
    QLabel* lblTxtGesamtergebnis = nullptr;
    QLabel* lblGesamtergebnis = nullptr;
};

} // namespace cv
