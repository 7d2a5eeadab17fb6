// Finds widgets by their text, works them as a user would, and answers modal dialogs.
#pragma once

#include "support/main-loop.h"
#include "ui/dialog.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <deque>

namespace koralu::test {

// The widgets of this type that are on show in and below `root`, in the order in which they were added.
template <class Widget = Gtk::Widget> std::vector<Widget*> find_all(Gtk::Widget& root) {
    std::vector<Widget*> found;
    const std::function<void(Gtk::Widget&)> visit = [&](Gtk::Widget& widget) {
        if (!widget.get_visible() || !widget.get_child_visible())
            return;
        if (auto* match = dynamic_cast<Widget*>(&widget))
            found.push_back(match);
        if (auto* notebook = dynamic_cast<Gtk::Notebook*>(&widget))
            for (Gtk::Widget* page : notebook->get_children())
                if (Gtk::Widget* tab = notebook->get_tab_label(*page); tab && page->get_visible())
                    visit(*tab);
        if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
            for (Gtk::Widget* child : container->get_children())
                visit(*child);
    };
    visit(root);
    return found;
}

// What a user would call the widget: its label, title, hint or chosen row, or else its tooltip.
inline std::string text_of(Gtk::Widget& widget) {
    if (auto* label = dynamic_cast<Gtk::Label*>(&widget))
        return label->get_text();
    if (auto* button = dynamic_cast<Gtk::Button*>(&widget); button && !button->get_label().empty())
        return button->get_label();
    if (auto* item = dynamic_cast<Gtk::MenuItem*>(&widget))
        return item->get_label();
    if (auto* tab = dynamic_cast<UiNotebookTab*>(&widget))
        return tab->title();
    if (auto* entry = dynamic_cast<UiEntry*>(&widget))
        return entry->hint;
    if (auto* list = dynamic_cast<UiRows*>(&widget); list && list->selected() >= 0)
        return list->rows().at(list->selected).text;
    return widget.get_tooltip_text();
}

// The first with this text, in either case, or with any text if none is given. Null if there is none.
template <class Widget = Gtk::Widget> Widget* try_find(Gtk::Widget& root, const std::string& text = {}) {
    for (Widget* widget : find_all<Widget>(root))
        if (text.empty() || string_upper(text_of(*widget)) == string_upper(text))
            return widget;
    return nullptr;
}

// Throws if there is none, which fails the test.
template <class Widget = Gtk::Widget> Widget& find(Gtk::Widget& root, const std::string& text = {}) {
    if (Widget* widget = try_find<Widget>(root, text))
        return *widget;
    throw std::runtime_error("No widget shows \"" + text + "\"");
}

// Presses a push, check or radio button, without the pointer.
inline void click(Gtk::Widget& root, const std::string& text) {
    auto& button = find<Gtk::Button>(root, text);
    if (!button.is_sensitive())
        throw std::runtime_error("\"" + text + "\" is insensitive");
    button.clicked();
}

// Selects the row with this text in whichever list or combo box has it.
inline void choose(Gtk::Widget& root, const std::string& text) {
    for (UiRows* list : find_all<UiRows>(root))
        if (const auto row = std::ranges::find(list->rows(), text, &UiRow::text); row != list->rows().end()) {
            list->selected = int(row - list->rows().begin());
            return;
        }
    throw std::runtime_error("No list has \"" + text + "\"");
}

// Real input, such as "key Escape" or "type abc". Its effect may come later: wait for it with `run_until`.
inline void xdotool(const std::string& arguments) {
    Gdk::Display::get_default()->sync();
    Glib::spawn_command_line_sync("xdotool " + arguments);
    Gdk::Display::get_default()->sync();
    run_for(30ms);
}

// The command that moves the real pointer to a point of the widget, by default its centre.
inline std::string move_to(Gtk::Widget& widget, std::optional<Point> point = {}) {
    const Point at = point.value_or(Point{widget.get_allocated_width() / 2.0, widget.get_allocated_height() / 2.0});
    int x = 0, y = 0, left = 0, top = 0;
    widget.translate_coordinates(*widget.get_toplevel(), int(at.x), int(at.y), x, y);
    widget.get_toplevel()->get_window()->get_origin(left, top);
    return string_printf("mousemove %d %d ", left + x, top + y);
}

inline void mouse_click(Gtk::Widget& widget, std::optional<Point> point = {}) {
    xdotool(move_to(widget, point) + "click 1");
}

// Shows the window and waits until it has the keyboard.
inline void present(Gtk::Window& window) {
    window.show_all();
    window.present();
    EXPECT_TRUE(run_until([&] { return window.has_toplevel_focus(); }));
    run_for(100ms);
}

// The window as it is on the screen. It is also kept as <name>.png if KORALU_SCREENSHOTS names a folder.
inline Image screenshot(Gtk::Widget& window, const std::string& name) {
    run_for(200ms);
    const Pixbuf picture =
        Gdk::Pixbuf::create(window.get_window(), 0, 0, window.get_allocated_width(), window.get_allocated_height());
    if (const char* folder = g_getenv("KORALU_SCREENSHOTS"))
        picture->save(Path(folder) / (name + ".png"), "png");
    return image_from_pixbuf(picture);
}

// The widget where it is on the screen.
// With `whole`, also what it draws beyond its allocation, such as a shadow or a focus ring.
inline Image picture_of(Gtk::Widget& widget, bool whole = false) {
    run_for(100ms);
    const Gtk::Allocation area = whole ? widget.get_clip() : widget.get_allocation();
    const bool own_window = widget.get_has_window();
    return image_from_pixbuf(Gdk::Pixbuf::create(widget.get_window(), own_window ? 0 : area.get_x(),
                                                 own_window ? 0 : area.get_y(), area.get_width(), area.get_height()));
}

// Gives each modal dialog that opens to the next of its steps, once the dialog has the keyboard:
//
//     DialogAnswers answers{press("Yes"), [](Gtk::Dialog& dialog) { ...; click(dialog, "OK"); }};
//     EXPECT_TRUE(ui_ask(...));
//
// A step must lead to a response; dialogs that it opens on the way take the steps after it. Steps that are left over
// fail the test, and so does a dialog that nobody answers.
class DialogAnswers {
public:
    using Step = std::function<void(Gtk::Dialog&)>;

    DialogAnswers(std::initializer_list<Step> steps) : steps_(steps) { wait(); }
    explicit DialogAnswers(const std::vector<Step>& steps) : steps_(steps.begin(), steps.end()) { wait(); }
    ~DialogAnswers() { EXPECT_TRUE(steps_.empty()) << "A dialog that was expected never opened"; }

private:
    void wait() {
        timer_.once(20ms, [this] { look(); });
    }

    // The next look is due before a step runs, as the step may open a further dialog and not return until it ends.
    void look() {
        wait();
        auto* dialog = dynamic_cast<Gtk::Dialog*>(Glib::wrap(gtk_grab_get_current()));
        if (!dialog || std::ranges::count(busy_, dialog))
            return;
        if (!steps_.empty() && dialog->has_toplevel_focus()) {
            take_step(*dialog);
        } else if (++idle_looks_ > 1000) {
            ADD_FAILURE() << "Nobody answered the dialog \"" << dialog->get_title() << "\"";
            dialog->response(Gtk::RESPONSE_DELETE_EVENT);
        }
    }

    void take_step(Gtk::Dialog& dialog) {
        const Step step = std::move(steps_.front());
        steps_.pop_front();
        idle_looks_ = 0;
        busy_.push_back(&dialog);
        bool responded = false;
        Connections connections;
        connections += dialog.signal_response().connect([&](int) { responded = true; });
        try {
            step(dialog);
            if (!run_until([&] { return responded; }))
                throw std::runtime_error("A step left the dialog \"" + dialog.get_title() + "\" open");
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
            dialog.response(Gtk::RESPONSE_DELETE_EVENT);
        }
        busy_.pop_back();
    }

    std::deque<Step> steps_;
    std::vector<Gtk::Dialog*> busy_;
    int idle_looks_ = 0;
    Timer timer_;
};

// The two commonest steps.
inline DialogAnswers::Step press(const std::string& button) {
    return [button](Gtk::Dialog& dialog) { click(dialog, button); };
}
inline DialogAnswers::Step send(const std::string& input) {
    return [input](Gtk::Dialog&) { xdotool(input); };
}

// Answers the file chooser.
inline DialogAnswers::Step save_as(const std::string& name) {
    return [name](Gtk::Dialog&) {
        run_for(500ms);
        xdotool("key ctrl+a type " + name);
        run_for(300ms);
        xdotool("key Return");
    };
}

} // namespace koralu::test
