// A `PageView` in a window of its own, with a bar that is never heard.
#pragma once

#include "language/dictionary.h"
#include "support/fake-gaze-manager.h"
#include "support/manual-clock.h"
#include "view/page-view.h"

#include <gtkmm/window.h>

namespace koralu::test {

struct ViewRig {
    struct Silence : BarOutput {
        void speak(const std::vector<Phrase>&, int) override {}
        void play(const Sound&, int) override {}
    };

    ViewRig() {
        preferences.comm_read_message = false;
        preferences.access_gaze_enabled = preferences.gaze_show_position = true;
        access.gaze.set_manager(&tracker);
        window.add(view);
    }
    // Takes the tracker away while view, window and access still exist.
    ~ViewRig() { access.gaze.set_manager(nullptr); }

    // The order of the members matters: bar is built from the four things above it, access needs
    // bar.speaking(), and view refers to access, preferences and bar. Destruction runs the other
    // way, so each goes before what it uses.
    Preferences preferences;
    Dictionary dictionary;
    Silence silence;
    ManualClock clock;
    FakeGazeManager tracker;
    Bar bar{preferences, dictionary, silence, clock};
    Access access{preferences, bar.speaking(), clock};
    Gtk::Window window;
    PageView view{access, preferences, bar};
};

} // namespace koralu::test
