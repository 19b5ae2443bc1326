#pragma once
// Whole-file replacement and keeping unreadable files aside.
#include <QByteArray>
#include <QString>

#include <functional>

namespace cv {

// Takes the bytes of a file being written, in order, a piece at a time.
class ByteSink {
public:
    virtual ~ByteSink();
    // Appends `size` bytes. False when they could not be written; the file is then
    // incomplete and the writer should stop.
    virtual bool put(const char* data, qsizetype size) = 0;
};

// Puts a file's whole contents into the sink, in order, so that a large file need not
// be built in memory first. Returns false when a put failed.
using FileContents = std::function<bool(ByteSink& sink)>;

// The file-system steps a whole-file save is made of. Every save of the program runs
// through one set of them (systemFileOps() unless a caller hands in another), so a
// set that watches or stops the steps sees exactly what the program does.
class FileOps {
public:
    virtual ~FileOps();
    // Creates or empties `path` and writes to it what `contents` puts.
    virtual bool writeFile(const QString& path, const FileContents& contents, QString* error);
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

// Writes what `contents` puts to a temporary file beside `path`, syncs it, renames it
// over `path` and syncs the folder, so that a crash, a full disk or a power loss leaves
// either the old or the whole new file. On failure returns false, leaves `path` as it
// was, removes the temporary file and sets `error`.
bool writeFileAtomically(const QString& path, const FileContents& contents, QString* error = nullptr,
    const AtomicWriteOptions& options = {});
// The same for bytes held in memory.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr,
    const AtomicWriteOptions& options = {});
// Contents that put `bytes` in one piece; they refer to `bytes`, which must outlive them.
FileContents contentsOf(const QByteArray& bytes);

// Renames an unreadable file out of the way ("<name>.damaged-<stamp>", unique) so that
// the program never overwrites it. Returns the new path, or an empty text on failure.
QString keepFileAside(const QString& path);

} // namespace cv
