/*
 * Builds the seminar's RunModePart. Each of its six callbacks looks up the participant or
 * instructor hooks when it is called, not when the part is built, so it follows the windows as
 * they load and close. A missing hook gives a neutral value or does nothing.
 */
#include "RunModePart.h"

#include "InstructorHooks.h"
#include "ParticipantHooks.h"

namespace cv {

RunModePart SeminarRunModePart()
{
    RunModePart part;
    part.receivedConfig = [] {
        const ParticipantHooks& h = participantHooks();
        return h.testConfig ? h.testConfig() : QString();
    };
    // Without a testNr hook the received test number reads as -1; without a connected hook the
    // result link counts as closed.
    part.receivedTestNr = []() -> int16 {
        const ParticipantHooks& h = participantHooks();
        return h.testNr ? h.testNr() : int16(-1);
    };
    part.resultLinkOpen = [] {
        const ParticipantHooks& h = participantHooks();
        return h.connected && h.connected();
    };
    part.sendResult = [](const QString& message) {
        if (const auto& send = participantHooks().sendToInstructor)
            send(message);
    };
    part.returnConfig = [](const QString& config) {
        if (const auto& change = instructorHooks().ChangeTestConfig)
            change(config);
    };
    part.enableInstructorWindow = [] {
        if (const auto& enable = instructorHooks().Enable)
            enable();
    };
    return part;
}

} // namespace cv
