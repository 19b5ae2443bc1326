/*
 * Draws the program's bevelled buttons as child widgets and keeps them per window in a
 * DrawnButtonSet, a child object found by its object name. A DrawnButton turns mouse presses,
 * releases, moves and clicks into cover signals carrying its id, and the set relays them.
 * useStandardHandlers wires those signals to the free procedures, which change looks (down, up,
 * hover, reset) and end a click in ButtonClick. The procedures address a button by window and id,
 * and do nothing when the window has no set or the id has no button.
 */
#include "core/ui/DrawnButton.h"

#include "core/ui/ButtonDispatcher.h"
#include "core/ui/ProgramFonts.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace cv {

namespace {

QColor toColor(const ButtonRgb& rgb)
{
    return QColor(rgb.r, rgb.g, rgb.b);
}

QFont makeFont(const QString& family, double points, bool bold, bool italic)
{
    QFont font(family);
    // A pixel size, not a point size, converted by fontPixelsForPoints and kept at 1 or more
    // because QFont::setPixelSize ignores sizes below 1.
    font.setPixelSize(qMax(1, fontPixelsForPoints(points)));
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// A one-line label sized to its text.
QSize textSize(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    // One line only: the width is the advance of the whole text and the height is one line of the
    // font.
    return { metrics.horizontalAdvance(text), metrics.height() };
}

// The object name that identifies a window's button set among its direct children.
const char* const SetObjectName = "cvDrawnButtonSet";

// Resets the window's buttons whenever the mouse moves over the watched surface.
class SurroundingsFilter : public QObject {
public:
    // Parented to the surface, so the filter is deleted together with it.
    SurroundingsFilter(QWidget* surface, QWidget* window, const QList<int16>& ids)
        : QObject(surface)
        , m_window(window)
        , m_ids(ids)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove && m_window) {
            // An empty id list resets every button of the window; exception id 0 excepts none.
            if (m_ids.isEmpty())
                ResetButtons(m_window, 0);
            else
                ResetButtonList(m_window, m_ids, 0);
        }
        // The event is never consumed, so the surface still handles its own mouse moves.
        return QObject::eventFilter(watched, event);
    }

private:
    // Becomes null once the window is destroyed, after which moves reset nothing.
    QPointer<QWidget> m_window;
    QList<int16> m_ids;
};

} // namespace

// ---------------------------------------------------------------------------------------
// DrawnButton

DrawnButton::DrawnButton(int16 id, QWidget* container)
    : QWidget(container)
    , m_id(id)
    , m_font(makeFont(captionTemplateFamily(), CaptionTemplatePoints, true, false))
{
    // Named after its id, for example drawnButton301.
    setObjectName(QStringLiteral("drawnButton%1").arg(id));
    setFocusPolicy(Qt::NoFocus);
    // Move events arrive even with no mouse button pressed, which is what drives the hover look.
    setMouseTracking(true);
    // Qt erases no background before paintEvent, which paints the bevels and the face itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor DrawnButton::faceColour() const
{
    return toColor(m_look.face);
}

QColor DrawnButton::topLeftColour() const
{
    return toColor(m_look.topLeft);
}

QColor DrawnButton::bottomRightColour() const
{
    return toColor(m_look.bottomRight);
}

DrawnButtonGeometry DrawnButton::layout() const
{
    // Rebuilt from the widget's current position and the face size that place() stored, in the
    // container's coordinates.
    return drawnButtonGeometry(x(), y(), m_faceSize);
}

QSize DrawnButton::captionSize() const
{
    return textSize(m_font, m_caption);
}

QRect DrawnButton::captionRect() const
{
    const QSize size = captionSize();
    // The look's captionPressed flag shifts the caption through drawnButtonCaptionPos, the same
    // way paintEvent does.
    return QRect(drawnButtonCaptionPos(layout().face, size, m_look.captionPressed), size);
}

void DrawnButton::setCaption(const QString& caption)
{
    m_caption = caption;
    // Only repaints; the size stays as place() left it.
    update();
}

void DrawnButton::setCaptionFont(const QFont& font)
{
    m_font = font;
    update();
}

void DrawnButton::place(int left, int top, QSize faceSize)
{
    // Stored so that layout() and paintEvent can rebuild the bevel rectangles; the widget itself
    // covers the outer rectangle.
    m_faceSize = faceSize;
    const DrawnButtonGeometry g = drawnButtonGeometry(left, top, faceSize);
    setGeometry(g.outer);
    update();
}

bool DrawnButton::applyHover()
{
    // Repaints only when the look reports a change, and returns whether it did, so repeated moves
    // over a hovered button cost no repaint.
    if (!m_look.hover())
        return false;
    update();
    return true;
}

bool DrawnButton::applyReset()
{
    if (!m_look.reset())
        return false;
    update();
    return true;
}

void DrawnButton::setLook(const DrawnButtonLook& look)
{
    // An equal look skips the repaint.
    if (m_look == look)
        return;
    m_look = look;
    update();
}

void DrawnButton::applyDown()
{
    // Down and up always repaint, whether or not the look changed.
    m_look.down();
    update();
}

void DrawnButton::applyUp()
{
    m_look.up();
    update();
}

void DrawnButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Widget-local layout; the lowest element is painted first: left, top, right and
    // bottom bevel, face, caption.
    const DrawnButtonGeometry g = drawnButtonGeometry(0, 0, m_faceSize);
    painter.fillRect(g.left, toColor(m_look.topLeft));
    painter.fillRect(g.top, toColor(m_look.topLeft));
    painter.fillRect(g.right, toColor(m_look.bottomRight));
    painter.fillRect(g.bottom, toColor(m_look.bottomRight));
    painter.fillRect(g.face, toColor(m_look.face));

    const QSize size = captionSize();
    const QRect caption(drawnButtonCaptionPos(g.face, size, m_look.captionPressed), size);
    // The caption's background is the face colour, so it never shows as a box of its own.
    painter.fillRect(caption, toColor(m_look.face));
    painter.setFont(m_font);
    // Only the button's own SetButtonEnabled greys the caption; a disabled window or
    // panel around it blocks the input but leaves the look alone.
    const bool ownEnabled = !testAttribute(Qt::WA_ForceDisabled);
    // setEnabled(false) on this button sets WA_ForceDisabled, while a disabled parent sets only
    // WA_Disabled, so in that case the caption keeps its active colour.
    const QPalette::ColorGroup group = ownEnabled ? QPalette::Active : QPalette::Disabled;
    if (!ownEnabled) {
        // Etched like a disabled label: a light copy one pixel down-right under the grey text.
        painter.setPen(palette().color(QPalette::Disabled, QPalette::Light));
        painter.drawText(
            caption.translated(1, 1), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_caption);
    }
    painter.setPen(palette().color(group, QPalette::ButtonText));
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_caption);
}

void DrawnButton::mousePressEvent(QMouseEvent* event)
{
    // The cover is a label: the second press of a double click is its double click, which
    // gives no pressed look and whose release runs no second command.
    if (m_click.press(*event, 0) == ElementClick::Press::MouseDown)
        Q_EMIT coverMouseDown(m_id);
}

void DrawnButton::mouseReleaseEvent(QMouseEvent* event)
{
    // The release reaches the pressed button even outside it; only a release of the
    // left button over the button is a click.
    const bool click = m_click.release(*event, rect().contains(event->position().toPoint()) ? 0 : -1);
    // coverMouseUp handlers may destroy the button. The guard keeps isEnabled from being read on a
    // dead widget, and because isEnabled is read after those handlers have run, a handler that
    // disables the button cancels the click.
    const QPointer<DrawnButton> self(this);
    Q_EMIT coverMouseUp(m_id);
    if (click && self && isEnabled())
        Q_EMIT coverClick(m_id);
}

void DrawnButton::mouseMoveEvent(QMouseEvent*)
{
    // Sent for every move over the button, not only on entering it.
    Q_EMIT coverMouseMove(m_id);
}

// ---------------------------------------------------------------------------------------
// DrawnButtonSet

DrawnButtonSet::DrawnButtonSet(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    // Parented to the window, so the set and its bookkeeping are deleted with it.
    setObjectName(QLatin1String(SetObjectName));
}

DrawnButton* DrawnButtonSet::button(int16 id) const
{
    const auto it = m_buttons.find(id);
    // Entries hold guarded pointers, so a button destroyed elsewhere reads as null.
    return it == m_buttons.end() ? nullptr : it->second.data();
}

QList<int16> DrawnButtonSet::ids() const
{
    QList<int16> result;
    // Entries whose button has been destroyed are left out.
    for (const auto& [id, button] : m_buttons)
        if (button)
            result.append(id);
    return result;
}

DrawnButton* DrawnButtonSet::add(int16 id, QWidget* container)
{
    if (id == 0)
        return nullptr; // id 0 is the template slot, never a button
    if (!container)
        container = m_window;
    // An existing id is reused and only moved to the new container. Reparenting hides a widget,
    // which CreateButton undoes with setVisible(true).
    if (DrawnButton* existing = button(id)) {
        if (existing->parentWidget() != container)
            existing->setParent(container);
        return existing;
    }
    auto* created = new DrawnButton(id, container);
    // Each button's signals are relayed through the set's own signals, so handlers connect once
    // per window instead of once per button.
    connect(created, &DrawnButton::coverMouseDown, this, &DrawnButtonSet::coverMouseDown);
    connect(created, &DrawnButton::coverMouseUp, this, &DrawnButtonSet::coverMouseUp);
    connect(created, &DrawnButton::coverMouseMove, this, &DrawnButtonSet::coverMouseMove);
    connect(created, &DrawnButton::coverClick, this, &DrawnButtonSet::coverClick);
    m_buttons[id] = created;
    return created;
}

void DrawnButtonSet::useStandardHandlers(const QList<int16>& resetList)
{
    // An empty list means every button of the window.
    const auto resetOthers = [this, resetList](int16 id) {
        if (resetList.isEmpty())
            ResetButtons(m_window, id);
        else
            ResetButtonList(m_window, resetList, id);
    };
    // Each call adds another round of connections, so calling this twice on one set runs every
    // handler twice.
    connect(this, &DrawnButtonSet::coverMouseDown, this, [this](int16 id) { ButtonDown(m_window, id); });
    connect(this, &DrawnButtonSet::coverMouseUp, this, [this](int16 id) { ButtonUp(m_window, id); });
    // The other buttons lose their hover before this one gains it, so only one button shows the
    // hover look.
    connect(this, &DrawnButtonSet::coverMouseMove, this, [this, resetOthers](int16 id) {
        resetOthers(id);
        ButtonHover(m_window, id);
    });
    // ButtonClick then resets every button, the clicked one too, and runs the command.
    connect(this, &DrawnButtonSet::coverClick, this, [this, resetOthers](int16 id) {
        resetOthers(id);
        ButtonClick(m_window, id);
    });
}

// ---------------------------------------------------------------------------------------
// The kit's procedures

DrawnButtonSet* ButtonSet(QWidget* window, bool create)
{
    if (!window)
        return nullptr;
    // Only direct children are searched, so a child window's set does not answer for its parent.
    if (auto* set
        = window->findChild<DrawnButtonSet*>(QLatin1String(SetObjectName), Qt::FindDirectChildrenOnly))
        return set;
    // The new set is parented to the window, so later lookups find it.
    return create ? new DrawnButtonSet(window) : nullptr;
}

DrawnButton* FindButton(QWidget* window, int16 id)
{
    // Never creates a set; a window without buttons gives null.
    const DrawnButtonSet* set = ButtonSet(window, false);
    return set ? set->button(id) : nullptr;
}

void CreateButton(int16 id, int16 left, int16 top, const QString& caption, QWidget* container,
    QWidget* window, int16 width, int16 height, const QString& fontName, int16 fontSize, bool bold,
    bool italic)
{
    // Creates the window's set on first use; a null window ends the call here.
    DrawnButtonSet* set = ButtonSet(window);
    if (!set)
        return;
    DrawnButton* button = set->add(id, container);
    // add returns null only for id 0.
    if (!button)
        return;

    button->setCaption(caption);
    // An automatic size is measured with the caption template's font, before the
    // caption gets its own font.
    const QSize templateCaption
        = textSize(makeFont(captionTemplateFamily(), CaptionTemplatePoints, true, false), caption);
    button->place(left, top, drawnButtonFaceSize(width, height, templateCaption));

    // Normal colours, caption centred: a button created again loses any look it had.
    button->setLook(DrawnButtonLook());

    // fontSize goes through drawnButtonFontPoints before the program font is looked up, and gets
    // the same antialiasing as the template font.
    QFont captionFont = programFont(fontName, drawnButtonFontPoints(fontSize), bold, italic);
    captionFont.setStyleStrategy(QFont::PreferAntialias);
    button->setCaptionFont(captionFont);
    button->setVisible(true);
    // Raised above its siblings in the container, so a button that is created again is not left
    // under other widgets.
    button->raise();
}

void ButtonHover(QWidget* window, int16 id)
{
    if (DrawnButton* button = FindButton(window, id))
        button->applyHover();
}

void ResetButtons(QWidget* window, int16 exceptedId)
{
    const DrawnButtonSet* set = ButtonSet(window, false);
    if (!set)
        return;
    // ids() is a copy taken before any repaint. Exception 0 excepts nothing, since id 0 never
    // names a button.
    for (int16 id : set->ids()) {
        if (id == 0 || id == exceptedId)
            continue;
        if (DrawnButton* button = set->button(id))
            button->applyReset();
    }
}

void ResetButtonList(QWidget* window, const QList<int16>& ids, int16 exceptedId)
{
    for (int16 id : ids) {
        // Ids that have no button in this window are skipped.
        if (id == 0 || id == exceptedId)
            continue;
        if (DrawnButton* button = FindButton(window, id))
            button->applyReset();
    }
}

void ButtonDown(QWidget* window, int16 id)
{
    if (DrawnButton* button = FindButton(window, id))
        button->applyDown();
}

void ButtonUp(QWidget* window, int16 id)
{
    if (DrawnButton* button = FindButton(window, id))
        button->applyUp();
}

void SetButtonVisible(QWidget* window, int16 id, bool visible)
{
    if (DrawnButton* button = FindButton(window, id))
        button->setVisible(visible);
}

void SetButtonEnabled(QWidget* window, int16 id, bool enabled)
{
    // false sets WA_ForceDisabled, which paintEvent reads to grey the caption and which makes the
    // release handler drop the click.
    if (DrawnButton* button = FindButton(window, id))
        button->setEnabled(enabled);
}

void ResetButtonsOnMouseMove(QWidget* surface, QWidget* window, const QList<int16>& ids)
{
    if (!surface)
        return;
    // Tracking lets moves reach the filter without a pressed mouse button. Each call installs one
    // more filter.
    surface->setMouseTracking(true);
    surface->installEventFilter(new SurroundingsFilter(surface, window, ids));
}

} // namespace cv
