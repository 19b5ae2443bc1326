#include "AudioPlayer.h"

#include "FileLookup.h"

#include <QDir>
#include <QFile>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <limits>
#include <thread>

namespace cv {

namespace {

constexpr qint64 maxWavFileBytes = 64 * 1024 * 1024;
// How long a synchronous play waits beyond the sound's own length for the device to
// report its end (a stalled device must not hang the program).
constexpr std::chrono::milliseconds syncGrace { 1000 };

// The key of a path whose file name is matched whatever its case: the folder as it
// stands and the name in lower case.
QString foldedName(const QString& key)
{
    const qsizetype slash = key.lastIndexOf(QLatin1Char('/'));
    return key.left(slash + 1) + key.mid(slash + 1).toLower();
}

} // namespace

PcmBuffer decodeWav(const QByteArray& wav, int rate)
{
    PcmBuffer out;
    if (wav.isEmpty() || rate <= 0 || wav.size() > std::numeric_limits<int>::max())
        return out;

    SDL_RWops* rw = SDL_RWFromConstMem(wav.constData(), static_cast<int>(wav.size()));
    if (!rw)
        return out;
    SDL_AudioSpec wavFormat {};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &wavFormat, &data, &length))
        return out;

    const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(wavFormat.format) / 8) * wavFormat.channels;
    if (frameBytes > 0)
        length -= length % static_cast<Uint32>(frameBytes);

    // The whole sound is converted in one pass. (An SDL_AudioStream loses the last few
    // hundred source frames on flush with SDL 2.26, which shortens every sound.)
    if (length > 0 && frameBytes > 0) {
        SDL_AudioCVT cvt {};
        const int built
            = SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_S16SYS, 2, rate);
        if (built >= 0) {
            std::vector<Uint8> work(
                static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
            std::memcpy(work.data(), data, length);
            int converted = static_cast<int>(length);
            if (built > 0) {
                cvt.buf = work.data();
                cvt.len = static_cast<int>(length);
                converted = SDL_ConvertAudio(&cvt) == 0 ? cvt.len_cvt : 0;
            }
            const std::size_t count = static_cast<std::size_t>(std::max(converted, 0)) / sizeof(std::int16_t);
            out.samples.resize(count - count % 2);
            std::memcpy(out.samples.data(), work.data(), out.samples.size() * sizeof(std::int16_t));
            out.rate = rate;
        }
    }
    SDL_FreeWAV(data);
    if (out.samples.empty())
        out.rate = 0;
    return out;
}

PcmBuffer loadWavFile(const QString& path, int rate)
{
    const QString found = findFileNoCase(path);
    if (found.isEmpty())
        return {};
    QFile file(found);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxWavFileBytes)
        return {};
    return decodeWav(file.readAll(), rate);
}

// --- AudioMixer ---

AudioMixer::SoundId AudioMixer::add(std::shared_ptr<const std::vector<std::int16_t>> samples)
{
    if (!samples || samples->empty())
        return 0;
    if (static_cast<int>(m_voices.size()) >= maxVoices)
        m_voices.erase(m_voices.begin());
    const SoundId id = m_nextId++;
    m_voices.push_back({ id, std::move(samples), 0 });
    return id;
}

void AudioMixer::remove(SoundId id)
{
    std::erase_if(m_voices, [id](const Voice& v) { return v.id == id; });
}

bool AudioMixer::isPlaying(SoundId id) const
{
    return std::any_of(m_voices.begin(), m_voices.end(), [id](const Voice& v) { return v.id == id; });
}

bool AudioMixer::mix(std::int16_t* out, int frames)
{
    if (frames <= 0)
        return false;
    const std::size_t count = static_cast<std::size_t>(frames) * 2;
    for (Voice& voice : m_voices) {
        const std::vector<std::int16_t>& s = *voice.samples;
        const std::size_t n = std::min(count, s.size() - voice.position);
        for (std::size_t i = 0; i < n; ++i) {
            const int sum = int(out[i]) + int(s[voice.position + i]);
            out[i] = static_cast<std::int16_t>(std::clamp(sum, -32768, 32767));
        }
        voice.position += n;
    }
    return std::erase_if(m_voices, [](const Voice& v) { return v.position >= v.samples->size(); }) > 0;
}

// --- AudioPlayer ---

AudioPlayer::AudioPlayer() = default;

AudioPlayer::~AudioPlayer()
{
    m_stopping = true;
    if (m_worker.joinable())
        m_worker.join();
    if (m_device)
        SDL_CloseAudioDevice(m_device);
    if (m_subsystemUp)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioPlayer::prepare(const QStringList& soundFolders)
{
    if (m_worker.joinable())
        return;
    bool opens = false;
    {
        std::lock_guard lock(m_mutex);
        opens = m_state == DeviceState::NotTried;
        if (opens)
            m_state = DeviceState::Opening;
    }
    {
        std::lock_guard lock(m_cacheMutex);
        m_preloading = !soundFolders.isEmpty();
    }
    m_worker = std::thread([this, opens, soundFolders] {
        if (opens) {
            const bool open = openNow();
            {
                std::lock_guard lock(m_mutex);
                m_state = open ? DeviceState::Open : DeviceState::Failed;
            }
            m_opened.notify_all();
        }
        // Waits for an opening elsewhere: the sounds are read at the rate it settles.
        openDevice();
        preload(soundFolders);
    });
}

void AudioPlayer::preload(const QStringList& folders)
{
    // Every file is listed first, so that a sound asked for before its turn is found
    // under any case of its name and read once.
    QStringList keys;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        const QStringList names = dir.entryList({ QStringLiteral("*.wav") }, QDir::Files, QDir::Name);
        for (const QString& name : names)
            keys.append(QDir::cleanPath(folder + QLatin1Char('/') + name));
    }
    std::unique_lock lock(m_cacheMutex);
    for (const QString& key : std::as_const(keys)) {
        if (!m_sounds.contains(key))
            m_sounds.insert(key, Kept {});
        const QString folded = foldedName(key);
        if (!m_foldedNames.contains(folded))
            m_foldedNames.insert(folded, key);
    }
    for (const QString& key : std::as_const(keys)) {
        if (m_stopping)
            break;
        const auto kept = m_sounds.find(key);
        if (kept == m_sounds.end() || kept->state != KeptState::Waiting)
            continue;
        kept->state = KeptState::Reading;
        read(key, lock);
    }
    m_preloading = false;
    m_cacheChanged.notify_all();
}

void AudioPlayer::waitForPreload()
{
    std::unique_lock lock(m_cacheMutex);
    m_cacheChanged.wait(lock, [this] { return !m_preloading; });
}

int AudioPlayer::keptCount() const
{
    std::lock_guard lock(m_cacheMutex);
    return static_cast<int>(std::count_if(
        m_sounds.cbegin(), m_sounds.cend(), [](const Kept& k) { return k.state == KeptState::Kept; }));
}

std::size_t AudioPlayer::keptBytes() const
{
    std::lock_guard lock(m_cacheMutex);
    std::size_t bytes = 0;
    for (const Kept& k : m_sounds) {
        if (k.state == KeptState::Kept)
            bytes += k.sound.samples->size() * sizeof(std::int16_t);
    }
    return bytes;
}

bool AudioPlayer::openDevice()
{
    {
        std::unique_lock lock(m_mutex);
        if (m_state == DeviceState::Opening)
            m_opened.wait(lock, [this] { return m_state != DeviceState::Opening; });
        if (m_state != DeviceState::NotTried)
            return m_state == DeviceState::Open;
        m_state = DeviceState::Opening;
    }
    const bool open = openNow();
    {
        std::lock_guard lock(m_mutex);
        m_state = open ? DeviceState::Open : DeviceState::Failed;
    }
    m_opened.notify_all();
    return open;
}

bool AudioPlayer::isDeviceOpen() const
{
    std::lock_guard lock(m_mutex);
    return m_state == DeviceState::Open;
}

int AudioPlayer::playingCount() const
{
    std::lock_guard lock(m_mutex);
    return m_mixer.voiceCount();
}

bool AudioPlayer::openNow()
{
    // SDL would take SIGINT and SIGTERM for an event queue nobody reads, and the program
    // would no longer end on them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    m_subsystemUp = true;

    SDL_AudioSpec want {};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &AudioPlayer::audioCallback;
    want.userdata = this;
    SDL_AudioSpec have {};
    // Format and channels stay as asked (SDL converts behind us); the rate may follow the device.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!m_device) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_subsystemUp = false;
        return false;
    }
    m_rate = have.freq > 0 ? have.freq : want.freq;
    SDL_PauseAudioDevice(m_device, 0);
    return true;
}

void AudioPlayer::audioCallback(void* user, std::uint8_t* stream, int len)
{
    static_cast<AudioPlayer*>(user)->fill(
        reinterpret_cast<std::int16_t*>(stream), len / static_cast<int>(2 * sizeof(std::int16_t)));
    // A trailing partial frame (never seen with S16 stereo) stays silent.
}

void AudioPlayer::fill(std::int16_t* out, int frames)
{
    std::memset(out, 0, static_cast<std::size_t>(frames) * 2 * sizeof(std::int16_t));
    bool ended = false;
    {
        std::lock_guard lock(m_mutex);
        ended = m_mixer.mix(out, frames);
    }
    if (ended)
        m_ended.notify_all();
}

QString AudioPlayer::keptKey(const QString& key) const
{
    if (m_sounds.contains(key))
        return key;
    const QString other = m_foldedNames.value(foldedName(key));
    return m_sounds.contains(other) ? other : QString();
}

AudioPlayer::Sound AudioPlayer::sound(const QString& path)
{
    const QString asked = QDir::cleanPath(path);
    std::unique_lock lock(m_cacheMutex);
    for (;;) {
        QString key = keptKey(asked);
        if (key.isEmpty()) {
            key = asked;
            m_sounds.insert(key, Kept { KeptState::Reading, {} });
            return read(key, lock);
        }
        Kept& kept = m_sounds[key];
        if (kept.state == KeptState::Kept)
            return kept.sound;
        if (kept.state == KeptState::Waiting) {
            // Asked for before the preparing thread came to it: read here.
            kept.state = KeptState::Reading;
            return read(key, lock);
        }
        // Another thread is reading it: its sound is there when it is done.
        m_cacheChanged.wait(lock);
    }
}

AudioPlayer::Sound AudioPlayer::read(const QString& key, std::unique_lock<std::mutex>& lock)
{
    lock.unlock();
    PcmBuffer pcm = loadWavFile(key, m_rate);
    Sound sound;
    if (!pcm.isEmpty()) {
        sound.durationMs = pcm.durationMs();
        sound.samples = std::make_shared<const std::vector<std::int16_t>>(std::move(pcm.samples));
    }
    lock.lock();
    if (sound.samples)
        m_sounds[key] = Kept { KeptState::Kept, sound };
    else
        m_sounds.remove(key); // a file that appears later still plays
    m_cacheChanged.notify_all();
    return sound;
}

AudioMixer::SoundId AudioPlayer::start(const Sound& sound)
{
    std::lock_guard lock(m_mutex);
    return m_mixer.add(sound.samples);
}

void AudioPlayer::play(const QString& path)
{
    if (!openDevice())
        return;
    if (const Sound s = sound(path); s.samples)
        start(s);
}

qint64 AudioPlayer::playTimed(const QString& path)
{
    // Without a device nothing sounds, but the length still paces the caller.
    const bool haveDevice = openDevice();
    const Sound s = sound(path);
    if (!s.samples)
        return 0;
    if (haveDevice)
        start(s);
    return s.durationMs;
}

void AudioPlayer::playPair(const QString& first, const QString& second)
{
    if (!openDevice())
        return;
    const Sound a = sound(first);
    const Sound b = sound(second);
    // One lock for both, so the two start in the same device buffer.
    std::lock_guard lock(m_mutex);
    m_mixer.add(a.samples);
    m_mixer.add(b.samples);
}

void AudioPlayer::playSync(const QString& path)
{
    using Clock = std::chrono::steady_clock;
    const bool haveDevice = openDevice();
    const Sound s = sound(path);
    if (!s.samples)
        return;

    const auto begin = Clock::now();
    const auto length = std::chrono::milliseconds(s.durationMs);
    if (!haveDevice) {
        std::this_thread::sleep_for(length);
        return;
    }

    const AudioMixer::SoundId id = start(s);
    {
        std::unique_lock lock(m_mutex);
        const bool ended
            = m_ended.wait_until(lock, begin + length + syncGrace, [&] { return !m_mixer.isPlaying(id); });
        if (!ended)
            m_mixer.remove(id);
    }
    // A device that consumes faster than real time (some dummy drivers) must not make
    // the sound shorter than it is: the caller's pacing counts on its length.
    const auto soonest = begin + length;
    if (Clock::now() < soonest)
        std::this_thread::sleep_until(soonest);
}

void AudioPlayer::stopAll()
{
    std::lock_guard lock(m_mutex);
    m_mixer.clear();
}

// --- program-wide output ---

static std::unique_ptr<SoundOutput>& outputSlot()
{
    static std::unique_ptr<SoundOutput> slot;
    return slot;
}

SoundOutput& soundOutput()
{
    auto& slot = outputSlot();
    if (!slot)
        slot = std::make_unique<AudioPlayer>();
    return *slot;
}

std::unique_ptr<SoundOutput> setSoundOutput(std::unique_ptr<SoundOutput> output)
{
    auto previous = std::move(outputSlot());
    outputSlot() = std::move(output);
    return previous;
}

} // namespace cv
