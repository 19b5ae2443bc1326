#pragma once
// The dice arithmetic test's pictures, drawn in code: the six die faces (122 x 122, white
// with rounded corners and black pips) and the three answer circles (43 x 43: a white
// disc, a white ring with a dark centre, a white ring with a red centre).
#include <QPixmap>

namespace cv {

QPixmap WsuDiePicture(int face);

enum class WsuCircleLook { Normal = 0, Chosen = 1, Revealed = 2 };
QPixmap WsuCirclePicture(WsuCircleLook look);

} // namespace cv
