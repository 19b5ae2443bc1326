/*
 * Builds the running memory span result window: a "Result" group with three rows, a framed
 * overall-result row beneath it, and a close button. Each addResultRow call creates a caption and
 * a value label, returns the value label, and stores the caption through its last argument.
 */
#include "frmRMSAuswertung.h"

#include "modRMS.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>

namespace cv {

frmRMSAuswertung::frmRMSAuswertung(modRMS& module)
    : ResultWindowBase(module, QSize(329, 228))
{
    setObjectName(QStringLiteral("frmRMSAuswertung"));
    const QString detailDesign = QStringLiteral("0  (50 %)");
    fraTxtErgebnis = new QGroupBox(QStringLiteral("Result"), this);
    fraTxtErgebnis->setGeometry(24, 16, 281, 97);
    fraTxtErgebnis->setFont(resultFont(true));
    lblDurchgaenge = addResultRow(fraTxtErgebnis, QStringLiteral("Number of rounds:"), { 16, 24, 209, 17 },
        detailDesign, { 192, 24, 73, 17 }, false, &lblTxtAnzahlDurchgaenge);
    lblAbstandAnsagen = addResultRow(fraTxtErgebnis, QStringLiteral("Time difference between announcements:"),
        { 16, 40, 209, 17 }, detailDesign, { 200, 40, 65, 17 }, false, &lblTxtZeitlicherAbstand);
    lblRichtig = addResultRow(fraTxtErgebnis, QStringLiteral("Right numbers per round:"), { 16, 64, 209, 17 },
        detailDesign, { 200, 64, 65, 17 }, false, &lblTxtRichtigProDurchgang);

    // The flat box behind the overall result.
    auto* box = new QFrame(this);
    // The frame spans top 138 to 163 and so surrounds the overall-result row at top 144.
    box->setGeometry(24, 138, 281, 25);
    box->setFrameShape(QFrame::Box);
    box->setAutoFillBackground(true);
    lblGesamtergebnis = addResultRow(this, QStringLiteral("Overall result:"), { 40, 144, 161, 17 },
        QStringLiteral("0 %"), { 232, 144, 57, 17 }, true, &lblTxtGesamtergebnis);
    // The overall label comes first, then the detail labels in the order of the three detail texts
    // that RmsOutcome builds: rounds, interval, right digits.
    setResultValueLabels({ lblGesamtergebnis, lblDurchgaenge, lblAbstandAnsagen, lblRichtig });
    createCloseButton(QRect(208, 184, 97, 25));
}

} // namespace cv
