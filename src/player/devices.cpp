/*
 * Gathers the real speech engines, HID transport, gaze factory and clock for the player; a
 * Baratinoo engine without voices brings only a warning and is handed over all the same.
 */
#include "player/devices.h"

#include "native/nbaratinoo.h"
#include "native/nsapi.h"
#include "native/ubrix.h"

namespace koralu {

Devices Devices::real(I18nLang language) {
    // The system's voices may still speak.
    auto baratinoo = std::make_unique<NBaratinoo>(language);
    if (baratinoo->voices().empty())
        g_warning("player:270: Could not init Baratinoo library");
    return {
        .baratinoo = std::move(baratinoo),
        .sapi = std::make_unique<NSapi>(),
        .ubrix = make_hid_transport(Ubrix::DEVICE),
        .make_gaze_manager = koralu::make_gaze_manager,
        .clock = main_clock(),
    };
}

} // namespace koralu
