/*
 * Loads and saves the whole plan table as one file, and reads and writes single-plan files, all
 * through readWhole and the record functions of PlanRecords. load sorts its outcome into Loaded,
 * Missing, KeptAside or Unreadable; Unreadable sets m_saveRefused, after which every save of this
 * PlanFile fails before touching the disk. m_unreadableReported keeps that message to the first
 * load that meets it.
 */
#include "PlanFile.h"

#include "core/Helpers.h"
#include "core/ProgramState.h"
#include "platform/SafeFile.h"

#include <QFile>

namespace cv {

namespace {

enum class ReadError { None, Missing, Unreadable };

// Missing is told apart from Unreadable so that load can treat an absent file as an empty table;
// after a failed or short read the bytes so far are still returned, but the error marks them
// Unreadable and both callers discard them.
QByteArray readWhole(const QString& path, ReadError& error)
{
    error = ReadError::None;
    if (!FileExists(path)) {
        error = ReadError::Missing;
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > PlanFile::MaxFileSize) {
        error = ReadError::Unreadable;
        return {};
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || bytes.size() != file.size())
        error = ReadError::Unreadable;
    return bytes;
}

} // namespace

QString PlanFile::folder() const
{
    // An empty m_folder follows the program folder each time it is asked.
    return m_folder.isEmpty() ? program().paths.ProgramFolder : m_folder;
}

QString PlanFile::filePath() const
{
    return folder() + QLatin1Char('/') + fileName();
}
QString PlanFile::backupPath() const
{
    return folder() + QLatin1Char('/') + backupFileName();
}

PlanFileLoad PlanFile::load()
{
    PlanFileLoad result;
    const QString path = filePath();
    ReadError error;
    const QByteArray bytes = readWhole(path, error);
    // A missing file leaves kind Missing and no plans; there is nothing to keep aside.
    if (error == ReadError::Missing)
        return result;

    if (error == ReadError::None) {
        PlanRecordsRead read = readPlanRecords(bytes);
        // Bytes without a single plan are no plan file: keep them rather than let the
        // next save overwrite them.
        if (bytes.isEmpty() || !read.plans.empty()) {
            result.kind = PlanFileLoad::Loaded;
            result.plans = std::move(read.plans);
            return result;
        }
    }

    // Reached for an unreadable file and for one whose bytes hold no PLAN record; an empty path
    // means keepFileAside could not move it.
    result.keptAsPath = keepFileAside(path);
    if (result.keptAsPath.isEmpty()) {
        result.kind = PlanFileLoad::Unreadable;
        m_saveRefused = true;
        // The Unreadable message is given once per PlanFile, while a KeptAside message comes with
        // every load that keeps a file aside.
        if (!m_unreadableReported)
            result.message
                = QStringLiteral("The training plan file %1 could not be read. It is left as it is, and "
                                 "changes to the training plans will not be saved in this session.")
                      .arg(path);
        m_unreadableReported = true;
    } else {
        result.kind = PlanFileLoad::KeptAside;
        result.message
            = QStringLiteral("The training plan file %1 could not be read. It has been kept as %2, "
                             "and the training plans start empty.")
                  .arg(path, result.keptAsPath);
    }
    return result;
}

bool PlanFile::save(const std::vector<TrainingPlan>& plans)
{
    m_lastError.clear();
    if (m_saveRefused) {
        m_lastError = QStringLiteral("the unreadable plan file is not overwritten");
        return false;
    }
    const QString path = filePath();
    const QString backup = backupPath();
    // The old backup goes first, so after the copy the backup holds the file as it was before this
    // save; the return value reports only the atomic write.
    if (FileExists(backup))
        QFile::remove(backup);
    if (FileExists(path))
        QFile::copy(path, backup);
    return writeFileAtomically(path, writePlanRecords(plans), &m_lastError);
}

std::optional<PlanRecordsRead> readPlanFile(const QString& path)
{
    ReadError error;
    const QByteArray bytes = readWhole(path, error);
    if (error != ReadError::None)
        return std::nullopt;
    // Unlike load, a file that holds no records comes back as an empty read, and the caller
    // decides what that means.
    return readPlanRecords(bytes);
}

bool writeSinglePlanFile(const TrainingPlan& plan, const QString& path, QString* error)
{
    return writeFileAtomically(path, writePlanRecord(plan), error);
}

QString WithPlanFileExtension(const QString& name)
{
    const QString extension = QStringLiteral(".pln");
    if (name.size() > extension.size() && name.endsWith(extension, Qt::CaseSensitive))
        return name;
    return name + extension;
}

} // namespace cv
