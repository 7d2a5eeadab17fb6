#include "commands/jump.h"

#include "model/board.h"
#include "pickers/pages.h"
#include "pickers/settings-dialog.h"

namespace koralu {
namespace {

template <class Jump> bool configure_jump(Jump& command, Player& player, Gtk::Window& parent, Cell& cell) {
    SettingsDialog dialog(command, player, parent, cell);
    if constexpr (std::same_as<Jump, CmdJump>) {
        // A new jump leads home until another page is picked; one that the cell has keeps its target.
        const PageList& pages = player.board().page_list;
        if (!cell.has_command(command) && !pages.page_by_index(dialog.draft.page_index))
            dialog.draft.page_index = pages.home_page()->index;
        const UiForm target = dialog.form.row(20);
        target.heading(i18n_with_colon(_("Jump to")));
        ui_page_button(target, player, dialog.draft.page_index);
    }
    dialog.form.check(_("Wait until done speaking"), dialog.draft.wait_speak_done).width(320);
    return dialog.run();
}

} // namespace

void JumpCommand::execute(Player& player, Cell& cell) {
    // The chain keeps this command alive for as long as it waits.
    if (wait_speak_done)
        return player.execute_next_when_silent([this, &player] { jump(player); });
    jump(player);
    player.execute_next(cell);
}

std::string CmdJump::to_string(Player& player, const Cell&) const {
    const PageList& pages = player.board().page_list;
    const auto target = pages.page_by_index(page_index);
    // TRANSLATORS: Followed by a space and the page's name in single quotes.
    return target ? _("Jump to page") + (" '" + target->name() + "'") : ui_leads_nowhere();
}

void CmdJump::jump(Player& player) const {
    player.jump_to_page_index(page_index);
}

bool CmdJump::configure(Player& player, Gtk::Window& parent, Cell& cell) {
    return configure_jump(*this, player, parent, cell);
}

void CmdJumpBack::jump(Player& player) const {
    player.jump_back();
}

bool CmdJumpBack::configure(Player& player, Gtk::Window& parent, Cell& cell) {
    return configure_jump(*this, player, parent, cell);
}

void CmdJumpHome::jump(Player& player) const {
    player.jump_home();
}

bool CmdJumpHome::configure(Player& player, Gtk::Window& parent, Cell& cell) {
    return configure_jump(*this, player, parent, cell);
}

void CmdJumpNext::jump(Player& player) const {
    player.jump_next();
}

bool CmdJumpNext::configure(Player& player, Gtk::Window& parent, Cell& cell) {
    return configure_jump(*this, player, parent, cell);
}

void CmdJumpPrev::jump(Player& player) const {
    player.jump_prev();
}

bool CmdJumpPrev::configure(Player& player, Gtk::Window& parent, Cell& cell) {
    return configure_jump(*this, player, parent, cell);
}

} // namespace koralu
