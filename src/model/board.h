// One open board document: its pages, its style, and the file that it lives in.
#pragma once

#include "model/page-list.h"

#include <map>
#include <set>
#include <thread>

namespace koralu {

// A picture or sound that was to be saved but had gone from its file, and was left out: where it was shown or heard.
struct LostMedium {
    std::string page;
    // Of a cell of the page, if it was one's.
    std::optional<GridArea> area;
    std::string caption;
    // A cell that the file placed there: it is neither shown nor reached.
    bool outside_grid = false;
    // What was lost there.
    bool picture = false;
    bool sound = false;

    bool operator==(const LostMedium&) const = default;
};

class Board {
public:
    using MayReplace = std::function<bool()>;

    // Without a style it has no cell styles yet, and is only fit to be loaded into.
    explicit Board(std::shared_ptr<BoardStyle> board_style = std::make_shared<BoardStyle>())
        : style(std::move(board_style)), page_list(style) {}

    const std::shared_ptr<BoardStyle> style;
    PageList page_list;
    // Loading extracts into it. The player makes it the current one when the board becomes current.
    const std::shared_ptr<MediaFolder> media_folder = std::make_shared<MediaFolder>();

    Property<bool> modified = false;
    // From 0 to 1, while it is being saved or loaded.
    sigc::signal<void(float)> progress;

    // Empty until it has been loaded or saved.
    const Property<Path>& filename() const { return filename_; }
    // The page width for which the sizes in its styles are given.
    int ref_width() const { return ref_width_; }

    // Whatever fails, the file that was there is left as it was, and so is what `lost_media` will name. A picture or
    // sound whose working copy has gone is found as `MissingMedia` says, in that file and in the one that the board
    // was last loaded from or saved to; one that is not found is left out and then named by `lost_media`. Main thread
    // only, since a picture may be taken from what is on show.
    //
    // With `may_replace`, a file that holds what another program saved there is replaced only if that says so. It is
    // asked before the board is packed, if the board's own file no longer holds what this board read or wrote, and
    // again just before the new file is put in place, if the file has changed since it was last looked at; a file
    // that was only touched has not changed. Without it, whatever is there is replaced.
    [[nodiscard]] BoardResult save_to_file(const Path& file, const MayReplace& may_replace = {});
    // Of the last save that failed while writing its file: the system's error number. 0 if it failed before.
    int save_error() const { return save_error_; }
    // Of the last save that wrote its file, once for each place: those of the pictures and sounds that it left out
    // there, where the save that wrote a file before it did not.
    const std::vector<LostMedium>& lost_media() const { return lost_media_; }
    // For a new board, which is to be dropped if this fails.
    [[nodiscard]] BoardResult load_from_file(const Path& file);

private:
    BoardResult now_lives_in(const Path& file, std::optional<FileVersion> version);

    std::vector<LostMedium> where_lost(const std::vector<LostResource>& lost);

    Property<Path> filename_;
    // Of `filename_` as this board read or wrote it, so that a file saved over it meanwhile is known as another's.
    std::optional<FileVersion> version_;
    std::vector<LostMedium> lost_media_;
    int save_error_ = 0;
    // The working copies that the last save that wrote its file left out, with the uids of the cells or pages whose
    // places lacked them.
    std::set<std::pair<unsigned, Path>> named_lost_;
    std::map<Path, std::string> others_saved_as_; // See `BoardBoardFile::others_saved_as`.
    int ref_width_ = 1680;
    std::jthread freeing_keys_;
};

} // namespace koralu
