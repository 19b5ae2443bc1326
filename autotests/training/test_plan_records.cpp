/*
 * Checks the plan record text on its own: the exact bytes writePlanRecord and writePlanRecords
 * produce, how FormatTarget rounds, that reading what was written gives back every field, and how
 * readPlanRecords copes with double quotes, loose syntax, damaged values, truncation and random
 * bytes. A plan is a PLAN record of ten values followed by one TEST record of eleven values per
 * test, each value quoted on its own CRLF line. readPlanRecords returns the plans with counts of
 * dropped tests and skipped values, and the tests check those counts as well as the fields.
 */
#include "training/PlanRecords.h"

#include "testsupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

using namespace cv;

namespace {

// Builds bytes as the writer lays them out: each value between double quotes on a line ending in
// CRLF.
QByteArray lines(std::initializer_list<const char*> values)
{
    QByteArray out;
    for (const char* v : values)
        out += QByteArray("\"") + v + "\"\r\n";
    return out;
}

// Fills every field with a non-default value, puts separators into name and schedule, and gives
// the second test no reserved text or time, so a round trip covers each field and empty values.
TrainingPlan samplePlan()
{
    TrainingPlan p;
    p.PlanID = QStringLiteral("512");
    p.Name = QStringLiteral("Morning, Monday; Wednesday");
    p.Schedule = QStringLiteral("1;0,0800,1730;1;2,1200;3;4;5;6;");
    p.RandomOrder = true;
    p.PassesRequired = 3;
    p.RepeatMinutes = 4320;
    p.LastTrainingTime = QStringLiteral("01022024103000");
    p.NextDateIndex = 2;
    p.CyclePosition = -1;
    PlanTest t;
    t.TestID = 9;
    t.ReservedText = QStringLiteral("r");
    t.Reserved1 = 7;
    t.Reserved2 = -8;
    t.Target = 72.5f;
    t.LastRunTime = QStringLiteral("01022024103000");
    t.LastDateIndex = -1;
    t.PassesLeft = 2;
    t.DoneInCycle = true;
    t.TestName = QStringLiteral("Symbol Addition");
    p.Tests.push_back(t);
    // The second test keeps the first one's reserved numbers, date index and passes left.
    t.TestID = 20;
    t.ReservedText.clear();
    t.Target = 0;
    t.DoneInCycle = false;
    t.LastRunTime.clear();
    t.TestName = QStringLiteral("Mental Arithmetic");
    p.Tests.push_back(t);
    return p;
}

} // namespace

TEST(PlanRecords, NewPlanIsTenQuotedLines)
{
    TrainingPlan p;
    p.PlanID = QStringLiteral("512");
    p.Name = QStringLiteral("Tägliches Training");
    p.PassesRequired = 3;
    p.RepeatMinutes = 4320;
    p.NextDateIndex = -1;
    p.CyclePosition = -1;
    const QByteArray expected
        = lines({ "PLAN", "512", "T\xe4gliches Training", "0", "", "3", "4320", "", "-1", "-1" });
    EXPECT_EQ(writePlanRecord(p, QLatin1Char('.')), expected);
    EXPECT_EQ(writePlanRecords({ p }, QLatin1Char('.')), expected);
    // No plans give no bytes at all.
    EXPECT_TRUE(writePlanRecords({}).isEmpty());
}

TEST(PlanRecords, TestRecordIsElevenLinesInFileOrder)
{
    const TrainingPlan p = samplePlan();
    // PLAN values in order: tag, id, name, random flag, schedule, passes required, repeat minutes,
    // last training time, next date index, cycle position; TEST: tag, id, reserved text, two
    // reserved numbers, target, last run time, last date index, passes left, done flag, name.
    const QByteArray expected = lines({ "PLAN", "512", "Morning, Monday; Wednesday", "1",
        "1;0,0800,1730;1;2,1200;3;4;5;6;", "3", "4320", "01022024103000", "2", "-1", "TEST", "9", "r", "7",
        "-8", "72.5", "01022024103000", "-1", "2", "1", "Symbol Addition", "TEST", "20", "", "7", "-8", "0",
        "", "-1", "2", "0", "Mental Arithmetic" });
    EXPECT_EQ(writePlanRecord(p, QLatin1Char('.')), expected);
    // The regional decimal comma changes nothing but the goal's separator.
    QByteArray withComma = expected;
    withComma.replace("\"72.5\"", "\"72,5\"");
    EXPECT_EQ(writePlanRecord(p, QLatin1Char(',')), withComma);
}

TEST(PlanRecords, TargetIsRoundedToTwoDecimalsInShortestForm)
{
    const struct {
        float value;
        const char* text;
    } cases[] = {
        { 80.0f, "80" },
        { 72.5f, "72.5" },
        { 66.666f, "66.67" },
        { 0.0f, "0" },
        { 100.0f, "100" },
        { 0.125f, "0.12" },
        { 0.375f, "0.38" },
        { -5.0f, "-5" },
        { -0.001f, "0" },
        { std::numeric_limits<float>::quiet_NaN(), "0" },
        { std::numeric_limits<float>::infinity(), "0" },
    };
    // Rounding is to two decimals, half to even as 0.125 and 0.375 (exact in binary) show;
    // trailing zeros and the point are dropped, -0.001 gives 0 rather than -0, and NaN or infinity
    // give 0.
    for (const auto& c : cases)
        EXPECT_EQ(FormatTarget(c.value, QLatin1Char('.')), QString::fromLatin1(c.text)) << c.value;
    // The separator argument only replaces the decimal point.
    EXPECT_EQ(FormatTarget(66.666f, QLatin1Char(',')), QStringLiteral("66,67"));
}

TEST(PlanRecords, RoundTripKeepsEveryField)
{
    TrainingPlan empty;
    empty.Name = QStringLiteral("no tests, but; separators");
    const std::vector<TrainingPlan> plans = { samplePlan(), empty, samplePlan() };
    // Both separators read back, so the reader accepts a comma in the target.
    for (QChar separator : { QLatin1Char('.'), QLatin1Char(',') }) {
        const PlanRecordsRead read = readPlanRecords(writePlanRecords(plans, separator));
        EXPECT_EQ(read.plans, plans);
        EXPECT_EQ(read.droppedTests, 0);
        EXPECT_EQ(read.skippedValues, 0);
    }
    // 66.666 is stored as 66.67 and reads back as such.
    TrainingPlan p = samplePlan();
    p.Tests[0].Target = 66.666f;
    // Rounding happens on writing, so the value read is 66.67, not 66.666.
    EXPECT_FLOAT_EQ(readPlanRecords(writePlanRecord(p)).plans.at(0).Tests.at(0).Target, 66.67f);
}

TEST(PlanRecords, ADoubleQuoteIsWrittenAsAnApostropheAndCutsAValueOnReading)
{
    TrainingPlan p = samplePlan();
    p.Name = QStringLiteral("My \"best\" plan");
    p.Tests[0].TestName = QStringLiteral("\"");
    const QByteArray written = writePlanRecord(p);
    // Every line holds just its opening and closing quote: none is left inside a value.
    EXPECT_EQ(written.count('"'), 2 * written.count('\n'));
    PlanRecordsRead read = readPlanRecords(written);
    ASSERT_EQ(read.plans.size(), 1u);
    EXPECT_EQ(read.plans[0].Name, QStringLiteral("My 'best' plan"));
    EXPECT_EQ(read.plans[0].Tests[0].TestName, QStringLiteral("'"));

    // A double quote inside a quoted value, written by hand, ends the value; the rest of
    // the line is passed over and the following values are read normally.
    p.Tests[0].TestName = samplePlan().Tests[0].TestName;
    QByteArray edited = writePlanRecord(p);
    // Real quotes put back by hand: the name ends at the second quote.
    edited.replace("\"My 'best' plan\"", "\"My \"best\" plan\"");
    read = readPlanRecords(edited);
    ASSERT_EQ(read.plans.size(), 1u);
    EXPECT_EQ(read.plans[0].Name, QStringLiteral("My "));
    // The bytes after the cut are passed over on that line only, so schedule and tests still read.
    EXPECT_EQ(read.plans[0].Schedule, p.Schedule);
    EXPECT_EQ(read.plans[0].Tests, p.Tests);
}

TEST(PlanRecords, ValueSyntax)
{
    // Unquoted values, several values on a line, blanks, empty lines, LF line ends.
    const QByteArray text = "PLAN, 77 ,\"A, B\"\n  1 ,\"1;0;1;2;3;4;5;6;\"\r\n\r\n2.5,3.5e1,\"\",-1\n";
    const PlanRecordsRead read = readPlanRecords(text);
    ASSERT_EQ(read.plans.size(), 1u);
    const TrainingPlan& p = read.plans[0];
    EXPECT_EQ(p.PlanID, QStringLiteral("77"));
    EXPECT_EQ(p.Name, QStringLiteral("A, B"));
    EXPECT_TRUE(p.RandomOrder);
    EXPECT_EQ(p.Schedule, QStringLiteral("1;0;1;2;3;4;5;6;"));
    EXPECT_EQ(p.PassesRequired, 0); // the empty line is this value
    EXPECT_EQ(p.RepeatMinutes, 2); // 2.5 rounds half to even
    // LastTrainingTime keeps the text as given, even one that looks like a number.
    EXPECT_EQ(p.LastTrainingTime, QStringLiteral("3.5e1"));
    // An empty value reads as 0.
    EXPECT_EQ(p.NextDateIndex, 0);
    EXPECT_EQ(p.CyclePosition, -1);
}

TEST(PlanRecords, DamagedValuesAreSkippedAsTheyCome)
{
    const QByteArray text = lines({ "GARBAGE", "TEST", "1", "", "0", "0", "50", "", "0", "1", "0",
                                "Orphan" }) // before any plan
        + lines({ "PLAN", "1", "P", "2", "", "99999", "x", "", "3.5", "-2.5" })
        + lines({ "PLAM", "junk" }) // a damaged tag: skipped value by value
        + lines({ "TEST", "70000", "", "0", "0", "abc", "not a time", "-1", "1", "1", "Triangle Test" })
        + lines({ "PLAN", "2" }); // cut short by the end of the file
    // GARBAGE is skipped as one value; the TEST before any plan consumes its values and counts as
    // one dropped test; PLAM and junk add two more skipped values for 3. Out-of-range or
    // non-numeric values fall to 0 or empty without being counted.
    const PlanRecordsRead read = readPlanRecords(text);
    EXPECT_EQ(read.droppedTests, 1);
    EXPECT_EQ(read.skippedValues, 3);
    ASSERT_EQ(read.plans.size(), 2u);
    const TrainingPlan& p = read.plans[0];
    EXPECT_FALSE(p.RandomOrder); // "2" is no true flag
    EXPECT_EQ(p.PassesRequired, 0); // out of range
    EXPECT_EQ(p.RepeatMinutes, 0); // not a number
    EXPECT_EQ(p.NextDateIndex, 4); // 3.5 rounds to 4
    EXPECT_EQ(p.CyclePosition, -2); // -2.5 rounds to -2
    ASSERT_EQ(p.Tests.size(), 1u);
    // 70000 does not fit the id, so it reads as 0; "abc" gives target 0 and "not a time" an empty
    // time.
    EXPECT_EQ(p.Tests[0].TestID, 0);
    EXPECT_EQ(p.Tests[0].Target, 0.0f);
    EXPECT_TRUE(p.Tests[0].LastRunTime.isEmpty());
    EXPECT_TRUE(p.Tests[0].DoneInCycle);
    EXPECT_EQ(p.Tests[0].TestName, QStringLiteral("Triangle Test"));
    // The plan cut short by the end of the file is still kept with what was read.
    EXPECT_EQ(read.plans[1].PlanID, QStringLiteral("2"));
    EXPECT_TRUE(read.plans[1].Name.isEmpty());
}

TEST(PlanRecords, TruncatedFilesNeverFail)
{
    const std::vector<TrainingPlan> plans = { samplePlan(), samplePlan() };
    const QByteArray whole = writePlanRecords(plans);
    const QByteArray firstPlan = writePlanRecord(plans[0]);
    // Every prefix length, from no bytes to the whole file.
    for (qsizetype n = 0; n <= whole.size(); ++n) {
        const PlanRecordsRead read = readPlanRecords(whole.left(n));
        ASSERT_LE(read.plans.size(), 2u) << n;
        // Once the first plan is complete, it reads back whole.
        if (n >= firstPlan.size()) {
            ASSERT_EQ(read.plans.at(0), plans[0]) << n;
        }
    }
}

TEST(PlanRecords, RandomAndMutatedBytesNeverFail)
{
    // A fixed seed makes the 2000 rounds the same on every run.
    std::mt19937 gen(4711);
    const QByteArray valid = writePlanRecords({ samplePlan(), samplePlan(), samplePlan() });
    // sizeof - 1 below leaves out the string's terminating zero.
    const char alphabet[] = "PLANTEST\",\r\n 0123456789-.;";
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes;
        switch (round % 3) {
        case 0: // random bytes of every value
            bytes.resize(qsizetype(gen() % 600));
            for (char& c : bytes)
                c = char(gen() & 0xff);
            break;
        case 1: // random text from the record syntax's own characters
            bytes.resize(qsizetype(gen() % 600));
            for (char& c : bytes)
                c = alphabet[gen() % (sizeof alphabet - 1)];
            break;
        default: // a valid file with a few bytes changed, dropped or doubled
            bytes = valid;
            for (int k = 0; k < 5; ++k) {
                // A three-plan file loses at most five bytes, so the size stays far from zero and
                // the modulo is defined.
                const qsizetype at = qsizetype(gen() % quint32(bytes.size()));
                switch (gen() % 3) {
                case 0:
                    bytes[at] = char(gen() & 0xff);
                    break;
                case 1:
                    bytes.remove(at, 1);
                    break;
                default:
                    // Inserts a second copy of the byte at that position.
                    bytes.insert(at, bytes[at]);
                    break;
                }
            }
            break;
        }
        const PlanRecordsRead read = readPlanRecords(bytes);
        // Every plan read comes from a PLAN tag in the data.
        ASSERT_LE(qsizetype(read.plans.size()), bytes.count("PLAN")) << round;
    }
}
