#include "dialogs/options/controls.h"
#include "dialogs/options/preference-pages.h"
#include "dialogs/options/switch-tabs.h"
#include "player/player.h"
#include "view/access/access.h"

namespace koralu {
namespace {

using enum PreferencesAccessMode;

UiForm add_dwell_times(const UiForm& form, Property<double>& delay, Property<double>& time) {
    const UiForm times = form.column(15);
    add_seconds(times, _("Delay"), delay, preference_range::DWELL_DELAY);
    add_seconds(times, _("Time"), time, preference_range::DWELL_TIME);
    return times;
}

void fill_mouse_tab(const UiForm& tab, Preferences& draft) {
    tab.check(_("Enable mouse access"), draft.access_mouse_enabled);

    const UiForm pointing = tab.column(15).shown_when(ui_is(draft.access_mode, DIRECT));
    pointing.radio(_("Activate cells when clicked"), draft.mouse_activate_on_click, true);
    pointing.radio(_("Activate cells when hovered"), draft.mouse_activate_on_click, false);
    add_dwell_times(pointing, draft.mouse_hover_delay, draft.mouse_hover_time)
        .margins({.left = 20})
        .sensitive_when(ui_is(draft.mouse_activate_on_click, false));

    const UiForm switches = tab.column(10).shown_when(ui_is(draft.access_mode, SCANNING));
    switches.row(_("Select next")).combo(draft.mouse_scan_next_button);
    switches.row(_("Activate")).combo(draft.mouse_scan_activate_button);

    tab.check(_("Exit playback by dragging the board down"), draft.drag_exit_playback);
}

void fill_gaze_tab(const UiForm& tab, Preferences& draft) {
    tab.check(_("Enable gaze access"), draft.access_gaze_enabled);
    tab.row(_("Tracker")).combo(draft.gaze_tracker);
    add_dwell_times(tab, draft.gaze_hover_delay, draft.gaze_hover_time);

    const UiForm state_window = tab.row();
    state_window.check(_("Show state window"), draft.gaze_show_state_window).width(180);
    const UiForm corners = state_window.row().sensitive_when(draft.gaze_show_state_window);
    const auto corner = [&](const char* icon, const char* tooltip, PreferencesScreenPos position) {
        corners.tile(icon, "", draft.gaze_state_window_pos, position).size(50, 40).tooltip(tooltip);
    };
    corner("screen_top_left", _("Top left"), PreferencesScreenPos::TOP_LEFT);
    corner("screen_top_right", _("Top right"), PreferencesScreenPos::TOP_RIGHT);
    corner("screen_bottom_left", _("Bottom left"), PreferencesScreenPos::BOTTOM_LEFT);
    corner("screen_bottom_right", _("Bottom right"), PreferencesScreenPos::BOTTOM_RIGHT);

    tab.check(_("Show gaze position"), draft.gaze_show_position);
    tab.check(_("Emulate mouse for apps outside Koralu"), draft.gaze_emulate_mouse);
}

// When the page on show is hidden, GTK turns to the next page that is shown, or else to the one before it: from
// Joystick to Direct selection, that is Gaze.
void show_first_tab(UiNotebook& tabs) {
    for (int page = 0; page < tabs.get_n_pages(); ++page)
        if (tabs.get_nth_page(page)->get_visible())
            return tabs.set_current_page(page);
}

void fill_devices(const UiForm& section, Preferences& draft, Player& player) {
    UiNotebook& tabs = *section.make<UiNotebook>().margins({.top = 10, .right = 20});
    tabs.draw_background = false;
    const auto tab = [&](const char* title, int spacing, auto... modes) {
        return section.page(tabs, title, spacing).shown_when(ui_is(draft.access_mode, modes...));
    };
    fill_mouse_tab(tab(_("Mouse"), 20, DIRECT, SCANNING), draft);
    fill_gaze_tab(tab(_("Gaze"), 20, DIRECT), draft);
    fill_keyboard_tab(tab(_("Keyboard"), 10, SCANNING, NAVIGATION), draft);
    fill_joystick_tab(tab(_("Joystick"), 10, SCANNING, NAVIGATION), draft, player.access.joystick);
    fill_ubrix_tab(tab(_("Ubrix"), 10, SCANNING, NAVIGATION), draft, player.ubrix);
    // After the tabs have followed the mode: each mode, and the one in use when the dialog opens, begins with its
    // first device.
    ui_follow(
        tabs, [&tabs] { show_first_tab(tabs); }, draft.access_mode);
}

// Each mode shows other tabs and rows, and some languages need more room for one than for the others. The page takes
// the width of the widest before the dialog first shows, so that choosing a mode moves neither the dialog's edges nor
// its buttons.
void keep_widest_mode(Gtk::Widget& page, Property<PreferencesAccessMode>& mode) {
    const PreferencesAccessMode chosen = mode;
    int widest = 0;
    for (const auto& row : enum_rows<PreferencesAccessMode>()) {
        mode = row.value;
        int least = 0, natural = 0;
        page.get_preferred_width(least, natural);
        widest = std::max(widest, natural);
    }
    mode = chosen;
    page.set_size_request(widest, -1);
}

} // namespace

void fill_access_page(const UiForm& page, Preferences& draft, Player& player) {
    const UiForm access = page.section(_("Access mode"));
    const UiForm modes = access.row();
    add_mode(modes, "access_mode_direct", _("Direct selection"), draft.access_mode, DIRECT);
    add_mode(modes, "access_mode_scanning", _("Scanning"), draft.access_mode, SCANNING);
    add_mode(modes, "access_mode_nav", _("Navigation"), draft.access_mode, NAVIGATION);
    fill_devices(access, draft, player);

    const UiForm options = page.section(_("Options"), 15);
    options.row(_("Prevent multiple activations"), 0, 20).combo(draft.access_debounce);
    add_seconds(options, _("Time"), draft.access_debounce_time, preference_range::DEBOUNCE_TIME)
        .margins({.left = 20})
        .sensitive_when(!ui_is(draft.access_debounce, PreferencesDebounce::NO));
    options.check(_("Do not activate another cell while Koralu is speaking"), draft.access_disable_while_speaking);
    keep_widest_mode(*page, draft.access_mode);
}

} // namespace koralu
