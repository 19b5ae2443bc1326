/*
 * Generates dice folding tasks and the geometry the view paints them with. PptGenerate draws an
 * allowed net type and a grid turn, then lays out the turned net with PptTurnedGrid. It draws six
 * distinct face patterns, builds the true cube with PptTrueCube, and adds four distractors that
 * spoil the top or right face's turn. Any distractor that PptLooksTrue finds identical to a true
 * view is drawn again. Net shapes and adjacency come from fixed tables through PptNetLayout and
 * PptFaceNeighbour, which return 0 for arguments out of range.
 */
#include "PptTasks.h"

#include "core/Random.h"

#include <cmath>

namespace cv {

namespace {

// Rows from the top; a dot for an empty cell.
constexpr const char* kNets[PptNetTypes][3] = {
    { ".3...", "1265.", "..4.." },
    { "..3..", "1265.", ".4..." },
    { "3....", "1265.", "4...." },
    { "3....", "1265.", "...4." },
    { "...3.", "1265.", "4...." },
    { ".3...", "1265.", "4...." },
    { "..3..", "1265.", "...4." },
    { ".3...", "1265.", ".4..." },
    { "..3..", "1265.", "4...." },
    { ".3...", "1265.", "...4." },
    { "12...", ".46..", "..53." },
    { "..12.", ".54..", "36..." },
    { ".1...", "542..", "..63." },
    { "..1..", ".423.", "56..." },
    { "126..", "..453", "....." },
    { "..354", "126..", "....." },
};

// Per net, faces 1 to 6: the neighbours at edges 0 top, 1 right, 2 bottom, 3 left.
constexpr const char* kNeighbours[PptNetTypes][6] = {
    { "3245", "3641", "5621", "6512", "3146", "3542" },
    { "3245", "3641", "1562", "2651", "3146", "3542" },
    { "3245", "3641", "6215", "1265", "3146", "3542" },
    { "3245", "3641", "6215", "5126", "3146", "3542" },
    { "3245", "3641", "2156", "1265", "3146", "3542" },
    { "3245", "3641", "5621", "1265", "3146", "3542" },
    { "3245", "3641", "1562", "5126", "3146", "3542" },
    { "3245", "3641", "5621", "2651", "3146", "3542" },
    { "3245", "3641", "1562", "1265", "3146", "3542" },
    { "3245", "3641", "5621", "5126", "3146", "3542" },
    { "3245", "3641", "6215", "2651", "6314", "2354" },
    { "3245", "3641", "5621", "1265", "1463", "5423" },
    { "3245", "1364", "2156", "1265", "1463", "2354" },
    { "5324", "1364", "1562", "1265", "4631", "4235" },
    { "3245", "3641", "6215", "6512", "6314", "3542" },
    { "3245", "3641", "1562", "1265", "1463", "3542" },
};

// Patterns that look alike after a half turn, checked dot for dot.
constexpr const char* kExcluded[21] = {
    "4",
    "26",
    "08",
    "048",
    "246",
    "0268",
    "02468",
    "023568",
    "012678",
    "01235678",
    "1357",
    "17",
    "35",
    "0178",
    "1267",
    "12467",
    "01478",
    "0358",
    "2356",
    "23456",
    "03458",
};

// Source cell of result cell c for a clockwise turn by q quarter turns.
constexpr int kTurn[4][9] = {
    { 0, 1, 2, 3, 4, 5, 6, 7, 8 },
    { 6, 3, 0, 7, 4, 1, 8, 5, 2 },
    { 8, 7, 6, 5, 4, 3, 2, 1, 0 },
    { 2, 5, 8, 1, 4, 7, 0, 3, 6 },
};

int mod4(int value)
{
    // C++ % keeps the sign of the dividend, so the + 4 is needed: -1 gives ((-1) + 4) % 4 = 3.
    return ((value % 4) + 4) % 4;
}

// The side of face's square across which it meets other, -1 when they do not meet.
int meetingSide(int net, int face, int other)
{
    // Returns the first edge whose neighbour is other.
    for (int edge = 0; edge < 4; ++edge) {
        if (PptFaceNeighbour(net, face, edge) == other)
            return edge;
    }
    return -1;
}

// Starts from a freshly drawn true view. The front, and the top and right faces, stay true, but
// the chosen faces' turns are spoiled. Adding 1..3 quarter turns modulo 4 never gives back the
// true turn.
PptCube buildDistractor(RandomSource& random, const PptTask& task, bool turnsAllowed)
{
    PptCube cube;
    cube.errorKind = PptDraw(random, 0, 2);
    const int front = PptDraw(random, 1, 6);
    const int frontTurn = turnsAllowed ? PptDraw(random, 0, 3) : 0;
    // This view has its own random front and turn, independent of the correct cube's.
    const PptCube truth = PptTrueCube(task, front, frontTurn);
    cube.frontFace = truth.frontFace;
    cube.frontTurn = truth.frontTurn;
    cube.front = truth.front;
    cube.topFace = truth.topFace;
    cube.topTurn = truth.topTurn;
    if (cube.errorKind == 0 || cube.errorKind == 1)
        cube.topTurn = mod4(cube.topTurn + PptDraw(random, 1, 3));
    cube.top = PptTurnPattern(task.facePattern[cube.topFace], cube.topTurn);
    cube.rightFace = truth.rightFace;
    cube.rightTurn = truth.rightTurn;
    if (cube.errorKind == 0 || cube.errorKind == 2)
        cube.rightTurn = mod4(cube.rightTurn + PptDraw(random, 1, 3));
    cube.right = PptTurnPattern(task.facePattern[cube.rightFace], cube.rightTurn);
    return cube;
}

} // namespace

int PptNetLayout(int net, int x, int y)
{
    // Only columns 0..4 and rows 0..2 exist in the tables; anything else reads as empty.
    if (net < 0 || net >= PptNetTypes || x < 0 || x > 4 || y < 0 || y > 2)
        return 0;
    const char cell = kNets[net][y][x];
    return cell == '.' ? 0 : cell - '0';
}

int PptFaceNeighbour(int net, int face, int edge)
{
    if (net < 0 || net >= PptNetTypes || face < 1 || face > 6 || edge < 0 || edge > 3)
        return 0;
    return kNeighbours[net][face - 1][edge] - '0';
}

std::array<bool, PptNetTypes> PptNetsAllowed(const std::array<bool, PptNetCategories>& categories)
{
    // Category c allows nets kFirst[c] through kLast[c]; for example, category 0 allows nets 0 and
    // 1.
    static constexpr int kFirst[PptNetCategories] = { 0, 2, 3, 5, 7, 8, 10, 12, 14 };
    static constexpr int kLast[PptNetCategories] = { 1, 2, 4, 6, 7, 9, 11, 13, 15 };
    std::array<bool, PptNetTypes> allowed {};
    for (int category = 0; category < PptNetCategories; ++category) {
        if (!categories[category])
            continue;
        for (int net = kFirst[category]; net <= kLast[category]; ++net)
            allowed[net] = true;
    }
    return allowed;
}

int PptDraw(RandomSource& random, int lo, int hi)
{
    // A value of 0.5 from next() gives floor(6 × 0.5 + 1) = 4 for the range 1..6.
    return int(std::floor(double(hi - lo + 1) * double(random.next()) + double(lo)));
}

PptPattern PptTurnPattern(const PptPattern& pattern, int q)
{
    PptPattern turned {};
    // Wrapping q lets callers pass negative turns or turns above 3.
    const int quarter = mod4(q);
    for (int cell = 0; cell < 9; ++cell)
        turned[cell] = pattern[kTurn[quarter][cell]];
    return turned;
}

bool PptSymmetryExcluded(const PptPattern& pattern)
{
    for (const char* cells : kExcluded) {
        PptPattern excluded {};
        for (const char* c = cells; *c; ++c)
            excluded[*c - '0'] = true;
        if (excluded == pattern)
            return true;
    }
    return false;
}

PptGrid PptTurnedGrid(int net, int gridTurn)
{
    PptGrid grid {};
    // Case 1 fills result (x, y) from source (y, 4 - x), so source (0, 0) lands at column 4 of row
    // 0: a clockwise turn. Turned grids can leave leading rows or columns empty; PptSquarePlace
    // makes up for that.
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 5; ++y) {
            switch (mod4(gridTurn)) {
            case 0:
                grid[x][y] = PptNetLayout(net, x, y);
                break;
            case 1:
                grid[x][y] = PptNetLayout(net, y, 4 - x);
                break;
            case 2:
                grid[x][y] = PptNetLayout(net, 4 - x, 4 - y);
                break;
            default:
                grid[x][y] = PptNetLayout(net, 4 - y, x);
                break;
            }
        }
    }
    return grid;
}

int PptTopTurn(int net, int gridTurn, int front, int top)
{
    // For example, if the top face meets the front across its bottom edge (side 2) and gridTurn is
    // 0, the top is drawn unturned: mod4(2 - 2 - 0) = 0. It gives -1 when the faces are not
    // neighbours.
    const int side = meetingSide(net, top, front);
    return side < 0 ? -1 : mod4(2 - side - gridTurn);
}

int PptRightTurn(int net, int gridTurn, int front, int right)
{
    const int side = meetingSide(net, right, front);
    // For example, if the right face meets the front across its left edge (side 3) and gridTurn is
    // 0, the result is mod4(3 - 3 - 0) = 0.
    return side < 0 ? -1 : mod4(3 - side - gridTurn);
}

PptCube PptTrueCube(const PptTask& task, int frontFace, int frontTurn)
{
    PptCube cube;
    cube.frontFace = frontFace;
    cube.frontTurn = frontTurn;
    cube.front = PptTurnPattern(task.facePattern[frontFace], frontTurn);
    // The side of the front face's unturned square that is shown at its top edge.
    const int topSide = mod4(-frontTurn - task.gridTurn);
    cube.topFace = PptFaceNeighbour(task.netType, frontFace, topSide);
    cube.topTurn = PptTopTurn(task.netType, task.gridTurn, frontFace, cube.topFace);
    cube.top = PptTurnPattern(task.facePattern[cube.topFace], cube.topTurn);
    // Neighbours in side order run clockwise, so the right face follows the top one.
    cube.rightFace = PptFaceNeighbour(task.netType, frontFace, (topSide + 1) % 4);
    cube.rightTurn = PptRightTurn(task.netType, task.gridTurn, frontFace, cube.rightFace);
    cube.right = PptTurnPattern(task.facePattern[cube.rightFace], cube.rightTurn);
    return cube;
}

bool PptLooksTrue(const PptTask& task, const PptCube& cube)
{
    // Tries all 24 views of the true cube: six fronts, each with four turns.
    for (int face = 1; face <= 6; ++face) {
        for (int turn = 0; turn < 4; ++turn) {
            if (PptTrueCube(task, face, turn).showsSameAs(cube))
                return true;
        }
    }
    return false;
}

PptPoint PptSquarePlace(const PptGrid& grid, int x, int y)
{
    // Skips leading all-zero columns, stopping at 4; an entirely empty grid therefore gives 4.
    int firstColumn = 0;
    while (firstColumn < 4 && grid[firstColumn] == std::array<int, 5> {})
        ++firstColumn;
    int firstRow = 0;
    auto rowEmpty = [&](int row) {
        for (int column = 0; column < 5; ++column)
            if (grid[column][row] != 0)
                return false;
        return true;
    };
    while (firstRow < 4 && rowEmpty(firstRow))
        ++firstRow;
    constexpr int side = 57;
    // With x equal to firstColumn = 1, the result is 56 + 140 - 57 = 139; with firstColumn = 0 and
    // x = 0, it is 140.
    return { (side - 1) * x + 140 - side * firstColumn, (side - 1) * y + 80 - side * firstRow };
}

PptPoint PptNetDotOffset(int cell)
{
    // For example, the centre cell 4 gives (24, 24).
    return { 7 + 17 * (cell % 3), 7 + 17 * (cell / 3) };
}

PptPoint PptCubeDotOffset(PptFaceKind kind, int cell)
{
    const int row = cell / 3, column = cell % 3;
    switch (kind) {
    case PptFaceKind::Front:
        return { 7 + 17 * column, 32 + 17 * row };
    case PptFaceKind::Top:
        return { 9 + 18 * column + 18 - 8 * row, 4 + 7 * row };
    default:
        // 82 - 22 puts column 0 of the right face at x 60; each column further right sits 7 pixels
        // higher.
        return { 82 - 22 + 7 * column, 27 + 18 * row - 7 * column };
    }
}

std::optional<PptTask> PptGenerate(
    RandomSource& random, const std::array<bool, PptNetTypes>& netAllowed, bool turnsAllowed)
{
    // Without this check, the draw loop below could never end.
    bool anyNet = false;
    for (bool allowed : netAllowed)
        anyNet = anyNet || allowed;
    if (!anyNet)
        return std::nullopt;

    PptTask task;
    // Redraws until an allowed net type comes up, which terminates only because some type is
    // allowed.
    do {
        task.netType = PptDraw(random, 0, 15);
    } while (!netAllowed[task.netType]);
    // The listed net types draw any of four grid turns; all others draw only 0 or 1.
    switch (task.netType) {
    case 2:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 12:
    case 13:
        task.gridTurn = PptDraw(random, 0, 3);
        break;
    default:
        task.gridTurn = PptDraw(random, 0, 1);
        break;
    }
    task.grid = PptTurnedGrid(task.netType, task.gridTurn);

    // Six patterns, none empty, none a turn of an earlier one, none of the excluded;
    // any refusal draws all six again.
    for (bool accepted = false; !accepted;) {
        accepted = true;
        for (int face = 1; face <= 6 && accepted; ++face) {
            PptPattern& pattern = task.facePattern[face];
            bool any = false;
            for (int cell = 0; cell < 9; ++cell) {
                // Each cell gets a dot with a chance of 2 in 5 (a draw of 1 or 2 out of 1..5).
                pattern[cell] = PptDraw(random, 1, 5) <= 2;
                any = any || pattern[cell];
            }
            accepted = any;
            // A new face is compared with all four turns of every earlier face.
            for (int earlier = 1; earlier < face && accepted; ++earlier) {
                for (int turn = 0; turn < 4 && accepted; ++turn)
                    accepted = pattern != PptTurnPattern(task.facePattern[earlier], turn);
            }
            accepted = accepted && !PptSymmetryExcluded(pattern);
        }
    }

    // The true cube's slot is drawn from 0..4; the remaining slots get distractors.
    task.correctCube = PptDraw(random, 0, 4);
    const int front = PptDraw(random, 1, 6);
    const int frontTurn = turnsAllowed ? PptDraw(random, 0, 3) : 0;
    task.cubes[task.correctCube] = PptTrueCube(task, front, frontTurn);

    for (int slot = 0; slot < 5; ++slot) {
        if (slot == task.correctCube)
            continue;
        // A spoiled turn of a face that looks the same turned would make a second
        // right answer: such a distractor is drawn again.
        PptCube cube;
        do {
            cube = buildDistractor(random, task, turnsAllowed);
        } while (PptLooksTrue(task, cube));
        task.cubes[slot] = cube;
    }
    return task;
}

} // namespace cv
