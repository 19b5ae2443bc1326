#pragma once

namespace cv {

// Creates the application object, runs start-up and the event loop; the exit code.
int runProgram(int argc, char** argv);

} // namespace cv
