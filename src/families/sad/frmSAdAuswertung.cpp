/*
 * Builds the symbol addition result window: a "Result" frame with six caption and value rows, plus
 * a close button. The values start as "0". setResultValueLabels receives them in one fixed order,
 * with the overall result first.
 */
#include "frmSAdAuswertung.h"

#include "modSAd.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace cv {

frmSAdAuswertung::frmSAdAuswertung(modSAd& module)
    : ResultWindowBase(module, QSize(305, 233))
{
    setObjectName(QStringLiteral("frmSAdAuswertung"));
    fraTxtErgebnis = new QGroupBox(QStringLiteral("Result"), this);
    fraTxtErgebnis->setGeometry(16, 16, 273, 153);
    fraTxtErgebnis->setFont(resultFont(true));

    // Each caption on its value's line.
    auto row = [this](const QString& caption, int top, int valueLeft, bool bold, QLabel*& value) {
        QLabel* text = nullptr;
        // The caption is 180 wide at left 16. The value label ends at 257: valueLeft 168 gives
        // width 89, and 160 gives width 97.
        value = addResultRow(fraTxtErgebnis, caption, { 16, top, 180, 17 }, QStringLiteral("0"),
            { valueLeft, top, 257 - valueLeft, 17 }, bold, &text);
        return text;
    };
    lblTxtBearbeiteteZeilen = row(QStringLiteral("Finished lines:"), 24, 168, false, lblZeilen);
    lblTxtBearbeiteteAufgabenProZeile
        = row(QStringLiteral("Finished tasks per line:"), 40, 168, false, lblAufgaben);
    lblTxtRichtigeEingaben = row(QStringLiteral("Right inputs:"), 64, 160, false, lblRichtig);
    lblTxtFalscheEingaben = row(QStringLiteral("Wrong inputs:"), 80, 168, false, lblFalsch);
    lblTxtNichtBearbeitet = row(QStringLiteral("Non-finished tasks:"), 96, 168, false, lblNichtBearbeitet);
    lblTxtGesamtergebnis = row(QStringLiteral("Overall result:"), 120, 160, true, lblGesamtergebnis);
    // This list is the order the base receives the value labels in; a new row must be placed in it
    // deliberately.
    setResultValueLabels({ lblGesamtergebnis, lblZeilen, lblAufgaben, lblRichtig, lblFalsch, lblNichtBearbeitet });
    createCloseButton(QRect(104, 192, 97, 25));
}

} // namespace cv
