#pragma once
// Letters of the character tracking test: the memory set of a level, the written queries
// (a single letter or a chain of five) and the spoken ones, with the letters of the other
// ear in the two-channel levels. Every letter is drawn from the program's generator.
#include <QString>
#include <QStringList>

namespace cv {

// A letter "A" to "Z"; vowels are drawn again unless allowed, and so is any letter in
// `excluded`.
QChar BtrDrawLetter(bool vowelsAllowed, const QString& excluded = {});

// A memory set of `size` pairwise different letters.
QString BtrMemorySet(int size, bool vowelsAllowed);

struct BtrQuery {
    QString letters; // in showing or playing order
    bool yes = false; // "yes" is the right answer
};

// A written query of `level` 1 to 8 against the memory set `set`. Single letters are
// "yes" one time in four (a letter of the set), chains two times in three (at least one
// of the first five set letters). A chain's letters differ from the previous chain's
// first four as they stand in `previous`.
BtrQuery BtrWrittenQuery(int level, const QString& set, bool vowelsAllowed, const QString& previous);

// A spoken query of `letters` 1 (levels 9 and 10, "yes" one time in five) or 5 (levels 11
// to 16, "yes" two times in three); a "yes" holds at least one letter of the set, a "no"
// none.
BtrQuery BtrSpokenQuery(int letters, const QString& set, bool vowelsAllowed, const QString& previous);

struct BtrStereo {
    QChar ear; // 'l' or 'r': the announced ear
    QString other; // one letter per query letter for the other ear
};

// The ear and the other channel's letters of a two-channel query of `count` letters.
BtrStereo BtrStereoChannels(int count, bool vowelsAllowed);

// Sound files below the program folder: the mono letter, the letter on one channel, the
// signal naming an ear.
QString BtrMonoFile(QChar letter);
QString BtrStereoFile(QChar ear, QChar letter);
QString BtrSignalFile(QChar ear);

} // namespace cv
