/*
 * Runs the call-sign task's draws and scoring on one RandomSource. beginEvent rolls the previous
 * event's flags forward and builds the plan of signals and pairs. refreshKeypad charges a missed
 * answer and lays out the keys, and click scores against the current digit. The attended ear, the
 * announced flag, the digits and the counters persist in the object from event to event.
 */
#include "MtcCallSign.h"

#include "core/Random.h"

#include <cmath>

namespace cv {

namespace {

int drawBelow(int n, RandomSource& random)
{
    // floor(n · r), which lies in 0..n−1 for r in [0, 1).
    return int(std::floor(double(n) * double(random.next())));
}

QChar letter(RandomSource& random)
{
    // 0..25 is added to 65, the code of 'A', giving A to Z.
    return QChar(char16_t(drawBelow(26, random) + 65));
}

QChar digit(int d)
{
    return QChar(char16_t('0' + d));
}

// The counters stop at the largest 16-bit number.
void increment(int16& counter)
{
    if (counter < 32767)
        ++counter;
}

} // namespace

QString MtcCharFile(QChar letter)
{
    return QStringLiteral("snd/voice1e/char/") + letter.toUpper() + QStringLiteral(".wav");
}

QString MtcSignalFile(int ear)
{
    return ear == 0 ? QStringLiteral("snd/voice1e/stereo/signal_l.wav")
                    : QStringLiteral("snd/voice1e/stereo/signal_r.wav");
}

QString MtcStereoFile(int ear, QChar item)
{
    return QStringLiteral("snd/voice1e/stereo/") + QLatin1Char(ear == 0 ? 'l' : 'r') + item.toLower()
        + QStringLiteral(".wav");
}

void MtcCallSign::drawOwnCallSign(RandomSource& random)
{
    m_eigenes[0] = letter(random);
    // The second letter is redrawn until it differs from the first.
    do
        m_eigenes[1] = letter(random);
    while (m_eigenes[1] == m_eigenes[0]);
}

QString MtcCallSign::ownCallSignCaption() const
{
    return QString(m_eigenes[0]) + QLatin1Char(' ') + m_eigenes[1];
}

QString MtcCallSign::earSignal()
{
    // Each signal flips the ear and marks it as announced for this event.
    m_aktivesOhr = m_aktivesOhr == 0 ? 1 : 0;
    m_ohrAngesagt = true;
    return MtcSignalFile(m_aktivesOhr);
}

MtcPair MtcCallSign::pair(QChar attended, QChar other) const
{
    if (m_aktivesOhr == 0)
        return { MtcStereoFile(0, attended), MtcStereoFile(1, other) };
    return { MtcStereoFile(0, other), MtcStereoFile(1, attended) };
}

MtcEventPlan MtcCallSign::beginEvent(RandomSource& random)
{
    MtcEventPlan plan;
    m_vorigerEigenerRuf = m_eigenerRuf;
    m_eigenerRuf = false;
    m_vorigeZahl = m_aktuelleZahl;
    m_aktuelleZahl = int16(drawBelow(10, random));

    // The first event announces its ear: the signal turns the drawn ear into the other.
    if (m_aktivesOhr == -1) {
        // For example, a draw of 0 is flipped to 1 by the signal, so the first event attends the
        // right ear and plays the right-ear signal.
        m_aktivesOhr = int16(drawBelow(2, random));
        plan.earSignals.push_back(earSignal());
    }
    // A change once in ten events, never right after an announcement.
    if (drawBelow(10, random) + 1 == 1 && !m_ohrAngesagt)
        plan.earSignals.push_back(earSignal());
    else
        m_ohrAngesagt = false;

    const QChar other1 = letter(random);
    const QChar other2 = letter(random);
    const QChar otherDigit = digit(drawBelow(10, random));
    // One event in six is an own-call-sign event.
    plan.own = drawBelow(6, random) + 1 == 1;
    if (plan.own) {
        // The attended ear hears the own letters and the current digit, while the other ear hears
        // freshly drawn items.
        plan.pairs = { pair(m_eigenes[0], other1), pair(m_eigenes[1], other2),
            pair(digit(m_aktuelleZahl), otherDigit) };
    } else {
        const QChar first = letter(random);
        QChar second;
        do
            second = letter(random);
        while (second == first);
        const QChar attendedDigit = digit(drawBelow(10, random));
        plan.pairs = { pair(first, other1), pair(second, other2), pair(attendedDigit, otherDigit) };
    }
    return plan;
}

void MtcCallSign::refreshKeypad(RandomSource& random)
{
    const int richtigeZahl = m_aktuelleZahl;
    // A missed own call sign counts wrong, unless the new digit is the missed one or no
    // answer has been counted in the run yet.
    if (m_vorigerEigenerRuf && !m_beantwortet && m_vorigeZahl != richtigeZahl && m_richtig + m_falsch != 0)
        increment(m_falsch);

    // p is the key that shows the correct digit. Every other key redraws until its digit differs
    // from the correct one and from all keys before it.
    const int p = drawBelow(6, random);
    for (int i = 0; i < 6; ++i) {
        if (i == p) {
            m_keys[i] = richtigeZahl;
            continue;
        }
        int d = 0;
        bool taken = true;
        while (taken) {
            d = drawBelow(10, random);
            taken = d == richtigeZahl;
            for (int k = 0; k < i && !taken; ++k)
                taken = m_keys[k] == d;
        }
        m_keys[i] = d;
    }
}

void MtcCallSign::click(int index)
{
    // An index outside 0..5 counts as no digit and so scores wrong.
    const int d = index >= 0 && index < 6 ? m_keys[index] : -1;
    // A click counts right only during an own-call-sign event and only when its digit matches.
    // Every other click counts wrong, including a repeated click on the right key.
    if (d >= 0 && d == m_aktuelleZahl && m_eigenerRuf)
        increment(m_richtig);
    else
        increment(m_falsch);
    // Marking the event answered stops refreshKeypad from charging it as missed.
    m_beantwortet = true;
}

} // namespace cv
