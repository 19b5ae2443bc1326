#pragma once
// Connects the subsystems once the main window exists: the main window's commands to
// the dialogs and seminar windows, the registry's end-of-run hooks to the main window
// and the training plans.

namespace cv {

class frmMenu;

// Registers what does not need a window: the test families, the seminar placeholders
// and the training plans' run hooks. Called once before the main window is built.
void wireProgram();

// Wires the main window's hooks. Called once the main window exists.
void wireMainWindow(frmMenu& menu);

} // namespace cv
