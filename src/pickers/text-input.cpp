/*
 * Builds a dialog around one text property that the entry edits and OK depends on. `dlg_ask_name`
 * repeats it until the name is accepted or the dialog is cancelled, also by its timer.
 */
#include "pickers/text-input.h"

#include "ui/message-dialog.h"

namespace koralu {

std::optional<std::string> dlg_text_input(Gtk::Window* parent, const TextPrompt& prompt) {
    Property<std::string> text = prompt.default_text;
    UiDialog dialog(parent, prompt.title,
                    prompt.password ? UiDialogDecorationType::NONE : UiDialogDecorationType::MINIMAL);
    const UiForm column = dialog.content.column(10);
    if (prompt.password) {
        column.image(util_try_data_pixbuf("icons/koralu_logo.png")).margins({10, 10});
        column.separator().margins({10, 10});
    }
    if (!prompt.message.empty())
        column.heading(prompt.message).margins({10, 10});
    const auto entry = column.entry(text, "", UiEntrySize::LARGE).width(300).margins({0, 20, 5, 5});
    if (prompt.password)
        entry->mask();
    dialog.content.separator();
    // This is what keeps an empty text from being given.
    dialog.cancel_ok().sensitive_when(!ui_is(text, ""));

    // Declared after the dialog and so destroyed before it, as the callback refers to it.
    Timer patience;
    if (prompt.patience)
        patience.once(*prompt.patience, [&dialog] { dialog.response(UiDialog::CANCEL); });
    return dialog.run_ok() ? std::optional(text()) : std::nullopt;
}

std::optional<std::string> dlg_ask_name(Gtk::Window* parent, TextPrompt prompt, const NameCheck& objection) {
    while (const auto name = dlg_text_input(parent, prompt)) {
        const auto message = objection(*name);
        if (!message)
            return name;
        ui_tell(parent, *message);
        // `prompt` is a copy, so the caller's text stays as it was. A patience starts anew with
        // each asking.
        prompt.default_text = *name;
    }
    return std::nullopt;
}

} // namespace koralu
