#pragma once
// The item pictures of the visual memory test, drawn into a picture box's image: two
// letters, one of sixteen vector symbols in an item colour and orientation, or one of
// the 182 stored pictures (black, grey and white drawings made here).
#include "VimRounds.h"

#include <QImage>

namespace cv {

// A picture box's drawing area.
inline constexpr QSize VimBoxSize { 160, 135 };

// Clears `box` to white and draws `picture` into it. A kind outside 0 to 17 leaves the
// box white; a colour that is no decimal number skips every coloured step.
void Bild(QImage& box, const VimPicture& picture);

// Stored picture `index` (0 to 181): 135 x 135, element 83 135 x 108; null outside.
const QImage& VimStoredPicture(int index);

} // namespace cv
