/*
 * Derives the four frame strips, the page rectangle and each strip's inner line from the window
 * size, the two bar heights and the right edge of the tab strip.
 */
#include "FrameLayout.h"

namespace cv {

FrameLayout computeFrameLayout(QSize window, int topBarHeight, int bottomBarHeight, int tabLeft, int tabWidth)
{
    FrameLayout f;
    const int stripTop = topBarHeight;
    const int stripHeight = window.height() - topBarHeight - bottomBarHeight + 1;
    // The 2-pixel left strip starts on the tab strip's last column. With tabLeft 0 and width 56 it
    // covers x 55 and 56, so the inner area begins at 57.
    f.borderLeft = QRect(tabLeft + tabWidth - 1, stripTop, 2, stripHeight);
    f.borderRight = QRect(window.width() - 1, stripTop, 1, stripHeight);
    const int innerLeft = f.borderLeft.left() + f.borderLeft.width();
    f.borderTop = QRect(innerLeft, f.borderLeft.top(), f.borderRight.left() - innerLeft, 1);
    f.borderBottom = QRect(innerLeft, f.borderLeft.top() + f.borderLeft.height() - 1, f.borderTop.width(), 1);
    f.page = QRect(innerLeft, f.borderLeft.top() + f.borderTop.height(),
        window.width() - innerLeft - f.borderRight.width() + 2,
        f.borderBottom.top() - f.borderTop.top() - f.borderTop.height() + 1);
    f.innerTop = QLine(0, f.borderTop.height() - 1, f.borderTop.width(), f.borderTop.height() - 1);
    f.innerBottom = QLine(0, 0, f.borderBottom.width(), 0);
    const int lineBottom = f.borderBottom.top() - f.borderTop.top() + 1;
    f.innerLeft = QLine(f.borderLeft.width() - 1, f.borderTop.height() - 1, f.borderLeft.width() - 1, lineBottom);
    f.innerRight = QLine(0, f.borderTop.height() - 1, 0, lineBottom);
    return f;
}

} // namespace cv
