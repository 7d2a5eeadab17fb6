// What the start of the program is measured against: a full-screen window with nothing but a colour.
#include <gtkmm.h>

int main(int argc, char** argv) {
    const Gtk::Main gtk(argc, argv);
    Gtk::Window window;
    window.signal_draw().connect([](const Cairo::RefPtr<Cairo::Context>& cr) {
        cr->set_source_rgb(0, 0, 1);
        cr->paint();
        return true;
    });
    window.fullscreen();
    Gtk::Main::run(window);
}
