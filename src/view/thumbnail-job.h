// Draws the thumbnails of a board's pages while the main loop is idle, one page at a time.
#pragma once

#include "base/timer.h"
#include "config/preferences.h"
#include "draw/images.h"
#include "model/board.h"

#include <deque>

namespace koralu {

// A dialog keeps one as a member; it stops when it goes. Pages may be added, moved or deleted while it runs.
class ThumbnailJob {
public:
    // Replaces an earlier run. Every page comes twice: all of them quickly without pictures, and then complete.
    void start(const Board& board, const Preferences& preferences, Size size);

    // The moment to refresh the live contents of a page that has not been shown yet.
    sigc::signal<void(Page&)> drawing_page;
    // The page may have left its board since, if something else still holds it.
    sigc::signal<void(const Page&, const Pixbuf&)> thumb_ready;

private:
    struct Task {
        std::weak_ptr<Page> page;
        bool with_pictures;
    };

    void draw_next();

    std::deque<Task> tasks_;
    Size size_;
    int ref_width_ = 1;
    PreferencesCommMode comm_mode_{};
    Timer idle_;
};

} // namespace koralu
