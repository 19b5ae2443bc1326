#pragma once
// The joystick settings window: shows the live axes, hat and buttons of one joystick
// so the user can check a stick and find its number. It polls on its own timer while
// it is open and does not change any setting.
#include "core/Types.h"
#include "joystick/JoystickBackend.h"
#include "joystick/PelJoystickExport.h"

#include <QTimer>
#include <QVector>
#include <QWidget>

class QComboBox;
class QLabel;
class QProgressBar;

namespace cv {

class PELJOYSTICK_EXPORT JoystickSetupWindow : public QWidget {
    Q_OBJECT

public:
    // Joystick numbers the window looks for.
    static constexpr int ProbeCount = 16;
    static constexpr int ShownButtons = 32;
    static constexpr int PollInterval = 25;

    explicit JoystickSetupWindow(JoystickBackend& backend, int16 id = 0, QWidget* parent = nullptr);

    JoystickBackend& backend() const { return *m_backend; }
    int16 joystickId() const { return m_joystickId; }
    // Shows joystick `id`, listed or not.
    void selectJoystick(int16 id);
    // Lists the numbers that answer (and the shown one), with their product names.
    void probe();
    // Reads the shown joystick once and updates the display (the timer's step).
    void refresh();

private:
    void cmbJoystick_Activated(int index);

    JoystickBackend* m_backend;
    int16 m_joystickId;
    QTimer m_tmrPoll;
    QComboBox* m_cmbJoystick;
    QLabel* m_lblStatus;
    QLabel* m_lblName;
    QVector<QProgressBar*> m_pbrAxes;
    QVector<QLabel*> m_lblAxes;
    QLabel* m_lblHat;
    QVector<QLabel*> m_lblButtons;
};

// Opens the settings window on joystick `id` (or brings the open one to the front and
// shows `id` there) and returns without waiting. The window deletes itself on close.
PELJOYSTICK_EXPORT JoystickSetupWindow* ShowJoystickSetupWindow(JoystickBackend& backend, int16 id = 0);
PELJOYSTICK_EXPORT JoystickSetupWindow* ShowJoystickSetupWindow(int16 id = 0);

} // namespace cv
