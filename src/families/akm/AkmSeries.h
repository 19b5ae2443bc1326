#pragma once
// The rounds of the acoustical memory test: a random series of 5 to 9 letters (and
// digits) in three blocks, four variants A to D of it (each left alone, with characters
// swapped inside blocks, with characters replaced by similar-sounding ones, or with two
// blocks exchanged), the spoken steps of a round with their pauses, and the judging of
// a row of the answer sheet.
#include "core/Types.h"

#include <QChar>
#include <QString>

#include <array>
#include <vector>

namespace cv {

class RandomSource;

// The block lengths of a block pattern 0 to 4 ("AB-CD-E" ... "ABC-DEF-GHJ").
struct AkmPattern {
    std::array<int, 3> lengths { 3, 3, 2 };

    static AkmPattern of(int blockmuster);
    int characters() const { return lengths[0] + lengths[1] + lengths[2]; }
    // 0-based position of the first character of block k (1 to 3).
    int blockStart(int block) const;
    // True when the 1-based position ends one of the three blocks.
    bool endsBlock(int position) const;
};

// "AB-CD-E" ... "ABC-DEF-GHJ" for the patterns 0 to 4; empty for any other.
QString AkmBlockText(int blockmuster);

// Int((high - low + 1) * Rnd + low).
int AkmDraw(RandomSource& random, int low, int high);

// A fresh series: with digits each of "0"-"9" and "A"-"Z" alike, else each letter;
// vowels are drawn again when they are left out.
QString AkmSeries(RandomSource& random, const AkmPattern& pattern, bool withDigits, bool noVowels);

// The alteration kinds of a variant.
enum class AkmVariantKind { Swap = 1, SoundAlike = 2, BlockExchange = 3, None = 6 };

// One draw of 1 to 7 with 4 counted as 1 and 5 as 2; 6 and 7 leave the variant alone.
int AkmDrawVariantType(RandomSource& random);

// The similar-sounding letters of a letter; empty when it has none.
QString AkmSoundAlikeGroup(QChar letter);

// Two different characters of block `block` change places.
void AkmSwapInBlock(RandomSource& random, QString& variant, const AkmPattern& pattern, int block);
// One character of block `block` becomes a similar-sounding letter or any letter (a
// digit: any digit).
void AkmReplaceSoundAlike(
    RandomSource& random, QString& variant, const AkmPattern& pattern, int block, bool noVowels);
// Two whole blocks change places.
void AkmExchangeBlocks(RandomSource& random, QString& variant, const AkmPattern& pattern);

// A variant of `series`; its kind goes to `kind` when asked for.
QString AkmVariant(RandomSource& random, const QString& series, const AkmPattern& pattern, bool noVowels,
    AkmVariantKind* kind = nullptr);

struct AkmRound {
    QString series;
    std::array<QString, 4> variants;
};

AkmRound AkmNewRound(RandomSource& random, const AkmPattern& pattern, bool withDigits, bool noVowels);

// The pauses of a round in ms, scaled by the announcement speed (1 fast, 2 normal,
// 3 slow; any other keeps the base values).
struct AkmPauses {
    int32 imBlock = 800; // after a character inside a block
    int32 nachReihe = 5000; // after the series
    int32 nachBlock = 2000; // after a block's last character, and between two variants
    int32 nachVarianten = 5000; // after variant D this less 1000
};
AkmPauses AkmPausesFor(int ansagetempo);
// A wait lasts whole steps of 100 ms, rounded down.
int AkmWaitMs(int32 ms);

// One step of a spoken round: a character to say, or a pause (character null).
struct AkmStep {
    QChar character;
    int ms = 0;
};
// The round as it sounds: 1000 ms at its start, the series, the four variants, each
// character followed by its pause, and the wait before the row is judged.
std::vector<AkmStep> AkmRoundSteps(const AkmRound& round, const AkmPattern& pattern, const AkmPauses& pauses);

// The voice file of a character below the program folder: digits in the number voice's
// folder, letters in the letter voice's.
QString AkmVoiceFile(QChar character);

// Block k (1 to 3) of the variant equals the same block of the series.
bool AkmBlockEqual(const QString& series, const QString& variant, const AkmPattern& pattern, int block);

// A row of the answer sheet: cell (v - 1) * 3 + k (0-based) marked says that block k of
// variant v equals the series'. A marked equal block and an empty changed block are
// right.
struct AkmRowJudgement {
    int right = 0;
    int wrong = 0;
};
AkmRowJudgement AkmJudgeRow(const AkmRound& round, const AkmPattern& pattern, const std::array<bool, 12>& marked);

} // namespace cv
