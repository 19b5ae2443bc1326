/*
 * Lays out the two test lists as plain data. TestListInputsFromProgram gathers names, counts and
 * order tables from the program. AlignTestLinks grows the element arrays, walks a running y from
 * each list's offset through titles and links, hides whatever leaves the band, sets the scroll
 * buttons and selects the stored test again. The scroll handlers move an offset by the distance
 * between two entries, run AlignTestLinks again and keep anchor entries in TopMenuControl and
 * BottomMenuControl between clicks. The click and mouse-move handlers move the selection and hover
 * bars and write the selection into the shared ProgramState.
 */
#include "TestListLayout.h"

#include "ResultSummary.h"
#include "core/MainSettings.h"
#include "core/ProgramState.h"
#include "core/TestLists.h"
#include "registry/TestTable.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace cv {

using namespace list_metrics;

TestListInputs TestListInputsFromProgram()
{
    TestListInputs in;
    in.testNames = testTable().TestNames;
    in.testCount = program().TestCount;
    in.knowledgeTestCount = program().KnowledgeTestCount;
    const TestLists& lists = testLists();
    in.aptitudeOrder = lists.AptitudeTestOrder;
    in.currentTests = mainSettings().currentTestIds();
    in.categories = lists.KnowledgeCategories;
    in.categoryCounts = lists.KnowledgeCategoryCounts;
    in.knowledgeOrder = lists.KnowledgeTestOrder;
    return in;
}

namespace {
// The underline lies 17 pixels below the element's top and runs from left to right.
QLine underlineAt(int left, int top, int right)
{
    return QLine(left, top + UnderlineBelow, right, top + UnderlineBelow);
}

TitleElement designTitle(int list, int left, int top, int right)
{
    TitleElement t;
    t.list = list;
    t.left = left;
    t.top = top;
    t.width = TitleWidth;
    t.height = TitleHeight;
    t.underline = underlineAt(left, top, right);
    return t;
}

// An element counts only when it lies wholly inside 70 to 594; one crossing either edge is hidden.
bool insideBand(const ListElement& e)
{
    return e.top >= BandTop && e.top + e.height <= BandBottom;
}
} // namespace

TestListLayout::TestListLayout(ProgramState& state)
    : m_state(state)
{
    // The designed elements: 19 aptitude links, the four built-in knowledge links and
    // the six titles. The titles the layout does not always place keep these places:
    // "English" lies outside the page, the never-shown category below "Physics".
    for (int i = 0; i < 19; ++i) {
        ListElement link;
        // Link i starts at 76 + 27 + 20 i, giving 103, 123, 143 and so on: the places of a list
        // with offset 0.
        link.top = ListTop + TitleToLink + LinkToLink * i;
        links[0].push_back(link);
    }
    for (int k = 0; k < 4; ++k) {
        ListElement link;
        link.width = KnowledgeLinkWidth;
        // The fourth knowledge link sits at 224 rather than at 163, where the spacing would put
        // it.
        link.top = k == 3 ? 224 : ListTop + TitleToLink + LinkToLink * k;
        links[1].push_back(link);
    }
    titles.push_back(designTitle(0, Left, 76, UnderlineRight));
    titles.push_back(designTitle(0, Left, 291, UnderlineRight));
    titles.push_back(designTitle(1, Left, 76, UnderlineRight));
    titles.push_back(designTitle(1, Left, 171, UnderlineRight));
    titles.push_back(designTitle(1, 1140, 112, 1292));
    titles.push_back(designTitle(1, Left, 256, UnderlineRight));
    titles[0].caption = QStringLiteral("Current tests");
    titles[1].caption = QStringLiteral("Former tests");
    static const char* const categories[] = { "Maths", "Physics and technology", "English", "Alvestra special modules" };
    // Titles 2 to 5 take the four built-in category captions; placeTitle replaces these with the
    // program's category names when it places them.
    for (int c = 0; c < 4; ++c)
        titles[std::size_t(2 + c)].caption = QString::fromLatin1(categories[c]);
}

bool TestListLayout::isCurrent(int16 id) const
{
    return std::find(inputs.currentTests.begin(), inputs.currentTests.end(), id) != inputs.currentTests.end();
}

void TestListLayout::createElements()
{
    // New elements start as copies of element 0, hidden until placed.
    for (int list = 0; list < 2; ++list) {
        // Lists only grow: a wanted count below the current size removes nothing. Calling front()
        // needs a non-empty list, which the constructor ensures.
        const int wanted = list == 0 ? inputs.testCount : inputs.knowledgeTestCount;
        while (int(links[list].size()) < wanted) {
            ListElement e = links[list].front();
            e.visible = false;
            e.caption.clear();
            links[list].push_back(e);
        }
    }
}

void TestListLayout::placeTitle(int index, int& y, const QString* caption)
{
    TitleElement& t = titles[std::size_t(index)];
    t.left = Left;
    t.top = y;
    t.underline = underlineAt(Left, y, UnderlineRight);
    t.visible = true;
    // A null caption keeps the title's current caption; the aptitude titles are placed this way.
    if (caption)
        t.caption = *caption;
    // placeTitle moves y on by 27 and placeLink by 20, so the caller's y always points where the
    // next element goes.
    y += TitleToLink;
}

void TestListLayout::placeLink(int list, int index, int& y)
{
    // An index outside the list places nothing and leaves y unchanged, so the links after it close
    // up.
    if (index < 0 || index >= int(links[list].size()))
        return;
    ListElement& e = links[list][std::size_t(index)];
    e.left = Left;
    e.top = y;
    e.visible = true;
    const int id = list == 0 ? index : inputs.testCount + index;
    // QStringList::value gives an empty caption for an id past the end of the names.
    e.caption = inputs.testNames.value(id);
    y += LinkToLink;
}

void TestListLayout::applyBand(int list)
{
    // Visibility follows position alone, so an element not placed this time still shows if its
    // kept place lies inside the band.
    for (TitleElement& t : titles) {
        if (t.list == list)
            t.visible = insideBand(t);
    }
    for (ListElement& e : links[list])
        e.visible = insideBand(e);
}

void TestListLayout::setScrollButtons(int list)
{
    ScrollButtons& b = scroll[list];
    // Down is enabled once the first title has moved above the band top, that is after scrolling
    // up. Up is enabled while any entry of the list starts below 590.
    b.downEnabled = titles[std::size_t(firstTitle(list))].top < BandTop;
    int largest = 0;
    for (const EntryRef& entry : entries(list))
        largest = std::max(largest, element(list, entry).top);
    b.upEnabled = largest > UpThreshold;
    b.visible = b.downEnabled || b.upEnabled;
}

void TestListLayout::AlignTestLinks()
{
    createElements();

    // For example, with offset 0 title 0 sits at 76, the first current link at 103 and the next at
    // 123; the Former tests title follows 28 pixels after the last link step.
    int y = ListTop + AptitudeListOffset;
    placeTitle(0, y, nullptr);
    for (int16 id : inputs.aptitudeOrder) {
        if (isCurrent(id))
            placeLink(0, id, y);
    }
    y += GroupGap;
    placeTitle(1, y, nullptr);
    for (int16 id : inputs.aptitudeOrder) {
        if (!isCurrent(id))
            placeLink(0, id, y);
    }

    // A category past the end of the counts table counts as 0. start(c) sums the counts before c,
    // which gives where c's tests begin in knowledgeOrder.
    auto count = [&](int c) { return c < int(inputs.categoryCounts.size()) ? int(inputs.categoryCounts[c]) : 0; };
    auto start = [&](int c) {
        int s = 0;
        for (int i = 0; i < c; ++i)
            s += count(i);
        return s;
    };
    auto placeCategory = [&](int c) {
        const QString caption = inputs.categories.value(c);
        placeTitle(2 + c, y, &caption);
        for (int p = start(c); p < start(c) + count(c) && p < int(inputs.knowledgeOrder.size()); ++p)
            placeLink(1, inputs.knowledgeOrder[std::size_t(p)], y);
        y += GroupGap;
    };
    y = ListTop + KnowledgeListOffset;
    // Categories 0 to 2 get a title only when they hold at least one test.
    for (int c = 0; c < 3; ++c) {
        if (count(c) >= 1)
            placeCategory(c);
    }
    // Category 3 is never laid out; add-on categories always are, even when empty.
    for (int c = 4; c < int(inputs.categoryCounts.size()); ++c) {
        // Titles for add-on categories are created as needed, so title 2 + c always exists before
        // placeCategory uses it.
        while (int(titles.size()) <= 2 + c)
            titles.push_back(designTitle(1, Left, ListTop, UnderlineRight));
        placeCategory(c);
    }

    applyBand(0);
    setScrollButtons(0);
    applyBand(1);
    setScrollButtons(1);

    // This runs after applyBand, which would otherwise show category 3's title and links wherever
    // their kept places lie inside the band.
    titles[5].visible = false;
    for (int p = start(3); p < start(3) + count(3) && p < int(inputs.knowledgeOrder.size()); ++p) {
        const int k = inputs.knowledgeOrder[std::size_t(p)];
        if (k >= 0 && k < int(links[1].size()))
            links[1][std::size_t(k)].visible = false;
    }

    // Clicking again on the last index of the selected test's type puts the selection bar on that
    // link's new top and calls onSelect.
    if (m_state.SelectedTest >= 0) {
        if (m_state.SelectedTestType == 0)
            lblTestLink_Click(0, LastAptitudeTestIndex);
        else if (m_state.SelectedTestType == 1)
            lblTestLink_Click(1, LastKnowledgeTestIndex);
    }

    for (Bar& bar : selection) {
        // A visible bar that sticks out of 72 to 592 is hidden; a hidden bar stays hidden.
        if (bar.visible && (bar.top < BarBandTop || bar.top + BarHeight > BarBandBottom))
            bar.visible = false;
    }
}

int TestListLayout::barTopFor(int list, int16 index) const
{
    const ListElement& link = links[list][std::size_t(index)];
    // For a link, (17 - 21) / 2 = -2, so a link at 103 gets a bar at 101, which centres the
    // 21-pixel bar on the 17-pixel link.
    return RoundHalfEven((link.height - BarHeight) / 2.0 + link.top);
}

void TestListLayout::lblTestLink_Click(int list, int16 index)
{
    if (index < 0 || index >= int(links[list].size()))
        return;
    // The hover bar is hidden because the selection bar now covers this link.
    selection[list].top = barTopFor(list, index);
    selection[list].visible = true;
    hover[list].visible = false;
    m_state.SelectedTest = index;
    (list == 0 ? LastAptitudeTestIndex : LastKnowledgeTestIndex) = index;
    m_state.SelectedTestType = int16(list);
    if (onSelect)
        onSelect(int16(list), index);
}

void TestListLayout::lblTestLink_MouseMove(int list, int16 index)
{
    if (index < 0 || index >= int(links[list].size()))
        return;
    const int top = barTopFor(list, index);
    // Over the selected link the hover bar would lie exactly on the selection bar, so it is hidden
    // instead.
    if (top == selection[list].top) {
        hover[list].visible = false;
        return;
    }
    hover[list].top = top;
    hover[list].visible = true;
}

void TestListLayout::pageMouseMove(int list, QPoint pos)
{
    const std::vector<ListElement>& l = links[list];
    // There is nothing to do while no hover bar shows, and an empty list has no bounds.
    if (!hover[list].visible || l.empty())
        return;
    // The bounds start from the first link even when it is hidden, then grow to cover every
    // visible link.
    int top = l.front().top;
    int bottom = top + l.front().height;
    for (const ListElement& e : l) {
        if (!e.visible)
            continue;
        top = std::min(top, e.top);
        bottom = std::max(bottom, e.top + e.height);
    }
    // From the links' left edge to the right edge of the time column.
    const int left = l.front().left;
    // The right edge is 280 + 57 = 337.
    const int right = TimeLeft + TimeWidth;
    if (pos.y() < top || pos.y() > bottom || pos.x() < left || pos.x() > right)
        hover[list].visible = false;
}

std::vector<EntryRef> TestListLayout::entries(int list) const
{
    std::vector<EntryRef> out;
    for (int i = 0; i < int(links[list].size()); ++i)
        out.push_back({ false, i });
    for (int i = 0; i < int(titles.size()); ++i) {
        if (titles[std::size_t(i)].list == list)
            out.push_back({ true, i });
    }
    return out;
}

const ListElement& TestListLayout::element(int list, EntryRef entry) const
{
    if (entry.title)
        return titles[std::size_t(entry.index)];
    return links[list][std::size_t(entry.index)];
}

std::optional<EntryRef> TestListLayout::getNextMenuControl(int list) const
{
    // Without an anchor y is 0, so any entry with a positive top qualifies. 32000 is above any
    // top; when no entry lies below y there is no result.
    const int y = TopMenuControl[list] ? element(list, *TopMenuControl[list]).top : 0;
    int best = 32000;
    std::optional<EntryRef> result;
    for (const EntryRef& entry : entries(list)) {
        const int top = element(list, entry).top;
        if (top > y && top < best) {
            result = entry;
            best = top;
        }
    }
    return result;
}

std::optional<EntryRef> TestListLayout::getPrevMenuControl(int list) const
{
    // Without an anchor y is 0 and no entry qualifies. Otherwise the result is the entry with the
    // largest top still above the anchor; only positive tops count.
    const int y = BottomMenuControl[list] ? element(list, *BottomMenuControl[list]).top : 0;
    int best = 0;
    std::optional<EntryRef> result;
    for (const EntryRef& entry : entries(list)) {
        const int top = element(list, entry).top;
        if (top < y && top > best) {
            result = entry;
            best = top;
        }
    }
    return result;
}

void TestListLayout::changeOffset(int list, int delta)
{
    const int next = int(offset(list)) + delta;
    // A change that would leave the int16 range is dropped, and the offset stays as it was.
    if (next < std::numeric_limits<int16>::min() || next > std::numeric_limits<int16>::max())
        return;
    offset(list) = int16(next);
}

void TestListLayout::cmdScrollUp_Click(int list)
{
    // On the first click the anchor is the list's first title.
    if (!TopMenuControl[list])
        TopMenuControl[list] = EntryRef { true, firstTitle(list) };
    const std::optional<EntryRef> next = getNextMenuControl(list);
    // For example, title 0 at 76 and the next entry at 103 give step 27. Offset -27 moves the
    // title to 49, outside the band, and the link to 76. After the new layout the next entry sits
    // where the anchor was and becomes the anchor.
    const int step = next ? element(list, *next).top - element(list, *TopMenuControl[list]).top : 0;
    changeOffset(list, -step);
    AlignTestLinks();
    TopMenuControl[list] = next;
}

void TestListLayout::cmdScrollDown_Click(int list)
{
    if (!BottomMenuControl[list]) {
        int best = 0;
        for (const EntryRef& entry : entries(list)) {
            const ListElement& e = element(list, entry);
            // The default bottom anchor is the entry whose bottom edge is lowest while not going
            // past 592.
            if (e.top + e.height > best && e.top + e.height <= DownAnchorLimit) {
                BottomMenuControl[list] = entry;
                best = e.top + e.height;
            }
        }
    }
    const std::optional<EntryRef> prev = getPrevMenuControl(list);
    // The step is the distance from the previous entry down to the anchor; with no previous entry
    // or no anchor it is 0.
    const int step = prev && BottomMenuControl[list]
        ? element(list, *BottomMenuControl[list]).top - element(list, *prev).top
        : 0;
    changeOffset(list, step);
    // A remaining offset smaller than the first title's height (25) snaps back to 0, so the list
    // returns exactly to its top.
    if (std::abs(int(offset(list))) < titles[std::size_t(firstTitle(list))].height)
        offset(list) = 0;
    AlignTestLinks();
    // The next up-scroll then measures from the previous entry rather than from the first title.
    TopMenuControl[list] = prev;
}

} // namespace cv
