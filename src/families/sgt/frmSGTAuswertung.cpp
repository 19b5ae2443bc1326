/*
 * Builds the 329x209 result window. A "Result" group holds three caption/value rows for right,
 * wrong and missing inputs; below it a framed overall result row and a close button follow. The
 * value labels are handed to the base class in the order overall, right, wrong, none.
 */
#include "frmSGTAuswertung.h"

#include "modSGT.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace cv {

frmSGTAuswertung::frmSGTAuswertung(modSGT& module)
    : ResultWindowBase(module, QSize(329, 209))
{
    setObjectName(QStringLiteral("frmSGTAuswertung"));
    fraTxtErgebnis = new QGroupBox(QStringLiteral("Result"), this);
    fraTxtErgebnis->setGeometry(24, 16, 281, 89);
    fraTxtErgebnis->setFont(resultFont(true));
    // Each row puts its caption at x 16 and its value at x 176 inside the group, at tops 24, 40
    // and 56. It returns the caption label and sets `value` through the reference.
    auto row = [this](const QString& caption, int top, QLabel*& value) {
        QLabel* text = nullptr;
        value = addResultRow(fraTxtErgebnis, caption, { 16, top, 209, 17 }, QStringLiteral("0  (50 %)"),
            { 176, top, 89, 17 }, false, &text);
        return text;
    };
    lblTxtRichtigeEingaben = row(QStringLiteral("Right inputs:"), 24, lblRichtig);
    lblTxtFalscheEingaben = row(QStringLiteral("Wrong inputs:"), 40, lblFalsch);
    lblTxtKeineEingaben = row(QStringLiteral("No inputs:"), 56, lblKeine);
    // A plain box frame at y 122, 25 pixels high, drawn around the overall row at y 128.
    Label11 = new QLabel(this);
    Label11->setGeometry(24, 122, 281, 25);
    Label11->setFrameShape(QFrame::Box);
    lblGesamtergebnis = addResultRow(this, QStringLiteral("Overall result:"), { 40, 128, 113, 17 },
        QStringLiteral("0 %"), { 216, 128, 73, 17 }, true, &lblTxtGesamtergebnis);
    setResultValueLabels({ lblGesamtergebnis, lblRichtig, lblFalsch, lblKeine });
    createCloseButton(QRect(208, 168, 97, 25));
}

} // namespace cv
