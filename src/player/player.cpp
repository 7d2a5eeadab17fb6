/*
 * Builds everything that the program keeps for its whole run and joins the parts with signals, so
 * that most methods here only pass a request on to one of them. A chosen cell goes to the command
 * chain, a jump asks the history for a page and hands it to the stage, and a new board goes
 * through `set_board`. The stage then signals back, and the handlers wired here bring the undo
 * history, the bar and the live captions into line. The constructor sets the order: wiring first,
 * then an empty board, then the user's preferences, whose handler needs a page to refresh.
 */
#include "player/player.h"

#include "bar/answers.h"
#include "bar/bar.h"
#include "bar/notes.h"
#include "config/folders.h"
#include "config/preferences.h"
#include "config/settings.h"
#include "config/users.h"
#include "language/conjugation/conjugation.h"
#include "language/dictionary.h"
#include "native/nwin.h"
#include "native/ubrix.h"
#include "player/board-files.h"
#include "player/command-chain.h"
#include "player/gaze-control.h"
#include "player/grid-editor.h"
#include "player/lintor.h"
#include "player/modes.h"
#include "player/music.h"
#include "player/page-history.h"
#include "player/stage.h"
#include "player/undo-history.h"
#include "player/voice.h"
#include "player/window-placement.h"
#include "symbols/symbol-libraries.h"
#include "ui/window.h"
#include "update/update.h"

namespace koralu {

// Each member is made from those above it, and so goes before them.
struct Player::Members {
    // The player is still being constructed when this is bound, and its own references are not yet
    // set. Whatever receives it here may keep it, but must not reach through it during
    // construction.
    Player& player;
    Settings settings;
    Devices devices;

    Update update{settings};
    Users users{};
    Preferences preferences{};
    SymbolLibraries symbol_libs{preferences.symbol_libs};
    Dictionary dictionary{};
    Conjugation conjugation{};
    Notes notes{};
    Answers answers{};

    Voice voice{preferences, *devices.baratinoo, *devices.sapi};
    Music music{preferences};
    // From here on `devices.ubrix` has been moved from, so this member is the one to use.
    Ubrix ubrix{std::move(devices.ubrix)};
    Bar bar{preferences, dictionary, voice, devices.clock};
    Access access{preferences, bar.speaking(), devices.clock};
    GazeControl gaze{preferences, settings, users, devices.make_gaze_manager, access.gaze, devices.clock};

    UiWindow window{};
    WindowPlacement placement{window};
    Stage stage{access, preferences, bar};
    BoardFiles files{window, stage, settings, access.edit_mode, devices.clock};
    PageHistory history{};
    Modes modes{player, placement, history};
    CommandChain chain{player, bar.speaking()};
    UndoHistory undo{};
    GridEditor grid{undo};

    Timer minutes{devices.clock};
    // Being last, the connections are destroyed first, while all the objects that their slots use
    // still stand.
    Connections connections{};
};

// `own_` is declared before the references in the class, so it is filled before they are bound to
// its parts.
Player::Player(const Settings& stored, Devices devices)
    : own_(new Members{*this, stored, std::move(devices)}), settings(own_->settings), users(own_->users),
      preferences(own_->preferences), state(own_->placement.state), update(own_->update), bar(own_->bar),
      notes(own_->notes), answers(own_->answers), dictionary(own_->dictionary), conjugation(own_->conjugation),
      symbol_libs(own_->symbol_libs), voice(own_->voice), music(own_->music), baratinoo(*own_->devices.baratinoo),
      sapi(*own_->devices.sapi), ubrix(own_->ubrix), clock(own_->devices.clock), window(own_->window),
      page_view(own_->stage.view), access(own_->access), stage(own_->stage), modes(own_->modes), files(own_->files),
      undo(own_->undo), grid(own_->grid), gaze(own_->gaze) {
    window.content.pack_end(page_view);
    window.get_child()->show_all();
    // The wires come before the first board, because it is `board_changed` that gives the undo
    // history its board; without that, the first entry would go through a null pointer.
    wire_page();
    wire_access();
    wire_user();
    new_board();
    load_user();
}

// Defined here, where `Members` is complete, as the `unique_ptr` needs in order to delete it.
Player::~Player() = default;

void Player::wire_page() {
    Connections& wires = own_->connections;
    // The trail holds page indexes, which would lead to unrelated pages on another board.
    wires += stage.board_changed.connect([this] {
        own_->history.clear();
        undo.start_over(board());
    });
    wires += stage.page_changed.connect([this] {
        bar.set_page(page().shared_from_this());
        refresh_text_contents();
    });
    wires += bar.prediction_changed.connect([this] { refresh_text_contents(ContentKind::TEXT_PREDICT); });
    refresh_clocks_at_each_minute();

    wires += page_view.editing_page().connect(
        [this](const std::string& description, Page& edited) { add_undo_entry(description, edited); });
    // Without a page the change concerned the whole board, so the page on show stays and is only
    // laid out again. Otherwise the user is taken to where the change happened.
    wires += undo.restored.connect([this](Page* edited) {
        if (edited)
            set_page(*edited);
        page_view.allocate();
    });
}

void Player::wire_access() {
    Connections& wires = own_->connections;
    wires += access.activator.cell_activated.connect([this](Cell& cell) { on_cell_activated(cell); });
    wires += access.activator.bar_activated.connect([this] { bar.read_all(); });
    wires += access.scanner.say_feedback.connect([this](const std::string& text) { voice.speak_aside(text); });
    wires += access.scanner.play_feedback.connect([this](const Path& sound) { voice.play_audio(sound); });
    // Goes by way of `set_edit_mode` and not straight to `modes.enter`, so that the password is
    // asked for.
    wires += access.leave_requested.connect([this] { set_edit_mode(true); });

    wires += ubrix.pressed.connect([this](int input) { access.switches.press_ubrix(input); });
    wires += ubrix.devices_changed().connect([this] {
        if (GazeManager* manager = gaze.manager())
            manager->devices_changed();
    });
    wires += own_->placement.moved.connect([this] { gaze.set_screen(own_->placement.screen()); });
    // `moved` tells only of later moves, so the screen of the present moment is passed on once by
    // hand.
    gaze.set_screen(own_->placement.screen());
}

void Player::wire_user() {
    Connections& wires = own_->connections;
    wires += users.active_user_name().changed.connect([this] {
        // How far one user had paged means nothing among another's notes.
        for (const auto& one : board().page_list.pages())
            one->notes.offset = 0;
        preferences.load_from_file(users.active_user_name());
    });
    // This handler ends up in `page()` by way of `load_notes`, so a board must be open before the
    // signal can come.
    wires += preferences.changed.connect([this] {
        voice.change_volume(preferences.voice_volume);
        music.change_volume(preferences.music_volume);
        ubrix.enabled = preferences.access_ubrix_enabled();
        gaze.update();
        dictionary.load(settings.language, profile_filename(users.active_user_name(), "dictionary"));
        load_notes();
        if (settings.set_app_settings)
            lintor_update_settings(preferences);
    });
}

Board& Player::board() const {
    return stage.board();
}

Page& Player::page() const {
    return stage.page();
}

// Commands

void Player::on_cell_activated(Cell& cell) {
    // The order decides: in edit mode a cell is edited whatever else is active, and the
    // delete-note mode catches only cells that show notes. It ends after one note, and the refresh
    // numbers the cells anew, since their indexes name places in a list that has just changed.
    if (edit_mode()) {
        cell_editor_wanted.emit(cell);
    } else if (access.delete_note.active() && cell.content_kind() == ContentKind::NOTES) {
        notes.delete_note(cell.text_content()->index);
        access.delete_note.end();
        // The chain is asked first because `execute_next` has two meanings: while commands run, it
        // goes on to the next one. A second press during a run would otherwise skip ahead in the
        // chain.
        refresh_text_contents(ContentKind::NOTES);
    } else if (!own_->chain.running()) {
        execute_next(cell);
    }
}

void Player::execute_next(Cell& cell) {
    own_->chain.execute_next(cell);
}

void Player::execute_next_when_silent(std::function<void()> action) {
    own_->chain.execute_next_when_silent(std::move(action));
}

int Player::run_box(UiDialog& box) {
    // The timer is local, so the reference to the box that its action holds is not kept beyond
    // this call. In edit mode it is never started, and the box waits as long as it takes.
    Timer patience(clock);
    if (!edit_mode())
        patience.once(UI_MESSAGE_PATIENCE, [&box] { box.response(UiDialog::CANCEL); });
    return box.run();
}

// Pages

void Player::set_page(Page& shown) {
    stage.set_page(shown);
}

void Player::jump_to_page_index(int index) {
    set_page(own_->history.jump_to_index(board().page_list, page(), index));
}

void Player::jump_back() {
    set_page(own_->history.jump_back(board().page_list, page()));
}

void Player::jump_home() {
    set_page(own_->history.jump_home(board().page_list, page()));
}

// On the last page the history gives back the page on show, and `Stage::set_page` then returns at
// once, without a redraw or a signal. The other jumps rely on the same.
void Player::jump_next() {
    set_page(own_->history.jump_by(board().page_list, page(), 1));
}

void Player::jump_prev() {
    set_page(own_->history.jump_by(board().page_list, page(), -1));
}

// A one-shot timer that sets itself again. Each wait is measured afresh from the wall time, so
// delays do not add up: started 20 seconds before the full minute it waits 20 seconds, and if it
// then fires a little late, the next wait is that much shorter.
void Player::refresh_clocks_at_each_minute() {
    own_->minutes.once(until_next_minute(clock.wall_time()), [this] {
        refresh_text_contents(ContentKind::DATE_TIME);
        refresh_clocks_at_each_minute();
    });
}

void Player::refresh_text_contents(std::optional<ContentKind> only) {
    refresh_text_contents(page(), only);
}

void Player::refresh_text_contents(Page& any_page, std::optional<ContentKind> only) {
    // A set that begins past the last item would show only empty cells, and a new item would land out of sight.
    if (any_page.notes.offset >= notes.count())
        any_page.notes.offset = 0;
    // With 6 answers an offset of 5 still shows the last one, while 6 goes back to 0. An empty
    // list gives 0 as well.
    if (any_page.answers.offset >= answers.count())
        any_page.answers.offset = 0;
    // Numbering comes before the captions, which are made from the numbers. It covers every kind,
    // even when `only` limits which captions are refreshed.
    any_page.index_text_contents();
    any_page.update_text_contents(*this, only);
}

// Boards

void Player::new_board(std::shared_ptr<BoardStyle> style) {
    // The style used last is tried first, and if it cannot be loaded, the defaults take its place.
    // A style that the caller gives is adapted to the language too, in the caller's own object.
    if (!style) {
        style = std::make_shared<BoardStyle>();
        if (!style->load({state.last_used_style_name, state.last_used_style_preset}))
            style->set_defaults();
    }
    style->adapt_to_language(settings.language);
    auto empty = std::make_shared<Board>(std::move(style));
    // The page is added before `set_board`, since the stage turns to the home page at once.
    empty->page_list.add_page(_("Home"));
    set_board(std::move(empty));
}

bool Player::open_board(const Path& file, bool edit) {
    auto opened = files.read_to_open(file, !edit);
    if (!opened)
        return false;
    set_board(std::move(opened));
    // The mode is entered directly, without `modes.unlock`, and only when the new board is in
    // place.
    modes.enter(edit);
    return true;
}

bool Player::confirm_close_board(bool quit, bool cancellable) {
    if (!files.offer_to_save(cancellable))
        return false;
    if (quit)
        quit_wanted.emit();
    return true;
}

void Player::set_board(std::shared_ptr<Board> next) {
    // The waiting action belongs to the old board. It has to be dropped before `bar.clear` below,
    // which would otherwise let it run on the new one.
    own_->chain.drop_waiting_action();
    stage.set_board(std::move(next));
    // This lets a waiting command go on, so it comes when the new board is all in place.
    bar.clear();
}

// Editing

bool Player::edit_mode() const {
    return access.edit_mode;
}

void Player::set_edit_mode(bool edit) {
    // `unlock` is called only on the way into edit mode; if it refuses, the mode stays as it is.
    if (!edit || modes.unlock())
        modes.enter(edit);
}

void Player::add_undo_entry(const std::string& description, const UndoSource& source, const std::string& merge_key) {
    undo.add_entry(description, source, merge_key);
}

void Player::add_undo_entry(const std::string& description, std::initializer_list<const UndoSource*> sources) {
    undo.add_entry(description, sources);
}

Page& Player::add_page_full(const std::string& name) {
    // The page list owns the page, and the page on show does not change.
    Page& added = *board().page_list.add_page(name);
    GridEditor::make_jump_back_cell(*added.cell_at(0, 0), board().style->cell_style_list);
    return added;
}

// The user's things

void Player::load_notes() {
    notes.load_from_file(profile_filename(users.active_user_name(), "notes"));
    refresh_text_contents(ContentKind::NOTES);
}

void Player::update_done() {
    // `load_user` looks up what is installed, so the libraries are loaded after it.
    load_user();
    symbol_libs.load();
}

// Some of the defaults depend on what is installed, so that is looked at first.
void Player::load_user() {
    symbol_libs.find_installed(settings.language);
    // If Baratinoo lists any voices, its first one is the default; if it lists none, the other
    // engine is chosen with the voice that it has at the moment.
    const std::vector<std::string>& built_in = baratinoo.voices;
    preferences.set_machine_defaults({
        .voice_source = built_in.empty() ? PreferencesVoiceSource::SAPI : PreferencesVoiceSource::BARATINOO,
        .voice_name = built_in.empty() ? sapi.voice() : built_in.front(),
        .symbol_libs = symbol_libs.names(),
        .music_folder = nwin_get_music_folder().value_or(Path()),
    });
    preferences.load_from_file(users.active_user_name());
}

} // namespace koralu
