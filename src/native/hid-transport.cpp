#include "native/hid-transport.h"

#include "base/files.h"
#include "base/scope.h"

#include <hidapi.h>
#include <libudev.h>

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <fstream>
#include <map>

namespace koralu {
namespace {

constexpr std::size_t LONGEST_REPORT = 4096;

HidLayout layout_of(const Path& device) {
    std::ifstream file("/sys/class/hidraw" / device.filename() / "device/report_descriptor", std::ios::binary);
    return parse_hid_descriptor(HidReport(std::istreambuf_iterator<char>(file), {}));
}

class Hidraw final : public HidTransport {
public:
    explicit Hidraw(HidDeviceId id) : id_(id) {
        // These events come after udev's rules have run, when the device may be opened.
        if (monitor_) {
            udev_monitor_filter_add_match_subsystem_devtype(monitor_.get(), "hidraw", nullptr);
            udev_monitor_enable_receiving(monitor_.get());
        }
    }

    bool wait_for_change(Duration limit) override {
        // Without a monitor this only waits: `poll` passes over a negative descriptor.
        pollfd news{monitor_ ? udev_monitor_get_fd(monitor_.get()) : -1, POLLIN, 0};
        bool changed = false;
        if (poll(&news, 1, limit.count()) > 0)
            while (Handle<udev_device, udev_device_unref>(udev_monitor_receive_device(monitor_.get())))
                changed = true;
        return changed;
    }

    HidOpening open() override {
        const Handle<hid_device_info, hid_free_enumeration> found(hid_enumerate(id_.vendor, id_.product));
        bool refused = false;
        // A device may also pose as a keyboard or a mouse; the interface to talk to has reports both ways.
        for (const hid_device_info* info = found.get(); info && !device_; info = info->next) {
            layout_ = layout_of(info->path);
            if (layout_.input_size == 0 || layout_.output_size == 0)
                continue;
            device_.reset(hid_open_path(info->path));
            refused = refused || (!device_ && access(info->path, R_OK | W_OK) != 0 && errno == EACCES);
        }
        return device_ ? HidOpening::OPENED : refused ? HidOpening::NOT_ALLOWED : HidOpening::ABSENT;
    }

    std::optional<HidReport> read(Duration limit) override {
        HidReport report(layout_.input_size + 1);
        const int size = hid_read_timeout(device_.get(), report.data(), report.size(), limit.count());
        if (size < 0) {
            device_.reset();
            return std::nullopt;
        }
        return HidReport(report.begin() + (size > 0 && layout_.numbered), report.begin() + size);
    }

    bool write(const HidReport& report) override {
        HidReport whole{0};
        whole.insert(whole.end(), report.begin(), report.end());
        whole.resize(layout_.output_size + 1);
        return hid_write(device_.get(), whole.data(), whole.size()) > 0;
    }

private:
    HidDeviceId id_;
    HidLayout layout_;
    Handle<udev, udev_unref> udev_{udev_new()};
    Handle<udev_monitor, udev_monitor_unref> monitor_{udev_monitor_new_from_netlink(udev_.get(), "udev")};
    Handle<hid_device, hid_close> device_;
};

} // namespace

std::unique_ptr<HidTransport> make_hid_transport(HidDeviceId id) {
    // hidapi sets the process's locale as it starts, which must not happen on the device's thread.
    const std::string locale = std::setlocale(LC_CTYPE, nullptr);
    hid_init();
    std::setlocale(LC_CTYPE, locale.c_str());
    return std::make_unique<Hidraw>(id);
}

HidLayout parse_hid_descriptor(std::span<const std::uint8_t> descriptor) {
    enum Item { REPORT_SIZE = 0x74, INPUT = 0x80, REPORT_ID = 0x84, OUTPUT = 0x90, REPORT_COUNT = 0x94 };
    HidLayout layout;
    std::map<int, std::uint64_t> latest;                         // By item.
    std::map<std::pair<int, std::uint64_t>, std::uint64_t> bits; // By direction and report id.
    while (!descriptor.empty()) {
        // An item's first byte holds its kind and whether 0, 1, 2 or 4 bytes of value follow.
        const int item = descriptor[0] & 0xFC;
        const std::size_t size = (1 << (descriptor[0] & 3)) / 2;
        if (size >= descriptor.size())
            break;
        std::uint64_t& value = latest[item] = 0;
        for (std::size_t i = size; i > 0; --i)
            value = value << 8 | descriptor[i];
        descriptor = descriptor.subspan(size + 1);

        if (item == INPUT || item == OUTPUT) {
            const std::uint64_t total = bits[{item, latest[REPORT_ID]}] += latest[REPORT_SIZE] * latest[REPORT_COUNT];
            std::size_t& longest = item == INPUT ? layout.input_size : layout.output_size;
            longest = std::clamp<std::uint64_t>((total + 7) / 8, longest, LONGEST_REPORT);
        }
    }
    layout.numbered = latest[REPORT_ID] != 0;
    return layout;
}

} // namespace koralu
