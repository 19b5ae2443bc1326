// Test runs: the run file's bytes, SplitACConfig, the run operations and damaged files.
#include "seminar/TestRun.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cv;

namespace {

// Builds a byte array from small integers, one byte each, so file layouts can be spelled out byte
// by byte; 0xff wraps into the signed char.
QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

TEST(RunFile, BytesOfTheEmptyRunAndOfTwoEntries)
{
    QByteArray bytes;
    // The empty run is one empty entry: four zero header bytes and a two-byte zero length, six
    // bytes in all.
    ASSERT_TRUE(EncodeRunFile({ QString() }, bytes));
    EXPECT_EQ(bytes, QByteArray(6, '\0'));

    ASSERT_TRUE(EncodeRunFile({ QStringLiteral("3;"), QStringLiteral("12;") }, bytes));
    // Thirteen bytes: a four-byte little-endian header holding the count minus one (1 for two
    // entries), then each entry as a two-byte length and its characters, 4 + (2+2) + (2+3) = 13.
    EXPECT_EQ(bytes, bytesOf({ 1, 0, 0, 0, 2, 0, '3', ';', 3, 0, '1', '2', ';' }));
    EXPECT_EQ(bytes.size(), 13);

    // A run that was never created or loaded is an empty file.
    ASSERT_TRUE(EncodeRunFile({}, bytes));
    EXPECT_TRUE(bytes.isEmpty());
}

TEST(RunFile, ReadsBackWhatItWrites)
{
    QStringList hundred;
    for (int i = 0; i < 100; ++i)
        hundred << QStringLiteral("%1;%2;1;").arg(i % 24).arg(i * 7);
    // A single entry, two entries, a hundred entries and the empty run must each come back
    // unchanged.
    const QList<QStringList> runs { { QStringLiteral("14;300;1;") }, { QStringLiteral("3;"), QStringLiteral("12;60;0;") },
        hundred, { QString() } };
    for (const QStringList& run : runs) {
        QByteArray bytes;
        ASSERT_TRUE(EncodeRunFile(run, bytes));
        QStringList back;
        ASSERT_TRUE(DecodeRunFile(bytes, back));
        EXPECT_EQ(back, run);
    }
    // Outside Windows-1252: the code page's replacement.
    QByteArray bytes;
    ASSERT_TRUE(EncodeRunFile({ QStringLiteral("7;Grüße \u4e00;") }, bytes));
    QStringList back;
    ASSERT_TRUE(DecodeRunFile(bytes, back));
    // The umlauts lie inside the code page and survive; only the CJK character turns into '?'.
    EXPECT_EQ(back, QStringList { QStringLiteral("7;Grüße ?;") });
    // An empty file is the empty run.
    ASSERT_TRUE(DecodeRunFile(QByteArray(), back));
    // The empty file reads as one empty entry, not as an empty list.
    EXPECT_EQ(back, QStringList { QString() });
}

TEST(RunFile, RefusesDamagedFiles)
{
    const QByteArray good = bytesOf({ 1, 0, 0, 0, 2, 0, '3', ';', 3, 0, '1', '2', ';' });
    // good.left(3) stops inside the header, left(8) right after the first entry, and left(12) one
    // byte short of the second.
    const QList<QByteArray> bad {
        good.left(3),                                   // shorter than the count
        good.left(12),                                  // ends inside the last entry
        good.left(8),                                   // ends before the last entry
        good + "x",                                     // bytes after the last entry
        bytesOf({ 0xff, 0xff, 0xff, 0xff }),            // negative count
        bytesOf({ 0xff, 0xff, 0xff, 0x7f, 0, 0 }),      // absurd count
        bytesOf({ 0, 0, 1, 0, 0, 0 }),                  // a count the size cannot hold
    };
    for (const QByteArray& bytes : bad) {
        // The list starts non-empty, so a refused file must be seen to leave the caller's entries
        // untouched, not cleared or half filled.
        QStringList entries { QStringLiteral("kept") };
        QString error;
        // The hex dump names the damaged form that was wrongly accepted.
        EXPECT_FALSE(DecodeRunFile(bytes, entries, &error)) << bytes.toHex().toStdString();
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(entries, QStringList { QStringLiteral("kept") });
    }
}

// The count in the header against the limit of a run and against the file's size: a run
// of more tests than a run can hold is refused for that reason, even when its size fits.
TEST(RunFile, CountsAtAndBeyondTheLimit)
{
    const QString sizeReason = QStringLiteral("The run file's count of tests does not match its size.");
    const QString limitReason = QStringLiteral("A test run holds at most 32767 tests.");
    const struct {
        qint32 count;
        qint32 entriesInFile;
        QString reason; // empty: read
    } cases[] = {
        { 32767, 32767, {} },
        { 32768, 32768, limitReason },
        { 65535, 65535, limitReason },
        { 40000, 2, limitReason },
        { 5, 2, sizeReason },
        { 100, 2, sizeReason },
    };
    // The limit is checked before the size: 40000 with only two entries is refused for the limit,
    // while 5 or 100 with two entries fail the size check, and 32767 entries is the largest count
    // read.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        QByteArray bytes;
        // The header holds the count minus one as four little-endian bytes; for 32767 that is FE
        // 7F 00 00.
        for (int shift = 0; shift < 32; shift += 8)
            bytes.append(char(((c.count - 1) >> shift) & 0xff));
        for (qint32 i = 0; i < c.entriesInFile; ++i)
            bytes.append(bytesOf({ 2, 0, '7', ';' }));
        QStringList entries { QStringLiteral("kept") };
        QString error;
        const bool read = DecodeRunFile(bytes, entries, &error);
        if (c.reason.isEmpty()) {
            EXPECT_TRUE(read) << error.toStdString();
            EXPECT_EQ(entries.size(), c.count);
            continue;
        }
        EXPECT_FALSE(read);
        // endsWith allows a prefix, such as the file's name, before the reason.
        EXPECT_TRUE(error.endsWith(c.reason)) << error.toStdString();
        EXPECT_EQ(entries, QStringList { QStringLiteral("kept") });
    }
}

TEST(RunFile, SplitACConfig)
{
    const struct {
        QString text;
        QStringList fields;
    } cases[] = {
        { QStringLiteral("300;1;;x"), { QStringLiteral("300"), QStringLiteral("1"), QString() } },
        { QString(), {} },
        { QStringLiteral("300"), {} },
        { QStringLiteral(";"), { QString() } },
        { QStringLiteral("60;0;"), { QStringLiteral("60"), QStringLiteral("0") } },
    };
    // The fields are the texts before each ';': text after the last semicolon is dropped ("x", and
    // the whole of "300"), while an empty field between two semicolons stays.
    for (const auto& c : cases)
        EXPECT_EQ(SplitACConfig(c.text), c.fields) << c.text.toStdString();
}

TEST(RunFile, EntryIdAndConfiguration)
{
    // The id is the number before the first ';' and the configuration is everything after it; an
    // empty, missing or non-numeric id gives 0.
    EXPECT_EQ(EntryTestID(QStringLiteral("12;300;1;")), 12);
    EXPECT_EQ(EntryTestConfig(QStringLiteral("12;300;1;")), QStringLiteral("300;1;"));
    EXPECT_EQ(EntryTestID(QString()), 0);
    EXPECT_EQ(EntryTestConfig(QString()), QString());
    EXPECT_EQ(EntryTestID(QStringLiteral(";5;")), 0);
    EXPECT_EQ(EntryTestConfig(QStringLiteral(";5;")), QStringLiteral("5;"));
    EXPECT_EQ(EntryTestID(QStringLiteral("x;")), 0);
}

class TestRunFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // The AC_Runnings folder does not exist yet; NewTestlauf creates it.
    TestRun run { dir.path() + QStringLiteral("/AC_Runnings") };
    // A missing file reads as an empty array.
    QByteArray file() const { return test::readAll(run.filePath(run.TestlaufName)); }
    QStringList reload() const
    {
        // Reading through a second TestRun on the same folder shows what reached the disk, not the
        // in-memory list.
        TestRun other(run.folder());
        other.LoadTestlauf(run.TestlaufName);
        return other.Testlauf;
    }
};

TEST_F(TestRunFixture, NewAddRemoveSwapConfigureAreWrittenAtOnce)
{
    run.TestlaufName = QStringLiteral("Morning");
    ASSERT_TRUE(run.NewTestlauf().ok);
    EXPECT_EQ(file(), QByteArray(6, '\0')) << "a new run is six zero bytes, the folder is created";
    EXPECT_EQ(reload(), QStringList { QString() });

    run.AddTestlaufTest(5, QString());
    EXPECT_EQ(run.Testlauf, QStringList { QStringLiteral("5;") }) << "the first test takes the empty entry's place";
    run.AddTestlaufTest(12, QString());
    run.AddTestlaufTest(7, QStringLiteral("60;1;"));
    EXPECT_EQ(reload(), (QStringList { QStringLiteral("5;"), QStringLiteral("12;"), QStringLiteral("7;60;1;") }));

    run.SetTestlaufTestConfig(1, QStringLiteral("60;0;"));
    // Index 1 keeps its id 12 and takes the new configuration.
    EXPECT_EQ(run.Testlauf[1], QStringLiteral("12;60;0;"));
    EXPECT_EQ(run.GetTestlaufTestID(1), 12);
    EXPECT_EQ(run.GetTestlaufTestConfig(1), QStringLiteral("60;0;"));
    // Out-of-range indices, past the end or negative, read as id 0 and an empty configuration.
    EXPECT_EQ(run.GetTestlaufTestID(3), 0);
    EXPECT_EQ(run.GetTestlaufTestConfig(-1), QString());

    run.SwapTestlaufTests(2, 1);
    EXPECT_EQ(reload(), (QStringList { QStringLiteral("5;"), QStringLiteral("7;60;1;"), QStringLiteral("12;60;0;") }));

    // Indices outside the run change and write nothing.
    QFile::remove(run.filePath(run.TestlaufName));
    run.SwapTestlaufTests(0, 3);
    // Removing past the end still reports true.
    EXPECT_TRUE(run.RemoveTestlaufTest(3));
    run.SetTestlaufTestConfig(5, QStringLiteral("1;"));
    EXPECT_FALSE(QFile::exists(run.filePath(run.TestlaufName)));

    EXPECT_TRUE(run.RemoveTestlaufTest(1));
    EXPECT_EQ(reload(), (QStringList { QStringLiteral("5;"), QStringLiteral("12;60;0;") }));
    EXPECT_TRUE(run.RemoveTestlaufTest(0));
    // The last test stays, and the file is written again.
    QFile::remove(run.filePath(run.TestlaufName));
    // With one test left, removal reports false, yet the reload still finds that test in a newly
    // written file.
    EXPECT_FALSE(run.RemoveTestlaufTest(0));
    EXPECT_EQ(reload(), QStringList { QStringLiteral("12;60;0;") });
}

TEST_F(TestRunFixture, DamagedFileIsKeptAsideAndTheRunStartsEmpty)
{
    // The run folder must exist before the damaged file can be placed in it.
    QDir().mkpath(run.folder());
    const QString path = run.filePath(QStringLiteral("Broken"));
    // The header says six entries, but only one follows, so the size does not match.
    test::writeAll(path, bytesOf({ 5, 0, 0, 0, 2, 0, '3', ';' }));
    const TestRun::Outcome outcome = run.LoadTestlauf(QStringLiteral("Broken"));
    EXPECT_FALSE(outcome.ok);
    EXPECT_FALSE(outcome.error.isEmpty());
    ASSERT_FALSE(outcome.keptAside.isEmpty());
    EXPECT_EQ(test::readAll(outcome.keptAside), bytesOf({ 5, 0, 0, 0, 2, 0, '3', ';' }));
    EXPECT_TRUE(outcome.error.endsWith(
        QStringLiteral(" It has been kept as \"%1\".").arg(QFileInfo(outcome.keptAside).fileName())))
        << outcome.error.toStdString();
    EXPECT_TRUE(QFileInfo(outcome.keptAside).fileName().startsWith(QStringLiteral("Broken.run.damaged-")));
    // The damaged file is moved away: its path is gone while its bytes survive under keptAside.
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(run.Testlauf, QStringList { QString() });
    EXPECT_EQ(run.TestlaufName, QStringLiteral("Broken"));

    // A name that is no file name reads and writes nothing.
    run.TestlaufName = QStringLiteral("../outside");
    EXPECT_FALSE(run.SaveTestlauf().ok);
    // The check looks for the file the name would have produced beside the run folder.
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/outside.run")));
}

TEST(RunFileFuzz, RandomAndTruncatedFilesAreReadOrRefused)
{
    // A fixed seed gives every run the same 5000 inputs.
    QRandomGenerator gen(77);
    QByteArray good;
    ASSERT_TRUE(EncodeRunFile({ QStringLiteral("3;"), QStringLiteral("12;300;1;"), QStringLiteral("7;") }, good));
    int refused = 0;
    for (int round = 0; round < 5000; ++round) {
        QByteArray bytes;
        switch (round % 3) {
        case 0: // cut off
            // bounded(n) returns 0 to n-1, so each cut drops at least one byte; a cut to zero
            // bytes reads as the empty run.
            bytes = good.left(gen.bounded(int(good.size())));
            break;
        case 1: // one byte changed
            bytes = good;
            // One random byte is replaced, possibly by its own value, so such a round may read
            // successfully.
            bytes[gen.bounded(int(bytes.size()))] = char(gen.bounded(256));
            break;
        default: // noise
            // Noise of 0 to 39 random bytes.
            bytes.resize(gen.bounded(0, 40));
            for (char& b : bytes)
                b = char(gen.bounded(256));
        }
        QStringList entries;
        QString error;
        if (DecodeRunFile(bytes, entries, &error)) {
            EXPECT_FALSE(entries.isEmpty());
            QByteArray again;
            // Empty input is skipped: it decodes to one empty entry, which encodes to six bytes,
            // not zero.
            if (!bytes.isEmpty()) {
                ASSERT_TRUE(EncodeRunFile(entries, again));
                EXPECT_EQ(again, bytes) << "what is read is exactly what was there";
            }
        } else {
            ++refused;
            EXPECT_FALSE(error.isEmpty());
        }
    }
    // A floor on refusals, so the fuzz cannot pass by accepting everything.
    EXPECT_GT(refused, 1000);
}

} // namespace
