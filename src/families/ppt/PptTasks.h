#pragma once
// The tasks of the dice folding test: a cube net of six squares on a 5 x 5 grid, shown
// turned by whole quarter turns, a 3 x 3 dot pattern on each face, and five cubes in
// oblique view (front, top and right face) of which exactly one is a true folding of
// the net. The other four show the true faces in their true places, but the top face,
// the right face or both turned by a wrong number of quarter turns.
#include <array>
#include <optional>

namespace cv {

class RandomSource;

// Nine cells numbered row by row from the top left; true for a dot.
using PptPattern = std::array<bool, 9>;
// Grid[x][y]: the face 1..6 on column x, row y, 0 for an empty cell.
using PptGrid = std::array<std::array<int, 5>, 5>;

inline constexpr int PptNetTypes = 16;
inline constexpr int PptNetCategories = 9;

// The unturned net: the face 1..6 on column x and row y of net type 0..15, 0 if empty.
int PptNetLayout(int net, int x, int y);
// The face that meets edge 0 top, 1 right, 2 bottom, 3 left of the face's square in the
// unturned net once it is folded with the printed side outward.
int PptFaceNeighbour(int net, int face, int edge);
// The net types that the ticked categories 0..8 allow.
std::array<bool, PptNetTypes> PptNetsAllowed(const std::array<bool, PptNetCategories>& categories);

// Int((hi - lo + 1) * Rnd + lo).
int PptDraw(RandomSource& random, int lo, int hi);

// The pattern turned clockwise by q quarter turns (0 to 3).
PptPattern PptTurnPattern(const PptPattern& pattern, int q);
// True for the 21 patterns that are never put on a face.
bool PptSymmetryExcluded(const PptPattern& pattern);

// The net type turned clockwise on the grid by gridTurn quarter turns.
PptGrid PptTurnedGrid(int net, int gridTurn);
// Quarter turns of a top or right face drawn on a cube with the given front face, for
// the net shown turned by gridTurn.
int PptTopTurn(int net, int gridTurn, int front, int top);
int PptRightTurn(int net, int gridTurn, int front, int right);

struct PptCube {
    int frontFace = 0;
    int frontTurn = 0;
    int topFace = 0;
    int topTurn = 0;
    int rightFace = 0;
    int rightTurn = 0;
    // -1 for the true folding; 0 top and right face wrong, 1 top only, 2 right only.
    int errorKind = -1;
    // The three faces' patterns as drawn, turned.
    PptPattern front {};
    PptPattern top {};
    PptPattern right {};

    bool showsSameAs(const PptCube& other) const
    {
        return front == other.front && top == other.top && right == other.right;
    }
};

struct PptTask {
    int netType = 0;
    int gridTurn = 0;
    PptGrid grid {};
    // facePattern[1..6] as printed on the net, upright on the screen; [0] unused.
    std::array<PptPattern, 7> facePattern {};
    int correctCube = 0;
    std::array<PptCube, 5> cubes {};
};

// The true cube of the task with this front face (1..6) turned by frontTurn.
PptCube PptTrueCube(const PptTask& task, int frontFace, int frontTurn);
// True when the cube looks exactly like some view of the true folding.
bool PptLooksTrue(const PptTask& task, const PptCube& cube);

// Places in the task area, in pixels from its top left corner.
struct PptPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PptPoint&) const = default;
};
enum class PptFaceKind { Front, Top, Right };

// Top left corner of the 57-pixel square of grid cell (x, y): a pitch of 56 pixels,
// the net's first occupied column and row moved to (140, 80) less one pixel each.
PptPoint PptSquarePlace(const PptGrid& grid, int x, int y);
// A net dot's offset from its square's corner (9-pixel dots 17 pixels apart).
PptPoint PptNetDotOffset(int cell);
// A cube dot's offset from the cube picture's corner (82 x 82 pixels): the front face
// as on a square, the top face sliding left toward the front, the right face rising
// toward the back.
PptPoint PptCubeDotOffset(PptFaceKind kind, int cell);

// One task. Empty when no net type is allowed.
std::optional<PptTask> PptGenerate(
    RandomSource& random, const std::array<bool, PptNetTypes>& netAllowed, bool turnsAllowed);

} // namespace cv
