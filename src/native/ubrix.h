// The Ubrix switch interface, a USB box with eight inputs.
#pragma once

#include "native/nhid.h"

namespace koralu {

// Used on the main thread, where its signals arrive too.
class Ubrix {
public:
    static constexpr HidDeviceId DEVICE{0xEE50, 0x0102};

    explicit Ubrix(std::unique_ptr<HidTransport> transport = make_hid_transport(DEVICE));

    // Gives the inputs the mapping that `pressed` relies on. `configured_as_generic` follows once the box has taken it.
    void configure_device_as_generic();

    const Property<bool>& connected() const { return hid_.connected; }
    // It is plugged in, but this user may not use it.
    const Property<bool>& not_allowed() const { return hid_.not_allowed; }
    const Property<bool>& configured_as_generic() const { return configured_; }
    // Some HID device, of whatever kind, has come or gone.
    sigc::signal<void()>& devices_changed() { return hid_.devices_changed; }

    // While this is off the box is still found and can be configured, but its presses are dropped.
    Property<bool> enabled{true};
    // From 0 to 7: cross, circle, triangle, diamond, up, down, right, left.
    sigc::signal<void(int input)> pressed;

private:
    void ask_for_mapping();
    void on_report(const HidReport& report);

    Property<bool> configured_;
    NHid hid_;
};

} // namespace koralu
