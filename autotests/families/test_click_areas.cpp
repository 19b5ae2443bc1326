// The drawn areas and pictures that take the mouse as controls do, with input sent as the
// window system sends it (to the run window's QWindow, in window coordinates). A click is
// the left button pressed and released over the same element: it acts once; a press
// dragged off its element and released over another clicks neither; the right button
// clicks nothing; a double click is two clicks. A picture with a pressed look shows it
// from the press of any button to its release.
#include "FamilyCasePrinters.h"
#include "RoadFixture.h"

#include "families/abq/AbqSheetView.h"
#include "families/abq/frmABQ.h"
#include "families/akm/AkmSheetView.h"
#include "families/akm/frmAkM.h"
#include "families/common/SettingsDialogBase.h"
#include "families/kre/frmKRe.h"
#include "families/mic/frmMIC.h"
#include "families/mic/frmMICStart.h"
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

protected:
    void closeFamilies() override
    {
        for (TestModuleBase* module : registeredFamilies())
            module->CloseTest();
    }

    static RunWindowBase* open(int16 id, void (*edit)(SettingsDialogBase*) = nullptr)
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
};

struct ClickArea {
    const char* name;
    int16 id;
    // After the settings dialog's OK: brings the run to where the area takes clicks.
    void (*ready)(ClickRoad& road, RunWindowBase* window);
    // An element and another one, in window coordinates.
    QPoint (*element)(RunWindowBase* window);
    QPoint (*other)(RunWindowBase* window);
    // What a click on the element changes, and its value after one click.
    int (*state)(RunWindowBase* window);
    int clicked;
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

template <class Window> int checkedFilter(RunWindowBase* window)
{
    const auto& options = as<Window>(window)->optLsgAufgabeAnzeigen;
    for (int i = 0; i < int(options.size()); ++i)
        if (options[std::size_t(i)]->isChecked())
            return i;
    return -1;
}

template <class Window> QPoint filterLabel(RunWindowBase* window, int i)
{
    return centreOf(window, as<Window>(window)->lblLsgAufgabeAnzeigen[std::size_t(i)]);
}

class ClickAreaRoad : public ClickRoad, public ::testing::WithParamInterface<ClickArea> { };

const ClickArea areas[] = {
    { "ABQ", test_ids::ABQ, [](ClickRoad& road, RunWindowBase*) { road.advance(3000); },
        [](RunWindowBase* w) {
            return inWindow(w, as<frmABQ>(w)->picHintergrund, AbqSheetView::cellRect(0).center().toPoint());
        },
        [](RunWindowBase* w) {
            return inWindow(w, as<frmABQ>(w)->picHintergrund, AbqSheetView::cellRect(1).center().toPoint());
        },
        [](RunWindowBase* w) {
            const AbqSheet& sheet = as<frmABQ>(w)->sheet();
            int marked = 0;
            for (int i = 0; i < sheet.size(); ++i)
                marked += sheet.isMarked(i) ? 1 : 0;
            return marked;
        },
        1 },
    { "SAd", test_ids::SAd, [](ClickRoad& road, RunWindowBase*) { road.advance(3000); },
        [](RunWindowBase* w) {
            return inWindow(
                w, as<frmSAd>(w)->picBearbeitungsbereich, SadWorkArea::ovalRect(1, 1, 1).center());
        },
        [](RunWindowBase* w) {
            return inWindow(
                w, as<frmSAd>(w)->picBearbeitungsbereich, SadWorkArea::ovalRect(1, 1, 2).center());
        },
        [](RunWindowBase* w) { return as<frmSAd>(w)->run().sheet().answers[0][0]; }, 1 },
    // In the pause after the first character of the first round.
    { "AkM", test_ids::AkM, [](ClickRoad& road, RunWindowBase*) { road.advance(5500); },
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
        1 },
    // The review after "Cancel": the filter texts.
    { "TA", test_ids::WisTextaufgaben,
        [](ClickRoad&, RunWindowBase* w) {
            QTest::mouseClick(as<frmWisTextaufgaben>(w)->cmdBeenden, Qt::LeftButton);
        },
        [](RunWindowBase* w) { return filterLabel<frmWisTextaufgaben>(w, 2); },
        [](RunWindowBase* w) { return filterLabel<frmWisTextaufgaben>(w, 1); },
        checkedFilter<frmWisTextaufgaben>, 2 },
    // The review after Exit: the filter texts.
    { "KRe", test_ids::KRe,
        [](ClickRoad& road, RunWindowBase* w) {
            road.advance(3000);
            ButtonClick(w, frmKRe::ExitId);
        },
        [](RunWindowBase* w) { return filterLabel<frmKRe>(w, 2); },
        [](RunWindowBase* w) { return filterLabel<frmKRe>(w, 1); }, checkedFilter<frmKRe>, 2 },
};

TEST_P(ClickAreaRoad, AClickIsAPressAndAReleaseOverTheSameElement)
{
    RunWindowBase* window = open(GetParam().id);
    ASSERT_TRUE(window && window->isVisible());
    GetParam().ready(*this, window);
    ASSERT_FALSE(window->inputBlocked());
    QWindow* handle = window->windowHandle();
    ASSERT_TRUE(handle);
    const QPoint element = GetParam().element(window);
    const QPoint other = GetParam().other(window);
    ASSERT_TRUE(window->rect().contains(element) && window->rect().contains(other));
    const int before = GetParam().state(window);
    ASSERT_NE(before, GetParam().clicked);

    QTest::mousePress(handle, Qt::LeftButton, {}, element);
    QTest::mouseMove(handle, other);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, other);
    EXPECT_EQ(GetParam().state(window), before) << "a press dragged off to another element";

    QTest::mouseClick(handle, Qt::RightButton, {}, element);
    EXPECT_EQ(GetParam().state(window), before) << "the right button";

    QTest::mousePress(handle, Qt::LeftButton, {}, element);
    EXPECT_EQ(GetParam().state(window), before) << "a press alone";
    QTest::mouseRelease(handle, Qt::LeftButton, {}, element);
    EXPECT_EQ(GetParam().state(window), GetParam().clicked) << "press and release over the element";

    QTest::mouseDClick(handle, Qt::LeftButton, {}, element);
    EXPECT_EQ(GetParam().state(window), GetParam().clicked) << "a double click is two clicks";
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
        [](RunWindowBase* w) {
            return as<frmWSu>(w)->richtigeEingaben() + as<frmWSu>(w)->falscheEingaben();
        } },
    // The spoken numbers on the first level, three numbers said.
    { "MIC", test_ids::MIC,
        [](SettingsDialogBase* dialog) {
            auto* start = static_cast<frmMICStart*>(dialog);
            QTest::mouseClick(start->optModus[0], Qt::LeftButton, {}, QPoint(6, 8));
            if (!start->chkAkustik->isChecked())
                QTest::mouseClick(start->chkAkustik, Qt::LeftButton, {}, QPoint(6, 8));
        },
        3000 + 50 + 3 * MicAcousticMs,
        [](RunWindowBase* w) -> QWidget* { return as<frmMIC>(w)->imgButtonRot; },
        [](RunWindowBase* w) { return darkCentre(as<frmMIC>(w)->imgButtonRot); },
        [](RunWindowBase* w) {
            return int(as<frmMIC>(w)->acoustics().right + as<frmMIC>(w)->acoustics().wrong);
        } },
};

TEST_P(PressLookRoad, EveryButtonShowsThePressedLookOnlyTheLeftOneClicks)
{
    RunWindowBase* window = open(GetParam().id, GetParam().edit);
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
