#include "model/board.h"

#include "base/scramble.h"

#include <cstdio>

namespace koralu {
namespace {

// Outside these bounds the scale of a layout would be absurd.
constexpr auto VALID_REF_WIDTH = within(16, 100'000);

Path absolute_path(const Path& file) {
    return take_string(g_canonicalize_filename(file.c_str(), nullptr));
}

} // namespace

BoardResult Board::save_to_file(const Path& file) {
    progress.emit(0);
    BoardBoardFile contents;
    contents.filename = absolute_path(file);
    contents.key_file.set_int("Board", "ref_width", ref_width_);
    page_list.save_to_file(contents, [this](int done, int total) { progress.emit(0.6f * done / total); });
    style->save_to_file(contents.key_file);
    progress.emit(0.7f);

    std::vector<Path> saved_before{contents.filename};
    if (!filename_().empty() && filename_() != contents.filename)
        saved_before.push_back(filename_());
    std::vector<EarlierArchives::Reader> readers;
    for (const Path& saved : saved_before)
        readers.emplace_back([saved]() -> std::optional<std::string> {
            auto bytes = read_file(saved);
            return bytes ? std::optional(scramble_board(std::move(*bytes))) : std::nullopt;
        });
    EarlierArchives earlier(std::move(readers));
    std::string archive;
    const BoardResult packed = contents.save_to_zip(archive, &earlier);
    lost_media_ = where_lost(contents.lost());
    if (packed != BoardResult::OK)
        return packed;
    progress.emit(0.8f);
    archive = scramble_board(std::move(archive));
    progress.emit(0.9f);

    switch (write_file(file, archive)) {
    case WriteResult::WRITTEN: return now_lives_in(contents.filename);
    case WriteResult::CANNOT_REPLACE: return BoardResult::CANNOT_REPLACE;
    default: return BoardResult::IO_ERROR;
    }
}

BoardResult Board::load_from_file(const Path& file) {
    progress.emit(0);
    BoardBoardFile contents;
    contents.filename = absolute_path(file);
    if (const BoardResult result = unpack(contents); result != BoardResult::OK)
        return result;
    progress.emit(0.2f);

    if (const int stored = contents.key_file.get_int("Board", "ref_width", 0); VALID_REF_WIDTH(stored))
        ref_width_ = stored;
    progress.emit(0.3f);
    if (const BoardResult result = style->load_from_file(contents.key_file); result != BoardResult::OK)
        return result;
    progress.emit(0.4f);

    const BoardResult result = page_list.load_from_file(
        contents, [this](int done, int total) { progress.emit(0.4f + 0.5f * (done - 1) / total); });
    // The keys of a large board take a good part of its loading time to free, and nothing needs to wait for that.
    freeing_keys_ = std::jthread([keys = std::move(contents.key_file)]() mutable { keys = KeyFile(); });
    return result == BoardResult::OK ? now_lives_in(contents.filename) : result;
}

// The page list and the pages number their groups in the order of their lists. The places are told in that order,
// and a page's background before its cells.
std::vector<LostMedium> Board::where_lost(const std::vector<LostResource>& lost) {
    const auto& pages = page_list.pages();
    std::set<std::pair<int, int>> numbers; // Of the page and the cell, which is 0 for none.
    for (const auto& [place, name] : lost) {
        int page_number = 0, cell_number = 0;
        const int found = std::sscanf(place.group.c_str(), "Page%dCell%d", &page_number, &cell_number);
        if (!named_lost_.contains(name) && found >= 1 && page_number >= 1 && page_number <= std::ssize(pages))
            numbers.emplace(page_number, found == 2 ? cell_number : 0);
    }
    for (const LostResource& resource : lost)
        named_lost_.insert(resource.name);

    std::vector<LostMedium> places;
    for (const auto& [page_number, cell_number] : numbers) {
        const Page& page = *pages[page_number - 1];
        LostMedium& medium = places.emplace_back(page.name(), std::nullopt, "");
        if (const auto [cell, outside_grid] = page.saved_cell(cell_number); cell) {
            medium.area = cell->area;
            medium.caption = cell->text();
            medium.outside_grid = outside_grid;
        }
    }
    return places;
}

BoardResult Board::unpack(BoardBoardFile& contents) {
    auto scrambled = read_file(contents.filename);
    if (!scrambled)
        return BoardResult::IO_ERROR;
    progress.emit(0.1f);
    return contents.load_from_zip(scramble_board(std::move(*scrambled)), media_folder);
}

BoardResult Board::now_lives_in(const Path& file) {
    filename_ = file;
    modified = false;
    progress.emit(1);
    return BoardResult::OK;
}

} // namespace koralu
