// Starting external programs and waiting for them, the knowledge-program road, sound pairs
// and the shell's target URLs. The helper program corvana_exit_after stands in for the
// pause program, the knowledge program and add-on modules.
#include "core/ExternalPrograms.h"
#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/ui/OpenWithShell.h"
#include "platform/AudioPlayer.h"

#include "corvana_test_helpers.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace cv;

namespace {

// Build-time path of the helper program. Its first argument is how many milliseconds it runs. The
// argument test below expects it to write every argument, one per line, into the file named by its
// second argument.
const QString helper = QStringLiteral(CORVANA_HELPER_EXIT_AFTER);
// An absolute path that cannot exist, so starting the program always fails.
const QString missingProgram = QStringLiteral("/nonexistent/corvana/no-such-program");

// Spins a local event loop so that due timers can fire. The precise quit timer keeps the spin
// close to the requested length.
void runEventLoopFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Counts the ticks of a precise repeating timer.
struct TickCounter {
    // The lambda captures this, so a TickCounter has to stay where it was built while its timer
    // runs.
    explicit TickCounter(int intervalMs)
    {
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(intervalMs);
        QObject::connect(&timer, &QTimer::timeout, [this] { ++ticks; });
        timer.start();
    }
    QTimer timer;
    int ticks = 0;
};

} // namespace

// The third and fourth flags (shortStart and noDoEvents, in the order the missing-program test
// names them) are both true here, so the whole 700 ms wait should block the event loop.
TEST(ShellAndWait, WithoutEventsNoTimerTicksDuringTheWaitAndOneAfter)
{
    TickCounter clock(200);
    QElapsedTimer elapsed;
    elapsed.start();
    ShellAndWait(helper, { QStringLiteral("700") }, true, true, true);
    const qint64 waited = elapsed.elapsed();

    // Allows 50 ms below the helper's 700 ms run time.
    EXPECT_GE(waited, 650) << "returned before the program ended";
    EXPECT_EQ(clock.ticks, 0) << "a timer fired during a wait that lets nothing through";

    // The timer fell due three times meanwhile; it makes up one tick, not three: one
    // right away and then one an interval, counted from the end of the wait.
    runEventLoopFor(60);
    // The tick bound grows with the time spent after the wait. For a spin of, say, 62 ms, 62 / 200
    // is 0, so the limit is exactly one tick.
    const qint64 sinceTheWait = elapsed.elapsed() - waited;
    EXPECT_GE(clock.ticks, 1);
    EXPECT_LE(clock.ticks, 1 + sinceTheWait / 200) << sinceTheWait << " ms after the wait";
}

TEST(ShellAndWait, LettingEventsThroughKeepsTimersTicking)
{
    // A 50 ms interval gives the timer several chances in the roughly 500 ms during which events
    // are let through.
    TickCounter clock(50);
    QElapsedTimer elapsed;
    elapsed.start();
    // ShortStart: 200 ms blocked, then the rest of the 700 ms with events let through.
    ShellAndWait(helper, { QStringLiteral("700") }, true, false, false);
    EXPECT_GE(elapsed.elapsed(), 650);
    EXPECT_GE(clock.ticks, 1) << "no timer fired during the wait";
}

// A program that cannot start is not waited for: the call returns without running the
// event loop (a timer due at once has not fired).
TEST(ShellAndWait, ProgramThatCannotStartReturnsAtOnce)
{
    // A zero-delay single-shot timer can fire only if the event loop runs inside call(). The
    // lambda reports true when it stayed unfired.
    const auto returnsWithoutEvents = [](const std::function<void()>& call) {
        bool fired = false;
        QTimer due;
        due.setSingleShot(true);
        QObject::connect(&due, &QTimer::timeout, [&] { fired = true; });
        due.start(0);
        call();
        return !fired;
    };
    // Covers all four combinations of shortStart and noDoEvents with the program that cannot
    // start.
    for (bool shortStart : { false, true }) {
        for (bool noDoEvents : { false, true }) {
            EXPECT_TRUE(returnsWithoutEvents([&] { ShellAndWait(missingProgram, {}, shortStart, noDoEvents, false); }))
                << "shortStart " << shortStart << " noDoEvents " << noDoEvents;
        }
    }

    // ShowPauseScreen takes its program from program().paths, so pointing that path at the missing
    // program exercises the same failed-start return.
    program().paths.PauseProgramPath = missingProgram;
    EXPECT_TRUE(returnsWithoutEvents([] { ShowPauseScreen(); }));
}

// A program that ends within the long start delay (2 s, events let through) is waited
// for to its end and gets its arguments verbatim.
TEST(ShellAndWait, ProgramEndingWithinTheStartDelayRunsToItsEndWithItsArgumentsVerbatim)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The blank in the file name checks that a path with a space arrives as one argument.
    const QString marker = dir.filePath(QStringLiteral("marker with blank.txt"));
    // Shell metacharacters that would change or split the text if a shell interpreted it. Verbatim
    // arrival shows that none did.
    const QString shellText = QStringLiteral("$(touch x); `rm -rf y` | *");

    // With shortStart false, the wait starts with the long delay, and the 100 ms run ends inside
    // it.
    ShellAndWait(helper, { QStringLiteral("100"), marker, shellText }, false, false, false);

    QFile file(marker);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the program did not run to its end";
    // SkipEmptyParts drops the empty piece after the trailing newline.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(lines, (QStringList { QStringLiteral("100"), marker, shellText }));
}

// --- RunExternalModule ---

namespace {

// Records every main-window state the code under test sets, in order. It also counts how often the
// end was reported after the restore.
struct Recorded {
    std::vector<MainWindowState> states;
    int endedAfterRestore = 0; // externalRunEnded calls once the main window was back
};

class RunExternalModuleTest : public ::testing::Test {
protected:
    // Saves the global run flags because each test overwrites them. TearDown puts them back and
    // clears the hooks so that later tests run without these lambdas.
    void SetUp() override { m_savedFlags = program().flags; }
    void TearDown() override
    {
        program().flags = m_savedFlags;
        externalProgramHooks() = {};
    }

    // The getter always returns current. Every setter call is appended to m_rec.states.
    // externalRunEnded counts only once two states are recorded, which proves the end is reported
    // after the window was restored and not before.
    void installHooks(MainWindowState current)
    {
        ExternalProgramHooks& h = externalProgramHooks();
        h.mainWindowState = [current] { return current; };
        h.setMainWindowState = [this](const MainWindowState& s) { m_rec.states.push_back(s); };
        h.externalRunEnded = [this] {
            if (m_rec.states.size() == 2)
                ++m_rec.endedAfterRestore;
        };
    }

    Recorded m_rec;
    RunFlags m_savedFlags;
};

} // namespace

TEST_F(RunExternalModuleTest, HidesTheMainWindowAndReportsTheEndOnceItIsBack)
{
    // A missing program must still hide and then restore the window, the same as a program that
    // runs.
    for (const bool programStarts : { true, false }) {
        SCOPED_TRACE(programStarts ? "program runs" : "program missing");
        m_rec = {};
        program().flags = {};
        program().flags.TestRunning = true;
        // A main window that is visible but disabled, as RunTest leaves it.
        installHooks({ true, false });

        RunExternalModule(programStarts ? helper : missingProgram, { QStringLiteral("50") });

        // The expected sequence is: first hidden and disabled, then restored to exactly the state
        // the getter returned (visible, disabled).
        ASSERT_EQ(m_rec.states.size(), 2u);
        EXPECT_FALSE(m_rec.states[0].visible);
        EXPECT_FALSE(m_rec.states[0].enabled);
        EXPECT_TRUE(m_rec.states[1].visible);
        EXPECT_FALSE(m_rec.states[1].enabled);
        EXPECT_EQ(m_rec.endedAfterRestore, 1);
        EXPECT_TRUE(program().flags.TestRunning) << "the run-state flags are the caller's";
    }
}

// --- PlaySoundPair ---

namespace {

// Logs each call as a list whose first entry names the output method. The log is not owned, so it
// must outlive the output object.
class RecordingOutput : public SoundOutput {
public:
    explicit RecordingOutput(std::vector<QStringList>* log)
        : m_log(log)
    {
    }
    void play(const QString& path) override { m_log->push_back({ QStringLiteral("play"), path }); }
    void playPair(const QString& first, const QString& second) override
    {
        m_log->push_back({ QStringLiteral("pair"), first, second });
    }
    void playSync(const QString& path) override { m_log->push_back({ QStringLiteral("sync"), path }); }

private:
    std::vector<QStringList>* m_log;
};

// Returns the same value on every draw and counts the draws.
class FixedRandom : public RandomSource {
public:
    explicit FixedRandom(float value)
        : m_value(value)
    {
    }
    float next() override
    {
        ++draws;
        return m_value;
    }
    int draws = 0;

private:
    float m_value;
};

class SoundPairTest : public ::testing::Test {
protected:
    // setSoundOutput hands back the output it replaced; TearDown reinstates it.
    void SetUp() override { m_savedOutput = setSoundOutput(std::make_unique<RecordingOutput>(&m_log)); }
    void TearDown() override
    {
        setSoundOutput(std::move(m_savedOutput));
        if (m_savedRng)
            setRng(std::move(m_savedRng));
    }
    // Keeps only the first source that was replaced. Repeated calls inside a loop would otherwise
    // save a FixedRandom from an earlier iteration instead of the source that was there before the
    // test.
    void useRng(std::unique_ptr<RandomSource> source)
    {
        auto previous = setRng(std::move(source));
        if (!m_savedRng)
            m_savedRng = std::move(previous);
    }

    std::vector<QStringList> m_log;
    std::unique_ptr<SoundOutput> m_savedOutput;
    std::unique_ptr<RandomSource> m_savedRng;
};

} // namespace

TEST_F(SoundPairTest, OneDrawDecidesWhichFileStartsFirst)
{
    const QString left = QStringLiteral("/snd/voice1e/stereo/lk.wav");
    const QString right = QStringLiteral("/snd/voice1e/stereo/r7.wav");
    struct Case {
        float r;
        bool firstFirst;
    };
    // A draw below 0.5 starts the second file first, and 0.5 or more starts the first file. For
    // example, 0.4999 gives pair(right, left) and 0.5 gives pair(left, right).
    for (const Case& c :
        { Case { 0.0f, false }, Case { 0.4999f, false }, Case { 0.5f, true }, Case { 0.9999f, true } }) {
        m_log.clear();
        auto source = std::make_unique<FixedRandom>(c.r);
        FixedRandom* raw = source.get();
        useRng(std::move(source));

        PlaySoundPair(left, right);

        // Each call must use exactly one draw.
        EXPECT_EQ(raw->draws, 1) << "r " << c.r;
        ASSERT_EQ(m_log.size(), 1u);
        const QStringList expected = c.firstFirst ? QStringList { QStringLiteral("pair"), left, right }
                                                  : QStringList { QStringLiteral("pair"), right, left };
        EXPECT_EQ(m_log[0], expected) << "r " << c.r;
    }
}

TEST_F(SoundPairTest, EachOrderAboutHalfTheTime)
{
    // A fixed seed makes the 2000 orders the same on every run.
    useRng(std::make_unique<SeededRandom>(20240611));
    const QString a = QStringLiteral("a.wav");
    const QString b = QStringLiteral("b.wav");
    const int calls = 2000;
    for (int i = 0; i < calls; ++i)
        PlaySoundPair(a, b);
    ASSERT_EQ(m_log.size(), static_cast<std::size_t>(calls));
    int aFirst = 0;
    for (const QStringList& entry : m_log)
        aFirst += entry.value(1) == a ? 1 : 0;
    // The bounds are 900 and 1100 out of 2000 calls.
    EXPECT_GT(aFirst, calls * 45 / 100);
    EXPECT_LT(aFirst, calls * 55 / 100);
}

TEST_F(SoundPairTest, SyncAndAsyncWrappersReachTheOutput)
{
    // The sync wrapper must reach playSync and the async wrapper must reach play, each exactly
    // once and in call order.
    PlaySoundSync(QStringLiteral("one.wav"));
    PlaySoundAsync(QStringLiteral("two.wav"));
    ASSERT_EQ(m_log.size(), 2u);
    EXPECT_EQ(m_log[0], (QStringList { QStringLiteral("sync"), QStringLiteral("one.wav") }));
    EXPECT_EQ(m_log[1], (QStringList { QStringLiteral("play"), QStringLiteral("two.wav") }));
}

// --- OpenWithShell ---

TEST(OpenWithShell, TargetsBecomeTheRightUrls)
{
    struct Case {
        QString target;
        QString url;
    };
    const std::vector<Case> cases = {
        { QStringLiteral("https://example.org/training"), QStringLiteral("https://example.org/training") },
        { QStringLiteral("http://example.org"), QStringLiteral("http://example.org") },
        { QStringLiteral("www.example.org"), QStringLiteral("http://www.example.org") },
        { QStringLiteral("mailto:info@example.org"), QStringLiteral("mailto:info@example.org") },
        { QStringLiteral("/tmp/manual file.pdf"), QStringLiteral("file:///tmp/manual file.pdf") },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShellTargetUrl(c.target).toString(), c.url) << c.target.toStdString();

    // An empty target gives an invalid URL, and a target of only blanks makes OpenWithShell return
    // 0.
    EXPECT_FALSE(ShellTargetUrl(QString()).isValid());
    EXPECT_EQ(OpenWithShell(QStringLiteral("   ")), 0);
}
