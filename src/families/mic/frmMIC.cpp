/*
 * Runs the instrument coordination test on screen. The constructor builds an 800 × 600 panel with
 * four dials, the thrust bar and its + and - labels, the red and green answer buttons and a level
 * information panel, and it loads the run's settings into the flight model. A 40 ms heartbeat
 * reads the keys, adds turbulence, moves the targets, steps the model and redraws only the
 * instruments whose values moved. A 100 ms timer samples the deviations, and an acoustic timer
 * plays numbers on acoustic levels. Each level starts through setUpLevel, an all-levels run moves
 * on every 90 s through levelChange and the information panel, and scoreRun turns the samples into
 * the outcome.
 */
#include "frmMIC.h"

#include "modMIC.h"

#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/ui/DrawnButton.h"
#include "families/common/FrameFonts.h"
#include "joystick/PelJoystick.h"
#include "platform/AudioPlayer.h"

#include <QKeyEvent>
#include <QPainter>
#include <QRadialGradient>

namespace cv {

// Marked opaque, so Qt does not fill the background before paintEvent, which covers the widget
// itself.
MicInstrumentView::MicInstrumentView(QWidget* parent, QSize size)
    : QWidget(parent)
{
    resize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The first call always reports a change, since nothing is shown yet. Afterwards only a differing
// set of four values does, and that set is then kept as the one shown.
bool MicInstrumentView::changes(const std::array<double, 4>& values)
{
    if (m_shown && *m_shown == values)
        return false;
    m_shown = values;
    return true;
}

void MicInstrumentView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Grey until the first picture is drawn.
    if (image.isNull())
        p.fillRect(rect(), QColor(128, 128, 128));
    else
        p.drawImage(0, 0, image);
}

namespace {
// A 73 × 73 round button on the panel colour, the size of the button labels. Dark is the pressed
// look: a darker colour with no highlight.
QPixmap buttonPicture(bool red, bool dark)
{
    QPixmap picture(73, 73);
    picture.fill(MicInstrumentPainter::Panel);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor base = red ? QColor(220, 30, 30) : QColor(30, 190, 40);
    const QColor shade = dark ? base.darker(220) : base;
    p.setPen(QPen(QColor(90, 90, 90), 4));
    p.setBrush(QColor(160, 160, 160));
    p.drawEllipse(QPointF(36.5, 36.5), 34, 34);
    QRadialGradient gradient(QPointF(30, 28), 30);
    gradient.setColorAt(0, dark ? shade : shade.lighter(160));
    gradient.setColorAt(1, shade);
    p.setPen(QPen(shade.darker(150), 2));
    p.setBrush(gradient);
    p.drawEllipse(QPointF(36.5, 36.5), 26, 26);
    return picture;
}

QLabel* whiteLabel(QWidget* parent, const QRect& geometry, const QFont& font, Qt::Alignment align)
{
    auto* label = new QLabel(parent);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(align);
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

QFont verdana(double points, bool bold = false)
{
    QFont font(drawnButtonFontFamily(QStringLiteral("Verdana")));
    font.setPixelSize(fontPixelsForPoints(points));
    font.setBold(bold);
    return font;
}

// Empty text gives -1, the random start; text that does not parse or lies outside 0..high gives 0.
int32 presetOf(const QString& text, int32 high)
{
    if (text.isEmpty())
        return -1;
    bool ok = false;
    const int32 value = text.toInt(&ok);
    return ok && value >= 0 && value <= high ? value : 0;
}
} // namespace

frmMIC::frmMIC(modMIC& module)
    : RunWindowBase(module)
    , m_mic(module)
{
    setObjectName(QStringLiteral("frmMIC"));
    setBackgroundColour(MicInstrumentPainter::Panel);

    picHintergrund = new QWidget(this);
    picHintergrund->resize(800, 600);
    picHintergrund->setAutoFillBackground(true);
    QPalette panel = picHintergrund->palette();
    panel.setColor(QPalette::Window, MicInstrumentPainter::Panel);
    picHintergrund->setPalette(panel);

    const QSize dial(MicInstrumentPainter::DialSize, MicInstrumentPainter::DialSize);
    picKompass = new MicInstrumentView(picHintergrund, dial);
    picKompass->move(308, 48);
    picHoehe = new MicInstrumentView(picHintergrund, dial);
    picHoehe->move(544, 200);
    picFahrt = new MicInstrumentView(picHintergrund, dial);
    picFahrt->move(72, 200);
    picUhr = new MicInstrumentView(picHintergrund, dial);
    picUhr->move(308, 352);
    picSchub = new MicInstrumentView(picHintergrund, MicInstrumentPainter::ThrustSize);
    picSchub->move(32, 240);

    // The + and - labels sit just above and just below the thrust bar, which starts at 240 and is
    // 121 px high.
    const auto thrustLabel = [this](const QString& text, int top) {
        auto* label = new ClickLabel(text, picHintergrund);
        label->setGeometry(32, top, 40, 41);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(ArialPixelFont(20, true));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(208, 208, 208));
        label->setPalette(palette);
        return label;
    };
    lblPlus = thrustLabel(QStringLiteral("+"), 200);
    lblMinus = thrustLabel(QStringLiteral("-"), 360);
    connect(lblPlus, &ClickLabel::clicked, this, &frmMIC::lblPlus_Click);
    connect(lblMinus, &ClickLabel::clicked, this, &frmMIC::lblMinus_Click);

    imgButtonRot = new ClickLabel(picHintergrund);
    imgButtonRot->setGeometry(88, 464, 73, 73);
    imgButtonGruen = new ClickLabel(picHintergrund);
    imgButtonGruen->setGeometry(168, 464, 73, 73);
    showButton(imgButtonRot, true, false);
    showButton(imgButtonGruen, false, false);
    // The pressed look is shown only while the acoustic timer runs.
    connect(imgButtonRot, &ClickLabel::mouseDown, this, [this] {
        if (tmrAkustik.isActive())
            showButton(imgButtonRot, true, true);
    });
    connect(imgButtonRot, &ClickLabel::mouseUp, this, [this] {
        if (tmrAkustik.isActive())
            showButton(imgButtonRot, true, false);
    });
    connect(imgButtonRot, &ClickLabel::clicked, this, &frmMIC::imgButtonRot_Click);
    connect(imgButtonGruen, &ClickLabel::mouseDown, this, [this] {
        if (tmrAkustik.isActive())
            showButton(imgButtonGruen, false, true);
    });
    connect(imgButtonGruen, &ClickLabel::mouseUp, this, [this] {
        if (tmrAkustik.isActive())
            showButton(imgButtonGruen, false, false);
    });
    connect(imgButtonGruen, &ClickLabel::clicked, this, &frmMIC::imgButtonGruen_Click);

    // The level information panel in the gap between the four dials.
    picModusInfo = new QWidget(picHintergrund);
    picModusInfo->setGeometry(272, 248, 272, 104);
    picModusInfo->setAutoFillBackground(true);
    picModusInfo->setPalette(panel);
    auto* shape = new QWidget(picModusInfo);
    shape->setGeometry(16, 10, 243, 85);
    shape->setStyleSheet(QStringLiteral("background: #404040; border: 1px solid white; border-radius: 8px;"));
    lblTxtNextLevel = whiteLabel(picModusInfo, { 27, 13, 168, 25 }, ArialPixelFont(12, true), Qt::AlignLeft);
    lblTxtNextLevel->setText(QStringLiteral("Next level:"));
    lblNaechste = whiteLabel(picModusInfo, { 157, 13, 88, 25 }, verdana(11.25, true), Qt::AlignRight | Qt::AlignTop);
    lblAufgaben = whiteLabel(picModusInfo, { 27, 36, 225, 55 }, verdana(8.25), Qt::AlignLeft | Qt::AlignTop);
    picModusInfo->hide();

    // The settings of the run, as the dialog confirmed them or the instructor sent them.
    const SettingValues& s = module.settings();
    // The start level follows from the mode, the acoustic task and the all-levels flag; for
    // example, mode 7 with acoustics starts at level 11.
    m_allLevels = s.flag(mic_keys::AllModes);
    m_acousticTask = s.flag(mic_keys::Acoustics);
    m_level = MicStartLevel(s.number(mic_keys::Mode), m_acousticTask, m_allLevels);
    m_presetHeading = presetOf(s.text(mic_keys::Direction), 32767);
    m_presetAltitude = presetOf(s.text(mic_keys::Altitude), 2147483647);
    m_presetSpeed = presetOf(s.text(mic_keys::Knots), 32767);
    // A rate of 0 when turbulence is off keeps setUpLevel from switching turbulence on.
    m_model.turbulenceRate = s.flag(mic_keys::Turbulences) ? int16(s.number(mic_keys::TurbulencesRate)) : int16(0);
    m_model.turbulenceRateMax = MicRateMax;
    m_model.constants = MicConstantsOf(s.number(mic_keys::ClimbRate), s.number(mic_keys::GreenDotsRate),
        s.number(mic_keys::LazinessRate), MicRateMax);
    m_model.level = m_level;
    setUnlimitedTime(s.flag(mic_keys::UnlimitedTime));
    // The clock is written first by its first tick.
    setClockEmptyUntilFirstTick(true);

    // Each timer is registered with the base window and wired to its handler.
    const auto timer = [this](RunTimer& t, int ms, bool singleShot, void (frmMIC::*handler)()) {
        t.setInterval(ms);
        t.setSingleShot(singleShot);
        registerTimer(&t);
        connect(&t, &RunTimer::timeout, this, handler);
    };
    // The start timer fires once, 50 ms after the run starts; the information panel stays up for 8
    // s.
    timer(tmrStartTest, 50, true, &frmMIC::tmrStartTest_Timer);
    timer(tmrRefreshScreen, MicStepMs, false, &frmMIC::tmrRefreshScreen_Timer);
    timer(tmrAuswertung, MicSampleMs, false, &frmMIC::tmrAuswertung_Timer);
    timer(tmrAkustik, MicAcousticMs, false, &frmMIC::tmrAkustik_Timer);
    timer(tmrModusInfo, 8000, true, &frmMIC::tmrModusInfo_Timer);
    // The release timers restore a key-pressed button's normal look 300 ms after the last
    // heartbeat that saw its key, since each such heartbeat restarts them.
    registerTimer(&tmrButtonRotAufheben);
    registerTimer(&tmrButtonGruenAufheben);
    tmrButtonRotAufheben.setInterval(300);
    tmrButtonGruenAufheben.setInterval(300);
    connect(&tmrButtonRotAufheben, &RunTimer::timeout, this, [this] {
        showButton(imgButtonRot, true, false);
        tmrButtonRotAufheben.stop();
    });
    connect(&tmrButtonGruenAufheben, &RunTimer::timeout, this, [this] {
        showButton(imgButtonGruen, false, false);
        tmrButtonGruenAufheben.stop();
    });

    useJoystick(JoystickPolling::ByTheFamily);
    // Only the two stick axes are passed on; the other two values of a position change are
    // dropped.
    if (joyJoystick)
        connect(joyJoystick, &PelJoystick::PosChange, this,
            [this](int32 x, int32 y, int32, int32) { joyJoystick_PosChange(x, y); });
}

void frmMIC::showButton(ClickLabel* button, bool red, bool dark)
{
    button->setPixmap(buttonPicture(red, dark));
}

void frmMIC::placePanel()
{
    // Centres the fixed 800 × 600 panel in the window below the other children; the 125 × 125
    // countdown is centred on it and kept above.
    picHintergrund->move((width() - 800) / 2, (height() - 600) / 2);
    picHintergrund->lower();
    if (picCountdown) {
        picCountdown->move(picHintergrund->x() + (800 - 125) / 2, picHintergrund->y() + (600 - 125) / 2);
        picCountdown->raise();
    }
}

void frmMIC::resizeEvent(QResizeEvent* event)
{
    RunWindowBase::resizeEvent(event);
    placePanel();
}

void frmMIC::layoutTasks()
{
    // An all-levels run lasts 12 × 90 = 1080 s, whatever the duration setting.
    m_duration = m_allLevels ? MicAllLevelsSeconds : int(m_mic.settings().number(mic_keys::Duration));
    Reset();
    m_headingSeries.clear();
    m_altitudeSeries.clear();
    m_speedSeries.clear();
    m_acoustic.startRun();
    m_acoustic.setDigits(0);
    // Cleared here because the model's reset keeps the delay line.
    m_model.thrustDelayLine = {};
    placePanel();
    if (context().mode() != RunMode::Participant)
        ResetButtonsOnMouseMove(this, this, { pauseButtonId(), exitButtonId() });
    showButton(imgButtonRot, true, false);
    showButton(imgButtonGruen, false, false);
    // One step and draw before the heartbeat starts, so the instruments show at once; from then on
    // the model steps even before the test itself begins.
    refreshScreen();
    tmrRefreshScreen.start();
}

void frmMIC::onRunStarted()
{
    tmrStartTest.start();
}

int frmMIC::remainingSeconds() const
{
    return m_duration - clock().secondsUsed();
}

void frmMIC::tmrStartTest_Timer()
{
    tmrStartTest.stop();
    // The run may have ended or been stopped during the 50 ms wait.
    if (runEnded() || !context().flags().TestRunning)
        return;
    TestAblauf();
}

void frmMIC::TestAblauf()
{
    // Only the first level of an all-levels run shows the panel here; later levels show it in
    // levelChange and then come back here. The duration setting is overwritten with 1080 to match
    // the run.
    if (m_allLevels && m_level == 1) {
        m_mic.settings().setNumber(mic_keys::Duration, MicAllLevelsSeconds);
        ModusInfo([this] { setUpLevel(); });
        return;
    }
    setUpLevel();
}

void frmMIC::setUpLevel()
{
    if (runEnded())
        return;
    Reset();
    m_acoustic.setDigits(-1);
    SettingValues& s = m_mic.settings();
    // With automatic parameters every level draws fresh rates 1..10 and recomputes the constants;
    // the turbulence rate follows only when turbulence is on.
    if (s.flag(mic_keys::AutoParameters)) {
        for (const QString& key :
            { mic_keys::TurbulencesRate, mic_keys::ClimbRate, mic_keys::LazinessRate, mic_keys::GreenDotsRate })
            s.setNumber(key, MicRandomWhole(random(), 1, MicRateMax));
        m_model.constants = MicConstantsOf(s.number(mic_keys::ClimbRate), s.number(mic_keys::GreenDotsRate),
            s.number(mic_keys::LazinessRate), MicRateMax);
        if (s.flag(mic_keys::Turbulences))
            m_model.turbulenceRate = int16(s.number(mic_keys::TurbulencesRate));
    }
    // plan() reads this level in step, stickInput, thrustPulse and turbulence.
    m_model.level = m_level;
    m_model.startLevel(m_presetHeading, m_presetAltitude, m_presetSpeed, random());

    const MicLevelPlan plan = MicPlanOf(m_level);
    m_headingTask = plan.heading;
    m_altitudeTask = plan.altitude;
    m_speedTask = plan.speed;
    m_headingTargetOn = plan.movingHeading;
    m_altitudeTargetOn = plan.movingAltitude;

    // The control is set to each of the ten joystick numbers in turn; polling starts when
    // one of them answers, and reads the main settings' joystick once the control has it
    // back. A number the control refuses opens its box here, as at the load, and keeps
    // the last number probed.
    if (joyJoystick) {
        bool any = false;
        for (int16 id = 0; id <= 9; ++id) {
            joyJoystick->setJoystickID(id);
            // The call stands before || so every number is probed, even after one has answered.
            any = joyJoystick->CorrectlyConnected() || any;
        }
        if (any)
            startJoystick();
        joyJoystick->setJoystickID(context().joystickId());
        // The box lets the run go on beneath it; a run that ended or was aborted meanwhile
        // sets up nothing more.
        if (runEnded() || !context().flags().TestRunning)
            return;
    }
    // Turbulence, the acoustic timer, key reading and sampling start only once the level is set
    // up.
    m_turbulenceOn = m_model.turbulenceRate > 0;
    if (MicAcousticLevel(m_level, m_allLevels, m_acousticTask))
        tmrAkustik.start();
    m_keysOn = true;
    tmrAuswertung.start();
}

void frmMIC::onClockTick()
{
    // The clock face counts the level's minutes and seconds and wraps after 59:59; Reset sets it
    // back to 0:00.
    if (++m_clockSeconds > 59) {
        m_clockSeconds = 0;
        if (++m_clockMinutes > 59)
            m_clockMinutes = 0;
    }
    // In an all-levels run every 90th remaining second moves the run to the next level.
    if (m_allLevels && MicLevelChangeDue(remainingSeconds()))
        levelChange();
}

void frmMIC::levelChange()
{
    // Joystick polling, sampling, acoustics and keys stay off until the next setUpLevel. After the
    // panel, the start timer leads back through TestAblauf, which goes straight to setUpLevel
    // since the level is no longer 1.
    stopJoystick();
    ++m_level;
    m_model.level = m_level;
    Reset();
    refreshScreen();
    ModusInfo([this] {
        if (!runEnded() && context().flags().TestRunning)
            tmrStartTest.start();
    });
}

void frmMIC::ModusInfo(std::function<void()> then)
{
    // Shows, for example, "5 / 12" with the level's task lines beneath.
    lblNaechste->setText(QStringLiteral("%1 / 12").arg(m_level));
    lblAufgaben->setText(MicLevelLines(m_level).join(QLatin1Char('\n')));
    picModusInfo->show();
    picModusInfo->raise();
    // Model and clock stand still; the window keeps painting, and the keys and clicks
    // that come meanwhile take effect after the panel.
    beginBlockingWait();
    // The continuation is kept until the 8 s timer fires.
    m_afterInfo = std::move(then);
    tmrModusInfo.start();
}

void frmMIC::tmrModusInfo_Timer()
{
    tmrModusInfo.stop();
    // The run is checked both before and after endBlockingWait, and nothing more happens once it
    // has ended.
    if (runEnded())
        return;
    picModusInfo->hide();
    endBlockingWait();
    if (runEnded())
        return;
    // std::exchange empties m_afterInfo before the call, so a continuation that opens the panel
    // again stores its own.
    if (auto then = std::exchange(m_afterInfo, nullptr))
        then();
}

void frmMIC::Reset()
{
    // Resets the model and the level's window state: clock face, key edges, task flags, the
    // heartbeat's switches, sampling and the acoustic timer. The heartbeat itself keeps running.
    m_model.reset();
    m_clockMinutes = m_clockSeconds = 0;
    m_thrustUpKeyDown = m_thrustDownKeyDown = m_redKeyDown = m_greenKeyDown = false;
    m_headingTask = m_altitudeTask = m_speedTask = false;
    m_acoustic.setDigits(0);
    tmrAuswertung.stop();
    m_turbulenceOn = m_headingTargetOn = m_altitudeTargetOn = m_keysOn = false;
    tmrAkustik.stop();
}

void frmMIC::tmrRefreshScreen_Timer()
{
    if (runEnded())
        return;
    // The heartbeat's fixed order: input, turbulence, targets, then the step itself.
    if (m_keysOn)
        tmrTasten_Timer();
    if (m_turbulenceOn)
        m_model.turbulence(random());
    if (m_headingTargetOn)
        m_model.moveHeadingTarget();
    if (m_altitudeTargetOn)
        m_model.moveAltitudeTarget();
    refreshScreen();
}

void frmMIC::refreshScreen()
{
    // step runs on every heartbeat, even between levels, when only the reset state moves.
    m_model.step();
    redraw();
}

void frmMIC::redraw()
{
    // After a failed drawing nothing is drawn again.
    if (m_drawingFailed)
        return;
    // Only the instruments whose values moved are drawn and painted again.
    const auto draw = [](MicInstrumentView* view, const std::array<double, 4>& values, auto paint) {
        // changes records the values, so an instrument is redrawn only when one of its four values
        // differs. The && chain stops at the first painter that fails and leaves the later
        // instruments as they were.
        if (!view->changes(values))
            return true;
        if (!paint())
            return false;
        view->update();
        return true;
    };
    const bool ok = draw(picKompass, { m_model.heading, m_model.targetHeading, double(m_headingTask), 0 },
                        [&] {
                            return m_painter.drawCompass(
                                picKompass->image, m_model.heading, m_model.targetHeading, m_headingTask);
                        })
        && draw(picHoehe, { m_model.altitude, m_model.targetAltitude, double(m_altitudeTask), 0 },
            [&] {
                return m_painter.drawAltimeter(
                    picHoehe->image, m_model.altitude, m_model.targetAltitude, m_altitudeTask);
            })
        && draw(picUhr, { double(m_clockMinutes), double(m_clockSeconds), 0, 0 },
            [&] { return m_painter.drawClock(picUhr->image, m_clockMinutes, m_clockSeconds); })
        && draw(picFahrt, { m_model.speed, m_model.targetSpeed, double(m_speedTask), 0 },
            [&] { return m_painter.drawAirspeed(picFahrt->image, m_model.speed, m_model.targetSpeed, m_speedTask); })
        && draw(picSchub, { m_model.thrust, 0, 0, 0 },
            [&] { return m_painter.drawThrust(picSchub->image, m_model.thrust); });
    if (!ok)
        drawingFailed();
}

void frmMIC::drawingFailed()
{
    // The run stops here; the test closes once this tick's handler has returned.
    m_drawingFailed = true;
    // The message is shown after every timer has stopped and before the close is queued.
    stopAllTimers();
    context().showMessage(this, BoxIcon::Warning, QStringLiteral("There occured an error while applying new font."));
    QMetaObject::invokeMethod(this, [this] { m_mic.CloseTest(); }, Qt::QueuedConnection);
}

void frmMIC::tmrTasten_Timer()
{
    // A key counts when it was pressed since the last read or is still held, so a short tap
    // between two heartbeats is not lost.
    const auto pressed = [this](int key) {
        const bool latched = keys().pressedSinceLastRead(key);
        return latched || keys().isDown(key);
    };
    // Both keys are read before they are combined, so neither press latch is left for a later
    // heartbeat.
    const auto either = [&pressed](int a, int b) {
        const bool first = pressed(a);
        const bool second = pressed(b);
        return first || second;
    };
    const bool up = either(Qt::Key_CapsLock, Qt::Key_Q);
    // The thrust keys act on the press edge, one pulse per press: Caps Lock or Q for up, Ctrl or A
    // for down.
    if (up && !m_thrustUpKeyDown)
        lblPlus_Click();
    m_thrustUpKeyDown = up;
    const bool down = either(Qt::Key_Control, Qt::Key_A);
    if (down && !m_thrustDownKeyDown)
        lblMinus_Click();
    m_thrustDownKeyDown = down;

    const bool alt = pressed(Qt::Key_Alt);
    // Alt answers red and Space answers green, once per press. While the key is held the button
    // stays dark, because each heartbeat restarts its 300 ms release timer.
    if (alt && tmrAkustik.isActive()) {
        showButton(imgButtonRot, true, true);
        if (!m_redKeyDown)
            imgButtonRot_Click();
        m_redKeyDown = true;
        tmrButtonRotAufheben.start();
    } else {
        m_redKeyDown = false;
    }
    const bool space = pressed(Qt::Key_Space);
    if (space && tmrAkustik.isActive()) {
        showButton(imgButtonGruen, false, true);
        if (!m_greenKeyDown)
            imgButtonGruen_Click();
        m_greenKeyDown = true;
        tmrButtonGruenAufheben.start();
    } else {
        m_greenKeyDown = false;
    }

    // Each arrow key requests a full deflection; a held arrow gives one per 40 ms heartbeat.
    if (pressed(Qt::Key_Up))
        m_model.upKey = true;
    if (pressed(Qt::Key_Down))
        m_model.downKey = true;
    if (pressed(Qt::Key_Left))
        m_model.leftKey = true;
    if (pressed(Qt::Key_Right))
        m_model.rightKey = true;
    m_model.applyKeyRequests();
}

void frmMIC::joyJoystick_PosChange(int32 x, int32 y)
{
    if (runEnded())
        return;
    // Joystick positions change the rates whenever they arrive, between heartbeats as well.
    m_model.stickInput(x, y);
}

void frmMIC::lblPlus_Click()
{
    // Thrust pulses are ignored while input is blocked.
    if (!runEnded() && !inputBlocked())
        m_model.thrustPulse(true);
}

void frmMIC::lblMinus_Click()
{
    if (!runEnded() && !inputBlocked())
        m_model.thrustPulse(false);
}

void frmMIC::imgButtonRot_Click()
{
    if (tmrAkustik.isActive() && !inputBlocked())
        m_acoustic.answerRed();
}

void frmMIC::imgButtonGruen_Click()
{
    if (tmrAkustik.isActive() && !inputBlocked())
        m_acoustic.answerGreen();
}

void frmMIC::tmrAkustik_Timer()
{
    if (runEnded())
        return;
    // On each tick the acoustic task picks the next number and its sound file is played.
    const int16 number = m_acoustic.tick(random());
    context().sound().play(program().paths.resolve(MicNumberSoundPath(number)));
}

void frmMIC::tmrAuswertung_Timer()
{
    if (runEnded())
        return;
    const MicLevelPlan plan = MicPlanOf(m_level);
    const int16 level = int16(m_level);
    // Heading and altitude samples are target minus actual, and speed samples are actual minus
    // target. Each sample is tagged with the level for the result's level label.
    if (plan.heading)
        m_headingSeries.add(m_model.targetHeading - m_model.heading, level);
    if (plan.altitude)
        m_altitudeSeries.add(m_model.targetAltitude - m_model.altitude, level);
    if (plan.speed)
        m_speedSeries.add(m_model.speed - m_model.targetSpeed, level);
}

RunOutcome frmMIC::scoreRun()
{
    // In an all-levels run every score counts, whatever level the run ended in.
    m_result = MicScoreRun(m_headingSeries, m_altitudeSeries, m_speedSeries, m_acoustic, m_level, m_allLevels);
    return MicOutcome(m_result, clock().secondsUsed(), m_allLevels);
}

bool frmMIC::stageDetailsPicture()
{
    placePanel();
    // A fixed level-9 scene with all three tasks for a still picture; redraw paints only the
    // instruments whose values differ from those shown.
    m_level = 9;
    m_model.level = 9;
    m_headingTask = m_altitudeTask = m_speedTask = true;
    m_model.heading = 40;
    m_model.targetHeading = 52;
    m_model.altitude = 7420;
    m_model.targetAltitude = 7480;
    m_model.targetSpeed = 150;
    m_model.speed = 142;
    m_model.thrust = 55;
    m_clockMinutes = 1;
    m_clockSeconds = 15;
    redraw();
    return true;
}

} // namespace cv
