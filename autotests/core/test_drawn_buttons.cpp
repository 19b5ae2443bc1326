// Drawn buttons: look changes, layout, automatic size, the cover's mouse rules and a render.
#include "core/DrawnButtonStyle.h"
#include "core/ui/ButtonDispatcher.h"
#include "core/ui/DrawnButton.h"
#include "core/ui/ProgramFonts.h"
#include "testsupport.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace cv;

namespace {

namespace BC = ButtonColours;

// ---------------------------------------------------------------------------------------
// Pure look and layout

TEST(DrawnButtonLook, HoverPressReleaseResetSequence)
{
    // A fresh look has the normal face and bevels. hover and reset return true only when they
    // changed the look.
    DrawnButtonLook look;
    EXPECT_EQ(look.face, BC::NormalFace);
    EXPECT_EQ(look.topLeft, BC::NormalLight);
    EXPECT_EQ(look.bottomRight, BC::NormalShadow);

    // Moving inside one button changes its look once; later moves change nothing.
    EXPECT_TRUE(look.hover());
    EXPECT_FALSE(look.hover());
    EXPECT_EQ(look.face, BC::HoverFace);
    EXPECT_EQ(look.topLeft, BC::HoverLight);
    EXPECT_EQ(look.bottomRight, BC::HoverDark);

    // Pressing swaps the bevels, dark at top-left and light at bottom-right, and marks the caption
    // as offset.
    look.down();
    EXPECT_TRUE(look.captionPressed);
    EXPECT_EQ(look.face, BC::HoverFace) << "a press leaves the face alone";
    EXPECT_EQ(look.topLeft, BC::HoverDark);
    EXPECT_EQ(look.bottomRight, BC::HoverLight);
    // Hover is keyed on the face colour only: it does not undo a pressed bevel look.
    EXPECT_FALSE(look.hover());

    // Release brings back the hover bevels because the face is still the hover face.
    look.up();
    EXPECT_FALSE(look.captionPressed);
    EXPECT_EQ(look.topLeft, BC::HoverLight);
    EXPECT_EQ(look.bottomRight, BC::HoverDark);

    EXPECT_TRUE(look.reset());
    EXPECT_FALSE(look.reset());
    EXPECT_EQ(look, DrawnButtonLook());
}

TEST(DrawnButtonLook, ResetKeepsCaptionOffsetAndSkipsNormalFace)
{
    // Pressed on a button whose face is still blue: the reset sees a normal face and
    // changes nothing, not even the pressed bevels.
    DrawnButtonLook look;
    look.down();
    EXPECT_FALSE(look.reset());
    // down sets the dark bevel even on a normal face, and reset leaves that alone.
    EXPECT_EQ(look.topLeft, BC::HoverDark);

    // A hover-faced pressed button is recoloured but its caption stays offset.
    look.up();
    look.hover();
    look.down();
    EXPECT_TRUE(look.reset());
    EXPECT_EQ(look.face, BC::NormalFace);
    EXPECT_EQ(look.topLeft, BC::NormalLight);
    EXPECT_TRUE(look.captionPressed);
}

// The size passed in is the face without its one-pixel frame, so outer is two pixels larger each
// way. A 95 x 30 face gives a 97 x 32 outer rectangle at (8, 8), with the face at (9, 9), the
// right line at 8 + 96 = 104 and the bottom line at 8 + 31 = 39.
TEST(DrawnButtonLayout, GeometryOfElements)
{
    const DrawnButtonGeometry g = drawnButtonGeometry(8, 8, QSize(95, 30)); // a 97 x 32 run-window button
    EXPECT_EQ(g.outer, QRect(8, 8, 97, 32));
    EXPECT_EQ(g.face, QRect(9, 9, 95, 30));
    EXPECT_EQ(g.top, QRect(8, 8, 97, 1));
    EXPECT_EQ(g.left, QRect(8, 8, 1, 32));
    EXPECT_EQ(g.right, QRect(104, 8, 1, 32));
    EXPECT_EQ(g.bottom, QRect(8, 39, 97, 1));
}

// A given width or height is the outer size and loses 2 for the frame. A zero one is the caption
// plus 24 across or 14 down, minus the same 2, so a 40 x 17 caption gives 62 x 29. Width and
// height are settled separately, as the 0 x 26 case shows.
TEST(DrawnButtonLayout, FaceSizeAndCaptionCentre)
{
    struct Case {
        int width, height;
        QSize caption;
        QSize face;
    };
    const Case cases[] = {
        { 97, 32, QSize(40, 17), QSize(95, 30) },
        { 0, 0, QSize(40, 17), QSize(62, 29) }, // caption + 24 and + 14, minus the frame
        { 0, 26, QSize(40, 17), QSize(62, 24) },
        { 100, 0, QSize(0, 17), QSize(98, 29) },
    };
    for (const Case& c : cases)
        EXPECT_EQ(drawnButtonFaceSize(c.width, c.height, c.caption), c.face) << c.width << "x" << c.height;

    const QRect face(9, 9, 95, 30);
    // Centring drops the remainder: (95 - 40) / 2 = 27 across and (30 - 17) / 2 = 6 down. The
    // pressed caption moves one pixel right and one down.
    EXPECT_EQ(drawnButtonCaptionPos(face, QSize(40, 17), false), QPoint(9 + 27, 9 + 6));
    EXPECT_EQ(drawnButtonCaptionPos(face, QSize(40, 17), true), QPoint(9 + 28, 9 + 7));
    // A caption wider than its face sticks out evenly on both sides.
    EXPECT_EQ(drawnButtonCaptionPos(QRect(0, 0, 10, 10), QSize(15, 10), false), QPoint(-3, 0));
}

// An empty family and Arial map to Liberation Sans, Verdana to DejaVu Sans, and any other family
// passes through unchanged. Size 0 falls back to 8 points.
TEST(DrawnButtonLayout, FontChoice)
{
    EXPECT_EQ(drawnButtonFontFamily(QString()), QStringLiteral("Liberation Sans")); // MS Sans Serif
    EXPECT_EQ(drawnButtonFontFamily(QStringLiteral("Arial")), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(drawnButtonFontFamily(QStringLiteral("Verdana")), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(drawnButtonFontFamily(QStringLiteral("Courier New")), QStringLiteral("Courier New"));
    EXPECT_EQ(drawnButtonFontPoints(0), 8);
    EXPECT_EQ(drawnButtonFontPoints(11), 11);
    // These pairs match points times four thirds, rounded: 9 pt gives 12 px, 11.25 pt gives 15,
    // and 11 pt (14.67) and 8 pt (10.67) round to the 15 and 11 the widget tests expect.
    EXPECT_EQ(fontPixelsForPoints(CaptionTemplatePoints), 15);
    EXPECT_EQ(fontPixelsForPoints(9), 12);
}

// ---------------------------------------------------------------------------------------
// Widgets

class DrawnButtonWidgets : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(400, 200);
        m_menu = new QWidget(m_window.get());
        m_menu->setGeometry(0, 0, 400, 100);
        // The clock label sits on the menu panel so the forwarding test can check moves over a
        // child of the panel.
        m_clock = new QLabel(QStringLiteral("3:00"), m_menu);
        m_clock->setGeometry(300, 10, 60, 20);
    }

    QWidget* window() const { return m_window.get(); }
    DrawnButton* button(int16 id) const { return FindButton(window(), id); }

    // Press and double-click events carry the pressed button in their held-buttons set; a release
    // or a move carries none.
    static void send(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::NoButton)
    {
        const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
        const Qt::MouseButtons held = press ? Qt::MouseButtons(button) : Qt::NoButton;
        QMouseEvent event(
            type, QPointF(pos), target->mapToGlobal(QPointF(pos)), button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    static void move(QWidget* target, QPoint pos = QPoint(5, 5)) { send(target, QEvent::MouseMove, pos); }
    // The press always lands at (5, 5); releaseAt lets a test end the press outside the button.
    static void click(QWidget* target, QPoint releaseAt = QPoint(5, 5))
    {
        send(target, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
        send(target, QEvent::MouseButtonRelease, releaseAt, Qt::LeftButton);
    }

    std::unique_ptr<QWidget> m_window;
    QWidget* m_menu = nullptr;
    QLabel* m_clock = nullptr;
};

TEST_F(DrawnButtonWidgets, CreateButtonPlacesAndStyles)
{
    // The parent is the container argument while lookup by id goes through the window argument, so
    // one window's buttons can sit in several panels. The layout face uses the parent's
    // coordinates, one pixel inside the cover.
    CreateButton(
        101, 8, 8, QStringLiteral("Pause"), m_menu, window(), 97, 32, QStringLiteral("Arial"), 11, true);
    DrawnButton* b = button(101);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->parentWidget(), m_menu);
    EXPECT_EQ(b->geometry(), QRect(8, 8, 97, 32)) << "the cover takes the whole button";
    EXPECT_EQ(b->layout().face, QRect(9, 9, 95, 30));
    EXPECT_EQ(b->caption(), QStringLiteral("Pause"));
    EXPECT_EQ(b->captionFont().family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(b->captionFont().pixelSize(), 15);
    EXPECT_TRUE(b->captionFont().bold());
    EXPECT_EQ(b->faceColour(), QColor(89, 135, 214));
    EXPECT_EQ(b->topLeftColour(), QColor(118, 164, 243));
    EXPECT_EQ(b->bottomRightColour(), QColor(58, 104, 183));
    EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(b->isHidden());

    const QSize caption = b->captionSize();
    EXPECT_EQ(b->captionRect().topLeft(), drawnButtonCaptionPos(QRect(9, 9, 95, 30), caption, false));

    // Defaults: MS Sans Serif, 8 points, regular.
    CreateButton(102, 112, 8, QStringLiteral("Exit"), m_menu, window(), 97, 32);
    // The default 8 points rounds to 11 pixels.
    EXPECT_EQ(button(102)->captionFont().pixelSize(), 11);
    EXPECT_FALSE(button(102)->captionFont().bold());
    EXPECT_EQ(button(102)->captionFont().family(), dialogFont().family());

    // Id 0 is the template slot and never a button.
    CreateButton(0, 0, 0, QStringLiteral("x"), m_menu, window());
    EXPECT_EQ(button(0), nullptr);
}

TEST_F(DrawnButtonWidgets, AutomaticSizeUsesTheTemplateFont)
{
    // Measured with Arial 11.25 pt bold even though the caption is then drawn smaller.
    CreateButton(5, 10, 20, QStringLiteral("Detailed description"), m_menu, window(), 0, 0, QString(), 8);
    QFont templ(QStringLiteral("Liberation Sans"));
    templ.setPixelSize(15);
    templ.setBold(true);
    const QFontMetrics metrics(templ);
    const QSize caption(metrics.horizontalAdvance(QStringLiteral("Detailed description")), metrics.height());
    EXPECT_EQ(button(5)->geometry(), QRect(10, 20, caption.width() + 24, caption.height() + 14));
    EXPECT_LT(button(5)->captionSize().width(), caption.width());
}

TEST_F(DrawnButtonWidgets, CreatingAnExistingIdRestylesIt)
{
    CreateButton(7, 0, 0, QStringLiteral("Old"), m_menu, window(), 50, 20);
    DrawnButton* first = button(7);
    ButtonHover(window(), 7);
    ButtonDown(window(), 7);
    SetButtonVisible(window(), 7, false);
    SetButtonEnabled(window(), 7, false);

    // Although id 7 is hovered, pressed, hidden and disabled, reusing it reparents, moves,
    // recaptions, shows and resets it. The earlier disable still holds.
    CreateButton(
        7, 40, 50, QStringLiteral("New"), window(), window(), 60, 30, QStringLiteral("Arial"), 11, true);
    EXPECT_EQ(button(7), first) << "nothing new is created";
    EXPECT_EQ(first->parentWidget(), window()) << "moved into the new container";
    EXPECT_EQ(first->geometry(), QRect(40, 50, 60, 30));
    EXPECT_EQ(first->caption(), QStringLiteral("New"));
    EXPECT_EQ(first->look(), DrawnButtonLook());
    EXPECT_FALSE(first->isHidden());
    EXPECT_FALSE(first->isEnabled()) << "creation does not touch the enabled state";
}

TEST_F(DrawnButtonWidgets, ResetsSkipMissingAndExceptedIds)
{
    for (int16 id : { 1, 2, 3 })
        CreateButton(id, int16(id * 60), 0, QStringLiteral("B"), m_menu, window(), 50, 20);
    for (int16 id : { 1, 2, 3 })
        ButtonHover(window(), id);

    // Every button of the window except the given id returns to normal. An exception of 0 matches
    // nothing, since 0 is never a button.
    ResetButtons(window(), 2);
    EXPECT_EQ(button(1)->faceColour(), QColor(89, 135, 214));
    EXPECT_EQ(button(2)->faceColour(), QColor(255, 192, 128));
    EXPECT_EQ(button(3)->faceColour(), QColor(89, 135, 214));

    ButtonHover(window(), 1);
    ResetButtonList(window(), { 2, 55, 0 }, 0); // 55 does not exist, 0 never is a button
    EXPECT_EQ(button(1)->faceColour(), QColor(255, 192, 128)) << "not in the list";
    EXPECT_EQ(button(2)->faceColour(), QColor(89, 135, 214));

    ResetButtons(window(), 0);
    EXPECT_EQ(button(1)->faceColour(), QColor(89, 135, 214));

    // Operations on ids or windows without buttons do nothing.
    QWidget other;
    ButtonHover(&other, 1);
    ResetButtons(&other, 0);
    SetButtonEnabled(window(), 99, false);
    ResetButtonList(window(), {}, 0);
    // With false, a widget that has no buttons gives nullptr.
    EXPECT_EQ(ButtonSet(&other, false), nullptr);
}

TEST_F(DrawnButtonWidgets, StandardForwardingHoverAndLeave)
{
    const QList<int16> pair = { 101, 102 };
    CreateButton(
        101, 8, 8, QStringLiteral("Pause"), m_menu, window(), 97, 32, QStringLiteral("Arial"), 11, true);
    CreateButton(
        102, 112, 8, QStringLiteral("Exit"), m_menu, window(), 97, 32, QStringLiteral("Arial"), 11, true);
    // useStandardHandlers makes hovering one button of the pair reset the other. The two
    // ResetButtonsOnMouseMove calls make moves over the panel and over its clock reset both
    // buttons.
    ButtonSet(window())->useStandardHandlers(pair);
    ResetButtonsOnMouseMove(m_menu, window(), pair);
    ResetButtonsOnMouseMove(m_clock, window(), pair);

    move(button(101));
    EXPECT_EQ(button(101)->faceColour(), QColor(255, 192, 128));

    // Straight onto the neighbour: the first returns to normal, the second turns to hover.
    move(button(102));
    EXPECT_EQ(button(101)->faceColour(), QColor(89, 135, 214));
    EXPECT_EQ(button(102)->faceColour(), QColor(255, 192, 128));

    // Over the panel, and over the clock label on it: both buttons return to normal.
    move(m_menu, QPoint(250, 60));
    EXPECT_EQ(button(102)->faceColour(), QColor(89, 135, 214));
    move(button(101));
    move(m_clock);
    EXPECT_EQ(button(101)->faceColour(), QColor(89, 135, 214));
}

TEST_F(DrawnButtonWidgets, ClickPressReleaseRules)
{
    struct Recorder : RunWindowButtonCommands {
        int pauses = 0;
        int exits = 0;
        void cmdPause_Click() override { ++pauses; }
        void cmdBeenden_Click() override { ++exits; }
    } recorder;
    // Ids 101 and 102 route to window 1's pause and exit, so the recorder is registered under 1.
    buttonDispatcher().setRunWindow(1, &recorder);

    CreateButton(101, 8, 8, QStringLiteral("Pause"), m_menu, window(), 97, 32);
    CreateButton(102, 112, 8, QStringLiteral("Exit"), m_menu, window(), 97, 32);
    ButtonSet(window())->useStandardHandlers({ 101, 102 });
    DrawnButton* exitButton = button(102);

    // Press and release outside: released look, no command, face stays orange.
    move(exitButton);
    send(exitButton, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
    EXPECT_TRUE(exitButton->look().captionPressed);
    EXPECT_EQ(exitButton->topLeftColour(), QColor(255, 128, 0));
    // The release at (300, 5) lies outside the 97-pixel-wide button, so the press ends with no
    // command and the hover face stays.
    send(exitButton, QEvent::MouseButtonRelease, QPoint(300, 5), Qt::LeftButton);
    EXPECT_FALSE(exitButton->look().captionPressed);
    EXPECT_EQ(exitButton->topLeftColour(), QColor(255, 224, 192));
    EXPECT_EQ(exitButton->faceColour(), QColor(255, 192, 128));
    EXPECT_EQ(recorder.exits, 0);

    // A click runs the command once and leaves every button of the window normal.
    ButtonHover(window(), 101);
    // Button 101 was hovered just before, so the face check afterwards shows that a click resets
    // the other buttons as well as the clicked one.
    click(exitButton);
    EXPECT_EQ(recorder.exits, 1);
    EXPECT_EQ(recorder.pauses, 0);
    for (int16 id : { 101, 102 })
        EXPECT_EQ(button(id)->faceColour(), QColor(89, 135, 214)) << id;

    // A double click runs the command once.
    click(exitButton);
    // Press, release, double-click, release adds exactly one exit, so the double-click does not
    // run the command a second time.
    send(exitButton, QEvent::MouseButtonDblClick, QPoint(5, 5), Qt::LeftButton);
    send(exitButton, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton);
    EXPECT_EQ(recorder.exits, 2);
    EXPECT_EQ(exitButton->topLeftColour(), QColor(255, 224, 192)) << "released look";

    // Disabled: no hover, no command. Disabling an orange button keeps it orange.
    SetButtonEnabled(window(), 102, false);
    // While disabled, a move leaves the face normal and a click reaches no command.
    move(exitButton);
    click(exitButton);
    EXPECT_EQ(exitButton->faceColour(), QColor(89, 135, 214));
    EXPECT_EQ(recorder.exits, 2);
    SetButtonEnabled(window(), 102, true);
    // Hovered while enabled and then disabled, it keeps the hover face.
    move(exitButton);
    SetButtonEnabled(window(), 102, false);
    EXPECT_EQ(exitButton->faceColour(), QColor(255, 192, 128));

    // Hidden buttons come back in the look they had.
    SetButtonVisible(window(), 102, false);
    EXPECT_TRUE(exitButton->isHidden());
    SetButtonVisible(window(), 102, true);
    EXPECT_EQ(exitButton->faceColour(), QColor(255, 192, 128));
    // The local recorder is unregistered before it goes out of scope.
    buttonDispatcher().setRunWindow(1, nullptr);
}

TEST_F(DrawnButtonWidgets, RenderNormalHoverDisabled)
{
    m_window->setStyleSheet(QString());
    QPalette palette = m_window->palette();
    palette.setColor(QPalette::Window, QColor(20, 40, 80));
    m_menu->setPalette(palette);
    m_menu->setAutoFillBackground(true);
    CreateButton(
        1, 8, 8, QStringLiteral("Options"), m_menu, window(), 100, 26, QStringLiteral("Arial"), 11, true);
    CreateButton(
        2, 120, 8, QStringLiteral("Run test"), m_menu, window(), 120, 46, QStringLiteral("Arial"), 11, true);
    CreateButton(3, 250, 8, QStringLiteral("Detailed description"), m_menu, window(), 0, 0,
        QStringLiteral("Arial"), 11, false);
    ButtonHover(window(), 2);
    SetButtonEnabled(window(), 3, false);
    m_menu->resize(420, 70);

    const QImage image = m_menu->grab().toImage();
    ASSERT_FALSE(image.isNull());
    ASSERT_TRUE(image.save(QDir(test::shotsDir()).filePath(QStringLiteral("drawn_buttons.png"))));

    // Face just inside the frame, and the bevels at their corners.
    EXPECT_EQ(QColor(image.pixel(10, 10)), QColor(89, 135, 214));
    // (8, 8) is the top-left corner and shows the light bevel. (107, 33), the last column and row
    // of the 100 x 26 button, shows the shadow, so the bottom and right lines cover that corner.
    EXPECT_EQ(QColor(image.pixel(8, 8)), QColor(118, 164, 243));
    EXPECT_EQ(QColor(image.pixel(8 + 99, 8 + 25)), QColor(58, 104, 183));
    EXPECT_EQ(QColor(image.pixel(122, 10)), QColor(255, 192, 128));
    EXPECT_EQ(QColor(image.pixel(120, 8)), QColor(255, 224, 192));
    // (239, 53) is button 2's last pixel, 120 + 119 across and 8 + 45 down, in the hover dark
    // colour.
    EXPECT_EQ(QColor(image.pixel(239, 53)), QColor(255, 128, 0));
    EXPECT_EQ(QColor(image.pixel(252, 10)), QColor(89, 135, 214)) << "a disabled button keeps its colours";
    EXPECT_EQ(QColor(image.pixel(5, 5)), QColor(20, 40, 80)) << "outside the buttons";

    // The caption draws text darker than the face somewhere inside its rectangle.
    const QRect caption = button(1)->captionRect();
    // The normal face has a lightness of about 151, so a single pixel under 60 inside the caption
    // rectangle means text was drawn.
    bool text = false;
    for (int y = caption.top(); y <= caption.bottom() && !text; ++y)
        for (int x = caption.left(); x <= caption.right() && !text; ++x)
            text = QColor(image.pixel(x, y)).lightness() < 60;
    EXPECT_TRUE(text);
}

TEST_F(DrawnButtonWidgets, OnlyItsOwnDisableGreysTheCaption)
{
    // Three like buttons: one normal, one whose panel is disabled, one disabled itself.
    auto* blocked = new QWidget(window());
    // Buttons 1 and 2 sit at the same local position in different panels and all three share one
    // caption, so their grabbed images can be compared pixel for pixel.
    blocked->setGeometry(0, 100, 400, 50);
    CreateButton(
        1, 8, 8, QStringLiteral("End"), m_menu, window(), 100, 26, QStringLiteral("Arial"), 11, true);
    CreateButton(
        2, 8, 8, QStringLiteral("End"), blocked, window(), 100, 26, QStringLiteral("Arial"), 11, true);
    CreateButton(
        3, 150, 8, QStringLiteral("End"), m_menu, window(), 100, 26, QStringLiteral("Arial"), 11, true);
    blocked->setEnabled(false);
    SetButtonEnabled(window(), 3, false);

    const QImage normal = button(1)->grab().toImage();
    const QImage inDisabledPanel = button(2)->grab().toImage();
    const QImage ownDisabled = button(3)->grab().toImage();
    EXPECT_EQ(inDisabledPanel, normal) << "a disabled container keeps its buttons' look";
    EXPECT_NE(ownDisabled, normal) << "SetButtonEnabled false draws the caption disabled";

    // The whole window disabled, as the main window is while a test runs: no greying, and
    // no click gets through.
    int clicks = 0;
    // Each coverClick emission counts as a click that got past the cover; with the window disabled
    // none may arrive.
    QObject::connect(ButtonSet(window()), &DrawnButtonSet::coverClick, [&clicks](int16) { ++clicks; });
    window()->setEnabled(false);
    EXPECT_EQ(button(1)->grab().toImage(), normal);
    QTest::mouseClick(button(1), Qt::LeftButton, {}, QPoint(50, 13));
    EXPECT_EQ(clicks, 0);
    window()->setEnabled(true);
    EXPECT_EQ(button(3)->grab().toImage(), ownDisabled) << "its own disable outlasts the window's";
    SetButtonEnabled(window(), 3, true);
    // Enabling it again brings back exactly the normal image.
    EXPECT_EQ(button(3)->grab().toImage(), normal);
}

} // namespace
