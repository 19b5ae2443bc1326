#include "WsuTasks.h"

#include "core/Random.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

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

namespace {
// The faces `faces` as a task; false when D is above 7.
bool worked(WsuTask& task, bool backSide)
{
    task.difference = WsuDifference(task.faces, task.dice);
    if (task.difference > 7)
        return false;
    task.right = WsuRightCircles(task.faces, task.dice, backSide);
    return true;
}

bool isDieTask(const WsuTask& task)
{
    return !task.right[std::size_t(task.dice)];
}

// Every face combination of the dice that makes a task of the kind, one drawn with equal
// chances (the distribution of the redraws); of the other kind when there is none.
WsuTask drawFromAllFaces(WsuTask task, bool backSide, bool dieTask, RandomSource& random)
{
    std::vector<WsuTask> kinds[2];
    int combinations = 1;
    for (int i = 0; i < task.dice; ++i)
        combinations *= 6;
    for (int c = 0; c < combinations; ++c) {
        int rest = c;
        for (int i = 0; i < task.dice; ++i) {
            task.faces[std::size_t(i)] = rest % 6 + 1;
            rest /= 6;
        }
        if (worked(task, backSide))
            kinds[isDieTask(task) ? 1 : 0].push_back(task);
    }
    const std::vector<WsuTask>& wanted = kinds[dieTask ? 1 : 0];
    const std::vector<WsuTask>& from = wanted.empty() ? kinds[dieTask ? 0 : 1] : wanted;
    if (from.empty())
        return task;
    return from[std::size_t(std::clamp(draw(0, int(from.size()) - 1, random), 0, int(from.size()) - 1))];
}
} // namespace

WsuTask GenerateWsuTask(int n, bool backSide, RandomSource& random)
{
    WsuTask task;
    task.dice = std::clamp(n, 1, WsuMaxDice);
    const bool dieTask = draw(0, 1, random) == 1;
    for (int attempt = 0; attempt < WsuDrawAttempts; ++attempt) {
        for (int i = 0; i < task.dice; ++i)
            task.faces[std::size_t(i)] = draw(1, 6, random);
        if (worked(task, backSide) && isDieTask(task) == dieTask)
            return task;
    }
    // A single die never shows D (1 or 6 give 5, 2 or 5 give 3, 3 or 4 give 1, on either
    // side), so its die task never comes; nor does any task from a generator stuck on
    // one value. Such a task is taken from all the combinations.
    return drawFromAllFaces(task, backSide, dieTask, random);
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
