/*
 * Builds the fixed 329 x 185 result window of the optical perception test. It holds a "Result"
 * group with rows for right inputs, wrong inputs and the overall result, plus a close button.
 */
#include "frmOWTAuswertung.h"

#include "modOWT.h"

#include <QGroupBox>
#include <QLabel>

namespace cv {

frmOWTAuswertung::frmOWTAuswertung(modOWT& module)
    : ResultWindowBase(module, QSize(329, 185))
{
    setObjectName(QStringLiteral("frmOWTAuswertung"));
    fraTxtErgebnis = new QGroupBox(QStringLiteral("Result"), this);
    fraTxtErgebnis->setGeometry(16, 16, 297, 105);
    fraTxtErgebnis->setFont(resultFont(true));

    // Every value label starts with "0" until the outcome fills it.
    const QString design = QStringLiteral("0");
    lblRichtig = addResultRow(fraTxtErgebnis, QStringLiteral("Right inputs:"), { 16, 24, 153, 17 }, design,
        { 184, 24, 89, 17 }, false, &lblTxtRichtigeEingaben);
    lblFalsch = addResultRow(fraTxtErgebnis, QStringLiteral("Wrong inputs / not identified:"), { 16, 40, 201, 17 },
        design, { 176, 40, 97, 17 }, false, &lblTxtFalscheEingaben);
    lblGesamtergebnis = addResultRow(fraTxtErgebnis, QStringLiteral("Overall result:"), { 16, 72, 145, 17 },
        design, { 176, 72, 97, 17 }, true, &lblTxtGesamtergebnis);
    // The labels are passed as overall, right, wrong, which differs from their order on screen.
    setResultValueLabels({ lblGesamtergebnis, lblRichtig, lblFalsch });
    createCloseButton(QRect(120, 144, 89, 25));
}

} // namespace cv
