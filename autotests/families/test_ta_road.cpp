// The word-problem test's road through its windows: the dialog over the run window with
// its checks, tasks answered by typing into the answer boxes in training and exam mode,
// "Cancel" with the review and its filters, "Restart" and "End", a full record, a
// participant's timed run with its result message, the instructor's dialog and the
// instructor's view of a stored result.
#include "RoadFixture.h"

#include "families/ta/TaSettings.h"
#include "families/ta/frmWisTextaufgaben.h"
#include "families/ta/frmWisTextaufgabenStart.h"
#include "families/ta/modWisTextaufgaben.h"

#include "platform/IniFile.h"
#include "seminar/TestRun.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <set>

namespace cv::test {

using namespace Qt::StringLiterals;

// Drives the word-problem module through its real widgets with simulated mouse clicks and key
// presses. The helpers open the start dialog, answer tasks and read the review list back as text.
// closeFamilies closes whatever run or result view a test left open, so the next test starts
// without the module's windows.
class TaRoad : public RoadFixture {
protected:
    TaRoad()
        : RoadFixture(3517)
    {
    }
    // The result view is handed to deleteLater, so it is destroyed only when control next returns
    // to the event loop or the fixture flushes deferred deletes.
    void closeFamilies() override
    {
        taModule().CloseTest();
        if (QWidget* view = taModule().resultView())
            view->deleteLater();
    }

    // Both accessors give null once the module's window is gone, which the tests use to check that
    // a dialog or window has closed.
    frmWisTextaufgabenStart* dialog() const { return taModule().startWindow(); }
    frmWisTextaufgaben* window() const { return taModule().runWindowTA(); }

    // Clicks 6 pixels from the left edge at half height, so the click lands on the indicator end
    // of a check box or radio button rather than somewhere along its label.
    static void tick(QAbstractButton* b)
    {
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    // A click toggles a check box, so it is clicked only when its state differs; calling this
    // twice with the same value leaves the box as it is.
    static void setTicked(QCheckBox* b, bool on)
    {
        if (b->isChecked() != on)
            tick(b);
    }
    static void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Clears the box by selecting all and pressing Delete, then types one character at a time, so
    // the box's own key handling sees every edit just as it would a user's.
    static void type(QLineEdit* box, const QString& text)
    {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    // Opens the test from the list, ticks exactly `topics`, chooses the mode and the task
    // type and confirms.
    frmWisTextaufgaben* start(std::initializer_list<int> topics, bool exam = false, int taskType = 2)
    {
        // Sets the selected test before starting it, as choosing it from the list would.
        program().SelectedTest = taModule().TestId;
        testRunner().StartTest(taModule().TestId);
        frmWisTextaufgabenStart* d = dialog();
        // Returns null when no dialog came up, so the caller's ASSERT on the result stops the
        // test.
        if (!d)
            return nullptr;
        // Each of the eight topic boxes is set, not just the wanted ones, so the default tick on
        // topic 0 is cleared when topics does not contain it; for example {2} leaves only box 2
        // ticked.
        for (int i = 0; i < 8; ++i)
            setTicked(d->chkTyp[std::size_t(i)], std::find(topics.begin(), topics.end(), i) != topics.end());
        // Mode index 0 is training and 1 is exam; taskType indexes the task-type buttons directly.
        tick(d->optModus[exam ? 1 : 0]);
        tick(d->optTyp[std::size_t(taskType)]);
        click(d->cmdOK);
        // Lets the closed dialog be destroyed before the run window is read.
        flushDeletes();
        return window();
    }

    // Types the task's solutions (or a wrong first one) into its boxes and presses Enter
    // in the last box in use.
    static void answer(frmWisTextaufgaben* w, bool right)
    {
        // An ASSERT in this void helper returns only from the helper; the calling test runs on,
        // and its next check on the task or the store is what fails.
        const TaTask* task = w->task();
        ASSERT_TRUE(task);
        int last = 0;
        for (int i = 0; i < 5; ++i) {
            if (!task->boxUsed(i))
                continue;
            QString text = task->solutionTexts[std::size_t(i)];
            // Only the first box is made wrong: "1" becomes "2" and any other text becomes "1", so
            // a solution of "12" is answered "1".
            if (!right && i == 0)
                text = text == u"1"_s ? u"2"_s : u"1"_s;
            type(w->txtAntwort[std::size_t(i)], text);
            last = i;
        }
        // Enter in the last used box submits the task; Enter in an earlier box only moves the
        // focus (see EnterAndArrowsMoveBetweenTheBoxesInUse).
        QTest::keyClick(w->txtAntwort[std::size_t(last)], Qt::Key_Return);
    }

    // The boxes stand left when no text comes before any of them.
    static void expectBoxLayout(frmWisTextaufgaben* w)
    {
        const TaTask* task = w->task();
        ASSERT_TRUE(task);
        // A task counts as bare only if every one of its texts before the boxes is empty; a single
        // non-empty one moves every box to the right-hand column.
        const bool bare = std::all_of(
            task->before.begin(), task->before.end(), [](const QString& t) { return t.isEmpty(); });
        for (int i = 0; i < 5; ++i) {
            // The boxes stand at x 186 with their trailing labels at 314 when bare, otherwise at
            // 442 and 570; the rows are 40 pixels apart, so box 2 sits at y 408 + 80 = 488.
            EXPECT_EQ(w->txtAntwort[std::size_t(i)]->x(), bare ? 186 : 442);
            EXPECT_EQ(w->lblAntworttextNach[std::size_t(i)]->x(), bare ? 314 : 570);
            EXPECT_EQ(w->txtAntwort[std::size_t(i)]->y(), 408 + 40 * i);
        }
    }

    static QStringList entries(const QListWidget* list)
    {
        QStringList out;
        // The list's rows are read top to bottom, so the comparisons also check their order.
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
};

TEST_F(TaRoad, DialogOverTheRunWindowChecksSavesAndStarts)
{
    // Started without ticking anything: the dialog stays open over the run window, which refuses
    // input until the dialog is confirmed.
    testRunner().StartTest(taModule().TestId);
    frmWisTextaufgaben* w = window();
    frmWisTextaufgabenStart* d = dialog();
    ASSERT_TRUE(w && d);
    EXPECT_TRUE(w->inputBlocked());
    EXPECT_EQ(d->windowTitle(), u"Algebraic Story Problems"_s);
    // The instructor picture shows only in server mode (see
    // InstructorDialogChecksTheDurationAndReturnsTheConfiguration).
    EXPECT_FALSE(d->picAC->isVisible());
    // No section yet: training mode, calculation problems, easy, the first topic.
    EXPECT_TRUE(d->optModus[0]->isChecked());
    EXPECT_TRUE(d->optTyp[0]->isChecked());
    EXPECT_TRUE(d->optLevel[0]->isChecked());
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(d->chkTyp[std::size_t(i)]->isChecked(), i == 0) << i;
    EXPECT_EQ(w->cmdBeenden->text(), u"Cancel"_s);

    // "All" then "None" leaves no topic ticked, so the first OK is refused with NoTopic; topic 3
    // alone with calculation problems is then refused with EquationsOnly.
    click(d->cmdMarkierenAlle);
    click(d->cmdMarkierenKeine);
    click(d->cmdOK);
    setTicked(d->chkTyp[3], true);
    click(d->cmdOK);
    EXPECT_EQ(messages, (QStringList { ta_messages::NoTopic, ta_messages::EquationsOnly }));
    // A refused OK writes nothing to the settings file.
    EXPECT_TRUE(IniFile(program().paths.SettingsFile).read(u"TA"_s, u"Modus"_s).isEmpty()) << "nothing saved";

    setTicked(d->chkTyp[2], true);
    setTicked(d->chkTyp[6], true);
    tick(d->optLevel[1]);
    click(d->cmdOK);
    flushDeletes();
    EXPECT_FALSE(dialog());
    EXPECT_FALSE(w->inputBlocked());
    const IniFile ini(program().paths.SettingsFile);
    // The twenty topic slots hold the ticked topics in ascending order, then -1: Thema0 = 2,
    // Thema1 = 3, Thema2 = 6, and Thema3 to Thema19 = -1.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(
            ini.read(u"TA"_s, u"Thema%1"_s.arg(i)), QString::number(i < 3 ? std::array { 2, 3, 6 }[i] : -1));
    EXPECT_EQ(ini.read(u"TA"_s, u"Level"_s), u"1"_s);

    // The first task is on screen with its boxes; no clock limits the run.
    ASSERT_TRUE(w->task());
    EXPECT_TRUE(w->task()->topic == 2 || w->task()->topic == 3 || w->task()->topic == 6);
    // The question keeps carriage returns (character 13) as line breaks, and the label shows them
    // as newlines.
    EXPECT_EQ(w->lblFrage->text(), QString(w->task()->question).replace(QChar(13), u'\n'));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(w->txtAntwort[std::size_t(i)]->isVisible(), w->task()->boxUsed(i));
    EXPECT_TRUE(w->cmdBeenden->isVisible());
    EXPECT_FALSE(w->cmdNeu->isEnabled());
    // An hour on the scripted timers does not end a run started from the dialog.
    timers->advance(3600 * 1000);
    EXPECT_FALSE(w->runEnded());
}

TEST_F(TaRoad, TrainingRunIsCheckedReviewedAndEnded)
{
    // Training mode with task type 0 and topics 0 and 1.
    frmWisTextaufgaben* w = start({ 0, 1 }, false, 0);
    ASSERT_TRUE(w && w->task());

    // A blank is no allowed character, a misplaced minus no valid form: nothing counts.
    type(w->txtAntwort[0], u"1 2"_s);
    QTest::keyClick(w->txtAntwort[0], Qt::Key_Return);
    type(w->txtAntwort[0], u"5-"_s);
    QTest::keyClick(w->txtAntwort[0], Qt::Key_Return);
    EXPECT_EQ(messages,
        (QStringList { u"Only digits, minus sign and decimal separator are allowed for input!"_s,
            u"At least one input is invalid!"_s }));
    EXPECT_EQ(w->store().count(), 0);
    messages.clear();

    const QString firstQuestion = w->task()->question;
    // In training a right answer shows no message, while a wrong one shows the right solution of
    // the first box.
    answer(w, true);
    EXPECT_TRUE(messages.isEmpty());
    ASSERT_TRUE(w->task());
    const TaTask second = *w->task();
    answer(w, false);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(
        messages[0], u"Your input was wrong.\nThe right solution is "_s + second.solutionTexts[0] + u"."_s);
    answer(w, true);
    EXPECT_EQ(w->store().count(), 3);

    // Esc is "Cancel": the review lists the three answered tasks, the one on screen not.
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(w->runEnded());
    EXPECT_EQ(w->lblLsgErgebnis->text(), u"Right: 2 (66.7 %) ,  Wrong: 1 (33.3 %)"_s);
    EXPECT_TRUE(w->lstLsgAufgaben->isVisible());
    EXPECT_FALSE(w->txtAntwort[0]->isVisible());
    EXPECT_FALSE(w->cmdBeenden->isVisible());
    EXPECT_TRUE(w->cmdSchliessen->isVisible());
    EXPECT_TRUE(w->cmdNeu->isEnabled());
    const QStringList all = entries(w->lstLsgAufgaben);
    ASSERT_EQ(all.size(), 3);
    // Each row is prefixed with its run number and two spaces, and line breaks in the question
    // become ";  ".
    EXPECT_EQ(all[0], u"1.  "_s + QString(firstQuestion).replace(QChar(13), u";  "_s));
    // The review opens on the first row, which was solved right, so its solution and input labels
    // match.
    EXPECT_TRUE(w->lblLsgFrage->text().endsWith(u"\n(correctly solved)"_s));
    EXPECT_EQ(w->lblLsgAntwort[0]->text(), w->lblLsgEingabe[0]->text());

    // "show wrong" (clicked on its text) keeps the run number of the wrong task.
    QTest::mouseClick(w->lblLsgAufgabeAnzeigen[2], Qt::LeftButton);
    EXPECT_TRUE(w->optLsgAufgabeAnzeigen[2]->isChecked());
    ASSERT_EQ(entries(w->lstLsgAufgaben).size(), 1);
    EXPECT_TRUE(entries(w->lstLsgAufgaben)[0].startsWith(u"2.  "_s));
    EXPECT_TRUE(w->lblLsgFrage->text().endsWith(u"\n(wrongly solved)"_s));
    // A solution line is the text before, two spaces, the solution, two spaces and the text after;
    // an empty text drops its spaces with it.
    EXPECT_EQ(w->lblLsgAntwort[0]->text(),
        (second.before[0].isEmpty() ? QString() : second.before[0] + u"  "_s) + second.solutionTexts[0]
            + (second.after[0].isEmpty() ? QString() : u"  "_s + second.after[0]));
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(w->lblLsgAntwort[std::size_t(k)]->text().isEmpty(), !second.boxUsed(k)) << k;
    // The "right" filter keeps rows 1 and 3 with their original numbers.
    click(w->optLsgAufgabeAnzeigen[1]);
    EXPECT_EQ(entries(w->lstLsgAufgaben), (QStringList { all[0], all[2] }));

    // Esc is now "End": the test closes, nothing is booked.
    QTest::keyClick(w, Qt::Key_Escape);
    flushDeletes();
    EXPECT_FALSE(window());
    EXPECT_FALSE(program().flags.TestRunning);
    EXPECT_EQ(resultStore().StatRunCount(taModule().TestId), 0);
}

TEST_F(TaRoad, ExamModeIsSilentAndRestartBeginsAFreshRun)
{
    // Exam mode, task type 1, topic 7: wrong answers show no message.
    frmWisTextaufgaben* w = start({ 7 }, true, 1);
    ASSERT_TRUE(w && w->task());
    answer(w, false);
    answer(w, false);
    EXPECT_TRUE(messages.isEmpty());
    click(w->cmdBeenden);
    // Whole shares are written without decimals: "0 %" and "100 %".
    EXPECT_EQ(w->lblLsgErgebnis->text(), u"Right: 0 (0 %) ,  Wrong: 2 (100 %)"_s);
    click(w->optLsgAufgabeAnzeigen[1]);
    EXPECT_EQ(w->lstLsgAufgaben->count(), 0);

    // "Restart": the settings over the review; the new run lists only its own tasks.
    click(w->cmdNeu);
    frmWisTextaufgabenStart* d = dialog();
    ASSERT_TRUE(d && d->isVisible());
    EXPECT_TRUE(w->inputBlocked());
    EXPECT_TRUE(w->lstLsgAufgaben->isVisible());
    // The dialog comes up preset from the settings saved when this test's first run started.
    EXPECT_TRUE(d->optModus[1]->isChecked()) << "the saved settings";
    click(d->cmdOK);
    flushDeletes();
    // The same window object carries the new run, whose review numbers its tasks from 1 again.
    ASSERT_EQ(window(), w);
    ASSERT_TRUE(w->task());
    EXPECT_FALSE(w->runEnded());
    answer(w, true);
    click(w->cmdBeenden);
    EXPECT_EQ(w->lblLsgErgebnis->text(), u"Right: 1 (100 %) ,  Wrong: 0 (0 %)"_s);
    ASSERT_EQ(w->lstLsgAufgaben->count(), 1);
    EXPECT_TRUE(w->lstLsgAufgaben->item(0)->text().startsWith(u"1.  "_s));
    click(w->cmdSchliessen);
    flushDeletes();
    EXPECT_FALSE(window());
}

TEST_F(TaRoad, EnterAndArrowsMoveBetweenTheBoxesInUse)
{
    // Exam mode, so the repeated answers below show no message that could stop the loop.
    frmWisTextaufgaben* w = start({ 4 }, true, 2);
    ASSERT_TRUE(w);
    // Answer until a task with two boxes or more is on screen.
    for (int n = 0; n < 200 && w->task() && !w->task()->boxUsed(1); ++n)
        answer(w, true);
    ASSERT_TRUE(w->task() && w->task()->boxUsed(1)) << "no task with two boxes";
    const int before = w->store().count();
    w->txtAntwort[0]->setFocus();
    // Enter in box 0 only moves the focus; the unchanged store count shows that nothing was
    // submitted.
    QTest::keyClick(w->txtAntwort[0], Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), w->txtAntwort[1]) << "Enter in a box before the last moves on";
    EXPECT_EQ(w->store().count(), before);
    QTest::keyClick(w->txtAntwort[1], Qt::Key_Backspace);
    EXPECT_EQ(w->focusWidget(), w->txtAntwort[0]) << "Backspace in an empty box goes back";
    QTest::keyClick(w->txtAntwort[0], Qt::Key_Down);
    EXPECT_EQ(w->focusWidget(), w->txtAntwort[1]);
    QTest::keyClick(w->txtAntwort[1], Qt::Key_Up);
    EXPECT_EQ(w->focusWidget(), w->txtAntwort[0]);
}

TEST_F(TaRoad, AFullRecordIsEvaluatedAndReviewed)
{
    // Topics 0, 1 and 5 must between them yield tasks both with and without texts before the
    // boxes, or the column check at the end fails.
    frmWisTextaufgaben* w = start({ 0, 1, 5 }, true, 2);
    ASSERT_TRUE(w);
    std::set<int> boxColumns;
    // Stops when the store is full or when the run ends and no task is on screen.
    for (int n = 0; n < TaSolvedTasks::Capacity && w->task(); ++n) {
        expectBoxLayout(w);
        boxColumns.insert(w->txtAntwort[0]->x());
        answer(w, true);
    }
    EXPECT_EQ(boxColumns, (std::set<int> { 186, 442 })) << "tasks with and without texts before the boxes";
    // Reaching the capacity shows the memory message once and ends the run; all 3000 right answers
    // are listed.
    EXPECT_EQ(messages, QStringList { u"Not enough memory capacity."_s });
    EXPECT_TRUE(w->runEnded());
    EXPECT_EQ(w->lblLsgErgebnis->text(), u"Right: 3000 (100 %) ,  Wrong: 0 (0 %)"_s);
    EXPECT_EQ(w->lstLsgAufgaben->count(), TaSolvedTasks::Capacity);
    EXPECT_TRUE(w->cmdSchliessen->isVisible());
}

TEST_F(TaRoad, ParticipantRunSendsItsTasksOnceWhenTheTimeIsUp)
{
    // Client mode with a configuration of the fields mode; task type; level; duration in seconds;
    // twenty topic slots: here training mode, task type 0, level 0, 90 seconds and topic 1 only.
    program().flags.ACClientMode = true;
    participantTestNr = taModule().TestId;
    participantConfig = u"0;0;0;90;1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;"_s;
    testRunner().StartTest(taModule().TestId);
    QPointer<frmWisTextaufgaben> w = window();
    ASSERT_TRUE(w && w->task());
    // A participant's run starts straight away, with no visible dialog and no enabled "Cancel"
    // button.
    EXPECT_FALSE(dialog() && dialog()->isVisible());
    EXPECT_FALSE(w->cmdBeenden->isEnabled());
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(w->runEnded()) << "only the clock ends a participant's run";

    const TaTask first = *w->task();
    answer(w, true);
    answer(w, false);
    EXPECT_EQ(messages.size(), 1) << "training mode shows the solution";
    // Nothing is sent after 89 of the 90 seconds; two more seconds pass the limit and exactly one
    // message goes out.
    timers->advance(89 * 1000);
    EXPECT_TRUE(sent.isEmpty());
    timers->advance(2000);
    ASSERT_EQ(sent.size(), 1);
    // After its prefix the header gives the booked seconds 90, the percent 50 and the result line,
    // as in TOM's message; then come the task count "2" and one part per task.
    const QStringList parts = sent[0].split(u'|');
    EXPECT_TRUE(parts[0].startsWith(u"0003:21;90;50;Right: 1 (50 %) ,  Wrong: 1 (50 %)"_s))
        << parts[0].toStdString();
    EXPECT_EQ(parts[1], u"2"_s);
    // A task part starts with the question, with carriage returns turned into spaces and
    // semicolons into commas so they cannot clash with the separators; it ends with "~1~" when
    // solved right and "~0~" when solved wrong.
    EXPECT_TRUE(
        parts[2].startsWith(QString(first.question).replace(QChar(13), u' ').replace(u';', u',') + u"~"_s));
    EXPECT_TRUE(parts[2].endsWith(u"~1~"_s));
    EXPECT_TRUE(parts[3].endsWith(u"~0~"_s));
    EXPECT_EQ(parts.size(), 5);

    // The ended run takes no further answer and sends nothing more.
    ASSERT_TRUE(w) << "handed to the deferred unloader";
    EXPECT_TRUE(w->runEnded());
    EXPECT_FALSE(w->task());
    // The box is shown again by hand; even so, typing and Enter store nothing, and five more
    // seconds send nothing.
    w->txtAntwort[0]->show();
    type(w->txtAntwort[0], u"12"_s);
    QTest::keyClick(w->txtAntwort[0], Qt::Key_Return);
    EXPECT_EQ(w->store().count(), 2);
    timers->advance(5000);
    EXPECT_EQ(sent.size(), 1);
    EXPECT_FALSE(program().flags.TestRunning);
}

TEST_F(TaRoad, InstructorDialogChecksTheDurationAndReturnsTheConfiguration)
{
    program().flags.ACServerMode = true;
    // GetStartForm creates the dialog; load fills it, and the duration box starts at 5 minutes.
    ASSERT_TRUE(taModule().GetStartForm());
    frmWisTextaufgabenStart* d = dialog();
    d->load();
    d->show();
    EXPECT_TRUE(d->picAC->isVisible());
    EXPECT_EQ(d->txtDauer->text(), u"5"_s);
    // Each refused duration leaves exactly its own message, taken off the end of the list in turn,
    // and no configuration is returned.
    const char* refused[][2] = { { "abc", "There are only numbers allowed for input." },
        { "0", "The test must take at least 1 minute." }, { "0.4", "The test must take at least 1 minute." },
        { "40000", "The test must take at least 1 minute." },
        { "547", "The test must take at most 546 minutes." } };
    for (const auto& r : refused) {
        type(d->txtDauer, QString::fromLatin1(r[0]));
        click(d->cmdOK);
        ASSERT_FALSE(messages.isEmpty()) << r[0];
        EXPECT_EQ(messages.takeLast(), QString::fromLatin1(r[1])) << r[0];
    }
    EXPECT_TRUE(configs.isEmpty());

    tick(d->optModus[1]);
    tick(d->optTyp[2]);
    tick(d->optLevel[2]);
    setTicked(d->chkTyp[6], true);
    setTicked(d->chkTyp[7], true);
    type(d->txtDauer, u"20"_s);
    click(d->cmdOK);
    // Topic 0, still ticked from the defaults, joins 6 and 7; 20 minutes go out as 1200 seconds,
    // followed by 17 × -1 to fill the twenty slots.
    EXPECT_EQ(configs, QStringList { u"1;2;2;1200;0;6;7;"_s + QString(u"-1;"_s).repeated(17) });
    // The instructor's OK returns the configuration without writing the settings file.
    EXPECT_FALSE(IniFile(program().paths.SettingsFile).read(u"TA"_s, u"Modus"_s).size());

    // View-only: the configuration shown, 90 seconds as 1.5 minutes, nothing to change.
    flushDeletes();
    ASSERT_TRUE(taModule().GetStartForm());
    d = dialog();
    d->load();
    // The second argument makes the dialog view-only: 90 seconds show as 1.5 minutes, topics 2 and
    // 5 are ticked, and every control is disabled.
    d->SetACConfig(SplitACConfig(u"0;1;1;90;2;5;-1;"_s), true);
    EXPECT_EQ(d->txtDauer->text(), u"1.5"_s);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(d->chkTyp[std::size_t(i)]->isChecked(), i == 2 || i == 5) << i;
        EXPECT_FALSE(d->chkTyp[std::size_t(i)]->isEnabled());
    }
    EXPECT_FALSE(d->cmdMarkierenAlle->isEnabled());
    EXPECT_TRUE(d->optTyp[1]->isChecked());
    EXPECT_FALSE(d->optTyp[0]->isEnabled());
}

TEST_F(TaRoad, InstructorSeesAStoredResultInTheReviewView)
{
    // The result form for this test id is a window owned by the module's result view.
    TestResultWindow* view = familyTable().GetResultForm(test_ids::WisTextaufgaben);
    ASSERT_TRUE(view);
    auto* w = taModule().resultView();
    ASSERT_EQ(view->window(), w);
    // Before any values arrive, the label still shows its design text.
    EXPECT_EQ(w->lblLsgTextErgebnis->text(), u"Ergebnis:"_s) << "no test runs: the design texts";
    const QString u = u"-32766~"_s;
    // A stored task is a list of fields separated by '~': the question with a carriage return as
    // its line break, the box texts, and a last flag of 1 for right and 0 for wrong, matching the
    // participant's message.
    const QString right = u"Q one~~~~~~12~"_s + u.repeated(4) + u"~~~~~12~0~0~0~0~1~"_s;
    const QString wrong = u"Q two\rsecond line~x =~~~~~2.5~"_s + u.repeated(4) + u"m~~~~~3~0~0~0~0~0~"_s;
    // The values are the overall text, the result line, the task count and then one string per
    // task.
    view->SetResultValues({ u"50 %"_s, u"Right: 1 (50 %) ,  Wrong: 1 (50 %)"_s, u"2"_s, right, wrong });
    w->show();
    EXPECT_TRUE(program().flags.ACResultViewMode);
    EXPECT_EQ(w->lblLsgErgebnis->text(), u"Right: 1 (50 %) ,  Wrong: 1 (50 %)"_s);
    EXPECT_EQ(entries(w->lstLsgAufgaben), (QStringList { u"1.  Q one"_s, u"2.  Q two;  second line"_s }));
    EXPECT_EQ(w->lblLsgAntwort[0]->text(), u"12"_s);
    EXPECT_TRUE(w->lblLsgAntwort[1]->text().isEmpty());
    w->lstLsgAufgaben->setCurrentRow(1);
    EXPECT_EQ(w->lblLsgFrage->text(), u"Q two\nsecond line\n(wrongly solved)"_s);
    // The wrong task shows its solution as "x =  2.5  m" and its input as "x =  3  m", both built
    // like the run's solution lines.
    EXPECT_EQ(w->lblLsgAntwort[0]->text(), u"x =  2.5  m"_s);
    EXPECT_EQ(w->lblLsgEingabe[0]->text(), u"x =  3  m"_s);
    EXPECT_FALSE(w->cmdNeu->isEnabled());
    EXPECT_FALSE(w->cmdBeenden->isVisible());

    // A second result in the open view replaces the first.
    view->SetResultValues({ u"0 %"_s, u"line"_s, u"1"_s, wrong });
    EXPECT_EQ(entries(w->lstLsgAufgaben), QStringList { u"1.  Q two;  second line"_s });

    // Escape closes the view, re-enables the instructor's controls exactly once, and the view is
    // gone after the deferred deletes.
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_EQ(instructorEnables, 1);
    flushDeletes();
    EXPECT_FALSE(taModule().resultView());
}

} // namespace cv::test
