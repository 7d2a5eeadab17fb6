/*
 * Fills the page about how messages are shown, spoken and conjugated. Its controls are bound to
 * the draft that the caller passes in, so choices gather there and this code saves nothing. The
 * player is needed only for its two speech engines, which the list of voices takes. Conditions
 * built from the draft's properties decide which of the reading options can be used.
 */
#include "dialogs/options/controls.h"
#include "dialogs/options/preference-pages.h"
#include "dialogs/options/voice-box.h"
#include "player/player.h"

namespace koralu {
namespace {

void fill_mode(const UiForm& section, Preferences& draft) {
    using enum PreferencesCommMode;
    const UiForm modes = section.row();
    add_mode(modes, "comm_mode_picts_text", _("Symbols and text"), draft.comm_mode, PICTS_TEXT)
        .tooltip(_("The message bar will display the text message and its symbol"));
    add_mode(modes, "comm_mode_picts", _("Symbols only"), draft.comm_mode, PICTS)
        .tooltip(_("The message bar will display only the message symbol"));
    add_mode(modes, "comm_mode_text", _("Text only"), draft.comm_mode, TEXT)
        .tooltip(_("The message bar will display only the message text"));
    add_mode(modes, "comm_mode_direct", _("Direct"), draft.comm_mode, DIRECT)
        .tooltip(_("The bar will be hidden, and the messages will be read directly"));

    // A condition that follows the property, not a value read once: choosing another mode later
    // greys or frees the rows below. In DIRECT both are greyed. In the other modes the one about
    // whole words also needs reading on adding to be on.
    const UiCondition has_bar = !ui_is(draft.comm_mode, DIRECT);
    section.check(_("Read message when added to the bar"), draft.comm_read_message).sensitive_when(has_bar);
    section.check(_("Read whole words only"), draft.comm_read_whole_words)
        .sensitive_when(has_bar && draft.comm_read_message);
    section.check(_("Read message bar when activated"), draft.comm_read_bar_on_activate);
}

void fill_voice(const UiForm& section, Preferences& draft, Player& player) {
    const auto voices = section.make<VoiceBox>(draft, player.baratinoo, player.sapi).margins({.right = 40});
    section.row(_("Rate"), 60).scale(draft.voice_rate, preference_range::VOICE_RATE);
    section.row(_("Pitch"), 60).scale(draft.voice_pitch, preference_range::VOICE_PITCH);
    section.row(_("Volume"), 60).scale(draft.voice_volume, preference_range::VOLUME);

    const UiForm test = section.row(20);
    const auto sentence = test.make<UiEntry>().width(350).valign(Gtk::ALIGN_CENTER);
    sentence->set_text(_("Hi, I'm the synthesized voice of Tivane Koralu"));
    // Captures by value, because the button is clicked long after this function has returned and
    // references to its locals would dangle. The copied handles still lead to the same widgets, so
    // the test speaks the text as it stands at the click.
    test.raised_button(_("Test"), [=] { voices->try_out(sentence->get_text()); });
}

} // namespace

void fill_communication_page(const UiForm& page, Preferences& draft, Player& player) {
    fill_mode(page.section(_("Communication mode"), 15), draft);
    fill_voice(page.section(_("Voice"), 15), draft, player);

    const UiForm conjugation = page.section(_("Conjugation"), 15);
    conjugation.check(_("Conjugate verbs according to the cell's grammar"), draft.conjugate_to_cell_grammar);
    conjugation.check(_("After a verb, conjugate back to infinitive"), draft.conjugate_auto_back_to_infinitive);
}

} // namespace koralu
