// The message box, through which every question is asked and every error told.
#pragma once

#include "base/timer.h"
#include "ui/dialog.h"

namespace koralu {

// REPLACE_SAVE_AS_CANCEL is for a file that is to be saved over, and answers Cancel to Return.
enum class UiMessageDialogType { OK, YES_NO, YES_NO_CANCEL, YES_MAYBE_LATER, CANCEL, REPLACE_SAVE_AS_CANCEL };
enum class UiMessageDialogResponse { OK, YES, NO, CANCEL, REPLACE, SAVE_AS };

inline constexpr Duration UI_MESSAGE_PATIENCE = 8s;

struct UiMessageOptions {
    std::string secondary = {};
    // For a user who may have no way to answer: after a while the box gives OK if it has that button, else CANCEL.
    bool ends_by_itself = false;
    Clock* clock = &main_clock();
    // An address or a path, under the texts, where it can be selected and copied.
    std::string copyable = {};
};

class UiMessageDialog : public UiDialog {
public:
    UiMessageDialog(Gtk::Window* parent, UiMessageDialogType type, const std::string& message,
                    const UiMessageOptions& options = {});

    // Escape, and closing by the system, answer CANCEL whatever the buttons are.
    UiMessageDialogResponse ask();

private:
    void add_text(UiForm& column, const std::string& text, int top, int bottom);
    void add_copyable(UiForm& column, const std::string& text);
    int room() const;

    Timer patience_;
};

// With OK alone.
void ui_tell(Gtk::Window* parent, const std::string& message, const UiMessageOptions& options = {});
// With Yes and No. True only for Yes.
bool ui_ask(Gtk::Window* parent, const std::string& question, const UiMessageOptions& options = {});

} // namespace koralu
