// The shape that the settings dialogs of all commands and text contents share.
#pragma once

#include "model/cell.h"
#include "player/player.h"
#include "ui/dialog.h"

namespace koralu {

// Controls are bound to `draft`. Only OK touches the subject, after an undo entry for its cell.
template <class Subject> class SettingsDialog {
public:
    SettingsDialog(Subject& subject, Player& player, Gtk::Window& parent, Cell& cell,
                   const char* title = _(Subject::TYPE.name))
        : draft(subject), window(&parent, title), subject_(subject), player_(player), cell_(cell) {}

    // Ends the form with its buttons, and gives OK. `run` does so if nobody has.
    UiItem<UiRaisedButton> add_buttons() {
        if (!ok_)
            ok_ = window.cancel_ok(UiDialog::Order::OK_CANCEL);
        return *ok_;
    }

    // `complete` finishes the draft with what no control is bound to.
    bool run(const std::function<void()>& complete = [] {}) {
        add_buttons();
        if (!window.run_ok())
            return false;
        complete();
        // A command or a content that is not yet the cell's is one step with its adding, which its adder records.
        if constexpr (std::derived_from<Subject, Command>) {
            if (cell_.has_command(subject_))
                player_.add_undo_entry(_("edit command"), cell_);
        } else {
            if (cell_.text_content().get() == &subject_)
                player_.add_undo_entry(_("edit cell content"), cell_);
        }
        copy_fields(subject_, draft);
        return true;
    }

    Subject draft;
    UiDialog window;
    const UiForm& form = window.content;

private:
    Subject& subject_;
    Player& player_;
    Cell& cell_;
    std::optional<UiItem<UiRaisedButton>> ok_;
};

} // namespace koralu
