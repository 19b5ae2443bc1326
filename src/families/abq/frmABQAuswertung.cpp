/*
 * Lays out the a/b/q result window of 329 x 201. A "Result" group box holds four rows, each a
 * caption and a value label that starts as "0", with a Close button below the box.
 */
#include "frmABQAuswertung.h"

#include "modABQ.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace cv {

frmABQAuswertung::frmABQAuswertung(modABQ& module)
    : ResultWindowBase(module, QSize(329, 201))
{
    setObjectName(QStringLiteral("frmABQAuswertung"));
    fraErgebnis = new QGroupBox(QStringLiteral("Result"), this);
    fraErgebnis->setGeometry(16, 16, 297, 121);
    fraErgebnis->setFont(resultFont(true));

    QWidget* frame = fraErgebnis;
    const QString design = QStringLiteral("0");
    // Rows sit 16 pixels apart. The overall row is set apart at 88 and is the only one passed
    // true.
    lblRichtig = addResultRow(frame, QStringLiteral("Right selected characters:"), { 16, 24, 209, 17 }, design,
        { 184, 24, 89, 17 }, false, &lblTxtRichtigMarkiert);
    lblNichtErkannt = addResultRow(frame, QStringLiteral("Non-recognized characters:"), { 16, 40, 217, 17 },
        design, { 184, 40, 89, 17 }, false, &lblTxtNichtErkannt);
    lblFalsch = addResultRow(frame, QStringLiteral("Wrong selected characters:"), { 16, 56, 201, 17 }, design,
        { 176, 56, 97, 17 }, false, &lblTxtFalschMarkiert);
    lblGesamtergebnis = addResultRow(frame, QStringLiteral("Overall result:"), { 16, 88, 145, 17 }, design,
        { 176, 88, 97, 17 }, true, &lblTxtGesamtergebnis);
    // The value labels go to the base in a different order from their layout: the overall result
    // first, then hits, misses and false marks.
    setResultValueLabels({ lblGesamtergebnis, lblRichtig, lblNichtErkannt, lblFalsch });
    createCloseButton(QRect(120, 160, 89, 25));
}

} // namespace cv
