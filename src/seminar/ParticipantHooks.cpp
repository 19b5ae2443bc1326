/*
 * Keeps the participant window's shared hooks and uses them to report an external program's run.
 */
#include "ParticipantHooks.h"

#include "core/ProgramState.h"

namespace cv {

ParticipantHooks& participantHooks()
{
    static ParticipantHooks hooks;
    return hooks;
}

QString ExternalRunResultMessage(int16 testNr)
{
    return QStringLiteral("0003:%1;0;0;").arg(testNr);
}

void ReportExternalRun()
{
    if (!program().flags.ACClientMode)
        return;
    const ParticipantHooks& hooks = participantHooks();
    // Each hook is checked before use, so nothing is sent while the window is unloaded. A missing
    // test-number hook sends test 0.
    if (hooks.connected && hooks.connected() && hooks.sendToInstructor) {
        const int16 nr = hooks.testNr ? hooks.testNr() : int16(0);
        hooks.sendToInstructor(ExternalRunResultMessage(nr));
    }
    if (hooks.raiseWindow)
        hooks.raiseWindow();
}

} // namespace cv
