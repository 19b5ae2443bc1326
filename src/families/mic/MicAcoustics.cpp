/*
 * Keeps the state of the spoken-number side task. tick shifts each new number into a three-slot
 * history after judging the previous full triple, and the two answer methods score the current
 * triple and mark it answered.
 */
#include "MicAcoustics.h"

#include "MicModel.h"

namespace cv {

bool Gerade(int16 digit)
{
    return digit >= 0 && digit <= 10 && digit % 2 == 0;
}

void MicAcousticTask::startRun()
{
    right = wrong = missed = 0;
    answered = false;
    setDigits(-1);
}

bool MicAcousticTask::hasTriple() const
{
    return lastDigits[0] != -1 && lastDigits[1] != -1 && lastDigits[2] != -1;
}

bool MicAcousticTask::allEven() const
{
    return hasTriple() && Gerade(lastDigits[0]) && Gerade(lastDigits[1]) && Gerade(lastDigits[2]);
}

bool MicAcousticTask::allOdd() const
{
    return hasTriple() && !Gerade(lastDigits[0]) && !Gerade(lastDigits[1]) && !Gerade(lastDigits[2]);
}

int16 MicAcousticTask::tick(RandomSource& random)
{
    // A judged triple is wiped to -1, so the next decision needs three fresh numbers. Example:
    // after 2, 4, 6 the next tick counts a miss unless an answer came, then starts over.
    if (allEven() || allOdd()) {
        if (!answered)
            ++missed;
        else
            answered = false;
        setDigits(-1);
    }
    lastDigits[2] = lastDigits[1];
    lastDigits[1] = lastDigits[0];
    lastDigits[0] = int16(MicRandomWhole(random, 1, 10));
    return lastDigits[0];
}

void MicAcousticTask::answerGreen()
{
    if (!hasTriple())
        return;
    if (allEven())
        ++right;
    else
        ++wrong;
    answered = true;
}

void MicAcousticTask::answerRed()
{
    if (!hasTriple())
        return;
    if (allOdd())
        ++right;
    else
        ++wrong;
    answered = true;
}

QString MicNumberSoundPath(int16 number)
{
    return QStringLiteral("/snd/voice1e/num/%1.wav").arg(number);
}

} // namespace cv
