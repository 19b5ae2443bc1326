#pragma once
// The a/b/q result window: hits, misses and false marks with their shares, and the
// overall result.
#include "families/common/ResultWindowBase.h"

class QGroupBox;
class QLabel;

namespace cv {

class modABQ;

class frmABQAuswertung : public ResultWindowBase {
    Q_OBJECT
public:
    explicit frmABQAuswertung(modABQ& module);

    QGroupBox* fraErgebnis = nullptr;
    QLabel* lblTxtRichtigMarkiert = nullptr;
    QLabel* lblRichtig = nullptr;
    QLabel* lblTxtNichtErkannt = nullptr;
    QLabel* lblNichtErkannt = nullptr;
    QLabel* lblTxtFalschMarkiert = nullptr;
    QLabel* lblFalsch = nullptr;
    QLabel* lblTxtGesamtergebnis = nullptr;
    QLabel* lblGesamtergebnis = nullptr;
};

} // namespace cv
