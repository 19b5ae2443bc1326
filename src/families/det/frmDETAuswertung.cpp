/*
 * Builds the triangle test's result window. A group box holds six caption and value rows, and a
 * boxed row below it shows the overall result. The value labels are handed to the base window,
 * with the overall label first. The window closes with a button from the base class.
 */
#include "frmDETAuswertung.h"

#include "modDET.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace cv {

frmDETAuswertung::frmDETAuswertung(modDET& module)
    : ResultWindowBase(module, QSize(329, 284))
{
    setObjectName(QStringLiteral("frmDETAuswertung"));
    fraTxtErgebnis = new QGroupBox(QStringLiteral("Result"), this);
    fraTxtErgebnis->setGeometry(24, 16, 281, 153);
    fraTxtErgebnis->setFont(resultFont(true));

    QWidget* frame = fraTxtErgebnis;
    const QString design = QStringLiteral("0  (50 %)");
    const QRect caption(16, 0, 209, 17);
    // Each row's caption keeps the caption rectangle's left edge, moved down by `top`. Its value
    // rectangle runs from `valueLeft` to x = 265. So 192 gives a width of 73 and 200 gives 65.
    // `design` is the sample text every value label starts with.
    auto row = [&](const QString& text, int top, int valueLeft, QLabel** captionLabel) {
        return addResultRow(frame, text, caption.translated(0, top), design,
            { valueLeft, top, 265 - valueLeft, 17 }, false, captionLabel);
    };
    lblRichtig = row(QStringLiteral("Right inputs:"), 24, 192, &lblTxtRichtigeEingaben);
    lblFalsch = row(QStringLiteral("Wrong inputs:"), 40, 200, &lblTxtFalscheEingaben);
    lblFarbe = row(QStringLiteral("Right recognition of the color:"), 64, 200, &lblTxtFarbe);
    lblAusrichtung = row(QStringLiteral("Right recognition of the direction:"), 80, 200, &lblTxtAusrichtung);
    lblPunktzahl = row(QStringLiteral("Right recognition of the dots number:"), 96, 200, &lblTxtPunktzahl);
    lblZeitProEingabe = row(QStringLiteral("Average time per input:"), 120, 200, &lblTxtEingabezeit);

    // This is only a drawn outline, 194 to 219 high. The overall row is added to the window
    // itself, not to this frame, at y = 200, so it sits inside the outline.
    auto* box = new QFrame(this);
    box->setGeometry(24, 194, 281, 25);
    box->setFrameShape(QFrame::Box);
    box->setFrameShadow(QFrame::Plain);
    lblGesamtergebnis = addResultRow(this, QStringLiteral("Overall result:"), { 40, 200, 113, 17 },
        QStringLiteral("0 %"), { 232, 200, 57, 17 }, true, &lblTxtGesamtergebnis);
    // The order is the overall result, then the rows from top to bottom.
    setResultValueLabels({ lblGesamtergebnis, lblRichtig, lblFalsch, lblFarbe, lblAusrichtung, lblPunktzahl,
        lblZeitProEingabe });
    createCloseButton(QRect(208, 240, 97, 25));
}

} // namespace cv
