// The libvlc instance that all sounds and music share.
#pragma once

#include <memory>

struct libvlc_instance_t;

namespace koralu {

// For any thread; null when libvlc cannot start. Unless someone holds it already, this takes a fifth of a second.
std::shared_ptr<libvlc_instance_t> shared_vlc();

} // namespace koralu
