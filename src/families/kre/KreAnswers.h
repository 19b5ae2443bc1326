#pragma once
// The answers of one run: each answered problem with its text, the right result and the
// answer given, the right and wrong counts, and what the evaluation makes of them (the
// summary line, the review list and the seminar result).
#include "families/common/RunOutcome.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace cv {

struct KreAnswer {
    QString problem; // "12 + 7 - 3 = ?"
    bool right = false;
    int solution = 0;
    int input = 0;
};

class KreAnswers {
public:
    // The record holds at most this many answers; later ones are not counted.
    static constexpr int Capacity = 32767;

    // Enter with the box's text (digits only; empty is 0, more than 32767 is wrong and
    // recorded as 0). True when the answer was right.
    bool record(const QString& problem, int solution, const QString& input);

    int solvedCount() const { return int(m_answers.size()); }
    int rightCount() const { return m_right; }
    int wrongCount() const { return solvedCount() - m_right; }
    const std::vector<KreAnswer>& answers() const { return m_answers; }

    // count / solved x 100 rounded to one decimal (0 with no answer).
    double percentOf(int count) const;
    // "Right: 7 (70 %) ,  Wrong: 3 (30 %)"; empty with no answer.
    QString summary() const;
    // The review list's entries of a filter (0 all, 1 right, 2 wrong): "3.  12 + 7 - 3 = ?".
    QStringList entries(int filter) const;
    // The problem an entry stands for: its number before the first period, minus 1.
    static int indexOfEntry(const QString& entry);
    // The run's result for the seminar: the right share and the four detail items.
    RunOutcome outcome(int durationSeconds) const;

private:
    std::vector<KreAnswer> m_answers;
    int m_right = 0;
};

} // namespace cv
