#include "model/board.h"

#include "base/scramble.h"

#include <cstdio>
#include <future>

namespace koralu {
namespace {

// Outside these bounds the scale of a layout would be absurd.
constexpr auto VALID_REF_WIDTH = within(16, 100'000);

Path absolute_path(const Path& file) {
    return take_string(g_canonicalize_filename(file.c_str(), nullptr));
}

} // namespace

BoardResult Board::save_to_file(const Path& file, const MayReplace& may_replace) {
    progress.emit(0);
    BoardBoardFile contents;
    contents.filename = absolute_path(file);
    // What the new file may take the place of: the board's own as this board read or wrote it, another one as it is
    // now, or whatever the user last agreed to replace.
    std::optional<FileVersion> replaceable;
    const auto agreed = [&] {
        while (holds_other_than(contents.filename, replaceable)) {
            if (!may_replace())
                return false;
            replaceable = file_version(contents.filename);
        }
        return true;
    };
    if (may_replace) {
        replaceable = contents.filename == filename_() ? version_ : file_version(contents.filename);
        if (!agreed())
            return BoardResult::NOT_REPLACED;
    }

    contents.own_folder = media_folder;
    contents.others_saved_as = others_saved_as_;
    contents.key_file.set_int("Board", "ref_width", ref_width_);
    page_list.save_to_file(contents, [this](int done, int total) { progress.emit(0.6f * done / total); });
    style->save_to_file(contents.key_file);
    progress.emit(0.7f);

    // Either file may have been replaced by another board meanwhile.
    const bool saved_over = !filename_().empty() && holds_other_than(filename_(), version_);
    std::vector<MissingMedia::Earlier> earlier;
    const auto earlier_file = [&](const Path& saved) {
        earlier.push_back({[saved]() -> std::optional<std::string> {
                               auto bytes = read_file(saved);
                               return bytes ? std::optional(scramble_board(std::move(*bytes))) : std::nullopt;
                           },
                           saved == filename_() && !saved_over});
    };
    earlier_file(contents.filename);
    if (!filename_().empty() && filename_() != contents.filename)
        earlier_file(filename_());
    MissingMedia missing(std::move(earlier));
    std::string archive;
    save_error_ = 0;
    if (const BoardResult packed = contents.save_to_zip(archive, &missing); packed != BoardResult::OK)
        return packed;
    progress.emit(0.8f);
    archive = scramble_board(std::move(archive));
    progress.emit(0.9f);
    // Another program may have saved there while this board was packed. What was packed is kept for the answer.
    if (may_replace && !agreed())
        return BoardResult::NOT_REPLACED;

    switch (write_file(file, archive, FileAccess::USUAL, &save_error_)) {
    case WriteResult::WRITTEN: {
        // Only now has the user been told of what the file lacks.
        lost_media_ = where_lost(contents.lost());
        others_saved_as_ = std::move(contents.others_saved_as);
        const auto stamp = file_stamp(contents.filename);
        return now_lives_in(contents.filename, stamp ? std::optional(file_version(*stamp, archive)) : std::nullopt);
    }
    case WriteResult::CANNOT_REPLACE: return BoardResult::CANNOT_REPLACE;
    default: return BoardResult::IO_ERROR;
    }
}

BoardResult Board::load_from_file(const Path& file) {
    progress.emit(0);
    BoardBoardFile contents;
    contents.filename = absolute_path(file);
    // Before reading, so that a file put in its place meanwhile is taken for another.
    const auto stamp = file_stamp(contents.filename);
    const auto scrambled = read_file(contents.filename);
    if (!scrambled)
        return BoardResult::IO_ERROR;
    // Made beside the rest of the loading, which it would lengthen by a tenth for a large board.
    auto digest = std::async(std::launch::async, [&] { return content_id(*scrambled); });
    progress.emit(0.1f);
    if (const BoardResult result = contents.load_from_zip(scramble_board(*scrambled), media_folder);
        result != BoardResult::OK)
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
    if (result != BoardResult::OK)
        return result;
    return now_lives_in(contents.filename, stamp ? std::optional(FileVersion{*stamp, digest.get()}) : std::nullopt);
}

// The page list and the pages number their groups in the order of their lists. The places are told in that order,
// and a page's background before its cells.
std::vector<LostMedium> Board::where_lost(const std::vector<LostResource>& lost) {
    const auto& pages = page_list.pages();
    std::map<std::pair<int, int>, LostMedium> places; // By the numbers of the page and the cell, which is 0 for none.
    // What the save before left out has been told where it was; what it held and this one lacks is lost anew, and so
    // is what it lacked at a place that did not show it then.
    std::set<std::pair<unsigned, Path>> lost_now;
    for (const auto& [place, file, kind] : lost) {
        int page_number = 0, cell_number = 0;
        const int found = std::sscanf(place.group.c_str(), "Page%dCell%d", &page_number, &cell_number);
        if (found < 1 || page_number < 1 || page_number > std::ssize(pages))
            continue;
        const Page& page = *pages[page_number - 1];
        const Cell* cell = found == 2 ? page.saved_cell(cell_number).first : nullptr;
        const std::pair<unsigned, Path> loss{cell ? cell->uid() : page.uid(), file};
        lost_now.insert(loss);
        if (named_lost_.contains(loss))
            continue;
        LostMedium& medium = places[{page_number, found == 2 ? cell_number : 0}];
        (kind == MediaKind::PICTURE ? medium.picture : medium.sound) = true;
    }
    named_lost_ = std::move(lost_now);

    std::vector<LostMedium> named;
    for (auto& [numbers, medium] : places) {
        const Page& page = *pages[numbers.first - 1];
        medium.page = page.name();
        if (const auto [cell, outside_grid] = page.saved_cell(numbers.second); cell) {
            medium.area = cell->area;
            medium.caption = cell->text();
            medium.outside_grid = outside_grid;
        }
        named.push_back(std::move(medium));
    }
    return named;
}

BoardResult Board::now_lives_in(const Path& file, std::optional<FileVersion> version) {
    filename_ = file;
    version_ = std::move(version);
    modified = false;
    progress.emit(1);
    return BoardResult::OK;
}

} // namespace koralu
