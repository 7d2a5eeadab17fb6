/*
 * Builds the live actions from the table's rows and keeps their looks up to date. The constructor
 * fills the map before the menu is built, because operator[] uses at(), which throws for an id
 * that has no entry. From then on signals drive the code: activating an action runs what was
 * handed to on, and a change of the undo history, the shown page or its grid leads to one of the
 * update methods.
 */
#include "app/actions.h"

#include "app/action-table.h"
#include "config/users.h"
#include "player/grid-editor.h"
#include "player/player.h"
#include "player/stage.h"
#include "player/undo-history.h"
#include "ui/window.h"

namespace koralu {

Actions::Actions(Player& player) : player_(player) {
    for (const ActionRow& row : action_table()) {
        UiAction& action = actions_.try_emplace(row.id, row.tooltip()).first->second;
        action.important = (row.traits & ActionRow::IMPORTANT) != 0;
        action.visible = !(row.traits & ActionRow::HIDDEN);
        if (row.keys.key)
            action.connect_accel(accelerators_, row.keys.key, Gdk::ModifierType(row.keys.modifiers));
        // The sign of x only picks the edge: -40 becomes a distance of 40 with the last argument
        // true, while 0 counts from the left.
        if (const auto [icon, x, y] = row.button; icon)
            player.window.bar.add_button(action, icon, {std::abs(x), y, 0, 0}, x < 0);
        // The row's own action is already in the map here, which on relies on. The captured
        // pointer leads into the table itself.
        if (const GridEdit* edit = std::get_if<GridEdit>(&row.id))
            on(*edit, [this, edit] {
                player_.grid.apply(*edit, player_.page());
                update_grid_edits();
            });
    }
    player.window.add_accel_group(accelerators_);
    fill_menu();

    on(Action::POPUP_MENU, [this] { pop_up_menu(); });
    on(Action::UNDO, [&player] { player.undo.undo(); });
    on(Action::REDO, [&player] { player.undo.redo(); });
    follow(player.undo.changed, &Actions::update_undo);
    follow(player.stage.page_changed, &Actions::follow_page);
}

// A second call for the same id adds a handler and replaces none. The traits are read once, here,
// but the mode is asked at each activation.
void Actions::on(Id id, std::function<void()> handler) {
    (*this)[id].activate.connect([this, traits = action_row(id).traits, handler = std::move(handler)] {
        if (traits & ActionRow::EDITING && !player_.edit_mode())
            return;
        if (traits & ActionRow::VEILING) {
            // Held until the handler has returned, also when it leaves by an exception.
            const auto veiled = player_.stage.veil();
            handler();
        } else {
            handler();
        }
    });
}

void Actions::follow(sigc::signal<void()>& signal, void (Actions::*update)()) {
    connections_ += signal.connect(sigc::mem_fun(*this, update));
    (this->*update)();
}

void Actions::fill_menu() {
    user_item_ = &menu_.add_item<UiTitleMenuItem>((*this)[Action::PREFERENCES]);
    for (int group = 0; const ActionRow& row : action_table()) {
        if (!row.item.icon)
            continue;
        // The exchange yields the former group while storing the new one. Groups 0, 0, 1 thus give
        // one line, before the third item, and none at the top as long as the first group is 0.
        if (std::exchange(group, row.item.group) != row.item.group)
            menu_.add_item<UiSeparatorMenuItem>();
        menu_.add_item((*this)[row.id], row.label(), ui_icon(row.item.icon));
    }
    menu_.attach_to_widget(player_.window);
}

void Actions::pop_up_menu() {
    // At its full size the picture would lie behind the name.
    const Pixbuf picture = fit_pixbuf(player_.users.active_user_pixbuf(), {145, 145});
    user_item_->set_title_image(player_.users.active_user_name(), picture);
    menu_.popup_at_rect(player_.window.get_window(), Gdk::Rectangle(5, 32, 1, 1), Gdk::GRAVITY_NORTH_WEST,
                        Gdk::GRAVITY_NORTH_WEST, nullptr);
}

void Actions::update_undo() {
    for (const auto& [id, change] :
         {std::pair{Action::UNDO, player_.undo.next_undo()}, {Action::REDO, player_.undo.next_redo()}}) {
        (*this)[id].sensitive = change.has_value();
        (*this)[id].tooltip_text = action_row(id).tooltip(change);
    }
}

void Actions::follow_page() {
    const auto update = sigc::mem_fun(*this, &Actions::update_grid_edits);
    Page& page = player_.page();
    // Without this the page shown before would go on triggering updates, and a page visited twice
    // would be connected twice.
    page_connections_.clear();
    page_connections_ += page.selected_cell.changed.connect(update);
    page_connections_ += page.grid_changed.connect(update);
    // This signal carries an argument that the update does not take, so hide drops it.
    page_connections_ += page.cell_look_changed.connect(sigc::hide(update));
    update();
}

void Actions::update_grid_edits() {
    for (auto& [id, action] : actions_)
        if (const GridEdit* edit = std::get_if<GridEdit>(&id))
            action.sensitive = player_.grid.can(*edit, player_.page());
}

} // namespace koralu
