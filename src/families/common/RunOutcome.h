#pragma once
// What an evaluation hands to the road of a run: the seconds to book, the seconds of the
// seminar message, the result in percent and the texts of the result window. In
// participant mode it becomes the result message; otherwise the result window shows it
// and the run is booked.
#include "core/Types.h"

#include <QString>
#include <QStringList>

namespace cv {

struct RunOutcome {
    int16 bookedSeconds = 0; // AddTestResult's duration
    int32 messageSeconds = 0; // the seconds field of the result message
    double percent = 0; // the overall result, unrounded
    QString overallText; // the result window's overall label ("85.7 %")
    QStringList details; // detail values in message order (also the result labels)
    bool book = true; // false: the run shows its result but books nothing
    bool refreshDetails = true; // false: the main window's details are not refreshed either
};

// "0003:" id ";" seconds ";" result ";" and each detail followed by "|". The result is
// the full-precision standard number text; a result that is no number is sent as "0".
// Separators inside a detail are replaced so the message keeps its fields.
QString ParticipantResultMessage(int16 testNr, const RunOutcome& outcome);

} // namespace cv
