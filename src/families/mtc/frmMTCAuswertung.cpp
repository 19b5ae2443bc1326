/*
 * Builds the multitasking coordination result window: a "Result" group with one caption-and-value
 * row per task, then a boxed overall row, all at fixed pixel positions. The four value labels are
 * registered with the base class in the order overall, horizon, instrument, call sign.
 */
#include "frmMTCAuswertung.h"

#include "modMTC.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>

namespace cv {

frmMTCAuswertung::frmMTCAuswertung(modMTC& module)
    : ResultWindowBase(module, QSize(329, 227))
{
    setObjectName(QStringLiteral("frmMTCAuswertung"));
    fraTxtErgebnis = new QGroupBox(QStringLiteral("Result"), this);
    fraTxtErgebnis->setGeometry(24, 16, 281, 89);
    fraTxtErgebnis->setFont(resultFont(true));

    const QString design = QStringLiteral("0  (50 %)");
    // Each task's value label starts at valueLeft and always ends at x 265, so the horizon row
    // starting at 192 is 73 pixels wide and the two rows starting at 200 are 65 wide.
    auto row = [&](const QString& text, int top, int valueLeft, QLabel** caption) {
        return addResultRow(fraTxtErgebnis, text, { 16, top, 209, 17 }, design,
            { valueLeft, top, 265 - valueLeft, 17 }, false, caption);
    };
    lblHorizont = row(QStringLiteral("Artificial horizon task:"), 24, 192, &lblTxtHorizont);
    lblInstrument = row(QStringLiteral("Instrument task:"), 40, 200, &lblTxtInstrument);
    lblRufzeichen = row(QStringLiteral("Call sign task:"), 56, 200, &lblTxtRufzeichen);

    auto* box = new QFrame(this);
    box->setGeometry(24, 130, 281, 25);
    box->setFrameShape(QFrame::Box);
    box->setFrameShadow(QFrame::Plain);
    lblGesamtergebnis = addResultRow(this, QStringLiteral("Overall result:"), { 40, 136, 113, 17 },
        QStringLiteral("0 %"), { 200, 136, 89, 17 }, true, &lblTxtGesamtergebnis);
    setResultValueLabels({ lblGesamtergebnis, lblHorizont, lblInstrument, lblRufzeichen });
    createCloseButton(QRect(208, 184, 97, 25));
}

} // namespace cv
