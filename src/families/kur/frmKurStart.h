#pragma once
// The bend counting test's settings dialog: duration, bends per path and which bends to
// count. Its messages are German.
#include "families/common/SettingsDialogBase.h"

#include <array>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace cv {

class modKur;

class frmKurStart : public SettingsDialogBase {
    Q_OBJECT
public:
    explicit frmKurStart(modKur& module);

    QLabel* lblDauer = nullptr;
    QLineEdit* txtDauer = nullptr;
    QLabel* lblMinuten = nullptr;
    QLabel* lblAnzahlKurven = nullptr;
    QLineEdit* txtKurven = nullptr;
    QLabel* lblKurven = nullptr;
    QLabel* lblWasZaehlen = nullptr;
    std::array<QRadioButton*, 3> optKurvenart {};
    QLabel* lblKurvenart2Zeile2 = nullptr;

protected:
    void setEnglishTexts() override;
    QString digitsOnlyMessage() const override;
};

} // namespace cv
