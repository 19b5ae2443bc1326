#pragma once
// WAV file images for the sound tests and benchmarks, written field by field, so that a
// test can make headers no writer would (a wrong block size, a chunk in the wrong place,
// a length the file does not hold).
#include <QByteArray>

#include <functional>

namespace cv::test {

// Little-endian fields.
QByteArray le16(quint16 v);
QByteArray le32(quint32 v);

// A WAV image field by field.
struct RawWav {
    quint16 tag = 1;
    quint16 channels = 1;
    quint32 rate = 22050;
    quint16 bits = 16;
    quint16 blockAlign = 0; // channels x bits / 8 when 0
    QByteArray data = QByteArray(4410, '\0');
    qint64 declaredData = -1; // the data chunk's length field; the data's size when < 0
    QByteArray fmtExtra; // after the 16 bytes every format chunk has
    quint32 fmtLength = 0; // 16 and the extra bytes when 0
    QByteArray before; // chunks before the format chunk
    bool dataFirst = false;
};

QByteArray image(const RawWav& w);
// The format chunk of `w` alone, to put before another.
QByteArray formatChunk(const RawWav& w);

// 4410 bytes of samples in the format `tag` (1 PCM, 3 float, 6 A-law, 7 mu-law).
RawWav pcm(quint16 tag, quint16 channels, quint16 bits, quint16 blockAlign);
// ADPCM files of whole blocks whose format chunk says how many frames each block holds.
// IMA: each block starts every channel at 0, step 0. MS: the seven standard coefficient
// pairs; each block starts every channel with predictor 0, delta 16 and two samples of 0.
RawWav imaAdpcm(quint16 channels, quint16 blockAlign, int blocks);
RawWav msAdpcm(quint16 channels, quint16 blockAlign, int blocks);
// `w`, an MS ADPCM file, whose block `block` (from 0) starts `channel` with `predictor`.
RawWav withPredictor(RawWav w, int block, int channel, quint8 predictor);
// `w` with as many whole blocks of `fill` as make its image `fileBytes` long (ADPCM
// blocks keep the headers imaAdpcm() and msAdpcm() give them).
RawWav filledTo(RawWav w, qint64 fileBytes, char fill);
// The longest file the player takes at the highest rate: 16 MB of 16-bit mono at 192 kHz.
RawWav longestAtTheHighestRate();

// A PCM file of 8 or 16 bits. `sample(frame, channel)` gives values in -1 .. 1.
QByteArray makeWav(int channels, int rate, int bits, int frames, const std::function<double(int, int)>& sample);
// A 440 Hz tone at half the full scale.
double tone(int frame, int rate);

} // namespace cv::test
