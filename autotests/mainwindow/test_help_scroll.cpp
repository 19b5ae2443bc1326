// Scroll arithmetic of the help tab: the contents list and the text area.
#include "mainwindow/HelpContents.h"

#include <gtest/gtest.h>

using namespace cv;

TEST(HelpScroll, ContentsListLayoutAndScrollMaximum)
{
    const QList<ContentsEntry>& table = ContentsTable();
    const QList<ContentsLinkPlacement> links = layoutContentsLinks(table, 0);
    ASSERT_EQ(links.size(), 52);
    EXPECT_EQ(links.first().index, 0);
    EXPECT_EQ(links.first().top, 0);
    EXPECT_EQ(links.last().index, 72);
    EXPECT_EQ(links.last().top, 51 * 18);
    // 28 rows fit wholly into 521 pixels; the other 24 set the maximum.
    EXPECT_EQ(contentsLinksOutside(links), 24);

    for (const ContentsLinkPlacement& link : links) {
        const int level = table.at(link.index).Level;
        EXPECT_EQ(link.left, level * 3);
        EXPECT_EQ(link.bold, level <= 1) << link.index;
    }
    // A level-2 link starts 6 pixels right of a level-0 link.
    EXPECT_EQ(links.at(7).left - links.at(0).left, 6); // "Acoustical Memory Test" vs "Welcome!"

    // At scroll value 24 the list has moved up 24 rows: the last row lies inside.
    const int offset = contentsScrollMove(0, 24);
    EXPECT_EQ(offset, -432);
    const QList<ContentsLinkPlacement> scrolled = layoutContentsLinks(table, offset);
    EXPECT_EQ(scrolled.last().top, 486);
    EXPECT_LE(scrolled.last().top + ContentsLinkHeight, ContentsAreaHeight);
    EXPECT_EQ(contentsLinksOutside(scrolled), 24);
    EXPECT_EQ(contentsLinksOutside(layoutContentsLinks(table, -100)), 24); // part rows at both ends
}

TEST(HelpScroll, TextScrollMaximumIsTheOverflowIn24PixelUnitsRoundedUp)
{
    const struct {
        int top, bottom, maximum;
    } cases[] = {
        {0, 0, 0},          {0, 300, 0},       {0, 521, 0},       {0, 522, 1},       {0, 521 + 24, 1},
        {0, 521 + 25, 2},   {0, 521 + 48, 2},  {0, 521 + 49, 3},  {-24, 521, 1},     {-48, 497, 1},     {-48, 498, 2},
        {0, 3100, 108},     {10, 521, 0},      {0, -5, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textScrollMaximum(c.top, c.bottom), c.maximum) << c.top << ".." << c.bottom;
}

TEST(HelpScroll, MovesThatAreNotNecessary)
{
    const struct {
        int move, top, bottom;
        bool notNecessary;
    } cases[] = {
        {24, 0, 900, true},    // page already at its top
        {24, -24, 876, false}, // scrolled: may move back down
        {-24, 0, 521, true},   // end already visible
        {-24, 0, 522, false},
        {-24, -100, 530, false},
        {-24, -100, 400, true},
        {0, 0, 900, false},    // a zero move is never refused
        {0, -48, 300, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textMoveNotNecessary(c.move, c.top, c.bottom), c.notNecessary)
            << c.move << " " << c.top << ".." << c.bottom;
}

TEST(HelpScroll, TextScrollFollowsTheScrollBar)
{
    TextScroll scroll;
    scroll.reset(0, 521 + 30); // 30 pixels too long: two units
    EXPECT_EQ(scroll.maximum(), 2);

    scroll.scrollTo(1);
    EXPECT_EQ(scroll.offset, -24);
    scroll.scrollTo(2);
    EXPECT_EQ(scroll.offset, -48); // the last unit may run past the end
    EXPECT_LE(scroll.currentBottom(), TextAreaHeight);
    EXPECT_EQ(scroll.maximum(), 2); // unchanged by scrolling
    EXPECT_FALSE(scroll.move(-24)); // end already visible: no further move up
    EXPECT_EQ(scroll.offset, -48);
    scroll.scrollTo(0);
    EXPECT_EQ(scroll.offset, 0);
    EXPECT_EQ(scroll.lastValue, 0);
    EXPECT_FALSE(scroll.move(24)); // top of page: moving down is refused
    EXPECT_EQ(scroll.offset, 0);

    scroll.reset(0, 900);
    EXPECT_EQ(scroll.offset, 0);
    EXPECT_EQ(scroll.lastValue, 0);
}
