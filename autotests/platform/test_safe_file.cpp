#include "platform/SafeFile.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace cv;

namespace {

// The real file system, noting each step with what the target file held at that moment;
// `failAt` makes one step fail as the disk would.
class RecordingOps : public FileOps {
public:
    explicit RecordingOps(QString target)
        : m_target(std::move(target))
    {
    }

    QStringList steps;
    QString failAt;

    bool writeFile(const QString& path, const FileContents& contents, QString* error) override
    {
        return note(QStringLiteral("write ") + name(path), error) && FileOps::writeFile(path, contents, error);
    }
    bool syncFile(const QString& path, QString* error) override
    {
        return note(QStringLiteral("sync ") + name(path), error) && FileOps::syncFile(path, error);
    }
    bool rename(const QString& from, const QString& to, QString* error) override
    {
        return note(QStringLiteral("rename ") + name(from) + QStringLiteral(" -> ") + name(to), error)
            && FileOps::rename(from, to, error);
    }
    bool syncFolder(const QString& folder, QString* error) override
    {
        return note(QStringLiteral("sync folder ") + name(folder), error) && FileOps::syncFolder(folder, error);
    }

private:
    static QString name(const QString& path) { return QFileInfo(path).fileName(); }
    bool note(const QString& step, QString* error)
    {
        steps.append(step + QStringLiteral(" [") + QString::fromLatin1(test::readAll(m_target)) + QLatin1Char(']'));
        if (!failAt.isEmpty() && step.startsWith(failAt)) {
            *error = QStringLiteral("Input/output error");
            return false;
        }
        return true;
    }
    QString m_target;
};

struct SafeFileTest : ::testing::Test {
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("training.dat")); }
    QStringList folder() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
};

} // namespace

// The new file is synced before it replaces the old one, and the folder after, so that
// a power loss right after a save keeps the new file under its name.
TEST_F(SafeFileTest, WritesSyncsRenamesThenSyncsTheFolder)
{
    test::writeAll(path(), "old");
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
    RecordingOps ops(path());
    AtomicWriteOptions options;
    options.tempPath = path() + QStringLiteral("_new");
    options.ops = &ops;

    QString error;
    ASSERT_TRUE(writeFileAtomically(path(), "new", &error, options)) << error.toStdString();
    const QString folderName = QFileInfo(dir.path()).fileName();
    EXPECT_EQ(ops.steps,
        QStringList({ QStringLiteral("write training.dat_new [old]"), QStringLiteral("sync training.dat_new [old]"),
            QStringLiteral("rename training.dat_new -> training.dat [old]"),
            QStringLiteral("sync folder ") + folderName + QStringLiteral(" [new]") }));
    EXPECT_EQ(test::readAll(path()), QByteArray("new"));
    EXPECT_EQ(folder(), QStringList { QStringLiteral("training.dat") });
    EXPECT_FALSE(QFile::permissions(path()) & (QFile::ReadGroup | QFile::ReadOther)) << "the rights stay";

    // Without a temporary name of its own the save takes a short hidden one beside the
    // file (a file named as long as the system allows can still be saved), and the
    // program's own saves take the same road on the real file system.
    ops.steps.clear();
    options.tempPath.clear();
    ASSERT_TRUE(writeFileAtomically(path(), "newer", &error, options));
    ASSERT_EQ(ops.steps.size(), 4);
    EXPECT_TRUE(ops.steps[0].startsWith(QStringLiteral("write .save-"))) << ops.steps[0].toStdString();
    EXPECT_TRUE(ops.steps[3].startsWith(QStringLiteral("sync folder ")));
    ASSERT_TRUE(writeFileAtomically(path(), "newest", &error));
    EXPECT_EQ(test::readAll(path()), QByteArray("newest"));
    EXPECT_EQ(folder(), QStringList { QStringLiteral("training.dat") });
}

TEST_F(SafeFileTest, AFailedStepLeavesTheOldFileAndNoTemporaryFile)
{
    for (const char* step : { "write", "sync .save-", "rename" }) {
        SCOPED_TRACE(step);
        test::writeAll(path(), "old");
        RecordingOps ops(path());
        ops.failAt = QString::fromLatin1(step);
        AtomicWriteOptions options;
        options.ops = &ops;

        QString error;
        EXPECT_FALSE(writeFileAtomically(path(), "new", &error, options));
        EXPECT_EQ(error, QStringLiteral("Input/output error"));
        EXPECT_EQ(test::readAll(path()), QByteArray("old"));
        EXPECT_EQ(folder(), QStringList { QStringLiteral("training.dat") });
    }
}
