/*
 * Keeps the current test run, a list of "<id>;<config>" entries, in memory and in a binary .run
 * file in its folder. Each editing method changes Testlauf and then saves the whole list through
 * SaveTestlauf, which encodes it with EncodeRunFile and writes it atomically. LoadTestlauf reads a
 * file and decodes it with DecodeRunFile. An empty run is held as a list with one empty entry, and
 * a zero-byte file also reads back as that list. currentTestRun hands out one shared TestRun and
 * sets its folder on each call.
 */
#include "TestRun.h"

#include "SeminarText.h"
#include "core/Helpers.h"
#include "core/ProgramState.h"
#include "platform/SafeFile.h"
#include "platform/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

namespace cv {

namespace {

QString tooManyTestsMessage()
{
    return QStringLiteral("A test run holds at most %1 tests.").arg(MaxRunEntries);
}

} // namespace

QStringList SplitACConfig(const QString& text)
{
    // Only fields ended by ";" are returned and any text after the last ";" is dropped, so "a;b;c"
    // gives {"a","b"}, and "" or "abc" gives an empty list.
    QStringList fields;
    qsizetype start = 0;
    for (qsizetype p = 0; p < text.size(); ++p) {
        if (text[p] == QLatin1Char(';')) {
            fields.append(text.mid(start, p - start));
            start = p + 1;
        }
    }
    return fields;
}

bool EncodeRunFile(const QStringList& entries, QByteArray& bytes, QString* error)
{
    bytes.clear();
    // Only a truly empty list writes no bytes. The empty run {""} encodes as a head of 0 followed
    // by one zero length, six bytes in all.
    if (entries.isEmpty())
        return true;
    if (entries.size() > MaxRunEntries) {
        if (error)
            *error = tooManyTestsMessage();
        return false;
    }
    char head[4];
    // The head holds the last index, not the count, so three entries write 2.
    qToLittleEndian<qint32>(qint32(entries.size() - 1), head);
    bytes.append(head, 4);
    for (const QString& entry : entries) {
        const QByteArray text = cp1252::encode(entry);
        // The length is the encoded byte count and must fit the 16-bit field. On failure the bytes
        // are cleared, so the caller gets no partial content.
        if (text.size() > MaxRunEntryBytes) {
            if (error)
                *error = QStringLiteral("A test's configuration is too long for the run file.");
            bytes.clear();
            return false;
        }
        char len[2];
        qToLittleEndian<quint16>(quint16(text.size()), len);
        bytes.append(len, 2);
        bytes.append(text);
    }
    return true;
}

bool DecodeRunFile(const QByteArray& bytes, QStringList& entries, QString* error)
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (bytes.isEmpty()) {
        entries = QStringList { QString() };
        return true;
    }
    if (bytes.size() < 4)
        return fail(QStringLiteral("The run file is too short."));
    const qint32 last = qFromLittleEndian<qint32>(bytes.constData());
    // A head of MaxRunEntries or more is refused before any size check. The count in the message
    // is computed in 64 bits, so the largest head cannot overflow.
    if (last >= MaxRunEntries)
        return fail(QStringLiteral("The run file holds %1 tests. ").arg(qint64(last) + 1) + tooManyTestsMessage());
    // Every entry needs at least its two length bytes.
    if (last < 0 || (qint64(last) + 1) * 2 > bytes.size() - 4)
        return fail(QStringLiteral("The run file's count of tests does not match its size."));
    QStringList read;
    read.reserve(last + 1);
    qsizetype pos = 4;
    for (qint32 i = 0; i <= last; ++i) {
        if (bytes.size() - pos < 2)
            return fail(QStringLiteral("The run file ends before its last test."));
        const quint16 len = qFromLittleEndian<quint16>(bytes.constData() + pos);
        pos += 2;
        if (bytes.size() - pos < len)
            return fail(QStringLiteral("The run file ends inside a test."));
        // A zero length gives an empty entry, which is how the empty run reads back.
        read.append(cp1252::decode(bytes.constData() + pos, len));
        pos += len;
    }
    // Trailing bytes make the whole file invalid rather than being ignored.
    if (pos != bytes.size())
        return fail(QStringLiteral("The run file holds data after its last test."));
    // The caller's list is assigned only on success, so any failure leaves it unchanged.
    entries = read;
    return true;
}

int16 EntryTestID(const QString& entry)
{
    const qsizetype semicolon = entry.indexOf(QLatin1Char(';'));
    if (semicolon < 0)
        return 0;
    bool ok = false;
    const QString idText = entry.left(semicolon).trimmed();
    const int id = idText.toInt(&ok, 10);
    // The same id rules as ReadStartTest apply. An entry without ";" or with an id that does not
    // read reads as 0.
    return (ok && !idText.contains(QLatin1Char('+')) && id >= -32768 && id <= 32767) ? int16(id) : int16(0);
}

QString EntryTestConfig(const QString& entry)
{
    const qsizetype semicolon = entry.indexOf(QLatin1Char(';'));
    // The configuration is everything after the first ";", later semicolons included, so "5;a;b"
    // gives "a;b".
    return semicolon < 0 ? QString() : entry.mid(semicolon + 1);
}

TestRun::TestRun(QString folder)
    : m_folder(std::move(folder))
{
}

QString TestRun::filePath(const QString& name) const
{
    return m_folder + QLatin1Char('/') + name + QStringLiteral(".run");
}

TestRun::Outcome TestRun::NewTestlauf()
{
    Testlauf = QStringList { QString() };
    return SaveTestlauf();
}

TestRun::Outcome TestRun::AddTestlaufTest(int16 testId, const QString& config)
{
    const QString entry = QString::number(testId) + QLatin1Char(';') + config;
    if (!Testlauf.isEmpty() && Testlauf.front().isEmpty())
        Testlauf.back() = entry; // the empty run: its only entry is the empty one
    else
        Testlauf.append(entry);
    // The change stays in memory even when the save fails; the failure is reported only in the
    // returned Outcome.
    return SaveTestlauf();
}

bool TestRun::RemoveTestlaufTest(int16 index, Outcome* outcome)
{
    if (!isIndex(index))
        return true;
    bool removed = true;
    // With a single entry (lastIndex 0) nothing is removed, but the run is still saved and false
    // is returned. An index outside the run returns true without saving.
    if (lastIndex() <= 0)
        removed = false; // the run keeps its only test
    else
        Testlauf.removeAt(index);
    const Outcome saved = SaveTestlauf();
    if (outcome)
        *outcome = saved;
    return removed;
}

TestRun::Outcome TestRun::LoadTestlauf(const QString& name)
{
    Outcome outcome;
    TestlaufName = name;
    // The name is stored even when it is invalid, so a later save under it fails with the same
    // message.
    if (IsInvalidFileName(name)) {
        outcome.ok = false;
        outcome.error = QStringLiteral("\"%1\" is no valid name for a test run.").arg(name);
        Testlauf = QStringList { QString() };
        return outcome;
    }
    const QString path = filePath(name);
    QFile file(path);
    QStringList entries;
    QString error;
    if (!file.open(QIODevice::ReadOnly)) {
        outcome.ok = false;
        outcome.error = QStringLiteral("The test run \"%1\" could not be opened.").arg(name);
        Testlauf = QStringList { QString() };
        return outcome;
    }
    // No run file comes near this size; a larger one is not read at all.
    constexpr qint64 MaxRunFileBytes = 4 + MaxRunEntries * (2 + MaxRunEntryBytes);
    // MaxRunFileBytes is the largest size a valid encoding can reach. A larger file is not read
    // and is kept aside, like one that does not decode.
    const QByteArray bytes = file.size() <= MaxRunFileBytes ? file.readAll() : QByteArray();
    const bool tooLarge = file.size() > MaxRunFileBytes;
    file.close();
    if (!tooLarge && DecodeRunFile(bytes, entries, &error)) {
        Testlauf = entries;
        return outcome;
    }
    outcome.ok = false;
    outcome.error = tooLarge ? QStringLiteral("The run file is too large.") : error;
    // The unreadable file is kept aside; when that gives a path, the path is named in the error.
    // Either way the run becomes empty.
    outcome.keptAside = keepFileAside(path);
    if (!outcome.keptAside.isEmpty())
        outcome.error += keptAsideNote(outcome.keptAside);
    Testlauf = QStringList { QString() };
    return outcome;
}

TestRun::Outcome TestRun::SaveTestlauf()
{
    Outcome outcome;
    if (IsInvalidFileName(TestlaufName)) {
        outcome.ok = false;
        outcome.error = QStringLiteral("\"%1\" is no valid name for a test run.").arg(TestlaufName);
        return outcome;
    }
    QByteArray bytes;
    if (!EncodeRunFile(Testlauf, bytes, &outcome.error)) {
        outcome.ok = false;
        return outcome;
    }
    // The folder is created on demand. If that fails, the atomic write then fails and reports its
    // error.
    QDir().mkpath(m_folder);
    if (!writeFileAtomically(filePath(TestlaufName), bytes, &outcome.error))
        outcome.ok = false;
    return outcome;
}

TestRun::Outcome TestRun::SwapTestlaufTests(int16 indexA, int16 indexB)
{
    // An index outside the run returns a default Outcome and saves nothing.
    if (!isIndex(indexA) || !isIndex(indexB))
        return {};
    Testlauf.swapItemsAt(indexA, indexB);
    return SaveTestlauf();
}

int16 TestRun::GetTestlaufTestID(int16 index) const
{
    return isIndex(index) ? EntryTestID(Testlauf[index]) : int16(0);
}

QString TestRun::GetTestlaufTestConfig(int16 index) const
{
    return isIndex(index) ? EntryTestConfig(Testlauf[index]) : QString();
}

TestRun::Outcome TestRun::SetTestlaufTestConfig(int16 index, const QString& config)
{
    if (!isIndex(index))
        return {};
    // The id is read back from the entry and rewritten as a number, so an entry whose id does not
    // read becomes "0;<config>".
    Testlauf[index] = QString::number(GetTestlaufTestID(index)) + QLatin1Char(';') + config;
    return SaveTestlauf();
}

TestRun& currentTestRun()
{
    static TestRun run;
    // The static TestRun is built once, but its folder is set again on every call, so a change of
    // the program paths takes effect on the next call.
    run.setFolder(program().paths.resolve(QStringLiteral("/AC_Runnings")));
    return run;
}

} // namespace cv
