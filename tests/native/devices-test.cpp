/*
 * Feeds made-up joysticks and a fake HID device to the input classes and checks which events and
 * states come out. Joystick tests act on a virtual pad and then poll for the events. In the Ubrix
 * tests the fake transport delivers reports and records writes, while the main loop runs until the
 * expected state appears. Two last tests check the HID layer itself, without a box.
 */
#include "native/njoystick.h"
#include "native/ubrix.h"
#include "support/fake-hid-transport.h"
#include "support/main-loop.h"
#include "support/virtual-joystick.h"

#include <gmock/gmock.h>

namespace koralu::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using enum JoystickEvent::Kind;

TEST(Joystick, GivesOneEventForEachPushAndPress) {
    NJoystick joystick;
    joystick.get_devices();
    VirtualJoystick pad;
    pad.move(2, -1000);
    joystick.open("");
    EXPECT_THAT(joystick.poll(), IsEmpty());

    // An axis gives an event when it is newly pushed, not while it stays pushed: 700 after 600
    // adds nothing, and -900 continues the push held since before opening. A position of 500 is
    // not yet a push, while 600 is. The fourth axis and button 40 are ignored.
    pad.move(2, -900);
    for (const int position : {600, 700, 400, -600})
        pad.move(0, position);
    pad.move(1, 500);
    pad.move(3, 1000);
    pad.click(40);
    pad.click(31);
    pad.move(2, 0);
    pad.move(2, 1000);
    EXPECT_THAT(joystick.poll(), ElementsAre(FieldsAre(AXIS_X, 600), FieldsAre(AXIS_X, -600), FieldsAre(BUTTON, 31),
                                             FieldsAre(AXIS_Z, 1000)));
    joystick.close();
    pad.click(1);
    EXPECT_THAT(joystick.poll(), IsEmpty());
}

TEST(Joystick, FindsTheChosenControllerWheneverItIsPluggedIn) {
    NJoystick joystick;
    joystick.get_devices();
    VirtualJoystick other("Other");
    {
        const VirtualJoystick chosen("Chosen");
        const auto device = joystick.get_devices().back();
        EXPECT_EQ(device.name, "Chosen");
        EXPECT_THAT(device.guid, testing::MatchesRegex(R"(\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\})"));
        joystick.open(device.guid);
    }
    EXPECT_THAT(joystick.poll(), IsEmpty());
    for (const int button : {1, 2}) {
        VirtualJoystick chosen("Chosen");
        // This poll lets the joystick notice the replugged controller before its button is
        // clicked.
        joystick.poll();
        other.click(0);
        chosen.click(button);
        EXPECT_THAT(joystick.poll(), ElementsAre(FieldsAre(BUTTON, button)));
    }
}

class Box : public testing::Test {
protected:
    void SetUp() override {
        ubrix.pressed.connect([this](int input) { inputs.push_back(input); });
        device->plug(true);
        ASSERT_TRUE(has_written(8));
        ASSERT_TRUE(becomes_configured(true));
    }
    bool has_written(std::size_t count) {
        return run_until([&] { return device->written().size() == count; });
    }
    bool becomes_configured(bool configured) {
        return run_until([&] { return ubrix.configured_as_generic() == configured; });
    }

    std::vector<int> inputs;
    // The Ubrix below takes ownership, so this pointer is only for steering the fake and must not
    // be deleted. The inputs are declared before the Ubrix and so outlive it, since its signal
    // writes to them.
    FakeHidTransport* device = new FakeHidTransport;
    Ubrix ubrix{std::unique_ptr<HidTransport>(device)};
};

TEST_F(Box, RaisesOnlyWellFormedPressesAndOnlyWhileEnabled) {
    // Two of these are presses: the second byte less one gives 5 and 0, and extra zeros at the end
    // do no harm. The last report is a valid press, so once it has arrived all those before it
    // have been dealt with.
    const HidReport reports[] = {{100, 6, 0}, {100, 2, 1}, {100, 2},        {100, 0, 0},      {100, 9, 0},
                                 {7, 2, 0},   {9, 0, 3},   {9, 0, 3, 5, 4}, {100, 1, 0, 0, 0}};
    for (const HidReport& report : reports)
        device->feed(report);
    ASSERT_TRUE(run_until([&] { return inputs.size() >= 2; }));
    EXPECT_TRUE(ubrix.configured_as_generic()());

    ubrix.enabled = false;
    device->feed({100, 3, 0});
    // This report is still heeded while presses are not. It follows the press, so its effect shows
    // that the press was handled and dropped.
    device->feed({9, 0, 3, 5, 5});
    ASSERT_TRUE(becomes_configured(false));
    EXPECT_THAT(inputs, ElementsAre(5, 0));
}

TEST_F(Box, IsConfiguredOnlyWhenTheWritesSucceed) {
    EXPECT_THAT(device->written().back(), ElementsAre(9, 0, 7));
    device->refuse_writes(true);
    ubrix.configure_device_as_generic();
    ASSERT_TRUE(becomes_configured(false));

    // Nor does a box that cannot be asked how it is mapped count as configured, not even for a moment.
    std::vector<bool> seen;
    ubrix.configured_as_generic().changed.connect([&] { seen.push_back(ubrix.configured_as_generic()); });
    const std::size_t asked = device->written().size();
    device->plug(false);
    device->plug(true);
    // One write is tried and refused, and the setup goes no further. The wait after it gives a
    // wrong change of state time to show.
    ASSERT_TRUE(has_written(asked + 1));
    run_for(200ms);
    EXPECT_THAT(seen, IsEmpty());

    device->refuse_writes(false);
    ubrix.configure_device_as_generic();
    ASSERT_TRUE(becomes_configured(true));
    const auto written = device->written();
    EXPECT_THAT(std::vector(written.end() - 2, written.end()),
                ElementsAre(HidReport{4, 7, 5, 8, 0, 0, 0}, HidReport{8}));
}

TEST_F(Box, ReconnectsAfterAQuickReplug) {
    device->plug(false);
    device->plug(true);
    ASSERT_TRUE(has_written(16));
    EXPECT_TRUE(ubrix.connected()());
    device->plug(false);
    EXPECT_TRUE(run_until([&] { return !ubrix.connected(); }));
}

TEST_F(Box, IsFoundWithoutNewsAndSaysWhenItMayNotBeUsed) {
    device->plug(false);
    ASSERT_TRUE(run_until([&] { return !ubrix.connected(); }));
    device->allow(false);
    // Without news of the plugging the box has to be found by looking again, hence the longer
    // waits.
    device->plug(true, false);
    ASSERT_TRUE(run_until([&] { return ubrix.not_allowed()(); }, 10s));
    EXPECT_FALSE(ubrix.connected()());
    device->allow(true);
    ASSERT_TRUE(run_until([&] { return ubrix.connected()(); }, 10s));
    EXPECT_FALSE(ubrix.not_allowed()());
}

TEST(Hid, ReportSizesComeFromTheDescriptor) {
    // Sizes are bits times count, rounded up to bytes, and the largest report counts. In the
    // second case report 1 has 3 + 6 = 9 bits, so 2 bytes, and report 2 has 6 bits; the report
    // numbers set the flag. The third multiplies 2147483647 by 255, too much for 32 bits, and is
    // held to 4096; its last item announces four bytes of data but has one, which must not be read
    // past.
    const std::pair<HidReport, HidLayout> cases[] = {
        {{0x06, 0x00, 0xFF, 0x26, 0xFF, 0x00, 0x75, 8, 0x95, 64, 0x81, 2, 0x95, 8, 0x91, 2, 0xC0}, {64, 8, false}},
        {{0x85, 1, 0x75, 1, 0x95, 3, 0x81, 2, 0x95, 6, 0x81, 1, 0x85, 2, 0x81, 2}, {2, 0, true}},
        {{0x77, 255, 255, 255, 127, 0x95, 255, 0x91, 2, 0x97, 1}, {0, 4096, false}},
    };
    for (const auto& [descriptor, layout] : cases)
        EXPECT_EQ(parse_hid_descriptor(descriptor), layout);
}

TEST(Hid, AnAbsentDeviceIsNotOpened) {
    const auto transport = make_hid_transport({0xFFFF, 0xFFFF});
    transport->wait_for_change(1ms);
    EXPECT_EQ(transport->open(), HidOpening::ABSENT);
}

} // namespace
} // namespace koralu::test
