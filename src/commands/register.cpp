/*
 * Enters the concrete command classes into the registry of `Command`. The classes are passed as
 * template arguments, so the header of each one has to be included here. A new command class
 * becomes known by adding it to one of the calls.
 */
#include "commands/register.h"

#include "commands/answers.h"
#include "commands/apps.h"
#include "commands/bar.h"
#include "commands/conjugate.h"
#include "commands/export.h"
#include "commands/gaze.h"
#include "commands/jump.h"
#include "commands/message.h"
#include "commands/misc.h"
#include "commands/music.h"
#include "commands/notes.h"
#include "commands/open.h"
#include "commands/phone.h"
#include "commands/volume.h"

namespace koralu {

// The editor offers them in this order.
void command_register_types() {
    using Commands = Registry<Command>;
    // The split into several calls groups related classes; a new class goes where the editor
    // should offer it.
    Commands::add<CmdSay, CmdType>();
    Commands::add<CmdJump, CmdJumpBack, CmdJumpHome, CmdJumpNext, CmdJumpPrev>();
    Commands::add<CmdReadBar, CmdBackspaceBar, CmdClearBar, CmdConjugate>();
    Commands::add<CmdPlayMusic, CmdStopMusic, CmdPauseMusic, CmdResumeMusic, CmdMusicPrev, CmdMusicNext>();
    Commands::add<CmdMusicVolumeUp, CmdMusicVolumeDown, CmdVoiceVolumeUp, CmdVoiceVolumeDown>();
    Commands::add<CmdSaveNote, CmdShowMoreNotes, CmdDeleteNote, CmdDeleteAllNotes>();
    Commands::add<CmdSaveAnswer, CmdShowMoreAnswers, CmdDeleteAllAnswers>();
    Commands::add<CmdSwitchUser, CmdShowMoreTextPredict, CmdGhostCell, CmdShellExecute>();
    Commands::add<CmdExportPdf, CmdCopyToClipboard, CmdGazeCalib, CmdGazePause, CmdOpenBoard>();
    // CmdSms and CmdShare are entered although running them does nothing, since boards that hold
    // them can still be edited.
    Commands::add<CmdSms, CmdShare, CmdOpenApp, CmdSendToApp>();
}

} // namespace koralu
