/*
 * Switches Caps Lock off through XKB when an X display can be reached. SwitchCapsLockOff opens a
 * display connection of its own, reads the core keyboard's locked modifiers, unlocks only the bits
 * that CapsLockModifiersToClear picks from them, and then closes the connection.
 */
#include "KeyboardLocks.h"

#ifdef CORVANA_HAVE_X11
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#endif

namespace cv {

unsigned CapsLockModifiersToClear(unsigned locked, unsigned capsMask)
{
    return locked & capsMask;
}

bool SwitchCapsLockOff(const QString& platformName)
{
#ifdef CORVANA_HAVE_X11
    if (!platformName.startsWith(QLatin1String("xcb")))
        return false;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    bool cleared = false;
    XkbStateRec state {};
    if (XkbGetState(display, XkbUseCoreKbd, &state) == Success) {
        const unsigned clear = CapsLockModifiersToClear(state.locked_mods, LockMask);
        if (clear != 0) {
            // Affects only the bits in `clear` and sets them to 0, so every other locked modifier
            // stays as it was.
            XkbLockModifiers(display, XkbUseCoreKbd, clear, 0);
            // Sends the queued unlock request to the server before the connection is closed.
            XFlush(display);
            cleared = true;
        }
    }
    XCloseDisplay(display);
    return cleared;
#else
    Q_UNUSED(platformName);
    return false;
#endif
}

} // namespace cv
