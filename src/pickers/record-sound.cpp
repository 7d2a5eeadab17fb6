/*
 * Records and plays one temporary file through a single button, whose icon, tooltip and action all
 * follow `state_`. Recording leads from EMPTY through RECORDING to RECORDED, and playing goes back
 * and forth between RECORDED and PLAYING. One timer counts the shown seconds for both. The file
 * passes to the caller on OK and is removed otherwise.
 */
#include "pickers/record-sound.h"

#include "base/paths.h"
#include "native/media-player.h"
#include "native/nmic.h"
#include "ui/message-dialog.h"

namespace koralu {
namespace {

class DlgRecordSound {
public:
    DlgRecordSound(Gtk::Window* parent, int volume, Clock& clock) : dialog_(parent, _("Record sound")), tick_(clock) {
        const UiForm row = dialog_.content.row().margins({.bottom = 10});
        row.live_label(time_, UiLabelStyle::SUBHEAD);
        const auto button = row.image_button("record", "", [this] { (this->*step().press)(); }).at_end();
        ui_follow(
            *button,
            [this, button] {
                button->set_pixbuf(ui_icon(step().icon));
                button.tooltip(_(step().tooltip));
            },
            state_);
        // Only these two states have a saved file to hand over.
        dialog_.cancel_ok(UiDialog::Order::OK_CANCEL).sensitive_when(ui_is(state_, RECORDED, PLAYING));

        show_time(0);
        speaker_.prepare();
        speaker_.set_volume(volume);
        speaker_.ended.connect([this](int playback) {
            // The number tells playbacks apart: if the first was stopped and a second runs, a late
            // end of number 1 must not stop number 2.
            if (playback == playback_ && state_() == PLAYING)
                stop_playing();
        });
    }

    std::optional<Path> run() {
        if (dialog_.run_ok())
            return file_;
        remove_path(file_);
        return std::nullopt;
    }

private:
    enum State { EMPTY, RECORDING, RECORDED, PLAYING };

    // What the one button offers in a state.
    struct Step {
        const char* icon;
        const char* tooltip;
        void (DlgRecordSound::*press)();
    };

    const Step& step() const {
        // Indexed by `state_`, so the entries must stand in the order of the enum.
        static constexpr Step STEPS[] = {{"record", N_("Record"), &DlgRecordSound::record},
                                         {"stop", N_("Stop"), &DlgRecordSound::stop_recording},
                                         {"play", NC_("the recording", "Play"), &DlgRecordSound::play},
                                         {"stop", N_("Stop"), &DlgRecordSound::stop_playing}};
        return STEPS[state_];
    }

    void record() {
        // On failure the state stays EMPTY, and the button offers to record again.
        if (microphone_.record() != NMic::Result::OK)
            return ui_tell(&dialog_, _("Could not access the microphone."));
        start_clock(RECORDING);
    }

    void stop_recording() {
        tick_.stop();
        // Kept because playing counts `seconds_` anew from 0; `stop_playing` shows this length
        // again.
        length_ = seconds_;
        const bool saved = microphone_.save(file_) == NMic::Result::OK;
        // A failed save goes back to EMPTY, which disables OK and lets the user record again. The
        // state is set before the message, so the button is already right while that is shown.
        state_ = saved ? RECORDED : EMPTY;
        if (!saved)
            ui_tell(&dialog_, _("An error occurred while saving the recording."));
    }

    void play() {
        speaker_.play(file_, ++playback_);
        start_clock(PLAYING);
    }

    void stop_playing() {
        tick_.stop();
        speaker_.stop();
        show_time(length_);
        state_ = RECORDED;
    }

    void start_clock(State state) {
        state_ = state;
        show_time(0);
        tick_.every(1s, [this] { show_time(seconds_ + 1); });
    }

    // 75 seconds give `01:15`. Minutes are not carried into hours, so 3600 gives `60:00`.
    void show_time(int seconds) {
        seconds_ = seconds;
        time_ = string_printf("%02d:%02d", seconds / 60, seconds % 60);
    }

    const Path file_ = util_make_app_temp_filename();
    Property<State> state_ = EMPTY;
    Property<std::string> time_;
    int seconds_ = 0;
    int length_ = 0;
    int playback_ = 0;
    UiDialog dialog_;
    NMic microphone_;
    MediaPlayer speaker_;
    // Declared last and so destroyed first, since its callback uses the members above.
    Timer tick_;
};

} // namespace

std::optional<Path> dlg_record_sound(Gtk::Window* parent, int volume, Clock& clock) {
    return DlgRecordSound(parent, volume, clock).run();
}

} // namespace koralu
