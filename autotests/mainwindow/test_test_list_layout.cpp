// The layout arithmetic of the test lists: tops, visible band, scroll buttons, scroll
// steps and the selection and hover bars, without widgets.
#include "core/Addons.h"
#include "core/ProgramState.h"
#include "core/TestLists.h"
#include "mainwindow/TestListLayout.h"
#include "registry/TestTable.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using namespace cv;

namespace {

// The eight current aptitude tests that the worked examples below are built on.
const std::vector<int16> kDefaultCurrent = { 17, 12, 14, 7, 8, 11, 13, 19 };

// The inputs of a program with `aptitudeAddons` aptitude add-ons and one knowledge
// add-on per entry of `knowledgeSections`.
TestListInputs inputsFor(int aptitudeAddons, const QStringList& knowledgeSections, std::vector<int16> current)
{
    AddonList addons;
    // Built-in aptitude ids are 0 to 19, and add-on ids continue from 20.
    const int16 testCount = int16(20 + aptitudeAddons);
    for (int a = 0; a < aptitudeAddons; ++a) {
        addons.UpgradePaths << QStringLiteral("/addons/apt%1").arg(a);
        // The "Zz" prefix and two-digit number make add-ons sort after every built-in name and
        // among themselves in id order.
        addons.UpgradeTitles << QStringLiteral("Zz Addon %1").arg(a, 2, 10, QLatin1Char('0'));
        addons.UpgradeDescriptions << QString();
        addons.UpgradeTypes.push_back(0);
        addons.UpgradeSections << QString();
        addons.UpgradeTestIDs.push_back(int16(20 + a));
    }
    for (int k = 0; k < knowledgeSections.size(); ++k) {
        addons.UpgradePaths << QStringLiteral("/addons/know%1").arg(k);
        addons.UpgradeTitles << QStringLiteral("Knowledge Addon %1").arg(k);
        addons.UpgradeDescriptions << QString();
        addons.UpgradeTypes.push_back(1);
        addons.UpgradeSections << knowledgeSections[k];
        // Knowledge add-on ids start past the aptitude count and the four built-in knowledge
        // tests; in list 1 the first add-on is index 4.
        addons.UpgradeTestIDs.push_back(int16(testCount + 4 + k));
    }
    TestTable table;
    const int16 knowledgeCount = int16(4 + knowledgeSections.size());
    table.InitTestNames(addons, testCount, knowledgeCount);
    // Supplies the sort orders and category groupings that are copied into the inputs below.
    const TestLists lists = BuildTestLists(table.TestNames, testCount, knowledgeCount, addons);

    TestListInputs in;
    in.testNames = table.TestNames;
    in.testCount = testCount;
    in.knowledgeTestCount = knowledgeCount;
    in.aptitudeOrder = lists.AptitudeTestOrder;
    in.currentTests = std::move(current);
    in.categories = lists.KnowledgeCategories;
    in.categoryCounts = lists.KnowledgeCategoryCounts;
    in.knowledgeOrder = lists.KnowledgeTestOrder;
    return in;
}

// The model writes the selected test into state, which tests read back.
struct Layout : ::testing::Test {
    ProgramState state;
    TestListLayout model { state };

    // Replaces all inputs and lays both lists out again from scratch.
    void align(TestListInputs in)
    {
        model.inputs = std::move(in);
        model.AlignTestLinks();
    }
    // List 0 is aptitude and list 1 is knowledge; an index is the test's id within that list.
    int top(int list, int index) const { return model.links[list][std::size_t(index)].top; }
    bool shown(int list, int index) const { return model.links[list][std::size_t(index)].visible; }
    int16 current_first() const { return group(true)[0]; }
    // Aptitude ids in display order within one group.
    std::vector<int16> group(bool current) const
    {
        std::vector<int16> ids;
        for (int16 id : model.inputs.aptitudeOrder) {
            const auto& c = model.inputs.currentTests;
            if ((std::find(c.begin(), c.end(), id) != c.end()) == current)
                ids.push_back(id);
        }
        return ids;
    }
};

} // namespace

// The first title sits at 76 and its first link 27 lower, at 103. Links are 20 apart, so the eight
// current links run to 243. The next title is 48 below the last link (291), and the 12 former
// links run from 318 to 318 + 11 × 20 = 538. Knowledge follows the same steps: Maths at 76 with
// links at 103 and 123, then Physics at 171 with its link at 198.
TEST_F(Layout, DefaultListsMatchTheWorkedExample)
{
    align(inputsFor(0, {}, kDefaultCurrent));

    EXPECT_EQ(model.titles[0].top, 76);
    EXPECT_EQ(model.titles[0].underline, QLine(40, 93, 337, 93));
    const QStringList currentNames = { QStringLiteral("Character Memory Test"), QStringLiteral("Cube Rotation Test"),
        QStringLiteral("Dice Folding Test"), QStringLiteral("Monitoring And Instrument Coord."),
        QStringLiteral("Optical Perception Test"), QStringLiteral("Running Memory Span Test"),
        QStringLiteral("Symbols Memory Test"), QStringLiteral("Triangle Test") };
    const std::vector<int16> current = group(true);
    ASSERT_EQ(current.size(), 8u);
    for (std::size_t i = 0; i < current.size(); ++i) {
        EXPECT_EQ(top(0, current[i]), 103 + 20 * int(i));
        EXPECT_EQ(model.links[0][std::size_t(current[i])].caption, currentNames[qsizetype(i)]);
    }
    EXPECT_EQ(model.titles[1].top, 291);
    const std::vector<int16> former = group(false);
    ASSERT_EQ(former.size(), 12u);
    EXPECT_EQ(former.front(), 0) << "a/b/q Test leads the former tests";
    EXPECT_EQ(top(0, former.front()), 318);
    EXPECT_EQ(top(0, former.back()), 538);
    for (int id = 0; id < 20; ++id)
        EXPECT_TRUE(shown(0, id)) << id;

    // Knowledge: Maths with two links, Physics with one; English not placed; the
    // external program hidden.
    EXPECT_EQ(model.titles[2].top, 76);
    EXPECT_EQ(top(1, 1), 103) << "Algebraic Story Problems first";
    EXPECT_EQ(top(1, 0), 123);
    EXPECT_EQ(model.titles[3].top, 171);
    EXPECT_EQ(top(1, 2), 198);
    EXPECT_EQ(model.titles[4].left, 1140) << "English keeps its place outside the page";
    EXPECT_FALSE(model.titles[5].visible);
    EXPECT_FALSE(shown(1, 3));

    // Everything fits, so neither list shows scroll buttons.
    for (int list = 0; list < 2; ++list) {
        EXPECT_FALSE(model.scroll[list].visible) << list;
        EXPECT_FALSE(model.scroll[list].downEnabled) << list;
        EXPECT_FALSE(model.scroll[list].upEnabled) << list;
    }
}

// An empty current group puts the second title at 76 + 55 = 131, so the 20 former links run from
// 158 to 158 + 19 × 20 = 538. When all 20 are current they run from 103 to 483, and the empty
// former title still shows at 483 + 48 = 531.
TEST_F(Layout, EmptyAndFullCurrentGroups)
{
    align(inputsFor(0, {}, {}));
    EXPECT_EQ(model.titles[0].top, 76);
    EXPECT_EQ(model.titles[1].top, 131) << "an empty group takes 55 pixels";
    const std::vector<int16> all = group(false);
    EXPECT_EQ(top(0, all.front()), 158);
    EXPECT_EQ(top(0, all.back()), 538);

    std::vector<int16> everything;
    for (int16 id = 0; id < 20; ++id)
        everything.push_back(id);
    align(inputsFor(0, {}, everything));
    EXPECT_EQ(top(0, group(true).front()), 103);
    EXPECT_EQ(top(0, group(true).back()), 483);
    EXPECT_EQ(model.titles[1].top, 531);
    EXPECT_TRUE(model.titles[1].visible);
}

// Each add-on pushes the last former link 20 lower. At 578 it is hidden but still brings no
// buttons; at 598 it passes 590, so the buttons appear with only up enabled.
TEST_F(Layout, AptitudeAddonsAndTheScrollButtons)
{
    struct Case {
        int addons;
        int lastTop;
        bool lastShown;
        bool buttons;
        bool up;
    };
    const Case cases[] = {
        { 0, 538, true, false, false },
        { 2, 578, false, false, false }, // hidden, but 578 does not exceed 590
        { 3, 598, false, true, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.addons);
        align(inputsFor(c.addons, {}, kDefaultCurrent));
        // The last former link is the last add-on, because "Zz" titles sort after the built-ins.
        const int16 last = group(false).back();
        if (c.addons > 0) {
            EXPECT_GE(last, 20) << "the add-ons sort last";
        }
        EXPECT_EQ(top(0, last), c.lastTop);
        EXPECT_EQ(shown(0, last), c.lastShown);
        EXPECT_EQ(model.scroll[0].visible, c.buttons);
        EXPECT_EQ(model.scroll[0].upEnabled, c.up);
        EXPECT_FALSE(model.scroll[0].downEnabled);
        EXPECT_FALSE(model.scroll[1].visible) << "the knowledge list is not affected";
    }
}

// A new category becomes title 6, placed 48 below the Physics link (198 + 48 = 246), with its link
// 27 lower at 273. An English add-on brings the English title onto the page at x 40 instead of
// 1140, with the same heights; the underline is 17 below the title top, as at 76/93.
TEST_F(Layout, KnowledgeAddonCategories)
{
    align(inputsFor(0, { QStringLiteral("Navigation") }, kDefaultCurrent));
    ASSERT_EQ(model.titles.size(), 7u);
    EXPECT_EQ(model.titles[6].caption, QStringLiteral("Navigation"));
    EXPECT_EQ(model.titles[6].top, 246);
    EXPECT_EQ(top(1, 4), 273);
    EXPECT_TRUE(shown(1, 4));

    align(inputsFor(0, { QStringLiteral("English") }, kDefaultCurrent));
    EXPECT_EQ(model.titles[4].left, 40);
    EXPECT_EQ(model.titles[4].top, 246);
    EXPECT_EQ(model.titles[4].underline, QLine(40, 263, 337, 263));
    EXPECT_EQ(top(1, 4), 273);

    // An add-on in the never-shown category stays hidden with the external program.
    align(inputsFor(0, { QStringLiteral("Alvestra special modules") }, kDefaultCurrent));
    EXPECT_FALSE(shown(1, 3));
    EXPECT_FALSE(shown(1, 4));
}

// With 8 add-ons the 20 former links end at 318 + 19 × 20 = 698. The first up step moves by the
// 27-pixel title gap, and the next five by 20 each, down to -127; 698 − 127 = 571 is then visible,
// so up is disabled. Down steps go back by 20 to -27; from there the next -7 lies within 25 of 0
// and snaps to it. Starting from 0, one up step anchors on the last former link. The next finds
// nothing below it, and the one after restarts from the first title at -20 − 27 = -47.
TEST_F(Layout, ScrollingFollowsTheWorkedExample)
{
    align(inputsFor(8, {}, kDefaultCurrent));
    const std::vector<int16> current = group(true);
    const std::vector<int16> former = group(false);
    ASSERT_EQ(former.size(), 20u);
    EXPECT_EQ(top(0, former.back()), 698);
    EXPECT_EQ(top(0, 0), 318);
    EXPECT_FALSE(model.scroll[0].downEnabled);
    EXPECT_TRUE(model.scroll[0].upEnabled);
    EXPECT_TRUE(model.scroll[0].visible);
    EXPECT_TRUE(shown(0, former[12])) << "the former link at 558 shows";
    EXPECT_FALSE(shown(0, former[13]));

    const EntryRef firstCurrent { false, current[0] };
    model.cmdScrollUp_Click(0);
    EXPECT_EQ(model.AptitudeListOffset, -27);
    EXPECT_EQ(model.TopMenuControl[0], firstCurrent);
    EXPECT_FALSE(model.titles[0].visible);
    EXPECT_TRUE(model.scroll[0].downEnabled);

    for (int i = 1; i <= 5; ++i) {
        model.cmdScrollUp_Click(0);
        EXPECT_EQ(model.AptitudeListOffset, -27 - 20 * i);
        EXPECT_EQ(model.TopMenuControl[0], (EntryRef { false, current[std::size_t(i)] }));
    }
    EXPECT_EQ(top(0, former.back()), 571);
    EXPECT_TRUE(shown(0, former.back()));
    EXPECT_FALSE(model.scroll[0].upEnabled);

    const EntryRef nineteenth { false, former[18] };
    model.cmdScrollDown_Click(0);
    EXPECT_EQ(model.BottomMenuControl[0], (EntryRef { false, former.back() }));
    EXPECT_EQ(model.AptitudeListOffset, -107);
    EXPECT_EQ(model.TopMenuControl[0], nineteenth);
    EXPECT_TRUE(model.scroll[0].upEnabled);
    for (int expected : { -87, -67, -47, -27, 0 }) {
        model.cmdScrollDown_Click(0);
        EXPECT_EQ(model.AptitudeListOffset, expected);
        EXPECT_EQ(model.TopMenuControl[0], nineteenth);
    }
    EXPECT_FALSE(model.scroll[0].downEnabled) << "-7 was made 0";

    model.cmdScrollUp_Click(0);
    EXPECT_EQ(model.AptitudeListOffset, -20);
    EXPECT_EQ(model.TopMenuControl[0], (EntryRef { false, former.back() }));
    EXPECT_EQ(model.titles[0].top, 56);
    EXPECT_FALSE(model.titles[0].visible);
    EXPECT_EQ(top(0, current[0]), 83);

    model.cmdScrollUp_Click(0);
    EXPECT_EQ(model.AptitudeListOffset, -20) << "no entry below the last former link";
    EXPECT_FALSE(model.TopMenuControl[0].has_value());

    model.cmdScrollUp_Click(0);
    EXPECT_EQ(model.AptitudeListOffset, -47) << "starts again from the first title";
    EXPECT_EQ(model.TopMenuControl[0], firstCurrent);
}

// From offset 10 a down step adds 20, giving 30. That is at least 25 away from 0, so it is kept,
// and the first title sits below its usual 76.
TEST_F(Layout, DownStepFarFromTheStartLeavesAPositiveOffset)
{
    align(inputsFor(8, {}, kDefaultCurrent));
    // The bottom anchor is found at offset 0: the former link at 558 (bottom 575); the
    // entry above it stands 20 higher.
    model.AptitudeListOffset = 10;
    model.cmdScrollDown_Click(0);
    EXPECT_EQ(model.AptitudeListOffset, 30) << "25 or more away from 0 is kept";
    EXPECT_GT(model.titles[0].top, 76);
    EXPECT_FALSE(model.scroll[0].downEnabled);
}

// A click centres the selection bar 2 pixels above the link, records the test and its type in
// state, and reports it once through onSelect. The hover bar shows over any other link, hides over
// the selected one, stays while the pointer is over the link rows (x 200) and hides at x 600.
// Every layout selects the same link again. After two up steps (offset -47) the first current link
// is at 56, so its bar at 54 lies above 72 and is hidden.
TEST_F(Layout, SelectionAndHoverBars)
{
    std::vector<std::pair<int16, int16>> selected;
    model.onSelect = [&](int16 list, int16 index) { selected.emplace_back(list, index); };
    align(inputsFor(8, {}, kDefaultCurrent));
    EXPECT_TRUE(selected.empty()) << "nothing selected yet";

    model.lblTestLink_Click(0, 7);
    EXPECT_EQ(model.selection[0].top, top(0, 7) - 2) << "centred on the link";
    EXPECT_TRUE(model.selection[0].visible);
    EXPECT_EQ(state.SelectedTest, 7);
    EXPECT_EQ(state.SelectedTestType, 0);
    EXPECT_EQ(model.LastAptitudeTestIndex, 7);
    ASSERT_EQ(selected.size(), 1u);

    model.lblTestLink_MouseMove(0, 8);
    EXPECT_TRUE(model.hover[0].visible);
    EXPECT_EQ(model.hover[0].top, top(0, 8) - 2);
    model.lblTestLink_MouseMove(0, 7);
    EXPECT_FALSE(model.hover[0].visible) << "over the selected link";
    model.lblTestLink_MouseMove(0, 8);
    model.pageMouseMove(0, QPoint(200, top(0, 8) + 5));
    EXPECT_TRUE(model.hover[0].visible) << "still over the link rows";
    model.pageMouseMove(0, QPoint(600, 300));
    EXPECT_FALSE(model.hover[0].visible);

    // A knowledge click replaces the selection; the aptitude bar stays where it was.
    const int aptitudeBar = model.selection[0].top;
    model.lblTestLink_Click(1, 2);
    EXPECT_EQ(state.SelectedTest, 2);
    EXPECT_EQ(state.SelectedTestType, 1);
    EXPECT_EQ(model.selection[0].top, aptitudeBar);

    // Every layout selects again; a bar scrolled out of its band is hidden.
    model.lblTestLink_Click(0, current_first());
    selected.clear();
    model.cmdScrollUp_Click(0);
    model.cmdScrollUp_Click(0);
    ASSERT_FALSE(selected.empty());
    EXPECT_EQ(selected.back(), (std::pair<int16, int16>(0, current_first())));
    EXPECT_EQ(model.selection[0].top, top(0, current_first()) - 2);
    EXPECT_LT(model.selection[0].top, 72);
    EXPECT_FALSE(model.selection[0].visible);
}
