/*
 * Checks the widget-free helpers behind the plan tab and its schedule editor, each with fixed
 * inputs and expected outputs. The helpers cover result and time texts, ordering by result,
 * checking of typed answers, the conversion between a schedule string and per-day lists, picking a
 * plan's next date, export file names, and new IDs for imported plans. In the case tables, -1 or a
 * null entry marks an answer that is refused.
 */
#include "training/ui/PlanTabLogic.h"

#include "../PlanTestSupport.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::test;

TEST(PlanTabTexts, RowAndGoalTexts)
{
    const QChar dot = QLatin1Char('.');
    const QChar comma = QLatin1Char(',');
    // (60 + 70 + 71) / 3 is exactly 67, so no decimal is shown; 200 / 3 gives "66,7 %" because the
    // decimal sign is the one passed in.
    EXPECT_EQ(MeanResultText((60.f + 70.f + 71.f) / 3.f, dot), QStringLiteral("67 %"));
    EXPECT_EQ(MeanResultText(66.25f, dot), QStringLiteral("66.2 %")) << "half goes to the even neighbour";
    EXPECT_EQ(MeanResultText(200.f / 3.f, comma), QStringLiteral("66,7 %"));
    EXPECT_EQ(MeanResultText(0.f, dot), QStringLiteral("0 %"));
    // The same rounding of a half as for 66.25: 82.25 becomes 82.2.
    EXPECT_EQ(OneDecimalText(82.25, dot), QStringLiteral("82.2"));
    EXPECT_EQ(OneDecimalText(66.66, dot), QStringLiteral("66.7"));

    // Minutes and seconds, with the minutes not wrapped into hours: 3725 s is 62 min 5 s, and 6000
    // s becomes "100:00".
    const struct {
        int seconds;
        const char* text;
    } times[] = { { 0, "00:00" }, { 75, "01:15" }, { 3725, "62:05" }, { 6000, "100:00" } };
    for (const auto& t : times)
        EXPECT_EQ(TotalTimeText(t.seconds), QString::fromLatin1(t.text)) << t.seconds;

    // Zero or a negative count means passed; a positive count is shown after a leading space.
    EXPECT_EQ(PassStatusText(0), QStringLiteral("passed"));
    EXPECT_EQ(PassStatusText(-2), QStringLiteral("passed"));
    EXPECT_EQ(PassStatusText(1), QStringLiteral(" 1 times to pass"));
}

TEST(PlanTabTexts, ResultOrderIsAscendingWithTiesInPlanOrder)
{
    // Positions sorted by ascending result: the two 50s (positions 1 and 2) keep plan order, then
    // 70 (position 0), then 90 (position 3).
    EXPECT_EQ(PositionsByResult({ 70, 50, 50, 90 }), (std::vector<int> { 1, 2, 0, 3 }));
    // Fractions count: 99.9 sorts before 100.
    EXPECT_EQ(PositionsByResult({ 100, 99.9f }), (std::vector<int> { 1, 0 }));
}

TEST(PlanTabAnswers, PassesAndTargetBoxes)
{
    // Passes from 0 to 999 are accepted; "2.5" yields 2, while text and negative values are
    // refused.
    const struct {
        const char* answer;
        int passes; // -1: asked again
    } passes[] = { { "0", 0 }, { "999", 999 }, { "5", 5 }, { "1000", -1 }, { "-1", -1 }, { "abc", -1 },
        { "2.5", 2 } };
    for (const auto& c : passes) {
        const auto n = PassesFromAnswer(QString::fromLatin1(c.answer));
        EXPECT_EQ(n ? int(*n) : -1, c.passes) << c.answer;
    }
    // Targets from 0 to 100 take either '.' or ',' as decimal sign; three decimals pass (99.999),
    // but a fourth is refused (50.0001).
    const struct {
        const char* answer;
        float target; // -1: asked again
    } targets[] = { { "100", 100 }, { "0", 0 }, { "72.5", 72.5f }, { "72,25", 72.25f }, { "99.999", 99.999f },
        { "100.5", -1 }, { "-5", -1 }, { "1000000", -1 }, { "50.0001", -1 }, { "x", -1 } };
    for (const auto& c : targets) {
        const auto v = TargetFromAnswer(QString::fromLatin1(c.answer));
        EXPECT_FLOAT_EQ(v ? *v : -1.f, c.target) << c.answer;
    }
}

TEST(ScheduleEditorLogic, ListsAndScheduleStrings)
{
    // An active flag comes first, then each day index 0 to 6 followed by its comma-separated HHMM
    // times; the lists hold them as "HH:MM ". Converting back gives the same string.
    const QString s = QStringLiteral("1;0,0800,1730;1;2,1200;3;4;5;6;");
    const ScheduleLists lists = ScheduleListsFromString(s);
    EXPECT_TRUE(lists.active);
    EXPECT_EQ(lists.days[0], QStringList({ QStringLiteral("08:00 "), QStringLiteral("17:30 ") }));
    EXPECT_EQ(lists.days[2], QStringList({ QStringLiteral("12:00 ") }));
    EXPECT_EQ(ScheduleStringFromLists(lists), s);

    // An empty string reads as inactive with no times, and it is written back as the bare day
    // skeleton with flag 0.
    ScheduleLists off = ScheduleListsFromString(QString());
    EXPECT_FALSE(off.active);
    EXPECT_TRUE(off.empty());
    EXPECT_EQ(ScheduleStringFromLists(off), QStringLiteral("0;0;1;2;3;4;5;6;"));
    // Deactivating keeps the dates in the string.
    ScheduleLists monday = ScheduleListsFromString(QStringLiteral("1;0,0800;1;2;3;4;5;6;"));
    monday.active = false;
    EXPECT_EQ(ScheduleStringFromLists(monday), QStringLiteral("0;0,0800;1;2;3;4;5;6;"));

    // The index counts times across all days: 1200 on day 2 is index 2, after the two times of day
    // 0. A time must match its four digits exactly, so "800" is not found.
    EXPECT_EQ(IndexOfTimeInSchedule(s, 0, QStringLiteral("0800"), false), 0);
    EXPECT_EQ(IndexOfTimeInSchedule(s, 2, QStringLiteral("1200"), false), 2);
    EXPECT_EQ(IndexOfTimeInSchedule(s, 0, QStringLiteral("800"), false), -1);
    // With an empty time and true, the result is the index of the last time (2 here), or -1 if the
    // schedule holds no times.
    EXPECT_EQ(IndexOfTimeInSchedule(s, 0, QString(), true), 2);
    EXPECT_EQ(IndexOfTimeInSchedule(QStringLiteral("1;0;1;2;3;4;5;6;"), 0, QString(), true), -1);
}

TEST(ScheduleEditorLogic, NextDateOfAPlanThatWasAtNoDate)
{
    const ScheduleLists mondayThursday = ScheduleListsFromString(QStringLiteral("1;0,0800;1;2;3,1200;4;5;6;"));
    const ScheduleLists friday = ScheduleListsFromString(QStringLiteral("1;0;1;2;3;4,1800;5;6;"));
    const struct {
        const char* name;
        const ScheduleLists* lists;
        QDateTime now;
        int index;
    } cases[] = {
        { "between Monday and Thursday", &mondayThursday, weekTime(2, 10, 0), 0 },
        { "before the first date", &mondayThursday, weekTime(0, 7, 0), 1 },
        { "after the last date", &mondayThursday, weekTime(3, 13, 0), 1 },
        { "no rule", &mondayThursday, weekTime(4, 9, 0), -1 },
        { "single date ahead", &friday, weekTime(2, 10, 0), 0 },
        { "single date, later that day", &friday, weekTime(2, 19, 0), -1 },
        { "single date passed", &friday, weekTime(4, 19, 0), 0 },
        { "single date, Saturday", &friday, weekTime(5, 3, 0), 0 },
    };
    // Each case pairs a schedule and a moment from weekTime(day, hour, minute) with the expected
    // date index; -1 leaves the plan at no date.
    for (const auto& c : cases)
        EXPECT_EQ(FreshNextDateIndex(QString(), *c.lists, c.now), c.index) << c.name;
    EXPECT_EQ(FreshNextDateIndex(ScheduleStringFromLists(friday), friday, weekTime(4, 19, 0)), -1)
        << "an unchanged schedule leaves the plan at no date";
}

TEST(ScheduleEditorLogic, NextDateOfAPlanThatWasAtADate)
{
    const QString threeDates = QStringLiteral("1;0,0800;1;2,1800;3;4,0900;5;6;");
    const QString twoDates = QStringLiteral("1;0,0800;1;2;3,1200;4;5;6;");
    // Thursday 12:00 is missing from threeDates, so index 1 (day 2, 18:00) is kept as the date
    // before it. In twoDates the same time sits at index 1.
    EXPECT_EQ(KeptNextDateIndex(threeDates, { 3, 1200 }, 7), 1) << "the date before";
    EXPECT_EQ(KeptNextDateIndex(twoDates, { 3, 1200 }, 7), 1) << "the same date again";
    // Monday 07:00 lies before Monday 08:00, so the pick wraps to the last date, index 1.
    EXPECT_EQ(KeptNextDateIndex(twoDates, { 0, 700 }, 7), 1) << "wraps to the last date";
    EXPECT_EQ(KeptNextDateIndex(twoDates, { 6, 2000 }, 7), 7) << "unchanged";
    // A schedule without times keeps the index passed in, 4.
    EXPECT_EQ(KeptNextDateIndex(QStringLiteral("1;0;1;2;3;4;5;6;"), { 3, 1200 }, 4), 4);
}

TEST(ScheduleEditorLogic, RepetitionBoxes)
{
    const struct {
        int32 minutes;
        const char *days, *hours, *mins;
    } shown[] = { { 4320, "3", "0", "0" }, { 100, "0", "1", "40" }, { 1441, "1", "0", "1" }, { 0, "0", "0", "0" } };
    for (const auto& c : shown) {
        const RepeatBoxes b = RepeatBoxesFromMinutes(c.minutes);
        EXPECT_EQ(b.days, QString::fromLatin1(c.days));
        EXPECT_EQ(b.hours, QString::fromLatin1(c.hours));
        EXPECT_EQ(b.minutes, QString::fromLatin1(c.mins));
    }
    const struct {
        const char *days, *hours, *mins;
        // Days must be 0 to 365, hours 0 to 23 and minutes 0 to 59. Empty days are refused, but
        // unreadable hours or minutes ("x", "") count as 0, so the last case gives 1440.
        int32 minutes; // -1: refused
    } typed[] = { { "365", "23", "59", 365 * 1440 + 23 * 60 + 59 }, { "0", "0", "0", 0 }, { "366", "0", "0", -1 },
        { "0", "24", "0", -1 }, { "0", "0", "60", -1 }, { "-1", "0", "0", -1 }, { "", "0", "0", -1 },
        { "1", "x", "", 1440 } };
    for (const auto& c : typed) {
        RepeatBoxes b { QString::fromLatin1(c.days), QString::fromLatin1(c.hours), QString::fromLatin1(c.mins) };
        const auto m = RepeatMinutesFromBoxes(b);
        EXPECT_EQ(m ? *m : -1, c.minutes) << c.days << " " << c.hours << " " << c.mins;
    }
    // The boxes are taken by reference: the unreadable entries are written back as "0".
    RepeatBoxes b { QStringLiteral("1"), QStringLiteral("x"), QString() };
    RepeatMinutesFromBoxes(b);
    EXPECT_EQ(b.hours, QStringLiteral("0"));
    EXPECT_EQ(b.minutes, QStringLiteral("0"));
}

TEST(ScheduleEditorLogic, AddDateTimes)
{
    const struct {
        // Hours must be 0 to 23 and minutes 0 to 59. The entry is zero-padded and ends in a space,
        // like the schedule lists.
        const char *hours, *minutes, *entry; // entry null: "Invalid time!"
    } cases[] = { { "12", "00", "12:00 " }, { "7", "5", "07:05 " }, { "23", "59", "23:59 " }, { "123", "0", nullptr },
        { "24", "0", nullptr }, { "-1", "0", nullptr }, { "", "0", nullptr }, { "8", "60", nullptr },
        { "8", "x", nullptr } };
    for (const auto& c : cases) {
        const auto e = DateEntryFromTime(QString::fromLatin1(c.hours), QString::fromLatin1(c.minutes));
        EXPECT_EQ(e.value_or(QString()), c.entry ? QString::fromLatin1(c.entry) : QString())
            << c.hours << ":" << c.minutes;
    }
}

TEST(PlanExportLogic, ProposedNamesStayInTheFolder)
{
    // Slashes become underscores, so ".." plus ".pln" gives "...pln".
    EXPECT_EQ(ProposedExportFileName(QStringLiteral("Morning")), QStringLiteral("Morning.pln"));
    EXPECT_EQ(ProposedExportFileName(QStringLiteral("../../etc/x")), QStringLiteral(".._.._etc_x.pln"));
    EXPECT_EQ(ProposedExportFileName(QStringLiteral("..")), QStringLiteral("...pln"));
    // Names with a slash or backslash, "." or "..", and the empty name are refused; names made of
    // dots plus the extension are accepted.
    for (const char* name : { "../x.pln", "a/b.pln", "..", ".", "", "a\\b.pln" })
        EXPECT_FALSE(IsPlainFileName(QString::fromLatin1(name))) << name;
    for (const char* name : { "x.pln", "...pln", ".pln.pln", "Plan: A.pln" })
        EXPECT_TRUE(IsPlainFileName(QString::fromLatin1(name))) << name;
}

TEST(PlanImportLogic, ClashingIdsAreReplaced)
{
    TrainingPlan a, b, c;
    a.PlanID = QStringLiteral("11");
    b.PlanID = QStringLiteral("22");
    c.PlanID = QStringLiteral("22");
    std::vector<TrainingPlan> existing { a };
    std::vector<TrainingPlan> imported { a, b, c };
    QStringList ids { QStringLiteral("22"), QStringLiteral("33"), QStringLiteral("44") };
    // Plan a ("11") clashes with the stored plan. The first offered ID, 22, is already held by b
    // later in the file, so a takes 33. Plan c repeats b's 22 and takes 44. The result is true
    // because IDs were replaced.
    EXPECT_TRUE(GiveImportedPlansFreeIds(imported, existing, [&] { return ids.takeFirst(); }));
    EXPECT_EQ(imported[0].PlanID, QStringLiteral("33")) << "22 is taken by a later plan of the file";
    EXPECT_EQ(imported[1].PlanID, QStringLiteral("22"));
    EXPECT_EQ(imported[2].PlanID, QStringLiteral("44"));
    std::vector<TrainingPlan> fresh { b };
    // Nothing clashes, so the result is false.
    EXPECT_FALSE(GiveImportedPlansFreeIds(fresh, existing, [] { return QStringLiteral("0"); }));
}
