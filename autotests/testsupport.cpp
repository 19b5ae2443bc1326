/*
 * Resolves the tests' folders from environment variables, falling back to build-time defaults and
 * creating each folder on request. It also reads and writes whole files: a file that cannot be
 * opened reads as empty, and a write to one is skipped.
 */
#include "testsupport.h"

#include <QDir>
#include <QFile>

namespace cv::test {

static QString envDir(const char* name, const char* fallback)
{
    QString dir = qEnvironmentVariable(name);
    if (dir.isEmpty())
        dir = QString::fromUtf8(fallback);
    // mkpath runs on every lookup and also succeeds when the folder already exists.
    QDir().mkpath(dir);
    return dir;
}

QString shotsDir() { return envDir("CORVANA_SHOTS_DIR", CORVANA_SHOTS_DIR_DEFAULT); }
QString dataDir() { return envDir("CORVANA_TEST_DATA", CORVANA_TEST_DATA_DEFAULT); }
QString programDir() { return envDir("CORVANA_PROGRAM_DIR", CORVANA_PROGRAM_DIR_DEFAULT); }

QByteArray readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

} // namespace cv::test
