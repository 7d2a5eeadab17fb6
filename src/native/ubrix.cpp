#include "native/ubrix.h"

namespace koralu {
namespace {

constexpr std::uint8_t INPUTS = 8;
constexpr std::uint8_t GENERIC = 5;

// A report's first byte.
enum Kind : std::uint8_t { SET_MAPPING = 4, STORE = 8, MAPPING = 9, ACTIVATION = 100 };

} // namespace

Ubrix::Ubrix(std::unique_ptr<HidTransport> transport) : hid_(std::move(transport)) {
    hid_.connected.changed.connect([this] {
        if (hid_.connected())
            ask_for_mapping();
    });
    hid_.report_received.connect(sigc::mem_fun(*this, &Ubrix::on_report));
}

void Ubrix::ask_for_mapping() {
    std::vector<HidReport> questions;
    for (std::uint8_t input = 0; input < INPUTS; ++input)
        questions.push_back({MAPPING, 0, input});
    // Once the box has been asked, it counts as configured until an answer shows another mapping. The answers come
    // after this news, since the same thread writes, then reads and posts in order.
    hid_.write(std::move(questions), [this](bool written) { configured_ = written; });
}

void Ubrix::configure_device_as_generic() {
    std::vector<HidReport> reports;
    for (std::uint8_t input = 0; input < INPUTS; ++input)
        reports.push_back({SET_MAPPING, input, GENERIC, static_cast<std::uint8_t>(input + 1), 0, 0, 0});
    reports.push_back({STORE});
    hid_.write(std::move(reports), [this](bool written) { configured_ = written; });
}

void Ubrix::on_report(const HidReport& report) {
    if (report.size() >= 5 && report[0] == MAPPING && (report[3] != GENERIC || report[4] != report[2] + 1))
        configured_ = false;
    if (report.size() >= 3 && report[0] == ACTIVATION && report[1] >= 1 && report[1] <= INPUTS && report[2] == 0 &&
        enabled())
        pressed.emit(report[1] - 1);
}

} // namespace koralu
