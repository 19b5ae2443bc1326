#pragma once
// One round of the optical perception test: nine instruments in a 3 x 3 grid, four of
// them critical by shape, colour or both, and the values the candidate is asked for.
// The arrangement draws from an injected random source; the run window builds the
// pictures from the round and asks the recorded values in position order.
#include "families/common/RunOutcome.h"

#include "core/Random.h"

#include <QString>

#include <array>

namespace cv {

enum OwtShape : int16 { OwtRound = 0, OwtSquare = 1, OwtBothShapes = 2 };
enum OwtColour : int16 { OwtBlack = 0, OwtWhite = 1 };

struct OwtInstrument {
    int16 zero = 0; // scale position 0..7 of the digit 1
    int16 value = 0; // hand value 0..7; the hand points at the digit value + 1
    int16 x = 0; // top-left corner in the instrument area
    int16 y = 0;
    int16 shape = OwtRound;
    int16 colour = OwtBlack;
    bool critical = false;
};

// The run's options as the settings dialog leaves them.
struct OwtRoundOptions {
    int16 shapeOption = OwtBothShapes; // 0 round, 1 square, 2 both shapes
    bool alternate = true; // each round decides at random between shape and colour
    bool shapeDecides = false; // only the shape marks the critical instruments
    bool colorDecides = false; // only the colour marks them
    bool zeroPerInstrument = false; // each instrument its own zero point
    // Successive critical instruments, in position order, show different values.
    bool successiveDiffer = false;
};

struct OwtRoundPlan {
    std::array<OwtInstrument, 9> instruments {};
    std::array<int16, 4> criticalValues {}; // in position order
    int recorded = 0; // instruments that matched the criterion (4)
    bool shapeDecides = false;
    bool colorDecides = false;
    int16 criticalShape = OwtRound;
    int16 criticalColour = OwtBlack;
};

// The round's message: "Critical:", the shape and/or colour word, "instruments", one per
// line.
QString OwtMessage(bool shapeDecides, bool colorDecides, int16 criticalShape, int16 criticalColour);

// Arranges the rounds of one run; keeps what carries over from round to round (the
// critical colour of a round decided by shape stays as it was).
class OwtArrangement {
public:
    // A critical feature with a fixed shape (only an inconsistent settings file gives
    // it) would record more than four instruments: such options take both shapes.
    explicit OwtArrangement(OwtRoundOptions options);

    const OwtRoundOptions& options() const { return m_options; }
    OwtRoundPlan arrange(RandomSource& random);

private:
    OwtRoundOptions m_options;
    bool m_shapeDecides = false;
    bool m_colorDecides = false;
    int16 m_criticalShape = OwtRound;
    int16 m_criticalColour = OwtBlack;
};

// A whole number from low to high, both included, from one draw.
int16 OwtUniform(RandomSource& random, int16 low, int16 high);

} // namespace cv
