/*
 * Draws a board's thumbnails one per idle moment, so that the program stays responsive in between.
 */
#include "view/thumbnail-job.h"

#include "view/page-export.h"

namespace koralu {

void ThumbnailJob::start(const Board& board, const Preferences& preferences, Size size) {
    size_ = size;
    ref_width_ = board.ref_width();
    comm_mode_ = preferences.comm_mode;
    tasks_.clear();
    // Pages A and B give A, B without pictures, then A, B with them.
    for (const bool with_pictures : {false, true})
        for (const auto& page : board.page_list.pages())
            tasks_.push_back({page, with_pictures});
    idle_.when_idle([this] { draw_next(); });
}

void ThumbnailJob::draw_next() {
    if (tasks_.empty())
        return;
    const Task task = tasks_.front();
    tasks_.pop_front();
    idle_.when_idle([this] { draw_next(); });
    // A page deleted in the meantime is skipped, and the next task is already queued.
    if (const auto page = task.page.lock()) {
        drawing_page.emit(*page);
        thumb_ready.emit(*page, create_thumb(*page, {*page, size_, ref_width_, comm_mode_}, task.with_pictures));
    }
}

} // namespace koralu
