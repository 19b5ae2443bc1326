// The voices and tones generated into the built program folder: every file the tests play
// is there under its exact name, is 16-bit PCM at 22050 Hz, spoken files are short, and
// the stereo files sound on one channel only.
#include "testsupport.h"

#include "corvana_test_helpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <SDL.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Holds what readWav learns about one file. ok stays false when the file is empty or SDL cannot
// parse it. silent covers the first two channels only and starts true; any nonzero sample on a
// channel clears it.
struct WavFacts {
    bool ok = false;
    int channels = 0;
    int rate = 0;
    SDL_AudioFormat format = 0;
    double seconds = 0;
    bool silent[2] = { true, true };
};

// Reads the whole file into memory and lets SDL parse it from there. The 1 passed to
// SDL_LoadWAV_RW makes SDL close the memory stream itself.
WavFacts readWav(const QString& path)
{
    WavFacts facts;
    const QByteArray bytes = cv::test::readAll(path);
    if (bytes.isEmpty())
        return facts;
    SDL_AudioSpec wavFormat {};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.constData(), int(bytes.size())), 1, &wavFormat, &data, &length))
        return facts;
    facts.ok = true;
    facts.channels = wavFormat.channels;
    facts.rate = wavFormat.freq;
    facts.format = wavFormat.format;
    // Length and silence are measured only for signed 16-bit little-endian data, so for any other
    // format seconds stays 0.
    if (wavFormat.format == AUDIO_S16LSB && wavFormat.channels > 0 && wavFormat.freq > 0) {
        const auto* samples = reinterpret_cast<const Sint16*>(data);
        const std::size_t count = length / 2;
        // Samples are interleaved, so frames are samples divided by channels. For example, 44100
        // data bytes in stereo at 22050 Hz give 22050 samples, 11025 frames and 0.5 s.
        facts.seconds = double(count / wavFormat.channels) / wavFormat.freq;
        for (std::size_t i = 0; i < count; ++i) {
            // In interleaved data the sample index modulo the channel count gives the channel of
            // that sample.
            const int channel = int(i % wavFormat.channels);
            if (channel < 2 && samples[i] != 0)
                facts.silent[channel] = false;
        }
    }
    // The sample buffer was allocated by SDL and has to be released through SDL_FreeWAV.
    SDL_FreeWAV(data);
    return facts;
}

struct Expected {
    QString relative;
    int channels;
    // silentChannel is the channel that must be all zeros, and every other channel must carry
    // sound.
    int silentChannel; // -1: none
};

// Builds the full list of 239 files: letters, numbers, operators, roots, 72 stereo items, the two
// signals, the words and the two tones.
std::vector<Expected> expectedFiles()
{
    std::vector<Expected> files;
    auto add = [&files](const QString& relative, int channels = 1, int silent = -1) {
        files.push_back({ relative, channels, silent });
    };
    for (char c = 'A'; c <= 'Z'; ++c)
        add(QStringLiteral("voice1e/char/%1.wav").arg(QLatin1Char(c)));
    for (int n = 0; n <= 99; ++n)
        add(QStringLiteral("voice1e/num/%1.wav").arg(n));
    for (int n = 100; n <= 900; n += 100)
        add(QStringLiteral("voice1e/num/%1.wav").arg(n));
    for (int n = 1000; n <= 5000; n += 1000)
        add(QStringLiteral("voice1e/num/%1.wav").arg(n));
    for (const char* op : { "plus", "minus", "mal", "geteilt", "hoch" })
        add(QStringLiteral("voice1e/op/%1.wav").arg(QLatin1String(op)));
    for (int d = 2; d <= 12; ++d)
        add(QStringLiteral("voice1e/op/root%1.wav").arg(d));
    QString items = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
    for (QChar x : items) {
        // An "l" file sounds only on channel 0, so channel 1 must be silent; "r" files are the
        // other way round.
        add(QStringLiteral("voice1e/stereo/l%1.wav").arg(x), 2, 1);
        add(QStringLiteral("voice1e/stereo/r%1.wav").arg(x), 2, 0);
    }
    add(QStringLiteral("voice1e/stereo/signal_l.wav"), 2, 1);
    add(QStringLiteral("voice1e/stereo/signal_r.wav"), 2, 0);
    for (const char* word : { "ausgang", "links", "rechts", "oben", "unten", "vorne", "hinten" })
        add(QStringLiteral("voice1e/wrd/%1.wav").arg(QLatin1String(word)));
    add(QStringLiteral("tones/newline.wav"));
    add(QStringLiteral("tones/calctime.wav"));
    return files;
}

} // namespace

TEST(SoundFiles, EveryVoiceAndToneIsAShortValidWav)
{
    // The environment variable, when set, points the test at another program folder. Otherwise it
    // uses the folder fixed at build time.
    const QString programDir = qEnvironmentVariableIsSet("CORVANA_PROGRAM_DIR")
        ? cv::test::programDir()
        : QStringLiteral(CORVANA_BUILT_PROGRAM_DIR);
    const QString snd = QDir(programDir).filePath(QStringLiteral("snd"));
    ASSERT_TRUE(QFileInfo(snd).isDir())
        << "no sound folder in " << snd.toStdString() << "; build the project first";

    for (const Expected& e : expectedFiles()) {
        SCOPED_TRACE(e.relative.toStdString());
        const QString path = QDir(snd).filePath(e.relative);
        ASSERT_TRUE(QFileInfo(path).isFile()) << "missing";
        const WavFacts facts = readWav(path);
        ASSERT_TRUE(facts.ok) << "not a readable WAV file";
        EXPECT_EQ(facts.format, AUDIO_S16LSB);
        EXPECT_EQ(facts.rate, 22050);
        EXPECT_EQ(facts.channels, e.channels);
        EXPECT_GT(facts.seconds, 0.05);
        EXPECT_LE(facts.seconds, 1.0) << "spoken files pace the tests and must stay short";
        // silent must be true exactly for the expected silent channel. With -1, every checked
        // channel must carry sound.
        for (int channel = 0; channel < e.channels && channel < 2; ++channel)
            EXPECT_EQ(facts.silent[channel], channel == e.silentChannel) << "channel " << channel;
    }
}
