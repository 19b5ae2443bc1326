#pragma once
// PelJoystick: the joystick control that windows hold like any other control.
//
// Contract:
// - While started (TStart, or a positive TimerTick), a precise timer runs the poll
//   step every TimerTick milliseconds. A poll step reads joystick JoystickID and, in
//   this order, raises CoolieChanged when the hat moved, ButtonReleased/ButtonPressed
//   for buttons 1 to 8 (ascending) that changed, stores X, Y, Throttle and Rudder, and
//   raises PosChange with them - on every successful read, changed or not.
// - A read that fails (no such joystick, pulled out) changes nothing and raises
//   nothing: every property keeps its value. X, Y, Throttle and Rudder start at 0, so a
//   host that polls a joystick that never answers reads 0 (full deflection); a host
//   that wants another start value stores it (setX, setY) when it loads.
// - Setting JoystickID tests the new number (CorrectlyConnected) and reads its
//   capabilities; a negative number is refused with an error message. Polling is
//   neither started nor stopped by it.
// - The control is a 32 x 32 joystick picture that takes no input.
#include "core/Types.h"
#include "joystick/JoystickBackend.h"
#include "joystick/PelJoystickExport.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>

namespace cv {

class PELJOYSTICK_EXPORT PelJoystick : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool CorrectlyConnected READ CorrectlyConnected)
    Q_PROPERTY(QString Driver READ Driver)
    Q_PROPERTY(QString ProductName READ ProductName)
    Q_PROPERTY(bool HasCoolie READ HasCoolie)
    Q_PROPERTY(bool HasRudder READ HasRudder)
    Q_PROPERTY(bool HasThrottle READ HasThrottle)
    Q_PROPERTY(cv::int16 NumberOfButtons READ NumberOfButtons)
    Q_PROPERTY(cv::int32 X READ X WRITE setX DESIGNABLE false)
    Q_PROPERTY(cv::int32 Y READ Y WRITE setY DESIGNABLE false)
    Q_PROPERTY(cv::int32 Rudder READ Rudder WRITE setRudder DESIGNABLE false)
    Q_PROPERTY(cv::int16 JoystickID READ JoystickID WRITE setJoystickID)
    Q_PROPERTY(cv::int32 Throttle READ Throttle WRITE setThrottle DESIGNABLE false)
    Q_PROPERTY(cv::int16 Coolie READ Coolie WRITE setCoolie DESIGNABLE false)
    Q_PROPERTY(cv::int32 TimerTick READ TimerTick WRITE setTimerTick)

public:
    static constexpr int32 DefaultTimerTick = 25;

    // Shows a refused property value to the user: title and message.
    using ErrorReporter = std::function<void(const QString& title, const QString& text)>;

    // A control on the default backend (SDL, unless a test installed another).
    explicit PelJoystick(QWidget* parent = nullptr);
    // A control on `backend`, which must outlive it.
    explicit PelJoystick(JoystickBackend& backend, QWidget* parent = nullptr);
    ~PelJoystick() override;

    bool CorrectlyConnected() const { return m_correctlyConnected; }
    // The driver's name and the product name as 32-character texts padded with zero
    // characters (32 zero characters when the joystick did not answer).
    QString Driver() const { return m_driver; }
    // Shows the about box, modally.
    void AboutFrm();
    QString ProductName() const { return m_productName; }
    // State of button `Index`, 1 to 8 (true = pressed); any other index throws
    // std::out_of_range.
    bool Button(int16 Index) const;
    bool HasCoolie() const { return m_hasCoolie; }
    bool HasRudder() const { return m_hasRudder; }
    bool HasThrottle() const { return m_hasThrottle; }
    int16 NumberOfButtons() const { return m_numberOfButtons; }
    // Opens the joystick settings window on the current joystick; does not wait for it.
    void ShowSetupDialog();

    int32 X() const { return m_x; }
    void setX(int32 value);
    int32 Y() const { return m_y; }
    void setY(int32 value);

    void TStart();
    void TStop();

    int32 Rudder() const { return m_rudder; }
    void setRudder(int32 value);
    int16 JoystickID() const { return m_joystickId; }
    void setJoystickID(int16 value);
    // Whether a position read of joystick `ID` succeeds; changes nothing.
    bool TestStick(int16 ID) const;
    int32 Throttle() const { return m_throttle; }
    void setThrottle(int32 value);
    int16 Coolie() const { return m_coolie; }
    void setCoolie(int16 value);
    int32 TimerTick() const { return m_timerTick; }
    // Stores the interval and applies it at once: positive polls, 0 stops.
    void setTimerTick(int32 value);

    // One poll step (the poll timer runs it; tests and previews may call it directly).
    void PollJoystick();
    // Interval the poll timer runs at; 0 while stopped.
    int pollInterval() const;

    // Replaces the message box shown for a refused value (tests, embedding).
    void setErrorReporter(ErrorReporter reporter);

    // The program's message service, for every control in the process: a refused value is
    // shown through it, over the control's window, so that the window is not unloaded
    // under the box. The program installs it at start-up; a control used on its own opens
    // a box of its own.
    using MessageService = std::function<void(QWidget* window, const QString& title, const QString& text)>;
    static void setMessageService(MessageService service);

    QSize sizeHint() const override;

signals:
    void CoolieChanged(cv::int16 NewCoolie);
    void PosChange(cv::int32 NewX, cv::int32 NewY, cv::int32 NewThrottle, cv::int32 NewRudder);
    void ButtonReleased(cv::int16 ID);
    void ButtonPressed(cv::int16 ID);
    // A property changed its value (name as in the property list).
    void PropertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Timer1_Timer();
    void ReadDeviceCaps();
    void setAxis(int32& field, int32 value, const QString& name);
    void reportError(const QString& title, const QString& text);

    JoystickBackend* m_backend;
    QTimer m_timer1;
    int32 m_timerTick = DefaultTimerTick;
    int16 m_joystickId = 0;
    int32 m_x = 0;
    int32 m_y = 0;
    int32 m_rudder = 0;
    int32 m_throttle = 0;
    int16 m_coolie = 0;
    std::array<bool, 8> m_buttons {};
    bool m_correctlyConnected = false;
    QString m_productName;
    QString m_driver;
    int16 m_numberOfButtons = 0;
    bool m_hasThrottle = false;
    bool m_hasRudder = false;
    bool m_hasCoolie = false;
    ErrorReporter m_errorReporter;
};

} // namespace cv
