#pragma once
// The character memory test's task logic, without windows: memory sets and probes of
// distinct capital letters, the answer judged against them with its feedback text, the
// key poll's one-answer-per-press rule and the order set, display time, probes, next set.
// Random numbers come from the injected generator.
#include "core/Types.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace cv {

class RandomSource;

struct BgtSizes {
    int given = 0; // letters of a memory set
    int quest = 0; // letters of a probe
};

// Modes 0 to 3: 5/1, 5/5, 7/5, 7/7; mode 4 the free sizes. A mode below 0 is mode 0, one
// above 4 is mode 4.
BgtSizes BgtSizesOfMode(int mode, int numGiven, int numQuest);

// 26 letters, 21 without the vowels A, E, I, O, U ("Y" is no vowel).
int BgtAlphabetSize(bool vowelsAllowed);
// True when a probe of `quest` letters can avoid a set of `given` letters.
bool BgtNoProbePossible(int given, int quest, bool vowelsAllowed);

// One letter, each of "A" to "Z" with chance 1/26.
QChar BgtDrawLetter(RandomSource& random);
// `n` distinct letters in the order drawn, without vowels unless allowed. n is at most
// the size of the alphabet in use.
QStringList BgtDrawGroup(int n, bool vowelsAllowed, RandomSource& random);
// The letters with one blank between two of them ("K R T M W").
QString BgtCaption(const QStringList& group);

// The probe letters that are in the set, in probe order.
QStringList BgtMatchingLetters(const QStringList& set, const QStringList& probe);

// Redraws of a whole probe before the probe is built straight from the letters that fit.
inline constexpr int BgtProbeAttempts = 1000;
// A kind rarer than one probe in this many is built straight away, not redrawn.
inline constexpr double BgtRedrawOdds = 50;

// The share of the probes of `quest` distinct letters, from `inside` set letters and
// `outside` others, that hold a set letter (`yes`) or none.
double BgtShareOfKind(int inside, int outside, int quest, bool yes);

// A probe of `quest` distinct letters: with chance 1/2 one that holds a set letter,
// otherwise one that holds none, every probe of the kind equally likely. When no probe of
// the wanted kind exists, the other kind. Whole probes are redrawn until one is of the
// kind; a kind rarer than one in BgtRedrawOdds is built from the letters that fit.
QStringList BgtDrawProbe(const QStringList& set, int quest, bool vowelsAllowed, RandomSource& random);

struct BgtJudgement {
    bool right = false;
    // Empty unless feedback was asked for. Lines are separated by a carriage return.
    QString message;
    bool warning = false; // the exclamation icon; otherwise information
};

// A yes or no answer to `probe`: yes is right when the probe holds a set letter.
BgtJudgement BgtJudge(bool yes, const QStringList& set, const QStringList& probe, bool feedback);

// The key poll every 100 ms: J, Y and Z are one yes key, N the no key; a key held down
// answers once. The answers of one poll, yes before no.
class BgtKeyPoll {
public:
    // `yesDown`: any yes key down or pressed since the last poll; likewise `noDown`.
    std::vector<bool> poll(bool yesDown, bool noDown);

private:
    bool m_yesHeld = false;
    bool m_noHeld = false;
};

enum class BgtPhase {
    Waiting, // before the first set (countdown)
    Set, // a memory set on show
    Probe, // a probe waits for its answer
    Feedback, // an answer was judged; the next probe or set comes on advance()
    Ended,
};

// One run's sets, probes and counts.
class BgtRun {
public:
    BgtRun(BgtSizes sizes, int probesPerSet, bool vowelsAllowed, bool feedback, RandomSource& random);

    BgtPhase phase() const { return m_phase; }
    const QStringList& set() const { return m_set; }
    const QStringList& probe() const { return m_probe; }
    int probesOfSet() const { return m_probesOfSet; }
    int16 right() const { return m_right; }
    int16 wrong() const { return m_wrong; }
    const BgtSizes& sizes() const { return m_sizes; }

    // A new memory set; its display time starts.
    void startSet();
    // The display time is over: the first probe of the set.
    void endDisplay();
    // An answer to the probe on show; nothing outside the probe phase. With feedback the
    // run waits in the feedback phase for advance(); otherwise it has advanced already.
    std::optional<BgtJudgement> answer(bool yes);
    // After an answer: the next probe, or a new set after the set's last probe. True when
    // a new set was drawn (its display time starts).
    bool advance();
    void end() { m_phase = BgtPhase::Ended; }

private:
    void nextProbe();

    BgtSizes m_sizes;
    int m_probesPerSet;
    bool m_vowelsAllowed;
    bool m_feedback;
    RandomSource& m_random;
    BgtPhase m_phase = BgtPhase::Waiting;
    QStringList m_set;
    QStringList m_probe;
    int m_probesOfSet = 0;
    int16 m_right = 0;
    int16 m_wrong = 0;
};

} // namespace cv
