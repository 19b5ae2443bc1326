/*
 * Runs the a/b/q test window around one AbqSheetView. The constructor installs a drawn pencil
 * cursor and routes the view's cell clicks to lblBuchstabe_Click. layoutTasks centres the view,
 * lowercases the module's target letters, generates a new sheet and gives the view a pointer to
 * m_sheet, so later toggles here are what the view shows. scoreRun switches the view to its
 * evaluation colours and then scores the same sheet.
 */
#include "frmABQ.h"

#include "modABQ.h"

#include "core/Random.h"

#include <QPainter>
#include <QPixmap>

namespace cv {

namespace {
// The pencil cursor: 32 x 32, its tip (the hot spot) at the lower-left corner.
QCursor pencilCursor()
{
    // The pixmap starts transparent so that only the drawn pencil shows over the sheet.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPolygonF body { { 4, 22 }, { 22, 4 }, { 28, 10 }, { 10, 28 } };
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 204, 0));
    p.drawPolygon(body);
    p.setBrush(QColor(255, 160, 160));
    p.drawPolygon(QPolygonF { { 22, 4 }, { 25, 1 }, { 31, 7 }, { 28, 10 } });
    p.setBrush(QColor(240, 210, 160));
    p.drawPolygon(QPolygonF { { 4, 22 }, { 10, 28 }, { 0, 31 } });
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF { { 1.5, 27.5 }, { 3.5, 29.5 }, { 0, 31 } });
    p.end();
    // The hot spot (0, 30) lies on the black tip drawn at the lower-left corner.
    return QCursor(pixmap, 0, 30);
}
} // namespace

frmABQ::frmABQ(modABQ& module)
    : RunWindowBase(module)
    , m_abq(module)
{
    setCursor(pencilCursor());
    picHintergrund = new AbqSheetView(this);
    picHintergrund->onCellClicked = [this](int index) { lblBuchstabe_Click(index); };
    // Keeps picCountdown painted above the sheet, which was created after it.
    picHintergrund->stackUnder(picCountdown);
}

void frmABQ::layoutTasks()
{
    // With a view of 800 x 600 in a window of 1024 x 768, the view lands at (112, 84).
    picHintergrund->move((width() - picHintergrund->width()) / 2, (height() - picHintergrund->height()) / 2);
    const AbqTargets letters = m_abq.ABQBuchstaben();
    // Only as many letters as m_targets holds are taken, each lowercased before it reaches the
    // generator.
    for (std::size_t k = 0; k < m_targets.size(); ++k)
        m_targets[k] = letters[k].toLower();
    setClockTextVisible(m_abq.ABQZeitAnzeigen());
    m_sheet = AbqSheet(GenerateAbqSheet(m_abq.ABQAbstand(), m_targets, random()));
    picHintergrund->setSheet(&m_sheet, m_targets);
}

void frmABQ::lblBuchstabe_Click(int index)
{
    // Clicks after the run has ended or while input is blocked leave the sheet as it is.
    if (runEnded() || inputBlocked())
        return;
    m_sheet.toggle(index);
    // The cell's fractional rectangle is rounded out to whole pixels and widened by 2 on each
    // side, so pixels just outside it are repainted too.
    picHintergrund->update(AbqSheetView::cellRect(index).toAlignedRect().adjusted(-2, -2, 2, 2));
}

RunOutcome frmABQ::scoreRun()
{
    // Switched before scoring, so the sheet shows its colours even if scoring takes a moment.
    picHintergrund->showEvaluation();
    // The seconds the run lasted: the full duration at the end of time, the seconds used
    // after Exit.
    const int seconds = clock().secondsUsed();
    return AbqOutcome(ScoreAbq(CountAbqSheet(m_sheet, m_targets), seconds), seconds);
}

} // namespace cv
