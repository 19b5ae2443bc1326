/*
 * Builds the fixed-size result window: a "Result" group box with four caption and value rows, the
 * overall result in bold, and a close button below.
 */
#include "frmRPTAuswertung.h"

#include "modRPT.h"

#include <QGroupBox>
#include <QLabel>

namespace cv {

frmRPTAuswertung::frmRPTAuswertung(modRPT& module)
    : ResultWindowBase(module, QSize(297, 217))
{
    setObjectName(QStringLiteral("frmRPTAuswertung"));
    fraTxtErgebnis = new QGroupBox(QStringLiteral("Result"), this);
    fraTxtErgebnis->setGeometry(16, 16, 265, 132);
    fraTxtErgebnis->setFont(resultFont(true));

    // Value labels end at 241 inside the frame.
    auto row = [this](const char* caption, int top, int captionWidth, int valueWidth, bool bold) {
        return addResultRow(fraTxtErgebnis, QString::fromUtf8(caption), { 16, top, captionWidth, 17 },
            QStringLiteral("0"), { 241 - valueWidth, top, valueWidth, 17 }, bold);
    };
    lblRichtig = row("Right inputs:", 27, 153, 97, false);
    lblFalsch = row("Wrong inputs_", 43, 153, 97, false);
    lblEingabezeit = row("Average input time:", 72, 169, 89, false);
    lblGesamtergebnis = row("Overall result:", 100, 145, 89, true);
    // The labels are handed over with the overall result first, unlike their top-to-bottom order.
    setResultValueLabels({ lblGesamtergebnis, lblRichtig, lblFalsch, lblEingabezeit });
    createCloseButton(QRect(104, 176, 89, 25));
}

} // namespace cv
