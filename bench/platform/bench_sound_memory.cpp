// What reading a sound file takes in memory, for the bound the player states: for each
// file below (the largest the player reads, in every format, and some it refuses),
// readWavFile() reads it at 44.1 kHz while every heap allocation of the process (Qt's,
// SDL's, the player's) is counted, and the peak of the bytes allocated during the read is
// printed beside the bytes of the sound it keeps. The difference is what the decoding and
// conversion took for a moment besides the sound.
// Not a timing: run it by hand (build/bench/platform/bench_sound_memory).
#include "platform/AudioPlayer.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace cv;

// Every allocation goes through these (they take the place of the C library's for the
// whole process, shared libraries included) and is counted by its usable size.
namespace {
std::atomic<long long> g_live { 0 };
std::atomic<long long> g_peak { 0 };

void counted(void* p)
{
    if (!p)
        return;
    const long long live = g_live += static_cast<long long>(malloc_usable_size(p));
    long long peak = g_peak.load();
    while (live > peak && !g_peak.compare_exchange_weak(peak, live)) { }
}

void uncounted(void* p)
{
    if (p)
        g_live -= static_cast<long long>(malloc_usable_size(p));
}
} // namespace

extern "C" {
void* __libc_malloc(size_t);
void __libc_free(void*);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);

void* malloc(size_t n)
{
    void* p = __libc_malloc(n);
    counted(p);
    return p;
}
void free(void* p)
{
    uncounted(p);
    __libc_free(p);
}
void* calloc(size_t count, size_t n)
{
    void* p = __libc_calloc(count, n);
    counted(p);
    return p;
}
void* realloc(void* old, size_t n)
{
    const long long before = old ? static_cast<long long>(malloc_usable_size(old)) : 0;
    void* p = __libc_realloc(old, n);
    if (p || n == 0) {
        g_live -= before;
        counted(p);
    }
    return p;
}
void* memalign(size_t alignment, size_t n)
{
    void* p = __libc_memalign(alignment, n);
    counted(p);
    return p;
}
void* aligned_alloc(size_t alignment, size_t n) { return memalign(alignment, n); }
int posix_memalign(void** out, size_t alignment, size_t n)
{
    *out = memalign(alignment, n);
    return *out ? 0 : 12; // ENOMEM
}
}

namespace {

QByteArray le16(quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    return QByteArray(b, 2);
}

QByteArray le32(quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    return QByteArray(b, 4);
}

QByteArray formatChunk(quint16 tag, quint16 channels, quint32 rate, quint16 bits, quint16 align, const QByteArray& extra = {})
{
    QByteArray body = le16(tag) + le16(channels) + le32(rate) + le32(rate * align) + le16(align) + le16(bits) + extra;
    QByteArray chunk = "fmt " + le32(quint32(body.size())) + body;
    if (body.size() & 1)
        chunk += '\0';
    return chunk;
}

// A file of `chunks` and samples filling it to `fileBytes` (whole blocks of `align`).
QByteArray wavFile(const QByteArray& chunks, quint16 align, qint64 fileBytes, char fill)
{
    qint64 data = fileBytes - 12 - chunks.size() - 8;
    data -= data % align;
    QByteArray samples(data, fill);
    const QByteArray body = "WAVE" + chunks + "data" + le32(quint32(data)) + samples;
    return "RIFF" + le32(quint32(body.size())) + body;
}

// IMA ADPCM blocks whose headers start each channel at 0.
QByteArray imaFile(quint16 channels, quint32 rate, quint16 align, qint64 fileBytes)
{
    const quint16 perBlock = quint16((align - 4 * channels) * 2 / channels + 1);
    QByteArray file = wavFile(formatChunk(0x11, channels, rate, 4, align, le16(2) + le16(perBlock)), align, fileBytes, '\x17');
    const qint64 data = file.size() - (file.indexOf("data") + 8);
    for (qint64 b = 0; b < data / align; ++b)
        file.replace(file.size() - data + b * align, 4 * channels, QByteArray(4 * channels, '\0'));
    return file;
}

} // namespace

int main()
{
    const qint64 mb16 = qint64(maxSoundFileBytes);
    struct Case {
        const char* name;
        std::function<QByteArray()> make;
    };
    const std::vector<Case> cases = {
        { "16 MB 16-bit mono 192 kHz", [&] { return wavFile(formatChunk(1, 1, 192000, 16, 2), 2, mb16, '\x10'); } },
        { "16 MB 16-bit stereo 192 kHz", [&] { return wavFile(formatChunk(1, 2, 192000, 16, 4), 4, mb16, '\x10'); } },
        { "16 MB 8-bit 8 channels 192 kHz", [&] { return wavFile(formatChunk(1, 8, 192000, 8, 8), 8, mb16, '\x90'); } },
        { "16 MB 24-bit 6 channels 192 kHz", [&] { return wavFile(formatChunk(1, 6, 192000, 24, 18), 18, mb16, '\x10'); } },
        { "16 MB 32-bit 8 channels 96 kHz", [&] { return wavFile(formatChunk(1, 8, 96000, 32, 32), 32, mb16, '\x10'); } },
        { "16 MB float stereo 192 kHz", [&] { return wavFile(formatChunk(3, 2, 192000, 32, 8), 8, mb16, '\0'); } },
        { "16 MB mu-law 8 channels 192 kHz", [&] { return wavFile(formatChunk(7, 8, 192000, 8, 8), 8, mb16, '\x55'); } },
        { "16 MB IMA ADPCM 8 channels 192 kHz", [&] { return imaFile(8, 192000, 2048, mb16); } },
        // The lowest rate: each byte of the file becomes the most bytes of the sound.
        { "8-bit mono 4 kHz (8 MB converted)", [&] { return wavFile(formatChunk(1, 1, 4000, 8, 1), 1, 181000, '\x90'); } },
        { "A-law mono 4 kHz (8 MB converted)", [&] { return wavFile(formatChunk(6, 1, 4000, 8, 1), 1, 181000, '\x55'); } },
        { "IMA ADPCM mono 4 kHz (8 MB converted)", [&] { return imaFile(1, 4000, 2048, 90000); } },
        { "IMA ADPCM mono 4 kHz, 64 KB blocks", [&] { return imaFile(1, 4000, 65532, 90000); } },
        { "IMA ADPCM 8 channels 192 kHz, 64 KB blocks", [&] { return imaFile(8, 192000, 65504, mb16); } },
        { "24-bit 8 channels 4 kHz (8 MB converted)", [&] { return wavFile(formatChunk(1, 8, 4000, 24, 24), 24, 4330000, '\x10'); } },
        { "16-bit 8 channels 4 kHz (8 MB converted)", [&] { return wavFile(formatChunk(1, 8, 4000, 16, 16), 16, 2890000, '\x10'); } },
        { "16 MB IMA ADPCM mono 192 kHz (refused: too long)", [&] { return imaFile(1, 192000, 1024, mb16); } },
        { "16 MB IMA ADPCM first of two format chunks (refused)", [&] {
             return wavFile(formatChunk(0x11, 1, 22050, 4, 1024, le16(2) + le16(2041)) + formatChunk(1, 1, 22050, 16, 2), 2, mb16, '\x17');
         } },
        { "16 MB 24-bit mono with a block of 1 (refused)", [&] { return wavFile(formatChunk(1, 1, 22050, 24, 1), 1, mb16, '\x10'); } },
    };
    QTemporaryDir dir;
    std::printf("%-55s %8s %10s %10s %12s\n", "file", "kept", "peak MB", "sound MB", "besides MB");
    for (const Case& c : cases) {
        const QString path = dir.filePath(QStringLiteral("sound.wav"));
        {
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly) || f.write(c.make()) < 0)
                return 1;
        }
        g_peak = g_live.load();
        const long long before = g_live.load();
        const WavRead read = readWavFile(path, 44100);
        const double peak = double(g_peak.load() - before) / (1024.0 * 1024.0);
        const double sound = double(read.pcm.samples.capacity() * sizeof(std::int16_t)) / (1024.0 * 1024.0);
        std::printf("%-55s %8s %10.2f %10.2f %12.2f%s%s\n", c.name, read.pcm.isEmpty() ? "no" : "yes", peak, sound,
            peak - sound, read.problem.isEmpty() ? "" : "  -- ", qPrintable(read.problem));
        std::fflush(stdout);
    }
    return 0;
}
