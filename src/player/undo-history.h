// The changes to the open board that can be undone and redone, kept as snapshots of what they changed.
#pragma once

#include "model/board.h"

#include <deque>

namespace koralu {

class UndoHistory {
public:
    static constexpr std::size_t MOST_ENTRIES = 50;
    // Cells are nearly all that a snapshot weighs, and this many take about 256 MiB. Counting them keeps the bound
    // from depending on whatever else the program has loaded.
    static constexpr std::size_t MOST_CELLS = 60'000;

    explicit UndoHistory(std::size_t most_cells = MOST_CELLS) : most_cells_(most_cells) {}

    // Forgets everything. The board must last until the next call.
    void start_over(Board& board);

    // See `Player::add_undo_entry`. Nothing is recorded while a snapshot is being restored.
    void add_entry(const std::string& description, const UndoSource& source, const std::string& merge_key = {});
    // One step for a change to several objects, which are restored in this order.
    void add_entry(const std::string& description, std::initializer_list<const UndoSource*> sources);

    void undo() { move_entry(done_, undone_); }
    void redo() { move_entry(undone_, done_); }

    // The description of what would be undone or redone; nothing if that side is empty.
    std::optional<std::string> next_undo() const { return description_of_last(done_); }
    std::optional<std::string> next_redo() const { return description_of_last(undone_); }

    sigc::signal<void()> changed;
    // An undo or a redo has been applied. The page is the one that it was made on, or null if it concerns them all.
    sigc::signal<void(Page*)> restored;

private:
    struct Entry {
        std::string description;
        std::vector<std::shared_ptr<UndoSource>> snapshots; // The state on the other side of the change.
        std::string merge_key;
    };
    using Entries = std::deque<Entry>;

    static std::optional<std::string> description_of_last(const Entries& entries);
    bool continues_last_entry(const UndoSource& source, const std::string& merge_key) const;
    void push(Entry entry);
    void trim();
    void move_entry(Entries& from, Entries& to);

    const std::size_t most_cells_;
    Board* board_ = nullptr;
    Entries done_;
    Entries undone_;
    bool restoring_ = false;
};

} // namespace koralu
