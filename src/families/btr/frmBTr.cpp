/*
 * Runs the character tracking test: the clock decides the level, each level shows a memory set
 * after a 2 s blank and then asks written or spoken queries, answered by keys or mouse buttons. On
 * tracking levels a drifting arrow must also be held near the centre with the arrow keys or the
 * joystick. m_schritt holds each level's step: -1 before its set, 0 while the set shows, then one
 * more per query shown; m_answers counts the answers. scoreRun stops tracking and passes the
 * counts and points to the scoring functions.
 */
#include "frmBTr.h"

#include "BtrLevels.h"
#include "modBTr.h"

#include "core/ProgramState.h"
#include "core/ui/DrawnButton.h"
#include "families/common/FrameFonts.h"
#include "joystick/PelJoystick.h"
#include "platform/AudioPlayer.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace cv {

namespace {

const QString MemoriseHint
    = QStringLiteral("Press <SPACE> or a mouse button after you have memorized these characters.");
const QString AnswerHint
    = QStringLiteral("Press <Y> or <N> on the keyboard or with the mouse (left = Yes, right = No)");

// Example: "KXT" shows as "K X T".
QString spaced(const QString& letters)
{
    QStringList parts;
    for (const QChar c : letters)
        parts << QString(c);
    return parts.join(QLatin1Char(' '));
}

// White text and transparent to the mouse, so clicks reach the window's own mouse handler.
QLabel* whiteLabel(QWidget* parent, const QRect& geometry, const QFont& font, Qt::Alignment align)
{
    auto* label = new QLabel(parent);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(align);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

BtrTrackingView::BtrTrackingView(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BtrTrackingView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(48, 48, 48));
    const int h = height();
    p.setPen(QPen(Qt::white, 11, Qt::SolidLine, Qt::FlatCap));
    // The arrow is an 11-pixel bar at position with 70 pixels spare top and bottom; the boundary
    // lines end 30 from each edge, the centre mark is two short ticks.
    p.drawLine(position, 70, position, h - 70);
    p.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(BtrScaleLeft, 30, BtrScaleLeft, h - 30);
    p.drawLine(BtrScaleRight, 30, BtrScaleRight, h - 30);
    p.drawLine(BtrScaleCentre, 30, BtrScaleCentre, 55);
    p.drawLine(BtrScaleCentre, h - 30, BtrScaleCentre, h - 55);
}

frmBTr::frmBTr(modBTr& module)
    : RunWindowBase(module)
    , m_btr(module)
{
    setBackgroundColour(QColor(64, 64, 64));
    picHintergrund = new QWidget(this);
    picHintergrund->resize(800, 600);
    picHintergrund->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Kept under the countdown picture so that stays visible on top.
    picHintergrund->stackUnder(picCountdown);
    lblStufe = whiteLabel(picHintergrund, {32, 16, 169, 33}, ArialPixelFont(12, true), Qt::AlignLeft | Qt::AlignTop);
    // The letter field is centred in the 800 by 600 area and raised 90 pixels; the "Task:" caption
    // sits just above and shows only with a set.
    lblBuchstaben = whiteLabel(
        picHintergrund, {(800 - 593) / 2, (600 - 89) / 2 - 90, 593, 89}, ArialPixelFont(50.25, true), Qt::AlignCenter);
    lblGegeben = whiteLabel(picHintergrund, {(800 - 225) / 2, lblBuchstaben->y() - 33, 225, 33}, ArialPixelFont(12),
        Qt::AlignCenter);
    lblGegeben->setText(QStringLiteral("Task:"));
    lblGegeben->hide();
    lblBemerkung = whiteLabel(picHintergrund, {(800 - 665) / 2, 600 - 17, 665, 17}, ArialPixelFont(8.25), Qt::AlignCenter);
    QPalette grey = lblBemerkung->palette();
    grey.setColor(QPalette::WindowText, QColor(128, 128, 128));
    lblBemerkung->setPalette(grey);
    picTrackling = new BtrTrackingView(picHintergrund);
    picTrackling->setGeometry(30, 336, 740, 209);
    picTrackling->hide();

    // The window holds the stick's X at rest until a poll answers, so a stick that never
    // answers does not steer the arrow.
    useJoystick(JoystickPolling::ByTheFamily)->setX(AxisCentre);

    const auto timer = [this](RunTimer& t, int ms, bool single) {
        t.setInterval(ms);
        t.setSingleShot(single);
        registerTimer(&t);
    };
    // Intervals: 500 ms start delay, 2 s blank before a set, 1 s per spoken letter, 60 ms tracking
    // tick, 40 ms joystick poll and key step, 3 s held-key timeout.
    timer(tmrStart, 500, true);
    timer(tmrAngabe, 2000, true);
    timer(tmrAkustik, 1000, false);
    timer(tmrTrackling, 60, false);
    timer(tmrGetJoystickData, 40, false);
    timer(tmrTastendruck, 3000, true);
    timer(tmrBewegung, 40, false);
    connect(&tmrStart, &RunTimer::timeout, this, [this] { TestAblauf(); });
    connect(&tmrAngabe, &RunTimer::timeout, this, &frmBTr::showMemorySet);
    connect(&tmrAkustik, &RunTimer::timeout, this, &frmBTr::akustikTick);
    // Each tick scores the arrow and drifts it unless a key counts as held, then redraws.
    connect(&tmrTrackling, &RunTimer::timeout, this, [this] {
        m_tracking.tick(m_tastendruck);
        CursorPositionieren();
    });
    connect(&tmrGetJoystickData, &RunTimer::timeout, this, [this] {
        // Without a joystick object the reading is empty and the step is 0.
        m_tracking.joystick(joyJoystick ? std::optional<int>(joyJoystick->X()) : std::nullopt);
        CursorPositionieren();
    });
    // The held-key state ends a while after the last arrow key, should its release be lost.
    connect(&tmrTastendruck, &RunTimer::timeout, this, [this] { m_tastendruck = false; });
    connect(&tmrBewegung, &RunTimer::timeout, this, [this] {
        // A window hidden between two steps of a move is shut down.
        if (!isVisible()) {
            TracklingFormEntladen();
            return;
        }
        // Once the queued steps are used up, the timer stops itself.
        if (m_bewegungSchritte == 0) {
            tmrBewegung.stop();
            return;
        }
        const int direction = m_bewegungSchritte > 0 ? 1 : -1;
        m_tracking.keyStep(direction);
        m_bewegungSchritte -= direction;
        m_tracking.clamp();
        CursorPositionieren();
    });
}

void frmBTr::layoutTasks()
{
    picHintergrund->move((width() - 800) / 2, (height() - 600) / 2);
    // Reads level range, level length and vowel rule from the module and resets all per-run state:
    // every level back to step -1, no answers, no set or query, tracking off.
    m_ersteStufe = m_btr.BTrLevelStart();
    m_letzteStufe = m_btr.BTrLevelStop();
    m_stufe = m_ersteStufe;
    // The level length comes from the stored seconds, never from a dialog's text.
    m_stufenDauer = m_btr.BTrDurationPerLevel();
    m_vokaleErlaubt = !m_btr.BTrNoVowels();
    m_schritt.fill(-1);
    m_answers = {};
    m_angabe.clear();
    m_abfrage = {};
    m_trackingAktiv = false;
    m_akustikLaeuft = false;
    m_tastendruck = false;
    // A fresh BtrTracking also zeroes the target and penalty points, which start() leaves alone.
    m_tracking = BtrTracking();
    lblBuchstaben->clear();
    lblBemerkung->clear();
    lblStufe->clear();
    CursorPositionieren();
}

void frmBTr::onRunStarted()
{
    tmrStart.start();
}

void frmBTr::onClockTick()
{
    // Example: 120 s per level ending at 16 with 250 s left gives level 14; only a change of level
    // acts.
    const int level = BtrLevelAt(clock().remaining(), m_stufenDauer, m_letzteStufe);
    if (level == m_stufe)
        return;
    m_stufe = level;
    // A level change drops any held key and stops tracking; a level whose step is still -1 then
    // begins with the blank before its set.
    m_tastendruck = false;
    StoppeTrackling();
    TestAblauf();
}

void frmBTr::TestAblauf()
{
    // Nothing happens after the run ends or outside 1..16, which keeps the m_schritt index valid.
    if (runEnded() || m_stufe < 1 || m_stufe > BtrLevelCount)
        return;
    lblStufe->setText(QStringLiteral("Level:  ") + QString::number(m_stufe));
    lblGegeben->hide();
    int& schritt = m_schritt[size_t(m_stufe - 1)];
    if (schritt == -1) {
        // The blank before the memory set; the level's step moves on only when the set
        // is shown, so no input can start a second one meanwhile.
        lblBuchstaben->clear();
        lblBemerkung->clear();
        // tmrAngabe is single-shot and started only when not pending, so repeated calls during the
        // blank give one set.
        if (!tmrAngabe.isActive())
            tmrAngabe.start();
        return;
    }
    nextQuery();
    ++schritt;
    setFocus();
}

void frmBTr::showMemorySet()
{
    if (runEnded())
        return;
    // The set size follows the level: 5 letters on odd levels, 7 on even.
    m_angabe = BtrMemorySet(BtrLevelInfo(m_stufe).setSize, m_vokaleErlaubt);
    m_abfrage = {};
    lblBuchstaben->setText(spaced(m_angabe));
    lblGegeben->show();
    lblBemerkung->setText(MemoriseHint);
    lblBemerkung->show();
    m_schritt[size_t(m_stufe - 1)] = 0;
}

void frmBTr::nextQuery()
{
    const BtrLevel level = BtrLevelInfo(m_stufe);
    // Tracking starts with the first query of a tracking level and runs until a level change stops
    // it.
    if (level.tracking && !m_trackingAktiv)
        StarteTrackling();
    lblBuchstaben->clear();
    if (!level.spoken) {
        // The previous letters go in so a new chain differs from the old one's first four.
        m_abfrage = BtrWrittenQuery(m_stufe, m_angabe, m_vokaleErlaubt, m_abfrage.letters);
        lblBuchstaben->setText(spaced(m_abfrage.letters));
        lblBemerkung->setText(AnswerHint);
        return;
    }
    m_abfrage = BtrSpokenQuery(level.queryLetters, m_angabe, m_vokaleErlaubt, m_abfrage.letters);
    lblBemerkung->setText(AnswerHint);
    // Letters play one per tmrAkustik tick; m_akustikLaeuft blocks answers until the last has
    // played.
    m_akustikBuchstaben = m_abfrage.letters;
    m_akustikIndex = 0;
    m_akustikLaeuft = true;
    lblBemerkung->hide();
    m_akustikStereo = level.stereo;
    if (level.stereo) {
        m_stereo = BtrStereoChannels(level.queryLetters, m_vokaleErlaubt);
        // Two-channel levels first play the signal naming the ear to follow.
        context().sound().play(program().paths.resolve(BtrSignalFile(m_stereo.ear)));
    }
    tmrAkustik.start();
}

void frmBTr::akustikTick()
{
    if (m_akustikIndex >= m_akustikBuchstaben.size()) {
        tmrAkustik.stop();
        return;
    }
    const QChar c = m_akustikBuchstaben.at(m_akustikIndex);
    if (m_akustikStereo) {
        const QChar other = m_stereo.ear == QLatin1Char('l') ? QLatin1Char('r') : QLatin1Char('l');
        // The announced ear gets the query letter, the other ear the other-channel letter at the
        // same index.
        context().sound().playPair(program().paths.resolve(BtrStereoFile(m_stereo.ear, c)),
            program().paths.resolve(BtrStereoFile(other, m_stereo.other.at(m_akustikIndex))));
    } else {
        context().sound().play(program().paths.resolve(BtrMonoFile(c)));
    }
    ++m_akustikIndex;
    // After the last letter the hint returns, answers count again and the timer stops.
    if (m_akustikIndex >= m_akustikBuchstaben.size()) {
        m_akustikLaeuft = false;
        lblBemerkung->show();
        tmrAkustik.stop();
        m_akustikIndex = 0;
        m_akustikBuchstaben.clear();
    }
}

void frmBTr::answer(int antwort)
{
    if (stufenSchritt() < 1)
        return;
    BtrAnswers& a = m_answers[size_t(m_stufe - 1)];
    // antwort 1 is yes, 0 is no; the right answer picks the pair. Example: a yes query answered no
    // adds to yesNo.
    if (m_abfrage.yes)
        ++(antwort == 1 ? a.yesYes : a.yesNo);
    else
        ++(antwort == 0 ? a.noNo : a.noYes);
    TestAblauf();
}

void frmBTr::StarteTrackling()
{
    m_tracking.start();
    m_trackingAktiv = true;
    tmrTrackling.start();
    picTrackling->show();
    CursorPositionieren();
    startJoystick();
    if (joystickPolling())
        tmrGetJoystickData.start();
}

void frmBTr::StoppeTrackling()
{
    // Queued key steps are dropped too, so a move does not go on once tracking is hidden.
    m_trackingAktiv = false;
    tmrTrackling.stop();
    tmrBewegung.stop();
    m_bewegungSchritte = 0;
    picTrackling->hide();
    tmrGetJoystickData.stop();
    stopJoystick();
}

void frmBTr::CursorPositionieren()
{
    picTrackling->position = m_tracking.position();
    picTrackling->update();
}

void frmBTr::TracklingFormEntladen()
{
    m_trackingAktiv = false;
    stopAllTimers();
    module().CloseTest();
}

bool frmBTr::takesInput() const
{
    return !runEnded() && !inputBlocked();
}

void frmBTr::keyPressEvent(QKeyEvent* event)
{
    RunWindowBase::keyPressEvent(event);
    if (!takesInput())
        return;
    const int key = event->key();
    // Arrow keys always mark a key as held for up to 3 s, which pauses the drift; they move the
    // arrow only while tracking runs and it lies between the boundary lines.
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        m_tastendruck = true;
        tmrTastendruck.start();
        if (m_trackingAktiv && m_tracking.position() >= BtrScaleLeft && m_tracking.position() <= BtrScaleRight) {
            // Six steps of 3 pixels, the first at once and one every 40 ms; repeats add up.
            const int direction = key == Qt::Key_Left ? -1 : 1;
            m_tracking.keyStep(direction);
            // One press moves 3 pixels now and queues 5 more; a second press before those finish
            // adds 5 more, each step clamped at the boundaries.
            m_bewegungSchritte += 5 * direction;
            m_tracking.clamp();
            CursorPositionieren();
            if (!tmrBewegung.isActive())
                tmrBewegung.start();
        }
    } else if (key == Qt::Key_Space && !event->isAutoRepeat() && stufenSchritt() == 0) {
        TestAblauf();
    }
}

void frmBTr::keyReleaseEvent(QKeyEvent* event)
{
    RunWindowBase::keyReleaseEvent(event);
    // Answers count on key release, and not while letters are still playing.
    if (!takesInput() || m_akustikLaeuft || event->isAutoRepeat())
        return;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        m_tastendruck = false;
        break;
    case Qt::Key_J:
    case Qt::Key_Y:
    case Qt::Key_Z:
        answer(1);
        break;
    case Qt::Key_N:
        answer(0);
        break;
    default:
        break;
    }
}

void frmBTr::mouseReleaseEvent(QMouseEvent* event)
{
    RunWindowBase::mouseReleaseEvent(event);
    if (!takesInput() || m_akustikLaeuft)
        return;
    if (picMenu && picMenu->geometry().contains(event->position().toPoint()))
        return;
    const int schritt = stufenSchritt();
    // A click while the set shows moves on like Space; after that left is yes and right is no.
    if (schritt == 0)
        TestAblauf();
    else if (schritt >= 1 && event->button() == Qt::LeftButton)
        answer(1);
    else if (schritt >= 1 && event->button() == Qt::RightButton)
        answer(0);
}

RunOutcome frmBTr::scoreRun()
{
    // Read before StoppeTrackling clears it; only a task running at the end counts its tracking
    // share.
    const bool trackingRunning = m_trackingAktiv;
    StoppeTrackling();
    const BtrScore score = ScoreBtr(m_answers, m_ersteStufe, m_letzteStufe, trackingRunning,
        m_tracking.targetPoints(), m_tracking.penaltyPoints());
    // In participant mode the outcome always shows the tracking share.
    RunOutcome outcome = BtrOutcome(score, m_ersteStufe, m_letzteStufe, clock().secondsUsed(), clock().duration(),
        context().mode() == RunMode::Participant);
    // Only a run over every level is assessed; the participant's instructor gets the
    // result all the same.
    if (!outcome.book && context().mode() != RunMode::Participant)
        context().showMessage(this, BoxIcon::Information,
            QStringLiteral("Unable to calculate overall result because there weren't done all levels."));
    return outcome;
}

bool frmBTr::stageDetailsPicture()
{
    picHintergrund->move((width() - 800) / 2, (height() - 600) / 2);
    // Stages a still picture for the details view: level 3, query K, arrow at 402.
    lblStufe->setText(QStringLiteral("Level:  3"));
    lblBuchstaben->setText(QStringLiteral("K"));
    lblBemerkung->setText(AnswerHint);
    m_tracking.setPosition(402);
    picTrackling->show();
    CursorPositionieren();
    return true;
}

} // namespace cv
