/*
 * Keeps the notes in memory and in a board file, one page for each. Every change is made to a copy
 * of the list, which `replace` writes out and only then adopts, so a failed save leaves the notes
 * as they were. `load_from_file` has to come first, since it sets the file name and finds out
 * whether the file is damaged. A damaged file is renamed before anything is written in its place.
 */
#include "bar/notes.h"

#include "model/page-list.h"

namespace koralu {
namespace {

// A note is stored as a page of one column, with a row for each token and an empty one to end it.
NotesNote note_from_page(const Page& page) {
    std::vector<NotesNoteToken> tokens;
    // The last row only marks the end and is not read.
    for (int row = 0; row < page.n_rows() - 1; ++row)
        if (const auto cell = page.cell_at(row, 0))
            tokens.push_back({cell->text, cell->picture});
    return NotesNote(std::move(tokens));
}

bool write_to_page(const NotesNote& note, Page& page) {
    // The ending row counts too, so three tokens need a grid of four rows.
    if (!is_valid_grid(static_cast<int>(note.tokens().size()) + 1, 1))
        return false;
    for (int row = 0; const NotesNoteToken& token : note.tokens()) {
        page.insert_row(row);
        Cell& cell = *page.cell_at(row++, 0);
        cell.set_fixed_text(token.text);
        cell.picture = token.picture;
    }
    return true;
}

// False unless all of the file could be read. The pages are read one by one, so that a bad one costs only its note.
bool read_notes(const Path& path, std::vector<NotesNote>& notes) {
    const auto archive = read_file(path);
    BoardBoardFile file;
    if (!archive || file.load_from_zip(*archive, std::make_shared<MediaFolder>()) != BoardResult::OK)
        return false;

    // A missing count gives -1, which no number of notes can equal, so such a file is reported as
    // not fully read.
    const int n_pages = file.key_file.get_int("Board", "n_pages", -1);
    for (int number = 1; number <= n_pages && file.key_file.has_group(numbered_group("Page", number)); ++number)
        if (const auto page = Page::from_file(nullptr, file, numbered_group("Page", number)); page->n_rows() > 0)
            notes.push_back(note_from_page(*page)); // Every note has a row at least, the one that ends it.
    // If one of five pages is bad, four notes are kept but the result is false.
    return std::ssize(notes) == n_pages;
}

std::optional<std::string> pack_notes(const std::vector<NotesNote>& notes) {
    PageList pages;
    // One note that does not fit makes the whole packing fail, rather than being left out
    // unnoticed.
    for (const NotesNote& note : notes)
        if (!write_to_page(note, *pages.add_page(std::to_string(pages.pages().size()))))
            return std::nullopt;

    BoardBoardFile file;
    pages.save_to_file(file);
    std::string archive;
    return file.save_to_zip(archive) == BoardResult::OK ? std::optional(std::move(archive)) : std::nullopt;
}

// Takes the first free name, ".damaged", then ".damaged2" and so on, so that files set aside
// earlier survive. A file that has gone in the meantime counts as set aside.
bool set_aside(const Path& file) {
    Path aside = file.string() + ".damaged";
    for (int number = 2; file_exists(aside); ++number)
        aside = file.string() + ".damaged" + std::to_string(number);
    return !file_exists(file) || util_rename_file(file, aside);
}

} // namespace

void Notes::load_from_file(const Path& file) {
    filename_ = file;
    notes_.clear();
    // The notes that could be read stay in the list even when the file is damaged.
    file_is_damaged_ = file_exists(file) && !read_notes(file, notes_);
    if (file_is_damaged_)
        g_warning("Could not read all the notes in %s", file.c_str());
}

const NotesNote* Notes::note(int index) const {
    return index >= 0 && index < count() ? &notes_[index] : nullptr;
}

bool Notes::add(NotesNote note) {
    auto more = notes_;
    more.push_back(std::move(note));
    return replace(std::move(more));
}

// Appends the other notes in a single save, so either all of them arrive or none; duplicates are
// kept.
bool Notes::merge(const Notes& other) {
    auto both = notes_;
    both.insert(both.end(), other.notes_.begin(), other.notes_.end());
    return replace(std::move(both));
}

bool Notes::delete_note(int index) {
    if (!note(index))
        return false;
    auto fewer = notes_;
    fewer.erase(fewer.begin() + index);
    return replace(std::move(fewer));
}

bool Notes::replace(std::vector<NotesNote> notes) {
    // Packing comes first, so that a list which cannot be packed does not get the old file moved
    // away. If the renaming fails, the file still counts as damaged and is not overwritten; the
    // next save tries again.
    const auto archive = pack_notes(notes);
    if (archive && file_is_damaged_)
        file_is_damaged_ = !set_aside(filename_);
    if (!archive || file_is_damaged_ || !util_set_file_contents(filename_, *archive, FileAccess::PRIVATE)) {
        g_warning("Could not save the notes in %s", filename_.c_str());
        return false;
    }
    notes_ = std::move(notes);
    return true;
}

} // namespace koralu
