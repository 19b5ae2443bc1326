#pragma once
// The run context the program hands to every test family: the program's flags, seminar
// windows, result store, message boxes, the program-wide random source and sound
// output, the steady clock and precise Qt timers.
#include "families/common/RunContext.h"

namespace cv {

RunContext ProgramRunContext();

} // namespace cv
