#pragma once
// The state of an operative multitasking run and its four tasks, without widgets:
// - two tracking boxes: in the narrow left box a cross drifts up and down and the
//   candidate holds a reticle over it with Q and A; in the wide right box a cross drifts
//   both ways and the reticle follows the arrow keys or the joystick; a sample every
//   67 ms counts whether each reticle covers its cross (bounding boxes, touching counts);
// - four warning lamps, answered with F1 to F4 within five seconds;
// - arithmetic problems, whose typed result is judged ten seconds after they came up.
// The run window owns the timers and calls the tick functions; the functions that start
// a timer return what the window has to start.
#include "core/Types.h"

#include <QString>

namespace cv {

class RandomSource;

// A whole number from lo to hi, both included, from one draw u: Int((hi - lo + 1) u + lo).
int TomDraw(RandomSource& random, int lo, int hi);

struct TomProblem {
    int a = 0;
    int b = 0;
    QString symbol; // "+", "-", "·" or "÷"
    int result = 0;
    // "37 + 12 = ?"
    QString text() const;
};

// The next problem of operation k (1 +, 2 -, 3 ·, 4 ÷), operands drawn as the test does:
// differences never negative, divisions always exact.
TomProblem TomMakeProblem(int k, RandomSource& random);

// The three cross steps, each with its generator.
enum class TomStep { Left, RightX, RightY };

class TomRun {
public:
    // Sizes of the boxes and pictures, in pixels.
    static constexpr int BoxHeight = 407;
    static constexpr int LeftBoxWidth = 98;
    static constexpr int RightBoxWidth = 558;
    static constexpr int CrossSize = 25;
    static constexpr int ReticleWidth = 66;
    static constexpr int ReticleHeight = 68;
    static constexpr int LampTimeoutMs = 5000;
    static constexpr int AnswerMs = 10000;

    // The state a run starts from: counters 0, factors 1, reticles standing, lamps dark,
    // no problem; the step sizes stay (each generator draws from the step it holds).
    void resetForRun();
    // Random start places of the crosses and reticles.
    void place(RandomSource& random);

    // Draws the step of `which` from its current value +-1 (within -2..2) and returns the
    // generator's next interval in ms (200 when the new step is 0).
    int nextStep(TomStep which, RandomSource& random);
    int step(TomStep which) const;
    void setStep(TomStep which, int value);

    // One motion tick (50 ms): crosses drift, reticles move by their directions.
    void moveTick();
    // One coverage sample (67 ms).
    void sampleCoverage();

    // A key down, its virtual-key code (TomKeys.h); an auto-repeated key acts like a new
    // press.
    void keyDown(int code);
    // A key released: an arrow stops the right reticle on its own axis, any other key
    // the left reticle.
    void keyUp(int code);
    // The joystick's raw position (0..65535 each): sets the speed factors and both
    // directions of the right reticle.
    void joystick(int32 x, int32 y);

    // Lamp tick (500 ms): true when a lamp lit now (the window starts its time-out).
    bool lampTick(RandomSource& random);
    // The lit lamp went out unanswered.
    void lampTimeout();
    // 1..4, 0 while every lamp is dark.
    int litLamp() const { return m_litLamp; }
    // True when the last key was an F key (the window stops the time-out and shows every
    // lamp dark).
    bool lampAnswered() const { return m_lampAnswered; }

    // Problem tick (1000 ms): true when a problem came up now.
    bool problemTick(RandomSource& random);
    // Shows `problem` (a problem tick's outcome, or a given one).
    void showProblem(const TomProblem& problem);
    // The answer time is over: judges the typed answer and clears the display.
    void judgeProblem();
    bool problemShown() const { return m_problemShown; }
    QString problemText() const { return m_problemShown ? m_problem.text() : QString(); }
    const TomProblem& problem() const { return m_problem; }
    const QString& answer() const { return m_answer; }

    // Directions: "N", "S", "W", "O" or "" (standing).
    QString richtungVisierLinks;
    QString richtungXVisierRechts;
    QString richtungYVisierRechts;
    float faktorXVisierRechts = 1.0f;
    float faktorYVisierRechts = 1.0f;

    // Picture places in their boxes (top left corners), real numbers.
    double kreuzLinksLeft = 0;
    double kreuzLinksTop = 0;
    double visierLinksLeft = 0;
    double visierLinksTop = 0;
    double kreuzRechtsLeft = 0;
    double kreuzRechtsTop = 0;
    double visierRechtsLeft = 0;
    double visierRechtsTop = 0;

    int32 deckungLinksTreffer = 0;
    int32 deckungLinksFehler = 0;
    int32 deckungRechtsTreffer = 0;
    int32 deckungRechtsFehler = 0;
    int16 lampenRichtig = 0;
    int16 lampenFalsch = 0;
    int16 rechnenRichtig = 0;
    int16 rechnenFalsch = 0;

private:
    void answerLamp(int lamp);
    void typeKey(int code);

    int m_schrittweiteKreuzLinks = 0;
    int m_schrittweiteXKreuzRechts = 0;
    int m_schrittweiteYKreuzRechts = 0;
    int m_litLamp = 0;
    bool m_lampAnswered = false;
    bool m_problemShown = false;
    TomProblem m_problem;
    QString m_answer;
};

} // namespace cv
