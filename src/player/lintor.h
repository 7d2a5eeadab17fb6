// The hand-over to Lintor, the companion program that runs other applications. See docs/companion.md.
#pragma once

#include "draw/images.h"

namespace koralu {

class Preferences;

bool lintor_is_installed();

// None of these waits for Lintor, or minds its absence.

// The empty id opens its explorer.
void lintor_launch_app(const std::string& app);
// For the application that was opened last. The picture may be null.
void lintor_send_message(const std::string& text, const Pixbuf& picture);
// So that the user goes on there with the same access method.
void lintor_update_settings(const Preferences& preferences);

} // namespace koralu
