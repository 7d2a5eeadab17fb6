#include "ui/message-dialog.h"

#include <gdkmm/monitor.h>

#include "base/i18n.h"
#include "base/text.h"

namespace koralu {
namespace {

using Response = UiMessageDialogResponse;

struct Answer {
    const char* label;
    Response response;
    int width = 100;
    // An underline in the label marks the letter that answers with Alt.
    bool mnemonic = false;
};

// The rightmost first.
std::vector<Answer> answers_of(UiMessageDialogType type) {
    const Answer yes{_("Yes"), Response::YES}, no{_("No"), Response::NO}, cancel{_("Cancel"), Response::CANCEL};
    switch (type) {
    case UiMessageDialogType::OK: return {{_("OK"), Response::OK}};
    case UiMessageDialogType::YES_NO: return {no, yes};
    case UiMessageDialogType::YES_NO_CANCEL: return {cancel, no, yes};
    case UiMessageDialogType::YES_MAYBE_LATER: return {{_("Maybe later"), Response::NO, 200}, yes};
    case UiMessageDialogType::REPLACE_SAVE_AS_CANCEL:
        return {{_("_Cancel"), Response::CANCEL, 100, true},
                {_("Save _As…"), Response::SAVE_AS, 100, true},
                {_("_Replace"), Response::REPLACE, 100, true}};
    case UiMessageDialogType::CANCEL: break;
    }
    return {cancel};
}

} // namespace

UiMessageDialog::UiMessageDialog(Gtk::Window* parent, UiMessageDialogType type, const std::string& message,
                                 const UiMessageOptions& options)
    : UiDialog(parent, "", UiDialogDecorationType::NONE), patience_(*options.clock) {
    set_keep_above();
    UiForm column = content.column(10);
    column.image(util_try_data_pixbuf("icons/koralu_logo.png"));
    if (options.secondary.empty()) {
        add_text(column, message, 20, options.copyable.empty() ? 20 : 10);
    } else {
        add_text(column, message, 30, 0);
        add_text(column, options.secondary, 0, options.copyable.empty() ? 20 : 10);
    }
    if (!options.copyable.empty())
        add_copyable(column, options.copyable);
    Gtk::Widget* leftmost = nullptr;
    Gtk::Widget* cancel = nullptr;
    for (const Answer& each : answers_of(type)) {
        const auto button = buttons().flat_button(
            each.label, [this, each] { response(int(each.response)); }, each.width);
        button.at_end();
        if (each.mnemonic)
            button->set_label_with_mnemonic(each.label);
        leftmost = &*button;
        if (each.response == Response::CANCEL)
            cancel = leftmost;
    }
    // Replacing what someone else saved is never done by a Return meant for something else.
    if (type == UiMessageDialogType::REPLACE_SAVE_AS_CANCEL)
        cancel->grab_focus();
    // The focus stays where it would be without the field above, so that Return answers as in any other box.
    else if (!options.copyable.empty())
        leftmost->grab_focus();

    if (options.ends_by_itself) {
        const Response harmless = type == UiMessageDialogType::OK ? Response::OK : Response::CANCEL;
        patience_.once(UI_MESSAGE_PATIENCE, [this, harmless] { response(int(harmless)); });
    }
}

// The box grows with its text, but never so far that its buttons leave the screen.
void UiMessageDialog::add_text(UiForm& column, const std::string& text, int top, int bottom) {
    const auto label = column.label(text, UiLabelStyle::SUBHEAD).margins({top, bottom, 50, 50});
    label->color = Color::rgb(0x424242);
    label->set_xalign(0.5);
    if (label->text_width() > room())
        label->wrap(room());
}

// A field that cannot be edited: GTK draws its selection and offers to copy it, which a label of ours does not.
void UiMessageDialog::add_copyable(UiForm& column, const std::string& text) {
    const auto field = column.make<UiEntry>().margins({0, 20, 50, 50}).halign(Gtk::ALIGN_CENTER);
    field->set_text(string_make_valid(text));
    field->set_editable(false);
    // GTK selects the text of an entry that the keyboard reaches only when it can be edited.
    field->signal_focus_in_event().connect([&field = *field](GdkEventFocus*) {
        field.select_region(0, -1);
        return false;
    });
    // The whole text where there is room for it, with the entry's padding on each side and the cursor.
    field->set_size_request(std::min(ui_text_width(ui_font(), field->get_text()) + 10, room()), -1);
}

int UiMessageDialog::room() const {
    Gdk::Rectangle screen;
    get_display()->get_monitor(0)->get_workarea(screen);
    return screen.get_width() - 200;
}

UiMessageDialogResponse UiMessageDialog::ask() {
    const int code = run();
    return code < 0 ? Response::CANCEL : Response(code);
}

void ui_tell(Gtk::Window* parent, const std::string& message, const UiMessageOptions& options) {
    UiMessageDialog(parent, UiMessageDialogType::OK, message, options).ask();
}

bool ui_ask(Gtk::Window* parent, const std::string& question, const UiMessageOptions& options) {
    return UiMessageDialog(parent, UiMessageDialogType::YES_NO, question, options).ask() == Response::YES;
}

} // namespace koralu
