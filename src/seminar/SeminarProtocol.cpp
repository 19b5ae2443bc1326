/*
 * Composes and parses the seminar's text messages, and turns them into Windows-1252 frames that
 * end in a line feed, and back. A sender builds a message with one of the *Message functions and
 * passes it to EncodeFrame. A receiver feeds socket bytes to MessageFramer::append, splits each
 * returned text with SplitMessage, and reads a 0002 or 0003 body with ReadStartTest or ReadResult.
 * The framer is the only part that keeps state: one partial line held between calls, plus its
 * discard and overflow flags.
 */
#include "SeminarProtocol.h"

#include "SeminarText.h"
#include "core/Helpers.h"
#include "platform/TextCodec.h"

#include <algorithm>

namespace cv {

std::optional<SeminarMessage> SplitMessage(const QString& text)
{
    // For example, "0005" and "0005:" both give code "0005" and an empty body, and "0003:1;2"
    // gives body "1;2". An empty text, such as an empty line from the framer, gives nothing.
    if (text.size() < 4)
        return std::nullopt;
    return SeminarMessage { text.left(4), text.size() > 5 ? text.mid(5) : QString() };
}

QString LoginMessage(const QString& userName)
{
    return seminar_codes::Login + QLatin1Char(':') + userName;
}

QString StartTestMessage(int16 testId, const QString& config)
{
    return seminar_codes::StartTest + QLatin1Char(':') + QString::number(testId) + QLatin1Char(';') + config;
}

QString NextTestMessage(const QString& testName)
{
    return seminar_codes::NextTest + QLatin1Char(':') + testName;
}

QString LoginAckMessage() { return seminar_codes::LoginAck; }
QString AbortMessage() { return seminar_codes::Abort; }

QString SeminarNumberText(float value)
{
    const QString text = SingleToText(value);
    // SingleToText gives the dot form. With a comma as the decimal separator that form is
    // converted, so 87.5 becomes "87,5".
    return DecimalSeparatorIsNotComma() ? text : DotToComma(text);
}

QString ResultMessage(int16 testId, int32 seconds, float result, const QStringList& details)
{
    QString text = seminar_codes::Result + QLatin1Char(':') + QString::number(testId) + QLatin1Char(';')
        + QString::number(seconds) + QLatin1Char(';') + SeminarNumberText(result) + QLatin1Char(';');
    // Each value is taken by copy, so the replacements leave the caller's list alone. Every value,
    // the last included, gets its "|", so {"a;b","c"} gives "a,b|c|".
    for (QString value : details) {
        value.replace(QLatin1Char(';'), QLatin1Char(','));
        value.replace(QLatin1Char('|'), QLatin1Char('/'));
        text += value + QLatin1Char('|');
    }
    return text;
}

QByteArray EncodeFrame(const QString& message)
{
    QByteArray bytes = cp1252::encode(cleanWireText(message));
    bytes.append('\n');
    return bytes;
}

QStringList MessageFramer::append(const QByteArray& bytes)
{
    QStringList messages;
    qsizetype from = 0;
    // Each turn of the loop consumes one line up to its line feed. Bytes with no line feed after
    // them are buffered, and the loop ends.
    while (from < bytes.size()) {
        const qsizetype end = bytes.indexOf('\n', from);
        if (end < 0) {
            if (!m_discarding) {
                m_buffer.append(bytes.constData() + from, bytes.size() - from);
                // The limit is checked after every partial append. A line that never ends
                // therefore grows the buffer only to just over MaxMessageBytes before it is
                // dropped and the rest of it is discarded.
                if (m_buffer.size() > MaxMessageBytes) {
                    m_buffer.clear();
                    m_discarding = true;
                    m_overflowed = true;
                }
            }
            break;
        }
        if (m_discarding) {
            // The tail of a refused line is thrown away up to here, and the next message starts
            // after this line feed.
            m_discarding = false; // the refused line ends here
        } else {
            m_buffer.append(bytes.constData() + from, end - from);
            // A line that ends in this chunk but exceeds the limit together with the bytes already
            // buffered is dropped as well. Two line feeds in a row give an empty message.
            if (m_buffer.size() > MaxMessageBytes)
                m_overflowed = true;
            else
                messages.append(cp1252::decode(m_buffer));
            m_buffer.clear();
        }
        from = end + 1;
    }
    return messages;
}

void MessageFramer::clear()
{
    m_buffer.clear();
    m_discarding = false;
    m_overflowed = false;
}

std::optional<StartTestRequest> ReadStartTest(const QString& body)
{
    const qsizetype semicolon = body.indexOf(QLatin1Char(';'));
    if (semicolon < 0)
        return std::nullopt;
    const QString idText = body.left(semicolon).trimmed();
    // A whole number in decimal digits, "-" in front when negative.
    bool ok = false;
    const int id = idText.toInt(&ok, 10);
    // toInt would take a leading "+", so it is refused here. For example, " 12 ;x" gives id 12 and
    // config "x", and "40000;x" is refused as outside int16.
    if (!ok || idText.contains(QLatin1Char('+')) || id < -32768 || id > 32767)
        return std::nullopt;
    return StartTestRequest { int16(id), body.mid(semicolon + 1) };
}

ResultReport ReadResult(const QString& body)
{
    QString text = body;
    const QString sep = QStringLiteral(";");
    ResultReport r;
    r.testId = ToInt16(GetField(text, sep, 0)).value_or(0);
    r.seconds = ToInt32(GetField(text, sep, 1)).value_or(0);
    // Out-of-range results are clamped, so "3;45;120;a|" gives a result of 100, and an unreadable
    // result gives 0.
    r.result = std::clamp(ToSingle(GetField(text, sep, 2)).value_or(0.0f), 0.0f, 100.0f);
    r.details = GetField(text, sep, 3);
    // Details that lack the closing "|" get one, so "a|b" becomes "a|b|".
    if (!r.details.endsWith(QLatin1Char('|')))
        r.details += QLatin1Char('|');
    return r;
}

} // namespace cv
