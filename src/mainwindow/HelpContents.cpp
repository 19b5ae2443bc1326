/*
 * Holds the fixed contents table and the display-free arithmetic of the help tab.
 * BuildContentsTable turns the raw entries into ContentsEntry values, marking the indices
 * isUnlisted names as not shown, and ContentsTable keeps one copy of the result.
 * layoutContentsLinks gives each shown, titled entry its own row. contentsLinksOutside turns those
 * rows into the contents scroll maximum. TextScroll keeps the text area's offset and checks each
 * move with textScrollMaximum and textMoveNotNecessary.
 */
#include "mainwindow/HelpContents.h"

#include <cmath>

namespace cv {

namespace {

// UTF-16 literals keep non-ASCII titles independent of the source file's encoding.
struct RawEntry {
    const char16_t* title;
    int16 level;
    int16 page;
};

// Title, level and page of every entry, index 0 to 72.
constexpr RawEntry kEntries[ContentsEntryCount] = {
    {u"Welcome!", 0, 1000},
    {u"The DLR-Test", 0, 1001},
    {u"DLR-Test: General", 1, 1001},
    {u"Test Preparation", 1, 1003},
    {u"The Basic Occupation Res. (BU)", 0, 1004},
    {u"BU: General", 1, 1004},
    {u"Memory Tests", 1, 1007},
    {u"Acoustical Memory Test", 2, 1007},
    {u"Character Memory Test", 2, 1008},
    {u"Character Tracking Test", 2, 1009},
    {u"Running Memory Span Test", 2, 1026},
    {u"Visual Memory Test", 2, 1010},
    {u"Concentration and Alertness Levels", 1, 1012},
    {u"Triangle Test", 2, 1012},
    {u"Optical Perception Test", 2, 1013},
    {u"a/b/q Test", 2, 1014},
    {u"Instruments Concentration Test", 2, 1015},
    {u"Symbol Addition", 2, 1016},
    {u"Symbols Memory Test", 2, 1040},
    {u"Dice Arithmetic Test", 2, 1017},
    {u"Spatial Awareness", 1, 1019},
    {u"Cube Rotation Test", 2, 1019},
    {u"Dice Folding Test", 2, 1020},
    {u"Aircraft Positioning Test", 2, 1021},
    {u"Bend Counting Test", 2, 1022},
    {u"Relative Dot Position", 2, 1023},
    {u"Psychomotricity / Multi-Tasking", 1, 1025},
    {u"MIC Test", 2, 1025},
    {u"Multitasking Coordination Test", 2, 1027},
    {u"Test for Operative Multitasking", 2, 1028},
    {u"Maths", 1, 1030},
    {u"Mental Arithmetic", 2, 1030},
    {u"Algebraic Story Problems", 2, 1031},
    {u"Rule of Three", 3, 1032},
    {u"Equations", 3, 1033},
    {u"Percentage Calculation", 3, 1034},
    {u"Lowest Common Multiple (LCM)", 3, 1035},
    {u"Highest Common Factor (HCF)", 3, 1036},
    {u"Area", 3, 1037},
    {u"Volume", 3, 1038},
    {u"Speed", 3, 1039},
    {u"", 2, 1041},
    {u"Physics", 1, 1042},
    {u"Mechanics", 2, 1043},
    {u"Work, Performance and Energy", 2, 1044},
    {u"Electricity", 2, 1045},
    {u"Optics", 2, 1046},
    {u"Wave Study", 2, 1047},
    {u"Thermodynamics", 2, 1048},
    {u"Radioactivity", 2, 1049},
    {u"", 2, 1050},
    {u"", 2, 1051},
    {u"Technical Comprehension", 1, 1052},
    {u"Gears Problems", 2, 1053},
    {u"", 2, 1054},
    {u"", 2, 1055},
    {u"", 1, 1056},
    {u"", 2, 1057},
    {u"", 2, 1058},
    {u"", 2, 1059},
    {u"", 1, 1060},
    {u"", 2, 1061},
    {u"", 3, 1062},
    {u"", 3, 1063},
    {u"The Company Qualification (FQ)", 0, 1065},
    {u"FQ: General", 1, 1065},
    {u"Dyadic Cooperation Test", 1, 1066},
    {u"IFR Simulator", 1, 1067},
    {u"Role Play", 1, 1068},
    {u"Group Discussion", 1, 1069},
    {u"Individual Interview", 1, 1070},
    {u"Corvana\u00AE Training Software", 0, 1072},
    {u"Training Plan", 1, 1072},
};

// Listing is decided by index, not by title. Entries 33 to 40 have titles yet stay off the list,
// while layoutContentsLinks separately skips empty titles.
bool isUnlisted(int index)
{
    return (index >= 33 && index <= 41) || index == 50 || index == 51 || (index >= 54 && index <= 63);
}

} // namespace

// The list keeps table order, so a position in it equals the table index stored in each placement.
QList<ContentsEntry> BuildContentsTable()
{
    QList<ContentsEntry> table;
    table.reserve(ContentsEntryCount);
    for (int i = 0; i < ContentsEntryCount; ++i) {
        const RawEntry& raw = kEntries[i];
        ContentsEntry entry;
        entry.Title = QString::fromUtf16(raw.title);
        entry.Level = raw.level;
        entry.Page = raw.page;
        entry.Shown = !isUnlisted(i);
        table.append(entry);
    }
    return table;
}

const QList<ContentsEntry>& ContentsTable()
{
    // A function-local static: it is built on the first call, its initialisation is thread-safe in
    // C++11, and the reference stays valid for the rest of the program.
    static const QList<ContentsEntry> table = BuildContentsTable();
    return table;
}

// Looks up a fixed array. Type 0, index 7 gives 1013, and type 1, index 2 gives 1053. Any other
// type, or an index past an array's end, gives no value.
std::optional<int> helpPageForTest(int testType, int testIndex)
{
    // Aptitude test ids 0 to 19 in id order. The optical perception test (id 7) has a
    // page of its own, 1013, the one its contents entry opens.
    static constexpr int kAptitudePages[20] = {1014, 1007, 1009, 1021, 1015, 1022, 1027, 1013, 1026, 1016,
                                               1028, 1019, 1012, 1020, 1025, 1017, 1010, 1008, 1023, 1040};
    static constexpr int kKnowledgePages[3] = {1030, 1031, 1053};
    // Negative indexes are rejected first, so the upper-bound checks below are enough to keep the
    // array access in range.
    if (testIndex < 0)
        return std::nullopt;
    if (testType == 0 && testIndex < 20)
        return kAptitudePages[testIndex];
    if (testType == 1 && testIndex < 3)
        return kKnowledgePages[testIndex];
    return std::nullopt;
}

// The row counts only placed links, so skipped entries leave no gap. The first three links at
// offset 0 get tops 0, 18 and 36, and at offset -36 the third sits at 0. Level 2 gives an indent
// of 6.
QList<ContentsLinkPlacement> layoutContentsLinks(const QList<ContentsEntry>& table, int scrollOffset)
{
    QList<ContentsLinkPlacement> links;
    int row = 0;
    for (int i = 0; i < table.size(); ++i) {
        const ContentsEntry& entry = table.at(i);
        if (!entry.Shown || entry.Title.isEmpty())
            continue;
        ContentsLinkPlacement link;
        link.index = i;
        link.left = entry.Level * 3;
        link.top = row * ContentsLinkHeight + scrollOffset;
        link.bold = entry.Level <= 1;
        links.append(link);
        ++row;
    }
    return links;
}

// A link counts when any part of it is above 0 or below areaHeight. Of 60 rows in 521 pixels, 28
// fit wholly (28 × 18 = 504), so 32 are counted. After one row of scrolling, row 0 leaves and row
// 28 enters, so the count stays 32.
int contentsLinksOutside(const QList<ContentsLinkPlacement>& links, int areaHeight)
{
    int count = 0;
    for (const ContentsLinkPlacement& link : links) {
        if (link.top < 0 || link.top + ContentsLinkHeight > areaHeight)
            ++count;
    }
    return count;
}

// Clamping makes the span always include 0. Because the overflow is whole pixels, its fraction is
// a multiple of 1/24, so adding 0.999 rounds any remainder up. A span from 0 to 600 in 521 gives
// 79 / 24 + 0.999 = 4.29, so the maximum is 4.
int textScrollMaximum(int top, int bottom, int areaHeight)
{
    top = std::min(top, 0);
    bottom = std::max(bottom, 0);
    const double units = double(bottom - top - areaHeight) / TextScrollUnit + 0.999;
    const int whole = int(std::floor(units));
    return whole > 0 ? whole : 0;
}

// A move of 0 is never refused. With top at -48, a downward move is allowed. Once top reaches 0,
// it is refused.
bool textMoveNotNecessary(int moveSize, int top, int bottom, int areaHeight)
{
    top = std::min(top, 0);
    bottom = std::max(bottom, 0);
    if (moveSize > 0 && top >= 0)
        return true;
    if (moveSize < 0 && areaHeight >= bottom)
        return true;
    return false;
}

// The check looks only at direction and current position, so once it passes the whole moveSize is
// applied.
bool TextScroll::move(int moveSize)
{
    if (notNecessary(moveSize))
        return false;
    offset += moveSize;
    return true;
}

// Going from value 0 to 2 moves the elements by -48, up the page. lastValue is updated even when
// the move is refused.
void TextScroll::scrollTo(int value)
{
    move((lastValue - value) * TextScrollUnit);
    lastValue = value;
}

// Extents are stored unscrolled, and offset and the scroll value start at 0, so maximum() starts
// from the fresh layout.
void TextScroll::reset(int elementsTop, int elementsBottom)
{
    top = elementsTop;
    bottom = elementsBottom;
    offset = 0;
    lastValue = 0;
}

} // namespace cv
