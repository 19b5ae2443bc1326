#include "BlockingWait.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qeventpoint_p.h>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qpointingdevice_p.h>
#include <qpa/qwindowsysteminterface.h>
#include <qpa/qwindowsysteminterface_p.h>

#include <utility>

namespace cv {

// Covers the window while it takes no input, so that no control under it reacts to the
// pointer and the window does not look disabled; the focus stays where it is. The window
// system's input to the window is taken before it reaches any widget
// (BlockingWait::eventFilter); what comes through to the cover stops here.
class InputShield : public QWidget {
public:
    explicit InputShield(QWidget* parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setMouseTracking(true);
    }

protected:
    bool event(QEvent* e) override
    {
        if (!e->isInputEvent())
            return QWidget::event(e);
        e->accept();
        return true;
    }
    void paintEvent(QPaintEvent*) override { }
};

// The turns of the kept events. A turn is asked for with a posted event, which an event
// loop takes in its next pass, whatever it waits for; that pass queues the turn itself
// with the window system's input: a key release with no key, addressed to this window,
// which is never shown and, being a tool tip, never blocked by a modal box. So a turn
// comes in order with the input around it, and only in a loop that takes user input.
class InputTurns : public QWindow {
public:
    InputTurns(std::function<void()> onPass, std::function<void()> onTurn)
        : m_onPass(std::move(onPass))
        , m_onTurn(std::move(onTurn))
    {
        setFlags(Qt::ToolTip);
    }

    void askForPass() { QCoreApplication::postEvent(this, new QEvent(BlockingWait::NextTurnEvent)); }

    void queueTurn()
    {
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            this, QEvent::KeyRelease, Qt::Key_unknown, QGuiApplication::keyboardModifiers());
    }

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == BlockingWait::NextTurnEvent) {
            m_onPass();
            return true;
        }
        if (e->type() != QEvent::KeyRelease)
            return QWindow::event(e);
        m_onTurn();
        return true;
    }

private:
    std::function<void()> m_onPass;
    std::function<void()> m_onTurn;
};

// A key or mouse event as the window system gave it. (A copy of the event itself would
// share its point with the pointing device, which the next event moves.)
struct BlockingWait::Kept {
    QEvent::Type type = QEvent::None;
    ulong timestamp = 0;
    Qt::KeyboardModifiers modifiers;
    // A key's
    int key = 0;
    QString text;
    bool autoRepeat = false;
    ushort count = 1;
    quint32 nativeScanCode = 0;
    quint32 nativeVirtualKey = 0;
    quint32 nativeModifiers = 0;
    // A mouse event's, in the application's (logical) coordinates
    QPointF globalPosition;
    Qt::MouseButton button = Qt::NoButton;
    Qt::MouseButtons buttons;
    const QPointingDevice* device = nullptr;
    // A press the window system made the second press of a double click.
    bool doubleClick = false;

    explicit Kept(const QInputEvent& event)
        : type(event.type())
        , timestamp(ulong(event.timestamp()))
        , modifiers(event.modifiers())
    {
        if (isKey()) {
            const auto& k = static_cast<const QKeyEvent&>(event);
            key = k.key();
            text = k.text();
            autoRepeat = k.isAutoRepeat();
            count = ushort(k.count());
            nativeScanCode = k.nativeScanCode();
            nativeVirtualKey = k.nativeVirtualKey();
            nativeModifiers = k.nativeModifiers();
            return;
        }
        const auto& m = static_cast<const QMouseEvent&>(event);
        globalPosition = m.globalPosition();
        button = m.button();
        buttons = m.buttons();
        device = m.pointingDevice();
        doubleClick = type == QEvent::MouseButtonPress && m.flags().testFlag(Qt::MouseEventCreatedDoubleClick);
    }

    bool isKey() const { return type == QEvent::KeyPress || type == QEvent::KeyRelease; }
};

BlockingWait::BlockingWait(QWidget& window, Run run)
    : QObject(&window)
    , m_window(window)
    , m_run(std::move(run))
    , m_turns(std::make_unique<InputTurns>([this] { queueTurn(); }, [this] { takeTurn(); }))
{
    m_shield = new InputShield(&window);
    m_shield->hide();
}

BlockingWait::~BlockingWait()
{
    if (m_watching)
        qApp->removeEventFilter(this);
}

bool BlockingWait::blocked() const
{
    return m_shield->isVisibleTo(&m_window);
}

void BlockingWait::setBlocked(bool blocked)
{
    m_active = false;
    m_keeping = false;
    m_kept.clear();
    showShield(blocked);
    // Nothing is kept any more, so nothing holds the timers either.
    m_run.resumeTimers(std::exchange(m_held, {}));
}

void BlockingWait::fitToWindow()
{
    m_shield->setGeometry(m_window.rect());
}

void BlockingWait::showShield(bool shown)
{
    m_shield->setGeometry(m_window.rect());
    m_shield->setVisible(shown);
    if (shown)
        m_shield->raise();
    updateWatching();
}

void BlockingWait::updateWatching()
{
    const bool watch = m_keeping || blocked();
    if (watch == m_watching)
        return;
    m_watching = watch;
    if (watch)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool BlockingWait::eventFilter(QObject* watched, QEvent* event)
{
    // What is handed back to Qt takes effect as the live event would.
    if (watched != m_window.windowHandle() || m_replaying > 0)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // A key to the window is a key to the window: none of its shortcuts acts on it.
        event->accept();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel: {
        // Without a wait the cover takes the pointer's input; a press that came before it
        // has its drag and release on its own control, as the window system gives them.
        if (!m_keeping)
            return false;
        // A control raised over the cover takes its own input.
        if (blocked()) {
            const QPoint pos = static_cast<QSinglePointEvent*>(event)->position().toPoint();
            QWidget* under = m_window.childAt(pos);
            if (under && under != m_shield)
                return false;
        }
        break;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        break;
    default:
        return QObject::eventFilter(watched, event);
    }
    // The double click that follows a press comes again with the kept press.
    if (event->type() != QEvent::Wheel && event->type() != QEvent::MouseButtonDblClick)
        keep(*static_cast<QInputEvent*>(event));
    return true;
}

void BlockingWait::keep(const QInputEvent& event)
{
    if (!m_keeping)
        return;
    m_kept.emplace_back(event);
    if (!m_active)
        askTurn();
}

void BlockingWait::begin(Timers timers)
{
    if (m_run.ended())
        return;
    if (timers == Timers::Hold)
        m_held += m_run.holdTimers();
    if (m_active)
        return;
    // A wait that lets the timers run, begun in the turns of input kept before: they run
    // in it, and are held again at its end while kept input is left.
    if (timers == Timers::RunOn && m_keeping)
        m_run.resumeTimers(std::exchange(m_held, {}));
    m_active = true;
    // A window that takes no input keeps none either.
    if (blocked() && !m_keeping)
        return;
    if (!m_keeping)
        m_pressWindow = nullptr;
    m_keeping = true;
    // Input kept before whose turn has not come yet waits for this wait's end.
    if (!blocked()) {
        m_pointerBefore = QGuiApplicationPrivate::lastCursorPosition;
        m_pointerToReset = true;
        showShield(true);
    }
}

void BlockingWait::end()
{
    if (!m_active)
        return;
    m_active = false;
    if (!m_keeping) {
        m_run.resumeTimers(std::exchange(m_held, {}));
        return;
    }
    if (m_kept.empty()) {
        finishKeeping();
        return;
    }
    // No tick comes before the kept input: the timers stand until the last kept event's
    // turn, those the wait let run too.
    m_held += m_run.holdTimers();
    askTurn();
}

void BlockingWait::timerStarted()
{
    // A step a kept event started has started a timer: it waits for the rest of the kept
    // input as the running ones do.
    if (m_keeping && !m_active && !m_run.ended())
        m_held += m_run.holdTimers();
}

void BlockingWait::drop()
{
    m_kept.clear();
    m_held.clear();
    m_active = false;
    m_keeping = false;
    updateWatching();
}

void BlockingWait::finishKeeping()
{
    m_keeping = false;
    showShield(false);
    m_run.resumeTimers(std::exchange(m_held, {}));
}

void BlockingWait::askTurn()
{
    if (m_turnAsked)
        return;
    m_turnAsked = true;
    m_turns->askForPass();
}

void BlockingWait::queueTurn()
{
    m_turns->queueTurn();
}

void BlockingWait::takeTurn()
{
    m_turnAsked = false;
    if (m_run.ended()) {
        drop();
        return;
    }
    // A wait begun meanwhile keeps the rest for its end.
    if (m_active || !m_keeping)
        return;
    if (m_kept.empty()) {
        finishKeeping();
        return;
    }
    if (std::exchange(m_pointerToReset, false)) {
        // The pointer's moves in the wait come again from where it was when it began.
        QGuiApplicationPrivate::lastCursorPosition = m_pointerBefore;
    }
    showShield(false);
    const Kept event = std::move(m_kept.front());
    m_kept.pop_front();
    // The last one gives the window its input back and lets the held timers run (a tick
    // that fell due comes after it, and the clock runs under a box it opens). Otherwise
    // the next turn is asked for now, so that it comes in the next pass of whatever loop
    // runs next: the loop of a box this one opens, or else the one this one returns to.
    if (m_kept.empty())
        finishKeeping();
    else
        askTurn();
    replay(event);
}

void BlockingWait::replay(const Kept& event)
{
    // What the event starts may delete the run window, and this with it.
    const QPointer<BlockingWait> self(this);
    ++m_replaying;
    if (event.isKey()) {
        // Keys go to the focus: a modal box's while one is open, whoever opened it.
        QWindow* target = QGuiApplication::modalWindow();
        if (!target)
            target = m_window.window()->windowHandle();
        if (target) {
            QWindowSystemInterfacePrivate::KeyEvent again(target, event.timestamp, event.type, event.key,
                event.modifiers, event.nativeScanCode, event.nativeVirtualKey, event.nativeModifiers, event.text,
                event.autoRepeat, event.count);
            QGuiApplicationPrivate::processWindowSystemEvent(&again);
        }
        if (self)
            --m_replaying;
        return;
    }
    // A press goes to the window under the pointer; its drag and release to the window it
    // went to, wherever the pointer is by then (for a press made before the wait, the run
    // window, which the window system gave them to); a move to the window under it.
    QWindow* target = nullptr;
    if (event.type == QEvent::MouseButtonPress) {
        target = QGuiApplication::topLevelAt(event.globalPosition.toPoint());
        m_pressWindow = target;
        if (target)
            classifyPress(event);
    } else if (event.type == QEvent::MouseButtonRelease || event.buttons != Qt::NoButton) {
        target = m_pressWindow ? m_pressWindow.data() : m_window.window()->windowHandle();
        if (event.buttons == Qt::NoButton)
            m_pressWindow = nullptr;
    } else {
        target = QGuiApplication::topLevelAt(event.globalPosition.toPoint());
    }
    if (target) {
        // Positions are the application's own, whatever the scale between them and the
        // screen's pixels.
        QWindowSystemInterfacePrivate::MouseEvent again(target, event.timestamp,
            target->mapFromGlobal(event.globalPosition), event.globalPosition, event.buttons, event.modifiers,
            event.button, event.type, Qt::MouseEventNotSynthesized, false,
            event.device ? event.device : QPointingDevice::primaryPointingDevice());
        QGuiApplicationPrivate::processWindowSystemEvent(&again);
    }
    if (self)
        --m_replaying;
}

void BlockingWait::classifyPress(const Kept& event)
{
    // Qt takes a press for the second of a double click when its button is the one Qt keeps
    // as the last press's, within the double-click time of that press. By now that state
    // is the one the live presses left, whatever they were; the kept press is made again
    // as the window system made it: a double click or a plain press.
    if (!event.doubleClick) {
        QGuiApplicationPrivate::mousePressButton = Qt::NoButton;
        return;
    }
    QGuiApplicationPrivate::mousePressButton = event.button;
    const QPointingDevice* device = event.device ? event.device : QPointingDevice::primaryPointingDevice();
    auto* devicePrivate = QPointingDevicePrivate::get(const_cast<QPointingDevice*>(device));
    if (auto* point = devicePrivate->pointById(0))
        QMutableEventPoint::setPressTimestamp(point->eventPoint, event.timestamp > 0 ? event.timestamp - 1 : 0);
}

} // namespace cv
