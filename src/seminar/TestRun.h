#pragma once
// Test runs: a named, ordered list of tests, each with the configuration string it is
// sent with, stored one per file in "AC_Runnings/<name>.run".
//
// An entry is the test id in decimal, ";" and the configuration string ("14;300;1;").
// The empty run is one empty entry; a run that was never created or loaded has no
// entries at all and is saved as an empty file.
//
// Run file (little-endian, no header): int32 index of the last entry, then per entry a
// uint16 byte count and the entry's Windows-1252 bytes. The empty run is six zero bytes.
#include "core/Types.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace cv {

// The fields of a configuration string, each of which ends with ";". Characters after
// the last ";" belong to no field; a text without ";" has no fields.
QStringList SplitACConfig(const QString& text);

// Most entries a run holds, and the longest entry in bytes.
inline constexpr qsizetype MaxRunEntries = 32767;
inline constexpr qsizetype MaxRunEntryBytes = 65535;

// The bytes of a run file. Fails (returns false, sets `error`) for runs or entries
// beyond the limits.
bool EncodeRunFile(const QStringList& entries, QByteArray& bytes, QString* error = nullptr);
// Reads a run file. An empty file is the empty run. A file whose count does not match
// its size, that ends inside an entry or carries bytes after the last entry is refused:
// false, with `error` saying why, and `entries` untouched.
bool DecodeRunFile(const QByteArray& bytes, QStringList& entries, QString* error = nullptr);

// The test id of an entry (the text before its first ";"), 0 when it has none or it
// is no whole number; and the configuration after that ";" (empty without one).
int16 EntryTestID(const QString& entry);
QString EntryTestConfig(const QString& entry);

// The current test run, shared by the instructor's editing and run-control pages, and
// its file. Every change is written at once.
class TestRun {
public:
    // The run files live in `folder` ("<program folder>/AC_Runnings").
    explicit TestRun(QString folder = QString());

    void setFolder(const QString& folder) { m_folder = folder; }
    const QString& folder() const { return m_folder; }
    QString filePath(const QString& name) const;

    QStringList Testlauf;
    QString TestlaufName;

    // What happened to a load or save; `error` is empty on success.
    struct Outcome {
        bool ok = true;
        QString error;
        QString keptAside; // where an unreadable file was moved
    };

    // The run becomes the empty run and is saved under TestlaufName.
    Outcome NewTestlauf();
    // Appends "<id>;<config>": the first test of an empty run takes the empty entry's place.
    Outcome AddTestlaufTest(int16 testId, const QString& config);
    // Removes entry `index`. Returns false when the run would lose its only entry (the
    // caller says "The test run must contain at least one test."); the run is saved
    // again either way. An index outside the run changes and saves nothing.
    bool RemoveTestlaufTest(int16 index, Outcome* outcome = nullptr);
    // Reads the run file of `name`. A file that cannot be read is kept aside and the
    // run becomes the empty run of that name (not saved until it changes).
    Outcome LoadTestlauf(const QString& name);
    // Writes the run to its file (atomically; the folder is created when missing).
    Outcome SaveTestlauf();
    Outcome SwapTestlaufTests(int16 indexA, int16 indexB);
    int16 GetTestlaufTestID(int16 index) const;
    QString GetTestlaufTestConfig(int16 index) const;
    Outcome SetTestlaufTestConfig(int16 index, const QString& config);

    int lastIndex() const { return int(Testlauf.size()) - 1; }
    bool isIndex(int index) const { return index >= 0 && index <= lastIndex(); }

private:
    QString m_folder;
};

// Text the user is shown when a run loses its last entry.
inline QString LastTestMessage() { return QStringLiteral("The test run must contain at least one test."); }

// The program's current test run (folder: program folder + "/AC_Runnings").
TestRun& currentTestRun();

} // namespace cv
