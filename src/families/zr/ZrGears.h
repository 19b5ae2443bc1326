#pragma once
// The gear-train model: a chain of wheels where every wheel after the first is driven by
// the one before it, on the same axle, by meshing teeth or by an open or crossed belt.
// The generator builds a chain wheel by wheel with retries and backtracking inside the
// arrangement area, centres it and poses a task of one of the enabled types with its
// solution. The layout checks, the belt geometry of the drawing and the solution live
// here too, apart from any window.
#include "core/Random.h"
#include "core/Types.h"

#include <QLineF>
#include <QPointF>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace cv::zr {

enum WheelKind : int16 { Gearwheel = 0, OpenBelt = 1, CrossedBelt = 2 };

// One wheel. Angles are compass degrees (0 up, growing clockwise), not normalised.
struct Rad {
    float X = 0;
    float Y = 0;
    float Radius = 0;
    int16 Zaehne = 0; // teeth of a gearwheel (and of wheel 0)
    float Anschlusswinkel = 0; // where the first tooth tip of a gearwheel lies
    float Winkel = 0; // the direction in which the next wheel on another axle is attached
    int16 Art = Gearwheel;
    int32 Achse = 0; // equal numbers share an axle
    float Abstand = 0; // extra gap of a belt pair, else 0

    bool isPulley() const { return Art != Gearwheel; }
};

// The arrangement area and its placement on the 807 x 611 drawing area.
inline constexpr float AreaWidth = 748;
inline constexpr float AreaHeight = 551;
inline constexpr float AreaMargin = 30;
inline constexpr float OriginX = AreaMargin + AreaWidth / 2; // 404
inline constexpr float OriginY = AreaMargin + AreaHeight / 2; // 305.5
inline constexpr float Clearance = 8;
inline constexpr int MaxWheels = 500;
inline constexpr int MaxAttempts = 200;
inline constexpr int MaxBacktracks = 200;

// The chain parameters (after the level presets) and the enabled wheel kinds.
struct ChainParams {
    int raeder = 0;
    int raederVar = 0;
    int radius = 0;
    int radiusVar = 0;
    int zaehne = 0;
    int zaehneVar = 0;
    std::array<bool, 3> kinds { true, true, true };
};

// Teeth of a wheel of radius r at the tooth pitch `zahnteilung`.
int16 AnzZaehneBeiRadius(float r, float zahnteilung);
// The radii of a task: mode 0 one tooth apart, mode 1 doubling tooth counts; ascending,
// at most MaxWheels entries.
std::vector<float> GeneriereRadradien(int modus, int radius, int radiusVar, float zahnteilung);
// The largest entry not above r / the smallest not below r; 0 when there is none.
float NaechstKleinererRadradius(const std::vector<float>& radii, float r);
float NaechstGroessererRadradius(const std::vector<float>& radii, float r);
// Whether wheel n keeps the clearance from every wheel that is neither its index
// neighbour nor on its axle. A gearwheel meshing with a gearwheel that sits on a belt
// pulley's axle is not compared with that pulley.
bool AnordnungUeberschneidungsfrei(const std::vector<Rad>& wheels, int n);
bool AnordnungPasstInZeichenbereich(const std::vector<Rad>& wheels);
// Moves the chain so that the bounding box of its circles is centred on 0, 0.
void AnordnungZentrieren(std::vector<Rad>& wheels);

// The point at compass angle `angle` and distance r from (x, y).
QPointF compassPoint(float x, float y, float r, float angle);

// An arc of the drawing: centre, radius, start in degrees anticlockwise from 3 o'clock and
// the anticlockwise span.
struct Arc {
    QPointF centre;
    float radius = 0;
    float startDeg = 0;
    float spanDeg = 0;
};

// A belt around two pulleys: its two straight runs and its arcs around the big and the
// small pulley, 2 pixels outside both.
struct BeltGeometry {
    float rb = 0; // belt radius at the big pulley
    float rs = 0;
    float theta = 0; // compass direction from the big centre to the small one
    float alphaBig = 0;
    float alphaSmall = 0;
    float reach = 0; // open: distance to the outer tangents' meeting point; crossed: to the crossing
    std::array<QLineF, 2> runs;
    Arc bigArc;
    Arc smallArc;
};
// Wheel 1 and wheel 2 of a belt; equal radii first lower r2 by 0.001 (in the caller's
// variable), so that the two always differ.
BeltGeometry openBelt(float x1, float y1, float r1, float x2, float y2, float& r2);
BeltGeometry crossedBelt(float x1, float y1, float r1, float x2, float y2, float& r2);

// A posed task.
struct GearTask {
    std::vector<Rad> wheels;
    int16 type = 0; // 0 .. 5
    int16 antrieb = 0; // wheel 0 turns: 0 anticlockwise, 1 clockwise
    int16 gefragteRichtung = 0; // type 1: 1 asks for the clockwise wheels
    int16 gefragtSchnellstes = 0; // type 5: 1 asks for the fastest wheel
    float zahnHoehe = 0;
    QString solution;
    std::vector<float> speeds; // relative to wheel 0 (types 3 to 5)
    std::vector<float> radii; // the radius list the chain was built from
};

// The second pulley of a belt pair: a pulley with an odd number of pulleys before it.
bool isSecondOfBeltPair(const std::vector<Rad>& wheels, int i);

// The speed snapped to the power of two whose band (+/- 0.333 of it) holds it, 2^20 down
// to 2^-19; 0 when no band does.
double ZRGeschwindigkeitRunden(float wert);
// Every wheel's direction: -1 anticlockwise, +1 clockwise.
std::vector<int> wheelDirections(const GearTask& task);
// The solution text of the task; fills `speeds` for types 3 to 5.
QString AktuelleLoesungErmitteln(GearTask& task);

// The work the run window lets one slice of a task's making do before its event loop
// runs again (random draws and wheel checks; 1 to 3.5 ms on this kind of machine). A chain
// of the three levels is made in one slice; user-defined chains of up to 60 wheels can
// take hundreds.
inline constexpr qint64 SliceWork = 100000;

class GearGenerator {
public:
    explicit GearGenerator(RandomSource& random);

    // A new task of one of `types` (type 0 when the list is empty); none after
    // MaxAttempts failed attempts or for parameters that allow no wheel at all.
    std::optional<GearTask> generate(const ChainParams& params, const std::vector<int16>& types);

    // The same task made in slices, so that a window can let its event loop run between
    // them: begin(), then resume() until it no longer says Working; a Ready task is
    // taken with takeTask(). A slice stops once it has done about `work` units (a random
    // draw is one, a check over the chain one per wheel); the draws, and so the task,
    // are those of generate() however the work is sliced.
    enum class Progress { Working, Ready, GaveUp };
    void begin(const ChainParams& params, const std::vector<int16>& types);
    Progress resume(qint64 work);
    std::optional<GearTask> takeTask();

    // Numbers of axles handed out so far; never reset.
    int32 axleCount() const { return m_achsenAnzahl; }
    // The number of attempts of the last generation.
    int attempts() const { return m_attempts; }

private:
    enum class Attempt { Done, Failed };
    // A new attempt with wheel 0 placed; false when the settings allow no task.
    bool startAttempt();
    // Places wheel m_i (or backtracks); Failed drops the attempt.
    Attempt placeWheel();
    void finishTask();
    float anyRadius() const;
    int16 kindOf(int n, int soll) const;
    bool newAxle(int n, int16 art) const;
    int wheelsOnAxle(int32 axle) const;
    int lastOnOtherAxle(int n, int32 axle) const;
    int16 integer(int low, int high) const;
    float single(float low, float high) const;

    RandomSource& m_random;
    ChainParams m_params;
    std::vector<int16> m_types;
    std::vector<Rad> m_wheels;
    std::vector<float> m_radii;
    float m_zahnteilung = 0;
    int32 m_achsenAnzahl = 0;
    int m_attempts = 0;
    // The generation under way.
    Progress m_progress = Progress::GaveUp;
    GearTask m_task;
    bool m_inAttempt = false;
    bool m_chain = false;
    int16 m_mode = 0;
    int m_soll = 0;
    int m_i = 0;
    int m_backtracks = 0;
    mutable qint64 m_work = 0;
};

} // namespace cv::zr
