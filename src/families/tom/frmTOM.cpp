/*
 * Runs the test's window: it builds an 800 by 600 panel with two framed tracking boxes, four lamp
 * caps and two text lines, and drives a TomRun with eleven timers. After each change it redraws
 * the widgets from the run's state. layoutTasks resets and places the run and starts the coverage
 * sample, the three step generators and the pause before the first problem; onRunStarted adds
 * motion, lamps, problem ticks and the joystick poll. A problem passes through tmrRechnen, then
 * tmrLoesen, which judges it 10 s later, then a 10 s pause on tmrTimerRechnenAktivieren. scoreRun
 * turns the run's counters into the outcome.
 */
#include "frmTOM.h"

#include "TomKeys.h"
#include "TomScoring.h"
#include "modTOM.h"

#include "families/common/FrameFonts.h"

#include "core/ProgramState.h"
#include "core/Random.h"
#include "joystick/PelJoystick.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include <cmath>

namespace cv {

namespace {

const QColor Background(0x25, 0x25, 0x25);
const QColor FrameGrey(0xB0, 0xB0, 0xB0);
const QColor BoxGrey(0x30, 0x30, 0x30);

// The colour is set through the palette, which only paints because autoFillBackground is on.
QWidget* panel(QWidget* parent, const QColor& colour, const char* name)
{
    auto* w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour);
    w->setPalette(pal);
    return w;
}

// The red diagonal cross, corner to corner, on a transparent ground.
class CrossPicture : public QWidget {
public:
    explicit CrossPicture(QWidget* parent)
        : QWidget(parent)
    {
        setFixedSize(TomRun::CrossSize, TomRun::CrossSize);
        // Pictures let mouse events pass through to the box below.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 0, 0), 3));
        // The ends are inset by 1.5 pixels, half the 3-pixel pen, so the strokes are not clipped
        // at the widget edge.
        p.drawLine(QPointF(1.5, 1.5), QPointF(width() - 1.5, height() - 1.5));
        p.drawLine(QPointF(width() - 1.5, 1.5), QPointF(1.5, height() - 1.5));
    }
};

// The white sight: a circle 49 pixels across with a hair line each way through its
// centre, which lies 32 pixels from the left and top edges.
class ReticlePicture : public QWidget {
public:
    explicit ReticlePicture(QWidget* parent)
        : QWidget(parent)
    {
        setFixedSize(TomRun::ReticleWidth, TomRun::ReticleHeight);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::white, 2));
        const QPointF centre(32.5, 32.5);
        p.drawEllipse(centre, 24.5, 24.5);
        p.drawLine(QPointF(0, centre.y()), QPointF(width(), centre.y()));
        p.drawLine(QPointF(centre.x(), 0), QPointF(centre.x(), height()));
    }
};

// A square key cap labelled F1 to F4: bright red when lit, dark red when not.
class LampPicture : public QWidget {
public:
    // Each lamp has a lit and a dark picture at the same place. lit is fixed here, and the window
    // swaps the two by showing and hiding them.
    LampPicture(QWidget* parent, int lamp, bool lit)
        : QWidget(parent)
        , m_text(QStringLiteral("F%1").arg(lamp))
        , m_lit(lit)
    {
        setFixedSize(45, 45);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QColor face = m_lit ? QColor(255, 32, 32) : QColor(96, 0, 0);
        p.fillRect(rect(), face);
        // Light top and left edges with dark bottom and right edges give the cap a raised look.
        p.setPen(m_lit ? QColor(255, 160, 160) : QColor(140, 40, 40));
        p.drawLine(0, 0, width() - 1, 0);
        p.drawLine(0, 0, 0, height() - 1);
        p.setPen(m_lit ? QColor(140, 0, 0) : QColor(48, 0, 0));
        p.drawLine(width() - 1, 0, width() - 1, height() - 1);
        p.drawLine(0, height() - 1, width() - 1, height() - 1);
        p.setPen(m_lit ? Qt::white : QColor(170, 120, 120));
        p.setFont(ArialPixelFont(12, true));
        p.drawText(rect(), Qt::AlignCenter, m_text);
    }

private:
    QString m_text;
    bool m_lit;
};

QPoint pixel(double left, double top)
{
    // lround takes halves away from zero, so the fixed left cross place 35.5 is drawn at 36.
    return { int(std::lround(left)), int(std::lround(top)) };
}

} // namespace

int TomKeyCodeOf(const QKeyEvent& event)
{
    return TomKeyCode(event.key(), event.modifiers(), event.nativeScanCode());
}

frmTOM::frmTOM(modTOM& module)
    : RunWindowBase(module)
    , m_tom(module)
{
    setBackgroundColour(Background);
    setFocusPolicy(Qt::StrongFocus);

    picHintergrund = panel(this, Background, "picHintergrund");
    picHintergrund->setFixedSize(800, 600);
    picLinkerRand = panel(picHintergrund, FrameGrey, "picLinkerRand");
    picLinkerKasten = panel(picLinkerRand, BoxGrey, "picLinkerKasten");
    picRechterRand = panel(picHintergrund, FrameGrey, "picRechterRand");
    picRechterKasten = panel(picRechterRand, BoxGrey, "picRechterKasten");
    // Each cross lies in front of its reticle.
    imgVisierLinks = new ReticlePicture(picLinkerKasten);
    // Qt stacks later children above earlier ones, so creating the reticle first is what puts the
    // cross in front.
    imgKreuzLinks = new CrossPicture(picLinkerKasten);
    imgVisierRechts = new ReticlePicture(picRechterKasten);
    imgKreuzRechts = new CrossPicture(picRechterKasten);

    for (int i = 0; i < 4; ++i) {
        imgButtonDis[std::size_t(i)] = new LampPicture(picHintergrund, i + 1, false);
        // The lit cap starts hidden; showLamps keeps exactly one picture of each pair visible.
        imgButtonEn[std::size_t(i)] = new LampPicture(picHintergrund, i + 1, true);
        imgButtonEn[std::size_t(i)]->hide();
    }

    // Each line is a grey frame label with a text label laid 1 pixel inside it in layOutPanels,
    // which gives the line a thin border.
    auto line = [this](QLabel*& frame, QLabel*& text) {
        frame = new QLabel(picHintergrund);
        frame->setAutoFillBackground(true);
        QPalette framePal = frame->palette();
        framePal.setColor(QPalette::Window, FrameGrey);
        frame->setPalette(framePal);
        text = new QLabel(picHintergrund);
        text->setAutoFillBackground(true);
        text->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        text->setFont(ArialPixelFont(27, true));
        text->setTextFormat(Qt::PlainText);
        QPalette pal = text->palette();
        pal.setColor(QPalette::Window, BoxGrey);
        pal.setColor(QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
        text->setPalette(pal);
    };
    // The first line shows the problem and the second the typed answer.
    line(lblRechnenRand1, lblRechnen1);
    line(lblRechnenRand2, lblRechnen2);
    lblRechnen1->setObjectName(QStringLiteral("lblRechnen1"));
    lblRechnen2->setObjectName(QStringLiteral("lblRechnen2"));

    const std::pair<RunTimer*, int> timers[] = {
        { &tmrBewegung, 50 },
        { &tmrDeckung, 67 },
        { &tmrSchrittweiteKreuzLinksGenerieren, 1000 },
        { &tmrSchrittweiteXKreuzRechtsGenerieren, 1000 },
        { &tmrSchrittweiteYKreuzRechtsGenerieren, 1000 },
        { &tmrFTasten, 500 },
        { &tmrLampeAusschalten, TomRun::LampTimeoutMs },
        { &tmrRechnen, 1000 },
        { &tmrLoesen, TomRun::AnswerMs },
        { &tmrTimerRechnenAktivieren, 10000 },
        { &tmrGetJoystickData, 50 },
    };
    for (const auto& [timer, ms] : timers) {
        timer->setInterval(ms);
        registerTimer(timer);
    }
    connect(&tmrBewegung, &RunTimer::timeout, this, &frmTOM::tmrBewegung_Timer);
    connect(&tmrDeckung, &RunTimer::timeout, this, &frmTOM::tmrDeckung_Timer);
    // The lambdas let each generator pass its own TomStep and restart its own timer with the drawn
    // interval.
    connect(&tmrSchrittweiteKreuzLinksGenerieren, &RunTimer::timeout, this,
        [this] { nextStep(TomStep::Left, tmrSchrittweiteKreuzLinksGenerieren); });
    connect(&tmrSchrittweiteXKreuzRechtsGenerieren, &RunTimer::timeout, this,
        [this] { nextStep(TomStep::RightX, tmrSchrittweiteXKreuzRechtsGenerieren); });
    connect(&tmrSchrittweiteYKreuzRechtsGenerieren, &RunTimer::timeout, this,
        [this] { nextStep(TomStep::RightY, tmrSchrittweiteYKreuzRechtsGenerieren); });
    connect(&tmrFTasten, &RunTimer::timeout, this, &frmTOM::tmrFTasten_Timer);
    connect(&tmrLampeAusschalten, &RunTimer::timeout, this, &frmTOM::tmrLampeAusschalten_Timer);
    connect(&tmrRechnen, &RunTimer::timeout, this, &frmTOM::tmrRechnen_Timer);
    connect(&tmrLoesen, &RunTimer::timeout, this, &frmTOM::tmrLoesen_Timer);
    connect(&tmrTimerRechnenAktivieren, &RunTimer::timeout, this, &frmTOM::tmrTimerRechnenAktivieren_Timer);
    connect(&tmrGetJoystickData, &RunTimer::timeout, this, &frmTOM::tmrGetJoystickData_Timer);

    // The right reticle's stick; the frame polls it from the end of the countdown.
    useJoystick();
}

void frmTOM::layOutPanels()
{
    // Centres the fixed-size panel in the window, which relies on the window already having its
    // size.
    picHintergrund->move((width() - picHintergrund->width()) / 2, (height() - picHintergrund->height()) / 2);
    picLinkerRand->setGeometry(40, 168, 100, 409);
    // Each frame is 2 pixels larger than its box, which sits at (1, 1), leaving a 1-pixel grey
    // border; the right frame starts at 40 + 100 + 60 = 200.
    picRechterRand->setGeometry(40 + 100 + 60, 168, 560, 409);
    picLinkerKasten->setGeometry(1, 1, TomRun::LeftBoxWidth, TomRun::BoxHeight);
    picRechterKasten->setGeometry(1, 1, TomRun::RightBoxWidth, TomRun::BoxHeight);
    // Two columns flush with the outer edges of the left frame, F1 F2 over F3 F4.
    for (int i = 0; i < 4; ++i) {
        // i from 0 to 3 gives (40, 24), (95, 24), (40, 80) and (95, 80), since 40 + 100 - 45 = 95.
        const QPoint at(i % 2 == 0 ? 40 : 40 + 100 - 45, i < 2 ? 24 : 80);
        imgButtonDis[std::size_t(i)]->move(at);
        imgButtonEn[std::size_t(i)]->move(at);
    }
    // (560 - 300) / 2 + 200 = 330 centres the 300-pixel lines over the right frame, which spans
    // 200 to 760.
    const int rechnenLeft = (560 - 300) / 2 + 200;
    lblRechnenRand1->setGeometry(rechnenLeft, 24, 300, 45);
    lblRechnenRand2->setGeometry(rechnenLeft, 80, 300, 45);
    lblRechnen1->setGeometry(rechnenLeft + 1, 25, 298, 43);
    lblRechnen2->setGeometry(rechnenLeft + 1, 81, 298, 43);
}

void frmTOM::layoutTasks()
{
    // Reset comes first so the dark lamps and empty problem shown below belong to a fresh run. The
    // step generators then draw from the steps the run still holds.
    m_run.resetForRun();
    layOutPanels();
    m_run.place(random());
    showPlaces();
    showLamps();
    showProblem();
    // Sampling, the cross steps and the first pause of the arithmetic run from the load on.
    nextStep(TomStep::Left, tmrSchrittweiteKreuzLinksGenerieren);
    nextStep(TomStep::RightX, tmrSchrittweiteXKreuzRechtsGenerieren);
    nextStep(TomStep::RightY, tmrSchrittweiteYKreuzRechtsGenerieren);
    tmrDeckung.start();
    tmrTimerRechnenAktivieren.start();
}

// Poses a fixed scene instead of a live one: the places set here, problem 37 + 12 with 4 typed,
// and F2 drawn lit by the widgets alone while the run's lit lamp stays 0.
bool frmTOM::stageDetailsPicture()
{
    layOutPanels();
    m_run.resetForRun();
    m_run.kreuzLinksLeft = 35.5;
    m_run.visierLinksLeft = 16;
    m_run.kreuzLinksTop = 180;
    m_run.visierLinksTop = 160;
    m_run.kreuzRechtsLeft = 300;
    m_run.kreuzRechtsTop = 150;
    m_run.visierRechtsLeft = 250;
    m_run.visierRechtsTop = 140;
    // Must come before the key, because typeKey drops digits while no problem is shown.
    m_run.showProblem({ 37, 12, QStringLiteral("+"), 49 });
    m_run.keyDown(tom_vk::Digit0 + 4);
    showPlaces();
    showProblem();
    imgButtonDis[1]->hide();
    imgButtonEn[1]->show();
    return true;
}

void frmTOM::onRunStarted()
{
    // Focus makes the key events arrive at this window.
    setFocus();
    tmrBewegung.start();
    tmrFTasten.start();
    tmrRechnen.start();
    if (context().joystickOn())
        tmrGetJoystickData.start();
}

void frmTOM::nextStep(TomStep which, RunTimer& timer)
{
    timer.start(m_run.nextStep(which, random()));
}

void frmTOM::showPlaces()
{
    imgKreuzLinks->move(pixel(m_run.kreuzLinksLeft, m_run.kreuzLinksTop));
    imgVisierLinks->move(pixel(m_run.visierLinksLeft, m_run.visierLinksTop));
    imgKreuzRechts->move(pixel(m_run.kreuzRechtsLeft, m_run.kreuzRechtsTop));
    imgVisierRechts->move(pixel(m_run.visierRechtsLeft, m_run.visierRechtsTop));
}

void frmTOM::showLamps()
{
    for (int i = 0; i < 4; ++i) {
        const bool lit = m_run.litLamp() == i + 1;
        imgButtonEn[std::size_t(i)]->setVisible(lit);
        imgButtonDis[std::size_t(i)]->setVisible(!lit);
    }
}

void frmTOM::showProblem()
{
    lblRechnen1->setText(m_run.problemText());
    lblRechnen2->setText(m_run.answer());
}

void frmTOM::tmrBewegung_Timer()
{
    m_run.moveTick();
    showPlaces();
    // The motion tick also watches TestRunning: once it is cleared, the window unloads itself
    // within 50 ms.
    if (!context().flags().TestRunning)
        UnloadWindow(this);
}

void frmTOM::tmrDeckung_Timer()
{
    m_run.sampleCoverage();
}

void frmTOM::tmrFTasten_Timer()
{
    if (m_run.lampTick(random())) {
        showLamps();
        // The 5-second time-out starts only when a lamp lit on this tick; an F key stops it in
        // Tastendruck.
        tmrLampeAusschalten.start();
    }
}

void frmTOM::tmrLampeAusschalten_Timer()
{
    // Stopped first so it fires once per lit lamp.
    tmrLampeAusschalten.stop();
    m_run.lampTimeout();
    showLamps();
}

void frmTOM::tmrRechnen_Timer()
{
    if (!m_run.problemTick(random()))
        return;
    showProblem();
    // Ticking stops while the problem stands, and tmrLoesen gives the candidate 10 seconds to
    // type.
    tmrRechnen.stop();
    tmrLoesen.start();
}

void frmTOM::tmrLoesen_Timer()
{
    m_run.judgeProblem();
    showProblem();
    tmrLoesen.stop();
    // The 10-second pause runs before problem ticks resume.
    tmrTimerRechnenAktivieren.start();
}

void frmTOM::tmrTimerRechnenAktivieren_Timer()
{
    // Switching on a timer that runs leaves its interval as it is.
    if (!tmrRechnen.isActive())
        tmrRechnen.start();
    tmrTimerRechnenAktivieren.stop();
}

void frmTOM::tmrGetJoystickData_Timer()
{
    // Without a joystick object the poll does nothing, and the TestRunning check below is skipped
    // too.
    if (!joyJoystick)
        return;
    m_run.joystick(joyJoystick->X(), joyJoystick->Y());
    if (!context().flags().TestRunning)
        UnloadWindow(this);
}

void frmTOM::Tastendruck(int keyCode)
{
    // A key that arrives after the test has stopped closes the window instead of being scored.
    if (!context().flags().TestRunning) {
        UnloadWindow(this);
        return;
    }
    // Keys in any phase but Running are ignored, so nothing typed outside the run is counted.
    if (clock().phase() != RunClock::Phase::Running)
        return;
    m_run.keyDown(keyCode);
    // True only when this key was an F key; the time-out is then stopped and the caps are redrawn
    // dark.
    if (m_run.lampAnswered()) {
        tmrLampeAusschalten.stop();
        showLamps();
    }
    // Only the answer line is refreshed per key; the problem line changes only on the problem
    // timers.
    lblRechnen2->setText(m_run.answer());
}

void frmTOM::keyPressEvent(QKeyEvent* event)
{
    RunWindowBase::keyPressEvent(event);
    // Each repetition of a held key is dispatched like a new press.
    Tastendruck(TomKeyCodeOf(*event));
}

void frmTOM::keyReleaseEvent(QKeyEvent* event)
{
    RunWindowBase::keyReleaseEvent(event);
    // A held key repeats as release and press; only its real release stops a reticle.
    if (event->isAutoRepeat())
        return;
    // An unmapped key gives None, which keyUp treats as a non-arrow, so releasing it stops the
    // left reticle.
    m_run.keyUp(TomKeyCodeOf(*event));
}

RunOutcome frmTOM::scoreRun()
{
    TomScore score;
    // Each task's share is rounded on its own before the mean is taken.
    score.links = TomPercent(m_run.deckungLinksTreffer, m_run.deckungLinksFehler);
    score.rechts = TomPercent(m_run.deckungRechtsTreffer, m_run.deckungRechtsFehler);
    score.lampen = TomPercent(m_run.lampenRichtig, m_run.lampenFalsch);
    score.rechnen = TomPercent(m_run.rechnenRichtig, m_run.rechnenFalsch);
    // The seconds the clock used are booked, and the configured duration goes out as the message
    // seconds.
    return TomOutcome(score, clock().secondsUsed(), m_tom.TOMDuration());
}

} // namespace cv
