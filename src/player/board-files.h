// Reading and saving boards for the user: the file dialogs, the progress on the page, and what went wrong.
#pragma once

#include "model/board.h"
#include "ui/file-chooser.h"
#include "ui/message-dialog.h"

namespace koralu {

class Settings;
class Stage;

inline constexpr char BOARD_SUFFIX[] = ".koralu";
NWinFileFilter board_file_filter();

class BoardFiles {
public:
    BoardFiles(Gtk::Window& window, Stage& stage, const Settings& settings, const Property<bool>& edit_mode,
               Clock& clock)
        : window_(window), stage_(stage), settings_(settings), edit_mode_(edit_mode), clock_(clock) {}

    std::optional<Path> choose_to_open();
    // Null after telling the user why. The board is not made the open one.
    std::shared_ptr<Board> read_to_open(const Path& file, bool for_play);
    // The same, but it asks for the file first, and gives null also when none is chosen.
    std::shared_ptr<Board> read_to_import();

    // Of the open board. False if the user cancelled or it failed, and the board is then still modified.
    bool save();
    bool save_as();
    // True once nothing would be lost with the open board that the user wants to keep.
    bool offer_to_save(bool cancellable);

    // Runs long work on a file, which tells how far it is, from 0 to 1. Meanwhile the window takes no input.
    using Progress = std::function<void(float level)>;
    void show_progress(const std::string& doing, const Path& file, const std::function<void(const Progress&)>& work);

private:
    std::optional<Path> choose(NWinFileRequest request);
    std::shared_ptr<Board> read(const Path& file, const std::string& doing, bool for_play);
    bool save_to(const Path& file);
    BoardResult with_progress(Board& board, const std::function<BoardResult(Board&)>& work, const Path& file,
                              const std::string& doing);
    UiMessageOptions box_options(bool for_play = false) const;

    Gtk::Window& window_;
    Stage& stage_;
    const Settings& settings_;
    const Property<bool>& edit_mode_;
    Clock& clock_;
    bool busy_ = false;
};

// The base name of its file, or "New board".
std::string board_name(const Board& board);

} // namespace koralu
