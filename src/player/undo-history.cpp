/*
 * Keeps two stacks of snapshots, one for undoing and one for redoing, and moves an entry from one
 * to the other when it is applied. Snapshots find their live objects by uid and not by pointer,
 * since the objects may have been replaced or removed meanwhile. A new change empties the redo
 * side, marks the board modified and drops the oldest entries beyond the limits. `start_over` must
 * have given a board before anything is recorded.
 */
#include "player/undo-history.h"

#include "base/scope.h"

namespace koralu {
namespace {

// A source without a page belongs to the whole board; no source means that the uid is no longer
// there.
struct Found {
    UndoSource* source = nullptr;
    Page* page = nullptr;
};

// What belongs to the whole board comes first, so that undoing a shared style turns to no page.
Found find_source(Board& board, unsigned uid) {
    Found found;
    const auto is = [&](UndoSource* source, Page* page = nullptr) {
        if (source && source->uid() == uid)
            found = {source, page};
        return found.source != nullptr;
    };
    if (is(&board.page_list) || is(board.style->page_style.get()) || is(&board.style->cell_style_list))
        return found;
    for (const auto& style : board.style->cell_style_list.cell_styles())
        if (is(style.get()))
            return found;
    for (const auto& page : board.page_list.pages()) {
        if (is(page.get(), page.get()) || is(page->custom_style().get(), page.get()))
            return found;
        for (const auto& cell : page->cells())
            if (is(cell.get(), page.get()) || is(cell->custom_style().get(), page.get()))
                return found;
    }
    return found;
}

// Only pages and page lists count. A snapshot of a cell or a style gives 0, so such entries are
// held back by their number alone.
std::size_t count_cells(const UndoSource& snapshot) {
    if (const auto* page = dynamic_cast<const Page*>(&snapshot))
        return page->cells().size();
    std::size_t count = 0;
    if (const auto* list = dynamic_cast<const PageList*>(&snapshot))
        for (const auto& page : list->pages())
            count += page->cells().size();
    return count;
}

} // namespace

void UndoHistory::start_over(Board& board) {
    board_ = &board;
    done_.clear();
    undone_.clear();
    changed.emit();
}

void UndoHistory::add_entry(const std::string& description, const UndoSource& source, const std::string& merge_key) {
    if (restoring_)
        return;
    if (continues_last_entry(source, merge_key)) {
        // The old snapshot stays, because it holds the state before the first change of the run.
        // After three changes under one key, a single undo goes back before all three.
        done_.back().description = description;
        board_->modified = true;
        changed.emit();
    } else {
        push({description, {source.clone()}, merge_key});
    }
}

void UndoHistory::add_entry(const std::string& description, std::initializer_list<const UndoSource*> sources) {
    if (restoring_)
        return;
    Entry entry{description, {}, {}};
    for (const UndoSource* source : sources)
        entry.snapshots.push_back(source->clone());
    push(std::move(entry));
}

void UndoHistory::push(Entry entry) {
    undone_.clear();
    done_.push_back(std::move(entry));
    trim();
    board_->modified = true;
    changed.emit();
}

std::optional<std::string> UndoHistory::description_of_last(const Entries& entries) {
    return entries.empty() ? std::nullopt : std::optional(entries.back().description);
}

bool UndoHistory::continues_last_entry(const UndoSource& source, const std::string& merge_key) const {
    // After an undo the next change must start a new entry, so that `push` clears the redo side.
    // Entries for several objects have an empty key and never match here.
    return !merge_key.empty() && undone_.empty() && !done_.empty() && done_.back().merge_key == merge_key &&
           done_.back().snapshots.front()->uid() == source.uid();
}

void UndoHistory::trim() {
    const auto cells_of = [](const Entry& entry) {
        std::size_t count = 0;
        for (const auto& snapshot : entry.snapshots)
            count += count_cells(*snapshot);
        return count;
    };
    std::size_t cells = 0;
    for (const Entry& entry : done_)
        cells += cells_of(entry);
    // The newest entry stays even if it alone exceeds the limit. With a limit of 60,000, entries
    // of 25,000, 25,000 and 20,000 cells make 70,000; the oldest goes, and 45,000 remain.
    while (done_.size() > 1 && (done_.size() > MOST_ENTRIES || cells > most_cells_)) {
        cells -= cells_of(done_.front());
        done_.pop_front();
    }
}

// Undoing and redoing are one operation: the objects and their snapshots trade states.
void UndoHistory::move_entry(Entries& from, Entries& to) {
    if (from.empty())
        return;
    Entry& entry = to.emplace_back(std::move(from.back()));
    from.pop_back();

    // Every object of the step is copied before any is restored, since restoring one can change another: a style
    // list that loses a style moves that style's cells to the default one.
    struct Restore {
        UndoSource* live;
        std::shared_ptr<UndoSource> state;
    };
    std::vector<Restore> restores;
    Page* shown = nullptr;
    for (bool first = true; auto& snapshot : entry.snapshots) {
        // An object may have gone in a way that is not recorded, as a deleted style has.
        const auto [live, page] = find_source(*board_, snapshot->uid());
        // The entry now holds the present state, ready for the opposite move, and the former
        // snapshot waits to be applied. If the object is gone, its snapshot stays unchanged in the
        // entry.
        if (live)
            restores.push_back({live, std::exchange(snapshot, live->clone())});
        if (std::exchange(first, false))
            shown = page;
    }
    {
        // While the flag is up, `add_entry` ignores whatever the copying sets off. The block ends
        // before the signals go out, so that listeners can record again.
        const auto restoring = raise_flag(restoring_);
        for (const Restore& restore : restores)
            restore.live->copy_from(*restore.state, true);
    }
    if (!restores.empty())
        board_->modified = true;
    changed.emit();
    restored.emit(shown);
}

} // namespace koralu
