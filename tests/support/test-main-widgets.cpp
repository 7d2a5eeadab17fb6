#include "support/run-tests.h"

#include <gtkmm/main.h>

int main(int argc, char** argv) {
    return koralu::test::run_tests(argc, argv, [] {
        gtk_init(nullptr, nullptr);
        Gtk::Main::init_gtkmm_internals();
    });
}
