// The joystick control against the fake backend: poll step, events, properties.
#include "MessageBoxCapture.h"
#include "joystick/FakeJoystickBackend.h"
#include "joystick/JoystickModul.h"
#include "joystick/PelJoystick.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace cv;

namespace {

// Bit 1 of the button mask, which the control reports as button 2: buttons count from 1 at bit 0,
// as 0x01 giving "pressed 1" below shows.
constexpr std::uint32_t Button2 = 1u << 1;

// A control on a fake with a standard stick at number 0, recording every event in
// the order it arrives, with the X the control held when it arrived.
class PelJoystickTest : public ::testing::Test {
protected:
    // The stick is plugged before the control is built, because construction already probes
    // joystick 0 and reads its caps. The reporter is set so that refusals land in errors instead
    // of a message box.
    void SetUp() override
    {
        fake.plug(0);
        joy = std::make_unique<PelJoystick>(fake);
        // Each report is kept as "title|text", for example "Error|Invalid Property Value", so a
        // test compares one string.
        joy->setErrorReporter([this](const QString& title, const QString& text) {
            errors.push_back((title + QLatin1Char('|') + text).toStdString());
        });
        // Every signal becomes a text event through record, so one vector shows the order across
        // hat, button and position signals.
        QObject::connect(joy.get(), &PelJoystick::CoolieChanged, [this](int16 c) {
            record("coolie " + std::to_string(c));
        });
        QObject::connect(joy.get(), &PelJoystick::ButtonPressed, [this](int16 id) {
            record("pressed " + std::to_string(id));
        });
        QObject::connect(joy.get(), &PelJoystick::ButtonReleased, [this](int16 id) {
            record("released " + std::to_string(id));
        });
        QObject::connect(joy.get(), &PelJoystick::PosChange, [this](int32 x, int32 y, int32 z, int32 r) {
            record("pos " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z) + " "
                + std::to_string(r));
        });
    }

    // Samples X at the moment each signal arrives, which shows whether the position was stored
    // before or after the hat and button signals of the same poll.
    void record(const std::string& event)
    {
        events.push_back(event);
        xSeen.push_back(joy->X());
    }

    // Hands the recorded events to the test and starts afresh; xSeen is cleared with them so both
    // vectors stay index for index.
    std::vector<std::string> take()
    {
        auto out = std::move(events);
        // A moved-from vector is only guaranteed valid, not empty, hence the explicit clear.
        events.clear();
        xSeen.clear();
        return out;
    }

    // Declared before joy, so it is destroyed after the control that was built on it.
    FakeJoystickBackend fake;
    std::unique_ptr<PelJoystick> joy;
    std::vector<std::string> events;
    // xSeen[i] is the X the control held when events[i] arrived.
    std::vector<int32> xSeen;
    std::vector<std::string> errors;
};

using Events = std::vector<std::string>;

} // namespace

// POV is in hundredths of a degree, split into eight sectors of 4500 numbered 1 to 8 from straight
// up. For example, 9000 / 4500 = 2 gives coolie 3, while 4499 stays in sector 1. Anything from
// 36000 up, including 65535 and the largest 32-bit value, means centred and gives 0.
TEST(CoolieFromPov, MapsHundredthsOfDegreesToEightDirections)
{
    struct Case {
        std::uint32_t pov;
        int16 coolie;
    };
    const Case cases[] = { { 0, 1 }, { 4499, 1 }, { 4500, 2 }, { 9000, 3 }, { 13500, 4 }, { 18000, 5 },
        { 27000, 7 }, { 31500, 8 }, { 35999, 8 }, { 36000, 0 }, { 65535, 0 }, { 0xFFFFFFFFu, 0 } };
    for (const Case& c : cases)
        EXPECT_EQ(CoolieFromPov(c.pov), c.coolie) << "pov " << c.pov;
}

TEST(PelJoystickCreation, ReadsJoystickZeroAndStartsIdle)
{
    FakeJoystickBackend fake;
    JoystickCaps caps = FakeJoystickBackend::standardCaps();
    // Dropping the rudder and setting 12 buttons shows that the control takes these from the caps
    // and not from fixed values.
    caps.hasR = false;
    caps.numberOfButtons = 12;
    fake.plug(0, caps);
    PelJoystick joy(fake);
    EXPECT_TRUE(joy.CorrectlyConnected());
    EXPECT_EQ(joy.ProductName(), CapsText(caps.productName));
    EXPECT_EQ(joy.Driver(), CapsText(caps.driver));
    EXPECT_EQ(joy.NumberOfButtons(), 12);
    EXPECT_TRUE(joy.HasThrottle());
    EXPECT_FALSE(joy.HasRudder());
    EXPECT_TRUE(joy.HasCoolie());
    // The tick defaults to 25 while pollInterval is 0: a new control does not poll until started.
    EXPECT_EQ(joy.TimerTick(), 25);
    EXPECT_EQ(joy.pollInterval(), 0);
    EXPECT_EQ(joy.JoystickID(), 0);
    // The position is 0 until the first poll (a host stores another start value itself).
    EXPECT_EQ(joy.X(), 0);
    EXPECT_EQ(joy.Y(), 0);
    EXPECT_EQ(joy.Throttle(), 0);
    EXPECT_EQ(joy.Rudder(), 0);
    EXPECT_EQ(joy.Coolie(), 0);
}

// The two names are the capabilities record's 32-character text fields: the name, its
// terminating zero and zero characters up to 32; a longer name keeps its first 31.
TEST(PelJoystickCreation, NamesAreThirtyTwoCharacterFields)
{
    FakeJoystickBackend fake;
    JoystickCaps caps = FakeJoystickBackend::standardCaps();
    caps.productName = QStringLiteral("Stick");
    caps.driver = QStringLiteral("A driver with a very long name, longer than 32");
    fake.plug(0, caps);
    PelJoystick joy(fake);
    // "Stick" has 5 characters, so 27 zero characters pad it to 32.
    EXPECT_EQ(joy.ProductName(), QStringLiteral("Stick") + QString(27, QChar(0)));
    // The driver name is cut to 31 characters and followed by one terminating zero, 32 in all.
    EXPECT_EQ(joy.Driver(), QStringLiteral("A driver with a very long name,") + QChar(0));
    EXPECT_EQ(joy.Driver().size(), 32);
    // An empty name becomes 32 zero characters.
    EXPECT_EQ(CapsText(QString()), QString(32, QChar(0)));
}

TEST(PelJoystickCreation, WithoutJoystickReportsNotConnectedAndEmptyCaps)
{
    // Nothing is plugged, so joystick 0 does not answer and every caps value stays empty or zero.
    FakeJoystickBackend fake;
    PelJoystick joy(fake);
    EXPECT_FALSE(joy.CorrectlyConnected());
    EXPECT_EQ(joy.ProductName(), QString(32, QChar(0)));
    EXPECT_EQ(joy.Driver(), QString(32, QChar(0)));
    EXPECT_EQ(joy.NumberOfButtons(), 0);
    EXPECT_FALSE(joy.HasThrottle() || joy.HasRudder() || joy.HasCoolie());
}

TEST_F(PelJoystickTest, HatChangeIsRaisedOnceAndHoldingRaisesNothing)
{
    // The fake stick at rest reports 32768 on all four axes and a centred hat. The hat already
    // counts as 0, so the first poll raises only the position.
    joy->PollJoystick();
    EXPECT_EQ(joy->Coolie(), 0);
    EXPECT_EQ(take(), (Events { "pos 32768 32768 32768 32768" }));

    // 9000 / 4500 = 2, which is sector 3. The hat raises "coolie 3" once, while PosChange follows
    // on every poll even though nothing moved.
    fake.setPov(0, 9000); // straight right
    joy->PollJoystick();
    EXPECT_EQ(joy->Coolie(), 3);
    joy->PollJoystick();
    joy->PollJoystick();
    EXPECT_EQ(take(),
        (Events { "coolie 3", "pos 32768 32768 32768 32768", "pos 32768 32768 32768 32768",
            "pos 32768 32768 32768 32768" }));

    fake.setPov(0, PovCentred);
    joy->PollJoystick();
    EXPECT_EQ(take(), (Events { "coolie 0", "pos 32768 32768 32768 32768" }));
}

TEST_F(PelJoystickTest, ButtonEdgesAreRaisedOnceAndOnlyForTheFirstEight)
{
    // Button 2 is held over two polls, yet "pressed 2" comes only once.
    fake.setButtons(0, Button2);
    joy->PollJoystick();
    joy->PollJoystick();
    EXPECT_TRUE(joy->Button(2));
    EXPECT_FALSE(joy->Button(1));
    fake.setButtons(0, 0);
    joy->PollJoystick();
    EXPECT_FALSE(joy->Button(2));
    const std::string rest = "pos 32768 32768 32768 32768";
    EXPECT_EQ(take(), (Events { "pressed 2", rest, rest, "released 2", rest }));

    // Buttons 9 and up are not reported; several edges in one step come in ascending order.
    fake.setButtons(0, 0xFFFFFF00u);
    // The mask 0xFFFFFF00 sets only bits 8 to 31, which are buttons 9 and up, so only the position
    // event appears.
    joy->PollJoystick();
    EXPECT_EQ(take(), (Events { rest }));
    // 0x81 sets bits 0 and 7, which are buttons 1 and 8; the two edges come in ascending order.
    fake.setButtons(0, 0x81u);
    joy->PollJoystick();
    // The mask becomes 0x03. Button 1 stays held and raises nothing, button 2 goes down and button
    // 8 comes up; the events again follow button order.
    fake.setButtons(0, 0x01u | Button2);
    joy->PollJoystick();
    EXPECT_EQ(take(), (Events { "pressed 1", "pressed 8", rest, "pressed 2", "released 8", rest }));
}

// Only 1 to 8 are valid indexes, even though the stick reports more buttons.
TEST_F(PelJoystickTest, ButtonIndexOutsideOneToEightThrows)
{
    for (int16 index : { int16(0), int16(9), int16(-1) })
        EXPECT_THROW(joy->Button(index), std::out_of_range) << index;
    EXPECT_NO_THROW(joy->Button(8));
}

TEST_F(PelJoystickTest, PosChangeOnEveryTickAfterHatAndButtonsWithPropertiesUpdatedInBetween)
{
    fake.setAxes(0, 100, 200, 300, 400);
    joy->PollJoystick();
    // Drops the first poll's events so that the next poll's events are seen alone.
    take();

    fake.setAxes(0, 1000, 2000, 3000, 4000);
    fake.setPov(0, 0);
    fake.setButtons(0, 1);
    joy->PollJoystick();
    // POV 0 is sector 1 and mask 1 is button 1. The hat and button events come before the position
    // event.
    EXPECT_EQ(events, (Events { "coolie 1", "pressed 1", "pos 1000 2000 3000 4000" }));
    // The hat and button handlers still see the previous poll's position.
    EXPECT_EQ(xSeen, (std::vector<int32> { 100, 100, 1000 }));
    EXPECT_EQ(joy->X(), 1000);
    EXPECT_EQ(joy->Y(), 2000);
    EXPECT_EQ(joy->Throttle(), 3000);
    EXPECT_EQ(joy->Rudder(), 4000);
    // Clears xSeen along with the events before the repeated polls.
    take();

    // The axes are unchanged, and still every poll raises PosChange.
    for (int i = 0; i < 3; ++i)
        joy->PollJoystick();
    EXPECT_EQ(take(), (Events(3, "pos 1000 2000 3000 4000")));
}

TEST_F(PelJoystickTest, LostJoystickKeepsItsLastStateAndRaisesNothingUntilItAnswersAgain)
{
    fake.setAxes(0, 0, 65535, 10, 20);
    fake.setPov(0, 18000);
    fake.setButtons(0, Button2);
    // POV 18000 is sector 5.
    joy->PollJoystick();
    take();

    fake.unplug(0);
    // The spy is attached after the stick is pulled, so only the polls without an answer are
    // counted.
    QSignalSpy changed(joy.get(), &PelJoystick::PropertyChanged);
    joy->PollJoystick();
    joy->PollJoystick();
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(joy->X(), 0);
    EXPECT_EQ(joy->Y(), 65535);
    EXPECT_EQ(joy->Throttle(), 10);
    EXPECT_EQ(joy->Rudder(), 20);
    // Every value, including the held button 2, stays as the last answered poll left it.
    EXPECT_EQ(joy->Coolie(), 5);
    EXPECT_TRUE(joy->Button(2));

    fake.plug(0);
    // Once the stick answers again with the same state, only the position is raised: no hat or
    // button edge is seen.
    joy->PollJoystick();
    EXPECT_EQ(take(), (Events { "pos 0 65535 10 20" }));
}

// No stick ever answers here, so the position keeps the 0 from construction rather than the centre
// value.
TEST(PelJoystickPolling, AStickThatNeverAnswersLeavesThePositionAtZero)
{
    FakeJoystickBackend fake;
    PelJoystick joy(fake);
    int posChanges = 0;
    QObject::connect(&joy, &PelJoystick::PosChange, [&] { ++posChanges; });
    for (int i = 0; i < 3; ++i)
        joy.PollJoystick();
    EXPECT_EQ(posChanges, 0);
    EXPECT_EQ(joy.X(), 0);
    EXPECT_EQ(joy.Y(), 0);
    // A start value the host stored stays as well.
    joy.setX(AxisCentre);
    joy.PollJoystick();
    EXPECT_EQ(joy.X(), AxisCentre);
    EXPECT_EQ(joy.Y(), 0);
}

TEST_F(PelJoystickTest, NegativeJoystickIdIsRefusedWithAMessage)
{
    fake.plug(3);
    joy->setJoystickID(3);
    ASSERT_TRUE(joy->CorrectlyConnected());
    fake.unplug(3); // a later probe would now give false: the refusal must not probe
    // A negative id is refused through the reporter. The id stays 3, and the connection and
    // product name still show stick 3 from before it was unplugged.
    joy->setJoystickID(-1);
    EXPECT_EQ(errors, (std::vector<std::string> { "Error|Invalid Property Value" }));
    EXPECT_EQ(joy->JoystickID(), 3);
    EXPECT_TRUE(joy->CorrectlyConnected());
    EXPECT_EQ(joy->ProductName(), CapsText(FakeJoystickBackend::standardCaps().productName));
}

TEST_F(PelJoystickTest, TheControlsOwnRefusalIsACriticalBoxTitledError)
{
    // With the reporter cleared, the refusal shows the control's own critical box with a single OK
    // button, and the id stays 0.
    joy->setErrorReporter({}); // the control's own box
    const cv::test::SeenBox box = cv::test::captureMessageBox([this] { joy->setJoystickID(-1); });
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.title, QStringLiteral("Error"));
    EXPECT_EQ(box.text, QStringLiteral("Invalid Property Value"));
    EXPECT_EQ(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(joy->JoystickID(), 0);
}

TEST_F(PelJoystickTest, SettingJoystickIdProbesItAndReadsItsCaps)
{
    JoystickCaps caps;
    caps.productName = QStringLiteral("Second Stick");
    caps.numberOfButtons = 4;
    // A default JoystickCaps is used here, so stick 7 has no hat, unlike the standard caps.
    fake.plug(7, caps);

    QSignalSpy changed(joy.get(), &PelJoystick::PropertyChanged);
    // Setting the id probes the stick and reads its caps, and raises one PropertyChanged named
    // "JoystickID".
    joy->setJoystickID(7);
    EXPECT_TRUE(joy->CorrectlyConnected());
    EXPECT_EQ(joy->ProductName(), CapsText(QStringLiteral("Second Stick")));
    EXPECT_EQ(joy->NumberOfButtons(), 4);
    EXPECT_FALSE(joy->HasCoolie());
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), QStringLiteral("JoystickID"));

    // An id with nothing plugged is taken without any message; only negative ids are refused. The
    // caps fall back to empty names and 0 buttons.
    joy->setJoystickID(200);
    EXPECT_EQ(joy->JoystickID(), 200);
    EXPECT_FALSE(joy->CorrectlyConnected());
    EXPECT_EQ(joy->ProductName(), QString(32, QChar(0)));
    EXPECT_EQ(joy->Driver(), QString(32, QChar(0)));
    EXPECT_EQ(joy->NumberOfButtons(), 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PelJoystickTest, JoystickIdChangeLeavesPollingAloneAndTheNextStepReadsTheNewStick)
{
    fake.plug(1);
    fake.setAxes(1, 11, 22, 33, 44);
    // Changing the id keeps polling as it was: a running timer keeps its interval of 25, and a
    // stopped one stays at 0.
    joy->TStart();
    joy->setJoystickID(1);
    EXPECT_EQ(joy->pollInterval(), 25);
    joy->TStop();
    joy->setJoystickID(0);
    EXPECT_EQ(joy->pollInterval(), 0);

    joy->setJoystickID(1);
    // The first poll after the switch reads stick 1's axes.
    joy->PollJoystick();
    EXPECT_EQ(take(), (Events { "pos 11 22 33 44" }));
}

TEST_F(PelJoystickTest, TestStickReportsAnswerWithoutChangingProperties)
{
    fake.plug(2);
    fake.setAxes(2, 1, 2, 3, 4);
    QSignalSpy changed(joy.get(), &PelJoystick::PropertyChanged);
    // TestStick only asks whether a stick answers. The id, the position and the events stay
    // untouched, and -1 gives false without any refusal message.
    EXPECT_TRUE(joy->TestStick(2));
    EXPECT_FALSE(joy->TestStick(5));
    EXPECT_FALSE(joy->TestStick(-1));
    EXPECT_EQ(joy->JoystickID(), 0);
    EXPECT_EQ(joy->X(), 0);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(take().empty());
}

TEST_F(PelJoystickTest, TimerTickStartsAndStopsPollingAndTStartReusesIt)
{
    EXPECT_EQ(joy->pollInterval(), 0);
    // A positive tick starts polling at that interval. TStop stops polling but keeps the tick, and
    // TStart restarts with the stored tick.
    joy->setTimerTick(100);
    EXPECT_EQ(joy->pollInterval(), 100);
    joy->TStop();
    EXPECT_EQ(joy->pollInterval(), 0);
    EXPECT_EQ(joy->TimerTick(), 100);
    joy->TStart();
    EXPECT_EQ(joy->pollInterval(), 100);
    // A tick of 0 or below stops polling, and TStart with a tick of 0 leaves it stopped.
    joy->setTimerTick(0);
    EXPECT_EQ(joy->pollInterval(), 0);
    joy->TStart();
    EXPECT_EQ(joy->pollInterval(), 0);
    joy->setTimerTick(-5);
    EXPECT_EQ(joy->pollInterval(), 0);
    // Reading the joystick is the poll step's business alone.
    EXPECT_TRUE(take().empty());
}

TEST_F(PelJoystickTest, RunningTimerDrivesThePollStep)
{
    fake.setAxes(0, 5, 6, 7, 8);
    QSignalSpy pos(joy.get(), &PelJoystick::PosChange);
    // A 1 ms tick with up to 5 s to wait for the first PosChange. The timer is stopped before the
    // checks so that no later poll interferes.
    joy->setTimerTick(1);
    ASSERT_TRUE(pos.wait(5000));
    joy->TStop();
    EXPECT_EQ(pos.at(0).at(0).toInt(), 5);
    EXPECT_EQ(joy->Rudder(), 8);
}

TEST_F(PelJoystickTest, PositionSettersStoreAndNotifyUntilTheNextPoll)
{
    QSignalSpy changed(joy.get(), &PelJoystick::PropertyChanged);
    // Each setter stores its value and raises PropertyChanged with the property's name, in call
    // order, but no joystick signal.
    joy->setX(1);
    joy->setY(2);
    joy->setThrottle(3);
    joy->setRudder(4);
    joy->setCoolie(6);
    EXPECT_EQ(joy->X() + joy->Y() + joy->Throttle() + joy->Rudder(), 10);
    EXPECT_EQ(joy->Coolie(), 6);
    QStringList names;
    for (const auto& args : changed)
        names << args.at(0).toString();
    EXPECT_EQ(names.join(QLatin1Char(',')), QStringLiteral("X,Y,Throttle,Rudder,Coolie"));
    EXPECT_TRUE(take().empty());

    // The poll overwrites them; a hat stored by hand counts as the previous hat.
    joy->PollJoystick();
    EXPECT_EQ(take(), (Events { "coolie 0", "pos 32768 32768 32768 32768" }));
    EXPECT_EQ(joy->X(), AxisCentre);
}

TEST_F(PelJoystickTest, ControlKeepsItsSizeAndTakesNoInput)
{
    // The control keeps a fixed 32×32 size whatever resize is asked for.
    joy->resize(200, 100);
    EXPECT_EQ(joy->size(), QSize(32, 32));
    EXPECT_EQ(joy->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(joy->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST(PelJoystickDefaultBackend, NewControlsUseTheInstalledBackend)
{
    FakeJoystickBackend fake;
    fake.plug(0);
    // A default-constructed control takes the installed backend. The previous backend is put back
    // afterwards, so that later tests do not see the fake.
    JoystickBackend* previous = setDefaultJoystickBackend(&fake);
    {
        PelJoystick joy;
        EXPECT_TRUE(joy.CorrectlyConnected());
        EXPECT_EQ(joy.ProductName(), CapsText(FakeJoystickBackend::standardCaps().productName));
    }
    setDefaultJoystickBackend(previous);
    // After the restore, the fake is no longer the default.
    EXPECT_NE(&defaultJoystickBackend(), static_cast<JoystickBackend*>(&fake));
}
