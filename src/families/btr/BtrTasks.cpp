/*
 * Draws the letters of the character tracking test from the shared generator: each letter is
 * redrawn until it passes the vowel and exclusion rules, and each query first picks yes or no,
 * then draws a letter or chain to match. Yes chains are redrawn until they share a letter with the
 * set. Also names the sound files for mono, one-channel and signal playback.
 */
#include "BtrTasks.h"

#include "core/Random.h"

namespace cv {

namespace {

// Int((high - low + 1) * Rnd + low)
int draw(int low, int high)
{
    return int(float(high - low + 1) * rng().next()) + low;
}

bool isVowel(QChar c)
{
    return QStringLiteral("AEIOU").contains(c);
}

bool sharesLetter(const QString& letters, const QString& set)
{
    for (const QChar c : letters)
        if (set.contains(c))
            return true;
    return false;
}

// A chain of `count` letters; `excluded` and the previous chain's first count - 1
// letters (as they stand while the chain is drawn) are left out.
QString drawChain(int count, bool vowelsAllowed, const QString& excluded, const QString& previous)
{
    // The chain starts as the previous one, cut or padded with spaces to count; each position is
    // then redrawn avoiding excluded and the first count - 1 letters as they stand. Example:
    // previous "ABCDE" makes position 0 avoid A B C D; once it becomes X, position 1 avoids X B C
    // D.
    QString chain = previous.leftJustified(count, QLatin1Char(' '), true);
    for (int i = 0; i < count; ++i) {
        const QString standing = chain.left(count - 1);
        chain[i] = BtrDrawLetter(vowelsAllowed, excluded + standing);
    }
    return chain;
}

} // namespace

QChar BtrDrawLetter(bool vowelsAllowed, const QString& excluded)
{
    for (;;) {
        const QChar c(draw(0, 25) + 65);
        if (!vowelsAllowed && isVowel(c))
            continue;
        if (excluded.contains(c))
            continue;
        return c;
    }
}

QString BtrMemorySet(int size, bool vowelsAllowed)
{
    QString set;
    for (int i = 0; i < size; ++i)
        set += BtrDrawLetter(vowelsAllowed, set);
    return set;
}

BtrQuery BtrWrittenQuery(int level, const QString& set, bool vowelsAllowed, const QString& previous)
{
    BtrQuery query;
    if (level <= 4) {
        query.yes = draw(1, 4) == 1;
        if (query.yes && !set.isEmpty()) {
            // A set of five picks index 0 to 4, a larger one 0 to 6; the qMin keeps the index
            // inside a shorter set.
            const int hi = set.size() <= 5 ? 4 : 6;
            query.letters = set.at(qMin(draw(0, hi), int(set.size()) - 1));
        } else {
            // An empty set cannot give a yes, so the query falls to no with a letter outside the
            // set.
            query.yes = false;
            query.letters = BtrDrawLetter(vowelsAllowed, set);
        }
        return query;
    }
    query.yes = draw(1, 3) != 1;
    if (!query.yes) {
        // No chains exclude the whole set, so none of their letters is in it.
        query.letters = drawChain(5, vowelsAllowed, set, previous);
        return query;
    }
    // Only the first five set letters count for a yes chain; chains are drawn ignoring the set and
    // redrawn, each from the last try, until one shares a letter.
    const QString counted = set.left(5);
    QString chain = previous;
    do
        chain = drawChain(5, vowelsAllowed, {}, chain);
    while (!sharesLetter(chain, counted));
    query.letters = chain;
    return query;
}

BtrQuery BtrSpokenQuery(int letters, const QString& set, bool vowelsAllowed, const QString& previous)
{
    BtrQuery query;
    query.yes = letters == 1 ? draw(1, 5) == 1 : draw(1, 3) <= 2;
    // With an empty set no chain could share a letter and the yes loop would not end, so the query
    // is forced to no.
    if (set.isEmpty())
        query.yes = false;
    if (!query.yes) {
        query.letters = drawChain(letters, vowelsAllowed, set, previous);
        return query;
    }
    QString chain = previous;
    do
        chain = drawChain(letters, vowelsAllowed, {}, chain);
    while (!sharesLetter(chain, set));
    query.letters = chain;
    return query;
}

BtrStereo BtrStereoChannels(int count, bool vowelsAllowed)
{
    BtrStereo stereo;
    stereo.ear = draw(0, 1) == 0 ? QLatin1Char('l') : QLatin1Char('r');
    for (int i = 0; i < count; ++i)
        stereo.other += BtrDrawLetter(vowelsAllowed);
    return stereo;
}

QString BtrMonoFile(QChar letter)
{
    return QStringLiteral("snd/voice1e/char/") + letter.toLower() + QStringLiteral(".wav");
}

QString BtrStereoFile(QChar ear, QChar letter)
{
    return QStringLiteral("snd/voice1e/stereo/") + ear + letter.toLower() + QStringLiteral(".wav");
}

QString BtrSignalFile(QChar ear)
{
    return QStringLiteral("snd/voice1e/stereo/signal_") + ear + QStringLiteral(".wav");
}

} // namespace cv
