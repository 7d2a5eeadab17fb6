// The window of every dialog: our own bar, and a form below it.
#pragma once

#include "ui/form.h"
#include "ui/window-bar.h"

#include <gtkmm/dialog.h>

namespace koralu {

enum class UiDialogDecorationType { NORMAL, MINIMAL, NONE };

// It starts centred and not resizable. Declare it after the properties that its controls are bound to.
class UiDialog : public Gtk::Dialog {
public:
    // An owner's further responses count up from 1. Escape answers Gtk::RESPONSE_DELETE_EVENT.
    static constexpr int OK = 0;
    static constexpr int CANCEL = -1; // Also the bar's close button.
    static constexpr int BACK = -2;

    enum class Order { CANCEL_OK, OK_CANCEL }; // From left to right.

    UiDialog(Gtk::Window* parent, const std::string& title,
             UiDialogDecorationType decoration = UiDialogDecorationType::NORMAL);

    // The row of answer buttons, which is added to `content` at the first call.
    UiForm buttons();
    // Adds a button to that row. The first is the rightmost.
    UiItem<UiRaisedButton> answer(const std::string& label, int response, int width = 100);
    // Adds both buttons and gives OK, which Enter in any entry then presses while it is sensitive.
    UiItem<UiRaisedButton> cancel_ok(Order order = Order::CANCEL_OK);

    // Shows the Back button, and moves the title out of its way.
    void offer_back();
    void set_bar_height(int height);

    // Shows everything and waits for a response. It may be called again, as after a refused value.
    int run();
    bool run_ok() { return run() == OK; }

    // While its close action is insensitive, Escape does not end the dialog either.
    UiWindowBar bar{*this};
    UiForm content = UiForm::make_column(24);
    // From the bar's close button to CANCEL, for an owner to cut who has more to do first.
    sigc::connection close_connection;

protected:
    bool on_draw(const Canvas& cr) override;
    bool on_event(GdkEvent* event) override;
    bool on_button_press_event(GdkEventButton* event) override;

private:
    UiAction back_;
    std::optional<UiForm> buttons_;
};

} // namespace koralu
