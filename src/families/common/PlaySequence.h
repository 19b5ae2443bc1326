#pragma once
// A spoken or played sequence: "play file" and "pause ms" steps one after the other on a
// run timer, so the event loop runs meanwhile. A played file's step lasts as long as the
// sound; the sequence stops for good when the run ends (stop()), and `finished` runs
// once when the last step is over.
#include "core/RunTimer.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace cv {

struct PlayStep {
    enum class Kind { PlayFile, PauseMs };
    Kind kind = Kind::PauseMs;
    QString file;
    int ms = 0;

    static PlayStep play(const QString& path) { return { Kind::PlayFile, path, 0 }; }
    static PlayStep pause(int ms) { return { Kind::PauseMs, QString(), ms }; }
};

class PlaySequence {
public:
    // Starts the sound of a file and gives its length in ms (0 when it cannot play).
    using Player = std::function<int(const QString& path)>;

    PlaySequence(TimerFactory& timers, Player player);

    void start(std::vector<PlayStep> steps, std::function<void()> finished = {});
    // Ends the sequence where it stands; no further step and no `finished`.
    void stop();
    bool running() const { return m_running; }
    // True while the sound of a "play file" step is under way.
    bool soundPlaying() const;
    // Runs each time a "play file" step begins, at its play: before the play, which may
    // wait for the sound's file to be read.
    void setSoundStarted(std::function<void()> handler) { m_soundStarted = std::move(handler); }
    // Runs each time a "play file" step is over, before the next step begins: when its
    // sound has ended (a sound that cannot play ends at once), or when the sequence was
    // stopped or started again while the play waited for its sound and no step of it plays.
    void setSoundEnded(std::function<void()> handler) { m_soundEnded = std::move(handler); }
    // The step under way (steps().size() when none).
    std::size_t currentStep() const { return m_next == 0 ? 0 : m_next - 1; }

private:
    void nextStep();

    Player m_player;
    RunTimer m_wait;
    std::vector<PlayStep> m_steps;
    std::function<void()> m_finished;
    std::function<void()> m_soundStarted;
    std::function<void()> m_soundEnded;
    std::size_t m_next = 0;
    // Counts the starts and stops: a play that returns to another count has been
    // overtaken by them.
    std::uint64_t m_generation = 0;
    bool m_running = false;
};

} // namespace cv
