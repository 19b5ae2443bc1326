// WAV decoding and conversion, the mixer, the SDL player on the dummy driver and the
// case-insensitive file lookup.
#include "platform/AudioPlayer.h"
#include "platform/FileLookup.h"

#include "WavImages.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <SDL.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <csignal>
#include <ctime>
#include <functional>
#include <mutex>
#include <thread>

using namespace cv;
using namespace cv::test;

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Messages from every thread, for as long as it lives.
class MessageLog {
public:
    MessageLog()
    {
        s_log = this;
        m_previous = qInstallMessageHandler(&MessageLog::handle);
    }
    ~MessageLog()
    {
        qInstallMessageHandler(m_previous);
        s_log = nullptr;
    }
    // The messages that name `text`.
    int naming(const QString& text) const
    {
        std::lock_guard lock(m_mutex);
        return int(std::count_if(m_lines.begin(), m_lines.end(), [&](const QString& l) { return l.contains(text); }));
    }
    QStringList lines() const
    {
        std::lock_guard lock(m_mutex);
        return m_lines;
    }

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        std::lock_guard lock(s_log->m_mutex);
        s_log->m_lines.append(message);
    }
    static inline MessageLog* s_log = nullptr;
    QtMessageHandler m_previous = nullptr;
    mutable std::mutex m_mutex;
    QStringList m_lines;
};

bool channelSilent(const PcmBuffer& pcm, int channel)
{
    for (std::size_t i = channel; i < pcm.samples.size(); i += 2)
        if (pcm.samples[i] != 0)
            return false;
    return true;
}

} // namespace

TEST(DecodeWav, ConvertsEveryFormatToStereoAtTheOutputRate)
{
    struct Case {
        const char* name;
        int channels, rate, bits;
        // Which output channels must carry sound and which must stay silent.
        bool leftSounds, rightSounds;
        std::function<double(int, int)> sample;
    };
    const std::vector<Case> cases = {
        { "mono 16-bit 22050", 1, 22050, 16, true, true, [](int f, int) { return tone(f, 22050); } },
        { "mono 8-bit 11025", 1, 11025, 8, true, true, [](int f, int) { return tone(f, 11025); } },
        { "stereo left only", 2, 22050, 16, true, false,
            [](int f, int c) { return c == 0 ? tone(f, 22050) : 0.0; } },
        { "stereo right only 44100", 2, 44100, 16, false, true,
            [](int f, int c) { return c == 1 ? tone(f, 44100) : 0.0; } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int frames = c.rate * 3 / 10; // 300 ms
        const PcmBuffer pcm = decodeWav(makeWav(c.channels, c.rate, c.bits, frames, c.sample), 48000);
        ASSERT_FALSE(pcm.isEmpty());
        EXPECT_EQ(pcm.rate, 48000);
        EXPECT_NEAR(static_cast<double>(pcm.durationMs()), 300.0, 10.0);
        EXPECT_EQ(channelSilent(pcm, 0), !c.leftSounds);
        EXPECT_EQ(channelSilent(pcm, 1), !c.rightSounds);
        if (c.channels == 1) {
            for (std::size_t i = 0; i + 1 < pcm.samples.size(); i += 2)
                ASSERT_EQ(pcm.samples[i], pcm.samples[i + 1])
                    << "a mono sound must be the same on both sides";
        }
    }
}

TEST(DecodeWav, BrokenInputGivesNothing)
{
    const QByteArray good = makeWav(1, 22050, 16, 2205, [](int f, int) { return tone(f, 22050); });
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        { "empty", QByteArray() },
        { "not a wav", QByteArray("this is a text file, not a sound") },
        { "header cut short", good.left(30) },
        { "random bytes", QByteArray(4096, '\x5a') },
        { "no samples", makeWav(1, 22050, 16, 0, [](int, int) { return 0.0; }) },
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_TRUE(decodeWav(bytes, 44100).isEmpty()) << name;
    EXPECT_TRUE(decodeWav(good, 0).isEmpty()) << "no rate";
}

// The blocks are the ones the format implies, as SDL's decoder reads the format: a
// smaller block size made SDL read past the samples (24-bit mono with a block of 1 byte
// was kept at three times its frames), and an MS ADPCM block's predictor equal to the
// count of coefficient pairs was read from outside the table. A file of the right size
// is read at its own length.
TEST(ReadWav, TheBlocksAreTheOnesItsFormatImplies)
{
    struct Case {
        const char* name;
        RawWav wav;
        qint64 frames; // -1: refused
        const char* why = "block size"; // in the refusal
    };
    const std::vector<Case> cases = {
        { "PCM 16-bit mono", pcm(1, 1, 16, 2), 2205 },
        { "PCM 16-bit mono, block 1", pcm(1, 1, 16, 1), -1 },
        { "PCM 16-bit mono, block 4", pcm(1, 1, 16, 4), -1 },
        { "PCM 24-bit mono", pcm(1, 1, 24, 3), 1470 },
        { "PCM 24-bit mono, block 1", pcm(1, 1, 24, 1), -1 },
        { "PCM 16-bit stereo", pcm(1, 2, 16, 4), 1102 },
        { "PCM 16-bit stereo, block 2", pcm(1, 2, 16, 2), -1 },
        { "PCM 8-bit stereo", pcm(1, 2, 8, 2), 2205 },
        { "PCM 8-bit stereo, block 1", pcm(1, 2, 8, 1), -1 },
        { "PCM 32-bit 3 channels", pcm(1, 3, 32, 12), 367 },
        { "PCM 32-bit 3 channels, block 4", pcm(1, 3, 32, 4), -1 },
        { "float mono", pcm(3, 1, 32, 4), 1102 },
        { "float mono, block 2", pcm(3, 1, 32, 2), -1 },
        { "A-law mono", pcm(6, 1, 8, 1), 4410 },
        { "A-law mono, block 2", pcm(6, 1, 8, 2), -1 },
        { "mu-law stereo", pcm(7, 2, 8, 2), 2205 },
        { "mu-law stereo, block 1", pcm(7, 2, 8, 1), -1 },
        { "IMA ADPCM mono", imaAdpcm(1, 256, 4), 4 * 505 },
        { "IMA ADPCM stereo", imaAdpcm(2, 512, 2), 2 * 505 },
        { "IMA ADPCM mono, block 6", imaAdpcm(1, 6, 100), -1 },
        { "IMA ADPCM stereo, block 4", imaAdpcm(2, 4, 100), -1 },
        { "MS ADPCM mono", msAdpcm(1, 256, 4), 4 * 500 },
        { "MS ADPCM stereo", msAdpcm(2, 512, 2), 2 * 500 },
        { "MS ADPCM mono, block 6", msAdpcm(1, 6, 100), -1 },
        { "MS ADPCM 3 channels", msAdpcm(3, 256, 4), -1, "at most 2" },
        // The seven coefficient pairs are 0 to 6.
        { "MS ADPCM mono, predictor 6", withPredictor(msAdpcm(1, 256, 4), 3, 0, 6), 4 * 500 },
        { "MS ADPCM mono, predictor 7", withPredictor(msAdpcm(1, 256, 4), 3, 0, 7), -1, "predictor 7" },
        { "MS ADPCM stereo, predictor 7 on the right", withPredictor(msAdpcm(2, 512, 2), 1, 1, 7), -1,
            "predictor 7" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // At the file's own rate, so that every frame is one frame of the sound.
        const WavRead read = readWav(image(c.wav), 22050);
        if (c.frames < 0) {
            EXPECT_TRUE(read.pcm.isEmpty()) << read.pcm.frames() << " frames";
            EXPECT_TRUE(read.problem.contains(QLatin1String(c.why))) << read.problem.toStdString();
        } else {
            EXPECT_TRUE(read.problem.isEmpty()) << read.problem.toStdString();
            EXPECT_EQ(read.pcm.frames(), c.frames);
        }
    }
}

// A sound is converted a step at a time and keeps the length of its file at every rate,
// to the frame: SDL's stream, which keeps its last frames back, is flushed with silence.
TEST(ReadWav, AConvertedSoundKeepsItsLengthAtEveryRate)
{
    for (const int rate : { 4000, 8000, 11025, 22050, 44100, 48000, 96000, 192000 }) {
        SCOPED_TRACE(rate);
        const int frames = rate * 3 + 17; // a little over 3 s, several steps
        const WavRead read = readWav(makeWav(1, rate, 16, frames, [rate](int f, int) { return tone(f, rate); }), 44100);
        ASSERT_TRUE(read.problem.isEmpty()) << read.problem.toStdString();
        EXPECT_EQ(read.pcm.frames(), std::int64_t(frames) * 44100 / rate);
        // It sounds up to its end.
        const std::size_t tail = read.pcm.samples.size() - 200;
        EXPECT_NE(*std::max_element(read.pcm.samples.begin() + std::ptrdiff_t(tail), read.pcm.samples.end()), 0);
    }
}

TEST(AudioMixer, AddsSoundsWithClippingAndReportsTheirEnd)
{
    AudioMixer mixer;
    // Frame layout: left, right. Sound a: 2 frames left only; sound b: 3 frames loud on both.
    auto a
        = std::make_shared<const std::vector<std::int16_t>>(std::vector<std::int16_t> { 1000, 0, 30000, 0 });
    auto b = std::make_shared<const std::vector<std::int16_t>>(
        std::vector<std::int16_t> { 500, -500, 10000, -30000, 7, 8 });
    const auto ida = mixer.add(a);
    const auto idb = mixer.add(b);
    EXPECT_EQ(mixer.voiceCount(), 2);

    std::int16_t out[4] = {};
    EXPECT_FALSE(mixer.mix(out, 1));
    EXPECT_EQ(out[0], 1500);
    EXPECT_EQ(out[1], -500);

    std::int16_t out2[4] = {};
    EXPECT_TRUE(mixer.mix(out2, 2)) << "sound a ended within this buffer";
    EXPECT_EQ(out2[0], 32767) << "30000 + 10000 clips";
    EXPECT_EQ(out2[1], -30000);
    EXPECT_EQ(out2[2], 7);
    EXPECT_EQ(out2[3], 8);
    EXPECT_FALSE(mixer.isPlaying(ida));
    EXPECT_FALSE(mixer.isPlaying(idb)) << "b ended exactly at the end of the buffer";
    EXPECT_EQ(mixer.voiceCount(), 0);
}

TEST(AudioMixer, DropsTheOldestSoundBeyondTheLimit)
{
    AudioMixer mixer;
    auto s = std::make_shared<const std::vector<std::int16_t>>(std::vector<std::int16_t>(200, 1));
    const auto first = mixer.add(s);
    for (int i = 1; i < AudioMixer::maxVoices; ++i)
        mixer.add(s);
    EXPECT_TRUE(mixer.isPlaying(first));
    const auto last = mixer.add(s);
    EXPECT_FALSE(mixer.isPlaying(first));
    EXPECT_TRUE(mixer.isPlaying(last));
    EXPECT_EQ(mixer.voiceCount(), AudioMixer::maxVoices);
    EXPECT_EQ(mixer.add(nullptr), 0u);
}

class AudioPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        writeFile(path(QStringLiteral("tone.wav")),
            makeWav(1, 22050, 16, 22050 * 3 / 10, [](int f, int) { return tone(f, 22050); }));
        writeFile(path(QStringLiteral("left.wav")),
            makeWav(2, 22050, 16, 2205, [](int f, int c) { return c == 0 ? tone(f, 22050) : 0.0; }));
        writeFile(path(QStringLiteral("broken.wav")), QByteArray("RIFF\x10\0\0\0WAVEjunkjunk", 20));
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // long.wav, a sound of half a minute: a test that started it finds it playing.
    QString longSound()
    {
        const QString file = path(QStringLiteral("long.wav"));
        if (!QFile::exists(file))
            writeFile(file, makeWav(1, 22050, 16, 22050 * 30, [](int f, int) { return tone(f, 22050); }));
        return file;
    }
    // The folder "slow" holding a.wav and x.wav, each of which takes the reader a while
    // (16 MB at 192 kHz, slowMs long), read in name order.
    QString slowFolder()
    {
        const QString folder = path(QStringLiteral("slow"));
        EXPECT_TRUE(QDir().mkpath(folder));
        const QByteArray slow = image(longestAtTheHighestRate());
        for (const char* name : { "a.wav", "x.wav" })
            writeFile(folder + QLatin1Char('/') + QLatin1String(name), slow);
        return folder;
    }
    static constexpr qint64 slowMs = (qint64(maxSoundFileBytes) - 44) / 2 * 1000 / maxSoundRate;

    QTemporaryDir m_dir;
};

// A synchronous play returns once its sound has ended, and not before its length.
TEST_F(AudioPlayerTest, SyncPlayLastsTheSoundsLength)
{
    AudioPlayer player;
    QElapsedTimer elapsed;
    elapsed.start();
    player.playSync(path(QStringLiteral("tone.wav")));
    EXPECT_GE(elapsed.elapsed(), 280);
    EXPECT_EQ(player.playingCount(), 0) << "returned while its sound played";

    // The name is found whatever its case, as long as the folder holds it.
    elapsed.restart();
    player.playSync(path(QStringLiteral("TONE.WAV")));
    EXPECT_GE(elapsed.elapsed(), 280);
    EXPECT_EQ(player.playingCount(), 0);
}

TEST_F(AudioPlayerTest, MissingOrBrokenFilesPlayNothing)
{
    AudioPlayer player;
    for (const QString& name : { QStringLiteral("missing.wav"), QStringLiteral("broken.wav") }) {
        player.playSync(path(name));
        player.play(path(name));
        player.playPair(path(name), path(QStringLiteral("missing-too.wav")));
        EXPECT_EQ(player.playTimed(path(name)), 0) << name.toStdString() << ": a caller paced on it waits for nothing";
        EXPECT_EQ(player.playingCount(), 0) << name.toStdString();
    }
}

TEST_F(AudioPlayerTest, AsyncPlaysReturnAtOnceAndOverlap)
{
    // A play that waited for its sound's end would find it ended.
    const QString sound = longSound();
    AudioPlayer player;
    player.play(sound);
    player.playPair(sound, sound);
    EXPECT_EQ(player.playingCount(), 3) << "a play waited for its sound's end";
    // A synchronous play while those still sound mixes with them and ends with its own
    // sound, not with theirs.
    QElapsedTimer elapsed;
    elapsed.start();
    player.playSync(path(QStringLiteral("left.wav")));
    EXPECT_GE(elapsed.elapsed(), 80);
    EXPECT_EQ(player.playingCount(), 3) << "the long ones play on";
    player.stopAll();
}

// A sound is read once and kept: played again after its file has gone, it still plays
// for its whole length.
TEST_F(AudioPlayerTest, ASoundIsReadOnceAndKept)
{
    AudioPlayer player;
    const QString kept = longSound();
    const qint64 length = player.playTimed(kept);
    EXPECT_NEAR(length, 30000, 5);
    ASSERT_TRUE(QFile::remove(kept));
    EXPECT_EQ(player.playTimed(kept), length);
    EXPECT_EQ(player.playingCount(), 2);
    // A file that was missing is looked for again the next time.
    const QString late = path(QStringLiteral("late.wav"));
    EXPECT_EQ(player.playTimed(late), 0);
    writeFile(late, makeWav(1, 22050, 16, 2205, [](int f, int) { return tone(f, 22050); }));
    EXPECT_NEAR(player.playTimed(late), 100, 5);
    player.stopAll();
}

// The device opens on a thread of its own; a sound started meanwhile waits for it and
// plays.
TEST_F(AudioPlayerTest, ASoundStartedWhileTheDeviceOpensWaitsForIt)
{
    const QString sound = longSound();
    AudioPlayer player;
    player.prepare({});
    player.play(sound);
    EXPECT_TRUE(player.isDeviceOpen());
    EXPECT_EQ(player.playingCount(), 1);
    player.stopAll();
}

// Opening the device leaves the program's signals alone: SIGTERM and SIGINT still end it.
TEST_F(AudioPlayerTest, TheOpenDeviceLeavesTerminationSignalsToTheProgram)
{
    AudioPlayer player;
    player.prepare({});
    player.play(path(QStringLiteral("tone.wav")));
    ASSERT_TRUE(player.isDeviceOpen());
    for (const int signal : { SIGTERM, SIGINT }) {
        struct sigaction action {};
        ASSERT_EQ(sigaction(signal, nullptr, &action), 0);
        EXPECT_TRUE(action.sa_handler == SIG_DFL || action.sa_handler == SIG_IGN) << signal;
    }
    player.stopAll();
}

// The folders given to prepare() are read ahead: once that is done, their sounds play for
// their whole length without their files (nothing is read on the playing thread), also
// when asked for in another case; a sound of another folder is read when played.
TEST_F(AudioPlayerTest, PreparedFoldersAreReadAheadAndPlayWithoutTheirFiles)
{
    QDir(m_dir.path()).mkpath(QStringLiteral("voices/num"));
    QDir(m_dir.path()).mkpath(QStringLiteral("tones"));
    struct File {
        QString written;
        QString asked;
        qint64 ms;
    };
    const std::vector<File> files = {
        { QStringLiteral("voices/num/1.wav"), QStringLiteral("voices/num/1.wav"), 20000 },
        { QStringLiteral("voices/num/Ab.WAV"), QStringLiteral("voices/num/ab.wav"), 30000 },
        { QStringLiteral("tones/newline.wav"), QStringLiteral("tones//newline.wav"), 25000 },
    };
    for (const File& f : files)
        writeFile(path(f.written), makeWav(1, 22050, 16, static_cast<int>(22050 * f.ms / 1000), [](int i, int) {
            return tone(i, 22050);
        }));

    AudioPlayer player;
    player.prepare({ path(QStringLiteral("voices/num/")), path(QStringLiteral("tones")) });
    player.waitForPreload();
    EXPECT_TRUE(player.isDeviceOpen());
    EXPECT_EQ(player.keptCount(), static_cast<int>(files.size()));
    // Every sound is kept at the device rate in stereo: 75 s of 16-bit pairs.
    EXPECT_NEAR(static_cast<double>(player.keptBytes()), 75 * player.outputRate() * 2 * 2, 1024);
    for (const File& f : files)
        ASSERT_TRUE(QFile::remove(path(f.written)));
    for (const File& f : files)
        EXPECT_NEAR(player.playTimed(path(f.asked)), f.ms, 2) << f.asked.toStdString();
    EXPECT_EQ(player.playingCount(), static_cast<int>(files.size()));
    player.playPair(path(files[0].asked), path(files[1].asked));
    EXPECT_EQ(player.playingCount(), static_cast<int>(files.size()) + 2);

    // Nothing more is read once the folders are: a name they did not hold and a sound
    // outside them play as silence, also after their files have come.
    EXPECT_EQ(player.playTimed(path(QStringLiteral("tone.wav"))), 0);
    EXPECT_EQ(player.playTimed(path(QStringLiteral("voices/num/2.wav"))), 0);
    writeFile(path(QStringLiteral("voices/num/2.wav")), makeWav(1, 22050, 16, 2205, [](int f, int) {
        return tone(f, 22050);
    }));
    EXPECT_EQ(player.playTimed(path(QStringLiteral("voices/num/2.wav"))), 0);
    EXPECT_EQ(player.keptCount(), static_cast<int>(files.size()));
    player.stopAll();
}

// A sound asked for while the folders are being read plays at once for its whole length,
// whether the preparing thread has come to it, is reading it or has not yet; each file is
// kept once.
TEST_F(AudioPlayerTest, ASoundAskedForDuringThePreloadIsNotLost)
{
    QDir(m_dir.path()).mkpath(QStringLiteral("many"));
    constexpr int count = 40;
    for (int i = 0; i < count; ++i)
        writeFile(path(QStringLiteral("many/%1.wav").arg(i, 2, 10, QLatin1Char('0'))),
            makeWav(1, 22050, 16, 22050 / 2 + i * 221, [](int f, int) { return tone(f, 22050); }));

    AudioPlayer player;
    player.prepare({ path(QStringLiteral("many")) });
    // From the end of the list (not read yet) towards its start (read already), with the
    // preparing thread passing by in between; a second thread asks for the same sounds.
    std::vector<qint64> other(count);
    std::thread second([&] {
        for (int i = count - 1; i >= 0; --i)
            other[i] = player.playTimed(path(QStringLiteral("many/%1.wav").arg(i, 2, 10, QLatin1Char('0'))));
    });
    for (int i = count - 1; i >= 0; --i) {
        const qint64 expected = (22050 / 2 + i * 221) * 1000LL / 22050;
        EXPECT_NEAR(player.playTimed(path(QStringLiteral("many/%1.wav").arg(i, 2, 10, QLatin1Char('0')))),
            expected, 2)
            << i;
    }
    second.join();
    for (int i = 0; i < count; ++i)
        EXPECT_NEAR(other[i], (22050 / 2 + i * 221) * 1000LL / 22050, 2) << i;
    player.waitForPreload();
    EXPECT_EQ(player.keptCount(), count);
    player.stopAll();
}

// Files of the sound folders that are damaged or replaced, as the program reads them:
// each is left out with one message naming it, nothing hangs or runs out of memory, and
// the other sounds play. A header is refused before anything is allocated for it (a 1 Hz
// header once asked for a 70 GB conversion buffer).
TEST_F(AudioPlayerTest, DamagedOrReplacedSoundFilesAreLeftOutWithOneMessageEach)
{
    const QString folder = path(QStringLiteral("voices"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const auto file = [&](const char* name) { return folder + QLatin1Char('/') + QLatin1String(name); };
    const auto withRate = [](quint32 rate) {
        RawWav w;
        w.rate = rate;
        return w;
    };
    RawWav oneHertz; // 8-bit mono, 400,000 samples
    oneHertz.rate = 1;
    oneHertz.bits = 8;
    oneHertz.data = QByteArray(400000, '\x80');
    RawWav longLowRate; // 15 MB at 8 kHz: about 33 minutes, 350 MB converted
    longLowRate.rate = 8000;
    longLowRate.bits = 8;
    longLowRate.data = QByteArray(15 << 20, '\x80');
    RawWav noChannels;
    noChannels.channels = 0;
    RawWav manyChannels;
    manyChannels.channels = 300;
    RawWav oddBits;
    oddBits.bits = 12;
    RawWav compressed; // MPEG in a WAV wrapper
    compressed.tag = 0x55;
    RawWav noBlock;
    noBlock.blockAlign = 0;
    noBlock.bits = 0;
    RawWav hugeFormat;
    hugeFormat.fmtLength = 0xFFFFFFF0u;
    RawWav hugeChunk;
    hugeChunk.before = "LIST" + le32(0xFFFFFFF0u) + "INFO";
    RawWav dataFirst;
    dataFirst.dataFirst = true;
    RawWav noSamples;
    noSamples.data.clear();
    // Two format chunks: SDL decodes with the first, which once passed the check of the
    // second and was kept at two or four times the checked length.
    RawWav adpcmFirst = pcm(1, 1, 16, 2);
    adpcmFirst.before = formatChunk(imaAdpcm(1, 256, 1));
    RawWav bytesFirst = pcm(1, 1, 16, 2);
    bytesFirst.before = formatChunk(pcm(1, 1, 8, 1));

    struct Case {
        const char* name;
        QByteArray bytes; // written as a file unless empty and `make` is set
        std::function<bool(const QString&)> make = {};
    };
    const std::vector<Case> cases = {
        { "rate1.wav", image(oneHertz) },
        { "rate0.wav", image(withRate(0)) },
        { "rate3999.wav", image(withRate(3999)) },
        { "rate384000.wav", image(withRate(384000)) },
        { "long8k.wav", image(longLowRate) },
        { "channels0.wav", image(noChannels) },
        { "channels300.wav", image(manyChannels) },
        { "bits12.wav", image(oddBits) },
        { "mpeg.wav", image(compressed) },
        { "bits0.wav", image(noBlock) },
        { "hugeformat.wav", image(hugeFormat) },
        { "hugechunk.wav", image(hugeChunk) },
        { "datafirst.wav", image(dataFirst) },
        { "nosamples.wav", image(noSamples) },
        { "twoformats-adpcm.wav", image(adpcmFirst) },
        { "twoformats-8bit.wav", image(bytesFirst) },
        { "bits24block1.wav", image(pcm(1, 1, 24, 1)) },
        // Mono at 22,050 Hz, blocks of 256 bytes, the seven standard coefficient pairs.
        { "predictor7.wav", image(withPredictor(msAdpcm(1, 256, 40), 17, 0, 7)) },
        { "text.wav", QByteArray("not a sound at all") },
        { "empty.wav", QByteArray() },
        { "fifo.wav", {}, [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; } },
        { "zero.wav", {}, [](const QString& p) { return QFile::link(QStringLiteral("/dev/zero"), p); } },
        { "gone.wav", {}, [](const QString& p) { return QFile::link(p + QStringLiteral(".nowhere"), p); } },
        { "oversized.wav", {}, [](const QString& p) {
             QFile f(p); // a valid header in a file one byte too large (sparse)
             return f.open(QIODevice::WriteOnly) && f.write(image(RawWav {})) > 0 && f.resize(qint64(maxSoundFileBytes) + 1);
         } },
    };
    for (const Case& c : cases) {
        if (c.make)
            ASSERT_TRUE(c.make(file(c.name))) << c.name;
        else
            writeFile(file(c.name), c.bytes);
    }
    // Two that play: a sound, and one whose data length field is larger than the file.
    writeFile(file("good.wav"), makeWav(1, 22050, 16, 22050 * 3 / 10, [](int f, int) { return tone(f, 22050); }));
    RawWav cut;
    cut.data = makeWav(1, 22050, 16, 22050 / 5, [](int f, int) { return tone(f, 22050); }).mid(44) + '\x01';
    cut.declaredData = 0xFFFFFFFFu;
    writeFile(file("cut.wav"), image(cut));

    MessageLog log;
    AudioPlayer player;
    player.prepare({ folder });
    player.waitForPreload();
    EXPECT_EQ(player.keptCount(), 2);
    EXPECT_LT(player.keptBytes(), std::size_t(1) << 20);
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases)
            EXPECT_EQ(player.playTimed(file(c.name)), 0) << c.name;
        EXPECT_NEAR(player.playTimed(file("good.wav")), 300, 2);
        EXPECT_NEAR(player.playTimed(file("cut.wav")), 200, 2);
        // A name the folder does not hold (a missing letter) is silent too.
        EXPECT_EQ(player.playTimed(file("missing.wav")), 0);
    }
    for (const Case& c : cases)
        EXPECT_EQ(log.naming(QLatin1Char('"') + file(c.name) + QLatin1Char('"')), 1) << c.name;
    EXPECT_EQ(log.naming(file("missing.wav")), 1);
    EXPECT_EQ(log.naming(file("good.wav")) + log.naming(file("cut.wav")), 0);
    EXPECT_EQ(log.naming(QStringLiteral("1 Hz")), 1) << log.lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(log.naming(QStringLiteral("not a regular file")), 2); // the pipe and the device
    EXPECT_EQ(log.naming(QStringLiteral("block 18 of its MS ADPCM samples uses predictor 7")), 1);
    player.stopAll();
}

// All the sounds kept take at most maxKeptSoundBytes: a sound beyond what is left is
// left out and named, and the ones kept still play.
TEST_F(AudioPlayerTest, TheSoundsKeptTogetherStayWithinTheirBound)
{
    const QString folder = path(QStringLiteral("long"));
    ASSERT_TRUE(QDir().mkpath(folder));
    AudioPlayer player;
    ASSERT_TRUE(player.openDevice());
    // Files at the device's format that take nearly a sound's whole bound.
    const int frames = int(maxSoundBytes * 15 / 16 / 4);
    const std::size_t fitting = maxKeptSoundBytes / (maxSoundBytes * 15 / 16);
    const QByteArray wav = makeWav(2, player.outputRate(), 16, frames, [](int, int) { return 0.25; });
    for (std::size_t i = 0; i <= fitting; ++i)
        writeFile(folder + QStringLiteral("/%1.wav").arg(i), wav);

    MessageLog log;
    player.prepare({ folder });
    player.waitForPreload();
    EXPECT_EQ(player.keptCount(), int(fitting));
    EXPECT_LE(player.keptBytes(), maxKeptSoundBytes);
    EXPECT_GT(player.keptBytes(), maxKeptSoundBytes - maxSoundBytes);
    const QString last = folder + QStringLiteral("/%1.wav").arg(fitting);
    EXPECT_EQ(player.playTimed(last), 0);
    EXPECT_EQ(log.naming(last), 1);
    EXPECT_EQ(log.naming(QStringLiteral("64.0 MB kept for all sounds")), 1) << log.lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_NEAR(player.playTimed(folder + QStringLiteral("/0.wav")), frames * 1000LL / player.outputRate(), 2);
    player.stopAll();
}

// A valid sound inside both bounds is kept whatever its rate: 16 MB of 16-bit mono at
// 192 kHz, 7.7 MB once converted (its one-step conversion once asked for 128 MB).
TEST_F(AudioPlayerTest, TheLongestSoundAtTheHighestRateIsKept)
{
    const QString folder = path(QStringLiteral("high"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const RawWav high = longestAtTheHighestRate();
    writeFile(folder + QStringLiteral("/high.wav"), image(high));
    ASSERT_EQ(QFileInfo(folder + QStringLiteral("/high.wav")).size(), qint64(maxSoundFileBytes));

    MessageLog log;
    AudioPlayer player;
    player.prepare({ folder });
    player.waitForPreload();
    EXPECT_EQ(player.keptCount(), 1) << log.lines().join(QLatin1Char('\n')).toStdString();
    const qint64 frames = high.data.size() / 2;
    EXPECT_NEAR(player.playTimed(folder + QStringLiteral("/high.wav")), frames * 1000 / maxSoundRate, 2);
    EXPECT_NEAR(double(player.keptBytes()), double(frames) * player.outputRate() / maxSoundRate * 4, 64);
    EXPECT_LE(player.keptBytes(), maxSoundBytes);
    player.stopAll();
}

// A play of a sound the read-ahead has not come to yet waits for it with the event loop
// running: timers fire meanwhile, a timer that plays another sound not read yet gets it
// too and returns first, and an object whose deletion a timer asks for meanwhile is
// deleted only once the play has returned (the handler that played is still below it).
// How long the loop goes without running meanwhile is a benchmark's figure
// (bench/platform/bench_sound_wait).
TEST_F(AudioPlayerTest, APlayDuringASlowReadAheadLetsTheEventLoopGoOn)
{
    const QString folder = slowFolder();
    writeFile(folder + QStringLiteral("/y.wav"), makeWav(1, 22050, 16, 2205, [](int f, int) { return tone(f, 22050); }));

    AudioPlayer player;
    ASSERT_TRUE(player.openDevice());
    bool playing = false; // the play of x.wav has begun and not returned
    int ticksInThePlay = 0;
    bool deletionAskedInThePlay = false;
    bool nestedInThePlay = false;
    qint64 nested = -1;
    auto doomed = new QObject;
    QPointer<QObject> watched(doomed);
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, [&] { ticksInThePlay += playing ? 1 : 0; });
    // Due at once: they fire as soon as the play's wait runs the event loop.
    QTimer::singleShot(0, [&] {
        deletionAskedInThePlay = playing;
        doomed->deleteLater();
    });
    QTimer::singleShot(0, [&] {
        nested = player.playTimed(folder + QStringLiteral("/y.wav"));
        nestedInThePlay = playing;
    });
    player.prepare({ folder });
    probe.start(5);
    playing = true;
    const qint64 played = player.playTimed(folder + QStringLiteral("/x.wav"));
    playing = false;
    const bool aliveAfterThePlay = !watched.isNull();
    probe.stop();

    EXPECT_NEAR(played, slowMs, 2);
    EXPECT_GE(ticksInThePlay, 1) << "no timer fired while the play waited";
    EXPECT_TRUE(deletionAskedInThePlay);
    EXPECT_TRUE(nestedInThePlay) << "the nested play returned after the play";
    EXPECT_NEAR(nested, 100, 2);
    EXPECT_TRUE(aliveAfterThePlay) << "deleted under the handler that played";
    EXPECT_TRUE(QTest::qWaitFor([&] { return watched.isNull(); }, 30000));
    player.waitForPreload();
    player.stopAll();
}

namespace {

double cpuMs(clockid_t clock)
{
    timespec t {};
    clock_gettime(clock, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

} // namespace

// Once the application is quitting (QCoreApplication::exit(): no event loop of the
// thread runs any more), a play of a sound the read-ahead has not come to still gets it,
// and waits for it blocked: the user-interface thread takes a small share of the
// processor time the reading takes meanwhile (a wait that spun took as much).
TEST_F(AudioPlayerTest, APlayAfterTheApplicationsExitWaitsBlocked)
{
    const QString folder = slowFolder();
    AudioPlayer player;
    ASSERT_TRUE(player.openDevice());
    qint64 played = -1;
    double thisThreadMs = 0;
    double otherThreadsMs = 0;
    QTimer::singleShot(0, [&] {
        QCoreApplication::exit(0);
        player.prepare({ folder });
        const double thread = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        const double process = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
        played = player.playTimed(folder + QStringLiteral("/x.wav"));
        thisThreadMs = cpuMs(CLOCK_THREAD_CPUTIME_ID) - thread;
        otherThreadsMs = cpuMs(CLOCK_PROCESS_CPUTIME_ID) - process - thisThreadMs;
    });
    QCoreApplication::exec(); // ends when the timer's handler has returned

    EXPECT_NEAR(played, slowMs, 2);
    EXPECT_LT(thisThreadMs, otherThreadsMs / 4)
        << "the play took " << thisThreadMs << " ms of processor time, the other threads " << otherThreadsMs;
    player.waitForPreload();
    player.stopAll();
}

// SDL keeps its subsystems' state unguarded, so the program starts them all on its
// user-interface thread: once prepare() returns, the audio is up, before the player's
// own thread has done anything.
TEST(AudioPlayerStart, PrepareStartsTheAudioOnTheCallingThread)
{
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
        AudioPlayer player;
        player.prepare({});
        EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u) << i;
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST(FindFileNoCase, FindsTheFileWhateverTheCaseOfItsName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeFile(dir.filePath(QStringLiteral("lK.wav")), "x");
    writeFile(dir.filePath(QStringLiteral("exact.wav")), "x");
    QDir(dir.path()).mkdir(QStringLiteral("Folder.wav"));

    struct Case {
        QString request;
        QString found;
    };
    const std::vector<Case> cases = {
        { dir.filePath(QStringLiteral("exact.wav")), dir.filePath(QStringLiteral("exact.wav")) },
        { dir.filePath(QStringLiteral("lk.wav")), dir.filePath(QStringLiteral("lK.wav")) },
        { dir.filePath(QStringLiteral("LK.WAV")), dir.filePath(QStringLiteral("lK.wav")) },
        { dir.filePath(QStringLiteral("rk.wav")), QString() },
        { dir.filePath(QStringLiteral("folder.wav")), QString() }, // folders are not files
        { dir.filePath(QStringLiteral("nowhere/lK.wav")), QString() },
        { QString(), QString() },
    };
    for (const Case& c : cases)
        EXPECT_EQ(findFileNoCase(c.request), c.found) << c.request.toStdString();
}
