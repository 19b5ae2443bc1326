/*
 * Turns a problem into the sound files and pauses that speak it, each number's files built from
 * its digits.
 */
#include "KreSpeech.h"

namespace cv {

// One- and two-digit numbers have one file each; longer ones split into thousands, a hundreds file
// only when that digit is not 0, and the last two digits: 2005 gives 2000 and 5, 310 gives 300 and
// 10, 400 only 400.
QStringList KreNumberFiles(int number)
{
    const QString t = QString::number(number);
    auto tail = [](QChar tens, QChar ones) -> QStringList {
        if (tens != QLatin1Char('0'))
            return { QString(tens) + ones };
        if (ones != QLatin1Char('0'))
            return { QString(ones) };
        return {};
    };
    switch (t.size()) {
    case 1:
    case 2:
        return { t };
    case 3:
        return QStringList { QString(t[0]) + QStringLiteral("00") } + tail(t[1], t[2]);
    case 4: {
        QStringList files { QString(t[0]) + QStringLiteral("000") };
        if (t[1] != QLatin1Char('0'))
            files << QString(t[1]) + QStringLiteral("00");
        return files + tail(t[2], t[3]);
    }
    default:
        return {};
    }
}

int KrePauseMs(int speed)
{
    switch (speed) {
    case 2:
        return 1100;
    case 3:
        return 200;
    default:
        return 2000;
    }
}

std::vector<KreSpoken> KreSpeechSteps(const std::vector<int>& numbers, const std::vector<int>& operators, int speed)
{
    // Indexed by operation code 0 to 4; the root, code 5, has its own word carrying the degree.
    static const char* words[] = { "plus", "minus", "mal", "geteilt", "hoch" };
    const int pause = KrePauseMs(speed);
    std::vector<KreSpoken> steps;
    auto addPause = [&] { steps.push_back({ KreSpoken::Kind::Pause, QString(), pause }); };
    bool skip = false;
    const std::size_t n = numbers.size();
    for (std::size_t k = 0; k < n; ++k) {
        // The number after a root is its degree, already in the root's word, so it gets neither
        // files nor its own pause: 16 root 2 gives 16, pause, root2, pause, pause.
        if (skip) {
            skip = false; // spoken inside the root's word
        } else {
            for (const QString& file : KreNumberFiles(numbers[k]))
                steps.push_back({ KreSpoken::Kind::Number, file, 0 });
            addPause();
        }
        if (k + 1 < n) {
            const int op = k < operators.size() ? operators[k] : -1;
            if (op >= 0 && op <= 4) {
                steps.push_back({ KreSpoken::Kind::Operator, QString::fromLatin1(words[op]), 0 });
            } else if (op == 5) {
                steps.push_back({ KreSpoken::Kind::Operator, QStringLiteral("root%1").arg(numbers[k + 1]), 0 });
                skip = true;
            }
        }
        addPause();
    }
    return steps;
}

} // namespace cv
