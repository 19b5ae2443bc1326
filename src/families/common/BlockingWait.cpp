#include "BlockingWait.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <utility>

namespace cv {

// Covers the window while it takes no input, so the window neither reacts nor looks
// disabled: every mouse, wheel and key event stops here. Presses, releases, double-clicks
// and keys go to `onInput` (the wait keeps them while it keeps input).
class InputShield : public QWidget {
public:
    explicit InputShield(QWidget* parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::StrongFocus);
        setMouseTracking(true);
    }

    std::function<void(const QInputEvent&)> onInput;

protected:
    bool event(QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (onInput)
                onInput(*static_cast<QInputEvent*>(e));
            e->accept();
            return true;
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ShortcutOverride:
            e->accept();
            return true;
        default:
            return QWidget::event(e);
        }
    }
    void paintEvent(QPaintEvent*) override { }
};

namespace {

bool isKey(const QEvent& event)
{
    return event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease;
}

// The box that takes input now: a modal window other than `window`.
QWidget* openBox(const QWidget& window)
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != window.window() ? modal : nullptr;
}

} // namespace

BlockingWait::BlockingWait(QWidget& window, TimerFactory& timers, Run run)
    : QObject(&window)
    , m_window(window)
    , m_run(std::move(run))
{
    m_shield = new InputShield(&window);
    m_shield->hide();
    m_shield->onInput = [this](const QInputEvent& event) { keep(event); };

    m_deliverStep.attach(timers);
    m_deliverStep.setSingleShot(true);
    m_deliverStep.setInterval(0);
    connect(&m_deliverStep, &RunTimer::timeout, this, &BlockingWait::deliverKept);

    m_intoBox.setSingleShot(true);
    m_intoBox.setInterval(0);
    connect(&m_intoBox, &QTimer::timeout, this, [this] {
        if (QWidget* box = openBox(m_window))
            deliverInOrder(box);
    });
}

BlockingWait::~BlockingWait()
{
    releasePressGrab();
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
    m_deliverStep.stop();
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
    if (shown) {
        m_shield->raise();
        m_shield->setFocus();
    } else if (m_shield->hasFocus()) {
        m_window.setFocus();
    }
}

void BlockingWait::keep(const QInputEvent& event)
{
    if (m_keeping)
        m_kept.emplace_back(event.clone());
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
    // Input kept in the last wait and not come yet waits for this one's end.
    if (m_keeping) {
        m_deliverStep.stop();
        return;
    }
    if (blocked())
        return;
    QWidget* focus = m_window.focusWidget();
    m_focusBefore = focus != m_shield ? focus : nullptr;
    m_keeping = true;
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
    if (m_kept.empty()) {
        stopKeeping();
        return;
    }
    // The cover keeps what comes until the kept input has come, so nothing overtakes it.
    m_deliverStep.start();
}

void BlockingWait::drop()
{
    m_kept.clear();
    m_held.clear();
    m_deliverStep.stop();
    m_intoBox.stop();
    m_pressTarget = nullptr;
    releasePressGrab();
    m_active = false;
    m_keeping = false;
}

void BlockingWait::stopKeeping()
{
    m_keeping = false;
    showShield(false);
    if (m_focusBefore && m_focusBefore->isVisible() && m_focusBefore->isEnabled())
        m_focusBefore->setFocus();
    m_focusBefore = nullptr;
}

void BlockingWait::deliverKept()
{
    if (m_active || m_run.ended())
        return;
    stopKeeping();
    deliverInOrder(nullptr);
}

void BlockingWait::deliverInOrder(QWidget* box)
{
    const QPointer<BlockingWait> self(this);
    const QPointer<QWidget> into(box);
    while (!m_kept.empty() && !m_keeping && !m_active && !m_run.ended()) {
        // The box has closed: its loop returns into the step that opened it before the
        // rest comes.
        if (box && (!into || !into->isVisible()))
            return;
        const std::unique_ptr<QInputEvent> event = std::move(m_kept.front());
        m_kept.pop_front();
        m_intoBox.start();
        deliver(*event, into.data());
        if (!self)
            return;
        m_intoBox.stop();
    }
    if (m_run.ended())
        drop();
}

void BlockingWait::deliver(QInputEvent& event, QWidget* box)
{
    if (isKey(event)) {
        QWidget* target = box ? box->focusWidget() : m_window.focusWidget();
        if (!target || target == m_shield)
            target = box ? box : &m_window;
        QCoreApplication::sendEvent(target, &event);
        return;
    }
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    const QPointF global = mouse.globalPosition();
    QWidget* target = nullptr;
    if (mouse.type() == QEvent::MouseButtonRelease) {
        target = std::exchange(m_pressTarget, nullptr);
    } else {
        // The control under the pointer; over the window under a box the window system
        // takes no click, and neither does this.
        QWidget* area = box ? box : &m_window;
        const QPoint pos = area->mapFromGlobal(global).toPoint();
        if (area->rect().contains(pos)) {
            target = area->childAt(pos);
            if (!target)
                target = area;
        }
        m_pressTarget = target;
        if (target && target->isEnabled() && (target->focusPolicy() & Qt::ClickFocus))
            target->setFocus(Qt::MouseFocusReason);
    }
    if (!target)
        return;
    const QPointF local = target->mapFromGlobal(global);
    QMouseEvent replay(mouse.type(), local, target->window()->mapFromGlobal(global), global, mouse.button(),
        mouse.buttons(), mouse.modifiers(), mouse.pointingDevice());
    const QPointer<QWidget> pressed(target);
    QCoreApplication::sendEvent(target, &replay);
    if (mouse.type() != QEvent::MouseButtonRelease && pressed && pressed == m_pressTarget)
        holdReleaseForPress();
}

// A press kept in the wait whose release has not come: the button is still down. Its
// control holds the pointer, as it would have from the press, so the release the window
// system sends reaches it and clicks.
void BlockingWait::holdReleaseForPress()
{
    for (const std::unique_ptr<QInputEvent>& kept : m_kept) {
        if (kept->type() == QEvent::MouseButtonRelease)
            return;
    }
    releasePressGrab();
    if (!m_pressTarget->isVisible())
        return;
    m_pressGrab = m_pressTarget;
    m_pressGrab->installEventFilter(this);
    m_pressGrab->grabMouse();
}

void BlockingWait::releasePressGrab()
{
    if (!m_pressGrab)
        return;
    QWidget* grab = std::exchange(m_pressGrab, nullptr);
    grab->removeEventFilter(this);
    if (QWidget::mouseGrabber() == grab)
        grab->releaseMouse();
}

bool BlockingWait::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pressGrab || event->type() != QEvent::MouseButtonRelease)
        return QObject::eventFilter(watched, event);
    releasePressGrab();
    if (m_keeping) {
        // A wait came meanwhile: the release waits with what it keeps, for the same control.
        m_kept.emplace_back(static_cast<QMouseEvent*>(event)->clone());
        return true;
    }
    m_pressTarget = nullptr;
    return false;
}

} // namespace cv
