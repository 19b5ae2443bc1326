/*
 * Shows a visual memory result in a fixed 257 x 297 window. The constructor builds label pairs
 * through addResultRow for duration, time per round and degree, three input rows inside a group
 * box, and the overall result on a framed box. It then hands the value labels to the base class,
 * which fills them from a results list. setResultLabels additionally greys the degree row after a
 * run with random questions.
 */
#include "frmViMAuswertung.h"

#include "modViM.h"

#include "core/ProgramState.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace cv {

namespace {

// The detail values of this window are opaque and left-aligned.
void asDetail(QLabel* value)
{
    value->setAttribute(Qt::WA_TranslucentBackground, false);
    value->setAttribute(Qt::WA_NoSystemBackground, false);
    value->setAutoFillBackground(true);
    value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

} // namespace

frmViMAuswertung::frmViMAuswertung(modViM& module)
    : ResultWindowBase(module, QSize(257, 297))
    , m_vim(module)
{
    setObjectName(QStringLiteral("frmViMAuswertung"));
    lblBearbeitungszeit = addResultRow(this, QStringLiteral("Duration:"), { 24, 24, 113, 17 },
        QStringLiteral("0 Min."), { 176, 24, 57, 17 }, true, &lblTxtBearbeitungszeit);
    lblDurchgang = addResultRow(this, QStringLiteral("Time per round:"), { 24, 40, 137, 17 },
        QStringLiteral("langsam"), { 176, 40, 57, 17 }, true, &lblTxtZeitProDurchgang);
    lblLevel = addResultRow(this, QStringLiteral("Degree of difficulty:"), { 24, 56, 137, 17 }, QStringLiteral("0"),
        { 176, 56, 57, 17 }, true, &lblBeschriftung1);

    fraTxtEingaben = new QGroupBox(QStringLiteral("Inputs"), this);
    fraTxtEingaben->setGeometry(24, 88, 209, 89);
    fraTxtEingaben->setFont(resultFont(true));
    lblRichtige = addResultRow(fraTxtEingaben, QStringLiteral("Right:"), { 16, 24, 185, 17 },
        QStringLiteral("0  (0 %)"), { 144, 24, 57, 17 }, false, &lblTxtRichtige);
    lblFalsche = addResultRow(fraTxtEingaben, QStringLiteral("Wrong:"), { 16, 40, 185, 17 },
        QStringLiteral("0  (0 %)"), { 144, 40, 57, 17 }, false, &lblTxtFalsche);
    lblKeine = addResultRow(fraTxtEingaben, QStringLiteral("None:"), { 16, 56, 185, 17 }, QStringLiteral("0  (0 %)"),
        { 144, 56, 57, 17 }, false, &lblTxtKeine);
    // All six detail values get an opaque background and left, top alignment; the overall result
    // keeps the base class's look.
    for (QLabel* value : { lblBearbeitungszeit, lblDurchgang, lblLevel, lblRichtige, lblFalsche, lblKeine })
        asDetail(value);

    // The flat box behind the overall result.
    auto* box = new QFrame(this);
    box->setGeometry(24, 200, 209, 25);
    box->setFrameShape(QFrame::Box);
    box->setAutoFillBackground(true);
    lblGesamtergebnis = addResultRow(this, QStringLiteral("Overall result:"), { 40, 205, 113, 17 },
        QStringLiteral("0 %"), { 152, 205, 57, 17 }, true, &lblTxtGesamtergebnis);
    // The overall result comes first, followed by the six detail labels in the same order as the
    // rows that VimDetails builds.
    setResultValueLabels(
        { lblGesamtergebnis, lblBearbeitungszeit, lblDurchgang, lblLevel, lblRichtige, lblFalsche, lblKeine });
    createCloseButton(QRect(80, 248, 97, 25));
    // Not the window's cancel button: Esc does not close this window.
    cmdSchliessen->setShortcut(QKeySequence());
    cmdSchliessen->setFocus();
}

void frmViMAuswertung::setResultLabels(const QStringList& results)
{
    ResultWindowBase::setResultLabels(results);
    // After a run with questions drawn at random the degree row is greyed; the
    // instructor's view of a stored result greys nothing.
    const bool random = !m_vim.context().flags().ACResultViewMode && m_vim.ViMLevel() == 0;
    lblBeschriftung1->setEnabled(!random);
    lblLevel->setEnabled(!random);
}

} // namespace cv
