/*
 * A window that lists joysticks 0 to ProbeCount - 1 in a combo box and polls the chosen one on a
 * precise timer. probe rebuilds the list and then calls refresh; refresh reads the position and
 * capabilities and updates the axis bars, hat text and button labels. ShowJoystickSetupWindow
 * keeps a single window, reopening it when a different backend is asked for. The window deletes
 * itself when closed.
 */
#include "joystick/JoystickSetupWindow.h"

#include "joystick/JoystickModul.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv {

namespace {
    // Button labels switch between these two styles as buttons go down and up.
    const QString PressedStyle = QStringLiteral("background: #2a8a2a; color: white; border: 1px solid black;");
    const QString ReleasedStyle = QStringLiteral("background: #e0e0e0; color: black; border: 1px solid gray;");
}

JoystickSetupWindow::JoystickSetupWindow(JoystickBackend& backend, int16 id, QWidget* parent)
    : QWidget(parent)
    , m_backend(&backend)
    , m_joystickId(id < 0 ? int16(0) : id)
{
    setObjectName(QStringLiteral("JoystickSetupWindow"));
    setWindowTitle(QStringLiteral("Joystick Settings"));
    // Closing deletes the window, which clears the QPointer in ShowJoystickSetupWindow.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* top = new QVBoxLayout(this);

    auto* choice = new QHBoxLayout;
    choice->addWidget(new QLabel(QStringLiteral("Joystick:"), this));
    m_cmbJoystick = new QComboBox(this);
    m_cmbJoystick->setObjectName(QStringLiteral("cmbJoystick"));
    m_cmbJoystick->setMinimumWidth(260);
    // activated fires only on the user's choice, not on setCurrentIndex calls from probe or
    // selectJoystick.
    connect(m_cmbJoystick, &QComboBox::activated, this, &JoystickSetupWindow::cmbJoystick_Activated);
    choice->addWidget(m_cmbJoystick, 1);
    auto* cmdRefresh = new QPushButton(QStringLiteral("Search again"), this);
    cmdRefresh->setObjectName(QStringLiteral("cmdRefresh"));
    connect(cmdRefresh, &QPushButton::clicked, this, &JoystickSetupWindow::probe);
    choice->addWidget(cmdRefresh);
    top->addLayout(choice);

    m_lblStatus = new QLabel(this);
    m_lblStatus->setObjectName(QStringLiteral("lblStatus"));
    m_lblName = new QLabel(this);
    m_lblName->setObjectName(QStringLiteral("lblName"));
    // Plain text, so a device name is never read as rich text.
    m_lblName->setTextFormat(Qt::PlainText);
    top->addWidget(m_lblStatus);
    top->addWidget(m_lblName);

    auto* axesBox = new QGroupBox(QStringLiteral("Axes"), this);
    auto* axes = new QGridLayout(axesBox);
    const QString axisNames[] = { QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Throttle"),
        QStringLiteral("Rudder") };
    for (int i = 0; i < 4; ++i) {
        axes->addWidget(new QLabel(axisNames[i] + QLatin1Char(':'), axesBox), i, 0);
        auto* bar = new QProgressBar(axesBox);
        bar->setObjectName(QStringLiteral("pbr") + axisNames[i]);
        // The range matches the backend's axis units.
        bar->setRange(0, 65535);
        bar->setTextVisible(false);
        axes->addWidget(bar, i, 1);
        auto* value = new QLabel(axesBox);
        value->setObjectName(QStringLiteral("lbl") + axisNames[i]);
        value->setMinimumWidth(50);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        axes->addWidget(value, i, 2);
        // The order is X, Y, throttle, rudder, matching the values array in refresh.
        m_pbrAxes.append(bar);
        m_lblAxes.append(value);
    }
    top->addWidget(axesBox);

    auto* hatBox = new QGroupBox(QStringLiteral("Hat"), this);
    auto* hat = new QHBoxLayout(hatBox);
    m_lblHat = new QLabel(hatBox);
    m_lblHat->setObjectName(QStringLiteral("lblHat"));
    hat->addWidget(m_lblHat);
    top->addWidget(hatBox);

    auto* buttonBox = new QGroupBox(QStringLiteral("Buttons"), this);
    auto* buttons = new QGridLayout(buttonBox);
    for (int i = 0; i < ShownButtons; ++i) {
        auto* label = new QLabel(QString::number(i + 1), buttonBox);
        label->setObjectName(QStringLiteral("lblButton%1").arg(i + 1));
        label->setAlignment(Qt::AlignCenter);
        label->setFixedSize(28, 22);
        // Eight labels per row; for example, button 10 (i = 9) goes to row 1, column 1.
        buttons->addWidget(label, i / 8, i % 8);
        m_lblButtons.append(label);
    }
    top->addWidget(buttonBox);

    auto* cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    top->addWidget(cmdClose, 0, Qt::AlignRight);

    m_tmrPoll.setTimerType(Qt::PreciseTimer);
    connect(&m_tmrPoll, &QTimer::timeout, this, &JoystickSetupWindow::refresh);
    m_tmrPoll.start(PollInterval);

    // Runs last because probe and its refresh use every widget built above.
    probe();
}

void JoystickSetupWindow::probe()
{
    // The list is rebuilt from scratch, so a joystick that no longer answers drops out.
    m_cmbJoystick->clear();
    bool shownListed = false;
    for (int id = 0; id < ProbeCount; ++id) {
        JoystickPosition pos;
        const bool answers = ReadJoystickPos(*m_backend, int16(id), pos);
        // A non-answering number is skipped unless it is the current one, so the current selection
        // always stays listed.
        if (!answers && id != m_joystickId)
            continue;
        QString text = QString::number(id);
        if (answers) {
            const QString name = ReadDeviceCaps(*m_backend, int16(id)).productName;
            text += QStringLiteral(": ") + (name.isEmpty() ? QStringLiteral("(unnamed)") : name);
        } else {
            text += QStringLiteral(": (not connected)");
        }
        m_cmbJoystick->addItem(text, id);
        shownListed = shownListed || id == m_joystickId;
    }
    // Reached when the current number is ProbeCount or higher, so the loop never visited it.
    if (!shownListed)
        m_cmbJoystick->addItem(QString::number(m_joystickId) + QStringLiteral(": (not connected)"), m_joystickId);
    m_cmbJoystick->setCurrentIndex(m_cmbJoystick->findData(int(m_joystickId)));
    refresh();
}

void JoystickSetupWindow::selectJoystick(int16 id)
{
    // Negative numbers are ignored.
    if (id < 0)
        return;
    m_joystickId = id;
    const int index = m_cmbJoystick->findData(int(id));
    // A number not yet in the list makes probe add it; probe then refreshes.
    if (index < 0)
        probe();
    else {
        m_cmbJoystick->setCurrentIndex(index);
        refresh();
    }
}

void JoystickSetupWindow::cmbJoystick_Activated(int index)
{
    const QVariant id = m_cmbJoystick->itemData(index);
    if (id.isValid()) {
        m_joystickId = int16(id.toInt());
        refresh();
    }
}

// Runs on every timer tick, so each tick reads the position and then the capabilities.
void JoystickSetupWindow::refresh()
{
    JoystickPosition pos;
    const bool answers = ReadJoystickPos(*m_backend, m_joystickId, pos);
    // When the joystick does not answer, default capabilities mean no throttle, rudder, hat or
    // buttons.
    const JoystickCaps caps = answers ? ReadDeviceCaps(*m_backend, m_joystickId) : JoystickCaps {};

    m_lblStatus->setText(answers ? QStringLiteral("Joystick %1 is connected.").arg(m_joystickId)
                                 : QStringLiteral("Joystick %1 is not connected.").arg(m_joystickId));
    m_lblName->setText(caps.productName);

    // A joystick that does not answer shows at rest, like the control reports it.
    const int32 values[] = { pos.x, pos.y, pos.z, pos.r };
    // X and Y count as present whenever the joystick answers; throttle and rudder only when the
    // capabilities report them.
    const bool present[] = { answers, answers, caps.hasZ, caps.hasR };
    for (int i = 0; i < 4; ++i) {
        m_pbrAxes[i]->setValue(values[i]);
        m_pbrAxes[i]->setEnabled(present[i]);
        m_lblAxes[i]->setText(present[i] ? QString::number(values[i]) : QStringLiteral("-"));
    }

    m_lblHat->setText(caps.hasPov ? CoolieName(CoolieFromPov(pos.pov)) : QStringLiteral("-"));

    for (int i = 0; i < ShownButtons; ++i) {
        QLabel* label = m_lblButtons[i];
        // For example, with 4 buttons, labels 1 to 8 stay visible and 5 to 8 are disabled; a label
        // past 8 shows only when the device has that button.
        const bool exists = i < caps.numberOfButtons;
        const bool down = exists && ((pos.buttons >> i) & 1u);
        label->setVisible(exists || i < 8);
        label->setEnabled(exists);
        // The last applied state is cached in a property, so the style sheet is set only when it
        // changes; the first pass always sets it.
        const QVariant was = label->property("pressed");
        if (!was.isValid() || was.toBool() != down) {
            label->setProperty("pressed", down);
            label->setStyleSheet(down ? PressedStyle : ReleasedStyle);
        }
    }
}

JoystickSetupWindow* ShowJoystickSetupWindow(JoystickBackend& backend, int16 id)
{
    // QPointer becomes null once the window has been deleted after closing.
    static QPointer<JoystickSetupWindow> open;
    if (open && &open->backend() != &backend) {
        open->close();
        // close defers deletion, so the pointer is cleared by hand to make the next line create a
        // window for the new backend.
        open = nullptr;
    }
    if (!open)
        open = new JoystickSetupWindow(backend, id);
    else
        open->selectJoystick(id);
    open->show();
    open->raise();
    open->activateWindow();
    return open;
}

JoystickSetupWindow* ShowJoystickSetupWindow(int16 id)
{
    // Uses the test override if one is installed, otherwise SDL.
    return ShowJoystickSetupWindow(defaultJoystickBackend(), id);
}

} // namespace cv
