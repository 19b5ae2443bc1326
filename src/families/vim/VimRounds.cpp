/*
 * Produces the rounds of a visual memory run from a RandomSource. Each new item is drawn so that
 * it differs from the recent history, then appended to m_history and shown in a box. Question
 * boxes ask an earlier, not yet asked item, chosen by its index into that history. Taste edits the
 * typed number in the expected question box and scores it on confirm. endRound counts what was
 * left open and then starts the next round.
 */
#include "VimRounds.h"

#include "core/Random.h"

#include <algorithm>

namespace cv {

namespace {

// How far back a new item must differ from the history.
constexpr int SymbolMemory = 20;
constexpr int PictureMemory = 50;
constexpr int LetterMemory = 50;
// Redraws before a new item is taken from a scan instead; with the history's limits a
// free choice always exists, so this only bounds a generator that repeats itself.
constexpr int MaxRedraws = 10000;
const QString Question = QStringLiteral("?");

} // namespace

VimRun::VimRun(int imageTypes, int level, RandomSource& random)
    : m_random(random)
    , m_imageTypes(imageTypes)
    , m_level(std::clamp(level, 0, 6))
{
}

int VimRun::draw(int low, int high)
{
    // Scales the random value by the size of the range and shifts it by low, then truncates and
    // clamps. For example, draw(1, 4) with 0.6 gives int(4 × 0.6 + 1) = 3.
    const int value = int(double(high - low + 1) * double(m_random.next()) + double(low));
    return std::clamp(value, low, high);
}

VimPicture VimRun::drawSymbol()
{
    // Only the last 20 items count, and a symbol repeats only if its kind, colour and orientation
    // all match.
    const int from = std::max(0, int(m_history.size()) - SymbolMemory);
    auto repeats = [&](const VimPicture& p) {
        return std::any_of(m_history.begin() + from, m_history.end(), [&](const VimItem& item) {
            return item.picture.farbe == p.farbe && item.picture.typ == p.typ
                && item.picture.ausrichtung == p.ausrichtung;
        });
    };
    VimPicture p;
    for (int attempt = 0; attempt < MaxRedraws; ++attempt) {
        p.typ = int16(draw(VimFirstSymbolKind, VimLastSymbolKind));
        p.farbe = QString::number(VimColours[std::size_t(draw(1, 4) - 1)]);
        p.ausrichtung = int16(draw(0, 3));
        if (!repeats(p))
            return p;
    }
    // The fallback scans all 16 × 4 × 4 = 256 combinations in order. Should every one repeat, the
    // last combination tried is returned.
    for (int typ = VimFirstSymbolKind; typ <= VimLastSymbolKind; ++typ)
        for (int32 colour : VimColours)
            for (int16 a = 0; a < 4; ++a) {
                p.typ = int16(typ);
                p.farbe = QString::number(colour);
                p.ausrichtung = a;
                if (!repeats(p))
                    return p;
            }
    return p;
}

VimPicture VimRun::drawStoredPicture()
{
    const int from = std::max(0, int(m_history.size()) - PictureMemory);
    auto repeats = [&](int index) {
        return std::any_of(m_history.begin() + from, m_history.end(),
            [index](const VimItem& item) { return item.picture.grafikIndex == index; });
    };
    VimPicture p;
    p.typ = 0;
    int index = draw(0, VimStoredPictures - 1);
    for (int attempt = 1; attempt < MaxRedraws && repeats(index); ++attempt)
        index = draw(0, VimStoredPictures - 1);
    // Each pass tests the previous index before taking i, so the result is the lowest index not
    // among the last 50 items.
    for (int i = 0; i < VimStoredPictures && repeats(index); ++i)
        index = i;
    p.grafikIndex = int16(index);
    return p;
}

VimPicture VimRun::drawLetters()
{
    const int from = std::max(0, int(m_history.size()) - LetterMemory);
    auto repeats = [&](const QString& text) {
        return std::any_of(m_history.begin() + from, m_history.end(),
            [&text](const VimItem& item) { return item.picture.text == text; });
    };
    VimPicture p;
    p.typ = 1;
    for (int attempt = 0; attempt < MaxRedraws; ++attempt) {
        // Two capital letters, each drawn from character codes 65 to 90.
        p.text = QString(QChar(draw(65, 90))) + QChar(draw(65, 90));
        if (!repeats(p.text))
            return p;
    }
    // The fallback scans AA, AB, … ZZ, 676 pairs against at most 50 remembered ones.
    for (int i = 0; i < 26 * 26 && repeats(p.text); ++i)
        p.text = QString(QChar(65 + i / 26)) + QChar(65 + i % 26);
    return p;
}

void VimRun::newItem(int box, bool pictureBox)
{
    VimPicture picture;
    if (pictureBox) {
        // imageTypes 2 always gives a stored picture, 0 a coin toss, and any other value a symbol.
        bool stored = m_imageTypes == 2;
        if (m_imageTypes == 0)
            stored = draw(0, 1) == 1;
        picture = stored ? drawStoredPicture() : drawSymbol();
    } else {
        picture = drawLetters();
    }
    VimItem item;
    item.picture = picture;
    // The item's history index is the history size before the push; the box shows its number
    // straight away.
    item.number = int16(draw(10, 99));
    m_boxes[std::size_t(box)] = { picture, QString::number(item.number) };
    m_history.push_back(item);
}

int VimRun::drawQuestion(int box)
{
    const int n = int(m_history.size());
    // At level 0 the range is every item older than this round's two new ones: with n items, box 2
    // may ask up to n-3 and box 3 up to n-4. A level L above 0 gives a window of four, for example
    // n 10, L 2 and box 2 give 3 to 6.
    int upper = n - box - 1;
    int lower = 0;
    if (m_level > 0) {
        upper = n - box - m_level;
        lower = std::max(0, upper - 3);
    }
    auto unaskedBetween = [this](int from, int to) {
        for (int k = std::max(0, from); k <= to && k < int(m_history.size()); ++k)
            if (!m_history[std::size_t(k)].abgefragt)
                return true;
        return false;
    };
    // Returns -1 when no unasked item exists anywhere from 0 to upper, which also guarantees that
    // the loop below ends.
    if (upper < 0 || !unaskedBetween(0, upper))
        return -1;
    // The range widens towards older items by one before every hundredth draw.
    for (int attempt = 1;; ++attempt) {
        if (attempt % 100 == 0 && lower > 0)
            --lower;
        // Once the range has widened to 0 and 10000 draws have failed, the oldest unasked item is
        // taken.
        if (lower == 0 && attempt > MaxRedraws) {
            for (int k = 0; k <= upper; ++k)
                if (!m_history[std::size_t(k)].abgefragt)
                    return k;
        }
        const int k = draw(lower, upper);
        if (!m_history[std::size_t(k)].abgefragt)
            return k;
    }
}

void VimRun::endRound()
{
    // An answer still expected in box 2 adds two unanswered questions; one still expected in box 3
    // adds one.
    if (m_antwortstatus == 1)
        m_unanswered = int16(m_unanswered + 2);
    else if (m_antwortstatus == 2)
        m_unanswered = int16(m_unanswered + 1);
    nextRound();
}

void VimRun::nextRound()
{
    // History holds 0 or 4 items only at the start of rounds one and two, which therefore show
    // four new items.
    const bool fourNew = m_history.size() == 0 || m_history.size() == 4;
    ++m_rounds;
    m_antwortstatus = 0;
    // One row shows letters, the other symbols or stored pictures.
    const int s = draw(0, 1);
    const int newBoxes = fourNew ? 4 : 2;
    for (int b = 0; b < newBoxes; ++b) {
        // s 0 puts pictures in boxes 0 and 2 and letters in boxes 1 and 3; s 1 does the reverse.
        const bool pictureBox = (s == 0 && (b == 0 || b == 2)) || (s == 1 && (b == 1 || b == 3));
        newItem(b, pictureBox);
    }
    if (fourNew)
        return;
    for (int q = 2; q <= 3; ++q) {
        const int k = drawQuestion(q);
        m_asked[std::size_t(q - 2)] = k;
        if (k < 0) {
            // A box with nothing left to ask shows kind -1, which Bild leaves white, and no
            // number.
            m_boxes[std::size_t(q)] = { VimPicture { -1 }, QString() };
            continue;
        }
        VimItem& item = m_history[std::size_t(k)];
        // Marking the item as asked keeps any later question from picking it again.
        item.abgefragt = true;
        m_boxes[std::size_t(q)] = { item.picture, Question };
    }
    if (m_asked[0] >= 0)
        m_antwortstatus = 1;
    else if (m_asked[1] >= 0)
        m_antwortstatus = 2;
}

void VimRun::Taste(QChar zeichen)
{
    if (m_antwortstatus != 1 && m_antwortstatus != 2)
        return;
    const int box = m_antwortstatus == 1 ? 2 : 3;
    QString& label = m_boxes[std::size_t(box)].numberText;
    // Typing replaces "?", and a third digit is ignored. Clear, or Back on a single digit,
    // restores "?", and confirm does nothing while only "?" shows.
    if (label == Question)
        label.clear();
    if (label.size() < 2 && zeichen >= QLatin1Char('0') && zeichen <= QLatin1Char('9'))
        label += zeichen;
    if (zeichen == VimClear || (zeichen == VimBack && label.size() == 1))
        label = Question;
    if (zeichen == VimBack && label.size() == 2)
        label.chop(1);
    if (zeichen == VimConfirm && !label.isEmpty() && label != Question) {
        const int asked = m_asked[std::size_t(box - 2)];
        const bool right = asked >= 0 && label.toInt() == m_history[std::size_t(asked)].number;
        if (right)
            m_right = int16(m_right + 1);
        else
            m_wrong = int16(m_wrong + 1);
        // Each confirm counts once as right or wrong. The answer then moves to box 3 if that box
        // asked an item; otherwise no answer is expected.
        m_antwortstatus = box == 2 && m_asked[1] >= 0 ? 2 : 0;
    }
    if (label.isEmpty())
        label = Question;
}

} // namespace cv
