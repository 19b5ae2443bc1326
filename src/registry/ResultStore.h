#pragma once
// The result store: every booked run of every aptitude test.
//
// Seven tables indexed by test slot (slot t belongs to test id t) and, for the four
// per-run tables, by run slot. A test's runs fill run slots 0 .. StatRunCount - 1 in
// booking order; higher run slots hold empty text and zeros. The run capacity is common
// to the four per-run tables, only grows and is never below 1 while there are slots.
//
// The tables live in memory and are written whole to `cv_pil2.sav` in the store's folder
// after every change. The file is little-endian: five signed 16-bit header values
// (slots - 1, then the run capacity - 1 of run time, duration, result and plan id),
// followed by the seven tables in order; per-run tables are stored run slot by run slot
// with the test index running fastest; text is an unsigned 16-bit byte count followed by
// that many Windows-1252 bytes.
//
// A save writes `cv_pil2.sav_new`, syncs it, renames it over `cv_pil2.sav` and syncs the
// folder, so the store file is always either the old or the new store, never a partial one.
#include "core/Types.h"
#include "registry/BulkAllocator.h"
#include "registry/TimeStamps.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace cv {

// What LoadStatistics found. `message` is for the user and is empty when there is
// nothing to tell; the caller shows it once.
struct StoreLoadStatus {
    enum Kind {
        Loaded, // the store file was read
        Missing, // no store file: the tables are empty
        RecoveredFromNew, // no store file, but a complete one left by an interrupted save
        KeptAside, // unreadable store file, renamed to keptAsPath; tables empty
        Unreadable, // unreadable store file that could not be renamed; tables empty
                    // and saving is refused for the rest of the session
    };
    Kind kind = Missing;
    QString keptAsPath;
    QString message;
};

class ByteSink;
class FileOps;

class ResultStore {
public:
    // A store without slots until it is reset or loaded. It works on the program folder
    // and TestCount of program(), books with an empty plan id, stamps with timeSource()
    // and writes through systemFileOps() unless told otherwise.
    ResultStore() = default;

    static QString fileName();
    void setFolder(const QString& folder);
    void setTestCount(int16 count);
    void setPlanIdSource(std::function<QString()> source); // the current plan id
    void setTimeSource(const TimeSource* source); // null: the program-wide one
    void setFileOps(FileOps* ops); // null: the real file system

    QString folder() const;
    QString filePath() const; // <folder>/cv_pil2.sav
    QString tempFilePath() const; // <folder>/cv_pil2.sav_new

    // Empties the tables: TestCount slots, run capacity 1. Writes nothing.
    void ResetStatistics();
    // Replaces the tables by the file's contents, widened to TestCount slots.
    StoreLoadStatus LoadStatistics();
    // Takes the tables of a store that was loaded elsewhere (at start-up, on another
    // thread while the title shows), widened to TestCount slots as LoadStatistics does.
    void adoptLoaded(ResultStore&& loaded);
    // Writes the tables to the file. A save asked for while one is under way runs right
    // after it. Returns false (see lastError()) when the file was not replaced.
    bool SaveStatistics();
    // Books one run of TestID, stamped with "now" and the current plan id, and saves.
    // Refused (false, nothing changed) for an id without a slot and for a test that
    // already holds 32767 runs.
    bool AddTestResult(int16 TestID, int16 Duration, float Result);
    // Removes TestID's slot, moving every later slot down by one, and saves.
    bool RemoveTestStatistics(int16 TestID);
    // Removes run Run of TestID, moving its later runs down by one, and saves. Nothing
    // happens (and nothing is written) unless 0 <= Run < StatRunCount(TestID).
    bool DeleteTestRun(int16 TestID, int16 Run);

    // The file image of the tables, and its reverse. fromBytes leaves the tables as
    // they were and sets `error` when the bytes are not a complete, consistent store.
    QByteArray toBytes() const;
    bool fromBytes(const QByteArray& bytes, QString* error = nullptr);

    QString lastError() const { return m_lastError; }
    bool saveRefused() const { return m_saveRefused; }

    // Readers. Indexes without a slot or run slot read as empty text and zero.
    int16 testSlotCount() const { return int16(m_t.slotCount); }
    int runCapacity() const { return m_t.capacity; }
    bool hasSlot(int TestID) const { return TestID >= 0 && TestID < m_t.slotCount; }

    QString StatTestReserved(int TestID) const;
    int32 StatTotalSeconds(int TestID) const;
    int16 StatRunCount(int TestID) const;
    QString StatRunTime(int TestID, int Run) const;
    int16 StatRunDuration(int TestID, int Run) const;
    float StatRunResult(int TestID, int Run) const;
    QString StatRunPlanID(int TestID, int Run) const;

private:
    // The cells of a per-run table.
    template <class T> using Cells = std::vector<T, BulkAllocator<T>>;
    // The bytes of a store file as read.
    using Image = Cells<char>;

    bool fromImage(std::shared_ptr<const Image> image, QString* error);

    // A table of texts kept as the file keeps them: each non-empty cell refers to a
    // counted Windows-1252 text (a 16-bit byte count and the bytes) in a byte arena, so a
    // full store costs a few bytes per cell rather than a heap string each. After a load
    // the arena is the file image itself (shared by both text tables, never changed);
    // texts set later go to an arena of the column's own. Texts that no cell refers to
    // any more stay until the next load.
    class TextColumn {
    public:
        std::size_t size() const { return m_refs.size(); }
        void resize(std::size_t cells) { m_refs.resize(cells, 0); }
        QString operator[](std::size_t i) const;
        void set(std::size_t i, const QString& text);
        void copyCell(std::size_t to, std::size_t from) { m_refs[to] = m_refs[from]; }
        Cells<quint32>& refs() { return m_refs; }
        const Cells<quint32>& refs() const { return m_refs; }
        // The counted text (count and bytes) a non-zero reference points at.
        const uchar* counted(quint32 ref) const
        {
            return reinterpret_cast<const uchar*>(
                       ref & kOwn ? m_own.constData() : m_image->data())
                + (ref & ~kOwn);
        }
        static quint16 countAt(const uchar* p) { return quint16(p[0] | (p[1] << 8)); }
        // Makes `image` the arena that references without kOwn point into.
        void setImage(std::shared_ptr<const Image> image) { m_image = std::move(image); }

        // A reference into the image is the offset of the text's count, which is never
        // 0 (the file's header comes first); 0 is the empty text.
        static constexpr quint32 kOwn = 0x80000000u;

    private:
        Cells<quint32> m_refs;
        std::shared_ptr<const Image> m_image;
        QByteArray m_own;
    };

    // The seven tables; per-run cells are stored run slot by run slot, as in the file.
    struct Tables {
        int slotCount = 0;
        int capacity = 0;
        std::vector<QString> reserved;
        std::vector<int32> totalSeconds;
        std::vector<int16> runCount;
        TextColumn runTime;
        Cells<int16> runDuration;
        Cells<float> runResult;
        TextColumn runPlanId;

        std::size_t cell(int t, int r) const
        {
            return std::size_t(r) * std::size_t(slotCount) + std::size_t(t);
        }
        void resizeSlots(int newSlotCount);
        void resizeCapacity(int newCapacity);
    };

    bool hasCell(int TestID, int Run) const { return hasSlot(TestID) && Run >= 0 && Run < m_t.capacity; }
    // Writes the file image of the tables into `sink` as it goes, without building it.
    bool writeTables(ByteSink& sink) const;
    bool writeFile();
    int16 testCount() const;

    Tables m_t;

    QString m_folder;
    bool m_folderSet = false;
    int16 m_testCount = -1; // -1: program().TestCount
    std::function<QString()> m_planIdSource;
    const TimeSource* m_timeSource = nullptr;
    FileOps* m_fileOps = nullptr;

    bool m_saving = false;
    bool m_savePending = false;
    bool m_saveRefused = false; // an unreadable store file could not be moved aside
    QString m_lastError;
};

// The program's result store.
ResultStore& resultStore();

} // namespace cv
