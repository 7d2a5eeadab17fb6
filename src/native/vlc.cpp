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

    const char* const options[] = {"--quiet", "--no-video"};
    libvlc_instance_t* made = libvlc_new(std::size(options), options);
    if (!made)
        return nullptr;
    libvlc_set_user_agent(made, "Koralu", "Koralu");
    std::shared_ptr<libvlc_instance_t> vlc(made, libvlc_release);
    held = vlc;
    return vlc;
}

} // namespace koralu
