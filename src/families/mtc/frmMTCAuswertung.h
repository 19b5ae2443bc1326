#pragma once
// The multitasking coordination test's result window: the three task results and the
// overall result; a level shows only the lines of the tasks it ran.
#include "families/common/ResultWindowBase.h"

class QGroupBox;
class QLabel;

namespace cv {

class modMTC;

class frmMTCAuswertung : public ResultWindowBase {
    Q_OBJECT
public:
    explicit frmMTCAuswertung(modMTC& module);

    QGroupBox* fraTxtErgebnis = nullptr;
    QLabel* lblTxtHorizont = nullptr;
    QLabel* lblHorizont = nullptr;
    QLabel* lblTxtInstrument = nullptr;
    QLabel* lblInstrument = nullptr;
    QLabel* lblTxtRufzeichen = nullptr;
    QLabel* lblRufzeichen = nullptr;
    QLabel* lblTxtGesamtergebnis = nullptr;
    QLabel* lblGesamtergebnis = nullptr;
};

} // namespace cv
