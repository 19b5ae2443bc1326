#include "WsuTasks.h"

#include "core/Random.h"

#include <algorithm>
#include <cstdlib>

namespace cv {

namespace {
// Int((hi - lo + 1) * Rnd + lo).
int draw(int lo, int hi, RandomSource& random)
{
    return int(double(hi - lo + 1) * double(random.next()) + lo);
}
} // namespace

WsuPolicy WsuPolicyOf(int option)
{
    if (option == 0)
        return WsuPolicy::Rising;
    if (option == 1)
        return WsuPolicy::Varying;
    return WsuPolicy::Fixed;
}

int WsuInitialDice(int option)
{
    return option <= 1 ? 2 : std::clamp(option, 2, WsuMaxDice);
}

int WsuDifference(const std::array<int, WsuMaxDice>& faces, int n)
{
    int front = 0;
    int back = 0;
    for (int i = 0; i < n; ++i) {
        front += faces[std::size_t(i)];
        back += 7 - faces[std::size_t(i)];
    }
    return std::abs(front - back);
}

std::array<bool, WsuMaxDice + 1> WsuRightCircles(const std::array<int, WsuMaxDice>& faces, int n, bool backSide)
{
    std::array<bool, WsuMaxDice + 1> right {};
    const int d = WsuDifference(faces, n);
    bool found = false;
    for (int i = 0; i < n; ++i) {
        const int face = faces[std::size_t(i)];
        if ((backSide ? 7 - face : face) == d) {
            right[std::size_t(i)] = true;
            found = true;
        }
    }
    if (!found)
        right[std::size_t(n)] = true;
    return right;
}

int WsuNextDice(WsuPolicy policy, int current, int remainingSeconds, int runSeconds, RandomSource& random)
{
    switch (policy) {
    case WsuPolicy::Rising: {
        const double r = runSeconds == 0 ? 1.0 : double(remainingSeconds) / double(runSeconds);
        if (current == 2 && r <= 3.0 / 4.0)
            return 3;
        if (current == 3 && r <= 2.0 / 4.0)
            return 4;
        if (current == 4 && r <= 1.0 / 4.0)
            return 5;
        return current;
    }
    case WsuPolicy::Varying:
        return draw(2, 4, random);
    case WsuPolicy::Fixed:
        break;
    }
    return current;
}

WsuTask GenerateWsuTask(int n, bool backSide, RandomSource& random)
{
    WsuTask task;
    task.dice = std::clamp(n, 1, WsuMaxDice);
    const bool dieTask = draw(0, 1, random) == 1;
    for (;;) {
        for (int i = 0; i < task.dice; ++i)
            task.faces[std::size_t(i)] = draw(1, 6, random);
        task.difference = WsuDifference(task.faces, task.dice);
        if (task.difference > 7)
            continue;
        task.right = WsuRightCircles(task.faces, task.dice, backSide);
        const bool found = !task.right[std::size_t(task.dice)];
        if (found == dieTask)
            return task;
    }
}

WsuLayout LayOutWsuTask(int n)
{
    WsuLayout layout;
    layout.dice = std::clamp(n, 1, WsuMaxDice);
    const double w = WsuLayout::DieSize;
    const double gap = WsuLayout::Gap;
    const double top = (WsuLayout::AreaHeight - (w + gap + WsuLayout::CircleSize)) / 2;
    const double margin = (WsuLayout::AreaWidth - layout.dice * w - (layout.dice - 1) * gap) / 2;
    for (int i = 0; i < layout.dice; ++i)
        layout.diePos[std::size_t(i)] = QPointF(margin + i * (w + gap) - (w + gap) / 2, top);
    const double circleTop = top + w + gap;
    const double centreOffset = w / 2 - WsuLayout::CircleSize / 2.0;
    for (int i = 0; i < layout.dice; ++i)
        layout.circlePos[std::size_t(i)] = QPointF(layout.diePos[std::size_t(i)].x() + centreOffset, circleTop);
    layout.circlePos[std::size_t(layout.dice)]
        = QPointF(layout.diePos[std::size_t(layout.dice - 1)].x() + w + gap + centreOffset, circleTop);
    return layout;
}

} // namespace cv
