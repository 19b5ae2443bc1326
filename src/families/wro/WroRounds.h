#pragma once
// The cube rotation rounds: a start face that carries a mark, a number of commands that
// each tip the cube over one bottom edge, then the question where the mark lies now.
// Faces and commands are the words shown and compared ("left", "in front", "forward").
#include "core/Types.h"

#include <QString>

namespace cv {

class RandomSource;

namespace wro_words {
inline const QString Left = QStringLiteral("left");
inline const QString Right = QStringLiteral("right");
inline const QString Top = QStringLiteral("top");
inline const QString Bottom = QStringLiteral("bottom");
inline const QString Front = QStringLiteral("in front");
inline const QString Back = QStringLiteral("behind");
inline const QString Forward = QStringLiteral("forward");
inline const QString Backward = QStringLiteral("backward");
inline const QString StartHeading = QStringLiteral("Starting position");
inline const QString StartSound = QStringLiteral("ausgang");
} // namespace wro_words

// The six faces in the order of the answer buttons.
inline constexpr int WroFaceCount = 6;
QString WroFaceWord(int index);

// The face that carries the mark after `command`, from the face `before`.
QString WroTurn(const QString& before, const QString& command);

// The sound file word of a face or command word; any other word stands as it is.
QString WroSoundWord(const QString& word);

// One step of a round.
struct WroStep {
    enum class Kind { StartPosition, Command, Answers };
    Kind kind = Kind::StartPosition;
    QString word; // the start face or the command
    bool answerCounted = false; // a pending answer was counted before this step
};

class WroRounds {
public:
    explicit WroRounds(int rotationsPerRound = 8)
        : m_rotations(rotationsPerRound)
    {
    }

    // The next step: the answer buttons once every command of the round is given,
    // otherwise (after counting a pending answer) a new round's start face or the next
    // command. One draw for a start face, one for a command.
    WroStep next(RandomSource& random);
    // The answer given; counted when the next step is taken.
    void answer(const QString& face) { m_givenAnswer = face; }

    int rotationsPerRound() const { return m_rotations; }
    // 0: the next step starts a round; 1: the start face shows; n: n - 1 commands given.
    int stepCount() const { return m_stepCount; }
    // Rounds started.
    int roundCount() const { return m_roundCount; }
    const QString& markedFace() const { return m_markedFace; }
    const QString& givenAnswer() const { return m_givenAnswer; }
    int32 right() const { return m_right; }
    int32 wrong() const { return m_wrong; }

private:
    int m_rotations;
    int m_stepCount = 0;
    int m_roundCount = 0;
    QString m_markedFace;
    QString m_givenAnswer;
    int32 m_right = 0;
    int32 m_wrong = 0;
};

} // namespace cv
