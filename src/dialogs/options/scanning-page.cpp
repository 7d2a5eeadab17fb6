/*
 * Fills the page that sets how scanning moves, what makes it advance and which sound goes with it.
 * Every control is bound to a property of the draft, and several controls may share one property,
 * each standing for one of its values. Some controls depend on another choice: the timing is
 * enabled only for sequential scanning, and the sound button shows only when the feedback is a
 * sound. No signal handlers are needed for this, as those conditions follow the draft.
 */
#include "config/settings.h"
#include "dialogs/options/controls.h"
#include "dialogs/options/preference-pages.h"
#include "player/player.h"
#include "ui/file-chooser.h"

namespace koralu {
namespace {

// The order and the directions are independent, so either direction can be combined with any of
// the three orders.
void fill_order(const UiForm& section, Preferences& draft) {
    using enum PreferencesScanOrder;
    const UiForm orders = section.row();
    add_mode(orders, "scan_order_cells", _("Cell by cell"), draft.scan_order, CELLS);
    add_mode(orders, "scan_order_rows_cols", _("Rows, columns"), draft.scan_order, ROWS_COLS);
    add_mode(orders, "scan_order_cols_rows", _("Columns, rows"), draft.scan_order, COLS_ROWS);

    const UiForm directions = section.row();
    // Two tiles share each boolean, and `value` is what the tile sets and stands for. With
    // `scan_left_right` false, the "Right to left" tile is the chosen one. Exactly one tile of a
    // pair can match.
    const auto direction = [&](const char* icon, const char* tooltip, Property<bool>& property, bool value) {
        return directions.tile(icon, "", property, value).size(47, 30).tooltip(tooltip);
    };
    direction("scan_left_right", _("Left to right"), draft.scan_left_right, true);
    // The margin sets the horizontal pair apart from the vertical one.
    direction("scan_right_left", _("Right to left"), draft.scan_left_right, false).margins({.right = 20});
    direction("scan_top_bottom", _("Top to bottom"), draft.scan_top_bottom, true);
    direction("scan_bottom_top", _("Bottom to top"), draft.scan_top_bottom, false);
}

void fill_mode(const UiForm& section, Preferences& draft) {
    section.radio(_("Manual (press to select the next item)"), draft.scan_sequential, false);
    section.radio(_("Sequential (the next item is selected automatically after some time)"), draft.scan_sequential,
                  true);
    // Only the time and the automatic start depend on sequential scanning. The cycles below are
    // added to the section itself, so they stay usable in manual mode too.
    const UiForm sequence = section.column(15).margins({.left = 20}).sensitive_when(draft.scan_sequential);
    add_seconds(sequence, _("Time"), draft.scan_sequential_time, preference_range::SCAN_TIME, 60);
    sequence.check(_("Start automatically"), draft.scan_sequential_start_auto);

    const UiForm cycles = section.row(20);
    cycles.label(_("Cancel scanning after:"));
    cycles.combo(draft.scan_cycles);
}

void fill_feedback(const UiForm& section, Preferences& draft, const Player& player) {
    const UiForm row = section.row(30);
    row.combo(draft.scan_feedback);
    const auto describe = [](const Path& sound) { return describe_file(sound, _("Select sound")); };
    // Called when the button is pressed, after this function has returned. So `row` is copied, and
    // the player must outlive the page. The chooser starts in the music folder from the player's
    // current preferences, not in one that was just picked in the draft.
    const auto choose = [row, &player] {
        return nwin_file_chooser(ui_window_of(*row), {.title = _("Select sound"),
                                                      .purpose = player.settings.fc_guid_open_audio,
                                                      .initial_folder = player.preferences.music_folder,
                                                      .filters = {audio_file_filter()}});
    };
    // Switching to another kind of feedback hides the button, but nothing here clears the path, so
    // it is there again when the user switches back.
    add_path_button(row, draft.scan_feedback_sound_filename, describe, choose)
        .shown_when(ui_is(draft.scan_feedback, PreferencesScanFeedback::SOUND));
}

} // namespace

void fill_scanning_page(const UiForm& page, Preferences& draft, const Player& player) {
    fill_order(page.section(_("Scan order"), 15), draft);
    fill_mode(page.section(_("Scan mode"), 15), draft);
    fill_feedback(page.section(_("Sound feedback")), draft, player);
}

} // namespace koralu
