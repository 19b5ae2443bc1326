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

    auto row = [this](const QString& caption, int top, int valueLeft, bool bold, QLabel*& value) {
        auto* text = new QLabel(caption, fraTxtErgebnis);
        text->setGeometry(16, top, 180, 17);
        text->setFont(resultFont(bold));
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop); // on its value's line
        value = new QLabel(QStringLiteral("0"), fraTxtErgebnis);
        value->setGeometry(valueLeft, top, 257 - valueLeft, 17);
        value->setFont(resultFont(bold));
        value->setTextFormat(Qt::PlainText); // values may come from the seminar
        value->setAlignment(Qt::AlignRight | Qt::AlignTop);
        value->setAttribute(Qt::WA_TranslucentBackground);
        return text;
    };
    lblTxtBearbeiteteZeilen = row(QStringLiteral("Finished lines:"), 24, 168, false, lblZeilen);
    lblTxtBearbeiteteAufgabenProZeile
        = row(QStringLiteral("Finished tasks per line:"), 40, 168, false, lblAufgaben);
    lblTxtRichtigeEingaben = row(QStringLiteral("Right inputs:"), 64, 160, false, lblRichtig);
    lblTxtFalscheEingaben = row(QStringLiteral("Wrong inputs:"), 80, 168, false, lblFalsch);
    lblTxtNichtBearbeitet = row(QStringLiteral("Non-finished tasks:"), 96, 168, false, lblNichtBearbeitet);
    lblTxtGesamtergebnis = row(QStringLiteral("Overall result:"), 120, 160, true, lblGesamtergebnis);
    createCloseButton(QRect(104, 192, 97, 25));
}

void frmSAdAuswertung::setResultLabels(const QStringList& results)
{
    QLabel* const labels[]
        = { lblGesamtergebnis, lblZeilen, lblAufgaben, lblRichtig, lblFalsch, lblNichtBearbeitet };
    for (int i = 0; i < 6 && i < results.size(); ++i)
        labels[i]->setText(results.at(i));
}

} // namespace cv
