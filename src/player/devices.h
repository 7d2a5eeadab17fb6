// The player's ways to the world outside, which tests replace.
#pragma once

#include "base/i18n.h"
#include "base/timer.h"
#include "gaze/make-manager.h"
#include "native/hid-transport.h"
#include "native/speech-engine.h"

namespace koralu {

using MakeGazeManager = std::function<std::unique_ptr<GazeManager>(const GazeSetup&)>;

struct Devices {
    // What this computer has.
    static Devices real(I18nLang language);

    std::unique_ptr<SpeechEngine> baratinoo;
    std::unique_ptr<SpeechEngine> sapi;
    std::unique_ptr<HidTransport> ubrix;
    MakeGazeManager make_gaze_manager;
    Clock& clock;
};

} // namespace koralu
