// Everything that the main window offers, each behind its button, its menu item and its keys.
#pragma once

#include "base/connections.h"
#include "ui/menu.h"

#include <map>
#include <variant>

namespace koralu {

class Player;

enum class Action {
    // The menu
    NEW_BOARD,
    OPEN_BOARD,
    SAVE_BOARD,
    SAVE_BOARD_AS,
    IMPORT_BOARD,
    EXPORT_PDF,
    PREFERENCES,
    USERS,
    SETTINGS,
    HELP,
    COMMUNITY,
    GET_SYMBOLS,
    QUIT,
    // The bar
    POPUP_MENU,
    UNDO,
    REDO,
    SHARE_BOARD,
    INSERT_EDIT_CELL,
    STYLE,
    GAZE,
    UPDATE,
    PLAY_BOARD,
    // Offered by the page tabs and by dialogs
    ADD_PAGE,
    VIEW_PAGES,
    EDIT_PAGE,
    USER_MANUAL,
};

enum class GridEdit;

// It keeps what the actions look like up to date. What they do is told to it with `on`, except for undo, redo and
// the edits of the grid, which it hands to the player by itself.
class Actions {
public:
    using Id = std::variant<Action, GridEdit>;

    explicit Actions(Player& player);

    UiAction& operator[](Id id) { return actions_.at(id); }
    // As the table says, the handler is not called in play mode, or the page is veiled while it runs.
    void on(Id id, std::function<void()> handler);

private:
    // Updates now, and at each signal.
    void follow(sigc::signal<void()>& signal, void (Actions::*update)());
    void fill_menu();
    void pop_up_menu();
    void update_undo();
    void follow_page();
    void update_grid_edits();

    Player& player_;
    const Glib::RefPtr<Gtk::AccelGroup> accelerators_ = Gtk::AccelGroup::create();
    std::map<Id, UiAction> actions_;
    UiMenu menu_;
    UiTitleMenuItem* user_item_ = nullptr;
    Connections page_connections_;
    Connections connections_;
};

} // namespace koralu
