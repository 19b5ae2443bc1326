#pragma once
// The running memory span test's result window: counted rounds, the time between two
// announced digits, right digits per round with the round rate, and the overall result.
#include "families/common/ResultWindowBase.h"

class QGroupBox;
class QLabel;

namespace cv {

class modRMS;

class frmRMSAuswertung : public ResultWindowBase {
    Q_OBJECT
public:
    explicit frmRMSAuswertung(modRMS& module);

    QGroupBox* fraTxtErgebnis = nullptr;
    QLabel* lblTxtAnzahlDurchgaenge = nullptr;
    QLabel* lblDurchgaenge = nullptr;
    QLabel* lblTxtZeitlicherAbstand = nullptr;
    QLabel* lblAbstandAnsagen = nullptr;
    QLabel* lblTxtRichtigProDurchgang = nullptr;
    QLabel* lblRichtig = nullptr;
    QLabel* lblTxtGesamtergebnis = nullptr;
    QLabel* lblGesamtergebnis = nullptr;
};

} // namespace cv
