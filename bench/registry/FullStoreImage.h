#pragma once
// The file image of a full result store, built from the file layout: 20 tests, each with
// 32767 runs, every run with a time stamp and a plan id (15.7 MB).
#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

namespace bench {

constexpr int kSlots = 20;
constexpr int kRuns = 32767;

// The file image of a store in which every test holds kRuns runs, built from the file
// layout: time stamps of six bytes (with control characters) and plan ids of eight.
inline QByteArray fullStoreImage()
{
    QByteArray out;
    QDataStream ds(&out, QIODevice::WriteOnly);
    ds.setByteOrder(QDataStream::LittleEndian);
    ds.setFloatingPointPrecision(QDataStream::SinglePrecision);
    ds << qint16(kSlots - 1);
    for (int i = 0; i < 4; ++i)
        ds << qint16(kRuns - 1);
    for (int t = 0; t < kSlots; ++t)
        ds << quint16(0);
    for (int t = 0; t < kSlots; ++t)
        ds << qint32(kRuns * 60);
    for (int t = 0; t < kSlots; ++t)
        ds << qint16(kRuns);
    for (int r = 0; r < kRuns; ++r) {
        for (int t = 0; t < kSlots; ++t) {
            const char stamp[6] = { char(26), char(1 + r % 12), char(1 + r % 28), char(t), char(r % 60), 0 };
            ds << quint16(6);
            ds.writeRawData(stamp, 6);
        }
    }
    for (int r = 0; r < kRuns; ++r)
        for (int t = 0; t < kSlots; ++t)
            ds << qint16(60 + t);
    for (int r = 0; r < kRuns; ++r)
        for (int t = 0; t < kSlots; ++t)
            ds << float(50.0f + (r + t) % 50);
    for (int r = 0; r < kRuns; ++r) {
        for (int t = 0; t < kSlots; ++t) {
            const QByteArray plan = QByteArray("PLAN") + QByteArray::number(1000 + (r + t) % 9000);
            ds << quint16(plan.size());
            ds.writeRawData(plan.constData(), int(plan.size()));
        }
    }
    return out;
}

} // namespace bench
