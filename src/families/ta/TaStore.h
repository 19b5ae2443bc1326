#pragma once
// The record of a word-problem run: every task shown with its texts, its solutions in
// the number text form, the user's inputs and the verdict; its figures and result line,
// the review list's entries and detail lines, and the text form in which a run travels
// in the seminar result message and is rebuilt for the instructor.
#include "TaGenerator.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace cv {

struct TaRecord {
    QString question;
    std::array<QString, 5> before;
    std::array<QString, 5> solution; // "-32766" for a box the task does not use
    std::array<QString, 5> after;
    std::array<QString, 5> input; // empty while the task is unanswered
    bool right = false;
    bool answered = false;
};

class TaSolvedTasks {
public:
    static constexpr int Capacity = 3000;

    void clear();
    // The task on screen becomes the newest record; false when the store is full.
    bool add(const TaTask& task);
    // Completes the newest record with the boxes' texts and the verdict.
    void recordAnswer(const std::array<QString, 5>& inputs, bool right);
    // True once every record is taken and answered: no further task fits.
    bool full() const;

    // The tasks of the run: the answered ones (the task on screen has no answer yet).
    int count() const { return m_count; }
    int rightCount() const;
    int recordCount() const { return int(m_records.size()); }
    const TaRecord& at(int position) const { return m_records.at(std::size_t(position)); }

    // The details of the result message: the result line, the count and one task string
    // ("~" after each of the 21 texts and the right flag) per task.
    QStringList details(QChar decimalPoint) const;
    // Rebuilds the store from a seminar result (element 0 the overall result, then the
    // details as cut at "|"). The count is clamped to 0..3000; the result line is
    // returned.
    QString rebuild(const QStringList& results);

private:
    std::vector<TaRecord> m_records;
    int m_count = 0;
};

// The share of right answers in percent; 0 without tasks.
double TaPercent(int right, int total);
// "Right: 2 (66.7 %) ,  Wrong: 1 (33.3 %)" with the given decimal separator.
QString TaResultLine(int right, int total, QChar decimalPoint);
// The review list's entry of a task: its run number, ".  " and the question on one line.
QString TaListEntry(int position, const QString& question);
// The task position an entry names; -1 when it names none.
int TaEntryPosition(const QString& entry);
// A review detail line: the texts before and after the box around `value`, each with two
// blanks, and only where they are not empty.
QString TaDetailLine(const QString& before, const QString& value, const QString& after);
// The training-mode message after a wrong answer: the right solutions in the number text
// form, separated by "; ".
QString TaWrongAnswerMessage(const std::array<float, 10>& solutions, QChar decimalPoint);

} // namespace cv
