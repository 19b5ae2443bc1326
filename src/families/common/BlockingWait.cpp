#include "BlockingWait.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qguiapplication_p.h>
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

// The turns of the kept events. Each turn is a key release with no key, queued with the
// window system's input, so it comes in order with the input around it and only in a
// loop that takes user input. It is addressed to this window, which is never shown and,
// being a tool tip, never blocked by a modal box, so every turn arrives.
class InputTurns : public QWindow {
public:
    explicit InputTurns(std::function<void()> onTurn)
        : m_onTurn(std::move(onTurn))
    {
        setFlags(Qt::ToolTip);
    }

    void ask()
    {
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            this, QEvent::KeyRelease, Qt::Key_unknown, QGuiApplication::keyboardModifiers());
    }

protected:
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::KeyRelease)
            return QWindow::event(e);
        m_onTurn();
        return true;
    }

private:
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
    // A mouse event's
    QPointF globalPosition;
    Qt::MouseButton button = Qt::NoButton;
    Qt::MouseButtons buttons;
    const QPointingDevice* device = nullptr;

    explicit Kept(const QInputEvent& event)
        : type(event.type())
        , timestamp(ulong(event.timestamp()))
        , modifiers(event.modifiers())
    {
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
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
    }

    // Takes effect as the same event from the window system would now.
    void replay(QWidget& window) const
    {
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
            // Keys go to the focus: a modal box's while one is open, whoever opened it.
            QWindow* target = QGuiApplication::modalWindow();
            if (!target)
                target = window.window()->windowHandle();
            if (!target)
                return;
            QWindowSystemInterfacePrivate::KeyEvent again(target, timestamp, type, key, modifiers, nativeScanCode,
                nativeVirtualKey, nativeModifiers, text, autoRepeat, count);
            QGuiApplicationPrivate::processWindowSystemEvent(&again);
            return;
        }
        // Mouse events find their window by the pointer, as the window system's do. The
        // press went through at its time already: a moment earlier, it is not taken for
        // the second click of itself.
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(nullptr,
            timestamp - 1, device ? device : QPointingDevice::primaryPointingDevice(), QPointF(), globalPosition,
            buttons, button, type, modifiers);
    }
};

BlockingWait::BlockingWait(QWidget& window, Run run)
    : QObject(&window)
    , m_window(window)
    , m_run(std::move(run))
    , m_turns(std::make_unique<InputTurns>([this] { takeTurn(); }))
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
    m_held.clear();
    showShield(blocked);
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
    if (shown != m_watching) {
        m_watching = shown;
        if (shown)
            qApp->installEventFilter(this);
        else
            qApp->removeEventFilter(this);
    }
}

bool BlockingWait::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window.windowHandle())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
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
        const QPoint pos = static_cast<QSinglePointEvent*>(event)->position().toPoint();
        QWidget* under = m_window.childAt(pos);
        if (under && under != m_shield)
            return false;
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
    // Input that was queued before the wait's end comes behind what was kept in it.
    if (!m_active)
        queueTurns();
}

void BlockingWait::begin(Timers timers)
{
    if (m_run.ended())
        return;
    if (timers == Timers::Hold)
        m_held += m_run.holdTimers();
    if (m_active)
        return;
    m_active = true;
    // Input kept in the last wait whose turn has not come yet waits for this one's end.
    if (m_keeping || blocked())
        return;
    m_keeping = true;
    m_pointerBefore = QGuiApplicationPrivate::lastCursorPosition;
    showShield(true);
}

void BlockingWait::end()
{
    if (!m_active)
        return;
    m_active = false;
    m_run.resumeTimers(std::exchange(m_held, {}));
    if (!m_keeping)
        return;
    if (m_kept.empty())
        stopKeeping();
    else
        queueTurns();
}

void BlockingWait::drop()
{
    m_kept.clear();
    m_held.clear();
    m_active = false;
    m_keeping = false;
}

void BlockingWait::stopKeeping()
{
    m_keeping = false;
    showShield(false);
}

void BlockingWait::queueTurns()
{
    for (; m_turnsQueued < int(m_kept.size()); ++m_turnsQueued)
        m_turns->ask();
}

void BlockingWait::takeTurn()
{
    --m_turnsQueued;
    if (m_run.ended()) {
        drop();
        return;
    }
    // A wait begun meanwhile keeps the rest for its end.
    if (m_active || m_kept.empty())
        return;
    if (m_keeping) {
        stopKeeping();
        // The pointer's moves in the wait come again from where it was when the wait began.
        QGuiApplicationPrivate::lastCursorPosition = m_pointerBefore;
    }
    const Kept event = std::move(m_kept.front());
    m_kept.pop_front();
    event.replay(m_window);
}

} // namespace cv
