// The libvlc instance that all sounds and music share.
#pragma once

#include <vlc/vlc.h>

#include <iterator>

namespace koralu {

// For any thread; null when libvlc cannot start. The first call takes a fifth of a second.
inline libvlc_instance_t* shared_vlc() {
    // It only decodes, so it need not look for a sound output. It is kept until the process ends.
    static const char* const options[] = {"--quiet", "--no-video", "--aout=adummy"};
    static libvlc_instance_t* const vlc = libvlc_new(std::size(options), options);
    return vlc;
}

} // namespace koralu
