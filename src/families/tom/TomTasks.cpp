/*
 * Holds the model of a run: the picture places, the direction strings and factors that steer the
 * reticles, the lamp and problem state, and the counters that scoring reads. Keys and the joystick
 * only set directions, factors, lamp answers or typed digits; the window's ticks then move
 * pictures, sample coverage, light lamps and raise or judge problems. resetForRun leaves places
 * alone and place leaves counters alone, so a run needs both.
 */
#include "TomTasks.h"

#include "core/Random.h"

#include "TomKeys.h"

#include <cmath>
#include <limits>

namespace cv {

namespace {

// Counters stop at the largest 16-bit value.
void countUp(int16& counter)
{
    // Saturates at 32767 instead of wrapping, so a long run cannot turn a count negative.
    if (counter < std::numeric_limits<int16>::max())
        ++counter;
}

// A uniform whole number from 10 to box - picture - 10, drawn with heights for the
// horizontal places of the right box too, as the test always has.
double startPlace(RandomSource& random, int box, int picture)
{
    // For the cross, 407 - 25 - 10 = 372 gives places 10 to 372; for the reticle, 407 - 68 - 10 =
    // 329.
    return TomDraw(random, 10, box - picture - 10);
}

// A cross drifts by its step; it reverses at the limits 10 and size - 10 and is put back
// at the far limit.
void drift(double& place, int& step, int box)
{
    const int size = TomRun::CrossSize;
    // Trace at the far limit: place 370 with step 2 in box 407 gives 372, and 372 + 25 >= 397, so
    // the step becomes -2 and the place is set to 372. At the near limit only the step reverses:
    // place 11 with step -2 stays at 9.
    place += step;
    if (place <= 10 || place + size >= box - 10)
        step = -step;
    if (place + size >= box - 10)
        place = box - 10 - size;
}

// A reticle moves 6 pixels times its factor while its near edge is above -4 (backwards)
// or its far edge short of the box size plus 10 (forwards).
void steer(double& place, bool backwards, bool forwards, float factor, int picture, int box)
{
    // Backwards wins when both flags are set. Trace with factor 1: a place of -3 moves to -9, then
    // -9 - 6 = -15 is not above -10, so the reticle stops there. A factor of 0 keeps it still.
    if (backwards && place - 6 > -10)
        place -= 6 * double(factor);
    else if (forwards && place + picture < box + 10)
        place += 6 * double(factor);
}

bool overlaps(double a, int aSize, double b, int bSize)
{
    // Edges that meet count as overlap: a = 0 with size 68 and b = 68 give 68 >= 68, so the result
    // is true.
    return a + aSize >= b && b + bSize >= a;
}

} // namespace

int TomDraw(RandomSource& random, int lo, int hi)
{
    // floor rather than int truncation keeps negative ranges even: lo -2, hi 2 and u = 0.1 give
    // floor(-1.5) = -2, where truncation would give -1. With hi = lo - 1 the width is 0 and the
    // result is lo.
    const double u = double(random.next());
    return int(std::floor(double(hi - lo + 1) * u + lo));
}

QString TomProblem::text() const
{
    return QStringLiteral("%1 %2 %3 = ?").arg(a).arg(symbol).arg(b);
}

TomProblem TomMakeProblem(int k, RandomSource& random)
{
    TomProblem p;
    switch (k) {
    case 1:
        p.symbol = QStringLiteral("+");
        p.a = TomDraw(random, 1, 80);
        p.b = TomDraw(random, 1, 80);
        p.result = p.a + p.b;
        break;
    case 2:
        p.symbol = QStringLiteral("-");
        p.a = TomDraw(random, 1, 120);
        // From 1 to a - 1; 1 when a is 1, so 1 - 1 = 0 occurs.
        p.b = TomDraw(random, 1, p.a - 1);
        p.result = p.a - p.b;
        break;
    case 3:
        p.symbol = QString(QChar(0x00B7));
        p.a = TomDraw(random, 1, 10);
        p.b = TomDraw(random, 1, 10);
        p.result = p.a * p.b;
        break;
    default: {
        p.symbol = QString(QChar(0x00F7));
        // Built backwards from the quotient so the division is exact: x 7 and y 6 give 42 divided
        // by 6, with result 7.
        const int x = TomDraw(random, 1, 10);
        const int y = TomDraw(random, 1, 10);
        p.a = x * y;
        p.b = y;
        p.result = x;
        break;
    }
    }
    return p;
}

void TomRun::resetForRun()
{
    deckungLinksTreffer = deckungLinksFehler = 0;
    deckungRechtsTreffer = deckungRechtsFehler = 0;
    lampenRichtig = lampenFalsch = 0;
    rechnenRichtig = rechnenFalsch = 0;
    // Reset to 1 because the joystick lowers the factors, and the arrow keys move the right
    // reticle at whatever factor is held.
    faktorXVisierRechts = faktorYVisierRechts = 1.0f;
    // A direction left over from the previous run (a key held at its end, the joystick)
    // must not drive this run's reticles before the candidate touches a key.
    richtungVisierLinks.clear();
    richtungXVisierRechts.clear();
    richtungYVisierRechts.clear();
    m_litLamp = 0;
    m_lampAnswered = false;
    m_problemShown = false;
    m_problem = TomProblem {};
    m_answer.clear();
}

void TomRun::place(RandomSource& random)
{
    // Horizontal places in the left box are fixed and centred: (98 - 25) / 2 - 1 = 35.5 for the
    // cross and (98 - 66) / 2 = 16 for the reticle. The other six places are drawn in the order
    // written.
    kreuzLinksLeft = (LeftBoxWidth - CrossSize) / 2.0 - 1;
    visierLinksLeft = (LeftBoxWidth - ReticleWidth) / 2.0;
    kreuzLinksTop = startPlace(random, BoxHeight, CrossSize);
    visierLinksTop = startPlace(random, BoxHeight, ReticleHeight);
    kreuzRechtsLeft = startPlace(random, BoxHeight, CrossSize);
    visierRechtsLeft = startPlace(random, BoxHeight, ReticleHeight);
    kreuzRechtsTop = startPlace(random, BoxHeight, CrossSize);
    visierRechtsTop = startPlace(random, BoxHeight, ReticleHeight);
}

int TomRun::step(TomStep which) const
{
    switch (which) {
    case TomStep::Left:
        return m_schrittweiteKreuzLinks;
    case TomStep::RightX:
        return m_schrittweiteXKreuzRechts;
    default:
        return m_schrittweiteYKreuzRechts;
    }
}

void TomRun::setStep(TomStep which, int value)
{
    switch (which) {
    case TomStep::Left:
        m_schrittweiteKreuzLinks = value;
        break;
    case TomStep::RightX:
        m_schrittweiteXKreuzRechts = value;
        break;
    default:
        m_schrittweiteYKreuzRechts = value;
        break;
    }
}

int TomRun::nextStep(TomStep which, RandomSource& random)
{
    const int current = step(which);
    // A step of 2 draws from 1 to 2, and a step of 0 from -1 to 1; a step changes by at most 1 per
    // call and stays within -2..2.
    const int hi = std::min(current + 1, 2);
    const int lo = std::max(current - 1, -2);
    const int next = TomDraw(random, lo, hi);
    setStep(which, next);
    // The interval is drawn even when the new step is 0, so every call takes two draws; a standing
    // cross gets its next step after only 200 ms.
    const int interval = which == TomStep::Left ? TomDraw(random, 750, 1250) : TomDraw(random, 1500, 3000);
    return next == 0 ? 200 : interval;
}

void TomRun::moveTick()
{
    drift(kreuzLinksTop, m_schrittweiteKreuzLinks, BoxHeight);
    steer(visierLinksTop, richtungVisierLinks == QLatin1String("N"),
        richtungVisierLinks == QLatin1String("S"), 1.0f, ReticleHeight, BoxHeight);
    drift(kreuzRechtsLeft, m_schrittweiteXKreuzRechts, RightBoxWidth);
    drift(kreuzRechtsTop, m_schrittweiteYKreuzRechts, BoxHeight);
    steer(visierRechtsLeft, richtungXVisierRechts == QLatin1String("W"),
        richtungXVisierRechts == QLatin1String("O"), faktorXVisierRechts, ReticleWidth, RightBoxWidth);
    steer(visierRechtsTop, richtungYVisierRechts == QLatin1String("N"),
        richtungYVisierRechts == QLatin1String("S"), faktorYVisierRechts, ReticleHeight, BoxHeight);
}

void TomRun::sampleCoverage()
{
    // Each sample adds to exactly one counter per box, so the score is the share of samples
    // covered; the right box needs overlap on both axes.
    if (overlaps(visierLinksTop, ReticleHeight, kreuzLinksTop, CrossSize))
        ++deckungLinksTreffer;
    else
        ++deckungLinksFehler;
    if (overlaps(visierRechtsLeft, ReticleWidth, kreuzRechtsLeft, CrossSize)
        && overlaps(visierRechtsTop, ReticleHeight, kreuzRechtsTop, CrossSize))
        ++deckungRechtsTreffer;
    else
        ++deckungRechtsFehler;
}

void TomRun::keyDown(int code)
{
    // Cleared on every key, so after this call the flag is true only when this key was an F key.
    m_lampAnswered = false;
    switch (code) {
    case tom_vk::Q:
        richtungVisierLinks = QStringLiteral("N");
        break;
    case tom_vk::A:
        richtungVisierLinks = QStringLiteral("S");
        break;
    case tom_vk::Left:
        richtungXVisierRechts = QStringLiteral("W");
        break;
    case tom_vk::Right:
        richtungXVisierRechts = QStringLiteral("O");
        break;
    // The vertical arrows steer against their direction.
    case tom_vk::Up:
        richtungYVisierRechts = QStringLiteral("S");
        break;
    case tom_vk::Down:
        richtungYVisierRechts = QStringLiteral("N");
        break;
    default:
        if (code >= tom_vk::F1 && code <= tom_vk::F4) {
            answerLamp(code - tom_vk::F1 + 1);
        } else if (code == tom_vk::Back || (code >= tom_vk::Digit0 && code <= tom_vk::Digit0 + 9)
            || (code >= tom_vk::Numpad0 && code <= tom_vk::Numpad0 + 9)) {
            typeKey(code);
        }
        break;
    }
}

void TomRun::keyUp(int code)
{
    // Any code that is not an arrow, including F keys, digits and None, stops the left reticle.
    if (code == tom_vk::Left || code == tom_vk::Right)
        richtungXVisierRechts.clear();
    else if (code == tom_vk::Up || code == tom_vk::Down)
        richtungYVisierRechts.clear();
    else
        richtungVisierLinks.clear();
}

void TomRun::joystick(int32 x, int32 y)
{
    // The offsets are taken from the centre 32767.5 and rounded half to even under the default
    // mode, so x 0 gives -32768. The factor is then about 2.0 at either end, and 0 while the
    // offset is under about 4274. Both axes always get a direction, so at rest the reticle stands
    // because its factor is 0, not because its direction is empty.
    const double dx = std::nearbyint(double(x) - 65535.0 / 2);
    const double dy = std::nearbyint(double(y) - 65535.0 / 2);
    auto factor = [](double d) {
        const float f = float(std::abs(d) / 32767.5 * 2.3 - 0.3);
        return f < 0 ? 0.0f : f;
    };
    faktorXVisierRechts = factor(dx);
    faktorYVisierRechts = factor(dy);
    keyDown(dx < 0 ? tom_vk::Left : tom_vk::Right);
    keyDown(dy < 0 ? tom_vk::Up : tom_vk::Down);
}

void TomRun::answerLamp(int lamp)
{
    // Only another lamp lit makes the key wrong: the key of the lit lamp counts right, and
    // so does a key while every lamp is dark (each repetition of a held key as well).
    if (m_litLamp != 0 && m_litLamp != lamp)
        countUp(lampenFalsch);
    else
        countUp(lampenRichtig);
    m_litLamp = 0;
    m_lampAnswered = true;
}

void TomRun::typeKey(int code)
{
    // Keys typed while no problem is shown are dropped; Backspace on an empty answer leaves it
    // empty.
    if (!m_problemShown)
        return;
    if (code == tom_vk::Back) {
        m_answer.chop(1);
        return;
    }
    // Keypad codes start at 96, so code 100 gives 4, and top-row code 52 gives 4 as well.
    const int digit = code >= tom_vk::Numpad0 ? code - tom_vk::Numpad0 : code - tom_vk::Digit0;
    m_answer += QChar(u'0' + digit);
}

bool TomRun::lampTick(RandomSource& random)
{
    // The draw is taken on every tick, whether a lamp is lit or not; only a 10 while every lamp is
    // dark lights a lamp, and a second draw picks which one.
    const int z = TomDraw(random, 1, 10);
    if (z != 10 || m_litLamp != 0)
        return false;
    m_litLamp = TomDraw(random, 1, 4);
    return true;
}

void TomRun::lampTimeout()
{
    // Nothing is counted when the lamp was already answered, because answerLamp has set it dark.
    if (m_litLamp == 0)
        return;
    m_litLamp = 0;
    countUp(lampenFalsch);
}

bool TomRun::problemTick(RandomSource& random)
{
    if (m_problemShown)
        return false;
    if (TomDraw(random, 1, 10) != 10)
        return false;
    const int k = TomDraw(random, 1, 4);
    showProblem(TomMakeProblem(k, random));
    return true;
}

void TomRun::showProblem(const TomProblem& problem)
{
    m_problem = problem;
    m_problemShown = true;
    m_answer.clear();
}

void TomRun::judgeProblem()
{
    if (!m_problemShown)
        return;
    // Compared as text: for 37 + 12, typed 49 is right, while 049 or an empty answer counts wrong.
    if (m_answer == QString::number(m_problem.result))
        countUp(rechnenRichtig);
    else
        countUp(rechnenFalsch);
    m_problemShown = false;
    m_answer.clear();
}

} // namespace cv
