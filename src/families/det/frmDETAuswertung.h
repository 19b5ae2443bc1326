#pragma once
// The triangle test's result window: right and wrong inputs, the recognition of each
// property, the average time per input and the overall result.
#include "families/common/ResultWindowBase.h"

class QGroupBox;
class QLabel;

namespace cv {

class modDET;

class frmDETAuswertung : public ResultWindowBase {
    Q_OBJECT
public:
    explicit frmDETAuswertung(modDET& module);

    QGroupBox* fraTxtErgebnis = nullptr;
    QLabel* lblTxtRichtigeEingaben = nullptr;
    QLabel* lblRichtig = nullptr;
    QLabel* lblTxtFalscheEingaben = nullptr;
    QLabel* lblFalsch = nullptr;
    QLabel* lblTxtFarbe = nullptr;
    QLabel* lblFarbe = nullptr;
    QLabel* lblTxtAusrichtung = nullptr;
    QLabel* lblAusrichtung = nullptr;
    QLabel* lblTxtPunktzahl = nullptr;
    QLabel* lblPunktzahl = nullptr;
    QLabel* lblTxtEingabezeit = nullptr;
    QLabel* lblZeitProEingabe = nullptr;
    QLabel* lblTxtGesamtergebnis = nullptr;
    QLabel* lblGesamtergebnis = nullptr;
};

} // namespace cv
