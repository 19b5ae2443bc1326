/*
 * Lays out the result window at fixed pixel places: a "Result" group with right and wrong inputs
 * and tracking, each a caption and a placeholder value, then a framed row for the overall result
 * and a close button. Each value label is also kept in the member named for it, for later filling.
 */
#include "frmBTrAuswertung.h"

#include "modBTr.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>

namespace cv {

frmBTrAuswertung::frmBTrAuswertung(modBTr& module)
    : ResultWindowBase(module, QSize(329, 235))
{
    setObjectName(QStringLiteral("frmBTrAuswertung"));
    fraTxtErgebnis = new QGroupBox(QStringLiteral("Result"), this);
    fraTxtErgebnis->setGeometry(24, 16, 281, 97);
    fraTxtErgebnis->setFont(resultFont(true));
    lblRichtig = addResultRow(fraTxtErgebnis, QStringLiteral("Right inputs:"), {16, 24, 209, 17},
        QStringLiteral("0  (50 %)"), {192, 24, 73, 17}, false, &lblTxtRichtigeEingaben);
    lblFalsch = addResultRow(fraTxtErgebnis, QStringLiteral("Wrong inputs:"), {16, 40, 209, 17},
        QStringLiteral("0  (50 %)"), {200, 40, 65, 17}, false, &lblTxtFalscheEingaben);
    lblTracking = addResultRow(fraTxtErgebnis, QStringLiteral("Tracking:"), {16, 64, 209, 17}, QStringLiteral("0"),
        {200, 64, 65, 17}, false, &lblTxtTracking);

    // The flat box behind the overall result.
    auto* box = new QFrame(this);
    // Made before the overall result's labels, so that those later siblings lie on top of the
    // frame and stay visible.
    box->setGeometry(24, 139, 281, 25);
    box->setFrameShape(QFrame::Box);
    box->setAutoFillBackground(true);
    lblGesamtergebnis = addResultRow(this, QStringLiteral("Overall result:"), {40, 144, 113, 17},
        QStringLiteral("0 %"), {232, 144, 57, 17}, true, &lblTxtGesamtergebnis);
    // Overall result first, then the three details in message order.
    setResultValueLabels({lblGesamtergebnis, lblRichtig, lblFalsch, lblTracking});
    createCloseButton(QRect(208, 192, 97, 25));
}

} // namespace cv
