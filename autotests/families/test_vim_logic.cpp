// The visual memory test's scoring: speed factor, shares, details and the result message.
#include "families/vim/VimScoring.h"

#include <gtest/gtest.h>

using namespace cv;

TEST(VimScoring, SpeedFactorByTimePerRound)
{
    const std::pair<int, double> cases[] = { { 20, 1 }, { 30, 1 }, { 31, 0.8 }, { 35, 0.8 }, { 36, 0.6 },
        { 40, 0.6 }, { 45, 0.4 }, { 46, 0.2 }, { 50, 0.2 }, { 51, 0 }, { 60, 0 } };
    for (const auto& [seconds, factor] : cases)
        EXPECT_DOUBLE_EQ(VimSpeedFactor(seconds), factor) << seconds;
    // 60 s per round scores nothing, whatever the answers.
    EXPECT_EQ(ScoreVim(40, 0, 0, 60).overall, 0);
}

TEST(VimScoring, ExamplesDetailsAndMessage)
{
    const VimScore full = ScoreVim(30, 10, 10, 30);
    EXPECT_DOUBLE_EQ(full.overall, 60);
    EXPECT_EQ(ParticipantResultMessage(16, VimOutcome(full, 480, 480, 30, 2)),
        QStringLiteral("0003:16;480;60;8 min.|30 sec.|2|30 (60 %)|10 (20 %)|10 (20 %)|"));

    const VimScore none = ScoreVim(0, 0, 0, 20);
    EXPECT_EQ(none.overall, 0);
    EXPECT_EQ(VimDetails(none, 150, 20, 0),
        QString::fromLatin1("2 min.;20 sec.;0;0 (0 %);0 (0 %);0 (0 %)").split(QLatin1Char(';')));
    EXPECT_EQ(VimDetails(none, 479, 20, 0).first(), QStringLiteral("7 min."));

    const VimScore third = ScoreVim(1, 2, 0, 20);
    const RunOutcome outcome = VimOutcome(third, 150, 480, 20, 0);
    EXPECT_EQ(outcome.overallText, QStringLiteral("33.3 %"));
    EXPECT_EQ(outcome.bookedSeconds, 150);
    EXPECT_TRUE(ParticipantResultMessage(16, outcome).startsWith(QStringLiteral("0003:16;480;33.3333333333333;")));
}
