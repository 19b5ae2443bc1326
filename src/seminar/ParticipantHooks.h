#pragma once
// The participant window's part of the program while it is loaded: its link to the
// instructor and the test the instructor started last. The window fills it when it loads
// and empties it when it unloads; empty hooks do nothing.
#include "core/Types.h"

#include <QString>

#include <functional>

namespace cv {

struct ParticipantHooks {
    // The socket to the instructor is connected.
    std::function<bool()> connected;
    // ACClientCurrTestNr and ACClientCurrTestConfig of the last start message.
    std::function<int16()> testNr;
    std::function<QString()> testConfig;
    // Sends one seminar message (without its line terminator, which the sender adds).
    std::function<void(const QString&)> sendToInstructor;
    std::function<void()> raiseWindow;
};

ParticipantHooks& participantHooks();

// The participant's result message for a run of an external program: "0003:<nr>;0;0;".
QString ExternalRunResultMessage(int16 testNr);

// After an external program's run: in participant mode the result message goes to the
// instructor when connected, and the participant window comes to the front either way.
void ReportExternalRun();

} // namespace cv
