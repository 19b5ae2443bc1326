#pragma once
// A participant's seminar results: "AC_Results/<user name>.res", kept by the instructor.
//
// Windows-1252 text; every value on a line of its own between double quotes, every line
// ending with CR LF. First the number of records, then eight lines per record, oldest
// first: test id, configuration, seconds, result (percent, two decimals, the user's
// decimal separator), time (YYMMDDhhmmss), run id, run name, details.
//
// The reader takes values, not lines: blanks before a value are skipped, a quoted value
// runs to the next quote (the rest up to a comma or line end is passed over), any other
// value ends at a comma or line end.
#include "core/Types.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

class QObject;

namespace cv {

struct ResultRecord {
    int16 testId = 0;
    QString config;
    int16 duration = 0; // seconds
    float result = 0;   // percent
    QString time;       // YYMMDDhhmmss, when the instructor received it
    int32 runningId = 0;
    QString runName;
    QString details;    // detail values, each followed by "|"

    bool operator==(const ResultRecord&) const = default;
};

// A user's results in the order they were stored.
using UserResultTable = std::vector<ResultRecord>;

// Most records one file holds.
inline constexpr qsizetype MaxResultRecords = 32767;

// The result as the file writes it: rounded to two decimals (half to even), shortest
// text, the user's decimal separator.
QString ResultValueText(float value);

// The whole file. Values are cleaned first (a double quote becomes an apostrophe, a
// line break a blank) so that every value reads back whole.
QByteArray EncodeResultFile(const UserResultTable& table);

// Reads a result file. Refused (false, `error` says why, `table` untouched): a first
// value that is no whole number from 0 to MaxResultRecords, a count that the file's size
// cannot hold, fewer values than the count needs, or values after the last record. A
// number field that is not a number reads as 0.
bool DecodeResultFile(const QByteArray& bytes, UserResultTable& table, QString* error = nullptr);

// The result files of one instructor: "<folder>/<user name>.res".
class ResultFileStore {
public:
    explicit ResultFileStore(QString folder);

    const QString& folder() const { return m_folder; }
    // The path of a user's file; empty when the name is not a valid user name.
    QString filePath(const QString& userName) const;

    // `ok` says whether the operation did its work. `error` says why it did not, or,
    // with `ok` set, why an old file had to be kept aside.
    struct Outcome {
        bool ok = true;
        QString error;
        QString keptAside; // where an unreadable file was moved
    };

    // LoadClientResults: a missing file leaves `table` as it is. An unreadable file is
    // kept aside (never rewritten) and reported, the report ending with the name it is
    // kept as; `table` then is empty.
    Outcome LoadClientResults(const QString& userName, UserResultTable& table) const;

    // Appends one record to the user's file and rewrites it atomically; `table` holds
    // the user's results afterwards, the new one last. An unreadable old file is kept
    // aside first; when it cannot be moved, nothing is written.
    Outcome AppendClientResult(const QString& userName, const ResultRecord& record, UserResultTable& table) const;

    // The same for a result whose table the caller does not need. The user's records
    // stay in memory in their file form between calls, so a result costs the same
    // however many the user already has; the file is reread only when it is no longer
    // the one this store wrote last (deleted, replaced or changed by someone else).
    Outcome AppendClientResult(const QString& userName, const ResultRecord& record);

    // The run ids of the user's stored results; none when the user has no file or it
    // cannot be read (an unreadable file is left where it is).
    QSet<int32> UsedRunningIDs(const QString& userName) const;

private:
    // Reads the user's file without moving anything; false with `error` when it cannot
    // be read. A missing file reads as no results.
    bool readClientResults(const QString& path, UserResultTable& table, QString& error) const;

    // A user's file as this store last wrote it: its records in file form (everything
    // after the count line) and what the file system said of it right after the write.
    struct WrittenFile {
        QByteArray records;
        qsizetype count = 0;
        qint64 size = -1;
        qint64 inode = -1;
        qint64 modifiedNs = -1;
    };
    static bool sameFile(const QString& path, const WrittenFile& written);
    static void noteFile(const QString& path, WrittenFile& written);

    QString m_folder;
    std::map<QString, WrittenFile> m_written;
};

// Stores participants' results on a thread of its own, so that the instructor window
// never waits for a result file to reach the disk. Results are written one after the
// other in the order they were handed in, each with ResultFileStore::AppendClientResult
// (the whole file, atomically). Whoever reads or deletes result files on the window's
// thread calls waitIdle() first; the window's thread is the only one that hands in
// results, so nothing is written meanwhile.
class ResultFileWriter {
public:
    using Done = std::function<void(const ResultFileStore::Outcome&)>;

    // `context` lives on the thread that hands in results; `done` runs there.
    ResultFileWriter(QString folder, QObject* context);
    // Writes what was handed in, then ends.
    ~ResultFileWriter();
    ResultFileWriter(const ResultFileWriter&) = delete;
    ResultFileWriter& operator=(const ResultFileWriter&) = delete;

    // Queues one result; `done` is called with the outcome once it is written.
    void append(const QString& userName, const ResultRecord& record, Done done);
    // Returns when every result handed in so far is written (or failed).
    void waitIdle();

private:
    struct Job {
        QString userName;
        ResultRecord record;
        Done done;
    };
    void run();

    ResultFileStore m_store; // used on the writer's thread only
    QObject* m_context; // outlives the writer
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_jobs;
    bool m_busy = false;
    bool m_stop = false;
    std::thread m_thread;
};

// A new run id: two draws of RandomInteger(0, 9999) joined as decimal texts ("12" and
// "345" give 12345), leading zeros dropped. Ids in `inUse` are drawn again, so the id is
// unique among them.
QString getNewRunningID(const QSet<int32>& inUse = {});
// The run ids a table holds.
QSet<int32> RunningIDsOf(const UserResultTable& table);

} // namespace cv
