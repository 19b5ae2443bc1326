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

    auto label
        = [this](QWidget* parent, const QString& text, int l, int t, int w, int h, bool bold, bool right) {
              auto* lbl = new QLabel(text, parent);
              lbl->setGeometry(l, t, w, h);
              lbl->setFont(resultFont(bold));
              lbl->setTextFormat(Qt::PlainText); // values may come from the seminar
              lbl->setAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
              return lbl;
          };
    QWidget* frame = fraTxtErgebnis;
    const QString design = QStringLiteral("0  (50 %)");
    lblTxtRichtigeEingaben = label(frame, QStringLiteral("Right inputs:"), 16, 24, 209, 17, false, false);
    lblRichtig = label(frame, design, 192, 24, 73, 17, false, true);
    lblTxtFalscheEingaben = label(frame, QStringLiteral("Wrong inputs:"), 16, 40, 209, 17, false, false);
    lblFalsch = label(frame, design, 200, 40, 65, 17, false, true);
    lblTxtFarbe
        = label(frame, QStringLiteral("Right recognition of the color:"), 16, 64, 209, 17, false, false);
    lblFarbe = label(frame, design, 200, 64, 65, 17, false, true);
    lblTxtAusrichtung
        = label(frame, QStringLiteral("Right recognition of the direction:"), 16, 80, 209, 17, false, false);
    lblAusrichtung = label(frame, design, 200, 80, 65, 17, false, true);
    lblTxtPunktzahl = label(
        frame, QStringLiteral("Right recognition of the dots number:"), 16, 96, 209, 17, false, false);
    lblPunktzahl = label(frame, design, 200, 96, 65, 17, false, true);
    lblTxtEingabezeit
        = label(frame, QStringLiteral("Average time per input:"), 16, 120, 209, 17, false, false);
    lblZeitProEingabe = label(frame, design, 200, 120, 65, 17, false, true);
    // The value labels overlap their captions: keep the captions underneath.
    for (QLabel* caption : { lblTxtRichtigeEingaben, lblTxtFalscheEingaben, lblTxtFarbe, lblTxtAusrichtung,
             lblTxtPunktzahl, lblTxtEingabezeit })
        caption->lower();

    auto* box = new QFrame(this);
    box->setGeometry(24, 194, 281, 25);
    box->setFrameShape(QFrame::Box);
    box->setFrameShadow(QFrame::Plain);
    lblTxtGesamtergebnis = label(this, QStringLiteral("Overall result:"), 40, 200, 113, 17, true, false);
    lblGesamtergebnis = label(this, QStringLiteral("0 %"), 232, 200, 57, 17, true, true);
    createCloseButton(QRect(208, 240, 97, 25));
}

void frmDETAuswertung::setResultLabels(const QStringList& results)
{
    QLabel* const labels[] = { lblGesamtergebnis, lblRichtig, lblFalsch, lblFarbe, lblAusrichtung,
        lblPunktzahl, lblZeitProEingabe };
    for (int i = 0; i < 7 && i < results.size(); ++i)
        labels[i]->setText(results.at(i));
}

} // namespace cv
