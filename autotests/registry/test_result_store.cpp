#include "registry/ResultStore.h"

#include "platform/SafeFile.h"

#include "testsupport.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace cv;

namespace {

// A store file built straight from the file layout: header, then the seven blocks,
// per-run blocks with the test index running fastest.
struct Golden {
    int slotCount;
    int capacity;
    std::vector<QByteArray> reserved;
    std::vector<qint32> total;
    std::vector<qint16> count;
    std::vector<QByteArray> time;
    std::vector<qint16> duration;
    std::vector<float> result;
    std::vector<QByteArray> plan;
    int headerRuns[4];

    Golden(int s, int c)
        : slotCount(s)
        , capacity(c)
        , reserved(s)
        , total(s)
        , count(s)
        , time(s * c)
        , duration(s * c)
        , result(s * c)
        , plan(s * c)
        , headerRuns { c - 1, c - 1, c - 1, c - 1 }
    {
    }

    void run(int t, int r, const QByteArray& stamp, qint16 d, float x, const QByteArray& planId = {})
    {
        const int i = r * slotCount + t;
        time[i] = stamp;
        duration[i] = d;
        result[i] = x;
        plan[i] = planId;
    }

    QByteArray bytes() const
    {
        QByteArray out;
        QDataStream ds(&out, QIODevice::WriteOnly);
        ds.setByteOrder(QDataStream::LittleEndian);
        ds.setFloatingPointPrecision(QDataStream::SinglePrecision);
        auto text = [&](const QByteArray& b) {
            ds << quint16(b.size());
            ds.writeRawData(b.constData(), int(b.size()));
        };
        ds << qint16(slotCount - 1);
        for (int r : headerRuns)
            ds << qint16(r);
        for (const auto& b : reserved)
            text(b);
        for (qint32 v : total)
            ds << v;
        for (qint16 v : count)
            ds << v;
        for (const auto& b : time)
            text(b);
        for (qint16 v : duration)
            ds << v;
        for (float v : result)
            ds << v;
        for (const auto& b : plan)
            text(b);
        return out;
    }
};

QByteArray packed(std::initializer_list<int> codes)
{
    QByteArray out;
    for (int c : codes)
        out.append(char(c));
    return out;
}

// A store larger than a save's buffer: `runs` runs of every one of 20 tests, time stamps
// of six bytes, plan ids of 0 to `planLength` bytes, and one reserved text as long as a
// count can say.
Golden largeStore(int runs, int planLength)
{
    Golden g(20, runs);
    g.reserved[3] = QByteArray(0xFFFF, 'r');
    for (int t = 0; t < 20; ++t) {
        g.count[t] = qint16(runs);
        g.total[t] = runs * 60;
    }
    for (int r = 0; r < runs; ++r)
        for (int t = 0; t < 20; ++t)
            g.run(t, r, packed({ 26, 1 + r % 12, 1 + r % 28, t, r % 60, 0 }), qint16(60 + t), float(r % 100),
                QByteArray((r * 7 + t) % (planLength + 1), char('A' + t)));
    return g;
}

// The real file system with a disk that fills up after `room` bytes of the file.
class FillingDiskOps : public FileOps {
public:
    qint64 room = 0;
    qint64 writtenBeforeFailure = -1; // what the temporary file held when the write failed

    bool writeFile(const QString& path, const FileContents& contents, QString* error) override
    {
        struct Limited : ByteSink {
            ByteSink* disk;
            qint64 left;
            bool put(const char* data, qsizetype size) override
            {
                const qsizetype n = qsizetype(std::min<qint64>(size, left));
                left -= n;
                return disk->put(data, n) && n == size;
            }
        };
        const bool ok = FileOps::writeFile(
            path,
            [&](ByteSink& disk) {
                Limited limited;
                limited.disk = &disk;
                limited.left = room;
                return contents(limited);
            },
            error);
        if (!ok)
            writtenBeforeFailure = QFileInfo(path).size();
        return ok;
    }
};

// The real file system with a say in each step: `before` runs ahead of every step and
// returning false stops the save there, as a crash would (the step never happens).
class WatchedOps : public FileOps {
public:
    std::function<bool(const char* step, const QString& path)> before;
    QStringList steps;

    bool writeFile(const QString& path, const FileContents& contents, QString* error) override
    {
        return step("write", path, path, error) && FileOps::writeFile(path, contents, error);
    }
    bool syncFile(const QString& path, QString* error) override
    {
        return step("sync", path, path, error) && FileOps::syncFile(path, error);
    }
    bool rename(const QString& from, const QString& to, QString* error) override
    {
        return step("rename", to, from, error) && FileOps::rename(from, to, error);
    }
    bool syncFolder(const QString& folder, QString* error) override
    {
        return step("sync folder", folder, folder, error) && FileOps::syncFolder(folder, error);
    }

private:
    // Notes the step under `shown`; `before` gets the file the step works on.
    bool step(const char* name, const QString& shown, const QString& path, QString* error)
    {
        steps.append(QLatin1String(name) + QLatin1Char(' ') + QFileInfo(shown).fileName());
        if (!before || before(name, path))
            return true;
        if (error)
            *error = QStringLiteral("stopped before %1").arg(QLatin1String(name));
        return false;
    }
};

// Caps the address space at what the process uses now plus `headroom` bytes, so that an
// allocation sized from an unchecked header fails instead of succeeding lazily.
class AddressSpaceCap {
public:
    explicit AddressSpaceCap(rlim_t headroom)
    {
        getrlimit(RLIMIT_AS, &m_saved);
        long pages = 0;
        if (FILE* f = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(f, "%ld", &pages) != 1)
                pages = 0;
            std::fclose(f);
        }
        rlimit cap = m_saved;
        cap.rlim_cur = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + headroom;
        m_active = pages > 0 && (m_saved.rlim_max == RLIM_INFINITY || cap.rlim_cur < m_saved.rlim_max)
            && setrlimit(RLIMIT_AS, &cap) == 0;
    }
    ~AddressSpaceCap()
    {
        if (m_active)
            setrlimit(RLIMIT_AS, &m_saved);
    }
    bool active() const { return m_active; }

private:
    rlimit m_saved {};
    bool m_active = false;
};

// A figure of /proc/self/status ("VmRSS", "VmHWM"), in bytes.
qint64 statusBytes(const char* name)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(name) + ':';
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

// Starts a new peak resident size at the present one.
bool resetResidentPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

QDateTime at(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

class ResultStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        configure(m_store);
    }

    void configure(ResultStore& store, int16 testCount = 20)
    {
        store.setFolder(m_dir.path());
        store.setTestCount(testCount);
        store.setTimeSource(&m_clock);
        store.setPlanIdSource([this] { return m_planId; });
    }

    QString mainPath() const { return m_dir.filePath(QStringLiteral("cv_pil2.sav")); }
    QString tempPath() const { return m_dir.filePath(QStringLiteral("cv_pil2.sav_new")); }
    QByteArray mainBytes() const { return test::readAll(mainPath()); }
    QStringList folderEntries() const { return QDir(m_dir.path()).entryList(QDir::Files, QDir::Name); }

    // A second store that loads what the first left on disk.
    ResultStore reloaded(int16 testCount = 20)
    {
        ResultStore other;
        configure(other, testCount);
        other.LoadStatistics();
        return other;
    }

    QTemporaryDir m_dir;
    FixedTimeSource m_clock { at(2026, 3, 5, 14, 22, 10) };
    QString m_planId;
    ResultStore m_store;
};

} // namespace

TEST_F(ResultStoreTest, EmptyStoreOfTwentyTestsIs370Bytes)
{
    m_store.ResetStatistics();
    ASSERT_TRUE(m_store.SaveStatistics());

    QByteArray expected(370, '\0');
    expected[0] = 19; // 20 slotCount, run capacity 1
    EXPECT_EQ(mainBytes(), expected);
    EXPECT_EQ(Golden(20, 1).bytes(), expected);
    EXPECT_FALSE(QFileInfo::exists(tempPath()));
}

TEST_F(ResultStoreTest, FirstStartWithoutFileThenBookingTestThreeTwice)
{
    const StoreLoadStatus status = m_store.LoadStatistics();
    EXPECT_EQ(status.kind, StoreLoadStatus::Missing);
    EXPECT_TRUE(status.message.isEmpty());
    EXPECT_EQ(m_store.testSlotCount(), 20);
    EXPECT_EQ(m_store.StatRunCount(3), 0);
    // The opening leaves the store file behind, empty, until the first save.
    ASSERT_TRUE(QFileInfo::exists(mainPath()));
    EXPECT_EQ(mainBytes(), QByteArray());
    ResultStore second;
    configure(second);
    EXPECT_EQ(second.LoadStatistics().kind, StoreLoadStatus::Loaded);

    m_planId = QStringLiteral("P42");
    ASSERT_TRUE(m_store.AddTestResult(3, 600, 85.5f));
    Golden one(20, 1);
    one.total[3] = 600;
    one.count[3] = 1;
    one.run(3, 0, packed({ 26, 3, 5, 14, 22, 10 }), 600, 85.5f, "P42");
    EXPECT_EQ(mainBytes(), one.bytes());

    m_clock.set(at(2026, 3, 6, 9, 0, 1));
    m_planId.clear();
    ASSERT_TRUE(m_store.AddTestResult(3, 300, 40.25f));
    // The second run raises the run capacity of every test to 2.
    Golden two(20, 2);
    two.total[3] = 900;
    two.count[3] = 2;
    two.run(3, 0, packed({ 26, 3, 5, 14, 22, 10 }), 600, 85.5f, "P42");
    two.run(3, 1, packed({ 26, 3, 6, 9, 0, 1 }), 300, 40.25f);
    EXPECT_EQ(mainBytes(), two.bytes());

    const ResultStore back = reloaded();
    EXPECT_EQ(back.runCapacity(), 2);
    EXPECT_EQ(back.StatTotalSeconds(3), 900);
    EXPECT_EQ(back.StatRunResult(3, 1), 40.25f);
    EXPECT_EQ(back.StatRunPlanID(3, 0), QStringLiteral("P42"));
    EXPECT_EQ(back.StatRunTime(4, 1), QString());
}

TEST_F(ResultStoreTest, StampAtMidnightSurvivesSaveAndLoad)
{
    m_clock.set(at(2000, 1, 1, 0, 0, 0));
    m_store.ResetStatistics();
    ASSERT_TRUE(m_store.AddTestResult(0, 1, 50.0f));

    const QString stamp = reloaded().StatRunTime(0, 0);
    ASSERT_EQ(stamp.size(), 6);
    EXPECT_EQ(stamp.count(QChar(0)), 4); // year 00, hour, minute and second
    EXPECT_EQ(UnpackTimestamp(stamp), QStringLiteral("000101000000"));
}

TEST_F(ResultStoreTest, BookingIsRefusedForIdsWithoutSlotAndFullTests)
{
    m_store.ResetStatistics();
    EXPECT_FALSE(m_store.AddTestResult(20, 10, 1.0f)); // a knowledge test
    EXPECT_FALSE(m_store.AddTestResult(-1, 10, 1.0f));
    EXPECT_FALSE(QFileInfo::exists(mainPath()));

    Golden full(1, 32767);
    full.count[0] = 32767;
    test::writeAll(mainPath(), full.bytes());
    ResultStore store;
    configure(store, 1);
    ASSERT_EQ(store.LoadStatistics().kind, StoreLoadStatus::Loaded);
    EXPECT_FALSE(store.AddTestResult(0, 10, 1.0f));
    EXPECT_EQ(store.StatRunCount(0), 32767);
    EXPECT_EQ(mainBytes(), full.bytes());
}

TEST_F(ResultStoreTest, LoadWidensToTestCountAndKeepsExtraSlots)
{
    Golden stored(20, 2);
    stored.total[19] = 70;
    stored.count[19] = 2;
    stored.run(19, 0, packed({ 25, 1, 2, 3, 4, 5 }), 30, 10.0f);
    stored.run(19, 1, packed({ 25, 1, 3, 3, 4, 5 }), 40, 20.0f);
    test::writeAll(mainPath(), stored.bytes());

    // One add-on installed: slot 20 is added empty, every run keeps its place.
    ResultStore wider = reloaded(21);
    EXPECT_EQ(wider.testSlotCount(), 21);
    EXPECT_EQ(wider.StatRunResult(19, 1), 20.0f);
    EXPECT_EQ(wider.StatRunTime(19, 0), QString::fromLatin1(packed({ 25, 1, 2, 3, 4, 5 })));
    EXPECT_EQ(wider.StatRunCount(20), 0);

    // The add-on removed again: slot 20 stays and a booking leaves it in place.
    ASSERT_TRUE(wider.AddTestResult(20, 5, 1.0f));
    ResultStore narrower = reloaded(20);
    EXPECT_EQ(narrower.testSlotCount(), 21);
    ASSERT_TRUE(narrower.AddTestResult(0, 5, 2.0f));
    const ResultStore back = reloaded(20);
    EXPECT_EQ(back.testSlotCount(), 21);
    EXPECT_EQ(back.StatRunCount(20), 1);
    EXPECT_EQ(back.StatRunCount(0), 1);
    EXPECT_EQ(back.StatRunDuration(19, 1), 40);
}

TEST_F(ResultStoreTest, DeleteTestRunShiftsLaterRunsAndKeepsTotals)
{
    m_store.ResetStatistics();
    for (int i = 0; i < 3; ++i) {
        m_planId = QStringLiteral("plan%1").arg(i);
        m_clock.set(at(2026, 4, 1 + i, 10, 0, 0));
        ASSERT_TRUE(m_store.AddTestResult(5, int16(100 * (i + 1)), 10.0f * (i + 1)));
    }
    ASSERT_TRUE(m_store.AddTestResult(6, 50, 99.0f));
    ASSERT_EQ(m_store.StatTotalSeconds(5), 600);

    ASSERT_TRUE(m_store.DeleteTestRun(5, 0));
    const ResultStore back = reloaded();
    EXPECT_EQ(back.StatRunCount(5), 2);
    EXPECT_EQ(back.StatTotalSeconds(5), 500);
    EXPECT_EQ(back.StatRunDuration(5, 0), 200);
    EXPECT_EQ(back.StatRunResult(5, 1), 30.0f);
    EXPECT_EQ(back.StatRunPlanID(5, 1), QStringLiteral("plan2"));
    EXPECT_EQ(UnpackTimestamp(back.StatRunTime(5, 0)), QStringLiteral("260402100000"));
    // The freed run slot is cleared; capacity and other tests stay.
    EXPECT_EQ(back.StatRunTime(5, 2), QString());
    EXPECT_EQ(back.StatRunDuration(5, 2), 0);
    EXPECT_EQ(back.StatRunResult(5, 2), 0.0f);
    EXPECT_EQ(back.StatRunPlanID(5, 2), QString());
    EXPECT_EQ(back.runCapacity(), 3);
    EXPECT_EQ(back.StatRunResult(6, 0), 99.0f);

    // Deleting the last of a test's runs (the last one) and then the only one.
    ASSERT_TRUE(m_store.DeleteTestRun(5, 1));
    ASSERT_TRUE(m_store.DeleteTestRun(5, 0));
    EXPECT_EQ(m_store.StatRunCount(5), 0);
    EXPECT_EQ(m_store.StatTotalSeconds(5), 0);
    EXPECT_EQ(m_store.runCapacity(), 3);
}

TEST_F(ResultStoreTest, DeleteTestRunOutsideTheRunsChangesAndWritesNothing)
{
    m_store.ResetStatistics();
    EXPECT_FALSE(m_store.DeleteTestRun(2, 0)); // no runs: no file appears
    EXPECT_FALSE(QFileInfo::exists(mainPath()));

    ASSERT_TRUE(m_store.AddTestResult(2, 60, 70.0f));
    const QByteArray before = mainBytes();
    for (auto [test, run] : { std::pair<int16, int16> { 2, 1 }, { 2, -1 }, { 3, 0 }, { 20, 0 }, { -1, 0 } }) {
        EXPECT_FALSE(m_store.DeleteTestRun(test, run)) << test << "/" << run;
    }
    EXPECT_EQ(m_store.StatRunCount(2), 1);
    EXPECT_EQ(mainBytes(), before);
}

TEST_F(ResultStoreTest, RemoveTestStatisticsMovesLaterSlotsDown)
{
    m_store.setTestCount(22);
    m_store.ResetStatistics();
    ASSERT_TRUE(m_store.AddTestResult(20, 11, 1.0f));
    ASSERT_TRUE(m_store.AddTestResult(21, 22, 2.0f));
    ASSERT_TRUE(m_store.AddTestResult(21, 33, 3.0f));

    ASSERT_TRUE(m_store.RemoveTestStatistics(20));
    const QByteArray bytes = mainBytes();
    EXPECT_EQ(qint16(quint8(bytes[0]) | quint8(bytes[1]) << 8), 20); // 21 slotCount

    const ResultStore back = reloaded(21);
    EXPECT_EQ(back.testSlotCount(), 21);
    EXPECT_EQ(back.StatRunCount(20), 2);
    EXPECT_EQ(back.StatTotalSeconds(20), 55);
    EXPECT_EQ(back.StatRunResult(20, 1), 3.0f);
    EXPECT_EQ(back.runCapacity(), 2);

    EXPECT_FALSE(m_store.RemoveTestStatistics(21)); // no such slot any more
}

TEST_F(ResultStoreTest, RemovingTheOnlySlotLeavesAStoreWithoutSlots)
{
    m_store.setTestCount(1);
    m_store.ResetStatistics();
    ASSERT_TRUE(m_store.AddTestResult(0, 5, 5.0f));
    ASSERT_TRUE(m_store.RemoveTestStatistics(0));
    EXPECT_EQ(m_store.testSlotCount(), 0);
    EXPECT_EQ(m_store.StatRunCount(0), 0);
    EXPECT_EQ(reloaded(0).testSlotCount(), 0);
}

// Unreadable files are renamed, never overwritten, and the program goes on empty.
TEST_F(ResultStoreTest, UnreadableFilesAreKeptAsideAndTheStoreStartsEmpty)
{
    Golden good(20, 2);
    good.count[1] = 1;
    good.run(1, 0, packed({ 26, 1, 1, 1, 1, 1 }), 10, 1.0f, "x");
    const QByteArray valid = good.bytes();

    Golden negative(20, 1);
    negative.slotCount = -4;
    Golden overfull(20, 1);
    overfull.count[7] = 2;
    Golden negativeCount(20, 1);
    negativeCount.count[7] = -1;
    QByteArray longText = valid;
    longText[10] = char(0xFF); // first text claims 255 bytes that are not there

    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        { "truncated", valid.left(valid.size() - 3) },
        { "header only", valid.left(10) },
        { "shorter than header", valid.left(5) },
        { "negative header", negative.bytes() },
        { "text beyond end", longText },
        { "more runs than slotCount", overfull.bytes() },
        { "negative run count", negativeCount.bytes() },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        test::writeAll(mainPath(), c.bytes);

        const StoreLoadStatus status = m_store.LoadStatistics();
        EXPECT_EQ(status.kind, StoreLoadStatus::KeptAside);
        EXPECT_FALSE(status.message.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(mainPath()));
        EXPECT_EQ(test::readAll(status.keptAsPath), c.bytes);
        EXPECT_EQ(m_store.testSlotCount(), 20);
        EXPECT_EQ(m_store.runCapacity(), 1);
        EXPECT_EQ(m_store.StatRunCount(1), 0);

        // The program goes on: the next booking starts a new store beside the kept one.
        ASSERT_TRUE(m_store.AddTestResult(0, 1, 1.0f));
        EXPECT_EQ(test::readAll(status.keptAsPath), c.bytes);
        EXPECT_EQ(reloaded().StatRunCount(0), 1);
    }
}

TEST_F(ResultStoreTest, AbsurdHeaderIsRejectedBeforeAnythingIsAllocated)
{
    Golden huge(20, 1);
    huge.slotCount = 32767; // 32767 slots x 32767 runs claimed by a 370-byte file
    for (int& r : huge.headerRuns)
        r = 32766;
    test::writeAll(mainPath(), huge.bytes());

    StoreLoadStatus status;
    {
        AddressSpaceCap cap(256 * 1024 * 1024);
        ASSERT_TRUE(cap.active());
        EXPECT_NO_THROW(status = m_store.LoadStatistics());
    }
    EXPECT_EQ(status.kind, StoreLoadStatus::KeptAside);
    EXPECT_EQ(m_store.testSlotCount(), 20);
}

TEST_F(ResultStoreTest, AnEmptyFileIsAnEmptyStore)
{
    test::writeAll(mainPath(), QByteArray());
    const StoreLoadStatus status = m_store.LoadStatistics();
    EXPECT_EQ(status.kind, StoreLoadStatus::Loaded);
    EXPECT_TRUE(status.message.isEmpty());
    EXPECT_EQ(m_store.testSlotCount(), 20);
}

TEST_F(ResultStoreTest, AFileThatCannotBeMovedAsideIsNeverOverwritten)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root can rename inside a read-only folder";
    test::writeAll(mainPath(), QByteArray("garbage!!!!!"));
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::ExeOwner);

    const StoreLoadStatus status = m_store.LoadStatistics();
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(status.kind, StoreLoadStatus::Unreadable);
    EXPECT_FALSE(status.message.isEmpty());
    EXPECT_FALSE(m_store.AddTestResult(0, 1, 1.0f));
    EXPECT_TRUE(m_store.saveRefused());
    EXPECT_EQ(mainBytes(), QByteArray("garbage!!!!!"));
}

TEST_F(ResultStoreTest, ASaveWritesSyncsRenamesAndSyncsTheFolder)
{
    WatchedOps ops;
    m_store.setFileOps(&ops);
    m_store.ResetStatistics();
    ASSERT_TRUE(m_store.AddTestResult(4, 100, 60.0f));
    EXPECT_EQ(ops.steps,
        QStringList({ QStringLiteral("write cv_pil2.sav_new"), QStringLiteral("sync cv_pil2.sav_new"),
            QStringLiteral("rename cv_pil2.sav"), QStringLiteral("sync folder ") + QFileInfo(m_dir.path()).fileName() }));
    EXPECT_EQ(reloaded().StatRunCount(4), 1);
}

// A save stopped between its steps leaves the previous store whole.
TEST_F(ResultStoreTest, InterruptedSaveLeavesThePreviousStore)
{
    for (const char* stop : { "sync", "rename" }) {
        SCOPED_TRACE(stop);
        WatchedOps ops;
        m_store.setFileOps(&ops);
        m_store.ResetStatistics();
        ASSERT_TRUE(m_store.AddTestResult(4, 100, 60.0f));
        const QByteArray before = mainBytes();

        ops.before = [stop](const char* step, const QString& path) {
            if (std::strcmp(step, stop) != 0)
                return true;
            // The crash also cut the temporary file short.
            QFile f(path);
            f.resize(f.size() / 2);
            return false;
        };
        EXPECT_FALSE(m_store.AddTestResult(4, 200, 70.0f));
        EXPECT_FALSE(m_store.lastError().isEmpty());

        EXPECT_EQ(mainBytes(), before);
        ResultStore back = reloaded();
        EXPECT_EQ(back.StatRunCount(4), 1);
        EXPECT_EQ(back.StatTotalSeconds(4), 100);

        // The next save goes through and leaves no temporary file.
        ops.before = nullptr;
        ASSERT_TRUE(m_store.SaveStatistics());
        EXPECT_FALSE(QFileInfo::exists(tempPath()));
        EXPECT_EQ(reloaded().StatRunCount(4), 2);
    }
}

TEST_F(ResultStoreTest, CompleteTemporaryFileWithoutStoreFileIsRecovered)
{
    Golden stored(20, 1);
    stored.total[9] = 42;
    stored.count[9] = 1;
    stored.run(9, 0, packed({ 26, 2, 2, 2, 2, 2 }), 42, 77.0f);
    test::writeAll(tempPath(), stored.bytes());

    for (bool emptyMain : { false, true }) {
        SCOPED_TRACE(emptyMain);
        if (emptyMain) {
            QFile::rename(mainPath(), tempPath());
            test::writeAll(mainPath(), QByteArray()); // left by an opening without a save
        }
        const StoreLoadStatus status = m_store.LoadStatistics();
        EXPECT_EQ(status.kind, StoreLoadStatus::RecoveredFromNew);
        EXPECT_EQ(m_store.StatRunResult(9, 0), 77.0f);
        EXPECT_EQ(mainBytes(), stored.bytes());
        EXPECT_FALSE(QFileInfo::exists(tempPath()));
    }
}

TEST_F(ResultStoreTest, LeftoverTemporaryFileBesideTheStoreFileIsIgnored)
{
    m_store.ResetStatistics();
    ASSERT_TRUE(m_store.AddTestResult(1, 10, 10.0f));
    test::writeAll(tempPath(), QByteArray("half a sto"));

    EXPECT_EQ(m_store.LoadStatistics().kind, StoreLoadStatus::Loaded);
    EXPECT_EQ(m_store.StatRunCount(1), 1);
    EXPECT_EQ(
        folderEntries(), QStringList({ QStringLiteral("cv_pil2.sav"), QStringLiteral("cv_pil2.sav_new") }));
}

TEST_F(ResultStoreTest, BrokenTemporaryFileWithoutStoreFileIsKeptAside)
{
    test::writeAll(tempPath(), QByteArray("\x13\x00\x00", 3));
    const StoreLoadStatus status = m_store.LoadStatistics();
    EXPECT_EQ(status.kind, StoreLoadStatus::KeptAside);
    EXPECT_FALSE(status.message.isEmpty());
    EXPECT_EQ(test::readAll(status.keptAsPath), QByteArray("\x13\x00\x00", 3));
    EXPECT_EQ(m_store.testSlotCount(), 20);
    ASSERT_TRUE(m_store.AddTestResult(0, 1, 1.0f));
}

TEST_F(ResultStoreTest, ASaveAskedForDuringASaveRunsAfterIt)
{
    m_store.ResetStatistics();
    int nested = 0;
    WatchedOps ops;
    m_store.setFileOps(&ops);
    ops.before = [&](const char* step, const QString&) {
        // Another booking arrives while the first save is under way.
        if (std::strcmp(step, "sync") == 0 && nested++ == 0) {
            EXPECT_TRUE(m_store.AddTestResult(8, 20, 2.0f));
        }
        return true;
    };
    ASSERT_TRUE(m_store.AddTestResult(8, 10, 1.0f));
    EXPECT_EQ(nested, 2); // the first save, then one more for the nested booking

    const ResultStore back = reloaded();
    EXPECT_EQ(back.StatRunCount(8), 2);
    EXPECT_EQ(back.StatTotalSeconds(8), 30);
    EXPECT_FALSE(QFileInfo::exists(tempPath()));
}

// Bytes after the last table (left by another program, or a disk that kept a longer old
// file) do not cost the history: the store loads, and the next save leaves them out.
TEST_F(ResultStoreTest, BytesAfterTheLastTableAreLoadedAndDroppedByTheNextSave)
{
    Golden stored(20, 1);
    stored.total[1] = 10;
    stored.count[1] = 1;
    stored.run(1, 0, packed({ 26, 1, 1, 1, 1, 1 }), 10, 55.0f, "x");
    test::writeAll(mainPath(), stored.bytes() + QByteArray(4, '\x01'));

    const StoreLoadStatus status = m_store.LoadStatistics();
    EXPECT_EQ(status.kind, StoreLoadStatus::Loaded);
    EXPECT_TRUE(status.message.isEmpty());
    EXPECT_EQ(m_store.StatRunResult(1, 0), 55.0f);
    EXPECT_EQ(folderEntries(), QStringList { QStringLiteral("cv_pil2.sav") });

    ASSERT_TRUE(m_store.SaveStatistics());
    EXPECT_EQ(mainBytes(), stored.bytes());
}

// A store without any test slot (every slot removed, or no tests at all) saves and loads.
TEST_F(ResultStoreTest, AStoreWithoutSlotsIsWrittenAndReadBack)
{
    m_store.setTestCount(0);
    m_store.ResetStatistics();
    ASSERT_EQ(m_store.testSlotCount(), 0);
    ASSERT_TRUE(m_store.SaveStatistics());
    EXPECT_EQ(mainBytes(), QByteArray::fromHex("ffff0000000000000000"));

    const ResultStore back = reloaded(0);
    EXPECT_EQ(back.testSlotCount(), 0);
    EXPECT_EQ(back.runCapacity(), 1);
}

// A save streams the tables to the file: across the boundaries of its buffer, with texts
// read from the file beside texts booked since, the file is byte for byte the store's image.
TEST_F(ResultStoreTest, ASaveWritesTheStoreImageByteForByte)
{
    const QByteArray stored = largeStore(3000, 200).bytes();
    ASSERT_GT(stored.size(), 4 * 1024 * 1024);
    test::writeAll(mainPath(), stored);
    ASSERT_EQ(m_store.LoadStatistics().kind, StoreLoadStatus::Loaded);
    ASSERT_TRUE(m_store.SaveStatistics());
    EXPECT_TRUE(mainBytes() == stored); // not EXPECT_EQ: a difference would print megabytes

    m_planId = QStringLiteral("Übung – €");
    ASSERT_TRUE(m_store.AddTestResult(7, 30, 1.5f));
    ASSERT_TRUE(m_store.DeleteTestRun(2, 5));
    const QByteArray saved = mainBytes();
    EXPECT_TRUE(saved == m_store.toBytes());
    // One more run slot of 20 cells and the new run's texts; run 5 of test 2 and its texts gone.
    EXPECT_EQ(saved.size(), stored.size() + 20 * (2 + 2 + 4 + 2) + 6 + 9 - 6 - (5 * 7 + 2) % 201);
    const ResultStore back = reloaded();
    EXPECT_EQ(back.StatRunPlanID(7, 3000), QStringLiteral("Übung – €"));
    EXPECT_EQ(back.StatTestReserved(3), QString(0xFFFF, QLatin1Char('r')));
    EXPECT_EQ(back.StatRunResult(2, 5), 6.0f);
}

// A disk that fills up in the middle of the file: the save fails, the store file stays as
// it was, the temporary file goes, and the next save (with room again) goes through.
TEST_F(ResultStoreTest, AWriteThatFailsHalfwayLeavesThePreviousStore)
{
    const QByteArray stored = largeStore(3000, 200).bytes();
    test::writeAll(mainPath(), stored);
    ASSERT_EQ(m_store.LoadStatistics().kind, StoreLoadStatus::Loaded);
    FillingDiskOps ops;
    ops.room = stored.size() / 2;
    m_store.setFileOps(&ops);

    EXPECT_FALSE(m_store.AddTestResult(4, 100, 60.0f));
    EXPECT_FALSE(m_store.lastError().isEmpty());
    EXPECT_EQ(ops.writtenBeforeFailure, stored.size() / 2);
    EXPECT_TRUE(mainBytes() == stored);
    EXPECT_EQ(folderEntries(), QStringList { QStringLiteral("cv_pil2.sav") });

    ops.room = std::numeric_limits<qint64>::max();
    ASSERT_TRUE(m_store.SaveStatistics());
    EXPECT_EQ(reloaded().StatRunCount(4), 3001);
}

// A save needs the tables and a small buffer, never a second copy of the whole file.
TEST_F(ResultStoreTest, ASaveNeedsNoMemoryOfTheFilesSize)
{
    const QByteArray stored = largeStore(3000, 200).bytes();
    test::writeAll(mainPath(), stored);
    ASSERT_EQ(m_store.LoadStatistics().kind, StoreLoadStatus::Loaded);
    ASSERT_TRUE(m_store.DeleteTestRun(0, 0));

    // Free heap memory goes back to the system, so that memory the save takes counts
    // even where it reuses room the steps before left in the heap.
    malloc_trim(0);
    const qint64 before = statusBytes("VmRSS");
    if (!resetResidentPeak())
        GTEST_SKIP() << "the peak resident size cannot be reset here";
    ASSERT_TRUE(m_store.DeleteTestRun(0, 0));
    EXPECT_LT(statusBytes("VmHWM") - before, stored.size() / 3);
    EXPECT_EQ(reloaded().StatRunCount(0), 2998);
}
