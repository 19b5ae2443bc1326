#pragma once
// The contents of the help tab: the fixed table of entries (title, indentation, page,
// listed or not), the layout of the contents links and the scroll arithmetic of both
// help areas. Nothing here needs a display.
#include "core/Types.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <optional>

namespace cv {

// Help page numbers. The shown set runs from 1000 to 1072; page n + 1000 and page n
// would be the same topic in a second language, which the program never shows.
inline constexpr int FirstHelpPage = 1000;
inline constexpr int LastHelpPage = 1072;
inline constexpr int TrainingPlanHelpPage = 1072;

// One entry of the contents list.
struct ContentsEntry {
    QString Title;      // link text; empty for entries that are never listed
    int16 Level = 0;    // 0 section, 1 chapter, 2 topic, 3 sub-topic
    int16 Page = 0;     // help page the entry opens
    bool Shown = false; // listed in the contents
};

inline constexpr int ContentsEntryCount = 73;

// A fresh copy of the 73 entries, indices 0 to 72.
QList<ContentsEntry> BuildContentsTable();
// The program-wide table, built once on first use and never changed afterwards.
const QList<ContentsEntry>& ContentsTable();

// Help page of a test's "Detailed description": TestType 0 aptitude list (index = test
// id 0 to 19), 1 knowledge list (0 mental arithmetic, 1 word problems, 2 gear trains).
// No value for add-ons, the external knowledge program and negative indexes.
std::optional<int> helpPageForTest(int testType, int testIndex);

// ---- Contents list layout -------------------------------------------------------

inline constexpr int ContentsLinkWidth = 185;
inline constexpr int ContentsLinkHeight = 18;
inline constexpr int ContentsAreaWidth = 200;
inline constexpr int ContentsAreaHeight = 521;

struct ContentsLinkPlacement {
    int index = 0; // table index, which is also the link's index
    int left = 0;
    int top = 0;
    bool bold = false;
};

// Where the links of the listed entries go when the list is shifted down by
// scrollOffset pixels (negative when scrolled): one row of 18 pixels per listed entry,
// indented 3 pixels per level, bold for levels 0 and 1.
QList<ContentsLinkPlacement> layoutContentsLinks(const QList<ContentsEntry>& table, int scrollOffset);

// Number of placed links that do not lie wholly inside the contents area. It counts the
// rows above the area as well, so it stays the same whatever the scroll position; the
// contents scroll bar takes it as its maximum.
int contentsLinksOutside(const QList<ContentsLinkPlacement>& links, int areaHeight = ContentsAreaHeight);

// Pixels the links move when the contents scroll bar goes from lastValue to value:
// one scroll unit is one row.
inline int contentsScrollMove(int lastValue, int value) { return (lastValue - value) * ContentsLinkHeight; }

// ---- Text area scrolling --------------------------------------------------------

inline constexpr int TextAreaWidth = 649;
inline constexpr int TextAreaHeight = 521;
inline constexpr int TextScrollUnit = 24; // pixels per scroll unit

// Maximum of the text scroll bar for elements spanning top..bottom (top is taken as at
// most 0, bottom as at least 0): the overflow beyond the area in units of 24 pixels,
// rounded up. 0 means the page fits and the scroll bar is disabled.
int textScrollMaximum(int top, int bottom, int areaHeight = TextAreaHeight);

// True when a move of the page's elements by moveSize pixels (positive moves them down)
// must not happen: moving down while the page already starts at its top, or moving up
// while its end is already visible.
bool textMoveNotNecessary(int moveSize, int top, int bottom, int areaHeight = TextAreaHeight);

// Scroll state of the page in the text area. Element extents are stored as laid out
// (unscrolled); offset is how far every element has been moved down.
struct TextScroll {
    int top = 0;       // smallest element top as laid out
    int bottom = 0;    // greatest element bottom as laid out
    int offset = 0;    // current move of all elements (0 or negative when scrolled)
    int lastValue = 0; // scroll bar value of the last move

    int currentTop() const { return std::min(0, top + offset); }
    int currentBottom() const { return std::max(0, bottom + offset); }
    int maximum() const { return textScrollMaximum(currentTop(), currentBottom()); }
    bool notNecessary(int moveSize) const { return textMoveNotNecessary(moveSize, currentTop(), currentBottom()); }
    // Moves the elements unless the move is not necessary; returns whether they moved.
    bool move(int moveSize);
    // The scroll bar changed to value: moves by (lastValue - value) x 24 and remembers value.
    void scrollTo(int value);
    // The page is shown afresh: from its top, scroll bar at 0.
    void reset(int elementsTop, int elementsBottom);
};

} // namespace cv
