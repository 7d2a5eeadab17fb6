#include "support/run-tests.h"

#include <gtkmm/main.h>

// GTK names so many things that GLib outgrows its table of them, and it abandons the old table on purpose.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libglib-2.0.so";
}

int main(int argc, char** argv) {
    return koralu::test::run_tests(argc, argv, [] {
        gtk_init(nullptr, nullptr);
        Gtk::Main::init_gtkmm_internals();
    });
}
