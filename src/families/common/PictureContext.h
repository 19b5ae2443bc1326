#pragma once
// The run context of a run window that is built only to be pictured (the details
// panel's picture): it reads what the running program reads (mode flags, the received
// configuration, the clock), but changes nothing and reaches no device. Its boxes are
// not shown, its sounds not played, its timers never tick, its joystick answers nothing,
// its random draws come from a generator of its own, and the ends of the road (booking,
// main window, seminar messages) do nothing.
#include "RunContext.h"

#include "core/ProgramState.h"

#include <memory>

namespace cv {

class PictureContext {
public:
    explicit PictureContext(const RunContext& running);
    ~PictureContext();
    PictureContext(const PictureContext&) = delete;
    PictureContext& operator=(const PictureContext&) = delete;

    RunContext& context() { return m_context; }

private:
    struct Devices;
    std::unique_ptr<Devices> m_devices;
    RunFlags m_flags;
    RunContext m_context;
};

} // namespace cv
