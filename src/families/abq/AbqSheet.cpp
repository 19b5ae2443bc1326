/*
 * Generates random a/b/q sheets and holds the letters with one mark per cell. Each cell either
 * takes a target letter or a random filler letter that differs from all three targets.
 */
#include "AbqSheet.h"

#include "core/Random.h"

#include <cmath>

namespace cv {

int AbqDrawRange(int distance)
{
    return distance * 3;
}

QStringList GenerateAbqSheet(int distance, const AbqTargets& targets, RandomSource& random)
{
    const int range = AbqDrawRange(distance);
    QStringList sheet;
    sheet.reserve(AbqCellCount);
    for (int i = 0; i < AbqCellCount; ++i) {
        // Example with N = 42: u = 0.03 gives floor(2.26) = 2, so the cell takes the second
        // target, while u = 0.5 gives 22 and the cell takes a filler.
        const int r = int(std::floor(double(range) * double(random.next()) + 1.0));
        QString cell;
        if (r >= 1 && r <= 3)
            cell = targets[std::size_t(r - 1)];
        if (cell.isEmpty()) {
            QString filler;
            do {
                // floor(26u + 1) + 96 maps u = 0 to code 97 ("a"). The draw repeats while the
                // letter equals any target.
                const int code = int(std::floor(26.0 * double(random.next()) + 1.0)) + 96;
                filler = QChar(code);
            } while (filler == targets[0] || filler == targets[1] || filler == targets[2]);
            cell = filler;
        }
        sheet.append(cell);
    }
    return sheet;
}

AbqSheet::AbqSheet(QStringList letters)
    : m_letters(std::move(letters))
    , m_marks(std::size_t(m_letters.size()), false)
{
}

void AbqSheet::toggle(int index)
{
    if (index < 0 || index >= size())
        return;
    m_marks[std::size_t(index)] = !m_marks[std::size_t(index)];
}

} // namespace cv
