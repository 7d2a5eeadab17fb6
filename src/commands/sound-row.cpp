#include "commands/sound-row.h"

#include "base/paths.h"
#include "config/settings.h"
#include "pickers/record-sound.h"
#include "player/player.h"
#include "player/voice.h"
#include "ui/file-chooser.h"
#include "ui/message-dialog.h"

namespace koralu {
namespace {

std::string describe(const Sound& sound, const char* if_recorded) {
    return string_printf("%s (%.1fs)", sound.is_recording() ? if_recorded : sound.src_filename().c_str(),
                         sound.duration());
}

bool may_replace(Gtk::Window* parent, const Sound& sound) {
    return ui_ask(parent, sound.is_recording() ? _("Replace current recording?")
                                               // TRANSLATORS: Followed by a space, the sound's file name in parentheses
                                               // and a question mark.
                                               : _("Replace current sound") + (" (" + sound.src_filename() + ")?"));
}

std::optional<Path> choose_audio_file(Gtk::Window* parent, const Settings& settings) {
    return nwin_file_chooser(parent, {.title = _("Open audio file"),
                                      .purpose = settings.fc_guid_open_audio,
                                      .initial_folder = util_user_doc_filename().parent_path(),
                                      .filters = {audio_file_filter()}});
}

} // namespace

std::string describe_playing(const Sound& sound) {
    // TRANSLATORS: Followed by a space and the sound's file name, or by the words for a recording.
    return C_("a sound", "Play") +
           // TRANSLATORS: What is played when the sound was recorded in the program, after "Play" and a space.
           (" " + describe(sound, _("a recording")));
}

UiForm add_sound_row(const UiForm& form, Player& player, Property<std::optional<Sound>>& draft) {
    const UiForm row = form.row(0);
    const auto label = row.label("").expand();
    const auto name_it = [label, &draft] {
        label->set_text(draft() ? describe(*draft(), _("Recording"))
                                : string_printf("(%s)", _("No sound selected or recorded")));
    };
    ui_follow(*label, name_it, draft);

    // Only the sound that the command came with is worth a question. Whatever fails, neither it nor a recording is
    // lost.
    const auto take = [row, &draft, stored = draft()](const std::optional<Path>& file, bool is_recording) {
        if (!file || (stored && !may_replace(ui_window_of(*row), *stored)))
            return;
        const auto sound = Sound::from_file(*file, is_recording);
        if (!sound)
            return ui_tell(ui_window_of(*row), _("Cannot open the sound file"));
        draft = sound;
        if (is_recording)
            remove_path(*file);
    };
    row.image_button("load", _("Load sound file from my computer"),
                     [=, &player] { take(choose_audio_file(ui_window_of(*row), player.settings), false); });
    row.image_button("record", _("Record sound"),
                     [=, &player] { take(dlg_record_sound(ui_window_of(*row), player.voice.volume()), true); });
    return row;
}

} // namespace koralu
