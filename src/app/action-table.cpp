/*
 * Holds one row for each action listed, with its name, traits, shortcut, button and menu item, and
 * makes the texts shown for it. Members that a row leaves out are empty, and the code tests for
 * that: a null name gives an empty label and a zero key no shortcut. Names are only marked for
 * translation with N_ in the table and translated when a label is asked for, so the language must
 * be set before then, not before the table exists. Tooltips build on labels, and other code
 * reaches the rows through the two functions at the end.
 */
#include "app/action-table.h"

#include "base/i18n.h"
#include "player/grid-editor.h"

namespace koralu {
namespace {

using enum Action;
using enum ActionRow::Trait;
using enum GridEdit;

// Short names for GDK's modifier bits, which keep the rows narrow. They are combined with | in a
// row and tested one by one when the shortcut is put into words.
constexpr unsigned CTRL = GDK_CONTROL_MASK, ALT = GDK_MOD1_MASK, SHIFT = GDK_SHIFT_MASK;

// clang-format off
const ActionRow TABLE[] = {
    // action           name                              traits               keys                       button                         menu item
    {NEW_BOARD,         N_("New board"),                  EDITING,             {'N', CTRL},               {"new", 40, 5},                {"new_menu", 1}},
    {OPEN_BOARD,        N_("Open board"),                 EDITING,             {'A', CTRL},               {"open", 65, 5},               {"open_menu", 1}},
    {SAVE_BOARD,        N_("Save board"),                 EDITING,             {'G', CTRL},               {"save", 90, 5},               {"save_menu", 1}},
    {SAVE_BOARD_AS,     N_("Save board as"),              ELLIPSIS,            {},                        {},                            {"save_as_menu", 1}},
    {IMPORT_BOARD,      N_("Import another board"),       ELLIPSIS,            {},                        {},                            {"import_board_menu", 1}},
    {EXPORT_PDF,        N_("Export to PDF"),              ELLIPSIS,            {},                        {},                            {"pdf_menu", 1}},
    {PREFERENCES,       N_("Preferences"),                VEILING,             {},                        {},                            {"preferences_menu", 2}},
    {USERS,             N_("Users"),                      VEILING,             {},                        {},                            {"users_menu", 2}},
    {SETTINGS,          N_("Settings"),                   VEILING,             {},                        {},                            {"settings_menu", 3}},
    {HELP,              N_("Help"),                       0,                   {},                        {},                            {"help_menu", 3}},
    {COMMUNITY,         N_("Koralu Community"),           0,                   {},                        {},                            {"community_menu", 4}},
    {GET_SYMBOLS,       N_("Get symbols online"),         0,                   {},                        {},                            {"get_symbols_menu", 4}},
    {QUIT,              N_("Quit"),                       0,                   {},                        {},                            {"quit_menu", 5}},

    {POPUP_MENU,        N_("Menu"),                       0,                   {},                        {"menu", 5, 5}},
    {UNDO,              N_("Undo"),                       EDITING,             {'Z', CTRL},               {"undo", 120, 5}},
    {REDO,              N_("Redo"),                       EDITING,             {'Y', CTRL},               {"redo", 145, 5}},
    {SHARE_BOARD,       N_("Share this board"),           0,                   {},                        {"share_board", 175, 5}},

    {INSERT_EDIT_CELL,  N_("Insert/Edit cell"),           EDITING | IMPORTANT, {},                        {"edit_cell", 5, 35}},
    {COPY,              N_("Copy"),                       EDITING,             {'C', CTRL},               {"copy", 40, 35}},
    {CUT,               N_("Cut"),                        EDITING,             {'X', CTRL},               {"cut", 65, 35}},
    {PASTE,             N_("Paste"),                      EDITING,             {'V', CTRL},               {"paste", 90, 35}},
    {CLEAR,             N_("Clear"),                      EDITING,             {GDK_KEY_Delete},          {"clear", 115, 35}},
    {INSERT_COL_AFTER,  N_("Insert column to the right"), EDITING,             {'C', CTRL | ALT},         {"insert_col_after", 150, 35}},
    {INSERT_COL_BEFORE, N_("Insert column to the left"),  EDITING,             {'C', CTRL | ALT | SHIFT}, {"insert_col_before", 175, 35}},
    {REMOVE_COL,        N_("Remove column"),              EDITING,             {},                        {"remove_col", 200, 35}},
    {INSERT_ROW_AFTER,  N_("Insert row below"),           EDITING,             {'F', CTRL | ALT},         {"insert_row_after", 225, 35}},
    {INSERT_ROW_BEFORE, N_("Insert row above"),           EDITING,             {'F', CTRL | ALT | SHIFT}, {"insert_row_before", 250, 35}},
    {REMOVE_ROW,        N_("Remove row"),                 EDITING,             {},                        {"remove_row", 275, 35}},
    {STYLE,             N_("Edit style"),                 EDITING | VEILING,   {},                        {"style", 315, 35}},
    {GAZE,              N_("Gaze control"),               HIDDEN,              {},                        {"gaze", 360, 35}},
    {UPDATE,            N_("Updates available"),          HIDDEN,              {},                        {"update_download", -98, 35}},
    {PLAY_BOARD,        N_("Play board"),                 EDITING | IMPORTANT, {GDK_KEY_F5},              {"play", -28, 35}},

    {ADD_PAGE,          N_("Add page"),                   EDITING,             {'P', CTRL | SHIFT}},
    {VIEW_PAGES,        N_("Page list"),                  EDITING | VEILING,   {'P', CTRL}},
    {EDIT_PAGE,         nullptr,                          EDITING | VEILING},
    {USER_MANUAL,       nullptr},
    {MOVE_LEFT,         nullptr,                          EDITING,             {GDK_KEY_Left, CTRL}},
    {MOVE_RIGHT,        nullptr,                          EDITING,             {GDK_KEY_Right, CTRL}},
    {MOVE_UP,           nullptr,                          EDITING,             {GDK_KEY_Up, CTRL}},
    {MOVE_DOWN,         nullptr,                          EDITING,             {GDK_KEY_Down, CTRL}},
    {GROW_COL,          nullptr,                          EDITING,             {GDK_KEY_Right, CTRL | SHIFT}},
    {GROW_ROW,          nullptr,                          EDITING,             {GDK_KEY_Down, CTRL | SHIFT}},
    {SHRINK_COL,        nullptr,                          EDITING,             {GDK_KEY_Left, CTRL | SHIFT}},
    {SHRINK_ROW,        nullptr,                          EDITING,             {GDK_KEY_Up, CTRL | SHIFT}},
};
// clang-format on

std::string name_of(const ActionRow::Keys& keys) {
    // The modifiers are named in this fixed order, whatever the order in the row: 'C' with CTRL |
    // ALT | SHIFT becomes "Ctl+Alt+Shift+C" where nothing is translated. The first element is
    // written as a pair because the type of the list is deduced from it; the bare braces after it
    // couldn't supply one.
    std::string name;
    for (const auto& [modifier, text] : {std::pair{CTRL, N_("Ctl+")}, {ALT, N_("Alt+")}, {SHIFT, N_("Shift+")}})
        if (keys.modifiers & modifier)
            name += _(text);
    // The key must be one that GDK knows. For others, 0 among them, gdk_keyval_name returns null,
    // which can't be appended to a string, so the caller tests for a key first. GDK's names aren't
    // translated: GDK_KEY_Delete gives "Delete".
    return name + gdk_keyval_name(keys.key);
}

} // namespace

// "Save board as" has the ELLIPSIS trait and becomes "Save board as...". The dots are added after
// translation, so translators don't see them. A row without a name, such as EDIT_PAGE, must not
// reach the translation call or the string constructor with its null pointer, and gets an empty
// label.
std::string ActionRow::label() const {
    return std::string(name ? _(name) : "") + (traits & ELLIPSIS ? "..." : "");
}

// The object is what the action would apply to, set between label and shortcut: with "typing",
// UNDO gives "Undo typing (Ctl+Z)", and without an object "Undo (Ctl+Z)". An empty string isn't
// the same as none, since it still adds the space.
std::string ActionRow::tooltip(const std::optional<std::string>& object) const {
    const std::string text = object ? label() + " " + *object : label();
    // The page view answers this key itself, so it is no accelerator.
    if (id == Actions::Id(INSERT_EDIT_CELL))
        // TRANSLATORS: The name of a key, in parentheses after a button's tooltip.
        return text + " (" + _("Enter") + ")";
    // Rows with {} for their keys have key 0 and show the text alone, as "Remove row" does.
    // INSERT_EDIT_CELL is such a row too, so its key has to be added by the case above. Giving it
    // a key in the table would not change its tooltip, because that case returns first.
    return keys.key ? text + " (" + name_of(keys) + ")" : text;
}

// The span looks straight into the static table, so it stays valid for the whole run and keeps the
// order in which the rows are written.
std::span<const ActionRow> action_table() {
    return TABLE;
}

// The id must have a row: the result of the search is dereferenced without a test, and for an
// unlisted id it would point past the end. A new action that is looked up here therefore needs a
// row even if it has nothing to show, like USER_MANUAL, which has only a null name. Should two
// rows share an id, the first is found. The reference stays valid for the whole run.
const ActionRow& action_row(Actions::Id id) {
    return *std::ranges::find(TABLE, id, &ActionRow::id);
}

} // namespace koralu
