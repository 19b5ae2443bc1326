/*
 * Builds the program's list of test ids from a fixed table of twenty-four built-in tests and the
 * loaded add-ons. InitTestNames and InitTestDescriptions run the same walk, so index i of
 * TestNames, TestIsKnowledge and TestDescriptions refers to the same test as long as both are
 * given the same add-on list. The lookups only read those lists. They answer -1, false or an empty
 * text for ids or names outside them, including before InitTestNames has run. One shared table is
 * reached through testTable().
 */
#include "TestTable.h"

#include "core/Addons.h"
#include "registry/TestDescriptions.h"

namespace cv {

const std::vector<BuiltInTest>& builtInTests()
{
    // Built on the first call and kept for the program's life. The row index equals the id in
    // test_ids up to ExternalKnowledge (23). The third column is not the id: row 3 (FPT) has
    // window number 6.
    static const std::vector<BuiltInTest> tests = {
        { "a/b/q Test", "ABQ", 1, 1014, "The aim of the a/b/q-Tests is to mark on a sheet with 40 times 42 letters as many as possible of the previously set letters within 8 minutes." },
        { "Acoustical Memory Test", "AkM", 2, 1007, "This test examines how well you observe letter blocks given to you over the headphones and how exactly you can recognize differences to another given block." },
        { "Character Tracking Test", "BTr", 3, 1009, "In the letter-tracking-test you have to memorize several letters, on which then - depending on step - questions are asked either optically or acoustically and individually or in a chain." },
        { "Aircraft Positioning Test", "FPT", 6, 1021, "For this test you see a line on the monitor that starts and ends with an arrow." },
        { "Instruments Concentration Test", "InS", 19, 1015, "After the test is started with the standard settings, you will be shown four instruments." },
        { "Bend Counting Test", "Kur", 7, 1022, "The aim of the bend counting test is to count the number of right or left bends on a long arrow." },
        { "Multitasking Coordination Test", "MTC", 9, 1027, "The training module for the MTC-Test consists, to be exact, of three individual tests, which can all be trained individually:" },
        { "Optical Perception Test", "OWT", 10, 1013, "Optical perception measures the speed of your visual recognition." },
        { "Running Memory Span Test", "RMS", 12, 1026, "Here a chain of numbers will be read out to you, which you then have to input from back to front." },
        { "Symbol Addition", "SAd", 13, 1016, "The symbol addition test concerns finding as quickly as possible the figures in a search field that correspond to various symbols in order to then add them up." },
        { "Test for Operative Multitasking", "TOM", 14, 1028, "The training module for the TOM, to be precise, provides three individual tasks, which have to be mastered simultaneously." },
        { "Cube Rotation Test", "WRo", 17, 1019, "This test examines your three-dimensional spatial awareness." },
        { "Triangle Test", "DET", 5, 1012, "At the start of an application you are given two rules." },
        { "Dice Folding Test", "PPT", 16, 1020, "At the start of this test you can select from a number of surface shapes that a dice can be unfolded into, those you would like to train in." },
        { "Monitoring And Instrument Coord.", "MIC", 8, 1025, "The whole test comprises twelve stages, which in the exam situation either run through one by one or can be individually processed." },
        { "Dice Arithmetic Test", "WSu", 18, 1017, "The monitor will display several dice of which only the front side can be seen." },
        { "Visual Memory Test", "ViM", 15, 1010, "Your task in the visual memory test is to memorize letter-number and symbol-number combinations." },
        { "Character Memory Test", "BGT", 4, 1008, "At the beginning of each passage several letters are shown as a so-called memory amount, which you have to memorize in the time given in the start settings." },
        { "Relative Dot Position", "RPT", 11, 1023, "In this test the relative position of a dot to an aeroplane must be recognized, in that you imagine that the pictured aeroplane is on the face of a clock and is pointing in the direction of 12 o'clock." },
        { "Symbols Memory Test", "SGT", 22, 1040, "The symbols memory test is a test which requires a high concentration ability." },
        { "Mental Arithmetic", "KRe", 20, 1030, "Tasks can be both visually and acoustically trained with the mental arithmetic module." },
        { "Algebraic Story Problems", "WisTextaufgaben", 0, 1031, "With this module you have the possibility to practice algebraic story problems using the rule of three, equations, percentage calculation, lowest common multiple (LCM), highest common factor (HCF), areas, volumes and speed." },
        { "Gears Problems", "WisGetriebe", 0, 1053, "With the aid of this training module you can train extensively in cogwheel tasks, as will await you in the suitability test." },
        { "Alvestra Knowledge", "", 0, 0, "This is an specially developed module for the Alvestra seminar." },
    };
    return tests;
}

// Default-constructed on first use, with counts 20 and 4 and empty lists until InitTestNames fills
// them.
TestTable& testTable()
{
    static TestTable table;
    return table;
}

namespace {
// Walks the ids in order: built-in aptitude tests, aptitude add-ons, built-in knowledge
// tests, knowledge add-ons; `builtIn(i)` and `addon(k)` give each entry's text.
template <typename BuiltIn, typename Addon>
QStringList walk(const AddonList& addons, BuiltIn builtIn, Addon addon, std::vector<int16>* kinds)
{
    QStringList out;
    auto add = [&](const QString& text, int16 kind) {
        out.append(text);
        // Kinds is optional: the description walk passes null and collects only the texts.
        if (kinds)
            kinds->push_back(kind);
    };
    // Ids 0-19, every one of kind 0.
    for (int i = 0; i < test_ids::BuiltInAptitudeCount; ++i)
        add(builtIn(i), 0);
    // Only loaded add-ons get an id. An add-on of any type other than 1 counts as an aptitude
    // test.
    for (int k = 0; k < addons.size(); ++k)
        if (addons.isLoaded(k) && addons.UpgradeTypes[k] != 1)
            add(addon(k), 0);
    // Rows 20-23 of builtInTests(), of kind 1. Their ids follow the aptitude add-ons, so with two
    // loaded aptitude add-ons KRe gets id 22, not 20.
    for (int i = test_ids::BuiltInAptitudeCount; i < test_ids::BuiltInAptitudeCount + 4; ++i)
        add(builtIn(i), 1);
    // Knowledge add-ons come last. With two aptitude add-ons and one knowledge add-on, that add-on
    // gets id 26, and the kinds are 22 zeros followed by 5 ones.
    for (int k = 0; k < addons.size(); ++k)
        if (addons.isLoaded(k) && addons.UpgradeTypes[k] == 1)
            add(addon(k), 1);
    return out;
}
} // namespace

void TestTable::InitTestNames(const AddonList& addons, int16 testCount, int16 knowledgeTestCount)
{
    // The counts are stored as passed and are not checked against the list built below;
    // IsExternalTest compares against m_testCount.
    m_testCount = testCount;
    m_knowledgeTestCount = knowledgeTestCount;
    // walk only appends, so the kinds are emptied first; otherwise a second call would leave the
    // old list's kinds in front of the new ones.
    TestIsKnowledge.clear();
    TestNames = walk(
        addons, [](int i) { return QString::fromUtf8(builtInTests()[i].name); },
        [&](int k) { return addons.UpgradeTitles[k]; }, &TestIsKnowledge);
}

void TestTable::InitTestDescriptions(const AddonList& addons)
{
    // The same order rules apply, so a description sits at its test's index in TestNames only when
    // the add-on list is the one given to InitTestNames.
    TestDescriptions = walk(
        addons, [](int i) { return fullTestDescription(i); },
        [&](int k) { return addons.UpgradeDescriptions[k]; }, nullptr);
}

int16 TestTable::GetTestIdByName(const QString& name) const
{
    const qsizetype i = TestNames.indexOf(name);
    // Also -1 while TestNames is still empty.
    return i < 0 ? int16(-1) : int16(i);
}

bool TestTable::isKnowledge(int16 id) const
{
    // Bounds are checked before indexing, so negative ids, ids past the walked list and every id
    // asked before InitTestNames answer false.
    return id >= 0 && std::size_t(id) < TestIsKnowledge.size() && TestIsKnowledge[id] == 1;
}

bool TestTable::IsUnknownTestName(const QString& name) const { return GetTestIdByName(name) < 0; }

QString TestTable::name(int16 id) const
{
    // An id outside the list gives an empty text instead of an out-of-range access.
    return id >= 0 && id < TestNames.size() ? TestNames[id] : QString();
}

} // namespace cv
