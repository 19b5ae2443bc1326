#include "SafeFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace cv {

namespace {

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

bool failWith(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

// Opens `path` read-only (a folder as well) and fsyncs it.
bool syncPath(const QString& path, int extraFlags, QString* error)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | extraFlags);
    if (fd < 0)
        return failWith(error, systemError(errno));
    const bool ok = ::fsync(fd) == 0;
    const int code = errno;
    ::close(fd);
    return ok || failWith(error, systemError(code));
}

// Writes each piece straight to a file descriptor; the first failure sticks.
class FdSink : public ByteSink {
public:
    explicit FdSink(int fd)
        : m_fd(fd)
    {
    }
    bool put(const char* data, qsizetype size) override
    {
        while (m_error == 0 && size > 0) {
            const ssize_t n = ::write(m_fd, data, std::size_t(size));
            if (n < 0) {
                if (errno != EINTR)
                    m_error = errno;
                continue;
            }
            data += n;
            size -= n;
        }
        return m_error == 0;
    }
    int error() const { return m_error; }

private:
    int m_fd;
    int m_error = 0;
};

} // namespace

ByteSink::~ByteSink() = default;

FileOps::~FileOps() = default;

bool FileOps::writeFile(const QString& path, const FileContents& contents, QString* error)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return failWith(error, systemError(errno));
    FdSink sink(fd);
    bool produced = false;
    {
        // The descriptor is closed even when producing the contents throws.
        auto closeOnThrow = qScopeGuard([fd] { ::close(fd); });
        produced = contents(sink);
        closeOnThrow.dismiss();
    }
    const int writeError = sink.error();
    const bool closed = ::close(fd) == 0;
    const int closeError = errno;
    if (writeError != 0)
        return failWith(error, systemError(writeError));
    if (!produced)
        return failWith(error, QStringLiteral("the contents could not be written"));
    return closed || failWith(error, systemError(closeError));
}

bool FileOps::syncFile(const QString& path, QString* error)
{
    return syncPath(path, 0, error);
}

bool FileOps::rename(const QString& from, const QString& to, QString* error)
{
    // rename() replaces `to` in one step; QFile::rename would refuse an existing target.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return failWith(error, systemError(errno));
    return true;
}

bool FileOps::syncFolder(const QString& folder, QString* error)
{
    return syncPath(folder, O_DIRECTORY, error);
}

bool FileOps::remove(const QString& path)
{
    return QFile::remove(path);
}

FileOps& systemFileOps()
{
    static FileOps ops;
    return ops;
}

FileContents contentsOf(const QByteArray& bytes)
{
    return [&bytes](ByteSink& sink) { return sink.put(bytes.constData(), bytes.size()); };
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error, const AtomicWriteOptions& options)
{
    return writeFileAtomically(path, contentsOf(bytes), error, options);
}

bool writeFileAtomically(const QString& path, const FileContents& contents, QString* error, const AtomicWriteOptions& options)
{
    FileOps& ops = options.ops ? *options.ops : systemFileOps();
    // A short hidden name of its own beside the file, so that a file whose name is as
    // long as the file system allows can still be saved; one per process and save, so
    // two programs or two saves never share one.
    static std::atomic<quint32> saveCount { 0 };
    const QString temp = !options.tempPath.isEmpty()
        ? options.tempPath
        : QStringLiteral("%1/.save-%2-%3.new")
              .arg(QFileInfo(path).absolutePath())
              .arg(QCoreApplication::applicationPid())
              .arg(++saveCount);

    QString why;
    bool ok = ops.writeFile(temp, contents, &why);
    // The new file keeps the access rights the user gave the old one.
    if (ok && QFileInfo::exists(path))
        QFile::setPermissions(temp, QFile::permissions(path));
    if (!ok || !ops.syncFile(temp, &why) || !ops.rename(temp, path, &why)) {
        ops.remove(temp);
        return failWith(error, why);
    }
    // The new file is in place; syncing the folder makes its name survive a power loss.
    // Should that fail there is nothing to undo, so the save still counts.
    ops.syncFolder(QFileInfo(path).absolutePath(), nullptr);
    return true;
}

QString keepFileAside(const QString& path)
{
    if (!QFileInfo::exists(path))
        return {};
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString target = path + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = path + QStringLiteral(".damaged-") + stamp + QLatin1Char('-') + QString::number(n);
    return QFile::rename(path, target) ? target : QString();
}

} // namespace cv
