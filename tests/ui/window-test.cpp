/*
 * Builds a window with a specimen of each kind of widget, bound to a handful of properties, and
 * drives it with simulated mouse and keyboard input. Input goes through the window system to the
 * widgets and from there to the properties, counters and lists that the tests read, so its effects
 * arrive late and are awaited. Each test gets a fresh fixture, but within a test the clicks and
 * keys build on one another, so their order matters.
 */
#include "support/pixels.h"
#include "support/widgets.h"
#include "ui/menu.h"
#include "ui/window.h"

#include <gtkmm/eventbox.h>

namespace koralu::test {
namespace {

// Evaluates the condition again and again for up to 10 seconds and names it on failure. The
// condition is pasted into a lambda that captures by reference, so it sees current values each
// time. A comma in it has to stand inside parentheses, as in std::pair(0, 2), or the preprocessor
// takes it for a second argument.
#define EXPECT_SOON(condition) EXPECT_TRUE(run_until([&] { return condition; }, 10s)) << #condition

// Drags in two equal moves, so that the widget sees motion and not just a jump. Each half is cut
// to a whole number: 110 gives 55 twice, but an odd distance would fall one pixel short. The "--"
// keeps a negative distance from being read as an option.
void drag(Gtk::Widget& widget, Point from, Point by) {
    xdotool(move_to(widget, from) + "mousedown 1");
    for (int half = 0; half < 2; ++half) {
        xdotool(string_printf("mousemove_relative -- %d %d", int(by.x / 2), int(by.y / 2)));
        run_for(150ms);
    }
    // The pointer ends one pixel lower than asked and rests briefly before the button is let go.
    xdotool("mousemove_relative 0 1 sleep 0.1 mouseup 1");
}

// A window with one of every widget.
class Widgets : public testing::Test {
protected:
    Widgets() {
        window.set_title("Koralu");
        window.bar.add_button(save, "save", {10, 30});
        save.activate.connect([this] { ++presses; });
        const UiForm body = UiForm(window.content).row(30).border(20).expand();
        add_controls(body.column(12));
        add_containers(body.column(12).expand());
        present(window);
    }

    void add_controls(const UiForm& form) {
        const auto count = [this] { ++presses; };
        const UiForm timing = form.section("Timing");
        timing.check("Automatic", automatic);
        timing.row("Time").scale(seconds, {0, 10, 0.5});
        timing.row("A far longer label").combo(voice, {{"ana", "Ana"}, {"bo", "Bo"}, {"cy", "Cy"}});
        // Bound to the same property as the scale under "Time", but it can take the focus only
        // while "Automatic" is on; the keyboard test counts on that for its number of Tabs.
        timing.row("Off").sensitive_when(automatic).scale(seconds, {0, 10, 0.5});
        form.section("Extras").shown_when(automatic).label("More");
        form.radio("One", number, 1);
        form.radio("Two", number, 2);
        const UiForm tiles = form.row();
        tiles.tile("access_mode_direct", "Direct", mode, 0).size(110, 72);
        tiles.tile("access_mode_scanning", "Scanning, at great length", mode, 1).size(110, 72);
        tiles.check_tile("color_gradient", "", automatic).size(40, 40);
        form.field("Message").entry(text, "Hint", UiEntrySize::LARGE);
        form.entry(two_lines);
        form.entry(text, "Small", UiEntrySize::SMALL);
        const UiForm secrets = form.row();
        secrets.entry(secret, "Password")->mask();
        secrets.make<UiSpinButton>(0, 10);
        form.separator();
        const UiForm buttons = form.row(20);
        buttons.raised_button("Raised", count).primary();
        buttons.raised_button("Wider than was asked", count);
        buttons.flat_button("Flat", count);
        buttons.image_button("record", "Record", count);
        buttons.link("Link", count);
        form.paragraph("Ávila is a long way from here, and this text runs on over several lines to say so.", 200)
            .halign(Gtk::ALIGN_START);
        form.make<UiProgressBar>()->set_fraction(0.4);
        form.make<UiRotatingImage>()->set_pixbuf(ui_icon("progress"));
    }

    void add_containers(const UiForm& form) {
        UiNotebook& cards = *form.make<UiNotebook>().width(360);
        cards.fancy_tabs = true;
        cards.draw_outline = false;
        cards.set_scrollable();
        for (const char* title : {"Home", "Food", "People", "Places", "Feelings"})
            cards.append_page(*UiForm::make_column(0),
                              *Gtk::make_managed<UiNotebookTab>(title, ui_icon("home"), ui_icon("home_active")));
        // The tests follow this second notebook; the one above is there for its looks and its
        // scrolling tabs.
        notebook = &*form.make<UiNotebook>();
        const UiForm first = form.page(*notebook, "Mouse");
        for (const auto style : {UiLabelStyle::HEADLINE, UiLabelStyle::BODY_HIGHLIGHT, UiLabelStyle::CAPTION})
            first.label("Type scale", style);
        form.page(*notebook, "Gaze").make<UiFrame>().expand()->add(*Gtk::make_managed<UiTextView>());

        list.set_rows(
            {{"Say", ui_icon("command_say")}, {"Jump", ui_icon("command_jump")}, {.text = "Fixed", .disabled = true}});
        // Only notes the row and removes nothing, so the list still has three rows when the mouse
        // test goes on to drag one.
        list.add_button("delete", [this](int row) { deleted.push_back(row); });
        list.on_reorder([this](int from, int to) { moved = {from, to}; });
        list.selected = 0;
        form.scrolled(list, {300, 170});
        const auto users = form.make<UiIconView>(Gtk::make_managed<UiCellRendererUser>());
        users->set_rows({{"Ana", util_try_data_pixbuf_at_scale("symbols/say.png", {128, 128}), "Active"}, {"Bo"}});
        users->selected = 0;
    }

    // How much of the widget's outline plainly changes when the keyboard comes to it: at least its whole edge.
    int shows_focus(Gtk::Widget& widget, Gtk::Widget& elsewhere) {
        // The focus has to leave the widget before the first picture, or both would show it
        // focused. A 100 by 30 widget gives a positive result only if plainly_changed returns more
        // than 130.
        elsewhere.grab_focus();
        const Image before = picture_of(widget, true);
        widget.grab_focus();
        const Image after = picture_of(widget, true);
        return plainly_changed(before, after) - (widget.get_width() + widget.get_height());
    }

    // Members are destroyed in reverse order, so the properties and the action, declared before
    // the window and the list, outlive the widgets bound to them.
    Property<bool> automatic;
    Property<double> seconds = 2.0;
    Property<int> number = 1, mode;
    Property<std::string> text, secret, voice = std::string("unknown"), two_lines = std::string("Two\nlines");
    int presses = 0;
    std::vector<int> deleted;
    std::pair<int, int> moved;
    UiAction save{"Save"};
    UiWindow window;
    UiTreeView list;
    UiNotebook* notebook = nullptr;
};

TEST_F(Widgets, PaintInThePaletteAndGrowForTheirTexts) {
    const Image picture = screenshot(window, "widgets");
    EXPECT_EQ(pixel_at(picture, 100, 10), "009688FF");
    EXPECT_EQ(pixel_at(picture, 10, 100), "FAFAFAFF");
    EXPECT_EQ(find(window, "Flat").get_width(), 100);
    EXPECT_GT(find(window, "Wider than was asked").get_width(), 150);
    // A row's label is shown with a colon added. Equal widths mean that the short label was
    // widened to match the longest, which keeps the controls beside them aligned.
    EXPECT_EQ(find(window, "Time:").get_width(), find(window, "A far longer label:").get_width());
    EXPECT_EQ(find(window, "Small").get_height(), 19);
    EXPECT_EQ(find<UiComboBox>(window).get_height(), 30);
}

TEST_F(Widgets, FollowTheirPropertiesWithoutRewritingThem) {
    // The combo box offers no such key, yet building and showing it must leave the property as it
    // was.
    EXPECT_EQ(voice(), "unknown");
    EXPECT_FALSE(try_find(window, "Extras"));
    automatic = true;
    number = 2;
    // Beyond the scales' range of 0 to 10. A scale may show its end position, but must not write
    // 10 back.
    seconds = 99;
    EXPECT_TRUE(try_find(window, "Extras") && try_find(window, "More"));
    EXPECT_TRUE(find(window, "Off:").is_sensitive());
    EXPECT_FALSE(find<UiRadioButton>(window, "One").get_active());
    EXPECT_EQ(seconds(), 99);
}

TEST_F(Widgets, WorkByMouse) {
    // Raised, Flat, Record and Link add one press each, which makes 4; the other three names
    // choose a radio button, a tile and a notebook page.
    for (const char* name : {"Raised", "Flat", "Record", "Link", "Two", "Scanning, at great length", "Gaze"})
        mouse_click(find(window, name));
    EXPECT_SOON(presses == 4 && number() == 2 && mode() == 1 && notebook->get_current_page() == 1);

    auto& scale = find<UiHScale>(window);
    // The targets lie on both sides of one another, so the knob has to travel both ways; 2 pixels
    // are allowed for rounding to the scale's steps of 0.5.
    for (const double x : {150.0, 20.0, 90.0}) {
        mouse_click(scale, Point{x, 10});
        EXPECT_SOON(std::abs(scale.knob_x() - x) <= 2);
    }

    mouse_click(find<UiComboBox>(window));
    // Gives the list of choices time to open before the keys are sent.
    run_for(300ms);
    xdotool("key Down Return");
    EXPECT_SOON(voice() == "bo");

    // The points fall on the delete buttons of the third and the second row. The third is
    // disabled, so only row 1 may be noted; had row 2 answered as well, the list would be {2, 1}.
    for (const double y : {120.0, 72.0})
        mouse_click(list, Point{list.get_width() - 36.0, y});
    EXPECT_SOON(deleted == std::vector{1});
    // From y 24 in the first row to about 134 in the third, hence a move from 0 to 2. The list
    // reorders its own rows, and the selection goes along with the dragged one.
    drag(list, {100, 24}, {0, 110});
    EXPECT_SOON(moved == std::pair(0, 2) && list.selected() == 2);
    EXPECT_EQ(list.rows().back().text, "Say");
    screenshot(window, "widgets-used");
}

TEST_F(Widgets, WorkByKeyboard) {
    find(window, "Automatic").grab_focus();
    // Space turns "Automatic" on, Right takes the time from 2 to 2.5, and Down picks "bo". The
    // next two Tabs are needed because the "Off" scale has just become sensitive and lies on the
    // way to the radio buttons, where Down moves from One to Two.
    xdotool("key space Tab Right Tab Down Tab Tab Down");
    EXPECT_SOON(automatic() && seconds() == 2.5 && voice() == "bo" && number() == 2);
    find(window, "Hint").grab_focus();
    // Ctrl+Shift+U starts GTK's entry of a character by its hexadecimal code, and the space ends
    // it: e1 is á. The b after it shows that plain typing resumes.
    xdotool("key ctrl+shift+u e 1 space b");
    EXPECT_SOON(text() == "áb");
    find(window, "Raised").grab_focus();
    xdotool("key space");
    EXPECT_SOON(presses == 1);

    // A masked entry lays out only its asterisks, yet takes accents through the input method.
    auto& password = find<UiEntry>(window, "Password");
    password.grab_focus();
    xdotool("key s ctrl+shift+u e 9 space 1");
    EXPECT_SOON(secret() == "sé1");
    EXPECT_EQ(password.get_layout()->get_text(), "***");
    auto& spin = find<UiSpinButton>(window);
    spin.grab_focus();
    xdotool("key Up Up Down");
    EXPECT_SOON(spin.get_value() == 1);
}

TEST_F(Widgets, ShowWhereTheKeyboardIsOnEveryControlThatTakesIt) {
    Gtk::Widget& elsewhere = find(window, "Hint");
    // GTK draws the focus only while this is set; moving the focus from code does not by itself
    // turn it on.
    window.set_focus_visible(true);
    for (const char* name : {"Raised", "Wider than was asked", "Flat", "Record", "Link", "Automatic", "Two", "Direct"})
        EXPECT_GT(shows_focus(find(window, name), elsewhere), 0) << name;
    EXPECT_GT(shows_focus(find<UiComboBox>(window), elsewhere), 0) << "combo box";
    EXPECT_GT(shows_focus(list, elsewhere), 0) << "list row";
    screenshot(window, "widgets-focus");
}

TEST_F(Widgets, AClickPutsTheCursorUnderThePointer) {
    text = "wwwwwwwwww";
    auto& entry = find<UiEntry>(window, "Hint");
    // Before the first letter, in the middle and after the last. Pango counts in bytes and the
    // entry in characters, which agree here because each letter is a single byte.
    for (const int at : {0, 5, 10}) {
        const int x = entry.get_layout()->index_to_pos(at).get_x() / Pango::SCALE;
        int left = 0, top = 0;
        // The layout starts some way into the entry and may be scrolled, so its offset is added to
        // turn a place in the text into a place in the widget.
        entry.get_layout_offsets(left, top);
        mouse_click(entry, Point{double(left + x), entry.get_height() / 2.0});
        EXPECT_SOON(entry.get_position() == at);
    }
}

TEST_F(Widgets, TriggerAnActionOnlyWhileItIsSensitive) {
    const auto keys = Gtk::AccelGroup::create();
    window.add_accel_group(keys);
    save.connect_accel(keys, GDK_KEY_s, Gdk::CONTROL_MASK);
    UiMenu menu;
    menu.add_item<UiTitleMenuItem>(save).set_title_image("Ana",
                                                         util_try_data_pixbuf_at_scale("symbols/say.png", {128, 128}));
    menu.add_item<UiSeparatorMenuItem>();
    auto& item = menu.add_item(save, "Save board", ui_icon("save_menu"));

    // The insensitive pass comes first because presses is never reset. It must leave 0; the second
    // pass then adds one each for the shortcut, the tap and the menu item, which makes 3.
    for (const bool sensitive : {false, true}) {
        save.sensitive = sensitive;
        xdotool("key ctrl+s");
        // A tap is a press and a release with no motion before them.
        for (const auto type : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE}) {
            // Handed straight to the bar, so the pointer stays where it is. The bar has to find
            // the button from the event's own position, 20 across and 40 down.
            GdkEvent tap{.button = {type, window.bar.get_window()->gobj(), 0, 0, 20, 40, nullptr, 0, 1, nullptr, 0, 0}};
            window.bar.event(&tap);
        }
        menu.popup(0, 0);
        screenshot(*menu.get_toplevel(), "menu");
        // The second argument makes the menu close after the item is activated, so the next pass
        // can open it afresh.
        menu.activate_item(item, true);
        EXPECT_SOON(presses == (sensitive ? 3 : 0));
    }
}

TEST_F(Widgets, TheWindowMovesResizesAndMaximizes) {
    const auto left = [&] {
        int x = 0, y = 0;
        window.get_position(x, y);
        return x;
    };
    const int x = left(), width = window.get_width();
    drag(window.bar, {200, 30}, {80, 0});
    EXPECT_SOON(left() == x + 80);
    drag(window, {width - 2.0, 100}, {60, 0});
    EXPECT_SOON(window.get_width() == width + 60);

    xdotool(move_to(window.bar) + "click --repeat 2 --delay 30 1");
    // Wider than the 60 pixels gained by dragging, so the growth must come from the double click.
    EXPECT_SOON(window.bar.button_unmaximize.action.visible() && window.bar.get_width() > width + 60);
    run_for(300ms);
    // A maximized window offers no border to resize by, not even in its corner.
    EXPECT_EQ(window.border_at({window.get_width() - 1.0, 0}), UiWindowBorder::NONE);
    mouse_click(window.bar, Point{window.bar.get_width() - 67.0, 10});
    EXPECT_SOON(!window.is_maximized() && window.bar.button_maximize.action.visible());
}

TEST(Window, ResizesFromAnEdgeOverAWidgetThatTakesPresses) {
    UiWindow window;
    window.set_default_size(400, 300);
    Gtk::EventBox greedy;
    // Connected ahead of the default handler and returning true, it ends the handling of each
    // press that reaches it. The window therefore has to notice a press on its edge before the
    // child does.
    greedy.signal_button_press_event().connect([](GdkEventButton*) { return true; }, false);
    window.content.pack_start(greedy);
    present(window);
    const int width = window.get_width(), middle = window.get_height() / 2;
    drag(window, {width - 2.0, double(middle)}, {60, 0});
    EXPECT_SOON(window.get_width() == width + 60);
    // Pulling the left edge to the right narrows the window: 60 gained before, less 40 now, leaves
    // 20.
    drag(window, {1, double(middle)}, {40, 0});
    EXPECT_SOON(window.get_width() == width + 20);
}

} // namespace
} // namespace koralu::test
