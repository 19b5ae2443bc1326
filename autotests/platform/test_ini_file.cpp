/*
 * Checks IniFile against a real file in a fresh temporary folder, and checks the cp1252 codec that
 * IniFile uses for its bytes. The tests cover reading from missing and existing files, writing in
 * place so that other sections and unknown keys stay, and deferred saving through IniFile::Batch.
 * They also cover values that cannot be encoded, junk and very long lines, and a save that fails.
 */
#include "platform/IniFile.h"
#include "platform/TextCodec.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cv;

namespace {
// Each test gets its own empty temporary folder, and settings.ini exists there only after put() or
// a successful write.
struct IniFixture : ::testing::Test {
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("settings.ini")); }
    void put(const QByteArray& bytes) { test::writeAll(path(), bytes); }
    QByteArray bytes() const { return test::readAll(path()); }
};
} // namespace

TEST_F(IniFixture, MissingFileAndMissingOrEmptyKeysReadAsEmpty)
{
    IniFile ini(path());
    EXPECT_EQ(ini.read(QStringLiteral("MainSettings"), QStringLiteral("SelectedTab")), QString());
    // The line with no value after '=' must read back as empty, not as a missing key.
    put("[MainSettings]\nSelectedTab=\nScreenMode = 1 \n");
    EXPECT_EQ(ini.read(QStringLiteral("MainSettings"), QStringLiteral("SelectedTab")), QString());
    // Section and key names match without regard to case, and the spaces around "1" are trimmed
    // from the value.
    EXPECT_EQ(ini.read(QStringLiteral("mainsettings"), QStringLiteral("SCREENMODE")), QStringLiteral("1"));
    EXPECT_EQ(ini.read(QStringLiteral("MainSettings"), QStringLiteral("Other")), QString());
}

TEST_F(IniFixture, WritesKeepOtherSectionsUnknownKeysAndOrder)
{
    // The input uses CRLF line ends and holds a comment, a blank line and a key unknown to the
    // program, so the expected output shows what a rewrite keeps.
    put("; a comment line\r\n[ZR]\r\nZRTime=600\r\nUnknown=keep me\r\n\r\n[MainSettings]\r\nSelectedTab=1\r\n");
    IniFile ini(path());
    ASSERT_TRUE(ini.write(QStringLiteral("MainSettings"), QStringLiteral("SelectedTab"), QStringLiteral("3")));
    ASSERT_TRUE(ini.write(QStringLiteral("ZR"), QStringLiteral("ZRCount"), QStringLiteral("5")));
    ASSERT_TRUE(ini.write(QStringLiteral("Upgrades"), QStringLiteral("numUpgrades"), QStringLiteral("0")));
    // Line ends come out as LF only. A new key in an existing section goes after that section's
    // last key and before its blank line. A new section is appended at the end of the file.
    EXPECT_EQ(bytes(),
        QByteArray("; a comment line\n[ZR]\nZRTime=600\nUnknown=keep me\nZRCount=5\n\n[MainSettings]\n"
                   "SelectedTab=3\n[Upgrades]\nnumUpgrades=0\n"));
    // A second object on the same file sees the writes.
    IniFile again(path());
    EXPECT_EQ(again.read(QStringLiteral("ZR"), QStringLiteral("ZRCount")), QStringLiteral("5"));
}

TEST_F(IniFixture, BatchWritesOnceAndValuesStayOnOneLine)
{
    IniFile ini(path());
    {
        // While the Batch lives, writes stay in memory, and the file is saved once when it goes
        // out of scope.
        IniFile::Batch batch(ini);
        ini.write(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("1"));
        EXPECT_FALSE(QFile::exists(path())) << "nothing is written before the batch ends";
        ini.write(QStringLiteral("S"), QStringLiteral("b"), QStringLiteral("two\r\nlines"));
    }
    // CR and LF are each replaced by a space, so "two\r\nlines" becomes "two  lines" with two
    // spaces, and the value cannot split into a second line.
    EXPECT_EQ(bytes(), QByteArray("[S]\na=1\nb=two  lines\n"));
}

TEST_F(IniFixture, Windows1252TextRoundTrips)
{
    IniFile ini(path());
    // The first two characters exist in Windows-1252 and the third does not.
    const QString name = QStringLiteral("Stra\u00DFe \u20AC \u4E2D");
    ini.write(QStringLiteral("S"), QStringLiteral("Name"), name);
    // The character with no Windows-1252 byte is written as '?', so reading it back gives '?' and
    // not the original.
    EXPECT_EQ(bytes(), QByteArray("[S]\nName=Stra\xDF" "e \x80 ?\n"));
    EXPECT_EQ(IniFile(path()).read(QStringLiteral("S"), QStringLiteral("Name")), QStringLiteral("Stra\u00DFe \u20AC ?"));
}

TEST_F(IniFixture, JunkAndHugeLinesDoNotBreakReading)
{
    QByteArray junk;
    for (int i = 0; i < 4096; ++i)
        junk.append(char((i * 37) & 0xFF));
    // Junk bytes come before and after the section, and a value of 1 MiB sits in the middle.
    QByteArray content = junk + "\n[MainSettings]\nSelectedTab=1\nLong=" + QByteArray(1024 * 1024, 'x') + "\n" + junk;
    put(content);
    IniFile ini(path());
    EXPECT_EQ(ini.read(QStringLiteral("MainSettings"), QStringLiteral("SelectedTab")), QStringLiteral("1"));
    // The long value is cut to IniFile::MaxValueLength characters instead of failing or being
    // dropped.
    EXPECT_EQ(ini.read(QStringLiteral("MainSettings"), QStringLiteral("Long")).size(), IniFile::MaxValueLength);
}

TEST_F(IniFixture, UnwritableFileReportsFailure)
{
    // The parent folder does not exist, so no save can succeed.
    IniFile ini(dir.filePath(QStringLiteral("missing-folder/settings.ini")));
    EXPECT_FALSE(ini.write(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("1")));
    // lastSaveSucceeded() records the outcome of the last save, here the same false that write
    // returned.
    EXPECT_FALSE(ini.lastSaveSucceeded());
}

TEST(TextCodec, MapsTheHighControlRangeBothWays)
{
    // The length is given explicitly, so every one of the six bytes is taken as written.
    const QByteArray bytes("\x80\x85\x99\x9F\xE4\x81", 6);
    const QString text = cp1252::decode(bytes);
    EXPECT_EQ(text, QStringLiteral("\u20AC\u2026\u2122\u0178\u00E4\u0081"));
    // Encoding the decoded text must give back the very same bytes.
    EXPECT_EQ(cp1252::encode(text), bytes);
}
