// The drawn areas, pictures and answer buttons that take the mouse as controls do, with
// input sent as the window system sends it (to the run window's QWindow, in window
// coordinates). A click is the left button pressed and released over the same element:
// it acts once; a press dragged off its element and released over another clicks
// neither; the right button clicks nothing. The second press of a double click is a
// click only on a command button: on labels, images and picture boxes it is their double
// click, so a double click acts once there and a triple click twice. A picture with a
// pressed look shows it from the press of any button to its release.
#include "FamilyCasePrinters.h"
#include "RoadFixture.h"

#include "families/abq/AbqSheetView.h"
#include "families/abq/frmABQ.h"
#include "families/akm/AkmSheetView.h"
#include "families/akm/frmAkM.h"
#include "families/common/ClickLabel.h"
#include "families/common/SettingsDialogBase.h"
#include "families/kre/frmKRe.h"
#include "families/mic/frmMIC.h"
#include "families/mic/frmMICStart.h"
#include "families/mtc/frmMTC.h"
#include "families/mtc/frmMTCStart.h"
#include "families/rpt/frmRPT.h"
#include "families/sad/SadViews.h"
#include "families/sad/frmSAd.h"
#include "families/ta/frmWisTextaufgaben.h"
#include "families/wsu/frmWSu.h"

#include "core/ui/DrawnButton.h"
#include "registry/TestTable.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QWindow>

#include <algorithm>

namespace cv::test {

namespace {

// The start button, the settings dialog with its values (after `edit`), OK.
class ClickRoad : public RoadFixture {
public:
    ClickRoad()
        : RoadFixture(4711)
    {
    }
    void advance(qint64 ms) { timers->advance(ms); }

    static RunWindowBase* openRun(int16 id, void (*edit)(SettingsDialogBase*) = nullptr)
    {
        auto& module = *static_cast<TestModuleBase*>(familyTable().family(id));
        program().SelectedTest = id;
        testRunner().StartTest(id);
        SettingsDialogBase* dialog = module.startForm();
        if (!dialog)
            return nullptr;
        if (edit)
            edit(dialog);
        QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
        flushDeletes();
        return module.runWindow();
    }

protected:
    void closeFamilies() override
    {
        for (TestModuleBase* module : registeredFamilies())
            module->CloseTest();
    }
};

struct ClickArea {
    const char* name;
    int16 id;
    // The settings dialog's values, or nullptr for its defaults.
    void (*edit)(SettingsDialogBase* dialog);
    // After the settings dialog's OK: brings the run to where the area takes clicks.
    void (*ready)(ClickRoad& road, RunWindowBase* window);
    // An element and another one, in window coordinates.
    QPoint (*element)(RunWindowBase* window);
    QPoint (*other)(RunWindowBase* window);
    // What the clicks on the element have done since `ready`: 0 before the first. A mark
    // that each click toggles shows their number modulo 2, a count shows it whole.
    int (*state)(RunWindowBase* window);
    bool toggles;
    // A command button takes the second press of a double click as a click of its own.
    bool commandButton;

    int after(int clicks) const { return toggles ? clicks % 2 : clicks; }
};

template <class Window> Window* as(RunWindowBase* window)
{
    return static_cast<Window*>(window);
}

// A point of `widget` in the run window's coordinates.
QPoint inWindow(RunWindowBase* window, const QWidget* widget, QPoint local)
{
    return widget->mapTo(window, local);
}

QPoint centreOf(RunWindowBase* window, const QWidget* widget)
{
    return inWindow(window, widget, widget->rect().center());
}

// The clicks on review filter 2 while it is the filter shown.
int filterClicks = 0;

template <class Window> void countFilterClicks(RunWindowBase* window)
{
    filterClicks = 0;
    auto* label = qobject_cast<ClickLabel*>(as<Window>(window)->lblLsgAufgabeAnzeigen[2]);
    ASSERT_TRUE(label);
    QObject::connect(label, &ClickLabel::clicked, label, [] { ++filterClicks; });
}

template <class Window> int filterTwoClicks(RunWindowBase* window)
{
    return as<Window>(window)->optLsgAufgabeAnzeigen[2]->isChecked() ? filterClicks : 0;
}

template <class Window> QPoint filterLabel(RunWindowBase* window, int i)
{
    return centreOf(window, as<Window>(window)->lblLsgAufgabeAnzeigen[std::size_t(i)]);
}

class ClickAreaRoad : public ClickRoad, public ::testing::WithParamInterface<ClickArea> { };

// The spoken numbers on the first level.
void micWithAcoustics(SettingsDialogBase* dialog)
{
    auto* start = static_cast<frmMICStart*>(dialog);
    QTest::mouseClick(start->optModus[0], Qt::LeftButton, {}, QPoint(6, 8));
    if (!start->chkAkustik->isChecked())
        QTest::mouseClick(start->chkAkustik, Qt::LeftButton, {}, QPoint(6, 8));
}

// Three numbers said: the red and the green button take answers.
constexpr qint64 MicAnswersMs = 3000 + 50 + 3 * MicAcousticMs;

int micAnswers(RunWindowBase* w)
{
    return int(as<frmMIC>(w)->acoustics().right + as<frmMIC>(w)->acoustics().wrong);
}

int wsuAnswers(RunWindowBase* w)
{
    return as<frmWSu>(w)->richtigeEingaben() + as<frmWSu>(w)->falscheEingaben();
}

int abqMarks(RunWindowBase* w)
{
    const AbqSheet& sheet = as<frmABQ>(w)->sheet();
    int marked = 0;
    for (int i = 0; i < sheet.size(); ++i)
        marked += sheet.isMarked(i) ? 1 : 0;
    return marked;
}

const ClickArea areas[] = {
    // The letter cells (labels).
    { "ABQ", test_ids::ABQ, nullptr, [](ClickRoad& road, RunWindowBase*) { road.advance(3000); },
        [](RunWindowBase* w) {
            return inWindow(w, as<frmABQ>(w)->picHintergrund, AbqSheetView::cellRect(0).center().toPoint());
        },
        [](RunWindowBase* w) {
            return inWindow(w, as<frmABQ>(w)->picHintergrund, AbqSheetView::cellRect(1).center().toPoint());
        },
        abqMarks, true, false },
    // The answer ovals (images).
    { "SAd", test_ids::SAd, nullptr, [](ClickRoad& road, RunWindowBase*) { road.advance(3000); },
        [](RunWindowBase* w) {
            return inWindow(
                w, as<frmSAd>(w)->picBearbeitungsbereich, SadWorkArea::ovalRect(1, 1, 1).center());
        },
        [](RunWindowBase* w) {
            return inWindow(
                w, as<frmSAd>(w)->picBearbeitungsbereich, SadWorkArea::ovalRect(1, 1, 2).center());
        },
        [](RunWindowBase* w) { return as<frmSAd>(w)->run().sheet().answers[0][0]; }, true, false },
    // The tick cells (images), in the pause after the first character of the first round.
    { "AkM", test_ids::AkM, nullptr, [](ClickRoad& road, RunWindowBase*) { road.advance(5500); },
        [](RunWindowBase* w) {
            return inWindow(w, as<frmAkM>(w)->picHintergrund, AkmSheetView::cellRect(1, 1).center());
        },
        [](RunWindowBase* w) {
            return inWindow(w, as<frmAkM>(w)->picHintergrund, AkmSheetView::cellRect(1, 2).center());
        },
        [](RunWindowBase* w) {
            const auto ticks = as<frmAkM>(w)->picHintergrund->rowTicks(1);
            return int(std::count(ticks.begin(), ticks.end(), true));
        },
        true, false },
    // The review after "Cancel": the filter texts (labels).
    { "TA", test_ids::WisTextaufgaben, nullptr,
        [](ClickRoad&, RunWindowBase* w) {
            QTest::mouseClick(as<frmWisTextaufgaben>(w)->cmdBeenden, Qt::LeftButton);
            countFilterClicks<frmWisTextaufgaben>(w);
        },
        [](RunWindowBase* w) { return filterLabel<frmWisTextaufgaben>(w, 2); },
        [](RunWindowBase* w) { return filterLabel<frmWisTextaufgaben>(w, 1); },
        filterTwoClicks<frmWisTextaufgaben>, false, false },
    // The review after Exit: the filter texts (labels).
    { "KRe", test_ids::KRe, nullptr,
        [](ClickRoad& road, RunWindowBase* w) {
            road.advance(3000);
            ButtonClick(w, frmKRe::ExitId);
            countFilterClicks<frmKRe>(w);
        },
        [](RunWindowBase* w) { return filterLabel<frmKRe>(w, 2); },
        [](RunWindowBase* w) { return filterLabel<frmKRe>(w, 1); }, filterTwoClicks<frmKRe>, false, false },
    // The answer circles (images): each click answers a task.
    { "WSu", test_ids::WSu, nullptr, [](ClickRoad& road, RunWindowBase*) { road.advance(3000); },
        [](RunWindowBase* w) { return centreOf(w, as<frmWSu>(w)->imgButton[0]); },
        [](RunWindowBase* w) { return centreOf(w, as<frmWSu>(w)->imgButton[1]); }, wsuAnswers, false, false },
    // The left instrument's C (an image) on the level of the instruments alone: each
    // click judges the instrument.
    { "MTC", test_ids::MTC,
        [](SettingsDialogBase* dialog) {
            auto* start = static_cast<frmMTCStart*>(dialog);
            start->sldEinstieg->setFocus();
            QTest::keyClick(start->sldEinstieg, Qt::Key_Home);
            QTest::keyClick(start->sldEinstieg, Qt::Key_Down);
            QTest::keyClick(start->sldEinstieg, Qt::Key_Down);
        },
        [](ClickRoad& road, RunWindowBase*) { road.advance(3100); },
        [](RunWindowBase* w) { return centreOf(w, as<frmMTC>(w)->imgCLinks); },
        [](RunWindowBase* w) { return centreOf(w, as<frmMTC>(w)->imgFLinks); },
        [](RunWindowBase* w) {
            const auto& counts = as<frmMTC>(w)->instruments().counts();
            return int(counts.richtig + counts.falsch);
        },
        false, false },
    // The red button (an image): each click answers the numbers said.
    { "MIC", test_ids::MIC, micWithAcoustics,
        [](ClickRoad& road, RunWindowBase*) { road.advance(MicAnswersMs); },
        [](RunWindowBase* w) { return centreOf(w, as<frmMIC>(w)->imgButtonRot); },
        [](RunWindowBase* w) { return centreOf(w, as<frmMIC>(w)->imgButtonGruen); }, micAnswers, false,
        false },
    // The answer buttons (command buttons): each click answers a task.
    { "RPT", test_ids::RPT, nullptr, [](ClickRoad& road, RunWindowBase*) { road.advance(3000); },
        [](RunWindowBase* w) { return centreOf(w, as<frmRPT>(w)->cmdEingabe12[0]); },
        [](RunWindowBase* w) { return centreOf(w, as<frmRPT>(w)->cmdEingabe12[1]); },
        [](RunWindowBase* w) { return as<frmRPT>(w)->counters().right + as<frmRPT>(w)->counters().wrong; },
        false, true },
};

// Opens the area's run and brings it to where the area takes clicks.
RunWindowBase* openArea(ClickRoad& road, const ClickArea& area)
{
    RunWindowBase* window = ClickRoad::openRun(area.id, area.edit);
    if (!window || !window->isVisible())
        return nullptr;
    area.ready(road, window);
    return window;
}

TEST_P(ClickAreaRoad, AClickIsAPressAndAReleaseOverTheSameElement)
{
    const ClickArea& area = GetParam();
    RunWindowBase* window = openArea(*this, area);
    ASSERT_TRUE(window);
    ASSERT_FALSE(window->inputBlocked());
    QWindow* handle = window->windowHandle();
    ASSERT_TRUE(handle);
    const QPoint element = area.element(window);
    const QPoint other = area.other(window);
    ASSERT_TRUE(window->rect().contains(element) && window->rect().contains(other));
    ASSERT_EQ(area.state(window), 0);

    QTest::mousePress(handle, Qt::LeftButton, {}, element);
    QTest::mouseMove(handle, other);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, other);
    EXPECT_EQ(area.state(window), 0) << "a press dragged off to another element";

    QTest::mouseClick(handle, Qt::RightButton, {}, element);
    EXPECT_EQ(area.state(window), 0) << "the right button";

    QTest::mousePress(handle, Qt::LeftButton, {}, element);
    EXPECT_EQ(area.state(window), 0) << "a press alone";
    QTest::mouseRelease(handle, Qt::LeftButton, {}, element);
    EXPECT_EQ(area.state(window), area.after(1)) << "press and release over the element";
}

TEST_P(ClickAreaRoad, TheSecondPressOfADoubleClickClicksOnlyACommandButton)
{
    const ClickArea& area = GetParam();
    RunWindowBase* window = openArea(*this, area);
    ASSERT_TRUE(window);
    ASSERT_FALSE(window->inputBlocked());
    QWindow* handle = window->windowHandle();
    ASSERT_TRUE(handle);
    const QPoint element = area.element(window);
    ASSERT_EQ(area.state(window), 0);
    const int perDoubleClick = area.commandButton ? 2 : 1;

    QTest::mouseDClick(handle, Qt::LeftButton, {}, element);
    EXPECT_EQ(area.state(window), area.after(perDoubleClick)) << "a double click";

    // A triple click: the third press is a press again.
    QTest::mouseDClick(handle, Qt::LeftButton, {}, element);
    QTest::mouseClick(handle, Qt::LeftButton, {}, element);
    EXPECT_EQ(area.state(window), area.after(2 * perDoubleClick + 1)) << "then a triple click";
}

INSTANTIATE_TEST_SUITE_P(Areas, ClickAreaRoad, ::testing::ValuesIn(areas),
    [](const ::testing::TestParamInfo<ClickArea>& info) { return std::string(info.param.name); });

// A picture whose press shows a pressed look, from the press of a mouse button to its
// release, and answers a click.
struct PressLook {
    const char* name;
    int16 id;
    void (*edit)(SettingsDialogBase* dialog);
    // After OK: the run to where the picture takes the mouse.
    qint64 readyMs;
    QWidget* (*picture)(RunWindowBase* window);
    bool (*pressedLook)(RunWindowBase* window);
    int (*answers)(RunWindowBase* window);
};

class PressLookRoad : public ClickRoad, public ::testing::WithParamInterface<PressLook> { };

// The centre of the button picture: light when released, dark when pressed.
bool darkCentre(const QLabel* button)
{
    return button->pixmap().toImage().pixelColor(36, 36).lightness() < 60;
}

const PressLook pressLooks[] = {
    { "WSu", test_ids::WSu, nullptr, 3000,
        [](RunWindowBase* w) -> QWidget* { return as<frmWSu>(w)->imgButton[0]; },
        [](RunWindowBase* w) { return as<frmWSu>(w)->imgButton[0]->look() == WsuCircleLook::Chosen; },
        wsuAnswers },
    // The spoken numbers on the first level, three numbers said.
    { "MIC", test_ids::MIC, micWithAcoustics, MicAnswersMs,
        [](RunWindowBase* w) -> QWidget* { return as<frmMIC>(w)->imgButtonRot; },
        [](RunWindowBase* w) { return darkCentre(as<frmMIC>(w)->imgButtonRot); }, micAnswers },
};

TEST_P(PressLookRoad, EveryButtonShowsThePressedLookOnlyTheLeftOneClicks)
{
    RunWindowBase* window = openRun(GetParam().id, GetParam().edit);
    ASSERT_TRUE(window && window->isVisible());
    advance(GetParam().readyMs);
    ASSERT_FALSE(window->inputBlocked());
    QWindow* handle = window->windowHandle();
    ASSERT_TRUE(handle);
    QWidget* picture = GetParam().picture(window);
    ASSERT_TRUE(picture->isVisible());
    const QPoint at = centreOf(window, picture);
    const int answers = GetParam().answers(window);
    ASSERT_FALSE(GetParam().pressedLook(window));

    for (const Qt::MouseButton button : { Qt::RightButton, Qt::MiddleButton }) {
        QTest::mousePress(handle, button, {}, at);
        EXPECT_TRUE(GetParam().pressedLook(window)) << "pressed with button " << button;
        QTest::mouseRelease(handle, button, {}, at);
        EXPECT_FALSE(GetParam().pressedLook(window)) << "released, button " << button;
        EXPECT_EQ(GetParam().answers(window), answers) << "button " << button << " answers nothing";
    }

    QTest::mousePress(handle, Qt::LeftButton, {}, at);
    EXPECT_TRUE(GetParam().pressedLook(window));
    QTest::mouseMove(handle, at + QPoint(picture->width(), 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, at + QPoint(picture->width(), 0));
    EXPECT_FALSE(GetParam().pressedLook(window)) << "released off the picture";
    EXPECT_EQ(GetParam().answers(window), answers) << "a press dragged off answers nothing";

    QTest::mouseClick(handle, Qt::LeftButton, {}, at);
    EXPECT_EQ(GetParam().answers(window), answers + 1) << "a click answers once";
}

INSTANTIATE_TEST_SUITE_P(Pictures, PressLookRoad, ::testing::ValuesIn(pressLooks),
    [](const ::testing::TestParamInfo<PressLook>& info) { return std::string(info.param.name); });

} // namespace

} // namespace cv::test
