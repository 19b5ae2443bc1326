#include "AudioPlayer.h"

#include "FileLookup.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QThread>
#include <QtEndian>

#include <SDL.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <thread>
#include <utility>

namespace cv {

namespace {

// How long a synchronous play waits beyond the sound's own length for the device to
// report its end (a stalled device must not hang the program).
constexpr std::chrono::milliseconds syncGrace { 1000 };
// A sound is decoded and converted a step at a time: at most this many bytes of its
// samples (whole blocks) go through SDL's decoder and audio stream at once.
constexpr qint64 conversionStepBytes = 64 * 1024;
// A format chunk is 16 to 40 bytes (50 for ADPCM with its table); a longer one is damage.
constexpr quint32 maxFormatChunkBytes = 1024;
// Chunks looked at before the data; a file of thousands of empty chunks is damage.
constexpr int maxChunks = 256;

// The key of a path whose file name is matched whatever its case: the folder as it
// stands and the name in lower case.
QString foldedName(const QString& key)
{
    const qsizetype slash = key.lastIndexOf(QLatin1Char('/'));
    return key.left(slash + 1) + key.mid(slash + 1).toLower();
}

QString megabytes(std::size_t bytes)
{
    return QString::number(static_cast<double>(bytes) / (1024.0 * 1024.0), 'f', 1) + QStringLiteral(" MB");
}

// Reads `n` bytes at `offset`; false when they are not all there.
using ReadAt = std::function<bool(qint64 offset, char* out, qint64 n)>;

// What a WAV header says, once checked.
struct WavLayout {
    int tag = 0; // 1 PCM, 2 MS ADPCM, 3 float, 6 A-law, 7 mu-law, 0x11 IMA ADPCM
    int channels = 0;
    int rate = 0;
    int bits = 0;
    int blockAlign = 0;
    QByteArray format; // the format chunk's body, the one the decoder reads
    qint64 dataOffset = 0;
    qint64 dataBytes = 0; // as far as the file holds them
};

constexpr bool isAdpcm(int tag) { return tag == 2 || tag == 0x11; }

// The bits a sample takes in each format the player reads; 0 when it does not read that
// combination.
bool knownSampleSize(int tag, int bits)
{
    switch (tag) {
    case 1:
        return bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case 3:
        return bits == 32;
    case 6:
    case 7:
        return bits == 8;
    case 2:
    case 0x11:
        return bits == 4;
    default:
        return false;
    }
}

// The block size must be the one the format implies, as SDL's decoder takes it: the
// size of a frame for PCM, float, A-law and mu-law (SDL would take a smaller one and read
// past the samples), and for ADPCM a block that holds its header (4 bytes a channel in
// whole 4-byte words for IMA, 7 bytes a channel and at most 2 channels for MS).
// Empty when it is, else why not.
QString checkBlockSize(const WavLayout& layout)
{
    const int align = layout.blockAlign;
    const int channels = layout.channels;
    switch (layout.tag) {
    case 0x11:
        if (align >= 4 * channels && align % 4 == 0)
            return {};
        return QStringLiteral("its header gives a block size of %1 bytes, which IMA ADPCM of %2 channels cannot have")
            .arg(align)
            .arg(channels);
    case 2:
        if (channels > 2)
            return QStringLiteral("its header gives MS ADPCM of %1 channels; it has at most 2").arg(channels);
        if (align >= 7 * channels)
            return {};
        return QStringLiteral("its header gives a block size of %1 bytes, which MS ADPCM of %2 channels cannot have")
            .arg(align)
            .arg(channels);
    default: {
        const int frame = channels * layout.bits / 8;
        if (align == frame)
            return {};
        return QStringLiteral("its header gives a block size of %1 bytes where its frames take %2")
            .arg(align)
            .arg(frame);
    }
    }
}

// An MS ADPCM block starts with a predictor a channel, an index into the coefficient
// pairs of the format chunk; SDL's decoder refuses only an index beyond their count, and
// reads one equal to it from outside the table. Every block's predictors are read here,
// a step of whole blocks at a time. Empty when all are in the table, else why not.
QString checkMsAdpcmPredictors(const ReadAt& readAt, const WavLayout& layout)
{
    if (layout.format.size() < 22) // no table: SDL refuses the format
        return {};
    const int pairs = qFromLittleEndian<quint16>(layout.format.constData() + 20);
    const qint64 block = layout.blockAlign;
    const qint64 step = std::max(block, conversionStepBytes / block * block);
    std::vector<char> bytes(static_cast<std::size_t>(std::min(step, layout.dataBytes)));
    for (qint64 done = 0; done < layout.dataBytes; done += step) {
        const qint64 n = std::min(step, layout.dataBytes - done);
        if (!readAt(layout.dataOffset + done, bytes.data(), n))
            return QStringLiteral("it cannot be read whole");
        for (qint64 at = 0; at < n; at += block) {
            for (int channel = 0; channel < layout.channels; ++channel) {
                const int predictor = static_cast<quint8>(bytes[static_cast<std::size_t>(at + channel)]);
                if (predictor >= pairs)
                    return QStringLiteral("block %1 of its MS ADPCM samples uses predictor %2; its header has %3 "
                                          "coefficient pairs")
                        .arg((done + at) / block + 1)
                        .arg(predictor)
                        .arg(pairs);
            }
        }
    }
    return {};
}

// Walks the chunks of a WAV image of `size` bytes up to its data and checks the format
// before anything is allocated for the samples. Empty when usable, else why not.
QString checkWavHeader(const ReadAt& readAt, qint64 size, WavLayout& layout)
{
    char riff[12];
    if (size < 12 || !readAt(0, riff, 12) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0)
        return QStringLiteral("it is not a WAV file");
    bool haveFormat = false;
    qint64 offset = 12;
    for (int chunk = 0; chunk < maxChunks; ++chunk) {
        char head[8];
        if (offset + 8 > size || !readAt(offset, head, 8))
            return haveFormat ? QStringLiteral("it holds no samples") : QStringLiteral("it has no format chunk");
        const quint32 length = qFromLittleEndian<quint32>(head + 4);
        const qint64 body = offset + 8;
        if (std::memcmp(head, "fmt ", 4) == 0) {
            // SDL decodes with the first format chunk; a second one would make the
            // checked header another than the decoded one.
            if (haveFormat)
                return QStringLiteral("it has more than one format chunk");
            if (length < 16 || length > maxFormatChunkBytes || body + length > size)
                return QStringLiteral("its format chunk is damaged");
            char fmt[maxFormatChunkBytes];
            if (!readAt(body, fmt, length))
                return QStringLiteral("its format chunk is damaged");
            layout.tag = qFromLittleEndian<quint16>(fmt);
            layout.channels = qFromLittleEndian<quint16>(fmt + 2);
            layout.rate = static_cast<int>(std::min<quint32>(qFromLittleEndian<quint32>(fmt + 4), std::numeric_limits<int>::max()));
            layout.blockAlign = qFromLittleEndian<quint16>(fmt + 12);
            layout.bits = qFromLittleEndian<quint16>(fmt + 14);
            layout.format = QByteArray(fmt, length);
            if (layout.tag == 0xFFFE && length >= 40) // extensible: the format is in its sub-format
                layout.tag = qFromLittleEndian<quint16>(fmt + 24);
            haveFormat = true;
        } else if (std::memcmp(head, "data", 4) == 0) {
            if (!haveFormat)
                return QStringLiteral("its samples come before its format");
            layout.dataOffset = body;
            layout.dataBytes = std::min<qint64>(length, size - body); // a cut file keeps what it has
            break;
        } else if (body + length > size) {
            return QStringLiteral("a chunk runs past the end of the file");
        }
        offset = body + length + (length & 1);
    }
    if (layout.dataOffset == 0)
        return QStringLiteral("it holds no samples");
    if (!knownSampleSize(layout.tag, layout.bits))
        return QStringLiteral("its samples (format %1, %2 bits) are of a kind the player does not read")
            .arg(layout.tag)
            .arg(layout.bits);
    if (layout.rate < minSoundRate || layout.rate > maxSoundRate)
        return QStringLiteral("its header gives %1 Hz; the player takes %2 to %3 Hz")
            .arg(layout.rate)
            .arg(minSoundRate)
            .arg(maxSoundRate);
    if (layout.channels < 1 || layout.channels > 8)
        return QStringLiteral("its header gives %1 channels; the player takes 1 to 8").arg(layout.channels);
    if (const QString problem = checkBlockSize(layout); !problem.isEmpty())
        return problem;
    // A cut file keeps its whole blocks.
    layout.dataBytes -= layout.dataBytes % layout.blockAlign;
    if (layout.dataBytes == 0)
        return QStringLiteral("it holds no samples");
    if (layout.tag == 2)
        return checkMsAdpcmPredictors(readAt, layout);
    return {};
}

// The bytes the sound of `layout` takes as 16-bit stereo at `rate`, rounded up: an upper
// bound for ADPCM, whose blocks start with whole samples.
std::size_t convertedBytes(const WavLayout& layout, int rate)
{
    const auto data = static_cast<std::uint64_t>(layout.dataBytes);
    std::uint64_t frames = data * 8 / (static_cast<std::uint64_t>(layout.channels) * layout.bits);
    if (isAdpcm(layout.tag))
        frames += 2 * (data / static_cast<std::uint64_t>(layout.blockAlign) + 1);
    const std::uint64_t out = (frames * static_cast<std::uint64_t>(rate) + layout.rate - 1) / layout.rate + 1;
    return static_cast<std::size_t>(std::min<std::uint64_t>(out * 4, std::numeric_limits<std::size_t>::max() / 2));
}

// Checks the header and the converted size; empty when the sound may be decoded.
QString checkSound(const ReadAt& readAt, qint64 size, int rate, std::size_t maxBytes, WavLayout& layout, WavRead& read)
{
    if (rate <= 0)
        return QStringLiteral("there is no output rate");
    if (const QString problem = checkWavHeader(readAt, size, layout); !problem.isEmpty())
        return problem;
    read.convertedBytes = convertedBytes(layout, rate);
    if (read.convertedBytes > maxBytes)
        return QStringLiteral("it would take %1 once converted, more than the %2 a sound may take")
            .arg(megabytes(read.convertedBytes), megabytes(maxBytes));
    return {};
}

// SDL's audio stream, freed when it goes.
struct StreamCloser {
    SDL_AudioStream* stream = nullptr;
    ~StreamCloser()
    {
        if (stream)
            SDL_FreeAudioStream(stream);
    }
};

// Decodes and converts the samples of a checked file a step at a time, so that what the
// conversion takes besides the converted sound stays small whatever the file: each step
// hands SDL's decoder a WAV image of the checked format chunk and whole blocks of the
// samples (blocks decode on their own in every format the player reads), and puts what
// it gives into one SDL audio stream to the device's format, whose output is taken after
// every step. The converted sound is never longer than the header said.
void decodeInSteps(const ReadAt& readAt, const WavLayout& layout, int rate, std::size_t maxBytes, WavRead& read)
{
    const auto le32 = [](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        return QByteArray(b, 4);
    };
    QByteArray fmt = layout.format;
    if (fmt.size() & 1)
        fmt.append('\0');
    const QByteArray head = "WAVEfmt " + le32(quint32(layout.format.size())) + fmt + "data";
    const qint64 step = std::max<qint64>(layout.blockAlign, conversionStepBytes / layout.blockAlign * layout.blockAlign);
    std::vector<char> image(static_cast<std::size_t>(8 + head.size() + 4 + step));

    // The converted sound, within the size worked out from the header.
    const std::size_t capacity = std::min(read.convertedBytes, maxBytes) / sizeof(std::int16_t) / 2 * 2;
    std::vector<std::int16_t> samples;
    samples.reserve(capacity);
    std::vector<std::int16_t> scratch(conversionStepBytes / sizeof(std::int16_t));
    StreamCloser stream;
    const auto take = [&] {
        for (;;) {
            const int got = SDL_AudioStreamGet(
                stream.stream, scratch.data(), static_cast<int>(scratch.size() * sizeof(std::int16_t)));
            if (got <= 0)
                return got == 0;
            const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(got) / sizeof(std::int16_t),
                capacity - samples.size());
            samples.insert(samples.end(), scratch.begin(), scratch.begin() + static_cast<std::ptrdiff_t>(n));
        }
    };
    // Decoded samples go into the stream a few at a time, so that neither the stream's
    // work nor its output grows with a block or with the step up to the device's rate:
    // at most conversionStepBytes of them, and no more than make that many bytes of sound.
    const auto put = [&](const Uint8* data, Uint32 length, int frameBytes) {
        const std::uint64_t byBytes = static_cast<std::uint64_t>(conversionStepBytes) / static_cast<std::uint64_t>(frameBytes);
        const std::uint64_t byOutput = static_cast<std::uint64_t>(conversionStepBytes) / 4 * static_cast<std::uint64_t>(layout.rate) / static_cast<std::uint64_t>(rate);
        const Uint32 piece = static_cast<Uint32>(std::max<std::uint64_t>(1, std::min(byBytes, byOutput))) * static_cast<Uint32>(frameBytes);
        for (Uint32 at = 0; at < length; at += piece) {
            if (SDL_AudioStreamPut(stream.stream, data + at, static_cast<int>(std::min(piece, length - at))) != 0 || !take())
                return false;
        }
        return true;
    };

    SDL_AudioSpec first {};
    std::uint64_t frames = 0; // decoded so far
    for (qint64 done = 0; done < layout.dataBytes; done += step) {
        const qint64 n = std::min(step, layout.dataBytes - done);
        char* out = image.data();
        std::memcpy(out, "RIFF", 4);
        qToLittleEndian<quint32>(static_cast<quint32>(head.size() + 4 + n), out + 4);
        std::memcpy(out + 8, head.constData(), static_cast<std::size_t>(head.size()));
        qToLittleEndian<quint32>(static_cast<quint32>(n), out + 8 + head.size());
        const qint64 size = 8 + head.size() + 4 + n;
        if (!readAt(layout.dataOffset + done, out + size - n, n)) {
            read.problem = QStringLiteral("it cannot be read whole");
            return;
        }
        SDL_AudioSpec decodedFormat {};
        Uint8* data = nullptr;
        Uint32 length = 0;
        SDL_RWops* rw = SDL_RWFromConstMem(out, static_cast<int>(size));
        if (!rw || !SDL_LoadWAV_RW(rw, 1, &decodedFormat, &data, &length)) {
            read.problem = QStringLiteral("it cannot be decoded (%1)").arg(QString::fromUtf8(SDL_GetError()));
            return;
        }
        const std::unique_ptr<Uint8, void (*)(Uint8*)> decoded(data, &SDL_FreeWAV);
        const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(decodedFormat.format) / 8) * decodedFormat.channels;
        if (!stream.stream) {
            first = decodedFormat;
            if (decodedFormat.freq != layout.rate || decodedFormat.channels != layout.channels || frameBytes <= 0
                || !(stream.stream = SDL_NewAudioStream(decodedFormat.format, decodedFormat.channels, decodedFormat.freq, AUDIO_S16SYS, 2, rate))) {
                read.problem = QStringLiteral("its format cannot be converted for the device");
                return;
            }
        } else if (decodedFormat.format != first.format || decodedFormat.channels != first.channels || decodedFormat.freq != first.freq) {
            read.problem = QStringLiteral("it cannot be decoded (its samples change format)");
            return;
        }
        length -= length % static_cast<Uint32>(frameBytes);
        frames += length / static_cast<Uint32>(frameBytes);
        if (!put(data, length, frameBytes)) {
            read.problem = QStringLiteral("it cannot be converted for the device (%1)").arg(QString::fromUtf8(SDL_GetError()));
            return;
        }
    }
    if (frames == 0) {
        read.problem = QStringLiteral("it holds no samples");
        return;
    }
    // SDL's stream keeps back the last few hundred frames when it is flushed: silence
    // after the end pushes them out, and what follows the sound's own length is dropped.
    const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(first.format) / 8) * first.channels;
    const std::vector<Uint8> silence(static_cast<std::size_t>(std::max<qint64>(1, conversionStepBytes / frameBytes) * frameBytes),
        first.format == AUDIO_U8 ? 0x80 : 0);
    for (qint64 padding = first.freq / 20 + 4096; padding > 0; padding -= qint64(silence.size()) / frameBytes) {
        const qint64 n = std::min<qint64>(padding, qint64(silence.size()) / frameBytes);
        if (!put(silence.data(), static_cast<Uint32>(n * frameBytes), frameBytes)) {
            read.problem = QStringLiteral("it cannot be converted for the device (%1)").arg(QString::fromUtf8(SDL_GetError()));
            return;
        }
    }
    SDL_AudioStreamFlush(stream.stream);
    take();
    const std::uint64_t length = frames * static_cast<std::uint64_t>(rate) / static_cast<std::uint64_t>(first.freq);
    samples.resize(std::min<std::size_t>(samples.size(), static_cast<std::size_t>(std::min<std::uint64_t>(length, capacity / 2) * 2)));
    if (samples.empty()) {
        read.problem = QStringLiteral("it cannot be converted for the device");
        return;
    }
    read.pcm.samples = std::move(samples);
    read.pcm.rate = rate;
    read.convertedBytes = read.pcm.samples.size() * sizeof(std::int16_t);
}

// Closes a file descriptor when it goes.
struct FileCloser {
    int fd = -1;
    ~FileCloser()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

bool onUserInterfaceThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// While a play waits with the event loop running, a timer may ask for an object to be
// deleted (a window closed at the end of a run) whose handler is below the play on the
// stack, waiting for it to return. Such deletions are held for as long as any play waits
// and asked for again once the outermost wait is over: they then happen when the handler
// that played has returned to the event loop, as they would have without the wait.
class HeldDeletions {
public:
    HeldDeletions()
    {
        if (s_depth++ == 0) {
            s_held = new Holder;
            QCoreApplication::instance()->installEventFilter(s_held);
        }
    }
    ~HeldDeletions()
    {
        if (--s_depth > 0)
            return;
        Holder* holder = std::exchange(s_held, nullptr);
        QCoreApplication::instance()->removeEventFilter(holder);
        for (const QPointer<QObject>& object : std::as_const(holder->held)) {
            if (object)
                QCoreApplication::postEvent(object.data(), new QDeferredDeleteEvent);
        }
        delete holder;
    }
    HeldDeletions(const HeldDeletions&) = delete;
    HeldDeletions& operator=(const HeldDeletions&) = delete;

private:
    class Holder : public QObject {
    public:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() != QEvent::DeferredDelete)
                return false;
            if (!held.contains(watched))
                held.append(watched);
            return true;
        }
        QList<QPointer<QObject>> held;
    };
    static inline int s_depth = 0; // user-interface thread only
    static inline Holder* s_held = nullptr;
};

} // namespace

WavRead readWav(const QByteArray& wav, int rate, std::size_t maxBytes)
{
    WavRead read;
    const ReadAt readAt = [&wav](qint64 offset, char* out, qint64 n) {
        if (offset < 0 || n < 0 || offset + n > wav.size())
            return false;
        std::memcpy(out, wav.constData() + offset, static_cast<std::size_t>(n));
        return true;
    };
    WavLayout layout;
    if (static_cast<std::size_t>(wav.size()) > maxSoundFileBytes)
        read.problem = QStringLiteral("it is larger than %1").arg(megabytes(maxSoundFileBytes));
    else
        read.problem = checkSound(readAt, wav.size(), rate, maxBytes, layout, read);
    if (read.problem.isEmpty())
        decodeInSteps(readAt, layout, rate, maxBytes, read);
    return read;
}

WavRead readWavFile(const QString& path, int rate, std::size_t maxBytes)
{
    WavRead read;
    const QString found = findFileNoCase(path);
    if (found.isEmpty()) {
        read.missing = true;
        read.problem = QStringLiteral("there is no such file");
        return read;
    }
    // A pipe, a device or a link to one is never opened (opening a pipe waits for a
    // writer; a device may never end); the opened file is checked again.
    const QByteArray name = QFile::encodeName(found);
    struct stat before {};
    if (::stat(name.constData(), &before) != 0) {
        read.missing = errno == ENOENT;
        read.problem = QStringLiteral("it cannot be read (%1)").arg(systemError(errno));
        return read;
    }
    if (!S_ISREG(before.st_mode)) {
        read.problem = QStringLiteral("it is not a regular file");
        return read;
    }
    FileCloser file { ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK) };
    struct stat opened {};
    if (file.fd < 0 || ::fstat(file.fd, &opened) != 0) {
        read.problem = QStringLiteral("it cannot be read (%1)").arg(systemError(errno));
        return read;
    }
    if (!S_ISREG(opened.st_mode)) {
        read.problem = QStringLiteral("it is not a regular file");
        return read;
    }
    if (opened.st_size > static_cast<off_t>(maxSoundFileBytes)) {
        read.problem = QStringLiteral("it is larger than %1").arg(megabytes(maxSoundFileBytes));
        return read;
    }
    const ReadAt readAt = [fd = file.fd](qint64 offset, char* out, qint64 n) {
        while (n > 0) {
            const ssize_t got = ::pread(fd, out, static_cast<std::size_t>(n), static_cast<off_t>(offset));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return false;
            out += got;
            offset += got;
            n -= got;
        }
        return true;
    };
    WavLayout layout;
    read.problem = checkSound(readAt, opened.st_size, rate, maxBytes, layout, read);
    if (!read.problem.isEmpty())
        return read;
    // Checked: now its samples are read, a step at a time.
    decodeInSteps(readAt, layout, rate, maxBytes, read);
    return read;
}

PcmBuffer decodeWav(const QByteArray& wav, int rate) { return readWav(wav, rate).pcm; }

PcmBuffer loadWavFile(const QString& path, int rate) { return readWavFile(path, rate).pcm; }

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
        if (opens) {
            m_state = DeviceState::Opening;
            // SDL keeps its subsystems' state unguarded: they are all started on this
            // thread, and the preparing thread only opens the device.
            startSubsystem();
        }
    }
    {
        std::lock_guard lock(m_cacheMutex);
        m_preloading = !soundFolders.isEmpty();
        for (const QString& folder : soundFolders)
            m_readAheadFolders.append(QDir::cleanPath(folder) + QLatin1Char('/'));
    }
    m_worker = std::thread([this, opens, soundFolders] {
        if (opens) {
            const bool open = m_subsystemUp && openNow();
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
    // under any case of its name and read once. Pipes, devices and links are listed too,
    // so that each is named when it is refused.
    QStringList keys;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        const QStringList names
            = dir.entryList({ QStringLiteral("*.wav") }, QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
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
    m_listed = true;
    notifyChanged();
    qsizetype next = 0;
    while (!m_stopping) {
        // A sound someone waits for goes first.
        QString key;
        if (!m_wanted.empty()) {
            key = m_wanted.front();
            m_wanted.pop_front();
        } else if (next < keys.size()) {
            key = keys.at(next++);
        } else {
            break;
        }
        const auto kept = m_sounds.find(key);
        if (kept == m_sounds.end() || kept->state != KeptState::Waiting)
            continue;
        kept->state = KeptState::Reading;
        read(key, lock);
    }
    m_preloading = false;
    notifyChanged();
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
    return m_keptBytes;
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
    const bool open = startSubsystem() && openNow();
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

bool AudioPlayer::startSubsystem()
{
    if (m_subsystemUp)
        return true;
    // SDL would take SIGINT and SIGTERM for an event queue nobody reads, and the program
    // would no longer end on them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    m_subsystemUp = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    return m_subsystemUp;
}

bool AudioPlayer::openNow()
{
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
    if (!m_device)
        return false;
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

bool AudioPlayer::inReadAheadFolder(const QString& key) const
{
    const QString folder = key.left(key.lastIndexOf(QLatin1Char('/')) + 1);
    return m_readAheadFolders.contains(folder);
}

void AudioPlayer::refuse(const QString& key, const QString& problem)
{
    m_sounds[key] = Kept { KeptState::Unusable, {} };
    qWarning().noquote() << QStringLiteral("Sound file \"%1\" is left out: %2. It plays as silence.")
                                .arg(QDir::toNativeSeparators(key), problem);
}

AudioPlayer::Sound AudioPlayer::sound(const QString& path)
{
    const QString asked = QDir::cleanPath(path);
    std::unique_lock lock(m_cacheMutex);
    const bool readAhead = !m_readAheadFolders.isEmpty();
    if (readAhead) { // the names there are known once listed
        while (!m_listed && !m_stopping)
            waitForChange(lock);
    }
    for (;;) {
        QString key = keptKey(asked);
        if (key.isEmpty()) {
            if (readAhead) {
                // Nothing is read on the playing thread once the folders are read ahead.
                refuse(asked,
                    inReadAheadFolder(asked) ? QStringLiteral("its folder holds no such file")
                                             : QStringLiteral("it is not in a folder of the program's sounds"));
                return {};
            }
            key = asked;
            m_sounds.insert(key, Kept { KeptState::Reading, {} });
            return read(key, lock);
        }
        Kept& kept = m_sounds[key];
        switch (kept.state) {
        case KeptState::Kept:
            return kept.sound;
        case KeptState::Unusable:
            return {};
        case KeptState::Waiting:
            if (!m_preloading) // the preparing thread stopped early
                return {};
            // Asked for before the preparing thread came to it: that thread reads it next.
            if (std::find(m_wanted.begin(), m_wanted.end(), key) == m_wanted.end())
                m_wanted.push_back(key);
            break;
        case KeptState::Reading:
            break;
        }
        // Another thread is reading it: its sound is there when it is done.
        waitForChange(lock);
    }
}

void AudioPlayer::waitForChange(std::unique_lock<std::mutex>& lock)
{
    if (!onUserInterfaceThread()) {
        m_cacheChanged.wait(lock);
        return;
    }
    // The reader quits this loop when it has read a sound; the user's keys and clicks
    // stay queued meanwhile and come afterwards, in their order, while timers fire and
    // windows paint. A timer may play a sound in the meantime: its wait runs inside this
    // one and returns first.
    const std::uint64_t seen = m_changes;
    const HeldDeletions held;
    QEventLoop loop;
    m_waitingLoops.push_back(&loop);
    lock.unlock();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    lock.lock();
    std::erase(m_waitingLoops, &loop);
    // Once the application is quitting (QCoreApplication::exit()), the loop ends with
    // nothing changed, and a new one returns at once: the wait goes on without it, the
    // mutex held since the change was looked for, so that none is missed.
    m_cacheChanged.wait(lock, [&] { return m_changes != seen; });
}

void AudioPlayer::notifyChanged()
{
    ++m_changes;
    m_cacheChanged.notify_all();
    for (QEventLoop* loop : m_waitingLoops)
        QMetaObject::invokeMethod(loop, &QEventLoop::quit, Qt::QueuedConnection);
}

AudioPlayer::Sound AudioPlayer::read(const QString& key, std::unique_lock<std::mutex>& lock)
{
    // The sound may take what is left of the bound for all sounds, less what the other
    // sounds being read now may take.
    const std::size_t left = maxKeptSoundBytes - std::min(maxKeptSoundBytes, m_keptBytes + m_reservedBytes);
    const std::size_t budget = std::min(maxSoundBytes, left);
    m_reservedBytes += budget;
    lock.unlock();
    WavRead wav = readWavFile(key, m_rate, budget);
    Sound sound;
    if (!wav.pcm.isEmpty()) {
        sound.durationMs = wav.pcm.durationMs();
        sound.samples = std::make_shared<const std::vector<std::int16_t>>(std::move(wav.pcm.samples));
    }
    lock.lock();
    m_reservedBytes -= budget;
    if (sound.samples) {
        m_sounds[key] = Kept { KeptState::Kept, sound };
        m_keptBytes += sound.samples->size() * sizeof(std::int16_t);
    } else if (wav.missing && m_readAheadFolders.isEmpty()) {
        m_sounds.remove(key); // a file that appears later still plays
    } else if (budget < maxSoundBytes && wav.convertedBytes > budget && wav.convertedBytes <= maxSoundBytes) {
        refuse(key,
            QStringLiteral("it would take %1 once converted, and the sounds kept take %2 of the %3 kept for all sounds")
                .arg(megabytes(wav.convertedBytes), megabytes(m_keptBytes), megabytes(maxKeptSoundBytes)));
    } else {
        refuse(key, wav.problem);
    }
    notifyChanged();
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
