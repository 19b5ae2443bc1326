// The dice folding test's task generator: net tables checked against a 3-D folding of
// the nets, turns, the pattern filter, and properties of generated tasks over many
// seeds, with the true cube checked against an independent fold of the drawn net.
#include "SettingsCheckCases.h"
#include "families/ppt/PptScoring.h"
#include "families/ppt/PptSettings.h"
#include "families/ppt/PptTasks.h"

#include "core/Random.h"
#include "platform/IniFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>
#include <vector>

using namespace cv;

namespace {

// Integer 3-D vector. The fold below only ever builds signed unit axis vectors from it, apart from
// the in-plane cell offsets that look() forms.
struct Vec {
    int x = 0, y = 0, z = 0;
    Vec operator-() const { return { -x, -y, -z }; }
    Vec operator+(const Vec& o) const { return { x + o.x, y + o.y, z + o.z }; }
    Vec operator*(int k) const { return { x * k, y * k, z * k }; }
    bool operator==(const Vec&) const = default;
};

// For two unit axis vectors the dot product is 1 when they point the same way, -1 when they are
// opposite and 0 when they are perpendicular. That is how faces are tested for being opposite or
// for pointing a given way.
int dot(const Vec& a, const Vec& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Where a square of the net ends up on the cube: its outward normal and the directions
// of its pattern's columns (u) and rows (v). The first square faces the viewer (x right,
// y down, z toward the viewer); the others fold away behind it, printed side outward.
struct Frame {
    // n is the outward normal, and u and v are perpendicular unit axis vectors lying in the face.
    // So each cell of a 3×3 pattern has a fixed place on the cube.
    Vec n, u, v;
};

// Walks the net depth-first from its first square. Each neighbouring square gets a frame rolled a
// quarter turn about the shared edge. The result maps each face number to its frame, so a net with
// six distinct faces gives six entries.
std::map<int, Frame> fold(const PptGrid& grid)
{
    std::map<int, Frame> frames;
    std::map<std::pair<int, int>, Frame> cells;
    std::vector<std::pair<int, int>> todo;
    for (int y = 0; y < 5 && todo.empty(); ++y) {
        for (int x = 0; x < 5 && todo.empty(); ++x) {
            if (grid[x][y] != 0) {
                // The starting square faces the viewer: normal +z, columns along +x, rows along
                // +y.
                cells[{ x, y }] = { { 0, 0, 1 }, { 1, 0, 0 }, { 0, 1, 0 } };
                todo.push_back({ x, y });
            }
        }
    }
    // A square's frame is fixed the first time it is reached and the square is never queued again,
    // so each square is processed once even if two paths lead to it.
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        const Frame f = cells[{ x, y }];
        // Keyed by the face number in the square, so a repeated face number would keep only the
        // frame written last.
        frames[grid[x][y]] = f;
        // Rolling across an edge, the neighbour's normal becomes the direction that edge lay in:
        // f.u to the right, -f.u to the left, f.v below, -f.v above. The axis that pointed along
        // the old normal flips into the face. From the start square, the right neighbour gets n =
        // (1,0,0), u = (0,0,-1), v = (0,1,0), so its columns run away from the viewer.
        const std::tuple<int, int, Frame> steps[4] = {
            { 1, 0, { f.u, -f.n, f.v } },
            { -1, 0, { -f.u, f.n, f.v } },
            { 0, 1, { f.v, f.u, -f.n } },
            { 0, -1, { -f.v, f.u, f.n } },
        };
        for (const auto& [dx, dy, next] : steps) {
            const int nx = x + dx, ny = y + dy;
            // Skips squares outside the 5×5 grid, blank squares and squares already framed.
            if (nx < 0 || nx > 4 || ny < 0 || ny > 4 || grid[nx][ny] == 0 || cells.count({ nx, ny }))
                continue;
            cells[{ nx, ny }] = next;
            todo.push_back({ nx, ny });
        }
    }
    return frames;
}

// What the folded cube shows on the face with outward normal `normal`, read in the
// drawn face's own columns (dir `cols`) and rows (dir `rows`).
PptPattern look(const std::map<int, Frame>& frames, const std::array<PptPattern, 7>& patterns,
    const Vec& normal, const Vec& cols, const Vec& rows)
{
    // Looks for the face whose normal equals the asked direction; in a correct fold exactly one
    // face points each way.
    for (const auto& [face, f] : frames) {
        if (!(f.n == normal))
            continue;
        PptPattern shown {};
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                // p is the drawn cell's offset from the face centre in 3-D, moving -1, 0 or 1
                // along cols and along rows.
                const Vec p = cols * (c - 1) + rows * (r - 1);
                // Projecting p onto the face's own axes gives its row and column in the stored
                // pattern. With cols = f.u and rows = f.v the pattern comes out unchanged. With
                // cols = -f.u the columns mirror: drawn cell 0 (c = 0, r = 0) gives p = f.u - f.v,
                // so it reads stored row 0, column 2, which is cell 2.
                shown[3 * r + c] = patterns[face][3 * (dot(p, f.v) + 1) + dot(p, f.u) + 1];
            }
        }
        return shown;
    }
    // Reached only when no folded face points that way; the test is marked failed and an all-blank
    // pattern is returned.
    ADD_FAILURE() << "no face faces that way";
    return {};
}

// The three faces a true folding shows with `front` in front, turned clockwise by q.
struct View {
    // Face numbers found on top of and to the right of the turned front.
    int top = 0, right = 0;
    // Patterns as a cube drawing shows them: the front upright, the top with its rows advancing
    // toward the viewer, the right with its columns advancing away from the viewer.
    PptPattern front {}, topPattern {}, rightPattern {};
};

// Turns the chosen front face q clockwise quarter turns (0 to 3) in the viewer's plane and reads
// what the cube then shows on top and on the right. frames.at throws if front is not a face number
// of the grid.
View foldedView(const PptTask& task, int front, int q)
{
    const auto frames = fold(task.grid);
    const Frame f = frames.at(front);
    // Index q picks the screen's right and down directions in the front face's own axes. For q =
    // 1, right = -f.v and down = f.u, so the face's former top edge now points right: a clockwise
    // quarter turn.
    const Vec rights[4] = { f.u, -f.v, -f.u, f.v };
    const Vec downs[4] = { f.v, f.u, -f.v, -f.u };
    const Vec right = rights[q], down = downs[q];
    View view;
    view.front = look(frames, task.facePattern, f.n, right, down);
    // The top face points opposite to down. Reading its rows along f.n makes its last row the one
    // that borders the front. For the right face, reading columns along -f.n makes its first
    // column border the front.
    view.topPattern = look(frames, task.facePattern, -down, right, f.n);
    view.rightPattern = look(frames, task.facePattern, right, -f.n, down);
    // The face numbers on top and right are found by normal, separately from the pattern lookups
    // above.
    for (const auto& [face, frame] : frames) {
        if (frame.n == -down)
            view.top = face;
        if (frame.n == right)
            view.right = face;
    }
    return view;
}

// A cube matches a view only when all three patterns agree; face numbers are not compared.
bool showsView(const PptCube& cube, const View& view)
{
    return cube.front == view.front && cube.top == view.topPattern && cube.right == view.rightPattern;
}

// Builds a pattern from the listed cell indices, numbered 3·row + column from the top left.
PptPattern cells(std::initializer_list<int> dotted)
{
    PptPattern p {};
    for (int c : dotted)
        p[c] = true;
    return p;
}

std::array<bool, PptNetTypes> allNets()
{
    std::array<bool, PptNetTypes> all;
    all.fill(true);
    return all;
}

} // namespace

// Checks the net table against folding. For every net, opposite faces get opposite normals, and
// each face's four table neighbours are the faces the fold rolls over those edges.
TEST(PptNets, LayoutAndNeighbourTableFoldToTheSameDie)
{
    for (int net = 0; net < PptNetTypes; ++net) {
        SCOPED_TRACE(net);
        const auto frames = fold(PptTurnedGrid(net, 0));
        ASSERT_EQ(frames.size(), 6u);
        for (int face = 1; face <= 6; ++face) {
            // Faces 1 and 6, 2 and 5, 3 and 4 must land on opposite sides, so their normals' dot
            // product is -1.
            EXPECT_EQ(dot(frames.at(face).n, frames.at(7 - face).n), -1) << "opposite faces sum to 7";
            const Frame f = frames.at(face);
            // Edges are numbered clockwise from the top: 0 up (-v), 1 right (+u), 2 down (+v), 3
            // left (-u).
            const Vec across[4] = { -f.v, f.u, f.v, -f.u };
            for (int edge = 0; edge < 4; ++edge) {
                // Every edge must name a real face; a value below 1 ends the whole test, not just
                // this net.
                const int neighbour = PptFaceNeighbour(net, face, edge);
                ASSERT_GE(neighbour, 1);
                EXPECT_EQ(frames.at(neighbour).n, across[edge]) << "face " << face << " edge " << edge;
            }
        }
    }
}

TEST(PptNets, GridTurnsClockwiseAndCategoriesAllowTheirNets)
{
    // Net 2 turned once: rows ..413 / ...2. / ...6. / ...5.
    const PptGrid g = PptTurnedGrid(2, 1);
    EXPECT_EQ(g[2][0], 4);
    EXPECT_EQ(g[3][0], 1);
    EXPECT_EQ(g[4][0], 3);
    EXPECT_EQ(g[3][1], 2);
    EXPECT_EQ(g[3][2], 6);
    EXPECT_EQ(g[3][3], 5);

    std::array<bool, PptNetCategories> categories {};
    // With no category chosen, no net is allowed.
    EXPECT_EQ(PptNetsAllowed(categories), (std::array<bool, PptNetTypes> {}));
    categories[0] = categories[8] = true;
    const auto allowed = PptNetsAllowed(categories);
    // Categories 0 and 8 together allow nets 0 and 1 and every net from 14 on, and none in
    // between.
    for (int net = 0; net < PptNetTypes; ++net)
        EXPECT_EQ(allowed[net], net <= 1 || net >= 14) << net;
}

// Pins the pixel positions of net squares, and of dots inside net squares and cube faces, to the
// layout the task area draws.
TEST(PptNets, SquaresAndDotsStandWhereTheTaskAreaDrawsThem)
{
    // Net 2 turned once stands in columns 2 to 4: Left 138, 194, 250; Top 80 to 248.
    const PptGrid turned = PptTurnedGrid(2, 1);
    EXPECT_EQ(PptSquarePlace(turned, 2, 0), (PptPoint { 138, 80 }));
    EXPECT_EQ(PptSquarePlace(turned, 4, 3), (PptPoint { 250, 248 }));
    // Two rows of three turned once: columns 3 and 4 at 137 and 193.
    EXPECT_EQ(PptSquarePlace(PptTurnedGrid(14, 1), 3, 0), (PptPoint { 137, 80 }));
    // A half turn moves the net's corner to (139, 78).
    EXPECT_EQ(PptSquarePlace(PptTurnedGrid(0, 2), 1, 2), (PptPoint { 139, 78 }));
    EXPECT_EQ(PptSquarePlace(PptTurnedGrid(0, 0), 0, 0), (PptPoint { 140, 80 }));

    // Dots in a net square step 17 pixels per cell: cell 8 (row 2, column 2) sits 34 pixels right
    // of and below cell 0.
    EXPECT_EQ(PptNetDotOffset(0), (PptPoint { 7, 7 }));
    EXPECT_EQ(PptNetDotOffset(8), (PptPoint { 41, 41 }));
    // The front face keeps the same 17-pixel step, shifted 25 pixels down. Top and right dots take
    // slanted places: top cells 0 and 2 lie 36 pixels apart on one line, and right cell 2 sits 14
    // pixels right of and above cell 0.
    const std::tuple<PptFaceKind, int, PptPoint> cubeDots[] = {
        { PptFaceKind::Front, 0, { 7, 32 } },
        { PptFaceKind::Front, 8, { 41, 66 } },
        { PptFaceKind::Top, 0, { 27, 4 } },
        { PptFaceKind::Top, 2, { 63, 4 } },
        { PptFaceKind::Top, 6, { 11, 18 } },
        { PptFaceKind::Top, 4, { 37, 11 } },
        { PptFaceKind::Right, 0, { 60, 27 } },
        { PptFaceKind::Right, 2, { 74, 13 } },
        { PptFaceKind::Right, 6, { 60, 63 } },
        { PptFaceKind::Right, 7, { 67, 56 } },
    };
    for (const auto& [kind, cell, place] : cubeDots)
        EXPECT_EQ(PptCubeDotOffset(kind, cell), place) << int(kind) << " " << cell;
}

// Each row gives the net, the grid turn, the front face, the neighbouring face, and the quarter
// turn expected for that neighbour when drawn on top or on the right.
TEST(PptTurns, TopAndRightTurnsMatchTheWorkedCases)
{
    // net, grid turn, front, other face, expected turn
    const std::tuple<int, int, int, int, int> tops[] = {
        { 0, 0, 1, 3, 3 },
        { 0, 1, 2, 4, 2 },
        { 0, 0, 1, 2, 3 },
        { 2, 3, 1, 4, 3 },
        { 12, 2, 6, 3, 1 },
        { 12, 0, 1, 3, 1 },
        { 13, 0, 1, 5, 3 },
        { 14, 0, 3, 5, 1 },
    };
    for (const auto& [net, gridTurn, front, top, turn] : tops)
        EXPECT_EQ(PptTopTurn(net, gridTurn, front, top), turn) << net << " " << front << " " << top;
    const std::tuple<int, int, int, int, int> rights[] = {
        { 0, 0, 1, 2, 0 },
        { 0, 1, 1, 3, 3 },
        { 0, 0, 1, 4, 1 },
        { 2, 3, 1, 5, 3 },
        { 12, 2, 6, 5, 3 },
        { 0, 3, 1, 5, 3 },
        { 10, 0, 1, 3, 1 },
        { 10, 0, 1, 4, 0 },
        { 13, 0, 1, 5, 0 },
        { 15, 0, 3, 5, 0 },
    };
    for (const auto& [net, gridTurn, front, right, turn] : rights)
        EXPECT_EQ(PptRightTurn(net, gridTurn, front, right), turn) << net << " " << front << " " << right;
    // Faces 1 and 6 are opposite, so 6 can never stand on top of 1 and the call returns -1.
    EXPECT_EQ(PptTopTurn(0, 0, 1, 6), -1) << "opposite faces never meet";
}

TEST(PptPatterns, TurnsAndTheHalfTurnFilter)
{
    // Clockwise quarter turns: one turn carries bottom-left cell 6 to top-left cell 0, and three
    // turns carry top-right cell 2 there as well.
    EXPECT_EQ(PptTurnPattern(cells({ 6 }), 1), cells({ 0 }));
    EXPECT_EQ(PptTurnPattern(cells({ 2 }), 3), cells({ 0 }));
    // A half turn sends cell i to 8 - i, so 0, 1, 5 become 8, 7, 3; a zero turn leaves the pattern
    // unchanged.
    EXPECT_EQ(PptTurnPattern(cells({ 0, 1, 5 }), 2), cells({ 8, 7, 3 }));
    EXPECT_EQ(PptTurnPattern(cells({ 0, 1, 5 }), 0), cells({ 0, 1, 5 }));

    // The filter's verdicts are pinned case by case. Reading the same after a half turn does not
    // decide on its own: {3, 4, 5} and the plus {1, 3, 4, 5, 7} both do, yet pass.
    EXPECT_TRUE(PptSymmetryExcluded(cells({ 4 })));
    EXPECT_TRUE(PptSymmetryExcluded(cells({ 0, 3, 4, 5, 8 })));
    EXPECT_TRUE(PptSymmetryExcluded(cells({ 1, 3, 5, 7 })));
    EXPECT_FALSE(PptSymmetryExcluded(cells({ 0 })));
    EXPECT_FALSE(PptSymmetryExcluded(cells({ 1, 3, 4, 5, 7 })));
    EXPECT_FALSE(PptSymmetryExcluded(cells({ 3, 4, 5 })));
    EXPECT_FALSE(PptSymmetryExcluded(cells({ 0, 1, 2, 3, 4, 5, 6, 7, 8 })));
}

TEST(PptGenerate, RefusesWhenNoNetIsAllowed)
{
    SeededRandom random(1);
    // An all-false net list yields no task at all.
    EXPECT_FALSE(PptGenerate(random, {}, true).has_value());
}

TEST(PptGenerate, OneCategoryGivesItsNetsAndHalfTurnsOnly)
{
    std::array<bool, PptNetCategories> categories {};
    categories[0] = true;
    std::set<int> nets, turns;
    // Over 300 seeds, category 0 must produce both of its nets and both grid turns 0 and 1, and
    // nothing else.
    for (std::uint64_t seed = 0; seed < 300; ++seed) {
        SeededRandom random(seed);
        const auto task = PptGenerate(random, PptNetsAllowed(categories), true);
        ASSERT_TRUE(task);
        nets.insert(task->netType);
        turns.insert(task->gridTurn);
    }
    EXPECT_EQ(nets, (std::set<int> { 0, 1 }));
    EXPECT_EQ(turns, (std::set<int> { 0, 1 }));
}

// Generates 4000 tasks and checks each one against the independent fold above.
TEST(PptGenerate, TasksHoldOverManySeeds)
{
    std::set<int> wideTurns, kinds, correctSlots;
    for (std::uint64_t seed = 0; seed < 4000; ++seed) {
        SCOPED_TRACE(seed);
        // Even seeds allow turned front faces; odd seeds keep every front at turn 0.
        const bool turnsAllowed = seed % 2 == 0;
        SeededRandom random(seed);
        const auto found = PptGenerate(random, allNets(), turnsAllowed);
        ASSERT_TRUE(found);
        const PptTask& task = *found;

        ASSERT_GE(task.netType, 0);
        ASSERT_LT(task.netType, PptNetTypes);
        // These nets stay at grid turn 0 or 1. Every other net may take any of the four turns, and
        // wideTurns checks that all four occur.
        const bool halfTurnNet = std::set<int> { 0, 1, 3, 4, 10, 11, 14, 15 }.count(task.netType);
        ASSERT_GE(task.gridTurn, 0);
        ASSERT_LE(task.gridTurn, halfTurnNet ? 1 : 3);
        if (!halfTurnNet)
            wideTurns.insert(task.gridTurn);
        // The drawn grid must be exactly the table's net, turned by the stored turn.
        ASSERT_EQ(task.grid, PptTurnedGrid(task.netType, task.gridTurn));
        std::multiset<int> faces;
        for (const auto& column : task.grid)
            for (int face : column)
                if (face)
                    faces.insert(face);
        // Each face number from 1 to 6 stands on the grid exactly once.
        ASSERT_EQ(faces, (std::multiset<int> { 1, 2, 3, 4, 5, 6 }));

        for (int face = 1; face <= 6; ++face) {
            // Every face has at least one dot and passes the filter. It also differs from every
            // turn of every other face, so a face can be told apart in any orientation.
            ASSERT_NE(task.facePattern[face], PptPattern {});
            ASSERT_FALSE(PptSymmetryExcluded(task.facePattern[face]));
            for (int other = 1; other < face; ++other)
                for (int q = 0; q < 4; ++q)
                    ASSERT_NE(task.facePattern[face], PptTurnPattern(task.facePattern[other], q));
        }

        correctSlots.insert(task.correctCube);
        const PptCube& truth = task.cubes[task.correctCube];
        // The correct slot is the one marked with errorKind -1.
        ASSERT_EQ(truth.errorKind, -1);
        if (!turnsAllowed) {
            ASSERT_EQ(truth.frontTurn, 0);
        }
        // The stored answer must be what the independent fold shows for its front face and turn,
        // both patterns and face numbers.
        const View view = foldedView(task, truth.frontFace, truth.frontTurn);
        ASSERT_TRUE(showsView(truth, view));
        ASSERT_EQ(truth.topFace, view.top);
        ASSERT_EQ(truth.rightFace, view.right);

        for (int slot = 0; slot < 5; ++slot) {
            if (slot == task.correctCube)
                continue;
            const PptCube& cube = task.cubes[slot];
            // Error kinds are 0 to 2. The two checks below fix their meaning: kind 0 turns both
            // top and right wrongly, kind 1 only the top, kind 2 only the right.
            ASSERT_GE(cube.errorKind, 0);
            ASSERT_LE(cube.errorKind, 2);
            kinds.insert(cube.errorKind);
            if (!turnsAllowed) {
                ASSERT_EQ(cube.frontTurn, 0);
            }
            // True faces in their true places; only the kind's faces turned wrongly.
            const View own = foldedView(task, cube.frontFace, cube.frontTurn);
            const PptCube right = PptTrueCube(task, cube.frontFace, cube.frontTurn);
            ASSERT_EQ(cube.front, own.front);
            ASSERT_EQ(cube.topFace, own.top);
            ASSERT_EQ(cube.rightFace, own.right);
            ASSERT_EQ(cube.topTurn != right.topTurn, cube.errorKind != 2);
            ASSERT_EQ(cube.rightTurn != right.rightTurn, cube.errorKind != 1);
            // A face left at its true turn must show exactly the folded pattern.
            if (cube.errorKind == 2) {
                ASSERT_EQ(cube.top, own.topPattern);
            }
            if (cube.errorKind == 1) {
                ASSERT_EQ(cube.right, own.rightPattern);
            }
            // Whatever the turn, a drawn pattern is its stored face pattern turned by the stored
            // turn.
            ASSERT_EQ(cube.top, PptTurnPattern(task.facePattern[cube.topFace], cube.topTurn));
            ASSERT_EQ(cube.right, PptTurnPattern(task.facePattern[cube.rightFace], cube.rightTurn));
            // No second right answer: the distractor matches no view of the true cube.
            for (int front = 1; front <= 6; ++front)
                for (int q = 0; q < 4; ++q)
                    ASSERT_FALSE(showsView(cube, foldedView(task, front, q))) << "slot " << slot;
        }
    }
    // Over 4000 seeds, every turn of the wide-turn nets, every error kind and every answer slot
    // must occur at least once.
    EXPECT_EQ(wideTurns, (std::set<int> { 0, 1, 2, 3 }));
    EXPECT_EQ(kinds, (std::set<int> { 0, 1, 2 }));
    EXPECT_EQ(correctSlots, (std::set<int> { 0, 1, 2, 3, 4 }));
}

TEST(PptScoring, MessageAndResultTexts)
{
    // 12 right, 3 wrong in a 300-second run that ran out.
    const RunOutcome outcome = PptOutcome(12, 3, 300, 0, true);
    EXPECT_EQ(outcome.bookedSeconds, 300);
    EXPECT_EQ(outcome.overallText, QStringLiteral("86.67 %"));
    // The message carries the booked seconds, the unrounded overall and the three detail texts,
    // each followed by '|'.
    EXPECT_EQ(ParticipantResultMessage(13, outcome),
        QStringLiteral("0003:13;300;86.6666666666667;12 (80 %)|3 (20 %)|20 sec (100 %)|"));

    // 1 of 3 right: the wrong share is 100 minus the rounded right share.
    const RunOutcome third = PptOutcome(1, 2, 300, 180, true);
    // 120 booked seconds over 3 answers make 40 s a task, which earns half the time score.
    EXPECT_EQ(third.bookedSeconds, 120);
    EXPECT_EQ(third.details,
        (QStringList {
            QStringLiteral("1 (33.3 %)"), QStringLiteral("2 (66.7 %)"), QStringLiteral("40 sec (50 %)") }));
}

TEST(PptScoring, EdgeResults)
{
    // Exit at once: nothing divided, nothing earned.
    const RunOutcome none = PptOutcome(0, 0, 300, 297, true);
    EXPECT_EQ(none.percent, 0);
    EXPECT_EQ(none.overallText, QStringLiteral("0 %"));
    EXPECT_EQ(none.details,
        (QStringList {
            QStringLiteral("0 (0 %)"), QStringLiteral("0 (100 %)"), QStringLiteral("0 sec (0 %)") }));

    // 10 right in 400 s: 40 s a task, half the time score.
    EXPECT_EQ(PptOutcome(10, 0, 600, 200, true).overallText, QStringLiteral("83.33 %"));
    // Fast and right: full marks, four fifths of them with simplification.
    EXPECT_DOUBLE_EQ(ScorePpt(10, 0, 100, true).overall, 100);
    EXPECT_DOUBLE_EQ(ScorePpt(10, 0, 100, false).overall, 80);
    // Answers before the first tick: no time score.
    EXPECT_DOUBLE_EQ(ScorePpt(2, 0, 0, true).timeScore, 0);
}

TEST(PptSettings, FileDefaultsAndConfigurationString)
{
    const SettingsTable& table = pptSettingsTable();
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("settings.ini")));
    // Without a duration every default applies, whatever the other keys hold.
    ini.write(QStringLiteral("PPT"), ppt_keys::Layer(1), QStringLiteral("0"));
    // Values start from the table; load fills them from the file.
    SettingValues values(table);
    table.load(ini, values);
    // Fields are the duration in seconds, one flag for each of the nine net categories, then
    // simplification and feedback. The defaults have simplification off and feedback on.
    EXPECT_EQ(table.configString(values), QStringLiteral("300;1;1;1;1;1;1;1;1;1;0;1;"));

    // A duration alone: every flag reads as allowed, the simplification too.
    QTemporaryDir other;
    IniFile bare(other.filePath(QStringLiteral("settings.ini")));
    bare.write(QStringLiteral("PPT"), ppt_keys::Duration, QStringLiteral("600"));
    // Keys missing from this file read as 1. The category written as -1 reads as 0, and feedback
    // reads as written.
    bare.write(QStringLiteral("PPT"), ppt_keys::Layer(3), QStringLiteral("-1"));
    bare.write(QStringLiteral("PPT"), ppt_keys::Feedback, QStringLiteral("0"));
    table.load(bare, values);
    EXPECT_EQ(table.configString(values), QStringLiteral("600;1;1;1;0;1;1;1;1;1;1;0;"));
    // With category 3 off, nets 5 and 6 drop out while net 7 stays.
    const auto nets = PptNetsAllowed(values);
    EXPECT_FALSE(nets[5]);
    EXPECT_FALSE(nets[6]);
    EXPECT_TRUE(nets[7]);

    // Saving writes the values loaded from the second file into the first, storing category 3 as 0
    // and simplification as 1.
    ASSERT_TRUE(table.save(ini, values));
    EXPECT_EQ(ini.read(QStringLiteral("PPT"), ppt_keys::Layer(3)), QStringLiteral("0"));
    EXPECT_EQ(ini.read(QStringLiteral("PPT"), ppt_keys::Simplification), QStringLiteral("1"));
}

TEST(PptSettings, DialogAndReceivedConfigurationChecks)
{
    const SettingsTable& table = pptSettingsTable();
    // Builds dialog inputs from a duration in minutes, simplification off and feedback on. Only
    // category 4 is switched on, and only when anyCategory is true.
    auto in = [](const char* minutes, bool anyCategory) {
        DialogInputs inputs { { ppt_keys::Duration, QString::fromLatin1(minutes) },
            { ppt_keys::Simplification, QStringLiteral("0") }, { ppt_keys::Feedback, QStringLiteral("1") } };
        for (int category = 0; category < PptNetCategories; ++category)
            inputs[ppt_keys::Layer(category)]
                = anyCategory && category == 4 ? QStringLiteral("1") : QStringLiteral("0");
        return inputs;
    };
    // Leading zeros pass ("0100" is 100 minutes). An empty field, 0 and 101 are refused on the
    // duration field, and no category is refused on category 0's box.
    test::expectInputChecks(table,
        {
            { "5 minutes", in("5", true), {}, {}, false },
            { "0100", in("0100", true), {}, {}, false },
            { "empty", in("", true), QStringLiteral("You have to input something."), ppt_keys::Duration,
                false },
            { "0", in("0", true), QStringLiteral("The test must take at least 1 minute."), ppt_keys::Duration,
                true },
            { "101", in("101", true),
                QStringLiteral("The duration is only allowed to be maximal 100 minutes."), ppt_keys::Duration,
                true },
            { "no category", in("5", false), PptNoCategoryMessage(), ppt_keys::Layer(0), false },
        });
    // Checks a received configuration against 12 fields; an empty string means it is accepted.
    auto check = [&](const char* config) { return test::checkConfig(table, config, 12); };
    EXPECT_EQ(check("300;1;1;1;1;1;1;1;1;1;0;1;"), QString());
    EXPECT_EQ(check("600;1;0;1;1;1;1;1;1;1;1;0;"), QString());
    // A received configuration without a net category never starts a run.
    EXPECT_EQ(check("300;0;0;0;0;0;0;0;0;0;0;1;"), PptNoCategoryMessage());
    // A duration that is not a number is refused.
    EXPECT_FALSE(check("x;1;1;1;1;1;1;1;1;1;0;1;").isEmpty());
}
