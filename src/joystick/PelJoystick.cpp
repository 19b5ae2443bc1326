/*
 * Implements the joystick control on a JoystickBackend that it does not own. The constructors fix
 * the control's size, connect the poll timer and read the capabilities of joystick 0, but they
 * leave the timer stopped until TStart or a positive TimerTick. Each timeout runs PollJoystick. It
 * reads one position and turns it into property stores and signals, and every store goes through a
 * setter that emits PropertyChanged. A refused property value goes to the control's own reporter
 * if one is set, otherwise to the process-wide message service, otherwise to a message box.
 */
#include "joystick/PelJoystick.h"

#include "joystick/InfoFrm.h"
#include "joystick/JoystickIcon.h"
#include "joystick/JoystickModul.h"
#include "joystick/JoystickSetupWindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QPainter>

#include <stdexcept>

namespace cv {

namespace {
    // Used for both the fixed size and sizeHint, so layouts always get 32 x 32.
    constexpr int ControlSize = 32;
}

PelJoystick::PelJoystick(QWidget* parent)
    : PelJoystick(defaultJoystickBackend(), parent)
{
}

PelJoystick::PelJoystick(JoystickBackend& backend, QWidget* parent)
    : QWidget(parent)
    , m_backend(&backend)
{
    setFixedSize(ControlSize, ControlSize);
    setFocusPolicy(Qt::NoFocus);
    // Mouse events pass to the widget underneath, so the picture never swallows a click meant for
    // it.
    setAttribute(Qt::WA_TransparentForMouseEvents);

    // A precise timer keeps the default 25 ms tick from being rounded to a coarser interval.
    m_timer1.setTimerType(Qt::PreciseTimer);
    connect(&m_timer1, &QTimer::timeout, this, &PelJoystick::Timer1_Timer);

    // m_joystickId is still 0 here, so the capabilities and the TestStick result describe the same
    // joystick.
    ReadDeviceCaps();
    m_correctlyConnected = TestStick(0);
}

PelJoystick::~PelJoystick() = default;

void PelJoystick::AboutFrm()
{
    InfoFrm box(window());
    box.exec();
}

bool PelJoystick::Button(int16 Index) const
{
    // Indexes are 1-based and m_buttons has 8 entries, so 1 maps to m_buttons[0] and 9 throws.
    if (Index < 1 || Index > int16(m_buttons.size()))
        throw std::out_of_range("PelJoystick::Button: subscript out of range");
    return m_buttons[std::size_t(Index - 1)];
}

void PelJoystick::ShowSetupDialog()
{
    ShowJoystickSetupWindow(*m_backend, m_joystickId);
}

void PelJoystick::setAxis(int32& field, int32 value, const QString& name)
{
    field = value;
    emit PropertyChanged(name);
}

void PelJoystick::setX(int32 value)
{
    setAxis(m_x, value, QStringLiteral("X"));
}

void PelJoystick::setY(int32 value)
{
    setAxis(m_y, value, QStringLiteral("Y"));
}

void PelJoystick::setRudder(int32 value)
{
    setAxis(m_rudder, value, QStringLiteral("Rudder"));
}

void PelJoystick::setThrottle(int32 value)
{
    setAxis(m_throttle, value, QStringLiteral("Throttle"));
}

void PelJoystick::setCoolie(int16 value)
{
    // PropertyChanged is emitted even when the value is unchanged; PollJoystick relies on this and
    // raises CoolieChanged separately.
    m_coolie = value;
    emit PropertyChanged(QStringLiteral("Coolie"));
}

void PelJoystick::TStart()
{
    // The stored tick is reused, so after setTimerTick(0) TStart stops the timer instead of
    // starting it.
    setTimerTick(m_timerTick);
}

void PelJoystick::TStop()
{
    m_timer1.stop();
}

void PelJoystick::setTimerTick(int32 value)
{
    m_timerTick = value;
    // A negative tick is stored as given but stops the timer, just like 0.
    if (value > 0)
        m_timer1.start(value);
    else
        m_timer1.stop();
}

int PelJoystick::pollInterval() const
{
    // A stopped timer still keeps its last interval, so isActive is checked first to report 0.
    return m_timer1.isActive() ? m_timer1.interval() : 0;
}

void PelJoystick::setJoystickID(int16 value)
{
    // The value is refused before anything is stored, so the ID, CorrectlyConnected and the
    // capabilities all keep their old values.
    if (value < 0) {
        reportError(QStringLiteral("Error"), QStringLiteral("Invalid Property Value"));
        return;
    }
    m_joystickId = value;
    // The capabilities are read after PropertyChanged, so a handler of that signal still sees the
    // previous joystick's ProductName and button count.
    m_correctlyConnected = TestStick(value);
    emit PropertyChanged(QStringLiteral("JoystickID"));
    ReadDeviceCaps();
}

bool PelJoystick::TestStick(int16 ID) const
{
    // The position is only read to test the joystick and is then discarded.
    JoystickPosition pos;
    return ReadJoystickPos(*m_backend, ID, pos);
}

void PelJoystick::ReadDeviceCaps()
{
    // A failed read leaves an all-zero record: both texts are then 32 zero characters.
    const JoystickCaps caps = cv::ReadDeviceCaps(*m_backend, m_joystickId);
    m_productName = CapsText(caps.productName);
    m_numberOfButtons = caps.numberOfButtons;
    m_hasThrottle = caps.hasZ;
    m_hasRudder = caps.hasR;
    m_hasCoolie = caps.hasPov;
    m_driver = CapsText(caps.driver);
}

void PelJoystick::Timer1_Timer()
{
    PollJoystick();
}

void PelJoystick::PollJoystick()
{
    JoystickPosition pos;
    if (!ReadJoystickPos(*m_backend, m_joystickId, pos))
        return;

    // The old value is kept for the comparison because setCoolie overwrites it and signals
    // PropertyChanged either way.
    const int16 previousCoolie = m_coolie;
    setCoolie(CoolieFromPov(pos.pov));
    if (m_coolie != previousCoolie)
        emit CoolieChanged(m_coolie);

    // Bit i of pos.buttons is button i+1, and only bits 0 to 7 are looked at. Example: button 3
    // was down and the read gives 0b0001, so ButtonReleased(3) is raised, then ButtonPressed(1).
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        const bool down = (pos.buttons >> i) & 1u;
        const int16 id = int16(i + 1);
        if (m_buttons[i] && !down)
            emit ButtonReleased(id);
        if (down && !m_buttons[i])
            emit ButtonPressed(id);
        m_buttons[i] = down;
    }

    setX(pos.x);
    setY(pos.y);
    setThrottle(pos.z);
    setRudder(pos.r);
    // PosChange comes after all four axes are stored, so a handler that reads X or Rudder gets the
    // new values.
    emit PosChange(pos.x, pos.y, pos.z, pos.r);
}

void PelJoystick::setErrorReporter(ErrorReporter reporter)
{
    m_errorReporter = std::move(reporter);
}

namespace {

PelJoystick::MessageService& messageService()
{
    // A function-local static is built on first use and shared by every control in the process.
    static PelJoystick::MessageService service;
    return service;
}

} // namespace

void PelJoystick::setMessageService(MessageService service)
{
    messageService() = std::move(service);
}

void PelJoystick::reportError(const QString& title, const QString& text)
{
    // A control's own reporter replaces both the beep and the box.
    if (m_errorReporter) {
        m_errorReporter(title, text);
        return;
    }
    QApplication::beep();
    if (messageService()) {
        messageService()(window(), title, text);
        return;
    }
    QMessageBox::critical(window(), title, text, QMessageBox::Ok);
}

QSize PelJoystick::sizeHint() const
{
    return QSize(ControlSize, ControlSize);
}

void PelJoystick::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, JoystickIcon());
}

} // namespace cv
