// Whole acoustical memory runs through the shared road: settings dialog, the spoken
// rounds with their pauses, ticks on the answer sheet, row judging, evaluation, result
// window, booking and the participant's message.
#include "RegionPaint.h"
#include "RoadFixture.h"
#include "families/common/NumberText.h"

#include "families/akm/AkmScoring.h"
#include "families/akm/AkmSeries.h"
#include "families/akm/AkmSheetView.h"
#include "families/akm/frmAkM.h"
#include "families/akm/frmAkMAuswertung.h"
#include "families/akm/frmAkMStart.h"
#include "families/akm/modAkM.h"

#include "core/ui/DrawnButton.h"
#include "platform/IniFile.h"
#include "registry/ResultStore.h"
#include "registry/TestRunner.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTest>
#include <QWindow>

using namespace cv;
using namespace cv::test;

namespace {

class AkmRoad : public RoadFixture {
protected:
    AkmRoad()
        : RoadFixture(2026)
    {
    }
    void closeFamilies() override { akmModule().CloseTest(); }

    // The start button, then the dialog's duration typed and OK clicked.
    frmAkM* startRun(const char* minutes)
    {
        program().SelectedTest = modAkM::TestId;
        testRunner().StartTest(modAkM::TestId);
        frmAkMStart* start = akmModule().startWindow();
        if (!start)
            return nullptr;
        start->txtDauer->clear();
        QTest::keyClicks(start->txtDauer, QString::fromLatin1(minutes));
        QTest::mouseClick(start->cmdOK, Qt::LeftButton);
        return akmModule().runWindowAkM();
    }

    // A left click where the user would click: on whatever widget lies at that point of
    // the run window.
    // A click as the window system sends it, to the run window.
    static void clickAt(frmAkM* window, QPoint pos) { QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, pos); }

    static void click(frmAkM* window, int row, int column)
    {
        clickAt(window, window->picHintergrund->mapTo(window, AkmSheetView::cellRect(row, column).center()));
    }

    // The drawn Exit button where the menu strip of a 1024 pixel wide screen shows it
    // (near its bottom left corner, which a strip in the very corner would miss).
    static void clickExit(frmAkM* window) { clickAt(window, QPoint(693 + 112 + 4, 10 + 8 + 28)); }

    // Ticks the blocks of the current row that equal the series (or, badly, the others).
    void answer(frmAkM* window, bool well)
    {
        const int row = window->aktuelleZeile();
        for (int v = 0; v < 4; ++v)
            for (int block = 1; block <= 3; ++block) {
                const bool equal = AkmBlockEqual(window->round().series,
                    window->round().variants[std::size_t(v)], window->pattern(), block);
                if (equal == well)
                    click(window, row, v * 3 + block);
            }
    }
};

// Without a sound length every character takes no time: a round at normal speed with
// "ABC-DEF-GH" lasts 1000 + 9100 + 4200 + 4 x 9100 + 3 x 1700 + 3200 = 59000 ms.
constexpr qint64 RoundMs = 59000;

} // namespace

TEST_F(AkmRoad, TwelveMinutesPlayedWellFillTheSheetTwiceAndBookAHundredPercent)
{
    program().SelectedTest = modAkM::TestId;
    testRunner().StartTest(modAkM::TestId);
    frmAkMStart* start = akmModule().startWindow();
    ASSERT_TRUE(start && start->isVisible());
    EXPECT_EQ(start->windowTitle(), QStringLiteral("Accoustical Memory Test"));
    EXPECT_EQ(start->txtDauer->text(), QStringLiteral("10"));
    EXPECT_EQ(start->selectedPattern(), 3);
    EXPECT_EQ(start->optModus[3]->text(), QStringLiteral("ABC-DEF-GH"));
    EXPECT_TRUE(start->chkZiffern->isChecked());
    EXPECT_TRUE(start->chkVokale->isChecked());
    EXPECT_EQ(start->sldGeschwindigkeit->value(), 2);
    start->close();
    flushDeletes();

    frmAkM* window = startRun("12");
    ASSERT_TRUE(window && window->isVisible());
    EXPECT_EQ(IniFile(program().paths.SettingsFile).read(QStringLiteral("AkM"), akm_keys::Dauer),
        QStringLiteral("720"));
    ASSERT_TRUE(FindButton(window, 201));
    ASSERT_TRUE(FindButton(window, 202));
    ASSERT_EQ(window->width(), 1024);
    EXPECT_EQ(window->picHintergrund->pos(),
        QPoint((window->width() - 817) / 2, (window->height() - 585) / 2));
    EXPECT_EQ(AkmSheetView::cellRect(10, 12), QRect(702, 506, 38, 19));
    // The strip 10 pixels in from the top right corner.
    EXPECT_EQ(window->picMenu->geometry(), QRect(693, 10, 321, 57));
    EXPECT_EQ(FindButton(window, 202)->mapTo(window, QPoint(0, 0)), QPoint(693 + 112, 10 + 8));

    // During the countdown the clock is empty, Exit takes nothing, and a click on any
    // box toggles it; the countdown box stays over the sheet.
    EXPECT_EQ(window->lblZeit->text(), QString());
    clickExit(window);
    EXPECT_FALSE(window->runEnded());
    struct Countdown {
        int row, column;
        bool ticked;
    } const countdownClicks[] = { { 1, 1, true }, { 10, 12, true }, { 5, 6, false }, { 1, 1, false } };
    for (const Countdown& c : countdownClicks) {
        click(window, c.row, c.column);
        EXPECT_EQ(window->picHintergrund->ticked(c.row, c.column), c.ticked) << c.row << "," << c.column;
    }
    timers->advance(2000);
    ASSERT_EQ(window->lblCountdown->text(), QStringLiteral("1"));
    click(window, 10, 12);
    EXPECT_FALSE(window->picHintergrund->ticked(10, 12));

    QStringList firstSounds;
    qint64 firstSoundAt = -1;
    sound->onSync = [&] {
        if (firstSoundAt < 0)
            firstSoundAt = clock->nowMs();
        if (firstSounds.size() < 40)
            firstSounds << sound->playedSync.last();
    };
    const qint64 okAt = clock->nowMs() - 2000;
    timers->advance(1000);
    EXPECT_EQ(window->lblZeit->text(), QString()) << "nothing before the clock's first tick";
    timers->advance(1000);
    EXPECT_EQ(window->lblZeit->text(), QStringLiteral("11:59"));
    EXPECT_EQ(window->aktuelleZeile(), 1);
    EXPECT_EQ(window->picHintergrund->currentRow(), 1);
    timers->advance(1000);
    // Countdown, the start second, then the round's 1000 ms.
    EXPECT_EQ(firstSoundAt - okAt, 5000);

    const qint64 clockStart = okAt + 3000;
    QString said;
    for (int round = 1; round <= 12; ++round) {
        // In the pause after the first character of each round.
        timers->advance(clockStart + 1000 + (round - 1) * RoundMs + 1500 - clock->nowMs());
        const int row = round <= 10 ? round : round - 10;
        ASSERT_EQ(window->aktuelleZeile(), row) << round;
        if (round == 11) {
            for (int column = 1; column <= 12; ++column)
                EXPECT_FALSE(window->picHintergrund->ticked(1, column)) << "cleared after row 10";
        }
        if (round == 1) {
            said = window->round().series;
            for (const QString& v : window->round().variants)
                said += v;
        }
        if (round == 2) {
            // Round 1 said its series and variants, each character once.
            ASSERT_EQ(firstSounds.size(), 40);
            for (int i = 0; i < 40; ++i)
                EXPECT_TRUE(firstSounds[i].endsWith(AkmVoiceFile(said[i]))) << firstSounds[i].toStdString();
            EXPECT_TRUE(firstSounds[0].startsWith(dir.path()));
        }
        answer(window, true);
        // A row that is not the current one takes no tick.
        const int other = row == 10 ? 9 : row + 1;
        const bool before = window->picHintergrund->ticked(other, 1);
        click(window, other, 1);
        EXPECT_EQ(window->picHintergrund->ticked(other, 1), before);
        if (round == 2) {
            ASSERT_TRUE(window->grab().save(shotsDir() + QStringLiteral("/akm_run.png")));
        }
    }
    timers->advance(clockStart + 720000 + 100 - clock->nowMs());
    ASSERT_TRUE(window->runEnded());
    EXPECT_EQ(window->anzahlRichtig(), 144);
    EXPECT_EQ(window->anzahlFalsch(), 0);
    EXPECT_EQ(window->lblZeit->text(), QStringLiteral("0:00"));
    EXPECT_EQ(timers->activeCount(), 0);

    frmAkMAuswertung* result = akmModule().resultWindowAkM();
    ASSERT_TRUE(result && result->isVisible());
    EXPECT_EQ(result->lblGesamtergebnis->text(), QStringLiteral("100 %"));
    EXPECT_EQ(result->lblBearbeitungszeit->text(), QStringLiteral("12 Min."));
    EXPECT_EQ(result->lblBlockgroesse->text(), QStringLiteral("ABC-DEF-GH"));
    EXPECT_EQ(result->lblGeschwindigkeit->text(), QStringLiteral("normal"));
    EXPECT_EQ(result->lblZeilen->text(), QStringLiteral("12"));
    EXPECT_EQ(result->lblRichtig->text(), QStringLiteral("144  (100 %)"));
    EXPECT_EQ(result->lblFalsch->text(), QStringLiteral("0  (0 %)"));
    EXPECT_EQ(result->lblTxtBearbeitungszeit->text(), QStringLiteral("Editing time: "));
    ASSERT_TRUE(result->grab().save(shotsDir() + QStringLiteral("/akm_result.png")));
    ASSERT_EQ(resultStore().StatRunCount(modAkM::TestId), 1);
    EXPECT_EQ(resultStore().StatRunDuration(modAkM::TestId, 0), 720);
    EXPECT_FLOAT_EQ(resultStore().StatRunResult(modAkM::TestId, 0), 100.0f);
    EXPECT_EQ(detailUpdates, 1);

    QTest::mouseClick(result->cmdSchliessen, Qt::LeftButton);
    EXPECT_FALSE(program().flags.TestRunning);
    flushDeletes();
    EXPECT_FALSE(akmModule().runWindowAkM());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(AkmRoad, NothingTickedScoresTheChangedBlocksOnly)
{
    const qint64 okAt = clock->nowMs();
    frmAkM* window = startRun("2");
    ASSERT_TRUE(window);
    // Two rounds of 59 s are judged in two minutes.
    int changed = 0;
    for (int round = 1; round <= 2; ++round) {
        timers->advance(3000 + 2000 + (round - 1) * RoundMs - (clock->nowMs() - okAt));
        for (const QString& variant : window->round().variants)
            for (int block = 1; block <= 3; ++block)
                changed += AkmBlockEqual(window->round().series, variant, window->pattern(), block) ? 0 : 1;
    }
    timers->advance(120000);
    ASSERT_TRUE(window->runEnded());
    // The changed blocks, left empty, are right; the equal ones wrong.
    EXPECT_EQ(window->anzahlRichtig(), changed);
    EXPECT_EQ(window->anzahlFalsch(), 24 - changed);
    const RunOutcome expected = AkmOutcome(ScoreAkm(changed, 24 - changed, 3, 2), 120, 120, 3, 2);
    EXPECT_EQ(akmModule().resultWindowAkM()->lblGesamtergebnis->text(), expected.overallText);
    EXPECT_FLOAT_EQ(resultStore().StatRunResult(modAkM::TestId, 0), float(expected.percent));
}

TEST_F(AkmRoad, ClicksWhileACharacterSoundsTakeEffectInTurnWhenItEnds)
{
    sound->timedMs = 500;
    frmAkM* window = startRun("2");
    ASSERT_TRUE(window);
    AkmSheetView* sheet = window->picHintergrund;
    // "ABC-DEF-GH": the first character sounds from 5000 ms for 500 ms, then the
    // 800 ms pause inside the block, then the second character from 6300 ms.
    timers->advance(3000 + 2000 + 200);
    ASSERT_EQ(sound->playedTimed.size(), 1);
    ASSERT_TRUE(window->announcing());
    // Twelve boxes clicked 100 ms apart, over the sound, the pause and the next sound.
    for (int column = 1; column <= 12; ++column) {
        click(window, 1, column);
        if (column == 1) {
            EXPECT_FALSE(sheet->ticked(1, 1)) << "not while the character sounds";
        }
        if (column < 12)
            timers->advance(100);
    }
    EXPECT_EQ(sound->playedTimed.size(), 2);
    EXPECT_TRUE(sheet->ticked(1, 1) && sheet->ticked(1, 3) && sheet->ticked(1, 11));
    EXPECT_FALSE(sheet->ticked(1, 12)) << "clicked while the second character sounds";
    // Two clicks on one box during a sound leave it as it was.
    click(window, 1, 1);
    click(window, 1, 1);
    timers->advance(500);
    EXPECT_FALSE(window->announcing());
    for (int column = 1; column <= 12; ++column)
        EXPECT_TRUE(sheet->ticked(1, column)) << column;

    // The next character follows the 800 ms pause inside the block. Exit clicked while
    // it sounds ends the run when it has ended, after the click before it; the click
    // after it goes with the run.
    timers->advance(800 - 1);
    EXPECT_EQ(sound->playedTimed.size(), 2);
    timers->advance(1);
    ASSERT_EQ(sound->playedTimed.size(), 3);
    click(window, 1, 4);
    clickExit(window);
    click(window, 1, 5);
    EXPECT_FALSE(window->runEnded()) << "not while the character sounds";
    timers->advance(500);
    ASSERT_TRUE(window->runEnded());
    EXPECT_FALSE(sheet->ticked(1, 4)) << "the click before Exit took effect";
    EXPECT_TRUE(sheet->ticked(1, 5)) << "the click after Exit went with the run";
}

// A double click on a box whose first press comes before a character starts to sound and
// whose second comes while it sounds ticks the box once, as the double click it was made
// as; a triple click so made ticks it twice. Presses as the window system sends them,
// each at its own time.
TEST_F(AkmRoad, ADoubleClickStraddlingACharactersStartTicksTheBoxOnce)
{
    sound->timedMs = 500;
    frmAkM* window = startRun("2");
    ASSERT_TRUE(window);
    AkmSheetView* sheet = window->picHintergrund;
    QWindow* handle = window->windowHandle();
    // As QTest sends them, but at the times given.
    const auto clickAt = [&](int column, ulong time) {
        const QPointF at = sheet->mapTo(window, AkmSheetView::cellRect(1, column).center());
        qt_handleMouseEvent(handle, at, handle->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
            QEvent::MouseButtonPress, {}, int(time));
        qt_handleMouseEvent(handle, at, handle->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
            QEvent::MouseButtonRelease, {}, int(time + 30));
    };
    const ulong t = 1500000000UL;
    // "ABC-DEF-GH": the first character sounds from 5000 ms for 500 ms, the second from
    // 6300 ms.
    timers->advance(3000 + 2000 - 100);
    ASSERT_FALSE(window->inBlockingWait());
    clickAt(1, t);
    ASSERT_TRUE(sheet->ticked(1, 1));
    timers->advance(100);
    ASSERT_TRUE(window->inBlockingWait());
    clickAt(1, t + 150);
    timers->advance(500);
    ASSERT_FALSE(window->inBlockingWait());
    EXPECT_TRUE(sheet->ticked(1, 1)) << "the double click ticked the box twice";

    timers->advance(700);
    ASSERT_FALSE(window->inBlockingWait());
    clickAt(2, t + 5000);
    ASSERT_TRUE(sheet->ticked(1, 2));
    timers->advance(100);
    ASSERT_TRUE(window->inBlockingWait());
    clickAt(2, t + 5150);
    clickAt(2, t + 5300);
    timers->advance(500);
    ASSERT_FALSE(window->inBlockingWait());
    EXPECT_FALSE(sheet->ticked(1, 2)) << "the triple click ticked the box other than twice";
    // Nothing else on the row was touched.
    for (int column = 3; column <= 12; ++column)
        EXPECT_FALSE(sheet->ticked(1, column)) << column;
}

// A clock tick that falls due while a character sounds comes when it has ended; over a run
// the clock still reaches 0 on time, within a character's length.
TEST_F(AkmRoad, AClockTickDueWhileACharacterSoundsComesAfterIt)
{
    sound->timedMs = 700;
    const qint64 okAt = clock->nowMs();
    frmAkM* window = startRun("2");
    ASSERT_TRUE(window);
    // The clock ticks every second from 3000 ms; the first character sounds from 5000 ms,
    // the second from 6500 ms to 7200 ms, over the tick due at 7000 ms.
    timers->advance(okAt + 7000 - 1 - clock->nowMs());
    ASSERT_TRUE(window->inBlockingWait());
    const QString before = window->lblZeit->text();
    timers->advance(100);
    EXPECT_EQ(window->lblZeit->text(), before) << "the clock ticked while the character sounded";
    timers->advance(150);
    ASSERT_FALSE(window->inBlockingWait());
    EXPECT_NE(window->lblZeit->text(), before) << "the tick did not come after the character";

    timers->advance(okAt + 3000 + 120000 - 1 - clock->nowMs());
    EXPECT_FALSE(window->runEnded()) << "the run ended early";
    timers->advance(700 + 1);
    EXPECT_TRUE(window->runEnded()) << "the clock lost time over the characters";
}

TEST_F(AkmRoad, ExitStopsTheSpeechAndBooksTheSecondsUsedOnce)
{
    sound->timedMs = 500;
    frmAkM* window = startRun("2");
    ASSERT_TRUE(window);
    timers->advance(3000 + 30000);
    const qsizetype spoken = sound->playedTimed.size();
    ASSERT_GT(spoken, 0);
    clickExit(window);
    ASSERT_TRUE(window->runEnded());
    ButtonClick(window, 202);
    timers->advance(200000);
    EXPECT_EQ(sound->playedTimed.size(), spoken) << "no character after the end";
    EXPECT_EQ(window->anzahlRichtig() + window->anzahlFalsch(), 0) << "the row in progress is not judged";
    frmAkMAuswertung* result = akmModule().resultWindowAkM();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->lblGesamtergebnis->text(), QStringLiteral("0 %"));
    EXPECT_EQ(result->lblZeilen->text(), QStringLiteral("0"));
    EXPECT_EQ(result->lblBearbeitungszeit->text(), QStringLiteral("0 Min."));
    ASSERT_EQ(resultStore().StatRunCount(modAkM::TestId), 1);
    EXPECT_EQ(resultStore().StatRunDuration(modAkM::TestId, 0), 30);
    EXPECT_EQ(detailUpdates, 1);
}

TEST_F(AkmRoad, ParticipantSendsTheDetailFields)
{
    program().flags.ACClientMode = true;
    participantTestNr = modAkM::TestId;
    participantConfig = QStringLiteral("150;0;0;1;3;"); // 150 s, shown as 2 minutes, run as given
    testRunner().StartTest(modAkM::TestId);
    frmAkM* window = akmModule().runWindowAkM();
    ASSERT_TRUE(window);
    EXPECT_FALSE(FindButton(window, 202));
    timers->advance(3000 + 149000);
    EXPECT_TRUE(sent.isEmpty());
    timers->advance(2000);
    ASSERT_EQ(sent.size(), 1);
    static const QRegularExpression message(QStringLiteral(
        "^0003:1;150;[0-9.]+;2 Min\\.\\|AB-CD-E\\|slow\\|\\d+\\|\\d+  \\([0-9.]+ %\\)\\|\\d+  \\([0-9.]+ %\\)\\|$"));
    EXPECT_TRUE(message.match(sent.first()).hasMatch()) << sent.first().toStdString();
    EXPECT_EQ(resultStore().StatRunCount(modAkM::TestId), 0);
}

TEST_F(AkmRoad, DialogChecksRestoresAndStoresWhatTheRunUses)
{
    IniFile(program().paths.SettingsFile).write(QStringLiteral("AkM"), akm_keys::Dauer, QStringLiteral("30"));
    program().SelectedTest = modAkM::TestId;
    testRunner().StartTest(modAkM::TestId);
    frmAkMStart* start = akmModule().startWindow();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->txtDauer->text(), StandardNumberText(0.5)) << "30 s show half a minute";

    struct Case {
        const char* typed;
        const char* message;
    } const cases[] = {
        { "0", "The test must take at least 2 minutes." },
        { "1", "The test must take at least 2 minutes." },
        { "101", "The test must take at most 100 minutes." },
    };
    for (const Case& c : cases) {
        messages.clear();
        start->txtDauer->clear();
        QTest::keyClicks(start->txtDauer, QString::fromLatin1(c.typed));
        QTest::mouseClick(start->cmdOK, Qt::LeftButton);
        EXPECT_EQ(messages, QStringList { QString::fromLatin1(c.message) }) << c.typed;
        EXPECT_TRUE(start->txtDauer->text().isEmpty());
        EXPECT_FALSE(akmModule().runWindow());
    }
    messages.clear();
    QTest::keyClicks(start->txtDauer, QStringLiteral("3x"));
    EXPECT_EQ(messages, QStringList { QStringLiteral("There are only numbers allowed for input.") });
    EXPECT_TRUE(start->txtDauer->text().isEmpty());

    // The slider moves one step towards "fast" with the Left key.
    auto faster = [start] {
        start->sldGeschwindigkeit->setFocus();
        QTest::keyClick(start->sldGeschwindigkeit, Qt::Key_Left);
    };
    QTest::mouseClick(start->optModus[0], Qt::LeftButton);
    QTest::mouseClick(start->chkZiffern, Qt::LeftButton);
    faster();
    EXPECT_EQ(start->sldGeschwindigkeit->value(), 1);
    EXPECT_FALSE(start->chkZiffern->isChecked());
    QTest::mouseClick(start->cmdPreSet, Qt::LeftButton);
    EXPECT_EQ(start->txtDauer->text(), QStringLiteral("10"));
    EXPECT_EQ(start->selectedPattern(), 3);
    EXPECT_TRUE(start->chkZiffern->isChecked());
    EXPECT_EQ(start->sldGeschwindigkeit->value(), 2);

    // Elsewhere on the controls than before, so that no click reads as a double click.
    QTest::mouseClick(start->optModus[0], Qt::LeftButton, {}, QPoint(8, 8));
    QTest::mouseClick(start->chkZiffern, Qt::LeftButton, {}, QPoint(8, 8));
    faster();
    start->txtDauer->clear();
    QTest::keyClicks(start->txtDauer, QStringLiteral("3"));
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    const IniFile ini(program().paths.SettingsFile);
    EXPECT_EQ(ini.read(QStringLiteral("AkM"), akm_keys::Dauer), QStringLiteral("180"));
    EXPECT_EQ(ini.read(QStringLiteral("AkM"), akm_keys::Groesse), QStringLiteral("0"));
    EXPECT_EQ(ini.read(QStringLiteral("AkM"), akm_keys::Ziffern), QStringLiteral("0"));
    EXPECT_EQ(ini.read(QStringLiteral("AkM"), akm_keys::KeineVokale), QStringLiteral("1"));
    EXPECT_EQ(ini.read(QStringLiteral("AkM"), akm_keys::Geschwindigkeit), QStringLiteral("1"));

    frmAkM* window = akmModule().runWindowAkM();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->blockmuster(), 0);
    EXPECT_EQ(window->ansagetempo(), 1);
    timers->advance(5000);
    EXPECT_EQ(window->lblZeit->text(), QStringLiteral("2:58"));
    EXPECT_EQ(window->round().series.size(), 5);
    for (QChar c : window->round().series)
        EXPECT_TRUE(c.isLetter() && !QStringLiteral("AEIOU").contains(c)) << QString(c).toStdString();
}

// A tick repaints its box, a new row the marker's old and new frame, the row after the
// tenth the cleared boxes: on the screen the sheet looks as a whole repaint draws it.
TEST_F(AkmRoad, TicksAndTheMarkerShowOnTheScreenAsAWholeRepaintDrawsThem)
{
    frmAkM* window = startRun("12");
    ASSERT_TRUE(window);
    const QRect sheet(window->picHintergrund->pos(), AkmSheetView::Size);
    const auto cellOnScreen = [&](int row, int column) {
        return AkmSheetView::cellRect(row, column).translated(sheet.topLeft());
    };
    // In the pause after the first character of the first round.
    timers->advance(3000 + 1000 + 1500);
    ASSERT_EQ(window->aktuelleZeile(), 1);
    const QImage before = onScreen(*window);
    ASSERT_FALSE(before.isNull());

    const int columns[] = { 1, 2, 6, 12 };
    for (int column : columns)
        click(window, 1, column);
    const QImage ticked = onScreen(*window);
    for (int column : columns) {
        ASSERT_TRUE(window->picHintergrund->ticked(1, column));
        EXPECT_FALSE(SamePixels(ticked, before, cellOnScreen(1, column))) << "box " << column << " shows no tick";
    }
    EXPECT_TRUE(SamePixels(ticked, painted(*window), sheet)) << "ticked";

    timers->advance(RoundMs);
    ASSERT_EQ(window->aktuelleZeile(), 2);
    EXPECT_TRUE(SamePixels(onScreen(*window), painted(*window), sheet)) << "the marker on row 2";

    // Row 10 judged, the sheet cleared, and the first character of the next round not
    // yet said.
    click(window, 2, 3);
    ASSERT_TRUE(window->picHintergrund->ticked(2, 3));
    timers->advance(9 * RoundMs - 1000);
    ASSERT_EQ(window->aktuelleZeile(), 1);
    ASSERT_FALSE(window->picHintergrund->ticked(2, 3));
    ASSERT_FALSE(window->picHintergrund->ticked(1, 1));
    EXPECT_TRUE(SamePixels(onScreen(*window), painted(*window), sheet)) << "cleared, the marker back on row 1";
}
