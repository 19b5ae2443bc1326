#pragma once
// The main window's pictures, drawn in code: the title banner, the bottom bar, the page
// background and the three pictures (inactive, hover, active) of every tab.
#include <QPixmap>
#include <QString>

namespace cv::main_art {

QPixmap banner();            // 1024 x 98
QPixmap bottomBar();         // 1024 x 33
QPixmap pageBackground();    // 967 x 634
QPixmap descriptionFrame();  // 521 x 257
enum class TabLook { Inactive, Hover, Active };
QPixmap tab(int index, TabLook look); // 56 x 158
// A neutral card with the test's name, 200 x 150, until a test has a picture of its own.
QPixmap testCard(const QString& name);

} // namespace cv::main_art
