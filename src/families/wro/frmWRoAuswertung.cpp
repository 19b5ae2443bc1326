#include "frmWRoAuswertung.h"

#include "modWRo.h"

#include <QGroupBox>
#include <QLabel>

namespace cv {

frmWRoAuswertung::frmWRoAuswertung(modWRo& module)
    : ResultWindowBase(module, QSize(265, 217))
{
    setObjectName(QStringLiteral("frmWRoAuswertung"));
    fraTxtErgebnis = new QGroupBox(QStringLiteral("Result"), this);
    fraTxtErgebnis->setGeometry(16, 16, 233, 145);
    fraTxtErgebnis->setFont(resultFont(true));

    // Value labels end at 209 inside the frame.
    auto row = [this](const char* caption, int top, int valueWidth, bool bold) {
        return addResultRow(fraTxtErgebnis, QString::fromLatin1(caption), { 16, top, bold ? 145 : 153, 17 },
            QStringLiteral("0"), { 209 - valueWidth, top, valueWidth, 17 }, bold);
    };
    lblDrehungen = row("Rotations per round:", 24, 89, false);
    lblRichtig = row("Right inputs:", 48, 89, false);
    lblFalsch = row("Wrong inputs:", 64, 97, false);
    lblRichtigProMinute = row("Right inputs per minute:", 88, 89, false);
    lblGesamtergebnis = row("Overall result:", 112, 97, true);
    setResultValueLabels({ lblGesamtergebnis, lblDrehungen, lblRichtig, lblFalsch, lblRichtigProMinute });
    createCloseButton(QRect(88, 176, 89, 25));
}

} // namespace cv
