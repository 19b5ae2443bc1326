/*
 * Draws the letter sets and probes of the character memory test and judges the answers. A set is a
 * group of distinct letters. A probe is a group of quest letters, and it is a yes probe when it
 * shares a letter with the set. BgtRun steps through phases: startSet enters Set, endDisplay
 * enters Probe, answer enters Feedback (and moves on at once without feedback), and advance gives
 * the next probe or a new set. BgtKeyPoll turns key-held states into answers only on presses.
 */
#include "BgtSets.h"

#include "core/Random.h"

#include <limits>
#include <vector>

namespace cv {

namespace {

bool isVowel(QChar c)
{
    return c == u'A' || c == u'E' || c == u'I' || c == u'O' || c == u'U';
}

bool holdsSetLetter(const QStringList& set, const QStringList& probe)
{
    for (const QString& letter : probe)
        if (set.contains(letter))
            return true;
    return false;
}

// Takes `n` letters of `pool` in random order.
QStringList takeRandomly(QStringList pool, int n, RandomSource& random)
{
    QStringList taken;
    while (taken.size() < n && !pool.isEmpty()) {
        // qMin keeps the index inside the pool even when the float product reaches the pool's
        // size.
        const int at = qMin(int(float(pool.size()) * random.next()), int(pool.size()) - 1);
        taken.append(pool.takeAt(at));
    }
    return taken;
}

// n over k; 0 outside 0 <= k <= n.
double choose(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    double c = 1;
    for (int i = 1; i <= k; ++i)
        c = c * double(n - k + i) / double(i);
    return c;
}

QStringList alphabet(bool vowelsAllowed)
{
    QStringList letters;
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        if (vowelsAllowed || !isVowel(QChar(c)))
            letters.append(QString(QChar(c)));
    return letters;
}

} // namespace

BgtSizes BgtSizesOfMode(int mode, int numGiven, int numQuest)
{
    // Negative modes count as 0, and every mode above 3 takes the free sizes passed in.
    switch (qMax(mode, 0)) {
    case 0:
        return { 5, 1 };
    case 1:
        return { 5, 5 };
    case 2:
        return { 7, 5 };
    case 3:
        return { 7, 7 };
    default:
        return { numGiven, numQuest };
    }
}

int BgtAlphabetSize(bool vowelsAllowed)
{
    // 21 is 26 minus the five vowels that isVowel excludes.
    return vowelsAllowed ? 26 : 21;
}

bool BgtNoProbePossible(int given, int quest, bool vowelsAllowed)
{
    // A no probe needs quest letters outside the set: with 21 letters, given 7 and quest 7 it
    // holds, since 7 <= 14.
    return quest <= BgtAlphabetSize(vowelsAllowed) - given;
}

QChar BgtDrawLetter(RandomSource& random)
{
    // 65 is 'A' in ASCII; qMin caps the offset at 25, which is 'Z'.
    return QChar(char16_t(65 + qMin(int(26.0f * random.next()), 25)));
}

QStringList BgtDrawGroup(int n, bool vowelsAllowed, RandomSource& random)
{
    // The clamp lets the loop end, because without vowels only 21 distinct letters exist.
    n = qBound(0, n, BgtAlphabetSize(vowelsAllowed));
    QStringList group;
    while (group.size() < n) {
        const QChar letter = BgtDrawLetter(random);
        // Duplicate letters and excluded vowels are simply drawn again.
        if (group.contains(QString(letter)) || (!vowelsAllowed && isVowel(letter)))
            continue;
        group.append(QString(letter));
    }
    return group;
}

QString BgtCaption(const QStringList& group)
{
    return group.join(QLatin1Char(' '));
}

QStringList BgtMatchingLetters(const QStringList& set, const QStringList& probe)
{
    QStringList matching;
    for (const QString& letter : probe)
        if (set.contains(letter))
            matching.append(letter);
    return matching;
}

double BgtShareOfKind(int inside, int outside, int quest, bool yes)
{
    const double all = choose(inside + outside, quest);
    if (all <= 0)
        return 0;
    // This is the share of all probes that hold no set letter; with 21 letters, 7 inside and quest
    // 7 it is C(14,7) / C(21,7) = 3432 / 116280, about 0.03.
    const double none = choose(outside, quest) / all;
    return yes ? 1 - none : none;
}

QStringList BgtDrawProbe(const QStringList& set, int quest, bool vowelsAllowed, RandomSource& random)
{
    // Yes and no are each wanted about half of the time.
    bool wantYes = int(2.0f * random.next()) == 1;
    const QStringList letters = alphabet(vowelsAllowed);
    QStringList outside;
    QStringList inside;
    for (const QString& letter : letters)
        (set.contains(letter) ? inside : outside).append(letter);
    const bool yesPossible = !inside.isEmpty() && quest >= 1;
    const bool noPossible = quest <= outside.size();
    // When the wanted kind cannot exist, the other kind is taken; for example, a quest larger than
    // the outside letters forces a yes probe.
    if (wantYes && !yesPossible)
        wantYes = false;
    else if (!wantYes && !noPossible)
        wantYes = true;

    // Whole probes are drawn again until one is of the wanted kind, as long as about one
    // in BgtRedrawOdds or more is; rarer kinds (free sizes that leave a no probe few
    // letters) are built at once with the same distribution.
    const double share = BgtShareOfKind(int(inside.size()), int(outside.size()), quest, wantYes);
    if (share * BgtRedrawOdds >= 1.0) {
        // After BgtProbeAttempts misses, the direct build below takes over.
        for (int attempt = 0; attempt < BgtProbeAttempts; ++attempt) {
            QStringList probe = BgtDrawGroup(quest, vowelsAllowed, random);
            if (holdsSetLetter(set, probe) == wantYes)
                return probe;
        }
    }
    if (!wantYes)
        return takeRandomly(outside, quest, random);
    // A yes probe with k set letters, k drawn by the number of such probes.
    std::vector<double> ways;
    double total = 0;
    for (int k = 0; k <= quest; ++k) {
        // A yes probe needs at least one set letter, so k = 0 weighs 0; otherwise the weight is
        // the number of ways to pick k inside letters and quest - k outside letters.
        const double w = k == 0 ? 0 : choose(int(inside.size()), k) * choose(int(outside.size()), quest - k);
        ways.push_back(w);
        total += w;
    }
    // The pick falls into the band of one k, so each k is chosen in proportion to its number of
    // probes.
    double pick = double(random.next()) * total;
    int k = 0; // the last count with probes when rounding carries the pick past them all
    for (int j = 1; j <= quest; ++j) {
        if (ways[std::size_t(j)] <= 0)
            continue;
        k = j;
        if (pick < ways[std::size_t(j)])
            break;
        pick -= ways[std::size_t(j)];
    }
    QStringList probe = takeRandomly(inside, k, random);
    probe.append(takeRandomly(outside, quest - k, random));
    // The final shuffle keeps the set letters from always coming first.
    return takeRandomly(probe, int(probe.size()), random);
}

BgtJudgement BgtJudge(bool yes, const QStringList& set, const QStringList& probe, bool feedback)
{
    const QStringList matching = BgtMatchingLetters(set, probe);
    const bool holds = !matching.isEmpty();
    BgtJudgement j;
    // An answer is right when yes matches whether the probe shares a letter with the set.
    j.right = yes == holds;
    j.warning = !j.right;
    if (!feedback)
        return j;
    if (j.right)
        j.message = QStringLiteral("Input was right.");
    else if (yes)
        j.message = QStringLiteral("Input was wrong.\rThere are no analogue characters.");
    else if (matching.size() == 1)
        j.message = QStringLiteral("Input was wrong.\r\u00dcbereinstimmender Buchstabe: ") + matching.first();
    else
        j.message = QStringLiteral("Input was wrong.\r\u00dcbereinstimmende Buchstaben: ")
            + matching.join(QStringLiteral(", "));
    return j;
}

std::vector<bool> BgtKeyPoll::poll(bool yesDown, bool noDown)
{
    std::vector<bool> answers;
    if (yesDown) {
        // An answer counts only when a key goes from up to down; when both keys go down in one
        // poll, yes comes before no.
        if (!m_yesHeld)
            answers.push_back(true);
        m_yesHeld = true;
    } else {
        m_yesHeld = false;
    }
    if (noDown) {
        if (!m_noHeld)
            answers.push_back(false);
        m_noHeld = true;
    } else {
        m_noHeld = false;
    }
    return answers;
}

BgtRun::BgtRun(BgtSizes sizes, int probesPerSet, bool vowelsAllowed, bool feedback, RandomSource& random)
    : m_sizes(sizes)
    , m_probesPerSet(qMax(1, probesPerSet))
    , m_vowelsAllowed(vowelsAllowed)
    , m_feedback(feedback)
    , m_random(random)
{
}

void BgtRun::startSet()
{
    // Once the run is in the Ended phase, it draws no new set.
    if (m_phase == BgtPhase::Ended)
        return;
    m_probesOfSet = 0;
    m_set = BgtDrawGroup(m_sizes.given, m_vowelsAllowed, m_random);
    m_probe.clear();
    m_phase = BgtPhase::Set;
}

void BgtRun::endDisplay()
{
    // Only the Set phase moves on, so repeated calls draw no extra probes.
    if (m_phase != BgtPhase::Set)
        return;
    nextProbe();
}

void BgtRun::nextProbe()
{
    m_probe = BgtDrawProbe(m_set, m_sizes.quest, m_vowelsAllowed, m_random);
    ++m_probesOfSet;
    m_phase = BgtPhase::Probe;
}

std::optional<BgtJudgement> BgtRun::answer(bool yes)
{
    if (m_phase != BgtPhase::Probe)
        return std::nullopt;
    BgtJudgement j = BgtJudge(yes, m_set, m_probe, m_feedback);
    int16& count = j.right ? m_right : m_wrong;
    // The counts stop at the int16 maximum instead of wrapping.
    if (count < std::numeric_limits<int16>::max())
        ++count;
    m_phase = BgtPhase::Feedback;
    // Without feedback the run moves on at once, and the judgement is still returned.
    if (!m_feedback)
        advance();
    return j;
}

bool BgtRun::advance()
{
    if (m_phase != BgtPhase::Feedback)
        return false;
    // The result is true only when a new set has begun.
    if (m_probesOfSet < m_probesPerSet) {
        nextProbe();
        return false;
    }
    startSet();
    return true;
}

} // namespace cv
