#include "KurPath.h"

#include "core/Random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace cv {

namespace {

// If next() returns 1.0, the product equals count, so it is pulled back to count - 1. For example,
// count 16 gives 15.
int draw(RandomSource& random, int count)
{
    const int n = static_cast<int>(static_cast<double>(count) * random.next());
    return n < count ? n : count - 1;
}

double degrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

// The slope of a line in degrees, -90..90, whichever way it runs.
double slope(QPoint a, QPoint b)
{
    // Both callers first reject points that share an x, so dx is never 0 here.
    return degrees(std::atan(static_cast<double>(b.y() - a.y()) / (b.x() - a.x())));
}

bool sharesAxis(QPoint a, QPoint b)
{
    return a.x() == b.x() || a.y() == b.y();
}

constexpr int kMaxSlopeAttempts = 100;
constexpr double kMinSlopeChange = 20.0;

// One try at a path; false when a point found no allowed cell left.
bool tryPath(int points, RandomSource& random, std::vector<QPoint>& path, int& forced)
{
    // The used array marks cells that already hold a point, so no cell takes a second point.
    std::array<bool, KurGridCells> used {};
    path.assign(points, QPoint());
    forced = 0;
    int prevCell = -1;
    for (int k = 0; k < points; ++k) {
        std::vector<int> allowed;
        for (int c = 0; c < KurGridCells; ++c) {
            if (used[c])
                continue;
            // Cells 5, 6, 9 and 10 are the centre 2 x 2 of the grid. Every later cell must pass
            // KurCellAllowedAfter against the previous cell.
            if (k == 0 ? (c == 5 || c == 6 || c == 9 || c == 10) : !KurCellAllowedAfter(prevCell, c))
                continue;
            allowed.push_back(c);
        }
        if (allowed.empty())
            return false;
        int cell;
        // The cell is drawn from all 16 and retried until it is in allowed. The loop ends because
        // allowed is known to be non-empty.
        do
            cell = draw(random, KurGridCells);
        while (std::find(allowed.begin(), allowed.end(), cell) == allowed.end());
        used[cell] = true;

        const QPoint origin = KurCellTopLeft(cell);
        int attempts = 0;
        for (;;) {
            // Each coordinate ranges over 0..110 from the cell's corner, both edges included.
            QPoint p(origin.x() + draw(random, KurCellSize + 1), 0);
            p.setY(origin.y() + draw(random, KurCellSize + 1));
            path[k] = p;
            // The first two points make one segment, so there is no bend to check yet.
            if (k < 2)
                break;
            QPoint& prev = path[k - 1];
            const QPoint before = path[k - 2];
            // A shared x or y with a neighbour is broken by moving one point 1 pixel. This can
            // move the previous point too, which the check below then has to accept.
            if (p.x() == prev.x())
                path[k].rx() += 1;
            if (p.y() == prev.y())
                path[k].ry() += 1;
            if (prev.x() == before.x())
                prev.rx() += 1;
            if (prev.y() == before.y())
                prev.ry() += 1;
            // A segment along an axis has no slope to compare and no sense of
            // direction to judge: such a candidate is never taken.
            if (sharesAxis(path[k], prev) || sharesAxis(prev, before))
                continue;
            // Slope ignores direction, so turning back along the same line counts as no change.
            // For example, slopes 30 and -10 differ by 40 and are accepted, while 30 and 15 differ
            // by 15 and are retried.
            if (std::abs(slope(prev, path[k]) - slope(before, prev)) >= kMinSlopeChange)
                break;
            // Only candidates that reach the slope test count towards the 100. Retries caused by a
            // shared axis do not count.
            if (++attempts >= kMaxSlopeAttempts) {
                ++forced;
                break;
            }
        }
        prevCell = cell;
    }
    return true;
}

} // namespace

QPoint KurCellTopLeft(int cell)
{
    // For example, cell 6 is column 2, row 1, giving (15 + 280, 15 + 140) = (295, 155).
    return QPoint(KurGridMargin + KurCellPitch * (cell % 4), KurGridMargin + KurCellPitch * (cell / 4));
}

bool KurCellAllowedAfter(int prev, int next)
{
    const int prevCol = prev % 4, prevRow = prev / 4;
    const int nextCol = next % 4, nextRow = next / 4;
    // For example, after corner cell 0, no point may lie in column 3 or in row 3.
    if (prevCol == 0 && nextCol == 3)
        return false;
    if (prevCol == 3 && nextCol == 0)
        return false;
    if (prevRow == 0 && nextRow == 3)
        return false;
    if (prevRow == 3 && nextRow == 0)
        return false;
    return true;
}

double KurDirection(QPoint a, QPoint b)
{
    // The arguments are passed to atan2 as (dx, dy), so 0 degrees is +y, which is down. For
    // example, dx = 0, dy = -5 gives 180, and dx = -3, dy = 0 gives -90, which becomes 270.
    const double d = degrees(std::atan2(static_cast<double>(b.x() - a.x()), static_cast<double>(b.y() - a.y())));
    return d < 0 ? d + 360.0 : d;
}

int KurArrowAngle(double direction)
{
    const int whole = static_cast<int>(std::nearbyint(direction)); // halves to even
    // For example, 354.6 rounds to 355, then to 360, which becomes 0. 344.5 rounds to 344, then to
    // 340.
    return ((whole + 5) / 10 * 10) % 360;
}

KurBends KurCountBendsOfDirections(const std::vector<double>& directions)
{
    KurBends bends;
    for (std::size_t k = 0; k + 1 < directions.size(); ++k) {
        double d2 = directions[k + 1];
        // A smaller next direction is moved up by 360 degrees. For example, 350 then 20 becomes
        // 380 - 350 = 30, a left bend, while 20 then 350 gives 330, a right bend. Two equal
        // directions give 0 and count as left.
        if (d2 < directions[k])
            d2 += 360.0;
        if (d2 - directions[k] < 180.0)
            ++bends.left;
        else
            ++bends.right;
    }
    return bends;
}

KurBends KurCountBends(const std::vector<QPoint>& points)
{
    std::vector<double> directions;
    // n points give n - 1 directions and therefore n - 2 bends.
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        directions.push_back(KurDirection(points[i], points[i + 1]));
    return KurCountBendsOfDirections(directions);
}

bool KurAnswerIsRight(const KurPath& path, int answer)
{
    const KurBends bends = KurCountBends(path.points);
    // Any count other than 'L' is judged against the right bends.
    return answer == (path.count == QLatin1Char('L') ? bends.left : bends.right);
}

KurPath GenerateKurPath(int bends, KurBendKind kind, RandomSource& random)
{
    // For example, bends 0 becomes 1 and gives 3 points, and bends 20 becomes 12 and gives 14
    // points.
    const int points = std::clamp(bends, 1, 12) + 2;
    KurPath path;
    // tryPath resets the points and forcedPoints on every try, so only the successful try's values
    // remain.
    while (!tryPath(points, random, path.points, path.forcedPoints)) { }
    path.arrowAngle = KurArrowAngle(KurDirection(path.points[points - 2], path.points[points - 1]));
    switch (kind) {
    case KurBendKind::Left:
        path.count = QLatin1Char('L');
        break;
    case KurBendKind::Right:
        path.count = QLatin1Char('R');
        break;
    case KurBendKind::Random:
        // With Random, a new coin is drawn for each path.
        path.count = draw(random, 2) == 0 ? QLatin1Char('L') : QLatin1Char('R');
        break;
    }
    return path;
}

} // namespace cv
