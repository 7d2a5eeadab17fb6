#include "player/board-files.h"

#include "base/paths.h"
#include "base/text.h"
#include "config/settings.h"
#include "player/stage.h"

#include <cerrno>
#include <ranges>

namespace koralu {
namespace {

// Drawing the progress more often would slow the work down, and work that is over sooner needs none.
constexpr Duration PROGRESS_INTERVAL = 100ms;

std::string shown(const Path& file) {
    return string_make_valid(file.string());
}

// So that the box fits the screen, and its OK stays within reach.
constexpr std::size_t MOST_LOST_PLACES_NAMED = 8;
constexpr std::size_t MOST_NAME_BYTES = 60;

std::string shortened(const std::string& name) {
    return util_ellipsize_string(string_replace(name, "\n", " "), MOST_NAME_BYTES);
}

std::string lost_media_message(const std::vector<LostMedium>& lost) {
    const bool pictures = std::ranges::any_of(lost, &LostMedium::picture);
    const bool sounds = std::ranges::any_of(lost, &LostMedium::sound);
    std::string message =
        pictures && sounds
            ? _("The board was saved, but some of its pictures and sounds had been deleted from the computer while it "
                "was open.")
        : pictures
            ? _("The board was saved, but some of its pictures had been deleted from the computer while it was open.")
            : _("The board was saved, but some of its sounds had been deleted from the computer while it was open.");
    message += std::string("\n") + _("They are missing from:");
    for (const LostMedium& medium : lost | std::views::take(MOST_LOST_PLACES_NAMED)) {
        std::string place = medium.area
                                ? string_printf(_("row %d, column %d"), medium.area->row + 1, medium.area->col + 1)
                                : _("background");
        if (medium.outside_grid)
            place += std::string(", ") + _("outside the grid");
        if (!medium.caption.empty())
            place += " (" + shortened(medium.caption) + ")";
        // TRANSLATORS: What is missing at a place in the list of a board's lost pictures and sounds.
        const char* what = medium.picture && medium.sound ? C_("lost", "picture and sound")
                           : medium.picture               ? C_("lost", "picture")
                                                          : C_("lost", "sound");
        // TRANSLATORS: A line of the list of a board's lost pictures and sounds: the name of a page, a place on it,
        // and what is missing there.
        message += "\n" + string_printf(_("%s: %s – %s"), shortened(medium.page).c_str(), place.c_str(), what);
    }
    if (lost.size() > MOST_LOST_PLACES_NAMED) {
        const int more = int(lost.size() - MOST_LOST_PLACES_NAMED);
        message += "\n" + string_printf(ngettext("and %d more", "and %d more", more), more);
    }
    message += "\n\n";
    if (pictures && sounds)
        // TRANSLATORS: After the list of the places where pictures and sounds are missing.
        message += _("Choose new pictures and sounds for these places, then save the board again.");
    else if (pictures)
        // TRANSLATORS: After the list of the places where pictures are missing.
        message += _("Choose new pictures for these places, then save the board again.");
    else
        // TRANSLATORS: After the list of the places where sounds are missing.
        message += _("Choose or record new sounds for these places, then save the board again.");
    return message;
}

// Why a board could not be written to `file`, and what its user can do about it.
std::string save_failure_advice(int error, const Path& file) {
    const auto told = [](const char* reason, const char* advice) { return std::string(reason) + "\n" + advice; };
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENODEV:
    case ENXIO:
        return told(_("The folder is no longer there."),
                    _("The board stays open: put the memory stick back and save again, or use Save board as… to save "
                      "it elsewhere."));
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return told(_("The disk is full."), _("The board stays open: make room on the disk and save again, or use "
                                              "Save board as… to save it elsewhere."));
    case EROFS:
        return told(_("The disk is read-only."),
                    _("The board stays open: use Save board as… to save it on another disk."));
    case EACCES:
    case EPERM:
        if (is_read_only_file(file))
            return told(_("The file is read-only."),
                        _("The board stays open: allow changes to the file in its properties and save again, or use "
                          "Save board as… to save it under another name."));
        return told(_("You have no permission to write there."),
                    _("The board stays open: use Save board as… to save it elsewhere."));
    default: break;
    }
    // The system's own words, in the user's language, are the best there are for the rest.
    const std::string reason = error != 0 ? string_make_valid(g_strerror(error)) + ".\n" : "";
    return reason + _("The board stays open: save it again, or use Save board as… to save it elsewhere.");
}

} // namespace

NWinFileFilter board_file_filter() {
    return {_("Koralu boards"), std::string("*") + BOARD_SUFFIX};
}

std::string board_name(const Board& board) {
    return board.filename()().empty() ? _("New board") : shown(board.filename()().filename());
}

std::optional<Path> BoardFiles::choose_to_open() {
    return choose({.title = _("Open board"), .purpose = settings_.fc_guid_open_board});
}

std::shared_ptr<Board> BoardFiles::read_to_open(const Path& file, bool for_play) {
    return read(file, _("Opening"), for_play);
}

std::shared_ptr<Board> BoardFiles::read_to_import() {
    const auto file = choose({.title = _("Import board"), .purpose = settings_.fc_guid_import_board});
    return file ? read(*file, _("Reading"), false) : nullptr;
}

bool BoardFiles::save() {
    const Path file = stage_.board().filename();
    return file.empty() ? save_as() : save_to(file);
}

bool BoardFiles::save_as() {
    const auto file = choose({.title = _("Save board"),
                              .type = NWinFileChooserType::SAVE,
                              .purpose = settings_.fc_guid_save_board,
                              .default_name = board_name(stage_.board()),
                              .suffix = BOARD_SUFFIX,
                              .suffix_minds_case = true});
    return file && save_to(*file);
}

bool BoardFiles::offer_to_save(bool cancellable) {
    // The main loop turns while a file is read or written, and a request to close may come through it.
    if (busy_)
        return false;
    if (!stage_.board().modified)
        return true;
    const auto answer =
        UiMessageDialog(&window_, cancellable ? UiMessageDialogType::YES_NO_CANCEL : UiMessageDialogType::YES_NO,
                        _("Do you want to save the board before closing it?"), box_options())
            .ask();
    stage_.view.grab_focus();
    return answer == UiMessageDialogResponse::NO || (answer == UiMessageDialogResponse::YES && save());
}

std::optional<Path> BoardFiles::choose(NWinFileRequest request) {
    request.initial_folder = util_user_doc_filename();
    request.filters = {board_file_filter()};
    return nwin_file_chooser(&window_, request);
}

std::shared_ptr<Board> BoardFiles::read(const Path& file, const std::string& doing, bool for_play) {
    auto board = std::make_shared<Board>();
    const BoardResult result = with_progress(
        *board, [&](Board& loaded) { return loaded.load_from_file(file); }, file, doing);
    if (result == BoardResult::OK)
        return board;
    ui_tell(&window_,
            // TRANSLATORS: After the name of a file and a space.
            result == BoardResult::NOT_A_BOARD ? shown(file) + " " + _("is not a valid Koralu board file")
                                               // TRANSLATORS: Followed by a space and the name of a file.
                                               : _("Could not open") + (" " + shown(file)),
            box_options(for_play));
    return nullptr;
}

bool BoardFiles::save_to(const Path& file) {
    auto answer = UiMessageDialogResponse::CANCEL;
    const auto may_replace = [&] {
        UiMessageOptions options = box_options();
        options.secondary = _("Replacing it loses what the other program saved there.");
        options.copyable = shown(file);
        answer = UiMessageDialog(&window_, UiMessageDialogType::REPLACE_SAVE_AS_CANCEL,
                                 _("The file has been changed by another program since it was opened."), options)
                     .ask();
        return answer == UiMessageDialogResponse::REPLACE;
    };
    const BoardResult result = with_progress(
        stage_.board(), [&](Board& board) { return board.save_to_file(file, may_replace); }, file, _("Saving"));
    if (result == BoardResult::NOT_REPLACED)
        return answer == UiMessageDialogResponse::SAVE_AS && save_as();
    if (result == BoardResult::OK) {
        if (!stage_.board().lost_media().empty())
            ui_tell(&window_, lost_media_message(stage_.board().lost_media()), box_options());
        return true;
    }
    UiMessageOptions options = box_options();
    options.secondary = save_failure_advice(stage_.board().save_error(), file);
    ui_tell(&window_,
            result == BoardResult::CANNOT_REPLACE
                // TRANSLATORS: Followed by a space and the name of a file.
                ? _("Cannot overwrite") + (" " + shown(file))
                : _("Could not create") + (" " + shown(file)),
            options);
    return false;
}

void BoardFiles::show_progress(const std::string& doing, const Path& file,
                               const std::function<void(const Progress&)>& work) {
    const auto busy = raise_flag(busy_);
    stage_.view.set_progress_message(doing + " " + shown(file.filename()) + "...");
    Duration next_drawing = clock_.now() + PROGRESS_INTERVAL;
    work([&](float level) {
        if (clock_.now() < next_drawing)
            return;
        window_.set_sensitive(false);
        stage_.view.display_progress(true, level);
        while (g_main_context_iteration(nullptr, false)) {
        }
        next_drawing = clock_.now() + PROGRESS_INTERVAL;
    });

    stage_.view.display_progress(false, 0);
    window_.set_sensitive(true);
    stage_.view.grab_focus();
}

BoardResult BoardFiles::with_progress(Board& board, const std::function<BoardResult(Board&)>& work, const Path& file,
                                      const std::string& doing) {
    BoardResult result{};
    show_progress(doing, file, [&](const Progress& progress) {
        Connections listening;
        listening += board.progress.connect(progress);
        result = work(board);
    });
    return result;
}

// Someone who is playing, or is about to, may have no way to answer a box.
UiMessageOptions BoardFiles::box_options(bool for_play) const {
    return {.ends_by_itself = for_play || !edit_mode_(), .clock = &clock_};
}

} // namespace koralu
