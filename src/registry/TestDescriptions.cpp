/*
 * Builds the long description of each built-in test for the details panel. It takes the test's
 * short description from builtInTests() and appends a follow-on text from kMore, which is indexed
 * by the same built-in index. Every kMore entry starts with a space or is empty, so the two parts
 * join without a separator. Entry 6 starts in lower case and reads on from the table's text. Entry
 * 23 is empty, so that test shows only the table's own description. An index outside either table
 * gives an empty string rather than a partial text.
 */
#include "TestDescriptions.h"

#include "registry/TestTable.h"

namespace cv {

namespace {
// The text that follows the table's first sentence, by built-in index.
const char* const kMore[] = {
    // 0 a/b/q
    " The sheet shows 42 rows of 40 lower-case letters. Click every target letter you find to mark it; "
    "a second click removes the mark again. Work row by row and keep an even pace. The target letters and "
    "the duration can be changed in the settings.",
    // 1 acoustical memory
    " A series of 5 to 9 letters, optionally with digits, is spoken to you in three blocks. Then four "
    "variants A to D of the series follow, each of which may differ from it. On the answer sheet you mark, "
    "in the current row, every block of a variant that is identical to the same block of the series. Each "
    "series with its four variants uses the next row of the sheet.",
    // 2 character tracking
    " Every level starts with a memory set of five or seven letters. When you have memorized it, press "
    "Space or a mouse button; then letters or chains of five letters are asked, shown or spoken, and you "
    "answer whether they belong to the memory set. In half of the levels you must at the same time keep an "
    "arrow on a centre mark with the joystick or the keys. Every level lasts the same time; a result is "
    "booked for a run through all levels.",
    // 3 aircraft positioning
    " The first arrow gives the aircraft's start heading, the symbols between the arrows are the turns it "
    "flies, and the last arrow is the heading it must reach. Work out where the aircraft points after all "
    "the turns and answer which further turn brings it to the target heading: \"0\", \"90R\", \"180\" or "
    "\"90L\". Every answer brings the next task at once.",
    // 4 instruments concentration
    " Each dial has one hand that stands on one of several positions. Answer as quickly as you can how "
    "many hands stand on one common position, or 0 when no two hands do, with the answer buttons or the "
    "answer keys. The number of instruments and of positions per dial can be set; every answer is judged "
    "and timed.",
    // 5 bend counting
    " A path of straight segments is drawn in a square, and a large letter tells you which bends to count: "
    "\"L\" for left bends, \"R\" for right bends, seen in the direction of the arrow. Click the button with "
    "the number of bends of that kind; the next path follows at once until the time is up.",
    // 6 multitasking coordination
    " keeping an artificial horizon level with the keys or the joystick, watching two pointer instruments "
    "and bringing them back when they leave their range, and reacting to call signs that are spoken into "
    "the left and the right ear. The test starts at the level you choose and adds the tasks one after "
    "another; the full test combines all three.",
    // 7 optical perception
    " Nine instruments are flashed in a 3 x 3 grid, four of them critical. Before each round you are told "
    "which instruments are critical (a shape, a colour or both); after the instruments have been covered "
    "you enter the value each critical instrument showed, one after the other. Display time and difficulty "
    "can be set.",
    // 8 running memory span
    " The digits are spoken one at a time. When a series has ended you are asked for its digits from the "
    "last one backwards, until the first wrong answer; then the next series follows. The longer the series "
    "you can repeat backwards, the better the result.",
    // 9 symbol addition
    " A search box shows which digit from 1 to 9 stands for each symbol. In the task lines, add the digits "
    "of two neighbouring symbols and compare the sum with the number between them: mark the left oval when "
    "the sum is smaller, the middle one when it is equal, and the right one when it is greater. A new sheet "
    "follows when one has been worked through.",
    // 10 operative multitasking
    " You keep two reticles on their crosses in two tracking boxes, watch warning lamps and switch them "
    "off with the right key, and solve small arithmetic tasks on the keyboard, all at the same time. The "
    "result combines the tracking accuracy, the reactions to the lamps and the arithmetic answers.",
    // 11 cube rotation
    " A round names the face of an imagined cube that carries a mark, then gives a number of commands "
    "(\"left\", \"right\", \"forward\", \"backward\"), each of which tips the cube over one edge. At the end, "
    "click the face on which the mark now lies. The cube is never drawn while the commands run; they are "
    "shown as words or spoken.",
    // 12 triangle
    " Each rule names one feature of a triangle: its colour, its direction or its number of dots. Press "
    "the button above the triangle when the feature of the first rule is the same as in the triangle "
    "before, the button below it when the feature of the second rule is, and the button to its right when "
    "neither is. The rules change from block to block.",
    // 13 dice folding
    " A cube net with dot patterns on its faces is shown together with five folded cubes. Decide which of "
    "the cubes can be folded from the net and click it; only one of them is right. The other cubes differ "
    "by a face, a pattern or the turn of a pattern.",
    // 14 instrument coordination
    " You fly with the joystick or the keys so that compass, altimeter and airspeed indicator keep the "
    "values asked for, and in the upper stages you also answer a spoken-digit task. Before each stage a "
    "short information tells you what is asked. A result is booked for a run through all stages.",
    // 15 dice arithmetic
    " Add up the front faces, add up the back faces (each back face is 7 minus its front face), and take "
    "the difference of the two sums. Click the circle under the die whose face equals that difference, or "
    "the circle on the right when no die does. Every click is scored at once and the next task follows.",
    // 16 visual memory
    " Each item is a picture (two letters, a coloured symbol or a small drawing) with a two-digit number "
    "beside it. From the third round on, two earlier pictures are shown again with \"?\" in place of their "
    "numbers; type those numbers on the keyboard before the next round begins.",
    // 17 character memory
    " After the memory set has disappeared, groups of letters are shown one after another. For each group "
    "answer whether it holds at least one letter of the memory set. The sizes of the set and of the groups "
    "depend on the test mode chosen in the settings.",
    // 18 relative dot position
    " The circle around the aircraft is divided into equal positions, numbered clockwise from its nose. "
    "Answer with the number of the position on which the dot lies, with buttons, a number field or the "
    "keyboard, as the settings choose. The next task follows at once, without feedback.",
    // 19 symbols memory
    " Symbols of a form and a colour appear one at a time. Each round tells you how many places back to "
    "compare (\"2 back\" to \"5 back\"); answer \"Yes\" when the symbol just shown has the same form and "
    "colour as the one that many places before it, and \"No\" otherwise. An answer not given in time "
    "counts as none.",
    // 20 mental arithmetic
    " Chain calculations are shown on the screen or spoken, and you type the result of each chain with the "
    "keyboard. The operations, the size of the numbers and the time per problem "
    "can be set. At the end the solved problems can be reviewed.",
    // 21 word problems
    " The tasks are generated at random, and you type each answer into the answer field. At the end of a "
    "run you see the result and can look through the tasks you solved together with their solutions.",
    // 22 gear trains
    " Trains of gears and belts are drawn on the screen, and you answer in which direction and how fast a "
    "marked wheel turns. The task types and their difficulty can be chosen in the settings; the result is "
    "shown when you end the run.",
    // 23 external knowledge program: the first sentence is the whole text
    "",
};
} // namespace

// The result is the table's text followed by the kMore text, or empty when the index is out of
// range. For example, index 5 gives the bend-counting description followed by " A path of straight
// segments is drawn…". Index 23 gives exactly the table description, because its kMore entry is
// empty. Index -1 or 24 gives an empty QString. Callers can therefore treat an empty result as "no
// built-in test at this index". They never receive only the follow-on half.
QString fullTestDescription(int index)
{
    // A const reference binds whatever builtInTests() returns. The size check and the element read
    // below then both look at the same table, without copying its entries.
    const auto& tests = builtInTests();
    // Both tables must be checked, because either one could be the shorter. The limit is whichever
    // table ends first, so neither array read below can go past its end. The int casts keep the
    // comparisons signed, so a negative index fails the first test instead of being compared as a
    // huge unsigned size. The index < 0 test comes first and short-circuits, so a negative value
    // never reaches either size comparison.
    if (index < 0 || index >= int(tests.size()) || index >= int(std::size(kMore)))
        return QString();
    // At this point index is known to be non-negative and inside both tables, so the cast to
    // std::size_t is exact. Both parts are decoded as UTF-8 and joined in that order; the leading
    // space of each kMore entry separates the two sentences. With kMore[23] empty, the
    // concatenation for index 23 adds nothing. The result is then the table's description
    // unchanged.
    return QString::fromUtf8(tests[std::size_t(index)].description) + QString::fromUtf8(kMore[index]);
}

} // namespace cv
