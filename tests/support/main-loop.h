// Turns the main loop from inside a test.
#pragma once

#include "base/timer.h"

#include <glib.h>

namespace koralu::test {

inline void run_pending() {
    while (g_main_context_iteration(nullptr, false)) {
    }
}

// False if `condition` never came true. The limit is generous: it only ends a test that has failed.
template <class Condition> [[nodiscard]] bool run_until(Condition condition, Duration limit = 30s) {
    const Duration deadline = main_clock().now() + limit;
    while (!condition()) {
        if (main_clock().now() > deadline)
            return false;
        if (!g_main_context_iteration(nullptr, false))
            g_usleep(1000);
    }
    return true;
}

inline void run_for(Duration time) {
    static_cast<void>(run_until([] { return false; }, time));
}

} // namespace koralu::test
