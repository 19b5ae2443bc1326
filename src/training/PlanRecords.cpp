/*
 * Turns plans into the text records of the plan files and back, through the cp1252 encode and
 * decode functions. Each value is written in double quotes on its own CRLF-ended line: a plan is
 * the tag PLAN and nine values, each of its tests the tag TEST and ten values, so putPlan,
 * readPlan and readTest must keep one order. Reading is lenient: ValueReader also takes unquoted
 * and comma-separated values, a number that does not parse leaves the field's default, and stray
 * values and tests before the first plan are counted instead of stopping the read.
 */
#include "PlanRecords.h"

#include "core/Helpers.h"
#include "platform/TextCodec.h"

#include <cmath>

namespace cv {

QString FormatTarget(float target, QChar separator)
{
    if (!std::isfinite(target))
        return QStringLiteral("0");
    // Rounded to two decimals, then trailing zeros and a bare point are dropped: 2.50 gives "2.5",
    // 3.004 gives "3", and with separator ',' 1.25 gives "1,25".
    const double rounded = std::nearbyint(double(target) * 100.0) / 100.0;
    if (rounded == 0.0)
        return QStringLiteral("0");
    QString text = QString::number(rounded, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    text.replace(QLatin1Char('.'), separator);
    return ToDouble(text) ? text : QStringLiteral("0");
}

QChar RegionalDecimalSeparator()
{
    return DecimalSeparatorIsNotComma() ? QLatin1Char('.') : QLatin1Char(',');
}

QString PlanFileValue(QString text)
{
    // A double quote would end a quoted value early when it is read back, so it becomes an
    // apostrophe.
    text.replace(QLatin1Char('"'), QLatin1Char('\''));
    return text;
}

void CleanPlanTexts(TrainingPlan& plan)
{
    // Applies the same replacement to every text field that putPlan writes, so names compared in
    // memory match what the file will hold.
    for (QString* text : { &plan.PlanID, &plan.Name, &plan.Schedule, &plan.LastTrainingTime })
        *text = PlanFileValue(*text);
    for (PlanTest& test : plan.Tests)
        for (QString* text : { &test.ReservedText, &test.LastRunTime, &test.TestName })
            *text = PlanFileValue(*text);
}

namespace {

void putValue(QString& out, const QString& value)
{
    out += QLatin1Char('"');
    out += PlanFileValue(value);
    out += QLatin1String("\"\r\n");
}

void putNumber(QString& out, qint64 value)
{
    putValue(out, QString::number(value));
}
void putFlag(QString& out, bool value)
{
    putValue(out, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void putPlan(QString& out, const TrainingPlan& p, QChar separator)
{
    putValue(out, QStringLiteral("PLAN"));
    putValue(out, p.PlanID);
    putValue(out, p.Name);
    putFlag(out, p.RandomOrder);
    putValue(out, p.Schedule);
    putNumber(out, p.PassesRequired);
    putNumber(out, p.RepeatMinutes);
    putValue(out, p.LastTrainingTime);
    putNumber(out, p.NextDateIndex);
    putNumber(out, p.CyclePosition);
    for (const PlanTest& t : p.Tests) {
        putValue(out, QStringLiteral("TEST"));
        putNumber(out, t.TestID);
        putValue(out, t.ReservedText);
        putNumber(out, t.Reserved1);
        putNumber(out, t.Reserved2);
        putValue(out, FormatTarget(t.Target, separator));
        putValue(out, t.LastRunTime);
        putNumber(out, t.LastDateIndex);
        putNumber(out, t.PassesLeft);
        putFlag(out, t.DoneInCycle);
        putValue(out, t.TestName);
    }
}

// Reads the values of the record syntax one after the other.
class ValueReader {
public:
    explicit ValueReader(const QString& text)
        : m_s(text)
    {
    }

    bool atEnd() const { return m_pos >= m_s.size(); }

    // The next value; an empty text at the end of the data. Every call either consumes
    // at least one character or finds the end, so a loop over it always ends.
    QString next()
    {
        const qsizetype n = m_s.size();
        while (m_pos < n && (m_s[m_pos] == QLatin1Char(' ') || m_s[m_pos] == QLatin1Char('\t')))
            ++m_pos;
        if (m_pos >= n)
            return {};
        // A quoted value runs to the next quote, with no escape; characters between the closing
        // quote and the separator are skipped, and an unterminated quote takes the rest of the
        // data.
        if (m_s[m_pos] == QLatin1Char('"')) {
            const qsizetype start = m_pos + 1;
            const qsizetype end = m_s.indexOf(QLatin1Char('"'), start);
            if (end < 0) {
                m_pos = n;
                return m_s.mid(start);
            }
            m_pos = end + 1;
            skipPastSeparator();
            return m_s.mid(start, end - start);
        }
        const qsizetype start = m_pos;
        while (m_pos < n && !isSeparator(m_s[m_pos]))
            ++m_pos;
        // An unquoted value ends at a comma, CR or LF and is trimmed, so an empty line reads as
        // one empty value.
        const QString value = m_s.mid(start, m_pos - start).trimmed();
        consumeSeparator();
        return value;
    }

private:
    static bool isSeparator(QChar c)
    {
        return c == QLatin1Char(',') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
    }

    void skipPastSeparator()
    {
        while (m_pos < m_s.size() && !isSeparator(m_s[m_pos]))
            ++m_pos;
        consumeSeparator();
    }

    void consumeSeparator()
    {
        if (m_pos >= m_s.size())
            return;
        const QChar c = m_s[m_pos++];
        // CR LF counts as one separator, so the CRLF lines that putValue writes give no empty
        // values between them.
        if (c == QLatin1Char('\r') && m_pos < m_s.size() && m_s[m_pos] == QLatin1Char('\n'))
            ++m_pos;
    }

    const QString& m_s;
    qsizetype m_pos = 0;
};

void takeInt16(int16& field, const QString& value)
{
    if (const auto v = ToInt16(value))
        field = *v;
}

void takeFlag(bool& field, const QString& value)
{
    // Any number other than 1 reads as false; a value that is not a number leaves the field as it
    // was.
    if (const auto v = ToInt16(value))
        field = (*v == 1);
}

TrainingPlan readPlan(ValueReader& r)
{
    TrainingPlan p;
    p.PlanID = r.next();
    p.Name = r.next();
    takeFlag(p.RandomOrder, r.next());
    p.Schedule = r.next();
    takeInt16(p.PassesRequired, r.next());
    // RepeatMinutes alone is read as a 32-bit number; the other plan numbers go through takeInt16.
    if (const auto v = ToInt32(r.next()))
        p.RepeatMinutes = *v;
    p.LastTrainingTime = r.next();
    takeInt16(p.NextDateIndex, r.next());
    takeInt16(p.CyclePosition, r.next());
    return p;
}

PlanTest readTest(ValueReader& r)
{
    PlanTest t;
    takeInt16(t.TestID, r.next());
    t.ReservedText = r.next();
    takeInt16(t.Reserved1, r.next());
    takeInt16(t.Reserved2, r.next());
    if (const auto v = ToSingle(r.next()))
        t.Target = *v;
    const QString lastRun = r.next();
    if (ToDouble(lastRun))
        t.LastRunTime = lastRun;
    takeInt16(t.LastDateIndex, r.next());
    takeInt16(t.PassesLeft, r.next());
    takeFlag(t.DoneInCycle, r.next());
    t.TestName = r.next();
    return t;
}

} // namespace

QByteArray writePlanRecord(const TrainingPlan& plan, QChar separator)
{
    QString out;
    putPlan(out, plan, separator);
    return cp1252::encode(out);
}

QByteArray writePlanRecords(const std::vector<TrainingPlan>& plans, QChar separator)
{
    QString out;
    for (const TrainingPlan& p : plans)
        putPlan(out, p, separator);
    return cp1252::encode(out);
}

PlanRecordsRead readPlanRecords(const QByteArray& bytes)
{
    PlanRecordsRead result;
    const QString text = cp1252::decode(bytes);
    ValueReader r(text);
    while (!r.atEnd()) {
        const QString tag = r.next();
        if (tag == QLatin1String("PLAN")) {
            result.plans.push_back(readPlan(r));
        } else if (tag == QLatin1String("TEST")) {
            // A TEST before any PLAN is still read in full, so that its values are not taken as
            // tags; then it is counted and dropped.
            PlanTest t = readTest(r);
            if (result.plans.empty())
                ++result.droppedTests;
            else
                result.plans.back().Tests.push_back(std::move(t));
        } else {
            // A value in tag position that is neither tag is counted and skipped on its own; the
            // next value is tried as a tag.
            ++result.skippedValues;
        }
    }
    return result;
}

} // namespace cv
