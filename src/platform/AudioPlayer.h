#pragma once
// In-process WAV playback on SDL2 audio.
//
// A sound is read and converted to the device format once and kept (by its path), so
// playing it again only hands its samples to the mixer; the mixer adds every playing
// sound into the device buffer in the audio callback. Any number of sounds may play at
// once (a stereo pair is two sounds that start on the same sample). File names are looked
// up case-insensitively in their folder when the exact name is missing.
//
// prepare() reads the sounds of the program's sound folders ahead on a thread of its own;
// every sound the program plays lies in those folders. From then on the player reads no
// file on the thread that plays: a sound of those folders that the thread has not come
// to yet is read by it next while the caller waits for that one sound; a name those
// folders do not hold (a missing letter) and a sound outside them play as silence. Without
// prepare() (or with no folders), a sound is read at its first play on the caller's
// thread. No sound is ever read twice at the same time. On the user-interface thread that
// wait lets the event loop go on: timers fire and windows paint, while the user's keys and
// clicks stay queued and take effect after the play, in their order; a timer may play
// another sound meanwhile, and an object whose deletion is asked for meanwhile is deleted
// once the play has returned to the event loop. Once the application is quitting
// (QCoreApplication::exit(), after which no event loop runs), the wait blocks the thread.
//
// The files are the program's own but may be damaged or replaced: only regular files are
// opened; a header's format chunk (there must be one only: SDL decodes with the first),
// rate, channels, sample size and block size (the one its format implies) are checked, as
// are the predictors of every MS ADPCM block (each must name one of the format's
// coefficient pairs), and the converted size is worked out and bounded before anything is
// allocated; and a file that cannot be used plays as silence and is named once on
// standard error (the program goes on without it). Bounds: a file of at most 16 MB, a
// converted sound of at most 8 MB (about 47 seconds at 44.1 kHz), and at most 64 MB for
// all the sounds kept together (the program's own 239 voices and tones take about 13 MB);
// a sound beyond what is left is not kept. A sound is decoded and converted a step at a
// time, so that while it is, the conversion takes at most about 1 MB besides the sound it
// makes (0.84 MB at most for the largest files of every format,
// bench/platform/bench_sound_memory).
//
// SDL's audio subsystem is started on the thread that calls prepare() (the program's
// user-interface thread), before the preparing thread starts; that thread only opens the
// device. Without prepare(), the first sound starts it. When no device can be opened (no
// sound system, no card), nothing plays, but a synchronous play still blocks for the
// sound's duration, so that a test paced on its sounds keeps the same timing on a machine
// without audio.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class QEventLoop;

namespace cv {

// Interleaved 16-bit stereo samples (left, right, left, ...) at `rate` frames a second.
struct PcmBuffer {
    std::vector<std::int16_t> samples;
    int rate = 0;

    bool isEmpty() const { return samples.empty(); }
    std::int64_t frames() const { return static_cast<std::int64_t>(samples.size() / 2); }
    std::int64_t durationMs() const { return rate > 0 ? frames() * 1000 / rate : 0; }
};

// What the player reads and keeps (see the top of this file).
inline constexpr std::size_t maxSoundFileBytes = std::size_t(16) << 20;
inline constexpr std::size_t maxSoundBytes = std::size_t(8) << 20;
inline constexpr std::size_t maxKeptSoundBytes = std::size_t(64) << 20;
// The sample rates a sound file may have: those sound cards play.
inline constexpr int minSoundRate = 4000;
inline constexpr int maxSoundRate = 192000;

// A sound read from a WAV image or file, or why there is none.
struct WavRead {
    PcmBuffer pcm; // empty when the sound cannot be used
    QString problem; // why not, for a message ("its header gives 1 Hz ..."); empty when read
    bool missing = false; // there is no such file
    // The bytes the converted sound takes, or would take: known from the header, so a
    // sound refused for its size tells how large it is.
    std::size_t convertedBytes = 0;
};

// Decodes the bytes of a WAV file (PCM of 8 to 32 bits, float, ADPCM, A-law, mu-law, at
// 4 to 192 kHz, 1 to 8 channels) into 16-bit stereo at `rate`. A mono file sounds on both
// channels; a stereo file keeps its channels apart, so a left-only file stays left-only.
// The header is checked first: a sound that would take more than `maxBytes` converted is
// refused before anything is allocated for it.
WavRead readWav(const QByteArray& wav, int rate, std::size_t maxBytes = maxSoundBytes);
// The same from a file (case-insensitive name lookup, see findFileNoCase). Only a regular
// file of at most maxSoundFileBytes is opened (a pipe, a device or a link to one is
// refused without reading), and only its header is read until that has been checked.
WavRead readWavFile(const QString& path, int rate, std::size_t maxBytes = maxSoundBytes);

// The sound alone: empty when the bytes or the file are not a usable WAV file.
PcmBuffer decodeWav(const QByteArray& wav, int rate);
PcmBuffer loadWavFile(const QString& path, int rate);

// Adds playing sounds into an output buffer. Not thread-safe: the owner locks.
class AudioMixer {
public:
    using SoundId = std::uint64_t;

    // Starts a sound at the next mix() and returns its id. When `maxVoices` sounds are
    // already playing, the oldest one is dropped.
    SoundId add(std::shared_ptr<const std::vector<std::int16_t>> samples);
    void remove(SoundId id);
    void clear() { m_voices.clear(); }

    // Adds the next `frames` stereo frames of every sound into `out` (2 * frames values),
    // clipping at the 16-bit limits, and drops the sounds that have ended. Returns true
    // when at least one sound ended in this call.
    bool mix(std::int16_t* out, int frames);

    bool isPlaying(SoundId id) const;
    int voiceCount() const { return static_cast<int>(m_voices.size()); }

    static constexpr int maxVoices = 16;

private:
    struct Voice {
        SoundId id = 0;
        std::shared_ptr<const std::vector<std::int16_t>> samples;
        std::size_t position = 0; // index into samples
    };
    std::vector<Voice> m_voices;
    SoundId m_nextId = 1;
};

// What the program plays its sounds through. The default is the SDL player; tests put
// in a recorder.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Starts one sound and returns at once.
    virtual void play(const QString& path) = 0;
    // Starts two sounds together (first, then second, on the same sample) and returns at once.
    virtual void playPair(const QString& first, const QString& second) = 0;
    // Plays one sound and returns when it has ended.
    virtual void playSync(const QString& path) = 0;
    // Starts one sound, returns at once and tells how long it plays in milliseconds, so
    // that a caller can wait for its end without holding the event loop. An output that
    // can only play synchronously plays it here and returns 0.
    virtual qint64 playTimed(const QString& path)
    {
        playSync(path);
        return 0;
    }
    // Gets ready to play without waiting (the program calls it at start-up), so that the
    // first sound does not pay for it; the WAV files of `soundFolders` are read ahead.
    virtual void prepare(const QStringList& soundFolders) { Q_UNUSED(soundFolders); }
};

class AudioPlayer : public SoundOutput {
public:
    AudioPlayer();
    ~AudioPlayer() override;
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    void play(const QString& path) override;
    void playPair(const QString& first, const QString& second) override;
    void playSync(const QString& path) override;
    qint64 playTimed(const QString& path) override;

    // At the first call, starts SDL's audio on the calling thread, then a thread of its own
    // that opens the device (when that has not been tried yet) and reads and keeps every WAV
    // file of `soundFolders`.
    void prepare(const QStringList& soundFolders) override;
    // Waits until the thread that prepare() started has read its folders (at once when
    // there is none).
    void waitForPreload();

    // Silences every sound that is playing.
    void stopAll();
    // Opens the device when that has not been tried yet, or waits for the opening that
    // prepare() started; true when it is open.
    bool openDevice();
    // True when the device is open (does not wait).
    bool isDeviceOpen() const;
    // Sounds playing now.
    int playingCount() const;
    // Frames a second of the device, or of the timing when there is no device.
    int outputRate() const { return m_rate; }
    // Sounds kept, and the bytes their samples take (at most maxKeptSoundBytes).
    int keptCount() const;
    std::size_t keptBytes() const;

private:
    using Samples = std::shared_ptr<const std::vector<std::int16_t>>;
    struct Sound {
        Samples samples; // null when the file is missing or unusable
        qint64 durationMs = 0;
    };

    static void audioCallback(void* user, std::uint8_t* stream, int len);
    void fill(std::int16_t* out, int frames);
    // A kept sound is being read (Reading) by one thread, or is waiting for the preparing
    // thread (Waiting), or is there (Kept), or cannot be used and has been named (Unusable).
    enum class KeptState { Waiting, Reading, Kept, Unusable };
    struct Kept {
        KeptState state = KeptState::Waiting;
        Sound sound;
    };
    // The sound of `path` at the output rate (see the top of this file for who reads it).
    // Called after openDevice(), so the rate no longer changes.
    Sound sound(const QString& path);
    // The key under which `key` is kept (itself, or the kept file whose name differs only
    // in case); empty when it is not. m_cacheMutex held.
    QString keptKey(const QString& key) const;
    // True when `key` lies in one of the folders read ahead. m_cacheMutex held.
    bool inReadAheadFolder(const QString& key) const;
    // Marks `key` unusable and names it on standard error. m_cacheMutex held.
    void refuse(const QString& key, const QString& problem);
    // Waits, with m_cacheMutex held by `lock`, until a kept sound or the read-ahead has
    // changed (or for nothing, now and then). On the user-interface thread the event loop
    // goes on meanwhile, without the user's input (see the top of this file), until the
    // application quits; from then on the thread blocks until the change.
    void waitForChange(std::unique_lock<std::mutex>& lock);
    // Wakes every waitForChange(). m_cacheMutex held.
    void notifyChanged();
    // Reads the sound of the kept entry `key`, which the caller has marked Reading, and
    // keeps it (or refuses it, or forgets the entry when the file is missing and no folder
    // was read ahead). Called and returns with `lock` held; releases it while reading.
    Sound read(const QString& key, std::unique_lock<std::mutex>& lock);
    void preload(const QStringList& folders);
    AudioMixer::SoundId start(const Sound& sound);
    // Starts SDL's audio subsystem when it is not up; on the caller's thread.
    bool startSubsystem();
    // Opens the SDL device on the started subsystem; on the opening thread or the caller's.
    bool openNow();

    enum class DeviceState { NotTried, Opening, Open, Failed };

    std::uint32_t m_device = 0;
    bool m_subsystemUp = false;
    int m_rate = 22050;
    DeviceState m_state = DeviceState::NotTried; // guarded by m_mutex
    std::thread m_worker; // started by prepare(): opens the device, then reads ahead
    std::atomic<bool> m_stopping { false };
    std::condition_variable m_opened;

    // Kept sounds by their cleaned path, and the keys of the files read ahead by their
    // folder and lower-case name, for names asked for in another case. Never locked by
    // the audio callback.
    mutable std::mutex m_cacheMutex;
    std::condition_variable m_cacheChanged;
    std::vector<QEventLoop*> m_waitingLoops; // of the waits on the user-interface thread
    std::uint64_t m_changes = 0; // notifyChanged() calls
    QHash<QString, Kept> m_sounds;
    QHash<QString, QString> m_foldedNames;
    QStringList m_readAheadFolders; // cleaned, with a trailing '/'; set before the thread starts
    bool m_listed = false; // the preparing thread has listed the folders' files
    bool m_preloading = false;
    std::deque<QString> m_wanted; // asked for before their turn: read next
    std::size_t m_keptBytes = 0;
    std::size_t m_reservedBytes = 0; // set aside for the sounds being read

    mutable std::mutex m_mutex; // guards m_mixer and m_state between the threads
    std::condition_variable m_ended;
    AudioMixer m_mixer;
};

// The program-wide sound output, an AudioPlayer until replaced.
SoundOutput& soundOutput();
// Replaces the program-wide output (tests); returns the previous one.
std::unique_ptr<SoundOutput> setSoundOutput(std::unique_ptr<SoundOutput> output);

} // namespace cv
