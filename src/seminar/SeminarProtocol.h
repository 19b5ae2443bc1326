#pragma once
// The seminar's wire protocol between the instructor and each participant.
//
// Every message is 8-bit text (Windows-1252): a four-digit code, for most codes ":" and
// a body, and a line feed that ends the message. A receiver buffers what arrives and
// cuts it at line feeds (MessageFramer), so messages that TCP joins or splits arrive one
// by one. Carriage returns and line feeds inside a field travel as blanks.
//
//   0001 participant -> instructor  "0001:<user name>"               login
//   0002 instructor -> participant  "0002:<test id>;<configuration>"  start a test
//   0003 participant -> instructor  "0003:<id>;<seconds>;<result>;<details>"  result
//   0004 instructor -> participant  "0004:<test name>" or "0004:End"  next test
//   0005 instructor -> participant  "0005"                            login acknowledged
//   0006 instructor -> participant  "0006"                            abort
#include "core/Types.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace cv {

namespace seminar_codes {
inline const QString Login = QStringLiteral("0001");
inline const QString StartTest = QStringLiteral("0002");
inline const QString Result = QStringLiteral("0003");
inline const QString NextTest = QStringLiteral("0004");
inline const QString LoginAck = QStringLiteral("0005");
inline const QString Abort = QStringLiteral("0006");
} // namespace seminar_codes

// The default TCP port of the instructor.
inline constexpr int DefaultSeminarPort = 747;
// The body of the last 0004 of a test run.
inline QString EndOfRunName() { return QStringLiteral("End"); }

// One received message split into its code (characters 1-4) and body (from character
// 6 on; character 5, the ":", is skipped unchecked). A text of five characters or fewer
// has an empty body; one of fewer than four has no code and is ignored by every side.
struct SeminarMessage {
    QString code;
    QString body;
};
std::optional<SeminarMessage> SplitMessage(const QString& text);

// Composing messages (without the line feed; EncodeFrame adds it).
QString LoginMessage(const QString& userName);
QString StartTestMessage(int16 testId, const QString& config);
QString NextTestMessage(const QString& testName);
QString LoginAckMessage();
QString AbortMessage();
// "0003:" id ";" seconds ";" result ";" details: each detail value followed by "|".
// The result is written in the user's number format; a detail value must not hold ";"
// (it becomes ","), nor "|" (it becomes "/").
QString ResultMessage(int16 testId, int32 seconds, float result, const QStringList& details);

// The bytes of one message on the wire: line breaks inside become blanks, the text is
// Windows-1252, and a line feed ends it.
QByteArray EncodeFrame(const QString& message);

// Collects received bytes and hands out the complete messages. A partial message is kept
// for the next read. A line that grows beyond MaxMessageBytes without its line feed is
// refused: it is dropped up to its line feed and `overflowed()` turns true.
class MessageFramer {
public:
    static constexpr qsizetype MaxMessageBytes = 1 << 20;

    // Adds received bytes; returns the messages they complete, oldest first.
    QStringList append(const QByteArray& bytes);
    // Bytes of an incomplete message still waiting for their line feed.
    qsizetype pendingBytes() const { return m_buffer.size(); }
    bool overflowed() const { return m_overflowed; }
    void clear();

private:
    QByteArray m_buffer;
    bool m_discarding = false;
    bool m_overflowed = false;
};

// The participant's reading of a 0002 body: the id before the first ";" and the
// configuration after it. Nothing when there is no ";" or the id is no whole number.
struct StartTestRequest {
    int16 testId = 0;
    QString config;
};
std::optional<StartTestRequest> ReadStartTest(const QString& body);

// The instructor's reading of a 0003 body: field 0 the test id, 1 the seconds, 2 the
// result, 3 the details (";" separated; a missing field or one that is no number reads
// as 0). The result is clamped to 0..100; the details always end with "|".
struct ResultReport {
    int16 testId = 0;
    int32 seconds = 0;
    float result = 0;
    QString details;
};
ResultReport ReadResult(const QString& body);

// Seminar test ids are the ids without add-ons: 0-19 the aptitude tests, 20 mental
// arithmetic, 21 word problems, 22 gear trains, 23 the external knowledge program.
inline constexpr int16 FirstSeminarTestId = 0;
inline constexpr int16 LastSeminarTestId = 23;
inline bool IsSeminarTestId(int id) { return id >= FirstSeminarTestId && id <= LastSeminarTestId; }

// A number as the seminar writes it: the shortest text of the single-precision value in
// the user's number format ("87.5" or "87,5").
QString SeminarNumberText(float value);

} // namespace cv
