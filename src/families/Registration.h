#pragma once
// The built-in test families. The application calls registerBuiltInFamilies() once at
// start-up, before any test can start: each family enters the program's family table
// (StartTest, AbortTest, the instructor's dialogs) and the participant's checks of a
// received configuration.
namespace cv {

void registerBuiltInFamilies();

} // namespace cv
