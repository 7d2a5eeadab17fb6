/*
 * Hands frames and images from a device's thread to the main thread. The newest of each waits in a
 * slot under the lock, and a posted call moves both into the public members and then signals the
 * frame.
 */
#include "gaze/tracker.h"

#include "draw/images.h"

#include <cmath>

namespace koralu {
namespace {

// Also keeps the product of the sides within an int: 8192 * 8192 is 67108864.
constexpr int MAX_IMAGE_SIDE = 8192;

} // namespace

std::optional<Point> GazeTracker::gaze_point() const {
    const GazePointNorm& avg = frame.avg;
    if (state != GazeTrackerState::CONNECTED || !frame.tracking_presence || (avg.x == -1 && avg.y == -1))
        return {};
    const Size unit = avg.normalised ? Size{1, 1} : screen_size;
    if (unit.width <= 0 || unit.height <= 0 || !std::isfinite(avg.x) || !std::isfinite(avg.y))
        return {};
    return Point{avg.x / unit.width, avg.y / unit.height};
}

void GazeTracker::publish(const GazeFrame& sample) {
    const std::lock_guard lock(mutex_);
    // Posts only if the slot was empty. Otherwise a call is already on its way and will take the
    // newer frame.
    if (!std::exchange(next_frame_, sample))
        mailbox_.post([this] { take_published(); });
}

void GazeTracker::publish_image(const unsigned char* grey, Size size) {
    if (!grey || std::min(size.width, size.height) <= 0 || std::max(size.width, size.height) > MAX_IMAGE_SIDE)
        return;
    // Copies the pixels before taking the lock, so a large image does not hold up the main thread.
    GreyImage image{size, {grey, grey + size.width * size.height}};
    const std::lock_guard lock(mutex_);
    // Nothing is posted for an image: it is shown along with the next frame taken.
    next_image_ = std::move(image);
}

void GazeTracker::reset(GazeTrackerState new_state) {
    {
        const std::lock_guard lock(mutex_);
        // The frame and its posted call must go together, as take_published() would otherwise
        // dereference an empty slot.
        next_frame_.reset();
        next_image_.reset();
        mailbox_.discard();
    }
    frame = {};
    stream_image.clear();
    state = new_state;
}

void GazeTracker::take_published() {
    std::optional<GreyImage> image;
    {
        const std::lock_guard lock(mutex_);
        frame = *std::exchange(next_frame_, {});
        image.swap(next_image_);
    }
    // Shown before the signal, so that handlers find the image that goes with the frame.
    if (image)
        show_image(*image);
    frame_available.emit();
}

void GazeTracker::show_image(const GreyImage& image) {
    if (!stream_image || Size{stream_image->get_width(), stream_image->get_height()} != image.size)
        stream_image = make_image(image.size, Cairo::FORMAT_RGB24);
    // Cairo needs a flush before its pixels are written directly and mark_dirty() after. A grey of
    // 0x80 becomes 0xFF808080.
    stream_image->flush();
    // Four bytes to a pixel leave no gap between the rows.
    std::ranges::transform(image.pixels, reinterpret_cast<std::uint32_t*>(stream_image->get_data()),
                           [](std::uint32_t grey) { return 0xFF000000 | grey * 0x010101; });
    stream_image->mark_dirty();
}

} // namespace koralu
