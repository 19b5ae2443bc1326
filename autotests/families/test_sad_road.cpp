// Whole symbol addition runs through the shared road: settings dialog, search box, task
// lines, answers and line changes with their tone, evaluation, result window, booking
// and the seminar modes.
#include "FamilyRoadFixture.h"
#include "QueuedInput.h"

#include "families/sad/SadArt.h"
#include "families/sad/SadScoring.h"
#include "families/sad/SadViews.h"
#include "families/sad/frmSAd.h"
#include "families/sad/frmSAdAuswertung.h"
#include "families/sad/frmSAdStart.h"

#include "core/ui/DrawnButton.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

using namespace cv;
using namespace cv::test;

namespace {

// These give short access to the module's three windows. The run and result windows come back null
// once closed and flushed, as the checks after flushDeletes show.
frmSAdStart* dialog()
{
    return sadModule().startWindow();
}
frmSAd* runWindow()
{
    return sadModule().runWindowSAd();
}
frmSAdAuswertung* resultWindow()
{
    return sadModule().resultWindowSAd();
}

// Moves a run's virtual time on, in milliseconds from the end of the countdown. The
// clock (1000 ms) and the line timer (300 ms) fire in time order, the clock first when
// both fall due together (it was started first).
struct RunDriver {
    VirtualTimers& timers;
    // start is read when the driver is made, so the driver must be made right after the countdown
    // for the times below to count from there.
    qint64 start = timers.clock()->nowMs();

    qint64 now() const { return timers.clock()->nowMs() - start; }
    void runUntil(qint64 untilMs)
    {
        // A target already passed leaves time where it is. Time only moves forward.
        if (untilMs > now())
            timers.advance(untilMs - now());
    }
};

// Clicks, on the screen, the oval that answers group `group` of the current line right.
void answerRight(frmSAd* window, int group)
{
    const SadRun& run = window->run();
    const int line = run.aktuelleZeile();
    const int sum = run.groupSum(line, group);
    const int number = run.sheet().numbers[std::size_t(line - 1)][std::size_t(group - 1)];
    // Oval 1 answers a sum below the number, 2 an equal sum and 3 a sum above it, the rule
    // JudgeSadGroup counts as right.
    const int oval = sum < number ? 1 : sum == number ? 2 : 3;
    // The oval's rectangle is in the work area's coordinates, so the click goes to
    // picBearbeitungsbereich.
    QTest::mouseClick(window->picBearbeitungsbereich, Qt::LeftButton, {},
        SadWorkArea::ovalRect(line, group, oval).center());
}

} // namespace

TEST_F(FamilyRoad, SymbolAdditionRunThroughFifteenLineChangesIsBooked)
{
    // 9 is the id under which the run is booked and read back below.
    startFromList(9);
    frmSAdStart* start = dialog();
    ASSERT_TRUE(start);
    EXPECT_TRUE(start->isVisible());
    EXPECT_EQ(start->windowTitle(), QStringLiteral("Symbol Addition"));
    // Fresh settings are 8 minutes, 16 symbols, set 1 and rearranging on. OK stores them.
    EXPECT_EQ(start->txtDauer->text(), QStringLiteral("8"));
    EXPECT_EQ(start->txtAnzahlSymbole->text(), QStringLiteral("16"));
    EXPECT_EQ(start->selectedSet(), 1);
    EXPECT_TRUE(start->chkNeuAnordnen->isChecked());
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    EXPECT_EQ(readIni(QStringLiteral("SAd"), sad_keys::Symbole), QStringLiteral("16"));

    frmSAd* window = runWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    ASSERT_TRUE(FindButton(window, 1301));
    ASSERT_TRUE(FindButton(window, 1302));
    // Centred on the screen (182, 94 on a 1024 x 768 screen), the backdrop 70 pixels wider
    // on each side.
    const QPoint workAt((window->width() - 660) / 2, (window->height() - 580) / 2);
    EXPECT_EQ(window->picBearbeitungsbereich->pos(), workAt);
    EXPECT_EQ(window->picHintergrund->pos(), workAt - QPoint(70, 0));
    EXPECT_EQ(window->picSuchfeld->geometry(), QRect(69, 32, 522, 62));
    EXPECT_EQ(window->picBearbeitungsbereich->lblSuchfeld->text(), QStringLiteral("Search box"));
    EXPECT_EQ(window->picHintergrund->leftArrowPos(), QPoint(34, 116));
    EXPECT_EQ(window->picHintergrund->rightArrowPos(), QPoint(739, 116));
    // Before the countdown ends, the search box stays hidden and the clock shows the full 8
    // minutes.
    EXPECT_FALSE(window->picSuchfeld->isVisible());
    EXPECT_EQ(window->lblZeit->text(), QStringLiteral("8:00"));

    // Clicks during the countdown reach no oval.
    answerRight(window, 1);
    EXPECT_EQ(window->run().sheet().answers[0][0], 0);
    timers->advance(3000); // the countdown
    EXPECT_TRUE(window->picSuchfeld->isVisible());
    // After the countdown the line timer runs at 300 ms, so a line lasting 101 ticks takes 30300
    // ms.
    EXPECT_TRUE(window->tmrZeilenwechsel.isActive());
    EXPECT_EQ(window->tmrZeilenwechsel.interval(), 300);

    for (int group = 1; group <= 8; ++group)
        answerRight(window, group);
    QTest::mouseClick(
        window->picBearbeitungsbereich, Qt::LeftButton, {}, SadWorkArea::ovalRect(2, 1, 1).center());
    EXPECT_EQ(window->run().sheet().answers[1][0], 0) << "line 2 takes no clicks yet";
    ASSERT_TRUE(window->grab().save(shotsDir() + QStringLiteral("/sad_run.png")));

    // The tone of each change plays after the line is scored and before the next line.
    struct AtTone {
        qint64 ms;
        int line;
        int scored;
        int sheets;
        int arrowTop;
    };
    std::vector<AtTone> tones;
    RunDriver driver { *timers };
    // The hook runs when a tone is played synchronously. At that moment it records the time since
    // the countdown, the current line, the groups scored so far, the sheets built and the arrows'
    // top.
    sound->onSync = [&] {
        const SadRun& run = window->run();
        tones.push_back({ driver.now(), run.aktuelleZeile(),
            int(run.anzahlRichtig() + run.anzahlFalsch() + run.anzahlNichtBearbeitet()), run.sheetsBuilt(),
            window->picHintergrund->arrowTop() });
    };
    const SadSearchBox boxBefore = window->run().searchBox();
    driver.runUntil(30300);
    ASSERT_EQ(tones.size(), 1u) << "the first change on the 101st tick, at 30.3 s";
    EXPECT_EQ(tones[0].ms, 30300);
    EXPECT_EQ(window->run().anzahlRichtig(), 8);
    EXPECT_EQ(window->run().aktuelleZeile(), 2);
    EXPECT_EQ(window->picHintergrund->arrowTop(), 175);
    // Rearranging is on by default, so the change moves the pairs while each symbol keeps its
    // digit.
    EXPECT_NE(window->run().searchBox(), boxBefore) << "rearranged at the line change";
    for (const SadPair& p : boxBefore)
        EXPECT_EQ(SadDigitOf(window->run().searchBox(), p.symbol), p.digit);

    // 480000 ms is the whole 8 minutes. Changes fall every 30300 ms, so the 15th is at 454500, and
    // a 16th would come at 484800, after the end.
    driver.runUntil(480000);
    ASSERT_TRUE(window->runEnded());
    ASSERT_EQ(tones.size(), 15u);
    EXPECT_EQ(tones[14].ms, 454500);
    for (const QString& path : sound->playedSync)
        EXPECT_TRUE(path.endsWith(QStringLiteral("/snd/tones/newline.wav"))) << path.toStdString();
    EXPECT_TRUE(sound->played.isEmpty());
    // Change 8: line 8 scored, the arrows one step further, then the tone, then the sheet.
    EXPECT_EQ(tones[7].line, 8);
    // At change 8, all 64 groups (8 lines × 8) are scored and the arrows stand at 116 + 8 × 59 =
    // 588.
    EXPECT_EQ(tones[7].scored, 64);
    EXPECT_EQ(tones[7].sheets, 1);
    EXPECT_EQ(tones[7].arrowTop, 116 + 8 * 59);
    EXPECT_EQ(window->run().sheetsBuilt(), 2);
    EXPECT_EQ(window->run().aktuelleZeile(), 8) << "the run ends in line 8 of the second sheet";
    EXPECT_EQ(window->lblZeit->text(), QStringLiteral("0:00"));
    // Every timer of the window is stopped at the end.
    for (RunTimer* timer : window->timers())
        EXPECT_FALSE(timer->isActive());

    // The 15 changes scored 15 lines, 120 groups: 8 right and 112 unanswered. The unscored last
    // line adds nothing. Raising gives 112 / 2 = 56 wrong.
    const RunOutcome expected = SadOutcome(ScoreSad(8, 0, 112, 16), 480, 480);
    EXPECT_EQ(window->run().anzahlFalsch(), 56) << "the raise is the run's wrong count";
    frmSAdAuswertung* result = resultWindow();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->isVisible());
    EXPECT_EQ(result->windowTitle(), QStringLiteral("Corvana Training Software - Analysis"));
    EXPECT_EQ(result->lblGesamtergebnis->text(), expected.overallText);
    // Lines are (8 + 56 + 112) / 8 = 22, and the wrong share is 56 / 176 = 31.8 %.
    EXPECT_EQ(result->lblZeilen->text(), QStringLiteral("22"));
    EXPECT_EQ(result->lblAufgaben->text(), expected.details.at(1));
    EXPECT_EQ(result->lblRichtig->text(), expected.details.at(2));
    EXPECT_EQ(result->lblFalsch->text(), QStringLiteral("56  (31.8 %)"));
    EXPECT_EQ(result->lblNichtBearbeitet->text(), expected.details.at(4));
    ASSERT_TRUE(result->grab().save(shotsDir() + QStringLiteral("/sad_result.png")));
    ASSERT_EQ(resultStore().StatRunCount(9), 1);
    EXPECT_EQ(resultStore().StatRunDuration(9, 0), 480);
    EXPECT_FLOAT_EQ(resultStore().StatRunResult(9, 0), float(expected.percent));
    // The details were updated once, and input stays blocked after the end.
    EXPECT_EQ(detailUpdates, 1);
    EXPECT_TRUE(window->inputBlocked());

    QTest::mouseClick(result->cmdSchliessen, Qt::LeftButton);
    EXPECT_FALSE(program().flags.TestRunning);
    // Closing the result window ends the test. After flushDeletes, neither window is left.
    EXPECT_EQ(activations, 1);
    flushDeletes();
    EXPECT_FALSE(runWindow());
    EXPECT_FALSE(resultWindow());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(FamilyRoad, SymbolAdditionExitBooksTheSecondsUsed)
{
    startFromList(9);
    QTest::mouseClick(dialog()->cmdOK, Qt::LeftButton);
    frmSAd* window = runWindow();
    timers->advance(3000); // the countdown
    // Counting from the countdown's end, changes fall at k × 30300 ms, so six have passed by
    // 181800 and the seventh would come at 212100. The exit then books 200 seconds.
    RunDriver { *timers }.runUntil(200000);
    ButtonClick(window, 1302);
    EXPECT_TRUE(window->runEnded());
    timers->advance(1000); // no line change after the end
    ASSERT_EQ(resultStore().StatRunCount(9), 1);
    EXPECT_EQ(resultStore().StatRunDuration(9, 0), 200);
    // 6 lines scored, all empty: 48 unanswered, 24 wrong.
    EXPECT_EQ(window->run().anzahlNichtBearbeitet(), 48);
    // Six empty lines give 48 unanswered, raised to 24 wrong, and 24 of 72 is 33.3 %. There is one
    // tone per change.
    EXPECT_EQ(resultWindow()->lblFalsch->text(), QStringLiteral("24  (33.3 %)"));
    EXPECT_EQ(sound->playedSync.size(), 6);
}

namespace {
// The first pixel row of dark ink inside `columns` of the band `rows` of the image, or -1.
int inkTop(const QImage& image, int left, int right, int top, int bottom)
{
    // Scans the rows top-down and each row left to right. A lightness below 110 counts as ink.
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (QColor(image.pixel(x, y)).lightness() < 110)
                return y;
    return -1;
}
} // namespace

TEST_F(FamilyRoad, SymbolAdditionResultCaptionsStandOnTheirValuesRows)
{
    startFromList(9);
    frmSAdStart* start = dialog();
    EXPECT_EQ(start->windowType(), Qt::Tool) << "no task-bar entry";
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    frmSAd* window = runWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowType(), Qt::Tool) << "no task-bar entry";
    timers->advance(3000); // the countdown
    RunDriver { *timers }.runUntil(100000);
    ButtonClick(window, 1302);
    frmSAdAuswertung* result = resultWindow();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->windowType(), Qt::Tool) << "no task-bar entry";

    // Each caption's text stands on the same pixel row as its value's text.
    QGroupBox* frame = result->fraTxtErgebnis;
    // The frame is grabbed once, and the labels' positions are used as coordinates inside this
    // picture.
    const QImage shot = frame->grab().toImage();
    ASSERT_TRUE(result->grab().save(shotsDir() + QStringLiteral("/sad_result.png")));
    const std::pair<QLabel*, QLabel*> rows[] = { { result->lblTxtBearbeiteteZeilen, result->lblZeilen },
        { result->lblTxtBearbeiteteAufgabenProZeile, result->lblAufgaben },
        { result->lblTxtRichtigeEingaben, result->lblRichtig },
        { result->lblTxtFalscheEingaben, result->lblFalsch },
        { result->lblTxtNichtBearbeitet, result->lblNichtBearbeitet },
        { result->lblTxtGesamtergebnis, result->lblGesamtergebnis } };
    for (const auto& [caption, value] : rows) {
        const int top = value->y();
        ASSERT_EQ(caption->y(), top);
        // The caption is searched in its first 60 columns and the value in its last 20, both over
        // 17 rows from the shared top, so the first ink rows of the two texts can be compared.
        const int captionInk = inkTop(shot, caption->x(), caption->x() + 60, top, top + 17);
        const int valueInk
            = inkTop(shot, value->x() + value->width() - 20, value->x() + value->width(), top, top + 17);
        ASSERT_GE(captionInk, 0) << caption->text().toStdString();
        ASSERT_GE(valueInk, 0) << value->text().toStdString();
        EXPECT_EQ(captionInk, valueInk) << caption->text().toStdString();
    }
    result->close();
}

TEST_F(FamilyRoad, SymbolAdditionDialogChecksAndInstructorConfigurations)
{
    startFromList(9);
    frmSAdStart* start = dialog();
    ASSERT_TRUE(start->grab().save(shotsDir() + QStringLiteral("/sad_start.png")));
    // The dialog's handlers are called directly, and each refusal adds one message.
    start->txtAnzahlSymbole->clear();
    start->cmdOK_Click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.last(), QStringLiteral("The number of the symbols must be at least 9."));
    start->txtAnzahlSymbole->setText(QStringLiteral("21"));
    start->cmdOK_Click();
    EXPECT_EQ(messages.last(), QStringLiteral("The number of the symbols must be at most 20."));
    // A refused count is emptied.
    EXPECT_TRUE(start->txtAnzahlSymbole->text().isEmpty());
    start->txtDauer->setFocus();
    // A letter is refused as it is typed, before OK is pressed.
    QTest::keyClicks(start->txtDauer, QStringLiteral("x"));
    EXPECT_EQ(messages.last(), QStringLiteral("There are only numbers allowed for input."));
    start->txtDauer->setText(QStringLiteral("0"));
    start->txtAnzahlSymbole->setText(QStringLiteral("20"));
    start->cmdOK_Click();
    EXPECT_EQ(messages.last(), QStringLiteral("The test must take at least 1 minute."));
    // With 0 minutes and 20 symbols the duration message is given, and no run starts.
    EXPECT_FALSE(runWindow());

    // Restore defaults, then another set and no rearranging.
    start->optSymbolsatz[2]->setChecked(true);
    // Restoring the defaults also resets the set chosen before it to set 1.
    start->cmdPreSet_Click();
    EXPECT_EQ(start->txtDauer->text(), QStringLiteral("8"));
    EXPECT_EQ(start->txtAnzahlSymbole->text(), QStringLiteral("16"));
    EXPECT_EQ(start->selectedSet(), 1);
    QTest::mouseClick(start->optSymbolsatz[2], Qt::LeftButton);
    start->chkNeuAnordnen->setChecked(false);
    start->txtAnzahlSymbole->setText(QStringLiteral("12"));
    // Set 2, no rearranging and 12 symbols start the run and are stored.
    start->cmdOK_Click();
    ASSERT_TRUE(runWindow());
    EXPECT_EQ(runWindow()->symbolSet(), 2);
    EXPECT_EQ(runWindow()->run().symbols(), 12);
    EXPECT_FALSE(runWindow()->run().rearrange());
    EXPECT_EQ(readIni(QStringLiteral("SAd"), sad_keys::Symbolsatz), QStringLiteral("2"));
    EXPECT_EQ(readIni(QStringLiteral("SAd"), sad_keys::NeuAnordnen), QStringLiteral("0"));
    // Aborting and flushing removes the run. Reopening then shows the stored set.
    testRunner().AbortTest(9);
    flushDeletes();

    startFromList(9);
    EXPECT_EQ(dialog()->selectedSet(), 2) << "the saved set";
    dialog()->close();
    flushDeletes();

    program().flags.ACServerMode = true;
    // In server mode GetStartForm opens the dialog for editing. mid(0, 4) drops the empty field
    // after the last ';'.
    auto* edit = static_cast<frmSAdStart*>(sadModule().GetStartForm());
    edit->SetACConfig(QStringLiteral("480;16;1;1;").split(QLatin1Char(';')).mid(0, 4));
    edit->cmdOK_Click();
    // OK sends the configuration string, rebuilt unchanged.
    EXPECT_EQ(configs, QStringList { QStringLiteral("480;16;1;1;") });
    flushDeletes();

    auto* view = static_cast<frmSAdStart*>(sadModule().GetStartForm());
    view->SetACConfig(QStringLiteral("300;9;0;0;").split(QLatin1Char(';')).mid(0, 4), true);
    // View mode shows 300 seconds as 5 minutes, set 0 and rearranging off, with the fields locked.
    EXPECT_EQ(view->txtDauer->text(), QStringLiteral("5"));
    EXPECT_EQ(view->txtAnzahlSymbole->text(), QStringLiteral("9"));
    EXPECT_EQ(view->selectedSet(), 0);
    EXPECT_FALSE(view->chkNeuAnordnen->isChecked());
    EXPECT_FALSE(view->optSymbolsatz[1]->isEnabled());
    EXPECT_TRUE(view->txtDauer->isReadOnly());
    view->txtAnzahlSymbole->setText(QStringLiteral("3"));
    view->cmdOK_Click();
    // Changing a field to 3 and pressing OK sends nothing and raises no message. The count stays
    // at the four messages from the dialog checks above.
    EXPECT_EQ(configs.size(), 1) << "view only: OK only closes";
    EXPECT_EQ(messages.size(), 4);
    flushDeletes();

    // The count as received, the set and the box from the fields read as whole numbers.
    view = static_cast<frmSAdStart*>(sadModule().GetStartForm());
    view->SetACConfig(
        { QStringLiteral("480"), QStringLiteral("09"), QStringLiteral("2.0"), QStringLiteral("2") }, true);
    // The count is shown as received, "09". "2.0" selects set 2, and a rearranging field of "2"
    // leaves the box partly checked.
    EXPECT_EQ(view->txtAnzahlSymbole->text(), QStringLiteral("09"));
    EXPECT_EQ(view->selectedSet(), 2);
    EXPECT_EQ(view->chkNeuAnordnen->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(view->txtAnzahlSymbole->isReadOnly());
    EXPECT_FALSE(view->chkNeuAnordnen->isEnabled());
    EXPECT_EQ(messages.size(), 4);
}

TEST_F(FamilyRoad, SymbolAdditionParticipantRunAndRefusedConfigurations)
{
    // As a participant, the run starts from the received string without the dialog, and 1301 is
    // absent.
    program().flags.ACClientMode = true;
    participantTestNr = 9;
    participantConfig = QStringLiteral("300;9;0;0;");
    testRunner().StartTest(9);
    EXPECT_FALSE(dialog() && dialog()->isVisible());
    frmSAd* window = runWindow();
    ASSERT_TRUE(window);
    EXPECT_FALSE(FindButton(window, 1301));
    EXPECT_EQ(window->run().symbols(), 9);
    EXPECT_EQ(window->symbolSet(), 0);
    EXPECT_FALSE(window->run().rearrange());
    // Nine symbols in set 0 give a 319 by 56 search box.
    EXPECT_EQ(window->picSuchfeld->size(), QSize(319, 56));
    timers->advance(3000); // the countdown
    const SadSearchBox box = window->run().searchBox();
    RunDriver driver { *timers };
    driver.runUntil(100000);
    EXPECT_EQ(window->run().aktuelleZeile(), 4);
    EXPECT_EQ(window->run().searchBox(), box) << "no rearranging within a sheet";
    // By 300000 ms nine changes have passed, the eighth building the second sheet.
    driver.runUntil(300000);
    ASSERT_TRUE(window->runEnded());
    EXPECT_EQ(window->run().sheetsBuilt(), 2);
    ASSERT_EQ(sent.size(), 1);
    // Nine lines scored, all empty: 72 unanswered, raised to 36 wrong, 13.5 lines.
    const RunOutcome expected = SadOutcome(ScoreSad(0, 0, 72, 9), 300, 300);
    EXPECT_EQ(sent.first(), ParticipantResultMessage(9, expected));
    EXPECT_TRUE(sent.first().startsWith(QStringLiteral("0003:9;300;0;13.5|")));
    // A participant's result is sent, not booked. No result window opens and no setting is
    // written.
    EXPECT_EQ(resultStore().StatRunCount(9), 0);
    EXPECT_FALSE(resultWindow());
    EXPECT_EQ(readIni(QStringLiteral("SAd"), sad_keys::Dauer), QString());
    // The unloader timer is fired by hand, and after the flush no run window is left.
    frmTools::instance().tmrFormUnloader_Timer();
    flushDeletes();
    EXPECT_FALSE(runWindow());

    // A set that has no option in the dialog never starts.
    participantConfig = QStringLiteral("480;16;5;1;");
    // Set 5 is refused with one message. No run starts and nothing more is sent.
    testRunner().StartTest(9);
    EXPECT_FALSE(runWindow());
    EXPECT_FALSE(program().flags.TestRunning);
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(sent.size(), 1);
}

TEST_F(FamilyRoad, SymbolAdditionDetailsPicture)
{
    // The run window rendered with 480 seconds fills a 1024 by 768 picture, while the details
    // picture is 200 by 150.
    const QPixmap window = frmSAd(sadModule()).renderPicture(480);
    EXPECT_EQ(window.size(), QSize(1024, 768));
    const QPixmap picture = sadModule().detailsPicture();
    EXPECT_EQ(picture.size(), QSize(200, 150));
    ASSERT_TRUE(picture.save(shotsDir() + QStringLiteral("/sad_screenshot.png")));
    // The dark backdrop shows beside the white work area.
    const QImage image = window.toImage();
    EXPECT_EQ(image.pixelColor(150, 400), QColor(64, 64, 64));
    EXPECT_EQ(image.pixelColor(512, 660), QColor(Qt::white));
}

namespace cv::test {

TEST(SadArt, PicturesOfTheirSizes)
{
    for (int set = 0; set < 3; ++set) {
        for (int i = 0; i < SadSymbolCount; ++i) {
            const QPixmap& picture = SadSymbolPicture(set, i);
            // Set 0's pictures are 17 by 17, except picture 16 at 18 by 17. Sets 1 and 2 are 19 by
            // 19.
            const QSize expected = set == 0 ? QSize(i == 16 ? 18 : 17, 17) : QSize(19, 19);
            ASSERT_EQ(picture.size(), expected) << set << " " << i;
            // Black on white: some dark pixel in every picture.
            const QImage image = picture.toImage();
            bool ink = false;
            // The scan stops at the first pixel whose gray value is below 128.
            for (int y = 0; y < image.height() && !ink; ++y)
                for (int x = 0; x < image.width() && !ink; ++x)
                    ink = qGray(image.pixel(x, y)) < 128;
            ASSERT_TRUE(ink) << set << " " << i;
        }
    }
    // Two pictures of a set never look the same.
    for (int set = 0; set < 3; ++set)
        for (int i = 0; i < SadSymbolCount; ++i)
            for (int j = i + 1; j < SadSymbolCount; ++j)
                ASSERT_NE(SadSymbolPicture(set, i).toImage(), SadSymbolPicture(set, j).toImage())
                    << set << ":" << i << "/" << j;
    // The oval pictures for false and true differ at the same 19 by 19 size. The arrow picture is
    // 26 by 26.
    EXPECT_EQ(SadOvalPicture(false).size(), QSize(19, 19));
    EXPECT_NE(SadOvalPicture(false).toImage(), SadOvalPicture(true).toImage());
    EXPECT_EQ(SadArrowPicture(true).size(), QSize(26, 26));
}

} // namespace cv::test


// The line tone blocks input for its length, but the line change returns at once so the
// window's loop (clock, line timer, repaints) goes on meanwhile.
// The clock runs out while the new line's tone is read (its play waits for the read-ahead,
// the clock running on): the run has ended when the play returns, and no timer of it is
// left running.
TEST_F(FamilyRoad, SymbolAdditionRunEndingWhileTheLineToneIsReadLeavesNoTimer)
{
    // Timed tones last 150 ms, and the run is set to 1 minute.
    sound->timedMs = 150;
    startFromList(9);
    dialog()->txtDauer->setText(QStringLiteral("1"));
    QTest::mouseClick(dialog()->cmdOK, Qt::LeftButton);
    // The QPointer turns null if the window is deleted meanwhile, so the checks on it are guarded.
    QPointer<frmSAd> window = runWindow();
    ASSERT_TRUE(window);
    bool endedInTheRead = false;
    // While the first tone is read, the hook turns the event loop up to ten times, moving time
    // 5000 ms each turn. The tone starts 30300 ms after the countdown, so the 60000 ms end is
    // passed within six turns.
    sound->onTimed = [&](const QString&) {
        int turns = 0;
        runLoopWithoutUserInput([&] {
            timers->advance(5000);
            return ++turns < 10;
        });
        endedInTheRead = window && window->runEnded();
    };
    timers->advance(3000); // the countdown
    RunDriver { *timers }.runUntil(30300);
    ASSERT_EQ(sound->playedTimed.size(), 1);
    ASSERT_TRUE(endedInTheRead) << "the clock did not run out while the tone was read";
    if (window) {
        EXPECT_FALSE(window->tmrTonEnde.isActive()) << "the tone's end was timed after the end of the run";
    }
    // No virtual timer is left active, and the run is booked once.
    EXPECT_EQ(timers->activeCount(), 0);
    EXPECT_EQ(resultStore().StatRunCount(9), 1);
}

TEST_F(FamilyRoad, SymbolAdditionLineToneBlocksInputWithoutHoldingTheLoop)
{
    sound->timedMs = 150;
    startFromList(9);
    QTest::mouseClick(dialog()->cmdOK, Qt::LeftButton);
    frmSAd* window = runWindow();
    timers->advance(3000); // the countdown
    RunDriver driver { *timers };
    driver.runUntil(30300);
    ASSERT_EQ(sound->playedTimed.size(), 1);
    // The tone is played as timed, not synchronously.
    EXPECT_TRUE(sound->playedSync.isEmpty()) << "the tone is not played synchronously";
    EXPECT_TRUE(sound->playedTimed[0].endsWith(QStringLiteral("/snd/tones/newline.wav")));

    // During the tone: line 1 is scored, line 2 is not yet current and nothing takes clicks.
    EXPECT_TRUE(window->inputBlocked());
    EXPECT_EQ(window->run().aktuelleZeile(), 1);
    EXPECT_EQ(window->run().anzahlNichtBearbeitet(), 8);
    EXPECT_TRUE(window->tmrTonEnde.isActive());
    EXPECT_EQ(window->tmrTonEnde.interval(), 150);
    QTest::mouseClick(
        window->picBearbeitungsbereich, Qt::LeftButton, {}, SadWorkArea::ovalRect(2, 1, 1).center());
    EXPECT_EQ(window->run().sheet().answers[1][0], 0);
    // The clock still ticks while the tone plays.
    const QString clockBefore = window->lblZeit->text();
    // Calling the clock's handler directly changes the shown time while input is blocked.
    window->tmrZeitgeber_Timer();
    EXPECT_NE(window->lblZeit->text(), clockBefore);

    // After the tone: line 2 is current and takes clicks.
    timers->advance(150);
    EXPECT_FALSE(window->inputBlocked());
    EXPECT_EQ(window->run().aktuelleZeile(), 2);
    QTest::mouseClick(
        window->picBearbeitungsbereich, Qt::LeftButton, {}, SadWorkArea::ovalRect(2, 1, 1).center());
    EXPECT_EQ(window->run().sheet().answers[1][0], 1);

    // The run is ended through the exit button, and the result window is closed.
    ButtonClick(window, 1302);
    resultWindow()->close();
}
