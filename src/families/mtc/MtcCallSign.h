#pragma once
// The call-sign task of the multitasking coordination test, without windows or sound:
// the own call sign, the draws of each event (attended ear, ear signals, the two
// triples), the keypad of six different digits, the judging of clicks and the rule for
// a missed answer. The run window plays what an event's plan says, one pair a second.
#include "core/Types.h"

#include <QChar>
#include <QString>

#include <array>
#include <vector>

namespace cv {

class RandomSource;

// The sound files of the task, relative to the program folder.
QString MtcCharFile(QChar letter);
QString MtcSignalFile(int ear); // 0 left, 1 right
QString MtcStereoFile(int ear, QChar item);

// One stereo pair: the left-ear and the right-ear file.
struct MtcPair {
    QString left;
    QString right;
};

// What one event plays, in order, one second apart: the ear signals (none, one or, never,
// two), then the two letter pairs, the keypad refresh and the digit pair.
struct MtcEventPlan {
    std::vector<QString> earSignals; // signal files, each followed by a one-second pause
    std::array<MtcPair, 3> pairs; // first letters, second letters, digits
    bool own = false; // the attended ear hears the own call sign and the expected digit
};

class MtcCallSign {
public:
    // RufzeichenAuslosen's draw: two different letters.
    void drawOwnCallSign(RandomSource& random);
    // "K W".
    QString ownCallSignCaption() const;
    QChar ownLetter(int i) const { return m_eigenes[i]; }

    // The start of an event (tmrRufzeichen): the flags move on, the expected digit, the
    // ear and the triples are drawn.
    MtcEventPlan beginEvent(RandomSource& random);
    // An own-call-sign event after its two letters: an answer can count right from now.
    void ownCallSignSpoken() { m_eigenerRuf = true; }
    // TastenfeldGenerieren: counts a missed answer of the previous event, then shows the
    // expected digit on a random key among five other different digits.
    void refreshKeypad(RandomSource& random);
    // After an own-call-sign event's keypad refresh.
    void openAnswer() { m_beantwortet = false; }
    // A click on key `index` (0 to 5).
    void click(int index);

    // The digit a key shows; -1 while it shows none.
    int keyDigit(int index) const { return m_keys[index]; }
    int16 aktivesOhr() const { return m_aktivesOhr; }
    int16 aktuelleZahl() const { return m_aktuelleZahl; }
    bool eigenerRuf() const { return m_eigenerRuf; }
    bool beantwortet() const { return m_beantwortet; }
    int16 richtig() const { return m_richtig; }
    int16 falsch() const { return m_falsch; }

    // Test set-up of the state an event leaves.
    void setFlags(bool eigenerRuf, bool vorigerEigenerRuf, bool beantwortet)
    {
        m_eigenerRuf = eigenerRuf;
        m_vorigerEigenerRuf = vorigerEigenerRuf;
        m_beantwortet = beantwortet;
    }
    void setZahlen(int16 vorige, int16 aktuelle)
    {
        m_vorigeZahl = vorige;
        m_aktuelleZahl = aktuelle;
    }
    void setCounts(int16 richtig, int16 falsch)
    {
        m_richtig = richtig;
        m_falsch = falsch;
    }

private:
    QString earSignal();
    MtcPair pair(QChar attended, QChar other) const;

    std::array<QChar, 2> m_eigenes { QLatin1Char('A'), QLatin1Char('B') };
    int16 m_aktivesOhr = -1;
    int16 m_aktuelleZahl = 0;
    int16 m_vorigeZahl = 0;
    bool m_eigenerRuf = false;
    bool m_vorigerEigenerRuf = false;
    bool m_beantwortet = false;
    bool m_ohrAngesagt = false;
    int16 m_richtig = 0;
    int16 m_falsch = 0;
    std::array<int, 6> m_keys { -1, -1, -1, -1, -1, -1 };
};

} // namespace cv
