// The one controller of the running program: it owns what lives long, and wires it together.
#pragma once

#include "base/files.h"
#include "base/property.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace koralu {

class Access;
class Answers;
class Bar;
class Board;
class BoardFiles;
class BoardStyle;
class Cell;
class Clock;
class Conjugation;
class Dictionary;
class GazeControl;
class GridEditor;
class Modes;
class Music;
class Notes;
class Page;
class PageView;
class Preferences;
class Settings;
class SpeechEngine;
class Stage;
class SymbolLibraries;
class Ubrix;
class UiDialog;
class UiWindow;
class UndoHistory;
class UndoSource;
class Update;
class Users;
class Voice;
enum class ContentKind;
struct Devices;
struct WindowState;

// It lives on the main thread, and from its construction on there is always a board and a page. The classes
// of commands and text contents must have been registered before. Include the header of each member that you use.
class Player {
    struct Members;
    const std::unique_ptr<Members> own_;

public:
    // `stored` are the settings as they were loaded, which has applied their language.
    Player(const Settings& stored, Devices devices);
    ~Player();

    // Whoever edits the preferences emits their `changed`; that and a change of user are followed from here.
    Settings& settings;
    Users& users;
    Preferences& preferences;
    WindowState& state;
    Update& update;

    // The message, and what it is made from.
    Bar& bar;
    Notes& notes;
    Answers& answers;
    Dictionary& dictionary;
    Conjugation& conjugation;
    SymbolLibraries& symbol_libs;

    // What is heard, and the devices.
    Voice& voice;
    Music& music;
    SpeechEngine& baratinoo;
    SpeechEngine& sapi;
    Ubrix& ubrix;
    Clock& clock;

    // The main window, and the classes that do the player's jobs.
    UiWindow& window;
    PageView& page_view;
    Access& access; // Also the delete-note mode, the gaze pauses and the joystick.
    Stage& stage;
    Modes& modes;
    BoardFiles& files;
    UndoHistory& undo;
    GridEditor& grid;
    GazeControl& gaze;

    // What is on show.
    Board& board() const;
    Page& page() const;

    // Commands

    // Starts the cell's commands or, while they run, goes on to the next. Each command ends by calling it once.
    void execute_next(Cell& cell);
    // For a command that must not cut speech short: runs `action` when the bar is silent, and then calls
    // `execute_next`. If the board has been replaced by then, the action is left out.
    void execute_next_when_silent(std::function<void()> action);
    // Runs a box that a cell raises, and gives its response. The user may have no way to answer, so in play mode the
    // box is cancelled after a while.
    int run_box(UiDialog& box);

    // Pages. Only the jumps leave a trail for `jump_back`; one that leads nowhere does nothing.

    void set_page(Page& page);
    void jump_to_page_index(int index);
    void jump_back();
    void jump_home();
    void jump_next();
    void jump_prev();
    // Numbers the live contents of the page on show anew, and refreshes all its captions or those of one kind.
    void refresh_text_contents(std::optional<ContentKind> only = std::nullopt);
    // The same for a page that is about to be drawn elsewhere.
    void refresh_text_contents(Page& any_page, std::optional<ContentKind> only = std::nullopt);

    // Boards. Call `confirm_close_board` before replacing one.

    // Without a style, it takes the one that was used last.
    void new_board(std::shared_ptr<BoardStyle> style = nullptr);
    // On a failure the user is told, and the open board and the mode stay. It asks for no password.
    bool open_board(const Path& file, bool edit);
    // Offers to save a modified board, and tells whether to go on. With `quit`, going on ends the program.
    bool confirm_close_board(bool quit = false, bool cancellable = true);

    // Editing

    bool edit_mode() const;
    // Leaving play mode takes the password, if there is one.
    void set_edit_mode(bool edit);
    // Call it before changing `source`; it also marks the board modified. The description is given translated.
    // Successive changes to one object under one merge key are undone in one step.
    void add_undo_entry(const std::string& description, const UndoSource& source, const std::string& merge_key = {});
    // One step for a change to several objects at once.
    void add_undo_entry(const std::string& description, std::initializer_list<const UndoSource*> sources);
    // Appends a page whose first cell jumps back. It records no undo entry.
    Page& add_page_full(const std::string& name);

    // The user's things

    // Reads the active user's notes again.
    void load_notes();
    // Takes up the voices and symbol libraries that were installed since the start.
    void update_done();

    // What only the floors above can do

    // A cell was chosen in edit mode.
    sigc::signal<void(Cell&)> cell_editor_wanted;
    sigc::signal<void()> quit_wanted;

private:
    void wire_page();
    void wire_access();
    void wire_user();
    void refresh_clocks_at_each_minute();
    void set_board(std::shared_ptr<Board> board);
    void on_cell_activated(Cell& cell);
    void load_user();
};

} // namespace koralu
