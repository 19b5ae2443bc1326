/*
 * Builds the dice arithmetic result window: a result box with five caption and value rows, a
 * history box holding a text label and a WsuGraph chart, and a close button. setResultLabels first
 * lets the base class fill in the values. It then either shows the seminar notice over the chart,
 * or asks WsuMinuteChart for the lines and the busiest-minute text, built from the run window's
 * right answers per minute and its test minutes.
 */
#include "frmWSuAuswertung.h"

#include "frmWSu.h"
#include "modWSu.h"

#include "core/ProgramState.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace cv {

WsuGraph::WsuGraph(QWidget* parent)
    : QWidget(parent)
{
}

void WsuGraph::setLines(std::vector<QLineF> lines)
{
    m_lines = std::move(lines);
    update();
}

// Lines are stored in twips and divided by 15 when drawn, at 15 twips to a pixel. The 4575 x 1455
// twip area becomes 305 x 97 pixels, which matches the widget's geometry.
void WsuGraph::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(Qt::blue, 2));
    for (const QLineF& line : m_lines)
        p.drawLine(QLineF(line.p1() / 15.0, line.p2() / 15.0));
}

frmWSuAuswertung::frmWSuAuswertung(modWSu& module)
    : ResultWindowBase(module, QSize(369, 410))
    , m_wsu(module)
{
    setObjectName(QStringLiteral("frmWSuAuswertung"));
    fraTxtErgebnis = new QGroupBox(QStringLiteral("Result"), this);
    fraTxtErgebnis->setGeometry(16, 16, 337, 145);
    fraTxtErgebnis->setFont(resultFont(true));

    // Each row puts its caption at x 16 and a value label from valueLeft to x 313, both 17 high.
    // The value label is handed back through the reference and the caption label is returned.
    auto row = [this](const QString& caption, int top, int captionWidth, int valueLeft, bool bold,
                   QLabel*& value) {
        QLabel* text = nullptr;
        value = addResultRow(fraTxtErgebnis, caption, { 16, top, captionWidth, 17 }, QStringLiteral("0"),
            { valueLeft, top, 313 - valueLeft, 17 }, bold, &text);
        return text;
    };
    lblTxtWuerfelanzahl
        = row(QStringLiteral("Average number of dices:"), 24, 169, 224, false, lblWuerfelanzahl);
    lblTxtRichtigeEingaben = row(QStringLiteral("Right inputs:"), 48, 153, 224, false, lblRichtig);
    lblTxtFalscheEingaben = row(QStringLiteral("Wrong inputs:"), 64, 153, 216, false, lblFalsch);
    lblTxtEingabenProMinute = row(
        QStringLiteral("Average number of inputs per minute:"), 88, 249, 216, false, lblEingabenProMinute);
    lblTxtGesamtergebnis = row(QStringLiteral("Overall result:"), 112, 145, 216, true, lblGesamtergebnis);
    // Hands the five value labels to the base class, with the overall result first.
    setResultValueLabels({ lblGesamtergebnis, lblWuerfelanzahl, lblRichtig, lblFalsch, lblEingabenProMinute });

    fraTxtZeitlicherVerlauf = new QGroupBox(QStringLiteral("History of right inputs per minute"), this);
    fraTxtZeitlicherVerlauf->setGeometry(16, 176, 337, 169);
    fraTxtZeitlicherVerlauf->setFont(resultFont(true));
    lblMaxEingaben = new QLabel(fraTxtZeitlicherVerlauf);
    lblMaxEingaben->setGeometry(16, 24, 299, 33);
    lblMaxEingaben->setFont(resultFont());
    lblMaxEingaben->setWordWrap(true);
    lblMaxEingaben->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picGraph = new WsuGraph(fraTxtZeitlicherVerlauf);
    picGraph->setGeometry(16, 56, 305, 97);
    // Sits centred over the chart and stays hidden unless the seminar notice is shown.
    lblGraphAC = new QLabel(picGraph);
    lblGraphAC->setGeometry(7, 37, 289, 25);
    lblGraphAC->setAlignment(Qt::AlignCenter);
    lblGraphAC->setFont(resultFont(true));
    lblGraphAC->hide();

    createCloseButton(QRect(136, 368, 97, 25));
}

void frmWSuAuswertung::setResultLabels(const QStringList& results)
{
    ResultWindowBase::setResultLabels(results);
    // In this view mode the chart is left empty and the notice is shown in its place.
    if (m_wsu.context().flags().ACResultViewMode) {
        lblGraphAC->setText(QStringLiteral("(Chart in seminar mode not presentable)"));
        lblGraphAC->show();
        return;
    }
    const frmWSu* run = m_wsu.runWindowWSu();
    // Without a run window there are no minute counts, so the chart and the busiest-minute text
    // keep their previous contents.
    if (!run)
        return;
    const WsuChart chart = WsuMinuteChart(
        run->richtigeProMinute(), run->testminuten(), WsuGraph::WidthTwips, WsuGraph::HeightTwips);
    lblMaxEingaben->setText(chart.busiestText);
    picGraph->setLines(chart.lines);
}

} // namespace cv
