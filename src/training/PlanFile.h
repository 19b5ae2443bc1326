#pragma once
// The plan file `training.dat` in the program folder and its backup `training.dat.bak`.
//
// A save first deletes the old backup, copies the present file to the backup, then
// writes the whole table to a temporary file that replaces `training.dat`, so the file
// is always either the old or the new table. A file that cannot be read (it cannot be
// opened, is absurdly large, or holds bytes but not one PLAN record) is renamed out of
// the way and never overwritten; when even that fails, saving is refused for the rest
// of the session.
#include "training/PlanRecords.h"

#include <QString>

#include <optional>
#include <vector>

namespace cv {

struct PlanFileLoad {
    enum Kind {
        Loaded, // the file was read (possibly with values passed over)
        Missing, // no plan file: no plans
        KeptAside, // unreadable, renamed to keptAsPath; no plans
        Unreadable, // unreadable and could not be renamed; no plans, saving refused
    };
    Kind kind = Missing;
    std::vector<TrainingPlan> plans;
    QString keptAsPath;
    QString message; // for the user, shown once; empty when there is nothing to tell
};

class PlanFile {
public:
    // Larger files are not plan files (100 plans of 20 tests take some 250 kB).
    static constexpr qint64 MaxFileSize = 64 * 1024 * 1024;

    static QString fileName() { return QStringLiteral("training.dat"); }
    static QString backupFileName() { return QStringLiteral("training.dat.bak"); }

    // The folder; empty means the program folder of program().
    void setFolder(const QString& folder) { m_folder = folder; }
    QString folder() const;
    QString filePath() const;
    QString backupPath() const;

    PlanFileLoad load();
    // False when the file was not replaced (see lastError()).
    bool save(const std::vector<TrainingPlan>& plans);

    bool saveRefused() const { return m_saveRefused; }
    QString lastError() const { return m_lastError; }

private:
    QString m_folder;
    bool m_saveRefused = false;
    bool m_unreadableReported = false; // the user is told once per session
    QString m_lastError;
};

// Reads the record lines of any plan or single-plan file; nothing when the file does not
// exist or cannot be read, or is larger than PlanFile::MaxFileSize.
std::optional<PlanRecordsRead> readPlanFile(const QString& path);

// Writes one plan as a single-plan file (replacing the file atomically).
bool writeSinglePlanFile(const TrainingPlan& plan, const QString& path, QString* error = nullptr);

// The export file name as typed, with ".pln" appended unless it already ends in exactly
// ".pln" after at least one further character: "abc" gives "abc.pln", "abc.PLN" gives
// "abc.PLN.pln", ".pln" gives ".pln.pln".
QString WithPlanFileExtension(const QString& name);

} // namespace cv
