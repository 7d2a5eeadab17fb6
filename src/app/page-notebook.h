// The editor's strip of tabs, one for each page, which turns to a page and reorders them.
#pragma once

#include "app/actions.h"
#include "base/timer.h"
#include "ui/notebook.h"

#include <gtkmm/box.h>

namespace koralu {

class Page;

class PageNotebook : public Gtk::Box {
public:
    // It puts itself into the player's window, where it is shown in edit mode.
    PageNotebook(Player& player, Actions& actions);

private:
    void add_button(const std::string& icon, const UiAction& action);
    void follow_board();
    void refresh();
    void add_tab(const std::shared_ptr<Page>& page);
    void show_current_tab();
    void on_tab_dragged(Gtk::Widget* child, int place);

    Player& player_;
    UiNotebook notebook_;
    bool refreshing_ = false;
    Timer stale_; // Runs while the tabs lag behind the list of pages.
    Connections tab_connections_;
    Connections board_connections_;
    Connections connections_;
};

} // namespace koralu
