#pragma once
// The drawn-button kit. A window's own command buttons are not push buttons but painted
// rectangles: a face framed by four one-pixel bevels with a centred caption, blue at rest,
// orange under the mouse, with a pressed look while a mouse button is held. Buttons are
// known by a number that is unique across the program; every click ends in ButtonClick.
//
// Contract: a button's state is its look and nothing else; the procedures below read the
// look back from the button to decide whether anything must change. Every procedure
// quietly does nothing for an id the window does not have. The window decides which
// buttons to reset when the mouse moves, by forwarding the cover events of its
// DrawnButtonSet (or by calling useStandardHandlers).
#include "core/DrawnButtonStyle.h"
#include "core/Types.h"
#include "core/ui/ElementClick.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <map>

namespace cv {

// One drawn button: all seven elements of the kit in a single widget that covers the
// button's outer rectangle (the cover) and paints the bevels, the face and the caption.
class DrawnButton : public QWidget {
    Q_OBJECT

public:
    DrawnButton(int16 id, QWidget* container);

    int16 id() const { return m_id; }
    QString caption() const { return m_caption; }
    const QFont& captionFont() const { return m_font; }
    const DrawnButtonLook& look() const { return m_look; }

    // Read-back of the look, as colours.
    QColor faceColour() const;
    QColor topLeftColour() const;
    QColor bottomRightColour() const;

    // Layout in pixels of the container.
    DrawnButtonGeometry layout() const;
    QRect captionRect() const;
    QSize captionSize() const;

    // Used by the kit's procedures.
    void setCaption(const QString& caption);
    void setCaptionFont(const QFont& font);
    void place(int left, int top, QSize faceSize);
    void setLook(const DrawnButtonLook& look);
    bool applyHover();
    bool applyReset();
    void applyDown();
    void applyUp();

Q_SIGNALS:
    // The cover's events, each with the button id.
    void coverMouseDown(cv::int16 id);
    void coverMouseUp(cv::int16 id);
    void coverMouseMove(cv::int16 id);
    void coverClick(cv::int16 id);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int16 m_id;
    QString m_caption;
    QFont m_font;
    DrawnButtonLook m_look;
    QSize m_faceSize;
    ElementClick m_click;
};

// The buttons of one window, by id, with the cover events of all of them. Created on
// demand as a child of the window; ButtonSet(window) finds it.
class DrawnButtonSet : public QObject {
    Q_OBJECT

public:
    explicit DrawnButtonSet(QWidget* window);

    QWidget* window() const { return m_window; }
    DrawnButton* button(int16 id) const;
    // Ids of the existing buttons, lowest first.
    QList<int16> ids() const;

    DrawnButton* add(int16 id, QWidget* container);

    // The forwarding that every window of the program uses:
    // press -> ButtonDown, release -> ButtonUp,
    // move -> reset the others, then ButtonHover,
    // click -> reset the others, then ButtonClick.
    // `resetList` empty resets every button of the window (ResetButtons), otherwise only
    // the listed ones (ResetButtonList). Call once per window.
    void useStandardHandlers(const QList<int16>& resetList = {});

Q_SIGNALS:
    void coverMouseDown(cv::int16 id);
    void coverMouseUp(cv::int16 id);
    void coverMouseMove(cv::int16 id);
    void coverClick(cv::int16 id);

private:
    QWidget* m_window;
    std::map<int16, QPointer<DrawnButton>> m_buttons;
};

// The set of the window; nullptr when the window has no set yet and `create` is false.
DrawnButtonSet* ButtonSet(QWidget* window, bool create = true);
// The button with the id on the window, or nullptr.
DrawnButton* FindButton(QWidget* window, int16 id);

// Creates drawn button `id` on `window` inside `container`, visible, enabled and in the
// normal look. `left`, `top`, `width` and `height` are the outer rectangle in pixels of
// the container; a width or height of 0 sizes the button to its caption. An empty font
// name means "MS Sans Serif", a font size of 0 means 8 points. Creating an id that
// exists places, colours and styles the existing button again.
void CreateButton(int16 id, int16 left, int16 top, const QString& caption, QWidget* container,
    QWidget* window, int16 width = 0, int16 height = 0, const QString& fontName = QString(),
    int16 fontSize = 0, bool bold = false, bool italic = false);

void ButtonHover(QWidget* window, int16 id);
// Every button of the window back to the normal look, except `exceptedId` (0: none).
void ResetButtons(QWidget* window, int16 exceptedId);
// The same for the listed ids only, in list order.
void ResetButtonList(QWidget* window, const QList<int16>& ids, int16 exceptedId);
void ButtonDown(QWidget* window, int16 id);
void ButtonUp(QWidget* window, int16 id);
void SetButtonVisible(QWidget* window, int16 id, bool visible);
// A disabled button keeps its colours, draws its caption as disabled text and takes no
// mouse input.
void SetButtonEnabled(QWidget* window, int16 id, bool enabled);

// Makes mouse moves over `surface` reset the window's buttons: all of them, or only `ids`
// when given. This is how a button loses its hover look when the mouse leaves it. A move
// over a child of the surface counts only when that child is watched as well (a clock
// label on a menu panel, say), or when it tracks the mouse and passes the move on.
void ResetButtonsOnMouseMove(QWidget* surface, QWidget* window, const QList<int16>& ids = {});

} // namespace cv
