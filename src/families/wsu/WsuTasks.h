#pragma once
// The dice arithmetic test's task logic, without windows: the dice of a task and its
// right circles, the dice-count policies and the layout of dice and circles. Random
// numbers come from the injected generator.
//
// A task of n dice has n + 1 circles: circle i < n under die i, circle n the none circle.
// D is the difference between the sums of the front and the back faces; the circle of
// every die whose marked side shows D is right, and the none circle when no die does.
#include <QPointF>

#include <array>

namespace cv {

class RandomSource;

inline constexpr int WsuMaxDice = 5;

struct WsuTask {
    int dice = 0;
    std::array<int, WsuMaxDice> faces {}; // front faces 1 to 6, die 0 leftmost
    std::array<bool, WsuMaxDice + 1> right {}; // right circles
    int difference = 0; // D
    bool rightCircle(int circle) const { return circle >= 0 && circle <= dice && right[std::size_t(circle)]; }
};

enum class WsuPolicy { Fixed, Rising, Varying };

// The policy of a dice-count option: 0 rising, 1 varying, 2 to 5 fixed.
WsuPolicy WsuPolicyOf(int option);
// The dice of the first task: 2 under the rising policy, the option under the fixed one;
// the varying policy draws anew for every task.
int WsuInitialDice(int option);

// |sum of the front faces - sum of the back faces| of the first n faces.
int WsuDifference(const std::array<int, WsuMaxDice>& faces, int n);
// The right circles of n faces with D; `backSide`: a die qualifies by its back face.
std::array<bool, WsuMaxDice + 1> WsuRightCircles(const std::array<int, WsuMaxDice>& faces, int n, bool backSide);

// The dice count of the next task. Rising: one step up at most, 2 to 3 at 3/4 of the
// run left, 3 to 4 at 2/4, 4 to 5 at 1/4. Varying: 2, 3 or 4 drawn. Fixed: unchanged.
int WsuNextDice(WsuPolicy policy, int current, int remainingSeconds, int runSeconds, RandomSource& random);

// Face draws of a task before it is taken from all the face combinations.
inline constexpr int WsuDrawAttempts = 1000;

// A task of n dice: a draw of "a die shows D" or "none" (one half each), then faces
// drawn until D is at most 7 and the task is of the drawn kind. After WsuDrawAttempts
// draws the task is drawn from all the combinations of the kind, or of the other kind
// when the kind has none (a single die never shows D: its tasks are none tasks).
WsuTask GenerateWsuTask(int n, bool backSide, RandomSource& random);

// Layout of n dice in the 1000 x 600 task area: dice 122 x 122, circles 43 x 43, gap 30;
// the dice row with one free slot for the none circle centred across, dice row, gap and
// circle row centred down. Top-left corners in pixels.
struct WsuLayout {
    static constexpr double AreaWidth = 1000;
    static constexpr double AreaHeight = 600;
    static constexpr int DieSize = 122;
    static constexpr int CircleSize = 43;
    static constexpr int Gap = 30;

    int dice = 0;
    std::array<QPointF, WsuMaxDice> diePos {};
    std::array<QPointF, WsuMaxDice + 1> circlePos {};
};
WsuLayout LayOutWsuTask(int n);

} // namespace cv
