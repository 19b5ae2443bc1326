/*
 * Generates and judges the rounds of the acoustical memory test. AkmPattern turns a block pattern
 * into three block lengths, and every block lookup below goes through blockStart with 1-based
 * block numbers. AkmNewRound draws a series with AkmSeries, then four variants with AkmVariant.
 * AkmVariant picks an alteration kind and applies a swap, a sound-alike replacement or a block
 * exchange to a copy of the series. AkmRoundSteps turns a round into spoken characters and pauses
 * scaled by AkmPausesFor. AkmJudgeRow compares each block of each variant with the series and
 * checks the 12 answer cells against that. All randomness passes through AkmDraw on the caller's
 * RandomSource.
 */
#include "AkmSeries.h"

#include "families/common/NumberText.h"

#include "core/Random.h"

#include <cmath>
#include <utility>

namespace cv {

AkmPattern AkmPattern::of(int blockmuster)
{
    // Pattern 3 and any unknown value give the default lengths 3, 3, 2.
    switch (blockmuster) {
    case 0:
        return { { 2, 2, 1 } };
    case 1:
        return { { 2, 2, 2 } };
    case 2:
        return { { 3, 2, 2 } };
    case 4:
        return { { 3, 3, 3 } };
    default:
        return { { 3, 3, 2 } };
    }
}

int AkmPattern::blockStart(int block) const
{
    // Sums the lengths of the blocks before `block`: with lengths {3, 2, 2}, block 3 starts at 5
    // and block 1 at 0.
    int start = 0;
    for (int k = 1; k < block; ++k)
        start += lengths[std::size_t(k - 1)];
    return start;
}

bool AkmPattern::endsBlock(int position) const
{
    // Positions are 1-based: with {3, 2, 2}, the blocks end at 3, 5 and 7.
    return position == lengths[0] || position == lengths[0] + lengths[1] || position == characters();
}

QString AkmBlockText(int blockmuster)
{
    static const char* const texts[] = { "AB-CD-E", "AB-CD-EF", "ABC-DE-FG", "ABC-DEF-GH", "ABC-DEF-GHJ" };
    if (blockmuster < 0 || blockmuster > 4)
        return {};
    return QString::fromLatin1(texts[blockmuster]);
}

int AkmDraw(RandomSource& random, int low, int high)
{
    // For example, low 1, high 7 and a draw of 0.5 give floor(7 * 0.5 + 1) = 4.
    return int(std::floor(double(high - low + 1) * double(random.next()) + double(low)));
}

namespace {

bool isVowel(QChar c)
{
    switch (c.toLower().unicode()) {
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
        return true;
    default:
        return false;
    }
}

// The first and the last 0-based position of block `block`.
std::pair<int, int> blockSpan(const AkmPattern& pattern, int block)
{
    const int s = pattern.blockStart(block);
    return { s, s + pattern.lengths[std::size_t(block - 1)] - 1 };
}

} // namespace

QString AkmSeries(RandomSource& random, const AkmPattern& pattern, bool withDigits, bool noVowels)
{
    // Codes 48 to 57 are the digits; anything above 57 is moved up by 7, so 58 becomes 'A' and 83
    // becomes 'Z'. With digits there are 36 equally likely characters, without them 26 letters.
    const int lo = withDigits ? 48 : 58;
    const int hi = 83;
    QString series;
    for (int k = 0; k < pattern.characters(); ++k) {
        QChar c;
        do {
            int x = AkmDraw(random, lo, hi);
            if (x > 57)
                x += 7;
            c = QChar(x);
        } while (noVowels && isVowel(c));
        series.append(c);
    }
    return series;
}

int AkmDrawVariantType(RandomSource& random)
{
    // Folding 4 into 1 and 5 into 2 gives a swap and a sound-alike replacement 2/7 each, a block
    // exchange 1/7, and no change (6 or 7) 2/7.
    const int type = AkmDraw(random, 1, 7);
    if (type == 4)
        return 1;
    if (type == 5)
        return 2;
    return type;
}

QString AkmSoundAlikeGroup(QChar letter)
{
    switch (letter.unicode()) {
    case 'B':
        return QStringLiteral("DPTE");
    case 'C':
        return QStringLiteral("GSZ");
    case 'D':
        return QStringLiteral("BPTE");
    case 'G':
        return QStringLiteral("KC");
    case 'I':
        return QStringLiteral("YJ");
    case 'J':
        return QStringLiteral("IY");
    case 'K':
        return QStringLiteral("CQGA");
    case 'M':
        return QStringLiteral("N");
    case 'N':
        return QStringLiteral("M");
    case 'P':
        return QStringLiteral("BDT");
    case 'Q':
        return QStringLiteral("UK");
    case 'S':
        return QStringLiteral("ZC");
    case 'T':
        return QStringLiteral("DPB");
    case 'Y':
        return QStringLiteral("JY");
    case 'Z':
        return QStringLiteral("SCY");
    default:
        return {};
    }
}

void AkmSwapInBlock(RandomSource& random, QString& variant, const AkmPattern& pattern, int block)
{
    const auto [s, e] = blockSpan(pattern, block);
    // A block of one character is left unchanged.
    if (e <= s)
        return; // one character has nothing to change places with
    int p1 = 0;
    int p2 = 0;
    do {
        p1 = AkmDraw(random, s, e);
        p2 = AkmDraw(random, s, e);
    } while (p1 == p2);
    const QChar c = variant[p1];
    variant[p1] = variant[p2];
    variant[p2] = c;
}

void AkmReplaceSoundAlike(
    RandomSource& random, QString& variant, const AkmPattern& pattern, int block, bool noVowels)
{
    const auto [s, e] = blockSpan(pattern, block);
    const int p = AkmDraw(random, s, e);
    const QChar c = variant[p];
    QChar replacement;
    if (c.isDigit()) {
        // A digit becomes any digit from 0 to 9, which may be the same one.
        replacement = QChar('0' + AkmDraw(random, 0, 9));
    } else {
        const QString group = AkmSoundAlikeGroup(c);
        const int length = int(group.size());
        // Picks the group or any letter with even odds when the group has letters. For a letter
        // with no group, length is 0, the draw is always 1, and any letter A to Z is taken.
        const int r = AkmDraw(random, 1, 2 * length);
        if (r <= length) {
            do {
                // The draw is 1-based, while the group is indexed from 0.
                replacement = group[AkmDraw(random, 1, length) - 1];
            } while (noVowels && isVowel(replacement));
        } else {
            do {
                replacement = QChar(AkmDraw(random, 65, 90));
            } while (noVowels && isVowel(replacement));
        }
    }
    variant[p] = replacement;
}

namespace {
void exchange(QString& variant, int firstStart, int secondStart, int length)
{
    for (int i = 0; i < length; ++i) {
        const QChar c = variant[firstStart + i];
        variant[firstStart + i] = variant[secondStart + i];
        variant[secondStart + i] = c;
    }
}
} // namespace

void AkmExchangeBlocks(RandomSource& random, QString& variant, const AkmPattern& pattern)
{
    const auto& len = pattern.lengths;
    // With three equal lengths, as in {2, 2, 2} or {3, 3, 3}, any two different blocks may change
    // places.
    if (len[0] == len[1] && len[1] == len[2]) {
        int b1 = 0;
        int b2 = 0;
        do {
            b1 = AkmDraw(random, 1, 3);
            b2 = AkmDraw(random, 1, 3);
        } while (b1 == b2);
        exchange(variant, pattern.blockStart(b1), pattern.blockStart(b2), len[0]);
        return;
    }
    // Otherwise the length held by at least two blocks is exchanged between the first adjacent
    // pair that has it: {3, 3, 2} exchanges blocks 1 and 2, {3, 2, 2} blocks 2 and 3, and {2, 2,
    // 1} blocks 1 and 2.
    const int threes = int(len[0] == 3) + int(len[1] == 3) + int(len[2] == 3);
    const int d = threes >= 2 ? 3 : 2;
    for (int k = 1; k <= 2; ++k) {
        if (len[std::size_t(k - 1)] == d && len[std::size_t(k)] == d) {
            exchange(variant, pattern.blockStart(k), pattern.blockStart(k + 1), d);
            return;
        }
        if (len[std::size_t(k - 1)] == d)
            break;
    }
}

QString AkmVariant(RandomSource& random, const QString& series, const AkmPattern& pattern, bool noVowels,
    AkmVariantKind* kind)
{
    QString variant = series;
    // A swap would leave a one-character block unchanged, so when a pattern has such a block, a
    // swap is never drawn for it.
    const bool blockOfOne = pattern.lengths[0] == 1 || pattern.lengths[1] == 1 || pattern.lengths[2] == 1;
    int type = 0;
    do {
        type = AkmDrawVariantType(random);
    } while (type == 1 && blockOfOne);

    if (type == 1 || type == 2) {
        bool altered = false;
        // Each block is altered with odds of one half; the pass repeats until at least one block
        // has been altered.
        while (!altered) {
            for (int block = 1; block <= 3; ++block) {
                if (AkmDraw(random, 1, 2) != 1)
                    continue;
                altered = true;
                if (type == 1)
                    AkmSwapInBlock(random, variant, pattern, block);
                else
                    AkmReplaceSoundAlike(random, variant, pattern, block, noVowels);
            }
        }
    } else if (type == 3) {
        AkmExchangeBlocks(random, variant, pattern);
    }
    // Draws of 6 and 7 are reported as None.
    if (kind)
        *kind = type <= 3 ? AkmVariantKind(type) : AkmVariantKind::None;
    return variant;
}

AkmRound AkmNewRound(RandomSource& random, const AkmPattern& pattern, bool withDigits, bool noVowels)
{
    AkmRound round;
    round.series = AkmSeries(random, pattern, withDigits, noVowels);
    // Each variant is drawn on its own from the series, so two variants may come out alike.
    for (QString& variant : round.variants)
        variant = AkmVariant(random, round.series, pattern, noVowels);
    return round;
}

AkmPauses AkmPausesFor(int ansagetempo)
{
    AkmPauses p;
    // Fast gives 600 in a block and 2750, 1100 and 4250 for the others. Normal keeps 800 and gives
    // 4250, 1700 and 4250. Slow gives 1080, 5750, 2300 and 5750.
    double inBlock = 1.0;
    double others = 1.0;
    switch (ansagetempo) {
    case 1:
        inBlock = 0.75;
        others = 0.55;
        break;
    case 2:
        others = 0.85;
        break;
    case 3:
        inBlock = 1.35;
        others = 1.15;
        break;
    default:
        // Any tempo other than 1 to 3 returns the base values without rounding.
        return p;
    }
    p.imBlock = int32(RoundHalfEven(p.imBlock * inBlock));
    p.nachReihe = int32(RoundHalfEven(p.nachReihe * others));
    p.nachBlock = int32(RoundHalfEven(p.nachBlock * others));
    p.nachVarianten = int32(RoundHalfEven(p.nachVarianten * others));
    return p;
}

int AkmWaitMs(int32 ms)
{
    // 1080 becomes 1000, and anything under 100 becomes no wait at all.
    return ms < 100 ? 0 : int(ms / 100) * 100;
}

std::vector<AkmStep> AkmRoundSteps(const AkmRound& round, const AkmPattern& pattern, const AkmPauses& pauses)
{
    std::vector<AkmStep> steps;
    auto pause = [&steps](int32 ms) { steps.push_back({ QChar(), AkmWaitMs(ms) }); };
    auto announce = [&](const QString& characters) {
        for (int k = 1; k <= pattern.characters(); ++k) {
            steps.push_back({ characters[k - 1], 0 });
            // The last character of a series or variant gets the nachBlock pause, so the series'
            // end is followed by nachBlock and then nachReihe.
            pause(pattern.endsBlock(k) ? pauses.nachBlock : pauses.imBlock);
        }
    };
    pause(1000);
    announce(round.series);
    pause(pauses.nachReihe);
    for (int v = 0; v < 4; ++v) {
        announce(round.variants[std::size_t(v)]);
        // After variants A to C, a second nachBlock follows the block-end pause.
        if (v != 3)
            pause(pauses.nachBlock);
    }
    // The 1000 ms waited at the round's start is taken off the final wait: 4250 at normal tempo
    // leaves 3250, which becomes 3200.
    pause(pauses.nachVarianten - 1000);
    return steps;
}

QString AkmVoiceFile(QChar character)
{
    // Digits use the number voice's folder, everything else the letter voice's. The path is
    // relative, for the program folder to be put in front of it.
    const QString folder = character.isDigit() ? QStringLiteral("/snd/voice1e/num/") : QStringLiteral("/snd/voice1e/char/");
    return folder + character + QStringLiteral(".wav");
}

bool AkmBlockEqual(const QString& series, const QString& variant, const AkmPattern& pattern, int block)
{
    const int s = pattern.blockStart(block);
    const int length = pattern.lengths[std::size_t(block - 1)];
    // Compares the same span of both strings, so a block exchanged with an equal block still
    // counts as equal.
    return series.mid(s, length) == variant.mid(s, length);
}

AkmRowJudgement AkmJudgeRow(const AkmRound& round, const AkmPattern& pattern, const std::array<bool, 12>& marked)
{
    AkmRowJudgement j;
    int cell = 0;
    for (int v = 0; v < 4; ++v) {
        // Cell index is v * 3 + block - 1 with v 0-based, so block 2 of variant C is cell 7. A
        // cell is right when its mark matches whether the block is equal.
        for (int block = 1; block <= 3; ++block, ++cell) {
            const bool equal = AkmBlockEqual(round.series, round.variants[std::size_t(v)], pattern, block);
            if (equal != marked[std::size_t(cell)])
                ++j.wrong;
            else
                ++j.right;
        }
    }
    return j;
}

} // namespace cv
