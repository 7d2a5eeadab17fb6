// The way to one kind of USB HID device.
#pragma once

#include "base/timer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace koralu {

// Without the report id.
using HidReport = std::vector<std::uint8_t>;

struct HidDeviceId {
    std::uint16_t vendor;
    std::uint16_t product;
};

enum class HidOpening { OPENED, ABSENT, NOT_ALLOWED };

// Used by one thread.
class HidTransport {
public:
    virtual ~HidTransport() = default;

    // Whether any HID device has come or gone since the last call; waits up to `limit` for one. Without news of the
    // system it says nothing, and its caller looks again now and then.
    virtual bool wait_for_change(Duration limit) = 0;
    // NOT_ALLOWED when the device is there, but this user may not open it.
    virtual HidOpening open() = 0;
    // These two are for an open device. A report is empty when none came within `limit`, and there is none when the
    // device has gone, which closes it.
    virtual std::optional<HidReport> read(Duration limit) = 0;
    virtual bool write(const HidReport& report) = 0;
};

// The real one, on hidapi and libudev.
std::unique_ptr<HidTransport> make_hid_transport(HidDeviceId id);

// What a device's report descriptor says of its reports. The sizes are in bytes, without the report id.
struct HidLayout {
    std::size_t input_size = 0;
    std::size_t output_size = 0;
    bool numbered = false;
    bool operator==(const HidLayout&) const = default;
};

HidLayout parse_hid_descriptor(std::span<const std::uint8_t> descriptor);

} // namespace koralu
