/*
 * Builds and runs the window of the multitasking coordination test: the horizon view, two dials
 * with C, D and F buttons, a warning lamp, six keypad keys and a call-sign label on an 800 x 600
 * panel. The state lives in m_horizon, m_instruments and m_callSign; timers and clicks call into
 * them and then redraw through showHorizon, showInstruments and showKeypad. layoutTasks resets the
 * state and sets the level's timer intervals before onRunStarted starts the timers. Spoken
 * sequences run through runSteps, with tmrRufzeichenPause spacing the steps.
 */
#include "frmMTC.h"

#include "MtcArt.h"
#include "MtcScoring.h"
#include "modMTC.h"

#include "families/common/FrameFonts.h"

#include "core/ProgramState.h"
#include "core/Random.h"
#include "joystick/PelJoystick.h"
#include "platform/AudioPlayer.h"

#include <QApplication>
#include <QKeyEvent>

namespace cv {

namespace {

const QColor Background(0x40, 0x40, 0x40);

// autoFillBackground makes the widget paint its palette's Window colour; without it the colour
// would not be drawn.
QWidget* plainPanel(QWidget* parent, const QColor& colour)
{
    auto* panel = new QWidget(parent);
    panel->setAutoFillBackground(true);
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, colour);
    panel->setPalette(p);
    return panel;
}

// The display sits at 68, 158 inside the dial, white on the background grey, and stays hidden
// until showInstruments finds it visible.
QLabel* digitalDisplay(QWidget* dial)
{
    auto* label = new QLabel(dial);
    label->setGeometry(68, 158, 65, 27);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, Background);
    p.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(p);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(19); // Verdana 14.25
    label->setFont(font);
    label->hide();
    return label;
}

// Arrow keys always steer; 4, 6, 8 and 2 steer only from the number pad, and every other key
// yields Other.
MtcSteer steerOf(const QKeyEvent* event)
{
    const bool pad = event->modifiers() & Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Left: return MtcSteer::Left;
    case Qt::Key_Right: return MtcSteer::Right;
    case Qt::Key_Up: return MtcSteer::Up;
    case Qt::Key_Down: return MtcSteer::Down;
    case Qt::Key_4: return pad ? MtcSteer::Left : MtcSteer::Other;
    case Qt::Key_6: return pad ? MtcSteer::Right : MtcSteer::Other;
    case Qt::Key_8: return pad ? MtcSteer::Up : MtcSteer::Other;
    case Qt::Key_2: return pad ? MtcSteer::Down : MtcSteer::Other;
    default: return MtcSteer::Other;
    }
}

} // namespace

frmMTC::frmMTC(modMTC& module)
    : RunWindowBase(module)
    , m_mtc(module)
{
    setObjectName(QStringLiteral("frmMTC"));
    setBackgroundColour(Background);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    setFont(font);

    picHintergrund = plainPanel(this, Background);
    picHintergrund->resize(800, 600);
    picHorizont = new MtcHorizonView(picHintergrund);
    picHorizont->resize(MtcHorizonSize, MtcHorizonSize);
    // layoutTasks places the four covers as 60-pixel strips along the horizon's edges.
    for (QWidget*& cover : picUeberdeckung)
        cover = plainPanel(picHintergrund, Background);
    picLampe = plainPanel(picHintergrund, QColor(255, 0, 0));
    picLampe->resize(50, 50);
    picLampe->hide();
    picLinks = new MtcDialView(0, picHintergrund);
    picRechts = new MtcDialView(1, picHintergrund);
    for (MtcDialView* dial : { picLinks, picRechts })
        dial->resize(200, 200);
    lblDigitalLinks = digitalDisplay(picLinks);
    lblDigitalRechts = digitalDisplay(picRechts);
    lblFaktor = new QLabel(QStringLiteral("x 10"), picRechts);
    QFont verdana(QStringLiteral("DejaVu Sans"));
    verdana.setPixelSize(16);
    verdana.setBold(true);
    lblFaktor->setFont(verdana);
    lblFaktor->move(56, 120);
    lblFaktor->adjustSize();

    // The buttons start disabled; EinstellungenFuerAktuelleStufe enables all six only at levels 3
    // and 5.
    const auto button = [this](char letter) {
        auto* picture = new ClickLabel(picHintergrund);
        picture->resize(55, 55);
        picture->setPixmap(MtcLetterButton(letter));
        picture->setEnabled(false);
        return picture;
    };
    imgCLinks = button('C');
    imgDLinks = button('D');
    imgFLinks = button('F');
    imgCRechts = button('C');
    imgDRechts = button('D');
    imgFRechts = button('F');
    connect(imgDLinks, &ClickLabel::clicked, this, [this] { instrumentDisplay(0); });
    connect(imgDRechts, &ClickLabel::clicked, this, [this] { instrumentDisplay(1); });
    connect(imgCLinks, &ClickLabel::clicked, this, [this] { instrumentJudgement(0, true); });
    connect(imgFLinks, &ClickLabel::clicked, this, [this] { instrumentJudgement(0, false); });
    connect(imgCRechts, &ClickLabel::clicked, this, [this] { instrumentJudgement(1, true); });
    connect(imgFRechts, &ClickLabel::clicked, this, [this] { instrumentJudgement(1, false); });

    // Clicks reach the call-sign state only while takesInput holds; showKeypad sets the pictures
    // and layoutTasks clears them.
    for (int i = 0; i < 6; ++i) {
        auto* key = new ClickLabel(picHintergrund);
        key->resize(55, 55);
        connect(key, &ClickLabel::clicked, this, [this, i] {
            if (takesInput())
                m_callSign.click(i);
        });
        imgZahl[i] = key;
    }
    lblRufzeichen = new QLabel(picHintergrund);
    lblRufzeichen->resize(145, 81);
    lblRufzeichen->setAlignment(Qt::AlignCenter);
    QFont callSignFont(QStringLiteral("DejaVu Sans"));
    callSignFont.setPixelSize(48); // Verdana 36
    callSignFont.setBold(true);
    lblRufzeichen->setFont(callSignFont);
    QPalette white = lblRufzeichen->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    lblRufzeichen->setPalette(white);
    lblRufzeichen->hide();

    useJoystick();
    // tmrStoerfaktor, tmrInstrumente and tmrRufzeichen get their intervals per level in
    // EinstellungenFuerAktuelleStufe; startIfSet leaves them stopped while the interval is 0.
    const auto timer = [this](RunTimer& t, int ms, bool single = false) {
        t.setInterval(ms);
        t.setSingleShot(single);
        registerTimer(&t);
    };
    timer(tmrEingabeFocus, 50);
    timer(tmrGetJoystickData, 50);
    timer(tmrStoerfaktor, 0);
    timer(tmrTastendruck, 200, true);
    timer(tmrInstrumente, 0);
    timer(tmrCorrectLinks, 5000, true);
    timer(tmrCorrectRechts, 5000, true);
    timer(tmrWarnlampe, 3000);
    timer(tmrRufzeichen, 0);
    timer(tmrRufzeichenOptisch, 5000, true);
    timer(tmrRufzeichenPause, 1000, true);

    connect(&tmrEingabeFocus, &RunTimer::timeout, this, [this] {
        if (picHorizont->isVisible())
            picHorizont->setFocus();
    });
    // Every disturbance tick redraws the horizon; a false result beeps in showHorizon.
    connect(&tmrStoerfaktor, &RunTimer::timeout, this,
        [this] { showHorizon(m_horizon.disturbanceTick(random())); });
    // The single 200 ms shot ends the steering hold, which lets the disturbance run again.
    connect(&tmrTastendruck, &RunTimer::timeout, this, [this] { m_horizon.holdEnded(); });
    connect(&tmrGetJoystickData, &RunTimer::timeout, this, [this] {
        // The control's last reading; a stick that never answered reads 0, 0.
        if (!joyJoystick)
            return;
        showHorizon(m_horizon.joystick(joyJoystick->X(), joyJoystick->Y()));
        // A deflection that starts a hold needs the hold timer, just as a key does.
        if (m_horizon.steuereingriff() && !tmrTastendruck.isActive())
            tmrTastendruck.start();
    });
    connect(&tmrInstrumente, &RunTimer::timeout, this, [this] {
        m_instruments.tick(random());
        showInstruments();
    });
    connect(&tmrCorrectLinks, &RunTimer::timeout, this, [this] {
        m_instruments.displayTimedOut(0);
        showInstruments();
    });
    connect(&tmrCorrectRechts, &RunTimer::timeout, this, [this] {
        m_instruments.displayTimedOut(1);
        showInstruments();
    });
    connect(&tmrWarnlampe, &RunTimer::timeout, this, [this] {
        m_instruments.lampTick();
        picLampe->setVisible(m_instruments.lampVisible());
    });
    // The own call sign stays on screen for 5 s; only then do the periodic call-sign events begin,
    // and only at levels that set their interval.
    connect(&tmrRufzeichenOptisch, &RunTimer::timeout, this, [this] {
        lblRufzeichen->hide();
        startIfSet(tmrRufzeichen);
    });
    connect(&tmrRufzeichen, &RunTimer::timeout, this, &frmMTC::tmrRufzeichen_Timer);
    // The end of each pause resumes the step sequence.
    connect(&tmrRufzeichenPause, &RunTimer::timeout, this, &frmMTC::nextStep);
}

void frmMTC::startIfSet(RunTimer& timer)
{
    // A timer with interval 0 never ticks.
    if (timer.interval() != 0)
        timer.start();
}

void frmMTC::layoutTasks()
{
    // Stops these timers before the state objects below are replaced.
    for (RunTimer* t : { &tmrRufzeichenOptisch, &tmrInstrumente, &tmrCorrectLinks, &tmrCorrectRechts, &tmrRufzeichen })
        t->stop();
    m_horizon = MtcHorizon();
    m_instruments = MtcInstruments();
    m_callSign = MtcCallSign();
    m_steps.clear();
    // The level and the swap are read from the module's settings each time the tasks are laid out.
    m_stufe = m_mtc.MTCStartLevel();
    m_horizon.setSwop(m_mtc.MTCSwop());
    EinstellungenFuerAktuelleStufe();

    const QSize screen = size();
    // On a 1024 x 768 screen the panel sits at 112, 84.
    picHintergrund->move((screen.width() - 800) / 2, (screen.height() - 600) / 2);
    const int w = picHintergrund->width();
    picLampe->move((w - 50) / 2, 80);
    // On the 800-wide panel the lamp sits at 375, 80 and the horizon at 220, 100, covering the
    // lamp's lower 30 pixels.
    const QRect horizon((w - MtcHorizonSize) / 2, picLampe->y() + 50 - 30, MtcHorizonSize, MtcHorizonSize);
    picHorizont->move(horizon.topLeft());
    // Each dial reaches 20 pixels into the horizon: the left one at 40, 160, the right one at 560,
    // 160.
    picLinks->move(horizon.left() - 200 + 20, horizon.top() + 60);
    picRechts->move(horizon.right() + 1 - 20, picLinks->y());
    // The buttons start 24 pixels below the dials, at y 384 and 72 apart: left at 40, 112 and 184,
    // right at 560, 632 and 704, so imgFLinks and imgCRechts reach over the horizon's lower
    // corners.
    const int buttonTop = picLinks->y() + 200 + 24;
    imgCLinks->move(picLinks->x(), buttonTop);
    imgDLinks->move(imgCLinks->x() + 55 + 17, buttonTop);
    imgFLinks->move(imgDLinks->x() + 55 + 17, buttonTop);
    imgCRechts->move(picRechts->x(), buttonTop);
    imgDRechts->move(imgCRechts->x() + 55 + 17, buttonTop);
    imgFRechts->move(imgDRechts->x() + 55 + 17, buttonTop);
    const double step = 55 + 17;
    for (int i = 0; i < 6; ++i) {
        // The six keys are 72 apart and centred on the panel, at x 192, 264 up to 552, all at y
        // 470, 10 pixels below the horizon.
        imgZahl[i]->move(int((w - 6 * step) / 2 + i * step + 8.5), horizon.bottom() + 1 + 10);
        imgZahl[i]->clear();
        imgZahl[i]->show();
    }
    picUeberdeckung[0]->setGeometry(horizon.left(), horizon.top(), 60, horizon.height());
    picUeberdeckung[1]->setGeometry(horizon.right() + 1 - 60, horizon.top(), 60, horizon.height());
    picUeberdeckung[2]->setGeometry(horizon.left(), horizon.top(), horizon.width(), 60);
    picUeberdeckung[3]->setGeometry(horizon.left(), horizon.bottom() + 1 - 60, horizon.width(), 60);
    // The label sits at 327, 535, below the keys.
    lblRufzeichen->move((w - 145) / 2, imgZahl[0]->y() + 55 + 10);
    lblRufzeichen->hide();
    // Stacking from the front: lamp, right dial, left dial, the two buttons that reach
    // over the horizon's corners, the rest, the horizon at the back.
    picHorizont->lower();
    for (QWidget* front : { static_cast<QWidget*>(imgFLinks), static_cast<QWidget*>(imgCRechts),
             static_cast<QWidget*>(picLinks), static_cast<QWidget*>(picRechts), picLampe })
        front->raise();

    // The lamp timer runs from the start; showInstruments stops it whenever lampTimerOn is false.
    tmrWarnlampe.start(); // on at design; the first pointer positions stop it
    // The first call shows the fresh horizon's picture; the second shows the level one after
    // drawLevel.
    showHorizon(true);
    m_horizon.drawLevel();
    showHorizon(true);
    // Both values start at 0, within normal, so each call counts one normal state and turns
    // lampTimerOn off; showInstruments then stops the lamp timer that was just started.
    m_instruments.zeigerPosition(0);
    m_instruments.zeigerPosition(1);
    showInstruments();
}

void frmMTC::EinstellungenFuerAktuelleStufe()
{
    // Intervals are in milliseconds: a disturbance every 75, the instruments every 500, a
    // call-sign event 2500 after the last one ends. An interval of 0 leaves a task off, as any
    // level outside 1 to 5 does for all of them.
    int stoer = 0, instrumente = 0, rufzeichen = 0;
    float drift = 2.0f, faktor = 1.0f;
    bool buttons = false;
    switch (m_stufe) {
    case 1: stoer = 75; drift = 0.5f; faktor = 0.2f; break;
    case 2: stoer = 75; drift = 1.0f; faktor = 0.2f; break;
    case 3: buttons = true; instrumente = 500; break;
    case 4: rufzeichen = 2500; break;
    case 5: stoer = 75; drift = 1.0f; faktor = 0.2f; buttons = true; instrumente = 500; rufzeichen = 2500; break;
    default: break;
    }
    tmrStoerfaktor.setInterval(stoer);
    tmrInstrumente.setInterval(instrumente);
    tmrRufzeichen.setInterval(rufzeichen);
    m_horizon.setLevel(drift, faktor);
    m_horizon.setSteering(m_stufe == 1 || m_stufe == 2 || m_stufe == 5);
    for (QWidget* b : { imgCLinks, imgDLinks, imgFLinks, imgCRechts, imgDRechts, imgFRechts })
        b->setEnabled(buttons);
    // Each level setting starts both instruments unattended.
    m_instruments.setQuittiert(0, false);
    m_instruments.setQuittiert(1, false);
}

void frmMTC::onRunStarted()
{
    if (joystickPolling())
        tmrGetJoystickData.start();
    startIfSet(tmrStoerfaktor);
    const auto rest = [this] {
        tmrEingabeFocus.start();
        startIfSet(tmrInstrumente);
        picHorizont->setFocus();
    };
    // With call signs, the own call sign is shown and spoken first, and the focus and instrument
    // timers start only after both letters have played; the disturbance starts at once.
    if (tmrRufzeichen.interval() != 0)
        RufzeichenAuslosen(rest);
    else
        rest();
}

void frmMTC::play(const QString& file)
{
    context().sound().play(program().paths.resolve(file));
}

void frmMTC::playPair(const MtcPair& pair)
{
    // Both ears start on the same sample.
    context().sound().playPair(program().paths.resolve(pair.left), program().paths.resolve(pair.right));
}

// The caption shows for 5 s while the two letters play 1 s apart; the second letter's pause of 0
// lets then run right after it.
void frmMTC::RufzeichenAuslosen(std::function<void()> then)
{
    tmrRufzeichenOptisch.stop();
    m_callSign.drawOwnCallSign(random());
    lblRufzeichen->setText(m_callSign.ownCallSignCaption());
    lblRufzeichen->show();
    tmrRufzeichenOptisch.start();
    runSteps({ { [this] { play(MtcCharFile(m_callSign.ownLetter(0))); }, 1000 },
                 { [this] { play(MtcCharFile(m_callSign.ownLetter(1))); }, 0 } },
        std::move(then));
}

void frmMTC::tmrRufzeichen_Timer()
{
    // The timer is stopped for the event and restarted at its end, so its 2500 ms count from the
    // last sound.
    tmrRufzeichen.stop();
    const MtcEventPlan plan = m_callSign.beginEvent(random());
    std::vector<Step> steps;
    // Each ear signal and the first two pairs play 1 s apart; the last step also refreshes the
    // keypad and, for the own call sign, marks it spoken and opens the answer.
    for (const QString& signal : plan.earSignals)
        steps.push_back({ [this, signal] { play(signal); }, 1000 });
    steps.push_back({ [this, pair = plan.pairs[0]] { playPair(pair); }, 1000 });
    steps.push_back({ [this, pair = plan.pairs[1]] { playPair(pair); }, 1000 });
    steps.push_back({ [this, own = plan.own, pair = plan.pairs[2]] {
                         if (own)
                             m_callSign.ownCallSignSpoken();
                         m_callSign.refreshKeypad(random());
                         showKeypad();
                         if (own)
                             m_callSign.openAnswer();
                         playPair(pair);
                     },
        0 });
    runSteps(std::move(steps), [this] { startIfSet(tmrRufzeichen); });
}

void frmMTC::runSteps(std::vector<Step> steps, std::function<void()> then)
{
    // A new sequence replaces any sequence that is running, together with its pending then
    // callback, and starts at once.
    m_steps = std::move(steps);
    m_nextStep = 0;
    m_stepsDone = std::move(then);
    nextStep();
}

void frmMTC::nextStep()
{
    // Runs actions until one has a pause, which tmrRufzeichenPause ends by calling nextStep again;
    // once the run has ended, neither further steps nor then run.
    while (!runEnded() && m_nextStep < m_steps.size()) {
        const Step& step = m_steps[m_nextStep++];
        step.action();
        if (step.pauseMs > 0) {
            tmrRufzeichenPause.start(step.pauseMs);
            return;
        }
    }
    if (runEnded())
        return;
    // m_stepsDone is cleared before the call, so a callback that starts another sequence keeps the
    // callback that new sequence sets.
    if (auto done = std::exchange(m_stepsDone, {}))
        done();
}

void frmMTC::showKeypad()
{
    for (int i = 0; i < 6; ++i) {
        // A negative digit leaves that key's picture as it was.
        const int d = m_callSign.keyDigit(i);
        if (d >= 0)
            imgZahl[i]->setPixmap(MtcDigitPicture(d));
    }
}

void frmMTC::showHorizon(bool inside)
{
    // The picture is shown whether or not the horizon stayed inside; only leaving the panel beeps.
    if (!inside)
        QApplication::beep();
    picHorizont->show(m_horizon.picture());
}

void frmMTC::showInstruments()
{
    picLinks->setTip(MtcPointerTip(m_instruments.wert(0)));
    picRechts->setTip(MtcPointerTip(m_instruments.wert(1)));
    lblDigitalLinks->setText(m_instruments.displayText(0));
    lblDigitalRechts->setText(m_instruments.displayText(1));
    lblDigitalLinks->setVisible(m_instruments.displayVisible(0));
    lblDigitalRechts->setVisible(m_instruments.displayVisible(1));
    // A running lamp timer keeps its time.
    if (!m_instruments.lampTimerOn())
        tmrWarnlampe.stop();
    else if (!tmrWarnlampe.isActive() && !runEnded())
        tmrWarnlampe.start();
    picLampe->setVisible(m_instruments.lampVisible());
}

void frmMTC::instrumentDisplay(int i)
{
    // Clicks are ignored once the run has ended or while input is blocked.
    if (!takesInput())
        return;
    // Each D restarts that display's 5 s timeout.
    m_instruments.showDisplay(i, random());
    (i == 0 ? tmrCorrectLinks : tmrCorrectRechts).start();
    showInstruments();
}

void frmMTC::instrumentJudgement(int i, bool saysCorrect)
{
    if (!takesInput())
        return;
    // The judgement stops the timeout, since judge has already hidden the display.
    m_instruments.judge(i, saysCorrect, random());
    (i == 0 ? tmrCorrectLinks : tmrCorrectRechts).stop();
    showInstruments();
}

bool frmMTC::takesInput() const
{
    return !runEnded() && !inputBlocked();
}

void frmMTC::keyPressEvent(QKeyEvent* event)
{
    // The base class sees every key first; steering follows only while input is taken.
    RunWindowBase::keyPressEvent(event);
    if (!takesInput())
        return;
    showHorizon(m_horizon.key(steerOf(event)));
    // A hold that runs already keeps its time.
    if (m_horizon.steuereingriff() && !tmrTastendruck.isActive())
        tmrTastendruck.start();
}

RunOutcome frmMTC::scoreRun()
{
    MtcCounters counters;
    counters.horizon = m_horizon.counts();
    counters.instruments = m_instruments.counts();
    counters.rufzeichenRichtig = m_callSign.richtig();
    counters.rufzeichenFalsch = m_callSign.falsch();
    // The result depends on the level that ran, and the booked time is what the clock used.
    const RunOutcome outcome = MtcOutcome(counters, m_stufe, clock().secondsUsed(), m_mtc.MTCDuration());
    // A run that ran out of time leaves only its result window; after Exit the window
    // stays behind the result window until the test closes.
    if (clock().remaining() < 1)
        UnloadWindow(this);
    return outcome;
}

// Stages a fixed scene after layoutTasks: the horizon turned to bank -8, the left instrument at
// 8.5 heading to 10 with its display reading 8,5, the right at 3 heading to 4, and a keypad drawn
// from a source seeded with 5 rather than the run's random source.
bool frmMTC::stageDetailsPicture()
{
    layoutTasks();
    m_horizon.setAttitude(-8, 12);
    m_horizon.drawLevel();
    float bank = -8;
    m_horizon.drehen(bank);
    showHorizon(true);
    m_instruments.set(0, 8.5f, 10);
    m_instruments.set(1, 3, 4);
    m_instruments.setDisplayVisible(0, true);
    showInstruments();
    SeededRandom seeded(5);
    m_callSign.beginEvent(seeded);
    m_callSign.refreshKeypad(seeded);
    showKeypad();
    return true;
}

} // namespace cv
