// Whole visual memory runs through the shared road (settings dialog, countdown, rounds of
// items and questions answered on the keyboard, evaluation, result window and booking),
// and the item pictures as the boxes show them.
#include "RoadFixture.h"

#include "families/vim/VimPictures.h"
#include "families/vim/VimScoring.h"
#include "families/vim/frmViM.h"
#include "families/vim/frmViMAuswertung.h"
#include "families/vim/frmViMStart.h"
#include "families/vim/modViM.h"

#include "core/ui/DrawnButton.h"
#include "platform/IniFile.h"
#include "registry/ResultStore.h"
#include "registry/TestRunner.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <set>

using namespace cv;
using namespace cv::test;

namespace {

// Converts Latin-1 literals into a QStringList, so expected settings rows, configuration fields
// and result fields can be written inline, e.g. texts({ "600", "45", "2", "3" }).
QStringList texts(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* t : list)
        out << QString::fromLatin1(t);
    return out;
}

// The one message every rejected free entry must produce on OK; the tests compare it with
// messages.last() and count messages to show that nothing else was reported.
const QString Invalid = QStringLiteral("At least one input is invalid.");

// Road fixture for the visual memory family: it passes 1616 to RoadFixture and uses the fixture's
// fake timers, collected messages, received configurations and screenshot folder.
class VimRoad : public RoadFixture {
protected:
    VimRoad()
        : RoadFixture(1616)
    {
    }
    // Closes the visual memory module's test, through the module and not through any window.
    void closeFamilies() override { vimModule().CloseTest(); }

    // Marks the test as selected before the runner starts it, then hands back the module's start
    // window; the result can be null, so every caller asserts on it first.
    frmViMStart* openDialog()
    {
        program().SelectedTest = modViM::TestId;
        testRunner().StartTest(modViM::TestId);
        return vimModule().startWindow();
    }

    // Clicks at a fixed point near the top-left corner instead of the widget centre, so for option
    // buttons the press lands at the same spot whatever the caption's length.
    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, 8)); }

    // Clears first, so the typed text replaces the previous attempt; keyClicks goes through the
    // box's own key handling, so any input filter would act on each character.
    static void type(QLineEdit* box, const char* text)
    {
        box->clear();
        QTest::keyClicks(box, QString::fromLatin1(text));
    }

    // Reads the four stored ViM values in the order duration, speed, picture kinds, level, which
    // is the order of every expected list passed to texts() below.
    QStringList stored()
    {
        const IniFile ini(program().paths.SettingsFile);
        QStringList values;
        for (const QString& key : { vim_keys::Duration, vim_keys::Speed, vim_keys::ImageTypes, vim_keys::Level })
            values << ini.read(QStringLiteral("ViM"), key);
        return values;
    }

    // Keys typed one per key poll (150 ms); 'R' is Return, 'B' Backspace, 'D' Delete.
    void typeKeys(frmViM* window, const QString& keys)
    {
        for (const QChar c : keys) {
            // Digits map by their offset from Key_0 ('7' gives Key_7); the letters R, B and D
            // replace that key below, and any other character would give an unrelated key.
            Qt::Key key = Qt::Key(Qt::Key_0 + (c.unicode() - '0'));
            if (c == QLatin1Char('R'))
                key = Qt::Key_Return;
            else if (c == QLatin1Char('B'))
                key = Qt::Key_Backspace;
            else if (c == QLatin1Char('D'))
                key = Qt::Key_Delete;
            QTest::keyClick(window, key);
            // Each key gets its own 150 ms poll, so it is read exactly once, and that time also
            // counts toward the booked test duration.
            timers->advance(150);
        }
    }

    // Finds the item that the given box asks about through abfrageIndex into the round history and
    // returns that item's number as text, so a test can type the right answer without knowing the
    // random draw.
    static QString askedNumber(const frmViM* window, int box)
    {
        return QString::number(window->run()->history()[std::size_t(window->run()->abfrageIndex(box))].number);
    }
};

} // namespace

TEST_F(VimRoad, DialogShowsTheDefaultsSwitchesFreeEntriesAndChecksOnOk)
{
    frmViMStart* start = openDialog();
    ASSERT_TRUE(start && start->isVisible());
    EXPECT_EQ(start->windowTitle(), QStringLiteral("Visual Memory Test"));
    EXPECT_EQ(start->fraGeschwindigkeit->title(), QStringLiteral("Time per round"));
    EXPECT_EQ(start->optGrafiken[0]->text().replace(QLatin1Char('\n'), QLatin1Char(' ')),
        QStringLiteral("both symbols and graphics"));
    // A new settings file: 8 minutes, 30 s per round (full speed factor), both kinds,
    // questions drawn at random.
    EXPECT_TRUE(start->optDauer[2]->isChecked());
    EXPECT_TRUE(start->optGeschwindigkeit[1]->isChecked());
    // While a preset speed is chosen, the free speed box stays disabled.
    EXPECT_FALSE(start->txtGeschwindigkeit->isEnabled());
    EXPECT_TRUE(start->optGrafiken[0]->isChecked());
    EXPECT_TRUE(start->optLevel[1]->isChecked());
    EXPECT_FALSE(start->sldLevel->isEnabled());
    ASSERT_TRUE(start->grab().save(shotsDir() + QStringLiteral("/vim_dialog.png")));

    // The fourth duration option is the free entry; choosing it enables the minutes box and its
    // label.
    click(start->optDauer[3]);
    EXPECT_TRUE(start->txtDauer->isEnabled());
    EXPECT_TRUE(start->lblMinuten->isEnabled());
    // No filter while typing; the check on OK shows one message and leaves the box.
    for (const char* bad : { "0", "547", "1.5", "-3" }) {
        type(start->txtDauer, bad);
        QTest::mouseClick(start->cmdOK, Qt::LeftButton);
        EXPECT_EQ(messages.last(), Invalid) << bad;
        EXPECT_EQ(start->txtDauer->text(), QString::fromLatin1(bad));
    }
    // Four bad entries give exactly four messages, and no run window opens.
    EXPECT_EQ(messages.size(), 4);
    EXPECT_FALSE(vimModule().runWindowViM());

    type(start->txtDauer, "10");
    click(start->optGeschwindigkeit[3]);
    // A speed of 61 is rejected, which adds the fifth message; 45 passes on the next OK.
    type(start->txtGeschwindigkeit, "61");
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    EXPECT_EQ(messages.size(), 5);
    type(start->txtGeschwindigkeit, "45");
    click(start->optGrafiken[2]);
    click(start->optLevel[0]);
    EXPECT_TRUE(start->sldLevel->isEnabled());
    // Two Right steps followed by a hover show the slider's value, 3, as its tooltip.
    QTest::keyClick(start->sldLevel, Qt::Key_Right);
    QTest::keyClick(start->sldLevel, Qt::Key_Right);
    QTest::mouseMove(start->sldLevel, QPoint(20, 8));
    EXPECT_EQ(start->sldLevel->toolTip(), QStringLiteral("3"));
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    EXPECT_EQ(messages.size(), 5);
    // The 10 free minutes are stored as 600 seconds (10 × 60), the third picture option as "2",
    // and the level as 3.
    EXPECT_EQ(stored(), texts({ "600", "45", "2", "3" }));
    ASSERT_TRUE(vimModule().runWindowViM());
    // Closing and flushing deferred deletes means the next openDialog builds a new start window
    // that is filled from the settings file.
    vimModule().CloseTest();
    flushDeletes();

    // Shown again as free entries; "Restore defaults" then stores the defaults.
    start = openDialog();
    ASSERT_TRUE(start);
    EXPECT_TRUE(start->optDauer[3]->isChecked());
    EXPECT_EQ(start->txtDauer->text(), QStringLiteral("10"));
    EXPECT_EQ(start->txtGeschwindigkeit->text(), QStringLiteral("45"));
    EXPECT_EQ(start->sldLevel->value(), 3);
    // "Restore defaults" reselects the preset options but leaves the old "10" in the now disabled
    // minutes box.
    QTest::mouseClick(start->cmdPreSet, Qt::LeftButton);
    EXPECT_EQ(start->txtDauer->text(), QStringLiteral("10"));
    EXPECT_FALSE(start->txtDauer->isEnabled());
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    // The defaults are stored as 480 seconds (8 × 60), 30 s, kind 0 and level 0.
    EXPECT_EQ(stored(), texts({ "480", "30", "0", "0" }));
}

TEST_F(VimRoad, ViewOnlyConfigurationLocksEverythingAndOkOnlyCloses)
{
    // In this mode the start form is fetched directly, without starting a test through the runner.
    program().flags.ACServerMode = true;
    vimModule().GetStartForm();
    frmViMStart* start = vimModule().startWindow();
    ASSERT_TRUE(start);
    // Fields in stored order; the trailing true makes the dialog view-only, and 600 seconds appear
    // as a free entry of 10 minutes.
    start->SetACConfig(texts({ "600", "45", "2", "4" }), true);
    EXPECT_TRUE(start->optDauer[3]->isChecked());
    EXPECT_EQ(start->txtDauer->text(), QStringLiteral("10"));
    // The free duration box becomes read-only, while the option buttons below are disabled.
    EXPECT_TRUE(start->txtDauer->isReadOnly());
    EXPECT_EQ(start->txtGeschwindigkeit->text(), QStringLiteral("45"));
    EXPECT_TRUE(start->optGrafiken[2]->isChecked());
    EXPECT_EQ(start->sldLevel->value(), 4);
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*> { start->optDauer[0], start->optGeschwindigkeit[3],
             start->optGrafiken[0], start->optLevel[0], start->optLevel[1] })
        EXPECT_FALSE(b->isEnabled());
    EXPECT_FALSE(start->sldLevel->isEnabled());
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    // OK in view-only mode sends no configuration and starts no run.
    EXPECT_TRUE(configs.isEmpty());
    EXPECT_FALSE(vimModule().runWindowViM());
}

TEST_F(VimRoad, RoundsAskEarlierItemsAndTypedNumbersAreJudged)
{
    frmViMStart* start = openDialog();
    ASSERT_TRUE(start);
    click(start->optDauer[0]); // 2 minutes
    click(start->optGeschwindigkeit[0]); // 20 s per round
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    frmViM* window = vimModule().runWindowViM();
    ASSERT_TRUE(window);

    // After the 3000 ms countdown the first round holds four items, one per box, in box order.
    timers->advance(3000); // the countdown; the first round
    ASSERT_TRUE(window->run());
    EXPECT_EQ(window->run()->history().size(), 4u);
    for (int b = 0; b < 4; ++b)
        EXPECT_EQ(window->lblZahl[std::size_t(b)]->text(), QString::number(window->run()->history()[std::size_t(b)].number));
    // Nothing is asked in the first two rounds.
    typeKeys(window, QStringLiteral("12R"));
    // The three keys above already used 450 ms, so this ends round 1 at exactly 20 s; round 2 adds
    // four more items, 8 in all.
    timers->advance(20000 - 450);
    EXPECT_EQ(window->run()->history().size(), 8u);
    EXPECT_EQ(window->lblZahl[2]->text(), window->run()->box(2).numberText);

    // Round 3 adds only two items (10 in all), because boxes 2 and 3 now hold questions.
    timers->advance(20000); // round 3: two questions
    ASSERT_EQ(window->run()->history().size(), 10u);
    EXPECT_EQ(window->lblZahl[2]->text(), QStringLiteral("?"));
    EXPECT_EQ(window->lblZahl[3]->text(), QStringLiteral("?"));
    // The question box shows the asked item's picture again.
    QImage again(VimBoxSize, QImage::Format_RGB32);
    Bild(again, window->run()->history()[std::size_t(window->run()->abfrageIndex(2))].picture);
    EXPECT_EQ(window->picture(2), again);
    ASSERT_TRUE(window->grab().save(shotsDir() + QStringLiteral("/vim_run.png")));

    // Box 2 right (after a slip cleared with Delete), box 3 with one digit: wrong.
    typeKeys(window, QStringLiteral("7D") + askedNumber(window, 2));
    EXPECT_EQ(window->lblZahl[2]->text(), askedNumber(window, 2));
    // After box 2 is submitted, 5 followed by Return submits box 3 with one digit.
    typeKeys(window, QStringLiteral("R5R"));
    EXPECT_EQ(window->lblZahl[3]->text(), QStringLiteral("5"));
    EXPECT_EQ(window->run()->anzahlRichtig(), 1);
    EXPECT_EQ(window->run()->anzahlFalsch(), 1);

    // Round 4 left unanswered; Exit in round 5 leaves its questions uncounted.
    timers->advance(20000);
    timers->advance(20000);
    EXPECT_EQ(window->run()->anzahlUnbeantwortet(), 2);
    // Exit stops every timer, including the key poll.
    ButtonClick(window, window->exitButtonId());
    EXPECT_EQ(timers->activeCount(), 0);

    frmViMAuswertung* result = vimModule().resultWindowViM();
    ASSERT_TRUE(result && result->isVisible());
    // Shares are taken over the four counted questions: 1 of 4 gives 25 %, 2 of 4 gives 50 %; the
    // overall result equals the share answered right.
    EXPECT_EQ(result->lblRichtige->text(), QStringLiteral("1 (25 %)"));
    EXPECT_EQ(result->lblFalsche->text(), QStringLiteral("1 (25 %)"));
    EXPECT_EQ(result->lblKeine->text(), QStringLiteral("2 (50 %)"));
    EXPECT_EQ(result->lblGesamtergebnis->text(), QStringLiteral("25 %"));
    EXPECT_EQ(result->lblDurchgang->text(), QStringLiteral("20 sec."));
    // The 81 booked seconds show as 1 minute.
    EXPECT_EQ(result->lblBearbeitungszeit->text(), QStringLiteral("1 min."));
    // Degree 0: the row is greyed and keeps "0".
    EXPECT_EQ(result->lblLevel->text(), QStringLiteral("0"));
    EXPECT_FALSE(result->lblLevel->isEnabled());
    EXPECT_FALSE(result->lblBeschriftung1->isEnabled());
    ASSERT_TRUE(result->grab().save(shotsDir() + QStringLiteral("/vim_result.png")));
    // Exactly one run is booked for this test id.
    ASSERT_EQ(resultStore().StatRunCount(modViM::TestId), 1);
    // Four rounds of 20 s and seven keys of 150 ms after the countdown.
    EXPECT_EQ(resultStore().StatRunDuration(modViM::TestId, 0), 81);
    EXPECT_FLOAT_EQ(resultStore().StatRunResult(modViM::TestId, 0), 25.0f);

    // Esc is not the Close button; Close ends the road.
    QTest::keyClick(result, Qt::Key_Escape);
    EXPECT_TRUE(vimModule().resultWindowViM());
    QTest::mouseClick(result->cmdSchliessen, Qt::LeftButton);
    // Close ends the road, so the test is no longer marked as running.
    EXPECT_FALSE(program().flags.TestRunning);
}

TEST_F(VimRoad, HeldDigitRepeatsUpToTwoDigitsAndTheKeypadPointClears)
{
    frmViMStart* start = openDialog();
    ASSERT_TRUE(start);
    click(start->optGeschwindigkeit[0]); // 20 s per round
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    frmViM* window = vimModule().runWindowViM();
    ASSERT_TRUE(window);
    // The 3000 ms countdown plus two rounds of 20 s; box 2 then holds the first question.
    timers->advance(3000 + 2 * 20000); // the countdown and two rounds without questions
    ASSERT_EQ(window->lblZahl[2]->text(), QStringLiteral("?"));

    // Held for half a second: typed at each 150 ms poll, the third time ignored.
    QTest::keyPress(window, Qt::Key_4);
    // 500 ms covers the polls at 150, 300 and 450 ms; a box takes at most two digits, so the third
    // poll adds nothing and "44" remains.
    timers->advance(500);
    QTest::keyRelease(window, Qt::Key_4);
    EXPECT_EQ(window->lblZahl[2]->text(), QStringLiteral("44"));
    // The keypad full stop (KeypadModifier) empties the box back to "?".
    QTest::keyClick(window, Qt::Key_Period, Qt::KeypadModifier);
    timers->advance(150);
    EXPECT_EQ(window->lblZahl[2]->text(), QStringLiteral("?"));
    // The number row's full stop is no key of this test.
    typeKeys(window, QStringLiteral("4"));
    QTest::keyClick(window, Qt::Key_Period);
    timers->advance(150);
    EXPECT_EQ(window->lblZahl[2]->text(), QStringLiteral("4"));
    // Nothing was submitted with Return, so neither counter has moved.
    EXPECT_EQ(window->run()->anzahlRichtig() + window->run()->anzahlFalsch(), 0);
}

TEST_F(VimRoad, InstructorsViewOfAStoredResultGreysNothing)
{
    program().flags.ACServerMode = true;
    // The instructor's view is reached through the base result window without a run.
    TestResultWindow* view = vimModule().GetResultForm();
    ASSERT_TRUE(view);
    // Seven display fields, with the level fourth and the no-answer count last.
    view->SetResultValues(texts({ "60 %", "8 min.", "30 sec.", "0", "30 (60 %)", "10 (20 %)", "10 (20 %)" }));
    frmViMAuswertung* result = vimModule().resultWindowViM();
    EXPECT_EQ(result->lblLevel->text(), QStringLiteral("0"));
    // Unlike the evaluation after a run, a level of 0 leaves the row enabled here.
    EXPECT_TRUE(result->lblLevel->isEnabled());
    EXPECT_EQ(result->lblKeine->text(), QStringLiteral("10 (20 %)"));
}

// ---------------------------------------------------------------------------------------
// Item pictures

namespace {

// The colour value "255" draws as pure red, because the lowest byte is red.
const QColor Red(255, 0, 0);

// Fills the box black before drawing, so any pixel that allWhite finds white was painted by Bild;
// Bild's other fields keep the VimPicture defaults.
QImage drawn(int typ, int ausrichtung = 0, const char* farbe = "255", int grafik = 0, const char* text = "")
{
    QImage box(VimBoxSize, QImage::Format_RGB32);
    box.fill(Qt::black);
    VimPicture p;
    p.typ = int16(typ);
    p.farbe = QString::fromLatin1(farbe);
    p.ausrichtung = int16(ausrichtung);
    p.grafikIndex = int16(grafik);
    p.text = QString::fromLatin1(text);
    Bild(box, p);
    return box;
}

// Both bounds are inclusive, matching QRect's right() and bottom(), which are left + width - 1 and
// top + height - 1.
bool allWhite(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white))
                return false;
    return true;
}

} // namespace

TEST(VimPictures, KindsOutsideTheTableAndOrientationsOutsideTheirRange)
{
    // Subtracting (1, 1) makes the inclusive rectangle end on the last pixel of the box.
    const QRect whole(QPoint(0, 0), VimBoxSize - QSize(1, 1));
    // Kinds -1, 18 and 100 each leave the whole box white.
    for (int typ : { -1, 18, 100 })
        EXPECT_TRUE(allWhite(drawn(typ), whole)) << typ;
    // Orientation 4 leaves these five kinds blank.
    for (int typ : { 2, 3, 9, 10, 14 })
        EXPECT_TRUE(allWhite(drawn(typ, 4), whole)) << typ;
    // Two forms: 1 and 3 alike, 0, 2 and any other value alike.
    for (int typ : { 5, 7, 12, 16 }) {
        EXPECT_EQ(drawn(typ, 1), drawn(typ, 3)) << typ;
        EXPECT_EQ(drawn(typ, 0), drawn(typ, 2)) << typ;
        EXPECT_EQ(drawn(typ, 0), drawn(typ, 7)) << typ;
        EXPECT_NE(drawn(typ, 0), drawn(typ, 1)) << typ;
    }
    // A crescent without a cut-out is the full disc.
    EXPECT_EQ(drawn(15, 9).pixelColor(65, 100), Red);
    EXPECT_EQ(drawn(15, 0).pixelColor(65, 100), QColor(Qt::white));
    // Every symbol keeps to the left 131 columns.
    for (int typ = 2; typ <= 17; ++typ)
        for (int o = 0; o < 4; ++o)
            EXPECT_TRUE(allWhite(drawn(typ, o), QRect(131, 0, 29, 135))) << typ << " " << o;
}

TEST(VimPictures, ShapesPointWhereTheirOrientationSays)
{
    // One pixel that must be red and one that must stay white for each kind and orientation.
    struct Probe {
        int typ, o;
        QPoint coloured, white;
    };
    const Probe probes[] = {
        { 2, 0, { 65, 16 }, { 65, 14 } }, // the upward tip at y = 16
        { 2, 1, { 110, 65 }, { 112, 65 } },
        { 2, 2, { 65, 110 }, { 65, 112 } },
        { 2, 3, { 20, 65 }, { 18, 65 } },
        { 9, 0, { 105, 25 }, { 25, 105 } }, // right-angle corner top right
        { 9, 2, { 25, 105 }, { 105, 25 } },
        { 10, 0, { 105, 25 }, { 85, 45 } }, // hollow inside
        { 3, 0, { 100, 30 }, { 68, 62 } }, // the notch on the hypotenuse
        { 11, 0, { 105, 65 }, { 65, 65 } }, // a ring, not filled
        { 13, 0, { 65, 65 }, { 65, 118 } },
        { 14, 0, { 65, 30 }, { 65, 100 } }, // curved side up
        { 14, 1, { 100, 65 }, { 30, 65 } },
        { 15, 1, { 110, 65 }, { 40, 65 } }, // crescent on the right
        { 16, 0, { 65, 95 }, { 65, 65 } }, // stripe falling through the centre
        { 17, 0, { 65, 12 }, { 65, 8 } },
        { 4, 0, { 65, 25 }, { 25, 25 } },
        { 6, 0, { 65, 65 }, { 65, 20 } },
    };
    for (const Probe& p : probes) {
        const QImage image = drawn(p.typ, p.o);
        EXPECT_EQ(image.pixelColor(p.coloured), Red) << p.typ << " " << p.o;
        EXPECT_EQ(image.pixelColor(p.white), QColor(Qt::white)) << p.typ << " " << p.o;
    }
    // The four item colours, lowest byte red.
    EXPECT_EQ(drawn(8, 0, "65280").pixelColor(65, 65), QColor(0, 255, 0));
    EXPECT_EQ(drawn(8, 0, "16711680").pixelColor(65, 65), QColor(0, 0, 255));
    EXPECT_EQ(drawn(8, 0, "65535").pixelColor(65, 65), QColor(255, 255, 0));
    // A colour that is no number draws no coloured step; the white stripe still runs.
    EXPECT_TRUE(allWhite(drawn(8, 0, "red"), QRect(0, 0, 160, 135)));
    EXPECT_TRUE(allWhite(drawn(16, 0, "red"), QRect(0, 0, 160, 135)));
}

TEST(VimPictures, NoStateCarriesOverFromOneCallToTheNext)
{
    // One box is reused with no refill between calls, so anything a call leaves behind would show
    // in the next comparison.
    QImage box(VimBoxSize, QImage::Format_RGB32);
    VimPicture ring;
    ring.typ = 11;
    ring.farbe = QStringLiteral("255");
    VimPicture disc;
    disc.typ = 13;
    disc.farbe = QStringLiteral("255");
    VimPicture triangle;
    triangle.typ = 9;
    triangle.farbe = QStringLiteral("255");
    VimPicture stored;
    stored.grafikIndex = 5;
    // A disc drawn over a ring equals a disc drawn on a fresh black box.
    Bild(box, ring);
    Bild(box, disc);
    EXPECT_EQ(box, drawn(13));
    // A default kind with a picture index draws a stored picture; the triangle after it still
    // equals a fresh one, so the stored picture is fully covered.
    Bild(box, stored);
    EXPECT_FALSE(allWhite(box, QRect(0, 0, 135, 135)));
    Bild(box, triangle);
    EXPECT_EQ(box, drawn(9));
}

TEST(VimPictures, LettersAndStoredPictures)
{
    // Letters in the text colour, whatever the colour value holds.
    const QImage letters = drawn(1, 0, "255", 0, "QX");
    EXPECT_EQ(letters, drawn(1, 0, "65280", 0, "QX"));
    bool black = false;
    for (int y = 0; y < 135 && !black; ++y)
        for (int x = 0; x < 160 && !black; ++x)
            black = letters.pixelColor(x, y) == QColor(Qt::black);
    EXPECT_TRUE(black);
    // The top 18 rows stay white above the letters.
    EXPECT_TRUE(allWhite(letters, QRect(0, 0, 160, 18)));

    // 182 distinct stored pictures, black, grey and white; 83 is lower and sits at the top.
    std::set<QByteArray> seen;
    for (int i = 0; i < VimStoredPictures; ++i) {
        const QImage& picture = VimStoredPicture(i);
        EXPECT_EQ(picture.size(), i == 83 ? QSize(135, 108) : QSize(135, 135)) << i;
        const QImage grey = picture.convertToFormat(QImage::Format_RGB32);
        seen.insert(QByteArray(reinterpret_cast<const char*>(grey.constBits()), int(grey.sizeInBytes())));
        // A grid of every seventh pixel is sampled; red, green and blue must match, which makes
        // each sample grey.
        for (int y = 0; y < picture.height(); y += 7)
            for (int x = 0; x < picture.width(); x += 7) {
                const QColor c = picture.pixelColor(x, y);
                ASSERT_TRUE(c.red() == c.green() && c.green() == c.blue()) << i;
            }
    }
    EXPECT_EQ(seen.size(), std::size_t(VimStoredPictures));
    // Index 182, one past the last stored picture, gives a null image.
    EXPECT_TRUE(VimStoredPicture(182).isNull());
    const QImage short83 = drawn(0, 0, "0", 83);
    // Picture 83 is 108 rows high, so rows 108 to 134 (27 rows) stay white below it.
    EXPECT_TRUE(allWhite(short83, QRect(0, 108, 160, 27)));
    EXPECT_FALSE(allWhite(short83, QRect(0, 0, 135, 108)));
    // An index past the stored pictures draws an all-white box.
    EXPECT_TRUE(allWhite(drawn(0, 0, "0", 182), QRect(0, 0, 160, 135)));
}
