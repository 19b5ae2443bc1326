#include "InstructorHooks.h"

namespace cv {

// Hands out the one process-wide hook set that instructor test windows call.
InstructorHooks& instructorHooks()
{
    static InstructorHooks hooks;
    return hooks;
}

} // namespace cv
