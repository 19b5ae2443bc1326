/*
 * Builds WAV file images byte by byte from a RawWav: image() lays out the RIFF header, the format
 * chunk and the data chunk, taking each length field from the struct's override when set and from
 * the bytes present otherwise. The makers (pcm, imaAdpcm, msAdpcm, withPredictor, filledTo,
 * longestAtTheHighestRate, makeWav) fill or alter a RawWav before it goes through image(). The
 * ADPCM makers and filledTo stamp the per-block header on every whole block of the data, so that a
 * resized image still starts each block as the format expects.
 */
#include "WavImages.h"

#include "platform/AudioPlayer.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace cv::test {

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

namespace {

quint16 blockSize(const RawWav& w)
{
    // A zero blockAlign derives the block from channels x bits / 8, never below 1; 4-bit mono
    // gives 0 and so 1.
    return w.blockAlign ? w.blockAlign : quint16(std::max(1, w.channels * w.bits / 8));
}

// Gives every whole block of an ADPCM file's samples the header described in the .h.
void writeBlockHeaders(RawWav& w)
{
    const int align = w.blockAlign;
    const int channels = w.channels;
    QByteArray head;
    // IMA: per channel a 16-bit sample and a step index, all zero. MS: first one predictor byte
    // per channel, then each channel's 16-bit delta, whose low byte at channels + 2c is set to 16;
    // the two sample words per channel stay 0.
    if (w.tag == 0x11) {
        head = QByteArray(4 * channels, '\0');
    } else if (w.tag == 2) {
        head = QByteArray(7 * channels, '\0');
        for (int c = 0; c < channels; ++c)
            head[channels + 2 * c] = 16;
    }
    // Unknown tags, and blocks too small for the header, keep their data as it is; a trailing
    // partial block is never stamped.
    if (head.isEmpty() || head.size() > align)
        return;
    for (qsizetype at = 0; at + align <= w.data.size(); at += align)
        w.data.replace(at, head.size(), head);
}

} // namespace

QByteArray image(const RawWav& w)
{
    const quint16 align = blockSize(w);
    // The byte rate is rate x block size; the format length defaults to the 16 fixed bytes plus
    // the extra bytes.
    QByteArray fmt = "fmt " + le32(w.fmtLength ? w.fmtLength : quint32(16 + w.fmtExtra.size())) + le16(w.tag)
        + le16(w.channels) + le32(w.rate) + le32(w.rate * align) + le16(align) + le16(w.bits) + w.fmtExtra;
    // RIFF chunks are word aligned: an odd extra gets a pad byte, which the length field does not
    // count.
    if (w.fmtExtra.size() & 1)
        fmt += '\0';
    const QByteArray data
        = "data" + le32(w.declaredData < 0 ? quint32(w.data.size()) : quint32(w.declaredData)) + w.data;
    const QByteArray body = w.before + (w.dataFirst ? data + fmt : fmt + data);
    // The RIFF length counts "WAVE" (4 bytes) and every chunk after it.
    return "RIFF" + le32(quint32(4 + body.size())) + "WAVE" + body;
}

QByteArray formatChunk(const RawWav& w)
{
    const QByteArray whole = image(w);
    // Skips "RIFF", its length and "WAVE" (12 bytes) and takes 8 bytes of id and length plus the
    // length read at offset 16; this is the format chunk when `before` is empty and the data does
    // not come first.
    return whole.mid(12, 8 + qFromLittleEndian<quint32>(whole.constData() + 16));
}

RawWav pcm(quint16 tag, quint16 channels, quint16 bits, quint16 blockAlign)
{
    RawWav w;
    w.tag = tag;
    w.channels = channels;
    w.bits = bits;
    w.blockAlign = blockAlign;
    w.data = QByteArray(4410, '\x21');
    return w;
}

namespace {

RawWav adpcm(quint16 tag, quint16 channels, quint16 blockAlign, int blocks, const QByteArray& fmtExtra)
{
    RawWav w;
    w.tag = tag;
    w.channels = channels;
    w.bits = 4;
    w.blockAlign = blockAlign;
    w.fmtExtra = fmtExtra;
    w.data = QByteArray(qsizetype(blockAlign) * blocks, '\x17');
    writeBlockHeaders(w);
    return w;
}

} // namespace

RawWav imaAdpcm(quint16 channels, quint16 blockAlign, int blocks)
{
    // The block header holds one sample per channel; every further byte holds two 4-bit samples,
    // shared among the channels. Mono 256: (256 - 4) x 2 / 1 + 1 = 505.
    const int perBlock = blockAlign >= 4 * channels ? (blockAlign - 4 * channels) * 2 / channels + 1 : 1;
    return adpcm(0x11, channels, blockAlign, blocks, le16(2) + le16(quint16(perBlock)));
}

RawWav msAdpcm(quint16 channels, quint16 blockAlign, int blocks)
{
    // The MS header holds two samples per channel. Mono 256: (256 - 7) x 2 + 2 = 500.
    const int perBlock = blockAlign >= 7 * channels ? (blockAlign - 7 * channels) * 2 / channels + 2 : 2;
    // The extra size 32 counts the frames-per-block word, the coefficient count 7 and the fourteen
    // 16-bit coefficients that follow.
    QByteArray extra = le16(32) + le16(quint16(perBlock)) + le16(7);
    for (const int c : { 256, 0, 512, -256, 0, 0, 192, 64, 240, 0, 460, -208, 392, -232 })
        extra += le16(quint16(qint16(c)));
    return adpcm(2, channels, blockAlign, blocks, extra);
}

RawWav withPredictor(RawWav w, int block, int channel, quint8 predictor)
{
    // The predictor bytes open the block header, one per channel, so channel c's predictor sits at
    // the block's start plus c.
    w.data[qsizetype(block) * w.blockAlign + channel] = static_cast<char>(predictor);
    return w;
}

RawWav filledTo(RawWav w, qint64 fileBytes, char fill)
{
    w.data.clear();
    // The image without data measures the header overhead; the rest is rounded down to whole
    // blocks. PCM 16-bit mono (44 bytes, block 2), fileBytes 1001: room 957, data 956. A fileBytes
    // below the overhead gives no data.
    const qint64 room = std::max<qint64>(0, fileBytes - image(w).size());
    w.data = QByteArray(room - room % blockSize(w), fill);
    writeBlockHeaders(w);
    return w;
}

RawWav longestAtTheHighestRate()
{
    RawWav w = pcm(1, 1, 16, 2);
    w.rate = maxSoundRate;
    // 44 bytes are the header of plain PCM with no extra bytes (12 + 24 + 8), so the image is
    // exactly maxSoundFileBytes long.
    w.data = QByteArray(qsizetype(maxSoundFileBytes) - 44, '\x10');
    return w;
}

QByteArray makeWav(int channels, int rate, int bits, int frames, const std::function<double(int, int)>& sample)
{
    RawWav w;
    w.channels = quint16(channels);
    w.rate = quint32(rate);
    w.bits = quint16(bits);
    w.data.clear();
    for (int f = 0; f < frames; ++f) {
        for (int c = 0; c < channels; ++c) {
            const double v = sample(f, c);
            if (bits == 8)
                w.data.append(static_cast<char>(static_cast<quint8>(std::lround(128 + v * 127))));
            else
                w.data += le16(quint16(qint16(std::lround(v * 32767))));
        }
    }
    // The default tag is PCM and blockAlign 0 lets image() derive the block from channels and
    // bits.
    return image(w);
}

double tone(int frame, int rate)
{
    // frame / rate is the time in seconds, so `rate` must be the file's sample rate for the pitch
    // to be 440 Hz.
    return 0.5 * std::sin(2 * M_PI * 440.0 * frame / rate);
}

} // namespace cv::test
