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

    auto label = [this](const QString& text, int l, int t, int w, int h, bool bold, bool right) {
        auto* lbl = new QLabel(text, fraErgebnis);
        lbl->setGeometry(l, t, w, h);
        lbl->setFont(resultFont(bold));
        lbl->setTextFormat(Qt::PlainText); // values may come from the seminar
        lbl->setAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
        return lbl;
    };
    lblTxtRichtigMarkiert
        = label(QStringLiteral("Right selected characters:"), 16, 24, 209, 17, false, false);
    lblRichtig = label(QStringLiteral("0"), 184, 24, 89, 17, false, true);
    lblTxtNichtErkannt = label(QStringLiteral("Non-recognized characters:"), 16, 40, 217, 17, false, false);
    lblNichtErkannt = label(QStringLiteral("0"), 184, 40, 89, 17, false, true);
    lblTxtFalschMarkiert = label(QStringLiteral("Wrong selected characters:"), 16, 56, 201, 17, false, false);
    lblFalsch = label(QStringLiteral("0"), 176, 56, 97, 17, false, true);
    lblTxtGesamtergebnis = label(QStringLiteral("Overall result:"), 16, 88, 145, 17, true, false);
    lblGesamtergebnis = label(QStringLiteral("0"), 176, 88, 97, 17, true, true);
    createCloseButton(QRect(120, 160, 89, 25));
}

void frmABQAuswertung::setResultLabels(const QStringList& results)
{
    QLabel* const labels[] = { lblGesamtergebnis, lblRichtig, lblNichtErkannt, lblFalsch };
    for (int i = 0; i < 4 && i < results.size(); ++i)
        labels[i]->setText(results.at(i));
}

} // namespace cv
