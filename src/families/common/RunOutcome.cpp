/*
 * Builds the participant's result message from an outcome, with header fields first and the
 * details after them.
 */
#include "RunOutcome.h"

#include "NumberText.h"

namespace cv {

QString ParticipantResultMessage(int16 testNr, const RunOutcome& outcome)
{
    QString text = QStringLiteral("0003:") + QString::number(testNr) + QLatin1Char(';')
        + QString::number(outcome.messageSeconds) + QLatin1Char(';') + StandardNumberText(outcome.percent)
        + QLatin1Char(';');
    // Each detail is a copy, so the outcome keeps its texts. A detail "3;4" is sent as "3,4|" and
    // "a|b" as "a/b|".
    for (QString detail : outcome.details) {
        detail.replace(QLatin1Char(';'), QLatin1Char(','));
        detail.replace(QLatin1Char('|'), QLatin1Char('/'));
        text += detail + QLatin1Char('|');
    }
    return text;
}

} // namespace cv
