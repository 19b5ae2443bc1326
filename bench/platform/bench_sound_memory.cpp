// What reading a sound file takes in memory, for the bound the player states: for each
// file below (the largest the player reads, in every format, and some it refuses),
// readWavFile() reads it at 44.1 kHz while every heap allocation of the process (Qt's,
// SDL's, the player's) is counted, and the peak of the bytes allocated during the read is
// printed beside the bytes of the sound it keeps. The difference is what the decoding and
// conversion took for a moment besides the sound.
// Not a timing: run it by hand (build/bench/platform/bench_sound_memory).
#include "platform/AudioPlayer.h"

#include "WavImages.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace cv;
using namespace cv::test;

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

int main()
{
    const qint64 mb16 = qint64(maxSoundFileBytes);
    struct Case {
        const char* name;
        std::function<QByteArray()> make;
    };
    // A file of the format `w` filled to `bytes` with `fill`.
    const auto file = [](RawWav w, quint32 rate, qint64 bytes, char fill) {
        w.rate = rate;
        return image(filledTo(w, bytes, fill));
    };
    const auto ima = [&](quint16 channels, quint32 rate, quint16 align, qint64 bytes) {
        return file(imaAdpcm(channels, align, 0), rate, bytes, '\x17');
    };
    RawWav twoFormats = pcm(1, 1, 16, 2);
    twoFormats.before = formatChunk(imaAdpcm(1, 1024, 0));
    const std::vector<Case> cases = {
        { "16 MB 16-bit mono 192 kHz", [&] { return file(pcm(1, 1, 16, 2), 192000, mb16, '\x10'); } },
        { "16 MB 16-bit stereo 192 kHz", [&] { return file(pcm(1, 2, 16, 4), 192000, mb16, '\x10'); } },
        { "16 MB 8-bit 8 channels 192 kHz", [&] { return file(pcm(1, 8, 8, 8), 192000, mb16, '\x90'); } },
        { "16 MB 24-bit 6 channels 192 kHz", [&] { return file(pcm(1, 6, 24, 18), 192000, mb16, '\x10'); } },
        { "16 MB 32-bit 8 channels 96 kHz", [&] { return file(pcm(1, 8, 32, 32), 96000, mb16, '\x10'); } },
        { "16 MB float stereo 192 kHz", [&] { return file(pcm(3, 2, 32, 8), 192000, mb16, '\0'); } },
        { "16 MB mu-law 8 channels 192 kHz", [&] { return file(pcm(7, 8, 8, 8), 192000, mb16, '\x55'); } },
        { "16 MB IMA ADPCM 8 channels 192 kHz", [&] { return ima(8, 192000, 2048, mb16); } },
        { "MS ADPCM stereo 22 kHz (7 MB converted)", [&] { return file(msAdpcm(2, 2048, 0), 22050, 900000, '\x17'); } },
        // The lowest rate: each byte of the file becomes the most bytes of the sound.
        { "8-bit mono 4 kHz (8 MB converted)", [&] { return file(pcm(1, 1, 8, 1), 4000, 181000, '\x90'); } },
        { "A-law mono 4 kHz (8 MB converted)", [&] { return file(pcm(6, 1, 8, 1), 4000, 181000, '\x55'); } },
        { "IMA ADPCM mono 4 kHz (8 MB converted)", [&] { return ima(1, 4000, 2048, 90000); } },
        { "IMA ADPCM mono 4 kHz, 64 KB blocks", [&] { return ima(1, 4000, 65532, 90000); } },
        { "IMA ADPCM 8 channels 192 kHz, 64 KB blocks", [&] { return ima(8, 192000, 65504, mb16); } },
        { "24-bit 8 channels 4 kHz (8 MB converted)", [&] { return file(pcm(1, 8, 24, 24), 4000, 4330000, '\x10'); } },
        { "16-bit 8 channels 4 kHz (8 MB converted)", [&] { return file(pcm(1, 8, 16, 16), 4000, 2890000, '\x10'); } },
        { "16 MB IMA ADPCM mono 192 kHz (refused: too long)", [&] { return ima(1, 192000, 1024, mb16); } },
        { "16 MB IMA ADPCM first of two format chunks (refused)", [&] { return file(twoFormats, 22050, mb16, '\x17'); } },
        { "16 MB 24-bit mono with a block of 1 (refused)", [&] { return file(pcm(1, 1, 24, 1), 22050, mb16, '\x10'); } },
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
