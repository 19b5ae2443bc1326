#include "KeyState.h"

#include <Qt>

namespace cv {

void KeyState::press(int key, bool autoRepeat)
{
    if (autoRepeat)
        return; // held keys stay down; a repeat is no new press
    m_down.insert(key);
    m_latched.insert(key);
    if (key == Qt::Key_CapsLock)
        m_capsLock = !m_capsLock;
}

void KeyState::release(int key, bool autoRepeat)
{
    if (!autoRepeat)
        m_down.remove(key);
}

void KeyState::releaseAll()
{
    m_down.clear();
}

bool KeyState::pressedSinceLastRead(int key)
{
    return m_latched.remove(key);
}

} // namespace cv
