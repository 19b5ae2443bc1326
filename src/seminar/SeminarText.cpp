/*
 * Implements the checks and clean-ups for seminar text. The user name check returns the first
 * problem it finds as a message. The replacements keep a value inside a quoted file field or a
 * text inside a single wire line. The last function builds the note that names a file kept aside.
 */
#include "SeminarText.h"

#include <QFileInfo>

namespace cv {

QString userNameProblem(const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("Please enter a user name.");
    // The checks run in order and the first hit wins, so an over-long name that begins with "."
    // reports its length. The length counts UTF-16 code units.
    if (name.size() > MaxUserNameLength)
        return QStringLiteral("The user name may have at most %1 characters.").arg(MaxUserNameLength);
    if (name.startsWith(QLatin1Char('.')))
        return QStringLiteral("The user name must not begin with a dot.");
    if (name.contains(QStringLiteral("..")))
        return QStringLiteral("The user name must not contain \"..\".");
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\'))
            return QStringLiteral("The user name must not contain \"/\" or \"\\\".");
        // Besides the characters of category Other_Control, the line and paragraph separators are
        // refused as well, since they fall outside that category.
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return QStringLiteral("The user name must not contain control characters.");
    }
    return {};
}

QString cleanFileValue(QString value)
{
    value.replace(QLatin1Char('"'), QLatin1Char('\''));
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value;
}

QString cleanWireText(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

QString keptAsideNote(const QString& keptPath)
{
    // Only the file name of keptPath appears, so "a/b/old.run" gives " It has been kept as
    // "old.run"."
    return QStringLiteral(" It has been kept as \"%1\".").arg(QFileInfo(keptPath).fileName());
}

} // namespace cv
