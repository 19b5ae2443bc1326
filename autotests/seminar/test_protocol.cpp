// The seminar codec: splitting, composing, framing and reading the 0002 and 0003 bodies,
// and random input for every reader.
#include "seminar/SeminarProtocol.h"
#include "seminar/SeminarText.h"
#include "testsupport.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace cv;

namespace {

// The first four characters are the code, and the body starts at the sixth. Fewer than four
// characters give no message.
TEST(SeminarMessage, SplitsCodeAndBody)
{
    struct Case {
        const char* text;
        bool valid;
        const char* code;
        const char* body;
    };
    const Case cases[] = {
        { "0005", true, "0005", "" },
        { "0004:End", true, "0004", "End" },
        { "0001:Anna;Berta:x", true, "0001", "Anna;Berta:x" }, // the whole name
        { "00021", true, "0002", "" },                         // five characters: no body
        { "0002X5;", true, "0002", "5;" },                     // character 5 is not checked
        { "000", false, "", "" },
        { "", false, "", "" },
    };
    // ASSERT stops at the first case with the wrong validity, before m is read.
    for (const Case& c : cases) {
        const auto m = SplitMessage(QString::fromUtf8(c.text));
        ASSERT_EQ(m.has_value(), c.valid) << c.text;
        if (m) {
            EXPECT_EQ(m->code, QString::fromUtf8(c.code)) << c.text;
            EXPECT_EQ(m->body, QString::fromUtf8(c.body)) << c.text;
        }
    }
}

TEST(SeminarMessage, ComposesEveryCode)
{
    EXPECT_EQ(LoginMessage(QStringLiteral("Anna")), QStringLiteral("0001:Anna"));
    EXPECT_EQ(StartTestMessage(14, QStringLiteral("300;1;")), QStringLiteral("0002:14;300;1;"));
    EXPECT_EQ(StartTestMessage(7, QString()), QStringLiteral("0002:7;"));
    EXPECT_EQ(NextTestMessage(QStringLiteral("End")), QStringLiteral("0004:End"));
    EXPECT_EQ(LoginAckMessage(), QStringLiteral("0005"));
    EXPECT_EQ(AbortMessage(), QStringLiteral("0006"));

    // A detail value can neither add a field nor a value.
    const QString r = ResultMessage(5, 120, 80, { QStringLiteral("12"), QStringLiteral("a;b|c") });
    EXPECT_TRUE(r == QStringLiteral("0003:5;120;80;12|a,b/c|")) << r.toStdString();
    EXPECT_EQ(ReadResult(SplitMessage(r)->body).details, QStringLiteral("12|a,b/c|"));
}

TEST(SeminarFrame, EndsWithLineFeedAndCarriesLineBreaksAsBlanks)
{
    // Every frame ends with "\n". A "\r" or "\n" inside the text becomes a blank each, so
    // "Anna\r\nBerta\n" becomes "Anna  Berta " before the final line feed.
    EXPECT_EQ(EncodeFrame(QStringLiteral("0005")), QByteArray("0005\n"));
    EXPECT_EQ(EncodeFrame(QStringLiteral("0001:Anna\r\nBerta\n")), QByteArray("0001:Anna  Berta \n"));
    // Windows-1252 on the wire; what it cannot hold becomes "?".
    EXPECT_EQ(EncodeFrame(QStringLiteral("0004:Würfel €\u4e00")), QByteArray("0004:W\xfcrfel \x80?\n"));
}

TEST(SeminarFramer, JoinedAndSplitSegmentsGiveTheSameMessages)
{
    const QByteArray stream = EncodeFrame(QStringLiteral("0005")) + EncodeFrame(QStringLiteral("0004:a/b/q Test"))
        + EncodeFrame(QStringLiteral("0002:5;300;1;")) + EncodeFrame(QStringLiteral("0006"));
    const QStringList expected { QStringLiteral("0005"), QStringLiteral("0004:a/b/q Test"),
        QStringLiteral("0002:5;300;1;"), QStringLiteral("0006") };

    // All at once, byte by byte, and in chunks of every size.
    for (int chunk = 1; chunk <= stream.size(); ++chunk) {
        MessageFramer framer;
        QStringList got;
        // The stream is cut into pieces of chunk bytes. Each cut must give the same four messages
        // and leave no bytes pending.
        for (qsizetype at = 0; at < stream.size(); at += chunk)
            got += framer.append(stream.mid(at, chunk));
        EXPECT_EQ(got, expected) << "chunk " << chunk;
        EXPECT_EQ(framer.pendingBytes(), 0);
    }

    MessageFramer framer;
    // "0004:Dice" is 9 bytes with no line feed and is held. The next piece completes it and leaves
    // "00", which "05\n" turns into "0005".
    EXPECT_TRUE(framer.append("0004:Dice").isEmpty());
    EXPECT_EQ(framer.pendingBytes(), 9);
    EXPECT_EQ(framer.append(" arithmetic\n00"), QStringList { QStringLiteral("0004:Dice arithmetic") });
    EXPECT_EQ(framer.append("05\n"), QStringList { QStringLiteral("0005") });
}

TEST(SeminarFramer, RefusesAnEndlessLineAndRecoversAtTheNextLineFeed)
{
    MessageFramer framer;
    const QByteArray block(64 * 1024, 'x');
    // 64 KiB blocks without a line feed are fed until more than MaxMessageBytes has been sent. The
    // framer then reports overflow, buffers no more than the limit and discards bytes until the
    // next "\n". That discards "tail", and "0005" is still read.
    for (qsizetype sent = 0; sent <= MessageFramer::MaxMessageBytes; sent += block.size())
        EXPECT_TRUE(framer.append(block).isEmpty());
    EXPECT_TRUE(framer.overflowed());
    EXPECT_LE(framer.pendingBytes(), MessageFramer::MaxMessageBytes);
    EXPECT_TRUE(framer.append(block).isEmpty());
    EXPECT_EQ(framer.append("tail\n0005\n"), QStringList { QStringLiteral("0005") });
}

TEST(SeminarStartTest, ReadsIdAndConfiguration)
{
    struct Case {
        const char* body;
        bool valid;
        int id;
        const char* config;
    };
    // The id is the text before the first ";". It must be a whole number that fits in 16 bits, and
    // the rest of the body is the configuration.
    const Case cases[] = {
        { "14;300;1;", true, 14, "300;1;" },
        { "7;", true, 7, "" },
        { "-3;x;", true, -3, "x;" },
        { "5", false, 0, "" },        // no ";": nothing happens
        { "abc;1;", false, 0, "" },   // no whole number
        { ";1;", false, 0, "" },
        { "5.5;1;", false, 0, "" },
        { "70000;", false, 0, "" },   // beyond 16 bits
    };
    for (const Case& c : cases) {
        const auto r = ReadStartTest(QString::fromUtf8(c.body));
        ASSERT_EQ(r.has_value(), c.valid) << c.body;
        if (r) {
            EXPECT_EQ(r->testId, c.id) << c.body;
            EXPECT_EQ(r->config, QString::fromUtf8(c.config)) << c.body;
        }
    }
}

TEST(SeminarResult, ReadsClampsAndCompletesFields)
{
    struct Case {
        const char* body;
        int id;
        int seconds;
        float result;
        const char* details;
    };
    // Fields are id;seconds;result;details. The result is clamped to 0..100, a seconds value that
    // is not a number reads as 0, either decimal separator is accepted, and the details always end
    // in "|".
    const Case cases[] = {
        { "5;120;150;12|7", 5, 120, 100, "12|7|" },   // clamped; "|" added after the last value
        { "5;120;-3;1|", 5, 120, 0, "1|" },
        { "23;0;0;", 23, 0, 0, "0|" },               // the external program's: no details
        { "5;abc;50;1|", 5, 0, 50, "1|" },           // seconds not a number
        { "5;60;87,5;1|", 5, 60, 87.5f, "1|" },      // either decimal separator
        { "5;60;87.5;1|;extra", 5, 60, 87.5f, "1|" }, // after a fourth ";" nothing counts
        { "", 0, 0, 0, "0|" },
        { "9", 9, 0, 0, "0|" },
        { "5;60;80;;", 5, 60, 80, "|" },
    };
    for (const Case& c : cases) {
        const ResultReport r = ReadResult(QString::fromUtf8(c.body));
        EXPECT_EQ(r.testId, c.id) << c.body;
        EXPECT_EQ(r.seconds, c.seconds) << c.body;
        EXPECT_FLOAT_EQ(r.result, c.result) << c.body;
        EXPECT_EQ(r.details, QString::fromUtf8(c.details)) << c.body;
    }
}

TEST(SeminarUserName, RefusesNamesThatLeaveOrHideTheResultFile)
{
    // A valid name has 1 to 64 characters, no "..", no leading dot, no slash or backslash and no
    // control characters. userNameProblem is empty exactly when the name is valid.
    const struct {
        QString name;
        bool valid;
    } cases[] = {
        { QStringLiteral("Anna Berta"), true },
        { QStringLiteral("Jörg;Müller:1"), true },
        { QStringLiteral("a.b"), true },
        { QString(64, QLatin1Char('x')), true },
        { QString(65, QLatin1Char('x')), false },
        { QString(), false },
        { QStringLiteral("../x"), false },
        { QStringLiteral(".."), false },
        { QStringLiteral("a..b"), false },
        { QStringLiteral(".hidden"), false },
        { QStringLiteral("a/b"), false },
        { QStringLiteral("a\\b"), false },
        { QStringLiteral("a\tb"), false },
        { QStringLiteral("a\nb"), false },
        { QString(QChar(0)), false },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isValidUserName(c.name), c.valid) << c.name.toStdString();
        EXPECT_EQ(userNameProblem(c.name).isEmpty(), c.valid);
    }
}

// Random and cut-off input: every reader returns, and nothing it returns is out of range.
TEST(SeminarFuzz, MessageReadersSurviveRandomInput)
{
    // The fixed seed gives the same input on every run, so any failure repeats.
    QRandomGenerator gen(20240601);
    const QByteArray alphabet("0123456789;:|.,-\n\r\" abcEnd\x80\xff");
    MessageFramer framer;
    int messages = 0;
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes(gen.bounded(0, 80), '\0');
        for (char& b : bytes)
            b = gen.bounded(4) == 0 ? char(gen.bounded(256)) : alphabet[gen.bounded(int(alphabet.size()))];
        if (gen.bounded(3) == 0)
            bytes.prepend(QByteArrayList { "0001:", "0002:", "0003:", "0004:", "0006" }[gen.bounded(5)]);
        // The framer is shared across rounds, so lines may span several rounds of random bytes.
        for (const QString& text : framer.append(bytes)) {
            ++messages;
            EXPECT_FALSE(text.contains(QLatin1Char('\n')));
            const auto m = SplitMessage(text);
            if (!m)
                continue;
            EXPECT_EQ(m->code.size(), 4);
            // Every body is read both as a result and as a start, whatever its code. Results must
            // stay within 0..100 with details ending in "|", and a start's configuration must be
            // the tail of the body.
            const ResultReport r = ReadResult(m->body);
            EXPECT_GE(r.result, 0.0f);
            EXPECT_LE(r.result, 100.0f);
            EXPECT_TRUE(r.details.endsWith(QLatin1Char('|')));
            if (const auto s = ReadStartTest(m->body)) {
                EXPECT_TRUE(m->body.endsWith(s->config));
            }
        }
    }
    // This makes sure the random input produced enough complete messages for the checks above to
    // have run.
    EXPECT_GT(messages, 100);
}

} // namespace
