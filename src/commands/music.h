// The commands for background music.
#pragma once

#include "commands/instant-command.h"

namespace koralu {

// One command can start, pause and resume, depending on its settings and on what the player's
// music is doing at that moment.
class CmdPlayMusic final : public Registered<CmdPlayMusic, InstantCommand> {
public:
    // N_ and NC_ only mark a string for the translators and leave it a plain literal, as a
    // constexpr needs. The context "music" lets this "Play" be translated apart from other uses of
    // the word.
    static constexpr Type TYPE{
        .type_name = "CmdPlayMusic",
        .package = CommandPackage::MULTIMEDIA,
        .name = N_("Play music"),
        .description = N_("Plays background music from the user's music folder, a file or a recording. Playback will "
                          "not be affected by the sound played from the message bar. If you choose a specific source, "
                          "it will be saved into the board file."),
        .image_name = "play_music",
        .default_cell_text = NC_("music", "Play"),
    };

    // While this is true, sound is not used, though it may still hold a choice.
    Property<bool> from_music_folder = true;
    // Empty until one is chosen. With the folder off there is then nothing to start, and the
    // caption is the plain "Play music".
    Property<std::optional<Sound>> sound;
    // Instead of starting anything, it pauses music that is playing, or resumes music that is paused.
    Property<bool> pause = false;
    // Independent of pause. With only this one on, a press during playback goes on to start the
    // source instead of pausing.
    Property<bool> resume = false;

    // This list is what names the fields to Registered, so a new setting has to be added here too.
    static void each_field(auto visit) {
        visit("from_music_folder", &CmdPlayMusic::from_music_folder);
        visit("sound", &CmdPlayMusic::sound);
        visit("pause", &CmdPlayMusic::pause);
        visit("resume", &CmdPlayMusic::resume);
    }

    std::string to_string(Player& player, const Cell& cell) const override;
    bool configure(Player& player, Gtk::Window& parent, Cell& cell) override;

private:
    void act(Player& player, Cell& cell) const override;
};

// Its act is a single call without a check, so the case of no music playing is left to Music.
class CmdStopMusic final : public Registered<CmdStopMusic, InstantCommand> {
public:
    static constexpr Type TYPE{
        .type_name = "CmdStopMusic",
        .package = CommandPackage::MULTIMEDIA,
        .name = N_("Stop music"),
        .description = N_("Stops the music being played."),
        .image_name = "stop_music",
        .default_cell_text = N_("Stop"),
    };

private:
    void act(Player& player, Cell& cell) const override;
};

// Unlike the pause setting of CmdPlayMusic, it calls pause without first asking whether music is
// playing, and it has no source to start.
class CmdPauseMusic final : public Registered<CmdPauseMusic, InstantCommand> {
public:
    static constexpr Type TYPE{
        .type_name = "CmdPauseMusic",
        .package = CommandPackage::MULTIMEDIA,
        .name = N_("Pause music"),
        .description = N_("Pauses the music being played. To continue playing, use the \"Resume music\" command."),
        .image_name = "pause_music",
        .default_cell_text = N_("Pause"),
    };

private:
    void act(Player& player, Cell& cell) const override;
};

// It asks only for a resume, and does not fall back on starting a source as CmdPlayMusic does when
// nothing is paused.
class CmdResumeMusic final : public Registered<CmdResumeMusic, InstantCommand> {
public:
    static constexpr Type TYPE{
        .type_name = "CmdResumeMusic",
        .package = CommandPackage::MULTIMEDIA,
        .name = N_("Resume music"),
        .description = N_("Starts playing music again, if it had been paused."),
        .image_name = "resume_music",
        .default_cell_text = N_("Resume"),
    };

private:
    void act(Player& player, Cell& cell) const override;
};

// Which track comes before is decided by the player's Music, since the command holds no position
// of its own.
class CmdMusicPrev final : public Registered<CmdMusicPrev, InstantCommand> {
public:
    // The name alone does not mention music, so the summary does.
    static constexpr Type TYPE{
        .type_name = "CmdMusicPrev",
        .package = CommandPackage::MULTIMEDIA,
        .name = N_("Previous track"),
        .description = N_("Jumps to the previous track of the music playlist."),
        .image_name = "music_prev",
        .default_cell_text = NC_("music", "Previous"),
        .summary = N_("Jump to previous music track"),
    };

private:
    void act(Player& player, Cell& cell) const override;
};

// The counterpart of CmdMusicPrev. Both act on the one Music of the player, so cells with either
// command move the same playlist.
class CmdMusicNext final : public Registered<CmdMusicNext, InstantCommand> {
public:
    static constexpr Type TYPE{
        .type_name = "CmdMusicNext",
        .package = CommandPackage::MULTIMEDIA,
        .name = N_("Next track"),
        .description = N_("Jumps to the next track of the music playlist."),
        .image_name = "music_next",
        .default_cell_text = NC_("music", "Next"),
        .summary = N_("Jump to next music track"),
    };

private:
    void act(Player& player, Cell& cell) const override;
};

} // namespace koralu
