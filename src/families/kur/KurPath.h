#pragma once
// The bend counting paths: a random path of straight segments across a 4 x 4 grid of
// cells in the drawing area, the arrowhead at its end, the kind of bend to count, and
// the judging of a counted answer.
//
// Directions are degrees from straight down on the screen, growing towards the right:
// 0 down, 90 right, 180 up, 270 left (y grows downwards).
#include "core/Types.h"

#include <QChar>
#include <QPoint>

#include <vector>

namespace cv {

class RandomSource;

inline constexpr int KurGridCells = 16;
inline constexpr int KurCellSize = 110;
inline constexpr int KurCellPitch = 140;
inline constexpr int KurGridMargin = 15;

// Cell i: column i mod 4, row i div 4.
QPoint KurCellTopLeft(int cell);
// Whether a point may lie in `next` when the point before it lies in `prev`: never on
// the edge opposite an edge cell, nor on either edge opposite a corner cell.
bool KurCellAllowedAfter(int prev, int next);

// What to count: 0 left bends, 1 right bends, 2 chosen at random for every path.
enum class KurBendKind { Left = 0, Right = 1, Random = 2 };

struct KurPath {
    std::vector<QPoint> points; // bends + 2 points, segment i from point i to point i + 1
    QChar count; // 'L' or 'R'
    int arrowAngle = 0; // the arrowhead picture: the last segment's direction, 0..350 by 10
    // Points taken after 100 candidates in their cell all turned too little.
    int forcedPoints = 0;
};

// The direction of the segment from `a` to `b`, 0 <= d < 360. A segment of no length
// points down.
double KurDirection(QPoint a, QPoint b);
// The arrowhead picture of a direction: rounded to whole degrees, then to the nearest
// multiple of 10 (halves up), 360 becoming 0.
int KurArrowAngle(double direction);

struct KurBends {
    int left = 0;
    int right = 0;
};
// A bend turning the direction counter-clockwise on the screen by less than 180 degrees
// is a left bend (to the left of someone walking the path), any other a right bend.
KurBends KurCountBendsOfDirections(const std::vector<double>& directions);
KurBends KurCountBends(const std::vector<QPoint>& points);
// Whether `answer` is the number of bends of the kind `count` ('L' or 'R').
bool KurAnswerIsRight(const KurPath& path, int answer);

// A new path with `bends` bends (clamped to 1..12). No two points share a cell, the first
// point avoids the four centre cells, two consecutive points never share an x or a y, and
// consecutive segments differ in slope by 20 degrees or more unless 100 candidates for a
// point failed. A path that runs out of allowed cells starts again.
KurPath GenerateKurPath(int bends, KurBendKind kind, RandomSource& random);

} // namespace cv
