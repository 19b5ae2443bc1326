/*
 * Draws the rounds of the optical perception test. OwtArrangement keeps the options and the
 * critical feature across rounds; each arrange call picks four of the nine grid positions as
 * critical, gives every instrument a shape, colour, zero point and hand value, and records the
 * values of those matching the round's criterion. OwtUniform turns one draw into a whole number in
 * a range, and OwtMessage writes the criterion's text.
 */
#include "OwtRounds.h"

namespace cv {

int16 OwtUniform(RandomSource& random, int16 low, int16 high)
{
    // low 0, high 7 and a draw of 0.99 give int(8 × 0.99) + 0 = 7.
    return int16(int(float(high - low + 1) * random.next()) + low);
}

QString OwtMessage(bool shapeDecides, bool colorDecides, int16 criticalShape, int16 criticalColour)
{
    const QString head = QStringLiteral("Critical:\n");
    QString text = head;
    // The shape word appears unless colour alone decides and the colour word unless shape alone
    // decides, so with neither flag set the text reads "Critical:\nround, black\ninstruments".
    if (!colorDecides) {
        if (criticalShape == OwtRound)
            text += QStringLiteral("round");
        else if (criticalShape == OwtSquare)
            text += QStringLiteral("square");
    }
    if (!shapeDecides) {
        // The comma goes in only when a shape word was written, i.e. the text is longer than the
        // head.
        if (text.size() > head.size())
            text += QStringLiteral(", ");
        text += criticalColour == OwtBlack ? QStringLiteral("black") : QStringLiteral("white");
    }
    return text + QStringLiteral("\ninstruments");
}

OwtArrangement::OwtArrangement(OwtRoundOptions options)
    : m_options(options)
{
    if (m_options.alternate || m_options.shapeDecides || m_options.colorDecides)
        m_options.shapeOption = OwtBothShapes;
    m_shapeDecides = m_options.shapeDecides;
    m_colorDecides = m_options.colorDecides;
}

OwtRoundPlan OwtArrangement::arrange(RandomSource& random)
{
    auto uniform = [&random](int low, int high) { return OwtUniform(random, int16(low), int16(high)); };
    auto other = [](int16 v) { return int16(v == 0 ? 1 : 0); };

    if (m_options.alternate) {
        // Three draws, the third decides (the program's RandomInteger).
        uniform(0, 1);
        uniform(0, 1);
        const bool byShape = uniform(0, 1) == 1;
        m_shapeDecides = byShape;
        m_colorDecides = !byShape;
    }
    // With zeroPerInstrument the round zero is not drawn and stays 0; each instrument draws its
    // own instead.
    const int16 roundZero = m_options.zeroPerInstrument ? int16(0) : uniform(0, 7);

    std::array<bool, 9> critical {};
    // Four distinct positions out of 0..8 by rejection; at most three are taken when a draw is
    // made, so the loop ends.
    for (int drawn = 0; drawn < 4; ++drawn) {
        int16 p = uniform(0, 8);
        while (critical[std::size_t(p)])
            p = uniform(0, 8);
        critical[std::size_t(p)] = true;
    }
    m_criticalShape = m_options.shapeOption == OwtBothShapes ? uniform(0, 1) : m_options.shapeOption;
    // When shape decides, the critical colour is not drawn and keeps the previous round's value,
    // black in the first round.
    if (!m_shapeDecides)
        m_criticalColour = uniform(0, 1);

    OwtRoundPlan round;
    round.shapeDecides = m_shapeDecides;
    round.colorDecides = m_colorDecides;
    round.criticalShape = m_criticalShape;
    round.criticalColour = m_criticalColour;

    int16 previousColour = OwtBlack; // the colour of the previous instrument of this round
    int previousCritical = -1; // value of the previous critical instrument in position order
    for (int p = 0; p < 9; ++p) {
        OwtInstrument& in = round.instruments[std::size_t(p)];
        in.critical = critical[std::size_t(p)];
        if (in.critical) {
            in.shape = m_criticalShape;
            in.colour = m_shapeDecides ? uniform(0, 1) : m_criticalColour;
        } else if (m_options.shapeOption == OwtBothShapes) {
            in.shape = uniform(0, 1);
            // A non-critical instrument that drew the critical shape either switches shape and
            // copies the previous instrument's colour (shape decides) or keeps its shape but takes
            // the non-critical colour, so it never matches both features.
            if (in.shape == m_criticalShape) {
                if (m_shapeDecides) {
                    in.shape = other(in.shape);
                    in.colour = previousColour;
                } else {
                    in.colour = other(m_criticalColour);
                }
            } else {
                in.colour = uniform(0, 1);
            }
        } else {
            in.shape = m_options.shapeOption;
            in.colour = other(m_criticalColour);
        }
        in.zero = m_options.zeroPerInstrument ? uniform(0, 7) : roundZero;
        in.value = uniform(0, 7);
        // Redrawn until it differs from the previous critical value in position order; with eight
        // values this ends.
        if (in.critical && m_options.successiveDiffer && previousCritical >= 0)
            while (in.value == previousCritical)
                in.value = uniform(0, 7);
        if (in.critical)
            previousCritical = in.value;
        // Columns and rows are 175 pixels apart from 25: position 4 is at (200, 200), position 8
        // at (375, 375).
        in.x = int16(25 + 175 * (p % 3));
        in.y = int16(25 + 175 * (p / 3));
        // When colour decides, each critical instrument redraws its shape and each non-critical
        // one loses the critical colour; these draws follow the zero and value draws.
        if (m_colorDecides) {
            if (in.critical)
                in.shape = uniform(0, 1);
            else if (in.colour == m_criticalColour)
                in.colour = other(m_criticalColour);
        }
        previousColour = in.colour;

        // Shape alone matches when shape decides; otherwise shape and colour together, or any
        // critical instrument when colour decides. recorded counts every match but only the first
        // four values are stored.
        const bool matches = m_shapeDecides
            ? in.shape == m_criticalShape
            : (in.shape == m_criticalShape && in.colour == m_criticalColour) || (in.critical && m_colorDecides);
        if (matches) {
            if (round.recorded < 4)
                round.criticalValues[std::size_t(round.recorded)] = in.value;
            ++round.recorded;
        }
    }
    return round;
}

} // namespace cv
