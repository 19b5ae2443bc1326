/*
 * Runs the dice arithmetic task window. The constructor builds a task area with WsuMaxDice die
 * labels and WsuMaxDice + 1 answer circles. layoutTasks resets the counters and takes the
 * dice-count policy from the stored option, and onRunStarted shows the first task. Each click on a
 * circle is judged against m_task, counted as right or wrong, and followed by GeneriereAufgabe,
 * which moves the dice count on and draws a new task. scoreRun packs the counts into the run
 * outcome, and stageDetailsPicture stages a fixed three-dice task.
 */
#include "frmWSu.h"

#include "modWSu.h"

#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/ui/DrawnButton.h"
#include "families/common/NumberText.h"

#include <cmath>

namespace cv {

// Starts hidden, and showTask shows only the circles the current task uses. Pressing gives the
// Chosen look and releasing restores Normal, so the ring lasts only while the button is held.
WsuCircle::WsuCircle(QWidget* parent)
    : ClickLabel(parent)
{
    setFixedSize(WsuLayout::CircleSize, WsuLayout::CircleSize);
    setLook(WsuCircleLook::Normal);
    hide();
    connect(this, &ClickLabel::mouseDown, this, [this] { setLook(WsuCircleLook::Chosen); });
    connect(this, &ClickLabel::mouseUp, this, [this] { setLook(WsuCircleLook::Normal); });
}

// Keeps the look next to the picture so that look() can report it.
void WsuCircle::setLook(WsuCircleLook look)
{
    m_look = look;
    setPixmap(WsuCirclePicture(look));
}

frmWSu::frmWSu(modWSu& module)
    : RunWindowBase(module)
    , m_wsu(module)
{
    setBackgroundColour(QColor(0x25, 0x25, 0x25));
    picHintergrund = new QWidget(this);
    picHintergrund->setObjectName(QStringLiteral("picHintergrund"));
    picHintergrund->setFixedSize(int(WsuLayout::AreaWidth), int(WsuLayout::AreaHeight));
    picHintergrund->stackUnder(picCountdown);
    // One label per possible die; showTask decides which of them are visible.
    for (int i = 0; i < WsuMaxDice; ++i) {
        auto* die = new QLabel(picHintergrund);
        die->setFixedSize(WsuLayout::DieSize, WsuLayout::DieSize);
        die->hide();
        imgWuerfel[std::size_t(i)] = die;
    }
    // The bound is <=, so there is one circle more than the maximum dice, indexed 0..WsuMaxDice.
    // Each circle passes its own index i to imgButton_Click.
    for (int i = 0; i <= WsuMaxDice; ++i) {
        auto* circle = new WsuCircle(picHintergrund);
        connect(circle, &ClickLabel::clicked, this, [this, i] { imgButton_Click(i); });
        imgButton[std::size_t(i)] = circle;
    }
}

void frmWSu::layoutTasks()
{
    // Centres the fixed-size area: a window 1000 wide with an area 600 wide gives x = 200.
    picHintergrund->move((width() - picHintergrund->width()) / 2, (height() - picHintergrund->height()) / 2);
    picHintergrund->stackUnder(picCountdown);
    if (context().mode() != RunMode::Participant)
        ResetButtonsOnMouseMove(picHintergrund, this, { pauseButtonId(), exitButtonId() });
    // Counters start from zero on each layout, so a new run does not inherit the answers of the
    // one before.
    m_richtig = 0;
    m_falsch = 0;
    m_wuerfelGesamt = 0;
    std::fill(m_proMinute.begin(), m_proMinute.end(), 0);
    // The stored option sets both the policy and the starting count; GeneriereAufgabe moves on
    // from that count.
    const int option = m_wsu.WSuAnzahl();
    m_policy = WsuPolicyOf(option);
    m_anzahl = WsuInitialDice(option);
}

void frmWSu::onRunStarted()
{
    // The duration is stored in seconds and becomes whole minutes for the per-minute chart: 180 s
    // gives 3.
    m_testminuten = int(RoundHalfEven(double(m_wsu.WSuDauer()) / 60.0));
    GeneriereAufgabe();
}

void frmWSu::GeneriereAufgabe()
{
    // The policy is given the time left and the full duration, so the count can change during the
    // run. The running total feeds the average dice of the result.
    m_anzahl = WsuNextDice(m_policy, m_anzahl, clock().remaining(), m_wsu.WSuDauer(), random());
    m_wuerfelGesamt += m_anzahl;
    m_task = GenerateWsuTask(m_anzahl, m_wsu.WSuMarkieren() != 0, random());
    showTask();
}

void frmWSu::showTask()
{
    // Positions come from the layout for this dice count and are floored to whole pixels.
    const WsuLayout layout = LayOutWsuTask(m_task.dice);
    for (int i = 0; i < WsuMaxDice; ++i) {
        QLabel* die = imgWuerfel[std::size_t(i)];
        // Dice beyond the task's count are hidden, so leftovers from a larger earlier task
        // disappear.
        if (i >= m_task.dice) {
            die->hide();
            continue;
        }
        die->setPixmap(WsuDiePicture(m_task.faces[std::size_t(i)]));
        const QPointF at = layout.diePos[std::size_t(i)];
        die->move(int(std::floor(at.x())), int(std::floor(at.y())));
        die->show();
    }
    for (int i = 0; i <= WsuMaxDice; ++i) {
        WsuCircle* circle = imgButton[std::size_t(i)];
        // Circles 0..dice stay visible, one more than there are dice. Each one is reset to Normal,
        // because the last answer may have left it Chosen or Revealed.
        if (i > m_task.dice) {
            circle->hide();
            continue;
        }
        circle->setLook(WsuCircleLook::Normal);
        const QPointF at = layout.circlePos[std::size_t(i)];
        circle->move(int(std::floor(at.x())), int(std::floor(at.y())));
        circle->show();
    }
}

void frmWSu::imgButton_Click(int index)
{
    // Ignored after the run has ended, while input is blocked, or for a circle index outside the
    // current task.
    if (runEnded() || inputBlocked() || index < 0 || index > m_task.dice)
        return;
    // The clicked circle is marked before any message, so it stays marked while the message is
    // open.
    imgButton[std::size_t(index)]->setLook(WsuCircleLook::Chosen);
    const bool feedback = m_wsu.WSuFeedback();
    if (m_task.rightCircle(index)) {
        if (feedback)
            context().showMessage(this, BoxIcon::Information, QStringLiteral("Input is right."));
        // The clock goes on while the message is open: an answer after the end is not
        // counted.
        if (runEnded())
            return;
        ++m_richtig;
        // The slot comes from the time remaining: with 130 seconds left it is slot 2. Slots
        // outside 0..WsuMinuteSlots-1 are dropped, but the right answer is still counted.
        const int slot = clock().remaining() / 60;
        if (slot >= 0 && slot < WsuMinuteSlots)
            ++m_proMinute[std::size_t(slot)];
    } else {
        // A wrong answer reveals every circle that counts as right, not only one.
        for (int i = 0; i <= m_task.dice; ++i)
            if (m_task.rightCircle(i))
                imgButton[std::size_t(i)]->setLook(WsuCircleLook::Revealed);
        if (feedback)
            context().showMessage(this, BoxIcon::Warning, QStringLiteral("Input is wrong."));
        if (runEnded())
            return;
        ++m_falsch;
    }
    // Every counted answer, right or wrong, moves straight on to a new task.
    GeneriereAufgabe();
}

RunOutcome frmWSu::scoreRun()
{
    WsuCounts counts;
    counts.right = m_richtig;
    counts.wrong = m_falsch;
    counts.diceShown = m_wuerfelGesamt;
    counts.runSeconds = m_wsu.WSuDauer();
    counts.remainingSeconds = clock().remaining();
    return WsuOutcome(counts, ScoreWsu(counts));
}

bool frmWSu::stageDetailsPicture()
{
    picHintergrund->move((width() - picHintergrund->width()) / 2, (height() - picHintergrund->height()) / 2);
    // A fixed task of three dice with faces 5, 5 and 3 and marking off, so the picture does not
    // change between calls. The trailing zeros fill the unused face slots.
    m_task = WsuTask {};
    m_task.dice = 3;
    m_task.faces = { 5, 5, 3, 0, 0 };
    m_task.right = WsuRightCircles(m_task.faces, 3, false);
    showTask();
    return true;
}

} // namespace cv
