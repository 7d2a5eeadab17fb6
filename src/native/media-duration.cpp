#include "native/media-duration.h"

#include "base/scope.h"
#include "native/vlc.h"

#include <thread>

namespace koralu {

float sound_get_duration_of_file(const Path& file) {
    constexpr int TIMEOUT_MS = 3000;
    libvlc_instance_t* const vlc = shared_vlc();
    const Handle<libvlc_media_t, libvlc_media_release> media(vlc ? libvlc_media_new_path(vlc, file.c_str()) : nullptr);
    if (!media || libvlc_media_parse_with_options(media.get(), libvlc_media_parse_local, TIMEOUT_MS) != 0)
        return 0;
    while (libvlc_media_get_parsed_status(media.get()) == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return std::max<libvlc_time_t>(libvlc_media_get_duration(media.get()), 0) * 0.001f;
}

} // namespace koralu
