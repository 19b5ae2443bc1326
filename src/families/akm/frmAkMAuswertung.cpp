/*
 * Lays out the result window with fixed pixel positions. Three rows at the top hold the editing
 * time, block size and speed. A "Result" group holds the edited lines and the right and wrong
 * inputs, and a framed row below holds the overall result. Each addResultRow call returns the
 * value label and hands back the caption label through its last argument. All value labels then go
 * to the base class in one list.
 */
#include "frmAkMAuswertung.h"

#include "modAkM.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace cv {

frmAkMAuswertung::frmAkMAuswertung(modAkM& module)
    : ResultWindowBase(module, QSize(329, 313))
{
    setObjectName(QStringLiteral("frmAkMAuswertung"));
    lblBearbeitungszeit = addResultRow(this, QStringLiteral("Editing time: "), { 24, 24, 113, 17 }, QString(),
        { 184, 24, 121, 17 }, true, &lblTxtBearbeitungszeit);
    lblBlockgroesse = addResultRow(this, QStringLiteral("Block size:"), { 24, 40, 113, 17 }, QString(),
        { 184, 40, 121, 17 }, true, &lblTxtBlockgroesse);
    lblGeschwindigkeit = addResultRow(this, QStringLiteral("Announcement speed:"), { 24, 56, 153, 17 },
        QString(), { 184, 56, 121, 17 }, true, &lblTxtAnsagegeschwindigkeit);

    fraTxtErgebnis = new QGroupBox(QStringLiteral("Result"), this);
    fraTxtErgebnis->setGeometry(24, 96, 281, 97);
    fraTxtErgebnis->setFont(resultFont(true));
    // Rows inside the group box are placed relative to the box, not the window.
    lblZeilen = addResultRow(fraTxtErgebnis, QStringLiteral("Edited lines:"), { 16, 24, 209, 17 }, QString(),
        { 200, 24, 65, 17 }, false, &lblTxtBearbeiteteZeilen);
    lblRichtig = addResultRow(fraTxtErgebnis, QStringLiteral("Right inputs:"), { 16, 48, 209, 17 }, QString(),
        { 184, 48, 81, 17 }, false, &lblTxtRichtigeEingaben);
    lblFalsch = addResultRow(fraTxtErgebnis, QStringLiteral("Wrong inputs:"), { 16, 64, 209, 17 }, QString(),
        { 184, 64, 81, 17 }, false, &lblTxtFalscheEingaben);

    // The flat box behind the overall result.
    auto* box = new QFrame(this);
    // The frame is created before the overall-result labels, so those later siblings are stacked
    // above it and stay visible.
    box->setGeometry(24, 219, 281, 25);
    box->setFrameShape(QFrame::Box);
    box->setAutoFillBackground(true);
    lblGesamtergebnis = addResultRow(this, QStringLiteral("Overall result:"), { 40, 224, 113, 17 }, QString(),
        { 232, 224, 57, 17 }, true, &lblTxtGesamtergebnis);
    // The list starts with the overall result, unlike the order of the layout.
    setResultValueLabels({ lblGesamtergebnis, lblBearbeitungszeit, lblBlockgroesse, lblGeschwindigkeit, lblZeilen,
        lblRichtig, lblFalsch });
    createCloseButton(QRect(208, 272, 97, 25));
}

} // namespace cv
