#include "ui/message-dialog.h"

#include <gdkmm/monitor.h>

#include "base/i18n.h"

namespace koralu {
namespace {

using Response = UiMessageDialogResponse;

struct Answer {
    const char* label;
    Response response;
    int width = 100;
};

// The rightmost first.
std::vector<Answer> answers_of(UiMessageDialogType type) {
    const Answer yes{_("Yes"), Response::YES}, no{_("No"), Response::NO}, cancel{_("Cancel"), Response::CANCEL};
    switch (type) {
    case UiMessageDialogType::OK: return {{_("OK"), Response::OK}};
    case UiMessageDialogType::YES_NO: return {no, yes};
    case UiMessageDialogType::YES_NO_CANCEL: return {cancel, no, yes};
    case UiMessageDialogType::YES_MAYBE_LATER: return {{_("Maybe later"), Response::NO, 200}, yes};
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
        add_text(column, message, 20, 20);
    } else {
        add_text(column, message, 30, 0);
        add_text(column, options.secondary, 0, 20);
    }
    for (const Answer& each : answers_of(type))
        buttons()
            .flat_button(
                each.label, [this, each] { response(int(each.response)); }, each.width)
            .at_end();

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
    Gdk::Rectangle screen;
    get_display()->get_monitor(0)->get_workarea(screen);
    if (const int room = screen.get_width() - 200; label->text_width() > room)
        label->wrap(room);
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
