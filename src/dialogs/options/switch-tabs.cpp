/*
 * Fills the tabs that assign a key, a joystick event or a Ubrix input to each action. Tables name
 * the actions once, with pointers to the matching properties for all three devices. add_actions
 * lays out the rows from these tables and calls back for the control, so each tab supplies only
 * the part that differs. The choices are bound to the draft, whereas the Configure button works on
 * the device itself.
 */
#include "dialogs/options/switch-tabs.h"

#include "dialogs/options/key-names.h"
#include "native/njoystick.h"
#include "native/ubrix.h"
#include "pickers/capture-key.h"

namespace koralu {
namespace {

using P = PreferenceValues;

// One action with the property that each kind of device stores for it. As these point to members
// and not to objects, the tables can be constant and be applied to any draft. The label is only
// marked for translation, and add_actions translates it.
struct SwitchAction {
    const char* label;
    Property<unsigned> P::*key;
    Property<PreferencesJoyEvent> P::*event;
    Property<PreferencesUbrixInput> P::*input;
};

constexpr SwitchAction SCANNING_ACTIONS[] = {
    {N_("Select next"), &P::keybd_scan_next_key, &P::joy_scan_next_event, &P::ubrix_scan_next_input},
    {N_("Activate"), &P::keybd_scan_activate_key, &P::joy_scan_activate_event, &P::ubrix_scan_activate_input},
};

constexpr SwitchAction NAVIGATION_ACTIONS[] = {
    {N_("Move up"), &P::keybd_nav_up_key, &P::joy_nav_up_event, &P::ubrix_nav_up_input},
    {N_("Move down"), &P::keybd_nav_down_key, &P::joy_nav_down_event, &P::ubrix_nav_down_input},
    {N_("Move left"), &P::keybd_nav_left_key, &P::joy_nav_left_event, &P::ubrix_nav_left_input},
    {N_("Move right"), &P::keybd_nav_right_key, &P::joy_nav_right_event, &P::ubrix_nav_right_input},
    {N_("Activate"), &P::keybd_nav_activate_key, &P::joy_nav_activate_event, &P::ubrix_nav_activate_input},
};

// `moves_per_line` counts for the navigation actions only, as scanning actions get a line each. It
// must not be 0, because it is used as a divisor.
struct ActionLayout {
    int spacing;
    std::size_t moves_per_line = 1;
};

// A labelled row for each action, which `fill` completes. Only those of the chosen access mode are on show.
void add_actions(const UiForm& tab, const Preferences& draft, const ActionLayout& layout,
                 const std::function<void(const UiForm& row, const SwitchAction& action)>& fill) {
    const auto add_block = [&](PreferencesAccessMode mode, std::span<const SwitchAction> actions,
                               std::size_t per_line) {
        const UiForm block = tab.column(layout.spacing).shown_when(ui_is(draft.access_mode, mode));
        std::optional<UiForm> line;
        for (std::size_t index = 0; index < actions.size(); ++index) {
            // Index 0 always opens a line, so `line` is set before it is used. With two to a line
            // the five navigation actions take three lines: 0 and 1, 2 and 3, then 4.
            if (index % per_line == 0)
                line = block.row(30);
            // `fill` is called right here and not kept, so the callers' lambdas may capture their
            // locals by reference.
            fill(line->row(_(actions[index].label)), actions[index]);
        }
    };
    add_block(PreferencesAccessMode::SCANNING, SCANNING_ACTIONS, 1);
    add_block(PreferencesAccessMode::NAVIGATION, NAVIGATION_ACTIONS, layout.moves_per_line);
}

void add_key(const UiForm& row, Property<unsigned>& key) {
    const auto label = row.label("", UiLabelStyle::BODY_HIGHLIGHT).width(160);
    const auto name_it = [label, &key] {
        const std::string name = keyval_title_name(key);
        // An empty name must not go to gettext, which answers an empty text with the header of the
        // catalogue.
        label->set_text(name.empty() ? "" : _(name.c_str()));
    };
    ui_follow(*label, name_it, key);
    // If the capture yields no key, value_or assigns the present one again and nothing changes.
    row.flat_button(_("Capture"), [label, &key] { key = dlg_capture_key(ui_window_of(*label)).value_or(key); });
}

const char* describe_state(const Ubrix& ubrix) {
    // Tested first, so that the advice on permissions is shown whatever connected() says.
    if (ubrix.not_allowed())
        return _("Ubrix is plugged in, but this user may not use it. The udev rule 70-koralu-ubrix.rules, which "
                 "Koralu's package installs, gives it to the group input: add the user to that group, log in again, "
                 "then plug Ubrix in again.");
    if (!ubrix.connected())
        return _("Ubrix is not connected.");
    return ubrix.configured_as_generic() ? _("Ubrix is connected and configured.")
                                         : _("Ubrix is connected but not configured.");
}

} // namespace

void fill_keyboard_tab(const UiForm& tab, Preferences& draft) {
    tab.check(_("Enable keyboard access"), draft.access_keyboard_enabled).margins({.bottom = 10});
    add_actions(tab, draft, {.spacing = 0},
                [&](const UiForm& row, const SwitchAction& action) { add_key(row, draft.*action.key); });
}

void fill_joystick_tab(const UiForm& tab, Preferences& draft, NJoystick& joystick) {
    const auto label = [](const std::string& name, const std::string& guid) {
        // Skips the first character and shows the next eight: "{1234abcd-..." gives "1234abcd".
        // substr throws if the guid is empty, so the choice for any joystick, whose guid is "",
        // gets its label without this.
        return name + " (" + guid.substr(1, 8) + ")";
    };
    std::vector<UiChoice<std::string>> devices{{"", _("Use any available joystick")}};
    for (const auto& [name, guid] : joystick.get_devices())
        devices.push_back({guid, label(name, guid)});
    // One that is unplugged for now stays the user's choice, and is used again once it is back.
    if (std::ranges::count(devices, draft.joystick_guid(), &UiChoice<std::string>::value) == 0)
        devices.push_back({draft.joystick_guid, label(_("Not connected"), draft.joystick_guid)});

    tab.check(_("Enable joystick access"), draft.access_joystick_enabled).margins({.bottom = 10});
    tab.row(_("Joystick")).margins({5, 5}).combo(draft.joystick_guid, devices).expand();
    add_actions(tab, draft, {.spacing = 5},
                [&](const UiForm& row, const SwitchAction& action) { row.combo(draft.*action.event); });
}

void fill_ubrix_tab(const UiForm& tab, Preferences& draft, Ubrix& ubrix) {
    auto inputs = ui_choices<PreferencesUbrixInput>();
    // The pictures are loaded once into this list, which then serves the combo of every action.
    for (auto& input : inputs)
        input.pixbuf =
            util_try_data_pixbuf_at_scale(string_printf("icons/ubrix/%s.png", enum_code(input.value)), {24, 24});

    tab.check(_("Enable Ubrix access"), draft.access_ubrix_enabled).margins({.bottom = 10});
    add_actions(tab, draft, {.spacing = 6, .moves_per_line = 2}, [&](const UiForm& row, const SwitchAction& action) {
        row.combo(draft.*action.input, inputs, {100, 35}, Gtk::make_managed<UiCellRendererPixbuf>());
    });

    const UiForm status = tab.row().margins({.top = 20});
    // Narrow enough for the row to keep within the page, so that the dialog does not widen when this tab shows.
    const auto state = status.paragraph("", 300).expand();
    // Names all three properties that describe_state reads. One left out would let the text go
    // stale when it changes.
    ui_follow(
        *state, [state, &ubrix] { state->set_text(describe_state(ubrix)); }, ubrix.connected(),
        ubrix.configured_as_generic(), ubrix.not_allowed());
    // Takes effect at once, and Cancel does not undo it. `ubrix` is held by reference, so it must
    // outlive the tab.
    const auto configure = status.raised_button(_("Configure"), [&ubrix] { ubrix.configure_device_as_generic(); });
    configure.size(120, 40).at_end().sensitive_when(ubrix.connected());
}

} // namespace koralu
