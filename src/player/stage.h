// What is on show: the open board, one of its pages, and the view that draws it.
#pragma once

#include "base/scope.h"
#include "model/board.h"
#include "view/page-view.h"

namespace koralu {

class Stage {
public:
    Stage(Access& access, const Preferences& preferences, Bar& bar);

    Board& board() const { return *board_; }
    Page& page() const { return *page_; }

    // Shows its home page, as it also does whenever the page on show leaves the board.
    void set_board(std::shared_ptr<Board> board);
    // Does nothing for the page on show, or one that is not on this board.
    void set_page(Page& page);
    // Undoes whatever cells have ghosted.
    void wake_cells();

    // Veils the page, which takes no input until the guard goes.
    [[nodiscard]] auto veil() {
        const bool before = view.get_sensitive();
        view.set_sensitive(false);
        return Finally([this, before] {
            view.set_sensitive(before);
            view.grab_focus();
        });
    }

    // Both come when `board` and `page` agree again; a new board raises the first and then the second.
    sigc::signal<void()> board_changed;
    sigc::signal<void()> page_changed;

    PageView view;

private:
    void present_page();

    std::shared_ptr<Board> board_;
    std::shared_ptr<Page> page_;
    Connections board_connections_;
};

} // namespace koralu
