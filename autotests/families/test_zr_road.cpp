// The gear-train test's road through its windows: the dialog over the run window with its
// checks, tasks answered by clicking their panels in training and exam mode, the drawn
// chain, Re-start and Exit with the result panel, and a participant's timed run.
#include "RoadFixture.h"

#include "families/zr/ZrAnswers.h"
#include "families/zr/ZrSettings.h"
#include "families/zr/frmWisGetriebe.h"
#include "families/zr/frmWisGetriebeStart.h"
#include "families/zr/modWisGetriebe.h"

#include "platform/IniFile.h"
#include "seminar/TestRun.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <array>
#include <set>

namespace cv::test {

namespace {
const QString Cr(QChar(13));
} // namespace

class ZrRoad : public RoadFixture {
protected:
    ZrRoad()
        : RoadFixture(2024)
    {
    }
    void closeFamilies() override { zrModule().CloseTest(); }

    // Both accessors ask the module on every call, so after a dialog has been closed and deleted
    // they return whatever the module now holds; tests compare the result with an earlier pointer
    // to tell whether the same window stayed.
    frmWisGetriebeStart* dialog() const { return zrModule().startWindow(); }
    frmWisGetriebe* window() const { return zrModule().runWindowZR(); }

    // Clicks a check box or option on its indicator.
    static void tick(QAbstractButton* b)
    {
        // Presses at x 6 and half the height, so the click lands on the box or circle itself
        // rather than on the text beside it.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    static void setTicked(QCheckBox* b, bool on)
    {
        // A click always flips the state, so it is sent only when the state differs; calling this
        // twice with the same value leaves the box as it is.
        if (b->isChecked() != on)
            tick(b);
    }
    // Without a position QTest clicks the widget's centre, which suits push buttons.
    static void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Delivers the slices of the task being made one by one, as the event loop takes them
    // (each slice queues the next), until the task is made or given up; false when it is
    // still being made after `slices` of them.
    static bool runSlices(const frmWisGetriebe* w, int slices)
    {
        // Each pass delivers the posted events, among them the one slice that was queued. The loop
        // stops as soon as generating() turns false, so slices is only an upper bound.
        for (int i = 0; i < slices && w->generating(); ++i)
            QCoreApplication::sendPostedEvents();
        return !w->generating();
    }
    static void type(QLineEdit* box, const char* text)
    {
        // Selecting and deleting first leaves the box holding exactly text instead of appending to
        // the old value. The keys go in one at a time, so the box's own input checks see each
        // character.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, QString::fromLatin1(text));
    }

    // Opens the test from the list, chooses the task types (and exam mode) and confirms.
    frmWisGetriebe* start(std::initializer_list<int> types, bool exam = false)
    {
        program().SelectedTest = zrModule().TestId;
        testRunner().StartTest(zrModule().TestId);
        frmWisGetriebeStart* d = dialog();
        // Null when no dialog opened, so the caller's ASSERT fails instead of a dereference
        // crashing.
        if (!d)
            return nullptr;
        // Only type boxes 0, 1, 3, 4 and 5 are touched; box 2 keeps its state. A listed type is
        // ticked and every other is cleared, e.g. start({ 3, 4, 5 }) clears 0 and 1.
        for (int i : { 0, 1, 3, 4, 5 })
            setTicked(d->chkTyp[i], std::find(types.begin(), types.end(), i) != types.end());
        // Option 1 is exam mode and option 0 is training.
        tick(d->optModus[exam ? 1 : 0]);
        click(d->cmdOK);
        // Pending deletions are run before the window is read, so a later dialog() reflects the
        // closed dialog.
        flushDeletes();
        return window();
    }

    // Opens the test from the list with the user-defined level: the wheel kinds, wheels,
    // radius and teeth given, none of them varying.
    frmWisGetriebe* startUserDefined(
        std::array<bool, 3> kinds, const char* wheels, const char* radius, const char* teeth)
    {
        testRunner().StartTest(zrModule().TestId);
        frmWisGetriebeStart* d = dialog();
        if (!d)
            return nullptr;
        // Each of the three wheel kinds is set to its flag in kinds.
        for (int k = 0; k < 3; ++k)
            setTicked(d->chkArt[k], kinds[std::size_t(k)]);
        // Level option 3 is the user-defined one; ticking it is what enables the number boxes,
        // which are disabled on the easy level.
        tick(d->optLevel[3]);
        type(d->txtRaeder, wheels);
        // Every deviation box gets 0, so the wheel count, radius and teeth do not vary between
        // tasks.
        type(d->txtRaederAbweichung, "0");
        type(d->txtRadius, radius);
        type(d->txtRadiusAbweichung, "0");
        type(d->txtZaehne, teeth);
        type(d->txtZaehneAbweichung, "0");
        click(d->cmdOK);
        flushDeletes();
        return window();
    }

    // The answer control of the current task that is right, or one that is wrong.
    QAbstractButton* answer(frmWisGetriebe* w, bool right)
    {
        // Each candidate's value is compared with the task's solution string, and the first
        // candidate whose match equals right is returned.
        const zr::GearTask* task = w->task();
        const QString& solution = task->solution;
        switch (task->type) {
        case 0:
            // Solution "L" makes the left button the right one. With any other solution the test
            // is false, so right == true picks Rechts and right == false picks Links.
            return (solution == QLatin1String("L")) == right ? w->cmdAufgabe1Links : w->cmdAufgabe1Rechts;
        case 3:
            // Buttons stand for "S", "L" and "G" and are tried in that order. For solution "S"
            // with right == false, Schneller fails the test and Langsamer is returned.
            for (QPushButton* b :
                { w->cmdAufgabe3Schneller, w->cmdAufgabe3Langsamer, w->cmdAufgabe3Gleich }) {
                const QString value = b == w->cmdAufgabe3Schneller ? QStringLiteral("S")
                    : b == w->cmdAufgabe3Langsamer                 ? QStringLiteral("L")
                                                                   : QStringLiteral("G");
                if ((value == solution) == right)
                    return b;
            }
            break;
        case 4:
            // Each button's text is parsed by zr::ratioAnswer and graded by zr::checkAnswer. The
            // first button whose verdict equals right is returned.
            for (QPushButton* b : w->cmdAufgabe4)
                if (zr::checkAnswer(4, solution, zr::ratioAnswer(b->text())).right == right)
                    return b;
            break;
        case 5:
            // The solution is the zero-based wheel index as text, so button i matches when
            // QString::number(i) equals it.
            for (int i = 0; i < int(w->cmdAufgabe5.size()); ++i)
                if ((QString::number(i) == solution) == right)
                    return w->cmdAufgabe5[std::size_t(i)];
            break;
        default:
            break;
        }
        // Null for type 1, which is answered with check boxes, and for any type where no button
        // fits the asked verdict.
        return nullptr;
    }
};

TEST_F(ZrRoad, DialogOverTheRunWindowChecksSavesAndStartsWithThePresets)
{
    // Started without the start helper, so the dialog can be probed while it is still open.
    testRunner().StartTest(zrModule().TestId);
    frmWisGetriebe* w = window();
    frmWisGetriebeStart* d = dialog();
    ASSERT_TRUE(w && d);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->inputBlocked()) << "disabled under its dialog";
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Gears Problems"));
    EXPECT_FALSE(d->picAC->isVisible()) << "the seminar options are the instructor's";
    EXPECT_FALSE(d->txtRadius->isEnabled()) << "easy level";

    // No wheel kind, then no task type: each refused, the dialog stays.
    for (QCheckBox* b : d->chkArt)
        setTicked(b, false);
    click(d->cmdOK);
    setTicked(d->chkArt[0], true);
    setTicked(d->chkTyp[0], false);
    click(d->cmdOK);
    setTicked(d->chkTyp[4], true);

    // The user-defined numbers open with their level and are checked on OK.
    tick(d->optLevel[3]);
    EXPECT_TRUE(d->txtRadius->isEnabled());
    type(d->txtRaeder, "30");
    type(d->txtRaederAbweichung, "5");
    type(d->txtRadius, "19");
    type(d->txtRadiusAbweichung, "0");
    type(d->txtZaehne, "40");
    type(d->txtZaehneAbweichung, "0");
    // Radius 19 is refused here with the radius message; radius 60 passes further down.
    click(d->cmdOK);
    // The minus key typed into a deviation box adds the last, digits-only message.
    QTest::keyClicks(d->txtZaehneAbweichung, QStringLiteral("-"));
    EXPECT_EQ(messages,
        (QStringList {
            zr_messages::NoKind, zr_messages::NoType, zr_messages::Radius, zr_messages::DigitsOnly }));
    EXPECT_EQ(dialog(), d);
    EXPECT_TRUE(w->inputBlocked());

    // Valid numbers, but the easy level: its presets run, the user's numbers are saved.
    type(d->txtRadius, "60");
    // Retyping 0 removes the minus left by the earlier key.
    type(d->txtZaehneAbweichung, "0");
    // Back on the easy level, the number boxes are disabled again and the level's presets, not the
    // typed numbers, shape the task.
    tick(d->optLevel[0]);
    EXPECT_FALSE(d->txtRadius->isEnabled());
    click(d->cmdOK);
    flushDeletes();
    EXPECT_FALSE(dialog());
    EXPECT_FALSE(w->inputBlocked());
    ASSERT_TRUE(w->task());
    EXPECT_EQ(w->task()->type, 4);
    EXPECT_EQ(w->aufgabenTypen(), (std::vector<int16> { 4 }));
    EXPECT_EQ(w->task()->wheels.size(), 6u) << "the easy level's six wheels";
    EXPECT_TRUE(w->picAufgabe[4]->isVisible());
    EXPECT_TRUE(w->lblTextAufgabe->isVisible());
    // The typed numbers, the type choice and the level are all written to the settings file, even
    // though the easy presets ran.
    const IniFile ini(program().paths.SettingsFile);
    EXPECT_EQ(ini.read(QStringLiteral("ZR"), QStringLiteral("Raeder")), QStringLiteral("30"));
    EXPECT_EQ(ini.read(QStringLiteral("ZR"), QStringLiteral("Typ4")), QStringLiteral("1"));
    EXPECT_EQ(ini.read(QStringLiteral("ZR"), QStringLiteral("Level")), QStringLiteral("0"));
    // The duration setting stays 0 outside a seminar.
    EXPECT_EQ(zrModule().settings().number(zr_keys::Dauer), 0);
}

TEST_F(ZrRoad, AChainThatNeverFitsIsReportedOnceAndPosesNothing)
{
    // Only the first wheel kind, 60 wheels, radius 150 and 100 teeth: a chain that cannot be
    // fitted.
    frmWisGetriebe* w = startUserDefined({ true, false, false }, "60", "150", "100");
    ASSERT_TRUE(w);
    // All 200 attempts take many slices: the wait hint shows meanwhile.
    EXPECT_TRUE(w->generating());
    EXPECT_TRUE(w->picWarten->isVisible());
    EXPECT_EQ(w->lblWartenText->text(), QStringLiteral("New problem is being generated, please wait..."));
    EXPECT_TRUE(messages.isEmpty());
    // Up to 100000 slices are allowed; generation must end within them, and here it ends by giving
    // up.
    ASSERT_TRUE(runSlices(w, 100000));
    EXPECT_EQ(messages, QStringList { QStringLiteral("The task couldn't be generated.") });
    EXPECT_EQ(messageIcons, QList<BoxIcon> { BoxIcon::Critical });
    EXPECT_FALSE(w->picWarten->isVisible());
    EXPECT_FALSE(w->task());
    for (QWidget* panel : w->picAufgabe)
        EXPECT_FALSE(panel->isVisible());
    // With no task posed the run has not ended. Exit still shows the result, and 0 answers out of
    // 0 show as 0 % rather than failing.
    EXPECT_FALSE(w->runEnded());
    click(w->cmdBeenden);
    EXPECT_EQ(w->lblRichtigProz->text(), QStringLiteral("(0 %)"));
}

TEST_F(ZrRoad, ALongTaskKeepsTheWindowLiveAndExitEndsTheRunWithoutIt)
{
    // Sixty wheels of radius 20: the chain is made over many slices, between which the
    // clock ticks and Exit is clicked.
    frmWisGetriebe* w = startUserDefined({ true, true, true }, "60", "20", "4");
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->generating());
    EXPECT_TRUE(w->picWarten->isVisible());
    // Three slices leave the chain unfinished, so the clock check and Exit below happen while
    // generation is running.
    ASSERT_FALSE(runSlices(w, 3)) << "three slices do not make this chain";
    const int secondsBefore = w->clock().secondsUsed();
    // One second of timer time moves the used seconds up by exactly one.
    timers->advance(1000);
    EXPECT_EQ(w->clock().secondsUsed(), secondsBefore + 1) << "the clock goes on while the task is made";
    // Exit during generation stops it, hides the wait hint and shows the result panel.
    click(w->cmdBeenden);
    EXPECT_TRUE(w->picAuswertung->isVisible());
    EXPECT_FALSE(w->picWarten->isVisible());
    EXPECT_FALSE(w->generating());
    // The slice queued before Exit comes, and whatever it could queue after it, far more
    // rounds than the whole chain takes (under 200 slices): nothing is made or reported.
    for (int round = 0; round < 1000; ++round)
        QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(w->task());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(w->lblRichtigAnz->text(), QStringLiteral("0"));
}

TEST_F(ZrRoad, InstructorSetsTheDurationInMinutes)
{
    // Server mode is the instructor's side. GetStartForm opens only the settings dialog; no run
    // window follows, as checked at the end.
    program().flags.ACServerMode = true;
    TestSettingsDialog* opened = zrModule().GetStartForm();
    ASSERT_TRUE(opened);
    frmWisGetriebeStart* d = dialog();
    // The last field, 600, appears in the box as 10 minutes (600 / 60). The level field 2 ticks
    // level option 2.
    d->SetACConfig(SplitACConfig(QStringLiteral("0;1;1;1;1;1;0;0;0;0;0;2;0;0;0;0;0;0;600;")));
    d->show();
    EXPECT_TRUE(d->picAC->isVisible());
    EXPECT_EQ(d->txtDauer->text(), QStringLiteral("10"));
    EXPECT_TRUE(d->optLevel[2]->isChecked());
    // "0.5" is refused as under one minute and "five" as not a number; neither produces a config.
    for (const char* refused : { "0.5", "five" }) {
        type(d->txtDauer, refused);
        click(d->cmdOK);
    }
    EXPECT_EQ(messages, (QStringList { QStringLiteral("The test must take at least 1 minute."), QStringLiteral("There are only numbers allowed for input.") }));
    EXPECT_TRUE(configs.isEmpty());
    // 1.5 is accepted and comes back as 120 in the last field: the minutes are made whole (1.5
    // becomes 2) before being turned into seconds.
    type(d->txtDauer, "1.5");
    click(d->cmdOK);
    EXPECT_EQ(configs, QStringList { QStringLiteral("0;1;1;1;1;1;0;0;0;0;0;2;0;0;0;0;0;0;120;") });
    EXPECT_FALSE(zrModule().runWindow());
}

TEST_F(ZrRoad, TrainingModeShowsFeedbackAndWaitsForNextThenExitClosesTheTest)
{
    frmWisGetriebe* w = start({ 0 });
    ASSERT_TRUE(w && w->task());
    EXPECT_EQ(w->task()->type, 0);
    // The Next button is hidden until the task has been answered.
    EXPECT_FALSE(w->cmdAufgabeGenerieren->isVisible());

    const zr::GearTask* first = w->task();
    const QString firstSolution = first->solution;
    click(answer(w, true));
    EXPECT_TRUE(w->lblLoesung[0]->isVisible());
    EXPECT_EQ(w->lblLoesung[0]->text(), QStringLiteral("Correct!"));
    EXPECT_EQ(w->lblLoesung[0]->palette().color(QPalette::WindowText), QColor(0, 192, 0));
    EXPECT_FALSE(w->cmdAufgabe1Links->isEnabled());
    EXPECT_FALSE(w->cmdAufgabe1Rechts->isEnabled());
    ASSERT_TRUE(w->cmdAufgabeGenerieren->isVisible());
    // The button sits 24 above the bottom edge 611 with its height of 33, so at y = 611 − 33 − 24
    // = 554.
    EXPECT_EQ(w->cmdAufgabeGenerieren->geometry(), QRect(28, 611 - 33 - 24, 161, 33));
    // A second click on the disabled buttons counts nothing.
    click(w->cmdAufgabe1Links);
    EXPECT_EQ(w->richtigAnzahl() + w->falschAnzahl(), 1);

    click(w->cmdAufgabeGenerieren);
    EXPECT_FALSE(w->cmdAufgabeGenerieren->isVisible());
    EXPECT_FALSE(w->lblLoesung[0]->isVisible());
    EXPECT_TRUE(w->cmdAufgabe1Links->isEnabled());
    const QString solution = w->task()->solution;
    // A wrong answer shows the right direction: "L" is anticlockwise and anything else clockwise.
    click(answer(w, false));
    EXPECT_EQ(w->lblLoesung[0]->text().replace(QLatin1Char('\n'), Cr),
        QStringLiteral("Wrong!") + Cr
            + (solution == QLatin1String("L") ? QStringLiteral("Anticlockwise is correct.")
                                              : QStringLiteral("Clockwise is correct.")));
    EXPECT_EQ(w->lblLoesung[0]->palette().color(QPalette::WindowText), QColor(192, 0, 0));

    click(w->cmdBeenden);
    EXPECT_TRUE(w->picAuswertung->isVisible());
    EXPECT_FALSE(w->picAufgabenstellung->isVisible());
    EXPECT_FALSE(w->cmdBeenden->isEnabled());
    EXPECT_FALSE(w->cmdNeuStarten->isEnabled());
    // One right and one wrong answer give 50 % each.
    EXPECT_EQ(w->lblRichtigAnz->text(), QStringLiteral("1"));
    EXPECT_EQ(w->lblFalschAnz->text(), QStringLiteral("1"));
    EXPECT_EQ(w->lblRichtigProz->text(), QStringLiteral("(50 %)"));
    EXPECT_EQ(w->lblFalschProz->text(), QStringLiteral("(50 %)"));
    // OK on the result closes the training run: the window goes away, no statistics run is stored
    // and nothing is sent.
    click(w->cmdAuswertungOK);
    flushDeletes();
    EXPECT_FALSE(window());
    EXPECT_FALSE(program().flags.TestRunning);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(resultStore().StatRunCount(zrModule().TestId), 0);
    EXPECT_TRUE(sent.isEmpty());
}

TEST_F(ZrRoad, ExamModePosesTheNextTaskAtOnceWithoutFeedback)
{
    frmWisGetriebe* w = start({ 3, 4, 5 }, true);
    ASSERT_TRUE(w && w->task());
    // The answer is right unless k % 3 == 0, so k = 0, 3 and 6 are wrong: 6 right and 3 wrong in
    // nine tasks.
    for (int k = 0; k < 9; ++k) {
        const int type = w->task()->type;
        ASSERT_GE(type, 3);
        QAbstractButton* b = answer(w, k % 3 != 0);
        ASSERT_TRUE(b) << type;
        click(b);
        EXPECT_FALSE(w->lblLoesung[std::size_t(type)]->isVisible()) << type;
        EXPECT_FALSE(w->cmdAufgabeGenerieren->isVisible());
        ASSERT_TRUE(w->task());
        EXPECT_TRUE(w->picAufgabe[std::size_t(w->task()->type)]->isVisible());
    }
    EXPECT_EQ(w->richtigAnzahl(), 6);
    EXPECT_EQ(w->falschAnzahl(), 3);
    click(w->cmdBeenden);
    // 6 / 9 and 3 / 9 are shown to one decimal as 66.7 and 33.3.
    EXPECT_EQ(w->lblRichtigProz->text(), QStringLiteral("(66.7 %)"));
    EXPECT_EQ(w->lblFalschProz->text(), QStringLiteral("(33.3 %)"));
}

TEST_F(ZrRoad, WrongSpeedAnswersExplainThemselves)
{
    frmWisGetriebe* w = start({ 3, 4, 5 });
    ASSERT_TRUE(w);
    std::set<int> seen;
    // At most 30 tasks are posed, each answered wrongly, until all three types have appeared.
    for (int k = 0; k < 30 && seen.size() < 3; ++k) {
        const zr::GearTask task = *w->task();
        seen.insert(task.type);
        click(answer(w, false));
        QLabel* feedback = w->lblLoesung[std::size_t(task.type)];
        EXPECT_TRUE(feedback->isVisible());
        EXPECT_TRUE(feedback->text().startsWith(QStringLiteral("Wrong!\n"))) << qPrintable(feedback->text());
        const int wheels = int(task.wheels.size());
        switch (task.type) {
        case 3:
            ASSERT_TRUE(w->lstAufgabe3Geschwindigkeiten->isVisible());
            // The explanation lists one speed line per wheel; the last line must equal
            // zr::speedLine for the last wheel index and its speed.
            ASSERT_EQ(w->lstAufgabe3Geschwindigkeiten->count(), wheels);
            EXPECT_EQ(w->lstAufgabe3Geschwindigkeiten->item(wheels - 1)->text(),
                zr::speedLine(wheels - 1, task.speeds.back()));
            EXPECT_FALSE(w->cmdAufgabe3Gleich->isEnabled());
            break;
        case 4:
            EXPECT_TRUE(feedback->text().endsWith(
                QStringLiteral("Correct would be: ") + task.solution + QLatin1Char('x')));
            for (QPushButton* b : w->cmdAufgabe4)
                EXPECT_FALSE(b->isEnabled());
            break;
        case 5: {
            EXPECT_TRUE(feedback->text().endsWith(
                QStringLiteral("Correct would be wheel ") + QString::number(task.solution.toInt() + 1)));
            ASSERT_EQ(int(w->cmdAufgabe5.size()), wheels);
            // Four wheel buttons a row.
            EXPECT_EQ(w->cmdAufgabe5[4]->geometry().topLeft(), QPoint(8, 160));
            for (QPushButton* b : w->cmdAufgabe5)
                EXPECT_FALSE(b->isEnabled());
            break;
        }
        default:
            break;
        }
        click(w->cmdAufgabeGenerieren);
    }
    EXPECT_EQ(seen, (std::set<int> { 3, 4, 5 }));
}

TEST_F(ZrRoad, WheelBoxesNameAxleMatesAndMarkEachBox)
{
    frmWisGetriebe* w = start({ 1 });
    ASSERT_TRUE(w);
    bool sawAxle = false;
    for (int k = 0; k < 12; ++k) {
        const zr::GearTask task = *w->task();
        ASSERT_EQ(task.type, 1);
        const auto& wheels = task.wheels;
        ASSERT_EQ(w->chkRad.size(), wheels.size());
        for (std::size_t i = 0; i + 1 < wheels.size(); ++i) {
            // Of two neighbouring wheels on one axle, the first is labelled behind and the second
            // in front.
            if (wheels[i].Achse == wheels[i + 1].Achse) {
                sawAxle = true;
                EXPECT_EQ(w->chkRad[i]->text(), QStringLiteral(" wheel %1 (behind)").arg(i + 1));
                // Split at spaces, " wheel 2 (in front)" gives "", "wheel", "2" as sections 0 to
                // 2, which join to " wheel 2".
                EXPECT_EQ(w->chkRad[i + 1]->text().section(QLatin1Char(' '), 0, 2),
                    QStringLiteral(" wheel %1").arg(i + 2));
                EXPECT_TRUE(w->chkRad[i + 1]->text().contains(QStringLiteral("(in front)")));
            }
        }
        const QString expectedQuestion = task.gefragteRichtung == 1
            ? QStringLiteral("Which wheels turn clockwise?")
            : QStringLiteral("Which wheels turn anticlockwise?");
        EXPECT_EQ(w->lblAufgabe[1]->text(), expectedQuestion);
        // Tick the solution's wheels, and one more on odd tasks.
        const QStringList marked = task.solution.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (const QString& m : marked)
            tick(w->chkRad[std::size_t(m.toInt())]);
        int extra = -1;
        // On odd tasks the first unmarked wheel is ticked as well, making the answer wrong. Six of
        // the twelve tasks are odd, which gives the 6 / 6 counts checked at the end.
        if (k % 2 == 1)
            for (int i = 0; i < int(wheels.size()) && extra < 0; ++i)
                if (!marked.contains(QString::number(i)))
                    extra = i;
        if (extra >= 0)
            tick(w->chkRad[std::size_t(extra)]);
        click(w->cmdAufgabe2OK);
        EXPECT_FALSE(w->cmdAufgabe2OK->isEnabled());
        EXPECT_EQ(w->lblLoesung[1]->text(),
            extra < 0 ? QStringLiteral("Correct!") : QStringLiteral("Wrong!\nSee above for solutions."));
        if (extra >= 0) {
            // The wrongly ticked box is turned partially checked and drawn in red.
            EXPECT_EQ(w->chkRad[std::size_t(extra)]->checkState(), Qt::PartiallyChecked);
            EXPECT_EQ(
                w->chkRad[std::size_t(extra)]->palette().color(QPalette::WindowText), QColor(192, 0, 0));
        }
        click(w->cmdAufgabeGenerieren);
    }
    EXPECT_TRUE(sawAxle) << "no shared axle in twelve tasks";
    EXPECT_EQ(w->richtigAnzahl(), 6);
    EXPECT_EQ(w->falschAnzahl(), 6);
}

TEST_F(ZrRoad, TheChainIsDrawnCentredWithItsHubs)
{
    frmWisGetriebe* w = start({ 0 });
    ASSERT_TRUE(w);
    // The reference keeps pointing at the window's picture, so later reads see what is currently
    // drawn.
    const QImage& picture = w->picScreen->image();
    for (int k = 0; k < 5; ++k) {
        const zr::Rad& first = w->task()->wheels.front();
        // The hub ring of wheel 0 (between the hole of 8 and the hub of 12).
        const QPoint hub(qRound(first.X + zr::OriginX + 10), qRound(first.Y + zr::OriginY));
        EXPECT_EQ(picture.pixelColor(hub), QColor(0x40, 0x40, 0x40)) << k;
        // The wheel's centre lies in its hole, which stays white.
        EXPECT_EQ(picture.pixelColor(qRound(first.X + zr::OriginX), qRound(first.Y + zr::OriginY)),
            QColor(Qt::white));
        click(answer(w, true));
        click(w->cmdAufgabeGenerieren);
    }
    // The result clears the drawing.
    click(w->cmdNeuStarten);
    EXPECT_EQ(picture.pixelColor(404, 305), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(10, 10), QColor(Qt::white));
}

TEST_F(ZrRoad, RestartAndEscGoBackToTheSettingsForAFreshRun)
{
    frmWisGetriebe* w = start({ 0 });
    ASSERT_TRUE(w);
    click(answer(w, true));
    // Esc ends the run like Exit, and here Re-start stays enabled.
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(w->picAuswertung->isVisible());
    EXPECT_EQ(w->lblRichtigAnz->text(), QStringLiteral("1"));
    EXPECT_TRUE(w->cmdNeuStarten->isEnabled());
    // OK on the result now reopens the settings dialog over the same window, which blocks the
    // window's input again.
    click(w->cmdAuswertungOK);
    ASSERT_TRUE(dialog());
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_TRUE(w->inputBlocked());
    EXPECT_TRUE(w->cmdBeenden->isEnabled());
    click(dialog()->cmdOK);
    flushDeletes();
    EXPECT_EQ(window(), w) << "the new run in the same window";
    EXPECT_EQ(w->richtigAnzahl(), 0);
    EXPECT_TRUE(w->picAufgabenstellung->isVisible());
    ASSERT_TRUE(w->task());
    // Re-start straight after a new task, with nothing answered, shows 0 % on both sides.
    click(w->cmdNeuStarten);
    EXPECT_EQ(w->lblRichtigProz->text(), QStringLiteral("(0 %)"));
    EXPECT_EQ(w->lblFalschProz->text(), QStringLiteral("(0 %)"));
}

TEST_F(ZrRoad, ParticipantAnswersUntilTheReceivedTimeRunsOut)
{
    // A participant gets the configuration and the test number from the seminar, not from a
    // dialog.
    program().flags.ACClientMode = true;
    participantTestNr = 22;
    participantConfig = QStringLiteral("1;1;1;1;1;1;0;0;0;0;0;1;0;0;0;0;0;0;120;");
    testRunner().StartTest(zrModule().TestId);
    frmWisGetriebe* w = window();
    ASSERT_TRUE(w && w->task());
    EXPECT_FALSE(dialog() && dialog()->isVisible());
    // Exit and Re-start are disabled for a participant, and Esc does not end the run.
    EXPECT_FALSE(w->cmdBeenden->isEnabled());
    EXPECT_FALSE(w->cmdNeuStarten->isEnabled());
    EXPECT_EQ(w->task()->wheels.size(), 12u) << "the normal level";
    click(answer(w, true));
    click(answer(w, true));
    click(answer(w, false));
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(w->runEnded()) << "no Re-start for a participant";
    // At 119 seconds nothing is sent; two seconds later the time has run out and exactly one
    // result is sent.
    timers->advance(119 * 1000);
    EXPECT_TRUE(sent.isEmpty());
    timers->advance(2000);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(
        sent.first(), QStringLiteral("0003:22;120;66.7;Right inputs:|2 (66.7 %)|Wrong inputs:|1 (33.3 %)|"));
    // No result panel is shown to the participant, and the run is over.
    EXPECT_FALSE(w->picAuswertung->isVisible());
    EXPECT_FALSE(program().flags.TestRunning);
}

} // namespace cv::test
