/*
 * Builds the TOM result window's fixed layout: one group box holding five caption and value rows,
 * with a close button below it. The row helper places each pair through addResultRow and hands
 * back both labels. The value labels are then passed to setResultValueLabels in one fixed order.
 */
#include "frmTOMAuswertung.h"

#include "modTOM.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace cv {

frmTOMAuswertung::frmTOMAuswertung(modTOM& module)
    : ResultWindowBase(module, QSize(329, 209))
{
    setObjectName(QStringLiteral("frmTOMAuswertung"));
    fraTxtErgebnis = new QGroupBox(QStringLiteral("Result"), this);
    fraTxtErgebnis->setGeometry(16, 16, 297, 129);
    fraTxtErgebnis->setFont(resultFont(true));

    // Each value label runs from valueLeft to x 273, so valueLeft 184 gives a width of 89 and 176
    // a width of 97. The caption is 233 wide, or 145 in the bold row. The value label comes back
    // through the reference and the caption as the return value.
    auto row = [this](const QString& caption, int top, int valueLeft, bool bold, QLabel*& value) {
        QLabel* text = nullptr;
        value = addResultRow(fraTxtErgebnis, caption, { 16, top, bold ? 145 : 233, 17 }, QStringLiteral("0"),
            { valueLeft, top, 273 - valueLeft, 17 }, bold, &text);
        return text;
    };
    lblTxtDeckungLinks
        = row(QStringLiteral("Overlap of left reticle with left cross:"), 24, 184, false, lblLinks);
    lblTxtDeckungRechts
        = row(QStringLiteral("Overlap of right recticle with right cross:"), 40, 184, false, lblRechts);
    lblTxtLampchen = row(QStringLiteral("Flash at the four lamps recognized:"), 56, 176, false, lblLampen);
    lblTxtRechenaufgaben
        = row(QStringLiteral("Correctly solved arithmetic problems:"), 72, 176, false, lblRechenaufgaben);
    // The overall row leaves a gap of one row after the task rows (top 104 rather than 88) and is
    // the only bold one.
    lblTxtGesamtergebnis = row(QStringLiteral("Overall result:"), 104, 176, true, lblGesamtergebnis);
    // This order puts the overall result first, although it is shown last on screen.
    setResultValueLabels({ lblGesamtergebnis, lblLinks, lblRechts, lblLampen, lblRechenaufgaben });
    createCloseButton(QRect(120, 168, 89, 25));
}

} // namespace cv
