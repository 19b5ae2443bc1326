#pragma once
// The a/b/q test's settings dialog: duration, clock, average distance and the three
// target letters.
#include "families/common/SettingsDialogBase.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace cv {

class modABQ;

class frmABQStart : public SettingsDialogBase {
    Q_OBJECT
public:
    explicit frmABQStart(modABQ& module);

    QLabel* lblTxtDauer = nullptr;
    QLineEdit* txtDauer = nullptr;
    QLabel* lblTxtMinuten = nullptr;
    QCheckBox* chkZeitAnzeigen = nullptr;
    QLabel* lblTxtAbstand = nullptr;
    QLineEdit* txtHaeufigkeit = nullptr;
    QLabel* lblTxtBuchstaben = nullptr;
    QLabel* lblTxtErkennen = nullptr;
    std::array<QLineEdit*, 3> txtErkennen {};

protected:
    void setEnglishTexts() override;
    // ABQDauer: the seconds stored from the boxes, or as the instructor sent them, which
    // need not be whole minutes (the box shows them rounded).
    int runSeconds() const override;

private:
    modABQ& m_abq;
};

} // namespace cv
