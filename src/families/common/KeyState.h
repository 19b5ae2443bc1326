#pragma once
// The keyboard as a run reads it: per key a "down" flag and a "pressed since the last
// read" latch, fed from the run window's own key events, and the Caps Lock state (which
// toggles on each press of Caps Lock, unless the window is told the real state).
#include <QSet>

namespace cv {

class KeyState {
public:
    void press(int key, bool autoRepeat = false);
    void release(int key, bool autoRepeat = false);
    // Every key up (a run window that loses the focus); latched presses stay to be read.
    void releaseAll();

    bool isDown(int key) const { return m_down.contains(key); }
    // True when the key went down since the last read of it; the read clears the latch.
    bool pressedSinceLastRead(int key);
    // Forgets every press not read yet (the keys that are down stay down).
    void clearLatches() { m_latched.clear(); }
    bool capsLock() const { return m_capsLock; }
    void setCapsLock(bool on) { m_capsLock = on; }

private:
    QSet<int> m_down;
    QSet<int> m_latched;
    bool m_capsLock = false;
};

} // namespace cv
