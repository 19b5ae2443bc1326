// Seminar result files: the writer's lines, the reader's tolerance and refusals, the
// store's first and later results, damaged files and run ids.
#include "core/Random.h"
#include "seminar/ResultFile.h"
#include "seminar/SeminarProtocol.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

using namespace cv;

namespace {

// The decimal separator the files are written with on this machine.
QString dec(const char* number)
{
    // The literal is parsed with toFloat, which always reads a dot, and is then formatted with
    // SeminarNumberText, so an expected value carries whatever decimal separator the writer uses
    // on this machine, for example "87,5" instead of "87.5".
    return SeminarNumberText(QString::fromLatin1(number).toFloat());
}

// Every field except id, result and details is fixed here, and tests compare whole records with
// ==, so changing one of these values changes the expectation of every test that rebuilds a record
// to compare against.
ResultRecord record(int16 id, float result, QString details = QStringLiteral("12|3|"))
{
    ResultRecord r;
    r.testId = id;
    r.config = QStringLiteral("300;1;");
    r.duration = 120;
    r.result = result;
    r.time = QStringLiteral("240601093015");
    r.runningId = 12345;
    r.runName = QStringLiteral("Morning");
    r.details = std::move(details);
    return r;
}

TEST(ResultFile, ResultIsRoundedToTwoDecimals)
{
    // The cases ask for at most two decimals with trailing zeros dropped (87.5, not 87.50; 100,
    // not 100.00). The exact float halves also settle ties toward the even digit: 0.125 gives 0.12
    // and 0.375 gives 0.38.
    const struct {
        float value;
        const char* text;
    } cases[] = { { 87.5f, "87.5" }, { 100, "100" }, { 0, "0" }, { 66.666f, "66.67" }, { 0.125f, "0.12" },
        { 0.375f, "0.38" }, { 33.3333f, "33.33" } };
    // Streaming c.value after the check names the case that failed.
    for (const auto& c : cases)
        EXPECT_EQ(ResultValueText(c.value), dec(c.text)) << c.value;
}

TEST(ResultFile, WritesOneQuotedValuePerLine)
{
    // Empty details still take a line of their own, the final "" line in the expected bytes.
    const QByteArray bytes = EncodeResultFile({ record(5, 87.5f, QString()) });
    // The layout is the record count, then the eight fields of each record in a fixed order: test
    // id, config, duration, result, time, running id, run name and details. Each value is quoted
    // and ends with CRLF.
    const QByteArray expected = QByteArray("\"1\"\r\n\"5\"\r\n\"300;1;\"\r\n\"120\"\r\n\"") + dec("87.5").toLatin1()
        + "\"\r\n\"240601093015\"\r\n\"12345\"\r\n\"Morning\"\r\n\"\"\r\n";
    EXPECT_EQ(bytes, expected);
    // Nine line ends are one count line plus eight field lines for the single record.
    EXPECT_EQ(bytes.count("\r\n"), 9);
}

TEST(ResultFile, ValuesThatWouldBreakTheFormatAreCleaned)
{
    // A double quote would close the value early and a line end would start a new one, so both are
    // put in the run name and in the details.
    ResultRecord r = record(7, 50);
    r.runName = QStringLiteral("The \"big\" run\r\nday 2");
    r.details = QStringLiteral("a,b|\"c\"|");
    UserResultTable back;
    // The clean record written after the dirty one checks that cleaning did not shift where the
    // reader finds the next record's fields.
    ASSERT_TRUE(DecodeResultFile(EncodeResultFile({ r, record(8, 10) }), back));
    ASSERT_EQ(back.size(), 2u);
    // Each double quote becomes a single quote, and CR and LF each become one blank, so "\r\n"
    // turns into two blanks.
    EXPECT_EQ(back[0].runName, QStringLiteral("The 'big' run  day 2"));
    // A comma inside a quoted value survives unchanged, although the reader also takes an unquoted
    // comma as the end of a value.
    EXPECT_EQ(back[0].details, QStringLiteral("a,b|'c'|"));
    EXPECT_EQ(back[1], record(8, 10));
}

TEST(ResultFile, RoundTripKeepsEveryField)
{
    UserResultTable table;
    for (int i = 0; i < 50; ++i) {
        // Multiples of 1.25 are exact in binary and need at most two decimals, so they survive the
        // rounding the writer applies. The config alternates between empty and text outside
        // Latin-1.
        ResultRecord r = record(int16(i % 24), float(i) * 1.25f, QStringLiteral("%1|%2|").arg(i).arg(i * 3));
        // Running ids count down from 99999999, the largest id allowed.
        r.runningId = 99999999 - i;
        r.config = i % 2 ? QString() : QStringLiteral("Grüße;€;");
        table.push_back(r);
    }
    // The largest single is written as a little more than it and read back as itself.
    table.push_back(record(3, std::numeric_limits<float>::max()));
    UserResultTable back;
    ASSERT_TRUE(DecodeResultFile(EncodeResultFile(table), back));
    ASSERT_EQ(back.size(), table.size());
    // Checked on its own so that a failure names the largest value rather than only a whole-table
    // mismatch.
    EXPECT_EQ(back.back().result, std::numeric_limits<float>::max());
    EXPECT_EQ(back, table);
}

TEST(ResultFile, ReaderTakesValuesNotLines)
{
    UserResultTable t;
    // Commas instead of line ends, blanks before values, text after a closing quote.
    ASSERT_TRUE(DecodeResultFile("\"1\",  \"5\" junk,\"300;1;\",120,87.5,\"240601093015\",7,Run,\"1|\"\r\n", t));
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].testId, 5);
    EXPECT_EQ(t[0].config, QStringLiteral("300;1;"));
    EXPECT_EQ(t[0].duration, 120);
    EXPECT_FLOAT_EQ(t[0].result, 87.5f);
    EXPECT_EQ(t[0].runningId, 7);
    EXPECT_EQ(t[0].runName, QStringLiteral("Run"));
    EXPECT_EQ(t[0].details, QStringLiteral("1|"));

    // Number fields that are no numbers (or out of range) read as 0; either separator.
    ASSERT_TRUE(DecodeResultFile("\"1\"\r\n\"x\"\r\n\"\"\r\n\"40000\"\r\n\"87,5\"\r\n\"\"\r\n\"1e20\"\r\n\"\"\r\n\"\"\r\n", t));
    EXPECT_EQ(t[0].testId, 0);
    EXPECT_EQ(t[0].duration, 0);
    // The comma separator is accepted whatever the machine's own separator is.
    EXPECT_FLOAT_EQ(t[0].result, 87.5f);
    EXPECT_EQ(t[0].runningId, 0);

    // A count of 0 succeeds and empties t, which still held a record from the previous decode, so
    // a successful decode replaces the table rather than adding to it.
    ASSERT_TRUE(DecodeResultFile("\"0\"\r\n", t));
    EXPECT_TRUE(t.empty());

    // A value ends at the next comma or line end: an empty line, blanks alone on a line
    // and the room between two commas are empty values, in their places.
    const QByteArray emptyValues[] = {
        "\"1\"\r\n\"5\"\r\n\r\n\"120\"\r\n\"87.5\"\r\n\"240601093015\"\r\n\"7\"\r\n\r\n\r\n",
        "1\n5\n  \n120\n87.5\n240601093015\n7\n\t\n\n",
        "1\r\n5,,120,87.5,240601093015,7,,\r\n",
    };
    // The three spellings are CRLF lines with empty lines, LF lines with blank-only lines, and
    // commas with nothing between them. All three must yield the same record with an empty config,
    // run name and details.
    for (const QByteArray& bytes : emptyValues) {
        ASSERT_TRUE(DecodeResultFile(bytes, t)) << bytes.toStdString();
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].testId, 5);
        EXPECT_EQ(t[0].config, QString());
        EXPECT_EQ(t[0].duration, 120);
        EXPECT_FLOAT_EQ(t[0].result, 87.5f);
        EXPECT_EQ(t[0].time, QStringLiteral("240601093015"));
        EXPECT_EQ(t[0].runningId, 7);
        EXPECT_EQ(t[0].runName, QString());
        EXPECT_EQ(t[0].details, QString());
    }
}

TEST(ResultFile, RefusesFilesItCannotReadWhole)
{
    // The encoding opens with the five bytes "\"1\"\r\n", which is why mid(5) drops exactly the
    // count line and mid(3) keeps its line end.
    const QByteArray one = EncodeResultFile({ record(5, 80) });
    const QList<QByteArray> bad {
        QByteArray(),
        "\"abc\"\r\n" + one.mid(5),           // first value no number
        "\"-1\"\r\n",
        "\"99999\"\r\n",
        "\"2\"" + one.mid(3),                 // fewer records than counted
        one.left(one.size() - 20),            // cut off inside a record
        one + "\"extra\"\r\n",                // values after the last record
    };
    for (const QByteArray& bytes : bad) {
        // The table is filled beforehand so that a refused file can be seen to leave it unchanged,
        // not cleared.
        UserResultTable t { record(1, 1) };
        QString error;
        EXPECT_FALSE(DecodeResultFile(bytes, t, &error)) << bytes.toStdString();
        // Every refusal must come with a message.
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(t.size(), 1u) << "the table is untouched";
    }
}

// The AC_Results folder below the temporary directory does not exist yet; the first append has to
// create it.
class ResultStoreFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ResultFileStore store { dir.path() + QStringLiteral("/AC_Results") };
};

// A store that remembers the records it wrote writes the same bytes as one that rereads
// the file for every result, and notices when the file was deleted or replaced.
TEST(ResultFileStoreTest, RememberedRecordsWriteWhatARereadWouldWrite)
{
    // The two stores use separate folders, so their files never share a path and can be compared
    // byte for byte.
    QTemporaryDir dir;
    ResultFileStore remembering { dir.path() + QStringLiteral("/a") };
    const ResultFileStore rereading { dir.path() + QStringLiteral("/b") };
    const QString user = QStringLiteral("Anna");
    // The same bytes go to both users' files, creating the folder if it is missing, so both stores
    // start from identical old content.
    const auto writeBoth = [&](const QByteArray& bytes) {
        for (const QString& path : { remembering.filePath(user), rereading.filePath(user) }) {
            QDir().mkpath(QFileInfo(path).path());
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
        }
    };
    // The remembering store appends without a table, while the rereading store gets a fresh empty
    // table on each call, so it has to rebuild the records from the file every time. After each
    // append the two files must be equal.
    const auto appendBoth = [&](const ResultRecord& r) {
        UserResultTable table;
        ASSERT_TRUE(remembering.AppendClientResult(user, r).ok);
        ASSERT_TRUE(rereading.AppendClientResult(user, r, table).ok);
        ASSERT_EQ(test::readAll(remembering.filePath(user)), test::readAll(rereading.filePath(user)));
    };

    // An old file in a looser form than the store writes (blanks, no quotes, commas).
    writeBoth("2\r\n 5,\"300;1;\",60,87.5,\"240601101010\",77,\"Morning\",\"1|\"\r\n"
              "\"6\"\r\n\"\"\r\n\"61\"\r\n\"50\"\r\n\"240601101111\"\r\n\"77\"\r\n\"Morning\"\r\n\"\"\r\n");
    for (int i = 0; i < 3; ++i)
        appendBoth(record(int16(7 + i), 66.666f + float(i), QStringLiteral("say \"hi\"\r\n|")));
    // Two old records plus three appended ones make the count 5, written quoted, so the whole file
    // is rewritten in the store's own form.
    EXPECT_TRUE(test::readAll(remembering.filePath(user)).startsWith("\"5\"\r\n"));

    // Deleted (the results page): the next result starts a new file.
    QFile::remove(remembering.filePath(user));
    QFile::remove(rereading.filePath(user));
    // Once both files are gone, the count starts again at 1 instead of continuing from the five
    // remembered records.
    appendBoth(record(9, 10));
    EXPECT_TRUE(test::readAll(remembering.filePath(user)).startsWith("\"1\"\r\n"));

    // Replaced by another program: its records are read again.
    UserResultTable other { record(1, 1), record(2, 2) };
    // Replacing the file with new content must make the remembering store drop what it remembered.
    writeBoth(EncodeResultFile(other));
    appendBoth(record(3, 3));
    // The count 3 is the two foreign records plus the new one, followed by the first foreign
    // record's test id 1.
    EXPECT_TRUE(test::readAll(remembering.filePath(user)).startsWith("\"3\"\r\n\"1\"\r\n"));
}

TEST_F(ResultStoreFixture, FirstAndSecondResultOfAUser)
{
    UserResultTable table;
    // The table is returned holding the file's records plus the new one, which the second append
    // relies on.
    ASSERT_TRUE(store.AppendClientResult(QStringLiteral("Anna"), record(5, 87.5f), table).ok);
    const QString path = store.filePath(QStringLiteral("Anna"));
    // The file name is the user name with ".res", inside the store's folder.
    EXPECT_EQ(path, dir.path() + QStringLiteral("/AC_Results/Anna.res"));
    QByteArray first = test::readAll(path);
    EXPECT_EQ(first.count("\r\n"), 9) << "the folder is created and the file has nine lines";
    EXPECT_TRUE(first.startsWith("\"1\"\r\n\"5\"\r\n"));

    ASSERT_TRUE(store.AppendClientResult(QStringLiteral("Anna"), record(7, 66.666f), table).ok);
    ASSERT_EQ(table.size(), 2u);
    const QByteArray second = test::readAll(path);
    EXPECT_TRUE(second.startsWith("\"2\"\r\n"));
    // Skipping the five-byte count line in both files, the bytes that follow the count in the
    // second file, up to the first file's length, equal the whole first record. The new record is
    // therefore only added after it. This works only while both counts have one digit.
    EXPECT_EQ(second.mid(5, first.size() - 5), first.mid(5)) << "the first record is unchanged";

    UserResultTable loaded { record(1, 1) };
    ASSERT_TRUE(store.LoadClientResults(QStringLiteral("Anna"), loaded).ok);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0], record(5, 87.5f));
    // The record was handed in with 66.666, and the file keeps two decimals, so it loads as 66.67.
    EXPECT_FLOAT_EQ(loaded[1].result, 66.67f);

    // A missing file leaves the table as it was.
    ASSERT_TRUE(store.LoadClientResults(QStringLiteral("Nobody"), loaded).ok);
    EXPECT_EQ(loaded.size(), 2u);
}

TEST_F(ResultStoreFixture, DamagedFileIsKeptAsideNeverOverwritten)
{
    QDir().mkpath(store.folder());
    const QString path = store.filePath(QStringLiteral("Berta"));
    // The count says three records, but the file breaks off inside an unterminated quote in the
    // second value.
    const QByteArray damaged("\"3\"\r\n\"5\"\r\n\"cut");
    test::writeAll(path, damaged);

    UserResultTable table;
    const ResultFileStore::Outcome outcome = store.AppendClientResult(QStringLiteral("Berta"), record(5, 50), table);
    // The append still succeeds: the damaged bytes move to the keptAside path unchanged, a fresh
    // file is started with count 1, and the table holds only the new record. The error text
    // carries the notice for the user.
    EXPECT_TRUE(outcome.ok);
    EXPECT_FALSE(outcome.error.isEmpty()) << "the user is told about the damaged file";
    ASSERT_FALSE(outcome.keptAside.isEmpty());
    EXPECT_EQ(test::readAll(outcome.keptAside), damaged);
    EXPECT_TRUE(test::readAll(path).startsWith("\"1\"\r\n"));
    EXPECT_EQ(table.size(), 1u);
}

TEST_F(ResultStoreFixture, UserNamesThatLeaveTheFolderAreRefused)
{
    UserResultTable table;
    // The names cover a climb to the parent folder, a leading dot, an empty name and a path
    // separator. Each one must be refused, must get a message and must have no file path.
    for (const QString& name : { QStringLiteral("../escape"), QStringLiteral(".hidden"), QString(),
             QStringLiteral("a/b") }) {
        const ResultFileStore::Outcome outcome = store.AppendClientResult(name, record(5, 50), table);
        EXPECT_FALSE(outcome.ok) << name.toStdString();
        EXPECT_FALSE(outcome.error.isEmpty());
        EXPECT_TRUE(store.filePath(name).isEmpty());
    }
    // Hidden files are listed too, and escape.res is the file that "../escape" would produce next
    // to AC_Results.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/escape.res")));
}

TEST(RunningID, NoLeadingZerosAndUniqueWithinAFile)
{
    // setRng returns the generator it replaces. The fixed seed makes the 3000 draws the same on
    // every run, and the old generator goes back in at the end.
    auto previous = setRng(std::make_unique<SeededRandom>(4711));
    QSet<int32> used;
    for (int i = 0; i < 3000; ++i) {
        // The set passed in holds every id drawn so far, so each new draw must avoid all of them.
        const QString id = getNewRunningID(used);
        // "0" is the only id that may start with a zero digit.
        EXPECT_TRUE(id == QStringLiteral("0") || !id.startsWith(QLatin1Char('0'))) << id.toStdString();
        bool ok = false;
        const int value = id.toInt(&ok);
        ASSERT_TRUE(ok);
        EXPECT_GE(value, 0);
        EXPECT_LE(value, 99999999);
        EXPECT_FALSE(used.contains(value)) << "drawn twice: " << value;
        used.insert(value);
    }
    UserResultTable table { record(1, 1), record(2, 2) };
    table[1].runningId = 77;
    // The first record keeps the default running id 12345, and the second was given 77.
    EXPECT_EQ(RunningIDsOf(table), (QSet<int32> { 12345, 77 }));
    setRng(std::move(previous));
}

TEST(ResultFileFuzz, RandomAndTruncatedFilesAreReadOrRefused)
{
    // The fixed seed makes the 3000 inputs the same on every run.
    QRandomGenerator gen(99);
    UserResultTable table;
    for (int i = 0; i < 3; ++i)
        table.push_back(record(int16(i), float(i) * 10.5f));
    const QByteArray good = EncodeResultFile(table);
    const QByteArray alphabet("\"\r\n,0123456789 ;|.-ab");
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes;
        // The rounds cycle through three inputs. The first cuts the good file at a length below
        // its size, so it is always shorter. The second overwrites one byte with an alphabet
        // character, which may equal the old byte. The third is 0 to 119 bytes, two thirds from
        // the alphabet and the rest any byte.
        switch (round % 3) {
        case 0:
            bytes = good.left(gen.bounded(int(good.size())));
            break;
        case 1:
            bytes = good;
            bytes[gen.bounded(int(bytes.size()))] = alphabet[gen.bounded(int(alphabet.size()))];
            break;
        default:
            bytes.resize(gen.bounded(0, 120));
            for (char& b : bytes)
                b = gen.bounded(3) ? alphabet[gen.bounded(int(alphabet.size()))] : char(gen.bounded(256));
        }
        UserResultTable back;
        QString error;
        // For an accepted input, only the record count of the second decode is compared, not the
        // field values.
        if (DecodeResultFile(bytes, back, &error)) {
            // Whatever was read writes and reads back the same.
            UserResultTable again;
            ASSERT_TRUE(DecodeResultFile(EncodeResultFile(back), again));
            EXPECT_EQ(again.size(), back.size());
        } else {
            ++refused;
            EXPECT_FALSE(error.isEmpty());
        }
    }
    // More than 500 refusals out of 3000 shows that the reader does not accept everything it is
    // given.
    EXPECT_GT(refused, 500);
}

} // namespace

// Results handed to the writer come out in the files as the rereading store would write
// them, in the order handed in, and each outcome is heard on the handing thread.
TEST(ResultFileWriterTest, WritesInOrderAndReportsOnTheHandingThread)
{
    QTemporaryDir dir;
    // The rereading store writes the same results synchronously into folder b, as the reference
    // for the writer's files in folder a.
    const ResultFileStore rereading { dir.path() + QStringLiteral("/b") };
    QObject context;
    std::vector<std::pair<QString, int16>> heard;
    {
        ResultFileWriter writer(dir.path() + QStringLiteral("/a"), &context);
        for (int i = 0; i < 40; ++i) {
            // Odd rounds go to Anna and even rounds to Bert, so the writer serves two files in
            // turn.
            const QString user = i % 2 ? QStringLiteral("Anna") : QStringLiteral("Bert");
            const ResultRecord r = record(int16(i), float(i) * 1.5f);
            // The callback captures the round number, so heard records the order in which outcomes
            // arrive. Each one must run on the main thread.
            writer.append(user, r, [&heard, user, i](const ResultFileStore::Outcome& outcome) {
                EXPECT_TRUE(outcome.ok);
                EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
                heard.emplace_back(user, int16(i));
            });
            UserResultTable table;
            ASSERT_TRUE(rereading.AppendClientResult(user, r, table).ok);
        }
        // waitIdle blocks until every handed-in result is written, so the files can be compared
        // while the writer still exists.
        writer.waitIdle();
        for (const QString& user : { QStringLiteral("Anna"), QStringLiteral("Bert") })
            EXPECT_EQ(test::readAll(dir.path() + QStringLiteral("/a/") + user + QStringLiteral(".res")),
                test::readAll(rereading.filePath(user)));
    }
    // Any outcome callbacks still queued for context are delivered here, before heard is checked.
    // The writer was destroyed when its block ended.
    QCoreApplication::sendPostedEvents(&context);
    ASSERT_EQ(heard.size(), 40u);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(heard[std::size_t(i)].second, i);
}
