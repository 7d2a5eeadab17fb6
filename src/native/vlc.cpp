#include "native/vlc.h"

#include <vlc/vlc.h>

#include <mutex>

namespace koralu {

std::shared_ptr<libvlc_instance_t> shared_vlc() {
    static std::mutex mutex;
    static std::weak_ptr<libvlc_instance_t> held;
    const std::lock_guard lock(mutex);
    if (auto vlc = held.lock())
        return vlc;

    // It only decodes, so it need not look for a sound output.
    const char* const options[] = {"--quiet", "--no-video", "--aout=adummy"};
    libvlc_instance_t* made = libvlc_new(std::size(options), options);
    if (!made)
        return nullptr;
    std::shared_ptr<libvlc_instance_t> vlc(made, libvlc_release);
    held = vlc;
    return vlc;
}

} // namespace koralu
