#pragma once
// The character memory test's settings dialog: duration, the mode table (four fixed
// sizes and the free sizes), display time of a memory set, probes per set, vowels and
// feedback.
#include "families/common/SettingsDialogBase.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace cv {

class modBGT;

class frmBGTStart : public SettingsDialogBase {
    Q_OBJECT
public:
    explicit frmBGTStart(modBGT& module);

    void optModus_Click(int index);
    void SetACConfig(const QStringList& configs, bool onlyViewConfig = false) override;

    QLabel* lblTxtDauer = nullptr;
    QLineEdit* txtDauer = nullptr;
    QLabel* lblTxtMinuten = nullptr;
    QLabel* lblTxtModus = nullptr;
    QLabel* lblTxtMenge = nullptr;
    QLabel* lblTxtAbfrage = nullptr;
    std::array<QRadioButton*, 5> optModus {};
    std::array<QLabel*, 5> lblTxtMengeN {}; // lblTxtMenge1 to lblTxtMenge5
    std::array<QLabel*, 5> lblTxtAbfrageN {}; // lblTxtAbfrage1 to lblTxtAbfrage5
    QLabel* lblBuchstabenanzahl = nullptr;
    QLineEdit* txtGedaechtnismenge = nullptr;
    QLineEdit* txtAbfrage = nullptr;
    QLabel* lblTxtEinblendedauer = nullptr;
    QLineEdit* txtEinblendedauer = nullptr;
    QLabel* lblTxtSekunden = nullptr;
    QLabel* lblTxtAnzahlAbfragen = nullptr;
    QLineEdit* txtAbfrageanzahl = nullptr;
    QLabel* lblTxtAbfragen = nullptr;
    QLabel* lblTxtOptionen = nullptr;
    QCheckBox* chkVokale = nullptr;
    QCheckBox* chkFeedback = nullptr;

protected:
    void setEnglishTexts() override;
};

} // namespace cv
