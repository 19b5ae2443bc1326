// The [ACClient] and [ACServer] sections: probe keys, defaults and kept values.
#include "platform/IniFile.h"
#include "seminar/SeminarSettings.h"
#include "testsupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cv;

namespace {

TEST(SeminarSettings, ClientSectionProbesTheAddress)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/settings.ini");
    const struct {
        const char* file;
        // The port held before loading, to show when loading keeps it.
        int32 previous;
        const char* ip;
        int32 port;
    } cases[] = {
        { "", 0, "127.0.0.1", 747 },
        { "[ACClient]\nACConnectionServerPort=1234\n", 0, "127.0.0.1", 747 }, // no address: defaults
        { "[ACClient]\nACConnectionServerIP=10.0.0.5\n", 0, "10.0.0.5", 0 },  // no port: kept
        { "[ACClient]\nACConnectionServerIP=10.0.0.5\nACConnectionServerPort=abc\n", 800, "10.0.0.5", 800 },
        { "[acclient]\nACConnectionServerIP=host\nACConnectionServerPort=746.5\n", 0, "host", 746 },
    };
    for (const auto& c : cases) {
        test::writeAll(path, c.file);
        IniFile ini(path);
        ACClientSettings s;
        s.ConnectionServerPort = c.previous;
        s.LoadSettings(ini);
        EXPECT_EQ(s.ConnectionServerIP, QString::fromLatin1(c.ip)) << c.file;
        EXPECT_EQ(s.ConnectionServerPort, c.port) << c.file;
    }

    IniFile ini(path);
    // The third value is not among the keys that SaveSettings writes.
    ACClientSettings s { QStringLiteral("192.168.1.9"), 4242, QStringLiteral("not stored") };
    s.SaveSettings(ini);
    const QByteArray text = test::readAll(path);
    EXPECT_TRUE(text.contains("ACConnectionServerIP=192.168.1.9"));
    EXPECT_TRUE(text.contains("ACConnectionServerPort=4242"));
    EXPECT_FALSE(text.contains("not stored"));
}

TEST(SeminarSettings, ServerSectionDefaultsTogether)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/settings.ini");
    test::writeAll(path, "[ACServer]\nACSyncRunnings=0\nACDelayBetweenTests=9\n");
    ACServerSettings s;
    s.LoadSettings(IniFile(path));
    // The port key decides here: without it, ACSyncRunnings and ACDelayBetweenTests in the file
    // are ignored and all three fields take their defaults.
    EXPECT_EQ(s.ServerPort, 747);
    EXPECT_TRUE(s.SyncRunnings) << "without the port key the other keys are not read";
    EXPECT_EQ(s.DelayBetweenTests, 5);

    s = ACServerSettings { 900, false, 12 };
    {
        IniFile ini(path);
        s.SaveSettings(ini);
    }
    ACServerSettings back;
    back.LoadSettings(IniFile(path));
    EXPECT_EQ(back.ServerPort, 900);
    EXPECT_FALSE(back.SyncRunnings);
    EXPECT_EQ(back.DelayBetweenTests, 12);
}

} // namespace
