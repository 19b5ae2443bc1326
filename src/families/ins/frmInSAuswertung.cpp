/*
 * Builds the instruments test's result window: a "Result" group with rows for right and wrong
 * inputs, mean input time and overall result, two legend lines, and a chart view with four edge
 * labels and a hidden overlay label. showChart fills the chart and its top-left time label.
 * SetResultValues, after the base class has filled the rows, empties the chart and shows the
 * overlay text instead. Geometry is given in twips through TwipsRect, and the window size in twips
 * divided by 15.
 */
#include "frmInSAuswertung.h"

#include "InsDialView.h"
#include "modInS.h"

#include "families/common/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace cv {

namespace {
// A legend line of the chart's colour.
void legendLine(QWidget* parent, int top, const QColor& colour)
{
    auto* line = new QWidget(parent);
    // Placed at 4560 twips, right of the value column, and 15 twips high, so it shows as a thin
    // line.
    line->setGeometry(TwipsRect(4560, top, 960, 15));
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
}
} // namespace

frmInSAuswertung::frmInSAuswertung(modInS& module)
    : ResultWindowBase(module, QSize(6255 / 15, 5400 / 15))
{
    setObjectName(QStringLiteral("frmInSAuswertung"));
    fraTxtErgebnis = new QGroupBox(QStringLiteral("Result"), this);
    fraTxtErgebnis->setGeometry(TwipsRect(240, 240, 5775, 3975));
    fraTxtErgebnis->setFont(resultFont(true));

    auto row = [this](const QString& caption, int top, bool bold) {
        // The caption column starts at 240 twips and is 2600 wide, and the value column starts at
        // 2880 and is 1560 wide; each value starts as "0".
        return addResultRow(fraTxtErgebnis, caption, TwipsRect(240, top, 2600, 255), QStringLiteral("0"),
            TwipsRect(2880, top, 1560, 255), bold);
    };
    lblRichtig = row(QStringLiteral("Right inpits:"), 360, false);
    lblFalsch = row(QStringLiteral("Wrong inputs:"), 600, false);
    lblEingabedauer = row(QStringLiteral("Average input duration:"), 960, false);
    // Green matches the chart's "% correct" labels and blue the answer-time labels.
    legendLine(fraTxtErgebnis, 600, QColor(0, 192, 0));
    legendLine(fraTxtErgebnis, 1080, QColor(0, 0, 192));

    lblTxtTestverlauf = new QLabel(QStringLiteral("Test progression:"), fraTxtErgebnis);
    lblTxtTestverlauf->setFont(resultFont());
    lblTxtTestverlauf->move(TwipsRect(240, 1560, 0, 0).topLeft());
    lblTxtTestverlauf->adjustSize();

    picGraph = new InsChartView(fraTxtErgebnis);
    picGraph->setGeometry(TwipsRect(240, 1800, 5295, 1215));
    QFont small(QStringLiteral("Arial"));
    small.setPixelSize(9); // 6.75 pt
    // Captures by reference so each label can read picGraph's width.
    auto chartLabel = [&](const QString& text, const QColor& colour, Qt::Alignment align, int top) {
        auto* label = new QLabel(text, picGraph);
        label->setFont(small);
        label->setTextFormat(Qt::PlainText);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
        label->setAlignment(align | Qt::AlignVCenter);
        // Inset 2 pixels on each side and 11 pixels high.
        label->setGeometry(2, top, picGraph->width() - 4, 11);
        return label;
    };
    // The bottom labels sit 12 pixels above the view's bottom edge, e.g. 69 for a height of 81.
    const int bottom = picGraph->height() - 12;
    lblTxt100ProzentRichtig = chartLabel(QStringLiteral("100% correct"), QColor(0, 192, 0), Qt::AlignRight, 1);
    lblTxt0ProzentRichtig = chartLabel(QStringLiteral("0% correct"), QColor(0, 192, 0), Qt::AlignRight, bottom);
    // showChart replaces this text; the bottom time label stays at 0.
    lblMaxEingabedauer = chartLabel(QStringLiteral("0,00 s"), QColor(0, 0, 192), Qt::AlignLeft, 1);
    lblMinEingabedauer = chartLabel(QStringLiteral("0,00 s"), QColor(0, 0, 192), Qt::AlignLeft, bottom);
    lblGraphAC = new QLabel(picGraph);
    lblGraphAC->setFont(resultFont(true));
    lblGraphAC->setAlignment(Qt::AlignCenter);
    // Covers the whole chart, so while shown its text stands in for the lines.
    lblGraphAC->setGeometry(0, 0, picGraph->width(), picGraph->height());
    lblGraphAC->hide();

    lblGesamtergebnis = row(QStringLiteral("Overall result:"), 3480, true);
    // InsDetails produces its three texts in the same order as the last three labels here: right,
    // wrong, mean time.
    setResultValueLabels({ lblGesamtergebnis, lblRichtig, lblFalsch, lblEingabedauer });
    createCloseButton(TwipsRect(2400, 4680, 1455, 375));
}

void frmInSAuswertung::showChart(InsChartLines lines, const QString& maxSecondsText)
{
    picGraph->setLines(std::move(lines));
    lblMaxEingabedauer->setText(maxSecondsText);
}

void frmInSAuswertung::SetResultValues(const QStringList& results)
{
    ResultWindowBase::SetResultValues(results);
    // Empties the lines so a chart shown earlier is not drawn under the overlay text.
    picGraph->setLines({});
    lblGraphAC->setText(QStringLiteral("(Chart in seminar mode not presentable)"));
    lblGraphAC->show();
}

} // namespace cv
