/*
 * Runs the dice folding test on screen. PptTaskView keeps a copy of the current task and paints
 * the net and the five cubes from it. frmPPT reads the module's settings in layoutTasks and draws
 * a task when the run starts. On each answer it counts it, clears the view, disables the buttons
 * and starts the single-shot pause; the pause's end draws the next task and enables the buttons
 * again. task() is the view's copy, so an empty view also blocks answers.
 */
#include "frmPPT.h"

#include "PptScoring.h"
#include "modPPT.h"

#include "core/ProgramState.h"

#include "families/common/FrameFonts.h"

#include "core/Random.h"

#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace cv {

namespace {

// Matches the 57-pixel square that PptSquarePlace positions.
constexpr int SquareSize = 57;

// The empty cube in oblique view: the front square in the lower left corner, the top and
// the right face receding 24 pixels up and to the right; black lines 2 pixels wide.
void paintCube(QPainter& painter, QPoint at)
{
    const QPointF o(at);
    painter.setBrush(Qt::white);
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The top face is a parallelogram and the right face another; the front square is drawn last,
    // so its edges lie over theirs.
    painter.drawPolygon(QPolygonF { o + QPointF(1, 25), o + QPointF(25, 1), o + QPointF(81, 1),
        o + QPointF(57, 25) });
    painter.drawPolygon(QPolygonF { o + QPointF(57, 25), o + QPointF(81, 1), o + QPointF(81, 57),
        o + QPointF(57, 81) });
    painter.drawRect(QRectF(o + QPointF(1, 25), QSizeF(56, 56)));
}

// The dots of one face: circles on the front, flat ovals on top, narrow ones on the right.
void paintFaceDots(QPainter& painter, QPoint cube, PptFaceKind kind, const PptPattern& pattern)
{
    // The dot sizes fake perspective: 9 × 9 on the front, flattened to 8 × 4 on top, narrowed to 4
    // × 10 on the right.
    const QSize dot = kind == PptFaceKind::Front ? QSize(9, 9)
        : kind == PptFaceKind::Top                ? QSize(8, 4)
                                                  : QSize(4, 10);
    for (int cell = 0; cell < 9; ++cell) {
        if (!pattern[std::size_t(cell)])
            continue;
        const PptPoint offset = PptCubeDotOffset(kind, cell);
        painter.drawEllipse(QRect(cube + QPoint(offset.x, offset.y), dot));
    }
}

} // namespace

PptTaskView::PptTaskView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picHintergrund"));
    resize(Size);
    setAutoFillBackground(true);
}

void PptTaskView::showTask(const PptTask& task)
{
    m_task = task;
    update();
}

void PptTaskView::clearTask()
{
    m_task.reset();
    update();
}

void PptTaskView::paintEvent(QPaintEvent*)
{
    // With no task, nothing is painted and only the auto-filled background shows.
    if (!m_task)
        return;
    const PptTask& task = *m_task;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // The net: squares with a border of 2 pixels, neighbours sharing one line of it.
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            const int face = task.grid[std::size_t(x)][std::size_t(y)];
            if (face == 0)
                continue;
            const PptPoint place = PptSquarePlace(task.grid, x, y);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            // The rectangle is inset by half the pen width, so the 2-pixel line stays within the
            // 57-pixel square.
            painter.drawRect(QRectF(place.x + 1, place.y + 1, SquareSize - 2, SquareSize - 2));
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::black);
            for (int cell = 0; cell < 9; ++cell) {
                if (!task.facePattern[std::size_t(face)][std::size_t(cell)])
                    continue;
                const PptPoint offset = PptNetDotOffset(cell);
                painter.drawEllipse(QRect(place.x + offset.x, place.y + offset.y, 9, 9));
            }
        }
    }

    painter.setFont(ArialPixelFont(9));
    for (int slot = 0; slot < 5; ++slot) {
        const PptCube& cube = task.cubes[std::size_t(slot)];
        const QPoint at = cubePlace(slot);
        paintCube(painter, at);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        paintFaceDots(painter, at, PptFaceKind::Front, cube.front);
        paintFaceDots(painter, at, PptFaceKind::Top, cube.top);
        paintFaceDots(painter, at, PptFaceKind::Right, cube.right);
        painter.setPen(Qt::black);
        // Each number sits 73 pixels right of its cube's corner and below it, and reads slot + 1.
        painter.drawText(QRect(160 + 112 * slot, 448, 17, 25), Qt::AlignLeft | Qt::AlignTop,
            QString::number(slot + 1));
    }
}

frmPPT::frmPPT(modPPT& module)
    : RunWindowBase(module)
    , m_ppt(module)
{
    setBackgroundColour(Qt::white);
    picHintergrund = new PptTaskView(this);
    // Keeps the frame's countdown in front of the task area.
    picHintergrund->stackUnder(picCountdown);

    for (int i = 0; i < 5; ++i) {
        auto* button = new QPushButton(picHintergrund);
        button->setObjectName(QStringLiteral("cmdEingabe%1").arg(i));
        // The buttons are children of the task area, so they move with it, stacked 56 pixels
        // apart.
        button->setGeometry(536, 56 + 56 * i, 113, 41);
        button->setFont(ArialPixelFont(9.75, true));
        button->setText(QStringLiteral("Dice %1").arg(i + 1));
        // With no focus, a button never keeps a focus frame or takes key presses between tasks.
        button->setFocusPolicy(Qt::NoFocus);
        button->hide();
        connect(button, &QPushButton::clicked, this, [this, i] { cmdEingabe_Click(i); });
        cmdEingabe[std::size_t(i)] = button;
    }

    tmrPause.setInterval(PauseBetweenTasksMs);
    tmrPause.setSingleShot(true);
    registerTimer(&tmrPause);
    connect(&tmrPause, &RunTimer::timeout, this, &frmPPT::tmrPause_Timer);
}

void frmPPT::layoutTasks()
{
    // Centres the task area in the window.
    picHintergrund->move((width() - PptTaskView::Size.width()) / 2, (height() - PptTaskView::Size.height()) / 2);
    picHintergrund->clearTask();
    // The counts and the correct slot start afresh for each run.
    m_right = 0;
    m_wrong = 0;
    m_correctDie = 0;
    std::array<bool, PptNetCategories> categories {};
    for (int category = 0; category < PptNetCategories; ++category)
        categories[std::size_t(category)] = m_ppt.categoryAllowed(category);
    m_allowedNets = PptNetsAllowed(categories);
    // Simplification means front faces are never turned; the same flag later scales the score in
    // PptOutcome.
    m_turnFrontFaces = !m_ppt.simplification();
    m_showSolution = m_ppt.feedback();
}

void frmPPT::AufgabeGenerieren()
{
    // A run without any allowed net never gets here: the dialog and the participant's
    // check refuse such settings. Should one come anyway, no task is shown.
    const std::optional<PptTask> task = PptGenerate(random(), m_allowedNets, m_turnFrontFaces);
    if (!task)
        return;
    m_correctDie = task->correctCube;
    picHintergrund->showTask(*task);
    // The buttons start hidden and appear with the first task; checking the first one is enough,
    // since all five are shown together.
    if (cmdEingabe[0]->isHidden()) {
        for (QPushButton* button : cmdEingabe)
            button->show();
    }
}

void frmPPT::AufgabeEntfernen()
{
    picHintergrund->clearTask();
}

void frmPPT::setAnswerButtonsEnabled(bool enabled)
{
    for (QPushButton* button : cmdEingabe)
        button->setEnabled(enabled);
}

void frmPPT::cmdEingabe_Click(int index)
{
    // No answer during the countdown, between two tasks or after the end.
    if (runEnded() || inputBlocked() || !task() || tmrPause.isActive())
        return;
    if (index == m_correctDie) {
        ++m_right;
    } else {
        ++m_wrong;
        if (m_showSolution) {
            // The clock stands still while the solution is on show, and starts afresh.
            tmrZeitgeber.stop();
            const QPointer<frmPPT> self(this);
            context().showMessage(this, BoxIcon::Information,
                QStringLiteral("Your input was wrong.\nThe right solution is dice %1.").arg(m_correctDie + 1));
            if (!self || runEnded() || !context().flags().TestRunning)
                return;
            tmrZeitgeber.start();
        }
    }
    // Reached after a right answer, and after a wrong one once any solution message is closed.
    setAnswerButtonsEnabled(false);
    AufgabeEntfernen();
    tmrPause.start();
}

void frmPPT::tmrPause_Timer()
{
    tmrPause.stop();
    // No new task once the run has ended during the pause.
    if (runEnded())
        return;
    AufgabeGenerieren();
    setAnswerButtonsEnabled(true);
}

RunOutcome frmPPT::scoreRun()
{
    // PptOutcome takes elapsed time as the configured duration minus the clock's remaining
    // seconds.
    return PptOutcome(m_right, m_wrong, m_ppt.PPTDurationSeconds(), clock().remaining(), m_turnFrontFaces);
}

bool frmPPT::stageDetailsPicture()
{
    layoutTasks();
    // The fixed seed 13 shows the same sample task each time, drawn from all net types with turns
    // allowed.
    SeededRandom sample(13);
    std::array<bool, PptNetTypes> nets {};
    nets.fill(true);
    if (const auto task = PptGenerate(sample, nets, true))
        picHintergrund->showTask(*task);
    for (QPushButton* button : cmdEingabe)
        button->show();
    return true;
}

} // namespace cv
