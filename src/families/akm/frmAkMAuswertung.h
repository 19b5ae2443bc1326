#pragma once
// The acoustical memory test's result window: editing time, block size and speed, the
// judged lines with right and wrong inputs, and the overall result.
#include "families/common/ResultWindowBase.h"

class QGroupBox;
class QLabel;

namespace cv {

class modAkM;

class frmAkMAuswertung : public ResultWindowBase {
    Q_OBJECT
public:
    explicit frmAkMAuswertung(modAkM& module);

    QLabel* lblTxtBearbeitungszeit = nullptr;
    QLabel* lblBearbeitungszeit = nullptr;
    QLabel* lblTxtBlockgroesse = nullptr;
    QLabel* lblBlockgroesse = nullptr;
    QLabel* lblTxtAnsagegeschwindigkeit = nullptr;
    QLabel* lblGeschwindigkeit = nullptr;
    QGroupBox* fraTxtErgebnis = nullptr;
    QLabel* lblTxtBearbeiteteZeilen = nullptr;
    QLabel* lblZeilen = nullptr;
    QLabel* lblTxtRichtigeEingaben = nullptr;
    QLabel* lblRichtig = nullptr;
    QLabel* lblTxtFalscheEingaben = nullptr;
    QLabel* lblFalsch = nullptr;
    QLabel* lblTxtGesamtergebnis = nullptr;
    QLabel* lblGesamtergebnis = nullptr;
};

} // namespace cv
