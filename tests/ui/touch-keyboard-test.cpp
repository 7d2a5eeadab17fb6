#include "base/text.h"
#include "native/nwin.h"
#include "support/run-tests.h"
#include "support/widgets.h"
#include "ui/entry.h"

#include <csignal>

namespace koralu::test {
namespace {

// A window of two text fields and a button. The scratch folder comes first on PATH, where `install_keyboard` puts a
// stand-in for the desktop's keyboard that notes its process id and waits to be ended.
struct TouchKeyboard : testing::Test {
    TouchKeyboard() {
        Glib::setenv("PATH", scratch().native() + ":" + former_path);
        box.add(entry);
        box.add(text_view);
        box.add(button);
        window.add(box);
        present(window);
    }
    ~TouchKeyboard() override {
        nwin_close_osk();
        nwin_pretend_tablet_mode(std::nullopt);
        Glib::setenv("PATH", former_path);
    }

    static void install_keyboard() {
        const Path program = scratch("onboard");
        ASSERT_TRUE(util_set_file_contents(program, "#!/bin/sh\necho $$ >>\"$0.started\"\nexec sleep 60\n"));
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }
    // The process ids of the keyboards started so far.
    static std::vector<std::string> started() {
        return string_split(string_trim(read_file(scratch("onboard.started")).value_or("")), '\n');
    }
    // A keyboard may take a moment to note itself, and one more would take as long.
    static bool have_started(std::size_t count) {
        const bool reached = run_until([&] { return started().size() >= count; }, 10s);
        run_for(300ms);
        return reached && started().size() == count;
    }
    // Until it has been reaped.
    static bool is_running(const std::string& id) { return file_exists("/proc/" + id); }
    static bool ends(const std::string& id) {
        return run_until([&] { return !is_running(id); });
    }

    void focus(Gtk::Widget& widget) {
        widget.grab_focus();
        EXPECT_TRUE(run_until([&] { return widget.has_focus(); }));
    }

    const std::string former_path = Glib::getenv("PATH");
    Gtk::Window window;
    Gtk::Box box{Gtk::ORIENTATION_VERTICAL};
    UiEntry entry{"Message"};
    UiTextView text_view;
    Gtk::Button button{"Done"};
};

TEST_F(TouchKeyboard, StartsNothingOutsideTabletModeOrWithoutTheProgram) {
    const std::pair<bool, bool> cases[] = {{false, true}, {true, false}}; // In tablet mode, installed.
    for (const auto& [tablet, installed] : cases) {
        nwin_pretend_tablet_mode(tablet);
        if (installed)
            install_keyboard();
        for (Gtk::Widget* widget : std::initializer_list<Gtk::Widget*>{&text_view, &entry, &button}) {
            focus(*widget);
            EXPECT_TRUE(have_started(0)) << tablet;
        }
        remove_path(scratch("onboard"));
    }
}

TEST_F(TouchKeyboard, InTabletModeEachFieldBringsOneKeyboardAndLeavingItEndsIt) {
    nwin_pretend_tablet_mode(true);
    install_keyboard();
    focus(text_view);
    nwin_open_osk();
    ASSERT_TRUE(have_started(1));
    EXPECT_TRUE(is_running(started()[0]));

    focus(entry);
    ASSERT_TRUE(have_started(2));
    EXPECT_TRUE(ends(started()[0]));
    EXPECT_TRUE(is_running(started()[1]));

    focus(button);
    EXPECT_TRUE(ends(started()[1]));

    // One that its user closed comes back with the next field.
    focus(text_view);
    ASSERT_TRUE(have_started(3));
    kill(std::stoi(started()[2]), SIGTERM);
    EXPECT_TRUE(ends(started()[2]));
    focus(button);
    focus(entry);
    EXPECT_TRUE(have_started(4));
}

} // namespace
} // namespace koralu::test
