/*
 * Blurs an alpha mask with three box blurs in a row, which come close to a Gaussian. Each one goes
 * along the rows into a scratch buffer and then down the columns back into the mask. Running sums
 * keep the work per pixel the same for any radius.
 */
#include "draw/blur.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace koralu {
namespace {

// The mean of 2 * radius + 1 bytes from their sum. The multiplication equals the division for every such sum.
class BoxMean {
public:
    // The added 1 rounds the reciprocal up, as the shift rounds down. At radius 1, a sum of 765
    // gives 255; without it, 254.
    explicit BoxMean(int radius) : reciprocal_((std::uint64_t{1} << 40) / (2 * radius + 1) + 1) {}
    std::uint8_t operator()(std::uint32_t sum) const { return sum * reciprocal_ >> 40; }

private:
    std::uint64_t reciprocal_;
};

// Both passes keep a running sum, and repeat the edge pixel beyond the edge.
void blur_rows(const std::uint8_t* from, std::uint8_t* to, int width, int height, int stride, int radius) {
    const BoxMean mean(radius);
    for (int y = 0; y < height; ++y, from += stride, to += stride) {
        // Silhouettes are mostly straight sides, so most rows repeat the one above.
        if (y > 0 && std::equal(from, from + width, from - stride)) {
            std::copy_n(to - stride, width, to);
            continue;
        }
        std::uint32_t sum = 0;
        for (int x = -radius; x <= radius; ++x)
            sum += from[std::clamp(x, 0, width - 1)];
        for (int x = 0; x < width; ++x) {
            to[x] = mean(sum);
            // The difference can be negative; unsigned wrap-around still leaves the right sum.
            sum += from[std::min(x + radius + 1, width - 1)] - from[std::max(x - radius, 0)];
        }
    }
}

void blur_columns(const std::uint8_t* from, std::uint8_t* to, int width, int height, int stride, int radius) {
    const BoxMean mean(radius);
    const auto row = [&](int y) { return from + std::ptrdiff_t{stride} * std::clamp(y, 0, height - 1); };
    // One sum per column lets the pass walk memory row by row.
    std::vector<std::uint32_t> sums(width);
    for (int y = -radius; y <= radius; ++y)
        std::transform(sums.begin(), sums.end(), row(y), sums.begin(), std::plus{});

    bool sums_changed = true;
    for (int y = 0; y < height; ++y, to += stride) {
        if (sums_changed)
            std::ranges::transform(sums, to, mean);
        else
            std::copy_n(to - stride, width, to);
        const std::uint8_t *entering = row(y + radius + 1), *leaving = row(y - radius);
        // When the entering and leaving rows match, the sums stand and the next output row is a
        // copy of this one.
        sums_changed = !std::equal(entering, entering + width, leaving);
        for (int x = 0; sums_changed && x < width; ++x)
            sums[x] += entering[x] - leaving[x];
    }
}

} // namespace

void ngraphics_blur_mask(const Image& mask, int radius) {
    g_return_if_fail(mask->get_format() == Cairo::FORMAT_A8);
    const int width = mask->get_width(), height = mask->get_height(), stride = mask->get_stride();
    if (radius < 1 || width < 1 || height < 1)
        return;

    // Cairo must finish pending drawing before the bytes are read, and learn afterwards that they
    // changed.
    mask->flush();
    std::vector<std::uint8_t> scratch(std::size_t(stride) * height);
    // Radius 4 gives boxes 7, 9 and 9 wide, which spread a pixel by 3 + 4 + 4 = 11.
    for (const int box : {radius - 1, radius, radius}) {
        blur_rows(mask->get_data(), scratch.data(), width, height, stride, box);
        blur_columns(scratch.data(), mask->get_data(), width, height, stride, box);
    }
    mask->mark_dirty();
}

} // namespace koralu
