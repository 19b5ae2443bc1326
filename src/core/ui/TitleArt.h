#pragma once
// The pictures of the title window, drawn in code: five small "photographs" of flying,
// the edition line and the subtitle line.
#include <QImage>
#include <QString>

namespace cv::title_art {

constexpr int PhotoCount = 5;
constexpr int PhotoWidth = 148;
constexpr int PhotoHeight = 111;

// Photograph `index` (0..4) at full brightness, or darkened.
QImage photo(int index, bool darkened);
// A line of title text on the title window's blue, at the given size.
QImage textLine(const QString& text, int width, int height, int pixelSize, bool bold);
// The whole background picture (764 x 346) with the bright photographs.
QImage background();

} // namespace cv::title_art
