#include "config/window-state.h"

#include "base/paths.h"

namespace koralu {
namespace {

constexpr const char* FILE_NAME = "state";
constexpr const char* GROUP = "State";

} // namespace

WindowState WindowState::load(Size monitor) {
    WindowState state;
    // The shift rounds down, so a monitor that is one pixel too small gives no position either.
    state.window_x = (monitor.width - state.window_width) >> 1;
    state.window_y = (monitor.height - state.window_height) >> 1;
    if (const auto file = KeyFile::load(util_config_filename(FILE_NAME)))
        load_fields(state, *file, GROUP);
    return state;
}

bool WindowState::save() const {
    KeyFile file = KeyFile::versioned();
    save_fields(*this, file, GROUP);
    return file.save(util_config_filename(FILE_NAME));
}

} // namespace koralu
