// The settings dialogs of CmdSay and CmdType, which begin with the same two fields.
#include "commands/message.h"
#include "commands/sound-row.h"
#include "pickers/edit-text.h"
#include "pickers/pick-symbol.h"
#include "pickers/settings-dialog.h"
#include "pickers/symbol-picker.h"

namespace koralu {
namespace {

// The text and the picture of what the command adds to the bar. Symbols are suggested for the text.
class TokenFields : public sigc::trackable {
public:
    // `text` is the draft's own.
    TokenFields(Player& player, const Cell& cell, TokenCommand& draft, Property<std::string>& text)
        : player_(player), cell_(cell), draft_(draft), text_(text), picker_(player.symbol_libs) {
        take_cell_text_if_used();
        picker_.set_current(draft.picture_for(cell));
        suggest();
        for (auto* changed : {&text.changed, &draft.use_cell_text.changed, &draft.use_cell_image.changed})
            changed->connect(sigc::mem_fun(*this, &TokenFields::on_edited));
    }

    void add_to(UiDialog& dialog, const std::string& label, const std::string& hint) {
        const std::string caption = util_ellipsize_string(string_replace(cell_.text(), "\n", " "), 50);
        const UiForm words = dialog.content.field(label);
        // TRANSLATORS: Followed by a space and the cell's text in parentheses.
        words.check(_("Use cell text") + (" (" + caption + ")"), draft_.use_cell_text);
        ui_pop_out_entry(words.row().sensitive_when(!UiCondition(draft_.use_cell_text)), text_, hint);

        const UiForm symbol = dialog.content.field(_("Symbol"), 80, 15);
        symbol.check(_("Use cell image"), draft_.use_cell_image);
        const UiForm strip = symbol.row().sensitive_when(!UiCondition(draft_.use_cell_image));
        strip.add(picker_).expand();
        picker_.activated.connect([&dialog] { dialog.response(UiDialog::OK); });
        const auto browse = [this, &dialog] {
            if (auto picture = dlg_pick_symbol(&dialog, player_.symbol_libs, player_.settings, text_))
                picker_.set_current(std::move(picture));
        };
        strip.flat_button("...", browse, 30);
    }

    void complete_draft() {
        // First, since a change of the text brings other suggestions.
        draft_.picture = draft_.use_cell_image ? std::nullopt : picker_.get_selected();
        take_cell_text_if_used();
    }

    // Whether a change of the text moves the selection from the present picture to the best suggestion.
    bool prefers_suggestion = false;

private:
    void take_cell_text_if_used() {
        if (draft_.use_cell_text)
            text_ = cell_.text;
    }

    void suggest() {
        if (!draft_.use_cell_image)
            picker_.search(draft_.use_cell_text ? cell_.text() : text_());
    }

    void on_edited() {
        suggest();
        if (prefers_suggestion && !draft_.use_cell_image && picker_.selected_item() == 0)
            picker_.select_item(1);
    }

    Player& player_;
    const Cell& cell_;
    TokenCommand& draft_;
    Property<std::string>& text_;
    UiSymbolPicker picker_;
};

} // namespace

bool CmdSay::configure(Player& player, Gtk::Window& parent, Cell& cell) {
    SettingsDialog dialog(*this, player, parent, cell);
    CmdSay& draft = dialog.draft;
    TokenFields token(player, cell, draft, draft.text);
    token.add_to(dialog.window, _("Message"), _("Message"));

    const UiForm voice = dialog.form.field(_("Sound"), 80, 15);
    voice.check_not(_("Use synthesized voice"), draft.use_sound);
    add_sound_row(voice, player, draft.sound).sensitive_when(draft.use_sound);
    return dialog.run([&] { token.complete_draft(); });
}

bool CmdType::configure(Player& player, Gtk::Window& parent, Cell& cell) {
    SettingsDialog dialog(*this, player, parent, cell);
    TokenFields token(player, cell, dialog.draft, dialog.draft.letters);
    token.prefers_suggestion = true;
    token.add_to(dialog.window, _("Letters"), _("Letter"));
    return dialog.run([&] { token.complete_draft(); });
}

} // namespace koralu
