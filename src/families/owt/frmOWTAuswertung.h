#pragma once
// The optical perception test's result window: right and wrong inputs and the overall
// result.
#include "families/common/ResultWindowBase.h"

class QGroupBox;
class QLabel;

namespace cv {

class modOWT;

class frmOWTAuswertung : public ResultWindowBase {
    Q_OBJECT
public:
    explicit frmOWTAuswertung(modOWT& module);

    QGroupBox* fraTxtErgebnis = nullptr;
    QLabel* lblTxtRichtigeEingaben = nullptr;
    QLabel* lblRichtig = nullptr;
    QLabel* lblTxtFalscheEingaben = nullptr;
    QLabel* lblFalsch = nullptr;
    QLabel* lblTxtGesamtergebnis = nullptr;
    QLabel* lblGesamtergebnis = nullptr;
};

} // namespace cv
