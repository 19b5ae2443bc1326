#pragma once
// The seminar's part of a test run, as the run context of the test families holds it:
// what the participant received and how its result and the instructor's edited
// configuration go back. SeminarRunModePart() reads the participant and instructor
// windows while they are loaded.
#include "core/Types.h"

#include <QString>

#include <functional>

namespace cv {

struct RunModePart {
    std::function<QString()> receivedConfig;
    std::function<int16()> receivedTestNr;
    std::function<bool()> resultLinkOpen;
    std::function<void(const QString&)> sendResult;
    std::function<void(const QString&)> returnConfig;
    std::function<void()> enableInstructorWindow;
};

RunModePart SeminarRunModePart();

} // namespace cv
