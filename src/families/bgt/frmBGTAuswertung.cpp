/*
 * Builds the fixed-size result window at fixed pixel positions: a "Result" group with the right
 * and wrong input rows, a framed band holding the overall result, and a close button.
 */
#include "frmBGTAuswertung.h"

#include "modBGT.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace cv {

frmBGTAuswertung::frmBGTAuswertung(modBGT& module)
    : ResultWindowBase(module, QSize(329, 210))
{
    setObjectName(QStringLiteral("frmBGTAuswertung"));
    fraTxtErgebnis = new QGroupBox(QStringLiteral("Result"), this);
    fraTxtErgebnis->setGeometry(24, 16, 281, 73);
    fraTxtErgebnis->setFont(resultFont(true));
    lblRichtig = addResultRow(fraTxtErgebnis, QStringLiteral("Right inputs:"), { 16, 24, 209, 17 },
        QStringLiteral("0  (50 %)"), { 192, 24, 73, 17 }, false, &lblTxtRichtigeEingaben);
    lblFalsch = addResultRow(fraTxtErgebnis, QStringLiteral("Wrong inputs:"), { 16, 40, 209, 17 },
        QStringLiteral("0  (50 %)"), { 200, 40, 65, 17 }, false, &lblTxtFalscheEingaben);

    // The flat box behind the overall result.
    auto* box = new QFrame(this);
    box->setGeometry(24, 114, 281, 25);
    box->setFrameShape(QFrame::Box);
    box->setAutoFillBackground(true);
    lblGesamtergebnis = addResultRow(this, QStringLiteral("Overall result:"), { 40, 120, 113, 17 },
        QStringLiteral("0 %"), { 232, 120, 57, 17 }, true, &lblTxtGesamtergebnis);
    // The value labels are handed to the base with the overall result first, then the right and
    // wrong inputs.
    setResultValueLabels({ lblGesamtergebnis, lblRichtig, lblFalsch });
    createCloseButton(QRect(208, 168, 97, 25));
}

} // namespace cv
