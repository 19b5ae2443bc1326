#include "ResultStore.h"

#include "core/ProgramState.h"
#include "platform/SafeFile.h"
#include "platform/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <limits>
#include <type_traits>

namespace cv {

namespace {

constexpr int kHeaderBytes = 10;
constexpr int kMaxRuns = std::numeric_limits<int16>::max();
constexpr qsizetype kMaxTextBytes = 0xFFFF;

// Little-endian writer into a buffer sized beforehand.
class Writer {
public:
    explicit Writer(char* data)
        : m_p(data)
    {
    }

    void u16(quint16 v)
    {
        m_p[0] = char(v & 0xFF);
        m_p[1] = char(v >> 8);
        m_p += 2;
    }
    void i16(int16 v) { u16(quint16(v)); }
    void i32(int32 v)
    {
        const auto u = quint32(v);
        for (int i = 0; i < 4; ++i)
            m_p[i] = char((u >> (8 * i)) & 0xFF);
        m_p += 4;
    }
    void f32(float v)
    {
        quint32 u;
        std::memcpy(&u, &v, 4);
        i32(int32(u));
    }
    // A counted Windows-1252 text; longer texts than a count can say are cut.
    void text(const QString& text)
    {
        const qsizetype n = std::min<qsizetype>(text.size(), kMaxTextBytes);
        u16(quint16(n));
        const QChar* src = text.constData();
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = src[i].unicode();
            if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
                m_p[i] = char(c);
            else
                m_p[i] = cp1252::encode(QString(src[i])).at(0);
        }
        m_p += n;
    }
    // Every cell of a text column, copied as counted bytes; empty cells are the bulk of
    // a large store.
    template <class Column> void texts(const Column& column)
    {
        char* p = m_p; // a local pointer: stores through char* could alias the member
        for (quint32 ref : column.refs()) {
            if (ref == 0) {
                p[0] = 0;
                p[1] = 0;
                p += 2;
            } else {
                const uchar* src = column.counted(ref);
                const std::size_t n = 2 + Column::countAt(src);
                std::memcpy(p, src, n);
                p += n;
            }
        }
        m_p = p;
    }
    // A whole table of numbers, stored as they are on a little-endian host.
    template <class Vector> void numbers(const Vector& values)
    {
        using T = typename Vector::value_type;
        if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
            // A store without slots has tables that never held memory (a null data()).
            if (values.empty())
                return;
            std::memcpy(m_p, values.data(), values.size() * sizeof(T));
            m_p += values.size() * sizeof(T);
        } else {
            for (T v : values) {
                if constexpr (sizeof(T) == 2)
                    i16(v);
                else if constexpr (std::is_same_v<T, float>)
                    f32(v);
                else
                    i32(v);
            }
        }
    }
    qsizetype written(const char* start) const { return m_p - start; }

private:
    char* m_p;
};

// Writes the file through a buffer of its own that goes to the sink whenever the next
// element might not fit, so a save needs the tables and this buffer, never a second copy
// of the whole file. Number tables go to the sink straight from the tables.
class StreamWriter {
public:
    explicit StreamWriter(ByteSink& sink)
        : m_sink(sink)
        , m_buffer(new char[kBufferBytes])
        , m_p(m_buffer.get())
        , m_end(m_buffer.get() + kBufferBytes)
    {
    }

    bool ok() const { return m_ok; }

    // A buffer position with room for `n` bytes.
    char* room(qsizetype n)
    {
        if (m_end - m_p < n)
            flush();
        return m_p;
    }
    void advance(char* to) { m_p = to; }

    template <class Column> void texts(const Column& column)
    {
        char* p = m_p; // a local pointer: stores through char* could alias the members
        for (quint32 ref : column.refs()) {
            if (m_end - p < kLargestText) {
                m_p = p;
                if (!flush())
                    return;
                p = m_p;
            }
            if (ref == 0) {
                p[0] = 0;
                p[1] = 0;
                p += 2;
            } else {
                const uchar* src = column.counted(ref);
                const std::size_t n = 2 + Column::countAt(src);
                std::memcpy(p, src, n);
                p += n;
            }
        }
        m_p = p;
    }

    template <class Vector> void numbers(const Vector& values)
    {
        using T = typename Vector::value_type;
        if (values.empty())
            return;
        if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
            if (flush())
                m_ok = m_sink.put(reinterpret_cast<const char*>(values.data()), qsizetype(values.size() * sizeof(T)));
        } else {
            for (T v : values) {
                Writer w(room(4));
                if constexpr (sizeof(T) == 2)
                    w.i16(v);
                else if constexpr (std::is_same_v<T, float>)
                    w.f32(v);
                else
                    w.i32(v);
                m_p += sizeof(T);
            }
        }
    }

    // Hands what the buffer holds to the sink.
    bool flush()
    {
        if (m_ok && m_p != m_buffer.get())
            m_ok = m_sink.put(m_buffer.get(), m_p - m_buffer.get());
        m_p = m_buffer.get();
        return m_ok;
    }

    static constexpr qsizetype kLargestText = 2 + kMaxTextBytes;

private:
    static constexpr qsizetype kBufferBytes = 1 << 20;

    ByteSink& m_sink;
    std::unique_ptr<char[]> m_buffer;
    char* m_p;
    char* m_end;
    bool m_ok = true;
};

// Little-endian reader that never reads past the end; `ok` drops on the first overrun.
class Reader {
public:
    Reader(const char* data, qsizetype size)
        : m_p(reinterpret_cast<const uchar*>(data))
        , m_size(size)
    {
    }

    bool ok = true;
    qsizetype pos() const { return m_pos; }

    quint16 u16()
    {
        if (!take(2))
            return 0;
        return quint16(m_p[m_pos - 2] | (m_p[m_pos - 1] << 8));
    }
    int16 i16() { return int16(u16()); }
    int32 i32()
    {
        if (!take(4))
            return 0;
        const uchar* b = m_p + m_pos - 4;
        return int32(quint32(b[0]) | (quint32(b[1]) << 8) | (quint32(b[2]) << 16) | (quint32(b[3]) << 24));
    }
    float f32()
    {
        const auto u = quint32(i32());
        float v;
        std::memcpy(&v, &u, 4);
        return v;
    }
    QString text()
    {
        const quint16 n = u16();
        if (n == 0 || !take(n))
            return {};
        return cp1252::decode(reinterpret_cast<const char*>(m_p + m_pos - n), n);
    }
    // For each of `count` counted texts in a row, the offset of its count, or 0 for the
    // empty text, into `out`.
    void textRefs(quint32* out, std::size_t count)
    {
        // The bulk of a large store's cells: one tight pass without a call per cell.
        const uchar* p = m_p;
        qsizetype pos = m_pos;
        for (std::size_t i = 0; ok && i < count; ++i) {
            if (m_size - pos < 2) {
                ok = false;
                break;
            }
            const qsizetype n = p[pos] | (p[pos + 1] << 8);
            if (n == 0) {
                out[i] = 0;
                pos += 2;
                continue;
            }
            if (m_size - pos - 2 < n) {
                ok = false;
                break;
            }
            out[i] = quint32(pos);
            pos += 2 + n;
        }
        m_pos = pos;
    }
    // `count` numbers of type T into `out`, which holds at least that many.
    template <class T> void numbers(T* out, std::size_t count)
    {
        if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
            const qsizetype bytes = qsizetype(count * sizeof(T));
            if (count == 0 || !take(bytes))
                return;
            std::memcpy(out, m_p + m_pos - bytes, std::size_t(bytes));
        } else {
            for (std::size_t i = 0; i < count; ++i) {
                if constexpr (sizeof(T) == 2)
                    out[i] = T(i16());
                else if constexpr (std::is_same_v<T, float>)
                    out[i] = f32();
                else
                    out[i] = T(i32());
            }
        }
    }

private:
    bool take(qsizetype n)
    {
        if (!ok || m_size - m_pos < n) {
            ok = false;
            return false;
        }
        m_pos += n;
        return true;
    }

    const uchar* m_p;
    qsizetype m_size;
    qsizetype m_pos = 0;
};

QString unreadableMessage(const QString& name, const QString& keptAs)
{
    return QStringLiteral("The result file \"%1\" could not be read. It has been kept as \"%2\", "
                          "and the statistics start empty.")
        .arg(name, QFileInfo(keptAs).fileName());
}

QString unmovableMessage(const QString& name)
{
    return QStringLiteral("The result file \"%1\" could not be read and could not be renamed. "
                          "The statistics start empty, and results of this session will not be saved.")
        .arg(name);
}

} // namespace

QString ResultStore::fileName()
{
    return QStringLiteral("cv_pil2.sav");
}

void ResultStore::setFolder(const QString& folder)
{
    m_folder = folder;
    m_folderSet = true;
}

void ResultStore::setTestCount(int16 count)
{
    m_testCount = count;
}

void ResultStore::setPlanIdSource(std::function<QString()> source)
{
    m_planIdSource = std::move(source);
}

void ResultStore::setTimeSource(const TimeSource* source)
{
    m_timeSource = source;
}

void ResultStore::setFileOps(FileOps* ops)
{
    m_fileOps = ops;
}

QString ResultStore::folder() const
{
    return m_folderSet ? m_folder : program().paths.ProgramFolder;
}

QString ResultStore::filePath() const
{
    return QDir(folder()).filePath(fileName());
}

QString ResultStore::tempFilePath() const
{
    return filePath() + QStringLiteral("_new");
}

int16 ResultStore::testCount() const
{
    return m_testCount >= 0 ? m_testCount : program().TestCount;
}

// ---- tables -------------------------------------------------------------------------

QString ResultStore::TextColumn::operator[](std::size_t i) const
{
    const quint32 ref = m_refs[i];
    if (ref == 0)
        return {};
    const uchar* p = counted(ref);
    return cp1252::decode(reinterpret_cast<const char*>(p + 2), countAt(p));
}

void ResultStore::TextColumn::set(std::size_t i, const QString& text)
{
    if (text.isEmpty()) {
        m_refs[i] = 0;
        return;
    }
    QByteArray bytes = cp1252::encode(text);
    if (bytes.size() > kMaxTextBytes)
        bytes.truncate(kMaxTextBytes);
    const auto n = quint16(bytes.size());
    const auto at = quint32(m_own.size());
    m_own.append(char(n & 0xFF));
    m_own.append(char(n >> 8));
    m_own.append(bytes);
    m_refs[i] = kOwn | at;
}

void ResultStore::Tables::resizeCapacity(int newCapacity)
{
    // Run slots are the outer order of the cells, so existing run slots keep their cells.
    capacity = newCapacity;
    const std::size_t cells = std::size_t(slotCount) * std::size_t(capacity);
    runTime.resize(cells);
    runDuration.resize(cells);
    runResult.resize(cells);
    runPlanId.resize(cells);
}

void ResultStore::Tables::resizeSlots(int newSlotCount)
{
    if (newSlotCount == slotCount)
        return;
    const int keep = std::min(newSlotCount, slotCount);
    const std::size_t cells = std::size_t(newSlotCount) * std::size_t(capacity);
    auto relayout = [&](auto& table) {
        std::remove_reference_t<decltype(table)> out(cells);
        for (int r = 0; r < capacity; ++r)
            for (int t = 0; t < keep; ++t)
                out[std::size_t(r) * newSlotCount + t] = std::move(table[cell(t, r)]);
        table.swap(out);
    };
    relayout(runTime.refs());
    relayout(runDuration);
    relayout(runResult);
    relayout(runPlanId.refs());
    reserved.resize(std::size_t(newSlotCount));
    totalSeconds.resize(std::size_t(newSlotCount));
    runCount.resize(std::size_t(newSlotCount));
    slotCount = newSlotCount;
}

void ResultStore::ResetStatistics()
{
    m_t = Tables();
    m_t.resizeCapacity(1);
    m_t.resizeSlots(std::max<int>(0, testCount()));
}

QString ResultStore::StatTestReserved(int TestID) const
{
    return hasSlot(TestID) ? m_t.reserved[TestID] : QString();
}

int32 ResultStore::StatTotalSeconds(int TestID) const
{
    return hasSlot(TestID) ? m_t.totalSeconds[TestID] : 0;
}

int16 ResultStore::StatRunCount(int TestID) const
{
    return hasSlot(TestID) ? m_t.runCount[TestID] : int16(0);
}

QString ResultStore::StatRunTime(int TestID, int Run) const
{
    return hasCell(TestID, Run) ? m_t.runTime[m_t.cell(TestID, Run)] : QString();
}

int16 ResultStore::StatRunDuration(int TestID, int Run) const
{
    return hasCell(TestID, Run) ? m_t.runDuration[m_t.cell(TestID, Run)] : int16(0);
}

float ResultStore::StatRunResult(int TestID, int Run) const
{
    return hasCell(TestID, Run) ? m_t.runResult[m_t.cell(TestID, Run)] : 0.0f;
}

QString ResultStore::StatRunPlanID(int TestID, int Run) const
{
    return hasCell(TestID, Run) ? m_t.runPlanId[m_t.cell(TestID, Run)] : QString();
}

// ---- operations ---------------------------------------------------------------------

namespace {

// A test's total seconds stay at the ends of their 32-bit range rather than wrap, both
// when a run is booked and when one is removed (a store read from disk may hold any total).
int32 clampedSeconds(qint64 total)
{
    return int32(std::clamp<qint64>(total, std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max()));
}

} // namespace

bool ResultStore::AddTestResult(int16 TestID, int16 Duration, float Result)
{
    // Bookable ids have a slot even in a store that was shortened in this session.
    if (TestID >= m_t.slotCount && TestID < testCount())
        m_t.resizeSlots(testCount());
    if (!hasSlot(TestID)) {
        m_lastError = QStringLiteral("test %1 has no slot in the result store").arg(TestID);
        return false;
    }
    if (m_t.runCount[TestID] >= kMaxRuns) {
        m_lastError = QStringLiteral("test %1 already holds %2 runs").arg(TestID).arg(kMaxRuns);
        return false;
    }

    m_t.totalSeconds[TestID] = clampedSeconds(qint64(m_t.totalSeconds[TestID]) + Duration);
    const int n = ++m_t.runCount[TestID];
    if (m_t.capacity < n)
        m_t.resizeCapacity(n);

    const std::size_t c = m_t.cell(TestID, n - 1);
    const TimeSource& clock = m_timeSource ? *m_timeSource : timeSource();
    m_t.runTime.set(c, PackTimestamp(clock.currentDateTime()));
    m_t.runDuration[c] = Duration;
    m_t.runResult[c] = Result;
    m_t.runPlanId.set(c, m_planIdSource ? m_planIdSource() : program().CurrentPlanID);

    return SaveStatistics();
}

bool ResultStore::RemoveTestStatistics(int16 TestID)
{
    if (!hasSlot(TestID))
        return false;
    for (int s = TestID + 1; s < m_t.slotCount; ++s) {
        m_t.reserved[s - 1] = std::move(m_t.reserved[s]);
        m_t.totalSeconds[s - 1] = m_t.totalSeconds[s];
        m_t.runCount[s - 1] = m_t.runCount[s];
        for (int r = 0; r < m_t.capacity; ++r) {
            const std::size_t to = m_t.cell(s - 1, r);
            const std::size_t from = m_t.cell(s, r);
            m_t.runTime.copyCell(to, from);
            m_t.runDuration[to] = m_t.runDuration[from];
            m_t.runResult[to] = m_t.runResult[from];
            m_t.runPlanId.copyCell(to, from);
        }
    }
    m_t.resizeSlots(m_t.slotCount - 1);
    return SaveStatistics();
}

bool ResultStore::DeleteTestRun(int16 TestID, int16 Run)
{
    if (!hasSlot(TestID))
        return false;
    const int count = m_t.runCount[TestID];
    if (Run < 0 || Run >= count)
        return false;

    const int16 removed = m_t.runDuration[m_t.cell(TestID, Run)];
    m_t.totalSeconds[TestID] = clampedSeconds(qint64(m_t.totalSeconds[TestID]) - removed);
    for (int k = Run + 1; k < count; ++k) {
        const std::size_t to = m_t.cell(TestID, k - 1);
        const std::size_t from = m_t.cell(TestID, k);
        m_t.runTime.copyCell(to, from);
        m_t.runDuration[to] = m_t.runDuration[from];
        m_t.runResult[to] = m_t.runResult[from];
        m_t.runPlanId.copyCell(to, from);
    }
    const std::size_t last = m_t.cell(TestID, count - 1);
    m_t.runTime.set(last, QString());
    m_t.runDuration[last] = 0;
    m_t.runResult[last] = 0.0f;
    m_t.runPlanId.set(last, QString());
    m_t.runCount[TestID] = int16(count - 1);
    return SaveStatistics();
}

// ---- file image ---------------------------------------------------------------------

QByteArray ResultStore::toBytes() const
{
    // Windows-1252 gives one byte per character, so the image is sized in one pass.
    const qsizetype cells = qsizetype(m_t.slotCount) * m_t.capacity;
    qsizetype size = kHeaderBytes + qsizetype(m_t.slotCount) * (2 + 4 + 2) + cells * (2 + 2 + 4 + 2);
    for (const QString& text : m_t.reserved)
        size += std::min<qsizetype>(text.size(), kMaxTextBytes);
    for (const TextColumn* column : { &m_t.runTime, &m_t.runPlanId })
        for (quint32 ref : column->refs())
            if (ref != 0)
                size += TextColumn::countAt(column->counted(ref));

    QByteArray out(size, Qt::Uninitialized);
    Writer w(out.data());
    w.i16(int16(m_t.slotCount - 1));
    for (int i = 0; i < 4; ++i)
        w.i16(int16(m_t.capacity - 1));
    for (const QString& t : m_t.reserved)
        w.text(t);
    w.numbers(m_t.totalSeconds);
    w.numbers(m_t.runCount);
    w.texts(m_t.runTime);
    w.numbers(m_t.runDuration);
    w.numbers(m_t.runResult);
    w.texts(m_t.runPlanId);
    Q_ASSERT(w.written(out.constData()) == size);
    return out;
}

bool ResultStore::writeTables(ByteSink& sink) const
{
    // The same bytes as toBytes(), in the same order.
    StreamWriter out(sink);
    char* at = out.room(kHeaderBytes);
    Writer header(at);
    header.i16(int16(m_t.slotCount - 1));
    for (int i = 0; i < 4; ++i)
        header.i16(int16(m_t.capacity - 1));
    out.advance(at + header.written(at));
    for (const QString& t : m_t.reserved) {
        at = out.room(StreamWriter::kLargestText);
        Writer w(at);
        w.text(t);
        out.advance(at + w.written(at));
    }
    out.numbers(m_t.totalSeconds);
    out.numbers(m_t.runCount);
    out.texts(m_t.runTime);
    out.numbers(m_t.runDuration);
    out.numbers(m_t.runResult);
    out.texts(m_t.runPlanId);
    return out.flush();
}

bool ResultStore::fromBytes(const QByteArray& bytes, QString* error)
{
    auto image = std::make_shared<Image>(bytes.begin(), bytes.end());
    return fromImage(std::move(image), error);
}

bool ResultStore::fromImage(std::shared_ptr<const Image> file, QString* error)
{
    const char* data = file->data();
    const qsizetype size = qsizetype(file->size());
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    // An empty file is what an opening without a save leaves behind: an empty store
    // (a header of zeros, as the file reads when every value beyond its end is zero).
    if (size == 0) {
        m_t = Tables();
        m_t.resizeCapacity(1);
        m_t.resizeSlots(1);
        return true;
    }
    if (size < kHeaderBytes)
        return fail(QStringLiteral("the file is shorter than its header"));
    // Text cells refer to offsets in the image below TextColumn::kOwn.
    if (size >= qsizetype(TextColumn::kOwn))
        return fail(QStringLiteral("the file is too large to be a result store"));

    Reader in(data, size);
    const int slotCount = in.i16() + 1;
    int caps[4];
    for (int& c : caps)
        c = in.i16() + 1;
    if (slotCount < 0 || std::any_of(std::begin(caps), std::end(caps), [](int c) { return c < 0; }))
        return fail(QStringLiteral("the header holds negative counts"));

    // Every element takes at least its fixed bytes (a text at least its count), so the
    // header's counts must fit the file before anything is sized from them.
    const qint64 minSize = kHeaderBytes + qint64(slotCount) * (2 + 4 + 2)
        + qint64(slotCount)
            * (qint64(caps[0]) * 2 + qint64(caps[1]) * 2 + qint64(caps[2]) * 4 + qint64(caps[3]) * 2);
    if (minSize > size)
        return fail(QStringLiteral("the header's counts do not fit the file's size"));

    // Differing run capacities (never written by the program) are read into the largest.
    Tables image;
    image.resizeSlots(slotCount);
    image.resizeCapacity(std::max({ 1, caps[0], caps[1], caps[2], caps[3] }));

    for (QString& t : image.reserved)
        t = in.text();
    in.numbers(image.totalSeconds.data(), image.totalSeconds.size());
    in.numbers(image.runCount.data(), image.runCount.size());
    // Element r * slots + t of a block is run slot r of test t, as in the tables. The
    // text tables refer into the file image rather than copying its texts.
    in.textRefs(image.runTime.refs().data(), std::size_t(slotCount) * caps[0]);
    in.numbers(image.runDuration.data(), std::size_t(slotCount) * caps[1]);
    in.numbers(image.runResult.data(), std::size_t(slotCount) * caps[2]);
    in.textRefs(image.runPlanId.refs().data(), std::size_t(slotCount) * caps[3]);
    image.runTime.setImage(file);
    image.runPlanId.setImage(file);

    // Bytes after the last table are not looked at; the next save leaves them out.
    if (!in.ok)
        return fail(QStringLiteral("the file ends before its last table"));
    for (int t = 0; t < slotCount; ++t) {
        const int count = image.runCount[t];
        if (count < 0 || count > image.capacity)
            return fail(QStringLiteral("test %1 counts %2 runs in %3 run slots")
                            .arg(t)
                            .arg(count)
                            .arg(image.capacity));
    }

    m_t = std::move(image);
    return true;
}

// ---- files --------------------------------------------------------------------------

StoreLoadStatus ResultStore::LoadStatistics()
{
    ResetStatistics();
    m_saveRefused = false;
    StoreLoadStatus status;

    const QString main = filePath();
    const QString temp = tempFilePath();
    auto readFile = [](const QString& path, std::shared_ptr<const Image>* image) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        // One read into a buffer of the file's size, without clearing it first.
        const qint64 size = f.size();
        if (size >= qint64(std::numeric_limits<qsizetype>::max()))
            return false;
        auto bytes = std::make_shared<Image>();
        bytes->reserve(std::size_t(size));
        bytes->resize(std::size_t(size));
        const qint64 got = size > 0 ? f.read(bytes->data(), size) : 0;
        if (got < 0)
            return false;
        bytes->resize(std::size_t(got));
        *image = std::move(bytes);
        return f.error() == QFileDevice::NoError;
    };
    auto keepAside = [&](const QString& path) {
        status.keptAsPath = keepFileAside(path);
        if (status.keptAsPath.isEmpty()) {
            status.kind = StoreLoadStatus::Unreadable;
            status.message = unmovableMessage(QFileInfo(path).fileName());
            m_saveRefused = true;
        } else {
            status.kind = StoreLoadStatus::KeptAside;
            status.message = unreadableMessage(QFileInfo(path).fileName(), status.keptAsPath);
        }
    };

    const QFileInfo mainInfo(main);
    const QFileInfo tempInfo(temp);
    // A save that stopped after its temporary file was complete but before the store
    // file was in place left the only copy of the store in the temporary file.
    const bool mainHoldsNothing = !mainInfo.exists() || (mainInfo.isFile() && mainInfo.size() == 0);
    if (mainHoldsNothing && tempInfo.isFile() && tempInfo.size() > 0) {
        std::shared_ptr<const Image> bytes;
        QString why;
        if (readFile(temp, &bytes) && fromImage(bytes, &why)) {
            FileOps& ops = m_fileOps ? *m_fileOps : systemFileOps();
            if (ops.rename(temp, main, nullptr))
                ops.syncFolder(folder(), nullptr);
            status.kind = StoreLoadStatus::RecoveredFromNew;
        } else {
            ResetStatistics();
            m_lastError = why;
            keepAside(temp);
        }
    } else if (mainInfo.exists()) {
        std::shared_ptr<const Image> bytes;
        QString why;
        if (readFile(main, &bytes) && fromImage(bytes, &why)) {
            status.kind = StoreLoadStatus::Loaded;
        } else {
            ResetStatistics();
            m_lastError = why.isEmpty() ? QStringLiteral("the file cannot be opened") : why;
            keepAside(main);
        }
    } else {
        // The opening creates the store file empty, as a store that was never saved.
        status.kind = StoreLoadStatus::Missing;
        QFile created(main);
        if (created.open(QIODevice::ReadWrite))
            created.close();
    }

    if (m_t.slotCount < testCount())
        m_t.resizeSlots(testCount());
    return status;
}

void ResultStore::adoptLoaded(ResultStore&& loaded)
{
    m_t = std::move(loaded.m_t);
    m_saveRefused = loaded.m_saveRefused;
    m_lastError = loaded.m_lastError;
    if (m_t.slotCount < testCount())
        m_t.resizeSlots(testCount());
}

bool ResultStore::SaveStatistics()
{
    if (m_saveRefused) {
        m_lastError = QStringLiteral("the unreadable result file is kept; nothing is saved");
        return false;
    }
    // Both saves would share the temporary file: a save asked for during one runs after it.
    if (m_saving) {
        m_savePending = true;
        return true;
    }
    m_saving = true;
    bool ok = true;
    do {
        m_savePending = false;
        ok = writeFile();
    } while (ok && m_savePending);
    m_savePending = false;
    m_saving = false;
    return ok;
}

bool ResultStore::writeFile()
{
    AtomicWriteOptions options;
    options.tempPath = tempFilePath();
    options.ops = m_fileOps;
    const FileContents contents = [this](ByteSink& sink) { return writeTables(sink); };
    if (!writeFileAtomically(filePath(), contents, &m_lastError, options))
        return false;
    m_lastError.clear();
    return true;
}

ResultStore& resultStore()
{
    static ResultStore store;
    return store;
}

} // namespace cv
