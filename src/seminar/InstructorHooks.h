#pragma once
// What windows that the instructor window opened for a test (a family's settings dialog
// or result window, the result details, the external-program placeholder) call to hand
// control back. The instructor window fills it while it is loaded; empty hooks do nothing.
#include <QString>

#include <functional>

namespace cv {

struct InstructorHooks {
    // The instructor window's Enable: enables it and the main window again (and, in
    // result-view mode, arms the clearing of that mode).
    std::function<void()> Enable;
    // The instructor window's ChangeTestConfig: takes back a configuration edited in a
    // family's settings dialog.
    std::function<void(const QString&)> ChangeTestConfig;
};

InstructorHooks& instructorHooks();

} // namespace cv
