#include "ResultFile.h"

#include "SeminarProtocol.h"
#include "SeminarText.h"
#include "core/Helpers.h"
#include "core/Random.h"
#include "platform/SafeFile.h"
#include "platform/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QObject>

#include <cmath>

#include <sys/stat.h>

namespace cv {

QString ResultValueText(float value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // float * 100 is exact in double, so halves are seen as halves.
    const double hundredths = std::nearbyint(double(value) * 100.0);
    const QString text = SeminarNumberText(float(hundredths / 100.0));
    return text.isEmpty() ? QStringLiteral("0") : text;
}

namespace {

// The eight value lines of one record, appended to `text`.
void appendRecordLines(QString& text, const ResultRecord& r)
{
    const auto line = [&text](const QString& value) {
        text += QLatin1Char('"');
        text += cleanFileValue(value);
        text += QStringLiteral("\"\r\n");
    };
    line(QString::number(r.testId));
    line(r.config);
    line(QString::number(r.duration));
    line(ResultValueText(r.result));
    line(r.time);
    line(QString::number(r.runningId));
    line(r.runName);
    line(r.details);
}

QByteArray countLine(std::size_t count)
{
    return QByteArray("\"") + QByteArray::number(qulonglong(count)) + QByteArray("\"\r\n");
}

QByteArray encodeRecords(const UserResultTable& table)
{
    QString text;
    text.reserve(qsizetype(table.size()) * 96);
    for (const ResultRecord& r : table)
        appendRecordLines(text, r);
    return cp1252::encode(text);
}

} // namespace

QByteArray EncodeResultFile(const UserResultTable& table)
{
    return countLine(table.size()) + encodeRecords(table);
}

namespace {

// Reads the values of a result file one after the other. Blanks before a value are
// skipped; a quoted value is the text up to the next quote, and what follows it up to
// the next comma or line end is passed over; any other value ends at the next comma or
// line end. So an empty line is an empty value, as is the room between two commas.
class ValueReader {
public:
    explicit ValueReader(const QString& text)
        : m_text(text)
    {
    }

    // Whether nothing but blanks and line ends is left.
    bool onlyBlanksLeft() const
    {
        for (qsizetype i = m_pos; i < m_text.size(); ++i) {
            if (!isBlank(m_text[i]) && m_text[i] != QLatin1Char('\r') && m_text[i] != QLatin1Char('\n'))
                return false;
        }
        return true;
    }

    // The next value; false at the end of the text.
    bool next(QString& value)
    {
        skipBlanks();
        if (m_pos >= m_text.size())
            return false;
        if (m_text[m_pos] == QLatin1Char('"')) {
            const qsizetype close = m_text.indexOf(QLatin1Char('"'), m_pos + 1);
            const qsizetype end = close < 0 ? m_text.size() : close;
            value = m_text.mid(m_pos + 1, end - m_pos - 1);
            m_pos = close < 0 ? m_text.size() : close + 1;
            // Whatever follows the closing quote up to the value's end is passed over.
            while (m_pos < m_text.size() && !isEnd(m_text[m_pos]))
                ++m_pos;
        } else {
            const qsizetype start = m_pos;
            while (m_pos < m_text.size() && !isEnd(m_text[m_pos]))
                ++m_pos;
            value = m_text.mid(start, m_pos - start).trimmed();
        }
        consumeEnd();
        return true;
    }

private:
    static bool isEnd(QChar c) { return c == QLatin1Char(',') || c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

    static bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

    void skipBlanks()
    {
        while (m_pos < m_text.size() && isBlank(m_text[m_pos]))
            ++m_pos;
    }
    void consumeEnd()
    {
        if (m_pos >= m_text.size())
            return;
        if (m_text[m_pos] == QLatin1Char(',')) {
            ++m_pos;
        } else if (m_text[m_pos] == QLatin1Char('\r')) {
            ++m_pos;
            if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('\n'))
                ++m_pos;
        } else if (m_text[m_pos] == QLatin1Char('\n')) {
            ++m_pos;
        }
    }

    const QString& m_text;
    qsizetype m_pos = 0;
};

} // namespace

bool DecodeResultFile(const QByteArray& bytes, UserResultTable& table, QString* error)
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const QString text = cp1252::decode(bytes);
    ValueReader reader(text);
    QString value;
    if (!reader.next(value))
        return fail(QStringLiteral("The result file is empty."));
    bool ok = false;
    const int count = value.toInt(&ok, 10);
    if (!ok || count < 0 || count > MaxResultRecords)
        return fail(QStringLiteral("The result file does not begin with its number of results."));
    // Every value takes at least one byte (its line end): check before allocating.
    if (qint64(count) * 8 > bytes.size())
        return fail(QStringLiteral("The result file is shorter than its number of results says."));
    UserResultTable read;
    read.reserve(std::size_t(count));
    QString v[8];
    for (int i = 0; i < count; ++i) {
        for (QString& field : v) {
            if (!reader.next(field))
                return fail(QStringLiteral("The result file ends inside result %1 of %2.").arg(i + 1).arg(count));
        }
        ResultRecord r;
        r.testId = ToInt16(v[0]).value_or(0);
        r.config = v[1];
        r.duration = ToInt16(v[2]).value_or(0);
        r.result = ToSingle(v[3]).value_or(0.0f);
        r.time = v[4];
        r.runningId = ToInt32(v[5]).value_or(0);
        r.runName = v[6];
        r.details = v[7];
        read.push_back(std::move(r));
    }
    if (!reader.onlyBlanksLeft())
        return fail(QStringLiteral("The result file holds more results than its count says."));
    table = std::move(read);
    return true;
}

ResultFileStore::ResultFileStore(QString folder)
    : m_folder(std::move(folder))
{
}

QString ResultFileStore::filePath(const QString& userName) const
{
    if (!isValidUserName(userName))
        return {};
    return m_folder + QLatin1Char('/') + userName + QStringLiteral(".res");
}

bool ResultFileStore::readClientResults(const QString& path, UserResultTable& table, QString& error) const
{
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("The results of \"%1\" could not be opened.").arg(QFileInfo(path).completeBaseName());
        return false;
    }
    // Far beyond MaxResultRecords records of ordinary size: such a file is not read.
    constexpr qint64 MaxResultFileBytes = qint64(256) << 20;
    if (file.size() > MaxResultFileBytes) {
        error = QStringLiteral("The result file is too large.");
        return false;
    }
    return DecodeResultFile(file.readAll(), table, &error);
}

ResultFileStore::Outcome ResultFileStore::LoadClientResults(const QString& userName, UserResultTable& table) const
{
    Outcome outcome;
    const QString path = filePath(userName);
    if (path.isEmpty()) {
        outcome.ok = false;
        outcome.error = userNameProblem(userName);
        return outcome;
    }
    QString error;
    if (readClientResults(path, table, error))
        return outcome;
    outcome.ok = false;
    outcome.error = error;
    // A file that could not even be opened is left where it is.
    if (QFile(path).open(QIODevice::ReadOnly))
        outcome.keptAside = keepFileAside(path);
    if (!outcome.keptAside.isEmpty())
        outcome.error += keptAsideNote(outcome.keptAside);
    table.clear();
    return outcome;
}

QSet<int32> ResultFileStore::UsedRunningIDs(const QString& userName) const
{
    const QString path = filePath(userName);
    UserResultTable table;
    QString error;
    if (path.isEmpty() || !readClientResults(path, table, error))
        return {};
    return RunningIDsOf(table);
}

ResultFileStore::Outcome ResultFileStore::AppendClientResult(
    const QString& userName, const ResultRecord& record, UserResultTable& table) const
{
    table.clear();
    const QString path = filePath(userName);
    if (path.isEmpty())
        return { false, userNameProblem(userName), {} };
    QDir().mkpath(m_folder);
    Outcome outcome = LoadClientResults(userName, table);
    if (!outcome.ok) {
        // An old file that could not be read nor moved away is never overwritten.
        if (outcome.keptAside.isEmpty() && QFile::exists(path))
            return outcome;
        outcome.ok = true; // the damaged file is kept aside; the user starts a new one
    }
    if (qsizetype(table.size()) >= MaxResultRecords) {
        outcome.ok = false;
        outcome.error = QStringLiteral("The results of \"%1\" are full (%2 results).").arg(userName).arg(MaxResultRecords);
        return outcome;
    }
    table.push_back(record);
    QString error;
    if (!writeFileAtomically(path, EncodeResultFile(table), &error)) {
        table.pop_back();
        outcome.ok = false;
        outcome.error = error;
    }
    return outcome;
}

bool ResultFileStore::sameFile(const QString& path, const WrittenFile& written)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return qint64(st.st_size) == written.size && qint64(st.st_ino) == written.inode
        && qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec == written.modifiedNs;
}

void ResultFileStore::noteFile(const QString& path, WrittenFile& written)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        written.size = -1;
        return;
    }
    written.size = qint64(st.st_size);
    written.inode = qint64(st.st_ino);
    written.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

ResultFileStore::Outcome ResultFileStore::AppendClientResult(const QString& userName, const ResultRecord& record)
{
    const QString path = filePath(userName);
    if (path.isEmpty())
        return { false, userNameProblem(userName), {} };
    QDir().mkpath(m_folder);
    Outcome outcome;
    auto known = m_written.find(userName);
    if (known == m_written.end() || !sameFile(path, known->second)) {
        // First result of this user here, or the file changed behind our back: read it
        // as every store does, then keep its records in file form.
        UserResultTable table;
        outcome = LoadClientResults(userName, table);
        if (!outcome.ok) {
            // An old file that could not be read nor moved away is never overwritten.
            if (outcome.keptAside.isEmpty() && QFile::exists(path))
                return outcome;
            outcome.ok = true; // the damaged file is kept aside; the user starts a new one
        }
        WrittenFile fresh;
        fresh.records = encodeRecords(table);
        fresh.count = qsizetype(table.size());
        known = m_written.insert_or_assign(userName, std::move(fresh)).first;
    }
    WrittenFile& file = known->second;
    if (file.count >= MaxResultRecords) {
        outcome.ok = false;
        outcome.error = QStringLiteral("The results of \"%1\" are full (%2 results).").arg(userName).arg(MaxResultRecords);
        return outcome;
    }

    QString text;
    appendRecordLines(text, record);
    const qsizetype before = file.records.size();
    file.records += cp1252::encode(text);
    QString error;
    if (!writeFileAtomically(path, countLine(std::size_t(file.count + 1)) + file.records, &error)) {
        file.records.truncate(before);
        outcome.ok = false;
        outcome.error = error;
        return outcome;
    }
    ++file.count;
    noteFile(path, file);
    return outcome;
}

ResultFileWriter::ResultFileWriter(QString folder, QObject* context)
    : m_store(std::move(folder))
    , m_context(context)
{
    m_thread = std::thread([this] { run(); });
}

ResultFileWriter::~ResultFileWriter()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void ResultFileWriter::append(const QString& userName, const ResultRecord& record, Done done)
{
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back({ userName, record, std::move(done) });
    }
    m_wake.notify_one();
}

void ResultFileWriter::waitIdle()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_jobs.empty() && !m_busy; });
}

void ResultFileWriter::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
        if (m_jobs.empty()) // stopping, and everything is written
            return;
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_busy = true;
        lock.unlock();
        const ResultFileStore::Outcome outcome = m_store.AppendClientResult(job.userName, job.record);
        // The context's thread hears of it.
        if (job.done)
            QMetaObject::invokeMethod(
                m_context, [done = std::move(job.done), outcome] { done(outcome); }, Qt::QueuedConnection);
        lock.lock();
        m_busy = false;
        if (m_jobs.empty())
            m_idle.notify_all();
    }
}

QString getNewRunningID(const QSet<int32>& inUse)
{
    const auto draw = [] {
        const int16 a = RandomInteger(0, 9999);
        const int16 b = RandomInteger(0, 9999);
        return (QString::number(a) + QString::number(b)).toInt();
    };
    int32 id = draw();
    for (int attempt = 0; inUse.contains(id) && attempt < 1000; ++attempt)
        id = draw();
    // Practically never: walk on from the last draw to the next free id.
    while (inUse.contains(id))
        id = id >= 99999999 ? 0 : id + 1;
    return QString::number(id);
}

QSet<int32> RunningIDsOf(const UserResultTable& table)
{
    QSet<int32> ids;
    for (const ResultRecord& r : table)
        ids.insert(r.runningId);
    return ids;
}

} // namespace cv
