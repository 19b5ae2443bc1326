#pragma once
// Checks and clean-ups for text that crosses the seminar's borders: user names that
// become file names, values written into seminar files and fields sent on the wire; and
// the note that names a seminar file kept aside.
#include <QString>

namespace cv {

// Longest user name a participant may log in with.
inline constexpr qsizetype MaxUserNameLength = 64;

// Why `name` cannot serve as a participant's user name, or an empty text when it can.
// A user name becomes "AC_Results/<name>.res", so it must not be empty, hold a path
// separator ("/" or "\"), "..", a control character, begin with "." or exceed
// MaxUserNameLength characters.
QString userNameProblem(const QString& name);
inline bool isValidUserName(const QString& name) { return userNameProblem(name).isEmpty(); }

// A value as it may stand between the double quotes of a seminar file: a double quote
// becomes an apostrophe, a carriage return or line feed a blank.
QString cleanFileValue(QString value);

// A text field as it may travel inside one message: carriage returns and line feeds
// become blanks (the line feed ends a message).
QString cleanWireText(QString text);

// The sentence that ends the message about a seminar file that could not be read and was
// moved to `keptPath`: " It has been kept as "<file name>"." (with its leading blank).
QString keptAsideNote(const QString& keptPath);

} // namespace cv
