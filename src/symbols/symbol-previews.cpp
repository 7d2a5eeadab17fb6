/*
 * Keeps the pictures for the current results, reusing those already decoded and decoding the
 * others in the background. Each finished picture is posted to the main thread, stored under its
 * file path and announced by `arrived`, after which `of` finds it.
 */
#include "symbols/symbol-previews.h"

namespace koralu {

void SymbolPreviews::load(const SymbolResults& results) {
    // Comes first, so that pictures still on their way from the earlier load do not land in the
    // new map.
    mailbox_.discard();
    auto earlier = std::exchange(previews_, {});
    SymbolResults missing;
    for (const SymbolLibrarySearchResult& result : results) {
        // Moves the map node itself. Whatever the new results do not ask for goes away with
        // `earlier`.
        if (auto kept = earlier.extract(result.image_file))
            previews_.insert(std::move(kept));
        else
            missing.push_back(result);
    }

    // Only the posts use `this`, and they run on the main thread.
    auto decode_all = [this, missing = std::move(missing), size = size_,
                       post = mailbox_.sender()](const std::stop_token& stop) {
        for (const SymbolLibrarySearchResult& result : missing) {
            if (stop.stop_requested())
                return false;
            post([this, file = result.image_file, preview = fit_pixbuf(result.decode(), size)] {
                previews_[file] = preview;
                arrived.emit();
            });
        }
        return true;
    };
    decoding_.start(std::move(decode_all), [](bool) {});
}

Pixbuf SymbolPreviews::of(const SymbolLibrarySearchResult& result) const {
    const auto found = previews_.find(result.image_file);
    return found != previews_.end() ? found->second : Pixbuf();
}

} // namespace koralu
