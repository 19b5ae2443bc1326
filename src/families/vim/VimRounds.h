#pragma once
// The rounds of a visual memory run: every item shown (two letters, a coloured vector
// symbol or a stored picture, each with a number from 10 to 99), the questions that show
// an earlier item's picture again with "?" for its number, the numbers typed into the
// question boxes and the counts of right, wrong and unanswered questions.
//
// The first two rounds show four new items (boxes 0 to 3); every later round shows two
// new items (boxes 0 and 1) and asks two earlier ones (boxes 2 and 3). Typed keys go to
// box 2 until its answer is confirmed, then to box 3. A round is set up whole: the
// question boxes, the items they ask and the answer state change together, so a key can
// never be judged against the previous round's item.
#include "core/Types.h"

#include <QString>

#include <array>
#include <vector>

namespace cv {

class RandomSource;

// The four item colours (red, green, blue, yellow) as colour values, lowest byte red.
inline constexpr std::array<int32, 4> VimColours { 255, 65280, 16711680, 65535 };
inline constexpr int VimStoredPictures = 182;
inline constexpr int VimFirstSymbolKind = 2;
inline constexpr int VimLastSymbolKind = 17;

// One item's picture, as the picture boxes draw it.
struct VimPicture {
    int16 typ = 0; // 0 stored picture, 1 letters, 2 to 17 vector symbol
    QString farbe = QStringLiteral("0"); // a colour value in decimal digits
    int16 ausrichtung = 0; // 0 up, 1 right, 2 down, 3 left
    QString text; // the two letters
    int16 grafikIndex = 0; // the stored picture
    bool operator==(const VimPicture&) const = default;
};

struct VimItem {
    VimPicture picture;
    int16 number = 0;
    bool abgefragt = false; // asked once already
};

// What one box shows after a round's set-up.
struct VimBoxShown {
    VimPicture picture;
    QString numberText; // the item's number, or "?" for a question
};

// Keys the run hands on, as characters.
inline constexpr QChar VimConfirm = QChar(13);
inline constexpr QChar VimBack = QChar(8);
inline constexpr QChar VimClear = QChar(46);

class VimRun {
public:
    // `imageTypes`: 0 symbols and stored pictures, 1 only symbols, 2 only stored
    // pictures, anything else symbols. `level`: 0 questions from all older items, 1 to 6
    // the degree of difficulty (other values are held to that range).
    VimRun(int imageTypes, int level, RandomSource& random);

    // The end of a round by the round timer: questions left unconfirmed count as
    // unanswered. Then the next round is set up (nextRound()).
    void endRound();
    // Sets up the next round: its new items and, from the third round on, its questions.
    void nextRound();

    // Applies one typed key ("0" to "9", VimConfirm, VimBack, VimClear) to the question
    // box whose answer is expected.
    void Taste(QChar zeichen);

    const VimBoxShown& box(int index) const { return m_boxes[std::size_t(index)]; }
    // 0 no answer expected, 1 box 2's, 2 box 3's.
    int16 antwortstatus() const { return m_antwortstatus; }
    int16 anzahlRichtig() const { return m_right; }
    int16 anzahlFalsch() const { return m_wrong; }
    int16 anzahlUnbeantwortet() const { return m_unanswered; }
    const std::vector<VimItem>& history() const { return m_history; }
    // The history index of the item asked in box 2 or 3; -1 before the first questions.
    int abfrageIndex(int box) const { return m_asked[std::size_t(box - 2)]; }
    int rounds() const { return m_rounds; }

private:
    int draw(int low, int high);
    VimPicture drawSymbol();
    VimPicture drawStoredPicture();
    VimPicture drawLetters();
    void newItem(int box, bool pictureBox);
    int drawQuestion(int box);

    RandomSource& m_random;
    int m_imageTypes;
    int m_level;
    std::vector<VimItem> m_history;
    std::array<VimBoxShown, 4> m_boxes {};
    std::array<int, 2> m_asked { -1, -1 };
    int16 m_antwortstatus = 0;
    int16 m_right = 0;
    int16 m_wrong = 0;
    int16 m_unanswered = 0;
    int m_rounds = 0;
};

} // namespace cv
