#pragma once
// The spoken form of a problem: each number from the number files ("300", "5" for 305),
// each operator from its word file (a root together with its degree: "root2"), and a
// pause after every spoken part, two after the last number.
#include <QString>
#include <QStringList>

#include <vector>

namespace cv {

struct KreSpoken {
    enum class Kind { Number, Operator, Pause };
    Kind kind = Kind::Pause;
    QString name; // file name without folder and ".wav"
    int ms = 0;
};

// The number files of one number ("2345" gives 2000, 300, 45); nothing for a number of
// more than four digits.
QStringList KreNumberFiles(int number);

// The pause after each part: 2000 ms at speed 1, 1100 at 2, 200 at 3, else 2000.
int KrePauseMs(int speed);

std::vector<KreSpoken> KreSpeechSteps(const std::vector<int>& numbers, const std::vector<int>& operators, int speed);

} // namespace cv
