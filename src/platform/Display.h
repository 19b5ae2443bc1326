#pragma once
// Switching the display resolution for the session. On X11 it asks RandR (through the
// xrandr tool, with an argument list); elsewhere (Wayland, offscreen) it does nothing.
// The switch is not stored: it lasts until it is undone or the session ends.
namespace cv {

// Returns true when the resolution was changed.
bool SetDisplayResolution(int width, int height);

} // namespace cv
