// The participant's report after an external program's run.
#include "core/ProgramState.h"
#include "seminar/ParticipantHooks.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using namespace cv;

// Runs ReportExternalRun three times with the participant hooks replaced by lambdas that record
// what is sent and how often the window is raised. Stand-alone mode does neither; client mode
// always raises the window and sends the result line only when the connection hook says it is
// connected.
TEST(ExternalRun, ParticipantReportsToTheInstructorOnlyWhenConnected)
{
    struct Case {
        const char* name;
        bool clientMode;
        bool connected;
        QStringList sent;
        int raised;
    };
    const QString result = QStringLiteral("0003:23;0;0;");
    const Case cases[] = {
        { "stand-alone", false, true, {}, 0 },
        { "participant connected", true, true, { result }, 1 },
        { "participant not connected", true, false, {}, 1 },
    };
    const RunFlags saved = program().flags;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList sent;
        int raised = 0;
        program().flags = {};
        program().flags.ACClientMode = c.clientMode;
        ParticipantHooks& h = participantHooks();
        h.connected = [&c] { return c.connected; };
        h.testNr = [] { return int16(23); };
        h.sendToInstructor = [&sent](const QString& message) { sent << message; };
        h.raiseWindow = [&raised] { ++raised; };
        ReportExternalRun();
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(raised, c.raised);
    }
    // The hooks hold lambdas that refer to this test's locals, so they are cleared before the test
    // ends.
    participantHooks() = {};
    program().flags = saved;
}
