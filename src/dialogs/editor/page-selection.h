// The dialog in which several pages of a board are selected by their thumbnails.
#pragma once

#include "model/board.h"
#include "player/player.h"
#include "ui/dialog.h"
#include "view/thumbnail-job.h"

namespace koralu {

class PageSelection {
public:
    // The texts are translated. What the caller adds to `dialog` stands between the pages and the buttons.
    PageSelection(Player& player, Gtk::Window* parent, const Board& board, const std::string& title,
                  const std::string& request);

    // In the board's order. None if the user cancelled.
    std::vector<PageList::PagePtr> run();

    UiDialog dialog;

private:
    const std::vector<PageList::PagePtr> pages_;
    UiIconView view_;
    ThumbnailJob thumbnails_;
};

} // namespace koralu
