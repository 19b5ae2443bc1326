/*
 * Builds the fixed-size result window of the dice folding test. It holds a "Result" group with
 * four caption and value rows: right inputs, wrong inputs, average time per task and the bold
 * overall result. It registers the value labels overall first and adds a close button.
 */
#include "frmPPTAuswertung.h"

#include "modPPT.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace cv {

frmPPTAuswertung::frmPPTAuswertung(modPPT& module)
    : ResultWindowBase(module, QSize(297, 201))
{
    setObjectName(QStringLiteral("frmPPTAuswertung"));
    fraTxtErgebnis = new QGroupBox(QStringLiteral("Result"), this);
    fraTxtErgebnis->setGeometry(16, 16, 265, 121);
    fraTxtErgebnis->setFont(resultFont(true));

    // Every value ends at the same right edge; each reads "0" until it is filled.
    constexpr int valueRight = 249;
    // Each value label starts at valueLeft on its caption's top line and ends at x 249; for
    // example, valueLeft 128 gives a width of 121.
    auto row = [&](const QString& text, const QRect& caption, int valueLeft, bool bold, QLabel** captionLabel) {
        return addResultRow(fraTxtErgebnis, text, caption, QStringLiteral("0"),
            { valueLeft, caption.top(), valueRight - valueLeft, 17 }, bold, captionLabel);
    };
    lblRichtig = row(QStringLiteral("Right inputs:"), { 16, 24, 153, 17 }, 128, false, &lblTxtRichtigeEingaben);
    lblFalsch = row(QStringLiteral("Wrong inputs:"), { 16, 40, 153, 17 }, 136, false, &lblTxtFalscheEingaben);
    lblDurchschnittlZeit
        = row(QStringLiteral("Average time per task:"), { 16, 64, 201, 17 }, 120, false, &lblTxtZeitProAufgabe);
    lblGesamtergebnis
        = row(QStringLiteral("Overall result:"), { 16, 88, 145, 17 }, 128, true, &lblTxtGesamtergebnis);
    // The overall value comes first, then the three detail values in the order PptOutcome builds
    // its details.
    setResultValueLabels({ lblGesamtergebnis, lblRichtig, lblFalsch, lblDurchschnittlZeit });
    createCloseButton(QRect(104, 160, 89, 25));
}

} // namespace cv
