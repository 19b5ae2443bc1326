#pragma once
// The pictures of the symbol addition test, drawn in code and kept once drawn: the three
// symbol sets of 20 black drawings on white (set 0 the Greek small letters alpha to tau,
// 17 x 17 and 18 x 17 for final sigma; set 1 a parenthesis with a small mark beside it;
// set 2 a parenthesis with a plus, colon, asterisk or equals sign, and the four signs
// alone; both 19 x 19), the empty and the filled answer oval (19 x 19) and the two white
// line arrows (26 x 26).
#include <QPixmap>

namespace cv {

inline constexpr int SadSymbolCount = 20;

// Picture `index` (0 to 19) of set `set` (0 to 2); a null pixmap outside them.
const QPixmap& SadSymbolPicture(int set, int index);
const QPixmap& SadOvalPicture(bool filled);
// The left arrow points right, the right arrow points left, both towards the line.
const QPixmap& SadArrowPicture(bool leftArrow);

} // namespace cv
