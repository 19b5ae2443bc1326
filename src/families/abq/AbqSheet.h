#pragma once
// The a/b/q letter sheet: 1680 letters in 42 rows of 40, stored row by row (cell
// (r, c), both from 1, has index (r - 1) * 40 + c - 1), with a mark per cell.
#include "core/Types.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace cv {

class RandomSource;

using AbqTargets = std::array<QString, 3>;

inline constexpr int AbqRows = 42;
inline constexpr int AbqColumns = 40;
inline constexpr int AbqCellCount = AbqRows * AbqColumns;

// The draw range N: the distance times three (42 for the default distance 14).
int AbqDrawRange(int distance);

// A new sheet. Each cell draws r = Int(N * u + 1): 1, 2 and 3 give the three targets,
// anything else (or an empty target) a filler drawn from "a" to "z" until it differs
// from all three targets. `targets` are used as they are (the window lower-cases them).
QStringList GenerateAbqSheet(int distance, const AbqTargets& targets, RandomSource& random);

class AbqSheet {
public:
    AbqSheet() = default;
    explicit AbqSheet(QStringList letters);

    int size() const { return int(m_letters.size()); }
    const QString& letter(int index) const { return m_letters[index]; }
    const QStringList& letters() const { return m_letters; }
    bool isMarked(int index) const { return m_marks[std::size_t(index)]; }
    // A click: marks an unmarked cell, unmarks a marked one. Indexes off the sheet do
    // nothing.
    void toggle(int index);

private:
    QStringList m_letters;
    std::vector<bool> m_marks;
};

} // namespace cv
