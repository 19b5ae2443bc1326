#pragma once
// Small shared conversions and checks: numbers from text, booleans to check-box values,
// field splitting, file-name and file checks.
#include "core/Types.h"

#include <QString>

#include <optional>
#include <vector>

namespace cv {

// Numbers read from a file, a configuration string or the wire: blanks around the
// number are ignored, "." and "," both serve as the decimal separator. Whole numbers
// round half to even; a value that is empty, not a number or out of range gives nothing.
// A single takes every value that rounds to a finite single, the largest included.
std::optional<int16> ToInt16(const QString& text);
std::optional<int32> ToInt32(const QString& text);
std::optional<float> ToSingle(const QString& text);
std::optional<double> ToDouble(const QString& text);

// The shortest text that reads back as the same single-precision number ("0.5").
QString SingleToText(float value);

QString DotToComma(QString text);
// False when the user's number format writes decimals with a comma.
bool DecimalSeparatorIsNotComma();

inline int BoolToCheck(bool value) { return value ? 1 : 0; }
inline bool CheckToBool(int value) { return value == 1; }

// Field `index` (from 0) of `text` split at the first character of `separator`. The
// separator is appended to `text` when it does not end with it. Gives "0" when there
// is no such field.
QString GetField(QString& text, const QString& separator, int index);

bool StartsWithDigit(const QString& text);
// True when the name cannot serve as a file name: empty, 256 characters or more, or
// holding one of \ / : * ? " < > |.
bool IsInvalidFileName(const QString& name);
bool FileExists(const QString& path);
bool DirectoryExists(const QString& path);

// Re-dimensions a two-dimensional table to [0..u1][0..u2], keeping what fits.
template <typename T>
void Redim2DPreserve(std::vector<std::vector<T>>& table, int u1, int u2)
{
    std::vector<std::vector<T>> resized(std::size_t(u1 + 1), std::vector<T>(std::size_t(u2 + 1), T {}));
    for (std::size_t i = 0; i < table.size() && i < resized.size(); ++i)
        for (std::size_t j = 0; j < table[i].size() && j < resized[i].size(); ++j)
            resized[i][j] = table[i][j];
    table = std::move(resized);
}

} // namespace cv
