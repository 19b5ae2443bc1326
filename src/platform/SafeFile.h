#pragma once
// Whole-file replacement and keeping unreadable files aside.
#include <QByteArray>
#include <QString>

namespace cv {

// The file-system steps a whole-file save is made of. Every save of the program runs
// through one set of them (systemFileOps() unless a caller hands in another), so a
// set that watches or stops the steps sees exactly what the program does.
class FileOps {
public:
    virtual ~FileOps();
    // Creates or empties `path` and writes `bytes` to it.
    virtual bool writeFile(const QString& path, const QByteArray& bytes, QString* error);
    // Waits until the contents of `path` are on the disk.
    virtual bool syncFile(const QString& path, QString* error);
    // Puts `from` in the place of `to` in one step (`to` is replaced when it exists).
    virtual bool rename(const QString& from, const QString& to, QString* error);
    // Waits until the entries of `folder` (a rename inside it) are on the disk.
    virtual bool syncFolder(const QString& folder, QString* error);
    virtual bool remove(const QString& path);
};

// The real file system.
FileOps& systemFileOps();

// How writeFileAtomically places its temporary file.
struct AtomicWriteOptions {
    // The temporary file; empty: a name of its own beside `path`.
    QString tempPath;
    FileOps* ops = nullptr; // null: systemFileOps()
};

// Writes `bytes` to a temporary file beside `path`, syncs it, renames it over `path` and
// syncs the folder, so that a crash, a full disk or a power loss leaves either the old
// or the whole new file. On failure returns false, leaves `path` as it was, removes the
// temporary file and sets `error`.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr,
    const AtomicWriteOptions& options = {});

// Renames an unreadable file out of the way ("<name>.damaged-<stamp>", unique) so that
// the program never overwrites it. Returns the new path, or an empty text on failure.
QString keepFileAside(const QString& path);

} // namespace cv
