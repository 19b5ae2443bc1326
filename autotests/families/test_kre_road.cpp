// Whole mental arithmetic runs through the shared road: the settings dialog, problems
// shown or spoken, answers typed into the answer box, the input time with its warning
// tone, the feedback, and the review of the answered problems in the run window.
#include "FamilyRoadFixture.h"
#include "QueuedInput.h"
#include "UnderTheBox.h"

#include "families/kre/KreSpeech.h"
#include "families/kre/frmKRe.h"
#include "families/kre/frmKReStart.h"
#include "families/kre/modKRe.h"

#include "core/ui/DrawnButton.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QPushButton>
#include <QRadioButton>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>

using namespace cv;
using namespace cv::test;

namespace {

class KreRoad : public FamilyRoad {
protected:
    void closeFamilies() override
    {
        FamilyRoad::closeFamilies();
        kreModule().CloseTest();
    }

    // The start button, the dialog with the settings file's values (after `edit`), OK.
    frmKRe* startRun(const std::function<void(frmKReStart*)>& edit = {})
    {
        startFromList(test_ids::KRe);
        frmKReStart* start = kreModule().startWindow();
        if (!start)
            return nullptr;
        if (edit)
            edit(start);
        QTest::mouseClick(start->cmdOK, Qt::LeftButton);
        return kreModule().runWindowKRe();
    }

    static void type(QLineEdit* box, const QString& text)
    {
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    static void answer(frmKRe* window, int value)
    {
        QTest::keyClicks(window->txtEingabe, QString::number(value));
        QTest::keyClick(window->txtEingabe, Qt::Key_Return);
    }
    // Keys to the window, as the window system sends them.
    static void typeToTheWindow(frmKRe* window, std::initializer_list<Qt::Key> keys)
    {
        for (Qt::Key key : keys)
            QTest::keyClick(window->windowHandle(), key);
    }
    // A key press and release the window system queues for the window.
    static void queueKeyClick(frmKRe* window, Qt::Key key)
    {
        const char ascii = QTest::keyToAscii(key);
        const QString text = ascii ? QString(QLatin1Char(ascii)) : QString();
        for (QEvent::Type type : { QEvent::KeyPress, QEvent::KeyRelease })
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
                window->windowHandle(), type, key, {}, text);
    }
    // Virtual time on to the end of a tone `ms` from now, as an event loop may take it: the
    // tone's end and any tick due then before the input the window system has queued.
    void toTheToneEnd(qint64 ms)
    {
        timers->advance(ms - 1);
        VirtualTimers::setBetweenTicks({});
        timers->advance(1);
        VirtualTimers::setBetweenTicks(takeQueuedInput);
    }
    // Real boxes; 30 s to answer, the tone 20 s before the end and lasting 16 s: the run
    // on until a second into the tone (null when it is not there).
    frmKRe* startIntoALongTone()
    {
        useRealBoxes();
        sound->timedMs = 16000;
        frmKRe* window = startRun([](frmKReStart* start) {
            type(start->txtEingabezeit, QStringLiteral("30"));
            type(start->txtSignal, QStringLiteral("20"));
        });
        if (!window)
            return nullptr;
        timers->advance(3000 + 10000 + 1000);
        return window->inBlockingWait() ? window : nullptr;
    }
    // Message boxes are real modal boxes (and recorded).
    void useRealBoxes()
    {
        context.messageBox = [this, show = ProgramRunContext().messageBox](
                                 QWidget* parent, BoxIcon icon, const QString& text) {
            recordMessage(icon, text);
            show(parent, icon, text);
        };
    }
};

} // namespace

TEST_F(KreRoad, ProblemsAreAnsweredByKeyboardAndReviewedAfterExit)
{
    startFromList(test_ids::KRe);
    frmKReStart* start = kreModule().startWindow();
    ASSERT_TRUE(start && start->isVisible());
    EXPECT_EQ(start->windowTitle(), QStringLiteral("Mental Arithmtic"));
    EXPECT_EQ(start->txtDauer->text(), QStringLiteral("10"));
    EXPECT_TRUE(start->optOutput[0]->isChecked());
    EXPECT_FALSE(start->cmbSpeed->isEnabled());
    EXPECT_EQ(start->cmbSpeed->currentText(), QStringLiteral("2"));
    EXPECT_EQ(start->txtAnzZahlen->text(), QStringLiteral("2"));
    EXPECT_EQ(start->txtZahlenBis->text(), QStringLiteral("300"));
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(start->chkOperator[std::size_t(k)]->isChecked(), k < 4) << k;
    EXPECT_EQ(start->txtEingabezeit->text(), QStringLiteral("15"));
    EXPECT_TRUE(start->chkSignal->isChecked());
    EXPECT_TRUE(start->txtSignal->isEnabled());
    EXPECT_EQ(start->txtSignal->text(), QStringLiteral("5"));
    EXPECT_TRUE(start->chkFeedback->isChecked());
    QTest::mouseClick(start->optOutput[1], Qt::LeftButton);
    EXPECT_TRUE(start->cmbSpeed->isEnabled());
    QTest::mouseClick(start->optOutput[0], Qt::LeftButton);
    EXPECT_FALSE(start->cmbSpeed->isEnabled());
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    EXPECT_EQ(readIni(QStringLiteral("KRe"), kre_keys::Operation(4)), QStringLiteral("0"));

    frmKRe* window = kreModule().runWindowKRe();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->lblZeit->text(), QStringLiteral("10:00"));
    EXPECT_FALSE(window->lblAufgabe->isVisible());
    timers->advance(3000);
    ASSERT_TRUE(window->lblAufgabe->isVisible());
    EXPECT_TRUE(window->lblAufgabe->text().endsWith(QStringLiteral(" = ?")));
    EXPECT_TRUE(window->txtEingabe->isVisible());
    timers->advance(1000);
    EXPECT_EQ(window->lblZeit->text(), QStringLiteral("9:59"));

    const int first = window->problem().solution;
    answer(window, first);
    EXPECT_EQ(messages.last(), QStringLiteral("Your input is right!"));
    EXPECT_TRUE(window->picWarten->isVisible());
    EXPECT_FALSE(window->txtEingabe->isVisible());
    ButtonClick(window, frmKRe::ExitId); // ignored while the next problem is made
    EXPECT_EQ(window->viewMode(), 0);
    timers->advance(50);
    ASSERT_TRUE(window->txtEingabe->isVisible());

    // A letter is dropped from the box; the wrong answer names the solution.
    const int second = window->problem().solution;
    QTest::keyClicks(window->txtEingabe, QStringLiteral("4a"));
    EXPECT_EQ(window->txtEingabe->text(), QStringLiteral("4"));
    QTest::keyClick(window->txtEingabe, Qt::Key_Backspace);
    answer(window, second + 1);
    EXPECT_EQ(messages.last(), QStringLiteral("Your input is wrong!\nSolution: %1").arg(second));
    timers->advance(50);

    ButtonClick(window, frmKRe::ExitId);
    ASSERT_EQ(window->viewMode(), 1);
    EXPECT_FALSE(window->lblAufgabe->isVisible());
    EXPECT_EQ(window->lblLsgErgebnis->text(), QStringLiteral("Right: 1 (50 %) ,  Wrong: 1 (50 %)"));
    ASSERT_EQ(window->lstLsgAufgaben->count(), 2);
    EXPECT_TRUE(window->lblLsgFrage->text().endsWith(QStringLiteral("(right)")));
    EXPECT_EQ(window->lblLsgAntwort->text(), QString::number(first));
    QTest::mouseClick(window->lblLsgAufgabeAnzeigen[2], Qt::LeftButton);
    ASSERT_EQ(window->lstLsgAufgaben->count(), 1);
    EXPECT_TRUE(window->lstLsgAufgaben->item(0)->text().startsWith(QStringLiteral("2.  ")));
    EXPECT_TRUE(window->lblLsgFrage->text().endsWith(QStringLiteral("(wrong)")));
    EXPECT_EQ(window->lblLsgEingabe->text(), QString::number(second + 1));
    QTest::mouseClick(window->lblLsgAufgabeAnzeigen[1], Qt::LeftButton);
    EXPECT_EQ(window->lstLsgAufgaben->count(), 1);
    EXPECT_TRUE(window->optLsgAufgabeAnzeigen[1]->isChecked());
    EXPECT_EQ(timers->activeCount(), 0);

    ButtonClick(window, frmKRe::ExitId);
    EXPECT_FALSE(kreModule().runWindow());
    EXPECT_FALSE(program().flags.TestRunning);
    EXPECT_EQ(resultStore().StatRunCount(test_ids::KRe), 0);
}

TEST_F(KreRoad, WarningToneAtTenSecondsAndForcedAnswerAtFifteen)
{
    frmKRe* window = startRun();
    ASSERT_TRUE(window);
    timers->advance(3000);
    ASSERT_TRUE(window->txtEingabe->isVisible());
    const QString tone = QStringLiteral("/snd/tones/calctime.wav");
    timers->advance(9999);
    EXPECT_FALSE(sound->playedSync.join(QString()).contains(tone));
    timers->advance(1);
    EXPECT_TRUE(sound->playedSync.join(QString()).contains(tone));
    timers->advance(4999);
    EXPECT_EQ(window->answers().solvedCount(), 0);
    timers->advance(1);
    ASSERT_EQ(window->answers().solvedCount(), 1);
    EXPECT_EQ(window->answers().answers()[0].input, 0);
    EXPECT_TRUE(messages.last().startsWith(QStringLiteral("Your input is wrong!")));

    // The first keystroke ends the problem's time limit.
    timers->advance(50);
    ASSERT_TRUE(window->txtEingabe->isVisible());
    QTest::keyClicks(window->txtEingabe, QStringLiteral("1"));
    const int tones = int(sound->playedSync.size());
    timers->advance(30000);
    EXPECT_EQ(window->answers().solvedCount(), 1);
    EXPECT_EQ(int(sound->playedSync.size()), tones);
}

// The tone holds the run while it sounds, but the problem's time and the clock keep their
// moments: the forced answer still comes 15 s after the problem, the clock on the second.
TEST_F(KreRoad, ASoundingToneMovesNeitherTheForcedAnswerNorTheClock)
{
    sound->timedMs = 400;
    frmKRe* window = startRun();
    ASSERT_TRUE(window);
    timers->advance(3000);
    ASSERT_TRUE(window->txtEingabe->isVisible());
    timers->advance(10000);
    ASSERT_EQ(sound->playedTimed.filter(QStringLiteral("calctime")).size(), 1);
    timers->advance(4999);
    EXPECT_EQ(window->answers().solvedCount(), 0);
    EXPECT_EQ(window->lblZeit->text(), QStringLiteral("9:46"));
    timers->advance(1);
    EXPECT_EQ(window->answers().solvedCount(), 1);
    EXPECT_EQ(window->lblZeit->text(), QStringLiteral("9:45"));
}

// The tone holds the program, not the keyboard: what is typed while it sounds reaches
// the answer box after it. The typing changed the box, so the problem no longer times
// out; the answer carries the digits, whether Enter came during the tone or after it.
TEST_F(KreRoad, DigitsTypedDuringTheToneReachTheAnswerBoxAfterIt)
{
    for (const bool enterDuringTheTone : { false, true }) {
        SCOPED_TRACE(enterDuringTheTone ? "Enter during the tone" : "Enter after the tone");
        sound->timedMs = 3000;
        sound->playedTimed.clear();
        frmKRe* window = startRun();
        ASSERT_TRUE(window);
        timers->advance(3000 + 10000);
        ASSERT_EQ(sound->playedTimed.filter(QStringLiteral("calctime")).size(), 1);
        // The keys go to the window, as the window system sends them.
        const auto type = [window](Qt::Key key) { QTest::keyClick(window->windowHandle(), key); };
        for (Qt::Key key : { Qt::Key_4, Qt::Key_3, Qt::Key_2, Qt::Key_1 })
            type(key);
        if (enterDuringTheTone)
            type(Qt::Key_Return);
        timers->advance(2999);
        EXPECT_TRUE(window->txtEingabe->text().isEmpty()) << "nothing reaches the box while the tone sounds";
        timers->advance(1);
        if (!enterDuringTheTone) {
            EXPECT_EQ(window->txtEingabe->text(), QStringLiteral("4321"));
            EXPECT_EQ(window->focusWidget(), window->txtEingabe);
            timers->advance(10000);
            EXPECT_EQ(window->answers().solvedCount(), 0) << "a changed box forces no answer";
            QTest::keyClick(window->txtEingabe, Qt::Key_Return);
        }
        ASSERT_EQ(window->answers().solvedCount(), 1);
        EXPECT_EQ(window->answers().answers()[0].input, 4321);
        kreModule().CloseTest();
        flushDeletes();
    }
}

// Feedback on, 15 s to answer with the warning tone 5 s before the end, and a tone that
// lasts 16 s: the problem's time runs out while the tone sounds, and "7 Enter" is typed in
// the tone. When it has ended the typed 7 comes before the forced answer's tick (and stops
// the problem's time), Enter answers 7 and opens the box, and the clock runs under it.
TEST_F(KreRoad, InputTypedInALongToneAnswersTheProblemOnceWithOneBoxAtATime)
{
    useRealBoxes();
    sound->timedMs = 16000;
    frmKRe* window = startRun();
    ASSERT_TRUE(window);
    timers->advance(3000 + 10000 + 1000);
    ASSERT_EQ(sound->playedTimed.filter(QStringLiteral("calctime")).size(), 1);
    ASSERT_TRUE(window->inBlockingWait());
    typeToTheWindow(window, { Qt::Key_7, Qt::Key_Return });
    // The clock goes on under a box, a tenth of a second a turn of its loop, for three
    // seconds at most.
    int turns = 0;
    QStringList clockUnderTheBox;
    UnderTheBox boxes([&](QMessageBox*) {
        clockUnderTheBox << window->lblZeit->text();
        if (++turns <= 30)
            timers->advance(100);
    });
    toTheToneEnd(15000);
    ASSERT_FALSE(window->inBlockingWait());
    timers->advance(1000);
    ASSERT_EQ(window->answers().solvedCount(), 1) << "the problem was answered more than once";
    EXPECT_EQ(window->answers().answers()[0].input, 7) << "the kept input was not what answered";
    EXPECT_EQ(boxes.mostOpenAtOnce, 1) << "a box opened over another";
    EXPECT_EQ(messages.size(), 1);
    ASSERT_FALSE(clockUnderTheBox.isEmpty());
    EXPECT_NE(clockUnderTheBox.first(), clockUnderTheBox.last()) << "the clock stood under the box";
    EXPECT_FALSE(window->runEnded());
}

// The kept keys take effect one at a time, each once the loop has come back from what the
// one before started. 30 s to answer, the tone 20 s before the end and lasting 16 s; "7
// Enter Enter Enter" in the tone: 7 is answered and its box opens, the second Enter closes
// it, and the third finds the answer box hidden: one answer, one box.
TEST_F(KreRoad, EnterTypedThriceInTheToneAnswersOnceAndClosesTheBox)
{
    frmKRe* window = startIntoALongTone();
    ASSERT_TRUE(window);
    const QString problem = window->lblAufgabe->text();
    typeToTheWindow(window, { Qt::Key_7, Qt::Key_Return, Qt::Key_Return, Qt::Key_Return });
    UnderTheBox boxes([&](QMessageBox*) { timers->advance(100); });
    toTheToneEnd(15000);
    timers->advance(1000);
    ASSERT_EQ(window->answers().solvedCount(), 1) << "the problem was answered again under its box";
    EXPECT_EQ(window->answers().answers()[0].input, 7);
    EXPECT_EQ(boxes.opened.size(), 1);
    EXPECT_EQ(boxes.closedByTheCase, 0) << "the kept Enter did not close the box";
    EXPECT_NE(window->lblAufgabe->text(), problem) << "the next problem did not come";
    EXPECT_TRUE(window->txtEingabe->text().isEmpty());
}

// As EnterTypedThrice…, on a busy machine: every pass of the event loop takes 30 ms, so
// the 50 ms until the next problem run out between the turns of the kept input. The next
// problem still comes only after the last kept event: the third Enter finds no answer box,
// and the next problem shows with an empty one and is not answered.
TEST_F(KreRoad, ATimerAKeptEnterStartsWaitsForTheRestOfTheKeptInput)
{
    frmKRe* window = startIntoALongTone();
    ASSERT_TRUE(window);
    const QString problem = window->lblAufgabe->text();
    typeToTheWindow(window, { Qt::Key_7, Qt::Key_Return, Qt::Key_Return, Qt::Key_Return });
    UnderTheBox boxes([&](QMessageBox*) { timers->advance(100); });
    const AfterEachPass busy([this] { timers->advance(30); });
    toTheToneEnd(15000);
    timers->advance(1000);
    ASSERT_GE(window->answers().solvedCount(), 1);
    EXPECT_EQ(window->answers().answers()[0].input, 7);
    EXPECT_EQ(window->answers().solvedCount(), 1) << "the third Enter answered the next problem";
    EXPECT_EQ(boxes.opened.size(), 1);
    EXPECT_NE(window->lblAufgabe->text(), problem) << "the next problem did not come";
    EXPECT_TRUE(window->txtEingabe->isVisible());
    EXPECT_TRUE(window->txtEingabe->text().isEmpty());
}

// A problem spoken with sounds longer than the clock's second: the clock stands while each
// sound plays, and it has gone on by the time the problem has been spoken.
TEST_F(KreRoad, TheClockStandsWhileAProblemIsSpoken)
{
    sound->timedMs = 2500;
    frmKRe* window = startRun([](frmKReStart* start) { QTest::mouseClick(start->optOutput[1], Qt::LeftButton); });
    ASSERT_TRUE(window);
    timers->advance(3000);
    ASSERT_TRUE(window->inBlockingWait()) << "the problem is spoken from the start of the run";
    const QString clockAtTheStart = window->lblZeit->text();
    qsizetype soundsPlayed = -1;
    QString clockAtTheSound;
    int ranInASound = 0;
    int samples = 0;
    for (int step = 0; step < 2000 && !window->txtEingabe->isVisible(); ++step) {
        if (window->inBlockingWait()) {
            if (soundsPlayed != sound->playedTimed.size()) {
                soundsPlayed = sound->playedTimed.size();
                clockAtTheSound = window->lblZeit->text();
            } else if (window->lblZeit->text() != clockAtTheSound) {
                ++ranInASound;
            }
            ++samples;
        }
        timers->advance(100);
    }
    ASSERT_TRUE(window->txtEingabe->isVisible()) << "the problem was not spoken to its end";
    EXPECT_GE(sound->playedTimed.size(), 3);
    EXPECT_GT(samples, 50);
    EXPECT_EQ(ranInASound, 0) << "the clock ran while a sound of the problem played";
    EXPECT_NE(window->lblZeit->text(), clockAtTheStart) << "the clock stood for the whole problem";
}

// Default times (15 s, the tone 5 s before the end) and an 8 s tone: the forced answer
// falls due in the tone, and "12 Enter 34 Enter 56" is typed in it. The typed 12 comes
// first and is the answer; 34 and Enter go into its box and close it; 56 comes after the
// step: never a second answer for the problem, nor a box over an answered one.
TEST_F(KreRoad, InputTypedInTheToneComesBeforeTheForcedAnswerThatFellDueInIt)
{
    useRealBoxes();
    sound->timedMs = 8000;
    frmKRe* window = startRun();
    ASSERT_TRUE(window);
    timers->advance(3000 + 10000 + 1000);
    ASSERT_TRUE(window->inBlockingWait());
    typeToTheWindow(window,
        { Qt::Key_1, Qt::Key_2, Qt::Key_Return, Qt::Key_3, Qt::Key_4, Qt::Key_Return, Qt::Key_5, Qt::Key_6 });
    UnderTheBox boxes([&](QMessageBox*) { timers->advance(100); });
    toTheToneEnd(7000);
    timers->advance(1000);
    ASSERT_GE(window->answers().solvedCount(), 1);
    EXPECT_EQ(window->answers().answers()[0].input, 12) << "the forced answer came first";
    EXPECT_EQ(window->answers().solvedCount(), 1);
    EXPECT_EQ(boxes.opened.size(), 1);
    EXPECT_EQ(boxes.mostOpenAtOnce, 1);
    EXPECT_EQ(boxes.closedByTheCase, 0) << "the kept Enter did not close the box";
}

// 15 s to answer, the tone at 10 s lasting 16 s, "7" typed at 12 s: the problem's time ran
// out in the tone, but the typed 7 comes first, changes the answer box and so stops that
// time; Enter after the tone answers 7.
TEST_F(KreRoad, ADigitTypedInTheToneWithinTheInputTimeStopsTheForcedAnswer)
{
    useRealBoxes();
    sound->timedMs = 16000;
    frmKRe* window = startRun();
    ASSERT_TRUE(window);
    timers->advance(3000 + 12000);
    ASSERT_TRUE(window->inBlockingWait());
    typeToTheWindow(window, { Qt::Key_7 });
    UnderTheBox boxes([&](QMessageBox*) { timers->advance(100); });
    toTheToneEnd(14000);
    timers->advance(20000);
    EXPECT_EQ(window->answers().solvedCount(), 0) << "the problem's time ran out after the typed 7";
    EXPECT_EQ(window->txtEingabe->text(), QStringLiteral("7"));
    EXPECT_TRUE(boxes.opened.isEmpty());
    QTest::keyClick(window->windowHandle(), Qt::Key_Return);
    ASSERT_EQ(window->answers().solvedCount(), 1);
    EXPECT_EQ(window->answers().answers()[0].input, 7);
}

// The tone's sound is read while the run waits for it (its play waits 6 s for the
// read-ahead): the clock stands, the problem's time does not run out, and "4 5 Enter"
// typed meanwhile answers the problem after the tone.
TEST_F(KreRoad, TheToneHoldsTheRunWhileItsSoundIsRead)
{
    sound->timedMs = 3000;
    frmKRe* window = nullptr;
    QString clockAtTheTone;
    QStringList clockInTheRead;
    int answersInTheRead = 0;
    sound->onTimed = [&](const QString& path) {
        if (!path.contains(QStringLiteral("calctime")))
            return;
        clockAtTheTone = window->lblZeit->text();
        int turns = 0;
        runLoopWithoutUserInput([&] {
            if (turns == 2) {
                // Typed while the play waits: the window system queues it.
                for (Qt::Key key : { Qt::Key_4, Qt::Key_5, Qt::Key_Return })
                    queueKeyClick(window, key);
            }
            timers->advance(600);
            clockInTheRead << window->lblZeit->text();
            answersInTheRead = std::max(answersInTheRead, window->answers().solvedCount());
            return ++turns < 10;
        });
    };
    window = startRun();
    ASSERT_TRUE(window);
    timers->advance(3000 + 10000); // the tone, and 6 s of reading it
    ASSERT_EQ(clockInTheRead.size(), 10);
    EXPECT_EQ(clockInTheRead.filter(clockAtTheTone).size(), 10) << "the clock ran while the sound was read";
    EXPECT_EQ(answersInTheRead, 0) << "the problem's time ran out while the sound was read";
    EXPECT_TRUE(window->txtEingabe->text().isEmpty()) << "what was typed came in the wait";
    timers->advance(3000); // the tone ends
    ASSERT_EQ(window->answers().solvedCount(), 1);
    EXPECT_EQ(window->answers().answers()[0].input, 45);
}

// While a problem is spoken Exit is disabled, and a click on it during a number's sound
// does nothing when the sound has ended; once the problem has been spoken Exit works.
TEST_F(KreRoad, ExitClickedWhileANumberIsSpokenStaysWithoutEffect)
{
    sound->timedMs = 300;
    frmKRe* window = startRun([](frmKReStart* start) { QTest::mouseClick(start->optOutput[1], Qt::LeftButton); });
    ASSERT_TRUE(window);
    timers->advance(3000 + 100);
    ASSERT_EQ(sound->playedTimed.size(), 1) << "the first number sounds";
    DrawnButton* exit = FindButton(window, frmKRe::ExitId);
    ASSERT_TRUE(exit);
    const QPoint pos = exit->mapTo(window, exit->rect().center());
    const auto clickExit = [&] { QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, pos); };
    clickExit();
    timers->advance(250);
    EXPECT_FALSE(window->runEnded());
    EXPECT_FALSE(exit->isEnabled());
    for (int i = 0; i < 200 && !window->txtEingabe->isVisible(); ++i)
        timers->advance(100);
    ASSERT_TRUE(window->txtEingabe->isVisible());
    EXPECT_FALSE(window->runEnded());
    clickExit();
    EXPECT_TRUE(window->runEnded());
}

// The program's own feedback box over a participant's run: the clock runs out under it,
// or the instructor aborts the run. The box's loop returns into a window that still
// lives (an unload asked for meanwhile waits for the box), and the window goes after.
TEST_F(KreRoad, AParticipantsWindowOutlivesItsOpenFeedbackBox)
{
    for (const bool abort : { false, true }) {
        SCOPED_TRACE(abort ? "abort" : "clock");
        context.messageBox = ProgramRunContext().messageBox;
        program().flags.ACClientMode = true;
        participantTestNr = test_ids::KRe;
        participantConfig = QStringLiteral("60;0;2;1;100;1;1;0;0;0;0;15;1;5;2;");
        sent.clear();
        testRunner().StartTest(test_ids::KRe);
        QPointer<frmKRe> window = kreModule().runWindowKRe();
        ASSERT_TRUE(window);
        timers->advance(3000);

        QPointer<QMessageBox> box;
        bool warningIcon = false;
        bool aliveUnderTheBox = false;
        // Runs inside the box's own loop, as the clock and the network do: a timer that
        // only a running event loop fires, looking for the box.
        QTimer underTheBox;
        underTheBox.setInterval(0);
        QObject::connect(&underTheBox, &QTimer::timeout, [&] {
            box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            underTheBox.stop();
            warningIcon = box->icon() == QMessageBox::Warning;
            if (abort) {
                testRunner().AbortTest(test_ids::KRe); // closes the box
            } else {
                timers->advance(60000);
                frmTools::instance().tmrFormUnloader_Timer();
                // The user reads on; the box's loop runs its deletions meanwhile.
                QTimer::singleShot(20, [&] {
                    aliveUnderTheBox = !window.isNull();
                    if (box)
                        box->button(QMessageBox::Ok)->click();
                });
            }
        });
        underTheBox.start();
        timers->advance(15000); // no answer: the forced one opens the box
        EXPECT_TRUE(warningIcon);
        EXPECT_TRUE(box.isNull()) << "the box is gone";
        if (!abort) {
            EXPECT_TRUE(aliveUnderTheBox);
        }
        EXPECT_EQ(sent.size(), abort ? 0 : 1);
        frmTools::instance().tmrFormUnloader_Timer();
        flushDeletes();
        EXPECT_TRUE(window.isNull());
        EXPECT_FALSE(program().flags.TestRunning);
        EXPECT_EQ(timers->activeCount(), 0);
    }
}

// The clock runs out while the feedback box waits for the user: the run shows its review
// and nothing of a next problem.
TEST_F(KreRoad, RunEndingDuringTheFeedbackShowsNoProblemOverTheReview)
{
    frmKRe* window = startRun([this](frmKReStart* start) { type(start->txtDauer, QStringLiteral("1")); });
    ASSERT_TRUE(window);
    timers->advance(3000 + 58000);
    ASSERT_TRUE(window->txtEingabe->isVisible());
    context.messageBox = [this](QWidget*, BoxIcon icon, const QString& text) {
        recordMessage(icon, text);
        timers->advance(3000); // the user reads the box while the clock runs out
    };
    answer(window, window->problem().solution);
    ASSERT_EQ(window->viewMode(), 1);
    EXPECT_FALSE(window->picWarten->isVisible());
    EXPECT_FALSE(window->txtEingabe->isVisible());
    EXPECT_FALSE(window->lblAufgabe->isVisible());
    EXPECT_EQ(timers->activeCount(), 0);
    timers->advance(1000);
    EXPECT_FALSE(window->txtEingabe->isVisible());
    EXPECT_EQ(window->lstLsgAufgaben->count(), window->answers().solvedCount());
    EXPECT_TRUE(window->answers().answers().back().right);
}

TEST_F(KreRoad, SpokenProblemOpensTheAnswerBoxWhenItHasBeenSpoken)
{
    sound->timedMs = 300;
    frmKRe* window = startRun([](frmKReStart* start) {
        QTest::mouseClick(start->optOutput[1], Qt::LeftButton);
        start->cmbSpeed->lineEdit()->selectAll();
        QTest::keyClicks(start->cmbSpeed->lineEdit(), QStringLiteral("3"));
    });
    ASSERT_TRUE(window);
    timers->advance(3000);
    EXPECT_FALSE(window->txtEingabe->isVisible());
    EXPECT_FALSE(window->lblAufgabe->isVisible());
    DrawnButton* exit = FindButton(window, frmKRe::ExitId);
    ASSERT_TRUE(exit);
    timers->advance(10000);
    ASSERT_TRUE(window->txtEingabe->isVisible());
    EXPECT_FALSE(window->lblAufgabe->isVisible());
    QStringList expected;
    for (const KreSpoken& s : KreSpeechSteps(window->problem().numbers, window->problem().operators, 3))
        if (s.kind != KreSpoken::Kind::Pause)
            expected << (s.kind == KreSpoken::Kind::Number ? QStringLiteral("num/") : QStringLiteral("op/")) + s.name;
    QStringList played;
    for (const QString& path : sound->playedTimed)
        played << QFileInfo(path).dir().dirName() + QLatin1Char('/') + QFileInfo(path).completeBaseName();
    EXPECT_EQ(played, expected);
    answer(window, window->problem().solution);
    EXPECT_EQ(window->answers().rightCount(), 1);
}

TEST_F(KreRoad, WideRangeWithMultiplicationAsksBeforeStarting)
{
    bool wantsToChange = true;
    QStringList questions;
    context.questionBox = [&](QWidget*, BoxIcon, const QString& text) {
        questions << text;
        return wantsToChange ? BoxAnswer::Yes : BoxAnswer::No;
    };
    startFromList(test_ids::KRe);
    frmKReStart* start = kreModule().startWindow();
    ASSERT_TRUE(start);
    type(start->txtZahlenBis, QStringLiteral("1001"));
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    EXPECT_EQ(questions, QStringList { frmKReStart::longGenerationQuestion() });
    EXPECT_FALSE(kreModule().runWindow());
    EXPECT_TRUE(start->isVisible());
    wantsToChange = false;
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    EXPECT_TRUE(kreModule().runWindow());
    EXPECT_EQ(readIni(QStringLiteral("KRe"), kre_keys::HighestNumber), QStringLiteral("1001"));
}

// The question before a slow start, in the program's own box: Yes goes back to the
// settings, No starts with them, and a question the program closes itself (an abort
// while it is open) starts nothing and saves nothing. Escape and the close box are no
// answer: the question stays until the user says Yes (here) or No.
TEST_F(KreRoad, TheSlowStartQuestionStartsTheRunOnlyOnNo)
{
    enum class Reply { Abort, Yes, No, EscapeThenYes, CloseBoxThenYes };
    context.questionBox = ProgramRunContext().questionBox;
    for (const Reply reply : { Reply::Abort, Reply::Yes, Reply::No, Reply::EscapeThenYes, Reply::CloseBoxThenYes }) {
        SCOPED_TRACE(int(reply));
        startFromList(test_ids::KRe);
        QPointer<frmKReStart> start = kreModule().startWindow();
        ASSERT_TRUE(start);
        type(start->txtZahlenBis, QStringLiteral("1001"));
        QString asked;
        // Runs inside the box's own loop.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            asked = box->text();
            QPointer<QMessageBox> open = box;
            if (reply == Reply::EscapeThenYes)
                QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
            if (reply == Reply::CloseBoxThenYes) {
                QCloseEvent close; // what the window system's close request becomes
                QCoreApplication::sendEvent(box->windowHandle(), &close);
            }
            if (!open || !open->isVisible()) {
                ADD_FAILURE() << "the question was closed without an answer";
                return;
            }
            if (reply == Reply::Abort)
                testRunner().AbortTest(test_ids::KRe);
            else
                QTest::mouseClick(box->button(reply == Reply::No ? QMessageBox::No : QMessageBox::Yes), Qt::LeftButton);
        });
        QTest::mouseClick(start->cmdOK, Qt::LeftButton);
        EXPECT_EQ(asked, frmKReStart::longGenerationQuestion());
        flushDeletes();
        switch (reply) {
        case Reply::Abort:
            EXPECT_FALSE(kreModule().runWindow());
            EXPECT_TRUE(start.isNull()) << "the aborted dialog goes";
            EXPECT_FALSE(program().flags.TestRunning);
            EXPECT_NE(readIni(QStringLiteral("KRe"), kre_keys::HighestNumber), QStringLiteral("1001"));
            break;
        case Reply::Yes:
        case Reply::EscapeThenYes:
        case Reply::CloseBoxThenYes:
            EXPECT_FALSE(kreModule().runWindow());
            EXPECT_TRUE(start && start->isVisible());
            break;
        case Reply::No:
            EXPECT_TRUE(kreModule().runWindow());
            EXPECT_EQ(readIni(QStringLiteral("KRe"), kre_keys::HighestNumber), QStringLiteral("1001"));
            break;
        }
        testRunner().AbortTest(test_ids::KRe);
        frmTools::instance().tmrFormUnloader_Timer();
        flushDeletes();
    }
}

// A warning as long as the whole input time has no moment to sound: its timer stays off
// (an interval of 0 never fires), and the answer is still forced when the time is over.
TEST_F(KreRoad, SignalAsLongAsTheInputTimeSoundsNoTone)
{
    frmKRe* window = startRun([this](frmKReStart* start) {
        type(start->txtEingabezeit, QStringLiteral("5"));
        type(start->txtSignal, QStringLiteral("5"));
    });
    ASSERT_TRUE(window);
    timers->advance(3000);
    ASSERT_TRUE(window->txtEingabe->isVisible());
    EXPECT_FALSE(window->tmrSignal.isActive());
    timers->advance(4999);
    EXPECT_EQ(window->answers().solvedCount(), 0);
    timers->advance(1);
    EXPECT_EQ(window->answers().solvedCount(), 1);
    EXPECT_TRUE(sound->playedSync.filter(QStringLiteral("calctime")).isEmpty());
}

// The run window's title band carries the logo and the registered mark beside the program
// title; a root is written with its degree after the radicand and "¬/¯ " after it.
TEST_F(KreRoad, TitleBandWithLogoAndMarkAndTheRootSignAsWritten)
{
    frmKRe* window = startRun([](frmKReStart* start) {
        for (int k = 0; k < 6; ++k)
            if (start->chkOperator[std::size_t(k)]->isChecked() != (k >= 4))
                QTest::mouseClick(start->chkOperator[std::size_t(k)], Qt::LeftButton, {}, QPoint(6, 8));
        QTest::mouseClick(start->chkFeedback, Qt::LeftButton, {}, QPoint(6, 8));
    });
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->imgCV && window->lblCVTitle3);
    EXPECT_TRUE(window->imgCV->isVisible());
    EXPECT_EQ(window->imgCV->geometry(), QRect(24, 40, 150, 50));
    EXPECT_TRUE(window->lblCVTitle1->isVisible());
    EXPECT_EQ(window->lblCVTitle1->pos(), QPoint(192, 30));
    EXPECT_EQ(window->lblCVTitle2->text(), QStringLiteral("Mental Arithmetic"));
    EXPECT_TRUE(window->lblCVTitle3->isVisible());
    EXPECT_EQ(window->lblCVTitle3->text(), QStringLiteral("®"));
    EXPECT_EQ(window->lblCVTitle3->y(), 29);
    EXPECT_GE(window->lblCVTitle3->x(), 273);
    EXPECT_GE(window->lblCVTitle3->x(), window->lblCVTitle1->geometry().right());

    timers->advance(3000);
    bool rootSeen = false;
    for (int i = 0; i < 40 && !rootSeen; ++i) {
        ASSERT_TRUE(window->lblAufgabe->isVisible());
        const KreProblem& p = window->problem();
        if (p.operators.front() == kre_ops::Root) {
            rootSeen = true;
            EXPECT_EQ(window->lblAufgabe->text(),
                QStringLiteral("%1  %2\u00AC/\u00AF  = ?").arg(p.numbers[0]).arg(p.numbers[1]));
            ASSERT_TRUE(window->grab().save(shotsDir() + QStringLiteral("/kre_root.png")));
        }
        answer(window, p.solution);
        timers->advance(50);
    }
    EXPECT_TRUE(rootSeen);
}
