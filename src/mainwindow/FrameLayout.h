#pragma once
// Geometry of the main window's frame: the strips around the page area and the page
// area itself, computed from the window size, the bars and the tab strip.
#include <QLine>
#include <QRect>
#include <QSize>

#include <array>

namespace cv {

struct FrameLayout {
    QRect borderLeft, borderTop, borderBottom, borderRight, page;
    // The inner lines, each in its strip's own coordinates.
    QLine innerTop, innerBottom, innerLeft, innerRight;
};

FrameLayout computeFrameLayout(QSize window, int topBarHeight, int bottomBarHeight, int tabLeft, int tabWidth);

// Tab numbers: 0 help pages, 1 aptitude tests, 2 seminar (hidden), 3 training plan,
// 4 knowledge tests. The strip shows 0, 1, 4, 3 from top to bottom.
inline constexpr int TabCount = 5;
inline constexpr int TabWidth = 56;
inline constexpr int TabHeight = 158;
// Top of each tab image on the strip; -1 for the hidden seminar tab.
constexpr std::array<int, TabCount> TabTops = { 0, 158, -1, 474, 316 };

} // namespace cv
