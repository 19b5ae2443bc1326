/*
 * Generates and solves gear-train tasks. GearGenerator builds a chain of wheels one at a time.
 * Each attempt draws a task type, a target wheel count and a tooth pitch, and GeneriereRadradien
 * turns these into a list of allowed radii. placeWheel then adds wheels on new or shared axles,
 * removing the last two wheels when one overlaps or the chain outgrows the drawing area. resume
 * runs this in slices of a work budget, counted in random draws and checks, so a caller can spread
 * the search over several calls. finishTask centres the chain and computes the solution with
 * AktuelleLoesungErmitteln, and the belt functions give the geometry of a belt between two
 * pulleys.
 */
#include "ZrGears.h"

#include "ZrMaths.h"

#include "families/common/NumberText.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace cv::zr {

// Divides the circumference by the pitch, rounds to the nearest whole tooth count (ties to even in
// the default rounding mode) and clamps the result into int16. A zero, negative or NaN pitch gives
// 0.
int16 AnzZaehneBeiRadius(float r, float zahnteilung)
{
    if (!(zahnteilung > 0))
        return 0;
    const float teeth = Umfang(r) / zahnteilung;
    return static_cast<int16>(std::clamp(std::nearbyint(double(teeth)), -32768.0, 32767.0));
}

std::vector<float> GeneriereRadradien(int modus, int radius, int radiusVar, float zahnteilung)
{
    std::vector<float> radii;
    if (!(zahnteilung > 0))
        return radii;
    // Steps the circumference from the smallest radius to the largest, one pitch at a time, so
    // each step adds one whole tooth. The 0.001 allows for float drift at the top end, and
    // MaxWheels caps the list.
    const float umin = static_cast<float>(double(radius - radiusVar) * 2 * Pi);
    const float umax = static_cast<float>(double(radius + radiusVar) * 2 * Pi);
    int16 lastTeeth = 0;
    for (float u = umin; u <= umax + 0.001f && int(radii.size()) < MaxWheels; u += zahnteilung) {
        const float r = static_cast<float>(double(u) / (2 * Pi));
        // Mode 0 keeps every step. Other modes keep the first step and then only radii whose tooth
        // count rounds to double the last kept one, so the kept radii go 12, 24, 48 teeth and so
        // on.
        if (modus == 0) {
            radii.push_back(r);
            continue;
        }
        const int16 teeth = AnzZaehneBeiRadius(r, zahnteilung);
        if (radii.empty()) {
            radii.push_back(r);
            lastTeeth = teeth;
        } else if (lastTeeth != 0 && ZrRoundHalfEven(double(teeth) / double(lastTeeth), 2) == 2.0) {
            radii.push_back(r);
            lastTeeth = teeth;
        }
    }
    return radii;
}

float NaechstKleinererRadradius(const std::vector<float>& radii, float r)
{
    // The radii come from GeneriereRadradien in ascending order, so scanning from the back returns
    // the largest one not above r. Returns 0 when every radius is larger.
    for (auto it = radii.rbegin(); it != radii.rend(); ++it)
        if (*it <= r)
            return *it;
    return 0;
}

float NaechstGroessererRadradius(const std::vector<float>& radii, float r)
{
    // Returns the smallest radius not below r, or 0 when every radius is smaller.
    for (float entry : radii)
        if (entry >= r)
            return entry;
    return 0;
}

namespace {
bool conflicts(const Rad& a, const Rad& b)
{
    const float dx = a.X - b.X;
    const float dy = a.Y - b.Y;
    const float dist = std::sqrt(dx * dx + dy * dy);
    // Two wheels conflict when their centres are closer than both radii plus Clearance.
    return a.Radius + b.Radius + Clearance > dist;
}
} // namespace

bool AnordnungUeberschneidungsfrei(const std::vector<Rad>& wheels, int n)
{
    const Rad& w = wheels.at(std::size_t(n));
    // The new gearwheel meshes with a gearwheel on a pulley's axle: that pulley lies
    // around the mesh by construction.
    const bool onPulleyAxle = n >= 2 && wheels[n].Art == Gearwheel && wheels[n - 1].Art == Gearwheel
        && wheels[n - 2].isPulley() && wheels[n - 1].Achse == wheels[n - 2].Achse;
    // Skips the wheel itself, its chain neighbours (which touch it by construction) and every
    // wheel on its own axle.
    for (int i = 0; i < int(wheels.size()); ++i) {
        if (i == n || i == n - 1 || i == n + 1 || wheels[i].Achse == w.Achse)
            continue;
        if (onPulleyAxle && i == n - 2)
            continue;
        if (conflicts(wheels[i], w))
            return false;
    }
    return true;
}

namespace {
struct Box {
    float left = 0, right = 0, top = 0, bottom = 0;
};
Box boxOf(const std::vector<Rad>& wheels)
{
    Box b;
    for (const Rad& w : wheels) {
        // The box starts at zero on every side, so the origin always lies inside it.
        b.left = std::min(b.left, w.X - w.Radius);
        b.right = std::max(b.right, w.X + w.Radius);
        b.top = std::min(b.top, w.Y - w.Radius);
        b.bottom = std::max(b.bottom, w.Y + w.Radius);
    }
    return b;
}
} // namespace

bool AnordnungPasstInZeichenbereich(const std::vector<Rad>& wheels)
{
    const Box b = boxOf(wheels);
    // Only the size is checked, not the position; AnordnungZentrieren moves the chain into place
    // later.
    return b.right - b.left <= AreaWidth && b.bottom - b.top <= AreaHeight;
}

void AnordnungZentrieren(std::vector<Rad>& wheels)
{
    const Box b = boxOf(wheels);
    // Shifts every wheel so that the box's centre lands on the origin.
    const float cx = (b.right + b.left) / 2;
    const float cy = (b.bottom + b.top) / 2;
    for (Rad& w : wheels) {
        w.X -= cx;
        w.Y -= cy;
    }
}

QPointF compassPoint(float x, float y, float r, float angle)
{
    // Compass angle: 0 points up (toward negative y) and angles run clockwise, so 90 gives (x + r,
    // y).
    const float a = DegToRad(angle);
    return { double(x) + double(r) * std::sin(double(a)), double(y) - double(r) * std::cos(double(a)) };
}

namespace {
// The compass angle a as an arc angle: degrees anticlockwise from 3 o'clock.
float arcAngle(float compass)
{
    return 90 - compass;
}

Arc arcBetween(QPointF centre, float radius, float startCompass, float endCompass)
{
    const float start = arcAngle(startCompass);
    // The span is the anticlockwise sweep from start to end, folded into 0..360.
    float span = std::fmod(arcAngle(endCompass) - start, 360.0f);
    if (span < 0)
        span += 360;
    return { centre, radius, start, span };
}

struct BeltPair {
    float xb, yb, rb, xs, ys, rs, d, theta;
};

BeltPair beltPair(float x1, float y1, float r1, float x2, float y2, float& r2)
{
    // With equal radii, the open belt's d / (1 - rs/rb) would divide by zero. The second radius is
    // lowered by 0.001 instead, and the change reaches the caller through the reference.
    if (r1 == r2)
        r2 -= 0.001f;
    BeltPair p {};
    const bool firstIsBig = r1 >= r2;
    p.xb = firstIsBig ? x1 : x2;
    p.yb = firstIsBig ? y1 : y2;
    // Both radii grow by 2, so the belt runs just outside the pulleys.
    p.rb = (firstIsBig ? r1 : r2) + 2;
    p.xs = firstIsBig ? x2 : x1;
    p.ys = firstIsBig ? y2 : y1;
    p.rs = (firstIsBig ? r2 : r1) + 2;
    p.d = std::sqrt((p.xb - p.xs) * (p.xb - p.xs) + (p.yb - p.ys) * (p.yb - p.ys));
    // theta is the compass direction from the big centre to the small one. With the small pulley
    // straight below the big one it is 180, and with the small pulley to the left it is 270.
    // Coinciding centres leave it at 0.
    if (p.yb != p.ys) {
        p.theta = -RadToDeg(std::atan((p.xb - p.xs) / (p.yb - p.ys)));
        if (p.ys > p.yb)
            p.theta += 180;
    } else if (p.xs < p.xb) {
        p.theta = 270;
    } else if (p.xs > p.xb) {
        p.theta = 90;
    }
    return p;
}
} // namespace

BeltGeometry openBelt(float x1, float y1, float r1, float x2, float y2, float& r2)
{
    const BeltPair p = beltPair(x1, y1, r1, x2, y2, r2);
    BeltGeometry g;
    g.rb = p.rb;
    g.rs = p.rs;
    g.theta = p.theta;
    // Open belt: reach is the distance from the big centre to the point where the two outer
    // tangents meet, and alpha = acos(rb / reach) is the tangent points' angle off theta, the same
    // on both pulleys. For rb 40, rs 20 and d 100: reach is 200 and alpha is 78.46 degrees.
    g.reach = p.d / (1 - p.rs / p.rb);
    if (g.reach != 0)
        g.alphaBig = g.alphaSmall = RadToDeg(ArcCos(p.rb / g.reach));
    const float t = p.theta, a = g.alphaBig;
    g.runs[0] = QLineF(compassPoint(p.xb, p.yb, p.rb, t + a), compassPoint(p.xs, p.ys, p.rs, t + a));
    g.runs[1] = QLineF(compassPoint(p.xb, p.yb, p.rb, t - a), compassPoint(p.xs, p.ys, p.rs, t - a));
    // Each arc wraps the side facing away from the other pulley: 360 - 2a on the big one and 2a on
    // the small one (203 and 157 degrees in the example).
    g.bigArc = arcBetween(QPointF(p.xb, p.yb), p.rb, t - a, t + a);
    g.smallArc = arcBetween(QPointF(p.xs, p.ys), p.rs, t + a, t - a);
    return g;
}

BeltGeometry crossedBelt(float x1, float y1, float r1, float x2, float y2, float& r2)
{
    const BeltPair p = beltPair(x1, y1, r1, x2, y2, r2);
    BeltGeometry g;
    g.rb = p.rb;
    g.rs = p.rs;
    g.theta = p.theta;
    // The inner tangents cross at the point that divides d in the ratio rb : rs, and reach and ls
    // are its distances from the two centres. For rb 40, rs 20 and d 90: reach is 60, ls is 30,
    // and both angles are acos(2/3), 48.19 degrees.
    g.reach = p.d * p.rb / (p.rb + p.rs);
    const float ls = p.d - g.reach;
    if (g.reach != 0)
        g.alphaBig = RadToDeg(ArcCos(p.rb / g.reach));
    if (ls != 0)
        g.alphaSmall = RadToDeg(ArcCos(p.rs / ls));
    const float t = p.theta, ab = g.alphaBig, as = g.alphaSmall;
    // On the small pulley the angles are measured from t + 180, the direction back toward the big
    // centre. Each run joins opposite sides of the two pulleys, which makes the runs cross.
    g.runs[0] = QLineF(compassPoint(p.xb, p.yb, p.rb, t + ab), compassPoint(p.xs, p.ys, p.rs, t + 180 + as));
    g.runs[1] = QLineF(compassPoint(p.xb, p.yb, p.rb, t - ab), compassPoint(p.xs, p.ys, p.rs, t + 180 - as));
    g.bigArc = arcBetween(QPointF(p.xb, p.yb), p.rb, t - ab, t + ab);
    // Both arcs sweep 360 minus twice their own angle.
    g.smallArc = arcBetween(QPointF(p.xs, p.ys), p.rs, t + 180 - as, t + 180 + as);
    return g;
}

// Pulleys come in pairs in chain order, so a pulley with an odd number of pulleys before it closes
// a pair: the 2nd, the 4th, and so on.
bool isSecondOfBeltPair(const std::vector<Rad>& wheels, int i)
{
    if (!wheels.at(std::size_t(i)).isPulley())
        return false;
    int before = 0;
    for (int k = 0; k < i; ++k)
        if (wheels[k].isPulley())
            ++before;
    return before % 2 == 1;
}

// ---------------------------------------------------------------------------------------

double ZRGeschwindigkeitRunden(float wert)
{
    // Searches the powers of two from 2^20 down to 2^-19 and returns the first whose band of plus
    // or minus a third contains the value: 3.1 gives 4 and 0.45 gives 0.5. A value in no band
    // gives 0.
    for (double e = 20; e > -20; e -= 1) {
        const double p = std::pow(2.0, e);
        const float lower = static_cast<float>(p - p * 0.333);
        const float upper = static_cast<float>(p + p * 0.333);
        if (lower <= wert && wert <= upper)
            return p;
    }
    return 0;
}

std::vector<int> wheelDirections(const GearTask& task)
{
    std::vector<int> dirs;
    if (task.wheels.empty())
        return dirs;
    // antrieb 1 turns the first wheel clockwise (+1), and any other value anticlockwise (-1).
    // Moving to a new axle flips the direction for a gearwheel mesh or a crossed belt. An open
    // belt keeps the direction, and so do wheels on the same axle.
    int dir = task.antrieb == 1 ? 1 : -1;
    dirs.push_back(dir);
    for (std::size_t i = 1; i < task.wheels.size(); ++i) {
        const Rad& w = task.wheels[i];
        if (w.Achse != task.wheels[i - 1].Achse && (w.Art == Gearwheel || w.Art == CrossedBelt))
            dir = -dir;
        dirs.push_back(dir);
    }
    return dirs;
}

QString AktuelleLoesungErmitteln(GearTask& task)
{
    const int count = int(task.wheels.size());
    switch (task.type) {
    case 0:
    case 1: {
        const std::vector<int> dirs = wheelDirections(task);
        if (dirs.empty())
            return {};
        // Type 0 asks for the last wheel's direction, with "L" meaning anticlockwise. Type 1 lists
        // every zero-based wheel index turning the asked way, joined by ";" as checkAnswer
        // expects.
        if (task.type == 0)
            return dirs.back() < 0 ? QStringLiteral("L") : QStringLiteral("R");
        const int asked = task.gefragteRichtung == 1 ? 1 : -1;
        QStringList turning;
        for (int i = 0; i < count; ++i)
            if (dirs[i] == asked)
                turning << QString::number(i);
        return turning.join(QLatin1Char(';'));
    }
    case 3:
    case 4:
    case 5: {
        if (count == 0)
            return {};
        // Fills task.speeds relative to the first wheel. Crossing to another axle multiplies by
        // the radius ratio prev/new, rounded to four decimals, and then snaps to a power of two;
        // wheels on the same axle keep the speed. Radii 40 then 20 give 2.
        task.speeds.assign(std::size_t(count), 1.0f);
        float v = 1;
        for (int i = 1; i < count; ++i) {
            const Rad& prev = task.wheels[i - 1];
            const Rad& w = task.wheels[i];
            if (w.Achse != prev.Achse) {
                const float ratio = static_cast<float>(ZrRoundHalfEven(double(prev.Radius / w.Radius), 4));
                v = static_cast<float>(ZRGeschwindigkeitRunden(ratio * v));
            }
            task.speeds[i] = v;
        }
        if (task.type == 3)
            return v < 1 ? QStringLiteral("L") : (v == 1 ? QStringLiteral("G") : QStringLiteral("S"));
        if (task.type == 4)
            return AlsBruch(double(v), true);
        // Both extremes start at wheel 0's speed of 1. The <= and >= tests hand ties to the later
        // wheel.
        int slowest = 0, fastest = 0;
        float slow = 1, fast = 1;
        for (int i = 0; i < count; ++i) {
            if (task.speeds[i] <= slow) {
                slow = task.speeds[i];
                slowest = i;
            }
            if (task.speeds[i] >= fast) {
                fast = task.speeds[i];
                fastest = i;
            }
        }
        return QString::number(task.gefragtSchnellstes == 1 ? fastest : slowest);
    }
    default:
        return {};
    }
}

// ---------------------------------------------------------------------------------------

GearGenerator::GearGenerator(RandomSource& random)
    : m_random(random)
{
}

int16 GearGenerator::integer(int low, int high) const
{
    // Each draw counts one unit of work toward resume's budget. For r below 1, the floor of (high
    // - low + 1) * r + low lies in low..high: integer(0, 3) with r = 0.6 gives 2.
    ++m_work;
    const double r = m_random.next();
    return static_cast<int16>(std::floor(double(high - low + 1) * r + double(low)));
}

float GearGenerator::single(float low, float high) const
{
    ++m_work;
    const float r = m_random.next();
    const float v = static_cast<float>(double(low) + (double(high) - double(low)) * double(r));
    // The drawn value is rounded to six decimals.
    return static_cast<float>(ZrRoundHalfEven(double(v), 6));
}

// Rules in order of priority. After an odd run of trailing pulleys, the wheel repeats the last
// wheel's kind to close the pair. A gearwheel on a pulley's axle is followed by a gearwheel. The
// second wheel copies the first, and wheels from soll - 1 on copy their predecessor. Otherwise the
// kind is drawn at random from the allowed ones, with a gearwheel twice as likely.
int16 GearGenerator::kindOf(int n, int soll) const
{
    int pulleysAtEnd = 0;
    if (n >= 2)
        for (int k = n - 1; k >= 0 && m_wheels[k].isPulley(); --k)
            ++pulleysAtEnd;
    if (pulleysAtEnd % 2 == 1)
        return m_wheels[n - 1].Art; // the second pulley of the pair
    if (n >= 2 && m_wheels[n - 1].Art == Gearwheel && m_wheels[n - 2].isPulley())
        return Gearwheel; // meshes with the gearwheel on the pulley's axle
    if (n == 1)
        return m_wheels[0].Art;
    if (n >= soll - 1)
        return n == 0 ? int16(Gearwheel) : m_wheels[n - 1].Art;
    const auto& kinds = m_params.kinds;
    // With no kind allowed, a gearwheel is used, so the loop below is never entered without an
    // allowed kind.
    if (!kinds[0] && !kinds[1] && !kinds[2])
        return Gearwheel;
    for (;;) {
        const int d = integer(0, 3);
        if (d <= 1 && kinds[0])
            return Gearwheel;
        if (d == 2 && kinds[1])
            return OpenBelt;
        if (d == 3 && kinds[2])
            return CrossedBelt;
    }
}

// A change between gearwheel and pulley stays on the previous wheel's axle. A pulley after an odd
// number of pulleys closes a pair and goes to a new axle, while one opening a pair shares the
// axle. A gearwheel after a gearwheel meshes on a new axle.
bool GearGenerator::newAxle(int n, int16 art) const
{
    const int16 before = m_wheels[n - 1].Art;
    if ((art == Gearwheel) != (before == Gearwheel))
        return false; // the kind changes on the axle of the wheel before
    if (art != Gearwheel) {
        int pulleys = 0;
        for (int k = 0; k < n; ++k)
            if (m_wheels[k].isPulley())
                ++pulleys;
        return pulleys % 2 == 1; // completes a pair
    }
    return true;
}

// Removed wheels carry axle -1 and are excluded by the >= 0 test.
int GearGenerator::wheelsOnAxle(int32 axle) const
{
    int count = 0;
    for (const Rad& w : m_wheels)
        if (w.Achse >= 0 && w.Achse == axle)
            ++count;
    return count;
}

// Returns the index of the nearest earlier wheel on another axle, whose angle placeWheel turns
// from, or 0 if there is none.
int GearGenerator::lastOnOtherAxle(int n, int32 axle) const
{
    for (int k = n - 1; k >= 0; --k)
        if (m_wheels[k].Achse != axle)
            return k;
    return 0;
}

// Starts a fresh chain and places its first wheel. It returns false when the drawn settings allow
// no chain, and resume treats that as giving up.
bool GearGenerator::startAttempt()
{
    ++m_attempts;
    m_wheels.clear();
    m_radii.clear();
    m_task = GearTask {};
    // The target count is drawn from raeder plus or minus raederVar and capped at MaxWheels.
    m_soll = std::min<int>(
        integer(m_params.raeder - m_params.raederVar, m_params.raeder + m_params.raederVar), MaxWheels);
    const int basisZaehne = integer(m_params.zaehne - m_params.zaehneVar, m_params.zaehne + m_params.zaehneVar);
    // Settings that allow no tooth or no radius give no task at all.
    if (basisZaehne <= 0 || m_params.radius <= 0 || m_params.radius - m_params.radiusVar <= 0)
        return false;
    // The pitch is the circumference at the base radius divided by the base tooth count: radius 50
    // with 20 teeth gives 15.71.
    m_zahnteilung = static_cast<float>(double(m_params.radius) * 2 * Pi / basisZaehne);
    m_task.zahnHoehe = m_zahnteilung * 0.8f;
    m_task.type = m_types[std::size_t(integer(0, int(m_types.size()) - 1))];
    // Only types 0, 1, 3, 4 and 5 build a chain. Any other type goes straight to finishTask with
    // no wheels.
    m_chain = m_task.type == 0 || m_task.type == 1 || (m_task.type >= 3 && m_task.type <= 5);
    if (!m_chain)
        return true;
    // Direction tasks (types 0 and 1) use every pitch step as a radius. Speed tasks use the
    // doubling list.
    m_mode = m_task.type <= 1 ? 0 : 1;
    m_radii = GeneriereRadradien(m_mode, m_params.radius, m_params.radiusVar, m_zahnteilung);
    if (m_radii.empty())
        return false;

    Rad first;
    first.Art = kindOf(0, m_soll);
    first.Achse = m_achsenAnzahl++;
    first.Radius = anyRadius();
    first.Zaehne = AnzZaehneBeiRadius(first.Radius, m_zahnteilung);
    first.Winkel = single(0, 359.999f);
    m_wheels.push_back(first);
    m_i = 1;
    m_backtracks = 0;
    return true;
}

float GearGenerator::anyRadius() const
{
    return m_radii[std::size_t(integer(0, int(m_radii.size()) - 1))];
}

GearGenerator::Attempt GearGenerator::placeWheel()
{
    const int radiusLow = m_params.radius - m_params.radiusVar;
    const int radiusHigh = m_params.radius + m_params.radiusVar;
    const int n = int(m_wheels.size());
    const Rad& prev = m_wheels[n - 1];
    Rad w;
    w.Art = kindOf(n, m_soll);
    w.Achse = newAxle(n, w.Art) ? m_achsenAnzahl++ : prev.Achse;
    const bool sameAxle = w.Achse == prev.Achse;

    if (!sameAxle) {
        // A wheel on a new axle takes any radius from the list.
        w.Radius = anyRadius();
    } else {
        // Two wheels of one axle differ by at least the clearance. In speed tasks the
        // radius stays on the list, so that every ratio is a power of two.
        int k = 0;
        do {
            // The draw chooses at random between a radius at least 8 below the previous one and
            // one at least 8 above it, snapped to the list. When the list has nothing on that
            // side, mode 1 takes the list's end and mode 0 the end of the range. After 200 tries
            // the last pick stands even if it is closer than 8.
            if (integer(0, 1) == 1) {
                w.Radius = NaechstKleinererRadradius(m_radii, single(float(radiusLow), prev.Radius - 8));
                if (w.Radius == 0)
                    w.Radius = m_mode == 1 ? m_radii.front() : float(radiusLow);
            } else {
                w.Radius = NaechstGroessererRadradius(m_radii, single(prev.Radius + 8, float(radiusHigh)));
                if (w.Radius == 0)
                    w.Radius = m_mode == 1 ? m_radii.back() : float(radiusHigh);
            }
            ++k;
        } while (std::fabs(w.Radius - prev.Radius) < 8 && k < 200);
    }

    // Only the step between the two pulleys of a belt pair gets a gap of 60 to 160.
    if (w.isPulley() && prev.isPulley() && !sameAxle)
        w.Abstand = single(60, 160);

    if (sameAxle) {
        w.X = prev.X;
        w.Y = prev.Y;
    } else {
        // The new centre lies at prev.Radius + w.Radius + gap from the previous centre, in the
        // compass direction prev.Winkel.
        const float d = prev.Radius + w.Radius + w.Abstand;
        const float a = DegToRad(prev.Winkel);
        w.X = static_cast<float>(double(prev.X) + double(d) * std::sin(double(a)));
        w.Y = static_cast<float>(double(prev.Y) - double(d) * std::cos(double(a)));
    }

    if (w.Art == Gearwheel) {
        w.Zaehne = AnzZaehneBeiRadius(w.Radius, m_zahnteilung);
        // When two gearwheels mesh, f is the previous wheel's tooth phase at its direction angle,
        // as a fraction of one tooth. The new wheel's phase is derived from f and scaled by the
        // radius ratio. Otherwise the phase is drawn at random within one tooth.
        if (prev.Art == Gearwheel && prev.Zaehne != 0) {
            float t = 360.0f / float(prev.Zaehne);
            const float f = RestWert(360 + prev.Winkel - prev.Anschlusswinkel, t) / t;
            w.Anschlusswinkel = static_cast<float>((double(prev.Winkel) + 180)
                + (double(prev.Radius) / double(w.Radius)) * double(t) * (double(f) - 0.5));
        } else if (w.Zaehne != 0) {
            w.Anschlusswinkel = single(0, static_cast<float>(360.0 / w.Zaehne));
        }
    }

    // The next direction turns by at most 90 degrees either way from the last wheel on another
    // axle.
    w.Winkel = single(-90, 90) + m_wheels[std::size_t(lastOnOtherAxle(n, w.Achse))].Winkel;
    m_wheels.push_back(w);

    // The two checks below walk every wheel placed so far.
    m_work += 2 * qint64(m_wheels.size());
    if (!AnordnungUeberschneidungsfrei(m_wheels, int(m_wheels.size()) - 1)) {
        // Backing off needs at least two placed wheels and must stay within MaxBacktracks;
        // otherwise the attempt fails.
        if (m_i < 2 || m_backtracks >= MaxBacktracks)
            return Attempt::Failed;
        const std::size_t size = m_wheels.size();
        // Setting the axles to -1 removes them from wheelsOnAxle's count before up to two unused
        // top axle numbers are handed back.
        m_wheels[size - 1].Achse = -1;
        m_wheels[size - 2].Achse = -1;
        m_i -= 2;
        // Gives back the axle numbers no remaining wheel uses.
        for (int twice = 0; twice < 2; ++twice)
            if (wheelsOnAxle(m_achsenAnzahl - 1) == 0)
                --m_achsenAnzahl;
        m_wheels.resize(size - 2);
        ++m_backtracks;
    }
    // A chain too large for the drawing area also loses its last two wheels.
    if (!AnordnungPasstInZeichenbereich(m_wheels)) {
        if (m_i < 2 || m_backtracks >= MaxBacktracks)
            return Attempt::Failed;
        m_i -= 2;
        m_wheels.resize(m_wheels.size() - 2);
        ++m_backtracks;
    }
    // m_i stays equal to the wheel count: a back-off removes two wheels and has already lowered
    // m_i by two.
    ++m_i;
    return Attempt::Done;
}

void GearGenerator::finishTask()
{
    if (m_chain) {
        // Centring runs before the solution so that the stored task holds the final positions.
        AnordnungZentrieren(m_wheels);
        // The belt of two equal pulleys runs with the earlier one 0.001 smaller.
        for (int i = 1; i < int(m_wheels.size()); ++i)
            if (isSecondOfBeltPair(m_wheels, i) && m_wheels[i].Radius == m_wheels[i - 1].Radius)
                m_wheels[i - 1].Radius -= 0.001f;
    }
    m_task.wheels = m_wheels;
    m_task.radii = m_radii;
    // The driving direction and the asked direction or extreme are drawn after the chain is
    // complete, and the solution is then computed from the final wheels.
    m_task.antrieb = integer(0, 1);
    if (m_task.type == 1)
        m_task.gefragteRichtung = integer(0, 1);
    if (m_task.type == 5)
        m_task.gefragtSchnellstes = integer(0, 1);
    m_task.solution = AktuelleLoesungErmitteln(m_task);
}

void GearGenerator::begin(const ChainParams& params, const std::vector<int16>& types)
{
    m_params = params;
    // An empty type list means type 0 only. begin draws nothing itself; resume does the work.
    m_types = types.empty() ? std::vector<int16> { 0 } : types;
    m_attempts = 0;
    m_inAttempt = false;
    m_progress = Progress::Working;
    m_task = GearTask {};
}

GearGenerator::Progress GearGenerator::resume(qint64 work)
{
    // Runs until the task is Ready, the generator has GaveUp, or the work counter reaches the
    // budget. An attempt in progress survives between calls through m_inAttempt, m_i and m_wheels.
    // Work is counted inside placements, so a slice can run past its budget by one placement.
    const qint64 until = m_work + work;
    while (m_progress == Progress::Working) {
        if (m_work >= until)
            break;
        if (!m_inAttempt) {
            // MaxAttempts caps the number of restarts, and a false startAttempt gives up at once
            // without retrying.
            if (m_attempts >= MaxAttempts || !startAttempt()) {
                m_progress = Progress::GaveUp;
                break;
            }
            m_inAttempt = true;
        }
        bool failed = false;
        while (m_chain && m_i <= m_soll - 1 && m_work < until) {
            if (placeWheel() == Attempt::Failed) {
                failed = true;
                break;
            }
        }
        // A failed attempt is followed by a new attempt within the same slice.
        if (failed) {
            m_inAttempt = false;
            continue;
        }
        // When no wheel is still missing, the slice does not stop here and goes on to finishTask.
        if (m_chain && m_i <= m_soll - 1)
            break; // the slice's work is done; the attempt goes on in the next one
        m_inAttempt = false;
        finishTask();
        m_progress = Progress::Ready;
    }
    return m_progress;
}

std::optional<GearTask> GearGenerator::takeTask()
{
    if (m_progress != Progress::Ready)
        return std::nullopt;
    // One task per begin: after it is taken the state reads GaveUp, so a second call returns
    // nothing.
    m_progress = Progress::GaveUp;
    return std::move(m_task);
}

std::optional<GearTask> GearGenerator::generate(const ChainParams& params, const std::vector<int16>& types)
{
    begin(params, types);
    // A budget of half the maximum lets the search finish in one call, and the halving keeps
    // m_work + work from overflowing.
    resume(std::numeric_limits<qint64>::max() / 2);
    return takeTask();
}

} // namespace cv::zr
