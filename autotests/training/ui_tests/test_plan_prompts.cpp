// The program's own plan boxes: the icon, title and buttons the user sees for each kind.
#include "MessageBoxCapture.h"
#include "core/ui/StartupWindows.h"
#include "testsupport.h"
#include "training/ui/PlanTabPrompts.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::test;

// Each case calls showMessage with one plan icon and title and checks the captured box.
// Information maps to Information, Exclamation to Warning and Question to Question. An empty title
// falls back to applicationTitle(), while a given title is shown as it is. Every box has only an
// Ok button.
TEST(PlanTabBoxes, EachMessageShowsItsIconUnderTheProgramsTitleOrItsOwn)
{
    struct Case {
        PlanPrompts::Icon icon;
        QString title;
        QMessageBox::Icon shown;
        QString shownTitle;
    } cases[] = {
        { PlanPrompts::Icon::Information, QString(), QMessageBox::Information, applicationTitle() },
        { PlanPrompts::Icon::Exclamation, QString(), QMessageBox::Warning, applicationTitle() },
        { PlanPrompts::Icon::Question, QStringLiteral("Own title"), QMessageBox::Question,
            QStringLiteral("Own title") },
    };
    QtPlanTabPrompts prompts;
    // One prompts object serves all cases, so showMessage must not carry state from one box to the
    // next.
    for (const Case& c : cases) {
        const SeenBox box = captureMessageBox(
            [&] { prompts.showMessage(QStringLiteral("Invalid time!"), c.title, c.icon); });
        ASSERT_TRUE(box.shown);
        // The plan icon is streamed as an int so that a failure names its case.
        EXPECT_EQ(box.icon, c.shown) << int(c.icon);
        EXPECT_EQ(box.title, c.shownTitle);
        EXPECT_EQ(box.text, QStringLiteral("Invalid time!"));
        EXPECT_EQ(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
}

// captureMessageBox's second argument is the button that gets pressed. askYesNo must show the
// question icon, Yes and No, and a default that yesIsDefault picks; it returns true only for Yes.
// The third case has No as the default but presses Yes, so it still expects true.
TEST(PlanTabBoxes, QuestionsHaveTheQuestionIconYesNoAndTheirDefault)
{
    struct Case {
        bool yesIsDefault;
        QMessageBox::StandardButton answer;
        QMessageBox::StandardButton preset;
        bool result;
    } cases[] = {
        { true, QMessageBox::Yes, QMessageBox::Yes, true },
        { false, QMessageBox::No, QMessageBox::No, false },
        { false, QMessageBox::Yes, QMessageBox::No, true },
    };
    QtPlanTabPrompts prompts;
    for (const Case& c : cases) {
        // Starting from the opposite of the expected value makes a call that never assigns result
        // fail the check.
        bool result = !c.result;
        const SeenBox box = captureMessageBox(
            [&] {
                result = prompts.askYesNo(QStringLiteral("Are you sure to delete this training plan?"),
                    QStringLiteral("empty training plan"), c.yesIsDefault);
            },
            c.answer);
        ASSERT_TRUE(box.shown);
        EXPECT_EQ(box.icon, QMessageBox::Question);
        EXPECT_EQ(box.title, QStringLiteral("empty training plan"));
        EXPECT_EQ(box.buttons, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(box.defaultButton, c.preset);
        EXPECT_EQ(result, c.result);
    }
}
