#include "PlaySequence.h"

#include <algorithm>

namespace cv {

PlaySequence::PlaySequence(TimerFactory& timers, Player player)
    : m_player(std::move(player))
{
    m_wait.attach(timers);
    m_wait.setSingleShot(true);
    QObject::connect(&m_wait, &RunTimer::timeout, [this] { nextStep(); });
}

void PlaySequence::start(std::vector<PlayStep> steps, std::function<void()> finished)
{
    m_wait.stop();
    m_steps = std::move(steps);
    m_finished = std::move(finished);
    m_next = 0;
    m_running = true;
    ++m_generation;
    nextStep();
}

void PlaySequence::stop()
{
    m_running = false;
    ++m_generation;
    m_wait.stop();
}

bool PlaySequence::soundPlaying() const
{
    return m_running && m_next > 0 && m_next <= m_steps.size()
        && m_steps[m_next - 1].kind == PlayStep::Kind::PlayFile;
}

void PlaySequence::nextStep()
{
    if (!m_running)
        return;
    if (m_soundEnded && soundPlaying()) {
        m_soundEnded();
        if (!m_running)
            return;
    }
    if (m_next >= m_steps.size()) {
        m_running = false;
        if (m_finished)
            m_finished();
        return;
    }
    const PlayStep step = m_steps[m_next++];
    if (step.kind == PlayStep::Kind::PauseMs) {
        // Even a step of no length continues from the event loop, never from inside itself.
        m_wait.start(std::max(step.ms, 0));
        return;
    }
    // The step begins with the play, before the play waits for its sound to be read.
    if (m_soundStarted)
        m_soundStarted();
    // A play may wait for its sound with the event loop running, and a timer may stop or
    // start the sequence meanwhile: then this step is over and its sound is no step's;
    // unless a step of the sequence that overtook it plays now, nothing is played.
    const std::uint64_t generation = m_generation;
    const int ms = m_player ? m_player(step.file) : 0;
    if (generation != m_generation) {
        if (!soundPlaying() && m_soundEnded)
            m_soundEnded();
        return;
    }
    // A sound that cannot play ends its step at once, from the event loop.
    m_wait.start(std::max(ms, 0));
}

} // namespace cv
