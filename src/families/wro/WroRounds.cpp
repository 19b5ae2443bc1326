/*
 * Drives the cube rotation rounds. next() walks a round from a drawn start face through drawn tip
 * commands to the answer step, and follows the marked face with WroTurn. It counts the answer that
 * answer() stored on the call after the answer step. WroFaceWord and WroSoundWord map button
 * indexes and shown words to the compared words and to sound file names.
 */
#include "WroRounds.h"

#include "core/Random.h"

#include <algorithm>
#include <cmath>

namespace cv {

namespace {
// Int(count * r + 1), 1..count.
int draw(RandomSource& random, int count)
{
    // The min keeps the result at count should the scaled draw reach count + 1; e.g. count 6 and a
    // draw of 0.5 give floor(4.0) = 4.
    return std::min(int(std::floor(float(count) * random.next() + 1.0f)), count);
}
} // namespace

QString WroFaceWord(int index)
{
    using namespace wro_words;
    const QString* faces[WroFaceCount] = { &Left, &Right, &Top, &Bottom, &Front, &Back };
    // An index outside 0..5 gives an empty string.
    return index >= 0 && index < WroFaceCount ? *faces[index] : QString();
}

QString WroTurn(const QString& before, const QString& command)
{
    using namespace wro_words;
    // Tipping over the edge on the named side takes the top face to that side; the two
    // faces on the axis of the tipping stay.
    struct Row {
        const QString* face;
        const QString* left;
        const QString* right;
        const QString* forward;
        const QString* backward;
    };
    // One row per face holding the mark and one column per command; e.g. a mark on top with
    // "forward" moves to the front. An unknown face or command leaves the mark where it was.
    const Row table[] = {
        { &Left, &Bottom, &Top, &Left, &Left },
        { &Right, &Top, &Bottom, &Right, &Right },
        { &Top, &Left, &Right, &Front, &Back },
        { &Bottom, &Right, &Left, &Back, &Front },
        { &Front, &Front, &Front, &Bottom, &Top },
        { &Back, &Back, &Back, &Top, &Bottom },
    };
    for (const Row& row : table) {
        if (*row.face != before)
            continue;
        if (command == Left)
            return *row.left;
        if (command == Right)
            return *row.right;
        if (command == Forward)
            return *row.forward;
        if (command == Backward)
            return *row.backward;
    }
    return before;
}

QString WroSoundWord(const QString& word)
{
    using namespace wro_words;
    // Lowercased first, so "Left" also finds "links"; unmatched words come back lowercased.
    const QString lower = word.toLower();
    const std::pair<const QString*, const char*> map[] = { { &Left, "links" }, { &Right, "rechts" },
        { &Top, "oben" }, { &Bottom, "unten" }, { &Front, "vorne" }, { &Back, "hinten" }, { &Forward, "vorne" },
        { &Backward, "hinten" } };
    for (const auto& [shown, sound] : map)
        if (lower == *shown)
            return QString::fromLatin1(sound);
    return lower;
}

WroStep WroRounds::next(RandomSource& random)
{
    using namespace wro_words;
    WroStep step;
    // With 8 rotations, the start face sets the count to 1 and the eighth command sets it to 9, so
    // the following call shows the answers.
    if (m_rotations < m_stepCount) {
        m_stepCount = 0;
        step.kind = WroStep::Kind::Answers;
        return step;
    }
    if (!m_givenAnswer.isEmpty()) {
        if (m_givenAnswer == m_markedFace)
            ++m_right;
        else
            ++m_wrong;
        m_givenAnswer.clear();
        step.answerCounted = true;
    }
    if (m_stepCount == 0) {
        ++m_roundCount;
        ++m_stepCount;
        const QString* starts[] = { &Left, &Top, &Front, &Bottom, &Back, &Right };
        m_markedFace = *starts[draw(random, 6) - 1];
        step.kind = WroStep::Kind::StartPosition;
        step.word = m_markedFace;
        return step;
    }
    ++m_stepCount;
    const QString* commands[] = { &Left, &Forward, &Backward, &Right };
    step.kind = WroStep::Kind::Command;
    step.word = *commands[draw(random, 4) - 1];
    m_markedFace = WroTurn(m_markedFace, step.word);
    return step;
}

} // namespace cv
